// Factoring: every factored form multiplies back to its input (by expansion
// and by value), is factored as far as its method goes, and keeps the signs
// and order its method gives; common factors, term order, polynomial
// division, power recombination and sums of quotients.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <QFile>

#include "common/MathTestUtil.h"
#include "common/SampleValues.h"
#include "common/TestPaths.h"
#include "foundation/CString.h"
#include "math/expression/MExpression.h"
#include "math/simplify/MSimplificationModes.h"
#include "math/numbers/MSimplificationOptions.h"

namespace {

MExpression e(char const* text)
{
    return MExpression(text);
}

std::string text(MExpression const& x)
{
    return x.print().data();
}

// The expression as the simplifier leaves it (monomials as term leaves).
MExpression s(char const* input)
{
    MExpression x(input);
    x.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    return x;
}

// a - b simplifies to 0.
::testing::AssertionResult algebraicallyEqual(MExpression const& a, MExpression const& b)
{
    MExpression d = a - b;
    d.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    if (d.m_nType == MExpression::TypeTerm && d.m_Term.isNumber(0, 0)
        && d.m_Term.getCoef().isZero())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << text(a) << " - " << text(b) << " simplifies to " << text(d);
}

// Expanding the factored form gives the input back exactly.
::testing::AssertionResult expandsTo(MExpression const& factored, MExpression const& original)
{
    MExpression a(factored);
    MExpression b(original);
    a.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    b.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    if (a == b)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << text(factored) << " expands to " << text(a) << ", not " << text(b);
}

MExpression factored(char const* input)
{
    MExpression x(input);
    x.simplifyExpression(SIQUOTIENTOFPRODUCTS, nullptr, 0);
    return x;
}

// Factors of a product (a power counting its integer exponent times) that
// hold a variable.
int countVariableFactors(MExpression const& x)
{
    if (x.m_nType == MExpression::TypeQuotient && x.m_Children[1]->countVars(0, 0) == 0)
        return countVariableFactors(*x.m_Children[0]);
    if (x.m_nType == MExpression::TypeProduct) {
        int n = 0;
        for (int i = 0; i < x.numChildren(); ++i)
            n += countVariableFactors(*x.m_Children[i]);
        return n;
    }
    if (x.m_nType == MExpression::TypePower) {
        int k = 0;
        if (x.m_Children[1]->isInteger(k) && x.m_Children[0]->countVars(0, 0) > 0)
            return k;
    }
    return x.countVars(0, 0) > 0 ? 1 : 0;
}

MNumber plus(MNumber const& a, MNumber const& b)
{
    MNumber c;
    addNumbers(a, b, c);
    return c;
}

bool isZero(MExpression const& x)
{
    return x.m_nType == MExpression::TypeTerm && x.m_Term.isNumber(0, 0)
           && x.m_Term.getCoef().isZero();
}

} // namespace

// ---------------------------------------------------------------------------
// Factoring methods through the factored mode

TEST(Factor, EachMethodMultipliesBackAndSplitsAsFarAsItGoes)
{
    struct Case
    {
        char const* input;
        int variableFactors;   // factors holding a variable; 1 = left unsplit
    };
    Case const cases[] = {
        // common factors
        {"2x+4", 1},
        {"6x^2*y+9x*y^2", 2},
        // integer polynomials
        {"x^2-1", 2},
        {"6x^2+11x-10", 2},
        {"x^4-5x^2+4", 4},
        {"x^3-1", 2},
        {"a^3-8", 2},
        {"2x^2+4x+2", 2},
        {"x^4+4", 2},
        // difference of squares in two variables
        {"x^2-4y^2", 2},
        {"9a^2-b^2", 2},
        // trinomials, in each pattern order
        {"x^2+5xy+6y^2", 2},
        {"5xy+x^2+6y^2", 2},
        {"x^2+6y^2+5xy", 2},
        {"2a^2-ab-b^2", 2},
        // sums and differences of cubes
        {"8a^3+b^3", 2},
        {"a^3-27b^3", 2},
        // grouping
        {"ax+ay+bx+by", 2},
        {"ax+by+ay+bx", 2},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.input);
        MExpression const input(c.input);
        MExpression const out = factored(c.input);
        EXPECT_TRUE(sameValueAtSamplePoints(out, input));
        EXPECT_TRUE(expandsTo(out, input));
        EXPECT_EQ(countVariableFactors(out), c.variableFactors) << text(out);
    }
}

TEST(Factor, IntegerPolynomialSignsOrderAndLargeCoefficients)
{
    // Negative leading coefficients, ascending order, a zero constant and
    // coefficients far past the search bound: the value always survives.
    for (char const* input : {"-x^2+1", "1-x^2", "-2x^2+8", "6-x-x^2", "x^3-x", "-x^3+x",
                              "4611686018427387904x^3+2x", "3000000000x^2-3000000000",
                              "9223372036854775807x^2+9223372036854775807x"}) {
        SCOPED_TRACE(input);
        MExpression const in = s(input);
        MExpression out(in);
        out.factor(nullptr);
        EXPECT_NE(out.m_nType, MExpression::TypeInvalid);
        EXPECT_TRUE(sameValueAtSamplePoints(out, in));
    }
    // Written ascending, the factors come ascending too.
    MExpression ascending = s("1-x^2");
    ascending.factor(nullptr);
    ASSERT_EQ(ascending.m_nType, MExpression::TypeProduct) << text(ascending);
    for (int i = 0; i < ascending.numChildren(); ++i) {
        MExpression const* f = ascending.m_Children[i];
        if (f->m_nType == MExpression::TypeSum) {
            EXPECT_EQ(f->m_Children[0]->countVars(0, 0), 0) << text(ascending);
        }
    }
}

