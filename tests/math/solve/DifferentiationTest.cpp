// Differentiation: derivatives checked against central differences, the
// shapes the rules build, wrong-answer derivatives and derivative nodes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <QFile>

#include "common/TestPaths.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MNumber.h"

namespace {

MExpression e(char const* text)
{
    return MExpression(text);
}

MExpression const* ch(MExpression const& x, int i)
{
    return x.getChild(i);
}

std::string text(MExpression const& x)
{
    return x.print().data();
}

MExpression radians(char const* textForm)
{
    MExpression f(textForm);
    f.setOutputOption(MExpression::AngleRadians, 0);
    return f;
}

double valueAt(MExpression const& f, double x, bool* ok = nullptr)
{
    double out = 0;
    int const good = f.asDecimal(out, 'x', x);
    if (ok)
        *ok = good != 0;
    return out;
}

double centralDifference(MExpression const& f, double x)
{
    double const h = 1e-5;
    return (valueAt(f, x + h) - valueAt(f, x - h)) / (2 * h);
}

MExpression derivativeOf(MExpression const& f, int mode = 0, char letter = 'x')
{
    MExpression d(f);
    d.differentiate(letter, mode, 0);
    return d;
}

} // namespace

// Every kind of node with a rule, at points inside its domain. The tree is
// evaluated as built (unsimplified) and again after the answer simplification.
TEST(Differentiation, MatchesCentralDifferences)
{
    struct Case
    {
        char const* f;
        std::vector<double> at;
    };
    std::vector<double> const pos{0.3, 0.7, 1.6, 2.9};
    std::vector<Case> const cases{
        {"3x", pos}, {"5", pos}, {"x^3-2x+7", pos}, {"4x^5+x^(-2)", pos},
        {"(x+1)(x-2)(2x+3)", pos}, {"x^2*(x+1)", pos},
        {"1/x", pos}, {"3/x^2", pos}, {"5/(2x^3)", pos}, {"-1/(x+1)", pos},
        {"1/(x^2+1)", pos}, {"(x^2+1)/(x-3)", pos}, {"x/(x+1)", pos}, {"(x+2)/x", pos},
        {"(3-x)/(x+1)", pos}, {"(x^2-x)/(2x)", pos},
        {"e^x", pos}, {"2^x", pos}, {"x^x", pos}, {"e^(x^2)", pos}, {"(x^2+1)^5", pos},
        {"(x+1)^x", pos}, {"x^(3/2)", pos}, {"2/x^(1/3)", pos},
        {"sqrt(x^3)", pos}, {"sqrt(x)", pos}, {"root(3, x^2+1)", pos}, {"root(3, 5)", pos},
        {"ln(x)", pos}, {"log(2, x)", pos}, {"ln(x^2+1)", pos}, {"log(x, 5)", {0.3, 0.7, 1.6}},
        {"log(x, x^2+1)", {0.3, 0.7, 1.6}}, {"x*ln(x)", pos},
        {"sin(x)", pos}, {"cos(2x)", pos}, {"tan(x)", {0.3, 0.7, 2.9}}, {"sec(x)", {0.3, 0.7}},
        {"csc(x)", pos}, {"cot(x)", pos}, {"sin(x^2)", pos}, {"sin(x)cos(x)", pos},
        {"e^(sin(x))", pos}, {"sin(x)/x", pos}, {"tan(x)^2", {0.3, 0.7}},
        {"asin(x/2)", {0.3, 0.7, 1.6}}, {"acos(x/2)", {0.3, 0.7, 1.6}}, {"atan(x)", pos},
        {"acot(x^2)", pos}, {"asec(x+2)", pos}, {"acsc(x+2)", pos}, {"asin(x)^2", {0.3, 0.7}},
    };
    for (Case const& c : cases) {
        MExpression const f = radians(c.f);
        MExpression d = derivativeOf(f);
        ASSERT_NE(d.getType(), MExpression::TypeInvalid) << c.f;
        MExpression simplified(d);
        simplified.simplifyExpression(600, nullptr, 0);
        for (double x : c.at) {
            double const expected = centralDifference(f, x);
            double const tol = 1e-5 * std::max(1.0, std::fabs(expected));
            bool ok = false;
            double const got = valueAt(d, x, &ok);
            ASSERT_TRUE(ok) << c.f << " at " << x << ": " << text(d);
            EXPECT_NEAR(got, expected, tol) << c.f << " at " << x << ": " << text(d);
            double const got600 = valueAt(simplified, x, &ok);
            ASSERT_TRUE(ok) << c.f << " at " << x << ": " << text(simplified);
            EXPECT_NEAR(got600, expected, tol) << c.f << " at " << x << ": " << text(simplified);
        }
    }
}

