// Equations, inequalities, approximations and real intervals: text forms,
// relation codes, truth tests, hashing and archive records.
#include <gtest/gtest.h>

#include "math/objects/MApproximation.h"
#include "math/objects/MEquation.h"
#include "math/objects/MInequality.h"
#include "math/objects/MSolutionSet.h"
#include "common/MathTestUtil.h"

namespace {

MExpression e(char const* text)
{
    MExpression x(text);
    x.simplifyExpression(605, nullptr, 0);
    return x;
}

std::string str(CString const& s)
{
    return s.data();
}

} // namespace

TEST(RealInterval, ContainsAndPrint)
{
    MRealInterval half(0, 1, 360, 0);
    EXPECT_TRUE(half.contains(0));
    EXPECT_TRUE(half.contains(359.9));
    EXPECT_FALSE(half.contains(360));
    EXPECT_FALSE(half.contains(360 - 1e-14));
    EXPECT_FALSE(half.contains(-0.1));
    EXPECT_EQ(str(half.print()), "[0, 360)");
    half.set(-1.5, 2, 0, 1);
    EXPECT_EQ(str(half.print()), "(-1.5, 2]");
    EXPECT_FALSE(half.contains(-1.5));
    EXPECT_TRUE(half.contains(2));
    EXPECT_FALSE(half.boundsAreEqual());
    EXPECT_TRUE(MRealInterval(3, 1, 3, 1).boundsAreEqual());
}

TEST(Equation, TextFormSplitsAtTheOneTopLevelEquals)
{
    struct Case
    {
        char const* text;
        char const* left;
        char const* right;
    };
    Case const cases[] = {
        {"2x + 1 = 7", "2x + 1", "7"},
        {"f(x = 1) = 3", nullptr, nullptr},
        {"2x = 4 = 8", "0", "0"},
        {"x + 1", "0", "0"},
        {"\"a=b\" = 3", nullptr, nullptr},
    };
    for (Case const& c : cases) {
        MEquation const eq(c.text);
        if (c.left) {
            EXPECT_TRUE(eq.m_Left == e(c.left)) << c.text << ": " << eq.print().data();
            EXPECT_TRUE(eq.m_Right == e(c.right)) << c.text;
        } else {
            // The "=" inside parentheses or quotes does not split: the right
            // side is 3.
            EXPECT_TRUE(eq.m_Right == e("3")) << c.text << ": " << eq.print().data();
        }
    }
    EXPECT_EQ(str(MEquation(e("x"), e("3")).print()), "x = 3");
}

TEST(Equation, SignatureIgnoresTheSidesOrderAndArchiveIsExact)
{
    MEquation a(e("x + 1"), e("2"));
    MEquation b(e("2"), e("x + 1"));
    EXPECT_EQ(a.getSignature(), b.getSignature());
    EXPECT_FALSE(a == b);

    QByteArray const expected = le32({1}) + storeBytes(a.m_Left) + storeBytes(a.m_Right);
    EXPECT_EQ(storeBytes(a), expected);
    MEquation back;
    loadBytes(storeBytes(a), back);
    EXPECT_TRUE(back == a);
    EXPECT_ANY_THROW(loadBytes(le32({2}) + storeBytes(a.m_Left) + storeBytes(a.m_Right), back));
    EXPECT_EQ(str(a.getForMathJaxInsideMathOnly(MMathJax::AsciiMath)), "x+1=2");
}

TEST(Inequality, TextFormReadsTheFirstRelation)
{
    struct Case
    {
        char const* text;
        char const* left;
        int code;
        char const* right;
    };
    Case const cases[] = {
        {"x >= 3", "x", 70, "3"},     {"3<>x", "3", 100, "x"},     {"-x<2", "-x", 40, "2"},
        {"2x > 1", "2x", 50, "1"},    {"x <= 4y", "x", 60, "4y"},  {"x = 3", "0", 60, "0"},
        {"x", "0", 60, "0"},          {"<5", "0", 60, "0"},        {"x!=3", "0", 60, "0"},
    };
    for (Case const& c : cases) {
        MInequality const q(c.text);
        EXPECT_EQ(q.getRelationCode(), c.code) << c.text;
        EXPECT_TRUE(q.m_Left == e(c.left)) << c.text << ": " << q.print().data();
        EXPECT_TRUE(q.m_Right == e(c.right)) << c.text << ": " << q.print().data();
    }
}

