// Simplification never changes an expression's value: every node type,
// simplified in the ordinary mode, evaluated before and after at several
// points. Results that cannot exist become the invalid node.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "math/expression/MExpression.h"
#include "math/simplify/MSimplificationModes.h"

namespace {

std::string text(MExpression const& x)
{
    return x.print().data();
}

// The value at each point where the input has one must survive; the output
// may have a value where the input had none (x/x at 0).
void expectSameValues(char const* in, int mode)
{
    MExpression const before(in);
    ASSERT_TRUE(before.isValid()) << in;
    MExpression after = before;
    after.simplifyExpression(mode, nullptr, 0);
    ASSERT_TRUE(after.isValid()) << in;
    int compared = 0;
    for (double x : {-2.7, -1.3, -0.4, 0.6, 1.9, 3.3, 7.1}) {
        double a = 0;
        if (!before.asDecimal(a, 'x', x))
            continue;
        double b = 0;
        ASSERT_TRUE(after.asDecimal(b, 'x', x))
            << in << " -> " << text(after) << " has no value at " << x;
        EXPECT_NEAR(a, b, 1e-9 * (1 + std::abs(a)))
            << in << " -> " << text(after) << " at x = " << x;
        ++compared;
    }
    EXPECT_GT(compared, 0) << in;
}

} // namespace

TEST(SimplifyValues, EveryNodeTypeKeepsItsValue)
{
    char const* const cases[] = {
        // sums and products
        "x+x+3", "2x-5+3x-x", "(x+1)(x-2)", "3(x-1)-2(1-x)", "x*(-2)*x*3", "-(x-4)-(-x)",
        "(x+1)(x+1)-(x-1)^2",
        // quotients
        "(x^2-1)/(x-1)", "(2x+4)/2", "x/(x^2)", "1/x+1/(x+1)", "(x/2)/(3/x)", "6x^3/(4x)",
        "1/(1+1/x)", "(x^2+5x+6)/(x+3)", "-x/(-2)", "(3x-6)/(2-x)",
        // powers
        "(x+1)^3", "(2x)^2", "x^2*x^3", "x^(-2)", "(x^2)^3", "2^x*2^3", "(1/x)^2", "x^0+1",
        "(x+2)^(-1)", "(-x)^3", "(x^3)^(1/3)", "4^(x/2)", "(x-1)^4",
        // roots
        "sqrt(8)", "sqrt(12x^2)", "root(3,8x^3)", "sqrt(2)*sqrt(8)", "1/sqrt(2)", "x/sqrt(3)",
        "1/(1+sqrt(2))", "sqrt(x^2+2x+1)", "root(3,-8)+x", "x/(sqrt(5)-sqrt(3))", "sqrt(x^4)",
        "root(4,16x^8)",
        // absolute values
        "abs(x-5)", "abs(-3x)", "abs(x)^2", "abs(x^2+1)", "abs(2x)*abs(x)", "abs(abs(x)-2)",
        "abs(-2)*x",
        // logarithms
        "log(2,8)*x", "ln(e^x)", "log(10,100)+x", "log(3,x^2+1)", "log(2,2^x)", "log(x^2+1,1)",
        // trigonometric functions and their inverses
        "sin(x)^2+cos(x)^2", "sin(30)+x", "cos(60)+x", "tan(45)*x", "2sin(x)+sin(x)",
        "sin(2x)*cos(x)", "asin(1/2)+x", "acos(0)+x", "atan(1)*x", "sec(x)*cos(x)",
        // counting nodes, greatest integer
        "factorial(5)/factorial(3)+x", "comb(6,2)+x", "perm(5,2)*x", "int(x)+int(x)",
        "int(2.5)+x",
    };
    for (char const* in : cases)
        expectSameValues(in, SIQUOTIENTOFSUMS);
}

TEST(SimplifyValues, OtherModesKeepValues)
{
    char const* const cases[] = {"1/x+1/(x+1)", "(x+1)^2/(x+1)", "x^(-2)*sqrt(x^2+1)",
                                 "2x/(4x^2)", "(x^2-4)/(x-2)+3"};
    for (int mode : {600, 601, 603, 604, 605, 606, 607, 610, 641, 642, 643, 644, 646, 647, 660,
                     670, 671, 672, 700, 710}) {
        for (char const* in : cases) {
            SCOPED_TRACE(mode);
            expectSameValues(in, mode);
        }
    }
}

TEST(SimplifyValues, ImpossibleResultsAreInvalid)
{
    for (char const* in : {"0^(-2)", "0^(-1/2)", "x+0^(-1)", "1/0", "x/(x-x)", "0^0", "root(0,5)",
                           "log(1,x)", "sqrt(2)/(3-3)"}) {
        MExpression x(in);
        x.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
        EXPECT_FALSE(x.isValid()) << in << " gave " << text(x);
    }
}

// Deep or adversarial trees end in a result or an invalid expression, on a
// thread's stack, in bounded time.
TEST(SimplifyValues, DeepAndAdversarialTreesEnd)
{
    std::string deepSin;
    std::string deepSum;
    // Parsing deep texts is slow; 200 levels already nest far deeper than
    // any question does.
    for (int i = 0; i < 200; ++i) {
        deepSin += "sin(";
        deepSum += "(1+";
    }
    deepSin += "x";
    deepSum += "x";
    for (int i = 0; i < 200; ++i) {
        deepSin += ")";
        deepSum += ")";
    }
    std::string chain = "x";
    for (int i = 0; i < 40; ++i)
        chain += "/2";

    MExpression sines(deepSin.c_str());
    ASSERT_TRUE(sines.isValid());
    sines.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    EXPECT_TRUE(sines.isValid());

    MExpression sums(deepSum.c_str());
    sums.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    EXPECT_TRUE(sums == MExpression("x+200"));

    for (std::string const& in : {chain, std::string("(a+b+c+d+f+g+h)^12"),
                                  std::string("2^2^2^2^2^2^2"), std::string("(x+1)^12^12"),
                                  std::string("factorial(100000)+comb(1000000000,500000000)")}) {
        MExpression x(in.c_str());
        x.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
        EXPECT_EQ(x.getStatus() == MExpression::StatusSimplified || !x.isValid(), true) << in;
    }
}
