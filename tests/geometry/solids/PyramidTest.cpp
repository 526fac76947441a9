// Pyramids and the rectangular pyramid: the drawing against a projection
// written out in the test, hidden sides and edges, view checks, measures,
// marks, copies and archive records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/GeometryTestSupport.h"
#include "foundation/CArchive.h"
#include "foundation/MException.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "geometry/shapes/MLineSegment.h"
#include "geometry/solids/MRectangularPyramid.h"
#include "helpers/geometry/GeometryHelpers.h"
#include "SolidTestSupport.h"

namespace {

MPolygon square()
{
    return polygonOf({{-50, -50}, {-50, 50}, {50, 50}, {50, -50}});
}

void expectNear(MPoint const& got, MPoint const& want, double tol = 1e-9)
{
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
}

// Which base sides and lateral edges are drawn dashed grey.
void expectDashed(MPyramid& pyramid, std::vector<int> const& sides, std::vector<int> const& edges)
{
    MPolygon* base = pyramid.getProjectedBase();
    for (int i = 1; i <= base->getNumSides(); ++i) {
        bool const side = std::find(sides.begin(), sides.end(), i) != sides.end();
        bool const edge = std::find(edges.begin(), edges.end(), i) != edges.end();
        EXPECT_EQ(hasHiddenStyle(base->getSide(i)->getBasicShape()), side) << "side " << i;
        EXPECT_EQ(pyramid.baseEdgeIsHidden(i), side) << "side " << i;
        EXPECT_EQ(hasHiddenStyle(pyramid.getLateralEdge(i)->getBasicShape()), edge) << "edge " << i;
        EXPECT_EQ(pyramid.edgeIsHidden(i), edge) << "edge " << i;
    }
}

} // namespace

TEST(Pyramid, SquareBaseMatchesTheProjection)
{
    MPolygon base = square();
    MPyramid pyramid(base, 120, 40, "Q");
    ASSERT_EQ(pyramid.count(), 5);
    MPolygon* drawn = pyramid.getProjectedBase();
    EXPECT_EQ(pyramid.getEdge(0), drawn);
    EXPECT_EQ(drawn->getName(), CString("Q Base"));
    EXPECT_EQ(pyramid.getLateralEdge(2)->getBasicShape()->getName(), CString("Q Edge 2"));

    MPoint const apex = projected(0, 0, 120, 40);
    expectNear(apex, MPoint(0, 77.93), 0.005);
    expectNear(pyramid.getTop(), apex);
    MPoint const corners[] = {{-50, -50}, {-50, 50}, {50, 50}, {50, -50}};
    for (int i = 1; i <= 4; ++i) {
        expectNear(drawn->getPoint(i), projected(corners[i - 1].x, corners[i - 1].y, 0, 40));
        EXPECT_EQ(pyramid.getLateralEdge(i)->getPoint1(), drawn->getPoint(i));
        EXPECT_EQ(pyramid.getLateralEdge(i)->getPoint2(), apex);
    }
    expectNear(drawn->getPoint(1), MPoint(-50.18, -38.44), 0.005);
    expectNear(drawn->getPoint(3), MPoint(49.82, 38.17), 0.005);
    // Only the far side faces away; the apex is drawn beyond it.
    expectDashed(pyramid, {2}, {});
    EXPECT_FALSE(pyramid.topIsVisible());

    // The narrowest angle is at vertex 1, between the apex and vertex 2.
    MVector const toApex(drawn->getPoint(1), apex);
    MVector const toNext(drawn->getPoint(1), drawn->getPoint(2));
    double const narrowest = std::acos((toApex.x * toNext.x + toApex.y * toNext.y)
                                       / (toApex.norm() * toNext.norm()))
                             * 180 / M_PI;
    EXPECT_NEAR(narrowest, 23.06, 0.005);
    EXPECT_FALSE(pyramid.hasAwkwardPerspective(narrowest - 0.01));
    EXPECT_TRUE(pyramid.hasAwkwardPerspective(narrowest + 0.01));
    EXPECT_FALSE(pyramid.hasAwkwardPerspective(20));
    EXPECT_TRUE(pyramid.hasAwkwardPerspective(25));
}

