#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "common/MathTestUtil.h"
#include "foundation/MException.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "math/numbers/MTerm.h"

namespace {

// "frac 3/4 | x^2 y": the coefficient, then each variable in stored order.
std::string dump(MTerm const& t)
{
    std::string out = describe(t.getCoef());
    MVariableList const& list = t.getVarList();
    if (list.count(0, 0) > 0)
        out += " |";
    for (int i = 0; i < list.count(0, 0); ++i) {
        out += " ";
        out += list[i].print().data();
    }
    return out;
}

MTerm simplified(MTerm t)
{
    t.simplify(604);
    return t;
}

MTerm term(char const* text)
{
    MTerm t;
    EXPECT_TRUE(t.parse(text)) << text;
    return t;
}

} // namespace

TEST(TermParse, ReadsEveryForm)
{
    struct Row
    {
        char const* text;
        char const* parsed;
    };
    Row const rows[] = {
        {"-", "int -1"},
        {".", "int 1"},
        {"3.", "int 3"},
        {".25", "dec 0.25"},
        {"-.5", "dec -0.5"},
        {"007", "int 7"},
        {"-0", "int 0"},
        {"2.5", "dec 2.5"},
        {"3000000000", "dec 3000000000"},
        {"x", "int 1 | x"},
        {"-x", "int -1 | x"},
        {"2xy", "int 2 | x y"},
        {"2xx", "int 2 | x x"},
        {"3.x", "int 3 | x"},
        {"Ab", "int 1 | A b"},
        {"PI", "int 1 | PI"},
        {"Pi", "int 1 | PI"},
        {"pi", "int 1 | PI"},
        {"pix", "int 1 | p i x"},
        {"xpi", "int 1 | x p i"},
        {"2theta", "int 2 | THETA"},
        {"pi+1", "int 1 | PI"},
        {"xi", "int 1 | XI"},
        {"raisedellipsis", "int 1 | RAISEDELLIPSIS"},
        {"-4.5DEGREES", "dec -4.5 | DEGREES"},
        {"capdelta", "int 1 | CAPDELTA"},
        {"3i", "int 3 | i"},
    };
    for (Row const& r : rows) {
        MTerm t(99L);
        ASSERT_TRUE(t.parse(r.text)) << r.text;
        EXPECT_EQ(dump(t), r.parsed) << r.text;
        EXPECT_EQ(t.getStatus(), MTerm::StatusUnsimplified) << r.text;
    }
    EXPECT_EQ(dump(simplified(term("2xx"))), "int 2 | x^2");
    EXPECT_EQ(dump(simplified(term("3i"))), "int 3i");
    EXPECT_EQ(dump(MTerm("4ab")), "int 4 | a b");
}

// A decimal reads as the double nearest to it, as the C library reads it,
// so a decimal's editable text reads back to the same value.
TEST(TermParse, DecimalsReadAsTheNearestDouble)
{
    for (char const* text : {"62.122", "42.85", "0.1", "2.675", "62.12200000000001", "1234567.891",
                             "0.000123", "-44.1"}) {
        MTerm t(99L);
        ASSERT_TRUE(t.parse(text)) << text;
        EXPECT_EQ(t.getCoef().asDecimal(), std::strtod(text, nullptr)) << text;
    }
}

TEST(TermParse, MalformedTextFails)
{
    char const* const bad[] = {
        "", "2x+1", "2/3", "x^2", "2 x", " x", "x ", "--x", "x-", "+x", "x_", "x_[", "x_[n",
        "_", "[x]", "x\"", "\xC3\xA9", "3\xE9",
    };
    for (char const* text : bad) {
        MTerm t;
        EXPECT_FALSE(t.parse(text)) << text;
        MTerm fromText(text);
        EXPECT_EQ(dump(fromText), "int 0") << text;
        EXPECT_EQ(fromText.getStatus(), MTerm::StatusSimplified) << text;
    }
    MTerm t;
    EXPECT_FALSE(t.parse(nullptr));
    // A long digit run overflows the double, never the parser.
    std::string digits(400, '9');
    EXPECT_TRUE(t.parse(digits.c_str()));
    EXPECT_EQ(t.getCoef().getType(), MNumber::TypeDecimal);
    // A term parsed over another starts afresh.
    MTerm over = term("3y");
    ASSERT_TRUE(over.parse("x"));
    EXPECT_EQ(dump(over), "int 1 | x");
}

