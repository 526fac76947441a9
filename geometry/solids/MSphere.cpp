#include "geometry/solids/MSphere.h"

#include <cmath>

#include "foundation/CArchive.h"
#include "geometry/elements/MLabel.h"
#include "geometry/elements/MPointElement.h"
#include "geometry/elements/MSimpleCircle.h"
#include "geometry/shapes/MLineSegment.h"
#include "geometry/solids/SolidStyles.h"
#include "helpers/geometry/TrigHelpers.h"
#include "helpers/problems/NumericUtils.h"
#include "helpers/problems/RandomSource.h"

DV_IMPLEMENT_SERIAL(MSphere, "MShape", 1)

MSphere::MSphere(CString name) : MShape(name) {}

MSphere::MSphere(double radius, double viewAngle, CString name) : MShape(name)
{
    m_radius = radius;
    m_viewAngle = areEqual(viewAngle, 0, 4) ? getRand(50, 80, 0) : viewAngle;
    addElement(new MSimpleEllipse(MPoint(0, 0), 2 * radius, 2 * radius, getName() + " Outline"));
    auto* ring = new MSimpleEllipse(MPoint(0, 0), 2 * radius * std::cos(degreesToRadians(m_viewAngle)),
                                    2 * radius, getName() + " Ring");
    setHiddenEdgeStyle(*ring);
    addElement(ring);
}

MSphere::MSphere(MSphere const& other) : MShape(CString())
{
    *this = other;
}

MSphere& MSphere::operator=(MSphere const& other)
{
    if (this == &other)
        return *this;
    MShape::operator=(other);
    m_radius = other.m_radius;
    m_viewAngle = other.m_viewAngle;
    return *this;
}

MSphere::~MSphere() = default;

MSimpleEllipse* MSphere::ring() const
{
    return dynamic_cast<MSimpleEllipse*>(getElement(1));
}

MLineSegment* MSphere::addRadius(CString name)
{
    MSimpleEllipse* e = ring();
    if (!e)
        return nullptr;
    return addEllipseSegment(*this, *e, false, name.IsEmpty() ? getName() + " Radius" : name);
}

MLineSegment* MSphere::addDiameter(CString name)
{
    MSimpleEllipse* e = ring();
    if (!e)
        return nullptr;
    return addEllipseSegment(*this, *e, true, name.IsEmpty() ? getName() + " Diameter" : name);
}

MPointElement* MSphere::markCenter(CString name)
{
    MSimpleEllipse* r = ring();
    MPoint const c = r ? r->getCenter() : MPoint(0, 0);
    return new MPointElement(c, name.IsEmpty() ? getName() + " Center Point" : name);
}

MLabel* MSphere::drawAndLabelRadius(MLabel label)
{
    MLineSegment* segment = addRadius(CString());
    if (!segment)
        return nullptr;
    double const reach = ring()->getWidth() / 2;
    return labelRoundSolidSegment(*this, *segment, label, *ring(),
                                  {segment->getLength() / 2 + 25, 145, reach, 0.72, 0.004, 0, -50,
                                   50, -25, 100, 0});
}

MLabel* MSphere::drawAndLabelDiameter(MLabel label)
{
    MLineSegment* segment = addDiameter(CString());
    if (!segment)
        return nullptr;
    double const reach = ring()->getWidth() / 2;
    return labelRoundSolidSegment(*this, *segment, label, *ring(),
                                  {45, 150, reach, 0.846, 0.0047, 0, -50, 75, -25, 150, 0});
}

void MSphere::Serialize(CArchive& ar)
{
    MShape::Serialize(ar);
    serializeVersionOne(ar);
    if (ar.IsStoring())
        ar << m_radius << m_viewAngle;
    else
        ar >> m_radius >> m_viewAngle;
}
