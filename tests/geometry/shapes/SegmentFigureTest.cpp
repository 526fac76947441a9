// Simple polygons, the segment figure (arrows, marks, ticks, dots,
// extensions, labels, archive) and the labelling operations of shapes.
#include <gtest/gtest.h>

#include <QFile>

#include <cmath>
#include <memory>

#include "common/TestPaths.h"
#include "foundation/CObList.h"
#include "foundation/MException.h"
#include "common/GeometryTestSupport.h"
#include "geometry/shapes/MAngle.h"
#include "geometry/elements/MLabel.h"
#include "geometry/shapes/MLineSegment.h"
#include "geometry/elements/MPointElement.h"
#include "geometry/shapes/MShape.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "geometry/elements/MSimplePolygon.h"
#include "math/expression/MExpression.h"
#include "output/typesetting/MMathList.h"
#include "output/typesetting/MTextSize.h"
#include "common/RecordingSink.h"

namespace {

QByteArray u16(unsigned short v)
{
    QByteArray b;
    b.append(char(v & 0xFF));
    b.append(char(v >> 8));
    return b;
}

void expectNear(MPoint const& a, MPoint const& b, double tol = 1e-9)
{
    EXPECT_NEAR(a.x, b.x, tol) << a.print().data() << " vs " << b.print().data();
    EXPECT_NEAR(a.y, b.y, tol) << a.print().data() << " vs " << b.print().data();
}

MPoint vertex(MGeometryElement* e, int i)
{
    MPoint p;
    auto* poly = dynamic_cast<MSimplePolygon*>(e);
    EXPECT_TRUE(poly && poly->getPoint(i, p));
    return p;
}

MLabel textLabel()
{
    return MLabel("AB", MPoint(0, 0), 68, "");
}

double halfDiagonal(MLabel* l)
{
    CSize const size = l->getSize();
    return std::sqrt(double(size.cx) * size.cx + double(size.cy) * size.cy) / 2;
}

} // namespace

TEST(SimplePolygon, RegularSquareEqualityAndSignature)
{
    MSimplePolygon square(4, 100, 0, "Sq");
    ASSERT_EQ(square.pointCount(), 4);
    MPoint const want[] = {{0, 0}, {0, 100}, {100, 100}, {100, 0}};
    for (int i = 0; i < 4; ++i)
        expectNear(vertex(&square, i), want[i], 1e-9);

    MSimplePolygon a(0, ""), b(1, "");
    for (MPoint p : {MPoint(0, 0), MPoint(0, 1), MPoint(1, 1), MPoint(1, 0)})
        a.addPoint(p);
    for (MPoint p : {MPoint(1, 0), MPoint(0, 0), MPoint(1, 1), MPoint(0, 1)})
        b.addPoint(p);
    EXPECT_EQ(a, b);
    b.setPoint(0, MPoint(2, 0));
    EXPECT_NE(a, b);
    EXPECT_FALSE(b.setPoint(4, MPoint()));

    MSimplePolygon s(0, "");
    s.addPoint(MPoint(10.4, 7.6));
    s.addPoint(MPoint(0, 0));
    unsigned const open = s.getSignature();
    expectNear(vertex(&s, 0), MPoint(10, 8), 0);
    s.setFill(1);
    EXPECT_EQ(s.getSignature(), ~open);

    // Copies are deep.
    MSimplePolygon copy(square);
    copy.translate(5, 5);
    expectNear(vertex(&square, 0), MPoint(0, 0));
    expectNear(vertex(&copy, 0), MPoint(5, 5));
}

TEST(SimplePolygon, FutureVersionIsRefused)
{
    MSimplePolygon future;
    EXPECT_THROW(loadBytes(future, RecordBytes().base("F").u32(2).raw(u16(0)).u32(0).bytes()),
                 MException);
}

