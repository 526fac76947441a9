#include "output/typesetting/MTableHelper.h"

#include <algorithm>

#include "geometry/elements/MLabel.h"
#include "geometry/shapes/MShape.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "geometry/elements/MSimplePolygon.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"

namespace {

// The answer colour, RGB(200, 0, 0) as 0x00BBGGRR.
constexpr unsigned kAnswerColor = 200;

MElementStyle emptyStyle()
{
    MElementStyle s;
    s.setColor(0, 255);
    s.setThickness(0);
    s.setStyle(0);
    return s;
}

// The first object of the list drawn in the answer colour decides.
bool holdsAnswer(MMathList const& list)
{
    for (int i = 0; i < list.count(); ++i)
        if (MMathObject const* o = list[i]; o && o->getTextColor() == kAnswerColor)
            return true;
    return false;
}

} // namespace

// ---- MTableEntryBorder ----------------------------------------------------

MTableEntryBorder::MTableEntryBorder(MElementStyle const& style)
    : left(style), right(style), top(style), bottom(style)
{
}

void MTableEntryBorder::resetTableBorderStyle(MElementStyle& style)
{
    style.setColor(0, 255);
    style.setStyle(0);
    style.setThickness(0);
}

void MTableEntryBorder::resetAllBorders()
{
    resetTableBorderStyle(left);
    resetTableBorderStyle(right);
    resetTableBorderStyle(top);
    resetTableBorderStyle(bottom);
}

// ---- MTableEntry ----------------------------------------------------------

MTableEntry::MTableEntry()
{
    m_borders.resetAllBorders();
}

MTableEntry::MTableEntry(MMathList const& content) : MTableEntry()
{
    setData(content);
}

MTableEntry::MTableEntry(MTableEntry const& other)
    : CObject(), m_padding(other.m_padding), m_verticalAlign(other.m_verticalAlign),
      m_horizontalAlign(other.m_horizontalAlign), m_borders(other.m_borders),
      m_bgColor(other.m_bgColor), m_content(other.m_content), m_size(other.m_size)
{
}

MTableEntry& MTableEntry::operator=(MTableEntry const& other)
{
    if (this == &other)
        return *this;
    m_padding = other.m_padding;
    m_verticalAlign = other.m_verticalAlign;
    m_horizontalAlign = other.m_horizontalAlign;
    m_borders = other.m_borders;
    m_bgColor = other.m_bgColor;
    m_content = other.m_content;
    m_size = other.m_size;
    return *this;
}

void MTableEntry::setData(MMathList const& content)
{
    m_content = content;
    updateSize();
}

void MTableEntry::updateSize()
{
    m_content.resetSizeData(1);
    m_size = m_content.getSize(nullptr);
}

MTextSize MTableEntry::getSize() const
{
    MTextSize s = m_size;
    s.changeSize(m_padding.left + m_padding.right, m_padding.top + m_padding.bottom,
                 m_padding.bottom);
    return s;
}

void MTableEntry::resetStyles()
{
    m_padding = CRect(36, 36, 36, 36);
    m_verticalAlign = AlignBaseline;
    m_horizontalAlign = AlignLeft;
    m_borders.resetAllBorders();
    m_bgColor = kNoBackground;
}

MShape* MTableEntry::drawCell(MPoint origin, MTextSize cellSize) const
{
    auto* shape = new MShape(m_name);
    long const w = cellSize.width();
    long const h = cellSize.height();
    if (m_bgColor != kNoBackground) {
        auto* bg = new MSimplePolygon(1, CString());
        bg->addPoint(origin);
        bg->addPoint(MPoint(origin.x + w, origin.y));
        bg->addPoint(MPoint(origin.x + w, origin.y - h));
        bg->addPoint(MPoint(origin.x, origin.y - h));
        bg->style().setColor(int(m_bgColor), 255);
        bg->style().setThickness(0);
        shape->addElement(bg);
    }
    CRect const& pad = m_padding;
    long dx = pad.left;
    if (m_horizontalAlign == AlignCentre)
        dx = pad.left + (w - pad.left - pad.right - m_size.width()) / 2;
    else if (m_horizontalAlign == AlignRight)
        dx = w - pad.right - m_size.width();
    long dy = m_size.ascent() - cellSize.ascent();
    if (m_verticalAlign == AlignMiddle)
        dy = -pad.top - (h - pad.top - pad.bottom - m_size.height()) / 2;
    else if (m_verticalAlign == AlignTop)
        dy = -pad.top;
    else if (m_verticalAlign == AlignBottom)
        dy = m_size.height() + pad.bottom - h;
    shape->addElement(new MLabel(m_content, MPoint(origin.x + double(dx), origin.y + double(dy)),
                                 MLabel::AlignLeft | MLabel::AlignTop, CString()));
    return shape;
}

