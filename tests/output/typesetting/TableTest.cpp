#include <gtest/gtest.h>

#include <memory>

#include "geometry/elements/MLabel.h"
#include "geometry/shapes/MShape.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "geometry/elements/MSimplePolygon.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/MMathList.h"
#include "output/typesetting/MTableHelper.h"
#include "common/RecordingSink.h"

namespace {

MMathList text(char const* s)
{
    return MMathList(MMathObject(s));
}

MTextSize sizeOf(char const* s)
{
    MMathList l = text(s);
    return l.getSize(nullptr);
}

MElementStyle line(int thickness, unsigned color = 0)
{
    return MElementStyle(color, thickness, 0);
}

// The cell shapes come first, one per cell, row by row.
MShape* cellShape(MShape& table, int index)
{
    return dynamic_cast<MShape*>(table.getElement(index));
}

MLabel* cellLabel(MShape& table, int index)
{
    MShape* cell = cellShape(table, index);
    return cell ? dynamic_cast<MLabel*>(cell->getElement(cell->count() - 1)) : nullptr;
}

QList<MSimpleLineSegment*> segments(MShape& table)
{
    QList<MSimpleLineSegment*> out;
    for (int i = 0; i < table.count(); ++i)
        if (auto* s = dynamic_cast<MSimpleLineSegment*>(table.getElement(i)))
            out.append(s);
    return out;
}

} // namespace

TEST(Table, OneCellIsPaddedAndItsBaselineSitsOnTheLine)
{
    MTextSize const c = sizeOf("abc");
    MTableHelper t;
    MTableEntry* e = t.setEntry(0, 0, text("abc"));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->measuredSize(), c);
    EXPECT_EQ(e->getSize(), MTextSize(c.width() + 72, c.height() + 72, c.descent() + 36));
    EXPECT_EQ(t.getColumn(0).getWidth(), MTextSize(c.width() + 72, 0, 0));
    MTableRow const row = t.getRow(0);
    EXPECT_EQ(row.getHeight(), MTextSize(0, c.height() + 72, c.descent() + 36));
    EXPECT_FALSE(row.ownsEntries());

    std::unique_ptr<MShape> shape(t.asShape());
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->getBaselineMode(), 3);
    EXPECT_TRUE(segments(*shape).isEmpty());
    EXPECT_TRUE(shape->getDescription().IsEmpty());
    MLabel* label = cellLabel(*shape, 0);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getTextAlign(), 9);
    // Moved up by the row's ascent: the content's top stands at its own
    // ascent above y = 0, so its baseline lies on y = 0.
    EXPECT_EQ(label->getAnchor(), MPoint(36, c.ascent()));
}

TEST(Table, AlignmentCodesPlaceTheContentInItsCell)
{
    MTextSize const wide = sizeOf("wwwwwwww");
    MTextSize const small = sizeOf("x");
    long const colW = wide.width() + 72;
    struct Case
    {
        int h, v;
        long dx, dy; // from the cell's top-left corner, y up
    };
    // Row 0 holds a cell 400 taller than plain padding, so row 1's second
    // cell moves within a cell whose height the first row does not set.
    long const rowH = small.height() + 72 + 400;
    long const rowAscent = small.ascent() + 36 + 400;
    Case const cases[] = {
        {1, 1, 36, small.ascent() - rowAscent},
        {2, 2, 36 + (colW - 72 - small.width()) / 2, -36 - (rowH - 72 - small.height()) / 2},
        {3, 3, colW - 36 - small.width(), -36},
        {0, 4, 36, small.height() + 36 - rowH},
        {7, 9, 36, small.ascent() - rowAscent},
    };
    for (Case const& k : cases) {
        SCOPED_TRACE(testing::Message() << k.h << "/" << k.v);
        MTableHelper t;
        t.setEntry(0, 1, text("wwwwwwww"));
        MTableEntry* tall = t.setEntry(1, 0, text("x"));
        tall->m_padding.top = 436;
        MTableEntry* e = t.setEntry(1, 1, text("x"));
        e->m_horizontalAlign = k.h;
        e->m_verticalAlign = k.v;
        t.m_verticalPosition = 0; // hang from y = 0: no shift
        std::unique_ptr<MShape> shape(t.asShape());
        long const row0 = t.getRow(0).getHeight().height();
        EXPECT_EQ(t.getRow(1).getHeight().height(), rowH);
        MLabel* label = cellLabel(*shape, 3);
        ASSERT_NE(label, nullptr);
        MPoint const corner(double(t.getColumn(0).getWidth().width()), double(-row0));
        EXPECT_EQ(label->getAnchor(), MPoint(corner.x + k.dx, corner.y + k.dy));
    }
}

