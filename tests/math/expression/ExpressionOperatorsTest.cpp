// Operators, substitution, function builders and the plain text form.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
#include <QDebug>
#include <QFont>
#include <QPen>

#include "helpers/geometry/TrigHelpers.h"
#include "math/objects/MExpVector.h"
#include "math/expression/MExpression.h"
#include "math/objects/MIntegral.h"
#include "math/objects/MMatrix.h"
#include "math/objects/MSummation.h"
#include "math/objects/MEquation.h"

namespace {

MExpression t(char const* term)
{
    return MExpression(MTerm(term));
}

MExpression const* child(MExpression const& e, int i)
{
    return e.getChild(i);
}

std::string text(MExpression const& e)
{
    return e.print().data();
}

} // namespace

TEST(ExpressionOperators, BinaryOperatorsCopyTheirOperands)
{
    MExpression a = t("a");
    MExpression b = t("b");
    MExpression d = a - b;
    EXPECT_EQ(d.getType(), 10);
    EXPECT_EQ(d.getStatus(), 850);
    ASSERT_EQ(d.numChildren(), 2);
    EXPECT_STREQ(child(d, 0)->print().data(), "a");
    MExpression const* neg = child(d, 1);
    EXPECT_EQ(neg->getType(), 11);
    EXPECT_STREQ(child(*neg, 0)->print().data(), "-1");
    EXPECT_EQ(child(*neg, 0)->getStatus(), 851);
    EXPECT_STREQ(child(*neg, 1)->print().data(), "b");
    EXPECT_EQ(text(a), "a");
    EXPECT_EQ(text(b), "b");

    struct Case
    {
        MExpression e;
        int type;
        char const* text;
    };
    Case const cases[] = {
        {a + b, 10, "a + b"},
        {a * b, 11, "a * b"},
        {a / b, 12, "a / b"},
        {a ^ b, 13, "(a) ^ b"},
        {-a, 11, "-a"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.e.getType(), c.type);
        EXPECT_EQ(c.e.getStatus(), 850);
        EXPECT_EQ(text(c.e), c.text);
    }
}

TEST(ExpressionOperators, CompoundAssignment)
{
    MExpression x = t("x");
    x *= MExpression(2);
    x *= MExpression(3);
    EXPECT_EQ(x.getType(), 11);
    EXPECT_EQ(x.numChildren(), 3);
    EXPECT_EQ(text(x), "x * 2 * 3");

    MExpression y = t("x");
    y += MExpression(2);
    y += MExpression(3);
    EXPECT_EQ(y.numChildren(), 2);
    EXPECT_EQ(child(y, 0)->getType(), 10);
    EXPECT_EQ(text(y), "(x + 2) + 3");

    MExpression z = t("z");
    z -= t("w");
    EXPECT_EQ(text(z), "z - w");
    z = t("z");
    z /= MExpression(4);
    EXPECT_EQ(text(z), "z / 4");
    z ^= MExpression(2);
    EXPECT_EQ(text(z), "((z / 4)) ^ 2");

    // An operand that is the node itself or lies inside it.
    MExpression s = t("s");
    s *= s;
    EXPECT_EQ(text(s), "s * s");
    MExpression p = t("p") + t("q");
    p += *child(p, 1);
    EXPECT_EQ(text(p), "(p + q) + q");
}

TEST(ExpressionOperators, SubstituteReplacesVariablesAndMarksNodes)
{
    MMatrix m(1, 1);
    *m.getAt(1, 1) = t("x");
    MExpression e = (t("x") ^ MExpression(2)) + MExpression(m);
    e.setStatus(851);
    e.m_Children[0]->setStatus(851);
    e.substitute('x', MExpression(2), 1);
    EXPECT_EQ(e.getStatus(), 850);
    EXPECT_EQ(child(e, 0)->getStatus(), 850);
    EXPECT_EQ(text(e), "(2 ^ 2) + [[x]]");

    MExpression f = t("3x");
    f.substitute('x', t("y") + MExpression(1), 0);
    EXPECT_EQ(text(f), "3 (y + 1)");
    MExpression g = t("x");
    g.substitute('x', g, 1);
    EXPECT_EQ(text(g), "x");
}