TEST(SimplePolygon, DrawsFilledThroughTheSinkOnlyWithThreeVertices)
{
    RecordingSink sink;
    DvPainter painter(&sink, 1000, 1000);
    MSimplePolygon two(1, "");
    two.addPoint(MPoint(0, 0));
    two.addPoint(MPoint(10, 5));
    EXPECT_EQ(two.PDOutputOrigin(&painter, CPoint(0, 0), 0), CSize(11, 6));
    EXPECT_EQ(sink.count("drawPolygon"), 0);

    MSimplePolygon tri(1, "");
    tri.style().setColor(0x0000FF, 255);
    for (MPoint p : {MPoint(0, 0), MPoint(10, 0), MPoint(0, 10)})
        tri.addPoint(p);
    tri.PDOutputOrigin(&painter, CPoint(100, 200), 0);
    ASSERT_EQ(sink.count("drawPolygon"), 1);
    SinkCall const& c = sink.calls.last();
    EXPECT_EQ(c.polygon.at(1), QPointF(110, 200));
    EXPECT_EQ(c.brush.style(), Qt::SolidPattern);
    EXPECT_EQ(c.brush.color(), QColor(255, 0, 0));
    tri.setFill(0);
    tri.PDOutputOrigin(&painter, CPoint(0, 0), 0);
    EXPECT_EQ(sink.calls.last().brush.style(), Qt::NoBrush);
}

TEST(LineSegmentFigure, NamesOfFigureAndDecorations)
{
    MLineSegment f(0, 0, 1000, 0, "AB");
    EXPECT_EQ(f.getName(), CString("AB Group"));
    ASSERT_TRUE(f.getBasicShape());
    EXPECT_EQ(f.getBasicShape()->getName(), CString("AB"));
    EXPECT_EQ(f.addOutwardArrowAtP1(1, 0)->getName(), CString("AB Group Point 1 Arrow"));
    f.addParallelMarks(1, 0.5, 1, MVector(), 0);
    f.addTickMarks(1, 0.5, 1, 0, MVector());
    EXPECT_TRUE(f.getElement(CString("AB Group Mark 1"), 0));
    EXPECT_TRUE(f.getElement(CString("AB Group Tick 1"), 0));
    MLabel label = textLabel();
    EXPECT_EQ(f.labelSide(label, 1, 0.5, 0, 40, "", 0)->getName(), CString("AB Group Label"));
    EXPECT_EQ(MLineSegment(0, 0, 1, 1, "").getName(), CString("Group"));
}

TEST(LineSegmentFigure, OutwardArrowTips)
{
    MLineSegment f(0, 0, 1000, 0, "S");
    f.getBasicShape()->style().setThickness(20);
    // Without pull-back the tip stands 1.75 t beyond the end.
    expectNear(vertex(f.addOutwardArrowAtP2(1, 0), 0), MPoint(1035, 0));
    expectNear(vertex(f.addOutwardArrowAtP1(1, 0), 0), MPoint(-35, 0));
    // With pull-back it lands 18 inside the end; the head points outward.
    MSimplePolygon* pulled = f.addOutwardArrowAtP2(2, 1);
    expectNear(vertex(pulled, 0), MPoint(982, 0));
    expectNear(vertex(pulled, 3), MPoint(982 - 128, 0));
    MSimplePolygon* both = f.addOutwardArrowAtBothEnds(1, 0);
    EXPECT_EQ(both->getName(), CString("S Group Point 2 Arrow"));
    EXPECT_EQ(f.count(), 1 + 5);
}

