// Integer polynomials: construction, exact division, factoring over the
// integers (checked by multiplying back), overflow reporting, bounds of real
// roots and the expression form.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "foundation/CPtrList.h"
#include "foundation/CString.h"
#include "math/expression/MExpression.h"
#include "math/expression/MIntegerPolynomial.h"

namespace {

// Coefficients lowest power first, as a polynomial.
MIntegerPolynomial poly(std::vector<long long> const& lowFirst)
{
    MIntegerPolynomial p(static_cast<int>(lowFirst.size()));
    for (size_t k = 0; k < lowFirst.size(); ++k)
        p.setCoefficient(static_cast<int>(k), lowFirst[k]);
    return p;
}

std::string text(MIntegerPolynomial const& p)
{
    return p.print("x").data();
}

// Takes the factors out of the list, in order.
std::vector<MIntegerPolynomial> take(CPtrList& list)
{
    std::vector<MIntegerPolynomial> out;
    while (!list.IsEmpty()) {
        auto* f = static_cast<MIntegerPolynomial*>(list.RemoveHead());
        out.push_back(*f);
        delete f;
    }
    return out;
}

std::vector<std::string> texts(std::vector<MIntegerPolynomial> const& fs)
{
    std::vector<std::string> out;
    for (auto const& f : fs)
        out.push_back(text(f));
    return out;
}

struct Factored
{
    std::vector<MIntegerPolynomial> factors;
    MIntegerPolynomial cofactor;
    bool overflowed = false;
};

Factored factorOf(MIntegerPolynomial p, int coefLimit = 0, int allowMiddle = 1)
{
    CPtrList list;
    p.factor(&list, coefLimit, allowMiddle);
    return {take(list), p, p.overflowed()};
}

// The factors and cofactor multiplied back together, and checked against
// the input both as polynomials and by evaluating the expression forms.
void expectMultipliesBack(MIntegerPolynomial const& input, Factored const& r)
{
    MIntegerPolynomial product = r.cofactor;
    for (auto const& f : r.factors) {
        ASSERT_TRUE(f.isValid());
        product = product * f;
    }
    EXPECT_EQ(text(product), text(input)) << "cofactor " << text(r.cofactor);

    MExpression const original(input, 'x', 0);
    for (double x : {-2.5, -1.0, 0.0, 0.5, 3.0}) {
        double want = 0;
        ASSERT_TRUE(original.evaluateAt(x, want, 'x'));
        double got = 0;
        ASSERT_TRUE(MExpression(r.cofactor, 'x', 1).evaluateAt(x, got, 'x'));
        for (auto const& f : r.factors) {
            double v = 0;
            ASSERT_TRUE(MExpression(f, 'x', 0).evaluateAt(x, v, 'x'));
            got *= v;
        }
        EXPECT_NEAR(got, want, 1e-9 * (1 + std::fabs(want))) << "at " << x;
    }
}

} // namespace

TEST(IntegerPolynomial, Construction)
{
    EXPECT_FALSE(MIntegerPolynomial().isValid());
    EXPECT_EQ(MIntegerPolynomial().getDegree(), -1);
    EXPECT_EQ(MIntegerPolynomial(0L, 0L, 5L).getDegree(), 0);
    EXPECT_EQ(MIntegerPolynomial(0L, 3L, 0L).getDegree(), 1);
    EXPECT_EQ(MIntegerPolynomial(4).getDegree(), 3);
    EXPECT_EQ(text(MIntegerPolynomial(1L, 0L, 0L, 0L, 0L, -7L)), "x^5 - 7");

    MIntegerPolynomial p(2L, -1L, 5L);
    EXPECT_EQ(p[0], 5);
    EXPECT_EQ(p[2], 2);
    EXPECT_EQ(p[7], 0);
    EXPECT_EQ(p.countTerms(), 3);
    EXPECT_TRUE(p.coefAllNonzero());
    EXPECT_TRUE(p.coefAllLessThan(6));
    EXPECT_FALSE(p.coefAllLessThan(5));
    EXPECT_EQ(p.greatestCoefByAbs(), 5);

    // setCoefficient grows the storage, and a zero leading coefficient
    // lowers the degree.
    p.setCoefficient(6, 3);
    EXPECT_EQ(p.getDegree(), 6);
    p.setCoefficient(6, 0);
    EXPECT_EQ(p.getDegree(), 2);
    p.setCoefficient(40, 0);
    EXPECT_EQ(p.getDegree(), 2);

    MIntegerPolynomial copy = p;
    EXPECT_TRUE(copy == p);
    copy.changeAllSigns();
    EXPECT_TRUE(copy != p);
    EXPECT_EQ(text(copy), "-2x\xC2\xB2 + x - 5");
}

