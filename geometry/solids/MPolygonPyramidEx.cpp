#include "geometry/solids/MPolygonPyramidEx.h"

#include <cmath>

#include "foundation/CArchive.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "geometry/elements/MPointElement.h"
#include "geometry/shapes/MLineSegment.h"
#include "geometry/solids/SolidFaces.h"
#include "geometry/solids/SolidStyles.h"
#include "helpers/geometry/GeometryHelpers.h"
#include "helpers/geometry/TrigHelpers.h"
#include "helpers/problems/RandomSource.h"

DV_IMPLEMENT_SERIAL(MPolygonPyramidEx, "MPyramid", 1)

MPolygonPyramidEx::MPolygonPyramidEx(CString name) : MPyramidEx(name + " Ex") {}

MPolygonPyramidEx::MPolygonPyramidEx(int sides, double sideLength, double height, CString name)
    : MPyramidEx(name), m_sides(sides), m_sideLength(sideLength), m_pyramidHeight(height)
{
    MPolygon polygon(m_sides, m_sideLength, CString());
    polygon.rotate(MPoint(0, 0), getRandom(5, 10, 0));
    createPyramid(polygon, m_pyramidHeight, getRandom(40, 65, 0), CString());
    m_mirrored = meetsChance(50) ? 1 : 0;
    if (m_mirrored)
        reflectAcrossYAxis();
}

MPolygonPyramidEx::MPolygonPyramidEx(MPolygonPyramidEx const& other) : MPyramidEx(CString())
{
    *this = other;
}

MPolygonPyramidEx& MPolygonPyramidEx::operator=(MPolygonPyramidEx const& other)
{
    if (this == &other)
        return *this;
    // The pyramid part too: a copy measures and saves what it draws.
    MPyramid::operator=(other);
    m_sides = other.m_sides;
    m_sideLength = other.m_sideLength;
    m_pyramidHeight = other.m_pyramidHeight;
    m_mirrored = other.m_mirrored;
    return *this;
}

MPolygonPyramidEx::~MPolygonPyramidEx() = default;

void MPolygonPyramidEx::initObject()
{
    m_sides = 0;
    m_sideLength = m_pyramidHeight = 0;
    m_mirrored = 0;
}

MLabel* MPolygonPyramidEx::labelBaseEdge(MLabel const& label)
{
    if (!regularSideCountIsDrawable(m_sides))
        return nullptr;
    return labelBaseSide(m_sides - 1, label, 0);
}

MLabel* MPolygonPyramidEx::drawAndLabelHeight(MLabel const& label)
{
    MPolygon* base = getProjectedBase();
    MLineSegment* last = base ? base->getSide(base->getNumSides()) : nullptr;
    if (!last)
        return nullptr;
    return drawHeight(label, getFoot() - last->asUnitVector() * 100, m_mirrored ? -1 : 1);
}

MLabel* MPolygonPyramidEx::drawAndLabelSlantHeight(MLabel const& label)
{
    return drawSlantHeight(1, label, 0.6, m_mirrored ? 1 : -1, {200, 200}, {200, 100}, {100, 0});
}

MLabel* MPolygonPyramidEx::drawAndLabelApothem(MLabel const& label)
{
    MPolygon* base = getProjectedBase();
    if (!regularSideCountIsDrawable(m_sides) || !base)
        return nullptr;
    return drawApothemWithArrow(*base, m_sides, label, 0.7, 255);
}

