#include "document/MPrintLocator.h"

#include <algorithm>

namespace {

// A width-fit item that gives no width is taken as 3 inches wide.
constexpr int kDefaultItemWidth = 4320;
constexpr int kSameRowProbeHeight = 180;
// How far below a page's lower edge a position still counts for it.
constexpr int kPageAllowance = 500;

} // namespace

MPrintLocator::MPrintLocator() : pageSize(11520, 15120), margins(720, 720, 720, 720)
{
    reset();
}

bool MPrintLocator::setPageSize(CSize const& size, CRect const& newMargins)
{
    if (size.cx < 0 || size.cy < 0)
        return false;
    pageSize = size;
    margins = newMargins;
    reset();
    return true;
}

int MPrintLocator::cellWidth(CSize& size, int columns) const
{
    int const printable = getPrintableWidth();
    switch (columns) {
    case 1: return printable;
    case 2: return printable / 2;
    case 3: return printable / 3;
    default: break;
    }
    if (size.cx <= 0)
        size.cx = kDefaultItemWidth;
    int n = printable / size.cx;
    if (n == 0)
        n = 1;
    return printable / n;
}

bool MPrintLocator::getPrintLocation(CSize& size, CPoint& point, int columns)
{
    int const cell = cellWidth(size, columns);
    size.cx = cell;
    int const height = size.cy;

    if (nextLeft + cell > getRightEnd()) {
        if (rowBottom - height >= getNextBottom()) {
            point = CPoint(getLeftStart(), rowBottom);
            nextLeft = getLeftStart() + cell;
            rowTop = rowBottom;
            rowBottom -= height;
            return false;
        }
    } else if (rowTop - height >= getNextBottom()) {
        point = CPoint(nextLeft, rowTop);
        nextLeft += cell;
        rowBottom = std::min(rowBottom, rowTop - height);
        return false;
    }

    // Not tested against the new page: a taller item runs past its bottom.
    point = CPoint(getLeftStart(), getNextTop());
    nextLeft = getLeftStart() + cell;
    rowTop = getNextTop();
    rowBottom = getNextTop() - height;
    ++page;
    return true;
}

bool MPrintLocator::fitsOnCurrentPage(CSize& size, int columns)
{
    MPrintLocator const saved = *this;
    CPoint scratch;
    bool const newPage = getPrintLocation(size, scratch, columns);
    page = saved.page;
    rowTop = saved.rowTop;
    rowBottom = saved.rowBottom;
    nextLeft = saved.nextLeft;
    return !newPage;
}

bool MPrintLocator::nextOutputIsOnSameRow(CSize* size) const
{
    MPrintLocator probe = *this;
    CSize probeSize(0, kSameRowProbeHeight);
    CSize& item = size ? *size : probeSize;
    CPoint scratch;
    probe.getPrintLocation(item, scratch, 0);
    return probe.rowTop == rowTop;
}

bool MPrintLocator::nextOutputFlushLeft() const
{
    return !nextOutputIsOnSameRow(nullptr);
}

void MPrintLocator::moveToNextPage()
{
    nextLeft = getLeftStart();
    rowTop = getNextTop();
    rowBottom = getNextTop();
    ++page;
}

int MPrintLocator::getPosPage(int y) const
{
    if (y == 0)
        return page;
    // A zero page height leaves no strip to measure on.
    if (pageSize.cy == 0)
        return page;
    return (y + kPageAllowance) / -pageSize.cy + 1;
}

double MPrintLocator::getLength() const
{
    double const printableHeight = double(pageSize.cy - margins.top - margins.bottom);
    return (page - 1) - double(margins.top + rowBottom) / printableHeight;
}

void MPrintLocator::moveOutputUp(int dy)
{
    rowTop += dy;
    rowBottom += dy;
}

void MPrintLocator::reset()
{
    page = 1;
    rowTop = getNextTop();
    rowBottom = getNextTop();
    nextLeft = getLeftStart();
}
