// The rectangular prism: its centred, turned base, the view rules of its
// two builders, the base's brackets and tick marks, and its record, which
// holds its version before the prism's.
#include <gtest/gtest.h>

#include <cmath>

#include "common/GeometryTestSupport.h"
#include "foundation/CArchive.h"
#include "foundation/MException.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "geometry/shapes/MLineSegment.h"
#include "geometry/solids/MRectangularPrism.h"
#include "SolidTestSupport.h"

TEST(RectangularPrism, FirstWorkedExampleOfThePrism)
{
    MRectangularPrism prism(100, 200, 150, 15, 40, 0, "", 0);
    MPolygon* drawn = prism.getProjectedBase();
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->getName(), CString("Base"));
    EXPECT_EQ(drawn->getSide(1)->getBasicShape()->getName(), CString("Intial Base Side 1"));
    EXPECT_NEAR(drawn->getPoint(2).x, -109.36, 0.005);
    EXPECT_NEAR(drawn->getPoint(2).y, 17.14, 0.005);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(hasHiddenStyle(prism.getLateralEdge(i)->getBasicShape()), i == 3) << i;
        EXPECT_EQ(hasHiddenStyle(drawn->getSide(i)->getBasicShape()), i == 2 || i == 3) << i;
    }
    // The height and the rectangle stay with the prism.
    EXPECT_EQ(prism.getHeight(), 150);
    EXPECT_NEAR(prism.getVolume(), 100 * 200 * 150, 1e-6);
    EXPECT_NEAR(prism.getSurfaceArea(), 2 * (100 * 200 + 100 * 150 + 200 * 150), 1e-6);
    EXPECT_EQ(prism.getLeftmostEdge(), prism.getLateralEdge(2));
}

TEST(RectangularPrism, ViewRulesOfTheTwoBuilders)
{
    SeededRandom seeded(11);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 40; ++i) {
        MRectangularPrism random(100, 200, 150, 15, 10, -20, "R", 1);
        double const v = random.getViewAngle();
        EXPECT_TRUE(v >= 30 && v <= 80 && v == std::round(v)) << v;
        EXPECT_EQ(random.getSideAngle(), 0);

        MRectangularPrism turned("T", 100, 200, 150);
        EXPECT_EQ(turned.getViewAngle(), 50);
        EXPECT_EQ(turned.getSideAngle(), 0);
        // Side 1 of the unturned rectangle runs straight up.
        double const turn = MVector(turned.getBase().getPoint(1), turned.getBase().getPoint(2))
                                .getAngle()
                            - 90;
        EXPECT_NEAR(turn, std::round(turn), 1e-9);
        EXPECT_TRUE((turn >= 10 && turn <= 20) || (turn >= 70 && turn <= 80)) << turn;
        sawLow |= turn <= 20;
        sawHigh |= turn >= 70;
    }
    EXPECT_TRUE(sawLow && sawHigh);
}

TEST(RectangularPrism, BracketsAndOppositeTicks)
{
    MRectangularPrism prism(100, 200, 150, 15, 40, 0, "B", 0);
    prism.addRightAngleBracketsToBase(0.7, 255);
    prism.tickOppositeSidesOfBase(1, 2, 1, 255);
    expectMarkedRectangleBase(prism.getProjectedBase());
    EXPECT_TRUE(writeFigurePng(prism, "rectangular-prism-marked"));
}

TEST(RectangularPrismArchive, VersionFirstThenThePrism)
{
    MRectangularPrism prism(100, 200, 150, 15, 40, 0, "B", 0);
    MPrism prismPart(static_cast<MPrism const&>(prism));
    EXPECT_EQ(storedBytes(prism), RecordBytes().u32(1).raw(storedBytes(prismPart)).bytes());
    MRectangularPrism loaded;
    loadBytes(loaded, storedBytes(prism));
    EXPECT_EQ(loaded.getHeight(), 150);
    EXPECT_EQ(loaded.getProjectedBase()->getPoint(3), prism.getProjectedBase()->getPoint(3));

    // Height 0 and an empty base, as older builds stored them.
    QByteArray old;
    {
        CArchive ar(&old, CArchive::store);
        ar << 1u;
        MShape(static_cast<MShape const&>(prism)).Serialize(ar);
        ar << 1u << 0.0 << 40.0 << 0.0;
        MPolygon().Serialize(ar);
        ar.Close();
    }
    MRectangularPrism bare;
    loadBytes(bare, old);
    EXPECT_EQ(bare.count(), prism.count());
    EXPECT_EQ(bare.getVolume(), 0);
    bare.addRightAngleBracketsToBase(0.7, 255);
    EXPECT_TRUE(writeFigurePng(bare, "rectangular-prism-old-record"));

    MRectangularPrism future;
    EXPECT_THROW(loadBytes(future, RecordBytes().u32(2).bytes()), MLoadingFutureVersionException);
}