TEST(IntegerPolynomial, FromExpression)
{
    MExpression sum = MExpression(MTerm("3xx")) + MExpression(MTerm("2x")) + MExpression(MTerm("3xx"));
    sum.cursorySimplify();
    MIntegerPolynomial p(sum, 2);
    ASSERT_TRUE(p.isValid());
    EXPECT_EQ(text(p), "6x\xC2\xB2 + 2x");

    for (char const* bad : {"xx+y", "2.5x+1", "x+1/2", "(x+1)^2+x", "3ix+1", "x*x+2"}) {
        MExpression e(bad);
        EXPECT_FALSE(MIntegerPolynomial(e, 2).isValid()) << bad;
    }
    MExpression reciprocal = MExpression(MTerm(MVar('x', -1, nullptr))) + MExpression(1);
    EXPECT_FALSE(MIntegerPolynomial(reciprocal, 2).isValid());
    MExpression single("x");
    EXPECT_FALSE(MIntegerPolynomial(single, 2).isValid());
    EXPECT_TRUE(MIntegerPolynomial(single, 1).isValid());

    // Like terms whose sum leaves 64 bits give no polynomial, and say why.
    MExpression big(MTerm(MNumber(LONG_MAX, 0), MVar('x', 1, nullptr)));
    MExpression twice = big + big;
    MIntegerPolynomial overflowing(twice, 2);
    EXPECT_FALSE(overflowing.isValid());
    EXPECT_TRUE(overflowing.overflowed());

    // A huge power is refused rather than allocated.
    MExpression huge = MExpression(MTerm(MVar('x', 2000000000L, nullptr))) + MExpression(1);
    MIntegerPolynomial tooHigh(huge, 2);
    EXPECT_FALSE(tooHigh.isValid());
}

TEST(IntegerPolynomial, ExpressionForm)
{
    MIntegerPolynomial p(2L, 0L, -1L, 5L);
    EXPECT_EQ(std::string(MExpression(p, 'x', 0).print().data()), "2xxx - x + 5");
    MExpression ascending(p, 't', 1);
    ASSERT_EQ(ascending.getType(), MExpression::TypeSum);
    ASSERT_EQ(ascending.numChildren(), 3);
    EXPECT_TRUE(ascending.m_Children[0]->isValueUnsimplified(5));
    EXPECT_EQ(ascending.getStatus(), MExpression::StatusSimplified);

    MExpression single(MIntegerPolynomial(-3L, 0L, 0L), 'y', 0);
    EXPECT_EQ(single.getType(), MExpression::TypeTerm);
    MTerm t = single.m_Term;
    EXPECT_EQ(t.getPower('y'), 2);
    EXPECT_TRUE(t.getCoef() == MNumber(-3L, 0));
    MExpression zero(MIntegerPolynomial(0L, 0L), 'x', 0);
    EXPECT_TRUE(zero.isValueUnsimplified(0));
}

