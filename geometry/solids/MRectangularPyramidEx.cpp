#include "geometry/solids/MRectangularPyramidEx.h"

#include <cmath>

#include "foundation/CArchive.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "geometry/shapes/MLineSegment.h"
#include "geometry/solids/SolidFaces.h"
#include "geometry/solids/SolidStyles.h"
#include "helpers/geometry/GeometryHelpers.h"
#include "helpers/geometry/TrigHelpers.h"
#include "helpers/problems/RandomSource.h"

DV_IMPLEMENT_SERIAL(MRectangularPyramidEx, "MPyramid", 1)

MRectangularPyramidEx::MRectangularPyramidEx(CString name) : MPyramidEx(name + " Ex") {}

MRectangularPyramidEx::MRectangularPyramidEx(double length, double width, double height,
                                             CString name)
    : MPyramidEx(name), m_length(length), m_width(width), m_pyramidHeight(height)
{
    double const turn = getRandom(35, 55, 0);
    createTurned(turn, getRandom(45, 75, 0));
    m_mirrored = meetsChance(50) ? 1 : 0;
    if (m_mirrored)
        reflectAcrossYAxis();
}

MRectangularPyramidEx::MRectangularPyramidEx(double length, double width, double height, bool,
                                             CString name)
    : MPyramidEx(name), m_length(length), m_width(width), m_pyramidHeight(height)
{
    createTurned(30, 75);
}

MRectangularPyramidEx::MRectangularPyramidEx(MRectangularPyramidEx const& other)
    : MPyramidEx(CString())
{
    *this = other;
}

MRectangularPyramidEx& MRectangularPyramidEx::operator=(MRectangularPyramidEx const& other)
{
    if (this == &other)
        return *this;
    // The pyramid part too: a copy measures and saves what it draws.
    MPyramid::operator=(other);
    m_length = other.m_length;
    m_width = other.m_width;
    m_pyramidHeight = other.m_pyramidHeight;
    m_mirrored = other.m_mirrored;
    return *this;
}

MRectangularPyramidEx::~MRectangularPyramidEx() = default;

void MRectangularPyramidEx::initObject()
{
    m_length = m_width = m_pyramidHeight = 0;
    m_mirrored = 0;
}

void MRectangularPyramidEx::createTurned(double turn, double viewAngle)
{
    // (0, 0), (0, length), (width, length), (width, 0): not centred.
    MRectangle rectangle(m_length, m_width, CString());
    rectangle.rotate(MPoint(0, 0), turn);
    createPyramid(rectangle, m_pyramidHeight, viewAngle, CString());
}

MLabel* MRectangularPyramidEx::labelLength(MLabel const& label, int withLine)
{
    return labelBaseSide(1, label, withLine);
}

MLabel* MRectangularPyramidEx::labelWidth(MLabel const& label, int withLine)
{
    return labelBaseSide(4, label, withLine);
}

MLabel* MRectangularPyramidEx::drawAndLabelHeight(MLabel const& label)
{
    MPolygon* base = getProjectedBase();
    MLineSegment* toward = base ? base->getSide(m_mirrored ? 1 : 3) : nullptr;
    if (!toward)
        return nullptr;
    return drawHeight(label, toward->getMidpoint(), m_mirrored ? -1 : 1);
}

MLabel* MRectangularPyramidEx::drawAndLabelSlantHeightFromLength(MLabel const& label)
{
    return drawSlantHeight(1, label, 0.6, m_mirrored ? 1 : -1, {200, 200}, {200, 100}, {100, 0});
}

MLabel* MRectangularPyramidEx::drawAndLabelSlantHeightFromWidth(MLabel const& label)
{
    return drawSlantHeight(4, label, 0.7, m_mirrored ? -1 : 1, {300, 250}, {250, 100}, {100, 0});
}