TEST(LineSegmentFigure, ParallelMarksAndTicks)
{
    MLineSegment f(0, 0, 1000, 0, "");
    f.addParallelMarks(2, 0.5, 1, MVector(), 0x00FF00);
    expectNear(vertex(f.getElement(1), 0), MPoint(471.25, 0));
    expectNear(vertex(f.getElement(2), 0), MPoint(586.25, 0));
    EXPECT_EQ(f.getElement(1)->style().colorRef(), 0x00FF00u);
    // Pointing towards +x: the barbs trail to the left of the tip.
    EXPECT_LT(vertex(f.getElement(1), 1).x, 471.25);

    // The default direction points into the upper half-plane.
    MLineSegment back(100, 0, 0, 0, "");
    back.addParallelMarks(1, 0.5, 1, MVector(), 0);
    EXPECT_LT(vertex(back.getElement(1), 1).x, vertex(back.getElement(1), 0).x);
    MLineSegment down(0, 0, 0, -100, "");
    down.addParallelMarks(1, 0.5, 1, MVector(), 0);
    EXPECT_LT(vertex(down.getElement(1), 1).y, vertex(down.getElement(1), 0).y);

    MLineSegment t(0, 0, 1000, 0, "");
    t.addTickMarks(3, 0.5, 1, 0x0000FF, MVector());
    double const xs[] = {430, 500, 570};
    for (int i = 0; i < 3; ++i) {
        auto* tick = dynamic_cast<MSimpleLineSegment*>(t.getElement(i + 1));
        ASSERT_TRUE(tick);
        expectNear(tick->getMidpoint(), MPoint(xs[i], 0));
        EXPECT_NEAR(tick->p1.x, tick->p2.x, 1e-9);
        EXPECT_NEAR(tick->getLength(), 130, 1e-9);
        EXPECT_EQ(tick->style().colorRef(), 0x0000FFu);
    }
    t.addTickMarks(0, 0.5, 1, 0, MVector());
    t.addParallelMarks(-1, 0.5, 1, MVector(), 0);
    EXPECT_EQ(t.count(), 4);
}

TEST(LineSegmentFigure, DotsAndExtensionPieces)
{
    MLineSegment f(0, 0, 100, 0, "E");
    EXPECT_EQ(f.addPointAtP1(0)->style().thickness(), 72);
    EXPECT_EQ(f.addPointAtP1(40)->style().thickness(), 40);
    MPointElement* p2 = f.addPointAtBothEnds(0);
    EXPECT_EQ(p2->getName(), CString("E Group Point 2"));
    expectNear(p2->point, MPoint(100, 0));

    f.getBasicShape()->style().setThickness(33);
    MLineSegment* ext = f.extendEnd1WithNewSegment(50);
    expectNear(ext->getPoint1(), MPoint(10, 0));
    expectNear(ext->getPoint2(), MPoint(-50, 0));
    EXPECT_EQ(ext->getName(), CString("Group"));
    EXPECT_EQ(ext->getBasicShape()->style().thickness(), 33);
    MLineSegment* ext2 = f.extendEnd2WithNewSegment(50);
    expectNear(ext2->getPoint1(), MPoint(90, 0));
    expectNear(ext2->getPoint2(), MPoint(150, 0));
}

TEST(LineSegmentFigure, SideAndEndpointLabels)
{
    MLabel label = textLabel();
    MLineSegment f(0, 0, 1000, 0, "");
    MLabel* below = f.labelSide(label, 0, 0.25, 20, 40, "L", 1);
    expectNear(below->getAnchor(), MPoint(250, -70));
    EXPECT_EQ(below->getTextAlign(), 128);
    EXPECT_EQ(f.count(), 3); // segment, dot, label
    MLabel* centred = f.labelSide(label, 1, 0.5, 20, 45, "C", 0);
    expectNear(centred->getAnchor(), MPoint(500, halfDiagonal(centred) + 20));
    EXPECT_EQ(centred->getTextAlign(), 68);

    MLabel* end = f.labelEndpointP1(label, 999, 45, "P");
    expectNear(end->getAnchor(), MPoint(-halfDiagonal(end) - 10, 0));
    MLabel* end2 = f.labelEndpointP2(label, 0, 40, "Q");
    expectNear(end2->getAnchor(), MPoint(1010, 0));
    EXPECT_EQ(end2->getName(), CString("Q"));

    MLineSegment g2(0, 0, 800, 0, "");
    MLabel* ext = g2.labelThenExtendEnd2(200, label, 1, 1, 0, 40, "");
    expectNear(g2.getPoint2(), MPoint(1000, 0));
    expectNear(ext->getAnchor(), MPoint(800, 50));
    EXPECT_TRUE(g2.getElement(CString("Group Point 2 Arrow"), 0));

    // A segment of length 0 extended by 0 still labels a finite place.
    MLineSegment dot(5, 5, 5, 5, "");
    MLabel* l = dot.labelThenExtendEnd1(0, label, 1, 0, 0, 40, "");
    EXPECT_TRUE(std::isfinite(l->getAnchor().x) && std::isfinite(l->getAnchor().y));
}

