// Sphere and cone: drawing by value, marks, label placement, copies and
// archive records.
#include <gtest/gtest.h>

#include <QString>

#include <array>
#include <cmath>
#include <memory>

#include "common/GeometryTestSupport.h"
#include "foundation/CArchive.h"
#include "foundation/MException.h"
#include "geometry/elements/MLabel.h"
#include "geometry/elements/MPointElement.h"
#include "geometry/elements/MSimpleCircle.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "geometry/elements/MSimplePolygon.h"
#include "geometry/shapes/MBezierFigure.h"
#include "geometry/shapes/MCircle.h"
#include "geometry/shapes/MLineSegment.h"
#include "geometry/solids/MCone.h"
#include "geometry/solids/MSphere.h"
#include "SolidTestSupport.h"

namespace {

MLabel smallLabel()
{
    return MLabel("r", MPoint(0, 0), 68, CString());
}

MLabel label68(char const* text)
{
    return MLabel(text, MPoint(0, 0), 68, CString());
}

MSimpleEllipse* ellipseAt(MShape& s, int i)
{
    return dynamic_cast<MSimpleEllipse*>(s.getElement(i));
}

// Extreme points of a drawn ellipse: left, top, right, bottom.
MPoint extreme(MSimpleEllipse const& e, int which)
{
    return e.points[3 * which];
}

// Child i of the solid is a one-spline curve through the points with an
// arrowhead at its start and the label as its own child.
void expectCurvedArrow(MShape& solid, int i, MLabel* label, std::array<MPoint, 4> const& points)
{
    auto* arrow = dynamic_cast<MBezierFigure*>(solid.getElement(i));
    ASSERT_TRUE(arrow);
    MPoint p[4];
    ASSERT_TRUE(arrow->getSpline(0, p[0], p[1], p[2], p[3]));
    EXPECT_EQ(arrow->countSplines(), 1);
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(p[k].x, points[k].x, 1e-6) << k;
        EXPECT_NEAR(p[k].y, points[k].y, 1e-6) << k;
    }
    EXPECT_EQ(arrow->findElementsByType<MSimplePolygon>().size(), 1);
    EXPECT_TRUE(arrow->hasElement(label));
}

} // namespace

TEST(Sphere, OutlineAndRingBySizeAndView)
{
    MSphere sphere(100, 60, "S");
    ASSERT_EQ(sphere.count(), 2);
    MSimpleEllipse* outline = ellipseAt(sphere, 0);
    MSimpleEllipse* ring = ellipseAt(sphere, 1);
    ASSERT_TRUE(outline && ring);
    EXPECT_EQ(outline->getName(), CString("S Outline"));
    EXPECT_EQ(ring->getName(), CString("S Ring"));
    EXPECT_NEAR(outline->getWidth(), 200, 1e-9);
    EXPECT_NEAR(outline->getHeight(), 200, 1e-9);
    EXPECT_NEAR(ring->getWidth(), 200, 1e-9);
    EXPECT_NEAR(ring->getHeight(), 100, 1e-9);
    EXPECT_EQ(ring->style().style(), MElementStyle::widenStyle(1));
    EXPECT_EQ(ring->style().colorRef(), 0x646464u);

    MSphere flat(100, 90, "F");
    EXPECT_NEAR(ellipseAt(flat, 1)->getHeight(), 0, 1e-9);

    SeededRandom seeded(7);
    for (int i = 0; i < 40; ++i) {
        MSphere random(50, 0, "R");
        double const a = random.getViewAngle();
        EXPECT_GE(a, 50);
        EXPECT_LE(a, 80);
        EXPECT_EQ(a, double(int(a)));
    }
}

TEST(Sphere, RadiusDiameterAndCentreMarks)
{
    MSphere sphere(100, 60, "S");
    MLineSegment* radius = sphere.addRadius(CString());
    MLineSegment* diameter = sphere.addDiameter("D");
    ASSERT_TRUE(radius && diameter);
    EXPECT_EQ(radius->getPoint1(), MPoint(0, 0));
    EXPECT_EQ(radius->getPoint2(), MPoint(100, 0));
    EXPECT_EQ(diameter->getPoint1(), MPoint(-100, 0));
    EXPECT_EQ(diameter->getPoint2(), MPoint(100, 0));
    EXPECT_EQ(radius->getBasicShape()->getName(), CString("S Radius"));
    EXPECT_EQ(radius->getBasicShape()->style().colorRef(), 255u);
    int const before = sphere.count();
    std::unique_ptr<MPointElement> centre(sphere.markCenter(CString()));
    EXPECT_EQ(sphere.count(), before);
    EXPECT_EQ(MPoint(*centre), MPoint(0, 0));
    EXPECT_EQ(centre->getName(), CString("S Center Point"));
}

