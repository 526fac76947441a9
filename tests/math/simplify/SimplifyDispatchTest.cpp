// The node dispatcher: statuses, the depth budget, the function and notation
// nodes, logarithm clean-up and child matching.
#include <gtest/gtest.h>

#include <string>

#include "math/expression/MExpression.h"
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

MExpression simplified(char const* in)
{
    MExpression x = e(in);
    x.simplify(nullptr);
    return x;
}

} // namespace

TEST(Dispatcher, SimplifiedNodesAreSkipped)
{
    MExpression x = e("x+x");
    x.setStatus(MExpression::StatusSimplified);
    MSimplificationOptions options;
    options.depthBudget = 0;
    x.simplify(&options);
    EXPECT_EQ(text(x), "x + x");
    EXPECT_EQ(options.depthBudget, 0);
}

TEST(Dispatcher, DepthBudget)
{
    MSimplificationOptions options;
    options.depthBudget = 0;
    MExpression cut = e("x+x");
    cut.simplify(&options);
    EXPECT_EQ(cut.getType(), MExpression::TypeInvalid);
    EXPECT_EQ(cut.numChildren(), 0);
    EXPECT_EQ(options.depthBudget, 0);

    // A budget that covers the tree is given back in full.
    options.depthBudget = 40;
    MExpression enough = e("x+x+3*(2+y)");
    enough.simplify(&options);
    EXPECT_TRUE(enough.isValid());
    EXPECT_EQ(options.depthBudget, 40);

    // One that does not makes the whole tree invalid.
    options.depthBudget = 2;
    MExpression deep = e("sin(sin(sin(sin(x))))");
    deep.simplify(&options);
    EXPECT_EQ(deep.getType(), MExpression::TypeInvalid);

    MSimplificationOptions unlimited;
    MExpression fine = e("sin(sin(sin(sin(x))))");
    fine.simplify(&unlimited);
    EXPECT_TRUE(fine.isValid());
    EXPECT_EQ(unlimited.depthBudget, -1);
}

TEST(Dispatcher, EveryNodeComesBackSimplified)
{
    for (char const* in : {"[[1+1,x]]", "[sum from [i=1] to [n] of [i^2]]", "integral(x^2,x)",
                           "x+2", "comb(n,2)", "lim(x,0,x+1)", "int(x)"}) {
        MExpression x = e(in);
        x.simplify(nullptr);
        EXPECT_EQ(x.getStatus(), MExpression::StatusSimplified) << in;
    }
    MExpression bad = MExpression::invalidExp();
    bad.setStatus(MExpression::StatusUnsimplified);
    bad.simplify(nullptr);
    EXPECT_EQ(bad.getStatus(), MExpression::StatusSimplified);
    EXPECT_FALSE(bad.isValid());

    // A matrix simplifies its entries.
    MExpression m = simplified("[[1+1,x]]");
    EXPECT_TRUE(m == e("[[2,x]]"));
    // An invalid child makes its parent invalid.
    EXPECT_FALSE(simplified("sin(1/0)+x").isValid());
}

TEST(Dispatcher, AbsoluteValues)
{
    struct Case
    {
        char const* in;
        char const* want;
    };
    Case const cases[] = {
        {"abs(-3)", "3"},
        {"abs(x^2)", "xx"},
        {"abs(abs(x))", "|x|"},
        {"abs(x-5)", "|(x - 5)|"},
        {"abs(2-5)", "3"},
        {"abs(1-sqrt(2))", "-1 + root(2, 2)"},
    };
    for (auto const& c : cases) {
        MExpression const x = simplified(c.in);
        EXPECT_EQ(text(x), c.want) << c.in;
    }
}

TEST(Dispatcher, NotationNodes)
{
    MExpression derivative = simplified("leibniz(10,x^3,x)");
    EXPECT_EQ(derivative.getType(), MExpression::TypeLeibniz);
    EXPECT_EQ(simplified("leibniz(0,x^3,x)").getType(), MExpression::TypeLeibniz);

    MExpression n = simplified("magnitude(vector(3,4))");
    double length = 0;
    EXPECT_NE(n.getType(), MExpression::TypeNorm);
    EXPECT_TRUE(n.asDecimal(length, 0, 0));
    EXPECT_DOUBLE_EQ(length, 5.0);
    EXPECT_EQ(simplified("magnitude(v)").getType(), MExpression::TypeNorm);

    EXPECT_TRUE(simplified("int(2.5)") == e("2"));
    EXPECT_TRUE(simplified("int(int(x))") == e("int(x)"));
    EXPECT_TRUE(simplified("factorial(4)") == e("24"));
    EXPECT_TRUE(simplified("comb(5,2)") == e("10"));
    EXPECT_TRUE(simplified("perm(5,2)") == e("20"));
}

