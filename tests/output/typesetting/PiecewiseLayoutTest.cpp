// Piecewise functions typeset as a left brace beside a table of pieces and
// conditions, in code and from math text.
#include <gtest/gtest.h>

#include <memory>

#include "geometry/elements/MLabel.h"
#include "geometry/shapes/MShape.h"
#include "math/expression/MExpression.h"
#include "math/objects/MInequality.h"
#include "math/numbers/MMathObject.h"
#include "math/objects/MPiecewiseFunction.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/MMathList.h"
#include "output/typesetting/MVerticalList.h"
#include "common/RecordingSink.h"

namespace {

MExpression const kX("x");

double decimal(MExpression const& e)
{
    double v = -12345.0;
    EXPECT_TRUE(e.asDecimal(v, 0, 0.0)) << e.print().data();
    return v;
}

// The shape of a typeset piecewise function: its label holds the braced
// vertical list whose only line holds the table's shape.
struct Typeset
{
    MShape* outer = nullptr;
    MLabel* label = nullptr;
    MVerticalList* braced = nullptr;
    MShape* table = nullptr;
};

Typeset open(MMathList const& list)
{
    Typeset t;
    t.outer = list.getIfJustOneShape();
    if (!t.outer || t.outer->count() != 1)
        return t;
    t.label = dynamic_cast<MLabel*>(t.outer->getElement(0));
    if (!t.label || t.label->content().count() != 1)
        return t;
    MMathObject* o = t.label->content()[0];
    if (o->getKind() != MMathObject::VerticalList)
        return t;
    t.braced = static_cast<MVerticalList*>(o->getObject());
    if (t.braced->count() == 1)
        t.table = t.braced->getList(0)->getIfJustOneShape();
    return t;
}

// The content of cell (row, column) of a two-column table shape.
MMathList const* cell(MShape* table, int row, int column)
{
    auto* c = dynamic_cast<MShape*>(table->getElement(row * 2 + column));
    if (!c)
        return nullptr;
    auto* label = dynamic_cast<MLabel*>(c->getElement(c->count() - 1));
    return label ? &label->content() : nullptr;
}

} // namespace

TEST(PiecewiseLayout, BraceBesideATableOfPiecesAndConditions)
{
    MPiecewiseFunction f;
    ASSERT_EQ(f.parse("[piecewise function [x^2] if [x < 0], [2x + 1] if [x >= 0]]"), 1);
    MMathList const list = f.getAsList();
    Typeset t = open(list);
    ASSERT_NE(t.table, nullptr);
    EXPECT_EQ(t.outer->getBaselineMode(), 3);
    EXPECT_EQ(t.label->getTextAlign(), 17);
    EXPECT_EQ(t.label->getAnchor(), MPoint(0, 0));
    EXPECT_EQ(t.braced->getSurround(), unsigned(MVerticalList::LeftBrace));
    EXPECT_EQ(t.outer->getSpecialManualEditFormat(), f.getManualEditFormat());

    // Each row: the piece followed by ",", then its condition; the values
    // shown are those of the function.
    ASSERT_EQ(t.table->count(), 4);
    char const* const pieces[] = {"x^2", "2x+1"};
    for (int r = 0; r < 2; ++r) {
        SCOPED_TRACE(r);
        MMathList const* left = cell(t.table, r, 0);
        MMathList const* right = cell(t.table, r, 1);
        ASSERT_TRUE(left && right);
        ASSERT_EQ(left->count(), 2);
        MExpression* shown = (*left)[0]->getKind() == MMathObject::Expression
                                 ? static_cast<MExpression*>((*left)[0]->getObject())
                                 : nullptr;
        ASSERT_NE(shown, nullptr);
        for (double x : {-3.0, 0.0, 4.5}) {
            double want = 1e9, got = -1e9;
            ASSERT_TRUE(MExpression(pieces[r]).asDecimal(want, 'x', x));
            ASSERT_TRUE(shown->asDecimal(got, 'x', x));
            EXPECT_NEAR(got, want, 1e-12) << x;
        }
        EXPECT_EQ((*left)[1]->print(), CString(","));
        ASSERT_NE(right->getIfJustOneInequality(), nullptr);
    }
    // Typesetting leaves the function itself as it was.
    EXPECT_NEAR(decimal(f.evaluateAt(MExpression(-3L), kX)), 9.0, 1e-12);
    EXPECT_NEAR(decimal(f.evaluateAt(MExpression(2L), kX)), 5.0, 1e-12);

    // The manual-edit text stored by the shape reads back to the same function.
    MPiecewiseFunction back;
    ASSERT_EQ(back.parse(t.outer->getSpecialManualEditFormat()), 1);
    EXPECT_EQ(back.getSignature(), f.getSignature());
}

