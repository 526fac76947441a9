// Naming and labelling of polygons: vertex lists and matrices, vertex
// letters, angle and side labels, expressions and labels at a side's end.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "common/GeometryTestSupport.h"
#include "geometry/elements/MLabel.h"
#include "geometry/elements/MSimplePolygon.h"
#include "geometry/shapes/MLineSegment.h"
#include "geometry/shapes/MPolygon.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "math/objects/MMatrix.h"
#include "math/objects/MOrderedPair.h"
#include "output/typesetting/MFancyText.h"
#include "output/typesetting/MMathList.h"

namespace {

void expectNear(MPoint const& a, MPoint const& b, double tol = 1e-9)
{
    EXPECT_NEAR(a.x, b.x, tol) << a.print().data() << " vs " << b.print().data();
    EXPECT_NEAR(a.y, b.y, tol) << a.print().data() << " vs " << b.print().data();
}

MPolygon fromPoints(std::initializer_list<MPoint> points, CString name = "P")
{
    MSimplePolygon simple(0, name);
    for (MPoint const& p : points)
        simple.addPoint(p);
    return MPolygon(simple);
}

MPolygon square()
{
    return fromPoints({MPoint(0, 0), MPoint(0, 100), MPoint(100, 100), MPoint(100, 0)}, "Sq");
}

QList<MLabel*> labelsOf(MShape& s)
{
    return s.findElementsByType<MLabel>();
}

MLabel* child(MShape& s, char const* name)
{
    return dynamic_cast<MLabel*>(s.getElement(CString(name), 0));
}

CString fancyText(MMathObject const* o)
{
    auto const* t = static_cast<MFancyText const*>(o->getObject());
    return t ? t->getText() : CString();
}

CString pairText(MMathObject const* o)
{
    auto const* p = static_cast<MOrderedPair const*>(o->getObject());
    return p ? p->print() : CString();
}

} // namespace

TEST(PolygonLabels, VertexListWithRoundedAndExactCoordinates)
{
    MPolygon tri = fromPoints({MPoint(2.5, -1.5), MPoint(0, 4), MPoint(-3.25, 0)});
    std::unique_ptr<MMathList> rounded(tri.namePolygonByVertices("ABC", "'", 1));
    ASSERT_EQ(rounded->count(), 8);
    int const kinds[] = {MMathObject::FancyText, MMathObject::OrderedPair, MMathObject::Text,
                         MMathObject::FancyText, MMathObject::OrderedPair, MMathObject::Text,
                         MMathObject::FancyText, MMathObject::OrderedPair};
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ((*rounded)[k]->getKind(), kinds[k]) << k;
    EXPECT_EQ(fancyText((*rounded)[0]), CString("A'"));
    EXPECT_EQ(fancyText((*rounded)[6]), CString("C'"));
    auto const* letter = static_cast<MFancyText const*>((*rounded)[3]->getObject());
    EXPECT_EQ(letter->getStyle(), unsigned(MFancyText::Italic));
    EXPECT_EQ(letter->getPointSize(), 12);
    EXPECT_EQ(letter->getFace(), CString("Times New Roman"));
    // Halves round away from zero.
    EXPECT_EQ(pairText((*rounded)[1]), CString("(3, -2)"));
    EXPECT_EQ(pairText((*rounded)[7]), CString("(-3, 0)"));

    std::unique_ptr<MMathList> exact(tri.namePolygonByVertices("XYZ", "", 0));
    EXPECT_EQ(fancyText((*exact)[0]), CString("X"));
    EXPECT_EQ(pairText((*exact)[1]), CString("(2.5, -1.5)"));
    EXPECT_EQ(pairText((*exact)[7]), CString("(-3.25, 0)"));

    // Too few letters: the name is the suffix alone, nothing read past the end.
    std::unique_ptr<MMathList> short_(tri.namePolygonByVertices("A", "'", 1));
    EXPECT_EQ(fancyText((*short_)[3]), CString("'"));
    std::unique_ptr<MMathList> none(MPolygon("E").namePolygonByVertices("ABC", "", 1));
    EXPECT_EQ(none->count(), 0);
}