TEST(Sphere, LabelInsideTheRingOrOnACurvedArrow)
{
    // A small sphere's ring cannot hold the label beside the radius: the
    // arrow starts 25 below the radius's middle, k = 0.72 under a reach of 180.
    MSphere small(100, 60, "S");
    MLabel* carried = small.drawAndLabelRadius(smallLabel());
    ASSERT_NE(carried, nullptr);
    ASSERT_EQ(small.count(), 4);
    expectCurvedArrow(small, 3, carried,
                      {MPoint(50, -25), MPoint(50, -61), MPoint(86, -79), MPoint(158, -79)});

    MSphere large(1000, 50, "L");
    MLabel* placed = large.drawAndLabelRadius(smallLabel());
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->getName(), CString("L Radius Group Label"));
    EXPECT_EQ(large.count(), 3);
    // On the right of the radius, which runs to the right: below it.
    EXPECT_LT(placed->getAnchor().y, 0);
    EXPECT_NEAR(placed->getAnchor().x, 500, 1e-6);

    // Zero half-axes never fit a label; the degenerate diameter has no
    // direction, so the arrow starts at the centre.
    MSphere zero(0, 50, "Z");
    MLabel* zeroLabel = zero.drawAndLabelDiameter(smallLabel());
    ASSERT_NE(zeroLabel, nullptr);
    expectCurvedArrow(zero, 3, zeroLabel,
                      {MPoint(0, 0), MPoint(0, -42.3), MPoint(63.45, -63.45),
                       MPoint(190.35, -63.45)});
}

TEST(Cone, PrintTestConeByValue)
{
    MCone cone(1600, 400, 65, "C");
    ASSERT_EQ(cone.count(), 3);
    MPoint const top = cone.getTop();
    EXPECT_NEAR(top.x, 0, 1e-9);
    EXPECT_NEAR(top.y, 1567.89, 0.01);
    MSimpleEllipse* base = ellipseAt(cone, 0);
    ASSERT_TRUE(base);
    EXPECT_EQ(base->getName(), CString("C Base"));
    EXPECT_NEAR(extreme(*base, 1).y, 162.50, 0.01);
    EXPECT_NEAR(extreme(*base, 3).y, -176.14, 0.01);
    EXPECT_NEAR(extreme(*base, 0).x, -400, 1e-6);
    EXPECT_NEAR(extreme(*base, 2).x, 400, 1e-6);
    EXPECT_FALSE(cone.topIsVisible());

    auto* left = dynamic_cast<MLineSegment*>(cone.getElement(1));
    auto* right = dynamic_cast<MLineSegment*>(cone.getElement(2));
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->getBasicShape()->getName(), CString("C Left Side"));
    EXPECT_EQ(right->getBasicShape()->getName(), CString("C Right Side"));
    EXPECT_EQ(left->getPoint2(), top);
    EXPECT_EQ(right->getPoint1(), top);
    EXPECT_EQ(left->getPoint1(), MPoint(-right->getPoint2().x, right->getPoint2().y));
    // The side line touches the base: the touching point lies on the
    // ellipse and the line does not cross into it.
    MPoint const t = right->getPoint2();
    EXPECT_GT(t.x, 0);
    EXPECT_LT(t.x, 400);
    double const cy = (162.50 - 176.14) / 2;
    double const b = (162.50 + 176.14) / 2;
    EXPECT_NEAR((t.x / 400) * (t.x / 400) + ((t.y - cy) / b) * ((t.y - cy) / b), 1, 0.01);
}

TEST(Cone, ApexOverALowWideBaseIsVisible)
{
    MCone cone(100, 400, 30, "C");
    EXPECT_TRUE(cone.topIsVisible());
}