// ---- MTableEntryList ------------------------------------------------------

MTableEntryList::MTableEntryList(int owns) : m_owns(owns) {}

MTableEntryList::MTableEntryList(MTableEntryList const& other)
    : CObject(), m_entries(other.m_entries), m_owns(0)
{
}

MTableEntryList& MTableEntryList::operator=(MTableEntryList const& other)
{
    if (this == &other)
        return *this;
    // A view of this very row may be assigned back to it: the cells it
    // hands over must not be deleted on the way.
    QList<MTableEntry*> const taken = other.m_entries;
    QList<MTableEntry*> dropped;
    dropped.swap(m_entries);
    if (m_owns)
        for (MTableEntry* e : std::as_const(dropped))
            if (!taken.contains(e))
                delete e;
    m_owns = 0;
    m_entries = taken;
    return *this;
}

MTableEntryList::~MTableEntryList()
{
    resetList();
}

void MTableEntryList::resetList()
{
    QList<MTableEntry*> doomed;
    doomed.swap(m_entries);
    if (m_owns)
        qDeleteAll(doomed);
}

MTableEntry* MTableEntryList::getEntry(int i) const
{
    return i >= 0 && i < m_entries.size() ? m_entries[i] : nullptr;
}

void MTableEntryList::append(MTableEntry* entry)
{
    m_entries.append(entry);
}

void MTableEntryList::updateSizes()
{
    for (MTableEntry* e : std::as_const(m_entries))
        e->updateSize();
}

void MTableEntryList::setBgColor(unsigned color)
{
    for (MTableEntry* e : std::as_const(m_entries))
        e->m_bgColor = color;
}

void MTableEntryList::setVerticalAlign(int align)
{
    for (MTableEntry* e : std::as_const(m_entries))
        e->m_verticalAlign = align;
}

void MTableEntryList::setHorizontalAlign(int align)
{
    for (MTableEntry* e : std::as_const(m_entries))
        e->m_horizontalAlign = align;
}

void MTableEntryList::setPadding(CRect const& padding)
{
    for (MTableEntry* e : std::as_const(m_entries))
        e->m_padding = padding;
}

void MTableEntryList::setPaddingTop(int v)
{
    for (MTableEntry* e : std::as_const(m_entries))
        e->m_padding.top = v;
}

void MTableEntryList::setPaddingBottom(int v)
{
    for (MTableEntry* e : std::as_const(m_entries))
        e->m_padding.bottom = v;
}

void MTableEntryList::setPaddingLeft(int v)
{
    for (MTableEntry* e : std::as_const(m_entries))
        e->m_padding.left = v;
}

void MTableEntryList::setPaddingRight(int v)
{
    for (MTableEntry* e : std::as_const(m_entries))
        e->m_padding.right = v;
}

void MTableEntryList::setTextColor(unsigned color)
{
    for (MTableEntry* e : std::as_const(m_entries))
        e->content().setTextColor(color);
}

// ---- MTableRow / MTableColumn ---------------------------------------------

MTableRow::MTableRow() : MTableEntryList(1) {}

MTableRow::MTableRow(MMathList const& content) : MTableEntryList(1)
{
    append(content);
}

void MTableRow::append(MMathList const& content)
{
    m_entries.append(new MTableEntry(content));
}

void MTableRow::append(MTableRow& other)
{
    if (&other == this)
        return;
    m_entries.append(other.m_entries);
    other.m_entries.clear();
}

void MTableRow::lengthenTo(int n)
{
    while (m_entries.size() < n)
        m_entries.append(new MTableEntry);
}

MTableEntry* MTableRow::setEntry(int i, MMathList const& content)
{
    if (i < 0)
        return nullptr;
    lengthenTo(i + 1);
    m_entries[i]->setData(content);
    return m_entries[i];
}

MTextSize MTableRow::getHeight() const
{
    MTextSize joined(0, 0, 0);
    long tallest = 0;
    for (MTableEntry const* e : m_entries) {
        int const a = e->m_verticalAlign;
        MTextSize const s = e->getSize();
        if (a == MTableEntry::AlignMiddle || a == MTableEntry::AlignTop
            || a == MTableEntry::AlignBottom)
            tallest = std::max(tallest, s.height());
        else
            joined += s;
    }
    if (tallest > joined.height()) {
        long const d = tallest - joined.height();
        joined.changeSize(0, d, d / 2);
    }
    joined.setWidth(0);
    return joined;
}