TEST(Factor, NegativeFactorsGiveTheirSignToTheProduct)
{
    // Plain and editable text, by value the same as the input; an even
    // number of negative factors cancels, an odd one leaves one sign in
    // front (joined to a leading number or monomial).
    struct Case
    {
        char const* input;
        char const* written;
    };
    Case const cases[] = {
        {"-x^2+9", "-(x - 3) (x + 3)"},
        {"(x-3)(-x-3)", "-(x - 3) (x + 3)"},
        {"-x^2+5x-6", "-(x - 3) (x - 2)"},
        {"(x+1)(-x+2)", "-(x + 1) (x - 2)"},
        {"(-x-1)(-x-2)", "(x + 1) (x + 2)"},
        {"-2x^2+8", "-2 (x - 2) (x + 2)"},
        {"-x^3+x", "-x (x - 1) (x + 1)"},
        {"x(-x-1)", "-x (x + 1)"},
        {"-x^2+4y^2", "-(x - 2y) (x + 2y)"},
        // Written ascending, a positive constant leads and nothing moves.
        {"9-x^2", "(3 - x) (3 + x)"},
        {"x^2-9", "(x - 3) (x + 3)"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.input);
        MExpression out = factored(c.input);
        EXPECT_EQ(text(out), c.written);
        EXPECT_TRUE(sameValueAtSamplePoints(out, e(c.input)));
        CString const editable = out.getManualEditFormat(0, 0);
        EXPECT_EQ(std::string(editable.data()), c.written);
        EXPECT_TRUE(sameValueAtSamplePoints(e(editable.data()), e(c.input)));
    }
}

TEST(Factor, SumsShowNoPlusBeforeANegativeProduct)
{
    // A term that begins with a negative number follows a minus sign, in
    // the plain and the editable text, and the editable text reads back.
    MExpression const x("x");
    MExpression const y("y");
    MExpression const shifted("x+3");
    struct Case
    {
        MExpression sum;
        char const* written;
    };
    Case const cases[] = {
        {x + MExpression(-1L) * shifted, "x - (x + 3)"},
        {x + MExpression(-2L) * shifted, "x - 2 (x + 3)"},
        {e("x + (-1)*(x+3)*(x-1)"), "x - (x + 3) (x - 1)"},
        {MExpression(-2L) * shifted + x, "-2 (x + 3) + x"},
        {x + MExpression(-1L) * y, "x - y"},
        {x + MExpression(-1.5) * y, "x - 1.5 * y"},
        {x + MExpression(-1L) * MExpression(2L), "x - 1 * 2"},
    };
    for (Case const& c : cases) {
        MExpression sum(c.sum);
        std::string const editable = sum.getManualEditFormat(0, 0).data();
        SCOPED_TRACE(c.written);
        EXPECT_EQ(text(c.sum), c.written);
        EXPECT_EQ(editable.find("+ (-"), std::string::npos) << editable;
        EXPECT_TRUE(sameValueAtSamplePoints(e(editable.c_str()), c.sum)) << editable;
    }
    // A fraction in front keeps its parentheses: bare, it would read as a
    // quotient of the rest.
    MExpression const half = x + e("-1/2") * shifted;
    EXPECT_TRUE(sameValueAtSamplePoints(e(MExpression(half).getManualEditFormat(0, 0).data()), half));
}

TEST(Factor, IrreducibleSumsStayAsTheyAre)
{
    for (char const* input : {"x+1", "2x+3", "x^2+4y^2", "x^2+x+1", "a+b"}) {
        SCOPED_TRACE(input);
        MExpression const out = factored(input);
        EXPECT_EQ(out.m_nType, MExpression::TypeSum) << text(out);
        EXPECT_TRUE(sameValueAtSamplePoints(out, MExpression(input)));
    }
}

TEST(Factor, SignsAndOrderOfTheBinomials)
{
    // The binomial of the first root found comes first; the leading
    // coefficients are positive.
    MExpression x("x^2-4y^2");
    x.factor(nullptr);
    ASSERT_EQ(x.m_nType, MExpression::TypeProduct) << text(x);
    ASSERT_EQ(x.numChildren(), 2);
    EXPECT_TRUE(*x.m_Children[0] == e("x-2y")) << text(x);
    EXPECT_TRUE(*x.m_Children[1] == e("x+2y")) << text(x);

    MExpression cubes("8a^3+b^3");
    cubes.factor(nullptr);
    ASSERT_EQ(cubes.m_nType, MExpression::TypeProduct) << text(cubes);
    EXPECT_TRUE(*cubes.m_Children[0] == e("2a+b")) << text(cubes);
    EXPECT_TRUE(*cubes.m_Children[1] == e("4a^2-2ab+b^2")) << text(cubes);

    MExpression grouped("ax+ay+bx+by");
    grouped.factor(nullptr);
    ASSERT_EQ(grouped.m_nType, MExpression::TypeProduct) << text(grouped);
    EXPECT_TRUE(*grouped.m_Children[0] == e("x+y")) << text(grouped);
    EXPECT_TRUE(*grouped.m_Children[1] == e("a+b")) << text(grouped);
}

