#include "geometry/solids/MPolygonPrismEx.h"

#include "foundation/CArchive.h"
#include "geometry/elements/MPointElement.h"
#include "geometry/shapes/MLineSegment.h"
#include "geometry/solids/SolidFaces.h"
#include "geometry/solids/SolidStyles.h"
#include "helpers/problems/RandomSource.h"

DV_IMPLEMENT_SERIAL(MPolygonPrismEx, "MPrism", 1)

MPolygonPrismEx::MPolygonPrismEx(CString name) : MPrismEx(name + " Ex") {}

MPolygonPrismEx::MPolygonPrismEx(int sides, double sideLength, double height, CString name)
    : MPrismEx(name), m_sides(sides), m_sideLength(sideLength), m_prismHeight(height)
{
    createShape();
}

MPolygonPrismEx::MPolygonPrismEx(MPolygonPrismEx const& other) : MPrismEx(CString())
{
    *this = other;
}

MPolygonPrismEx& MPolygonPrismEx::operator=(MPolygonPrismEx const& other)
{
    if (this == &other)
        return *this;
    MPrism::operator=(other);
    m_sides = other.m_sides;
    m_sideLength = other.m_sideLength;
    m_prismHeight = other.m_prismHeight;
    return *this;
}

MPolygonPrismEx::~MPolygonPrismEx() = default;

void MPolygonPrismEx::initObject()
{
    m_sides = 0;
    m_sideLength = m_prismHeight = 0;
}

void MPolygonPrismEx::createShape()
{
    MPolygon polygon(m_sides, m_sideLength, CString());
    polygon.rotate(MPoint(0, 0), getRandom(5, 10, 0));
    createPrism(polygon, m_prismHeight, getRandom(40, 65, 0), 0, CString(), 0);
    if (meetsChance(50))
        reflectAcrossYAxis();
}

MLabel* MPolygonPrismEx::labelBaseEdge(MLabel const& label)
{
    MPolygon* base = getProjectedBase();
    MLineSegment* side = base ? base->getSide(1) : nullptr;
    if (!regularSideCountIsDrawable(m_sides) || !side)
        return nullptr;
    return side->labelSide(label, 1, 0.5, 0, 40, CString(), 0);
}

MLabel* MPolygonPrismEx::labelHeight(MLabel const& label)
{
    auto* edge = dynamic_cast<MLineSegment*>(getEdge(2));
    return edge ? edge->labelSide(label, 1, 0.5, 0, 40, CString(), 0) : nullptr;
}

MLabel* MPolygonPrismEx::drawAndLabelApothem(MLabel const& label)
{
    MPolygon* base = getProjectedBase();
    if (!regularSideCountIsDrawable(m_sides) || !base)
        return nullptr;
    return drawApothemWithArrow(*base, m_sides, label, 0.8, -1);
}

MShape* MPolygonPrismEx::drawNet(MLabel baseEdge, MLabel height, MLabel apothem, int layout,
                                 MShape** outline)
{
    if (layout > 2 || !regularSideCountIsDrawable(m_sides))
        return nullptr;
    int const n = m_sides;
    double const s = m_sideLength, h = m_prismHeight;
    auto* net = new MShape(CString());
    // A column of rectangles, h wide and s tall, stacked upward.
    MRectangle* last = nullptr;
    for (int d = 0; d < n; ++d) {
        last = newRectangleFace(0, h, (d + 1) * s, d * s);
        net->addElement(last);
    }

    // Q1 left of the column, its side n on rectangle d1's left edge.
    auto* q1 = new MPolygon(n, s, CString());
    q1->rotate(MPoint(0, 0), 90);
    int const d1 = layout == 2 ? n / 2 : getRandom(0, n - 1, 0);
    q1->translate(0, d1 * s);
    net->addElement(q1);

    // Q2 right of it, its side n on rectangle d2's right edge.
    auto* q2 = new MPolygon(*q1);
    q2->translate(0, -d1 * s);
    int const d2 = layout == 1 ? getRandom(0, n - 1, 0) : d1;
    q2->rotate(q2->getPoint(1), 180);
    q2->translate(h, (d2 + 1) * s);
    net->addElement(q2);

    MShape* faces = outline ? new MShape(*net) : nullptr;

    if (height.hasContent())
        last->labelSide(1, height, 0, 40, 0);
    labelFaceSide(*q1, n, baseEdge, 0);
    if (apothem.hasContent()) {
        // Q2's apothem hangs under Q1, as the net has always been drawn.
        MLineSegment* side = q2->getSide(n);
        MPoint const c = q2->getCenter();
        MPoint const m = side->getMidpoint();
        MLineSegment* mark = newBracketedMark(c, m, m, side->getPoint1());
        labelSegmentMiddle(mark, apothem, 0);
        q1->addElement(mark);
        q1->addElement(newCentrePoint(c, 0.7));
    }

    net->rotate(MPoint(0, 0), 90);
    if (faces) {
        faces->rotate(MPoint(0, 0), 90);
        *outline = faces;
    }
    CString sentence;
    sentence.Format("A flattened net: %i rectangles side by side, with a %i-sided polygon attached "
                    "above and below.",
                    n, n);
    MLabel const* all[] = {&baseEdge, &height, &apothem};
    net->setDescription(netDescription(sentence, all, 3));
    return net;
}

void MPolygonPrismEx::Serialize(CArchive& ar)
{
    MPrism::Serialize(ar);
    serializeVersionOne(ar);
    // The side count is written as an unsigned 32-bit number.
    if (ar.IsStoring())
        ar << m_sides << m_sideLength << m_prismHeight;
    else
        ar >> m_sides >> m_sideLength >> m_prismHeight;
}
