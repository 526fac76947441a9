#include <gtest/gtest.h>

#include "common/SimplifyTestUtil.h"
#include "foundation/CString.h"
#include "math/numbers/MTerm.h"

TEST(CountingNodes, EvaluateOrStay)
{
    struct Case
    {
        char const* input;
        char const* expected;
    } const cases[] = {
        {"factorial(5)", "120"},
        {"factorial(0)", "1"},
        {"factorial(20)", "2432902008176640000"},
        {"factorial(-1)", "factorial(-1)"},
        {"comb(6,2)", "15"},
        {"comb(5,0)", "1"},
        {"comb(5,5)", "1"},
        {"perm(5,2)", "20"},
        {"perm(3,5)", "perm(3, 5)"},
        {"perm(0,0)", "perm(0, 0)"},
        // Values beyond 64 bits stay unevaluated, never a wrapped number.
        {"factorial(21)", "factorial(21)"},
        {"factorial(100000)", "factorial(100000)"},
        {"comb(100,50)", "comb(100, 50)"},
        {"perm(30,20)", "perm(30, 20)"},
        {"perm(100000,99999)", "perm(100000, 99999)"},
    };
    for (Case const& c : cases)
        EXPECT_EQ(text(simplified(c.input)), c.expected) << c.input;

    MExpression built = combination(MExpression(7L), MExpression(3L));
    EXPECT_EQ(built.getType(), MExpression::TypeCombinations);
    EXPECT_EQ(built.evaluateCombination(), 1);
    EXPECT_EQ(text(built), "35");
    EXPECT_EQ(factorial(MExpression(4L)).getType(), MExpression::TypeFactorial);
    EXPECT_EQ(permutation(MExpression(4L), MExpression(2L)).getType(), MExpression::TypePermutations);
}

TEST(FunctionArguments, ParseToExpressionsAndNumbers)
{
    int count = -1;
    CString error;
    MExpression* args = parseFunctionArgumentsExp(CString("f(1, x+1, sin(30))"), count, error, 91);
    ASSERT_NE(args, nullptr);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(text(args[1]), "x + 1");
    EXPECT_EQ(args[2].m_nAngleUnit, MExpression::AngleRadians);
    delete[] args;

    double* values = parseFunctionArgumentsExpToDouble(CString("f(2, 3/4)"), count, error, 90);
    ASSERT_NE(values, nullptr);
    EXPECT_EQ(count, 2);
    EXPECT_DOUBLE_EQ(values[1], 0.75);
    delete[] values;
}

TEST(FunctionArguments, Errors)
{
    for (char const* call : {"f(1,,2)", "f()", "f"}) {
        int count = -1;
        CString error;
        EXPECT_EQ(parseFunctionArgumentsExp(CString(call), count, error, 90), nullptr) << call;
        EXPECT_EQ(count, 0);
        EXPECT_STREQ(error.data(), "Function parameter required") << call;
    }
    int count = -1;
    CString error;
    EXPECT_EQ(parseFunctionArgumentsExp(CString("f(1,(2)"), count, error, 90), nullptr);
    EXPECT_STREQ(error.data(), "Invalid expression '(2'");

    EXPECT_EQ(parseFunctionArgumentsExpToDouble(CString("f(1,x+1)"), count, error, 90), nullptr);
    EXPECT_STREQ(error.data(), "Could not approximate x + 1");
    EXPECT_EQ(count, 0);
}

TEST(SplittingSums, SeparateByLetter)
{
    MExpression sum = simplified("3x+2y-5");
    MExpression withX;
    MExpression rest;
    ASSERT_EQ(sum.separateExpression('x', withX, rest), 1);
    EXPECT_EQ(text(withX), "3x");
    EXPECT_EQ(text(rest), "-2y + 5");
    // sum = 0 is withX = rest.
    EXPECT_TRUE(keepsValue(sum, withX - rest));

    MExpression notTerms("x+sin(x)");
    EXPECT_EQ(notTerms.separateExpression('x', withX, rest), 0);
    MExpression single("4x^2");
    single.simplifyExpression(600, nullptr, 0);
    EXPECT_EQ(single.separateExpression('x', withX, rest), 1);
    EXPECT_EQ(text(withX), "4xx");
}

TEST(SplittingSums, FactorOutMonomial)
{
    MExpression p = simplified("6x^2+3x");
    MExpression q;
    ASSERT_EQ(p.factorOut(MTerm(3L) * MTerm('x', 1), q), 1);
    EXPECT_EQ(text(q), "2x + 1");
    ASSERT_EQ(p.factorOut(MTerm(4L) * MTerm('x', 1), q), 1);
    EXPECT_TRUE(keepsValue(p, MExpression(MTerm(4L) * MTerm('x', 1)) * q));
    MExpression untouched("7");
    q = untouched;
    EXPECT_EQ(p.factorOut(MTerm('x', 2), q), 0);
    EXPECT_EQ(text(q), "7");
}

TEST(BinomialTheorem, ExpandsAndKeepsValue)
{
    for (char const* input : {"(x+2)^3", "(a+b+x)^2", "(x-y)^5"}) {
        MExpression const before(input);
        MExpression e(input);
        e.applyBinomialTheorem();
        EXPECT_EQ(e.getType(), MExpression::TypeSum) << input;
        EXPECT_TRUE(keepsValue(before, e)) << input << " -> " << text(e);
    }
    EXPECT_EQ(text([] {
                  MExpression e("(x+2)^3");
                  e.applyBinomialTheorem();
                  return e;
              }()),
              "xxx + 6xx + 12x + 8");
    MExpression notSum("x^3");
    notSum.applyBinomialTheorem();
    EXPECT_EQ(text(notSum), text(MExpression("x^3")));
}
