// Constructions on segment figures, checked by value: perpendiculars land
// on their feet at right angles, bisectors pass through the midpoint, base
// extensions and brackets go where a teacher would put them.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/elements/MPointElement.h"
#include "geometry/elements/MSimpleCircle.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "geometry/shapes/MAngle.h"
#include "geometry/shapes/MLineSegment.h"
#include "geometry/shapes/MShape.h"

namespace {

void expectNear(MPoint const& a, MPoint const& b, double tol = 1e-6)
{
    EXPECT_NEAR(a.x, b.x, tol) << a.print().data() << " vs " << b.print().data();
    EXPECT_NEAR(a.y, b.y, tol) << a.print().data() << " vs " << b.print().data();
}

double dot(MVector const& a, MVector const& b)
{
    return a.x * b.x + a.y * b.y;
}

template <class T>
int countOf(MShape& shape)
{
    int n = 0;
    for (MGeometryElement* e : shape.elements())
        n += dynamic_cast<T*>(e) ? 1 : 0;
    return n;
}

// The second arm of a bracket starts 140 units from the vertex towards the
// point it was aimed at.
MPoint secondArmStart(MShape& figure, char const* bracketName)
{
    auto* bracket = dynamic_cast<MShape*>(figure.getElement(CString(bracketName), 0));
    EXPECT_NE(bracket, nullptr) << bracketName;
    if (!bracket)
        return MPoint();
    auto* part = dynamic_cast<MSimpleLineSegment*>(bracket->getElement(1));
    return part ? part->p1 : MPoint();
}

} // namespace

TEST(SegmentConstruction, DroppedPerpendicularFootExtensionAndBracket)
{
    struct Case
    {
        MPoint from;
        MPoint foot;
        bool extended;
        MPoint extensionEnd;  // far end of the base extension
        MPoint bracketArm;    // where the bracket's second arm starts
    } const cases[] = {
        {{500, 300}, {500, 0}, false, {}, {640, 0}},        // towards P2, the farther end
        {{500, -300}, {500, 0}, false, {}, {640, 0}},
        {{300, 100}, {300, 0}, false, {}, {440, 0}},
        {{1200, 300}, {1200, 0}, true, {1410, 0}, {1060, 0}}, // 200 past P2: arm back to P2
        {{1100, 300}, {1100, 0}, true, {1310, 0}, {1240, 0}}, // 100 past: arm outward
        {{-100, 300}, {-100, 0}, true, {-310, 0}, {-240, 0}}, // past P1
    };
    for (Case const& c : cases) {
        MLineSegment base(0, 0, 1000, 0, "AB");
        MLineSegment* perp = base.addPerpSegmentToPoint(c.from, 1, "H", 1.0);
        ASSERT_NE(perp, nullptr);
        EXPECT_EQ(perp->getName(), CString("H Group"));
        expectNear(perp->getPoint1(), c.from);
        expectNear(perp->getPoint2(), c.foot);
        EXPECT_EQ(perp->getBasicShape()->style().colorRef(), 255u);
        EXPECT_EQ(perp->getBasicShape()->style().style(), 4353);
        auto* extension =
            dynamic_cast<MLineSegment*>(base.getElement(CString("H Base Extension Group"), 0));
        EXPECT_EQ(extension != nullptr, c.extended) << c.from.print().data();
        if (extension && c.extended) {
            expectNear(extension->getPoint2(), c.extensionEnd);
            EXPECT_EQ(extension->getBasicShape()->style().style(), 4353);
            // The extension comes after the bracket.
            EXPECT_EQ(base.getElement(base.count() - 1), extension);
        }
        expectNear(secondArmStart(base, "H Right Angle Bracket"), c.bracketArm);
    }

    MLineSegment plain(0, 0, 1000, 0, "AB");
    plain.addPerpSegmentToPoint(MPoint(500, 300), 0, "H", 1.0);
    EXPECT_EQ(plain.count(), 2);
}

TEST(SegmentConstruction, FiguresWithoutASegmentRefuseNamedPerpendiculars)
{
    MLineSegment empty("E");
    EXPECT_EQ(empty.addPerpSegmentToPoint(MPoint(1, 1), 1, "H", 1), nullptr);
    EXPECT_EQ(empty.addPerpBisector(300, 300, 0.5, 1, "P"), nullptr);
    EXPECT_EQ(empty.count(), 0);
}

TEST(SegmentConstruction, PerpendicularOfGivenArms)
{
    MLineSegment base(0, 0, 1000, 0, "AB");
    MLineSegment* perp = base.addPerpBisector(300, 100, 0.5, 1, "P");
    ASSERT_NE(perp, nullptr);
    expectNear(perp->getPoint1(), MPoint(500, -100));
    expectNear(perp->getPoint2(), MPoint(500, 300));
    // The bracket leans on the longer, upper arm and back towards P1.
    expectNear(secondArmStart(base, "P Right Angle Bracket"), MPoint(500, 140));

    MLineSegment shortArms(0, 0, 1000, 0, "AB");
    MLineSegment* p2 = shortArms.addPerpBisector(200, 200, 0.25, 1, "Q");
    expectNear(p2->getPoint1(), MPoint(250, -200));
    EXPECT_EQ(shortArms.getElement(CString("Q Right Angle Bracket"), 0), nullptr);
}

