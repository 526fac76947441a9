// The extended triangular prism: base from three sides, the turned views,
// labels, the net's layout by value and the archive record.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <tuple>

#include "common/GeometryTestSupport.h"
#include "foundation/CArchive.h"
#include "foundation/MException.h"
#include "geometry/elements/MLabel.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "geometry/shapes/MBezierFigure.h"
#include "geometry/shapes/MLineSegment.h"
#include "geometry/solids/MTriangularPrismEx.h"
#include "geometry/solids/SolidFaces.h"
#include "SolidTestSupport.h"

namespace {

MLabel label(char const* text)
{
    return MLabel(text, MPoint(0, 0), 68, CString());
}

MLabel none()
{
    return MLabel();
}

void expectNear(MPoint const& p, double x, double y, double tol = 1e-6)
{
    EXPECT_NEAR(p.x, x, tol);
    EXPECT_NEAR(p.y, y, tol);
}

MPolygon* face(MShape& net, int i)
{
    return dynamic_cast<MPolygon*>(net.getElement(i));
}

int labelCount(MShape& s)
{
    return int(s.findElementsByType<MLabel>().size());
}

// The segment {a, b} in either direction.
bool sideIs(MLineSegment* side, MPoint a, MPoint b)
{
    return side && ((side->getPoint1() == a && side->getPoint2() == b)
                    || (side->getPoint1() == b && side->getPoint2() == a));
}

} // namespace

TEST(TriangularPrism, BaseTriangleFromSides)
{
    MTriangle t = triangleFromSides(30, 40, 50);
    EXPECT_STREQ(t.GetRuntimeClass()->m_className, "MTriangle");
    ASSERT_EQ(t.getNumSides(), 3);
    expectNear(t.getPoint(1), 0, 0);
    expectNear(t.getPoint(2), 18, 24);
    expectNear(t.getPoint(3), 50, 0);
    EXPECT_NEAR(t.getAngleMeasure(2), 90, 1e-9);
    // The foot of the height from vertex 1 on side 2 (vertex 2 to 3) is
    // vertex 2 itself: the angle there is right.
    EXPECT_NEAR(t.getFootOfAltitudeAsPercent(1), 0, 1e-12);
    EXPECT_NEAR(t.getFootOfAltitudeAsPercent(2), 1 - 18.0 / 50, 1e-12);

    for (auto [a, b, c] : {std::tuple{10.0, 20.0, 30.0}, {1.0, 1.0, 5.0}, {0.0, 0.0, 0.0}}) {
        MPolygon bad = triangleFromSides(a, b, c);
        expectNear(bad.getPoint(1), 0, 0);
        expectNear(bad.getPoint(2), 0, 100);
        expectNear(bad.getPoint(3), 100, 0);
    }
}

TEST(TriangularPrism, SliceViewIsFixedAndRandomViewIsBounded)
{
    MTriangularPrismEx slice(30, 40, 50, 100, true, "T");
    EXPECT_EQ(slice.getViewAngle(), 75);
    EXPECT_EQ(slice.getSideAngle(), 0);
    // Turned by 63 degrees: vertex 3 of the stored base at 50 along 63.
    MPoint const v3 = slice.getBase().getPoint(3);
    EXPECT_NEAR(MVector(v3).getAngle(), 63, 1e-9);
    EXPECT_EQ(slice.getProjectedBase()->getName(), CString("Base"));
    EXPECT_EQ(slice.getTop()->getName(), CString("Top"));

    SeededRandom seeded(3);
    for (int i = 0; i < 30; ++i) {
        MTriangularPrismEx prism(30, 40, 50, 100, "T");
        double const turn = MVector(prism.getBase().getPoint(3)).getAngle();
        EXPECT_GE(turn, 45 - 1e-9);
        EXPECT_LE(turn, 81 + 1e-9);
        EXPECT_NEAR(turn, std::round(turn), 1e-9);
        EXPECT_GE(prism.getViewAngle(), 45);
        EXPECT_LE(prism.getViewAngle(), 75);
    }
}

TEST(TriangularPrism, LabelsGoOnTheirFaces)
{
    MTriangularPrismEx prism(30, 40, 50, 100, true, "T");
    EXPECT_TRUE(prism.getTop()->getSide(2)->hasElement(prism.labelSide(2, label("b"))));
    EXPECT_TRUE(prism.getProjectedBase()->getSide(1)->hasElement(prism.labelSide(1, label("a"))));
    EXPECT_TRUE(prism.getProjectedBase()->getSide(3)->hasElement(prism.labelSide(3, label("c"))));
    EXPECT_EQ(prism.labelSide(4, label("d")), nullptr);
    EXPECT_EQ(prism.labelSide(0, label("d")), nullptr);
    MLabel* height = prism.labelHeight(label("h"));
    ASSERT_TRUE(height);
    EXPECT_TRUE(prism.getEdgeOnBorder()->hasElement(height));
}

