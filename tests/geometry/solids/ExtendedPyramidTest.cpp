// The extended pyramids: builds and their random ranges, mirror images,
// scaling, copies and records, and the measurement labels on the drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>
#include <memory>

#include "common/GeometryTestSupport.h"
#include "foundation/CArchive.h"
#include "foundation/MException.h"
#include "geometry/elements/MLabel.h"
#include "geometry/elements/MPointElement.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "geometry/elements/MSimplePolygon.h"
#include "geometry/shapes/MBezierFigure.h"
#include "geometry/shapes/MLineSegment.h"
#include "geometry/shapes/MTriangle.h"
#include "geometry/solids/MPolygonPyramidEx.h"
#include "geometry/solids/MRectangularPyramidEx.h"
#include "geometry/solids/MTriangularPyramidEx.h"
#include "helpers/geometry/GeometryHelpers.h"
#include "SolidTestSupport.h"

namespace {

MLabel label(char const* text)
{
    return MLabel(text, MPoint(0, 0), 68, CString());
}

void expectNear(MPoint const& got, MPoint const& want, double tol = 1e-9)
{
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
}

// A pyramid built in the given view that has mirrored = 1 (or 0): the
// mirror is the build's last draw.
template <class Build>
auto builtWithMirror(int wanted, Build build)
{
    for (unsigned seed = 1;; ++seed) {
        SeededRandom seeded(seed);
        auto pyramid = build();
        if (pyramid->getMirrored() == wanted)
            return pyramid;
    }
}

// The drawn strokes of the pyramid, at any depth, labels left out.
void collectStrokes(MShape& s, std::vector<MGeometryElement*>& out)
{
    for (int i = 0; i < s.count(); ++i) {
        MGeometryElement* e = s.getElement(i);
        if (dynamic_cast<MLabel*>(e))
            continue;
        if (auto* inner = dynamic_cast<MShape*>(e))
            collectStrokes(*inner, out);
        else
            out.push_back(e);
    }
}

// Every stroke that the call adds is pure red, none dashed grey.
void expectAllRed(MShape& pyramid, std::function<void()> const& add)
{
    std::vector<MGeometryElement*> before, after;
    collectStrokes(pyramid, before);
    add();
    collectStrokes(pyramid, after);
    int added = 0;
    for (MGeometryElement* e : after) {
        if (std::find(before.begin(), before.end(), e) != before.end())
            continue;
        ++added;
        EXPECT_EQ(e->style().colorRef(), 255u) << e->getName().data();
        EXPECT_FALSE(hasHiddenStyle(e)) << e->getName().data();
    }
    // A line or mark, and arrowheads or a bracket.
    EXPECT_GE(added, 3);
}

} // namespace

TEST(ExtendedPyramid, NamesAndFixedSliceViews)
{
    MRectangularPyramidEx empty("P");
    EXPECT_EQ(empty.getName(), CString("P Ex"));
    EXPECT_EQ(empty.getLength(), 0);
    MRectangularPyramidEx built(30, 20, 40, true, "P");
    EXPECT_EQ(built.getName(), CString("P"));
    EXPECT_EQ(built.getProjectedBase()->getName(), CString("Base"));
    EXPECT_EQ(built.getLateralEdge(4)->getBasicShape()->getName(), CString("P Edge 4"));
    EXPECT_EQ(built.getViewAngle(), 75);
    EXPECT_EQ(built.getMirrored(), 0);
    // (0, 0), (0, length) turned by 30: side 1 heads at 120 degrees.
    EXPECT_NEAR(MVector(built.getBase().getPoint(1), built.getBase().getPoint(2)).getAngle(), 120,
                1e-9);
    EXPECT_EQ(MTriangularPyramidEx(30, 40, 50, 40, true, "T").getViewAngle(), 75);
}