TEST(Cone, MarksAndSlantHeightLabel)
{
    MCone cone(1600, 400, 65, "C");
    MLineSegment* altitude = cone.addAltitude(1, CString(), 0.7);
    ASSERT_TRUE(altitude);
    EXPECT_EQ(altitude->getBasicShape()->getName(), CString("C Altitude"));
    EXPECT_EQ(altitude->getPoint1(), cone.getFoot());
    EXPECT_EQ(altitude->getPoint2(), cone.getTop());
    EXPECT_NE(cone.getElement(CString("C Altitude Bracket"), 0), nullptr);

    MLineSegment* diameter = cone.addDiameter(CString());
    EXPECT_NEAR(diameter->getLength(), 800, 1e-6);
    EXPECT_EQ(diameter->getBasicShape()->getName(), CString("C Diameter"));

    MLabel* slant = cone.labelSlantHeight(smallLabel());
    ASSERT_TRUE(slant);
    auto* left = dynamic_cast<MLineSegment*>(cone.getElement(1));
    // Outside the left side line, 40% up from its foot.
    MPoint const at = left->getPointAt(0.4);
    EXPECT_LT(slant->getAnchor().x, at.x);
    EXPECT_NEAR(dist(slant->getAnchor(), at), 50, 1e-6);
}

TEST(Cone, RandomViewAngle)
{
    SeededRandom seeded(11);
    for (int i = 0; i < 40; ++i) {
        MCone cone(300, 100, 0, "C");
        EXPECT_GE(cone.getViewAngle(), 50);
        EXPECT_LE(cone.getViewAngle(), 80);
    }
}

TEST(Cone, AltitudeLabelRidesACurvedArrow)
{
    MCone cone(1600, 400, 65, "C");
    MLabel* placed = cone.drawAndLabelAltitude(smallLabel());
    ASSERT_NE(placed, nullptr);
    auto* altitude = dynamic_cast<MLineSegment*>(cone.getElement(3));
    ASSERT_TRUE(altitude);
    EXPECT_EQ(altitude->getBasicShape()->getName(), CString("C Altitude"));
    EXPECT_NE(cone.getElement(CString("C Altitude Bracket"), 0), nullptr);
    // The altitude runs straight up, so the arrow starts 25 right of the
    // point 65% of the way up and heads up and to the right.
    MPoint const at = altitude->getPointAt(0.65);
    MPoint const p0(at.x + 25, at.y);
    int const arrowIndex = cone.count() - 1;
    expectCurvedArrow(cone, arrowIndex, placed,
                      {p0, p0 + MVector(200, 100), p0 + MVector(300, 100),
                       p0 + MVector(500, 100)});
}

TEST(Cone, RadiusAndDiameterArrowsScaleWithTheBase)
{
    // The print-test cone's base is under 360 high: k = 0.72, steps
    // (0, -200), (50, -100), (100, 0) from 25 below the radius's middle.
    MCone cone(1600, 400, 65, "C");
    MLabel* radius = cone.drawAndLabelRadius(MLabel("Radius", MPoint(0, 0), 68, CString()));
    ASSERT_NE(radius, nullptr);
    auto* segment = dynamic_cast<MLineSegment*>(cone.getElement(3));
    ASSERT_TRUE(segment);
    MPoint const mid = segment->getMidpoint();
    MPoint const p0(mid.x, mid.y - 25);
    expectCurvedArrow(cone, 4, radius,
                      {p0, p0 + MVector(0, -144), p0 + MVector(36, -216),
                       p0 + MVector(108, -216)});

    // Seen almost from above the base is a near circle, 180 or more high:
    // the arrow scales by 0.0047 times its half-height. A long label does
    // not fit beside the diameter.
    MCone steep(1000, 200, 1, "W");
    double const reach = ellipseAt(steep, 0)->getHeight() / 2;
    ASSERT_GE(reach, 180);
    MLabel* diameter = steep.drawAndLabelDiameter(
        MLabel("The diameter of the base of the cone", MPoint(0, 0), 68, CString()));
    ASSERT_NE(diameter, nullptr);
    auto* d = dynamic_cast<MLineSegment*>(steep.getElement(3));
    ASSERT_TRUE(d);
    double const k = 0.0047 * reach;
    MPoint const q0 = d->getMidpoint() + MVector(0, -25);
    expectCurvedArrow(steep, 4, diameter,
                      {q0, q0 + MVector(0, -250) * k, q0 + MVector(50, -350) * k,
                       q0 + MVector(150, -350) * k});
}

