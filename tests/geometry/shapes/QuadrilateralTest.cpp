// Parallelograms and rhombi: vertices by value, archive records, mark-up and
// the look-alike tests; the random rhombus builders by their stated values.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "common/GeometryTestSupport.h"
#include "foundation/CObList.h"
#include "foundation/MException.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "geometry/elements/MSimplePolygon.h"
#include "geometry/elements/MLabel.h"
#include "geometry/shapes/MKite.h"
#include "geometry/shapes/MLineSegment.h"
#include "geometry/shapes/MParallelogram.h"
#include "geometry/shapes/MQuadrilateral.h"
#include "geometry/shapes/MRectangle.h"
#include "geometry/shapes/MTrapezoid.h"
#include "geometry/shapes/QuadrilateralBuilders.h"
#include "math/expression/MExpression.h"

namespace {

void expectVertices(MPolygon const& p, std::initializer_list<MPoint> points)
{
    ASSERT_EQ(p.getNumSides(), int(points.size()));
    int i = 1;
    for (MPoint const& q : points) {
        EXPECT_NEAR(p.getPoint(i).x, q.x, 1e-6) << "vertex " << i;
        EXPECT_NEAR(p.getPoint(i).y, q.y, 1e-6) << "vertex " << i;
        ++i;
    }
}

// The children of a side whose names hold the word, in order.
template <class T>
std::vector<T*> marksOn(MLineSegment* side, char const* word)
{
    std::vector<T*> found;
    for (MGeometryElement* e : side->elements())
        if (auto* t = dynamic_cast<T*>(e); t && e->getName().Find(word) >= 0)
            found.push_back(t);
    return found;
}

// Where along the side (0 to 1) the point projects.
double fractionAlong(MLineSegment* side, MPoint p)
{
    MVector const u(side->getPoint1(), side->getPoint2());
    MVector const w(side->getPoint1(), p);
    return (u.x * w.x + u.y * w.y) / (u.x * u.x + u.y * u.y);
}

MPoint centreOf(MSimplePolygon const& poly)
{
    MPoint c(0, 0);
    MPoint q;
    for (int i = 0; i < poly.pointCount(); ++i) {
        poly.getPoint(i, q);
        c.x += q.x / poly.pointCount();
        c.y += q.y / poly.pointCount();
    }
    return c;
}

} // namespace

TEST(Quadrilateral, ParallelogramAndRhombusVertices)
{
    double const r3 = std::sqrt(3.0);
    // Clockwise from the origin: up the slanted side, along the top, down.
    expectVertices(MParallelogram(500, 60, 300, "P"),
                   {MPoint(0, 0), MPoint(150, 150 * r3), MPoint(650, 150 * r3), MPoint(500, 0)});
    // From the height: sin(angle) = 150 / 300.
    expectVertices(MParallelogram(500, 150, 300, 0, "P"),
                   {MPoint(0, 0), MPoint(150 * r3, 150), MPoint(500 + 150 * r3, 150),
                    MPoint(500, 0)});

    MRhombus r(1000, 60, "R");
    EXPECT_EQ(r.getName(), CString("R"));
    EXPECT_EQ(r.getSide(2)->getBasicShape()->getName(), CString("R Side 2"));
    EXPECT_NEAR(r.getSideLength(), 1000, 1e-9);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_NEAR(r.getSide(i)->getLength(), 1000, 1e-9) << i;
        EXPECT_NEAR(r.getAngleMeasure(i), i % 2 ? 60 : 120, 1e-9) << i;
    }
    EXPECT_TRUE(r.pointIsInside(r.getCenter()));
    EXPECT_FALSE(r.isConcave());

    // Copies are deep and keep the class; the name-only form is empty.
    MRhombus copy(r);
    EXPECT_EQ(copy.getName(), CString("R"));
    copy.setPoint(2, MPoint(1, 1));
    EXPECT_NEAR(r.getPoint(2).x, 500, 1e-9);
    EXPECT_EQ(MRhombus("E").getNumSides(), 0);
    EXPECT_EQ(MRhombus("E").getSideLength(), 0);
}

