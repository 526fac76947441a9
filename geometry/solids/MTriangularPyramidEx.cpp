#include "geometry/solids/MTriangularPyramidEx.h"

#include <algorithm>
#include <cmath>

#include "foundation/CArchive.h"
#include "geometry/shapes/MLineSegment.h"
#include "geometry/solids/SolidFaces.h"
#include "geometry/solids/SolidStyles.h"
#include "helpers/geometry/GeometryHelpers.h"
#include "helpers/geometry/TrigHelpers.h"
#include "helpers/problems/NumericUtils.h"
#include "helpers/problems/RandomSource.h"

DV_IMPLEMENT_SERIAL(MTriangularPyramidEx, "MPyramid", 1)

MTriangularPyramidEx::MTriangularPyramidEx(CString name) : MPyramidEx(name + " Ex") {}

// The bisector of the angle at vertex 1 points up, give or take a third of
// that angle.
MTriangularPyramidEx::MTriangularPyramidEx(double side1, double side2, double side3,
                                           double height, CString name)
    : MPyramidEx(name), m_side1(side1), m_side2(side2), m_side3(side3), m_pyramidHeight(height)
{
    double const angle1 = triangleFromSides(m_side1, m_side2, m_side3).getMeasureAngle1();
    int const k = roundToInt(angle1 / 3);
    int const d = getRandom(-k, k, 0);
    double const turn = roundToInt(d + 90 - angle1 / 2);
    createTurned(turn, getRandom(45, 75, 0));
}

MTriangularPyramidEx::MTriangularPyramidEx(double side1, double side2, double side3,
                                           double height, bool, CString name)
    : MPyramidEx(name), m_side1(side1), m_side2(side2), m_side3(side3), m_pyramidHeight(height)
{
    double const angle1 = triangleFromSides(m_side1, m_side2, m_side3).getMeasureAngle1();
    createTurned(roundToInt(75 - angle1 / 2), 75);
}

MTriangularPyramidEx::MTriangularPyramidEx(MTriangularPyramidEx const& other)
    : MPyramidEx(CString())
{
    *this = other;
}

MTriangularPyramidEx& MTriangularPyramidEx::operator=(MTriangularPyramidEx const& other)
{
    if (this == &other)
        return *this;
    // The pyramid part too: a copy measures and saves what it draws.
    MPyramid::operator=(other);
    m_side1 = other.m_side1;
    m_side2 = other.m_side2;
    m_side3 = other.m_side3;
    m_pyramidHeight = other.m_pyramidHeight;
    return *this;
}

MTriangularPyramidEx::~MTriangularPyramidEx() = default;

void MTriangularPyramidEx::initObject()
{
    m_side1 = m_side2 = m_side3 = m_pyramidHeight = 0;
}

double MTriangularPyramidEx::getSide(int i) const
{
    switch (i) {
    case 1: return m_side1;
    case 2: return m_side2;
    case 3: return m_side3;
    default: return 0;
    }
}

void MTriangularPyramidEx::createTurned(double turn, double viewAngle)
{
    MTriangle triangle = triangleFromSides(m_side1, m_side2, m_side3);
    triangle.rotate(MPoint(0, 0), turn);
    triangle.recenterAtOrigin();
    createPyramid(triangle, m_pyramidHeight, viewAngle, CString());
}

void MTriangularPyramidEx::scale(double factor)
{
    m_side1 *= factor;
    m_side2 *= factor;
    m_side3 *= factor;
    m_pyramidHeight *= factor;
    MPyramidEx::scale(factor);
}

MLabel* MTriangularPyramidEx::labelSide(int side, MLabel const& label, int withLine)
{
    if (side < 1 || side > 3)
        return nullptr;
    return labelBaseSide(side, label, withLine);
}

MLabel* MTriangularPyramidEx::drawAndLabelHeight(MLabel const& label)
{
    if (!getProjectedBase())
        return nullptr;
    return drawHeight(label, getFoot() + MVector(100, 0), 1);
}

MLabel* MTriangularPyramidEx::drawAndLabelSlantHeight(int side, MLabel const& label, int flip)
{
    if (side < 1 || side > 3)
        return nullptr;
    return drawSlantHeight(side, label, 0.6, flip ? -1 : 1, {200, 200}, {200, 100}, {100, 0});
}

MLabel* MTriangularPyramidEx::drawAndLabelBaseHight(MLabel const& label)
{
    MPolygon* base = getProjectedBase();
    MLineSegment* side1 = base ? base->getSide(1) : nullptr;
    if (!side1 || base->getNumSides() != 3)
        return nullptr;
    // The foot of the altitude, not the middle of side 1: they meet only
    // when sides 2 and 3 are equal. Its place along the side, beyond an end
    // for an obtuse base, comes from the stored triangle the drawing was
    // made from.
    MTriangle const stored = triangleFromSides(m_side1, m_side2, m_side3);
    MVector const along(stored.getPoint(1), stored.getPoint(2));
    MVector const across(stored.getPoint(1), stored.getPoint(3));
    double const t =
        (along.x * across.x + along.y * across.y) / (along.x * along.x + along.y * along.y);
    MPoint const foot = side1->getPointAt(t);
    MPoint const v1 = side1->getPoint1();
    // A right angle at vertex 1 puts the foot there: the bracket then
    // follows the side toward vertex 2.
    MPoint const third = dist(foot, v1) > 1e-9 * side1->getLength() ? v1 : side1->getPoint2();
    MPoint const v3 = base->getPoint(3);
    MVector const u = MVector(v3, foot).asUnitVector();
    double const b = side1->getLength();
    MPoint const q1 = v3 + MVector(v3, foot) * 0.3 + u.rotate(90) * 25;
    return drawMarkedMeasurement(v3, foot, third,
                                 {q1, q1 + u.rotate(90) * (0.2 * b), q1 + u.rotate(120) * (0.3 * b),
                                  q1 + u.rotate(120) * (0.4 * b)},
                                 label, 30);
}