TEST(Dispatcher, GreatestIntegerAndCountingNodesSimplifyAndFactorAlike)
{
    for (char const* text : {"int(2.5)", "int(int(x))", "int(x+1)", "factorial(4)", "comb(5,2)",
                             "perm(5,2)", "perm(n,2)", "factorial(x+x)"}) {
        SCOPED_TRACE(text);
        MExpression s(text);
        MSimplificationOptions options;
        s.simplify(&options);
        MExpression f(text);
        f.factor(&options);
        EXPECT_STREQ(f.print().data(), s.print().data());
    }
    // A greatest-integer node whose argument is missing stays as it is.
    for (bool factoring : {false, true}) {
        SCOPED_TRACE(factoring);
        MExpression g(MExpression::TypeGreatestInt, nullptr);
        g.m_Children.append(nullptr);
        MSimplificationOptions options;
        if (factoring)
            g.factorGreatestInteger(&options);
        else
            g.simplifyGreatestInteger(&options);
        EXPECT_EQ(g.getType(), MExpression::TypeGreatestInt);
        EXPECT_EQ(g.numChildren(), 1);
    }
}

TEST(Dispatcher, Logarithms)
{
    for (char const* in : {"log(1,5)", "log(-2,5)", "log(3,-1)", "log(0,5)", "log(3,0)"})
        EXPECT_FALSE(simplified(in).isValid()) << in;
    struct Case
    {
        char const* in;
        char const* want;
    };
    Case const cases[] = {
        {"log(7,1)", "0"},  {"log(2,8)", "3"},  {"log(x,x)", "1"},
        {"log(10,1000)", "3"}, {"log(x,x^3)", "3"}, {"ln(e^2)", "2"},
    };
    for (auto const& c : cases)
        EXPECT_TRUE(simplified(c.in) == e(c.want)) << c.in << " gave " << text(simplified(c.in));
    EXPECT_EQ(simplified("log(2,5)").getType(), MExpression::TypeLog);

    // Powers are found through products, quotients, powers and roots; a
    // plain number is no power of another here (the term test refuses it,
    // and log(2, 8) comes out by value instead).
    struct Power
    {
        char const* in;
        char const* base;
        char const* exponent;
    };
    Power const powers[] = {
        {"x^3*x", "x", "4"},     {"(x^2)^3", "x", "6"},
        {"x^5/x^2", "x", "3"}, {"sqrt(x^3)", "x", "3/2"}, {"1", "x", "0"},
    };
    for (auto const& p : powers) {
        MExpression k;
        ASSERT_TRUE(e(p.in).isPowerOf(e(p.base), k)) << p.in;
        EXPECT_TRUE(k == e(p.exponent)) << p.in << " gave " << text(k);
    }
    MExpression k;
    ASSERT_TRUE(MExpression(MTerm("8xxxxxx")).isPowerOf(MExpression(MTerm("2xx")), k));
    EXPECT_TRUE(k == e("3"));
    EXPECT_FALSE(e("8").isPowerOf(e("2"), k));
    EXPECT_FALSE(e("x^2+x").isPowerOf(e("x"), k));
    EXPECT_FALSE(e("x*y").isPowerOf(e("x"), k));
}

TEST(Dispatcher, ChildMatching)
{
    EXPECT_FALSE(checkChildrenMatch(e("x+x+y"), e("x+y+y")));
    EXPECT_TRUE(checkChildrenMatch(e("x+y+x"), e("x+x+y")));
    EXPECT_FALSE(checkChildrenMatch(e("x+y"), e("x+y+0")));
    EXPECT_TRUE(checkChildrenMatchWithSameOrder(e("x+y"), e("x+y")));
    EXPECT_FALSE(checkChildrenMatchWithSameOrder(e("x+y"), e("y+x")));

    MExpression const left = e("lim(x,0,1/x,-1)");
    MExpression const right = e("lim(x,0,1/x,1)");
    MExpression const both = e("lim(x,0,1/x)");
    MExpression bothWithSide = both;
    bothWithSide.m_Children.append(new MExpression(0L));
    EXPECT_FALSE(limitsAreOfSameType(left, both));
    EXPECT_FALSE(limitsAreOfSameType(left, right));
    EXPECT_TRUE(limitsAreOfSameType(left, left));
    EXPECT_TRUE(limitsAreOfSameType(both, bothWithSide));
    EXPECT_FALSE(limitsAreOfSameType(both, e("x")));

    MExpression const g = greatestInt(e("x"));
    EXPECT_EQ(g.getType(), MExpression::TypeGreatestInt);
    EXPECT_EQ(g.getStatus(), MExpression::StatusUnsimplified);
}
