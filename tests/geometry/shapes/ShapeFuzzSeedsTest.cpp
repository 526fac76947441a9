// Seeds for the shape fuzz target: a pick byte (even: a shape record, odd: a
// math-object holder record), then the record.
#include <gtest/gtest.h>

#include <QFile>

#include <memory>

#include "common/TestPaths.h"
#include "common/GeometryTestSupport.h"
#include "geometry/elements/MRoundedRect.h"
#include "geometry/shapes/MSpiral.h"
#include "geometry/elements/MLabel.h"
#include "geometry/elements/MPointElement.h"
#include "geometry/shapes/MLineSegment.h"
#include "geometry/shapes/MPolygon.h"
#include "geometry/shapes/MTriangle.h"
#include "geometry/shapes/MShape.h"
#include "geometry/elements/MSimpleCircle.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"

namespace {

void writeSeed(QString const& name, char pick, CObject& record)
{
    QFile f(dvTestOutputDir("corpus-fuzz_shape") + "/" + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(1, pick) + storedBytes(record));
}

} // namespace

TEST(FuzzSeeds, WriteShapeCorpus)
{
    MShape figure("T Group");
    figure.setBaselineMode(3);
    figure.addElement(new MSimpleLineSegment(0, 0, 300, 0, "T Side 1"));
    figure.addElement(new MSimpleArc(MPoint(0, 0), 100, 0, 40, "T Angle 1 Arc", 1));
    figure.addElement(new MLabel("A", MPoint(0, 0), 68, "T Point 1 Label"));
    auto* sub = new MShape("Right Angle Bracket");
    sub->addElement(new MPointElement(5, 5, "A"));
    sub->addElement(new MSimpleCircle(0, 0, 40, "C"));
    figure.addElement(sub);
    writeSeed("figure", 0, figure);

    MShape notation;
    notation.addElement(new MSimpleLineSegment(0, 0, 200, 0, ""));
    notation.setSpecialManualEditFormat("[segment AB]");
    MMathObject held(notation);
    writeSeed("held-notation", 1, held);

    MMathObject tree(*std::unique_ptr<MShape>(MExpression("x^2+3x").getTreeDiagram()));
    writeSeed("held-tree", 3, tree);

    MShape turning;
    MSpiral spiral(0, 200, 50, 300, "S");
    spiral.addOutwardArrowAtEnd(1);
    spiral.illustrateInfluencePoints();
    turning.addElement(spiral);
    turning.addElement(MRoundedRect(100, 200, 20, "Box"));
    writeSeed("spiral", 0, turning);

    MShape polygons("Polygons");
    auto* pentagon = new MPolygon(5, 300, "Pe");
    pentagon->labelAllPoints("ABCDE", "", 9, 30);
    pentagon->tickSidesAsAppropriate(1, 0, 1);
    polygons.addElement(pentagon);
    auto* bent = new MPolygon(6, 200, "H");
    bent->bendInwardAt(3);
    bent->reflectAcross(MSimpleLineSegment(0, 0, 1, 3, ""));
    polygons.addElement(bent);
    writeSeed("polygons", 0, polygons);
    MMathObject heldPolygon(new MPolygon(4, 100, "Sq"));
    writeSeed("held-polygon", 1, heldPolygon);

    // Triangles with their constructions.
    MShape triangles("Triangles");
    auto* right = new MTriangle(3, 4, 5, 0, "R");
    right->addAltitudeFromPoint(2, 1);
    right->constructMedianFromPoint(1, 1);
    triangles.addElement(right);
    auto* solved = new MTriangle(1400, 60, 2000, "S");
    solved->constructAngleBisector(2, 1);
    solved->getSide(1)->constructParallelThroughPoint(solved->getPoint3(), 1);
    triangles.addElement(solved);
    writeSeed("triangles", 0, triangles);
}