namespace {

// The face angle at a base vertex by the law of cosines, with the cosine
// held to [-1, 1] against rounding.
double faceAngle(double base, double near, double far)
{
    double const c = (base * base + near * near - far * far) / (2 * base * near);
    return radiansToDegrees(std::acos(std::clamp(c, -1.0, 1.0)));
}

} // namespace

MShape* MTriangularPyramidEx::drawNet(MLabel side1, MLabel side2, MLabel side3, MLabel slant1,
                                      MLabel slant2, MLabel slant3, MLabel baseHeight, int layout,
                                      MShape** outline)
{
    // Sides that close no triangle would unfold into faces of no size.
    if (layout >= 2 || !sidesMakeTriangle(m_side1, m_side2, m_side3)
        || !std::isfinite(m_pyramidHeight))
        return nullptr;
    auto* net = new MShape(CString());
    auto* base = new MTriangle(triangleFromSides(m_side1, m_side2, m_side3));
    base->rotateSideToTop(2);

    MPoint v[4];
    double e[4];
    MPoint const c = base->getCenter();
    for (int k = 1; k <= 3; ++k) {
        v[k] = base->getPoint(k);
        double const d = dist(c, v[k]);
        e[k] = std::sqrt(m_pyramidHeight * m_pyramidHeight + d * d);
    }
    double const sides[4] = {0, m_side1, m_side2, m_side3};
    MTriangle* faces[4] = {};
    for (int k = 1; k <= 3; ++k) {
        int const next = k % 3 + 1;
        double const alpha = faceAngle(sides[k], e[k], e[next]);
        MVector const along = base->getSide(k)->asUnitVector();
        MPoint const apex = v[k] + along.rotate(alpha) * e[k];
        faces[k] = new MTriangle(apex, v[next], v[k], CString());
    }
    for (int k = 1; k <= 3; ++k)
        base->addElement(faces[k]);
    if (outline) {
        *outline = new MShape(CString());
        (*outline)->addElement(new MTriangle(*base));
    }

    MLabel const* sideLabels[] = {&side1, &side2, &side3};
    MLabel const* slants[] = {&slant1, &slant2, &slant3};
    for (int k = 1; k <= 3; ++k)
        labelFaceSide(*base, k, *sideLabels[k - 1], slants[k - 1]->hasContent() ? 0 : 1);

    auto sideMiddle = [&](int k) { return base->getSide(k)->getMidpoint(); };
    if (baseHeight.hasContent()) {
        MLineSegment* altitude = base->addAltitudeFromPoint3(0);
        // At a right angle at vertex 1 or 2 the altitude is a side.
        if (altitude && altitude != base->getSide(2) && altitude != base->getSide(3)) {
            setMarkingStyle(*altitude);
            altitude->addRightAngleBracket(altitude->getPoint1(), altitude->getPoint2(), v[2], 0.7,
                                           255, CString());
            MPoint const m = altitude->getMidpoint();
            bool const fartherFromSide3 = dist(m, sideMiddle(3)) > dist(m, sideMiddle(2));
            altitude->labelSide(baseHeight, fartherFromSide3 ? 1 : 0, 0.65, 0, 40, CString(), 0);
        }
    }
    for (int k = 1; k <= 3; ++k) {
        if (!slants[k - 1]->hasContent())
            continue;
        MTriangle* face = faces[k];
        MLineSegment* altitude = face->addAltitudeFromPoint1(0);
        if (!altitude)
            continue;
        MPoint const m = altitude->getMidpoint();
        bool const fartherFromSide1 = dist(m, sideMiddle(1)) > dist(m, sideMiddle(3));
        // A right angle at the face's base makes a lateral edge its height:
        // the label goes on that edge, which keeps its own style.
        if (altitude != face->getSide(1) && altitude != face->getSide(3)) {
            setMarkingStyle(*altitude);
            altitude->addRightAngleBracket(altitude->getPoint1(), altitude->getPoint2(),
                                           k == 3 ? v[3] : v[2], 0.7, 255, CString());
        }
        altitude->labelSide(*slants[k - 1], fartherFromSide1 ? 1 : 0, 0.65, 0, 40, CString(), 0);
    }
    net->addElement(base);
    MLabel const* all[] = {&side1, &side2, &side3, &slant1, &slant2, &slant3, &baseHeight};
    net->setDescription(netDescription(
        "A flattened net: a triangle with a triangle attached to each of its three sides.", all,
        7));
    return net;
}

void MTriangularPyramidEx::Serialize(CArchive& ar)
{
    MPyramid::Serialize(ar);
    serializeVersionOne(ar);
    if (ar.IsStoring())
        ar << m_side1 << m_side2 << m_side3 << m_pyramidHeight;
    else
        ar >> m_side1 >> m_side2 >> m_side3 >> m_pyramidHeight;
}
