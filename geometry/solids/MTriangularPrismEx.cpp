#include "geometry/solids/MTriangularPrismEx.h"

#include "foundation/CArchive.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "geometry/shapes/MLineSegment.h"
#include "geometry/solids/SolidFaces.h"
#include "geometry/solids/SolidStyles.h"
#include "helpers/problems/NumericUtils.h"
#include "helpers/problems/RandomSource.h"

DV_IMPLEMENT_SERIAL(MTriangularPrismEx, "MPrism", 1)

MTriangularPrismEx::MTriangularPrismEx(CString name) : MPrismEx(name + " Ex") {}

MTriangularPrismEx::MTriangularPrismEx(double side1, double side2, double side3, double height,
                                       CString name)
    : MPrismEx(name), m_side1(side1), m_side2(side2), m_side3(side3), m_prismHeight(height)
{
    createShape();
}

MTriangularPrismEx::MTriangularPrismEx(double side1, double side2, double side3, double height,
                                       bool, CString name)
    : MPrismEx(name), m_side1(side1), m_side2(side2), m_side3(side3), m_prismHeight(height)
{
    createShapeForSlice();
}

MTriangularPrismEx::MTriangularPrismEx(MTriangularPrismEx const& other) : MPrismEx(CString())
{
    *this = other;
}

MTriangularPrismEx& MTriangularPrismEx::operator=(MTriangularPrismEx const& other)
{
    if (this == &other)
        return *this;
    MPrism::operator=(other);
    m_side1 = other.m_side1;
    m_side2 = other.m_side2;
    m_side3 = other.m_side3;
    m_prismHeight = other.m_prismHeight;
    return *this;
}

MTriangularPrismEx::~MTriangularPrismEx() = default;

void MTriangularPrismEx::initObject()
{
    m_side1 = m_side2 = m_side3 = m_prismHeight = 0;
}

double MTriangularPrismEx::getSide(int i) const
{
    switch (i) {
    case 1: return m_side1;
    case 2: return m_side2;
    case 3: return m_side3;
    default: return 0;
    }
}

void MTriangularPrismEx::createTurned(double turn, double viewAngle)
{
    MTriangle triangle = triangleFromSides(m_side1, m_side2, m_side3);
    triangle.rotate(MPoint(0, 0), turn);
    createPrism(triangle, m_prismHeight, viewAngle, 0, CString(), 0);
}

// The bisector of the angle at vertex 1 points up, give or take a third of
// that angle.
void MTriangularPrismEx::createShape()
{
    double const theta1 = triangleFromSides(m_side1, m_side2, m_side3).getAngleMeasure(1);
    int const k = roundToInt(theta1 / 3);
    int const d = getRandom(-k, k, 0);
    int const turn = roundToInt(d + 90 - theta1 / 2);
    createTurned(turn, getRandom(45, 75, 0));
}

void MTriangularPrismEx::createShapeForSlice()
{
    double const theta1 = triangleFromSides(m_side1, m_side2, m_side3).getAngleMeasure(1);
    createTurned(roundToInt(90 - theta1 / 2), 75);
}

MLabel* MTriangularPrismEx::labelSide(int i, MLabel const& label)
{
    if (i < 1 || i > 3)
        return nullptr;
    MPolygon* face = i == 2 ? getTop() : getProjectedBase();
    MLineSegment* side = face ? face->getSide(i) : nullptr;
    if (!side)
        return nullptr;
    return side->labelSide(label, 1, 0.5, 0, 40, CString(), 0);
}

MLabel* MTriangularPrismEx::labelHeight(MLabel const& label)
{
    MLineSegment* edge = getEdgeOnBorder();
    if (!edge)
        return nullptr;
    return edge->labelSide(label, 1, 0.5, 0, 40, CString(), 0);
}

MLabel* MTriangularPrismEx::drawBaseHeight(int vertex, MLabel const& label)
{
    MPolygon* base = getProjectedBase();
    if (!base || base->getNumSides() != 3)
        return nullptr;
    // The foot from the stored triangle: a projection keeps ratios along a
    // side only approximately, but the drawing follows the stored shape.
    int const opposite = vertex % 3 + 1;
    int const other = vertex == 1 ? 3 : 1;
    MLineSegment* side = base->getSide(opposite);
    if (!side)
        return nullptr;
    MPoint const from = base->getPoint(vertex);
    MPoint const foot = side->getPointAt(
        triangleFromSides(m_side1, m_side2, m_side3).getFootOfAltitudeAsPercent(vertex));
    MLineSegment* height = newMarkingSegment(from.x, from.y, foot.x, foot.y, CString());
    addElement(height);
    height->addRightAngleBracket(from, foot, base->getPoint(other), 0.7, 255, CString());

    // The arrow leaves beside the height and swings back along the opposite
    // side, by how far the foot lies from that side's first end.
    MVector const u = height->asUnitVector();
    double const reach = dist(foot, side->getPoint1());
    MVector const s = side->asUnitVector();
    MPoint const p0 = height->getPointAt(0.7) + u.rotate(90) * 25;
    MPoint const p1 = p0 + u.rotate(80) * (0.3 * reach);
    MPoint const p3 = p0 - s * (1.3 * reach) + MVector(0.3 * reach, 0);
    MPoint const p2(p1.x + (p3.x - p1.x) / 2, p1.y + (p3.y - p1.y) / 2);
    return addCurvedArrowLabel(*base, p0, p1, p2, p3, label, 30);
}