TEST(Quadrilateral, ArchiveRecordsPutTheVersionInFront)
{
    MRhombus r(800, 70, "R");
    MPolygon const asPolygon(r);
    QByteArray const polygonRecord = storedBytes(const_cast<MPolygon&>(asPolygon));
    MParallelogram const p(800, 70, 800, "R");

    EXPECT_EQ(storedBytes(const_cast<MParallelogram&>(p)),
              RecordBytes().u32(1).raw(polygonRecord).bytes());
    // The rhombus record is the parallelogram's behind its own version.
    QByteArray const rhombusRecord = RecordBytes().u32(1).u32(1).raw(polygonRecord).bytes();
    EXPECT_EQ(storedBytes(r), rhombusRecord);

    MRhombus back;
    loadBytes(back, rhombusRecord);
    EXPECT_EQ(back.getName(), CString("R"));
    ASSERT_EQ(back.getNumSides(), 4);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(back.getPoint(i), r.getPoint(i));

    // A newer version of either level is refused before the rest is read.
    for (QByteArray const& newer : {RecordBytes().u32(2).u32(1).raw(polygonRecord).bytes(),
                                    RecordBytes().u32(1).u32(2).raw(polygonRecord).bytes()}) {
        MRhombus refused;
        EXPECT_THROW(loadBytes(refused, newer), MLoadingFutureVersionException);
    }

    // Inside a shape each figure comes back as its own class.
    MShape holder;
    holder.addElement(new MRhombus(r));
    holder.addElement(new MParallelogram(p));
    MShape loaded;
    loadBytes(loaded, storedBytes(holder));
    EXPECT_TRUE(dynamic_cast<MRhombus*>(loaded.getElement(0)));
    auto* second = dynamic_cast<MParallelogram*>(loaded.getElement(1));
    ASSERT_TRUE(second);
    EXPECT_FALSE(dynamic_cast<MRhombus*>(second));
    EXPECT_EQ(second->GetRuntimeClass()->m_className, CString("MParallelogram"));
}

TEST(Quadrilateral, RhombusMarksKeepTicksAndChevronsApart)
{
    MRhombus r(1000, 70, "R");
    r.markAsAppropriate(255);
    for (int i = 1; i <= 4; ++i) {
        MLineSegment* side = r.getSide(i);
        auto ticks = marksOn<MSimpleLineSegment>(side, " Tick ");
        auto chevrons = marksOn<MSimplePolygon>(side, " Mark ");
        ASSERT_EQ(ticks.size(), 1u) << i;
        ASSERT_EQ(chevrons.size(), 1u) << i;
        double const tickAt = fractionAlong(side, ticks[0]->getMidpoint());
        double const chevronAt = fractionAlong(side, centreOf(*chevrons[0]));
        EXPECT_NEAR(tickAt, i <= 2 ? 0.4 : 0.6, 1e-9) << i;
        EXPECT_NEAR(chevronAt, i <= 2 ? 0.6 : 0.4, 0.07) << i;
        EXPECT_EQ(chevrons[0]->style().colorRef(), 255u);
    }
    // Both chevrons of a parallel pair are the same figure moved along.
    for (auto [a, b] : {std::pair{1, 3}, {2, 4}}) {
        MSimplePolygon* ca = marksOn<MSimplePolygon>(r.getSide(a), " Mark ")[0];
        MSimplePolygon* cb = marksOn<MSimplePolygon>(r.getSide(b), " Mark ")[0];
        MPoint const oa = centreOf(*ca), ob = centreOf(*cb);
        MPoint pa, pb;
        for (int k = 0; k < ca->pointCount(); ++k) {
            ca->getPoint(k, pa);
            cb->getPoint(k, pb);
            EXPECT_NEAR(pa.x - oa.x, pb.x - ob.x, 1e-6);
            EXPECT_NEAR(pa.y - oa.y, pb.y - ob.y, 1e-6);
        }
    }
}

TEST(Quadrilateral, ParallelogramMarks)
{
    struct Case {
        double side;
        int useParallel;
        int ticks[4];
        int chevrons[4];
    };
    // Sides 1 and 3 are the slanted ones.
    for (Case c : {Case{300, 1, {0, 0, 0, 0}, {1, 2, 1, 2}}, Case{300, 0, {1, 2, 1, 2}, {0, 0, 0, 0}},
                   Case{500, 0, {1, 1, 1, 1}, {0, 0, 0, 0}}}) {
        MParallelogram p(500, 60, c.side, "P");
        p.markAsAppropriate(c.useParallel, 0);
        for (int i = 1; i <= 4; ++i) {
            EXPECT_EQ(int(marksOn<MSimpleLineSegment>(p.getSide(i), " Tick ").size()), c.ticks[i - 1]);
            EXPECT_EQ(int(marksOn<MSimplePolygon>(p.getSide(i), " Mark ").size()), c.chevrons[i - 1]);
        }
        // Arcs at the vertices unless chevrons were asked for.
        for (char const* arc : {"P Angle 1 Arc", "P Angle 2 Arc 2", "P Angle 3 Arc", "P Angle 4 Arc 2"})
            EXPECT_EQ(p.getElement(CString(arc), 0) != nullptr, !c.useParallel) << arc;
        EXPECT_FALSE(p.getElement(CString("P Angle 3 Arc 2"), 0));
    }

    MParallelogram q(500, 60, 300, "Q");
    q.tickSides(2, 0, false);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(marksOn<MSimpleLineSegment>(q.getSide(i), " Tick ").size(), i % 2 ? 3u : 2u);
    MRhombus r(400, 50, "R");
    r.tickSides(2, 0);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(marksOn<MSimpleLineSegment>(r.getSide(i), " Tick ").size(), 2u);
}

