// Rewrites: fractions as coefficients, mixed numbers, decimals as fractions,
// rounding, quotients and terms, shifts, sine-cosine form and the order of
// factors and terms. Value-keeping rewrites are checked by evaluation.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "foundation/CString.h"
#include "math/expression/MExpression.h"
#include "math/objects/MVectorVar.h"

namespace {

MExpression t(char const* termText)
{
    return MExpression(MTerm(termText));
}

std::string str(MExpression const& e)
{
    return e.print().data();
}

// The two expressions agree at several values of x (and without x when
// neither has it).
void expectSameValues(MExpression const& a, MExpression const& b,
                      std::initializer_list<double> xs = {-1.7, 0.3, 1.0, 2.5})
{
    for (double x : xs) {
        double va = 0;
        double vb = 0;
        ASSERT_TRUE(a.asDecimal(va, 'x', x)) << str(a);
        ASSERT_TRUE(b.asDecimal(vb, 'x', x)) << str(b);
        EXPECT_NEAR(va, vb, 1e-9 * (1 + std::fabs(va))) << str(a) << " vs " << str(b);
    }
}

} // namespace

TEST(Rewrite, FractionsIntoCoefficients)
{
    MExpression e = t("3x") / MExpression(4);
    MExpression const before = e;
    EXPECT_EQ(e.makeFractionsIntoCoefficients(0), 1);
    EXPECT_EQ(str(e), "(3 / 4) * x");
    EXPECT_EQ(e.getStatus(), MExpression::StatusUnsimplified);
    expectSameValues(e, before);

    // pi stays with the variables; a quotient of numbers is left alone.
    MExpression withPi = t("3pix") / MExpression(4);
    withPi.makeFractionsIntoCoefficients(0);
    ASSERT_EQ(withPi.getType(), MExpression::TypeProduct);
    EXPECT_EQ(str(*withPi.m_Children[0]), "3 / 4");
    EXPECT_TRUE(withPi.m_Children[1]->m_Term == MTerm("pix"));
    MExpression numbers = MExpression(3) / MExpression(4);
    numbers.makeFractionsIntoCoefficients(1);
    EXPECT_EQ(numbers.getType(), MExpression::TypeQuotient);

    // Products split only when asked; nested quotients are reached.
    MExpression product = (MExpression(3) * (t("x") + MExpression(1))) / MExpression(4);
    MExpression kept = product;
    kept.makeFractionsIntoCoefficients(0);
    EXPECT_EQ(kept.getType(), MExpression::TypeQuotient);
    product.makeFractionsIntoCoefficients(1);
    EXPECT_EQ(str(product), "(3 / 4) (x + 1)");
    expectSameValues(product, kept);

    MExpression numerator = MExpression(3) * t("x") * t("y");
    numerator.cursorySimplify();
    MExpression nested = MExpression(1) + numerator / MExpression(5);
    MExpression const nestedBefore = nested;
    nested.makeFractionsIntoCoefficients(1);
    ASSERT_EQ(nested.m_Children[1]->getType(), MExpression::TypeProduct);
    EXPECT_EQ(nested.m_Children[1]->numChildren(), 3);
    // Checked at y = 2 over several x.
    MExpression xy = nested, xyBefore = nestedBefore;
    xy.substitute('y', MExpression(2), 0);
    xyBefore.substitute('y', MExpression(2), 0);
    expectSameValues(xy, xyBefore);
}

TEST(Rewrite, DivisionIntoMultiplicationByInverse)
{
    MExpression const x = t("x");
    MExpression const one(1);
    struct Case
    {
        MExpression before;
        MExpression after;
    };
    Case const cases[] = {
        {(MExpression(3) * (x + one)) / MExpression(4),
         (MExpression(3) / MExpression(4)) * (x + one)},
        {t("2x") / MExpression(5), (MExpression(2) / MExpression(5)) * x},
        {(x + one) / (x - MExpression(2)), (one / (x - MExpression(2))) * (x + one)},
    };
    for (auto const& c : cases) {
        MExpression e = c.before;
        EXPECT_EQ(e.makeDivisionIntoMultiplicationByInverse(), 1);
        EXPECT_EQ(str(e), str(c.after));
        expectSameValues(e, c.before);
    }
    MExpression sum = t("x") + MExpression(1);
    EXPECT_EQ(sum.makeDivisionIntoMultiplicationByInverse(), 0);
}

TEST(Rewrite, MixedNumbers)
{
    MExpression e = MExpression(7) / MExpression(2);
    MExpression out;
    ASSERT_EQ(e.changeToMixedNumber(out), 1);
    EXPECT_EQ(out.m_Term.getCoef().getType(), MNumber::TypeMixed);
    EXPECT_EQ(str(out), "3 1/2");
    EXPECT_EQ(e.getType(), MExpression::TypeQuotient);
    ASSERT_EQ(e.changeToMixedNumber(), 1);
    EXPECT_EQ(str(e), "3 1/2");

    MExpression negative = MExpression(-9) / MExpression(4);
    ASSERT_EQ(negative.changeToMixedNumber(), 1);
    double v = 0;
    ASSERT_TRUE(negative.asDecimal(v, 0, 0));
    EXPECT_DOUBLE_EQ(v, -2.25);

    for (auto [a, b] : {std::pair{2, 7}, std::pair{-2, 2}, std::pair{5, 0}}) {
        MExpression q = MExpression(a) / MExpression(b);
        EXPECT_EQ(q.changeToMixedNumber(), 0) << a << "/" << b;
        EXPECT_EQ(q.getType(), MExpression::TypeQuotient);
    }
    MExpression withVar = t("7x") / MExpression(2);
    EXPECT_EQ(withVar.changeToMixedNumber(), 0);
}