TEST(ExtendedPyramid, RandomBuildsStayInTheirRanges)
{
    SeededRandom seeded(17);
    int lowest = 90, highest = 0, mirrored = 0;
    for (int i = 0; i < 60; ++i) {
        // 3, 4, 5: angle 1 about 53.13, so k = 18 and turns of 45 to 81.
        MTriangularPyramidEx t(3, 4, 5, 4, "T");
        int const turn = int(std::lround(
            MVector(t.getBase().getPoint(1), t.getBase().getPoint(3)).getAngle()));
        EXPECT_NEAR(MVector(t.getBase().getPoint(1), t.getBase().getPoint(3)).getAngle(), turn,
                    1e-9);
        lowest = std::min(lowest, turn);
        highest = std::max(highest, turn);
        EXPECT_NEAR(t.getBase().getCenter().x, 0, 1e-9);
        double const v = t.getViewAngle();
        EXPECT_TRUE(v >= 45 && v <= 75 && v == std::round(v)) << v;

        MPolygonPyramidEx p(5, 100, 150, "P");
        double const pv = p.getViewAngle();
        EXPECT_TRUE(pv >= 40 && pv <= 65 && pv == std::round(pv)) << pv;
        mirrored += p.getMirrored();
        MRectangularPyramidEx r(100, 60, 80, "R");
        double const rv = r.getViewAngle();
        EXPECT_TRUE(rv >= 45 && rv <= 75 && rv == std::round(rv)) << rv;
    }
    EXPECT_GE(lowest, 45);
    EXPECT_LE(highest, 81);
    EXPECT_LT(lowest, 55);
    EXPECT_GT(highest, 71);
    EXPECT_GT(mirrored, 10);
    EXPECT_LT(mirrored, 50);
    MTriangle const right = MTriangle(5, 3, 4, 1, CString());
    EXPECT_NEAR(right.getMeasureAngle1(), 53.13, 0.005);
    EXPECT_NEAR(right.getMeasureAngle2(), 90, 1e-9);
}

TEST(ExtendedPyramid, MirroredDrawingIsTheMirrorImageDashesIncluded)
{
    auto pyramid =
        builtWithMirror(1, [] { return std::make_unique<MPolygonPyramidEx>(5, 100, 150, "P"); });
    // The same build without the mirror, from what the pyramid kept.
    MPolygon base(pyramid->getBase());
    MPyramid plain(base, pyramid->getHeight(), pyramid->getViewAngle(), "P");
    MPolygon* drawn = pyramid->getProjectedBase();
    MPolygon* unmirrored = plain.getProjectedBase();
    expectNear(pyramid->getTop(), MPoint(-plain.getTop().x, plain.getTop().y));
    for (int i = 1; i <= 5; ++i) {
        // Vertex i is the mirror of the old vertex i + 1; side i keeps its
        // number and its style.
        MPoint const old = unmirrored->getPoint(i % 5 + 1);
        expectNear(drawn->getPoint(i), MPoint(-old.x, old.y));
        EXPECT_EQ(hasHiddenStyle(drawn->getSide(i)->getBasicShape()),
                  hasHiddenStyle(unmirrored->getSide(i)->getBasicShape()))
            << i;
        EXPECT_EQ(hasHiddenStyle(pyramid->getLateralEdge(i)->getBasicShape()),
                  hasHiddenStyle(plain.getLateralEdge(i)->getBasicShape()))
            << i;
    }
    MPolygonPyramidEx loaded;
    loadBytes(loaded, storedBytes(*pyramid));
    EXPECT_EQ(loaded.getMirrored(), 1);
}

TEST(ExtendedPyramid, ScaleKeepsOrScalesTheOwnMeasures)
{
    MRectangularPyramidEx r(100, 60, 80, true, "R");
    MPoint const before = r.getProjectedBase()->getPoint(2);
    r.scale(2);
    expectNear(r.getProjectedBase()->getPoint(2), MPoint(2 * before.x, 2 * before.y));
    EXPECT_EQ(r.getHeight(), 160);
    EXPECT_EQ(r.getLength(), 100);
    EXPECT_EQ(r.getWidth(), 60);
    EXPECT_EQ(r.getPyramidHeight(), 80);

    MTriangularPyramidEx t(30, 40, 50, 40, true, "T");
    t.scale(2);
    EXPECT_EQ(t.getSide(1), 60);
    EXPECT_EQ(t.getSide(2), 80);
    EXPECT_EQ(t.getSide(3), 100);
    EXPECT_EQ(t.getPyramidHeight(), 80);
    EXPECT_EQ(t.getHeight(), 80);
}

