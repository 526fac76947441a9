// Random monomials, binomials, trinomials and polynomials: what each result
// is worth, checked by evaluating it against the coefficients it reports,
// across the number types; and the draws the varied binomial takes.
#include <gtest/gtest.h>

#include "BuilderTestSupport.h"
#include "foundation/CString.h"
#include "helpers/problems/NumericUtils.h"
#include "helpers/problems/RandomNumbers.h"
#include "helpers/problems/RandomPolynomials.h"
#include "helpers/problems/RandomVariables.h"

using namespace buildertest;

namespace {

int const kTypes[] = {MRandDecimal, MRandFractionOrMixed, MRandInteger, MRandMixed,
                      MRandSmallFraction};

double at(MExpression e, double x, double y)
{
    e.substitute('y', MExpression(MNumber(y, 0)), 0);
    return valueAt(e, 'x', x);
}

} // namespace

TEST(PolynomialBuilders, MonomialCoefficientAndDegree)
{
    MExpression const x("x");
    MExpression const y("y");
    for (int type : kTypes) {
        for (int i = 0; i < 60; ++i) {
            int const positive = i % 2;
            int const unit = i % 7 == 0;
            int const maxDegree = i % 4;
            int code = 0;
            MExpression c;
            MExpression const m =
                createMonomial(x, y, code, c, -6, 6, type, positive, unit, maxDegree);
            double const cv = valueOf(c);
            EXPECT_EQ(code, valueCode(cv));
            if (unit) {
                EXPECT_EQ(cv, 1);
            } else {
                EXPECT_NE(cv, 0);
                EXPECT_NE(cv, 1);
                if (positive)
                    EXPECT_GT(cv, 0);
            }
            if (type == MRandFractionOrMixed && !unit)
                EXPECT_FALSE(isInteger(cv)) << m.print().data();
            // At x = y = 1 the monomial is its coefficient; the degree is
            // read from x = y = 2.
            EXPECT_TRUE(near(at(m, 1, 1), cv)) << m.print().data();
            double const ratio = at(m, 2, 2) / cv;
            int const degree = int(std::lround(std::log2(ratio)));
            EXPECT_TRUE(near(ratio, std::ldexp(1.0, degree))) << m.print().data();
            EXPECT_GE(degree, 0);
            EXPECT_LE(degree, maxDegree) << m.print().data();
        }
    }
    // Both parts 1: the coefficient alone.
    int code = 0;
    MExpression c;
    MExpression const one(1);
    MExpression const m = createMonomial(one, one, code, c, 2, 9, MRandInteger, 1, 0, 3);
    EXPECT_TRUE(m == c);
    EXPECT_GE(valueOf(c), 2);
}

TEST(PolynomialBuilders, BinomialAndTrinomialMatchTheirCoefficients)
{
    MExpression const x("x");
    MExpression const y("y");
    MExpression const one(1);
    for (int type : kTypes) {
        for (int i = 0; i < 60; ++i) {
            int const positive = i % 2, unit = i % 5 == 0, prime = i % 3 == 0;
            int k1 = 0, k2 = 0;
            MExpression c1, c2;
            MExpression const b =
                createBinomial(x, one, k1, k2, c1, c2, -7, 7, type, positive, unit, prime);
            double const a1 = valueOf(c1), a2 = valueOf(c2);
            EXPECT_EQ(k1, valueCode(a1));
            EXPECT_EQ(k2, valueCode(a2));
            EXPECT_NE(a1, 0);
            EXPECT_NE(a2, 0);
            if (unit)
                EXPECT_EQ(k1, 1000);
            else if (positive)
                EXPECT_GT(a1, 0);
            if (type == MRandFractionOrMixed)
                EXPECT_TRUE(!isInteger(a1) || !isInteger(a2)) << b.print().data();
            for (double v : {-2.0, 0.5, 3.0})
                EXPECT_TRUE(near(at(b, v, 0), a1 * v + a2)) << b.print().data();

            int t1 = 0, t2 = 0, t3 = 0;
            MExpression d1, d2, d3;
            MExpression const t =
                createTrinomial(x, y, t1, t2, t3, d1, d2, d3, -5, 5, type, positive, unit);
            double const e1 = valueOf(d1), e2 = valueOf(d2), e3 = valueOf(d3);
            EXPECT_EQ(t1, valueCode(e1));
            EXPECT_EQ(t3, valueCode(e3));
            if (unit)
                EXPECT_EQ(e1, 1);
            EXPECT_TRUE(e1 != 0 && e2 != 0 && e3 != 0);
            if (type == MRandFractionOrMixed)
                EXPECT_TRUE(!isInteger(e1) || !isInteger(e2) || !isInteger(e3));
            for (auto [u, v] : {std::pair{2.0, -1.0}, std::pair{-3.0, 0.5}})
                EXPECT_TRUE(near(at(t, u, v), e1 * u * u + e2 * u * v + e3 * v * v))
                    << t.print().data();
        }
    }
}

