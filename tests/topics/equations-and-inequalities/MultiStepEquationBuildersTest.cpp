// The multi-step equation builders, checked by value over seeded batches:
// each built equation is solved by the math engine and its answer put back
// into both sides, and the bounds each grade promises are measured on the
// sides as printed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "foundation/CString.h"
#include "helpers/problems/NumericUtils.h"
#include "helpers/problems/RandomNumbers.h"
#include "helpers/problems/RandomVariables.h"
#include "math/expression/MExpression.h"
#include "math/objects/MEquation.h"
#include "math/objects/MSolutionSet.h"
#include "topics/equations-and-inequalities/MultiStepEquationBuilders.h"

namespace {

using Builder = bool (*)(MExpression const&, int, int, int, int, MExpression&, MExpression&, int*);

Builder const kBuilders[] = {createNoDistEquation, createOneDistEquation, createTwoDistEquation};

double valueOf(MExpression const& e)
{
    double v = NAN;
    if (!e.asDecimal(v, 0, 0))
        return NAN;
    return v;
}

double at(MExpression const& e, char letter, double x)
{
    int ok = 1;
    double const v = e.evaluateAtDecimal(x, letter, &ok);
    return ok ? v : NAN;
}

bool near(double a, double b)
{
    return std::fabs(a - b) <= 1e-7 * (1 + std::fabs(a) + std::fabs(b));
}

std::string shown(MExpression const& a, MExpression const& b)
{
    return std::string(a.print().data()) + " = " + b.print().data();
}

// What the equation's solution set claims, checked by value: a listed value
// makes both sides equal; all reals makes them equal everywhere; no solution
// leaves them a fixed non-zero distance apart. Returns the meaning, or 0 when
// the set has more than one value.
int checkedMeaning(MExpression const& a, MExpression const& b, char letter, MSolutionSet& set)
{
    MEquation equation(a, b);
    EXPECT_TRUE(equation.solve(set, nullptr, 1)) << shown(a, b);
    double const samples[] = {-7.5, -1, 0, 2, 13};
    if (set.getMeaning() == MSolutionSet::AllReals) {
        for (double x : samples)
            EXPECT_TRUE(near(at(a, letter, x), at(b, letter, x))) << shown(a, b) << " at " << x;
        return MSolutionSet::AllReals;
    }
    EXPECT_EQ(set.getMeaning(), MSolutionSet::Listed) << shown(a, b);
    if (set.count() == 0) {
        double const gap = at(a, letter, 0) - at(b, letter, 0);
        EXPECT_FALSE(near(gap, 0)) << shown(a, b);
        for (double x : samples)
            EXPECT_TRUE(near(at(a, letter, x) - at(b, letter, x), gap)) << shown(a, b);
        return MSolutionSet::Listed;
    }
    if (set.count() > 1) {
        ADD_FAILURE() << "more than one solution: " << shown(a, b);
        return 0;
    }
    MExpression s;
    set.getNumber(0, s);
    double const x0 = valueOf(s);
    EXPECT_TRUE(near(at(a, letter, x0), at(b, letter, x0))) << shown(a, b) << " at " << x0;
    // A linear equation with one solution: the sides differ away from it.
    EXPECT_FALSE(near(at(a, letter, x0 + 1), at(b, letter, x0 + 1))) << shown(a, b);
    return MSolutionSet::Listed;
}

int decimalPlaces(double v)
{
    for (int places = 0; places <= 6; ++places) {
        double const scaled = v * std::pow(10.0, places);
        if (std::fabs(scaled - std::round(scaled)) < 1e-6)
            return places;
    }
    return 99;
}

struct Case
{
    int grade; // 0 no distributing, 1 once, 2 twice
    int bothSides;
    int numberType;
    int range;
    int draws;
    // One distribution on one side wants an other side above 10r; with
    // decimals at r = 3 almost no draw reaches it, and the builder may refuse.
    bool mayRefuse = false;
};

} // namespace