TEST(ExpressionOperators, TrigTables)
{
    MExpression x = t("x");
    EXPECT_EQ(trigFunction(4, x).getType(), 23);
    EXPECT_EQ(trigFunction(23, x).getType(), 23);
    EXPECT_EQ(trigFunction(3, x).getType(), 24);
    MExpression none = trigFunction(6, x);
    EXPECT_EQ(none.getType(), 14);
    EXPECT_EQ(none.getStatus(), 851);
    EXPECT_EQ(text(none), "0");
    EXPECT_EQ(inverseTrigFunction(3, x).getType(), 35);
    EXPECT_EQ(inverseTrigFunction(4, x).getType(), 34);
    EXPECT_EQ(inverseTrigFunction(36, x).getType(), 36);
    EXPECT_EQ(inverseTrigFunction(20, x).getType(), 14);

    EXPECT_EQ(asec(x).getTrigRatioCode(), 4);
    EXPECT_EQ(getTrigRatioCode(29), -1);
    EXPECT_EQ(getTrigRatioCode(19), -1);
    EXPECT_EQ(getTrigRatioCode(37), -1);
    EXPECT_EQ(x.getInverseTrigFunction(24), 35);
    EXPECT_EQ(x.getInverseTrigFunction(35), 24);
    EXPECT_EQ(x.getInverseTrigFunction(30), 0);
    EXPECT_TRUE(cot(x).isTrigFunction());
    EXPECT_FALSE(acot(x).isTrigFunction());
    EXPECT_TRUE(acot(x).isInverseTrigFunction());
    EXPECT_TRUE(x.isInverseTrigFunction(34));
    EXPECT_FALSE(x.isInverseTrigFunction(29));

    EXPECT_STREQ(getTrigRatioAbbreviation(-1).data(), "Error 5722");
    EXPECT_STREQ(getTrigRatioAbbreviation(6).data(), "Error 5722");
    EXPECT_STREQ(getTrigRatioAbbreviation(3).data(), "csc");
}

TEST(ExpressionOperators, BuildersMakeOneNodeOverCopies)
{
    MExpression x = t("x");
    struct Case
    {
        MExpression e;
        int type;
        char const* text;
    };
    Case const cases[] = {
        {sin(x), 20, "sin(x)"},        {cos(x), 21, "cos(x)"},
        {tan(x), 22, "tan(x)"},        {sec(x), 23, "sec(x)"},
        {csc(x), 24, "csc(x)"},        {cot(x), 25, "cot(x)"},
        {asin(x), 26, "asin(x)"},      {acos(x), 27, "acos(x)"},
        {atan(x), 28, "atan(x)"},      {asec(x), 34, "asec(x)"},
        {acsc(x), 35, "acsc(x)"},      {acot(x), 36, "acot(x)"},
        {floor(x), 38, "int(x)"},      {norm(x), 45, "norm(x)"},
        {abs(x + MExpression(1)), 15, "|(x + 1)|"},
        {root(MExpression(3), x), 16, "root(3, x)"},
        {createBinaryFunctionTree(17, MExpression(2), x), 17, "log(2, x)"},
        {createBinaryFunctionTree(40, MExpression(5), MExpression(2)), 40, "perm(5, 2)"},
        {createBinaryFunctionTree(41, MExpression(5), MExpression(2)), 41, "comb(5, 2)"},
        {createUnaryFunctionTree(39, x), 39, "factorial(x)"},
        {compose(t("f"), t("g")), 30, "compose(f, g)"},
        {compose(t("f"), t("g"), t("h")), 30, "compose(f, g, h)"},
        {vector(MExpression(3), MExpression(-4)), 43, "<3, -4>"},
        {vector(x, t("y"), MExpression(0)), 44, "<x, y, 0>"},
        {vector(CString("AB")), 42, "AB"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.e.getType(), c.type);
        EXPECT_EQ(c.e.getStatus(), 850);
        EXPECT_EQ(text(c.e), c.text);
        EXPECT_EQ(c.e.m_nDivisionStyle, 101);
    }
}

TEST(ExpressionOperators, Limits)
{
    MExpression x = t("x");
    MExpression f = t("f");
    MExpression two = limit(x, MExpression(0), f, 2);
    EXPECT_EQ(two.numChildren(), 3);
    EXPECT_TRUE(two.isTwoSidedLimit());
    EXPECT_EQ(two.getLimitType(), 0);
    EXPECT_EQ(text(two), "lim(x --> 0 of f)");

    MExpression left = limit(x, MExpression(0), f, -1);
    EXPECT_TRUE(left.isLeftHandedLimit());
    EXPECT_FALSE(left.isTwoSidedLimit());
    EXPECT_EQ(left.getLimitType(), -1);
    EXPECT_EQ(child(left, 3)->getStatus(), 851);
    EXPECT_EQ(text(left), "lim(x --> 0 from the left of f)");

    MExpression right = limit(x, MExpression(0), f, 1);
    EXPECT_TRUE(right.isRightHandedLimit());
    EXPECT_EQ(right.getLimitType(), 1);
    EXPECT_EQ(text(right), "lim(x --> 0 from the right of f)");

    MExpression odd = limit(x, MExpression(0), f, 1);
    *odd.m_Children[3] = MExpression(5);
    EXPECT_TRUE(odd.isTwoSidedLimit());
    EXPECT_FALSE(x.isTwoSidedLimit());
    EXPECT_EQ(x.getLimitType(), 0);
}