TEST(Table, TallerNonBaselineCellsGrowTheRowAroundItsBaseline)
{
    MTextSize const c = sizeOf("abc");
    MTableRow row(text("abc"));
    MTableEntry* middle = row.setEntry(1, text("abc"));
    middle->m_verticalAlign = MTableEntry::AlignMiddle;
    middle->m_padding.bottom = 36 + 101;
    long const d = 101;
    MTextSize const h = row.getHeight();
    EXPECT_EQ(h, MTextSize(0, c.height() + 72 + d, c.descent() + 36 + d / 2));
    // Only non-baseline cells: the tallest sets the height, half below.
    MTableRow alone;
    alone.setEntry(0, text("abc"))->m_verticalAlign = MTableEntry::AlignTop;
    long const m = c.height() + 72;
    EXPECT_EQ(alone.getHeight(), MTextSize(0, m, m / 2));
}

TEST(Table, VerticalPositionCodes)
{
    MTableHelper t;
    t.setEntry(0, 0, text("abc"));
    t.setEntry(1, 0, text("defg"));
    long const a0 = t.getRow(0).getHeight().ascent();
    long const total = t.getRow(0).getHeight().height() + t.getRow(1).getHeight().height();
    MMathList x(MMathObject(MExpression("x"), 0));
    long const xAscent = x.getSize(nullptr).ascent();
    t.m_verticalPosition = 12345;
    std::unique_ptr<MShape> hanging(t.asShape());
    double const y0 = cellLabel(*hanging, 0)->getAnchor().y;
    struct Case
    {
        int code;
        long dy;
    };
    for (Case k : {Case{-50, total / 2 + 11 * xAscent / 30}, Case{-40, a0}, Case{-30, total},
                   Case{-20, total / 2}}) {
        t.m_verticalPosition = k.code;
        std::unique_ptr<MShape> shape(t.asShape());
        EXPECT_EQ(cellLabel(*shape, 0)->getAnchor().y - y0, double(k.dy)) << k.code;
    }
}

TEST(Table, RaggedRowsAreLengthenedWithEmptyCells)
{
    MTableHelper t;
    t.setEntry(0, 2, text("a"));
    t.setSize(2, 1);
    EXPECT_EQ(t.getNumRows(), 2);
    EXPECT_EQ(t.getRow(1).count(), 1);
    EXPECT_EQ(t.getNumColumns(), 3);
    t.setSize(1, 1); // never shrinks
    EXPECT_EQ(t.getNumRows(), 2);
    EXPECT_EQ(t.getRow(0).count(), 3);

    EXPECT_EQ(t.setEntry(-1, 0, text("a")), nullptr);
    EXPECT_EQ(t.setEntry(0, -1, text("a")), nullptr);
    EXPECT_EQ(t.getEntry(5, 0), nullptr);
    EXPECT_EQ(t.getEntry(1, 2), nullptr);
    EXPECT_EQ(t.getRow(7).count(), 0);

    std::unique_ptr<MShape> shape(t.asShape());
    EXPECT_EQ(t.getRow(1).count(), 3);
    EXPECT_EQ(shape->count(), 6); // six cells, no borders
    EXPECT_EQ(t.getEntry(1, 2)->content().count(), 0);

    MTableHelper wide;
    for (int r = 0; r < 2; ++r)
        wide.setEntry(r, 2, text("a"));
    EXPECT_EQ(wide.getColumn(5).count(), 2);
    EXPECT_EQ(wide.getRow(0).count(), 6);
    EXPECT_EQ(wide.getRow(1).count(), 6);
}

