// The extended regular-polygon prism: its build, labels, apothem, net and
// record, and stored side counts no drawing can show.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "common/GeometryTestSupport.h"
#include "foundation/CArchive.h"
#include "foundation/MException.h"
#include "geometry/elements/MLabel.h"
#include "geometry/elements/MPointElement.h"
#include "geometry/shapes/MBezierFigure.h"
#include "geometry/shapes/MLineSegment.h"
#include "geometry/solids/MPolygonPrismEx.h"
#include "SolidTestSupport.h"

namespace {

MLabel label(char const* text)
{
    return MLabel(text, MPoint(0, 0), 68, CString());
}

// A face's vertices before the net's final quarter turn, which maps
// (x, y) to (-y, x).
MPoint unturned(MPoint p)
{
    return MPoint(p.y, -p.x);
}

MPolygon* face(MShape& net, int i)
{
    return dynamic_cast<MPolygon*>(net.getElement(i));
}

// The rectangle of the column (0 from the bottom) whose left or right edge
// the polygon's side n lies on.
int rectangleBeside(MPolygon& polygon, int n, double s)
{
    MLineSegment* side = polygon.getSide(n);
    double const low = std::min(unturned(side->getPoint1()).y, unturned(side->getPoint2()).y);
    return int(std::lround(low / s));
}

} // namespace

TEST(PolygonPrism, BuildTurnsAndViewsWithinTheirRanges)
{
    SeededRandom seeded(2);
    int mirrored = 0;
    for (int i = 0; i < 30; ++i) {
        MPolygonPrismEx prism(5, 100, 200, "P");
        double const v = prism.getViewAngle();
        EXPECT_TRUE(v >= 40 && v <= 65 && v == std::round(v)) << v;
        // The closing side of MPolygon(5, 100) arrives along the x axis.
        double const turn = MVector(prism.getBase().getPoint(5), prism.getBase().getPoint(1))
                                .getAngle()
                            - 180;
        double const t = turn < -180 ? turn + 360 : turn;
        EXPECT_TRUE(std::abs(t) >= 5 - 1e-9 && std::abs(t) <= 10 + 1e-9) << t;
        EXPECT_EQ(prism.getProjectedBase()->getName(), CString("Base"));
        EXPECT_EQ(prism.getHeight(), 200);
        // A mirror image runs every lateral edge from the top down.
        MLineSegment* edge = prism.getLateralEdge(1);
        mirrored += edge->getPoint1().y > edge->getPoint2().y ? 1 : 0;
    }
    EXPECT_GT(mirrored, 5);
    EXPECT_LT(mirrored, 25);
}

TEST(PolygonPrism, LabelsAndApothem)
{
    MPolygonPrismEx prism(6, 100, 200, "P");
    MLabel* edge = prism.labelBaseEdge(label("s"));
    ASSERT_TRUE(edge);
    EXPECT_TRUE(prism.getProjectedBase()->getSide(1)->hasElement(edge));
    MLabel* height = prism.labelHeight(label("h"));
    ASSERT_TRUE(height);
    EXPECT_TRUE(prism.getLateralEdge(2)->hasElement(height));

    MPolygon* base = prism.getProjectedBase();
    int const before = base->count();
    MLabel* apothemLabel = prism.drawAndLabelApothem(label("a"));
    ASSERT_TRUE(apothemLabel);
    ASSERT_EQ(base->count(), before + 3);
    auto* apothem = dynamic_cast<MLineSegment*>(base->getElement(before));
    auto* centre = dynamic_cast<MPointElement*>(base->getElement(before + 1));
    auto* arrow = dynamic_cast<MBezierFigure*>(base->getElement(before + 2));
    ASSERT_TRUE(apothem && centre && arrow);
    EXPECT_EQ(apothem->getPoint1(), base->getCenter());
    EXPECT_EQ(apothem->getPoint2(), base->getSide(6)->getMidpoint());
    EXPECT_TRUE(hasMarkingStyle(apothem->getBasicShape()));
    EXPECT_EQ(apothem->findElementsByType<MShape>().size(), 1); // the bracket
    EXPECT_EQ(centre->style().colorRef(), 255u);
    EXPECT_EQ(centre->style().thickness(), std::lround(72 * 0.8));
    EXPECT_TRUE(arrow->hasElement(apothemLabel));
}

TEST(PolygonPrismNet, PolygonsBesideTheirRectangles)
{
    // Layout 2: beside the middle rectangle.
    MPolygonPrismEx five(5, 10, 30, "F");
    std::unique_ptr<MShape> middle(five.drawNet(MLabel(), MLabel(), MLabel(), 2, nullptr));
    ASSERT_EQ(middle->count(), 7);
    EXPECT_EQ(rectangleBeside(*face(*middle, 5), 5, 10), 2);
    EXPECT_EQ(rectangleBeside(*face(*middle, 6), 5, 10), 2);
    EXPECT_NEAR(unturned(face(*middle, 5)->getPoint(1)).x, 0, 1e-9);
    EXPECT_NEAR(unturned(face(*middle, 6)->getPoint(1)).x, 30, 1e-9);

    SeededRandom seeded(13);
    MPolygonPrismEx four(4, 10, 30, "Q");
    bool sawOne = false, sawApart = false;
    for (int i = 0; i < 40; ++i) {
        std::unique_ptr<MShape> same(four.drawNet(MLabel(), MLabel(), MLabel(), 0, nullptr));
        int const d1 = rectangleBeside(*face(*same, 4), 4, 10);
        EXPECT_EQ(rectangleBeside(*face(*same, 5), 4, 10), d1);
        if (d1 == 1) {
            sawOne = true;
            MPoint const want[] = {{0, 10}, {-10, 10}, {-10, 20}, {0, 20}};
            for (int k = 1; k <= 4; ++k) {
                MPoint const p = unturned(face(*same, 4)->getPoint(k));
                EXPECT_NEAR(p.x, want[k - 1].x, 1e-9) << k;
                EXPECT_NEAR(p.y, want[k - 1].y, 1e-9) << k;
            }
        }
        std::unique_ptr<MShape> apart(four.drawNet(MLabel(), MLabel(), MLabel(), 1, nullptr));
        sawApart |= rectangleBeside(*face(*apart, 4), 4, 10)
                    != rectangleBeside(*face(*apart, 5), 4, 10);
    }
    EXPECT_TRUE(sawOne && sawApart);
    EXPECT_EQ(four.drawNet(MLabel(), MLabel(), MLabel(), 3, nullptr), nullptr);
}