TEST(TermParse, ReadsEverySubscriptForm)
{
    // Each variable prints as letter, "_" and the subscript's own text; the
    // term's text writes it back in the term syntax, which reads the same.
    struct Row
    {
        char const* text;
        char const* parsed;
        int kind;   // of the first variable's subscript
        char const* printed;
    };
    Row const rows[] = {
        {"x2", "int 1 | x_2", MMathObject::Expression, "x2"},
        {"3x2", "int 3 | x_2", MMathObject::Expression, "3x2"},
        {"x12y", "int 1 | x_12 y", MMathObject::Expression, "x12*y"},
        {"x1y", "int 1 | x_1 y", MMathObject::Expression, "x1*y"},
        {"pi2", "int 1 | PI_2", MMathObject::Expression, "PI2"},
        {"pi2x", "int 1 | PI_2", MMathObject::Expression, "PI2"},   // the x is not read
        {"1e5", "int 1 | e_5", MMathObject::Expression, "e5"},
        {"x_1", "int 1 | x_1", MMathObject::Expression, "x1"},
        {"-x_n", "int -1 | x_n", MMathObject::Expression, "-x_n"},
        {"x_n+1", "int 1 | x_n + 1", MMathObject::Expression, "x_[ n + 1 ]"},
        {"x_[n+1]", "int 1 | x_n + 1", MMathObject::Expression, "x_[ n + 1 ]"},
        {"x_[n-1]y", "int 1 | x_n - 1 y", MMathObject::Expression, "x_[ n - 1 ]*y"},
        {"x_[-2]", "int 1 | x_-2", MMathObject::Expression, "x_[ -2 ]"},
        {"x_[a_1]", "int 1 | x_a1", MMathObject::Expression, "x_a1"},
        {"x_\"max\"", "int 1 | x_max", MMathObject::Text, "x_\"max\""},
        {"2x_\"a+b\"y", "int 2 | x_a+b y", MMathObject::Text, "2x_\"a+b\"*y"},
    };
    for (Row const& r : rows) {
        MTerm t(99L);
        ASSERT_TRUE(t.parse(r.text)) << r.text;
        EXPECT_EQ(dump(t), r.parsed) << r.text;
        ASSERT_NE(t.getVarList()[0].m_pSubscript, nullptr) << r.text;
        EXPECT_EQ(t.getVarList()[0].m_pSubscript->getKind(), r.kind) << r.text;
        EXPECT_STREQ(t.print().data(), r.printed) << r.text;
        // The printed text reads back as the same term (as a product where
        // it needs a "*").
        MExpression const back(t.print().data());
        EXPECT_TRUE(back == MExpression(t)) << r.text;
    }
    // x1 and x are different variables; x1 twice is x1 squared.
    EXPECT_EQ(dump(simplified(term("x1xx1"))), "int 1 | x_1^2 x");
    EXPECT_FALSE(term("x1") == term("x"));
    EXPECT_FALSE(term("x1") == term("x2"));
    EXPECT_TRUE(term("x1") == term("x_[1]"));

    // Broken forms fail; so does a subscript that is no valid expression,
    // rather than hide an error inside a valid-looking term.
    for (char const* text : {"x_[", "x_[n", "x_\"", "x_\"ab", "x_[sin()]", "x_[[]]"}) {
        MTerm t;
        EXPECT_FALSE(t.parse(text)) << text;
    }
    MVar v('x', 1, nullptr);
    int position = 0;
    EXPECT_TRUE(MTerm::parseSubscript(CString("xy"), position, v));
    EXPECT_EQ(position, 0);
    EXPECT_TRUE(MTerm::parseSubscript(CString("x"), position, v));
    EXPECT_TRUE(MTerm::parseSubscript(CString("x_"), position, v));
    EXPECT_EQ(position, 0);
    EXPECT_TRUE(MTerm::parseSubscript(CString("x+"), position, v));
    EXPECT_EQ(v.m_pSubscript, nullptr);
    // Reading over a subscripted variable removes its old subscript first.
    EXPECT_TRUE(MTerm::parseSubscript(CString("x12+"), position, v));
    EXPECT_EQ(position, 2);
    EXPECT_STREQ(v.print().data(), "x_12");
    position = 0;
    EXPECT_TRUE(MTerm::parseSubscript(CString("xy"), position, v));
    EXPECT_EQ(v.m_pSubscript, nullptr);
    EXPECT_TRUE(MTerm::parseSubscript(CString("x_\"k\"z"), position, v));
    EXPECT_EQ(position, 4);
}

