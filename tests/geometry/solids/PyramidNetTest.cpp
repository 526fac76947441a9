// The pyramids' nets by value: the base-centred and fan layouts of the
// rectangular and polygon pyramids, the triangular pyramid's faces from
// the true edge lengths, marks, labels, layout codes and descriptions.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "common/GeometryTestSupport.h"
#include "geometry/elements/MLabel.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "geometry/elements/MSimplePolygon.h"
#include "geometry/shapes/MLineSegment.h"
#include "geometry/shapes/MRectangle.h"
#include "geometry/shapes/MTriangle.h"
#include "geometry/solids/MPolygonPyramidEx.h"
#include "geometry/solids/MRectangularPyramidEx.h"
#include "geometry/solids/MTriangularPyramidEx.h"
#include "SolidTestSupport.h"

namespace {

MLabel label(char const* text)
{
    return MLabel(text, MPoint(0, 0), 68, CString());
}

void expectNear(MPoint const& got, MPoint const& want, double tol)
{
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
}

// The end points of the loose lines of a shape, in order.
std::vector<MPoint> lineEnds(MShape& s)
{
    std::vector<MPoint> ends;
    for (int i = 0; i < s.count(); ++i)
        if (auto* line = dynamic_cast<MSimpleLineSegment*>(s.getElement(i))) {
            ends.push_back(line->p1);
            ends.push_back(line->p2);
        }
    return ends;
}

double degrees(double radians)
{
    return radians * 180 / M_PI;
}

} // namespace

TEST(RectangularPyramidNet, BaseInTheMiddle)
{
    MRectangularPyramidEx pyramid(100, 60, 80, true, "R");
    double const sW = std::sqrt(80.0 * 80 + 30 * 30);
    double const sL = std::sqrt(80.0 * 80 + 50 * 50);
    EXPECT_NEAR(sW, 85.44, 0.005);
    EXPECT_NEAR(sL, 94.34, 0.005);
    MShape* outline = nullptr;
    std::unique_ptr<MShape> net(
        pyramid.drawNet(label("l"), label("w"), label("s"), label("t"), 0, &outline, false));
    std::unique_ptr<MShape> faces(outline);
    ASSERT_EQ(net->count(), 1);
    auto* r = dynamic_cast<MRectangle*>(net->getElement(0));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->getPoint(3), MPoint(60, 100));
    // Eight lines: corners 1, 2 to the side-1 apex, 3, 4 to side 3's, 2, 3
    // to side 2's and 4, 1 to side 4's.
    std::vector<MPoint> const ends = lineEnds(*r);
    ASSERT_EQ(ends.size(), 16u);
    MPoint const apexes[] = {{-sW, 50}, {60 + sW, 50}, {30, 100 + sL}, {30, -sL}};
    int const corners[] = {1, 2, 3, 4, 2, 3, 4, 1};
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(ends[2 * k], r->getPoint(corners[k])) << k;
        expectNear(ends[2 * k + 1], apexes[k / 2], 1e-9);
    }
    expectNear(apexes[0], MPoint(-85.44, 50), 0.005);
    expectNear(apexes[2], MPoint(30, 194.34), 0.005);

    // Outside labels on sides 3 and 4, two marks with brackets.
    EXPECT_TRUE(r->getSide(3)->findElementsByType<MLabel>().size() == 1);
    EXPECT_TRUE(r->getSide(4)->findElementsByType<MLabel>().size() == 1);
    QList<MLineSegment*> const marks = r->findElementsByType<MLineSegment>().mid(4);
    ASSERT_EQ(marks.size(), 2);
    EXPECT_EQ(marks[0]->getPoint1(), r->getSide(1)->getMidpoint());
    expectNear(marks[0]->getPoint2(), apexes[0], 1e-9);
    EXPECT_TRUE(hasMarkingStyle(marks[0]->getBasicShape()));
    expectNear(marks[1]->getPoint2(), apexes[2], 1e-9);
    EXPECT_EQ(faces->findElementsByType<MLabel>().size(), 0);

    std::unique_ptr<MShape> inside(
        pyramid.drawNet(label("l"), label("w"), MLabel(), MLabel(), 0, nullptr, true));
    auto* ri = dynamic_cast<MRectangle*>(inside->getElement(0));
    MLabel* lengthLabel = ri->getSide(1)->findElementsByType<MLabel>().first();
    EXPECT_GT(lengthLabel->getAnchor().x, 0);
    EXPECT_EQ(ri->getSide(2)->findElementsByType<MLabel>().size(), 1);
    EXPECT_EQ(ri->findElementsByType<MLineSegment>().size(), 4);
}