MShape* MPolygonPyramidEx::drawNet(MLabel baseEdge, MLabel apothem, MLabel slantHeight,
                                   int layout, MShape** outline)
{
    if (layout >= 2 || !regularSideCountIsDrawable(m_sides))
        return nullptr;
    int const n = m_sides;
    auto* net = new MShape(CString());
    CString sentence;
    sentence.Format("A flattened net: a %i-sided polygon with a triangle attached to each side.",
                    n);
    MLabel const* all[] = {&baseEdge, &apothem, &slantHeight};
    net->setDescription(netDescription(sentence, all, 3));
    if (layout < 0)
        return net;

    double const side = m_sideLength, h = m_pyramidHeight;
    double const r = side * std::tan(degreesToRadians(90 - 180.0 / n)) / 2;
    double const s = std::sqrt(h * h + r * r);
    double const a = radiansToDegrees(std::atan(side / (2 * s)));
    double const e = std::sqrt(s * s + side * side / 4);
    auto* p = new MPolygon(n, side, CString());
    auto vertex = [&](int k) { return p->getPoint((k - 1) % n + 1); };
    auto middle = [&](int k) { return p->getSide(k)->getMidpoint(); };
    // The apothem with its bracket and centre dot, labelled on its left.
    auto markApothem = [&](int k, int third) {
        MPoint const c = p->getCenter();
        MLineSegment* mark = newBracketedMark(c, middle(k), middle(k), vertex(third));
        mark->labelSide(apothem, 1, 0.5, 0, 40, CString(), 0);
        p->addElement(mark);
        p->addElement(newCentrePoint(c, 0.7));
    };
    // The label of a face's slant height at the end of a curved arrow that
    // leaves the mark's left at fraction t; the later control points are
    // given from the first.
    auto arrowFrom = [&](MShape& owner, MLineSegment const& mark, double t,
                         std::array<MVector, 3> const& fromFirst) {
        MPoint const q1 = mark.getPointAt(t) + mark.asUnitVector().rotate(90) * 25;
        addCurvedArrowLabel(owner, q1, q1 + fromFirst[0], q1 + fromFirst[1], q1 + fromFirst[2],
                            slantHeight, 30);
    };

    if (layout == 0) {
        MShape* faces = outline ? new MPolygon(*p) : nullptr;
        MVector w(0, -s);
        MPoint apex1;
        for (int k = 1; k <= n; ++k) {
            w = w.rotate(-360.0 / n);
            MPoint const apex = middle(k) + w;
            if (k == 1)
                apex1 = apex;
            for (MPoint const& from : {vertex(k), vertex(k + 1)}) {
                p->addElement(new MLineSegment(from, apex, CString()));
                if (faces)
                    faces->addElement(new MLineSegment(from, apex, CString()));
            }
        }
        if (slantHeight.hasContent()) {
            MLineSegment* mark = newBracketedMark(apex1, middle(1), middle(1), vertex(1));
            p->addElement(mark);
            double const f = side / 300;
            arrowFrom(*p, *mark, 0.75,
                      {MVector(-50, 100) * f, MVector(-100, 150) * f, MVector(-200, 150) * f});
        }
        labelFaceSide(*p, n - 1, baseEdge, 1);
        if (apothem.hasContent())
            markApothem(n, 1);
        net->addElement(p);
        if (outline)
            *outline = new MShape(faces, CString());
        return net;
    }

    // The fan: the apex at the origin, faces turning clockwise from the
    // negative x axis; the base goes on face z.
    int const z = getRandom(1, n, 0);
    MShape* faces = outline ? new MShape(CString()) : nullptr;
    auto line = [&](MPoint const& from, MPoint const& to) {
        net->addElement(new MSimpleLineSegment(from, to, CString()));
        if (faces)
            faces->addElement(new MSimpleLineSegment(from, to, CString()));
    };
    MPoint const o(0, 0);
    MPoint w(-e, 0);
    line(o, w);
    int const marked = z == 1 ? 2 : z - 2;
    for (int k = 0; k < n; ++k) {
        MPoint const previous = w;
        w = rotatePointAbout(w, o, -2 * a);
        line(o, w);
        line(previous, w);
        if (k == marked && slantHeight.hasContent()) {
            MPoint const m = getMidpoint(previous, w);
            MLineSegment* mark = newBracketedMark(o, m, m, w);
            net->addElement(mark);
            MVector const u = mark->asUnitVector() * mark->getLength();
            arrowFrom(*net, *mark, 0.8,
                      {u.rotate(60) * 0.2, u.rotate(30) * 0.25, u.rotate(15) * 0.4});
        }
    }
    p->translate(-e - side, 0);
    p->rotate(p->getPoint(n), 90 - a - 360.0 / n);
    p->rotate(o, (z - 1) * (-2 * a));
    if (faces)
        faces->addElement(new MPolygon(*p));
    labelFaceSide(*p, n - 1, baseEdge, 0);
    if (apothem.hasContent())
        markApothem(2, 3);
    net->addElement(p);
    if (outline)
        *outline = faces;
    return net;
}

void MPolygonPyramidEx::Serialize(CArchive& ar)
{
    MPyramid::Serialize(ar);
    serializeVersionOne(ar);
    // The side count and the flag are written as unsigned 32-bit numbers.
    if (ar.IsStoring())
        ar << m_sides << m_sideLength << m_pyramidHeight << m_mirrored;
    else
        ar >> m_sides >> m_sideLength >> m_pyramidHeight >> m_mirrored;
}