TEST(PolygonLabels, VertexMatrixColumnsInVertexOrder)
{
    MPolygon quad = fromPoints({MPoint(1, 2), MPoint(3, 4), MPoint(5, -6), MPoint(7.4, 0)});
    std::unique_ptr<MExpression> plain(quad.namePolygonWithVertexMatrix(1, 0, 1));
    std::unique_ptr<MExpression> rotated(quad.namePolygonWithVertexMatrix(1, 1, 1));
    MMatrix expected("[[1,3,5,7],[2,4,-6,0]]");
    ASSERT_EQ(expected.getNumColumns(), 4);
    EXPECT_TRUE(*plain == MExpression(expected)) << plain->print().data();
    expected.rotateColumns(1);
    EXPECT_TRUE(*rotated == MExpression(expected)) << rotated->print().data();
    EXPECT_TRUE(MExpression(MMatrix("[[7,1,3,5],[0,2,4,-6]]")) == *rotated);
}

TEST(PolygonLabels, LetteringTheVertices)
{
    // A single point: the label sits out along the ray from the origin.
    MPolygon dot("D");
    dot.addPoint(MPoint(30, 40));
    dot.labelAllPoints("A", "", 9, 30);
    MLabel* single = child(dot, "D Single Point Label");
    ASSERT_TRUE(single);
    expectNear(single->getAnchor(), MPoint(54, 72));
    ASSERT_EQ(single->content().count(), 1);
    EXPECT_EQ(fancyText(single->content()[0]), CString("A"));

    // Each vertex of a square gets its letter outside the corner.
    MPolygon sq = square();
    sq.labelAllPoints("ABCD", "'", 9, 30);
    EXPECT_EQ(labelsOf(sq).size(), 4);
    MLabel* a = child(sq, "Sq Point 1 Label");
    MLabel* c = child(sq, "Sq Point 3 Label");
    ASSERT_TRUE(a);
    ASSERT_TRUE(c);
    EXPECT_EQ(fancyText(c->content()[0]), CString("C'"));
    auto const* letter = static_cast<MFancyText const*>(c->content()[0]->getObject());
    EXPECT_EQ(letter->getPointSize(), 9);
    EXPECT_FALSE(c->isLocked());
    MPoint const outA = a->getAnchor();
    MPoint const outC = c->getAnchor();
    EXPECT_FALSE(sq.pointIsInside(outA));
    EXPECT_LT(outA.x, 0);
    EXPECT_LT(outA.y, 0);
    EXPECT_GT(outC.x, 100);
    EXPECT_GT(outC.y, 100);
}

TEST(PolygonLabels, ReflexVertexLabelSitsFurtherOut)
{
    MPolygon hex(6, 100, "H");
    hex.bendInwardAt(3);
    ASSERT_TRUE(hex.angleIsReflex(3));
    MLabel const text("V", MPoint(0, 0), 68, CString());
    MLabel* convex = hex.labelPoint(1, text, 30, 50, 0);
    MLabel* reflex = hex.labelPoint(3, text, 30, 50, 1);
    ASSERT_TRUE(convex);
    ASSERT_TRUE(reflex);
    EXPECT_EQ(reflex->getName(), CString("H Point 3 Label"));
    EXPECT_NEAR(dist(convex->getAnchor(), hex.getPoint(1)), 40, 1e-9);
    EXPECT_NEAR(dist(reflex->getAnchor(), hex.getPoint(3)), 100, 1e-9);
    EXPECT_TRUE(reflex->isLocked());
    EXPECT_EQ(reflex->getLockPoint(), hex.getPoint(3));
    // The reflex vertex's label lies outside, in the notch.
    EXPECT_FALSE(hex.pointIsInside(reflex->getAnchor()));
    EXPECT_EQ(hex.labelPoint(7, text, 30, 50, 0), nullptr);
}