TEST(Term, SubstitutionReachesSubscripts)
{
    // n = 3 in 2 y x_n: only the subscript holds n. (In x_ny the subscript
    // would be the whole rest, ny.)
    MExpression r = term("2yx_n").substitute('n', MExpression(3), 1);
    r.simplifyExpression(600, nullptr, 0);
    EXPECT_STREQ(r.print().data(), "2yx3");
    // x_1 is not the letter x: substituting x leaves it.
    r = term("xx_1").substitute('x', MExpression(5), 1);
    r.simplifyExpression(600, nullptr, 0);
    EXPECT_STREQ(r.print().data(), "5x1");
    // The subscripts' expressions are what a term is made of.
    MTerm const t = term("a_[n+1]b_\"k\"c2");
    QList<MExpression*> const inner = t.collectExpressions();
    ASSERT_EQ(inner.size(), 2);
    EXPECT_STREQ(inner[0]->print().data(), "n + 1");
    EXPECT_STREQ(inner[1]->print().data(), "2");
    EXPECT_EQ(MExpression(t).digitsInLongestNumber(), 1);
    EXPECT_EQ(term("x_[12.25]").numDecimalPlaces(), 2);
}

TEST(TermParse, SpecialNamesAndCaseFreeCompare)
{
    MVar v;
    int length = 0;
    EXPECT_TRUE(MTerm::parseSpecialVariable("OmegaX", v, length));
    EXPECT_EQ(v.m_cLetter, 25);
    EXPECT_EQ(v.m_nPower, 1);
    EXPECT_EQ(length, 5);
    EXPECT_TRUE(MTerm::parseSpecialVariable("box", v, length));
    EXPECT_EQ(v.m_cLetter, 31);
    EXPECT_FALSE(MTerm::parseSpecialVariable("p", v, length));
    EXPECT_FALSE(MTerm::parseSpecialVariable("", v, length));

    EXPECT_EQ(dvStrniCmp("PI", "pi", 2), 0);
    EXPECT_EQ(dvStrniCmp("ab", "ab", 50), 0);
    EXPECT_LT(dvStrniCmp("ab", "ac", 2), 0);
    EXPECT_GT(dvStrniCmp("B", "a", 1), 0);
    EXPECT_EQ(dvStrniCmp("ab", "ac", 1), 0);
    EXPECT_EQ(dvStrniCmp("x", "y", 0), 0);
    EXPECT_EQ(dvStrniCmp(nullptr, "a", 1), 1);
    EXPECT_EQ(dvStrniCmp("a", nullptr, 1), -1);
    EXPECT_EQ(dvStrniCmp(nullptr, nullptr, 1), 0);
    EXPECT_LT(dvStrniCmp("a", "ab", 3), 0);
}