TEST(Rewrite, DecimalToFraction)
{
    MExpression e(0.75);
    ASSERT_EQ(e.decimalToFraction(), 1);
    EXPECT_EQ(str(e), "3 / 4");
    EXPECT_EQ(e.getStatus(), MExpression::StatusUnsimplified);

    MExpression whole(MTerm(MNumber(2.0, 0)));
    whole.m_Term.setCoef(MNumber(2.5, 0));
    whole.m_Term.setCoef(MNumber(2L, 0));
    ASSERT_EQ(whole.decimalToFraction(), 1);
    EXPECT_EQ(str(whole), "2");

    // A whole decimal beyond the int range is stored as a decimal.
    MExpression big(MTerm(MNumber(6e9, 0)));
    ASSERT_EQ(big.m_Term.getCoef().getType(), MNumber::TypeDecimal);
    ASSERT_EQ(big.decimalToFraction(), 1);
    EXPECT_EQ(big.getType(), MExpression::TypeTerm);
    EXPECT_EQ(str(big), "6000000000");
    EXPECT_EQ(big.getStatus(), MExpression::StatusSimplified);

    MExpression negative(-1.125);
    ASSERT_EQ(negative.decimalToFraction(), 1);
    double v = 0;
    ASSERT_TRUE(negative.asDecimal(v, 0, 0));
    EXPECT_DOUBLE_EQ(v, -1.125);

    MExpression fraction = MExpression(3) / MExpression(4);
    EXPECT_EQ(fraction.decimalToFraction(), 1);
    EXPECT_EQ(str(fraction), "3 / 4");
    MExpression withVar = t("0.5x");
    EXPECT_EQ(withVar.decimalToFraction(), 0);
    MExpression withPi = t("0.5pi");
    EXPECT_EQ(withPi.decimalToFraction(), 0);
}

TEST(Rewrite, RoundToNearest)
{
    struct Case
    {
        double value;
        double multiple;
        double expected;
    };
    for (Case c : {Case{2.3, 0.5, 2.5}, Case{-2.3, 0.5, -2.5}, Case{7.0, 5.0, 5.0},
                   Case{7.5, 5.0, 10.0}, Case{-7.5, 5.0, -10.0}}) {
        MExpression e(c.value);
        ASSERT_EQ(e.roundToNearest(c.multiple), 1) << c.value;
        double v = 0;
        ASSERT_TRUE(e.asDecimal(v, 0, 0));
        EXPECT_DOUBLE_EQ(v, c.expected) << c.value << " to " << c.multiple;
        EXPECT_EQ(e.getType(), MExpression::TypeTerm);
        EXPECT_EQ(e.getStatus(), MExpression::StatusSimplified);
    }
    MExpression quotient = MExpression(7) / MExpression(3);
    ASSERT_EQ(quotient.roundToNearest(0.1), 1);
    EXPECT_EQ(quotient.getType(), MExpression::TypeTerm);

    MExpression x = t("x");
    EXPECT_EQ(x.roundToNearest(0.5), 0);
    // No step, or one too fine to count, gives no result rather than a wrong one.
    MExpression two(2.3);
    EXPECT_EQ(two.roundToNearest(0), 0);
    MExpression huge(1e15);
    EXPECT_EQ(huge.roundToNearest(0.01), 0);
}

TEST(Rewrite, QuotientsAndTerms)
{
    MExpression twoThirds = MExpression(2) / MExpression(3);
    EXPECT_EQ(str(twoThirds.reciprocal()), "3 / 2");
    EXPECT_EQ(str(t("x").reciprocal()), "1 / x");

    MExpression q = t("x") / (t("x") + MExpression(1));
    EXPECT_EQ(q.removeDenominator(), 1);
    EXPECT_EQ(str(q), "x");
    EXPECT_EQ(q.removeDenominator(), 0);

    MExpression sum = t("x") + MExpression(1) / t("x") + MExpression(2) / MExpression(3);
    sum.cursorySimplify();
    MExpression out;
    ASSERT_EQ(sum.removeQuotientFromSumOrProduct(out), 1);
    EXPECT_EQ(str(out), "1 / x");
    EXPECT_EQ(str(sum), "x + (2 / 3)");
    MExpression power = t("x") ^ MExpression(2);
    EXPECT_EQ(power.removeQuotientFromSumOrProduct(out), 0);

    MExpression coefficient, variables;
    MExpression term = t("-3xxy");
    ASSERT_EQ(term.separateTerm(coefficient, variables), 1);
    EXPECT_EQ(str(coefficient), "-3");
    EXPECT_TRUE(variables.m_Term == MTerm("xxy"));
    EXPECT_EQ(power.separateTerm(coefficient, variables), 0);

    MExpression base, exponent;
    EXPECT_EQ(power.separatePower(base, exponent), 1);
    EXPECT_EQ(str(base), "x");
    EXPECT_EQ(str(exponent), "2");
    EXPECT_EQ(sum.separatePower(base, exponent), 0);
    EXPECT_EQ(str(base), str(sum));
    EXPECT_EQ(str(exponent), "1");

    MExpression complex = t("3i") + MExpression(2);
    ASSERT_EQ(complex.formatComplexNumber(), 1);
    EXPECT_EQ(str(complex), "2 + 3i");
    EXPECT_EQ(complex.formatComplexNumber(), 0);

    MExpression factors;
    MExpression twelve(12);
    ASSERT_EQ(twelve.getPrimePowerFactorization(factors, 1), 1);
    double v = 0;
    ASSERT_TRUE(factors.asDecimal(v, 0, 0));
    EXPECT_DOUBLE_EQ(v, 12.0);
    MExpression half(0.5);
    EXPECT_EQ(half.getPrimePowerFactorization(factors, 1), 0);
}