TEST(LineSegmentFigure, DimensionLine)
{
    MShape s;
    MLabel label = textLabel();
    MLabel* l = s.labelDistance(label, MPoint(0, 0), MPoint(1000, 0), 0xFF0000, 1, 0.5, 0, 40);
    ASSERT_EQ(s.count(), 1);
    auto* dim = dynamic_cast<MLineSegment*>(s.getElement(0));
    ASSERT_TRUE(dim);
    expectNear(dim->getPoint1(), MPoint(40, 0));
    expectNear(dim->getPoint2(), MPoint(960, 0));
    auto* bar1 = dynamic_cast<MSimpleLineSegment*>(dim->getElement(3));
    auto* bar2 = dynamic_cast<MSimpleLineSegment*>(dim->getElement(4));
    ASSERT_TRUE(bar1 && bar2);
    expectNear(bar1->p1, MPoint(0, 60));
    expectNear(bar1->p2, MPoint(0, -60));
    expectNear(bar2->p1, MPoint(1000, 60));
    expectNear(bar2->p2, MPoint(1000, -60));
    EXPECT_EQ(dim->getBasicShape()->style().colorRef(), 0xFF0000u);
    EXPECT_EQ(dim->getElement(1)->style().colorRef(), 0xFF0000u);
    expectNear(l->getAnchor(), MPoint(500, 50));
}

TEST(LineSegmentFigure, WithoutASegment)
{
    MLineSegment empty;
    EXPECT_EQ(empty.getName(), CString("Group"));
    EXPECT_EQ(empty.getBasicShape(), nullptr);
    EXPECT_EQ(empty.addOutwardArrowAtP1(1, 0), nullptr);
    empty.addParallelMarks(2, 0.5, 1, MVector(), 0);
    empty.addTickMarks(2, 0.5, 1, 0, MVector());
    EXPECT_EQ(empty.count(), 0);
    EXPECT_DOUBLE_EQ(empty.getLength(), 0);
    expectNear(empty.getPointAt(0.5), MPoint(0, 0));
    MPoint out;
    EXPECT_FALSE(doIntersect(empty, MLineSegment(0, 0, 1, 1, ""), out));
}

TEST(LineSegmentFigure, CopiesAndArchivesKeepTheSegment)
{
    MShape holder;
    auto* f = new MLineSegment(1, 2, 3, 4, "AB");
    f->addOutwardArrowAtP2(1, 0);
    holder.addElement(f);

    MShape copy(holder);
    auto* c = dynamic_cast<MLineSegment*>(copy.getElement(0));
    ASSERT_TRUE(c);
    ASSERT_TRUE(c->getBasicShape());
    EXPECT_NE(c->getBasicShape(), f->getBasicShape());
    c->setPoint1(MPoint(9, 9));
    expectNear(f->getPoint1(), MPoint(1, 2));

    // The shape's own record, then the figure's version.
    MShape plain(*f);
    plain.setName(f->getName());
    QByteArray const shapeRecord = storedBytes(plain);
    QByteArray const bytes = storedBytes(*f);
    EXPECT_EQ(bytes, RecordBytes().raw(shapeRecord).u32(1).bytes());

    MLineSegment back;
    loadBytes(back, bytes);
    ASSERT_TRUE(back.getBasicShape());
    EXPECT_EQ(back.getBasicShape(), back.getElement(0));
    expectNear(back.getPoint2(), MPoint(3, 4));
    EXPECT_EQ(back.count(), 2);

    MShape loadedHolder;
    loadBytes(loadedHolder, storedBytes(holder));
    auto* lf = dynamic_cast<MLineSegment*>(loadedHolder.getElement(0));
    ASSERT_TRUE(lf);
    ASSERT_TRUE(lf->getBasicShape());

    QByteArray future = RecordBytes().raw(shapeRecord).u32(2).bytes();
    MLineSegment newer;
    EXPECT_THROW(loadBytes(newer, future), MException);
}