TEST(Term, ConstructorsAndStatus)
{
    struct Row
    {
        MTerm t;
        char const* parts;
        int status;
    };
    MVar const x2('x', 2, nullptr);
    MVar const i1('i', 1, nullptr);
    Row const rows[] = {
        {MTerm(), "int 0", 40},
        {MTerm(7L), "int 7", 40},
        {MTerm(MNumber(1L, 2L, 0, 0)), "frac 1/2", 45},
        {MTerm(MNumber(3L, 1)), "int 3i", 40},
        {MTerm(x2), "int 1 | x^2", 45},
        {MTerm(MNumber(3L, 0), x2), "int 3 | x^2", 40},
        {MTerm(MNumber(3L, 0), i1), "int 3 | i", 45},
        {MTerm(MNumber(0.5, 0), x2), "dec 0.5 | x^2", 45},
        {MTerm('y', 3), "int 1 | y^3", 40},
        {MTerm('i', 1), "int 0", 40},
        {MTerm('3', 1), "int 0", 40},
        {MTerm(1, 2, 3L), "int 3 | PI^2", 40},
        {MTerm(32, 1, 3L), "int 0", 40},
        {MTerm(0, 1, 3L), "int 0", 40},
        {MTerm(MNumber(2L, 0), 1, "xy2z"), "int 2i | x y", 45},
        {MTerm(MNumber(2L, 0), 0, nullptr), "int 2", 45},
    };
    for (Row const& r : rows) {
        EXPECT_EQ(dump(r.t), r.parts);
        EXPECT_EQ(r.t.getStatus(), r.status) << r.parts;
        EXPECT_FALSE(r.t.isSizeCached());
    }
    MTerm t = term("3xy");
    t.makeDefaultTerm();
    EXPECT_EQ(dump(t), "int 0");
    EXPECT_EQ(t.getStatus(), 40);
}

TEST(Term, PlainText)
{
    EXPECT_EQ(MTerm(1L).print(), CString("1"));
    EXPECT_EQ(MTerm(-1L).print(), CString("-1"));
    EXPECT_EQ(term("x").print(), CString("x"));
    EXPECT_EQ(term("-x").print(), CString("-x"));
    EXPECT_EQ(term("2xy").print(), CString("2xy"));
    EXPECT_EQ(term("2.5pi").print(), CString("2.5PI"));
    EXPECT_EQ(MTerm(MNumber(3L, 4L, 0, 0), MVar('x', 2, nullptr)).print(), CString("3/4xx"));
    EXPECT_EQ(MTerm(MNumber(1L, 1), MVar('x', 1, nullptr)).print(), CString("ix"));
    EXPECT_EQ(g_TermVar_i.print(), CString("i"));
    EXPECT_EQ(term("-5").getManualEditFormat(), CString("-5"));
}

TEST(Term, SimplifyFoldsPowersOfI)
{
    struct Row
    {
        MTerm t;
        char const* result;
    };
    auto threeTimesI = [](long p) { return MTerm(MNumber(3L, 0), MVar('i', p, nullptr)); };
    Row const rows[] = {
        {threeTimesI(1), "int 3i"},
        {threeTimesI(2), "int -3"},
        {threeTimesI(3), "int -3i"},
        {threeTimesI(4), "int 3"},
        {threeTimesI(-1), "int 3 | i^-1"},
        {MTerm(MNumber(2L, 1), MVar('i', 1, nullptr)), "int -2"},
        {term("0xy"), "int 0"},
        {MTerm(MNumber(6L, 4L, 0, 0), MVar('x', 0, nullptr)), "frac 3/2"},
        {term("2ixi"), "int -2 | x"},
    };
    for (Row const& r : rows) {
        MTerm t = r.t;
        t.simplify(604);
        EXPECT_EQ(dump(t), r.result);
        EXPECT_EQ(t.getStatus(), 40);
    }
}