TEST(Quadrilateral, LooksLikeAMoreSpecialFigure)
{
    struct Case {
        double base, angle, side, percent;
        bool expected;
    };
    for (Case c : {Case{800, 95, 400, 0, true},     // within 7 degrees of a right angle
                   Case{800, 83.5, 400, 0, true},
                   Case{800, 82, 400, 0, false},
                   Case{510, 60, 500, 3, true},     // 10 < 15
                   Case{510, 60, 500, 1, false}}) { // 10 > 5
        MParallelogram p(c.base, c.angle, c.side, "P");
        EXPECT_EQ(p.looksLikeOtherQuadrilateral(c.percent), c.expected) << c.angle << " " << c.percent;
    }
    // A rhombus looks like a square when angle 1 is within 0.9 x percent.
    EXPECT_FALSE(MRhombus(500, 80, "R").looksLikeOtherQuadrilateral(10));
    EXPECT_TRUE(MRhombus(500, 80, "R").looksLikeOtherQuadrilateral(12));
    EXPECT_TRUE(MRhombus(500, 100, "R").looksLikeOtherQuadrilateral(12));
    EXPECT_FALSE(MRhombus(500, 60, "R").looksLikeOtherQuadrilateral(30));
}

TEST(Quadrilateral, RectanglesAndSquares)
{
    MRectangle r(300, 500, "R");
    expectVertices(r, {MPoint(0, 0), MPoint(0, 300), MPoint(500, 300), MPoint(500, 0)});
    EXPECT_EQ(r.getHeight(), 300);
    EXPECT_EQ(r.getWidth(), 500);
    // From coordinates the corners keep the given order.
    expectVertices(MRectangle(10, 40, 5, 25, "C"),
                   {MPoint(10, 5), MPoint(40, 5), MPoint(40, 25), MPoint(10, 25)});

    r.markAsAppropriate(0);
    for (int i = 1; i <= 4; ++i) {
        CString name;
        name.Format("R Angle %i Right Angle Bracket", i);
        EXPECT_TRUE(r.getElement(name, 0)) << i;
        EXPECT_EQ(marksOn<MSimpleLineSegment>(r.getSide(i), " Tick ").size(), i % 2 ? 1u : 2u);
    }
    MSquare sq(400, "S");
    EXPECT_EQ(sq.getSideLength(), 400);
    sq.markAsAppropriate(0);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(marksOn<MSimpleLineSegment>(sq.getSide(i), " Tick ").size(), 1u);
    EXPECT_TRUE(sq.getElement(CString("S Angle 4 Right Angle Bracket"), 0));

    // 300 by 310: 15.5 > 10 at 5 per cent, 9.3 < 10 at 3.
    EXPECT_TRUE(MRectangle(300, 310, "L").looksLikeOtherQuadrilateral(5));
    EXPECT_FALSE(MRectangle(300, 310, "L").looksLikeOtherQuadrilateral(3));
    EXPECT_TRUE(MRectangle(310, 300, "L").looksLikeOtherQuadrilateral(5));

    // Side labels sit outside, at the middle of each side.
    MRectangle box(300, 500, "B");
    MLabel const a("a", MPoint(0, 0), 68, "A");
    box.labelSides(a, a, a, a);
    std::unique_ptr<CObList> labels(box.getAllLabels());
    ASSERT_EQ(labels->GetCount(), 4);
    for (void* pos = labels->GetHeadPosition(); pos;)
        EXPECT_FALSE(box.pointIsInside(static_cast<MLabel*>(labels->GetNext(pos))->getAnchor()));
}