TEST(Rewrite, ShiftFunction)
{
    MExpression square = t("x") ^ MExpression(2);
    MExpression shifted = square.shiftFunction(2, -3);
    for (double x : {-1.0, 0.0, 2.0, 3.5}) {
        double v = 0;
        ASSERT_TRUE(shifted.asDecimal(v, 'x', x)) << str(shifted);
        EXPECT_NEAR(v, (x - 2) * (x - 2) - 3, 1e-12) << x;
    }
    EXPECT_EQ(str(square.shiftFunction(0, 0)), str(square));
    MExpression line = t("2t") + MExpression(1);
    MExpression left = line.shiftFunction(-1, 0);
    double v = 0;
    ASSERT_TRUE(left.asDecimal(v, 't', 0.0));
    EXPECT_DOUBLE_EQ(v, 3.0);
}

TEST(Rewrite, FunctionsAndRoots)
{
    MExpression e = tan(t("x")) + sec(t("x"));
    MExpression const before = e;
    ASSERT_EQ(e.rewriteTrigFuncsUsingOnlySinCos(), 1);
    EXPECT_EQ(str(e), "(sin(x) / cos(x)) + (1 / cos(x))");
    EXPECT_EQ(e.getStatus(), MExpression::StatusUnsimplified);
    expectSameValues(e, before);
    MExpression c = cot(t("x")) * csc(t("x"));
    MExpression const cBefore = c;
    ASSERT_EQ(c.rewriteTrigFuncsUsingOnlySinCos(), 1);
    EXPECT_EQ(str(c), "(cos(x) / sin(x)) (1 / sin(x))");
    expectSameValues(c, cBefore);
    MExpression square = t("x") ^ MExpression(2);
    EXPECT_EQ(square.rewriteTrigFuncsUsingOnlySinCos(), 0);

    MExpression withAbs = abs(t("x") - abs(t("y")));
    withAbs.removeAllAbs();
    EXPECT_EQ(str(withAbs), str(t("x") - t("y")));

    MExpression roots = root(MExpression(3), t("x") + root(MExpression(2), t("x")));
    MExpression const rootsBefore = roots;
    roots.changeAllRootsToPowers();
    EXPECT_FALSE(roots.containsRoot());
    EXPECT_EQ(roots.getType(), MExpression::TypePower);
    expectSameValues(roots, rootsBefore, {0.3, 1.0, 2.5});
}

TEST(Rewrite, Order)
{
    MExpression product = MExpression(2) * sin(t("x")) * ((t("x") + MExpression(1)) ^ MExpression(2))
                          * ((t("x") - MExpression(1)) ^ MExpression(3));
    product.cursorySimplify();
    MExpression const before = product;
    product.moveToFrontInProducts(MExpression::TypePower);
    MExpression expected = ((t("x") + MExpression(1)) ^ MExpression(2))
                           * ((t("x") - MExpression(1)) ^ MExpression(3)) * MExpression(2)
                           * sin(t("x"));
    expected.cursorySimplify();
    EXPECT_EQ(str(product), str(expected));
    expectSameValues(product, before);

    MExpression sum = t("x") + MExpression(1) + t("2x") + t("y");
    sum.cursorySimplify();
    sum.moveToBackInSumsByVar('x');
    EXPECT_EQ(str(sum), "1 + y + x + 2x");
    // Nested sums are reordered too.
    MExpression nested = (t("x") + MExpression(3)) * (t("x") + t("y"));
    nested.moveToBackInSumsByVar('x');
    EXPECT_EQ(str(nested), "(3 + x) (y + x)");
}

TEST(Rewrite, UnitVector)
{
    MExpression i = vector('i');
    EXPECT_EQ(i.getType(), MExpression::TypeVectorVar);
    ASSERT_NE(i.m_pVectorVar, nullptr);
    EXPECT_EQ(i.m_pVectorVar->m_Var.m_cLetter, 'i');
}
