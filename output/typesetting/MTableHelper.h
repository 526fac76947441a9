// MTableHelper: lays out a grid of math lists as one drawing. Cells carry
// their content, padding, alignment, borders and background; the finished
// table is an MShape of cell labels, background rectangles and border
// segments. Tables live only while a drawing is built and are not archived.
#pragma once

#include <QList>

#include "foundation/CObject.h"
#include "foundation/CRect.h"
#include "foundation/CString.h"
#include "geometry/elements/MElementStyle.h"
#include "geometry/elements/MPoint.h"
#include "output/typesetting/MMathList.h"
#include "output/typesetting/MTextSize.h"

class MShape;
class MSimpleLineSegment;

// The left, right, top and bottom border styles of one cell; a border is
// drawn when its thickness is above 0.
class MTableEntryBorder : public CObject
{
public:
    MTableEntryBorder() = default;
    explicit MTableEntryBorder(MElementStyle const& style);
    MTableEntryBorder(MTableEntryBorder const& other) = default;
    MTableEntryBorder& operator=(MTableEntryBorder const& other) = default;
    ~MTableEntryBorder() override = default;

    void resetAllBorders();
    // Black, solid, thickness 0: no border.
    static void resetTableBorderStyle(MElementStyle& style);

    MElementStyle left;
    MElementStyle right;
    MElementStyle top;
    MElementStyle bottom;
};

class MTableEntry : public CObject
{
public:
    enum VerticalAlign { AlignBaseline = 1, AlignMiddle = 2, AlignTop = 3, AlignBottom = 4 };
    enum HorizontalAlign { AlignLeft = 1, AlignCentre = 2, AlignRight = 3 };
    static constexpr unsigned kNoBackground = 0xFFFFFF;

    MTableEntry();
    explicit MTableEntry(MMathList const& content);
    // Copies carry every field but the name.
    MTableEntry(MTableEntry const& other);
    MTableEntry& operator=(MTableEntry const& other);
    ~MTableEntry() override = default;

    // Copies the list and measures it.
    void setData(MMathList const& content);
    MMathList& content() { return m_content; }
    MMathList const& content() const { return m_content; }
    // Measures the content again, after it was changed in place.
    void updateSize();
    MTextSize const& measuredSize() const { return m_size; }
    // The measured size with the padding added.
    MTextSize getSize() const;
    void resetStyles();

    // The cell drawn with its top-left corner at the origin, as a new shape
    // owned by the caller. cellSize is the column width and the row's height
    // record, whose ascent is the row's baseline depth.
    MShape* drawCell(MPoint origin, MTextSize cellSize) const;

    CString m_name;
    CRect m_padding{36, 36, 36, 36};
    int m_verticalAlign = AlignBaseline;
    int m_horizontalAlign = AlignLeft;
    MTableEntryBorder m_borders;
    unsigned m_bgColor = kNoBackground;

private:
    MMathList m_content;
    MTextSize m_size;
};

// An ordered list of cells; it deletes them only when it owns them.
class MTableEntryList : public CObject
{
public:
    explicit MTableEntryList(int owns = 0);
    // The copy shares the cells and never owns them.
    MTableEntryList(MTableEntryList const& other);
    MTableEntryList& operator=(MTableEntryList const& other);
    ~MTableEntryList() override;

    void resetList();
    int count() const { return int(m_entries.size()); }
    int ownsEntries() const { return m_owns; }
    MTableEntry* getEntry(int i) const;
    void append(MTableEntry* entry);
    void updateSizes();

    void setBgColor(unsigned color);
    void setVerticalAlign(int align);
    void setHorizontalAlign(int align);
    void setPadding(CRect const& padding);
    void setPaddingTop(int v);
    void setPaddingBottom(int v);
    void setPaddingLeft(int v);
    void setPaddingRight(int v);
    void setTextColor(unsigned color);

protected:
    QList<MTableEntry*> m_entries;
    int m_owns = 0;
};