TEST(TriangularPrism, BaseHeightRunsToTheStoredFootWithACurvedArrow)
{
    MTriangularPrismEx prism(30, 40, 50, 100, true, "T");
    int const before = prism.count();
    MPolygon* base = prism.getProjectedBase();
    int const baseBefore = base->count();
    MLabel* placed = prism.labelBaseHeightFromPoint2(label("b"));
    ASSERT_NE(placed, nullptr);
    ASSERT_EQ(prism.count(), before + 1);
    auto* height = dynamic_cast<MLineSegment*>(prism.getElement(before));
    ASSERT_TRUE(height);
    EXPECT_EQ(height->getPoint1(), base->getPoint(2));
    // The foot of the height from vertex 2 lies 18 from vertex 1 of the
    // 50-long side 3, which runs from vertex 3: at 32/50 of it.
    MPoint const foot = base->getSide(3)->getPointAt(32.0 / 50);
    EXPECT_EQ(height->getPoint2(), foot);
    EXPECT_EQ(height->getBasicShape()->style().colorRef(), 255u);
    EXPECT_EQ(height->findElementsByType<MShape>().size(), 1);

    // The arrow belongs to the base: it leaves beside the height at 70% and
    // swings back along side 3 by 1.3 times the foot's distance from vertex 3.
    ASSERT_EQ(base->count(), baseBefore + 1);
    auto* arrow = dynamic_cast<MBezierFigure*>(base->getElement(baseBefore));
    ASSERT_TRUE(arrow);
    EXPECT_TRUE(arrow->hasElement(placed));
    MVector const u = height->asUnitVector();
    MVector const s = base->getSide(3)->asUnitVector();
    double const L = dist(foot, base->getPoint(3));
    MPoint const p0 = height->getPointAt(0.7) + u.rotate(90) * 25;
    MPoint const p1 = p0 + u.rotate(80) * (0.3 * L);
    MPoint const p3 = p0 - s * (1.3 * L) + MVector(0.3 * L, 0);
    MPoint q[4];
    ASSERT_TRUE(arrow->getSpline(0, q[0], q[1], q[2], q[3]));
    MPoint const expected[4] = {p0, p1, MPoint((p1.x + p3.x) / 2, (p1.y + p3.y) / 2), p3};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(q[k].x, expected[k].x, 1e-6) << k;
        EXPECT_NEAR(q[k].y, expected[k].y, 1e-6) << k;
    }
    // L is the foot's distance from vertex 3: 32 of the 50.
    EXPECT_NEAR(L / base->getSide(3)->getLength(), 32.0 / 50, 1e-9);

    // From vertex 1 the height meets side 2 and the arrow joins the base too.
    MTriangularPrismEx other(30, 40, 50, 100, true, "U");
    EXPECT_NE(other.labelBaseHeightFromPoint1(label("a")), nullptr);
}

TEST(TriangularPrismNet, LayoutZeroAttachesBothTrianglesToTheLongestSide)
{
    MTriangularPrismEx prism(30, 40, 50, 100, true, "T");
    MShape* outline = nullptr;
    std::unique_ptr<MShape> net(prism.drawNet(none(), none(), none(), none(), none(), 0, &outline));
    std::unique_ptr<MShape> faces(outline);
    ASSERT_TRUE(net && faces);
    ASSERT_EQ(net->count(), 5);
    EXPECT_EQ(faces->count(), 5);
    // After the final quarter turn (x, y) -> (-y, x). C holds side 1:
    // [0, 100] x [90, 120] before the turn.
    MPolygon* c = face(*net, 0);
    expectNear(c->getPoint(1), -120, 0);
    expectNear(c->getPoint(3), -90, 100);
    MPolygon* a = face(*net, 2);
    expectNear(a->getPoint(1), -50, 0);
    expectNear(a->getPoint(3), 0, 100);
    // Left triangle unturned beside A: (0, 0), (-24, 18), (0, 50) before.
    MPolygon* left = face(*net, 3);
    expectNear(left->getPoint(1), 0, 0);
    expectNear(left->getPoint(2), -18, -24);
    expectNear(left->getPoint(3), -50, 0);
    // Right triangle mirrored across x = 50 and renumbered.
    MPolygon* right = face(*net, 4);
    expectNear(right->getPoint(1), -18, 124);
    expectNear(right->getPoint(2), -50, 100);
    expectNear(right->getPoint(3), 0, 100);
    EXPECT_EQ(net->getDescription(),
              CString("A flattened net: three rectangles side by side, with a triangle attached "
                      "above and a triangle attached below."));
    EXPECT_EQ(labelCount(*net), 0);
}