TEST(Inequality, CodesSymbolsAndTextForms)
{
    struct Case
    {
        int code;
        char const* print;
        char const* edit;
        char const* symbol;
        char const* tex;
        char const* ascii;
    };
    Case const cases[] = {
        {40, "x < 3", "<", "<", "x\\lt3", "xlt3"},
        {50, "x > 3", ">", ">", "x>3", "x>3"},
        {60, "x <= 3", "<=", "<=", "x\\le3", "xlt=3"},
        {70, "x >= 3", ">=", ">=", "x\\ge3", "x>=3"},
        {100, "x <> 3", "<>", "<>", "x\\ne3", "x!=3"},
        {80, "Error with type.", "?", "!!", "", ""},
    };
    for (Case const& c : cases) {
        MInequality q(e("x"), c.code, e("3"));
        EXPECT_EQ(str(q.print()), c.print) << c.code;
        EXPECT_EQ(str(getInequalitySymbolAsText(c.code)), c.edit) << c.code;
        EXPECT_EQ(str(q.getRelationSymbol()), c.symbol) << c.code;
        EXPECT_EQ(q.canGetForMathJax(MMathJax::TeX), c.code != 80);
        if (c.code != 80) {
            EXPECT_EQ(str(q.getForMathJaxInsideMathOnly(MMathJax::TeX)), c.tex) << c.code;
            EXPECT_EQ(str(q.getForMathJaxInsideMathOnly(MMathJax::AsciiMath)), c.ascii) << c.code;
        }
    }
    EXPECT_EQ(MInequality(e("x"), 55, e("3")).getRelationCode(), 80);
    EXPECT_EQ(MInequality(e("x"), 80, e("3")).getSignature(), 0xFFFFFFFFu);
    MInequality odd;
    odd.m_nRelation = 56;
    EXPECT_EQ(str(odd.getRelationSymbol()), "??");
    EXPECT_EQ(str(odd.print()), "Error with type.");
    EXPECT_EQ(odd.getSignature(), 99u);
    EXPECT_EQ(getInequalitySymbol(60), QString(QChar(0x2264)));
    EXPECT_EQ(getInequalitySymbol(100), QString(QChar(0x2260)));
    EXPECT_EQ(getInequalitySymbol(80), QStringLiteral("?"));
}

TEST(Inequality, FlippingAndCodeChanges)
{
    MInequality q(e("a"), 40, e("b"));
    MInequality mirror = q;
    mirror.flipInequality();
    EXPECT_EQ(mirror.getRelationCode(), 50);
    EXPECT_TRUE(mirror.m_Left == e("b"));
    EXPECT_EQ(q.getSignature(), mirror.getSignature());
    EXPECT_FALSE(q == mirror);
    MInequality atMost(e("a"), 60, e("b"));
    MInequality atLeast(e("b"), 70, e("a"));
    EXPECT_EQ(atMost.getSignature(), atLeast.getSignature());

    q.setRelationCode(100);
    EXPECT_EQ(q.getRelationCode(), 40);
    q.setRelationCode(70);
    EXPECT_EQ(q.getRelationCode(), 70);
    q.flipSymbol();
    EXPECT_EQ(q.getRelationCode(), 60);

    MInequality ne(e("a"), 100, e("b"));
    ne.flipInequality();
    EXPECT_EQ(ne.getRelationCode(), 100);
    EXPECT_TRUE(ne.m_Left == e("b"));

    int side = 7;
    EXPECT_EQ(MInequality(e("y"), 60, e("x")).getShadingRegion(side), 1);
    EXPECT_EQ(side, 1);
    EXPECT_EQ(MInequality(e("y"), 50, e("x")).getShadingRegion(side), 1);
    EXPECT_EQ(side, 0);
    side = 7;
    EXPECT_EQ(MInequality(e("y"), 100, e("x")).getShadingRegion(side), 0);
    EXPECT_EQ(side, 7);
}

TEST(Inequality, TruthTestsAndSolutionTypes)
{
    MExpression const x = e("x");
    EXPECT_TRUE(MInequality("x <= 2").isSolution(e("2"), x));
    EXPECT_FALSE(MInequality("x < 2").isSolution(e("2"), x));
    EXPECT_TRUE(MInequality("x < 2").isEdge(e("2"), x));
    EXPECT_TRUE(MInequality("x < 2").isSolution(e("1.5"), x));
    EXPECT_TRUE(MInequality("2x > 3").isSolution(e("2"), x));
    EXPECT_FALSE(MInequality("x <> 2").isSolution(e("2"), x));
    EXPECT_TRUE(MInequality("x >= 2").isSolution(e("7/3"), x));

    struct Case
    {
        char const* text;
        int type;
    };
    Case const cases[] = {{"3 < 5", 2}, {"5 < 3", 1}, {"2 <> 2", 1}, {"2 <> 3", 2},
                          {"x < 1", 0}, {"3 >= 3", 2}, {"3 > 3", 1},  {"4 <= 3", 1}};
    for (Case const& c : cases)
        EXPECT_EQ(MInequality(c.text).getSolutionType(), c.type) << c.text;
    EXPECT_EQ(MInequality(e("1"), 80, e("2")).getSolutionType(), 0);
    EXPECT_TRUE(MInequality("5 < 3").hasNoSolution());
    EXPECT_TRUE(MInequality("3 < 5").isIdentity());
}