TEST(Quadrilateral, Trapezoids)
{
    MTrapezoid t(600, 60, 45, 200, 0.0, "T");
    expectVertices(t, {MPoint(0, 0), MPoint(115.470054, 200), MPoint(715.470054, 200),
                       MPoint(915.470054, 0)});
    EXPECT_NEAR(t.getAngleMeasure(1), 60, 1e-9);
    EXPECT_NEAR(t.getAngleMeasure(4), 45, 1e-9);
    EXPECT_NEAR(t.getAltitudeLength(), 200, 1e-9);
    // Obtuse angles lean the legs outward.
    MTrapezoid wide(600, 120, 100, 200, 0.0, "W");
    EXPECT_NEAR(wide.getAngleMeasure(1), 120, 1e-9);
    EXPECT_NEAR(wide.getAngleMeasure(4), 100, 1e-9);
    for (double bad : {0.0, 180.0}) {
        EXPECT_EQ(MTrapezoid(600, bad, 45, 200, 0.0, "T").getNumSides(), 0);
        EXPECT_EQ(MTrapezoid(600, 60, bad, 200, 0.0, "T").getNumSides(), 0);
    }

    // From four sides: the base angle is arccos 0.6.
    MTrapezoid sides(500, 400, 500, 1000, 0, 0, "S");
    expectVertices(sides, {MPoint(0, 0), MPoint(300, 400), MPoint(700, 400), MPoint(1000, 0)});
    MTrapezoid flipped(500, 1000, 500, 400, 0, 0, "F");
    EXPECT_NEAR(flipped.getSide(3)->getLength(), 500, 1e-9);
    EXPECT_NEAR(flipped.getAngleMeasure(1), 180 - std::acos(0.6) * 180 / M_PI, 1e-9);
    // Equal bases or legs that cannot meet give no trapezoid.
    EXPECT_EQ(MTrapezoid(500, 400, 500, 400, 0, 0, "E").getNumSides(), 0);
    EXPECT_EQ(MTrapezoid(100, 400, 900, 1000, 0, 0, "E").getNumSides(), 0);

    // From the height: sin(angle) = 300 / 600.
    MTrapezoid h(1000, 300, 600, 400, 0, "H");
    EXPECT_NEAR(h.getAngleMeasure(1), 30, 1e-9);

    EXPECT_NEAR(getIsoscelesTrapezoidAngle(1000, 400, 400), std::atan(400.0 / 300) * 180 / M_PI, 1e-9);
    EXPECT_NEAR(getIsoscelesTrapezoidAngle(400, 400, 1000), 126.8698976, 1e-6);
    EXPECT_EQ(getIsoscelesTrapezoidAngle(500, 400, 500), 90);

    EXPECT_TRUE(sides.looksLikeIsoscelesTrapezoid(1));
    EXPECT_FALSE(t.looksLikeIsoscelesTrapezoid(5));
    EXPECT_TRUE(MTrapezoid(600, 85, 95, 200, 0.0, "R").looksLikeOtherQuadrilateral(6));
    EXPECT_FALSE(MTrapezoid(600, 85, 95, 200, 0.0, "R").looksLikeOtherQuadrilateral(5));

    sides.markAsAppropriate(0);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(marksOn<MSimplePolygon>(sides.getSide(i), " Mark ").size(), i % 2 ? 0u : 1u);
    MLineSegment* mid = sides.addMidsegment();
    ASSERT_TRUE(mid);
    EXPECT_EQ(mid->getPoint1(), MPoint(150, 200));
    EXPECT_EQ(mid->getPoint2(), MPoint(850, 200));
    int const before = sides.count();
    sides.addDiagonals();
    EXPECT_EQ(sides.count(), before + 2);
    EXPECT_EQ(sides.getNumSides(), 4);
}