TEST(Factor, SixTermGroupingFindsTheNinthPairing)
{
    // (a + b)(x + y + z) written so that only {t0, t3, t5} groups:
    // t0 = ax, t3 = ay, t5 = az.
    MExpression x("ax+bx+by+ay+bz+az");
    MExpression const input(x);
    ASSERT_EQ(x.factorByGrouping(), 1);
    EXPECT_EQ(x.m_nType, MExpression::TypeProduct);
    EXPECT_TRUE(sameValueAtSamplePoints(x, input));
    EXPECT_TRUE(expandsTo(x, input));
}

TEST(Factor, MethodsLeaveOtherShapesUntouched)
{
    MExpression three("x^2+5x+6");
    MExpression const before(three);
    EXPECT_EQ(three.factorBinomial(nullptr), 0);
    EXPECT_TRUE(three.treeEqualExact(before));
    MExpression two("x^2+4y^2");
    EXPECT_EQ(two.factorBinomial(nullptr), 0);
    EXPECT_EQ(two.factorTrinomial(nullptr), 0);
    MExpression four("ax+by+cz+dw");
    MExpression const fourBefore(four);
    EXPECT_EQ(four.factorByGrouping(), 0);
    EXPECT_TRUE(four.treeEqualExact(fourBefore));
    // Degree below 4 is not for the rational-root search.
    MExpression cubic("x^3/2-1/2");
    MExpression const cubicBefore(cubic);
    EXPECT_EQ(cubic.factorByRationalRoots(3, nullptr), 0);
    EXPECT_TRUE(cubic.treeEqualExact(cubicBefore));
}

TEST(Factor, RationalRootsOfAPolynomialWithFractions)
{
    // x^4/2 - x^3/2 - x/2 + 1/2 as a sum of monomials with fraction
    // coefficients: the double root 1 comes out twice.
    long const terms[][2] = {{1, 4}, {-1, 3}, {-1, 1}, {1, 0}};
    MExpression x;
    x.m_nType = MExpression::TypeSum;
    for (auto const& t : terms)
        x.m_Children.append(new MExpression(MTerm(MNumber(t[0], 2L, 0, 0)) * MTerm('x', int(t[1]))));
    x.setStatus(MExpression::StatusUnsimplified);
    MExpression const input(x);
    EXPECT_EQ(x.factorByRationalRoots(4, nullptr), 1);
    EXPECT_GE(countVariableFactors(x), 3) << text(x);
    EXPECT_TRUE(sameValueAtSamplePoints(x, input));
    EXPECT_TRUE(algebraicallyEqual(x, input));
}

TEST(Factor, LargeCoefficientsSkipThePolynomialMethods)
{
    // Past the bound only the integer-polynomial step (common factor) and the
    // common factor run; the result still has the input's value.
    MExpression x = s("20001x^2-y^2");
    MExpression const input(x);
    x.factor(nullptr);
    EXPECT_TRUE(sameValueAtSamplePoints(x, input));
    EXPECT_EQ(countVariableFactors(x), 1) << text(x);
    // Once the common factor is out, the rest is small enough again.
    MExpression y = s("20000x^2-20000y^2");
    MExpression const inputY(y);
    y.factor(nullptr);
    EXPECT_TRUE(sameValueAtSamplePoints(y, inputY));
    EXPECT_EQ(countVariableFactors(y), 2) << text(y);
}

TEST(Factor, SeededIntegerPolynomialsSplitIntoTheirLinearFactors)
{
    // Products of k linear factors with small integer roots: the factored
    // form has k factors (powers counted) and the same value.
    std::mt19937 rng(20261217);
    std::uniform_int_distribution<int> root(-6, 6);
    std::uniform_int_distribution<int> lead(1, 3);
    std::uniform_int_distribution<int> degree(2, 6);
    for (int n = 0; n < 25; ++n) {
        int const k = degree(rng);
        CString product;
        for (int i = 0; i < k; ++i) {
            CString f;
            f.Format("(%dx%+d)", lead(rng), root(rng));
            product += f;
        }
        MExpression expanded(product.data());
        expanded.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
        SCOPED_TRACE(text(expanded));
        MExpression out(expanded);
        out.factor(nullptr);
        EXPECT_TRUE(sameValueAtSamplePoints(out, expanded));
        EXPECT_TRUE(expandsTo(out, expanded));
        EXPECT_GE(countVariableFactors(out), k) << text(out);
    }
}

TEST(Factor, SeededTwoVariableProductsComeBackApart)
{
    // (a x + b y)(c x + d y) and (a x + b y)(c x^2 + d x y + f y^2) in two
    // variables go to the binomial, trinomial and cubic methods.
    std::mt19937 rng(1217);
    std::uniform_int_distribution<int> coef(-5, 5);
    std::uniform_int_distribution<int> positive(1, 4);
    for (int n = 0; n < 30; ++n) {
        int const b = coef(rng) ? coef(rng) : 1;
        int const d = coef(rng) ? coef(rng) : 2;
        CString product;
        if (n % 3 == 2) {
            product.Format("(%dx%+dy)(%dx^2%+dx*y%+dy^2)", positive(rng), b, positive(rng), coef(rng),
                           d);
        } else {
            product.Format("(%dx%+dy)(%dx%+dy)", positive(rng), b, positive(rng), d);
        }
        MExpression expanded(product.data());
        expanded.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
        if (expanded.m_nType != MExpression::TypeSum)
            continue;
        SCOPED_TRACE(std::string(product.data()) + " = " + text(expanded));
        MExpression out(expanded);
        out.factor(nullptr);
        EXPECT_TRUE(sameValueAtSamplePoints(out, expanded));
        EXPECT_TRUE(expandsTo(out, expanded));
        if (n % 3 != 2) {
            EXPECT_GE(countVariableFactors(out), 2) << text(out);
        }
    }
}