TEST(ShapeLabels, PointVertexAndInsideAngle)
{
    MShape s;
    MLabel label = textLabel();
    MLabel* p = s.labelPoint(label, MPoint(10, 10), MVector(0, 5), 0, 40, "P");
    expectNear(p->getAnchor(), MPoint(10, 20));
    EXPECT_EQ(p->getTextAlign(), 128);
    expectNear(MPoint(p->getAlignmentVector()), MPoint(0, 10));
    MLabel* centred = s.labelPoint(label, MPoint(0, 0), MVector(1, 0), 5, 45, "C");
    expectNear(centred->getAnchor(), MPoint(halfDiagonal(centred) + 15, 0));

    MLabel* v = s.labelAngleVertex(label, MPoint(100, 0), MPoint(0, 0), MPoint(0, 100), 0, 40, "V", 0);
    EXPECT_LT(v->getAnchor().x, 0);
    EXPECT_NEAR(v->getAnchor().x, v->getAnchor().y, 1e-9);
    EXPECT_NEAR(std::hypot(v->getAnchor().x, v->getAnchor().y), 10, 1e-9);

    MLabel* in = s.labelInsideAngle(label, MAngle(MPoint(100, 0), MPoint(0, 0), MPoint(0, 100), 0), 7, 40, "I", 0);
    EXPECT_NEAR(in->getAnchor().x, in->getAnchor().y, 1e-9);
    EXPECT_NEAR(std::hypot(in->getAnchor().x, in->getAnchor().y), 57, 1e-9);
    MLabel* clear = s.labelInsideAngle(label, MPoint(100, 0), MPoint(0, 0), MPoint(0, 100), 0, 40, "K", 0, 1);
    EXPECT_NEAR(std::hypot(clear->getAnchor().x, clear->getAnchor().y), 180, 1e-9);

    // In the opening: the label's box in the corner of a right angle.
    MLabel* open = s.labelInsideAngle(label, MPoint(100, 0), MPoint(0, 0), MPoint(0, 100), 0, 60, "O", 0, 0);
    CSize const box = open->getSize();
    expectNear(open->getAnchor(), MPoint(box.cx / 2, box.cy / 2));
    EXPECT_EQ(open->getTextAlign(), 68);
}

TEST(ShapeLabels, ArrowIntoASmallAngle)
{
    MShape s;
    MLabel label = textLabel();
    MAngle const angle(MPoint(100, 0), MPoint(0, 0), MPoint(100, 20), 0);
    MLabel* l = s.labelInsideAngleWithArrow(label, 1, angle, MVector(1, 1), 300, 0, 40, 0, "N");
    // The arc, then the arrow figure, which holds the label.
    ASSERT_EQ(s.count(), 2);
    auto* arrow = dynamic_cast<MLineSegment*>(s.getElement(1));
    ASSERT_TRUE(arrow);
    // The tip is halfway to the default arc radius along the bisector.
    MPoint const tip = MPoint(0, 0) + angle.getBisector() * 300;
    expectNear(arrow->getPoint2(), tip);
    expectNear(arrow->getPoint1(), tip + MVector(1, 1).asUnitVector() * 300);
    EXPECT_TRUE(arrow->hasElement(l));
}

TEST(ShapeLabels, OverlapChecksAndShrinking)
{
    MShape s;
    s.addElement(new MSimpleLineSegment(0, 0, 1000, 0, "L"));
    MLabel a = textLabel();
    s.labelPoint(a, MPoint(0, 200), MVector(0, 1), 0, 45, "A");
    s.labelPoint(a, MPoint(500, 200), MVector(0, 1), 0, 45, "B");
    EXPECT_FALSE(s.labelsOverlap(0, 0));
    EXPECT_TRUE(s.labelsOverlap(300, 0));
    std::unique_ptr<CObList> all(s.getAllLabels());
    EXPECT_EQ(all->GetCount(), 2);

    double const before = s.getSize().cx;
    s.shrinkUntilLabelsAlmostOverlap(1);
    EXPECT_LT(s.getSize().cx, before);

    // Labels that never meet anything: the shrinking stops.
    MShape lone;
    lone.labelPoint(a, MPoint(0, 0), MVector(1, 0), 0, 45, "A");
    lone.shrinkUntilLabelsAlmostOverlap(1);
    EXPECT_EQ(lone.count(), 1);
}