TEST(Term, ProductsSumsAndComparison)
{
    MTerm x = term("x");
    x *= MTerm(0L);
    EXPECT_EQ(dump(x), "int 0");
    EXPECT_EQ(x.getStatus(), 40);

    MTerm p = term("2xy");
    p *= term("3ix");
    EXPECT_EQ(dump(p), "int 6i | x^2 y");
    EXPECT_EQ(dump(term("2x") * term("x")), "int 2 | x^2");
    EXPECT_EQ(dump(-term("2x")), "int -2 | x");
    MTerm sq = term("3x");
    sq *= sq;
    EXPECT_EQ(dump(sq), "int 9 | x^2");

    MTerm c;
    EXPECT_TRUE(add(term("2x"), term("-5x"), c));
    EXPECT_EQ(dump(c), "int -3 | x");
    EXPECT_TRUE(subtract(term("2x"), term("-5x"), c));
    EXPECT_EQ(dump(c), "int 7 | x");
    EXPECT_TRUE(add(term("2x"), term("-2x"), c));
    EXPECT_EQ(dump(c), "int 0");
    MTerm untouched(42L);
    EXPECT_FALSE(areLike(term("2x"), term("2ix")));
    EXPECT_FALSE(add(term("2x"), term("2ix"), untouched));
    EXPECT_FALSE(add(term("2x"), term("2y"), untouched));
    EXPECT_EQ(dump(untouched), "int 42");
    EXPECT_TRUE(areLike(term("2xy"), term("7yx")));

    MTerm a = term("xx");
    MTerm b = MTerm(MNumber(3L, 0), MVar('x', 2, nullptr));
    EXPECT_TRUE(addOptimized(a, b));
    EXPECT_EQ(dump(a), "int 4 | x^2");

    EXPECT_TRUE(term("2xx") == MTerm(MNumber(2L, 0), MVar('x', 2, nullptr)));
    EXPECT_TRUE(term("yx") == term("xy"));
    EXPECT_FALSE(term("2x") == term("2y"));
    EXPECT_TRUE(term("2x") != term("2ix"));
    EXPECT_TRUE(term(".5x") == MTerm(MNumber(1L, 2L, 0, 0), MVar('x', 1, nullptr)));
}

TEST(Term, DivisionAndCommonFactors)
{
    EXPECT_TRUE(canDivide(term("6xxy"), term("3xy")));
    EXPECT_FALSE(canDivide(term("6x"), term("3y")));
    EXPECT_TRUE(canDivide(term("6x"), term("3")));

    MTerm c(42L);
    EXPECT_TRUE(divideAny(term("3x"), term("6x"), c));
    EXPECT_EQ(dump(c), "frac 1/2");
    EXPECT_FALSE(divideAny(term("6x"), term("3y"), c));
    EXPECT_EQ(dump(c), "frac 1/2");
    EXPECT_TRUE(divideAny(term("6xxy"), term("4xy"), c));
    EXPECT_EQ(dump(c), "frac 3/2 | x");
    EXPECT_TRUE(divideAny(term("6x"), term("0"), c));
    EXPECT_EQ(c.getCoef().getType(), MNumber::TypeError);

    EXPECT_FALSE(dividesEvenly(term("3x"), term("6x")));
    EXPECT_TRUE(dividesEvenly(term("6x"), term("3x")));
    EXPECT_TRUE(dividesEvenly(term("6x"), term("-3x")));
    EXPECT_TRUE(dividesEvenly(term("6x"), term(".7")));
    EXPECT_FALSE(dividesEvenly(term("6x"), term(".7y")));
    EXPECT_TRUE(divideEvenly(term("6xx"), term("-3x"), c));
    EXPECT_EQ(dump(c), "int -2 | x");

    MTerm g = GCF(term("-6xxy"), term("4xyyy"));
    EXPECT_EQ(dump(g), "int 2 | x y");
    EXPECT_EQ(dump(GCF(term("-6x"), term("-9x"))), "int 3 | x");
    EXPECT_EQ(dump(GCF(term("5x"), term("7y"))), "int 1");

    MTerm a = term("6xxy");
    MTerm b = term("-4xz");
    cancelGCF(a, b);
    EXPECT_EQ(dump(a), "int -3 | x y");
    EXPECT_EQ(dump(b), "int 2 | z");
}