// Without special cases every equation has exactly one solution, and each
// grade keeps the bounds it promises on its other side or its solution.
TEST(MultiStepEquationBuilders, OneSolutionAndTheBoundsOfEachGrade)
{
    std::vector<Case> cases;
    for (int grade = 0; grade < 3; ++grade)
        for (int both = 0; both < 2; ++both)
            for (int type : {MRandInteger, MRandFractionOrMixed, MRandDecimal})
                for (int range : {3, 8})
                    cases.push_back({grade, both, type, range, 20,
                                     grade == 1 && !both && type == MRandDecimal && range == 3});
    // The largest size, where bounds bite hardest.
    for (int grade = 0; grade < 3; ++grade)
        for (int both = 0; both < 2; ++both)
            cases.push_back({grade, both, MRandInteger, 100, 6});
    cases.push_back({2, 1, MRandFractionOrMixed, 100, 6});

    char const letters[] = "xnab";
    for (Case const& c : cases) {
        srand(unsigned(1000 + 97 * c.grade + 31 * c.bothSides + 7 * c.numberType + c.range));
        for (int i = 0; i < c.draws; ++i) {
            SCOPED_TRACE(testing::Message() << "grade " << c.grade << " both " << c.bothSides
                                            << " type " << c.numberType << " r " << c.range
                                            << " draw " << i);
            char const letter = letters[i % 4];
            MExpression const v = variableFromLetter(letter);
            MExpression a;
            MExpression b;
            int p[6] = {};
            bool const built = kBuilders[c.grade](v, c.range, c.numberType, c.bothSides, 0, a, b, p);
            if (!built && c.mayRefuse)
                continue;
            ASSERT_TRUE(built);
            EXPECT_TRUE(a.hasAnyVars(0)) << shown(a, b);
            EXPECT_EQ(b.hasAnyVars(0) != 0, c.bothSides != 0) << shown(a, b);
            MSolutionSet set;
            ASSERT_EQ(checkedMeaning(a, b, letter, set), MSolutionSet::Listed);
            ASSERT_EQ(set.count(), 1) << shown(a, b);
            MExpression s;
            set.getNumber(0, s);
            double const x0 = valueOf(s);
            double const r = c.range;
            double const other = std::trunc(std::fabs(valueOf(b)));
            if (c.grade == 0 && !c.bothSides) {
                EXPECT_LE(other, 3 * r) << shown(a, b);
                // The drawn solution is reported in slot 4.
                EXPECT_EQ(p[4], valueCode(x0)) << shown(a, b);
                EXPECT_EQ(p[3], 0);
                EXPECT_EQ(p[5], 0);
            } else if (c.grade == 1 && !c.bothSides) {
                EXPECT_GT(other, 10 * r) << shown(a, b);
                EXPECT_EQ(p[4], 0);
                EXPECT_EQ(p[5], 0);
            } else if (c.grade == 1) {
                // The other side is one monomial and a number.
                EXPECT_NE(p[4], 0);
                EXPECT_EQ(p[5], 0);
            } else if (c.grade == 2 && !c.bothSides) {
                EXPECT_LE(other, 10 * r) << shown(a, b);
            } else if (c.grade == 2) {
                EXPECT_LE(std::trunc(std::fabs(x0)), 2 * r) << shown(a, b);
                if (c.numberType == MRandInteger)
                    EXPECT_EQ(x0, std::round(x0)) << shown(a, b);
                if (c.numberType == MRandDecimal)
                    EXPECT_LE(decimalPlaces(x0), 3) << shown(a, b);
            }
        }
    }
}

// With special cases allowed, an equation is an identity, has no solution or
// has one solution, each as its set claims; the two grades that force a share
// of special problems produce both kinds.
TEST(MultiStepEquationBuilders, SpecialCasesSolveAsClaimed)
{
    for (int grade = 0; grade < 3; ++grade) {
        for (int both = 0; both < 2; ++both) {
            int identities = 0;
            int noSolution = 0;
            for (int type : {MRandInteger, MRandDecimal}) {
                srand(unsigned(500 + 10 * grade + both + type));
                for (int i = 0; i < 60; ++i) {
                    SCOPED_TRACE(testing::Message() << "grade " << grade << " both " << both
                                                    << " type " << type << " draw " << i);
                    MExpression const v("x");
                    MExpression a;
                    MExpression b;
                    int p[6] = {};
                    ASSERT_TRUE(kBuilders[grade](v, 8, type, both, 1, a, b, p));
                    EXPECT_TRUE(a.hasAnyVars(0)) << shown(a, b);
                    if (!both)
                        EXPECT_FALSE(b.hasAnyVars(0)) << shown(a, b);
                    MSolutionSet set;
                    int const meaning = checkedMeaning(a, b, 'x', set);
                    if (meaning == MSolutionSet::AllReals)
                        ++identities;
                    else if (meaning == MSolutionSet::Listed && set.count() == 0)
                        ++noSolution;
                }
            }
            if (grade != 1) {
                EXPECT_GT(identities, 0) << "grade " << grade << " both " << both;
                EXPECT_GT(noSolution, 0) << "grade " << grade << " both " << both;
            }
        }
    }
}