MTextSize MTableColumn::getWidth() const
{
    long widest = 0;
    for (MTableEntry const* e : m_entries)
        widest = std::max(widest, e->getSize().width());
    return MTextSize(widest, 0, 0);
}

// ---- MTableHelper ---------------------------------------------------------

MTableHelper::~MTableHelper()
{
    qDeleteAll(m_rows);
}

void MTableHelper::setSize(int rows, int columns)
{
    while (m_rows.size() < rows)
        m_rows.append(new MTableRow);
    for (MTableRow* r : std::as_const(m_rows))
        r->lengthenTo(columns);
}

MTableEntry* MTableHelper::setEntry(int row, int column, MMathList const& content)
{
    if (row < 0 || column < 0)
        return nullptr;
    setSize(row + 1, column + 1);
    MTableEntry* e = m_rows[row]->getEntry(column);
    e->setData(content);
    return e;
}

MTableEntry* MTableHelper::getEntry(int row, int column) const
{
    if (row < 0 || row >= m_rows.size())
        return nullptr;
    return m_rows[row]->getEntry(column);
}

MTableRow MTableHelper::getRow(int row) const
{
    MTableRow view;
    if (row >= 0 && row < m_rows.size())
        view = *m_rows[row];
    else
        view = MTableRow(); // drops the owns flag of the empty view
    return view;
}

MTableColumn MTableHelper::getColumn(int column)
{
    MTableColumn col;
    if (column < 0)
        return col;
    for (MTableRow* r : std::as_const(m_rows)) {
        r->lengthenTo(column + 1);
        col.append(r->getEntry(column));
    }
    return col;
}

int MTableHelper::getNumColumns() const
{
    int n = 0;
    for (MTableRow const* r : m_rows)
        n = std::max(n, r->count());
    return n;
}

void MTableHelper::setBgColor(unsigned color)
{
    for (MTableRow* r : std::as_const(m_rows))
        r->setBgColor(color);
}

void MTableHelper::setVerticalAlign(int align)
{
    for (MTableRow* r : std::as_const(m_rows))
        r->setVerticalAlign(align);
}

void MTableHelper::setHorizontalAlign(int align)
{
    for (MTableRow* r : std::as_const(m_rows))
        r->setHorizontalAlign(align);
}

void MTableHelper::setPadding(CRect const& padding)
{
    for (MTableRow* r : std::as_const(m_rows))
        r->setPadding(padding);
}

void MTableHelper::setPaddingTop(int v)
{
    for (MTableRow* r : std::as_const(m_rows))
        r->setPaddingTop(v);
}

void MTableHelper::setPaddingBottom(int v)
{
    for (MTableRow* r : std::as_const(m_rows))
        r->setPaddingBottom(v);
}

void MTableHelper::setPaddingLeft(int v)
{
    for (MTableRow* r : std::as_const(m_rows))
        r->setPaddingLeft(v);
}

void MTableHelper::setPaddingRight(int v)
{
    for (MTableRow* r : std::as_const(m_rows))
        r->setPaddingRight(v);
}

void MTableHelper::setTextColor(unsigned color)
{
    for (MTableRow* r : std::as_const(m_rows))
        r->setTextColor(color);
}

void MTableHelper::drawBorderHorz(int column, int row, int count, MElementStyle const& style)
{
    m_bordered = 1;
    if (column < 0 || row < 0 || count <= 0)
        return;
    int const longest = getNumColumns();
    if (column + count > longest)
        count = longest - column;
    int const rows = getNumRows();
    bool const bottomEdge = row == rows;
    MTableRow* target = bottomEdge ? (rows > 0 ? m_rows[rows - 1] : nullptr)
                                   : (row < rows ? m_rows[row] : nullptr);
    if (!target)
        return;
    for (int i = column; i < column + count; ++i) {
        MTableEntry* e = target->getEntry(i);
        if (!e)
            continue;
        (bottomEdge ? e->m_borders.bottom : e->m_borders.top) = style;
    }
}