TEST(Quadrilateral, Kites)
{
    MKite k(90, 100, 105, "K");
    expectVertices(k, {MPoint(0, 0), MPoint(0, 100), MPoint(136.6025404, 136.6025404), MPoint(100, 0)});
    EXPECT_NEAR(k.getAngleMeasure(3), 60, 1e-9);
    EXPECT_NEAR(k.getSide(2)->getLength(), 141.4213562, 1e-6);
    EXPECT_NEAR(k.getSide(3)->getLength(), 141.4213562, 1e-6);
    EXPECT_NEAR(k.getDiagonalLength(1), dist(k.getPoint(1), k.getPoint(3)), 1e-9);
    EXPECT_NEAR(k.getDiagonalLength(2), dist(k.getPoint(2), k.getPoint(4)), 1e-9);
    EXPECT_EQ(k.getDiagonalLength(3), 0);
    // A fourth angle of 0 or 180 or more gives no kite.
    EXPECT_EQ(MKite(120, 100, 120, "K").getNumSides(), 0);
    EXPECT_EQ(MKite(20, 100, 80, "K").getNumSides(), 0);

    // From the diagonals 300 and 200 crossing 100 from the apex.
    MKite d(300, 200, 100, 0, 0, "D");
    ASSERT_EQ(d.getNumSides(), 4);
    EXPECT_NEAR(d.getAngleMeasure(1), 90, 1e-9);
    EXPECT_NEAR(d.getSide(1)->getLength(), 141.4213562, 1e-6);
    EXPECT_NEAR(d.getAngleMeasure(2), 108.4349488, 1e-6);
    EXPECT_NEAR(d.getDiagonalLength(1), 300, 1e-9);
    EXPECT_NEAR(d.getDiagonalLength(2), 200, 1e-9);

    // From two sides: the far sides come out as given.
    MKite s(60, 500, 400, 0, "S");
    ASSERT_EQ(s.getNumSides(), 4);
    EXPECT_NEAR(s.getSide(1)->getLength(), 500, 1e-9);
    EXPECT_NEAR(s.getSide(2)->getLength(), 400, 1e-9);
    EXPECT_FALSE(s.isConcave());
    EXPECT_EQ(MKite(180, 500, 400, 0, "S").getNumSides(), 0);
    EXPECT_EQ(MKite(120, 500, 100, 0, "S").getNumSides(), 0); // far side too short

    MLineSegment* axis = k.addDiagonal(1);
    MLineSegment* cross = k.addDiagonal(2);
    ASSERT_TRUE(axis && cross);
    EXPECT_EQ(cross->getBasicShape()->getName(), CString("K First Diagonal"));
    EXPECT_EQ(cross->getBasicShape()->style().style(), 4353);
    EXPECT_EQ(cross->getBasicShape()->style().colorRef(), 255u);
    EXPECT_EQ(axis->getPoint2(), k.getPoint(3));
    EXPECT_EQ(k.addDiagonal(3), nullptr);

    k.tickSides(1, 0, false);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(marksOn<MSimpleLineSegment>(k.getSide(i), " Tick ").size(), i == 1 || i == 4 ? 2u : 1u);
    EXPECT_TRUE(MKite(90, 100, 90, "R").looksLikeOtherQuadrilateral(1)); // a square
    EXPECT_FALSE(k.looksLikeOtherQuadrilateral(5));
}

TEST(Quadrilateral, GeneralQuadrilateral)
{
    expectVertices(MQuadrilateral(1000, 500, 90, 90, 90, "Q"),
                   {MPoint(0, 0), MPoint(0, 500), MPoint(1000, 500), MPoint(1000, 0)});
    EXPECT_EQ(MQuadrilateral(1000, 500, 120, 120, 120, "Q").getNumSides(), 0);
    MQuadrilateral q(1000, 600, 80, 100, 70, "Q");
    ASSERT_EQ(q.getNumSides(), 4);
    for (auto [i, m] : {std::pair{1, 80.0}, {2, 100.0}, {3, 110.0}, {4, 70.0}})
        EXPECT_NEAR(q.getAngleMeasure(i), m, 1e-9) << i;
    // 80 + 100 is exactly supplementary: a pair of parallel sides.
    EXPECT_TRUE(q.looksLikeOtherQuadrilateral(1));
    MQuadrilateral odd(1000, 600, 75, 115, 60, "O");
    EXPECT_FALSE(odd.looksLikeOtherQuadrilateral(1));
    EXPECT_TRUE(odd.looksLikeOtherQuadrilateral(20));
}

TEST(Quadrilateral, CopiesInsideShapesKeepTheirClass)
{
    MShape holder("H");
    holder.addElement(MSquare(100, "S"));
    holder.addElement(MRhombus(100, 70, "R"));
    holder.addElement(MTrapezoid(600, 60, 45, 200, 0.0, "T"));
    holder.addElement(new MKite(90, 100, 105, "K"));
    holder.addElement(new MQuadrilateral(1000, 500, 90, 90, 90, "Q"));
    MShape copy(holder);
    EXPECT_TRUE(dynamic_cast<MSquare*>(copy.getElement(0)));
    EXPECT_TRUE(dynamic_cast<MRhombus*>(copy.getElement(1)));
    EXPECT_TRUE(dynamic_cast<MTrapezoid*>(copy.getElement(2)));
    EXPECT_TRUE(dynamic_cast<MKite*>(copy.getElement(3)));
    EXPECT_TRUE(dynamic_cast<MQuadrilateral*>(copy.getElement(4)));
    MShape loaded;
    loadBytes(loaded, storedBytes(copy));
    EXPECT_TRUE(dynamic_cast<MSquare*>(loaded.getElement(0)));
    EXPECT_TRUE(dynamic_cast<MKite*>(loaded.getElement(3)));
    EXPECT_EQ(static_cast<MPolygon*>(loaded.getElement(4))->getPoint(3), MPoint(1000, 500));
    // The square's record nests the rectangle's.
    MSquare sq(100, "S");
    MRectangle const rect(sq);
    EXPECT_EQ(storedBytes(sq), RecordBytes().u32(1).raw(storedBytes(const_cast<MRectangle&>(rect))).bytes());
}