TEST(PolygonLabels, AngleMeasuresAndBrackets)
{
    // 3-4-5 right triangle: the right angle gets a bracket, the others
    // their measures.
    MPolygon tri = fromPoints({MPoint(0, 0), MPoint(0, 300), MPoint(400, 0)}, "T");
    tri.labelAllAnglesWithMeasures(1, 1);
    QList<MLabel*> const labels = labelsOf(tri);
    ASSERT_EQ(labels.size(), 2);
    EXPECT_EQ(tri.count(), 6);
    QList<MExpression*> measures = labels[0]->collectExpressions();
    ASSERT_EQ(measures.size(), 1);
    EXPECT_NEAR(measures[0]->evaluateAtDecimal(0, 'x'), 53, 1e-9);
    measures = labels[1]->collectExpressions();
    ASSERT_EQ(measures.size(), 1);
    EXPECT_NEAR(measures[0]->evaluateAtDecimal(0, 'x'), 37, 1e-9);

    // A given measure wins over the vertex's own; no vertex, no label.
    MLabel* given = tri.labelAngleWithMeasure(2, 50, 5, 0);
    ASSERT_TRUE(given);
    EXPECT_NEAR(given->collectExpressions().at(0)->evaluateAtDecimal(0, 'x'), 50, 1e-9);
    EXPECT_EQ(tri.labelAngleWithMeasure(4, 0, 1, 0), nullptr);

    MLabel* named = tri.labelAngle(3, MLabel("a", MPoint(0, 0), 68, CString()), 0, 20, 60, 1);
    ASSERT_TRUE(named);
    EXPECT_EQ(named->getName(), CString("T Angle 3 Label"));
    EXPECT_EQ(named->getLockPoint(), MPoint(400, 0));
}

TEST(PolygonLabels, AngleExpressionsNeedDistinctVertices)
{
    MPolygon quad = square();
    MExpression const x("x");
    int const before = quad.count();
    EXPECT_EQ(quad.labelAnglesWithExpressions(1, 2, 1, 3, x, 2, 0, 0, MExpression(0), 0, 0, 0, 0,
                                              1, 0, 0, 0),
              0);
    EXPECT_EQ(quad.labelAnglesWithExpressions(1, 1, x, 2, 0, 0, MExpression(0), 0, 0, 1, 0), 0);
    EXPECT_EQ(quad.labelAnglesWithExpressions(1, 2, 5, x, 2, 0, 0, MExpression(0), 0, 0, 0, 1,
                                              0, 0),
              0);
    EXPECT_EQ(quad.count(), before);

    MLabel* one = quad.labelAngleWithExpression(2, x, 4, 0, 1, 0, 1);
    ASSERT_TRUE(one);
    EXPECT_NEAR(one->collectExpressions().at(0)->evaluateAtDecimal(4, 'x'), 90, 1e-9);
}

TEST(PolygonLabels, SideMeasuresOutsideTheFigure)
{
    MPolygon tri = fromPoints({MPoint(0, 0), MPoint(0, 300), MPoint(400, 0)}, "T");
    tri.labelAllSidesWithMeasures(1, 100);
    double const expected[] = {3, 5, 4};
    for (int i = 1; i <= 3; ++i) {
        QList<MLabel*> const labels = tri.getSide(i)->findElementsByType<MLabel>();
        ASSERT_EQ(labels.size(), 1) << i;
        QList<MExpression*> const e = labels[0]->collectExpressions();
        ASSERT_EQ(e.size(), 1);
        EXPECT_NEAR(e[0]->evaluateAtDecimal(0, 'x'), expected[i - 1], 1e-9) << i;
        EXPECT_FALSE(tri.pointIsInside(labels[0]->getAnchor())) << i;
    }
    EXPECT_EQ(tri.labelSideWithMeasure(0, 0, 1, 0), nullptr);

    MLabel* locked = tri.labelSide(2, MLabel("s", MPoint(0, 0), 68, CString()), 10, 40, 1);
    ASSERT_TRUE(locked);
    EXPECT_EQ(locked->getLockPoint(), MPoint(200, 150));

    MExpression const x("x");
    MLabel* e = tri.labelSideWithExpression(3, x, 2, 0, 1, 0, 1, 100);
    ASSERT_TRUE(e);
    EXPECT_NEAR(e->collectExpressions().at(0)->evaluateAtDecimal(2, 'x'), 4, 1e-9);
}