// The special problems of the two-distribution grade: no solution or all
// reals; with both sides, an identifier of the two sides' signatures in
// either order and the marker in slots 2-5; with one side, a number on the
// other side and variable terms that cancel.
TEST(MultiStepEquationBuilders, TwoDistributionSpecialCase)
{
    for (int both = 0; both < 2; ++both) {
        for (int type : {MRandInteger, MRandFractionOrMixed, MRandDecimal}) {
            srand(unsigned(77 + both * 5 + type));
            int kinds[2] = {};
            for (int i = 0; i < 16; ++i) {
                SCOPED_TRACE(testing::Message() << "both " << both << " type " << type << " draw " << i);
                MExpression const v("n");
                MExpression a;
                MExpression b;
                int p[6] = {};
                ASSERT_TRUE(createTwoDistEquationSpecialCase(v, 6, type, both, a, b, p));
                MSolutionSet set;
                int const meaning = checkedMeaning(a, b, 'n', set);
                ASSERT_TRUE(meaning == MSolutionSet::AllReals || set.count() == 0) << shown(a, b);
                ++kinds[meaning == MSolutionSet::AllReals ? 0 : 1];
                EXPECT_TRUE(a.hasAnyVars(0)) << shown(a, b);
                if (both) {
                    EXPECT_TRUE(b.hasAnyVars(0)) << shown(a, b);
                    for (int k = 2; k < 6; ++k)
                        EXPECT_EQ(p[k], 765432);
                    // The sides in the other order give the same pair.
                    int first = int(b.getSignature());
                    int second = int(a.getSignature());
                    if (first > second)
                        std::swap(first, second);
                    EXPECT_EQ(p[0], first);
                    EXPECT_EQ(p[1], second);
                    EXPECT_LE(p[0], p[1]);
                } else {
                    EXPECT_FALSE(b.hasAnyVars(0)) << shown(a, b);
                    // Two products were drawn: both multipliers are reported.
                    EXPECT_NE(p[2], 0);
                    EXPECT_NE(p[5], 0);
                }
            }
            EXPECT_GT(kinds[0], 0) << "no identity, both " << both << " type " << type;
            EXPECT_GT(kinds[1], 0) << "no empty set, both " << both << " type " << type;
        }
    }
}

// A side with a given value at a given solution: kinds 0 and 2 take the value
// there; other kinds and unreachable values are refused.
TEST(MultiStepEquationBuilders, DistProblemWithValue)
{
    MExpression const v("x");
    for (int kind : {1, 3, 4, -1}) {
        MExpression result("y");
        int p[6] = {};
        EXPECT_FALSE(createDistProblemWithValue(result, 8, MRandInteger, v, kind, MExpression(2),
                                                MExpression(5), p, 5, 0))
            << kind;
        EXPECT_TRUE(result == MExpression("y")) << kind;
    }
    struct
    {
        int kind;
        int force;
        int type;
    } const built[] = {
        {0, 0, MRandInteger}, {0, 1, MRandInteger}, {2, 0, MRandInteger},
        {0, 0, MRandFractionOrMixed}, {2, 0, MRandDecimal}, {0, 1, MRandDecimal},
    };
    srand(4242);
    for (auto const& c : built) {
        int made = 0;
        for (int i = 0; i < 30; ++i) {
            MExpression const x0 = getRand(-8L, 8L, c.type, 0, 0, 0, 0);
            MExpression const target = getRand(-40L, 40L, c.type, 0, 0, 0, 0);
            MExpression e;
            int p[6] = {};
            if (!createDistProblemWithValue(e, 8, c.type, v, c.kind, x0, target, p, 5, c.force))
                continue;
            ++made;
            EXPECT_TRUE(near(at(e, 'x', valueOf(x0)), valueOf(target)))
                << e.print().data() << " at " << x0.print().data();
            // Like terms may cancel; a monomial or a product never does.
            if (c.force || c.kind == 2)
                EXPECT_EQ(e.getDegree(1, 1), 1) << e.print().data();
            else
                EXPECT_LE(e.getDegree(1, 1), 1) << e.print().data();
            if (c.force)
                EXPECT_NEAR(p[0] / 1000.0, at(e, 'x', 1) - at(e, 'x', 0), 1e-3) << e.print().data();
        }
        EXPECT_GT(made, 20) << "kind " << c.kind << " force " << c.force << " type " << c.type;
    }
    // No side of small numbers reaches this value: refused, slots cleared.
    int p[6] = {1, 2, 3, 4, 5, 6};
    MExpression e;
    EXPECT_FALSE(createDistProblemWithValue(e, 3, MRandInteger, v, 0, MExpression(1),
                                            MExpression(1000000L), p, 2, 0));
    for (int k : p)
        EXPECT_EQ(k, 0);
}