// A product whose denominator is a constant times a power of a lone letter
// moves the power into the numerator before the rules run.
TEST(Differentiation, MovesPowersOutOfProductDenominators)
{
    MExpression const x(MTerm('x', 1));
    MExpression f = MExpression(7L) / (MExpression(3L) * (x ^ MExpression(MNumber(5L, 2L, 0, 0))));
    MExpression moved(f);
    ASSERT_EQ(moved.helpDiffDivisionByMovingVarToNumerator('x'), 1);
    EXPECT_NE(ch(moved, 1)->getType(), MExpression::TypeProduct);
    MExpression d = derivativeOf(f);
    for (double at : {0.4, 1.3}) {
        double const expected = centralDifference(f, at);
        EXPECT_NEAR(valueAt(d, at), expected, 1e-5 * std::max(1.0, std::fabs(expected)));
    }

    // A second power of x, or a factor that is not a real constant, stops it.
    MExpression twoPowers = MExpression(1L) / ((x ^ MExpression(2L)) * (x ^ MExpression(3L)));
    EXPECT_EQ(twoPowers.helpDiffDivisionByMovingVarToNumerator('x'), 0);
    MExpression sumBelow = e("1/(x+1)");
    EXPECT_EQ(sumBelow.helpDiffDivisionByMovingVarToNumerator('x'), 0);
    MExpression sumExponent = MExpression(1L) / (x ^ e("x+1"));
    EXPECT_EQ(sumExponent.helpDiffDivisionByMovingVarToNumerator('x'), 0);
}

TEST(Differentiation, ShapesOfResults)
{
    // The minimal builders leave out the factor 1 and the summand 0.
    EXPECT_TRUE(derivativeOf(e("3x")) == MExpression(3L));
    EXPECT_EQ(derivativeOf(e("5")).getType(), MExpression::TypeTerm);
    EXPECT_TRUE(derivativeOf(e("5")) == MExpression(0L));

    // Only one zero summand is removed.
    MExpression sum(MExpression::TypeSum, new MExpression(3L), new MExpression(5L));
    sum.m_Children.append(new MExpression(MTerm('x', 1)));
    MExpression dsum = derivativeOf(sum);
    ASSERT_EQ(dsum.getType(), MExpression::TypeSum);
    ASSERT_EQ(dsum.numChildren(), 2);
    EXPECT_TRUE(*ch(dsum, 0) == MExpression(0L));
    EXPECT_TRUE(*ch(dsum, 1) == MExpression(1L));

    // 1/x becomes 1 x^(-1) first, then -1 x^(-2).
    MExpression dinv = derivativeOf(e("1/x"));
    EXPECT_EQ(dinv.getType(), MExpression::TypeProduct) << text(dinv);
    EXPECT_TRUE(dinv == e("-x^(-2)")) << text(dinv);

    // e^x gives e^x 1; 2^x gives (2^x ln 2) 1.
    MExpression dex = derivativeOf(e("e^x"));
    ASSERT_EQ(dex.getType(), MExpression::TypeProduct);
    EXPECT_EQ(ch(dex, 0)->getType(), MExpression::TypePower);
    EXPECT_TRUE(*ch(dex, 1) == MExpression(1L));
    MExpression d2x = derivativeOf(e("2^x"));
    ASSERT_EQ(d2x.getType(), MExpression::TypeProduct);
    EXPECT_EQ(ch(d2x, 0)->getType(), MExpression::TypeProduct);
    EXPECT_EQ(ch(d2x, 0)->getChild(1)->getType(), MExpression::TypeLog);

    // x^x: x^x (1 ln x + x/x).
    MExpression dxx = derivativeOf(e("x^x"));
    ASSERT_EQ(dxx.getType(), MExpression::TypeProduct);
    EXPECT_EQ(ch(dxx, 1)->getType(), MExpression::TypeSum);

    // A root is taken as a power: sqrt(x^3) as x^(3/2).
    MExpression droot = derivativeOf(e("sqrt(x^3)"));
    EXPECT_FALSE(droot.containsType(MExpression::TypeRoot)) << text(droot);

    // sin(2x): cos(2x) 2, the chain factor last.
    MExpression dsin = derivativeOf(e("sin(2x)"));
    ASSERT_EQ(dsin.getType(), MExpression::TypeProduct);
    EXPECT_EQ(ch(dsin, 0)->getType(), MExpression::TypeCos);
    EXPECT_TRUE(*ch(dsin, 1) == MExpression(2L));
    // sec(x): (sec(x) tan(x)) 1 with a copy of the node first.
    MExpression dsec = derivativeOf(e("sec(x)"));
    EXPECT_EQ(ch(dsec, 0)->getChild(0)->getType(), MExpression::TypeSec);
    EXPECT_EQ(dsec.getStatus(), MExpression::StatusUnsimplified);
}