TEST(Inequality, ArchiveRecordIsByteExact)
{
    MInequality q(e("x"), 70, e("3"));
    QByteArray const expected = le32({1}) + storeBytes(q.m_Left) + storeBytes(q.m_Right) + le32({70});
    EXPECT_EQ(storeBytes(q), expected);
    MInequality back;
    loadBytes(expected, back);
    EXPECT_TRUE(back == q);
    // The stored code is taken as it is.
    loadBytes(le32({0}) + storeBytes(q.m_Left) + storeBytes(q.m_Right) + le32({100}), back);
    EXPECT_EQ(back.getRelationCode(), 100);
    MInequality keep(e("y"), 40, e("1"));
    EXPECT_ANY_THROW(loadBytes(le32({2}) + storeBytes(q.m_Left), keep));
    EXPECT_TRUE(keep.m_Left == e("y"));
}

TEST(Approximation, TextSignatureAndArchive)
{
    MApproximation const a("x ~= 3.14");
    MApproximation const b("x =~ 3.14");
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a.m_Left == e("x"));
    EXPECT_TRUE(a.m_Right == e("3.14"));
    EXPECT_EQ(str(a.print()), str(a.m_Left.print()) + " ~= " + str(a.m_Right.print()));
    MApproximation const front("~= 3");
    EXPECT_TRUE(front.m_Left == e("0"));
    EXPECT_TRUE(front.m_Right == e("0"));

    MApproximation swapped(a.m_Right, a.m_Left);
    EXPECT_EQ(a.getSignature(), swapped.getSignature());
    // A virtual call through the equation gives the approximation's hash.
    MEquation const& asEquation = a;
    EXPECT_EQ(asEquation.getSignature(), a.getSignature());
    EXPECT_NE(a.getSignature(), MEquation(a.m_Left, a.m_Right).getSignature());

    MApproximation c = a;
    EXPECT_EQ(str(c.getForMathJaxInsideMathOnly(MMathJax::TeX)), "x\\approx3.14");
    EXPECT_EQ(str(c.getForMathJaxInsideMathOnly(MMathJax::AsciiMath)), "x~~3.14");

    MEquation& inner = c;
    QByteArray const expected = le32({1}) + storeBytes(inner);
    EXPECT_EQ(storeBytes(c), expected);
    MApproximation back;
    loadBytes(expected, back);
    EXPECT_TRUE(back == c);
    EXPECT_ANY_THROW(loadBytes(le32({2}) + storeBytes(inner), back));
}

TEST(Equation, CheckingCandidates)
{
    // A large solution that is right to the last digits stays: the sides
    // differ by 3e16 in absolute terms but agree to 14 digits.
    MSolutionSet candidates;
    candidates.addSolution(MExpression(1e10 * (1 + 1e-14)), 1);
    candidates.addSolution(MExpression(1.1e10), 1);
    MSolutionSet rejected;
    MEquation big(e("x^3"), MExpression(1e30));
    ASSERT_EQ(big.checkSolutions(candidates, rejected), 1);
    ASSERT_EQ(rejected.count(), 1);
    EXPECT_TRUE(rejected.isSolution(MExpression(1.1e10)));

    MSolutionSet four;
    four.addSolution(e("4"), 1);
    four.addSolution(e("0.5"), 1);
    MEquation root(e("root(2, x)"), e("-2"));
    ASSERT_EQ(root.checkSolutions(four, rejected), 1);
    EXPECT_EQ(rejected.count(), 2);
    MEquation half(e("2x"), e("1"));
    ASSERT_EQ(half.checkSolutions(four, rejected), 1);
    ASSERT_EQ(rejected.count(), 1);
    EXPECT_TRUE(rejected.isSolution(e("4")));

    // Two variables, or a set that is not a list, are not checked.
    EXPECT_EQ(MEquation(e("x"), e("y")).checkSolutions(four, rejected), 0);
    MSolutionSet all;
    all.setMeaning(MSolutionSet::AllReals);
    EXPECT_EQ(half.checkSolutions(all, rejected), 0);
}

TEST(Equation, SolvingForOneVariable)
{
    MEquation result;
    ASSERT_EQ(MEquation(e("3x^2 + 5x^2"), e("7")).solveFor('x', result, 600), 1);
    EXPECT_TRUE(result.m_Left == e("x^2")) << result.print().data();
    double v = 0.0;
    ASSERT_TRUE(result.m_Right.asDecimal(v, 0, 0.0));
    EXPECT_DOUBLE_EQ(v, 7.0 / 8.0);

    MEquation untouched(e("y"), e("1"));
    result = untouched;
    EXPECT_EQ(MEquation(e("x + x^2"), e("1")).solveFor('x', result, 600), 0);
    EXPECT_TRUE(result == untouched);
    EXPECT_EQ(MEquation(e("y"), e("1")).solveFor('x', result, 600), 0);

    // a / x = b / 3 cross-multiplies to b x = 3a.
    ASSERT_EQ(MEquation(e("2 / x"), e("5 / 3")).solveFor('x', result, 600), 1);
    EXPECT_TRUE(result.m_Left == e("x"));
    ASSERT_TRUE(result.m_Right.asDecimal(v, 0, 0.0));
    EXPECT_DOUBLE_EQ(v, 6.0 / 5.0);
}