void MTableHelper::drawBorderVert(int column, int row, int count, MElementStyle const& style)
{
    m_bordered = 1;
    if (column < 0 || row < 0 || count <= 0)
        return;
    int const rows = getNumRows();
    if (row + count > rows)
        count = rows - row;
    if (count <= 0)
        return;
    bool const rightEdge = column == getNumColumns();
    if (rightEdge && column == 0)
        return; // no cells to take a right edge
    MTableColumn const cells = getColumn(rightEdge ? column - 1 : column);
    for (int i = row; i < row + count; ++i) {
        MTableEntry* e = cells.getEntry(i);
        if (!e)
            continue;
        (rightEdge ? e->m_borders.right : e->m_borders.left) = style;
    }
}

void MTableHelper::drawBorderBox(int column1, int row1, int column2, int row2,
                                 MElementStyle const& style)
{
    drawBorderHorz(column1, row1, column2 - column1, style);
    drawBorderHorz(column1, row2, column2 - column1, style);
    drawBorderVert(column1, row1, row2 - row1, style);
    drawBorderVert(column2, row1, row2 - row1, style);
}

void MTableHelper::drawBordersAll(MElementStyle const& style)
{
    int const n = getNumColumns();
    int const r = getNumRows();
    for (int i = 0; i <= r; ++i)
        drawBorderHorz(0, i, n, style);
    for (int i = 0; i <= n; ++i)
        drawBorderVert(i, 0, r, style);
}

MElementStyle MTableHelper::getBorderStyleToRightOf(int row, int column) const
{
    MTableEntry const* above = getEntry(row - 1, column);
    MTableEntry const* below = getEntry(row, column);
    if (!above && !below)
        return emptyStyle();
    if (!below)
        return above->m_borders.bottom;
    if (!above)
        return below->m_borders.top;
    if (above->m_borders.bottom.thickness() > below->m_borders.top.thickness())
        return above->m_borders.bottom;
    return below->m_borders.top;
}

MElementStyle MTableHelper::getBorderStyleDownFrom(int row, int column) const
{
    MTableEntry const* left = getEntry(row, column - 1);
    MTableEntry const* cell = getEntry(row, column);
    if (!left && !cell)
        return emptyStyle();
    if (!cell)
        return left->m_borders.right;
    if (!left)
        return cell->m_borders.left;
    if (left->m_borders.right.thickness() > cell->m_borders.left.thickness())
        return left->m_borders.right;
    return cell->m_borders.left;
}

namespace {

MSimpleLineSegment* borderSegment(MElementStyle const& style, MPoint a, MPoint b)
{
    if (style.thickness() <= 0)
        return nullptr;
    auto* s = new MSimpleLineSegment(a, b, CString());
    s->setStyle(style);
    return s;
}

} // namespace

MSimpleLineSegment* MTableHelper::getBorderTop(int row, int column, MPoint origin, int width,
                                               int) const
{
    return borderSegment(getBorderStyleToRightOf(row, column), origin,
                         MPoint(origin.x + width, origin.y));
}

MSimpleLineSegment* MTableHelper::getBorderBottom(int row, int column, MPoint origin, int width,
                                                  int height) const
{
    return borderSegment(getBorderStyleToRightOf(row + 1, column),
                         MPoint(origin.x, origin.y - height),
                         MPoint(origin.x + width, origin.y - height));
}

namespace {

// A vertical line at the left of `column` closes the corners where no
// vertical line continues above or below it.
struct VerticalEnds
{
    int rise = 0;
    int fall = 0;
};

VerticalEnds closeCorners(MTableHelper const& t, int row, int column)
{
    VerticalEnds ends;
    if (t.getBorderStyleDownFrom(row - 1, column).thickness() == 0)
        ends.rise = std::max(t.getBorderStyleToRightOf(row, column).thickness(),
                             t.getBorderStyleToRightOf(row, column - 1).thickness())
                    / 2;
    if (t.getBorderStyleDownFrom(row + 1, column).thickness() == 0)
        ends.fall = std::max(t.getBorderStyleToRightOf(row + 1, column).thickness(),
                             t.getBorderStyleToRightOf(row + 1, column - 1).thickness())
                    / 2;
    return ends;
}

} // namespace

MSimpleLineSegment* MTableHelper::getBorderLeft(int row, int column, MPoint origin, int,
                                                int height) const
{
    MElementStyle const style = getBorderStyleDownFrom(row, column);
    if (style.thickness() <= 0)
        return nullptr;
    VerticalEnds const ends = closeCorners(*this, row, column);
    return borderSegment(style, MPoint(origin.x, origin.y + ends.rise),
                         MPoint(origin.x, origin.y - height - ends.fall));
}

