// Quadratic-formula solutions, rearranged quadratic equations, unfactorable
// trinomials, Descartes' counts and rational-zero candidates, checked by
// computing.
#include <gtest/gtest.h>

#include "BuilderTestSupport.h"
#include "foundation/CString.h"
#include "helpers/problems/NumericUtils.h"
#include "helpers/problems/Quadratics.h"
#include "math/numbers/MMathObject.h"
#include "math/simplify/MSimplificationModes.h"
#include "output/typesetting/MMathList.h"
#include "output/typesetting/MVerticalList.h"

using namespace buildertest;

TEST(Quadratics, FormulaSolutionsSatisfyTheEquation)
{
    MExpression s1, s2;
    solveQuadratic(s1, s2, MExpression(1), MExpression(0), MExpression(-4));
    s1.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    s2.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    EXPECT_TRUE(s1 == MExpression(2)) << s1.print().data();
    EXPECT_TRUE(s2 == MExpression(-2)) << s2.print().data();
    for (int a = -3; a <= 3; ++a)
        for (int b = -5; b <= 5; b += 2)
            for (int c = -6; c <= 6; c += 3) {
                if (a == 0 || b * b - 4 * a * c < 0)
                    continue;
                solveQuadratic(s1, s2, MExpression(a), MExpression(b), MExpression(c));
                for (MExpression const& s : {s1, s2}) {
                    double const x = valueOf(s);
                    EXPECT_NEAR(a * x * x + b * x + c, 0, 1e-9) << s.print().data();
                }
            }
}

TEST(Quadratics, SolutionsToDecimalsAndMixedNumbers)
{
    MExpression s1 = MExpression(1) / MExpression(3);
    MExpression s2 = MExpression(-2) / MExpression(3);
    convertSolutions(s1, s2, 0, 1, 0);
    EXPECT_DOUBLE_EQ(valueOf(s1), 0.333);
    EXPECT_DOUBLE_EQ(valueOf(s2), -0.667);
    // Decimals only when the first solution holds a root.
    s1 = MExpression(1) / MExpression(3);
    s2 = MExpression(1) / MExpression(4);
    convertSolutions(s1, s2, 1, 0, 0);
    EXPECT_TRUE(s1 == MExpression(1) / MExpression(3));
    solveQuadratic(s1, s2, MExpression(1), MExpression(0), MExpression(-2));
    convertSolutions(s1, s2, 1, 0, 0);
    EXPECT_DOUBLE_EQ(valueOf(s1), 1.414);
    EXPECT_DOUBLE_EQ(valueOf(s2), -1.414);
    s1 = MExpression(7) / MExpression(2);
    s2 = MExpression(1);
    convertSolutions(s1, s2, 0, 0, 1);
    EXPECT_DOUBLE_EQ(valueOf(s1), 3.5);
    EXPECT_EQ(s1.getType(), MExpression::TypeTerm) << s1.print().data();
}

TEST(Quadratics, ScrambledEquationIsEquivalent)
{
    MExpression const x("x");
    for (int mode = 0; mode <= 3; ++mode) {
        for (int keep = 0; keep <= 1; ++keep) {
            for (int i = 0; i < 40; ++i) {
                long const a = 1 + i % 4, b = i % 7 - 3, c = i % 5 - 2;
                MExpression const original =
                    MExpression(a) * x * x + MExpression(b) * x + MExpression(c);
                MExpression left = original;
                MExpression right;
                ASSERT_TRUE(scrambleQuadraticEquation(left, right, x, MExpression(a),
                                                      MExpression(b), MExpression(c), mode, 6,
                                                      keep));
                for (double v : {-2.0, 0.5, 3.0})
                    EXPECT_TRUE(near(valueAt(left, 'x', v) - valueAt(right, 'x', v),
                                     valueAt(original, 'x', v)))
                        << left.print().data() << " = " << right.print().data();
                if (mode == 0) {
                    EXPECT_TRUE(left.treeEqualExact(original));
                    EXPECT_TRUE(right.isValueUnsimplified(0));
                }
                if (mode >= 2 && b != 0 && c != 0)
                    EXPECT_FALSE(right.isValueUnsimplified(0)) << "nothing moved";
                // Kept on the left: unchanged when terms move, never cancelled
                // when terms are added.
                double const lead = valueOf(left.getSumOfTerms(2, 1, 1));
                if (keep && mode == 2)
                    EXPECT_NEAR(lead, double(a), 1e-12) << left.print().data();
                if (keep && mode == 3)
                    EXPECT_NE(lead, 0) << left.print().data();
            }
        }
    }
    // Mode 1 cannot avoid -1, 0 and 1 with range 1.
    MExpression left = x * x, right;
    EXPECT_FALSE(scrambleQuadraticEquation(left, right, x, MExpression(1), MExpression(0),
                                           MExpression(0), 1, 1, 0));
}