TEST(Differentiation, FailuresAndVariableChoice)
{
    // No rule for |x|: the tree becomes invalid.
    MExpression absx = e("abs(x)");
    EXPECT_EQ(absx.differentiate('x', 0, 0), 0);
    EXPECT_EQ(absx.getType(), MExpression::TypeInvalid);
    // Inside a sum only that summand becomes invalid and the result is 1.
    MExpression withAbs = e("x^2+abs(x)");
    EXPECT_EQ(withAbs.differentiate('x', 0, 0), 1);
    EXPECT_FALSE(withAbs.isCompletelyValid());

    // Letter 0: the tree's only variable, e and pi not counted.
    MExpression xy = e("x*y");
    MExpression const before(xy);
    EXPECT_EQ(xy.differentiate(0, 0, 0), 0);
    EXPECT_TRUE(xy.treeEqualExact(before));
    MExpression xpi = e("x+pi");
    EXPECT_EQ(xpi.differentiate(0, 0, 0), 1);
    EXPECT_TRUE(xpi == MExpression(1L)) << text(xpi);
    MExpression constant = e("7");
    EXPECT_EQ(constant.differentiate(0, 0, 0), 0);

    // The letters e and i are never variables of differentiation.
    MExpression ex = e("e^x");
    EXPECT_EQ(ex.differentiate('e', 0, 0), 0);
    EXPECT_TRUE(ex.treeEqualExact(e("e^x")));

    // A constant quotient over 0 is invalid.
    MExpression overZero(MExpression::TypeQuotient, new MExpression(3L), new MExpression(0L));
    overZero.differentiate('x', 0, 0);
    EXPECT_EQ(overZero.getType(), MExpression::TypeInvalid);
}

TEST(Differentiation, TreesInRadiansKeepTheirUnit)
{
    // The derivative of a tree measured in radians still evaluates in radians
    // after the answer simplification, which spreads the root's unit.
    for (char const* f : {"x*sin(x)", "sin(x)", "cos(x)/x"}) {
        MExpression const g = radians(f);
        MExpression d = derivativeOf(g);
        d.simplifyExpression(600, nullptr, 0);
        EXPECT_NEAR(valueAt(d, 1.0), centralDifference(g, 1.0), 1e-6) << f << ": " << text(d);
    }
}

