// Seeds for the shape fuzz target: shapes that hold solid figures, so that
// loading reaches the solids' own records.
#include <gtest/gtest.h>

#include <QFile>

#include "common/GeometryTestSupport.h"
#include "common/TestPaths.h"
#include "geometry/elements/MLabel.h"
#include "geometry/shapes/MCircle.h"
#include "geometry/solids/MCone.h"
#include "geometry/solids/MCylinder.h"
#include "geometry/solids/MPolygonPrismEx.h"
#include "geometry/solids/MPolygonPyramidEx.h"
#include "geometry/solids/MRectangularPrism.h"
#include "geometry/solids/MRectangularPrismEx.h"
#include "geometry/solids/MRectangularPyramid.h"
#include "geometry/solids/MRectangularPyramidEx.h"
#include "geometry/solids/MSphere.h"
#include "geometry/solids/MTriangularPrismEx.h"
#include "geometry/solids/MTriangularPyramidEx.h"

namespace {

void writeSeed(QString const& name, MShape& holder)
{
    QByteArray const bytes = QByteArray(1, 0) + storedBytes(holder);
    // The target skips larger inputs.
    EXPECT_LE(bytes.size(), 4096) << name.toStdString();
    QFile f(dvTestOutputDir("corpus-fuzz_shape") + "/" + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(FuzzSeeds, WriteSolidShapeCorpus)
{
    MShape round("Round");
    auto* cone = new MCone(1600, 400, 65, "C");
    cone->labelSlantHeight(MLabel("s", MPoint(0, 0), 68, CString()));
    cone->addAltitude(1, CString(), 0.7);
    round.addElement(cone);
    auto* sphere = new MSphere(100, 60, "S");
    sphere->addDiameter(CString());
    round.addElement(sphere);
    writeSeed("solids-round", round);

    // Each seed stays under the target's size limit.
    MShape prisms("Prisms");
    prisms.addElement(new MTriangularPrismEx(30, 40, 50, 100, true, "T"));
    writeSeed("solids-prism", prisms);

    MShape boxes("Boxes");
    boxes.addElement(new MRectangularPrismEx(30, 20, 10, true, "R"));
    writeSeed("solids-box", boxes);

    MTriangularPrismEx source(30, 40, 50, 100, true, "T");
    MShape nets("Nets");
    nets.addElement(source.drawNet(MLabel(), MLabel(), MLabel(), MLabel(), MLabel(), 0, nullptr));
    writeSeed("solids-net", nets);

    MShape coneNets("Cone nets");
    coneNets.addElement(MCone(1600, 400, 65, "C").drawNet(MLabel("r", MPoint(0, 0), 68, CString()),
                                                          MLabel(), MLabel(), 0, nullptr));
    writeSeed("solids-cone-net", coneNets);

    // The later solids, one record each so that every seed stays small.
    MLabel const a("a", MPoint(0, 0), 68, CString());
    MShape cylinder("Cylinder");
    auto* can = new MCylinder(300, 100, 60, "C");
    can->labelHeight(a, 1, 0, 40);
    cylinder.addElement(can);
    writeSeed("solids-cylinder", cylinder);

    MShape box("Box");
    box.addElement(new MRectangularPrism(100, 200, 150, 15, 40, 0, "B", 0));
    writeSeed("solids-rectangular-prism", box);

    MShape polygonPrism("Polygon prism");
    polygonPrism.addElement(new MPolygonPrismEx(5, 100, 200, "P"));
    writeSeed("solids-polygon-prism", polygonPrism);

    MPolygon square(CString("S"));
    for (MPoint const& p : {MPoint(-50, -50), MPoint(-50, 50), MPoint(50, 50), MPoint(50, -50)})
        square.addPoint(p);
    MShape pyramids("Pyramids");
    pyramids.addElement(new MPyramid(square, 120, 40, "Q"));
    writeSeed("solids-pyramid", pyramids);

    MShape rectangularPyramid("Rectangular pyramid");
    rectangularPyramid.addElement(new MRectangularPyramid(100, 200, 150, 20, 40, "R"));
    writeSeed("solids-rectangular-pyramid", rectangularPyramid);

    MShape polygonPyramid("Polygon pyramid");
    polygonPyramid.addElement(new MPolygonPyramidEx(6, 50, 70, "P"));
    writeSeed("solids-polygon-pyramid", polygonPyramid);

    MShape boxPyramid("Box pyramid");
    boxPyramid.addElement(new MRectangularPyramidEx(100, 60, 80, true, "R"));
    writeSeed("solids-rectangular-pyramid-ex", boxPyramid);

    MShape triangularPyramid("Triangular pyramid");
    triangularPyramid.addElement(new MTriangularPyramidEx(30, 40, 50, 40, true, "T"));
    writeSeed("solids-triangular-pyramid", triangularPyramid);

    MShape laterNets("Later nets");
    laterNets.addElement(MCylinder(30, 10, 60, "C").drawNet(a, MLabel(), MLabel(), 0, nullptr));
    laterNets.addElement(
        MTriangularPyramidEx(30, 40, 50, 40, true, "T")
            .drawNet(MLabel(), MLabel(), MLabel(), MLabel(), MLabel(), MLabel(), MLabel(), 0,
                     nullptr));
    writeSeed("solids-later-nets", laterNets);

    MShape circles("Circles");
    MCircle circle(0, 0, 500, "c");
    circle.addTangentLineFrom(MPoint(1000, 0), 1, CString());
    circle.addPointAtCenter(CString());
    circles.addElement(circle);
    MArc arc(MPoint(0, 0), 100, 0, 90, 0, "a");
    arc.addOutwardArrowAtStart(0.75);
    arc.addSegmentToEnd();
    circles.addElement(arc);
    writeSeed("shapes-circle-arc", circles);
}
