// Sets of math objects: members stay distinct and owned by the set.
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>
#include <QByteArray>

#include "foundation/CArchive.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "math/objects/MMathSet.h"
#include "math/objects/MOrderedPair.h"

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

namespace {

MMathObject num(char const* text)
{
    return MMathObject(MExpression(text), 0);
}

MMathSet setOf(std::initializer_list<char const*> texts)
{
    MMathSet s;
    for (char const* t : texts) {
        MMathObject o = num(t);
        s.addObject(o);
    }
    return s;
}

std::string text(MMathSet const& s)
{
    return s.print().data();
}

} // namespace

TEST(MathSet, EqualityAndSignatureIgnoreOrder)
{
    MMathSet a = setOf({"1", "2"});
    MMathSet b = setOf({"2", "1"});
    MMathSet c = setOf({"1", "2", "3"});
    MMathSet d = setOf({"1", "3"});
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    EXPECT_EQ(a.getSignature(), b.getSignature());
    EXPECT_FALSE(a == c);
    EXPECT_FALSE(c == a);
    EXPECT_FALSE(a == d);
    EXPECT_TRUE(a != d);

    // Members are compared by value: {4/2, 1} is {1, 2}.
    MMathSet e = setOf({"4/2", "1"});
    EXPECT_TRUE(a == e);

    MMathSet empty;
    EXPECT_EQ(text(empty), "{}");
    EXPECT_EQ(empty.getSignature(), 0u);
    EXPECT_TRUE(empty == empty);
    EXPECT_EQ(text(a), "{1, 2}");
}

TEST(MathSet, IntersectionWalksTheSmallerSet)
{
    MMathSet abc = setOf({"1", "2", "3"});
    MMathSet cb = setOf({"3", "2"});
    EXPECT_EQ(text(intersect(abc, cb)), "{3, 2}");
    EXPECT_EQ(text(intersect(cb, abc)), "{3, 2}");

    // Equal sizes: the first set's members and order are used.
    MMathSet first = setOf({"4/2", "3", "5"});
    MMathSet second = setOf({"3", "2", "7"});
    EXPECT_EQ(text(intersect(first, second)), "{4 / 2, 3}");
    EXPECT_EQ(text(intersect(second, first)), "{3, 2}");

    MMathSet none = setOf({"9"});
    EXPECT_EQ(intersect(abc, none).count(), 0);
    EXPECT_EQ(text(intersect(abc, abc)), "{1, 2, 3}");
}

TEST(MathSet, DifferenceAndUnion)
{
    MMathSet abc = setOf({"1", "2", "3"});
    MMathSet b = setOf({"2"});
    MMathSet empty;
    EXPECT_EQ(text(abc - b), "{1, 3}");
    EXPECT_EQ(text(abc - empty), "{1, 2, 3}");
    EXPECT_EQ(text(abc - abc), "{}");
    EXPECT_EQ(text(abc), "{1, 2, 3}");

    MMathSet more = setOf({"3", "4", "1", "5"});
    EXPECT_EQ(text(abc + more), "{1, 2, 3, 4, 5}");
    EXPECT_EQ(text(abc), "{1, 2, 3}");

    MMathSet u = abc;
    u += more;
    EXPECT_EQ(text(u), "{1, 2, 3, 4, 5}");
    MMathSet& alias = u;
    u += alias;
    EXPECT_EQ(text(u), "{1, 2, 3, 4, 5}");
    u -= b;
    EXPECT_EQ(text(u), "{1, 3, 4, 5}");
    u -= more;
    EXPECT_EQ(text(u), "{}");

    // Taking a set from itself empties it without touching freed members.
    MMathSet self = setOf({"1", "2"});
    MMathSet& same = self;
    self -= same;
    EXPECT_EQ(self.count(), 0);
}

TEST(MathSet, RemoveByValueOrByPointerAndFindByValue)
{
    MMathSet s = setOf({"1", "2", "3"});
    MMathObject two = num("2");
    MMathObject twoAgain = num("6/3");
    EXPECT_EQ(s.indexOf(&twoAgain), 1);
    MMathObject nine = num("9");
    EXPECT_EQ(s.indexOf(&nine), -1);

    // By pointer only that very object is taken, never an equal copy.
    EXPECT_EQ(s.removeObject(&two), nullptr);
    EXPECT_FALSE(s.deleteObjectSafe(&two));
    EXPECT_EQ(s.count(), 3);

    MMathObject* taken = s.removeObject(twoAgain);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(text(s), "{1, 3}");
    EXPECT_TRUE(*taken == two);
    delete taken;
    EXPECT_EQ(s.removeObject(two), nullptr);

    MMathObject* three = s.getObject(1);
    MMathObject* same = s.removeObject(three);
    EXPECT_EQ(same, three);
    delete same;
    EXPECT_EQ(text(s), "{1}");

    EXPECT_TRUE(s.deleteObjectSafe(s.getObject(0)));
    EXPECT_EQ(s.count(), 0);
    MMathSet t = setOf({"1", "2"});
    MMathObject one = num("1");
    EXPECT_TRUE(t.deleteObjectSafe(one));
    EXPECT_FALSE(t.deleteObjectSafe(one));
    EXPECT_EQ(text(t), "{2}");
}

TEST(MathSet, RandomMemberComesFromTheSet)
{
    MMathSet empty;
    MMathObject out;
    EXPECT_FALSE(empty.getRandomObject(out));
    EXPECT_EQ(empty.getRandomObject(), nullptr);

    MMathSet s = setOf({"1", "2", "3"});
    bool seen[3] = {false, false, false};
    for (int i = 0; i < 200; ++i) {
        MMathObject* m = s.getRandomObject();
        ASSERT_NE(m, nullptr);
        seen[s.indexOf(m)] = true;
        ASSERT_TRUE(s.getRandomObject(out));
        EXPECT_GE(s.indexOf(&out), 0);
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

TEST(MathSet, ArchiveRecordIsEmpty)
{
    MMathSet s = setOf({"1", "2"});
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        s.Serialize(ar);
    }
    EXPECT_TRUE(bytes.isEmpty());
    CArchive in(&bytes, CArchive::load);
    s.Serialize(in);
    EXPECT_EQ(text(s), "{1, 2}");
}
