// Circle and arc figures: names, measures of their marks, tangent lines,
// label placement, arrow directions and archive records.
#include <gtest/gtest.h>

#include "common/GeometryTestSupport.h"
#include "foundation/MException.h"
#include "geometry/elements/MLabel.h"
#include "geometry/elements/MPointElement.h"
#include "geometry/elements/MSimpleCircle.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "geometry/elements/MSimplePolygon.h"
#include "geometry/shapes/MCircle.h"
#include "geometry/shapes/MLineSegment.h"

namespace {

MLabel label(char const* text)
{
    return MLabel(text, MPoint(0, 0), 68, CString());
}

void expectNear(MPoint const& p, double x, double y)
{
    EXPECT_NEAR(p.x, x, 0.01) << p.x << "," << p.y;
    EXPECT_NEAR(p.y, y, 0.01) << p.x << "," << p.y;
}

// The way an arrowhead points: from its notch (point 3) to its tip.
MVector arrowDirection(MSimplePolygon const& head)
{
    MPoint tip, notch;
    head.getPoint(0, tip);
    head.getPoint(3, notch);
    return MVector(notch, tip).asUnitVector();
}

} // namespace

TEST(CircleFigure, NamesAndMeasuresOfItsMarks)
{
    MCircle circle(0, 0, 500, "c");
    EXPECT_EQ(circle.getName(), CString("c Group"));
    EXPECT_EQ(circle.getBasicShape()->getName(), CString("c"));
    EXPECT_EQ(MCircle(CString()).getName(), CString("Group"));

    MLineSegment* diameter = circle.addDiameterSegment(30, "d");
    expectNear(diameter->getPoint1(), -433.01, -250);
    expectNear(diameter->getPoint2(), 433.01, 250);
    EXPECT_EQ(diameter->getBasicShape()->getName(), CString("d"));

    MLineSegment* radius = circle.addRadiusSegment(90, "r");
    expectNear(radius->getPoint1(), 0, 0);
    expectNear(radius->getPoint2(), 0, 500);

    EXPECT_EQ(circle.addPointAtCenter(CString())->getName(), CString("c Group Center"));
    EXPECT_EQ(circle.addPointAtCenter("o")->getName(), CString("o"));
    expectNear(*circle.addPointAt(180, "p"), -500, 0);

    // Moved circles measure from their own centre.
    MCircle moved(MPoint(100, -50), 10, CString());
    expectNear(moved.getCirclePoint(270), 100, -60);
    MCircle copied(MSimpleCircle(1, 2, 3, "k"));
    EXPECT_EQ(copied.getName(), CString("k Group"));
    EXPECT_EQ(copied.getRadius(), 3);
}

TEST(CircleFigure, TangentLinesFromOutsideOnly)
{
    MCircle circle(0, 0, 500, "c");
    int const before = circle.count();
    for (MPoint inside : {MPoint(0, 0), MPoint(200, 100), MPoint(500, 0)})
        EXPECT_EQ(circle.addTangentLineFrom(inside, 1, CString()), nullptr);
    EXPECT_EQ(circle.count(), before);

    MLineSegment* left = circle.addTangentLineFrom(MPoint(1000, 0), 1, CString());
    MLineSegment* right = circle.addTangentLineFrom(MPoint(1000, 0), 0, CString());
    ASSERT_TRUE(left && right);
    // Seen from (1000, 0) towards the centre, left is below the x axis.
    expectNear(left->getPoint2(), 250, -433.01);
    expectNear(right->getPoint2(), 250, 433.01);
    EXPECT_EQ(left->getBasicShape()->getName(), CString("c Group Left Tangency Line"));
    EXPECT_EQ(right->getBasicShape()->getName(), CString("c Group Right Tangency Line"));
    EXPECT_EQ(circle.addTangentLineFrom(MPoint(0, -900), 0, "t")->getBasicShape()->getName(),
              CString("t"));
}

TEST(CircleFigure, LabelsOutsideInsideAndAtTheCentre)
{
    MCircle circle(0, 0, 500, "c");
    MLabel* centre = circle.labelCenter(label("O"), MVector(30, 40));
    ASSERT_TRUE(centre);
    EXPECT_EQ(centre->getName(), CString("c Group Center Label"));
    expectNear(centre->getAnchor(), 30, 40);
    EXPECT_EQ(centre->getAlignmentVector(), MVector(30, 40));

    // Aligned by the direction, the anchor sits the distance beyond the point.
    MLabel* outside = circle.labelCirclePoint(label("A"), 0, 60, 50, "A");
    MLabel* inside = circle.labelOnInsideCirclePoint(label("B"), 0, 60, 50, "B");
    ASSERT_TRUE(outside && inside);
    EXPECT_GT(outside->getAnchor().x, 500);
    EXPECT_LT(inside->getAnchor().x, 500);
    // The point form reads the angle from the centre.
    MLabel* byPoint = circle.labelCirclePoint(label("C"), MPoint(0, 2000), 60, 50, "C");
    ASSERT_TRUE(byPoint);
    EXPECT_NEAR(byPoint->getAnchor().x, 0, 1e-6);
    EXPECT_GT(byPoint->getAnchor().y, 500);
}