TEST(Differentiation, LeibnizNodes)
{
    MExpression const f = e("x^2");
    MExpression const x(MTerm('x', 1));
    MExpression const y(MTerm('y', 1));
    MExpression node = derivativeLeibniz(f, x, 1L);
    node.differentiate('x', 0, 0);
    ASSERT_EQ(node.getType(), MExpression::TypeLeibniz);
    EXPECT_TRUE(*ch(node, 0) == MExpression(2L));
    EXPECT_TRUE(*ch(node, 1) == f);

    MExpression other = derivativeLeibniz(f, y, 1L);
    other.differentiate('x', 0, 0);
    EXPECT_TRUE(*ch(other, 0) == MExpression(1L));
}

// Wrong-answer modes give a value that differs from the true derivative.
TEST(WrongDerivatives, DifferFromTheTrueDerivative)
{
    struct Case
    {
        char const* f;
        std::vector<int> modes;
    };
    std::vector<Case> const cases{
        {"3x^4", {301, 302, 303, 304}},
        {"x^2*sin(x)", {201, 202, 203, 204, 205, 206}},
        {"(x^2+1)/(x-3)", {101, 102, 103, 104}},
        {"(x^2+1)^3", {301, 302, 303, 304, 305, 306}},
        {"2^(3x)", {301, 302, 303, 304}},
        {"e^(x^2)", {301, 302, 303, 304}},
        {"ln(x^2+1)", {301, 302, 303, 304}},
        {"log(3, x)", {301, 302, 303, 304}},
        {"sin(2x)", {301, 302, 303, 304, 305}},
        {"cos(x^2)", {301, 302, 303, 304, 305}},
        {"tan(x)", {301, 302, 303, 304, 305}},
        {"sec(x)", {301, 302, 303, 304, 305}},
        {"csc(x)", {301, 302, 303, 304, 305}},
        {"cot(x)", {301, 302, 303, 304, 305}},
        {"asin(x/3)", {301, 302, 303, 304}},
        {"acos(x/3)", {301, 302, 303, 304}},
        {"atan(x)", {301, 302, 303, 304}},
        {"acot(x)", {301, 302, 303, 304}},
        {"asec(x+2)", {301, 302, 303, 304}},
        {"acsc(x+2)", {301, 302, 303, 304}},
    };
    for (Case const& c : cases) {
        MExpression const f = radians(c.f);
        MExpression right = derivativeOf(f);
        right.simplifyExpression(600, nullptr, 0);
        for (int mode : c.modes) {
            MExpression wrong = derivativeOf(f, mode);
            ASSERT_TRUE(wrong.isCompletelyValid()) << c.f << " mode " << mode;
            bool differs = false;
            for (double x : {0.3, 0.7, 1.1}) {
                bool ok = false;
                double const w = valueAt(wrong, x, &ok);
                if (!ok || std::fabs(w - valueAt(right, x)) > 1e-6)
                    differs = true;
            }
            EXPECT_TRUE(differs) << c.f << " mode " << mode << ": " << text(wrong);
            MExpression shown(wrong);
            shown.simplifyExpression(600, nullptr, 0);
            EXPECT_NE(shown.getSignature(), right.getSignature()) << c.f << " mode " << mode;
        }
    }
}

TEST(WrongDerivatives, ShapesAndRandomValues)
{
    // 202: u v' only, through the minimal builders.
    MExpression d202 = derivativeOf(e("x*sin(x)"), 202);
    ASSERT_EQ(d202.getType(), MExpression::TypeProduct);
    EXPECT_TRUE(*ch(d202, 0) == e("x"));
    EXPECT_EQ(ch(d202, 1)->getChild(0)->getType(), MExpression::TypeCos);

    EXPECT_TRUE(derivativeOf(e("x^2*sin(x)"), 205) == MExpression(5L));
    EXPECT_TRUE(derivativeOf(e("(x+1)(x-1)"), 206) == MExpression(6L));

    // 102 on 1/(x+1): D N' - N D' with N' taken as 0 gives -1 1.
    MExpression d102 = derivativeOf(e("1/(x+1)"), 102);
    ASSERT_EQ(d102.getType(), MExpression::TypeProduct) << text(d102);
    EXPECT_TRUE(d102 == MExpression(-1L));

    // 301 on 3x^2 keeps the power: 6x^2.
    EXPECT_TRUE(derivativeOf(e("3x^2"), 301) == e("6x^2"));

    for (int i = 0; i < 30; ++i) {
        // A term without x never gives 0 in the wrong modes.
        MExpression c = derivativeOf(e("5"), 303);
        long v = 0;
        ASSERT_TRUE(c.isInteger(v));
        EXPECT_NE(v, 0);
        EXPECT_LE(std::labs(v), 10);
        // 305 on an inverse function: a constant from -10 to 10.
        MExpression inv = derivativeOf(e("asin(x)"), 305);
        ASSERT_TRUE(inv.isInteger(v));
        EXPECT_LE(std::labs(v), 10);
        EXPECT_FALSE(inv.containsInverseTrigFunction());
        // Any non-zero mode on a logarithm outside 301-304: 1 to 10.
        MExpression lg = derivativeOf(e("ln(x)"), 500);
        ASSERT_TRUE(lg.isInteger(v));
        EXPECT_GE(v, 1);
        EXPECT_LE(v, 10);
    }
}