TEST(SegmentConstruction, CompassBisectorCrossesTheMidpointAtRightAngles)
{
    MLineSegment base(0, 0, 1000, 0, "AB");
    MLineSegment* bisector = base.constructPerpendicularBisector(1);
    ASSERT_NE(bisector, nullptr);
    double const h = std::sqrt(600.0 * 600.0 - 500.0 * 500.0);  // 331.66
    expectNear(bisector->getPoint1(), MPoint(500, h + h / 5));
    expectNear(bisector->getPoint2(), MPoint(500, -h - h / 5));
    EXPECT_NEAR(bisector->getLength(), 2.4 * h, 1e-6);  // about 796
    EXPECT_EQ(bisector->getBasicShape()->style().colorRef(), 0xFF3232u);
    QList<MSimpleArc*> const arcs = base.findElementsByType<MSimpleArc>();
    ASSERT_EQ(arcs.size(), 4);
    for (MSimpleArc* arc : arcs)
        EXPECT_NEAR(arc->radius, 600, 1e-9);  // 1.2 times half the segment

    // A slanted segment: the bisector still meets it at its midpoint.
    MLineSegment slanted(-300, 200, 700, 950, "CD");
    MLineSegment* b2 = slanted.constructPerpendicularBisector(0);
    EXPECT_EQ(slanted.count(), 2);
    EXPECT_NEAR(dot(b2->asUnitVector(), slanted.asUnitVector()), 0, 1e-12);
    expectNear(b2->getMidpoint(), slanted.getMidpoint());
}

TEST(SegmentConstruction, PerpendicularThroughAPointOffTheLine)
{
    MLineSegment base(0, 0, 1000, 0, "AB");
    MLineSegment* perp = base.constructPerpLineThroughPoint(MPoint(400, 500), 0);
    expectNear(perp->getPoint1(), MPoint(400, 500));
    expectNear(perp->getPoint2(), MPoint(400, 0));
    EXPECT_EQ(countOf<MSimpleArc>(base), 4);
    EXPECT_EQ(countOf<MLineSegment>(base), 1);  // no extension: the foot is on the base

    // Beyond P2 the base is extended to both arc crossings, 180 either side.
    MLineSegment far(0, 0, 1000, 0, "AB");
    far.constructPerpLineThroughPoint(MPoint(1500, 300), 0);
    QList<MPoint> ends;
    for (MGeometryElement* e : far.elements())
        if (auto* piece = dynamic_cast<MLineSegment*>(e);
            piece && piece->getBasicShape()->style().colorRef() == 0xFA2D2Du) {
            expectNear(piece->getPoint1(), MPoint(1000, 0));
            ends.append(piece->getPoint2());
        }
    ASSERT_EQ(ends.size(), 2);
    expectNear(ends[0], MPoint(1680, 0));
    expectNear(ends[1], MPoint(1320, 0));

    // Fitted: the base reaches just past the arc crossing beyond P2 (1.2
    // times half the chord of a circle of 1.15 times the distance), even
    // though the foot is on the base.
    MLineSegment fitted(0, 0, 1000, 0, "AB");
    fitted.constructPerpLineThroughPoint(MPoint(900, 500), 1);
    double const halfChord = 500 * std::sqrt(1.15 * 1.15 - 1);
    QList<MLineSegment*> pieces;
    for (MGeometryElement* e : fitted.elements())
        if (auto* piece = dynamic_cast<MLineSegment*>(e);
            piece && piece->getBasicShape()->style().colorRef() == 0xFA2D2Du)
            pieces.append(piece);
    ASSERT_EQ(pieces.size(), 1);
    expectNear(pieces[0]->getPoint2(), MPoint(900 + 1.2 * halfChord, 0));
}

TEST(SegmentConstruction, PerpendicularThroughAPointOnTheLine)
{
    for (int round = 0; round < 10; ++round) {
        MLineSegment base(0, 0, 1000, 0, "AB");
        MLineSegment* perp = base.constructPerpLineThroughPointOnLine(MPoint(300, 0), 1);
        ASSERT_NE(perp, nullptr);
        EXPECT_NEAR(perp->getPoint1().x, 300, 1e-9);
        EXPECT_NEAR(perp->getPoint2().x, 300, 1e-9);
        // Two arcs about the point, four of the chord's bisector, the
        // bisector itself; the chord's own segment is gone.
        EXPECT_EQ(base.count(), 8);
        EXPECT_EQ(countOf<MSimpleLineSegment>(base), 1);
        EXPECT_TRUE(base.hasElement(perp));
    }
}

