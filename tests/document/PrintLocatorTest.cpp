#include <gtest/gtest.h>

#include <vector>

#include "document/MPrintLocator.h"

namespace {

struct Placement
{
    int width;
    int height;
    int columns;
    // Expected:
    CPoint point;
    int cell;
    bool newPage;
};

struct Case
{
    char const* name;
    std::vector<Placement> items;
    int page;
    int rowTop;
    int rowBottom;
    int nextLeft;
};

// Each case starts from a new cursor on the default page (11520 x 15120,
// margins 720: printable 720..10800 across, -720..-14400 down).
std::vector<Case> const kCases = {
    {"new cursor", {}, 1, -720, -720, 720},
    {"two width-fit items share a row, a third starts the next",
     {{4000, 1000, 0, {720, -720}, 5040, false},
      {4000, 1500, 0, {5760, -720}, 5040, false},
      {4000, 500, 0, {720, -2220}, 5040, false}},
     1, -2220, -2720, 5760},
    {"a row ends below its tallest item",
     {{4000, 500, 0, {720, -720}, 5040, false},
      {4000, 2000, 0, {5760, -720}, 5040, false},
      {4000, 100, 0, {720, -2720}, 5040, false}},
     1, -2720, -2820, 5760},
    {"cell widths: width-fit, fixed columns",
     {{0, 10, 0, {720, -720}, 5040, false},
      {3000, 10, 0, {5760, -720}, 3360, false},
      {2000, 10, 0, {720, -730}, 2016, false},
      {12000, 10, 0, {720, -740}, 10080, false},
      {99999, 10, 2, {720, -750}, 5040, false},
      {1, 10, 3, {5760, -750}, 3360, false},
      {1, 10, 1, {720, -760}, 10080, false}},
     1, -760, -770, 10800},
    {"an item fitting the row's width but not its depth goes to page 2",
     {{12000, 2000, 0, {720, -720}, 10080, false},
      {4000, 100, 0, {720, -2720}, 5040, false},
      {4000, 12000, 0, {720, -720}, 5040, true},
      {4000, 12000, 0, {5760, -720}, 5040, false}},
     2, -720, -12720, 10800},
    {"an item too wide for the row and too deep for the page",
     {{12000, 13000, 0, {720, -720}, 10080, false},
      {4000, 13000, 0, {720, -720}, 5040, true}},
     2, -720, -13720, 5760},
    {"ties stay: the right end and the lowest bottom",
     {{4000, 13680, 0, {720, -720}, 5040, false},
      {4000, 13680, 0, {5760, -720}, 5040, false}},
     1, -720, -14400, 10800},
    {"an item taller than the page runs past the new page's bottom",
     {{4000, 100, 0, {720, -720}, 5040, false},
      {4000, 20000, 0, {720, -720}, 5040, true}},
     2, -720, -20720, 5760},
};

TEST(MPrintLocator, PlacesItemsIntoRowsAndPages)
{
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        MPrintLocator cursor;
        for (std::size_t i = 0; i < c.items.size(); ++i) {
            Placement const& p = c.items[i];
            CSize size(p.width, p.height);
            CPoint point(-1, -1);
            EXPECT_EQ(cursor.getPrintLocation(size, point, p.columns), p.newPage) << "item " << i;
            EXPECT_EQ(point, p.point) << "item " << i;
            EXPECT_EQ(size, CSize(p.cell, p.height)) << "item " << i;
        }
        EXPECT_EQ(cursor.page, c.page);
        EXPECT_EQ(cursor.rowTop, c.rowTop);
        EXPECT_EQ(cursor.rowBottom, c.rowBottom);
        EXPECT_EQ(cursor.nextLeft, c.nextLeft);
    }
}

TEST(MPrintLocator, DefaultsAndDerivedValues)
{
    MPrintLocator cursor;
    EXPECT_EQ(cursor.pageSize, CSize(11520, 15120));
    EXPECT_EQ(cursor.margins, CRect(720, 720, 720, 720));
    EXPECT_EQ(cursor.getLeftStart(), 720);
    EXPECT_EQ(cursor.getRightEnd(), 10800);
    EXPECT_EQ(cursor.getNextTop(), -720);
    EXPECT_EQ(cursor.getNextBottom(), -14400);
    EXPECT_EQ(cursor.getPrintableWidth(), 10080);
    EXPECT_EQ(cursor.getLength(), 0.0);
}