TEST(IntegerPolynomial, Print)
{
    EXPECT_EQ(text(MIntegerPolynomial(2L, 0L, -1L, 5L)), "2x\xC2\xB3 - x + 5");
    EXPECT_EQ(text(MIntegerPolynomial(-1L, 0L, 1L)), "-x\xC2\xB2 + 1");
    EXPECT_EQ(text(MIntegerPolynomial(1L, -1L)), "x - 1");
    EXPECT_EQ(text(MIntegerPolynomial(0L, -1L)), "-1");
    EXPECT_EQ(text(MIntegerPolynomial(0L, 0L)), "0");
    EXPECT_EQ(text(MIntegerPolynomial()), "");
}

TEST(IntegerPolynomial, ExactDivision)
{
    // x^3 - 6x^2 + 11x - 6 = (x - 1)(x - 2)(x - 3)
    MIntegerPolynomial p(1L, -6L, 11L, -6L);
    EXPECT_EQ(p.divideBy(5L), nullptr);
    EXPECT_EQ(text(p), "x\xC2\xB3 - 6x\xC2\xB2 + 11x - 6");
    MIntegerPolynomial* f = p.divideBy(2L);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(text(*f), "x - 2");
    EXPECT_EQ(text(p), "x\xC2\xB2 - 4x + 3");
    delete f;

    // 6x^3 + 5x^2 - 2x - 1 = (2x - 1)(3x^2 + 4x + 1)
    MIntegerPolynomial q(6L, 5L, -2L, -1L);
    EXPECT_FALSE(q.isDivisibleBy(3, 2));
    EXPECT_EQ(q.divideBy(0L, 1L), nullptr);
    ASSERT_TRUE(q.isDivisibleBy(2, 1));
    f = q.divideBy(2L, 1L);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(text(*f), "2x - 1");
    EXPECT_EQ(text(q), "3x\xC2\xB2 + 4x + 1");
    delete f;

    // Missing terms and a leading coefficient other than 1:
    // 2x^4 - 3x^2 - 2 = (2x^2 + 1)(x^2 - 2)
    MIntegerPolynomial r(2L, 0L, -3L, 0L, -2L);
    EXPECT_FALSE(r.isDivisibleBy(1, 1, 1));
    EXPECT_EQ(r.divideBy(1L, 1L, 1L), nullptr);
    ASSERT_TRUE(r.isDivisibleBy(2, 0, 1));
    f = r.divideBy(2L, 0L, 1L);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(text(*f), "2x\xC2\xB2 + 1");
    EXPECT_EQ(text(r), "x\xC2\xB2 - 2");
    delete f;
    // Degree below 2 cannot take a quadratic divisor; a = 0 is linear.
    EXPECT_EQ(MIntegerPolynomial(1L, 1L).divideBy(1L, 0L, 1L), nullptr);
    MIntegerPolynomial s(1L, 0L, -4L);
    f = s.divideBy(0L, 1L, -2L);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(text(*f), "x - 2");
    delete f;
}

TEST(IntegerPolynomial, GuardAndOverflow)
{
    MIntegerPolynomial cube(1000000000L, 0L, 0L, 0L);
    long v = 0;
    EXPECT_FALSE(cube.evaluateAt(2, v));
    MIntegerPolynomial edge(1L, 2147483644L);
    EXPECT_TRUE(edge.evaluateAt(1, v));
    EXPECT_EQ(v, 2147483645);
    EXPECT_FALSE(edge.evaluateAt(2, v));
    EXPECT_TRUE(willOverflowLong(2147483646LL));
    EXPECT_TRUE(willOverflowLong(-2147483646LL));
    EXPECT_FALSE(willOverflowLong(2147483645LL));

    // A product beyond 64 bits is refused, never wrapped.
    MIntegerPolynomial big(1L << 20, 1L);
    MIntegerPolynomial product = big * big * big;
    EXPECT_TRUE(product.isValid());
    MIntegerPolynomial tooBig = product * big;
    EXPECT_FALSE(tooBig.isValid());
    EXPECT_TRUE(tooBig.overflowed());
    EXPECT_EQ(text(MIntegerPolynomial(1L, 1L) * MIntegerPolynomial(0L, 0L)), "0");

    // Divisions by roots far beyond the guard must not wrap around.
    MIntegerPolynomial p(1L, 0L, -1L);
    EXPECT_EQ(p.divideBy(LONG_MIN), nullptr);
    EXPECT_EQ(p.divideBy(LONG_MAX), nullptr);
    EXPECT_EQ(p.divideBy(3L, LONG_MAX), nullptr);
    EXPECT_FALSE(p.isDivisibleBy(LONG_MAX, LONG_MAX, LONG_MAX));
    EXPECT_EQ(text(p), "x\xC2\xB2 - 1");
}