TEST(Pyramid, WhatFacesAwayIsDashed)
{
    // A low apex is drawn inside the base: nothing faces away.
    MPolygon base = square();
    MPyramid low(base, 40, 40, "L");
    expectNear(low.getTop(), projected(0, 0, 40, 40));
    expectNear(low.getTop(), MPoint(0, 25.80), 0.005);
    EXPECT_TRUE(low.topIsVisible());
    expectDashed(low, {}, {});

    // A tall one over a triangle: two far sides and the edge where they meet.
    MPolygon triangle = polygonOf({{-50, -30}, {0, 60}, {50, -30}});
    MPyramid tall(triangle, 300, 40, "T");
    expectNear(tall.getTop(), projected(0, 0, 300, 40));
    expectDashed(tall, {1, 2}, {2});
}

TEST(Pyramid, MeasuresComeFromTheStoredBase)
{
    MPolygon base = square();
    MPyramid pyramid(base, 120, 40, "Q");
    EXPECT_NEAR(pyramid.getVolume(), 400000, 1e-6);
    EXPECT_NEAR(pyramid.getTrueEdgeLength(1), std::sqrt(19400.0), 1e-9);
    EXPECT_NEAR(pyramid.getSurfaceArea(), 10000 + 4 * 6500, 1e-6);
    // The drawing's later moves leave them alone.
    pyramid.scale(2);
    EXPECT_NEAR(pyramid.getVolume(), 400000, 1e-6);
}

TEST(Pyramid, ViewAngleZeroIsRandomAndAnyOtherIsKept)
{
    SeededRandom seeded(7);
    MPolygon base = square();
    for (int i = 0; i < 30; ++i) {
        MPyramid pyramid(base, 100, 0, "R");
        double const v = pyramid.getViewAngle();
        EXPECT_TRUE(v >= 20 && v <= 65 && v == std::round(v)) << v;
    }
    EXPECT_EQ(MPyramid(base, 100, -30, "N").getViewAngle(), -30);
}

TEST(Pyramid, EmptyBaseDrawsOnlyTheBase)
{
    MPolygon empty;
    MPyramid pyramid(empty, 100, 40, "E");
    EXPECT_EQ(pyramid.count(), 1);
    EXPECT_EQ(pyramid.getTop(), MPoint(0, 0));
    EXPECT_FALSE(pyramid.hasAwkwardPerspective(90));
    EXPECT_EQ(pyramid.getVolume(), 0);
}

TEST(Pyramid, AltitudeIsDashedRedWithItsBracket)
{
    MPolygon base = square();
    MPyramid pyramid(base, 120, 40, "Q");
    MLineSegment* altitude = pyramid.addAltitude(1, CString());
    ASSERT_TRUE(altitude);
    EXPECT_EQ(altitude->getBasicShape()->getName(), CString("Q Altitude"));
    EXPECT_TRUE(hasMarkingStyle(altitude->getBasicShape()));
    EXPECT_EQ(altitude->getPoint1(), pyramid.getFoot());
    EXPECT_EQ(altitude->getPoint2(), pyramid.getTop());
    auto* bracket = dynamic_cast<MShape*>(pyramid.getElement(pyramid.count() - 1));
    ASSERT_TRUE(bracket);
    EXPECT_EQ(bracket->getName(), CString("Q Altitude Bracket"));
    EXPECT_EQ(bracket->style().colorRef(), 255u);
    EXPECT_EQ(pyramid.addAltitude(0, "A")->getBasicShape()->getName(), CString("A"));
}

TEST(Pyramid, SwappedEdgesRunFromTheApex)
{
    MPolygon base = square();
    MPyramid pyramid(base, 120, 40, "Q");
    MPoint const apex = pyramid.getTop();
    pyramid.swapEdgeEndpoints();
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(pyramid.getLateralEdge(i)->getPoint1(), apex) << i;
}