TEST(Table, WithoutRowsThereIsNoShape)
{
    MTableHelper t;
    EXPECT_EQ(t.asShape(), nullptr);
    std::unique_ptr<MMathList> list(t.asList());
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ((*list)[0]->getKind(), MMathObject::Text);
    EXPECT_EQ((*list)[0]->print(), CString("<Table Empty>"));

    // Rows without cells: no column whose edges could be drawn.
    MTableHelper bare;
    bare.setSize(2, 0);
    bare.drawBordersAll(line(10));
    std::unique_ptr<MShape> shape(bare.asShape());
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->count(), 0);

    t.setEntry(0, 0, text("a"));
    std::unique_ptr<MMathList> one(t.asList());
    ASSERT_EQ(one->count(), 1);
    EXPECT_NE(one->getIfJustOneShape(), nullptr);
}

TEST(Table, DrawBordersAllSetsEveryGridLine)
{
    MTableHelper t;
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            t.setEntry(r, c, text("a"));
    t.drawBordersAll(line(10));
    EXPECT_EQ(t.m_bordered, 1);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) {
            MTableEntryBorder const& b = t.getEntry(r, c)->m_borders;
            SCOPED_TRACE(testing::Message() << r << "," << c);
            EXPECT_EQ(b.top.thickness(), 10);
            EXPECT_EQ(b.left.thickness(), 10);
            EXPECT_EQ(b.bottom.thickness(), r == 1 ? 10 : 0);
            EXPECT_EQ(b.right.thickness(), c == 2 ? 10 : 0);
        }

    std::unique_ptr<MShape> shape(t.asShape());
    QList<MSimpleLineSegment*> const lines = segments(*shape);
    // Three horizontal lines of three cells, four vertical lines of two rows.
    ASSERT_EQ(lines.size(), 9 + 8);
    long const w = t.getColumn(0).getWidth().width();
    long const h = t.getRow(0).getHeight().height();
    long const up = t.getRow(0).getHeight().ascent();
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(lines[i]->p1.y, lines[i]->p2.y) << i;
        EXPECT_EQ(lines[i]->p2.x - lines[i]->p1.x, double(w)) << i;
        EXPECT_EQ(lines[i]->p1.y, double(up - (i / 3) * h)) << i;
    }
    // Every vertical line continues into a neighbour or ends at a border
    // corner: the outer ends reach half the horizontal thickness further.
    EXPECT_EQ(lines[9]->p1, MPoint(0, double(up + 5)));
    EXPECT_EQ(lines[9]->p2, MPoint(0, double(up - h)));
    EXPECT_EQ(lines[12]->p1, MPoint(double(3 * w), double(up + 5)));
    EXPECT_EQ(lines[13]->p2, MPoint(0, double(up - 2 * h - 5)));
    EXPECT_EQ(shape->getDescription(),
              CString("A table with 2 rows and 3 columns.  Row 1: a, a, a.  Row 2: a, a, a."));
}