TEST(IntegerPolynomial, ExtractCommonFactor)
{
    CPtrList list;
    MIntegerPolynomial p(6L, 4L, 0L, 0L);
    EXPECT_TRUE(p.extractCommonFactor(&list));
    EXPECT_EQ(texts(take(list)), std::vector<std::string>{"2x\xC2\xB2"});
    EXPECT_EQ(text(p), "3x + 2");

    MIntegerPolynomial constantOne(6L, 1L);
    EXPECT_FALSE(constantOne.extractCommonFactor(&list));
    MIntegerPolynomial monomial(4L, 0L, 0L);
    EXPECT_FALSE(monomial.extractCommonFactor(&list));
    EXPECT_TRUE(list.IsEmpty());

    // The factor stays positive; the sign stays in the polynomial.
    MIntegerPolynomial negative(-4L, 0L, 8L, 0L);
    EXPECT_TRUE(negative.extractCommonFactor(&list));
    EXPECT_EQ(texts(take(list)), std::vector<std::string>{"4x"});
    EXPECT_EQ(text(negative), "-x\xC2\xB2 + 2");

    // A common factor of 2^63 has no 64-bit value: reported, nothing taken.
    MIntegerPolynomial extreme(LONG_MIN, 0L, LONG_MIN);
    EXPECT_FALSE(extreme.extractCommonFactor(&list));
    EXPECT_TRUE(extreme.overflowed());
    EXPECT_TRUE(list.IsEmpty());
}

TEST(IntegerPolynomial, FactorOrderAndSigns)
{
    struct Case
    {
        MIntegerPolynomial input;
        int allowMiddle;
        std::vector<std::string> factors;
        std::string cofactor;
    };
    std::vector<Case> const cases = {
        {MIntegerPolynomial(2L, 0L, -8L), 1, {"2", "x - 2"}, "x + 2"},
        {MIntegerPolynomial(1L, 5L, 6L), 1, {"x + 3"}, "x + 2"},
        {MIntegerPolynomial(1L, 0L, 1L), 1, {}, "x\xC2\xB2 + 1"},
        {MIntegerPolynomial(1L, 0L, -5L, 0L, 4L), 1, {"x - 2", "x + 2", "x - 1", "x + 1"}, "1"},
        {MIntegerPolynomial(1L, 0L, 1L, 0L, 1L), 1, {"x\xC2\xB2 + x + 1"}, "x\xC2\xB2 - x + 1"},
        {MIntegerPolynomial(1L, 0L, 1L, 0L, 1L), 0, {}, "x^4 + x\xC2\xB2 + 1"},
        // Repeated roots come out one factor at a time.
        {MIntegerPolynomial(1L, -6L, 12L, -8L), 1, {"x - 2", "x - 2"}, "x - 2"},
        // Rational roots with leading coefficients other than 1.
        {MIntegerPolynomial(6L, -5L, -6L), 1, {"2x - 3"}, "3x + 2"},
    };
    for (auto const& c : cases) {
        Factored const r = factorOf(c.input, 0, c.allowMiddle);
        EXPECT_EQ(texts(r.factors), c.factors) << text(c.input);
        EXPECT_EQ(text(r.cofactor), c.cofactor) << text(c.input);
        EXPECT_FALSE(r.overflowed);
        expectMultipliesBack(c.input, r);
    }
    // Rational roots report a quadratic without real roots.
    MIntegerPolynomial noRoots(1L, 0L, 1L);
    CPtrList list;
    EXPECT_FALSE(noRoots.factorByRationalRoots(&list));
}