// A row owns its cells.
class MTableRow : public MTableEntryList
{
public:
    MTableRow();
    explicit MTableRow(MMathList const& content);
    MTableRow(MTableRow const& other) = default;
    MTableRow& operator=(MTableRow const& other) = default;

    using MTableEntryList::append;
    void append(MMathList const& content);
    // Moves all of the other row's cells to the end of this one.
    void append(MTableRow& other);
    void lengthenTo(int n);
    // Null for a negative index; otherwise grows the row to hold cell i.
    MTableEntry* setEntry(int i, MMathList const& content);
    // Width 0; the ascent is the baseline's depth below the row's top.
    MTextSize getHeight() const;
};

// A view of one column's cells; owns nothing.
class MTableColumn : public MTableEntryList
{
public:
    MTableColumn() = default;
    // (widest padded cell, 0, 0).
    MTextSize getWidth() const;
};

class MTableHelper
{
public:
    // Codes for the finished shape's place on its baseline.
    enum VerticalPosition {
        CentreOnMathAxis = -50,
        FirstBaseline = -40,
        StandOnBaseline = -30,
        CentreOnBaseline = -20,
    };

    MTableHelper() = default;
    MTableHelper(MTableHelper const&) = delete;
    MTableHelper& operator=(MTableHelper const&) = delete;
    ~MTableHelper();

    // Grows to at least that many rows, each of at least that many cells.
    void setSize(int rows, int columns);
    MTableEntry* setEntry(int row, int column, MMathList const& content);
    MTableEntry* getEntry(int row, int column) const;
    // A view of the row's cells; empty when there is no such row.
    MTableRow getRow(int row) const;
    // Lengthens short rows so that every row has the cell.
    MTableColumn getColumn(int column);
    int getNumRows() const { return int(m_rows.size()); }
    int getNumColumns() const;

    void setBgColor(unsigned color);
    void setVerticalAlign(int align);
    void setHorizontalAlign(int align);
    void setPadding(CRect const& padding);
    void setPaddingTop(int v);
    void setPaddingBottom(int v);
    void setPaddingLeft(int v);
    void setPaddingRight(int v);
    void setTextColor(unsigned color);

    // The line along the top of row `row` over `count` columns from
    // `column`; row == getNumRows() is the table's bottom edge.
    void drawBorderHorz(int column, int row, int count, MElementStyle const& style);
    // The line along the left of column `column` over `count` rows from
    // `row`; column == getNumColumns() is the table's right edge.
    void drawBorderVert(int column, int row, int count, MElementStyle const& style);
    // Around the cells from (row1, column1) up to, not including, (row2, column2).
    void drawBorderBox(int column1, int row1, int column2, int row2, MElementStyle const& style);
    void drawBordersAll(MElementStyle const& style);

    // The grid line on top of cell (row, column) and the one on its left;
    // of the two cells sharing a line, the thicker border wins.
    MElementStyle getBorderStyleToRightOf(int row, int column) const;
    MElementStyle getBorderStyleDownFrom(int row, int column) const;

    // One border of a cell whose top-left corner is the origin, as a new
    // segment, or null when that line is not drawn.
    MSimpleLineSegment* getBorderTop(int row, int column, MPoint origin, int width,
                                     int height) const;
    MSimpleLineSegment* getBorderBottom(int row, int column, MPoint origin, int width,
                                        int height) const;
    MSimpleLineSegment* getBorderLeft(int row, int column, MPoint origin, int width,
                                      int height) const;
    MSimpleLineSegment* getBorderRight(int row, int column, MPoint origin, int width,
                                       int height) const;

    // The laid-out table, owned by the caller; null without rows.
    MShape* asShape();
    // A list holding the shape, or the text "<Table Empty>" without rows.
    MMathList* asList();

    int m_verticalPosition = FirstBaseline;
    int m_bordered = 0;

private:
    QList<MTableRow*> m_rows;
};
