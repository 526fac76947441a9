// The sum, product and quotient rules of the simplifier and the quotient
// property of powers: exact results where the form matters, and the value
// of every result against its input at sample points.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/CString.h"
#include "math/expression/MExpression.h"
#include "math/objects/MMatrix.h"
#include "math/numbers/MSimplificationOptions.h"

namespace {

std::string text(MExpression const& e)
{
    return e.print().data();
}

MExpression const* child(MExpression const& e, int i)
{
    return e.getChild(i);
}

MExpression simplified(char const* input, MSimplificationOptions* options = nullptr)
{
    MExpression e(input);
    e.simplify(options);
    return e;
}

// The value with every letter of "abcxyz" set to a sample value; false when
// the expression has no value there.
bool valueAt(MExpression const& e, std::vector<double> const& values, double& out)
{
    static char const letters[] = "abcxyz";
    MExpression copy(e);
    for (size_t i = 0; i < values.size() && letters[i]; ++i)
        copy.substitute(letters[i], MExpression(values[i]), 0);
    // Further letters get values of their own, with the sign of the point.
    static char const more[] = "dfghjkmnpqrstuvw";
    double const sign = values.empty() || values[0] > 0 ? 1 : -1;
    for (int k = 0; more[k]; ++k)
        copy.substitute(more[k], MExpression(sign * (0.55 + 0.07 * k)), 0);
    return copy.asDecimal(out, 0, 0) && std::isfinite(out);
}

// Sample points with positive, negative and fractional values.
std::vector<std::vector<double>> const& samplePoints()
{
    static std::vector<std::vector<double>> const points = {
        {1.3, 2.7, 0.6, 0.45, 3.1, 1.9},
        {-0.8, 1.7, -2.2, -1.35, 0.65, -0.4},
        {2.25, -3.5, 1.15, 4.2, -0.75, 2.6},
        {-1.6, -0.55, 3.4, -2.9, -1.25, 0.3},
    };
    return points;
}

// Input and result agree wherever the input has a value; the result must
// have a value there too.
void expectSameValue(char const* input, MExpression const& result)
{
    MExpression const original(input);
    int compared = 0;
    for (auto const& p : samplePoints()) {
        double a = 0;
        if (!valueAt(original, p, a))
            continue;
        double b = 0;
        ASSERT_TRUE(valueAt(result, p, b)) << input << " -> " << text(result);
        EXPECT_NEAR(a, b, 1e-9 * (1 + std::fabs(a))) << input << " -> " << text(result);
        ++compared;
    }
    EXPECT_GT(compared, 0) << input;
}

struct Case
{
    char const* input;
    char const* expected;
};

void checkCases(std::vector<Case> const& cases)
{
    for (Case const& c : cases) {
        MExpression const r = simplified(c.input);
        EXPECT_EQ(text(r), c.expected) << c.input;
        expectSameValue(c.input, r);
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Sums

TEST(SimplifySum, LikeTermsMergeIntoTheirFirstOccurrence)
{
    checkCases({
        {"3x+2y-x", "2x + 2y"},
        {"x+0", "x"},
        {"0+0", "0"},
        {"x-x", "0"},
        {"2y+x-y+3x", "y + 4x"},
        {"x+2-x-2", "0"},
        {"((a+b)+c)", "a + b + c"},
        {"x+1/x", "(xx + 1) / x"},
    });
    // The flattened sum is one node of three terms.
    MExpression const flat = simplified("((a+b)+c)");
    ASSERT_EQ(flat.getType(), MExpression::TypeSum);
    EXPECT_EQ(flat.numChildren(), 3);
}

TEST(SimplifySum, QuotientTermsComeOverOneDenominator)
{
    for (char const* input : {"1/x+1/y", "x+1/x", "a/b+c/y+1", "1/(x+1)-1/(x-1)", "2/3+x/4"}) {
        MExpression const r = simplified(input);
        EXPECT_EQ(r.getType(), MExpression::TypeQuotient) << input << " -> " << text(r);
        expectSameValue(input, r);
    }
    MExpression const r = simplified("1/x+1/y");
    ASSERT_EQ(r.getType(), MExpression::TypeQuotient);
    EXPECT_TRUE(*child(r, 1) == MExpression("xy")) << text(r);
}

TEST(SimplifySum, ForceAddAllTermsDirectly)
{
    // Outside factoring, (R*d + n)/d is built and simplified.
    MExpression s(MExpression::TypeSum, new MExpression("x"), new MExpression("1/y"));
    EXPECT_EQ(s.forceAddAllTerms(0, nullptr), 1);
    EXPECT_EQ(s.getType(), MExpression::TypeQuotient);
    expectSameValue("x+1/y", s);

    MExpression one(MExpression::TypeSum, new MExpression("a/b"), nullptr);
    EXPECT_EQ(one.forceAddAllTerms(0, nullptr), 1);
    EXPECT_EQ(text(one), "a / b");

    MExpression none("x+y");
    EXPECT_EQ(none.forceAddAllTerms(801, nullptr), 0);
}

TEST(SimplifySum, ZeroChildRule)
{
    // One zero addend per call, the last one in list order.
    MExpression sum(MExpression::TypeSum, new MExpression(0L), new MExpression("x"));
    sum.m_Children.append(new MExpression(0L));
    EXPECT_EQ(sum.checkForZeroChild(), 1);
    EXPECT_EQ(sum.numChildren(), 2);
    EXPECT_TRUE(child(sum, 0)->isValueUnsimplified(0));

    MExpression q(MExpression::TypeQuotient, new MExpression(0L), new MExpression("x"));
    EXPECT_EQ(q.checkForZeroChild(), 1);
    EXPECT_TRUE(q.isValueUnsimplified(0));

    MExpression p(MExpression::TypeProduct, new MExpression("x"), new MExpression(0L));
    EXPECT_EQ(p.checkForZeroChild(), 1);
    EXPECT_TRUE(p.isValueUnsimplified(0));

    // 0 times a matrix keeps the matrix's shape.
    MExpression m(MExpression::TypeProduct, new MExpression(0L),
                  new MExpression(MMatrix("[[1,2],[3,4]]")));
    EXPECT_EQ(m.checkForZeroChild(), 0);
    EXPECT_EQ(m.getType(), MExpression::TypeProduct);
}

TEST(SimplifySum, ZeroDenominatorsBecomeInvalid)
{
    for (char const* input : {"5/0", "x/0", "(x+1)/(x-x)", "1/(0*y)", "1/(1/0)", "(x-x)/(y-y)",
                              "2+3/(x-x)", "x*(1/(2-2))", "(x-1)/(1-x)+1/(y-y)"}) {
        EXPECT_EQ(simplified(input).getType(), MExpression::TypeInvalid) << input;
    }
    checkCases({{"0/5", "0"}, {"0/(x+1)", "0"}});
}

TEST(SimplifySum, LikeFunctionTerms)
{
    checkCases({
        {"3sin(x)+5sin(x)", "8 * sin(x)"},
        {"2sqrt(3)+5sqrt(3)", "7 * root(2, 3)"},
        {"sin(x)+cos(x)", "sin(x) + cos(x)"},
        {"2sin(x)-2sin(x)", "0"},
        {"sin(x)+x*sin(x)", "sin(x) + (x * sin(x))"},
        {"3sin(x)+x+5sin(x)", "(8 * sin(x)) + x"},
        {"2x*sin(x)+3x*sin(x)", "5x * sin(x)"},
        {"sin(x)-3sin(x)+cos(x)", "-2 * sin(x) + cos(x)"},
        {"sqrt(2)-sqrt(2)+x", "x"},
    });
}

// Multiples of one power, or of one product holding a power, add like
// terms: left apart, factoring them took common factors out without end.
TEST(SimplifySum, LikePowerMultiples)
{
    checkCases({
        {"3x^y+15x^y", "18 ((x) ^ y)"},
        {"x^y-3x^y", "-2 ((x) ^ y)"},
        {"2x^y-2x^y", "0"},
        {"3x^y+z+5x^y", "(8 ((x) ^ y)) + z"},
        {"3x^(xx+5)+15x^(xx+5)", "18 ((x) ^ (xx + 5))"},
        {"3(x+1)^y-(x+1)^y", "2 ((x + 1) ^ y)"},
        {"3a*x^y+2x^y*a", "5a ((x) ^ y)"},
        {"x^y+y^x", "((x) ^ y) + ((y) ^ x)"},
        {"x^y+x*x^y", "((x) ^ y) + (x ((x) ^ y))"},
        {"2x^y+3x^z", "(2 ((x) ^ y)) + (3 ((x) ^ z))"},
    });
}

TEST(SimplifySum, MatricesAndVectorsOfEqualShapeAdd)
{
    struct Row
    {
        char const* input;
        char const* expected;
        int type;
    } const rows[] = {
        {"[[1,2],[3,4]]+[[1,1],[1,x]]", "[[2, 3], [4, 4 + x]]", MExpression::TypeMatrix},
        {"[[1,2],[3,4]]+[[1,2,3],[4,5,6],[7,8,9]]",
         "[[1, 2], [3, 4]] + [[1, 2, 3], [4, 5, 6], [7, 8, 9]]", MExpression::TypeSum},
        {"[[1],[2]]+[[1,2]]+[[3],[4]]", "[[4], [6]] + [[1, 2]]", MExpression::TypeSum},
        {"vector(1,2)+vector(3,x)", "<4, 2 + x>", MExpression::TypeVector2D},
        {"vector(1,2)+vector(1,2,3)", "<1, 2> + <1, 2, 3>", MExpression::TypeSum},
    };
    for (Row const& r : rows) {
        MExpression const e = simplified(r.input);
        EXPECT_EQ(text(e), r.expected) << r.input;
        EXPECT_EQ(e.getType(), r.type) << r.input;
    }
}

// ---------------------------------------------------------------------------
// Products

TEST(SimplifyProduct, TermsMultiplyAndSumsMultiplyOut)
{
    checkCases({
        {"2x*3y", "6xy"},
        {"x*2*y", "2xy"},
        {"1*x", "x"},
        {"1*1", "1"},
        {"0*x", "0"},
        {"(x+1)(x+2)", "xx + 3x + 2"},
        {"3(x+1)", "3x + 3"},
        {"x*(1/y)", "x / y"},
        {"(a+b)(a-b)", "aa - bb"},
        {"(x+1)(x+1)(x+1)", "xxx + 3xx + 3x + 1"},
        {"2(x-3)y", "2yx - 6y"},
    });
}

TEST(SimplifyProduct, RootsAbsoluteValuesAndPowersCombine)
{
    checkCases({
        {"sqrt(2)*sqrt(3)", "root(2, 6)"},
        {"sqrt(x)*root(3,x)", "root(6, xxxxx)"},
        {"sqrt(2)*sqrt(2)", "2"},
        {"sqrt(2)*x*sqrt(5)", "x * root(2, 10)"},
        {"abs(x)*abs(x)", "xx"},
        {"abs(x)*abs(x)*abs(x)", "xx * |x|"},
        {"abs(x-1)*abs(y)*abs(x-1)", "(xx * |y|) + (-2x * |y|) + |y|"},
        {"e^x*e^(2x)", "e ^ 3x"},
        {"2^x*2^y", "2 ^ (x + y)"},
        {"x^y*3*x^(2y)", "3 ((x) ^ 3y)"},
    });
    // Odd roots of negative numbers: the merged root keeps the sign.
    for (char const* input : {"root(3,x)*root(5,x)", "root(3,x)*root(3,x)", "root(3,x)*root(3,2x)",
                              "root(3,x)*sqrt(x)*root(3,x)"})
        expectSameValue(input, simplified(input));
    // Roots merged or divided keep their value wherever the input has one,
    // at negative points too.
    for (char const* input : {"sqrt(-x)/sqrt(-y)", "sqrt(x*y)/sqrt(y)", "sqrt(x^2*y)/sqrt(y)",
                              "root(4,x*y)/root(4,y)", "sqrt(x)*sqrt(y)", "root(3,x*y)/root(3,y)",
                              "1/(sqrt(x)+sqrt(y))"})
        expectSameValue(input, simplified(input));
    // x^3 with x = -1.6 and friends: odd counts keep the sign through |x|.
    expectSameValue("abs(x)*abs(x)*abs(x)*abs(x)*abs(x)", simplified("abs(x)*abs(x)*abs(x)*abs(x)*abs(x)"));
}

TEST(SimplifyProduct, MatricesAndVectorsMultiply)
{
    struct Row
    {
        char const* input;
        char const* expected;
    } const rows[] = {
        {"[[1,2,3],[4,5,6]]*[[1,2],[3,4],[5,6]]", "[[22, 28], [49, 64]]"},
        {"[[1,2,3],[4,5,6]]*[[1,2,3],[4,5,6]]", "[[1, 2, 3], [4, 5, 6]] * [[1, 2, 3], [4, 5, 6]]"},
        {"3*[[1,2],[3,x]]", "[[3, 6], [9, 3x]]"},
        {"[[1,2],[3,x]]*2y", "[[2y, 4y], [6y, 2xy]]"},
        {"[[1,0],[0,1]]*[[2,3],[4,5]]*[[1],[1]]", "[[5], [9]]"},
        {"2*vector(1,x)", "<2, 2x>"},
        {"vector(1,2,3)*x", "<x, 2x, 3x>"},
    };
    for (Row const& r : rows)
        EXPECT_EQ(text(simplified(r.input)), r.expected) << r.input;
}

TEST(SimplifyProduct, LostCoefficientsAndHugeExpansionsEnd)
{
    // Coefficients beyond the exact range leave no exact value.
    for (char const* input : {"(1+sqrt(2))^211", "x^(4x1/7(1+sqron t(2))^(211)/x^2x^2X/2)/x-42"})
        EXPECT_EQ(simplified(input).getType(), MExpression::TypeInvalid) << input;
    // 50 x 50 distinct products: more than anyone reads, so the product of
    // the two sums stays, with its value.
    std::string a = "1";
    std::string b = "1";
    for (int k = 1; k < 50; ++k) {
        a += "+a^" + std::to_string(k);
        b += "+b^" + std::to_string(k);
    }
    std::string const wide = "(" + a + ")(" + b + ")";
    MExpression const r = simplified(wide.c_str());
    ASSERT_EQ(r.getType(), MExpression::TypeProduct);
    EXPECT_EQ(child(r, 0)->getType(), MExpression::TypeSum);
    EXPECT_EQ(child(r, 1)->getType(), MExpression::TypeSum);
    expectSameValue(wide.c_str(), r);
}

TEST(SimplifyProduct, FactorOrder)
{
    // Roots, then sums, then logarithms go last, each kind in its order;
    // vectors after everything.
    MExpression p(MExpression::TypeProduct, new MExpression(log(g_ExpNum_10, MExpression("x"))),
                  new MExpression(MExpression("vector(1,2)")));
    p.m_Children.append(new MExpression(MExpression("x+1")));
    p.m_Children.append(new MExpression(root(g_ExpNum_2, MExpression("y"))));
    p.m_Children.append(new MExpression(MExpression("y") ^ MExpression("x")));
    p.m_Children.append(new MExpression(MExpression("3z")));
    EXPECT_EQ(p.putTermFirst(), 1);
    EXPECT_EQ(p.putRootLast(), 1);
    EXPECT_EQ(p.putVectorsLast(), 1);
    std::vector<int> types;
    for (int i = 0; i < p.numChildren(); ++i)
        types.push_back(child(p, i)->getType());
    EXPECT_EQ(types, (std::vector<int>{MExpression::TypeTerm, MExpression::TypePower,
                                       MExpression::TypeRoot, MExpression::TypeSum,
                                       MExpression::TypeLog, MExpression::TypeVector2D}));
    MExpression q(MExpression::TypeQuotient, new MExpression("x"), new MExpression("y"));
    EXPECT_EQ(q.putRootLast(), 0);
    EXPECT_EQ(q.putVectorsLast(), 0);
}

TEST(SimplifyProduct, UnitChildRule)
{
    MExpression p(MExpression::TypeProduct, new MExpression(1L), new MExpression("x"));
    p.m_Children.append(new MExpression(1L));
    EXPECT_EQ(p.checkForUnitChild(), 1);
    EXPECT_EQ(p.numChildren(), 2);
    EXPECT_EQ(text(p), "1 * x");
    MExpression q(MExpression::TypeQuotient, new MExpression("x+1"), new MExpression(1L));
    EXPECT_EQ(q.checkForUnitChild(), 1);
    EXPECT_EQ(q.getType(), MExpression::TypeSum);
    MExpression top(MExpression::TypeQuotient, new MExpression(1L), new MExpression("x"));
    EXPECT_EQ(top.checkForUnitChild(), 0);
}

TEST(SimplifyProduct, DistributeWithoutSimplifying)
{
    MExpression p(MExpression::TypeProduct, new MExpression("2"), new MExpression("x+y"));
    p.distribute(0, nullptr, 0);
    ASSERT_EQ(p.getType(), MExpression::TypeSum);
    EXPECT_EQ(p.numChildren(), 2);
    EXPECT_EQ(child(p, 0)->getType(), MExpression::TypeProduct);
    expectSameValue("2(x+y)", p);
}

// ---------------------------------------------------------------------------
// Quotients

TEST(SimplifyQuotient, LowestTerms)
{
    checkCases({
        {"((x+1)(x-2))/((x+1)(x+3))", "(x - 2) / (x + 3)"},
        {"(x-2)/(2-x)", "-1"},
        {"(x+1)/(x+1)", "1"},
        {"6xxy/(4xyyy)", "3x / 2yy"},
        {"(a/b)/c", "a / bc"},
        {"3/(-4)", "-3 / 4"},
        {"((x+1)(y-1))/((1-y)(x+2))", "(-x - 1) / (x + 2)"},
        {"(2x(x+y))/(4xx)", "(x + y) / 2x"},
        // Opposite sides and factors in one letter, the sums in either order.
        {"(x^2-3x)/(3x-x^2)", "-1"},
        {"(x^2-4)/(4-x^2)", "-1"},
        {"(2.5-x)/(x-2.5)", "-1"},
        {"((x-1)(x+4))/((1-x)(x+5))", "(-x - 4) / (x + 5)"},
        {"((2-x)(x+4))/((x-2)(x+5)(x+1))", "(-x - 4) / (xx + 6x + 5)"},
        // Several opposite pairs, and a denominator factor that two numerator
        // factors could cancel: it cancels once.
        {"((x-1)(x-2))/((2-x)(1-x))", "1"},
        {"((x-1)(x+3)(x-2))/((2-x)(x+5)(1-x))", "(x + 3) / (x + 5)"},
        {"((x-3)(x+1)(3-x))/((3-x)(x+2))", "(xx - 2x - 3) / (x + 2)"},
    });
    MExpression const r = simplified("a/(b/c)");
    EXPECT_EQ(r.getType(), MExpression::TypeQuotient);
    expectSameValue("a/(b/c)", r);
}

TEST(SimplifyQuotient, PowersAndRootsCancel)
{
    // Powers of equal bases keep the difference of their exponents on the
    // side where it is positive. The factors are taken as simplified, so that
    // the powers of sums are not multiplied out first.
    MExpression q(MExpression::TypeQuotient,
                  new MExpression((MExpression("x-1") ^ MExpression(2L)) * MExpression("x+4")),
                  new MExpression(MExpression("x-1") ^ MExpression(5L)));
    for (int i = 0; i < 2; ++i)
        q.m_Children[i]->recursiveSetStatus(MExpression::StatusSimplified, 1);
    q.checkForCommonFactors(nullptr);
    EXPECT_EQ(text(q), "(1 (x + 4)) / ((x - 1) ^ 3)");
    expectSameValue("((x-1)^2*(x+4))/((x-1)^5)", q);

    MExpression up(MExpression::TypeQuotient,
                   new MExpression(MExpression("y") ^ MExpression("a+3")),
                   new MExpression(MExpression("y") ^ MExpression("a")));
    up.checkForCommonFactors(nullptr);
    EXPECT_EQ(text(*child(up, 0)), "(y) ^ 3");
    EXPECT_TRUE(child(up, 1)->isValueUnsimplified(1));

    checkCases({
        {"(2sqrt(12))/(3sqrt(3))", "4 / 3"},
        {"sqrt(18)/sqrt(2)", "3"},
        {"x^2/x^5", "1 / xxx"},
        {"(x^3*y)/(x*y^2)", "xx / y"},
    });
}

TEST(SimplifyQuotient, DenominatorsRationalized)
{
    checkCases({
        {"1/(1+sqrt(2))", "-1 + root(2, 2)"},
        {"1/sqrt(2)", "root(2, 2) / 2"},
        {"6/sqrt(3)", "2 * root(2, 3)"},
        {"x/(sqrt(5)-sqrt(3))", "((x * root(2, 5)) + (x * root(2, 3))) / 2"},
    });
    MSimplificationOptions keep;
    keep.rationalizeDenominators = 0;
    EXPECT_EQ(text(simplified("1/sqrt(2)", &keep)), "1 / root(2, 2)");
}

TEST(SimplifyQuotient, NestedQuotientsFlatten)
{
    MExpression q("(a/b)/c");
    q.checkForDivisionInNumerator(0, nullptr);
    EXPECT_EQ(q.getType(), MExpression::TypeQuotient);
    EXPECT_EQ(child(q, 1)->getType(), MExpression::TypeProduct);
    expectSameValue("(a/b)/c", q);

    MExpression d("a/(b/c)");
    d.checkForDivisionInDenominator(0, nullptr);
    EXPECT_EQ(d.getType(), MExpression::TypeProduct);
    EXPECT_EQ(text(*child(d, 1)), "c / b");
}

TEST(SimplifyQuotient, ExponentRuleOptionKeepsCommonFactors)
{
    MSimplificationOptions o;
    o.exponentRuleQuotients = 1;
    MExpression q("(x+1)/(x+1)");
    q.checkForCommonFactors(&o);
    EXPECT_EQ(q.getType(), MExpression::TypeQuotient);
    q.checkForCommonFactors(nullptr);
    EXPECT_TRUE(q.isValueUnsimplified(1));
    // Monomials still cancel.
    MExpression m("6xx/(4x)");
    EXPECT_EQ(m.checkSimpleDivision(), 1);
    EXPECT_EQ(text(m), "3x / 2");
}

// ---------------------------------------------------------------------------
// Quotient of powers

TEST(SimplifyQuotientPowers, ExponentRuleQuotients)
{
    // The record the rational-exponent form uses.
    MSimplificationOptions base;
    base.powersToRoots = 0;
    base.exponentOverProducts = 1;
    base.exponentIntoTerms = 1;
    base.exponentSimplifyMode = 600;
    base.exponentRuleQuotients = 1;
    struct Row
    {
        char const* input;
        char const* expected;
    } const rows[] = {
        {"x^5/x^2", "xxx"},
        {"(x^a*y)/(x^b)", "y ((x) ^ (a - b))"},
        {"x^(3/2)/x^2", "((x) ^ ((1 / 2))) / x"},
        {"(x*y^(1/3))/(x^2*y)", "((y) ^ ((1 / 3))) / xy"},
        {"(2x^5*y)/(3x^2)", "2yxxx / 3"},
    };
    for (Row const& r : rows) {
        MSimplificationOptions o = base;
        MExpression e(r.input);
        e.changeFractionsToDivision();
        e.simplify(&o);
        EXPECT_EQ(text(e), r.expected) << r.input;
        expectSameValue(r.input, e);
    }
}

TEST(SimplifyQuotientPowers, ExponentsCanBeSimpler)
{
    struct Row
    {
        char const* e;
        char const* m;
        int expected;
    } const rows[] = {
        {"1/2", "2", 0}, {"0", "3", 0},   {"3/2", "2", 1}, {"3", "2", 1},  {"1", "1", 1},
        {"-1", "2", 1},  {"1/2", "-2", 1}, {"1/2", "1/2", 1}, {"x", "2", 1}, {"1/2", "y", 1},
    };
    MExpression any;
    for (Row const& r : rows) {
        MExpression e(r.e);
        MExpression m(r.m);
        EXPECT_EQ(any.exponentsCanBeSimpler(e, m), r.expected) << r.e << " over " << r.m;
    }
}

TEST(SimplifyQuotientPowers, TermsGiveUpTheirPowers)
{
    // x^3 over x^2: the numerator becomes 1 * x^(3-2), the denominator 1.
    MExpression q(MExpression::TypeQuotient, new MExpression("xxx"), new MExpression("xx"));
    EXPECT_EQ(q.applyQuotientProperty(q.m_Children[0], q.m_Children[1]), 1);
    EXPECT_TRUE(child(q, 1)->isValueUnsimplified(1));
    EXPECT_EQ(child(q, 0)->getType(), MExpression::TypeProduct);
    expectSameValue("xxx/(xx)", q);

    // 2x^5y over 3x^2: the denominator keeps 3.
    MExpression r(MExpression::TypeQuotient, new MExpression("2xxxxxy"), new MExpression("3xx"));
    EXPECT_EQ(r.applyQuotientProperty(r.m_Children[0], r.m_Children[1]), 1);
    EXPECT_EQ(text(*child(r, 1)), "3");
    expectSameValue("2xxxxxy/(3xx)", r);
}

TEST(SimplifyQuotientPowers, PowersAndOtherFactors)
{
    // (x+1) over (x+1)^3 gives (x+1)^(1 + (-3)) over 1.
    MExpression q(MExpression::TypeQuotient, new MExpression("x+1"),
                  new MExpression(MExpression("x+1") ^ MExpression(3L)));
    EXPECT_EQ(q.applyQuotientProperty(q.m_Children[0], q.m_Children[1]), 1);
    EXPECT_EQ(child(q, 0)->getType(), MExpression::TypePower);
    EXPECT_TRUE(child(q, 1)->isValueUnsimplified(1));
    expectSameValue("(x+1)/((x+1)^3)", q);

    // x^(1/2) over x^2 stays.
    MExpression s(MExpression::TypeQuotient,
                  new MExpression(MExpression("x") ^ MExpression("1/2")), new MExpression("xx"));
    EXPECT_EQ(s.applyQuotientProperty(s.m_Children[0], s.m_Children[1]), 0);
    EXPECT_EQ(text(*child(s, 1)), "xx");

    // A product in the denominator gives up the first matching power.
    MExpression t(MExpression::TypeQuotient, new MExpression(MExpression("y") ^ MExpression(5L)),
                  new MExpression(MExpression("3x") * (MExpression("y") ^ MExpression(2L))));
    EXPECT_EQ(t.applyQuotientProperty(t.m_Children[0], t.m_Children[1]), 1);
    expectSameValue("(y^5)/(3x*y^2)", t);
}