TEST(PolygonLabels, TwoSidesWithExpressions)
{
    MExpression const x("x");
    MPolygon same = square();
    EXPECT_EQ(same.labelSidesWithExpressions(2, 2, x, 3, 0, 0, MExpression(0), 0, 0, 1, 10, 0), 0);
    EXPECT_EQ(same.labelSidesWithExpressions(1, 5, x, 3, 0, 0, MExpression(0), 0, 0, 1, 10, 0), 0);
    EXPECT_TRUE(same.findElementsByType<MLabel>().isEmpty());

    // Lengths 300 and 500 at scale 10 are 30 and 50; at x = 3 each side's
    // expression takes its measure, one of them shown as a plain number.
    for (int round = 0; round < 10; ++round) {
        MPolygon tri = fromPoints({MPoint(0, 0), MPoint(0, 300), MPoint(400, 0)}, "T");
        ASSERT_EQ(tri.labelSidesWithExpressions(1, 2, x, 3, 0, 0, MExpression(0), 0, 0, 1, 10, 2),
                  1);
        QList<MLabel*> const a = tri.getSide(1)->findElementsByType<MLabel>();
        QList<MLabel*> const b = tri.getSide(2)->findElementsByType<MLabel>();
        ASSERT_EQ(a.size(), 1);
        ASSERT_EQ(b.size(), 1);
        EXPECT_NEAR(a[0]->collectExpressions().at(0)->evaluateAtDecimal(3, 'x'), 30, 1e-9);
        MExpression* numeric = b[0]->collectExpressions().at(0);
        EXPECT_TRUE(numeric->isNumeric());
        EXPECT_NEAR(numeric->evaluateAtDecimal(0, 'x'), 50, 1e-9);
        EXPECT_TRUE(tri.getSide(3)->findElementsByType<MLabel>().isEmpty());
    }
}

TEST(PolygonLabels, LabelsAtTheEndOfASide)
{
    MLabel const text("t", MPoint(0, 0), 68, CString());
    MPolygon pent(5, 100, "Pe");
    EXPECT_EQ(pent.labelPointThenExtendSide(3, 1, 50, text, 10, 1, 40, 0), nullptr);
    EXPECT_EQ(pent.addExtensionAndLabelSide(1, 3, 50, text, 10, 1, 40), nullptr);
    EXPECT_EQ(pent.labelPointThenExtendSide(0, 1, 50, text, 10, 1, 40, 0), nullptr);
    EXPECT_EQ(pent.count(), 5);

    // Vertex 1 is side 1's first end: the side grows backwards past it.
    MPoint const v1 = pent.getPoint(1);
    MLabel* first = pent.labelPointThenExtendSide(1, 1, 50, text, 10, 0, 40, 1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getName(), CString("Pe"));
    EXPECT_NEAR(pent.getSide(1)->getLength(), 150, 1e-9);
    EXPECT_NEAR(dist(pent.getSide(1)->getPoint1(), v1), 50, 1e-9);
    EXPECT_TRUE(first->isLocked());
    EXPECT_EQ(first->getLockPoint(), first->getAnchor());

    // Vertex 1 is side 5's second end; side 5 grows forwards past it.
    MLabel* second = pent.labelPointThenExtendSide(1, 5, 30, text, 10, 1, 40, 0);
    ASSERT_TRUE(second);
    EXPECT_NEAR(pent.getSide(5)->getLength(), 130, 1e-9);
    EXPECT_NEAR(dist(pent.getSide(5)->getPoint2(), v1), 30, 1e-9);

    // A separate piece leaves the side as it is.
    MLineSegment* piece = pent.addExtensionAndLabelSide(3, 2, 40, text, 10, 1, 40);
    ASSERT_TRUE(piece);
    EXPECT_NEAR(pent.getSide(2)->getLength(), 100, 1e-9);
    EXPECT_NEAR(dist(piece->getPoint2(), pent.getPoint(3)), 40, 1e-9);
    EXPECT_EQ(pent.getSide(2)->findElementsByType<MLabel>().size(), 1);
}