TEST(QuadrilateralBuilders, RandomRhombusStaysWithinItsLimits)
{
    std::srand(11);
    for (int i = 0; i < 300; ++i) {
        std::unique_ptr<MRhombus> r(createRandomRhombus(30, 120, 800, 2000, false, false));
        ASSERT_TRUE(r);
        double const side = r->getSideLength();
        EXPECT_NEAR(side / 50, std::round(side / 50), 1e-9) << side;
        EXPECT_GE(side, 800 - 1e-6);
        EXPECT_LE(side, 2000 + 1e-6);
        // The neighbouring angle must also be within 30 to 120.
        double const a = r->getAngleMeasure(1);
        EXPECT_GE(a, 60 - 1e-6);
        EXPECT_LE(a, 120 + 1e-6);
        EXPECT_NEAR(a, std::round(a), 1e-6);
        EXPECT_TRUE(r->getName().IsEmpty());

        std::unique_ptr<MRhombus> even(createRandomRhombus(30, 120, 800, 2000, true, true));
        ASSERT_TRUE(even);
        int const e = int(std::lround(even->getAngleMeasure(1)));
        EXPECT_EQ(e % 2, 0) << e;
        EXPECT_TRUE(e < 86 || e > 94) << e;
    }
    // Four angles of at least 100 cannot close: the builder gives up.
    EXPECT_EQ(createRandomRhombus(100, 170, 800, 2000, false, false), nullptr);
}

TEST(QuadrilateralBuilders, MeasureSets)
{
    std::srand(5);
    int angles[4], lengths[4];
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(setPotentialQuadrilateralMeasures(angles, lengths, 30, 120, 810, 2000));
        EXPECT_EQ(angles[0] + angles[1] + angles[2] + angles[3], 360);
        EXPECT_GE(angles[3], 30);
        EXPECT_LE(angles[3], 120);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(lengths[k] % 50, 0);
            // Whole-number division: 810 / 50 is 16, so 800 can come up.
            EXPECT_GE(lengths[k], 800);
            EXPECT_LE(lengths[k], 2000);
        }
    }
}

TEST(QuadrilateralBuilders, RhombusOfPerfectRightTriangles)
{
    std::srand(17);
    for (int minSide : {1, 500, 997}) {
        for (int i = 0; i < 100; ++i) {
            int a = 0, b = 0, c = 0;
            double half = 0;
            std::unique_ptr<MRhombus> r(
                createRandomRhombusWithPerfectRightTriangles(a, b, c, half, minSide));
            ASSERT_TRUE(r);
            EXPECT_EQ(a * a + b * b, c * c);
            EXPECT_LE(c, 30);
            EXPECT_NEAR(half, std::atan(double(a) / b) * 180 / M_PI, 1e-12);
            // The side: the smallest multiple of the hypotenuse not below minSide.
            double const side = r->getSideLength();
            int const k = int(std::lround(side / c));
            EXPECT_NEAR(side, k * c, 1e-9);
            EXPECT_GE(k * c, minSide);
            EXPECT_TRUE(k == 1 || (k - 1) * c < minSide);
            EXPECT_NEAR(r->getAngleMeasure(1), 2 * half, 1e-9);
            // Half-diagonals are the scaled legs: legB along the V1 axis.
            EXPECT_NEAR(dist(r->getPoint(1), r->getPoint(3)), 2.0 * k * b, 1e-6);
            EXPECT_NEAR(dist(r->getPoint(2), r->getPoint(4)), 2.0 * k * a, 1e-6);
        }
    }
}

TEST(QuadrilateralBuilders, RhombusOfSpecialTriangles)
{
    std::srand(23);
    for (int minSide : {1, 100, 1000}) {
        for (int i = 0; i < 60; ++i) {
            MExpression s, l, h;
            int half = 0;
            std::unique_ptr<MRhombus> r(createRandomRhombusWithSpecialTriangles(s, l, h, half, minSide));
            ASSERT_TRUE(r);
            EXPECT_EQ(half, 30);
            double d = 0, ld = 0, hd = 0;
            ASSERT_TRUE(s.asDecimal(d, 'x', 0));
            ASSERT_TRUE(l.asDecimal(ld, 'x', 0));
            ASSERT_TRUE(h.asDecimal(hd, 'x', 0));
            EXPECT_GE(d, 3);
            EXPECT_LE(d, 15);
            EXPECT_EQ(d, std::round(d));
            EXPECT_NEAR(ld, d * std::sqrt(3.0), 1e-9);
            EXPECT_EQ(hd, 2 * d);
            double const side = r->getSideLength();
            int const k = int(std::lround(side / (2 * d)));
            EXPECT_NEAR(side, 2 * d * k, 1e-9);
            EXPECT_GE(side, minSide);
            EXPECT_TRUE(k == 1 || (k - 1) * 2 * d < minSide);
            EXPECT_NEAR(r->getAngleMeasure(1), 60, 1e-9);
            EXPECT_NEAR(dist(r->getPoint(2), r->getPoint(4)), 2 * d * k, 1e-6);
            EXPECT_NEAR(dist(r->getPoint(1), r->getPoint(3)), 2 * ld * k, 1e-6);
        }
    }
}