// ---------------------------------------------------------------------------
// Dispatcher

TEST(FactorDispatch, StatusBudgetAndSpecialNodes)
{
    MExpression x("x^2-1");
    x.factor(nullptr);
    EXPECT_EQ(x.getStatus(), MExpression::StatusFactored);
    MExpression const once(x);
    x.factor(nullptr);
    EXPECT_TRUE(x.treeEqualExact(once));

    MSimplificationOptions none;
    none.depthBudget = 0;
    MExpression y("x^2-1");
    y.factor(&none);
    EXPECT_EQ(y.m_nType, MExpression::TypeInvalid);

    MSimplificationOptions some;
    some.depthBudget = 50;
    MExpression z("x^2-1");
    z.factor(&some);
    EXPECT_EQ(some.depthBudget, 50);
    EXPECT_EQ(z.m_nType, MExpression::TypeProduct);

    MExpression twice("x+x");
    twice.factor(nullptr);
    EXPECT_TRUE(twice.treeEqualExact(e("2x"))) << text(twice);

    MExpression nested("a/(b/c)");
    nested.factor(nullptr);
    EXPECT_TRUE(sameValueAtSamplePoints(nested, e("a*c/b"))) << text(nested);

    for (char const* input : {"abs(-3)", "abs(3)"}) {
        MExpression a(input);
        a.factor(nullptr);
        EXPECT_TRUE(a.treeEqualExact(e("3"))) << text(a);
    }
    MExpression absx("abs(x)");
    absx.factor(nullptr);
    EXPECT_EQ(absx.m_nType, MExpression::TypeAbs);

    MExpression root0(MExpression::TypeRoot, new MExpression(0L), new MExpression("x"));
    root0.setStatus(MExpression::StatusUnsimplified);
    root0.factor(nullptr);
    EXPECT_EQ(root0.m_nType, MExpression::TypeInvalid);
}

// ---------------------------------------------------------------------------
// Common factors, degrees, largest numbers

TEST(FactorGCF, CommonFactorsOfTwoExpressions)
{
    struct Case
    {
        char const* a;
        char const* b;
        char const* gcf;
    };
    Case const cases[] = {
        {"x-1", "1-x", "x-1"},
        {"6x^2", "4x", "2x"},
        {"x^3*y", "x^2", "x^2"},
        {"(x+1)^(-2)", "x+1", "1"},
        {"(x+1)^2*(x-3)", "(x+1)*(x-3)^2", "(x+1)(x-3)"},
        {"x^2-1", "x^2+2x+1", "x+1"},
        {"2x+3", "5", "1"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " , " + c.b);
        MExpression const g = GCF(s(c.a), s(c.b));
        EXPECT_TRUE(g == e(c.gcf)) << text(g);
    }
    // Equal up to sign: the first operand's sign.
    MExpression const g = GCF(s("x-1"), s("1-x"));
    EXPECT_FALSE(g == e("1-x")) << text(g);
    MExpression const same = GCF(e("x^2+1"), e("x^2+1"));
    EXPECT_TRUE(same.treeEqualExact(e("x^2+1")));
}

