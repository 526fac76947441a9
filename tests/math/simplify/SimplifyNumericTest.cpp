// Numeric parts of products and coefficient operations.
#include <gtest/gtest.h>

#include <string>

#include "math/expression/MExpression.h"

namespace {

MExpression e(char const* text)
{
    return MExpression(text);
}

MExpression const& child(MExpression const& x, int i)
{
    return *x.m_Children[i];
}

std::string text(MExpression const& x)
{
    return x.print().data();
}

double valueAt(MExpression const& x, double v)
{
    double out = 0;
    EXPECT_TRUE(x.asDecimal(out, 'x', v)) << text(x);
    return out;
}

} // namespace

TEST(NumericProducts, MultiplyNumericChildren)
{
    struct Case
    {
        char const* in;
        char const* want;
    };
    Case const cases[] = {
        {"-1*2*3", "-1 * 6"},     // the leading -1 stays a factor of its own
        {"2*x*3", "6x"},          // one variable term takes the number
        {"-1*2*x*3", "-6x"},       // still the factor -1 times 6x (checked below)
        {"2*x*y*3", "6 * x * y"}, // two variable terms: the number stays apart
        {"2i*3", "2i * 3"},       // imaginary leaves are never multiplied
        {"x*y", "x * y"},
        {"2*3", "6"},             // one factor left: the product becomes it
    };
    for (auto const& c : cases) {
        MExpression x = e(c.in);
        x.multiplyNumericChildren();
        EXPECT_EQ(text(x), c.want) << c.in;
    }
    MExpression signed_ = e("-1*2*x*3");
    signed_.multiplyNumericChildren();
    ASSERT_EQ(signed_.getType(), MExpression::TypeProduct);
    EXPECT_EQ(signed_.numChildren(), 2);
    EXPECT_TRUE(signed_.m_Children[0]->isValueUnsimplified(-1));
}

TEST(NumericProducts, FractionsAndQuotientsFirst)
{
    MExpression fractions = e("(1/2)*x*(3/5)");
    MExpression const before = fractions;
    fractions.multiplyAllFractionsOfRealNumbers();
    ASSERT_EQ(fractions.getType(), MExpression::TypeProduct);
    ASSERT_EQ(fractions.numChildren(), 2);
    EXPECT_EQ(child(fractions, 0).getType(), MExpression::TypeQuotient);
    EXPECT_EQ(text(child(fractions, 1)), "x");
    for (double v : {-2.0, 0.5, 3.0})
        EXPECT_DOUBLE_EQ(valueAt(fractions, v), valueAt(before, v));

    MExpression moved = e("3*(2/x)");
    moved.moveSimpleNumericIntoSimpleFraction();
    EXPECT_EQ(moved.getType(), MExpression::TypeQuotient);
    EXPECT_DOUBLE_EQ(valueAt(moved, 4.0), 1.5);

    // Without a lone number the coefficient of the one variable term moves.
    MExpression coefficient = e("(1/2)*4x");
    coefficient.moveSimpleNumericIntoSimpleFraction();
    ASSERT_EQ(coefficient.getType(), MExpression::TypeProduct);
    EXPECT_EQ(text(child(coefficient, 1)), "x");
    EXPECT_DOUBLE_EQ(valueAt(coefficient, 3.0), 6.0);

    MExpression ordered = e("x*(1/y)*z*(2/w)");
    EXPECT_EQ(ordered.putQuotientsFirst(), 1);
    EXPECT_EQ(text(ordered), "(1 / y) (2 / w) * x * z");
    EXPECT_EQ(e("x+y").putQuotientsFirst(), 0);
}

TEST(NumericProducts, RealFractionTimesTermFraction)
{
    MExpression p = e("(4/9)*(3x/(2y))");
    MExpression const before = p;
    p.multiplyRealFractionByTermFraction();
    ASSERT_EQ(p.getType(), MExpression::TypeQuotient);
    EXPECT_EQ(text(p), "2x / 3y");
    MExpression two = e("(1/2)*(1/3)*(x/y)");
    MExpression const untouched = two;
    two.multiplyRealFractionByTermFraction();
    EXPECT_TRUE(two.treeEqualExact(untouched));
}

TEST(NumericProducts, TopLevelCoefficients)
{
    MExpression a = e("3x*(2/y)");
    a.eliminateAllTopLevelCoefficients();
    EXPECT_EQ(text(a), "x (1 / y)");
    MExpression imaginary = e("3i*x");
    imaginary.eliminateAllTopLevelCoefficients();
    EXPECT_EQ(text(imaginary), "i * x");

    MExpression b = e("3x*sin(x)*(2/y)");
    b.retainOnlyTopLevelCoefficients();
    EXPECT_EQ(text(b), "3 * 1 (2 / 1)");
}

TEST(NumericProducts, DegreeOrder)
{
    EXPECT_TRUE(e("1+x+3x^2").isSumOfTermsWithAscendingDegree() == 0); // 3x^2 is a product
    MExpression ascending(MTerm(1L));
    ascending = MExpression(MTerm(1L)) + MExpression(MTerm("x")) + MExpression(MTerm("3xx"));
    ascending.cursorySimplify();
    EXPECT_TRUE(ascending.isSumOfTermsWithAscendingDegree());
    EXPECT_FALSE(ascending.isSumOfTermsWithDescendingDegree());
    MExpression descending = MExpression(MTerm("xx")) + MExpression(MTerm("-2x"));
    EXPECT_TRUE(descending.isSumOfTermsWithDescendingDegree());
    MExpression twoLetters = MExpression(MTerm("x")) + MExpression(MTerm("y"));
    EXPECT_FALSE(twoLetters.isSumOfTermsWithAscendingDegree());
    EXPECT_FALSE(e("x").isSumOfTermsWithAscendingDegree());
}