TEST(WrongDerivatives, UnlistedModesAreTheTrueDerivative)
{
    for (char const* f : {"x^2*sin(x)", "(x^2+1)/(x-3)", "(x+1)^4", "tan(3x)", "sqrt(x^2+1)"}) {
        MExpression const a = derivativeOf(e(f), 0);
        MExpression const b = derivativeOf(e(f), 500);
        EXPECT_TRUE(a.treeEqualExact(b)) << f << ": " << text(a) << " / " << text(b);
    }
    // diffTrigFunction leaves other node types alone.
    for (char const* f : {"abs(x)", "x^2"}) {
        MExpression n = e(f);
        n.diffTrigFunction('x', 0);
        EXPECT_TRUE(n.treeEqualExact(e(f)));
    }
}

TEST(DerivativeNodes, Builders)
{
    MExpression const f = e("x^2+1");
    MExpression const x(MTerm('x', 1));
    MExpression const zero(0L);

    MExpression lag0 = derivativeLagrange(f, zero, 1L);
    EXPECT_EQ(lag0.getType(), MExpression::TypeLagrange);
    EXPECT_EQ(lag0.numChildren(), 2);
    EXPECT_EQ(derivativeLagrange(f, x, 1L).numChildren(), 3);
    EXPECT_EQ(derivativeLagrange(f, 2L).numChildren(), 2);
    MExpression lag = derivativeLagrange(f, x, MExpression(3L));
    EXPECT_TRUE(*ch(lag, 0) == MExpression(3L));
    EXPECT_TRUE(*ch(lag, 1) == f);
    EXPECT_TRUE(*ch(lag, 2) == x);
    EXPECT_EQ(lag.getStatus(), MExpression::StatusUnsimplified);

    MExpression leib = derivativeLeibniz(f, x, 2L);
    EXPECT_EQ(leib.getType(), MExpression::TypeLeibniz);
    EXPECT_EQ(leib.numChildren(), 3);

    MExpression kept = derivative(0, f, zero, 2L);
    EXPECT_EQ(kept.getType(), MExpression::TypeLagrange);
    ASSERT_EQ(kept.numChildren(), 3);
    EXPECT_TRUE(*ch(kept, 2) == zero);
    EXPECT_EQ(derivative(33, f, x, MExpression(1L)).getType(), MExpression::TypeLeibniz);
    MExpression none = derivative(5, f, x, 1L);
    EXPECT_EQ(none.getType(), MExpression::TypeTerm);
    EXPECT_TRUE(none == zero);
}

