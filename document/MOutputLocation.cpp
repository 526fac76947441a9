#include "document/MOutputLocation.h"

#include "output/typesetting/MTextSize.h"

CRect MOutputLocation::getRect() const
{
    return CRect(point.x, point.y, point.x + size.cx, point.y - size.cy);
}

CPoint MOutputLocation::bottomRight() const
{
    return CPoint(point.x + size.cx, point.y - size.cy);
}

void MOutputLocation::setSize(MTextSize const& textSize)
{
    size = CSize(int(textSize.width()), int(textSize.height()));
}

bool MOutputLocation::didHit(int onPage, CPoint const& p) const
{
    return onPage == page && p.x >= point.x && p.x <= point.x + size.cx
        && p.y >= point.y - size.cy && p.y <= point.y;
}

void MOutputLocation::reset()
{
    *this = MOutputLocation();
}
