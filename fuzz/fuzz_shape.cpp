// fuzz-seeds: test_geometry
// fuzz-seconds: 30
// Shapes read from arbitrary record bytes, alone (first byte even) or inside
// a math-object holder (odd). Whatever a document holds, a shape that loads
// must copy, compare, describe, measure, draw and transform without a crash,
// hang or leak; a bad record must end in an archive exception. Descriptions
// are only asked for labels whose terms have modest powers: a term's plain
// text repeats a letter once per unit of power.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <QByteArray>
#include <QGuiApplication>

#include "foundation/CArchive.h"
#include "foundation/MException.h"
#include "geometry/shapes/MLineSegment.h"
#include "geometry/shapes/MParallelogram.h"
#include "geometry/shapes/MPolygon.h"
#include "geometry/shapes/MTrapezoid.h"
#include "geometry/graphs/MGeometryGraph.h"
#include "geometry/shapes/MTriangle.h"
#include "geometry/shapes/MShape.h"
#include "geometry/elements/MLabel.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "fuzz/FuzzPowers.h"
#include "fuzz/FuzzSolids.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/MMathList.h"

namespace {

bool smallPowers(MShape const& s)
{
    for (MExpression* e : s.collectExpressions()) {
        if (!smallPowers(*e))
            return false;
    }
    return true;
}

// A polygon read from a file may have sides that are not segments or a
// count that does not match its vertices' shape: every query, mark and
// label must still hold.
void exercisePolygon(MPolygon& p, unsigned pick)
{
    int const n = p.getNumSides();
    int const i = n > 0 ? int(pick % unsigned(n)) + 1 : 1;
    p.getArea();
    p.getPerimeter();
    p.getCenter();
    p.getMaxAngleMeasure2();
    p.getMinDistFromPointToSide();
    p.sidesCross();
    p.isConcave();
    p.appearsNormal(20);
    p.hasBeenReflected();
    int a = 0, b = 0, c = 0, d = 0;
    p.getSignature(a, b, c);
    p.getDesiredGraphExtents(a, b, c, d);
    p.getAngleBisector(i);
    std::unique_ptr<MMathList>(p.namePolygonByVertices("AB", "'", int(pick & 1)));
    std::unique_ptr<MExpression>(p.namePolygonWithVertexMatrix(1, 1, 0));
    p.labelAllPoints("ABCDEF", "", 9, 30);
    p.labelAllSidesWithMeasures(1, 20);
    p.labelAngle(i, MLabel("x", MPoint(0, 0), 68, CString()), 1, 20, 60, 1);
    p.labelPointThenExtendSide(i, i, 40, MLabel("y", MPoint(0, 0), 68, CString()), 10, 1, 40, 1);
    p.tickSidesAsAppropriate(1, 0, 1);
    p.markAnglesAsAppropriate(1, 0, 1);
    p.addRightAngleBracketsAsAppropriate(1, 0, 1);
    p.addPointElementsToAllPoints(0);
    p.addApothemToSide(i, 1);
    p.addPerpBisectorToSide(i, 300, 200, 0.25 * (pick & 3), int(pick & 1));
    p.constructPerpBisector(i, int(pick & 2), CString(pick & 4 ? "B" : ""));
    p.constructAngleBisector(i, int(pick & 8), CString());
    p.bendInwardAt(i);
    p.rotateSideToBottom(i);
    p.resizeLongestSideTo(500);
    p.snapToGrid(10, 10);
}

// A triangle read from a file: its centres, altitudes, medians and
// bisectors, and the segment constructions they stand on.
void exerciseTriangle(MTriangle& t, unsigned pick)
{
    int const k = int(pick % 3) + 1;
    t.getCentroid();
    t.getCircumcenter();
    t.getOrthocenter();
    t.getRadiusOfInscribedCircle();
    t.getRadiusOfCircumscribedCircle();
    t.getFootOfAltitudeAsPercent(k);
    t.addAltitudeFromPoint(k, 1);
    t.constructAltitudeFromPoint(k, int(pick & 2));
    t.constructMedianFromPoint(k, 1);
    t.addAngleBisector(k);
    t.constructAngleBisector(k, 1);
    if (MLineSegment* side = t.getSide(k)) {
        side->constructPerpLineThroughPointOnLine(side->getMidpoint(), 1);
        side->constructPerpLineThroughEndpoint(k, 1);
        side->constructParallelThroughPoint(t.getCentroid(), 1);
        side->extendTo(t.getPoint(k), 10, int(pick & 4));
    }
}

// Altitudes of parallelograms and trapezoids read from a file.
void exerciseAltitudes(MShape& s, unsigned pick)
{
    double const t = (pick & 3) / 2.0;
    for (MParallelogram* g : s.findElementsByType<MParallelogram>()) {
        g->addAltitudeFromSide2ToSide4(t, int(pick & 4));
        g->addAltitudeFromSide1ToSide3(1 - t, int(pick & 8));
        g->addSmartAltitude(int(pick % 4) + 1, 1);
    }
    for (MTrapezoid* z : s.findElementsByType<MTrapezoid>())
        z->addAltitudeFromSide2ToSide4(t, int(pick & 4), 1.5);
}

void exercise(MShape& s, unsigned pick)
{
    exerciseAltitudes(s, pick);
    for (MTriangle* t : s.findElementsByType<MTriangle>())
        exerciseTriangle(*t, pick);
    for (MPolygon* p : s.findElementsByType<MPolygon>())
        exercisePolygon(*p, pick);
    MShape copy(s);
    (void)(copy == s);
    s.getSignature();
    if (smallPowers(s))
        s.dvDescribe(pick & 1);
    s.dumpShapeNamesStr(0);
    s.canGetForMathJax(MMathJax::Type(pick % 3));
    double v = 0;
    s.getMaxValue(v);
    s.setBaselineMode(int(pick % 4));
    DvPainter vector(static_cast<DvPaintSink*>(nullptr), 100, 100);
    CPoint cursor(10, 10);
    s.PDOutputAligned(&vector, cursor, 0);
    s.PDOutput(&vector, CPoint(5, 5), 0);
    unsigned const spared = 0xFFFEFE;
    s.passDownColor(0xF0, &spared, int(pick & 2));
    s.scaleThickness(2);
    s.rotate(MPoint(1, 2), 37);
    s.reflectAcross(MSimpleLineSegment(0, 0, 3, 1, ""));
    s.scale(0.5);
    // Coordinate planes answer their queries and take their adjustments.
    for (MGeometryGraph* graph : s.findElementsByType<MGeometryGraph>()) {
        graph->getXAxis();
        graph->isVisibleOnGraph(1.0, -1.0);
        graph->isOnXGridline(0.5);
        graph->dvRefreshWindowSentence();
        graph->removeNonIntegerVerticalGridLines();
        graph->removeAxisArrowheads();
        graph->extendHorzLines(10, 10);
    }
    s.getElement(CString("A"), 1);
    s.deleteElementSafe(CString("A"), 0);
    s.deleteEmptySubshapes();
    exerciseSolids(s, pick);
    exerciseCircles(s, pick);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size)
{
    if (size < 1 || size > 4096)
        return 0;
    unsigned const pick = data[0];
    QByteArray bytes(reinterpret_cast<char const*>(data + 1), qsizetype(size - 1));
    auto shape = std::make_unique<MShape>();
    MMathObject holder;
    bool loaded = false;
    {
        CArchive ar(&bytes, CArchive::load);
        try {
            if (pick & 1)
                holder.Serialize(ar);
            else
                shape->Serialize(ar);
            loaded = true;
        } catch (MArchiveException const&) {
        }
        ar.Close();
    }
    if (!loaded)
        return 0;
    if (pick & 1) {
        MMathList list;
        list.append(holder);
        auto const* held = static_cast<MShape const*>(std::as_const(holder).getObject());
        if (holder.getKind() == MMathObject::Shape && held && smallPowers(*held))
            list.dvAccessibleText(int(pick & 2));
        list.getSize();
        if (MShape* held = list.getIfJustOneShape())
            exercise(*held, pick >> 1);
        return 0;
    }
    exercise(*shape, pick >> 1);
    return 0;
}