TEST(DerivativeNodes, LeibnizOfLeibnizMerges)
{
    MExpression const f = e("x^3");
    MExpression const x(MTerm('x', 1));
    MExpression const y(MTerm('y', 1));
    MExpression outer = derivativeLeibniz(derivativeLeibniz(f, x, 2L), x, 1L);
    ASSERT_EQ(outer.simplifyLeibnizOfLeibniz(), 1);
    EXPECT_EQ(outer.getType(), MExpression::TypeLeibniz);
    EXPECT_EQ(ch(outer, 0)->getType(), MExpression::TypeSum);
    EXPECT_TRUE(*ch(outer, 0) == MExpression(3L));
    EXPECT_TRUE(*ch(outer, 1) == f);
    EXPECT_TRUE(*ch(outer, 2) == x);

    MExpression mixed = derivativeLeibniz(derivativeLeibniz(f, y, 2L), x, 1L);
    MExpression const before(mixed);
    EXPECT_EQ(mixed.simplifyLeibnizOfLeibniz(), 0);
    EXPECT_TRUE(mixed.treeEqualExact(before));
    MExpression plain = e("x^2");
    EXPECT_EQ(plain.simplifyLeibnizOfLeibniz(), 0);
}

TEST(DerivativeNodes, FactorTheFunction)
{
    MExpression const x(MTerm('x', 1));
    MExpression lag = derivativeLagrange(e("x^2-1"), x, 1L);
    lag.factorDerivativeLagrange(nullptr);
    EXPECT_EQ(ch(lag, 1)->getType(), MExpression::TypeProduct) << text(lag);
    MExpression leib = derivativeLeibniz(e("x^2-1"), x, 1L);
    leib.factorDerivativeLeibniz(nullptr);
    EXPECT_EQ(ch(leib, 1)->getType(), MExpression::TypeProduct) << text(leib);
    MExpression bare = derivativeLagrange(e("x^2-1"), 1L);
    bare.m_Children.deleteAt(1);
    bare.factorDerivativeLagrange(nullptr);
    EXPECT_EQ(bare.numChildren(), 1);
}

TEST(DerivativeNodes, SimplifierCarriesOutSmallOrders)
{
    MExpression const f = e("x^3");
    MExpression const x(MTerm('x', 1));
    MExpression second = derivativeLeibniz(f, x, 2L);
    second.simplify(nullptr);
    EXPECT_TRUE(second == e("6x")) << text(second);
    EXPECT_EQ(second.getType(), MExpression::TypeTerm) << text(second);

    // Nested nodes in one letter merge first: d/dx (d^2/dx^2 x^3) = 6.
    MExpression nested = derivativeLeibniz(derivativeLeibniz(f, x, 2L), x, 1L);
    nested.simplify(nullptr);
    EXPECT_TRUE(nested == MExpression(6L)) << text(nested);

    std::vector<MExpression> const orders{MExpression(10L), MExpression(0L),
                                          MExpression(MNumber(1L, 2L, 0, 0))};
    for (MExpression const& order : orders) {
        MExpression kept = derivativeLeibniz(f, x, order);
        kept.simplify(nullptr);
        EXPECT_EQ(kept.getType(), MExpression::TypeLeibniz) << text(kept);
    }
}

// The seed corpus of the differentiation fuzz target: a mode byte, then text.
TEST(DifferentiationFuzzSeeds, WriteCorpus)
{
    char const* const texts[] = {"x^3-2x+7", "(x^2+1)/(x-3)", "x^x", "sqrt(x^3)+ln(x)",
                                 "log(x, x^2+1)", "sin(x)cos(2x)", "asec(x+2)", "e^(sin(x))",
                                 "2/(3x^2)", "abs(x)+x"};
    int i = 0;
    for (char const* t : texts) {
        QFile file(dvTestOutputDir("corpus-fuzz_differentiate") + "/seed"
                   + QString::number(i));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(1, char(i * 3)) + t);
        ++i;
    }
}

// A power tower differentiates quickly and to the right value: large
// sub-derivatives are not simplified just to compare them with constants.
TEST(Differentiation, PowerTowersStayFast)
{
    MExpression const f = radians("(x^x)^(x^(x^x))");
    MExpression d = derivativeOf(f);
    ASSERT_NE(d.getType(), MExpression::TypeInvalid);
    for (double at : {0.8, 1.2}) {
        double const expected = centralDifference(f, at);
        EXPECT_NEAR(valueAt(d, at), expected, 1e-4 * std::max(1.0, std::fabs(expected)));
    }
}
