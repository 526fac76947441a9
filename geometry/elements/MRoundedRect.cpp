#include "geometry/elements/MRoundedRect.h"

#include "foundation/CArchive.h"

DV_IMPLEMENT_SERIAL(MRoundedRect, "MBezierFigure", 1)

MRoundedRect::MRoundedRect(CString name) : MBezierFigure(name) {}

MRoundedRect::MRoundedRect(double height, double width, double radius, CString name) : MBezierFigure(name)
{
    createRoundedRect(0, width, height, 0, radius);
}

MRoundedRect::MRoundedRect(double left, double right, double top, double bottom, double radius, CString name)
    : MBezierFigure(name)
{
    createRoundedRect(left, right, top, bottom, radius);
}

MRoundedRect::MRoundedRect(MRoundedRect const& other) : MBezierFigure(CString())
{
    MBezierFigure::operator=(other);
}

MRoundedRect& MRoundedRect::operator=(MRoundedRect const& other)
{
    MBezierFigure::operator=(other);
    return *this;
}

MRoundedRect::~MRoundedRect() = default;

void MRoundedRect::Serialize(CArchive& ar)
{
    MBezierFigure::Serialize(ar);
    serializeVersionOne(ar);
}