TEST(RectangularPyramidNet, FacesFannedAroundTheApex)
{
    MRectangularPyramidEx pyramid(100, 60, 80, true, "R");
    double const sW = std::sqrt(80.0 * 80 + 30 * 30);
    double const sL = std::sqrt(80.0 * 80 + 50 * 50);
    EXPECT_NEAR(degrees(std::atan(100 / (2 * sW))), 30.34, 0.005);
    EXPECT_NEAR(degrees(std::atan(60 / (2 * sL))), 17.64, 0.005);
    std::unique_ptr<MShape> net(
        pyramid.drawNet(label("l"), label("w"), label("s"), label("t"), 1, nullptr, false));
    // The lines from the apex end at the five fan points, in order.
    MPoint const fan[] = {
        {-20.1, -96.9}, {-94.3, -30.0}, {-94.3, 30.0}, {-20.1, 96.9}, {39.6, 90.7}};
    std::vector<MPoint> const ends = lineEnds(*net);
    ASSERT_EQ(ends.size(), 18u);
    expectNear(ends[1], fan[0], 0.05);
    expectNear(ends[3], fan[1], 0.05);
    for (int k = 2; k <= 4; ++k)
        expectNear(ends[6 + 4 * (k - 2) + 1], fan[k], 0.05);
    auto* r = dynamic_cast<MRectangle*>(net->getElement(net->count() - 1));
    ASSERT_TRUE(r);
    MPoint const corners[] = {{-194.3, 30.0}, {-94.3, 30.0}, {-94.3, -30.0}, {-194.3, -30.0}};
    for (int i = 1; i <= 4; ++i)
        expectNear(r->getPoint(i), corners[i - 1], 0.05);
    // The straight arrow carries the slant height over a length side.
    MLineSegment* arrow = r->findElementsByType<MLineSegment>().last();
    EXPECT_EQ(arrow->findElementsByType<MLabel>().size(), 1);
    EXPECT_EQ(arrow->findElementsByType<MSimplePolygon>().size(), 1);
}

TEST(PolygonPyramidNet, SquareFanWithTheBaseOnFaceOne)
{
    MPolygonPyramidEx pyramid(4, 100, 100, "P");
    double const s = std::sqrt(100.0 * 100 + 50 * 50);
    EXPECT_NEAR(degrees(std::atan(100 / (2 * s))), 24.09, 0.005);
    EXPECT_NEAR(std::sqrt(s * s + 2500), 122.47, 0.005);
    SeededRandom seeded(23);
    bool found = false;
    for (int i = 0; i < 60 && !found; ++i) {
        MShape* outline = nullptr;
        std::unique_ptr<MShape> net(
            pyramid.drawNet(label("s"), label("a"), label("h"), 1, &outline));
        std::unique_ptr<MShape> faces(outline);
        auto* square = dynamic_cast<MPolygon*>(net->getElement(net->count() - 1));
        ASSERT_TRUE(square);
        if (dist(square->getPoint(4), MPoint(-122.47, 0)) > 0.01)
            continue;
        found = true;
        MPoint const want[] = {{-213.8, 40.8}, {-172.9, 132.1}, {-81.6, 91.3}, {-122.5, 0.0}};
        for (int k = 1; k <= 4; ++k)
            expectNear(square->getPoint(k), want[k - 1], 0.05);
        // Face 3 carries the slant height's mark, from the apex.
        QList<MLineSegment*> const marks = net->findElementsByType<MLineSegment>();
        ASSERT_FALSE(marks.isEmpty());
        EXPECT_EQ(marks.first()->getPoint1(), MPoint(0, 0));
        EXPECT_TRUE(hasMarkingStyle(marks.first()->getBasicShape()));
        EXPECT_EQ(faces->findElementsByType<MLabel>().size(), 0);
        EXPECT_TRUE(faces->findElementsByType<MLineSegment>().size() == 4); // the square's sides
    }
    EXPECT_TRUE(found);
}

TEST(PolygonPyramidNet, BaseInTheMiddle)
{
    MPolygonPyramidEx pyramid(6, 100, 120, "P");
    std::unique_ptr<MShape> net(pyramid.drawNet(label("s"), label("a"), label("h"), 0, nullptr));
    auto* p = dynamic_cast<MPolygon*>(net->getElement(0));
    ASSERT_TRUE(p);
    double const r = 50 * std::sqrt(3.0);
    double const slant = std::sqrt(120.0 * 120 + r * r);
    // Each face line joins a base vertex to its face's apex image, the
    // slant height straight out from the side's middle.
    QList<MLineSegment*> const parts = p->findElementsByType<MLineSegment>();
    for (int k = 1; k <= 6; ++k) {
        MLineSegment* toApex = parts[6 + 2 * (k - 1)];
        MLineSegment* side = p->getSide(k);
        EXPECT_EQ(toApex->getPoint1(), side->getPoint1());
        MPoint const apex = side->getMidpoint() + side->asUnitVector().rotate(90) * slant;
        expectNear(toApex->getPoint2(), apex, 1e-9);
    }
    // The apothem from the centre to the middle of side 6, with its dot.
    MLineSegment* apothem = parts.last();
    EXPECT_EQ(apothem->getPoint1(), p->getCenter());
    EXPECT_NEAR(apothem->getLength(), r, 1e-9);
    EXPECT_EQ(p->getSide(5)->findElementsByType<MLabel>().size(), 1);
}