TEST(PolygonPrismNet, LabelsAndDescription)
{
    MPolygonPrismEx six(6, 10, 30, "S");
    std::unique_ptr<MShape> bare(six.drawNet(MLabel(), MLabel(), MLabel(), 2, nullptr));
    EXPECT_EQ(bare->getDescription(),
              CString("A flattened net: 6 rectangles side by side, with a 6-sided polygon "
                      "attached above and below."));
    MShape* outline = nullptr;
    std::unique_ptr<MShape> net(
        six.drawNet(label("s"), label("h"), label("a"), 2, &outline));
    std::unique_ptr<MShape> faces(outline);
    EXPECT_EQ(net->findElementsByType<MLabel>().size(), 3);
    EXPECT_EQ(faces->findElementsByType<MLabel>().size(), 0);
    // The apothem of the right-hand polygon, kept with the left-hand one.
    MPolygon* q1 = face(*net, 6);
    MPolygon* q2 = face(*net, 7);
    QList<MLineSegment*> const marks = q1->findElementsByType<MLineSegment>();
    MLineSegment* apothem = marks.last();
    EXPECT_EQ(apothem->getPoint1(), q2->getCenter());
    EXPECT_EQ(apothem->getPoint2(), q2->getSide(6)->getMidpoint());
    EXPECT_NEAR(apothem->getLength(), 10 * std::sqrt(3.0) / 2, 1e-9);
}

TEST(PolygonPrism, SideCountsNoDrawingCanShow)
{
    MPolygonPrismEx prism(5, 10, 30, "P");
    MPrism prismPart(static_cast<MPrism const&>(prism));
    for (unsigned sides : {0u, 1u, 2u, 101u, 2000000000u, 0xFFFFFFFFu}) {
        MPolygonPrismEx loaded;
        loadBytes(loaded, storedBytes(prismPart)
                              + RecordBytes().u32(1).u32(sides).f64(10).f64(30).bytes());
        EXPECT_EQ(loaded.drawNet(label("s"), label("h"), label("a"), 0, nullptr), nullptr)
            << sides;
        EXPECT_EQ(loaded.drawAndLabelApothem(label("a")), nullptr) << sides;
        EXPECT_EQ(loaded.labelBaseEdge(label("s")), nullptr) << sides;
        EXPECT_TRUE(loaded.labelHeight(label("h"))) << sides;
    }
}

TEST(PolygonPrismArchive, RecordAndFutureVersion)
{
    MPolygonPrismEx prism(5, 10, 30, "P");
    MPrism prismPart(static_cast<MPrism const&>(prism));
    EXPECT_EQ(storedBytes(prism),
              storedBytes(prismPart) + RecordBytes().u32(1).u32(5).f64(10).f64(30).bytes());
    MPolygonPrismEx loaded;
    EXPECT_EQ(loaded.getName(), CString("Ex"));
    loadBytes(loaded, storedBytes(prism));
    EXPECT_EQ(loaded.getName(), CString("P"));
    EXPECT_EQ(loaded.getSides(), 5);
    EXPECT_EQ(loaded.getSideLength(), 10);
    EXPECT_EQ(loaded.getPrismHeight(), 30);
    MPolygonPrismEx future;
    EXPECT_THROW(loadBytes(future, storedBytes(prismPart)
                                       + RecordBytes().u32(2).u32(5).f64(10).f64(30).bytes()),
                 MLoadingFutureVersionException);

    // A shape's copy keeps the prism it extends.
    MShape holder("H");
    holder.addElement(new MPolygonPrismEx(prism));
    MShape copy(holder);
    auto* copied = copy.getElement(0);
    EXPECT_STREQ(copied->GetRuntimeClass()->m_className, "MPrism");
    EXPECT_NEAR(dynamic_cast<MPrism*>(copied)->getVolume(), prism.getVolume(), 1e-6);
}

TEST(PolygonPrismArchive, FutureVersionOfThePrismPart)
{
    MPolygonPrismEx prism(5, 10, 30, "P");
    MShape shapePart(static_cast<MShape const&>(prism));
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        shapePart.Serialize(ar);
        ar << 2u << 30.0 << prism.getViewAngle() << 0.0;
        MPolygon(prism.getBase()).Serialize(ar);
        ar << 1u << 5u << 10.0 << 30.0;
        ar.Close();
    }
    MPolygonPrismEx loaded;
    EXPECT_THROW(loadBytes(loaded, bytes), MLoadingFutureVersionException);
}