TEST(SegmentConstruction, PerpendicularThroughAnEndPointByThales)
{
    for (int end : {1, 2}) {
        for (int round = 0; round < 20; ++round) {
            MLineSegment base(100, 100, 1100, 100, "AB");
            MLineSegment* perp = base.constructPerpLineThroughEndpoint(end, 1);
            MPoint const e = end == 1 ? MPoint(100, 100) : MPoint(1100, 100);
            expectNear(perp->getPoint1(), e);
            EXPECT_NEAR(perp->getPoint2().x, e.x, 1e-6);
            EXPECT_GT(perp->getPoint2().y, e.y);  // rises on the left side
            auto* circle = dynamic_cast<MSimpleCircle*>(base.getElement(2));
            ASSERT_NE(circle, nullptr);
            // The circle passes through the end point, and the top of the
            // perpendicular (before its overshoot) is on it too.
            EXPECT_NEAR(dist(circle->center, e), circle->radius, 1e-6);
            MPoint const top = perp->getPointAt(1 / 1.1);
            EXPECT_NEAR(dist(circle->center, top), circle->radius, 1e-6);
            EXPECT_GE(circle->radius, 200 - 1e-9);
            EXPECT_LE(circle->radius, 500 + 1e-9);
        }
    }
}

TEST(SegmentConstruction, ParallelThroughAPoint)
{
    MLineSegment base(0, 0, 1000, 0, "AB");
    MLineSegment* parallel = base.constructParallelThroughPoint(MPoint(200, 300), 1);
    expectNear(parallel->getPoint1(), MPoint(0, 300));
    expectNear(parallel->getPoint2(), MPoint(1000, 300));
    auto* transversal = dynamic_cast<MSimpleLineSegment*>(base.getElement(1));
    ASSERT_NE(transversal, nullptr);
    // Meets the base a fifth of its length from the foot, towards P2.
    expectNear(transversal->p1, MPoint(400, 0));
    EXPECT_EQ(countOf<MSimpleArc>(base), 3);

    MLineSegment bare(0, 0, 1000, 0, "AB");
    MLineSegment* p2 = bare.constructParallelThroughPoint(MPoint(900, -200), 0);
    expectNear(p2->getPoint1(), MPoint(0, -200));
    EXPECT_EQ(bare.count(), 2);
}

TEST(SegmentConstruction, ExtendToReachesTheTarget)
{
    MLineSegment base(0, 0, 1000, 0, "AB");
    EXPECT_EQ(base.extendTo(MPoint(500, 0), 0, 0), nullptr);
    EXPECT_EQ(base.extendTo(MPoint(800, 0), 100, 1), nullptr);  // 900 still inside
    EXPECT_EQ(base.count(), 1);
    expectNear(base.getPoint2(), MPoint(1000, 0));

    EXPECT_EQ(base.extendTo(MPoint(1200, 0), 100, 1), nullptr);
    expectNear(base.getPoint2(), MPoint(1300, 0));

    MLineSegment* piece = base.extendTo(MPoint(-200, 0), 100, 0);
    ASSERT_NE(piece, nullptr);
    expectNear(piece->getPoint1(), MPoint(0, 0));
    expectNear(piece->getPoint2(), MPoint(-300, 0));
    expectNear(base.getPoint1(), MPoint(0, 0));
}

TEST(SegmentConstruction, AngleBisectorByCompass)
{
    struct Case
    {
        double degrees;
        double reach;  // distance from the vertex before the overshoot
    } const cases[] = {
        {60, 2 * 500 * std::cos(M_PI / 6)},  // the rhombus point V + a + b
        {150, 550},                          // midpoint direction, 1.1 times
    };
    for (Case const& c : cases) {
        MShape figure("F");
        MPoint const a(1000, 0), v(0, 0);
        MPoint const b(1000 * std::cos(c.degrees * M_PI / 180),
                       1000 * std::sin(c.degrees * M_PI / 180));
        MLineSegment* bisector = figure.constructAngleBisector(MAngle(a, v, b, 0), 500, 1, "Bis");
        ASSERT_NE(bisector, nullptr);
        EXPECT_EQ(bisector->getName(), CString("Bis Group"));
        EXPECT_EQ(figure.findElementsByType<MSimpleArc>().size(), 4);
        EXPECT_NEAR(bisector->asUnitVector().getAngle(), c.degrees / 2, 1e-9);
        EXPECT_NEAR(bisector->getLength(), c.reach + 50, 1e-6);
        expectNear(bisector->getPoint1(), v);
    }
    MShape plain("F");
    MLineSegment* b = plain.constructAngleBisector(MPoint(0, 100), MPoint(0, 0), MPoint(100, 0),
                                                   300, 0, "Bis");
    EXPECT_EQ(plain.count(), 1);
    expectNear(b->getPoint2(), MPoint(300 / std::sqrt(2.0), 300 / std::sqrt(2.0)));
}