TEST(ConeNet, SectorAndCircleByValue)
{
    MCone cone(1600, 400, 65, "C");
    MShape* outline = nullptr;
    std::unique_ptr<MShape> net(
        cone.drawNet(label68("r"), label68("d"), label68("s"), 0, &outline));
    std::unique_ptr<MShape> outlineOwner(outline);
    ASSERT_TRUE(net && outline);
    ASSERT_EQ(net->count(), 2);
    auto* sector = dynamic_cast<MArc*>(net->getElement(0));
    auto* circle = dynamic_cast<MCircle*>(net->getElement(1));
    ASSERT_TRUE(sector && circle);
    // Slant height 1649.24; the sector spans 87.31 degrees about 180, the
    // short way, and passes through the origin where the circle touches it.
    MSimpleArc const& arc = *sector->getBasicShape();
    double const s = std::sqrt(1600.0 * 1600 + 400 * 400);
    EXPECT_NEAR(s, 1649.24, 0.01);
    EXPECT_NEAR(arc.radius, s, 1e-9);
    EXPECT_EQ(arc.center, MPoint(s, 0));
    EXPECT_NEAR(arc.endAngle - arc.startAngle, 87.31, 0.01);
    EXPECT_NEAR(arc.startAngle, 180 - 43.66, 0.01);
    EXPECT_EQ(circle->getCenter(), MPoint(-400, 0));
    EXPECT_EQ(circle->getRadius(), 400);

    // The radii: to the end, then to the start, which carries the slant
    // height on its right. Only the radius of the circle is labelled.
    auto* toEnd = dynamic_cast<MLineSegment*>(sector->getElement(1));
    auto* toStart = dynamic_cast<MLineSegment*>(sector->getElement(2));
    ASSERT_TRUE(toEnd && toStart);
    MPoint start, end;
    arc.getArcEndPoints(start, end);
    EXPECT_EQ(toEnd->getPoint2(), end);
    EXPECT_EQ(toStart->getPoint2(), start);
    EXPECT_EQ(toStart->findElementsByType<MLabel>().size(), 1);
    auto* radius = dynamic_cast<MLineSegment*>(circle->getElement(1));
    ASSERT_TRUE(radius);
    EXPECT_EQ(radius->getPoint2(), MPoint(-800, 0));
    EXPECT_EQ(circle->count(), 2);
    EXPECT_EQ(circle->findElementsByType<MLabel>().size(), 1);

    // The outline holds the bare faces.
    ASSERT_EQ(outline->count(), 2);
    EXPECT_EQ(outline->findElementsByType<MLabel>().size(), 0);
    EXPECT_TRUE(dynamic_cast<MCircle*>(outline->getElement(1)));
    EXPECT_EQ(cone.count(), 3);
    // The spoken text lists every label given, in the order radius,
    // diameter, slant height.
    QString const spoken = net->getDescription();
    EXPECT_TRUE(spoken.startsWith(
        "A flattened net: a circular sector with a circle attached to its arc.  Labeled "
        "measurements: "))
        << spoken.toStdString();
    EXPECT_LT(spoken.indexOf(">r<"), spoken.indexOf(">d<"));
    EXPECT_LT(spoken.indexOf(">d<"), spoken.indexOf(">s<"));
}

TEST(ConeNet, WideSectorsAndRandomTouchingPoints)
{
    // Slant height 500 against radius 400: the sector spans 288 degrees
    // and keeps its ends; the diameter is drawn when no radius label is given.
    MCone wide(300, 400, 65, "W");
    std::unique_ptr<MShape> net(wide.drawNet(MLabel(), label68("d"), MLabel(), 0, nullptr));
    auto* sector = dynamic_cast<MArc*>(net->getElement(0));
    ASSERT_TRUE(sector);
    EXPECT_NEAR(sector->getBasicShape()->startAngle, 36, 1e-9);
    EXPECT_NEAR(sector->getBasicShape()->endAngle, 324, 1e-9);
    auto* circle = dynamic_cast<MCircle*>(net->getElement(1));
    auto* diameter = dynamic_cast<MLineSegment*>(circle->getElement(1));
    ASSERT_TRUE(diameter);
    EXPECT_NEAR(diameter->getLength(), 800, 1e-9);
    std::unique_ptr<MShape> bare(wide.drawNet(MLabel(), MLabel(), MLabel(), 0, nullptr));
    EXPECT_EQ(bare->getDescription(),
              CString("A flattened net: a circular sector with a circle attached to its arc."));

    // Layout 1 rolls the circle along the arc by a whole angle within the
    // sector's half angle: it still touches the arc from outside.
    SeededRandom seeded(5);
    MCone cone(1600, 400, 65, "C");
    double const s = std::sqrt(1600.0 * 1600 + 400 * 400);
    for (int i = 0; i < 30; ++i) {
        std::unique_ptr<MShape> rolled(cone.drawNet(MLabel(), MLabel(), MLabel(), 1, nullptr));
        auto* c = dynamic_cast<MCircle*>(rolled->getElement(1));
        ASSERT_TRUE(c);
        MVector const v(MPoint(s, 0), c->getCenter());
        EXPECT_NEAR(v.norm(), s + 400, 1e-6);
        double const turn = 180 - std::fabs(v.getAngle());
        EXPECT_LE(turn, 43 + 1e-9);
        EXPECT_NEAR(turn, std::round(turn), 1e-6);
    }
}

