// The cylinder: its ellipses and side lines by value, the squat-shape test
// on the signed gap, labels, the net, copies and the archive record.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "common/GeometryTestSupport.h"
#include "foundation/CArchive.h"
#include "foundation/MException.h"
#include "geometry/elements/MLabel.h"
#include "geometry/elements/MSimpleCircle.h"
#include "geometry/shapes/MBezierFigure.h"
#include "geometry/shapes/MCircle.h"
#include "geometry/shapes/MLineSegment.h"
#include "geometry/shapes/MRectangle.h"
#include "geometry/solids/MCylinder.h"
#include "SolidTestSupport.h"

namespace {

MLabel label(char const* text)
{
    return MLabel(text, MPoint(0, 0), 68, CString());
}

MSimpleEllipse* ellipseAt(MShape& s, int i)
{
    return dynamic_cast<MSimpleEllipse*>(s.getElement(i));
}

MLineSegment* sideLine(MShape& s, int i)
{
    return dynamic_cast<MLineSegment*>(s.getElement(i));
}

} // namespace

TEST(Cylinder, EllipsesAndSideLines)
{
    MCylinder cylinder(600, 1000, 70, "C");
    ASSERT_EQ(cylinder.count(), 4);
    MSimpleEllipse* base = ellipseAt(cylinder, 0);
    MSimpleEllipse* top = ellipseAt(cylinder, 1);
    ASSERT_TRUE(base && top);
    EXPECT_EQ(base->getName(), CString("C Base"));
    EXPECT_EQ(top->getName(), CString("C Top"));
    // The circle turned about the x axis and seen from depth 9000.
    EXPECT_NEAR(base->points[3].y, projected(0, 1000, 0, 70).y, 1e-9);
    EXPECT_NEAR(base->points[9].y, projected(0, -1000, 0, 70).y, 1e-9);
    EXPECT_NEAR(base->points[3].y, 309.69, 0.005);
    EXPECT_NEAR(base->points[9].y, -381.89, 0.005);
    EXPECT_NEAR(base->getHeight(), 691.58, 0.005);
    EXPECT_NEAR(top->points[9].y, base->points[9].y + 600, 1e-9);

    MLineSegment* left = sideLine(cylinder, 2);
    MLineSegment* right = sideLine(cylinder, 3);
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->getBasicShape()->getName(), CString("C Left Side"));
    EXPECT_EQ(left->getPoint1().x, left->getPoint2().x);
    EXPECT_EQ(left->getLength(), 600);
    EXPECT_EQ(right->getPoint2(), MPoint(-left->getPoint1().x, left->getPoint1().y));
    EXPECT_EQ(right->getPoint1(), MPoint(-left->getPoint2().x, left->getPoint2().y));
    // Near the base's left end, on its lower half.
    EXPECT_LT(left->getPoint1().x, -900);
    EXPECT_LE(left->getPoint1().y, 0);
    EXPECT_FALSE(hasHiddenStyle(base));
}

TEST(Cylinder, ViewAngleZeroIsRandom)
{
    SeededRandom seeded(4);
    for (int i = 0; i < 30; ++i) {
        double const v = MCylinder(100, 50, 0, "R").getViewAngle();
        EXPECT_TRUE(v >= 50 && v <= 80 && v == std::round(v)) << v;
    }
}

TEST(Cylinder, SquatByTheSignedGapBetweenTopAndBase)
{
    // The base reaches 309.69 up and the top dips 381.89 below its height:
    // the gap is height - 691.58.
    struct Case {
        double height;
        bool awkward;
    };
    for (Case c : {Case{700, true}, Case{800, false}, Case{600, true}, Case{100, true},
                   Case{772, false}, Case{771, true}}) {
        MCylinder cylinder(c.height, 1000, 70, "C");
        EXPECT_EQ(cylinder.hasAwkwardShape(), c.awkward) << c.height;
    }
}

TEST(Cylinder, HeightLabelAndRadiusArrow)
{
    MCylinder cylinder(600, 1000, 70, "C");
    MLabel* placed = cylinder.labelHeight(label("h"), 1, 0, 40);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->getName(), CString("C Height Label"));
    MLineSegment* right = sideLine(cylinder, 3);
    EXPECT_TRUE(right->hasElement(placed));
    // Left of a line that runs down: outside, to the right.
    EXPECT_NEAR(placed->getAnchor().x, right->getPoint1().x + 50, 1e-9);
    EXPECT_NEAR(placed->getAnchor().y, right->getMidpoint().y, 1e-9);

    // A small base has no room inside: a curved arrow scaled by 0.72 runs
    // down and to the right.
    MCylinder small(100, 100, 60, "S");
    MLabel* carried = small.drawAndLabelRadius(label("r"));
    ASSERT_TRUE(carried);
    auto* arrow = dynamic_cast<MBezierFigure*>(small.getElement(small.count() - 1));
    ASSERT_TRUE(arrow);
    EXPECT_TRUE(arrow->hasElement(carried));
    MPoint p[4];
    ASSERT_TRUE(arrow->getSpline(0, p[0], p[1], p[2], p[3]));
    MLineSegment* radius = dynamic_cast<MLineSegment*>(small.getElement(4));
    ASSERT_TRUE(radius);
    EXPECT_EQ(radius->getBasicShape()->getName(), CString("S Radius"));
    EXPECT_TRUE(hasMarkingStyle(radius->getBasicShape()));
    MPoint const start = radius->getMidpoint() + MVector(0, -25);
    EXPECT_NEAR(p[0].y, start.y, 1e-9);
    EXPECT_NEAR(p[1].y, start.y - 0.72 * 200, 1e-9);
    EXPECT_NEAR(p[3].x, start.x + 0.72 * 150, 1e-9);
}