TEST(ExtendedPyramid, CopiesKeepThePyramidTheyDraw)
{
    MRectangularPyramidEx r(100, 60, 80, true, "R");
    MRectangularPyramidEx copy(r);
    EXPECT_NEAR(copy.getVolume(), 100 * 60 * 80 / 3.0, 1e-6);
    EXPECT_EQ(storedBytes(copy), storedBytes(r));
    MPolygonPyramidEx p(6, 50, 70, "P");
    MPolygonPyramidEx assigned;
    assigned = p;
    EXPECT_EQ(storedBytes(assigned), storedBytes(p));
    MTriangularPyramidEx t(30, 40, 50, 40, true, "T");
    MTriangularPyramidEx tc(t);
    EXPECT_NEAR(tc.getVolume(), 600 * 40 / 3.0, 1e-6);
    EXPECT_EQ(tc.getSide(3), 50);

    // A shape's copy makes each the pyramid it extends.
    MShape holder("H");
    holder.addElement(new MTriangularPyramidEx(t));
    holder.addElement(p);
    MShape shapeCopy(holder);
    for (int i = 0; i < 2; ++i) {
        EXPECT_STREQ(shapeCopy.getElement(i)->GetRuntimeClass()->m_className, "MPyramid") << i;
    }
    EXPECT_NEAR(dynamic_cast<MPyramid*>(shapeCopy.getElement(0))->getVolume(), 8000, 1e-6);
}

TEST(ExtendedPyramidArchive, RecordsByClassAndFutureVersions)
{
    MPolygonPyramidEx p(6, 50, 70, "P");
    MRectangularPyramidEx r(100, 60, 80, true, "R");
    MTriangularPyramidEx t(30, 40, 50, 40, true, "T");
    MPyramid pPart(static_cast<MPyramid const&>(p));
    MPyramid rPart(static_cast<MPyramid const&>(r));
    MPyramid tPart(static_cast<MPyramid const&>(t));
    EXPECT_EQ(storedBytes(p), storedBytes(pPart)
                                  + RecordBytes()
                                        .u32(1)
                                        .u32(6)
                                        .f64(50)
                                        .f64(70)
                                        .u32(std::uint32_t(p.getMirrored()))
                                        .bytes());
    EXPECT_EQ(storedBytes(r),
              storedBytes(rPart) + RecordBytes().u32(1).f64(100).f64(60).f64(80).u32(0).bytes());
    EXPECT_EQ(storedBytes(t),
              storedBytes(tPart) + RecordBytes().u32(1).f64(30).f64(40).f64(50).f64(40).bytes());
    EXPECT_THROW(
        {
            MTriangularPyramidEx future;
            loadBytes(future, storedBytes(tPart)
                                  + RecordBytes().u32(2).f64(1).f64(1).f64(1).f64(1).bytes());
        },
        MLoadingFutureVersionException);

    // Read back by class name inside a shape.
    MShape holder("H");
    holder.addElement(new MPolygonPyramidEx(p));
    holder.addElement(new MRectangularPyramidEx(r));
    holder.addElement(new MTriangularPyramidEx(t));
    MShape loaded;
    loadBytes(loaded, storedBytes(holder));
    ASSERT_EQ(loaded.count(), 3);
    auto* lp = dynamic_cast<MPolygonPyramidEx*>(loaded.getElement(0));
    auto* lr = dynamic_cast<MRectangularPyramidEx*>(loaded.getElement(1));
    auto* lt = dynamic_cast<MTriangularPyramidEx*>(loaded.getElement(2));
    ASSERT_TRUE(lp && lr && lt);
    EXPECT_EQ(lp->getSides(), 6);
    EXPECT_EQ(lr->getWidth(), 60);
    EXPECT_EQ(lt->getSide(2), 40);
    EXPECT_STREQ(lt->GetRuntimeClass()->m_baseClassName, "MPyramid");
    EXPECT_EQ(storedBytes(*lt), storedBytes(t));
}