MShape* MRectangularPyramidEx::drawNet(MLabel length, MLabel width, MLabel slantOverLength,
                                       MLabel slantOverWidth, int layout, MShape** outline,
                                       bool inside)
{
    if (layout >= 2)
        return nullptr;
    auto* net = new MShape(CString());
    MLabel const* all[] = {&length, &width, &slantOverLength, &slantOverWidth};
    net->setDescription(netDescription(
        "A flattened net: a rectangle with a triangle attached to each of its four sides.", all,
        4));
    if (layout < 0)
        return net;

    double const l = m_length, w = m_width, h = m_pyramidHeight;
    double const sW = std::sqrt(h * h + w * w / 4);
    double const sL = std::sqrt(h * h + l * l / 4);
    auto* r = new MRectangle(l, w, CString());
    auto vertex = [&](int k) { return r->getPoint(k); };
    auto middle = [&](int k) { return r->getSide(k)->getMidpoint(); };
    auto line = [](MShape& owner, MPoint const& a, MPoint const& b) {
        owner.addElement(new MSimpleLineSegment(a, b, CString()));
    };

    if (layout == 0) {
        MPoint const apex1 = middle(1) + MVector(-sW, 0);
        MPoint const apex3 = middle(3) + MVector(sW, 0);
        MPoint const apex2 = middle(2) + MVector(0, sL);
        MPoint const apex4 = middle(4) + MVector(0, -sL);
        for (auto [a, b, apex] : {std::tuple{1, 2, apex1}, {3, 4, apex3}, {2, 3, apex2},
                                  {4, 1, apex4}}) {
            line(*r, vertex(a), apex);
            line(*r, vertex(b), apex);
        }
        if (outline) {
            *outline = new MShape(CString());
            (*outline)->addElement(*r);
        }
        if (inside) {
            labelFaceSide(*r, 2, width, 0);
            labelFaceSide(*r, 1, length, 0);
        } else {
            labelFaceSide(*r, 4, width, 1);
            labelFaceSide(*r, 3, length, 1);
        }
        if (slantOverLength.hasContent()) {
            MLineSegment* mark = newBracketedMark(middle(1), apex1, middle(1), vertex(1));
            mark->labelSide(slantOverLength, 0, 0.2, 0, 40, CString(), 0);
            r->addElement(mark);
        }
        if (slantOverWidth.hasContent()) {
            MLineSegment* mark = newBracketedMark(middle(2), apex2, middle(2), vertex(2));
            mark->labelSide(slantOverWidth, 0, 0.3, 0, 40, CString(), 0);
            r->addElement(mark);
        }
        net->addElement(r);
        return net;
    }

    // The fan: the apex at the origin, faces turning clockwise from the
    // negative x axis, each a lateral edge e long on both sides.
    MPoint const o(0, 0);
    double const aL = radiansToDegrees(std::atan(l / (2 * sW)));
    double const aW = radiansToDegrees(std::atan(w / (2 * sL)));
    double const e = std::sqrt(sW * sW + l * l / 4);
    MPoint fan[5];
    fan[0] = rotatePointAbout(MPoint(-e, 0), o, aL);
    fan[1] = rotatePointAbout(MPoint(-e, 0), o, -aL);
    double const turns[] = {-2 * aW, -2 * aL, -2 * aW};
    for (int k = 2; k <= 4; ++k)
        fan[k] = rotatePointAbout(fan[k - 1], o, turns[k - 2]);
    line(*net, o, fan[0]);
    line(*net, o, fan[1]);
    line(*net, fan[0], fan[1]);
    for (int k = 2; k <= 4; ++k) {
        line(*net, o, fan[k]);
        line(*net, fan[k - 1], fan[k]);
    }
    // The base's side 3 on the first face's base, then swung onto the
    // second face's base.
    r->translate(-w - sW, -l / 2);
    r->rotate(r->getPoint(3), -(180 + 2 * aL + 2 * aW) / 2);
    net->addElement(r);
    net->rotate(o, aL + aW);
    for (MPoint& p : fan)
        p = rotatePointAbout(p, o, aL + aW);
    if (outline)
        *outline = new MShape(*net);

    labelFaceSide(*r, 4, width, 1);
    labelFaceSide(*r, 3, length, 1);
    if (slantOverWidth.hasContent()) {
        MLineSegment* mark = newBracketedMark(middle(2), o, middle(2), vertex(2));
        mark->labelSide(slantOverWidth, 0, 0.3, 0, 40, CString(), 0);
        r->addElement(mark);
    }
    if (slantOverLength.hasContent()) {
        MPoint const m = getMidpoint(fan[0], fan[1]);
        MLineSegment* mark = newBracketedMark(m, o, m, vertex(3));
        r->addElement(mark);
        // Too little room on the mark: a straight arrow carries the label.
        MVector const u = mark->asUnitVector();
        MPoint const from = mark->getPointAt(0.4) + u.rotate(-90) * 25;
        auto* arrow = new MLineSegment(from, from + u.rotate(-70) * (l / 2), CString());
        arrow->addOutwardArrowAtP1(0.7, 0);
        arrow->labelEndpointP2(slantOverLength, 0, 40, CString());
        r->addElement(arrow);
    }
    return net;
}

void MRectangularPyramidEx::Serialize(CArchive& ar)
{
    MPyramid::Serialize(ar);
    serializeVersionOne(ar);
    if (ar.IsStoring())
        ar << m_length << m_width << m_pyramidHeight << m_mirrored;
    else
        ar >> m_length >> m_width >> m_pyramidHeight >> m_mirrored;
}