TEST(CylinderNet, FacesByValueBeforeTheTurn)
{
    MCylinder cylinder(30, 10, 60, "C");
    MShape* outline = nullptr;
    std::unique_ptr<MShape> net(cylinder.drawNet(MLabel(), MLabel(), MLabel(), 0, &outline));
    std::unique_ptr<MShape> faces(outline);
    ASSERT_TRUE(net && faces);
    ASSERT_EQ(net->count(), 3);
    EXPECT_EQ(faces->count(), 3);
    // The quarter turn maps (x, y) to (-y, x).
    auto unturned = [](MPoint p) { return MPoint(p.y, -p.x); };
    auto* face = dynamic_cast<MRectangle*>(net->getElement(0));
    ASSERT_TRUE(face);
    double const around = 2 * M_PI * 10;
    MPoint const corners[] = {{0, 0}, {0, around}, {30, around}, {30, 0}};
    for (int i = 1; i <= 4; ++i) {
        MPoint const p = unturned(face->getPoint(i));
        EXPECT_NEAR(p.x, corners[i - 1].x, 1e-9) << i;
        EXPECT_NEAR(p.y, corners[i - 1].y, 1e-9) << i;
    }
    auto* first = dynamic_cast<MCircle*>(net->getElement(1));
    auto* second = dynamic_cast<MCircle*>(net->getElement(2));
    ASSERT_TRUE(first && second);
    EXPECT_NEAR(unturned(first->getCenter()).x, -10, 1e-9);
    EXPECT_NEAR(unturned(first->getCenter()).y, 15.71, 0.005);
    EXPECT_NEAR(unturned(second->getCenter()).x, 40, 1e-9);
    EXPECT_NEAR(unturned(second->getCenter()).y, around / 4, 1e-9);
    EXPECT_EQ(net->getDescription(),
              CString("A flattened net: a rectangle with a circle attached above and below."));
    EXPECT_EQ(cylinder.drawNet(MLabel(), MLabel(), MLabel(), 2, nullptr), nullptr);
}

TEST(CylinderNet, OnlyTheRadiusWhenBothAreGiven)
{
    MCylinder cylinder(30, 10, 60, "C");
    std::unique_ptr<MShape> net(
        cylinder.drawNet(label("r"), label("d"), label("h"), 0, nullptr));
    auto* first = dynamic_cast<MCircle*>(net->getElement(1));
    QList<MLineSegment*> const marks = first->findElementsByType<MLineSegment>();
    ASSERT_EQ(marks.size(), 1);
    EXPECT_NEAR(marks[0]->getLength(), 10, 1e-9);
    EXPECT_EQ(net->findElementsByType<MLabel>().size(), 2);

    std::unique_ptr<MShape> diameterOnly(
        cylinder.drawNet(MLabel(), label("d"), MLabel(), 0, nullptr));
    auto* circle = dynamic_cast<MCircle*>(diameterOnly->getElement(1));
    ASSERT_EQ(circle->findElementsByType<MLineSegment>().size(), 1);
    EXPECT_NEAR(circle->findElementsByType<MLineSegment>()[0]->getLength(), 20, 1e-9);
}

TEST(CylinderNet, RandomCirclesStillTouchTheFace)
{
    SeededRandom seeded(9);
    MCylinder cylinder(30, 10, 60, "C");
    for (int i = 0; i < 20; ++i) {
        std::unique_ptr<MShape> net(cylinder.drawNet(MLabel(), MLabel(), MLabel(), 1, nullptr));
        for (int k : {1, 2}) {
            MPoint const c = dynamic_cast<MCircle*>(net->getElement(k))->getCenter();
            // Before the turn: x = -10 or 40, y a whole number up to 62.
            EXPECT_NEAR(c.y, k == 1 ? -10 : 40, 1e-9);
            EXPECT_NEAR(-c.x, std::round(-c.x), 1e-9);
            EXPECT_TRUE(-c.x >= 0 && -c.x <= 62) << -c.x;
        }
    }
}

TEST(CylinderArchive, RecordCopyAndFutureVersion)
{
    MCylinder cylinder(600, 1000, 70, "C");
    MShape shapePart(static_cast<MShape const&>(cylinder));
    EXPECT_EQ(storedBytes(cylinder),
              storedBytes(shapePart) + RecordBytes().u32(1).f64(600).f64(1000).f64(70).bytes());
    MCylinder loaded;
    loadBytes(loaded, storedBytes(cylinder));
    EXPECT_EQ(loaded.getRadius(), 1000);
    EXPECT_EQ(loaded.getViewAngle(), 70);
    EXPECT_TRUE(loaded.hasAwkwardShape());

    MShape holder("H");
    holder.addElement(cylinder);
    MShape copy(holder);
    auto* copied = dynamic_cast<MCylinder*>(copy.getElement(0));
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->getHeight(), 600);

    MCylinder future;
    EXPECT_THROW(loadBytes(future, storedBytes(shapePart)
                                       + RecordBytes().u32(2).f64(1).f64(2).f64(3).bytes()),
                 MLoadingFutureVersionException);
}
