// A seed for the shape fuzz target that holds every quadrilateral class with
// its marks, so that mutations reach their records.
#include <gtest/gtest.h>

#include <QFile>

#include "common/GeometryTestSupport.h"
#include "common/TestPaths.h"
#include "geometry/shapes/MKite.h"
#include "geometry/shapes/MParallelogram.h"
#include "geometry/shapes/MQuadrilateral.h"
#include "geometry/shapes/MRectangle.h"
#include "geometry/shapes/MTrapezoid.h"

TEST(FuzzSeeds, WriteQuadrilateralCorpus)
{
    MShape figures("Q Group");
    auto* square = new MSquare(300, "S");
    square->markAsAppropriate(255);
    figures.addElement(square);
    auto* rhombus = new MRhombus(400, 70, "R");
    rhombus->markAsAppropriate(255);
    figures.addElement(rhombus);
    auto* parallelogram = new MParallelogram(500, 60, 300, "P");
    parallelogram->markAsAppropriate(0, 0);
    figures.addElement(parallelogram);
    auto* trapezoid = new MTrapezoid(600, 60, 45, 200, 0.0, "T");
    trapezoid->addMidsegment();
    figures.addElement(trapezoid);
    auto* kite = new MKite(90, 100, 105, "K");
    kite->addDiagonal(1);
    figures.addElement(kite);
    figures.addElement(new MQuadrilateral(1000, 500, 80, 100, 70, "G"));

    QFile f(dvTestOutputDir("corpus-fuzz_shape") + "/quadrilaterals");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(1, 0) + storedBytes(figures));
}