TEST(TriangularPrismNet, LayoutTwoAttachesBySideTwoAndDrawsTheBaseHeight)
{
    MTriangularPrismEx prism(30, 40, 50, 100, true, "T");
    std::unique_ptr<MShape> net(prism.drawNet(label("1"), label("2"), label("3"), label("h"),
                                              label("b"), 2, nullptr));
    ASSERT_TRUE(net);
    // Face B spans y from 50 to 90 before the turn: x from -90 to -50 after.
    MPolygon* left = face(*net, 3);
    MPolygon* right = face(*net, 4);
    EXPECT_TRUE(sideIs(left->getSide(2), MPoint(-50, 0), MPoint(-90, 0)));
    EXPECT_TRUE(sideIs(right->getSide(2), MPoint(-50, 100), MPoint(-90, 100)));
    // Each triangle labels its two free sides; the rectangles their sides
    // and the height; the base height its own segment.
    EXPECT_EQ(labelCount(*left), 3);
    EXPECT_EQ(labelCount(*right), 2);
    EXPECT_EQ(labelCount(*net), 4 + 2 + 2 + 1);
    // The base height runs from the left triangle's vertex 1 at right
    // angles to its side 2.
    QList<MLineSegment*> marks;
    for (MGeometryElement* e : left->elements()) {
        if (auto* s = dynamic_cast<MLineSegment*>(e); s && s->getBasicShape()
                                                     && s->getBasicShape()->style().colorRef() == 255)
            marks.append(s);
    }
    ASSERT_EQ(marks.size(), 1);
    EXPECT_EQ(marks[0]->getPoint1(), left->getPoint(1));
    MVector const h = marks[0]->asUnitVector();
    MVector const s2 = left->getSide(2)->asUnitVector();
    EXPECT_NEAR(h.x * s2.x + h.y * s2.y, 0, 1e-9);

    EXPECT_EQ(net->getDescription().Find("A flattened net: three rectangles side by side, with a "
                                         "triangle attached above and a triangle attached below."
                                         "  Labeled measurements: "),
              0);
}

TEST(TriangularPrismNet, RandomLayoutAndRefusedLayout)
{
    MTriangularPrismEx prism(700, 1680, 1820, 1400, true, "T");
    SeededRandom seeded(9);
    for (int i = 0; i < 10; ++i) {
        std::unique_ptr<MShape> net(prism.drawNet(label("1"), label("2"), label("3"), none(),
                                                  none(), 1, nullptr));
        ASSERT_TRUE(net);
        EXPECT_EQ(labelCount(*face(*net, 3)), 2);
        EXPECT_EQ(labelCount(*face(*net, 4)), 2);
        // Every triangle shares one whole side with the column.
        for (int t = 3; t <= 4; ++t) {
            int shared = 0;
            for (int k = 1; k <= 3; ++k) {
                MPoint const p = face(*net, t)->getPoint(k);
                shared += std::abs(p.y) < 1e-6 || std::abs(p.y - 1400) < 1e-6;
            }
            EXPECT_EQ(shared, 2);
        }
    }
    EXPECT_EQ(prism.drawNet(none(), none(), none(), none(), none(), 3, nullptr), nullptr);
}

TEST(TriangularPrismArchive, RecordAndClassByName)
{
    MTriangularPrismEx prism(30, 40, 50, 100, true, "T");
    MPrism prismPart(static_cast<MPrism const&>(prism));
    QByteArray const prismBytes = storedBytes(prismPart);
    EXPECT_EQ(storedBytes(prism),
              prismBytes + RecordBytes().u32(1).f64(30).f64(40).f64(50).f64(100).bytes());

    MShape holder("H");
    holder.addElement(new MTriangularPrismEx(prism));
    MShape loaded;
    loadBytes(loaded, storedBytes(holder));
    auto* back = dynamic_cast<MTriangularPrismEx*>(loaded.getElement(0));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->getSide(2), 40);
    EXPECT_EQ(back->getPrismHeight(), 100);
    EXPECT_STREQ(back->GetRuntimeClass()->m_baseClassName, "MPrism");
    EXPECT_EQ(CString(MTriangularPrismEx().getName()), CString("Ex"));

    MTriangularPrismEx future;
    EXPECT_THROW(
        loadBytes(future, prismBytes + RecordBytes().u32(2).f64(1).f64(1).f64(1).f64(1).bytes()),
        MArchiveException);
}

TEST(TriangularPrismPicture, PrismAndNetToPng)
{
    MTriangularPrismEx prism(700, 1680, 1820, 1400, true, CString());
    std::unique_ptr<MShape> net(prism.drawNet(label("Side 1"), label("Side 2"), label("Side 3"),
                                              label("Height"), label("Base"), 0, nullptr));
    ASSERT_TRUE(net);
    prism.translateToQuadrant(2);
    prism.translate(-600, 0);
    net->translateToQuadrant(1);
    net->translate(1200, 0);
    prism.addElement(net.release());
    EXPECT_TRUE(writeFigurePng(prism, "prism-and-net"));
}