TEST(Table, SharedGridLinesTakeTheThickerBorder)
{
    MTableHelper t;
    t.setEntry(0, 0, text("a"));
    t.setEntry(0, 1, text("b"));
    t.setEntry(1, 0, text("c"));
    unsigned const red = 0x0000FF, blue = 0xFF0000;
    // Horizontal line between (0, 0) and (1, 0).
    t.getEntry(0, 0)->m_borders.bottom = line(20, red);
    t.getEntry(1, 0)->m_borders.top = line(10, blue);
    EXPECT_EQ(t.getBorderStyleToRightOf(1, 0).thickness(), 20);
    t.getEntry(1, 0)->m_borders.top = line(20, blue);
    EXPECT_EQ(t.getBorderStyleToRightOf(1, 0).colorRef(), blue); // equal: the lower cell
    // Vertical line between (0, 0) and (0, 1).
    t.getEntry(0, 0)->m_borders.right = line(20, red);
    t.getEntry(0, 1)->m_borders.left = line(10, blue);
    EXPECT_EQ(t.getBorderStyleDownFrom(0, 1).colorRef(), red);
    t.getEntry(0, 1)->m_borders.left = line(20, blue);
    EXPECT_EQ(t.getBorderStyleDownFrom(0, 1).colorRef(), blue); // equal: the right cell
    // Edges and missing neighbours.
    t.getEntry(1, 0)->m_borders.bottom = line(6, red);
    EXPECT_EQ(t.getBorderStyleToRightOf(2, 0).colorRef(), red); // only the one above
    t.getEntry(0, 1)->m_borders.top = line(4, red);
    EXPECT_EQ(t.getBorderStyleToRightOf(0, 1).thickness(), 4); // only the one below
    MElementStyle const none = t.getBorderStyleToRightOf(5, 5);
    EXPECT_EQ(none.thickness(), 0);
    EXPECT_EQ(none.colorRef(), 0u);
    EXPECT_EQ(t.getBorderTop(5, 5, MPoint(0, 0), 10, 10), nullptr);

    // One drawn segment for the shared line, with the winning style.
    t.getEntry(0, 0)->m_borders.bottom = line(10, red);
    t.getEntry(1, 0)->m_borders.bottom = line(0);
    t.getEntry(0, 1)->m_borders.top = line(0);
    t.m_verticalPosition = 0;
    std::unique_ptr<MShape> shape(t.asShape());
    QList<MSimpleLineSegment*> const lines = segments(*shape);
    int horizontal = 0;
    for (MSimpleLineSegment* s : lines)
        if (s->p1.y == s->p2.y) {
            ++horizontal;
            EXPECT_EQ(s->style().thickness(), 20);
            EXPECT_EQ(s->style().colorRef(), blue);
        }
    EXPECT_EQ(horizontal, 1);
}

TEST(Table, VerticalBordersCloseCornersOnlyWhereNoLineContinues)
{
    MTableHelper t;
    t.setEntry(0, 0, text("a"));
    t.setEntry(1, 0, text("b"));
    t.setEntry(2, 0, text("c"));
    t.drawBorderHorz(0, 1, 1, line(20)); // top of row 1
    t.drawBorderHorz(0, 3, 1, line(14)); // bottom of the table
    t.drawBorderVert(0, 1, 2, line(10)); // left of rows 1 and 2
    MPoint const o(0, 0);
    std::unique_ptr<MSimpleLineSegment> upper(t.getBorderLeft(1, 0, o, 0, 100));
    ASSERT_TRUE(upper);
    EXPECT_EQ(upper->p1, MPoint(0, 10)); // rises by half of 20
    EXPECT_EQ(upper->p2, MPoint(0, -100)); // continues into row 2
    std::unique_ptr<MSimpleLineSegment> lower(t.getBorderLeft(2, 0, o, 0, 100));
    EXPECT_EQ(lower->p1, MPoint(0, 0)); // continues from row 1
    EXPECT_EQ(lower->p2, MPoint(0, -107)); // falls by half of 14
    EXPECT_EQ(t.getBorderLeft(0, 0, o, 0, 100), nullptr);
    EXPECT_EQ(t.getBorderRight(1, 0, o, 50, 100), nullptr);

    // The right edge looks one column further on.
    t.drawBorderVert(1, 1, 1, line(6));
    std::unique_ptr<MSimpleLineSegment> right(t.getBorderRight(1, 0, o, 50, 100));
    ASSERT_TRUE(right);
    EXPECT_EQ(right->p1, MPoint(50, 10));
    EXPECT_EQ(right->p2, MPoint(50, -100));
    EXPECT_EQ(t.getEntry(1, 0)->m_borders.right.thickness(), 6);
    // Horizontal segments are never lengthened.
    std::unique_ptr<MSimpleLineSegment> top(t.getBorderTop(1, 0, o, 50, 100));
    EXPECT_EQ(top->p1, MPoint(0, 0));
    EXPECT_EQ(top->p2, MPoint(50, 0));
}