TEST(TriangularPyramidNet, FacesFromTheTrueEdges)
{
    // Regular: three congruent faces, every lateral edge sqrt(100^2 + 100^2 / 3).
    MTriangularPyramidEx regular(100, 100, 100, 100, true, "T");
    std::unique_ptr<MShape> net(regular.drawNet(MLabel(), MLabel(), MLabel(), MLabel(), MLabel(),
                                                MLabel(), MLabel(), 0, nullptr));
    auto* base = dynamic_cast<MTriangle*>(net->getElement(0));
    ASSERT_TRUE(base);
    // Side 2 runs left to right along the top.
    EXPECT_NEAR(base->getPoint(2).y, base->getPoint(3).y, 1e-9);
    EXPECT_LT(base->getPoint(2).x, base->getPoint(3).x);
    double const edge = std::sqrt(10000 + 10000 / 3.0);
    EXPECT_NEAR(edge, 115.47, 0.005);
    for (int k = 1; k <= 3; ++k) {
        auto* face = dynamic_cast<MTriangle*>(base->getElement(2 + k));
        ASSERT_TRUE(face) << k;
        EXPECT_NEAR(dist(face->getPoint(1), face->getPoint(2)), edge, 1e-9) << k;
        EXPECT_NEAR(dist(face->getPoint(1), face->getPoint(3)), edge, 1e-9) << k;
        // Outside the base, across side k.
        EXPECT_TRUE(base->getSide(k)->isOnLeftSide(face->getPoint(1))) << k;
    }

    // 30, 40, 50 at height 40: each face has the base side and the true
    // edges at its two ends.
    MTriangularPyramidEx t(30, 40, 50, 40, true, "T");
    MLabel const none;
    std::unique_ptr<MShape> other(t.drawNet(none, none, none, none, none, none, none, 0, nullptr));
    auto* b = dynamic_cast<MTriangle*>(other->getElement(0));
    MPoint const c = b->getCenter();
    auto trueEdge = [&](int k) { return std::sqrt(1600 + distSquared(c, b->getPoint(k))); };
    double const sides[] = {30, 40, 50};
    double angles[3];
    for (int k = 1; k <= 3; ++k) {
        auto* face = dynamic_cast<MTriangle*>(b->getElement(2 + k));
        int const next = k % 3 + 1;
        EXPECT_NEAR(dist(face->getPoint(2), face->getPoint(3)), sides[k - 1], 1e-9);
        EXPECT_NEAR(dist(face->getPoint(1), b->getPoint(k)), trueEdge(k), 1e-9);
        EXPECT_NEAR(dist(face->getPoint(1), b->getPoint(next)), trueEdge(next), 1e-9);
        angles[k - 1] = face->getAngleMeasure(3);
    }
    EXPECT_FALSE(std::abs(angles[0] - angles[1]) < 1e-6 || std::abs(angles[1] - angles[2]) < 1e-6);
}

TEST(TriangularPyramidNet, LabelsMovesAndTheBaseHeight)
{
    MTriangularPyramidEx t(600, 500, 400, 400, true, "T");
    std::unique_ptr<MShape> net(t.drawNet(label("a"), label("b"), label("c"), label("s"), MLabel(),
                                          MLabel(), label("h"), 0, nullptr));
    auto* base = dynamic_cast<MTriangle*>(net->getElement(0));
    // Label 1 goes inside once its face's slant height is labelled.
    MLabel* first = base->getSide(1)->findElementsByType<MLabel>().first();
    EXPECT_TRUE(base->pointIsInside(first->getAnchor()));
    MLabel* second = base->getSide(2)->findElementsByType<MLabel>().first();
    EXPECT_FALSE(base->pointIsInside(second->getAnchor()));
    // The base's height from vertex 3 meets side 1 at a right angle.
    QList<MLineSegment*> const marked = base->getSide(1)->findElementsByType<MLineSegment>();
    ASSERT_FALSE(marked.isEmpty());
    MLineSegment* height = marked.first();
    EXPECT_TRUE(hasMarkingStyle(height->getBasicShape()));
    EXPECT_EQ(height->getPoint1(), base->getPoint(3));
    MVector const across = height->asUnitVector();
    MVector const along = base->getSide(1)->asUnitVector();
    EXPECT_NEAR(across.x * along.x + across.y * along.y, 0, 1e-9);

    // Right angles at vertex 2 (30, 40, 50) or at vertex 1 (30, 50, 40):
    // the height is a side, and nothing is drawn for it.
    for (auto sides : {std::array<double, 3>{30, 40, 50}, std::array<double, 3>{30, 50, 40}}) {
        MTriangularPyramidEx right(sides[0], sides[1], sides[2], 40, true, "R");
        std::unique_ptr<MShape> n(right.drawNet(MLabel(), MLabel(), MLabel(), MLabel(), MLabel(),
                                                MLabel(), label("h"), 0, nullptr));
        auto* b = dynamic_cast<MTriangle*>(n->getElement(0));
        EXPECT_EQ(b->findElementsByType<MLabel>().size(), 0);
        for (int k = 1; k <= 3; ++k)
            EXPECT_FALSE(hasMarkingStyle(b->getSide(k)->getBasicShape())) << k;
    }
}