TEST(IntegerPolynomial, QuadraticFormKeepsEveryPiece)
{
    // Called on its own, the quadratic form also meets a common factor of
    // the quadratic in x^2: 2x^4 - 10x^2 + 8 = 2(x^2 - 4)(x^2 - 1).
    MIntegerPolynomial p(2L, 0L, -10L, 0L, 8L);
    MIntegerPolynomial const input = p;
    CPtrList list;
    ASSERT_TRUE(p.factorByQuadraticForm(&list, 0, 1));
    Factored const r{take(list), p, false};
    EXPECT_EQ(text(r.cofactor), "1");
    expectMultipliesBack(input, r);

    // Not of the form: false and unchanged.
    MIntegerPolynomial cubicTerm(1L, 1L, -5L, 0L, 4L);
    EXPECT_FALSE(cubicTerm.factorByQuadraticForm(&list, 0, 1));
    EXPECT_TRUE(list.IsEmpty());
}

TEST(IntegerPolynomial, CoefficientLimitStopsTheSearch)
{
    MIntegerPolynomial p(1L, 0L, -10000L);
    Factored const limited = factorOf(p, 10000, 1);
    EXPECT_TRUE(limited.factors.empty());
    Factored const free = factorOf(p, 0, 1);
    EXPECT_EQ(texts(free.factors), std::vector<std::string>{"x - 100"});
}

// Products of random small factors, with a fixed seed: every factoring
// multiplies back, and products of monic linear factors come apart fully.
TEST(IntegerPolynomial, RandomProductsMultiplyBack)
{
    std::mt19937 rng(20261217);
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int round = 0; round < 300; ++round) {
        MIntegerPolynomial p(1L, static_cast<long>(pick(-9, 9)));
        int const pieces = pick(1, 5);
        bool monicLinearOnly = true;
        for (int i = 0; i < pieces; ++i) {
            switch (pick(0, 2)) {
            case 0:
                p = p * MIntegerPolynomial(1L, static_cast<long>(pick(-9, 9)));
                break;
            case 1:
                monicLinearOnly = false;
                p = p * MIntegerPolynomial(static_cast<long>(pick(1, 6)),
                                           static_cast<long>(pick(-9, 9)));
                break;
            default:
                monicLinearOnly = false;
                p = p * MIntegerPolynomial(static_cast<long>(pick(1, 3)),
                                           static_cast<long>(pick(-5, 5)),
                                           static_cast<long>(pick(-9, 9)));
                break;
            }
        }
        if (pick(0, 3) == 0) {
            monicLinearOnly = false;
            p = p * MIntegerPolynomial(0L, static_cast<long>(pick(-12, 12)));
        }
        ASSERT_TRUE(p.isValid());
        SCOPED_TRACE(text(p));
        Factored const r = factorOf(p, 0, 1);
        EXPECT_FALSE(r.overflowed);
        expectMultipliesBack(p, r);
        if (monicLinearOnly && p.countTerms() > 0) {
            EXPECT_LE(r.cofactor.getDegree(), 1);
            for (auto const& f : r.factors)
                EXPECT_LE(f.getDegree(), 1);
        }
    }
}