TEST(Table, BorderCallsMarkTheTableEvenWhenIgnored)
{
    MTableHelper t;
    t.setEntry(0, 0, text("a"));
    t.drawBorderHorz(-1, 0, 1, line(10));
    EXPECT_EQ(t.m_bordered, 1);
    EXPECT_EQ(t.getEntry(0, 0)->m_borders.top.thickness(), 0);
    MTableHelper u;
    u.setEntry(0, 0, text("a"));
    u.drawBorderVert(0, 0, 0, line(10));
    EXPECT_EQ(u.m_bordered, 1);
    EXPECT_EQ(u.getEntry(0, 0)->m_borders.left.thickness(), 0);
    // Counts past the last column or row are cut.
    u.drawBorderHorz(0, 0, 9, line(10));
    u.drawBorderVert(0, 0, 9, line(10));
    EXPECT_EQ(u.getNumColumns(), 1);
    EXPECT_EQ(u.getNumRows(), 1);
    EXPECT_EQ(u.getEntry(0, 0)->m_borders.left.thickness(), 10);

    // A box around (0, 0) .. (1, 1) of a 2x2 table.
    MTableHelper b;
    b.setSize(2, 2);
    b.drawBorderBox(0, 0, 1, 1, line(8));
    EXPECT_EQ(b.getEntry(0, 0)->m_borders.top.thickness(), 8);
    EXPECT_EQ(b.getEntry(1, 0)->m_borders.top.thickness(), 8);
    EXPECT_EQ(b.getEntry(0, 0)->m_borders.left.thickness(), 8);
    EXPECT_EQ(b.getEntry(0, 1)->m_borders.left.thickness(), 8);
    EXPECT_EQ(b.getEntry(1, 1)->m_borders.left.thickness(), 0);
    EXPECT_EQ(b.getEntry(0, 1)->m_borders.top.thickness(), 0);
}

TEST(Table, BackgroundsAreFilledPolygonsOverTheWholeCell)
{
    MTableHelper t;
    t.setEntry(0, 0, text("a"));
    t.setEntry(0, 1, text("bbbb"));
    t.getEntry(0, 0)->m_bgColor = 0; // black counts
    t.m_verticalPosition = 0;
    std::unique_ptr<MShape> shape(t.asShape());
    ASSERT_EQ(cellShape(*shape, 0)->count(), 2);
    ASSERT_EQ(cellShape(*shape, 1)->count(), 1); // 0xFFFFFF: none
    auto* bg = dynamic_cast<MSimplePolygon*>(cellShape(*shape, 0)->getElement(0));
    ASSERT_NE(bg, nullptr);
    EXPECT_TRUE(bg->getFill());
    EXPECT_EQ(bg->style().thickness(), 0);

    long const w = t.getColumn(0).getWidth().width();
    long const h = t.getRow(0).getHeight().height();
    RecordingSink sink;
    DvPainter painter(&sink, 4000, 4000);
    shape->PDOutput(&painter, CPoint(1000, 2000), 0);
    ASSERT_EQ(sink.count("drawPolygon"), 1);
    for (SinkCall const& c : sink.calls) {
        if (c.op != "drawPolygon")
            continue;
        EXPECT_EQ(c.brush.color(), QColor(0, 0, 0));
        EXPECT_EQ(c.polygon.boundingRect().width(), double(w));
        EXPECT_EQ(c.polygon.boundingRect().height(), double(h));
        // The top-left of the table's extents is the drawing point.
        EXPECT_EQ(c.polygon.boundingRect().left(), 1000.0);
    }
}