TEST(PyramidLabels, BaseSidesWithAndWithoutALine)
{
    MRectangularPyramidEx r(1000, 600, 800, true, "R");
    MLineSegment* side1 = r.getProjectedBase()->getSide(1);
    MVector const out = side1->asUnitVector().rotate(90);
    MLabel* plain = r.labelLength(label("l"), 0);
    ASSERT_TRUE(plain);
    EXPECT_TRUE(side1->hasElement(plain));
    expectNear(plain->getAnchor(), side1->getMidpoint() + out * 50);
    EXPECT_EQ(plain->getName(), side1->getName() + " Label");

    int const before = r.getProjectedBase()->count();
    MLabel* lined = r.labelLength(label("l"), 1);
    ASSERT_TRUE(lined);
    auto* line = dynamic_cast<MLineSegment*>(r.getProjectedBase()->getElement(before));
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->hasElement(lined));
    EXPECT_NEAR(line->getDistanceFromLineTo(side1->getPoint1()), 80, 1e-9);
    EXPECT_NEAR(line->getLength(), side1->getLength() - 60, 1e-9);
    expectNear(line->getMidpoint(), side1->getMidpoint() + out * 80);
    expectNear(lined->getAnchor(), side1->getMidpoint() + out * 130);
    QList<MSimplePolygon*> const heads = line->findElementsByType<MSimplePolygon>();
    ASSERT_EQ(heads.size(), 2);
    EXPECT_EQ(heads[0]->style().colorRef(), 255u);
    EXPECT_EQ(line->getBasicShape()->style().colorRef(), 255u);

    MLabel* width = r.labelWidth(label("w"), 0);
    EXPECT_TRUE(r.getProjectedBase()->getSide(4)->hasElement(width));

    MTriangularPyramidEx t(30, 40, 50, 40, true, "T");
    EXPECT_EQ(t.labelSide(4, label("x"), 1), nullptr);
    EXPECT_EQ(t.labelSide(0, label("x"), 0), nullptr);
    EXPECT_TRUE(t.getProjectedBase()->getSide(3)->hasElement(t.labelSide(3, label("c"), 0)));

    MPolygonPyramidEx p(6, 50, 70, "P");
    EXPECT_TRUE(p.getProjectedBase()->getSide(5)->hasElement(p.labelBaseEdge(label("s"))));
}

TEST(PyramidLabels, MarksBracketsAndArrowsAreRed)
{
    MRectangularPyramidEx r(100, 60, 80, true, "R");
    expectAllRed(r, [&] { r.drawAndLabelHeight(label("h")); });
    expectAllRed(r, [&] { r.drawAndLabelSlantHeightFromLength(label("s")); });
    expectAllRed(r, [&] { r.drawAndLabelSlantHeightFromWidth(label("s")); });
    expectAllRed(r, [&] { r.labelWidth(label("w"), 1); });
    MPolygonPyramidEx p(6, 50, 70, "P");
    expectAllRed(p, [&] { p.drawAndLabelHeight(label("h")); });
    expectAllRed(p, [&] { p.drawAndLabelSlantHeight(label("s")); });
    expectAllRed(p, [&] { p.drawAndLabelApothem(label("a")); });
    MTriangularPyramidEx t(30, 40, 50, 40, true, "T");
    expectAllRed(t, [&] { t.drawAndLabelHeight(label("h")); });
    expectAllRed(t, [&] { t.drawAndLabelSlantHeight(2, label("s"), 1); });
    expectAllRed(t, [&] { t.drawAndLabelBaseHight(label("b")); });
    EXPECT_EQ(t.drawAndLabelSlantHeight(4, label("s"), 0), nullptr);
    EXPECT_TRUE(writeFigurePng(t, "triangular-pyramid-labelled"));
}

TEST(PyramidLabels, HeightMarkAndItsArrowByValue)
{
    for (int wanted : {0, 1}) {
        auto r = builtWithMirror(
            wanted, [] { return std::make_unique<MRectangularPyramidEx>(100, 60, 80, "R"); });
        int const marks = r->count();
        MLabel* placed = r->drawAndLabelHeight(label("h"));
        ASSERT_TRUE(placed);
        auto* mark = dynamic_cast<MLineSegment*>(r->getElement(marks));
        ASSERT_TRUE(mark);
        MPolygon* base = r->getProjectedBase();
        MPoint const top = r->getTop();
        MPoint const centre = base->getCenter();
        EXPECT_EQ(mark->getPoint1(), top);
        EXPECT_EQ(mark->getPoint2(), centre);
        EXPECT_TRUE(hasMarkingStyle(mark->getBasicShape()));
        // The bracket's second arm points to the middle of side 1 when
        // mirrored, of side 3 otherwise.
        auto* bracket = mark->findElementsByType<MShape>().first();
        MSimpleLineSegment* arm = bracket->findElementsByType<MSimpleLineSegment>()[1];
        MVector const toward(centre, base->getSide(wanted ? 1 : 3)->getMidpoint());
        MVector const armDirection(centre, arm->p1);
        EXPECT_NEAR(armDirection.asUnitVector().x, toward.asUnitVector().x, 1e-9);
        EXPECT_NEAR(armDirection.asUnitVector().y, toward.asUnitVector().y, 1e-9);

        auto* arrow = dynamic_cast<MBezierFigure*>(base->getElement(base->count() - 1));
        ASSERT_TRUE(arrow);
        EXPECT_TRUE(arrow->hasElement(placed));
        MPoint q[4];
        ASSERT_TRUE(arrow->getSpline(0, q[0], q[1], q[2], q[3]));
        MVector const u = MVector(top, centre).asUnitVector();
        double const l = dist(top, centre);
        MPoint const e = top + MVector(top, centre) * 0.4;
        double const turn = wanted ? -1 : 1;
        expectNear(q[0], e + u.rotate(turn * 90) * 25);
        expectNear(q[1], e + u.rotate(turn * 95) * (0.2 * l));
        expectNear(q[2], e + u.rotate(turn * 135) * (0.3 * l));
        expectNear(q[3], e + u.rotate(turn * 170) * (0.5 * l));
    }
}

