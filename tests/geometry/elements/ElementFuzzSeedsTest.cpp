// Seeds for the drawing-element fuzz target: a class byte (0 segment, 1 dot,
// 2 circle, 3 ellipse, 4 arc, 5 label, 6 polygon, 7 polyline, 8 Bezier curve,
// 9 rounded box), then the element's record.
#include <gtest/gtest.h>

#include <QFile>

#include "common/TestPaths.h"
#include "common/GeometryTestSupport.h"
#include "geometry/elements/MLabel.h"
#include "geometry/elements/MPointElement.h"
#include "geometry/elements/MSimpleBezierFigure.h"
#include "geometry/elements/MSimpleCircle.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "geometry/elements/MSimplePolyLine.h"
#include "geometry/elements/MSimplePolygon.h"
#include "math/numbers/MMathObject.h"

namespace {

void writeSeed(QString const& name, char pick, CObject& element)
{
    QFile f(dvTestOutputDir("corpus-fuzz_geometry_elements") + "/" + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(1, pick) + storedBytes(element));
}

} // namespace

TEST(FuzzSeeds, WriteGeometryElementCorpus)
{
    MSimpleLineSegment segment(1, 2, 300, -40, "Side");
    segment.style() = MElementStyle(0x0000C8u, 15, 1);
    writeSeed("segment", 0, segment);
    MPointElement dot(5.5, -7, "A");
    writeSeed("dot", 1, dot);
    MSimpleCircle circle(10, 20, 30, "C");
    writeSeed("circle", 2, circle);
    MSimpleEllipse ellipse(MPoint(0, 0), 100, 200, "E");
    ellipse.rotate(MPoint(0, 0), 30);
    writeSeed("ellipse", 3, ellipse);
    MSimpleArc arc(MPoint(0, 0), 100, 10, 300, "Arc", 0);
    writeSeed("arc", 4, arc);
    MLabel label(MMathObject("AB"), MPoint(3, 4), MVector(1.0, 1.0), "L");
    label.lockToPoint();
    label.setRotation(90);
    writeSeed("label", 5, label);
    MSimplePolygon cellBackground(1, "Bg");
    for (MPoint const& p : {MPoint(0, 0), MPoint(172, 0), MPoint(172, -112), MPoint(0, -112)})
        cellBackground.addPoint(p);
    writeSeed("polygon", 6, cellBackground);
    MSimplePolyLine curve(QList<MPoint>{{0, 0}, {100, 30}, {200, -10}}, "Curve");
    curve.style() = MElementStyle(0x0505F0u, 70, 1);
    writeSeed("polyline", 7, curve);
    MSimpleBezierFigure bezier("Arc Mark");
    bezier.addToFigure(MVector(0, 0), MPoint(0, 0), MVector(0, 55));
    bezier.addToFigure(MVector(-55, 0), MPoint(100, 100), MVector(10, 0));
    writeSeed("bezier", 8, bezier);
    bezier.setFill(1);
    writeSeed("bezier-filled", 8, bezier);
    MSimpleRoundedRect box(100, 200, 20, "Cell");
    writeSeed("rounded-box", 9, box);
}

TEST(FuzzSeeds, FarAwayAndBrokenCoordinatesStayBounded)
{
    double const nan = std::nan("");
    MSimpleLineSegment far(1e300, -1e300, nan, 5, "");
    MSimpleCircle huge(1e300, 0, 1e300, "");
    huge.style().setThickness(2147483647);
    MPointElement odd(nan, 1e20, "");
    odd.style().setThickness(-2147483647 - 1);
    MSimpleArc wide(MPoint(1e300, 1e300), 1e300, 0, 1e300, "", 0);
    MSimpleEllipse big(MPoint(1e300, 0), 1e300, 1e300, "");
    MSimplePolygon broken(1, "");
    for (MPoint const& p : {MPoint(1e300, nan), MPoint(-1e300, 0), MPoint(nan, nan)})
        broken.addPoint(p);
    MGeometryElement* elements[] = {&far, &huge, &odd, &wide, &big, &broken};
    for (MGeometryElement* e : elements) {
        int minX, maxX, minY, maxY;
        e->getOutputExtents(CPoint(-5, 5), minX, maxX, minY, maxY, 1);
        EXPECT_LE(maxX, 1000000000);
        EXPECT_GE(minX, -1000000000);
        e->getSize();
        e->getSignature();
        CPoint at(0, 0);
        e->PDOutput(nullptr, at, 1);
    }
    LineThicknessFactor factor(1.5);
    EXPECT_GT(huge.style().getPen(0).width(), 0);
}