TEST(Term, PartsAndQueries)
{
    MTerm t = MTerm(MNumber(3L, 0), MVar('x', 2, nullptr));
    t *= MTerm('e', 1);
    t *= MTerm(1, 1, 1L);
    EXPECT_EQ(dump(t.getVarPart(0, 0)), "int 1 | x^2 e PI");
    EXPECT_EQ(dump(t.getVarPart(1, 1)), "int 1 | x^2");
    EXPECT_EQ(dump(t.getNonVarPart(0, 0)), "int 3 | PI e");
    EXPECT_EQ(dump(t.getNonVarPart(1, 0)), "int 3 | e");
    EXPECT_EQ(dump(t.getRadicalPart()), "int 1");
    EXPECT_FALSE(t.isRational(0));
    EXPECT_TRUE(t.isRational(1));
    EXPECT_FALSE(term("2i").isRational(1));
    EXPECT_EQ(t.size(), 4);
    EXPECT_EQ(MTerm(1L).size(), 1);
    EXPECT_EQ(term("x").size(), 1);
    EXPECT_EQ(t.getDegree(0), 4);
    EXPECT_EQ(t.getDegree(1), 3);
    EXPECT_EQ(t.getPower('x'), 2);
    EXPECT_EQ(t.getPower('q'), 0);
    EXPECT_EQ(t.countVars(1, 1), 1);
    EXPECT_FALSE(t.isNumber(1, 0));
    EXPECT_TRUE(term("3e").isNumber(0, 1));
    EXPECT_FALSE(term("3e").isNumber(1, 0));
    EXPECT_TRUE(MTerm(1, 1, 3L).isNumber(1, 0));
    EXPECT_TRUE(term("3i").isImaginary());
    EXPECT_FALSE(term("3ii").isImaginary());
    EXPECT_TRUE(g_TermVar_i.hasAnyVars(1));
    EXPECT_FALSE(g_TermVar_i.hasAnyVars(0));

    long n = 0;
    MTerm seven(MNumber(14L, 2L, 0, 0));
    EXPECT_TRUE(seven.isInteger(n) == false);   // a fraction kind, as stored
    MTerm eight(8L);
    EXPECT_TRUE(eight.isInteger(n));
    EXPECT_EQ(n, 8);
    EXPECT_TRUE(MTerm(-3L).isValueUnsimplified(-3));
    EXPECT_FALSE(term("-3x").isValueUnsimplified(-3));

    MTerm r;
    EXPECT_TRUE(term("5xxxxyy").getRoot(2, r));
    EXPECT_EQ(dump(simplified(r)), "int 1 | x^2 y");
    EXPECT_FALSE(term("xxx").getRoot(2, r));
    EXPECT_TRUE(term("12").canReduceRoot(2));
    EXPECT_TRUE(term("3xx").canReduceRoot(2));
    EXPECT_FALSE(term("3x").canReduceRoot(2));

    MTerm nn = term("-4xx");
    EXPECT_FALSE(nn.isNonNegative());
    EXPECT_TRUE(term("4xxyy").isNonNegative());
    EXPECT_FALSE(term("4ixx").isNonNegative());

    MTerm m = term("3xyyy");
    EXPECT_EQ(m.getMaxPower(0), 'x');   // as stored: the repeated y is not merged
    m.simplify(604);
    EXPECT_EQ(m.getMaxPower(0), 'y');
    MVar top;
    EXPECT_TRUE(m.getMaxPowerEx(top, 0));
    EXPECT_EQ(top.m_nPower, 3);
    double value = 0;
    EXPECT_EQ(m.getMaxValue(value), 3.0);
    EXPECT_EQ(term("-7.5x").getMaxValue(value), 7.5);

    MTerm s = term("2xy");
    EXPECT_TRUE(s.setPower('y', 0));
    EXPECT_EQ(dump(s), "int 2 | x");
    EXPECT_TRUE(s.deleteVar('x'));
    EXPECT_FALSE(s.deleteVar('x'));
    int count = 0;
    MVar* vars = term("xxxy").getVarsEx(count, 0);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(vars[0].m_nPower, 1);
    delete[] vars;
    vars = term("xxxy").getVarsEx(count, 1);
    EXPECT_EQ(vars[0].m_nPower, 3);
    delete[] vars;
    EXPECT_EQ(term("5").getVarsEx(count, 1), nullptr);

    MTerm coef = simplified(term("-3ix"));
    coef.makeNumInCoefOne();
    EXPECT_EQ(dump(coef), "int i | x");
    coef = term("-3x");
    coef.setStatus(1);
    coef.eliminateAllButRealCoef();
    EXPECT_EQ(dump(coef), "int -3");
    EXPECT_EQ(coef.getStatus(), 45);
}