TEST(Quadratics, UnfactorableTrinomials)
{
    for (int wide = 0; wide <= 1; ++wide) {
        for (int square : {0, 100}) {
            for (int i = 0; i < 100; ++i) {
                long a = 0, b = 0, c = 0;
                ASSERT_TRUE(getUnfactorableTrinomialCoefficients(a, b, c, 9, 30, 50, 0, square,
                                                                 wide));
                long const d = b * b - 4 * a * c;
                EXPECT_LT(d, 0);
                EXPECT_NE(c, 0);
                EXPECT_GE(a, 1);
                if (square)
                    EXPECT_TRUE(isPerfectSquare(-d)) << a << " " << b << " " << c;
            }
        }
    }
    long a = 7, b = 7, c = 7;
    EXPECT_FALSE(getUnfactorableTrinomialCoefficients(a, b, c, 0, 100, 0, 0, 0, 0));
    EXPECT_EQ(a + b + c, 21);
}

TEST(Quadratics, FourLetters)
{
    MExpression v[4];
    EXPECT_EQ(drawsOf([&] { getRandVarQuad(v[0], v[1], v[2], v[3], "pqrs"); }), 0);
    EXPECT_EQ(std::string({v[0].getVarSafe('?'), v[1].getVarSafe('?'), v[2].getVarSafe('?'),
                           v[3].getVarSafe('?')}),
              "pqrs");
    std::vector<int> const s = sequence();
    EXPECT_EQ(drawsOf([&] { getRandVarQuad(v[0], v[1], v[2], v[3], "abc"); }), 1);
    char const* group = &"xyzwabcdxyzwuvwx"[4 * (s[0] % 4)];
    EXPECT_EQ(v[3].getVarSafe('?'), group[3]);
}

TEST(Quadratics, DescartesCounts)
{
    struct Case
    {
        char const* p;
        int positive, negative;
    };
    for (Case k : {Case{"x^3 - 3x^2 + x + 5", 2, 1}, Case{"x^3 - 3x^2 + 5", 2, 1},
                   Case{"x^4 + 1", 0, 0}, Case{"x^2 - 1", 1, 1}, Case{"sin(x)", 0, 0},
                   Case{"x/2 - 3", 1, 0}}) {
        EXPECT_EQ(getMaxNumPositiveRealZeros(MExpression(k.p)), k.positive) << k.p;
        EXPECT_EQ(getMaxNumNegativeRealZeros(MExpression(k.p)), k.negative) << k.p;
    }
}

TEST(Quadratics, RationalZeroCandidates)
{
    // The rows' plain text, joined.
    auto entries = [](MMathList list) {
        std::vector<std::string> out;
        std::string text;
        if (list.count() == 1 && list[0]->getKind() == MMathObject::VerticalList) {
            auto const* rows = static_cast<MVerticalList const*>(list[0]->getObject());
            for (int i = 0; i < rows->count(); ++i)
                text += std::string((*rows)[i]->print().data()) + " | ";
        } else {
            text = list.print().data();
        }
        out.push_back(text);
        return out;
    };
    std::string const a = entries(getAllPossibleRationalZeros(MExpression("2x^2 - 3x - 6"), 20000, 240))[0];
    std::string const b = entries(getAllPossibleRationalZeros(2, 6, 20000, 240, false))[0];
    EXPECT_EQ(a, b);
    // Over 1 first, then over 2 with repeats (2/2, 6/2) skipped.
    EXPECT_EQ(a, "± 1, ± 2, ± 3, ± 6, ± 1 / 2, ± 3 / 2 | ");
    EXPECT_EQ(entries(getAllPossibleRationalZeros(MExpression("x^3 - 4x"), 20000, 240))[0],
              "0, ± 1, ± 2, ± 4 | ");
    EXPECT_EQ(entries(getAllPossibleRationalZeros(MExpression("x^3"), 20000, 240))[0], "0");
    // A narrow limit closes a row after the entry that crosses it.
    std::string const narrow = entries(getAllPossibleRationalZeros(12, 30, 101, 240, false))[0];
    std::string const wide = entries(getAllPossibleRationalZeros(12, 30, 100, 240, false))[0];
    std::string const atDefault = entries(getAllPossibleRationalZeros(12, 30, 2880, 240, false))[0];
    EXPECT_EQ(wide, atDefault);
    EXPECT_GT(std::count(narrow.begin(), narrow.end(), '|'),
              std::count(wide.begin(), wide.end(), '|'));
    EXPECT_EQ(narrow.rfind(", ", 0), std::string::npos);
}