// The slope table keeps the first side of each slope and hands back the
// derivative; a slope that is no number files nothing.
TEST(MultiStepEquationBuilders, SlopeTable)
{
    MSlopeTable table;
    long long key = 0;
    MExpression first("2(x + 1)");
    EXPECT_TRUE(createTwoDistEquationSpecialCaseHelper_addExpressionToHash(table, first, 'x', key));
    EXPECT_EQ(key, 2000);
    EXPECT_EQ(valueOf(first), 2);
    MExpression second("3 + 2x");
    EXPECT_TRUE(createTwoDistEquationSpecialCaseHelper_addExpressionToHash(table, second, 'x', key));
    EXPECT_EQ(key, 2000);
    ASSERT_EQ(table.size(), 1u);
    EXPECT_TRUE(*table.at(2000) == MExpression("2x + 2"));
    MExpression falling("-5(x/2 - 3)");
    EXPECT_TRUE(createTwoDistEquationSpecialCaseHelper_addExpressionToHash(table, falling, 'x', key));
    EXPECT_EQ(key, -2500);
    MExpression square("x*x + 1");
    EXPECT_FALSE(createTwoDistEquationSpecialCaseHelper_addExpressionToHash(table, square, 'x', key));
    EXPECT_EQ(table.size(), 2u);
}

// A range that admits no problem ends in a refusal instead of a hang.
TEST(MultiStepEquationBuilders, ImpossibleRangeIsRefused)
{
    MExpression const v("x");
    srand(9);
    for (Builder build : kBuilders) {
        MExpression a;
        MExpression b;
        int p[6] = {};
        EXPECT_FALSE(build(v, 0, MRandInteger, 0, 0, a, b, p));
    }
}

// With integers the reported numbers rebuild the variable side: each
// distributed product is k(c1 v + c2) or k(c1 + c2 v), so an identifier
// names the side it was drawn for.
TEST(MultiStepEquationBuilders, ReportsRebuildTheVariableSide)
{
    auto binomials = [](int const* p, double t) {
        double const c1 = p[0] / 1000.0, c2 = p[1] / 1000.0;
        return std::vector<double>{c1 * t + c2, c1 + c2 * t};
    };
    auto products = [&](int const* p, double t) {
        std::vector<double> out;
        for (double b : binomials(p, t))
            out.push_back(p[2] / 1000.0 * b);
        return out;
    };
    // Every value the reports allow for the side at t.
    auto candidates = [&](int grade, int const* p, double t) {
        std::vector<double> out;
        if (grade == 0) {
            double const k3 = p[2] / 1000.0;
            out.push_back((p[0] + p[1]) / 1000.0 * t);
            for (double b : binomials(p, t)) {
                out.push_back(b + k3);
                out.push_back(b + k3 * t);
            }
        } else if (grade == 1) {
            double const j = p[3] / 1000.0;
            for (double q : products(p, t)) {
                out.push_back(p[3] ? q + j : q);
                out.push_back(p[3] ? q + j * t : q);
            }
        } else {
            for (double q1 : products(p, t))
                for (double q2 : products(p + 3, t))
                    out.push_back(q1 + q2);
        }
        return out;
    };
    for (int grade = 0; grade < 3; ++grade) {
        for (int both = 0; both < 2; ++both) {
            if (grade == 2 && both)
                continue; // the variable side's second product is not reported
            srand(unsigned(2024 + grade * 3 + both));
            for (int i = 0; i < 30; ++i) {
                MExpression const v("x");
                MExpression a;
                MExpression b;
                int p[6] = {};
                ASSERT_TRUE(kBuilders[grade](v, 7, MRandInteger, both, 0, a, b, p));
                for (double t : {2.0, 7.0}) {
                    double const value = at(a, 'x', t);
                    bool found = false;
                    for (double c : candidates(grade, p, t))
                        found = found || near(c, value);
                    EXPECT_TRUE(found) << "grade " << grade << " both " << both << ": "
                                       << a.print().data() << " at " << t << " reports " << p[0]
                                       << " " << p[1] << " " << p[2] << " " << p[3] << " " << p[4]
                                       << " " << p[5];
                }
            }
        }
    }
}