TEST(Term, TermLogarithm)
{
    struct Row
    {
        MTerm x, b;
        int k;
        char const* rest;
    };
    Row const rows[] = {
        {term("8yyyyyy"), term("2yy"), 3, "int 1"},
        {term("8yyy"), term("2yy"), 1, "int 4 | y"},
        {term("16"), term("2"), 4, "int 1"},
        {term("24"), term("2"), 3, "int 3"},
        {term("7"), term("2"), 0, "int 7"},
        {term("3"), term("9"), 0, "int 3"},
        {term("5x"), term("y"), 0, "int 5 | x"},
        {term("5"), term("y"), 0, "int 5"},
        {term(".25"), term(".5"), 2, "int 1"},
        {term(".4"), term("2.5"), 0, "dec 0.4"},
        {term("16"), term("2i"), 4, "int 1"},
        {term("8"), term("2i"), 0, "int 8"},
        {term("2i"), term("2i"), 1, "int 1"},
        {term("xxx"), term("x"), 3, "int 1"},
    };
    for (Row const& r : rows) {
        MTerm x = r.x;
        EXPECT_EQ(doTermLog(x, r.b), r.k) << r.x.print().data() << " in base " << r.b.print().data();
        EXPECT_EQ(dump(simplified(x)), r.rest) << r.x.print().data();
    }
}

TEST(Term, Derivatives)
{
    struct Row
    {
        int style;
        char const* result;
    };
    Row const rows[] = {
        {0, "int 15 | x^2"}, {301, "int 15 | x^3"}, {302, "int 15 | x"},
        {303, "int 5 | x^2"}, {304, "int 10 | x^2"}, {500, "int 15 | x^2"},
    };
    for (Row const& r : rows) {
        MTerm t = MTerm(MNumber(5L, 0), MVar('x', 3, nullptr));
        t.differentiate('x', r.style);
        EXPECT_EQ(t.getStatus(), r.style == 304 ? 40 : 45) << r.style;
        EXPECT_EQ(dump(simplified(t)), r.result) << r.style;
    }
    MTerm linear = term("7x");
    linear.differentiate('x', 0);
    EXPECT_EQ(dump(simplified(linear)), "int 7");
    MTerm other = term("7y");
    other.differentiate('x', 0);
    EXPECT_EQ(dump(other), "int 0");
    EXPECT_EQ(other.getStatus(), 40);

    for (int i = 0; i < 50; ++i) {
        MTerm altered = MTerm(MNumber(5L, 0), MVar('x', 3, nullptr));
        altered.differentiate('x', 350);
        EXPECT_EQ(altered.getPower('x'), 3);
        long c = 0;
        MNumber coef = altered.getCoef();
        ASSERT_TRUE(coef.asLong(c));
        EXPECT_TRUE(c != 0 && c >= -10 && c <= 10) << c;
        MTerm constant = term("7y");
        constant.differentiate('x', 399);
        ASSERT_TRUE(constant.isInteger(c));
        EXPECT_TRUE(c != 0 && c >= -10 && c <= 10) << c;
    }
}

TEST(Term, NumericValue)
{
    double v = -1;
    EXPECT_FALSE(term("3y").asDecimal(v, 'x', 2.0));
    EXPECT_EQ(v, -1);
    EXPECT_TRUE(term("2ex").asDecimal(v, 'x', 1.5));
    EXPECT_DOUBLE_EQ(v, 2 * 2.718281828459045 * 1.5);
    EXPECT_TRUE(MTerm(1, 2, 3L).asDecimal(v, 0, 0));
    EXPECT_DOUBLE_EQ(v, 3 * 3.141592653589793 * 3.141592653589793);
    EXPECT_TRUE(term("-4").asDecimal(v, 0, 0));
    EXPECT_EQ(v, -4);
    EXPECT_FALSE(term("4x").asDecimal(v, 0, 0));
    EXPECT_FALSE(term("4i").asDecimal(v, 0, 0));
    EXPECT_TRUE(term("4ii").asDecimal(v, 0, 0));
    EXPECT_EQ(v, -4);
    // An error coefficient has no numeric value.
    MTerm err(MNumber(1L, 0L, 0, 0));
    EXPECT_FALSE(err.asDecimal(v, 0, 0));
}

