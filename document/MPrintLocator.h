// MPrintLocator: the page cursor of one layout pass. It packs items left to
// right into rows and rows top to bottom into pages, starting a new page
// when an item no longer fits. Twips; y is 0 at the paper's top edge and
// negative below. It draws nothing and knows nothing of what it places.
#pragma once

#include "foundation/CRect.h"

class MPrintLocator
{
public:
    // 8 x 10.5 inches with half-inch margins, on the first row of page 1.
    MPrintLocator();

    // Refuses (false, nothing changed) a negative width or height;
    // otherwise starts over on page 1.
    bool setPageSize(CSize const& size, CRect const& margins);

    // Places an item of size: writes its top-left corner to point and its
    // cell width to size.cx. columns 1, 2 or 3 divide the printable width
    // evenly; any other value fits the cell to the item. True when the item
    // started a new page.
    bool getPrintLocation(CSize& size, CPoint& point, int columns);
    // The same placement tried and undone; true when it stayed on this page.
    bool fitsOnCurrentPage(CSize& size, int columns);
    // An item of *size (width 0, height 180 when null) would share the row.
    bool nextOutputIsOnSameRow(CSize* size) const;
    bool nextOutputFlushLeft() const;
    void moveToNextPage();
    // The page of y on a strip of pages stacked downward, with 500 twips of
    // allowance below each page; 0 gives the current page.
    int getPosPage(int y) const;
    // Pages before this one plus the used fraction of this one's
    // printable height.
    double getLength() const;
    // Moves the current row by dy (negative: down).
    void moveOutputUp(int dy);
    void reset();

    int getNextTop() const { return -margins.top; }
    int getLeftStart() const { return margins.left; }
    int getRightEnd() const { return pageSize.cx - margins.right; }
    int getNextBottom() const { return margins.bottom - pageSize.cy; }
    int getPrintableWidth() const { return pageSize.cx - margins.left - margins.right; }

    CSize pageSize;
    // Left, top, right and bottom, each a positive distance.
    CRect margins;
    int page = 1;
    int rowTop = 0;
    int rowBottom = 0;
    int nextLeft = 0;

private:
    int cellWidth(CSize& size, int columns) const;
};
