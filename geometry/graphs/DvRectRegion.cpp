#include "geometry/graphs/DvRectRegion.h"

#include <QPainterPath>

DvRectRegion::~DvRectRegion() = default;

void DvRectRegion::addRect(QRectF const& r)
{
    if (r.width() > 0 && r.height() > 0)
        m_rects.append(r);
}

DvRectRegion DvRectRegion::intersected(DvRectRegion const& other) const
{
    DvRectRegion result;
    for (QRectF const& a : rects()) {
        for (QRectF const& b : other.rects())
            result.addRect(a.intersected(b));
    }
    return result;
}

QPainterPath DvRectRegion::toPath() const
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (QRectF const& r : rects())
        path.addRect(r);
    return path;
}