TEST(PiecewiseLayout, CentredOnTheMathAxisAndDrawnWithItsBrace)
{
    MPiecewiseFunction f;
    ASSERT_EQ(f.parse("piecewise [x^2] if [x < 0], [x] if [x >= 0]"), 1);
    MMathList list = f.getAsList();
    Typeset t = open(list);
    ASSERT_NE(t.table, nullptr);
    // The table straddles the baseline: it reaches both above and below.
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    ASSERT_TRUE(t.table->getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, 0));
    EXPECT_GT(maxY, 0);
    EXPECT_LT(minY, 0);
    EXPECT_LT(maxY + minY, (maxY - minY) / 2);
    EXPECT_GT(maxY + minY, 0); // centred a little above: on the math axis

    RecordingSink braced;
    {
        DvPainter painter(&braced, 8000, 8000);
        CPoint at(100, 4000);
        list.PDOutput(&painter, at, 0);
    }
    RecordingSink bare;
    {
        MVerticalList lines(*t.braced);
        lines.setSurround(MVerticalList::None);
        DvPainter painter(&bare, 8000, 8000);
        CPoint at(100, 4000);
        lines.PDOutput(&painter, at, 0);
    }
    EXPECT_GT(bare.calls.size(), 0);
    EXPECT_GT(braced.calls.size(), bare.calls.size());
}

TEST(PiecewiseLayout, EmptyFunctionShowsTheTablePlaceholder)
{
    MPiecewiseFunction f;
    MMathList list = f.getAsList();
    Typeset t = open(list);
    ASSERT_NE(t.braced, nullptr);
    EXPECT_EQ(t.table, nullptr);
    MMathList const* line = t.braced->getList(0);
    ASSERT_EQ(line->count(), 1);
    EXPECT_EQ((*line)[0]->print(), CString("<Table Empty>"));
    EXPECT_EQ(f.getForMathJaxInsideMathOnly(MMathJax::TeX), CString("\\begin{cases}\\end{cases}"));
}

TEST(PiecewiseLayout, MathTextBlocksBecomeTypesetFunctions)
{
    MMathList list;
    list.convertCommandBlocks("f(x) = [piecewise function [x^2] if [x < 0], [2x] if [x >= 0]].");
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list[0]->print(), CString("f(x) = "));
    EXPECT_EQ(list[2]->print(), CString("."));
    MMathList just;
    just.append(*list[1]);
    Typeset t = open(just);
    ASSERT_NE(t.table, nullptr);
    EXPECT_EQ(t.table->count(), 4);

    // Its MathJax is the function's own, from the stored text.
    MPiecewiseFunction f;
    ASSERT_EQ(f.parse("[piecewise function [x^2] if [x < 0], [2x] if [x >= 0]]"), 1);
    for (MMathJax::Type type : {MMathJax::TeX, MMathJax::AsciiMath}) {
        CString const want = f.getForMathJaxInsideMathOnly(type);
        EXPECT_FALSE(want.IsEmpty());
        EXPECT_EQ(t.outer->getForMathJaxInsideMathOnly(type), want) << int(type);
        EXPECT_TRUE(t.outer->canGetForMathJax(type));
    }

    // Written back as text, the list reads back to the same function.
    MMathList again;
    again.convertCommandBlocks(list.getManualEditFormat());
    ASSERT_EQ(again.count(), 3);
    MPiecewiseFunction reread;
    ASSERT_EQ(reread.parse(again[1]->getManualEditFormat()), 1);
    EXPECT_EQ(reread.getSignature(), f.getSignature());

    // A block that only starts like one goes on to the other readers.
    MMathList other;
    other.convertCommandBlocks("[piecewise]");
    ASSERT_EQ(other.count(), 1);
    EXPECT_NE(other[0]->getKind(), MMathObject::Shape);
}

TEST(PiecewiseLayout, DeeplyNestedConditionsStayBounded)
{
    // Each condition is itself a piecewise block; only the outer levels are
    // typeset, the rest is classified as typed text.
    CString text;
    int const depth = 600;
    for (int i = 0; i < depth; ++i)
        text += "[piecewise [x] if ";
    text += "[x < 0]";
    for (int i = 0; i < depth; ++i)
        text += "]";
    MMathList list;
    list.convertCommandBlocks(text);
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list[0]->getKind(), MMathObject::Shape);
}