TEST(TriangularPyramidNet, StoredSidesThatCloseNoTriangle)
{
    MTriangularPyramidEx t(30, 40, 50, 40, true, "T");
    MPyramid part(static_cast<MPyramid const&>(t));
    struct Case {
        double s1, s2, s3, h;
    };
    for (Case c : {Case{10, 20, 40, 40}, Case{10, 20, 30, 40}, Case{0, 20, 20, 40},
                   Case{-5, 20, 20, 40}, Case{NAN, 20, 20, 40}, Case{20, 20, 20, INFINITY}}) {
        MTriangularPyramidEx loaded;
        QByteArray const own = RecordBytes().u32(1).f64(c.s1).f64(c.s2).f64(c.s3).f64(c.h).bytes();
        loadBytes(loaded, storedBytes(part) + own);
        EXPECT_EQ(loaded.drawNet(label("a"), MLabel(), MLabel(), label("s"), MLabel(), MLabel(),
                                 label("h"), 0, nullptr),
                  nullptr)
            << c.s1 << " " << c.s2 << " " << c.s3;
    }
    // A nearly flat one still unfolds, its angles held to real values.
    MTriangularPyramidEx flat(10, 20, 29.999999, 0, true, "F");
    std::unique_ptr<MShape> net(flat.drawNet(MLabel(), MLabel(), MLabel(), MLabel(), MLabel(),
                                             MLabel(), MLabel(), 0, nullptr));
    ASSERT_TRUE(net);
    for (MTriangle* face : net->findElementsByType<MTriangle>())
        for (int k = 1; k <= 3; ++k)
            EXPECT_TRUE(std::isfinite(face->getPoint(k).x) && std::isfinite(face->getPoint(k).y));
}

TEST(PyramidNets, LayoutCodesAndDescriptions)
{
    MRectangularPyramidEx r(100, 60, 80, true, "R");
    MPolygonPyramidEx p(5, 100, 80, "P");
    MTriangularPyramidEx t(30, 40, 50, 40, true, "T");
    MLabel const none;
    EXPECT_EQ(r.drawNet(none, none, none, none, 2, nullptr, false), nullptr);
    EXPECT_EQ(p.drawNet(none, none, none, 2, nullptr), nullptr);
    EXPECT_EQ(t.drawNet(none, none, none, none, none, none, none, 2, nullptr), nullptr);

    std::unique_ptr<MShape> empty(r.drawNet(none, none, none, none, -1, nullptr, false));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->count(), 0);
    EXPECT_EQ(empty->getDescription(),
              CString("A flattened net: a rectangle with a triangle attached to each of its four "
                      "sides."));
    std::unique_ptr<MShape> pentagon(p.drawNet(none, none, none, -3, nullptr));
    EXPECT_EQ(pentagon->count(), 0);
    EXPECT_EQ(pentagon->getDescription(),
              CString("A flattened net: a 5-sided polygon with a triangle attached to each side."));
    // Any code below 2 gives the triangular pyramid's one layout.
    std::unique_ptr<MShape> a(t.drawNet(none, none, none, none, none, none, none, 0, nullptr));
    std::unique_ptr<MShape> b(t.drawNet(none, none, none, none, none, none, none, -5, nullptr));
    EXPECT_TRUE(*a == *b);
    EXPECT_EQ(a->getDescription(),
              CString("A flattened net: a triangle with a triangle attached to each of its three "
                      "sides."));

    // Labelled measurements follow the sentence in parameter order.
    MLabel const x = label("x");
    CString const spoken = x.dvDescribe(1);
    ASSERT_FALSE(spoken.IsEmpty());
    std::unique_ptr<MShape> described(p.drawNet(none, x, x, -1, nullptr));
    EXPECT_EQ(described->getDescription(),
              CString("A flattened net: a 5-sided polygon with a triangle attached to each side."
                      "  Labeled measurements: ")
                  + spoken + ", " + spoken + ".");
}
