// Sets of math objects: members stay distinct and owned by the set.
#include <gtest/gtest.h>

#include "math/MExpression.h"
#include "math/MMathObject.h"
#include "math/MMathSet.h"
#include "math/MOrderedPair.h"

TEST(MathSet, EqualMembersAreRefusedAndOwnershipFollowsTheResult)
{
    MMathSet set;
    MMathObject a(MOrderedPair(MExpression(1L), MExpression(2L)));
    // (2/2, 4/2) equals (1, 2).
    MMathObject same(MOrderedPair(MExpression("2/2"), MExpression("4/2")));
    MMathObject b(MOrderedPair(MExpression(2L), MExpression(1L)));
    EXPECT_TRUE(set.addObject(a));
    EXPECT_FALSE(set.addObject(same));
    EXPECT_TRUE(set.addObject(b));
    EXPECT_EQ(set.count(), 2);
    EXPECT_TRUE(set.hasObject(same));

    // A refused pointer stays the caller's; an accepted one is the set's.
    auto* refused = new MMathObject(a);
    EXPECT_FALSE(set.addObject(refused));
    delete refused;
    auto* taken = new MMathObject(MOrderedPair(MExpression(5L), MExpression(5L)));
    EXPECT_TRUE(set.addObject(taken));
    EXPECT_EQ(set.getObject(2), taken);

    EXPECT_EQ(set.getObject(-1), nullptr);
    EXPECT_EQ(set.getObject(set.count()), nullptr);
    MMathObject out;
    EXPECT_TRUE(set.getObject(1, out));
    EXPECT_TRUE(out == b);
    EXPECT_FALSE(set.getObject(3, out));

    MMathSet copy(set);
    set.removeAll();
    EXPECT_EQ(set.count(), 0);
    EXPECT_EQ(copy.count(), 3);
    MMathSet& alias = copy;
    copy = alias;
    EXPECT_EQ(copy.count(), 3);
}
