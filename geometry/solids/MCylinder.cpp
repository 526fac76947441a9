#include "geometry/solids/MCylinder.h"

#include "foundation/CArchive.h"
#include "geometry/elements/MLabel.h"
#include "geometry/elements/MSimpleCircle.h"
#include "geometry/shapes/MCircle.h"
#include "geometry/shapes/MLineSegment.h"
#include "geometry/shapes/MRectangle.h"
#include "geometry/solids/SolidFaces.h"
#include "geometry/solids/SolidStyles.h"
#include "helpers/problems/NumericUtils.h"
#include "helpers/problems/RandomSource.h"

DV_IMPLEMENT_SERIAL(MCylinder, "MShape", 1)

namespace {

constexpr double kTwoPi = 6.283185307179586;

} // namespace

MCylinder::MCylinder(CString name) : MShape(name) {}

MCylinder::MCylinder(double height, double radius, double viewAngle, CString name) : MShape(name)
{
    m_height = height;
    m_radius = radius;
    m_viewAngle = areEqual(viewAngle, 0, 4) ? getRand(50, 80, 0) : viewAngle;

    auto* base = new MSimpleEllipse(MPoint(0, 0), 2 * radius, 2 * radius, getName() + " Base");
    auto* top = new MSimpleEllipse(MPoint(0, 0), 2 * radius, 2 * radius, getName() + " Top");
    base->apply3DTransform(0, m_viewAngle, 0);
    top->apply3DTransform(0, m_viewAngle, 0);
    top->translate(0, height);

    // Where a line from far below, just right of the base's left end,
    // touches its lower left quarter: the side lines stand there.
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    base->getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, 0);
    MPoint touch;
    double error = 0;
    base->getPointOfTangency(3, MPoint(minX + 200, -2000), touch, error);

    addElement(base);
    addElement(top);
    addElement(new MLineSegment(touch, MPoint(touch.x, touch.y + height), name + " Left Side"));
    addElement(
        new MLineSegment(MPoint(-touch.x, touch.y + height), MPoint(-touch.x, touch.y),
                         name + " Right Side"));
}

MCylinder::MCylinder(MCylinder const& other) : MShape(CString())
{
    *this = other;
}

MCylinder& MCylinder::operator=(MCylinder const& other)
{
    if (this == &other)
        return *this;
    MShape::operator=(other);
    m_height = other.m_height;
    m_radius = other.m_radius;
    m_viewAngle = other.m_viewAngle;
    return *this;
}

MCylinder::~MCylinder() = default;

MSimpleEllipse* MCylinder::ellipse(int index) const
{
    return dynamic_cast<MSimpleEllipse*>(getElement(index));
}

MLineSegment* MCylinder::addRadius(CString name)
{
    MSimpleEllipse* base = ellipse(0);
    if (!base)
        return nullptr;
    return addEllipseSegment(*this, *base, false, name.IsEmpty() ? getName() + " Radius" : name);
}

MLineSegment* MCylinder::addDiameter(CString name)
{
    MSimpleEllipse* base = ellipse(0);
    if (!base)
        return nullptr;
    return addEllipseSegment(*this, *base, true, name.IsEmpty() ? getName() + " Diameter" : name);
}

MLabel* MCylinder::labelHeight(MLabel const& label, int onRight, double extra, int mode)
{
    auto* side = dynamic_cast<MLineSegment*>(getElement(onRight ? 3 : 2));
    if (!side)
        return nullptr;
    return side->labelSide(label, 1, 0.5, extra, mode, getName() + " Height Label", 0);
}

bool MCylinder::hasAwkwardShape() const
{
    MSimpleEllipse* base = ellipse(0);
    MSimpleEllipse* top = ellipse(1);
    if (!base || !top)
        return false;
    // Signed: a top that dips below the base's highest point overlaps it,
    // which is worse than crowding it, not better.
    return top->points[9].y - base->points[3].y < 80;
}

MLabel* MCylinder::drawAndLabelRadius(MLabel label)
{
    MLineSegment* segment = addRadius(CString());
    if (!segment)
        return nullptr;
    MSimpleEllipse* base = ellipse(0);
    return labelRoundSolidSegment(*this, *segment, label, *base,
                                  {segment->getLength() / 2 + 25, 145, base->getHeight() / 2, 0.72,
                                   0.004, 0, -200, 50, -100, 100, 0});
}

MLabel* MCylinder::drawAndLabelDiameter(MLabel label)
{
    MLineSegment* segment = addDiameter(CString());
    if (!segment)
        return nullptr;
    MSimpleEllipse* base = ellipse(0);
    return labelRoundSolidSegment(*this, *segment, label, *base,
                                  {45, 150, base->getHeight() / 2, 0.846, 0.0047, 0, -250, 50, -100,
                                   100, 0});
}

MShape* MCylinder::drawNet(MLabel radius, MLabel diameter, MLabel height, int layout,
                           MShape** outline)
{
    if (layout > 1)
        return nullptr;
    double const r = m_radius, h = m_height;
    double const around = kTwoPi * r;
    auto* net = new MShape(CString());

    // The lateral face stands upright, the circumference tall.
    auto* face = new MRectangle(around, h, CString());
    MShape* faces = outline ? new MShape(CString()) : nullptr;
    if (faces)
        faces->addElement(*face);
    if (height.hasContent())
        face->labelSide(2, height, 0, 40, 0);
    net->addElement(face);

    // Touching the face's left edge, a quarter of the way up or anywhere.
    auto* first = new MCircle(MPoint(0, 0), r, CString());
    first->translate(-r, 0);
    first->translate(0, layout == 1 ? getRandom(0, roundDown(around), 0) : around / 4);
    auto* second = new MCircle(*first);
    if (faces)
        faces->addElement(*first);
    if (radius.hasContent())
        labelSegmentMiddle(first->addRadiusSegment(0, CString()), radius, 1);
    else if (diameter.hasContent())
        labelSegmentMiddle(first->addDiameterSegment(0, CString()), diameter, 1);
    net->addElement(first);

    second->translate(2 * r + h, 0);
    if (layout == 1)
        second->translate(0, getRandom(0, roundDown(around), 0) - second->getCenter().y);
    if (faces)
        faces->addElement(*second);
    net->addElement(second);

    net->rotate(MPoint(0, 0), 90);
    if (faces) {
        faces->rotate(MPoint(0, 0), 90);
        *outline = faces;
    }
    MLabel const* all[] = {&radius, &diameter, &height};
    net->setDescription(netDescription(
        "A flattened net: a rectangle with a circle attached above and below.", all, 3));
    return net;
}

void MCylinder::Serialize(CArchive& ar)
{
    MShape::Serialize(ar);
    serializeVersionOne(ar);
    if (ar.IsStoring())
        ar << m_height << m_radius << m_viewAngle;
    else
        ar >> m_height >> m_radius >> m_viewAngle;
}

MGeometryElement* MShape::addElement(MCylinder const& e)
{
    return addElement(new MCylinder(e));
}