TEST(MPrintLocator, FitsOnCurrentPageMovesNothing)
{
    MPrintLocator cursor;
    CSize big(4000, 13000);
    CPoint point;
    cursor.getPrintLocation(big, point, 0);
    MPrintLocator const before = cursor;

    CSize again(4000, 14000);
    EXPECT_FALSE(cursor.fitsOnCurrentPage(again, 0));
    EXPECT_EQ(again.cx, 5040);
    CSize small(4000, 100);
    EXPECT_TRUE(cursor.fitsOnCurrentPage(small, 0));
    EXPECT_EQ(cursor.page, before.page);
    EXPECT_EQ(cursor.rowTop, before.rowTop);
    EXPECT_EQ(cursor.rowBottom, before.rowBottom);
    EXPECT_EQ(cursor.nextLeft, before.nextLeft);
}

TEST(MPrintLocator, SameRowQueriesLeaveTheCursorAlone)
{
    MPrintLocator cursor;
    EXPECT_TRUE(cursor.nextOutputIsOnSameRow(nullptr));
    CSize size(12000, 100);
    CPoint point;
    cursor.getPrintLocation(size, point, 0);
    // The row is full: anything next starts flush left.
    EXPECT_TRUE(cursor.nextOutputFlushLeft());
    CSize probe(100, 100);
    EXPECT_FALSE(cursor.nextOutputIsOnSameRow(&probe));
    EXPECT_EQ(probe.cx, 100);
    EXPECT_EQ(cursor.nextLeft, 10800);
    EXPECT_EQ(cursor.rowTop, -720);
}

TEST(MPrintLocator, SetPageSizeRefusesNegativeSizes)
{
    MPrintLocator cursor;
    CSize size(4000, 1000);
    CPoint point;
    cursor.getPrintLocation(size, point, 0);

    EXPECT_FALSE(cursor.setPageSize(CSize(-1, 15840), CRect(1, 1, 1, 1)));
    EXPECT_FALSE(cursor.setPageSize(CSize(12240, -1), CRect(1, 1, 1, 1)));
    EXPECT_EQ(cursor.pageSize, CSize(11520, 15120));
    EXPECT_EQ(cursor.margins, CRect(720, 720, 720, 720));
    EXPECT_EQ(cursor.nextLeft, 5760);

    EXPECT_TRUE(cursor.setPageSize(CSize(12240, 15840), CRect(972, 576, 720, 432)));
    EXPECT_EQ(cursor.page, 1);
    EXPECT_EQ(cursor.rowTop, -576);
    EXPECT_EQ(cursor.nextLeft, 972);
    EXPECT_EQ(cursor.getNextBottom(), 432 - 15840);
    EXPECT_TRUE(cursor.setPageSize(CSize(0, 0), CRect()));
}

TEST(MPrintLocator, PageOfAPositionOnTheStrip)
{
    MPrintLocator cursor;
    cursor.moveToNextPage();
    cursor.moveToNextPage();
    struct Case
    {
        int y;
        int page;
    };
    for (Case c : {Case{0, 3}, Case{-1, 1}, Case{-15619, 1}, Case{-15620, 2}, Case{-30739, 2},
                   Case{-30740, 3}, Case{499, 1}}) {
        EXPECT_EQ(cursor.getPosPage(c.y), c.page) << c.y;
    }
    // A page of no height has no strip: every position is on the current page.
    ASSERT_TRUE(cursor.setPageSize(CSize(0, 0), CRect()));
    EXPECT_EQ(cursor.getPosPage(-100), 1);
}

TEST(MPrintLocator, LengthCountsPagesAndTheUsedPart)
{
    MPrintLocator cursor;
    CSize size(4000, 6840);
    CPoint point;
    cursor.getPrintLocation(size, point, 0);
    EXPECT_DOUBLE_EQ(cursor.getLength(), 0.5);
    cursor.moveToNextPage();
    EXPECT_DOUBLE_EQ(cursor.getLength(), 1.0);
    cursor.moveOutputUp(-1368);
    EXPECT_DOUBLE_EQ(cursor.getLength(), 1.1);
    EXPECT_EQ(cursor.rowTop, -2088);
    EXPECT_EQ(cursor.nextLeft, 720);
    cursor.reset();
    EXPECT_EQ(cursor.page, 1);
    EXPECT_EQ(cursor.getLength(), 0.0);
}

} // namespace