namespace {

CString labelText(MLabel* l)
{
    return l ? l->content().print() : CString("(null)");
}

} // namespace

TEST(MeasureLabels, SideLengthAndAngleMeasure)
{
    MLineSegment f(0, 0, 1000, 0, "");
    MLabel* l = f.labelSideWithMeasure(1, 0, 0.5, 2);
    EXPECT_EQ(labelText(l), CString("500"));
    EXPECT_EQ(l->getName(), CString("Group Label"));
    EXPECT_EQ(labelText(f.labelSideWithMeasure(1, 12.34, 0.1, 1)), CString("12.3"));
    EXPECT_EQ(labelText(f.labelSideWithMeasure(1, 7.25, 0, 1)), CString("7.25"));

    MAngle const right(MPoint(100, 0), MPoint(0, 0), MPoint(0, 100), 0);
    MShape s;
    EXPECT_EQ(s.labelAngleWithMeasure(right, 0, 0, 1), nullptr);
    ASSERT_EQ(s.count(), 1);
    auto* bracket = dynamic_cast<MShape*>(s.getElement(0));
    ASSERT_TRUE(bracket);
    EXPECT_EQ(bracket->getElement(0)->style().colorRef(), 0x0000FFu);

    MLabel* ninety = s.labelAngleWithMeasure(right, 0, 0, 0);
    ASSERT_TRUE(ninety);
    EXPECT_EQ(labelText(ninety), CString("90\xC2\xB0"));
    EXPECT_EQ(labelText(s.labelAngleWithMeasure(MPoint(100, 0), MPoint(0, 0), MPoint(0, 100), 47, 5, 1)),
              CString("45\xC2\xB0"));
}

TEST(ExpressionLabels, SideAndAngleTakeTheirMeasureAtTheSolution)
{
    MExpression const x("x");
    MLineSegment f(0, 0, 1000, 0, "");
    MLabel* side = f.labelSideWithExpression(x, 4, 1, 0, 1, 0, 0, 20);
    ASSERT_TRUE(side);
    QList<MExpression*> exprs = side->collectExpressions();
    ASSERT_EQ(exprs.size(), 1);
    EXPECT_NEAR(exprs.at(0)->evaluateAtDecimal(4, 'x'), 50, 1e-9);

    MShape s;
    MAngle const angle(MPoint(100, 0), MPoint(0, 0), MPoint(50, 86.6025403784), 0);
    for (int i = 0; i < 10; ++i) {
        MLabel* l = s.labelAngleWithExpression(angle, x, 2, 0, 1, 0, 1);
        ASSERT_TRUE(l);
        exprs = l->collectExpressions();
        ASSERT_EQ(exprs.size(), 1);
        EXPECT_NEAR(exprs.at(0)->evaluateAtDecimal(2, 'x'), 60, 1e-9);
        EXPECT_EQ(l->getTextAlign(), 68);
    }
    MLabel* given = s.labelAngleWithExpression(angle, x, 3, 0, 1, 47, 5);
    EXPECT_NEAR(given->collectExpressions().at(0)->evaluateAtDecimal(3, 'x'), 45, 1e-9);
}

TEST(FuzzSeeds, WriteSegmentFigureSeeds)
{
    MShape figure("Seg Seeds");
    auto* f = new MLineSegment(0, 0, 600, 200, "AB");
    f->addOutwardArrowAtBothEnds(1, 1);
    f->addParallelMarks(2, 0.5, 1, MVector(), 0x00FF00);
    f->addTickMarks(2, 0.3, 1, 0, MVector());
    f->extendEnd2WithNewSegment(100)->addOutwardArrowAtP2(1, 0);
    figure.addElement(f);
    figure.addRightAngleBracket(MPoint(100, 0), MPoint(0, 0), MPoint(0, 100), 1, 255, "R");
    QFile out(dvTestOutputDir("corpus-fuzz_shape") + "/segment-figure");
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QByteArray(1, 0) + storedBytes(figure));
}

