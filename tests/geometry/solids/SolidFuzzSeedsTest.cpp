// Seeds for the shape fuzz target: shapes that hold solid figures, so that
// loading reaches the solids' own records.
#include <gtest/gtest.h>

#include <QFile>

#include "common/GeometryTestSupport.h"
#include "common/TestPaths.h"
#include "geometry/elements/MLabel.h"
#include "geometry/shapes/MCircle.h"
#include "geometry/solids/MCone.h"
#include "geometry/solids/MRectangularPrismEx.h"
#include "geometry/solids/MSphere.h"
#include "geometry/solids/MTriangularPrismEx.h"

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
