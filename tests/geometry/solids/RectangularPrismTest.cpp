// The extended rectangular prism: fixed and mirrored views, the height
// edge, the net's faces by value and the archive record.
#include <gtest/gtest.h>

#include <memory>

#include "common/GeometryTestSupport.h"
#include "foundation/MException.h"
#include "geometry/elements/MLabel.h"
#include "geometry/shapes/MLineSegment.h"
#include "geometry/solids/MRectangularPrismEx.h"
#include "SolidTestSupport.h"

namespace {

MLabel label(char const* text)
{
    return MLabel(text, MPoint(0, 0), 68, CString());
}

// The face's x and y ranges before the net's final quarter turn, which
// maps (x, y) to (-y, x): so x = y' and y = -x'.
struct Box {
    double x1, x2, y1, y2;
};

Box unturnedBox(MPolygon const& face)
{
    Box b{1e9, -1e9, 1e9, -1e9};
    for (int i = 1; i <= face.getNumSides(); ++i) {
        MPoint const p = face.getPoint(i);
        double const x = p.y, y = -p.x;
        b.x1 = std::min(b.x1, x);
        b.x2 = std::max(b.x2, x);
        b.y1 = std::min(b.y1, y);
        b.y2 = std::max(b.y2, y);
    }
    return b;
}

void expectBox(MShape& net, int i, Box const& want)
{
    auto* face = dynamic_cast<MPolygon*>(net.getElement(i));
    ASSERT_TRUE(face) << i;
    Box const got = unturnedBox(*face);
    EXPECT_NEAR(got.x1, want.x1, 1e-9) << i;
    EXPECT_NEAR(got.x2, want.x2, 1e-9) << i;
    EXPECT_NEAR(got.y1, want.y1, 1e-9) << i;
    EXPECT_NEAR(got.y2, want.y2, 1e-9) << i;
}

} // namespace

TEST(RectangularPrism, SliceViewIsFixedAndMirrorReversesEdges)
{
    MRectangularPrismEx a(30, 20, 10, true, "R");
    MRectangularPrismEx b(30, 20, 10, true, "R");
    EXPECT_EQ(a.getViewAngle(), 75);
    MShape drawnA(a), drawnB(b);
    EXPECT_TRUE(drawnA == drawnB);
    EXPECT_NEAR(MVector(a.getBase().getPoint(2)).getAngle(), 90 + 35, 1e-9);

    MPoint const vertex2 = a.getProjectedBase()->getPoint(2);
    a.reflectAcrossYAxis();
    EXPECT_EQ(a.getProjectedBase()->getPoint(1), MPoint(-vertex2.x, vertex2.y));
    for (int i = 1; i <= 4; ++i) {
        MLineSegment* edge = a.getLateralEdge(i);
        // From the top down to the base.
        EXPECT_GT(edge->getPoint1().y, edge->getPoint2().y) << i;
    }
}

TEST(RectangularPrism, HeightEdgeFollowsTheBaseArea)
{
    MRectangularPrismEx a(30, 20, 10, true, "R");
    MRectangularPrismEx b(20, 30, 50, true, "R");
    int const edge = a.getHeightEdgeNumber();
    EXPECT_TRUE(edge == 2 || edge == 4);
    EXPECT_EQ(b.getHeightEdgeNumber(), edge);
    MLabel* placed = a.labelHeight(label("h"));
    ASSERT_TRUE(placed);
    EXPECT_TRUE(a.getLateralEdge(edge)->hasElement(placed));
    EXPECT_TRUE(a.getProjectedBase()->getSide(1)->hasElement(a.labelLength(label("l"))));
    EXPECT_TRUE(a.getProjectedBase()->getSide(4)->hasElement(a.labelWidth(label("w"))));
}

TEST(RectangularPrismNet, FacesByValueAndLabels)
{
    MRectangularPrismEx prism(30, 20, 10, true, "R");
    MShape* outline = nullptr;
    std::unique_ptr<MShape> net(prism.drawNet(MLabel(), MLabel(), MLabel(), 0, &outline));
    std::unique_ptr<MShape> faces(outline);
    ASSERT_TRUE(net && faces);
    ASSERT_EQ(net->count(), 6);
    EXPECT_EQ(faces->count(), 6);
    expectBox(*net, 3, {0, 20, 0, 30});   // R1
    expectBox(*net, 2, {0, 20, 30, 40});  // R2
    expectBox(*net, 1, {0, 20, 40, 70});  // R3
    expectBox(*net, 0, {0, 20, 70, 80});  // R4
    expectBox(*net, 4, {-10, 0, 40, 70}); // R5
    expectBox(*net, 5, {20, 30, 40, 70}); // R6
    EXPECT_EQ(net->getDescription(), CString("A flattened net of six rectangles."));

    std::unique_ptr<MShape> labelled(prism.drawNet(label("l"), label("w"), label("h"), 0, nullptr));
    // Length twice on the column and on neither end face; height twice on
    // the column and on both end faces; width once.
    EXPECT_EQ(labelled->findElementsByType<MLabel>().size(), 2 + 4 + 1);
    EXPECT_EQ(prism.drawNet(MLabel(), MLabel(), MLabel(), 2, nullptr), nullptr);
}

TEST(RectangularPrismNet, RandomEndFacesShareAnEdgeWithTheColumn)
{
    MRectangularPrismEx prism(30, 20, 10, true, "R");
    SeededRandom seeded(21);
    bool sawBesideR4 = false, sawBesideR1 = false;
    for (int i = 0; i < 40; ++i) {
        std::unique_ptr<MShape> net(prism.drawNet(MLabel(), MLabel(), MLabel(), 1, nullptr));
        auto* r5 = dynamic_cast<MPolygon*>(net->getElement(4));
        Box const b = unturnedBox(*r5);
        EXPECT_NEAR(b.x2, 0, 1e-9);
        bool const besideR4 = std::abs(b.y1 - 70) < 1e-9 && std::abs(b.x1 + 30) < 1e-9;
        bool const besideR1 = std::abs(b.y1) < 1e-9 && std::abs(b.x1 + 10) < 1e-9;
        sawBesideR4 |= besideR4;
        sawBesideR1 |= besideR1;
        Box const r6 = unturnedBox(*dynamic_cast<MPolygon*>(net->getElement(5)));
        EXPECT_NEAR(r6.x1, 20, 1e-9);
    }
    EXPECT_TRUE(sawBesideR4);
    EXPECT_TRUE(sawBesideR1);
}

TEST(RectangularPrismArchive, RecordAndFutureVersion)
{
    MRectangularPrismEx prism(30, 20, 10, true, "R");
    MPrism prismPart(static_cast<MPrism const&>(prism));
    QByteArray const prismBytes = storedBytes(prismPart);
    EXPECT_EQ(storedBytes(prism), prismBytes + RecordBytes().u32(1).f64(30).f64(20).f64(10).bytes());
    MRectangularPrismEx loaded;
    EXPECT_EQ(loaded.getName(), CString("Ex"));
    loadBytes(loaded, storedBytes(prism));
    EXPECT_EQ(loaded.getWidth(), 20);
    EXPECT_EQ(loaded.getName(), CString("R"));
    MRectangularPrismEx future;
    EXPECT_THROW(loadBytes(future, prismBytes + RecordBytes().u32(2).f64(1).f64(1).f64(1).bytes()),
                 MArchiveException);
}