TEST(QuadrilateralBuilders, FormTests)
{
    struct Trap { double top, a1, a4, height; bool ok; };
    for (Trap c : {Trap{600, 60, 45, 200, true}, Trap{600, 0, 45, 200, false},
                   Trap{600, 60, 180, 200, false}, Trap{600, 120, 120, 200, true},
                   Trap{100, 120, 120, 200, false}}) // the bottom base would be negative
        EXPECT_EQ(canFormTrapezoid(c.top, c.a1, c.a4, c.height), c.ok) << c.top << " " << c.a1;

    struct Quad { double bottom, left, a1, a2, a4; bool ok; };
    for (Quad c : {Quad{1000, 500, 90, 90, 90, true}, Quad{1000, 500, 120, 120, 120, false},
                   Quad{1000, 500, 90, 60, 60, false},   // V3 falls inside the triangle V1 V2 V4
                   Quad{1000, 500, 90, 70, 110, true}})
        EXPECT_EQ(canFormQuadrilateral(c.bottom, c.left, c.a1, c.a2, c.a4), c.ok) << c.a2 << " " << c.a4;

    EXPECT_TRUE(canFormKite(90, 100, 105));
    EXPECT_FALSE(canFormKite(120, 100, 120));
    EXPECT_FALSE(canFormKite(0, 100, 90));
    EXPECT_FALSE(canFormKite(90, 100, 30)); // 180 left at V3
}

TEST(QuadrilateralBuilders, FiguresByLimitsStayWithinThem)
{
    std::srand(31);
    for (int i = 0; i < 60; ++i) {
        std::unique_ptr<MTrapezoid> t(createRandomTrapezoidByAngles(30, 120, 800, 2000));
        ASSERT_TRUE(t);
        EXPECT_TRUE(t->measuresAreWithinLimits(30, 120, 800, 2000));
        EXPECT_NEAR(t->getPoint(2).y, t->getPoint(3).y, 1e-9);
        EXPECT_FALSE(t->looksLikeOtherQuadrilateral(0.001) && t->getAngleMeasure(1) == 90);

        std::unique_ptr<MTrapezoid> iso(createRandomIsoscelesTrapezoidByAngles(30, 120, 800, 2000));
        ASSERT_TRUE(iso);
        EXPECT_TRUE(iso->measuresAreWithinLimits(30, 120, 800, 2000));
        EXPECT_NEAR(iso->getSide(1)->getLength(), iso->getSide(3)->getLength(), 1e-6);

        std::unique_ptr<MParallelogram> p(createRandomParallelogram(30, 120, 800, 2000));
        ASSERT_TRUE(p);
        EXPECT_TRUE(p->measuresAreWithinLimits(30, 120, 800, 2000));

        std::unique_ptr<MQuadrilateral> q(createRandomQuadrilateralByAngles(30, 120, 800, 2000));
        ASSERT_TRUE(q);
        EXPECT_TRUE(q->measuresAreWithinLimits(30, 120, 800, 2000));
        EXPECT_FALSE(q->isConcave());

        std::unique_ptr<MKite> k(createRandomKiteByAngles(30, 120, 800, 2000, true));
        ASSERT_TRUE(k);
        EXPECT_TRUE(k->measuresAreWithinLimits(30, 120, 800, 2000));
        EXPECT_EQ(std::lround(k->getAngleMeasure(1)) % 2, 0);
        EXPECT_NEAR(k->getSide(1)->getLength(), k->getSide(4)->getLength(), 1e-6);
        EXPECT_NEAR(k->getSide(2)->getLength(), k->getSide(3)->getLength(), 1e-6);
    }
    // Limits that no figure meets end in null rather than a endless loop.
    EXPECT_EQ(createRandomTrapezoidByAngles(100, 170, 800, 2000), nullptr);
    EXPECT_EQ(createRandomKiteByAngles(100, 170, 800, 2000, false), nullptr);
}