TEST(PyramidLabels, BaseHeightEndsAtTheFootOfTheAltitude)
{
    // Where the height from vertex 3 meets side 1, as a fraction of side 1
    // from vertex 1: the projection of side 3 onto side 1 over its length.
    auto footFraction = [](double a, double b, double c) {
        return (a * a + c * c - b * b) / (2 * a * a);
    };
    struct Case {
        double s1, s2, s3;
    };
    for (Case c : {Case{50, 30, 40}, Case{60, 50, 30}, Case{40, 30, 30}, Case{40, 60, 30}}) {
        MTriangularPyramidEx t(c.s1, c.s2, c.s3, 50, true, "T");
        int const before = t.count();
        ASSERT_TRUE(t.drawAndLabelBaseHight(label("b")));
        auto* mark = dynamic_cast<MLineSegment*>(t.getElement(before));
        ASSERT_TRUE(mark);
        MLineSegment* side1 = t.getProjectedBase()->getSide(1);
        EXPECT_EQ(mark->getPoint1(), t.getProjectedBase()->getPoint(3));
        expectNear(mark->getPoint2(), side1->getPointAt(footFraction(c.s1, c.s2, c.s3)), 1e-6);
        if (c.s2 == c.s3)
            expectNear(mark->getPoint2(), side1->getMidpoint(), 1e-6);
    }
}

TEST(ExtendedPyramid, PolygonSideCountsNoDrawingCanShow)
{
    MPolygonPyramidEx pyramid(5, 100, 150, "P");
    MPyramid part(static_cast<MPyramid const&>(pyramid));
    for (unsigned sides : {0u, 1u, 2u, 101u, 2000000000u, 0xFFFFFFFFu}) {
        MPolygonPyramidEx loaded;
        loadBytes(loaded, storedBytes(part)
                              + RecordBytes().u32(1).u32(sides).f64(100).f64(150).u32(0).bytes());
        EXPECT_EQ(loaded.drawNet(label("s"), label("a"), label("h"), 0, nullptr), nullptr) << sides;
        EXPECT_EQ(loaded.drawNet(label("s"), label("a"), label("h"), 1, nullptr), nullptr) << sides;
        EXPECT_EQ(loaded.drawAndLabelApothem(label("a")), nullptr) << sides;
        EXPECT_EQ(loaded.labelBaseEdge(label("s")), nullptr) << sides;
        // What reads only the drawing still works.
        EXPECT_TRUE(loaded.drawAndLabelHeight(label("h"))) << sides;
    }
}

TEST(ExtendedPyramidArchive, FutureVersionOfThePyramidPart)
{
    MTriangularPyramidEx t(30, 40, 50, 40, true, "T");
    MShape shapePart(static_cast<MShape const&>(t));
    // The pyramid part at version 2, the own part as it should be.
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        shapePart.Serialize(ar);
        ar << 2u << 40.0 << 75.0;
        MPolygon(t.getBase()).Serialize(ar);
        ar << 1u << 30.0 << 40.0 << 50.0 << 40.0;
        ar.Close();
    }
    MTriangularPyramidEx loaded;
    EXPECT_THROW(loadBytes(loaded, bytes), MLoadingFutureVersionException);
    MPolygonPyramidEx polygon;
    EXPECT_THROW(loadBytes(polygon, bytes), MLoadingFutureVersionException);
    MRectangularPyramidEx rectangular;
    EXPECT_THROW(loadBytes(rectangular, bytes), MLoadingFutureVersionException);
}