TEST(Term, DigitCounts)
{
    EXPECT_EQ(term("x").numSignificantDigits(), 0);
    EXPECT_EQ(term("-x").numSignificantDigits(), 0);
    EXPECT_EQ(g_TermVar_i.numSignificantDigits(), 0);
    EXPECT_EQ(term("123x").numSignificantDigits(), 3);
    EXPECT_EQ(MTerm(MNumber(1L, 0), MVar('x', 1234, nullptr)).numSignificantDigits(), 4);
    EXPECT_EQ(term("1").numSignificantDigits(), 1);
    EXPECT_EQ(term("2.125x").numDecimalPlaces(), 3);
}

TEST(Term, SignatureIsStable)
{
    MTerm t = term("3xxy");
    t.simplify(604);
    EXPECT_EQ(t.getSignature(), 4213536562u);
    EXPECT_EQ(MTerm(1L).getSignature(), 799949082u);
    // Only powers enter the variables' part: 3a^2 b hashes like 3x^2 y.
    EXPECT_EQ(simplified(term("3aab")).getSignature(), 4213536562u);
    EXPECT_EQ(simplified(term("3xyy")).getSignature(), 4213536562u);   // order plays no part
    EXPECT_NE(simplified(term("3xyyy")).getSignature(), 4213536562u);
    EXPECT_NE(simplified(term("3ixxy")).getSignature(), 4213536562u);
}

TEST(Term, ConstantsReadFromManyThreads)
{
    EXPECT_EQ(dump(g_TermNum_0), "int 0");
    EXPECT_EQ(dump(g_TermNum_1), "int 1");
    EXPECT_EQ(dump(g_TermNum_Neg_1), "int -1");
    EXPECT_EQ(dump(g_TermVar_i), "int i");
    EXPECT_EQ(dump(g_TermVar_e), "int 1 | e");
    for (MTerm const* c : {&g_TermNum_0, &g_TermNum_1, &g_TermNum_Neg_1, &g_TermVar_i, &g_TermVar_e})
        EXPECT_EQ(c->getStatus(), 40);

    std::vector<std::thread> threads;
    std::vector<int> failures(8, 0);
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([t, &failures] {
            for (int i = 0; i < 500; ++i) {
                MTerm const square = g_TermVar_i * g_TermVar_i;
                MTerm const e2 = g_TermVar_e * g_TermVar_e;
                bool ok = square == g_TermNum_Neg_1 && !(g_TermVar_e == g_TermNum_1)
                          && e2.getVarList().count(0, 0) == 1 && g_TermNum_1.getSignature() == 799949082u
                          && areLike(g_TermNum_0, g_TermNum_1) && g_TermVar_e.print() == "e"
                          && g_TermVar_i.isImaginary() && !g_TermVar_e.isNumber(0, 0);
                double v = 0;
                ok = ok && g_TermVar_e.asDecimal(v, 0, 0) && v == 2.718281828459045;
                if (!ok)
                    ++failures[t];
            }
        });
    }
    for (std::thread& th : threads)
        th.join();
    for (int f : failures)
        EXPECT_EQ(f, 0);
}

TEST(TermArchive, RecordIsByteExact)
{
    MTerm t = MTerm(MNumber(3L, 0), MVar('x', 2, nullptr));
    QByteArray const expected = le32({1003, 2, 0, 3}) + le32({-100, 2, 1}) + le32({1})
                                + QByteArray(1, 'x') + le32({2, 0}) + le32({40});
    EXPECT_EQ(storeBytes(t).toHex(' '), expected.toHex(' '));
    MTerm back(5L);
    loadBytes(expected, back);
    EXPECT_EQ(dump(back), "int 3 | x^2");
    EXPECT_EQ(back.getStatus(), 40);
    EXPECT_TRUE(back == t);

    MTerm unsimplified = term("-.5ab");
    QByteArray const bytes = storeBytes(unsimplified);
    EXPECT_EQ(bytes.right(4).toHex(' '), le32({45}).toHex(' '));
    loadBytes(bytes, back);
    EXPECT_EQ(dump(back), "dec -0.5 | a b");
    EXPECT_EQ(back.getStatus(), 45);

    // A status word other than 40 cannot promise a simplified term.
    QByteArray odd = expected;
    odd.replace(odd.size() - 4, 4, le32({7}));
    loadBytes(odd, back);
    EXPECT_EQ(back.getStatus(), 45);
}