TEST(ExpressionOperators, FontsAndPen)
{
    QFont font("Times New Roman");
    font.setPixelSize(250);
    EXPECT_EQ(MExpression::getLimitLimFont(&font).pixelSize(), 250);
    EXPECT_EQ(MExpression::getLimitLimitFont(&font).pixelSize(), 150);
    QFont f240("Times New Roman");
    f240.setPixelSize(240);
    QPen const pen = MExpression::getCompositionFxPen(&f240, QColor(10, 20, 30));
    EXPECT_EQ(pen.width(), 10);
    EXPECT_EQ(pen.color(), QColor(10, 20, 30));
    EXPECT_EQ(pen.capStyle(), Qt::FlatCap);
    EXPECT_EQ(pen.joinStyle(), Qt::MiterJoin);
    EXPECT_EQ(pen.style(), Qt::SolidLine);
    QFont const arrow = MExpression::getLimitArrowFont(&font);
    EXPECT_EQ(arrow.pixelSize(), 125);
    EXPECT_FALSE(arrow.italic());
}

// ---------------------------------------------------------------------------
// Plain text

TEST(ExpressionPrint, Table)
{
    MExpression x = t("x");
    struct Case
    {
        MExpression e;
        char const* text;
    };
    Case const cases[] = {
        {x + t("-3"), "x - 3"},
        {MExpression(2) * (x + MExpression(1)), "2 (x + 1)"},
        {MExpression(1) / x, "1 / x"},
        {MExpression(2) ^ x, "2 ^ x"},
        {x ^ MExpression(2), "(x) ^ 2"},
        {(t("a") + t("b")) ^ MExpression(2), "(a + b) ^ 2"},
        {MExpression(2) ^ (MExpression(3) * (x + MExpression(1))), "2 ^ ((3 (x + 1)))"},
        {t("-2") ^ MExpression(2), "(-2) ^ 2"},
        {t("3i") ^ MExpression(2), "(3i) ^ 2"},
        {MExpression(0.5) ^ (t("a") + t("b")), "0.5 ^ (a + b)"},
        {sin(x) ^ MExpression(2), "(sin(x)) ^ 2"},
        {MExpression::invalidExp(), "Illegal expression 62.7"},
        {abs(x + MExpression(1)), "|(x + 1)|"},
        {asec(x), "asec(x)"},
        {sec(x), "sec(x)"},
        {csc(x), "csc(x)"},
        {createBinaryFunctionTree(32, MExpression(1), t("f")), "lagrange(1, f)"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(text(c.e), c.text);
    }

    MExpression unknown = x;
    unknown.m_nType = 8;
    EXPECT_EQ(text(unknown), "UNKNOWN TYPE OF NODE.  E6656.");
}

TEST(ExpressionPrint, OnlyTheOuterPairIsRemoved)
{
    MExpression p = t("x") ^ MExpression(2);
    EXPECT_EQ(std::string(p.recursivePrint().data()), "((x) ^ 2)");
    EXPECT_EQ(text(p), "(x) ^ 2");
    MExpression q = (t("a") + t("b")) * (t("c") + t("d"));
    EXPECT_EQ(std::string(q.recursivePrint().data()), "((a + b) * (c + d))");
    EXPECT_EQ(text(q), "(a + b) (c + d)");
}

TEST(ExpressionPrint, LeafObjects)
{
    MMatrix m(2, 2);
    m.setRow(1, MExpression(1), MExpression(2));
    m.setRow(2, MExpression(3), t("x") + MExpression(1));
    EXPECT_EQ(text(MExpression(m)), "[[1, 2], [3, x + 1]]");
    m.m_bDeterminant = 1;
    EXPECT_EQ(text(MExpression(m)), "det([[1, 2], [3, x + 1]])");
    EXPECT_EQ(text(MExpression(MMatrix())), "[Empty Matrix]");
    EXPECT_EQ(text(MExpression(MSummation())), "Invalid Summation");
    EXPECT_EQ(text(MExpression(MIntegral())), "Invalid integral (AM77)");
    MSummation s(MEquation(t("i"), MExpression(1)), MExpression(10), t("i"));
    EXPECT_EQ(text(MExpression(s)), "sum from [i = 1] to [ 10 ] of [ i ]");
}

TEST(ExpressionPrint, DebugStream)
{
    QString out;
    QDebug(&out) << (t("x") + MExpression(1)) << 5;
    EXPECT_EQ(out.toStdString(), "x + 1 5 ");
}