// Large coefficients: the searches stop quickly, report it, and whatever
// they found still multiplies back.
TEST(IntegerPolynomial, LargeCoefficientsEndQuicklyAndReport)
{
    auto const start = std::chrono::steady_clock::now();
    // 2095133040 has 1600 divisors: the most any value below the guard has.
    long const rich = 2095133040L;
    std::vector<MIntegerPolynomial> const inputs = {
        MIntegerPolynomial(1L << 62, 3L, (1L << 62) - 1),
        MIntegerPolynomial(rich, 1L, 0L, 1L, rich),
        MIntegerPolynomial(rich, 0L, 0L, 0L, 0L, rich - 1),
        MIntegerPolynomial(LONG_MAX, LONG_MIN + 1, LONG_MAX, 1L),
        poly({rich, 7, 0, -3, 0, 0, 11, 0, rich}),
    };
    bool anyReported = false;
    for (auto const& p : inputs) {
        SCOPED_TRACE(text(p));
        Factored const r = factorOf(p, 0, 1);
        anyReported = anyReported || r.overflowed;
        MIntegerPolynomial product = r.cofactor;
        for (auto const& f : r.factors)
            product = product * f;
        EXPECT_TRUE(product == p);
    }
    EXPECT_TRUE(anyReported);
    // 2^62 x^2 + 3x - 2^62 + 1 is beyond the guard: rational roots are skipped.
    MIntegerPolynomial skipped(1L << 62, 3L, 1 - (1L << 62));
    CPtrList list;
    EXPECT_FALSE(skipped.factorByRationalRoots(&list));
    EXPECT_TRUE(skipped.overflowed());
    auto const seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start);
    EXPECT_LT(seconds.count(), 60.0);
}

TEST(IntegerPolynomial, NumPositiveFactorsUpperBound)
{
    struct Case
    {
        long long v;
        int bound;
    };
    for (Case c : {Case{0, 1}, Case{1, 1}, Case{44, 9}, Case{45, 6}, Case{103, 6}, Case{105, 8},
                   Case{-36, 9}, Case{4655851200LL, 2016}, Case{4583103525LL, 720},
                   Case{LLONG_MAX, 720}, Case{LLONG_MIN, 2016}}) {
        EXPECT_EQ(MIntegerPolynomial::numPositiveFactorsUpperBound(c.v), c.bound) << c.v;
    }
    // The bound holds against actual divisor counts.
    for (long long v = 1; v <= 20000; ++v) {
        int count = 0;
        for (long long d = 1; d * d <= v; ++d) {
            if (v % d == 0)
                count += d * d == v ? 1 : 2;
        }
        ASSERT_LE(count, MIntegerPolynomial::numPositiveFactorsUpperBound(v)) << v;
    }
}

TEST(IntegerPolynomial, BoundsOfRealRoots)
{
    MIntegerPolynomial p(1L, 0L, -4L);
    EXPECT_EQ(p.getLeastUpperBound(), 2);
    EXPECT_EQ(p.getGreatestLowerBound(), -2);
    EXPECT_TRUE(p.valuePassesUpperBoundTest(3));
    EXPECT_FALSE(p.valuePassesUpperBoundTest(1));
    EXPECT_FALSE(p.valuePassesUpperBoundTest(-3));
    EXPECT_TRUE(p.valuePassesLowerBoundTest(-3));
    EXPECT_FALSE(p.valuePassesLowerBoundTest(3));

    // x^3 - 6x^2 + 11x - 6: roots 1, 2, 3; the search starts at 6.
    MIntegerPolynomial q(1L, -6L, 11L, -6L);
    EXPECT_EQ(q.getLeastUpperBound(), 6);
    EXPECT_EQ(q.getGreatestLowerBound(), 0);
    EXPECT_EQ(std::string(q.dumpSyntheticDivisionBy(3).data()), "1   -3   2   0");

    // Sentinels: a negative leading coefficient, a constant.
    EXPECT_EQ(MIntegerPolynomial(-1L, 0L, 4L).getLeastUpperBound(), -1);
    EXPECT_EQ(MIntegerPolynomial(-1L, 0L, 4L).getGreatestLowerBound(), 1);
    EXPECT_EQ(MIntegerPolynomial(0L, 5L).getLeastUpperBound(), -1);
    EXPECT_EQ(MIntegerPolynomial(1L, -5000L).getLeastUpperBound(), -1);
}