TEST(QuadrilateralBuilders, FiguresBySteps)
{
    std::srand(37);
    for (int i = 0; i < 300; ++i) {
        // Bases can differ by more than the leg: any angle from 1 then fits.
        std::unique_ptr<MTrapezoid> t(createRandomTrapezoidBySides(100, 1000, 100, "T"));
        ASSERT_EQ(t->getNumSides(), 4);
        EXPECT_EQ(t->getName(), CString("T"));
        double const a = t->getAngleMeasure(1);
        EXPECT_GE(a, 1 - 1e-9);
        EXPECT_LE(a, 90 + 1e-9);
        EXPECT_LE(t->getPoint(3).x, t->getPoint(4).x + 1e-6);
        for (int s : {1, 2, 4})
            EXPECT_NEAR(std::fmod(t->getSide(s)->getLength() + 1e-7, 100), 0, 1e-6) << s;

        std::unique_ptr<MKite> k(createRandomKiteBySides(100, 1000, 50, "K"));
        ASSERT_TRUE(k);
        ASSERT_EQ(k->getNumSides(), 4);
        double const apex = k->getSide(1)->getLength();
        double const far = k->getSide(2)->getLength();
        EXPECT_GT(apex, far);
        EXPECT_NEAR(std::fmod(apex + 1e-7, 50), 0, 1e-6);
        EXPECT_NEAR(std::fmod(far + 1e-7, 50), 0, 1e-6);
        EXPECT_GE(k->getAngleMeasure(1), 15 - 1e-9);

        std::unique_ptr<MParallelogram> p(createRandomParallelogram(100, 1000, 100, 30, 150, 15, "P"));
        EXPECT_NEAR(std::fmod(p->getAngleMeasure(1) + 1e-7, 15), 0, 1e-6);
    }
    // Equal lengths give no kite whose apex pair is the longer.
    EXPECT_EQ(createRandomKiteBySides(500, 500, 100, "K"), nullptr);
}

TEST(QuadrilateralBuilders, KitesOfRightTriangles)
{
    std::srand(41);
    for (int minSize : {1, 400}) {
        for (int i = 0; i < 60; ++i) {
            int a = 0, b = 0, c = 0, far = 0;
            double half = 0;
            std::unique_ptr<MKite> k(createRandomKiteWithPerfectRightTriangles(a, b, c, half, far, minSize));
            ASSERT_TRUE(k);
            ASSERT_EQ(k->getNumSides(), 4);
            EXPECT_EQ(a * a + b * b, c * c);
            EXPECT_GT(far, b);
            EXPECT_LE(far, b + b / 2 + 1);
            EXPECT_NEAR(half, std::atan(double(a) / b) * 180 / M_PI, 1e-12);
            int const s = int(std::lround(k->getSide(1)->getLength() / c));
            EXPECT_NEAR(k->getSide(1)->getLength(), s * c, 1e-6);
            EXPECT_TRUE(s * c >= minSize && (s == 1 || (s - 1) * c < minSize));
            EXPECT_NEAR(k->getAngleMeasure(1), 2 * half, 1e-9);
            EXPECT_NEAR(k->getSide(2)->getLength(), s * std::hypot(a, far), 1e-6);

            MExpression sl, ll, h, fl;
            int half30 = 0;
            std::unique_ptr<MKite> sk(createRandomKiteWithSpecialTriangles(sl, ll, h, half30, fl, minSize));
            ASSERT_TRUE(sk);
            ASSERT_EQ(sk->getNumSides(), 4);
            EXPECT_EQ(half30, 30);
            double d = 0, lv = 0, hv = 0, fv = 0;
            ASSERT_TRUE(sl.asDecimal(d, 'x', 0) && ll.asDecimal(lv, 'x', 0) && h.asDecimal(hv, 'x', 0) &&
                        fl.asDecimal(fv, 'x', 0));
            EXPECT_NEAR(lv, d * std::sqrt(3.0), 1e-9);
            EXPECT_EQ(hv, 2 * d);
            double const j = fv / std::sqrt(3.0) - d;
            EXPECT_NEAR(j, std::round(j), 1e-9);
            EXPECT_TRUE(j > 0.5 && j < 5.5) << j;
            EXPECT_NEAR(sk->getAngleMeasure(1), 60, 1e-9);
            int const m = int(std::lround(sk->getSide(1)->getLength() / hv));
            EXPECT_NEAR(sk->getSide(1)->getLength(), m * hv, 1e-6);
            EXPECT_TRUE(m * hv >= minSize && (m == 1 || (m - 1) * hv < minSize));
            EXPECT_NEAR(sk->getSide(2)->getLength(), m * std::hypot(d, fv), 1e-6);
        }
    }
}