TEST(PyramidArchive, RecordLayoutAndFutureVersion)
{
    MPolygon base = square();
    MPyramid pyramid(base, 120, 40, "Q");
    MShape shapePart(static_cast<MShape const&>(pyramid));
    // One archive, so that the base's class records refer to earlier ones.
    auto record = [&](unsigned version) {
        QByteArray bytes;
        CArchive ar(&bytes, CArchive::store);
        shapePart.Serialize(ar);
        ar << version << 120.0 << 40.0;
        base.Serialize(ar);
        ar.Close();
        return bytes;
    };
    EXPECT_EQ(storedBytes(pyramid), record(1));

    MPyramid loaded;
    loadBytes(loaded, record(1));
    EXPECT_EQ(loaded.getName(), CString("Q"));
    EXPECT_EQ(loaded.getHeight(), 120);
    EXPECT_EQ(loaded.getViewAngle(), 40);
    EXPECT_NEAR(loaded.getVolume(), 400000, 1e-6);
    EXPECT_EQ(loaded.getTop(), pyramid.getTop());

    MPyramid future;
    EXPECT_THROW(loadBytes(future, record(2)), MLoadingFutureVersionException);
}

TEST(RectangularPyramid, CentredTurnedRectangleKeptWithItsHeight)
{
    SeededRandom seeded(3);
    MRectangularPyramid pyramid(100, 200, 150, 0, 0, "R");
    MPolygon const& base = pyramid.getBase();
    ASSERT_EQ(base.getNumSides(), 4);
    MPoint const corners[] = {{-100, -50}, {-100, 50}, {100, 50}, {100, -50}};
    for (int i = 1; i <= 4; ++i)
        expectNear(base.getPoint(i), corners[i - 1]);
    EXPECT_EQ(base.getSide(1)->getBasicShape()->getName(), CString("R Intial Base Side 1"));
    EXPECT_EQ(pyramid.getProjectedBase()->getName(), CString("R Base"));
    EXPECT_EQ(pyramid.getLateralEdge(4)->getBasicShape()->getName(), CString("R Edge 4"));
    EXPECT_EQ(pyramid.getHeight(), 150);
    EXPECT_NEAR(pyramid.getVolume(), 100 * 200 * 150 / 3.0, 1e-6);
    double const v = pyramid.getViewAngle();
    EXPECT_TRUE(v >= 20 && v <= 65 && v == std::round(v)) << v;
    // The record carries the angle that was drawn.
    MRectangularPyramid loaded;
    loadBytes(loaded, storedBytes(pyramid));
    EXPECT_EQ(loaded.getViewAngle(), v);

    MRectangularPyramid turned(100, 200, 150, 30, 40, "T");
    expectNear(turned.getBase().getPoint(1), rotatePointAbout(MPoint(-100, -50), MPoint(0, 0), 30));
}

TEST(RectangularPyramid, BracketsInEveryCornerAndTicksOnOppositeSides)
{
    MRectangularPyramid pyramid(100, 200, 150, 20, 40, "R");
    pyramid.addRightAngleBracketsToBase(0.7, 255);
    pyramid.tickOppositeSidesOfBase(1, 2, 1, 255);
    expectMarkedRectangleBase(pyramid.getProjectedBase());
}

TEST(RectangularPyramidArchive, VersionComesFirstAndOldRecordsLoad)
{
    MRectangularPyramid pyramid(100, 200, 150, 20, 40, "R");
    MPyramid pyramidPart(static_cast<MPyramid const&>(pyramid));
    EXPECT_EQ(storedBytes(pyramid), RecordBytes().u32(1).raw(storedBytes(pyramidPart)).bytes());

    // A record with height 0 and an empty base, as older builds wrote them.
    QByteArray old;
    {
        CArchive ar(&old, CArchive::store);
        ar << 1u;
        MShape(static_cast<MShape const&>(pyramid)).Serialize(ar);
        ar << 1u << 0.0 << 40.0;
        MPolygon().Serialize(ar);
        ar.Close();
    }
    MRectangularPyramid loaded;
    loadBytes(loaded, old);
    EXPECT_EQ(loaded.count(), pyramid.count());
    EXPECT_EQ(loaded.getTop(), pyramid.getTop());
    EXPECT_TRUE(writeFigurePng(loaded, "rectangular-pyramid-old-record"));

    MRectangularPyramid future;
    EXPECT_THROW(loadBytes(future, RecordBytes().u32(2).bytes()),
                 MLoadingFutureVersionException);
}
