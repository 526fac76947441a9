#include "geometry/elements/MSimpleBezierFigure.h"

#include "foundation/CArchive.h"

DV_IMPLEMENT_SERIAL(MSimpleRoundedRect, "MSimpleBezierFigure", 1)

MSimpleRoundedRect::MSimpleRoundedRect(CString const& name) : MSimpleBezierFigure(name) {}

MSimpleRoundedRect::MSimpleRoundedRect(double height, double width, double radius, CString const& name)
    : MSimpleBezierFigure(name)
{
    createRoundedRect(0, width, height, 0, radius);
}

MSimpleRoundedRect::MSimpleRoundedRect(double left, double right, double top, double bottom, double radius,
                                       CString const& name)
    : MSimpleBezierFigure(name)
{
    createRoundedRect(left, right, top, bottom, radius);
}

MSimpleRoundedRect::~MSimpleRoundedRect() = default;

void MSimpleRoundedRect::Serialize(CArchive& ar)
{
    MSimpleBezierFigure::Serialize(ar);
    serializeVersionOne(ar);
}