TEST(Table, SpokenDescriptionsOfBorderedTablesWithAnswers)
{
    auto build = [](MTableHelper& t) {
        t.setEntry(0, 0, text("x"));
        MMathList answer = text("7");
        answer.setTextColor(200);
        t.setEntry(0, 1, answer);
        t.setSize(2, 2);
    };
    MTableHelper plain;
    build(plain);
    std::unique_ptr<MShape> quiet(plain.asShape());
    EXPECT_TRUE(quiet->getDescription().IsEmpty());
    EXPECT_TRUE(cellShape(*quiet, 1)->getDescription().IsEmpty());

    MTableHelper t;
    build(t);
    t.drawBorderHorz(0, 0, 1, line(10));
    std::unique_ptr<MShape> shape(t.asShape());
    EXPECT_EQ(shape->getDescription(), CString("A table with 2 rows and 2 columns.  Row 1: x, "
                                               "blank.  Row 2: blank, blank."));
    MShape* answerCell = cellShape(*shape, 1);
    CString const spoken = t.getEntry(0, 1)->content().dvAccessibleText(1);
    EXPECT_TRUE(spoken.Find("7") >= 0);
    EXPECT_EQ(answerCell->getDescription(), CString("Row 1, column 2: ") + spoken + ".");
    EXPECT_EQ(answerCell->style().colorRef(), 200u);
    EXPECT_TRUE(cellShape(*shape, 0)->getDescription().IsEmpty());
}

TEST(Table, EntryListsOwnOnlyWhenTheySaySo)
{
    MTableRow row;
    row.append(text("a"));
    row.append(text("b"));
    EXPECT_TRUE(row.ownsEntries());
    MTableRow other(text("c"));
    row.append(other);
    EXPECT_EQ(row.count(), 3);
    EXPECT_EQ(other.count(), 0);
    EXPECT_EQ(row.setEntry(-1, text("z")), nullptr);
    EXPECT_EQ(row.setEntry(4, text("z"))->content().count(), 1);
    EXPECT_EQ(row.count(), 5);

    // Copies and assignments share the cells and never delete them.
    MTableEntryList view(row);
    EXPECT_FALSE(view.ownsEntries());
    EXPECT_EQ(view.getEntry(2), row.getEntry(2));
    MTableRow assigned;
    assigned = row;
    EXPECT_FALSE(assigned.ownsEntries());
    assigned.resetList();
    EXPECT_EQ(row.count(), 5);

    // A view assigned back to its own row keeps the cells alive.
    MTableRow own(text("a"));
    MTableEntry* kept = own.getEntry(0);
    MTableRow back;
    back = own;
    own = back;
    ASSERT_EQ(own.getEntry(0), kept);
    EXPECT_EQ(kept->content().count(), 1);
    own.resetList();
    back.resetList();
    delete kept; // nobody owns it any more

    // Setters reach every cell; copies of a cell drop its name.
    row.setPadding(CRect(1, 2, 3, 4));
    row.setHorizontalAlign(3);
    row.getEntry(0)->m_name = "Cell";
    MTableEntry copy(*row.getEntry(0));
    EXPECT_TRUE(copy.m_name.IsEmpty());
    EXPECT_EQ(copy.m_padding, CRect(1, 2, 3, 4));
    EXPECT_EQ(copy.m_horizontalAlign, 3);
    copy.resetStyles();
    EXPECT_EQ(copy.m_padding, CRect(36, 36, 36, 36));
    EXPECT_EQ(copy.m_horizontalAlign, 1);
    EXPECT_EQ(copy.m_bgColor, 0xFFFFFFu);
    EXPECT_EQ(copy.m_borders.left.thickness(), 0);
    EXPECT_EQ(copy.m_borders.left.colorRef(), 0u);
}

TEST(Table, ContentChangedInPlaceIsMeasuredAgainOnRequest)
{
    MTableHelper t;
    MTableEntry* e = t.setEntry(0, 0, text("a"));
    MTextSize const before = e->measuredSize();
    e->content().append(MMathObject("bcdefgh"));
    EXPECT_EQ(e->measuredSize(), before);
    MTableRow row = t.getRow(0);
    row.updateSizes();
    EXPECT_GT(e->measuredSize().width(), before.width());
}