TEST(FactorGCF, FactorLists)
{
    MExpression cube(MExpression::TypePower, new MExpression("x+1"), new MExpression(3L));
    MChildList list = cube.getFactorList();
    ASSERT_EQ(list.count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(*list[i] == e("x+1")) << text(*list[i]);
    list.deleteAll();

    // A huge exponent stays one entry instead of that many copies.
    MExpression huge(MExpression::TypePower, new MExpression("x+1"), new MExpression(2000000000L));
    MChildList one = huge.getFactorList();
    EXPECT_EQ(one.count(), 1);
    one.deleteAll();
    MExpression const g = GCF(huge, e("x+1"));
    EXPECT_NE(g.m_nType, MExpression::TypeInvalid);

    MChildList quotient = e("(x+1)/(x-1)").getFactorList();
    ASSERT_EQ(quotient.count(), 1);
    EXPECT_TRUE(*quotient[0] == e("x+1"));
    quotient.deleteAll();
}

TEST(FactorGCF, TakingOutTheCommonFactor)
{
    MExpression x("2x+4");
    x.factorOutGCF(nullptr);
    ASSERT_EQ(x.m_nType, MExpression::TypeProduct) << text(x);
    EXPECT_TRUE(x.m_Children[0]->treeEqualExact(e("2"))) << text(x);
    EXPECT_TRUE(*x.m_Children[1] == e("x+2")) << text(x);

    for (char const* alone : {"x+1", "2x+3"}) {
        MExpression y(alone);
        MExpression const before(y);
        y.factorOutGCF(nullptr);
        EXPECT_TRUE(y.treeEqualExact(before)) << text(y);
    }
}

TEST(FactorGCF, CancelCommonFactorOfNumeratorAndDenominator)
{
    MExpression n("x^2-1");
    MExpression d("x^2+2x+1");
    cancelGCF(n, d);
    EXPECT_TRUE(n == e("x-1")) << text(n);
    EXPECT_TRUE(d == e("x+1")) << text(d);
}

TEST(FactorGCF, ProductsWithMinusOne)
{
    auto product = [](std::initializer_list<char const*> factors) {
        MExpression p;
        p.m_nType = MExpression::TypeProduct;
        for (char const* f : factors)
            p.m_Children.append(new MExpression(f));
        p.setStatus(MExpression::StatusUnsimplified);
        return p;
    };
    MExpression three = product({"-1", "-1", "x", "-1"});
    three.handleProductsWithNegativeOne(nullptr);
    ASSERT_EQ(three.m_nType, MExpression::TypeProduct) << text(three);
    EXPECT_EQ(three.numChildren(), 2);
    EXPECT_TRUE(three.m_Children[0]->isValueUnsimplified(-1)) << text(three);

    MExpression two = product({"-1", "-1"});
    two.handleProductsWithNegativeOne(nullptr);
    EXPECT_TRUE(two.isValueUnsimplified(1)) << text(two);

    MExpression sum = product({"-1", "x-2"});
    EXPECT_NE(sum.handleProductsWithNegativeOne(nullptr), 0);
    EXPECT_EQ(sum.m_nType, MExpression::TypeSum) << text(sum);
    EXPECT_TRUE(sum == e("2-x")) << text(sum);

    MExpression notProduct("x-2");
    EXPECT_EQ(notProduct.handleProductsWithNegativeOne(nullptr), 0);
}

TEST(FactorGCF, DegreeAndLargestNumber)
{
    EXPECT_EQ(e("3x^2*y+x").getDegree(0, 0), 3);
    EXPECT_EQ(e("5").getDegree(0, 0), 0);
    EXPECT_EQ(e("(x^3+1)/2").getDegree(0, 0), 3);
    EXPECT_EQ(e("(x^3+x)/(x^2+2)").getDegree(0, 0), -1);
    EXPECT_EQ(e("sqrt(x)+1").getDegree(0, 0), -1);
    EXPECT_EQ(e("abs(x)").getDegree(0, 0), -1);
    EXPECT_EQ(e("pi*x^2").getDegree(1, 0), 2);

    double v = 0;
    EXPECT_EQ(e("3x^5-12").getMaxValue(v), 1);
    EXPECT_DOUBLE_EQ(v, 12);
    EXPECT_EQ(e("x^7+2").getMaxValue(v), 1);
    EXPECT_DOUBLE_EQ(v, 7);
    EXPECT_EQ(e("x^7+2").maxValueExceeds(6.5), 1);
    EXPECT_EQ(e("x^7+2").maxValueExceeds(7), 0);
}

// ---------------------------------------------------------------------------
// Coefficient searches

TEST(FactorCoefficients, TrinomialAndCubicSearchesMultiplyBack)
{
    MNumber p, q, r, s, t;
    ASSERT_EQ(getTrinomialCoefFast(MNumber(2L, 0), MNumber(4L, 0), MNumber(2L, 0), p, q, r, s), 1);
    EXPECT_EQ(describe(p), "int 2");
    EXPECT_EQ(describe(q), "int 2");
    EXPECT_EQ(describe(r), "int 1");
    EXPECT_EQ(describe(s), "int 1");

    // (p x + q)(r x + s) = a x^2 + b x + c for each found set.
    long const trinomials[][3] = {{6, 11, -10}, {1, 0, -4}, {4, -12, 9}, {-2, 1, 3}};
    for (auto const& abc : trinomials) {
        ASSERT_EQ(getTrinomialCoef(MNumber(abc[0], 0), MNumber(abc[1], 0), MNumber(abc[2], 0), p,
                                   q, r, s),
                  1)
            << abc[0] << " " << abc[1] << " " << abc[2];
        EXPECT_TRUE(p * r == MNumber(abc[0], 0));
        EXPECT_TRUE(plus(p * s, q * r) == MNumber(abc[1], 0));
        EXPECT_TRUE(q * s == MNumber(abc[2], 0));
    }
    EXPECT_EQ(getTrinomialCoef(MNumber(1L, 0), MNumber(0L, 0), MNumber(4L, 0), p, q, r, s), 0);
    // With a fraction only the first pair is tried: (1/2 x + 1)(x + 1) fits.
    ASSERT_EQ(getTrinomialCoef(MNumber(1L, 2L, 0, 0), MNumber(3L, 2L, 0, 0), MNumber(1L, 0), p, q,
                               r, s),
              1);
    EXPECT_TRUE(p * r == MNumber(1L, 2L, 0, 0));
    EXPECT_TRUE(plus(p * s, q * r) == MNumber(3L, 2L, 0, 0));
    EXPECT_EQ(getTrinomialCoef(MNumber(1L, 2L, 0, 0), MNumber(5L, 0), MNumber(1L, 0), p, q, r, s),
              0);

    long const cubics[][4] = {{8, 0, 0, 1}, {1, 0, 0, -27}, {2, 3, 3, 1}};
    for (auto const& abcd : cubics) {
        ASSERT_EQ(getCubicCoef(MNumber(abcd[0], 0), MNumber(abcd[1], 0), MNumber(abcd[2], 0),
                               MNumber(abcd[3], 0), p, q, r, s, t),
                  1);
        EXPECT_TRUE(p * r == MNumber(abcd[0], 0));
        EXPECT_TRUE(plus(p * s, q * r) == MNumber(abcd[1], 0));
        EXPECT_TRUE(plus(p * t, q * s) == MNumber(abcd[2], 0));
        EXPECT_TRUE(q * t == MNumber(abcd[3], 0));
    }
}

// ---------------------------------------------------------------------------
// Term order and polynomial division

TEST(FactorOrder, OrderingCodes)
{
    MExpression a = s("3+x^2+2x");
    EXPECT_EQ(a.orderTerms('x', 501), 1);
    EXPECT_EQ(text(a), text(s("x^2+2x+3")));
    MExpression b = s("3+x^2+2x");
    EXPECT_EQ(b.orderTerms('x', 500), 1);
    EXPECT_EQ(text(b), text(s("3+2x+x^2")));
    // Ties: the selection exchanges, so equal powers can change places.
    MExpression ties = s("a*x+b*x+c");
    EXPECT_EQ(ties.orderTerms('x', 500), 1);
    EXPECT_EQ(text(ties), text(s("c+b*x+a*x")));

    MExpression withPower("3+(x+1)^2+x");
    MExpression const before(withPower);
    EXPECT_EQ(withPower.orderTerms('x', 501), 0);
    EXPECT_TRUE(withPower.treeEqualExact(before));
    EXPECT_EQ(s("x+1").orderTerms('x', 499), 0);

    MExpression c = s("x^2*y+x+1");
    EXPECT_EQ(c.orderTermsEx(500), 1);
    EXPECT_EQ(text(c), text(s("1+x+x^2*y")));

    MExpression d = s("5+2t+t^3");
    EXPECT_EQ(d.orderByMaxLeadOrEndingTerm(501), 1);
    EXPECT_EQ(text(d), text(s("t^3+2t+5")));

    MExpression f = s("1+x^2+x+x^3");
    EXPECT_EQ(f.orderByDegree(), 1);
    EXPECT_EQ(text(f), text(s("x^3+x^2+x+1")));

    EXPECT_EQ(s("3i").hasAnyVars(0), 0);
    EXPECT_EQ(s("3i").hasAnyVars(1), 1);
    EXPECT_EQ(e("2+sin(x)").hasChildWithType(MExpression::TypeSin), 1);
}

TEST(FactorOrder, PolynomialDivisionGivesQuotientAndRemainder)
{
    struct Case
    {
        char const* dividend;
        char const* divisor;
        char const* quotient;
        char const* remainder;
    };
    Case const cases[] = {
        {"x^2+1", "x+1", "x-1", "2"},
        {"x^3-1", "x-1", "x^2+x+1", "0"},
        {"6x^3+5x^2-4", "2x+1", "3x^2+x-1/2", "-7/2"},
        {"x^4+1", "x^2+x", "x^2-x+1", "-x+1"},
        {"2x^5-3x+7", "x^2-2", "2x^3+4x", "5x+7"},
        {"x^2/2+x", "x+2", "x/2", "0"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(std::string(c.dividend) + " / " + c.divisor);
        MExpression q;
        MExpression r;
        ASSERT_EQ(polynomialDivide(e(c.dividend), e(c.divisor), q, r), 1);
        EXPECT_TRUE(algebraicallyEqual(q, e(c.quotient)));
        EXPECT_TRUE(algebraicallyEqual(r, e(c.remainder)));
        MExpression const back = e(c.divisor) * q + r;
        EXPECT_TRUE(algebraicallyEqual(back, e(c.dividend)));
        EXPECT_TRUE(sameValueAtSamplePoints(back, e(c.dividend)));
        if (std::string(c.remainder) == "0") {
            EXPECT_TRUE(isZero(r)) << text(r);
        }
    }

    MExpression q("7");
    MExpression r("8");
    EXPECT_EQ(polynomialDivide(e("x^2+1"), e("y+1"), q, r), 0);
    EXPECT_EQ(polynomialDivide(e("x+1"), e("x^2"), q, r), 0);
    EXPECT_EQ(polynomialDivide(e("sqrt(x)+1"), e("x+1"), q, r), 0);
    EXPECT_EQ(polynomialDivide(e("x^2+1"), e("2x"), q, r), 0);
    EXPECT_TRUE(q.treeEqualExact(e("7")));
    EXPECT_TRUE(r.treeEqualExact(e("8")));
}

// ---------------------------------------------------------------------------
// Power recombination

TEST(FactorRecombine, PowersOfEqualAndOppositeBases)
{
    struct Case
    {
        char const* input;
        int toNumerator;
        char const* expected;
    };
    Case const cases[] = {
        {"x^a/x^b", 1, "x^(a-b)"},
        {"x^a/x^b", 0, "1/x^(b-a)"},
        {"(x+1)^3/(x+1)", 1, "(x+1)^2"},
        {"(x+1)/(x+1)^4", 0, "1/(x+1)^3"},
        {"8/2^x", 1, "2^(3-x)"},
        {"8/2^x", 0, "1/2^(x-3)"},
        {"(x-1)^2/(1-x)", 1, "-(x-1)"},
        {"(a-b)/(b-a)", 1, "-1"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.input);
        MExpression x(c.input);
        EXPECT_EQ(x.recombinePowersInAQuotient(600, c.toNumerator, nullptr), 1);
        EXPECT_TRUE(x == e(c.expected)) << text(x);
        EXPECT_TRUE(sameValueAtSamplePoints(x, e(c.input)));
    }
    // Monomials are the term rules' business.
    MExpression monomials(MExpression::TypeQuotient, new MExpression(MTerm('x', 5)),
                          new MExpression(MTerm('x', 2)));
    EXPECT_EQ(monomials.recombinePowersInAQuotient(600, 1, nullptr), 0);
    MExpression nothing("(x+1)/(y+2)");
    EXPECT_EQ(nothing.recombinePowersInAQuotient(600, 1, nullptr), 0);
    EXPECT_TRUE(sameValueAtSamplePoints(nothing, e("(x+1)/(y+2)")));

    MExpression nested("2*(x^3/x^b)");
    nested.recombinePowersInAQuotient(600, 1, nullptr);
    EXPECT_TRUE(sameValueAtSamplePoints(nested, e("2x^(3-b)"))) << text(nested);
}

TEST(FactorRecombine, MergingTwoQuotientsOfAProduct)
{
    MExpression x("y*(a/b)*(c/d)");
    EXPECT_EQ(x.checkMultOfDiv(), 1);
    EXPECT_EQ(x.hasChildWithType(MExpression::TypeQuotient), 1);
    EXPECT_TRUE(sameValueAtSamplePoints(x, e("y*a*c/(b*d)")));
    MExpression one("y*(a/b)");
    EXPECT_EQ(one.checkMultOfDiv(), 0);
}

// ---------------------------------------------------------------------------
// Sums of quotients

TEST(FactorQuotientSums, AddingOverACommonDenominator)
{
    MExpression a("1/x+1/y");
    EXPECT_EQ(a.checkSumOfDiv(801, nullptr), 1);
    EXPECT_EQ(a.m_nType, MExpression::TypeQuotient) << text(a);
    EXPECT_TRUE(a == e("(x+y)/(x*y)")) << text(a);

    MExpression b("1/(2x)+1/(4x)");
    EXPECT_EQ(b.checkSumOfDiv(801, nullptr), 1);
    EXPECT_TRUE(b == e("3/(4x)")) << text(b);

    MExpression c("1/x+1/x");
    EXPECT_EQ(c.checkSumOfDivFast(nullptr), 1);
    EXPECT_EQ(c.m_nType, MExpression::TypeQuotient) << text(c);
    EXPECT_TRUE(c.m_Children[1]->treeEqualExact(e("x"))) << text(c);
    EXPECT_TRUE(sameValueAtSamplePoints(c, e("2/x")));

    MExpression d("1/(x-1)+2/(x+1)+x/(x^2-1)");
    MExpression const input(d);
    EXPECT_EQ(d.checkSumOfDivMultiple(800, nullptr), 1);
    EXPECT_EQ(d.m_nType, MExpression::TypeQuotient) << text(d);
    EXPECT_TRUE(sameValueAtSamplePoints(d, input));

    for (char const* single : {"1/x+y", "x+y"}) {
        MExpression s(single);
        EXPECT_EQ(s.checkSumOfDiv(801, nullptr), 0);
        EXPECT_EQ(s.checkSumOfDivFast(nullptr), 0);
        EXPECT_EQ(s.checkSumOfDivMultiple(801, nullptr), 0);
    }
}

TEST(FactorQuotientSums, SplittingAQuotient)
{
    MExpression a("(x^2+3x+5)/(x+1)");
    EXPECT_EQ(a.changeDivToSum(nullptr), 1);
    EXPECT_TRUE(a == e("x+2+3/(x+1)")) << text(a);
    MExpression b("(x^2-1)/(x-1)");
    EXPECT_EQ(b.changeDivToSum(nullptr), 1);
    EXPECT_TRUE(b.treeEqualExact(e("x+1")) || b == e("x+1")) << text(b);
    EXPECT_EQ(b.m_nType, MExpression::TypeSum);
    EXPECT_EQ(b.numChildren(), 2) << text(b);
    MExpression c("(6x+4)/2");
    EXPECT_EQ(c.changeDivToSum(nullptr), 1);
    EXPECT_TRUE(c == e("3x+2")) << text(c);
    MExpression d("(x+y)/(x*y)");
    EXPECT_EQ(d.changeDivToSumSpecial(SIQUOTIENTOFSUMS), 1);
    EXPECT_TRUE(d == e("1/y+1/x")) << text(d);
    for (char const* notSum : {"x/(x+1)", "3"}) {
        MExpression s(notSum);
        EXPECT_EQ(s.changeDivToSum(nullptr), 0);
        EXPECT_EQ(s.changeDivByTermToSum(nullptr), 0);
        EXPECT_EQ(s.changeDivToSumSpecial(SIQUOTIENTOFSUMS), 0);
    }
}

// ---------------------------------------------------------------------------
// Services for question builders

TEST(FactorServices, CanFactorCommonFactorAndMultiples)
{
    EXPECT_EQ(e("2x+4").canFactor(), 1);
    EXPECT_EQ(e("x^2-1").canFactor(), 2);
    EXPECT_EQ(e("x+1").canFactor(), 0);
    EXPECT_EQ(e("2x^3-2x").canFactor(), 2);

    MExpression a("2x+4");
    MExpression const common = a.removeCommmonFactor();
    EXPECT_TRUE(common.treeEqualExact(e("2"))) << text(common);
    EXPECT_TRUE(a == e("x+2")) << text(a);
    MExpression b("x+1");
    EXPECT_TRUE(b.removeCommmonFactor().isValueUnsimplified(1));
    EXPECT_TRUE(b.treeEqualExact(e("x+1")));

    EXPECT_TRUE(LCM(e("4x^2"), e("6x")) == e("12x^2")) << text(LCM(e("4x^2"), e("6x")));
    EXPECT_TRUE(sameValueAtSamplePoints(LCM(e("x^2-1"), e("x+1")), e("x^2-1")));

    MExpression q("1/(x^2-1)");
    EXPECT_EQ(q.factorDenominator(), 1);
    EXPECT_EQ(q.m_Children[1]->m_nType, MExpression::TypeProduct) << text(q);
    EXPECT_EQ(e("x").factorDenominator(), 0);

    MExpression out;
    EXPECT_EQ(e("6x+4").getSumOfTerms(e("2"), out), 1);
    EXPECT_TRUE(out == e("2")) << text(out);
}

// ---------------------------------------------------------------------------
// Modes of the driver that factor, split or recombine

TEST(FactorModes, FactoredSplitAndRecombinedFormsKeepTheValue)
{
    MExpression split = e("(x^2+3x+5)/(x+1)");
    split.simplifyExpression(SISUMOFQUOTIENTS, nullptr, 0);
    EXPECT_EQ(split.m_nType, MExpression::TypeSum) << text(split);
    EXPECT_TRUE(sameValueAtSamplePoints(split, e("x+2+3/(x+1)")));

    MExpression reduced = e("(x^2-4)/(2x+4)");
    reduced.simplifyExpression(SIQUOTIENTOFPRODUCTS, nullptr, 0);
    EXPECT_TRUE(algebraicallyEqual(reduced, e("(x-2)/2"))) << text(reduced);

    for (char const* input : {"(x^2-1)/(x^2+2x+1)", "1/(x-1)+2/(x+1)", "(x+1)^3/(x+1)",
                              "(x^3+2x)/x", "x^2*y^3/(x*y)"}) {
        for (int mode : {SIQUOTIENTOFPRODUCTS, SISUMOFQUOTIENTS, SIMINIMIZE,
                         SIPOSITIVEEXPONENTS_SUMOFQUOTIENTS, SIEXPONENTSINNUMERATOR,
                         SICONFUSING, SICALCULUS_CUSTOM_18}) {
            SCOPED_TRACE(std::string(input) + " in mode " + std::to_string(mode));
            MExpression x(input);
            x.simplifyExpression(mode, nullptr, 0);
            EXPECT_NE(x.m_nType, MExpression::TypeInvalid);
            EXPECT_TRUE(sameValueAtSamplePoints(x, e(input)));
        }
    }
}

// Integers past 64 bits: 2 is a common factor of 2x^2 and 45214^5, but
// 45214^5 / 2 has no exact value, and multiplying out the factored form gave
// the sum back to be factored again without end.
TEST(FactorModes, BigIntegersEndTheSearchWithTheValueKept)
{
    for (char const* input : {"x^+2+45214^+5/2", "^x+2+45212^+5/2", "3x^31.y+6^31+"}) {
        SCOPED_TRACE(input);
        for (int budget : {-1, 400}) {
            MSimplificationOptions options;
            options.depthBudget = budget;
            MExpression x(input);
            x.simplifyExpression(SIQUOTIENTOFPRODUCTS, &options, 0);
            EXPECT_EQ(options.depthBudget, budget);
            ASSERT_NE(x.m_nType, MExpression::TypeInvalid);
            // 0^x is taken as 0 by the simplifier, so the second text's value
            // is not compared.
            if (input[0] != '^')
                EXPECT_TRUE(sameValueAtSamplePoints(x, e(input)));
        }
    }
}

// A run that would nest the dispatchers past their bound gives up with the
// tree it was given instead of an invalid one.
TEST(FactorModes, ExhaustedRunsLeaveTheTreeAsItWas)
{
    MExpression deep("x-1");
    for (int i = 0; i < 1500; ++i)
        deep = MExpression(MExpression::TypeSin, new MExpression(deep));
    MExpression const original(deep);
    for (int mode : {SIQUOTIENTOFPRODUCTS, SIQUOTIENTOFSUMS}) {
        MExpression x(original);
        x.simplifyExpression(mode, nullptr, 0);
        EXPECT_TRUE(x.treeEqualExact(original)) << mode;
    }
}

// ---------------------------------------------------------------------------
// Seed corpus of the factoring fuzz target: texts that reach each method.

TEST(FuzzSeeds, WriteFactorCorpus)
{
    char const* const texts[] = {"x^4-5x^2+4",   "x^3-1;x-1",      "ax+ay+bx+by", "8a^3+b^3",
                                 "x^2+5x*y+6y^2", "x^2-4y^2",       "6x^2+11x-10", "2x+4",
                                 "(x^2-1)/(x+1)", "1/(x-1)+2/(x+1)", "x^4/2-1/2",   "abs(-3)+x^2-1",
                                 "x^4^4-5-x^4^4",
                                 // integers past 64 bits in a common factor
                                 "x^+2+45214^+5/2", "^x+2+45212^+5/2", "3x^31.y+6^31+",
                                 // a power of a sum with a letter exponent inside
                                 "3x(x-^q+)^33/111^323^31^-",
                                 // a root index far outside the int range
                                 "44-32-/2^443-32-/2^4^304-32-/2^444-92-/2^2^-31-/2^4^3030/2/2",
                                 // large powers that cancel
                                 "x^42/1-^3/4-x^42/1-^3/4-62624",
                                 // binomial coefficients past 64 bits on the way
                                 "3x(x-^q+)^66/111",
                                 // multiples of one power
                                 "b^-^-x^x^abb^-^-x^x^ab+x-632b3^-+x-632b3^-1",
                                 "eval(i(2^-)3Bx^Bx^i^xx,r-0g+5,50)",
                                 "150x^(y^y+50)-3r*x^(y^y+r+5)-15x^(y^y+r+5)",
                                 // factor, recombine and equality nested deeply
                                 "Z^x26^5+52^24"};
    int i = 0;
    for (char const* text : texts) {
        QFile f(dvTestOutputDir("corpus-fuzz_factor") + "/seed" + QString::number(i++));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
}
