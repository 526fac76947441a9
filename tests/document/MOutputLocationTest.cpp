#include <gtest/gtest.h>

#include "document/MOutputLocation.h"
#include "output/typesetting/MTextSize.h"

TEST(MOutputLocation, HitTestIncludesEveryEdge)
{
    MOutputLocation loc(2, CPoint(100, -200));
    loc.size = CSize(50, 30);
    EXPECT_TRUE(loc.didHit(2, CPoint(150, -230)));   // bottom-right corner
    EXPECT_TRUE(loc.didHit(2, CPoint(100, -200)));   // top-left corner
    EXPECT_FALSE(loc.didHit(2, CPoint(151, -200)));
    EXPECT_FALSE(loc.didHit(2, CPoint(120, -231)));
    EXPECT_FALSE(loc.didHit(2, CPoint(120, -199)));
    EXPECT_FALSE(loc.didHit(1, CPoint(120, -210)));  // other page
    EXPECT_EQ(loc.getRect(), CRect(100, -200, 150, -230));
    EXPECT_EQ(loc.bottomRight(), CPoint(150, -230));
}

TEST(MOutputLocation, StartsEmptyAndResets)
{
    MOutputLocation loc;
    EXPECT_EQ(loc.page, 0);
    EXPECT_EQ(loc.point, CPoint());
    EXPECT_EQ(loc.size, CSize());
    // An unplaced location is on no page a view asks about.
    EXPECT_FALSE(loc.didHit(1, CPoint(0, 0)));

    loc = MOutputLocation(3, CPoint(5, -6));
    loc.setSize(MTextSize(70, 40, 12));
    EXPECT_EQ(loc.size, CSize(70, 40));
    loc.reset();
    EXPECT_EQ(loc.page, 0);
    EXPECT_EQ(loc.point, CPoint());
    EXPECT_EQ(loc.size, CSize());
}
