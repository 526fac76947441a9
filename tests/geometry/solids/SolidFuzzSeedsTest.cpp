// Seeds for the shape fuzz target: shapes that hold solid figures, so that
// loading reaches the solids' own records.
#include <gtest/gtest.h>

#include <QFile>

#include "common/GeometryTestSupport.h"
#include "common/TestPaths.h"
#include "geometry/elements/MLabel.h"
#include "geometry/solids/MCone.h"
#include "geometry/solids/MSphere.h"
#include "geometry/solids/MTriangularPrismEx.h"

namespace {

void writeSeed(QString const& name, MShape& holder)
{
    QFile f(dvTestOutputDir("corpus-fuzz_shape") + "/" + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(1, 0) + storedBytes(holder));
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

    MShape prisms("Prisms");
    auto* prism = new MTriangularPrismEx(30, 40, 50, 100, true, "T");
    prism->labelSide(2, MLabel("a", MPoint(0, 0), 68, CString()));
    prisms.addElement(prism);
    prisms.addElement(prism->drawNet(MLabel(), MLabel(), MLabel(), MLabel(), MLabel(), 0, nullptr));
    writeSeed("solids-prism", prisms);
}
