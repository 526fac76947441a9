#include <gtest/gtest.h>

#include <memory>

#include "geometry/elements/MLabel.h"
#include "geometry/shapes/MShape.h"
#include "geometry/elements/MSimpleCircle.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "output/typesetting/MFancyText.h"
#include "output/typesetting/MMathList.h"

namespace {

template <class T>
QList<T*> all(MShape& s)
{
    return s.findElementsByType<T>();
}

CString labelText(MLabel const* label)
{
    MMathObject* o = label->content()[0];
    if (o->getKind() == MMathObject::FancyText)
        return static_cast<MFancyText const*>(std::as_const(*o).getObject())->getText();
    return o->print();
}

} // namespace

TEST(ExpressionTreeDiagram, SingleTermIsOnlyItsLabel)
{
    MExpression const x("x");
    std::unique_ptr<MShape> d(x.getTreeDiagram());
    ASSERT_EQ(d->count(), 1);
    auto* label = dynamic_cast<MLabel*>(d->getElement(0));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getTextAlign(), 12);
    EXPECT_EQ(label->getAnchor(), MPoint(0, 0));
    EXPECT_EQ(label->content()[0]->getKind(), MMathObject::Expression);
    // It hangs below the anchor, centred on it.
    CRect const r = d->getOutputRect(CPoint(0, 0));
    EXPECT_NEAR(r.top, 0, 1);
    EXPECT_NEAR(r.left + r.right, 0, 2);
}

TEST(ExpressionTreeDiagram, SumHangsTwoLeavesFromAnOval)
{
    MExpression const sum("x+1");
    ASSERT_EQ(sum.getType(), MExpression::TypeSum);
    std::unique_ptr<MShape> d(sum.getTreeDiagram());
    QList<MLabel*> const labels = all<MLabel>(*d);
    QList<MSimpleEllipse*> const ovals = all<MSimpleEllipse>(*d);
    QList<MSimpleLineSegment*> const lines = all<MSimpleLineSegment>(*d);
    ASSERT_EQ(labels.size(), 3);
    ASSERT_EQ(ovals.size(), 1);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(labelText(labels[0]), CString("+"));

    // The node's top edge is at y = 0; the lines leave from the oval's bottom.
    MSimpleEllipse* oval = ovals[0];
    CRect const nodeTop = oval->getOutputRect(CPoint(0, 0));
    EXPECT_NEAR(nodeTop.top, 0, 1);
    MPoint const bottom(oval->getCenter().x, oval->getCenter().y - oval->getHeight() / 2);
    for (MSimpleLineSegment* line : lines) {
        EXPECT_NEAR(line->p1.x, bottom.x, 1e-9);
        EXPECT_NEAR(line->p1.y, bottom.y, 1e-9);
        EXPECT_EQ(line->p2.y, -800);
    }

    // Leaves hang 800 below the top with 400 between their edges.
    MLabel* left = labels[1];
    MLabel* right = labels[2];
    EXPECT_EQ(left->getAnchor(), MPoint(lines[0]->p2.x, -800));
    EXPECT_EQ(right->getAnchor(), MPoint(lines[1]->p2.x, -800));
    double const wl = left->getSize().cx;
    double const wr = right->getSize().cx;
    EXPECT_DOUBLE_EQ(right->getAnchor().x - left->getAnchor().x, wl / 2 + 400 + wr / 2);
    EXPECT_DOUBLE_EQ(left->getAnchor().x + right->getAnchor().x, (wl - wr) / 2);
    CRect const lr = left->getOutputRect(CPoint(0, 0));
    CRect const rr = right->getOutputRect(CPoint(0, 0));
    EXPECT_NEAR(rr.left - lr.right, 400, 2);
    EXPECT_NEAR(lr.top, -800, 1);
}

TEST(ExpressionTreeDiagram, ColoursFollowEachNodesStatus)
{
    MExpression sum("x+1");
    sum.recursiveSetStatus(MExpression::StatusUnsimplified, 0);
    std::unique_ptr<MShape> fresh(sum.getTreeDiagram());
    for (MGeometryElement* e : fresh->elements())
        EXPECT_EQ(e->style().colorRef(), 0u);

    sum.setStatus(MExpression::StatusFactored);
    std::as_const(sum).getChild(0)->setStatus(MExpression::StatusSimplified);
    std::unique_ptr<MShape> d(sum.getTreeDiagram());
    QList<MLabel*> const labels = all<MLabel>(*d);
    ASSERT_EQ(labels.size(), 3);
    auto const* plus =
        static_cast<MFancyText const*>(std::as_const(*labels[0]->content()[0]).getObject());
    EXPECT_EQ(plus->getColor(), 0xFF0000u);
    EXPECT_EQ(all<MSimpleEllipse>(*d)[0]->style().colorRef(), 0xFF0000u);
    EXPECT_EQ(all<MSimpleEllipse>(*d)[0]->style().color().alpha(), 255);
    for (MSimpleLineSegment* line : all<MSimpleLineSegment>(*d))
        EXPECT_EQ(line->style().colorRef(), 0xFF0000u);
    EXPECT_EQ(labels[1]->content()[0]->getTextColor(), 0x00AA00u);
    EXPECT_EQ(labels[2]->content()[0]->getTextColor(), 0u);
}

TEST(ExpressionTreeDiagram, InvalidNodeShowsRedError)
{
    MExpression const bad = MExpression::invalidExp();
    std::unique_ptr<MShape> d(bad.getTreeDiagram());
    ASSERT_EQ(d->count(), 1);
    auto* label = dynamic_cast<MLabel*>(d->getElement(0));
    ASSERT_NE(label, nullptr);
    ASSERT_EQ(label->content()[0]->getKind(), MMathObject::FancyText);
    auto const* text =
        static_cast<MFancyText const*>(std::as_const(*label->content()[0]).getObject());
    EXPECT_EQ(text->getText(), CString("Error"));
    EXPECT_EQ(text->getColor(), 255u);
    EXPECT_EQ(label->getTextAlign(), 12);
}

TEST(ExpressionTreeDiagram, OutputFormStandsAboveADottedRule)
{
    MExpression const e("2x^2-3");
    std::unique_ptr<MShape> tree(e.getTreeDiagram());
    CRect const treeRect = tree->getOutputRect(CPoint(0, 0));
    std::unique_ptr<MShape> d(e.getTreeDiagramWithOutputForm());
    ASSERT_EQ(d->count(), tree->count() + 2);
    auto* form = dynamic_cast<MLabel*>(d->getElement(d->count() - 2));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->getAnchor(), MPoint(0, 600));
    EXPECT_EQ(form->getTextAlign(), 36);
    EXPECT_EQ(form->content()[0]->getKind(), MMathObject::Expression);
    EXPECT_NEAR(form->getOutputRect(CPoint(0, 0)).bottom, 600, 1);
    auto* rule = dynamic_cast<MSimpleLineSegment*>(d->getElement(d->count() - 1));
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->p1, MPoint(treeRect.left, 300));
    EXPECT_EQ(rule->p2, MPoint(treeRect.right, 300));
    EXPECT_EQ(rule->style().style() & 0xF, 2);

    MMathList const list = e.getTreeDiagramWithOutputFormAsList();
    ASSERT_NE(list.getIfJustOneShape(), nullptr);
    EXPECT_EQ(list.getIfJustOneShape()->count(), d->count());
}
