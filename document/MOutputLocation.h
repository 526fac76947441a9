// MOutputLocation: where one placed item of a page ended up (page, top-left
// corner, size), so that clicks and the screen can find it again. Twips, y
// decreasing down the page.
#pragma once

#include "foundation/CRect.h"

class MTextSize;

class MOutputLocation
{
public:
    MOutputLocation() = default;
    MOutputLocation(int page, CPoint const& point) : point(point), page(page) {}

    // (x, y, x + width, y - height): the top lies above the bottom.
    CRect getRect() const;
    CPoint bottomRight() const;
    void setSize(MTextSize const& size);
    // All four edges count as inside.
    bool didHit(int page, CPoint const& p) const;
    void reset();

    CPoint point;
    CSize size;
    int page = 0;   // 0 while not placed
};

// A page and a rectangle on it.
class MPagePosition
{
public:
    MPagePosition(int page, CRect const& rect) : page(page), rect(rect) {}

    int page;
    CRect rect;
};