TEST(RoundSolidsArchive, RecordsAreTheShapeThenVersionAndFields)
{
    MCone cone(1600, 400, 65, "C");
    MShape coneShape(static_cast<MShape const&>(cone));
    EXPECT_EQ(storedBytes(cone),
              storedBytes(coneShape) + RecordBytes().u32(1).f64(1600).f64(400).f64(65).bytes());

    MSphere sphere(100, 60, "S");
    MShape sphereShape(static_cast<MShape const&>(sphere));
    EXPECT_EQ(storedBytes(sphere),
              storedBytes(sphereShape) + RecordBytes().u32(1).f64(100).f64(60).bytes());
}

TEST(RoundSolidsArchive, LoadKeepsFieldsAndRefusesFutureVersions)
{
    MCone cone(1600, 400, 65, "C");
    MShape coneShape(static_cast<MShape const&>(cone));
    QByteArray const shapePart = storedBytes(coneShape);

    MCone loaded;
    loadBytes(loaded, storedBytes(cone));
    EXPECT_EQ(loaded.getHeight(), 1600);
    EXPECT_EQ(loaded.getRadius(), 400);
    EXPECT_EQ(loaded.getViewAngle(), 65);
    EXPECT_EQ(loaded.getTop(), cone.getTop());

    // A negative version reads as the only layout there is.
    MCone negative;
    loadBytes(negative, shapePart + RecordBytes().u32(0xFFFFFFFFu).f64(1).f64(2).f64(3).bytes());
    EXPECT_EQ(negative.getViewAngle(), 3);

    MCone future;
    EXPECT_THROW(loadBytes(future, shapePart + RecordBytes().u32(2).f64(1).f64(2).f64(3).bytes()),
                 MArchiveException);
    MSphere futureSphere;
    EXPECT_THROW(loadBytes(futureSphere, shapePart + RecordBytes().u32(2).f64(1).f64(2).bytes()),
                 MArchiveException);
}

TEST(RoundSolidsArchive, ChildSolidsComeBackAsTheirOwnClass)
{
    MShape holder("H");
    holder.addElement(new MCone(1600, 400, 65, "C"));
    holder.addElement(new MSphere(100, 60, "S"));
    MShape loaded;
    loadBytes(loaded, storedBytes(holder));
    auto* cone = dynamic_cast<MCone*>(loaded.getElement(0));
    auto* sphere = dynamic_cast<MSphere*>(loaded.getElement(1));
    ASSERT_TRUE(cone && sphere);
    EXPECT_EQ(cone->getRadius(), 400);
    EXPECT_EQ(sphere->getViewAngle(), 60);
    EXPECT_STREQ(cone->GetRuntimeClass()->m_baseClassName, "MShape");

    // A copy of the holder keeps the solids' classes and fields.
    MShape copy(holder);
    auto* copied = dynamic_cast<MCone*>(copy.getElement(0));
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->getHeight(), 1600);
}

TEST(RoundSolidsPicture, PrintTestConeToPng)
{
    MCone cone(1600, 400, 65, CString());
    cone.labelSlantHeight(MLabel("Slant Height", MPoint(0, 0), 68, CString()));
    cone.drawAndLabelRadius(MLabel("Radius", MPoint(0, 0), 68, CString()));
    cone.drawAndLabelAltitude(MLabel("Height", MPoint(0, 0), 68, CString()));
    EXPECT_TRUE(writeFigurePng(cone, "cone"));
    std::unique_ptr<MShape> net(cone.drawNet(label68("Radius"), MLabel(),
                                             label68("Slant Height"), 0, nullptr));
    EXPECT_TRUE(writeFigurePng(*net, "cone-net"));
}