TEST(ShapeLabels, InkPlacementCentresTheInkInTheOpening)
{
    MShape s;
    MLabel const label("AB", MPoint(0, 0), 68, "");
    MLabel* l = s.labelInsideAngle(label, MPoint(1000, 0), MPoint(0, 0), MPoint(0, 1000), 0, 65, "I", 0, 0);
    MLabel* box = s.labelInsideAngle(label, MPoint(1000, 0), MPoint(0, 0), MPoint(0, 1000), 0, 60, "B", 0, 0);
    EXPECT_EQ(l->getTextAlign(), 68);
    // The ink's box, 20 wider and taller, sits in the corner of the right
    // angle, so the ink's centre is (w / 2, h / 2) of that box.
    CRect const ink = l->content().getTrueOutputRect(1.0);
    int const w = ink.right - ink.left + 20;
    int const h = ink.top - ink.bottom + 20;
    MTextSize const text = l->content().getSize(nullptr);
    double const inkCentreX = l->getAnchor().x - int(text.width()) / 2 + (ink.left + ink.right) / 2.0;
    double const inkCentreY =
        l->getAnchor().y - int(text.height()) / 2 + int(text.descent()) + (ink.bottom + ink.top) / 2.0;
    EXPECT_NEAR(inkCentreX, w / 2, 1.01);
    EXPECT_NEAR(inkCentreY, h / 2, 1.01);
    EXPECT_NE(l->getAnchor(), box->getAnchor());
}

TEST(ExpressionLabels, SeveralAnglesShareOneSolution)
{
    MExpression const x("x");
    MAngle const first(MPoint(100, 0), MPoint(0, 0), MPoint(50, 86.6025403784), 0);   // 60
    MAngle const second(MPoint(50, 86.6025403784), MPoint(0, 0), MPoint(-100, 0), 0); // 120
    MShape s;
    ASSERT_EQ(s.labelAnglesWithExpressions(first, second, x, 4, 0, 0, MExpression("A+B"), 0, 0, 1, 0), 1);
    QList<MLabel*> const labels = s.findElementsByType<MLabel>();
    ASSERT_EQ(labels.size(), 2);
    EXPECT_NEAR(labels[0]->collectExpressions().at(0)->evaluateAtDecimal(4, 'x'), 60, 1e-9);
    EXPECT_NEAR(labels[1]->collectExpressions().at(0)->evaluateAtDecimal(4, 'x'), 120, 1e-9);

    // A part fixed as a plain number shows as a measure; a right angle
    // fixed that way gets its bracket.
    MAngle const right(MPoint(100, 0), MPoint(0, 0), MPoint(0, 100), 0);
    MShape t;
    ASSERT_EQ(t.labelAnglesWithExpressions(first, right, x, 4, 0, 0, MExpression("A+B"), 0, 0, 1, 2), 1);
    EXPECT_EQ(t.findElementsByType<MLabel>().size(), 1);
    EXPECT_EQ(t.count(), 2);

    MShape none;
    EXPECT_EQ(none.labelAnglesWithExpressions(first, second, right, x, 4, 0, 0, MExpression("A+B"), 0, 0,
                                              0, 1, 1, 2),
              0);
    EXPECT_EQ(none.count(), 0);
}

TEST(LineSegmentFigure, FiguresWithArrowheadsCompareByContent)
{
    MLineSegment a(0, 0, 500, 0, "AB");
    a.addOutwardArrowAtP2(1, 0);
    MLineSegment copy(a);
    EXPECT_TRUE(copy == a);
    MLineSegment other(0, 0, 500, 0, "AB");
    other.addOutwardArrowAtP1(1, 0);
    EXPECT_FALSE(other == a);
}

TEST(ShapeLabels, BottomLeftTextAndLocking)
{
    MShape empty;
    EXPECT_EQ(empty.addToBottomLeft(MMathList(), 10, 20, "N"), nullptr);

    MShape s;
    s.addElement(new MSimpleLineSegment(-100, -50, 300, 200, ""));
    MLabel* note = s.addToBottomLeft(MMathList(), 10, 20, "Note");
    ASSERT_TRUE(note);
    expectNear(note->getAnchor(), MPoint(-90, -70));
    EXPECT_EQ(note->getTextAlign(), 9);
    EXPECT_EQ(note->getName(), CString("Note"));

    s.lockAllLabels();
    EXPECT_TRUE(note->isLocked());
}