MSimpleLineSegment* MTableHelper::getBorderRight(int row, int column, MPoint origin, int width,
                                                 int height) const
{
    MElementStyle const style = getBorderStyleDownFrom(row, column + 1);
    if (style.thickness() <= 0)
        return nullptr;
    VerticalEnds const ends = closeCorners(*this, row, column + 1);
    double const x = origin.x + width;
    return borderSegment(style, MPoint(x, origin.y + ends.rise),
                         MPoint(x, origin.y - height - ends.fall));
}

MShape* MTableHelper::asShape()
{
    if (m_rows.isEmpty())
        return nullptr;
    int const n = getNumColumns();
    QList<long> widths;
    for (int i = 0; i < n; ++i)
        widths.append(getColumn(i).getWidth().width());

    auto* shape = new MShape(CString());
    QList<MTextSize> heights;
    long total = 0;
    MPoint cursor(0, 0);
    for (int r = 0; r < m_rows.size(); ++r) {
        MTableRow const* row = m_rows[r];
        MTextSize record = row->getHeight();
        heights.append(record);
        for (int i = 0; i < n; ++i) {
            record.setWidth(widths[i]);
            MTableEntry const* e = row->getEntry(i);
            MShape* cell = e->drawCell(cursor, record);
            if (m_bordered && holdsAnswer(e->content())) {
                CString spoken;
                spoken.Format("Row %i, column %i: ", r + 1, i + 1);
                cell->setDescription(spoken + e->content().dvAccessibleText(1) + ".");
                cell->style().setColor(int(kAnswerColor), 255);
            }
            shape->addElement(cell);
            cursor.x += double(widths[i]);
        }
        cursor = MPoint(0, cursor.y - double(record.height()));
        total += record.height();
    }

    int const last = int(m_rows.size()) - 1;
    cursor = MPoint(0, 0);
    for (int r = 0; r <= last; ++r) {
        int const h = int(heights[r].height());
        for (int i = 0; i < n; ++i) {
            if (MSimpleLineSegment* s = getBorderTop(r, i, cursor, int(widths[i]), h))
                shape->addElement(s);
            cursor.x += double(widths[i]);
        }
        if (r == last) {
            cursor.x = 0;
            for (int i = 0; i < n; ++i) {
                if (MSimpleLineSegment* s = getBorderBottom(r, i, cursor, int(widths[i]), h))
                    shape->addElement(s);
                cursor.x += double(widths[i]);
            }
        }
        cursor = MPoint(0, cursor.y - h);
    }

    // Rows without cells have no last column whose right edge could be drawn.
    cursor = MPoint(0, 0);
    for (int r = 0; r <= last && n > 0; ++r) {
        int const h = int(heights[r].height());
        for (int i = 0; i < n; ++i) {
            if (MSimpleLineSegment* s = getBorderLeft(r, i, cursor, 0, h))
                shape->addElement(s);
            cursor.x += double(widths[i]);
        }
        MPoint const lastCell(cursor.x - double(widths[n - 1]), cursor.y);
        if (MSimpleLineSegment* s = getBorderRight(r, n - 1, lastCell, int(widths[n - 1]), h))
            shape->addElement(s);
        cursor = MPoint(0, cursor.y - h);
    }

    long dy = 0;
    switch (m_verticalPosition) {
    case CentreOnMathAxis: {
        MMathList x(MMathObject(MExpression("x"), 0));
        long const a = x.getSize(nullptr).ascent();
        dy = total / 2 + 11 * a / 30;
        break;
    }
    case FirstBaseline: dy = heights.first().ascent(); break;
    case StandOnBaseline: dy = total; break;
    case CentreOnBaseline: dy = total / 2; break;
    default: break;
    }
    shape->translate(0, double(dy));
    shape->setBaselineMode(MShape::OwnLineOnBaseline);

    if (m_bordered) {
        CString text;
        text.Format("A table with %i rows and %i columns.", int(m_rows.size()), n);
        for (int r = 0; r < m_rows.size(); ++r) {
            CString line;
            line.Format("  Row %i: ", r + 1);
            for (int i = 0; i < n; ++i) {
                MTableEntry const* e = m_rows[r]->getEntry(i);
                CString cell = e->content().dvAccessibleText(1);
                if (cell.IsEmpty() || holdsAnswer(e->content()))
                    cell = "blank";
                if (i > 0)
                    line += ", ";
                line += cell;
            }
            text += line + ".";
        }
        shape->setDescription(text);
    }
    return shape;
}

MMathList* MTableHelper::asList()
{
    auto* list = new MMathList;
    if (MShape* shape = asShape())
        list->append(shape);
    else
        list->append(MMathObject("<Table Empty>"));
    return list;
}