TEST(PolynomialBuilders, VariedBinomialDrawsItsShapeFirst)
{
    MExpression const x("x");
    for (unsigned int seed = 1; seed <= 40; ++seed) {
        std::vector<int> const s = sequence(seed, 8);
        bool const variableFirst = s[0] % 100 < 60;
        bool const positive = s[1] % 100 < 50;
        bool const unit = s[2] % 100 < 35;
        srand(seed);
        int k1 = 0, k2 = 0;
        MExpression const b = getVariedBinomial(x, 9, MRandInteger, k1, k2, 35);
        double const c1 = k1 / 1000.0, c2 = k2 / 1000.0;
        if (unit)
            EXPECT_EQ(k1, 1000);
        else if (positive)
            EXPECT_GT(k1, 0);
        for (double v : {-1.5, 2.0}) {
            double const want = variableFirst ? c1 * v + c2 : c1 + c2 * v;
            EXPECT_TRUE(near(valueAt(b, 'x', v), want)) << b.print().data() << " seed " << seed;
        }
    }
}

TEST(PolynomialBuilders, PolynomialOfDegreeAndTerms)
{
    VariablePreference prefer(MVariablePreference::PreferX);
    int codes[8] = {};
    EXPECT_TRUE(createExpression(3, 5, codes, 8, -9, 9, MRandInteger, 0).isValueUnsimplified(0));
    EXPECT_TRUE(createExpression(3, 0, codes, 8, -9, 9, MRandInteger, 0).isValueUnsimplified(0));
    struct Case
    {
        int degree, terms, descending;
    };
    for (Case k : {Case{3, 1, 0}, Case{4, 5, 1}, Case{5, 3, 0}, Case{2, 2, 1}, Case{0, 1, 0}}) {
        for (int i = 0; i < 20; ++i) {
            int c[8] = {};
            MExpression const p = createExpression(k.degree, k.terms, c, 8, -9, 9, MRandInteger,
                                                   k.descending);
            EXPECT_EQ(p.getDegree(1, 1), k.degree) << p.print().data();
            EXPECT_EQ(p.getNumTerms(), k.terms) << p.print().data();
            // The codes are the coefficients: their sum is p(1).
            double sum = 0;
            for (int j = 0; j < k.terms; ++j) {
                EXPECT_NE(c[j], 0);
                sum += c[j] / 1000.0;
            }
            EXPECT_TRUE(near(k.degree ? valueAt(p, 'x', 1) : valueOf(p), sum)) << p.print().data();
        }
    }
}

TEST(PolynomialBuilders, Names)
{
    EXPECT_STREQ(getDegreeName(0, 0, 0), "constant");
    EXPECT_STREQ(getDegreeName(3, 0, 0), "cubic");
    EXPECT_STREQ(getDegreeName(4, 1, 0), "quartic");
    EXPECT_STREQ(getDegreeName(4, 0, 1), "fourth degree");
    EXPECT_STREQ(getDegreeName(5, 0, 1), "quintic");
    EXPECT_STREQ(getDegreeName(12, 0, 0), "twelfth degree");
    EXPECT_STREQ(getDegreeName(13, 0, 0), "13th degree");
    EXPECT_STREQ(getDegreeName(21, 0, 0), "21th degree");
    EXPECT_STREQ(getTermsName(3), "trinomial");
    EXPECT_STREQ(getTermsName(9), "polynomial with nine terms");
    EXPECT_STREQ(getTermsName(0), "polynomial with 0 terms");
    EXPECT_STREQ(getTermsName(10), "polynomial with 10 terms");
}