MLabel* MTriangularPrismEx::labelBaseHeightFromPoint1(MLabel const& label)
{
    return drawBaseHeight(1, label);
}

MLabel* MTriangularPrismEx::labelBaseHeightFromPoint2(MLabel const& label)
{
    return drawBaseHeight(2, label);
}

MShape* MTriangularPrismEx::drawNet(MLabel side1, MLabel side2, MLabel side3, MLabel height,
                                    MLabel baseHeight, int layout, MShape** outline)
{
    if (layout > 2)
        return nullptr;
    double const s1 = m_side1, s2 = m_side2, s3 = m_side3, h = m_prismHeight;
    auto* net = new MShape(CString());
    // Lateral faces stacked upward: A for side 3, B for side 2, C for side 1.
    MRectangle* a = newRectangleFace(0, h, s3, 0);
    MRectangle* b = newRectangleFace(0, h, s2 + s3, s3);
    MRectangle* c = newRectangleFace(0, h, s1 + s2 + s3, s2 + s3);
    net->addElement(c);
    net->addElement(b);
    net->addElement(a);
    MShape* faces = nullptr;
    if (outline) {
        faces = new MShape(CString());
        faces->addElement(new MRectangle(*c));
        faces->addElement(new MRectangle(*b));
        faces->addElement(new MRectangle(*a));
    }

    labelFaceSide(*c, 2, side1, 0);
    labelFaceSide(*b, 2, side2, 0);
    labelFaceSide(*a, 2, side3, 0);
    labelFaceSide(*c, 1, height, 1);

    MTriangle const triangle = triangleFromSides(s1, s2, s3);
    int m = 2, o = 2;
    if (layout == 1) {
        m = getRandom(1, 3, 0);
        o = getRandom(1, 3, 0);
    } else if (layout == 0) {
        m = o = triangle.getLongestSide();
    }

    // Left triangle: side 3 on x = 0 along A, then rolled up the column
    // about its vertices until side m lies on the face of that side.
    auto* left = new MTriangle(triangle);
    left->rotate(MPoint(0, 0), 90);
    if (m <= 2)
        left->rotate(left->getPoint(3), left->getAngleMeasure(3) - 180);
    if (m <= 1)
        left->rotate(left->getPoint(2), left->getAngleMeasure(2) - 180);
    net->addElement(left);
    if (faces)
        faces->addElement(new MTriangle(*left));

    // Right triangle: the mirror image across the middle of the column.
    auto* right = new MTriangle(triangle);
    right->rotate(MPoint(0, 0), 90);
    right->reflectAcross(MSimpleLineSegment(h / 2, 0, h / 2, 1000, CString()));
    if (o <= 2)
        right->rotate(right->getPoint(2), 180 - right->getAngleMeasure(2));
    if (o <= 1)
        right->rotate(right->getPoint(1), 180 - right->getAngleMeasure(1));
    net->addElement(right);
    if (faces)
        faces->addElement(new MTriangle(*right));

    MLabel const* sideLabels[] = {&side1, &side2, &side3};
    for (int i = 1; i <= 3; ++i) {
        if (i != m)
            labelFaceSide(*left, i, *sideLabels[i - 1], 1);
    }
    for (int i = 1; i <= 3; ++i) {
        if (i != o)
            labelFaceSide(*right, i, *sideLabels[i - 1], 1);
    }

    if (baseHeight.hasContent()) {
        int const apex = layout == 2 ? 1 : 2;
        int const footSide = layout == 2 ? 2 : 3;
        int const far = layout == 2 ? 2 : 3;
        int const near = layout == 2 ? 3 : 1;
        MPoint const from = left->getPoint(apex);
        MPoint const foot =
            left->getSide(footSide)->getPointAt(triangle.getFootOfAltitudeAsPercent(apex));
        MLineSegment* segment = newMarkingSegment(from.x, from.y, foot.x, foot.y, CString());
        // Both layouts weigh the foot's distance to vertex 1.
        bool const longer = dist(foot, left->getPoint(far)) > dist(foot, left->getPoint(1));
        MPoint const toward = longer ? left->getPoint(near) : left->getPoint(far);
        segment->addRightAngleBracket(from, foot, toward, 0.7, 255, CString());
        segment->labelSide(baseHeight, longer ? 1 : 0, 0.65, 0, 40, CString(), 0);
        left->addElement(segment);
    }

    net->rotate(MPoint(0, 0), 90);
    if (faces) {
        faces->rotate(MPoint(0, 0), 90);
        *outline = faces;
    }
    MLabel const* all[] = {&side1, &side2, &side3, &height, &baseHeight};
    net->setDescription(netDescription("A flattened net: three rectangles side by side, with a "
                                       "triangle attached above and a triangle attached below.",
                                       all, 5));
    return net;
}

void MTriangularPrismEx::Serialize(CArchive& ar)
{
    MPrism::Serialize(ar);
    serializeVersionOne(ar);
    if (ar.IsStoring())
        ar << m_side1 << m_side2 << m_side3 << m_prismHeight;
    else
        ar >> m_side1 >> m_side2 >> m_side3 >> m_prismHeight;
}