TEST(ArcFigure, ArrowsPointAlongTheTangentAwayFromTheArc)
{
    MArc arc(MPoint(0, 0), 100, 0, 90, 0, "a");
    EXPECT_EQ(arc.getName(), CString("a Group"));
    MSimplePolygon* start = arc.addOutwardArrowAtStart(1);
    MSimplePolygon* end = arc.addOutwardArrowAtEnd(1);
    ASSERT_TRUE(start && end);
    EXPECT_EQ(start->getName(), CString("a Group Start Point Arrow"));
    EXPECT_EQ(end->getName(), CString("a Group End Point Arrow"));
    MPoint tip;
    start->getPoint(0, tip);
    expectNear(tip, 100, 0);
    expectNear(MPoint(0, 0) + arrowDirection(*start), 0, -1);
    end->getPoint(0, tip);
    expectNear(tip, 0, 100);
    expectNear(MPoint(0, 0) + arrowDirection(*end), -1, 0);

    // The sides make a sector; their own names gain " Group".
    MLineSegment* toStart = arc.addSegmentToStart();
    MLineSegment* toEnd = arc.addSegmentToEnd();
    expectNear(toStart->getPoint2(), 100, 0);
    expectNear(toEnd->getPoint2(), 0, 100);
    EXPECT_EQ(toStart->getName(), CString("a Group Start Side Group"));
    EXPECT_EQ(toEnd->getBasicShape()->getName(), CString("a Group End Side"));

    // The short way round swaps the ends of an arc over 180 degrees.
    MArc minor(MPoint(0, 0), 100, 0, 270, 1, "m");
    MPoint from, to;
    minor.getBasicShape()->getArcEndPoints(from, to);
    expectNear(from, 0, -100);
    expectNear(to, 100, 0);
}

TEST(CircleArcArchive, RecordsAreTheShapeThenVersionOne)
{
    MCircle circle(10, 20, 500, "c");
    circle.addRadiusSegment(0, "r");
    MArc arc(MPoint(5, 6), 70, 10, 80, 0, "a");
    arc.addSegmentToStart();
    for (MShape* figure : {static_cast<MShape*>(&circle), static_cast<MShape*>(&arc)}) {
        MShape plain(*figure);
        QByteArray const shapePart = storedBytes(plain);
        EXPECT_EQ(storedBytes(*figure), shapePart + RecordBytes().u32(1).bytes());
    }

    // Loading replaces the default child; the element reference follows.
    MCircle loadedCircle;
    loadBytes(loadedCircle, storedBytes(circle));
    EXPECT_EQ(loadedCircle.count(), 2);
    EXPECT_EQ(loadedCircle.getRadius(), 500);
    EXPECT_EQ(loadedCircle.getCenter(), MPoint(10, 20));
    EXPECT_TRUE(loadedCircle.isValid());
    MArc loadedArc;
    loadBytes(loadedArc, storedBytes(arc));
    EXPECT_EQ(loadedArc.count(), 2);
    EXPECT_EQ(loadedArc.getBasicShape()->radius, 70);
    EXPECT_EQ(loadedArc.getBasicShape()->startAngle, 10);

    MShape plainCircle(circle);
    EXPECT_THROW(loadBytes(loadedCircle, storedBytes(plainCircle) + RecordBytes().u32(2).bytes()),
                 MArchiveException);
    MShape plainArc(arc);
    EXPECT_THROW(loadBytes(loadedArc, storedBytes(plainArc) + RecordBytes().u32(2).bytes()),
                 MArchiveException);
}

TEST(CircleArcArchive, HoldersKeepTheFiguresClass)
{
    MShape holder("H");
    holder.addElement(MCircle(0, 0, 5, "c"));
    holder.addElement(MArc(MPoint(0, 0), 5, 0, 45, 0, "a"));
    MShape loaded;
    loadBytes(loaded, storedBytes(holder));
    auto* circle = dynamic_cast<MCircle*>(loaded.getElement(0));
    auto* arc = dynamic_cast<MArc*>(loaded.getElement(1));
    ASSERT_TRUE(circle && arc);
    EXPECT_EQ(circle->getRadius(), 5);
    EXPECT_EQ(arc->getBasicShape()->endAngle, 45);
    MShape copy(holder);
    EXPECT_TRUE(dynamic_cast<MCircle*>(copy.getElement(0)));
    EXPECT_TRUE(dynamic_cast<MArc*>(copy.getElement(1)));
}
