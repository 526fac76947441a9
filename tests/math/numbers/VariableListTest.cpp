#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>
#include <string>
#include <utility>

#include <QString>

#include "common/MathTestUtil.h"
#include "foundation/MException.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "math/numbers/MTerm.h"
#include "math/numbers/MVar.h"
#include "math/numbers/MVariableList.h"

namespace {

MVariableList listOf(std::initializer_list<std::pair<char, long>> vars)
{
    MVariableList list;
    for (auto const& [letter, power] : vars)
        list.append(MVar(letter, power, nullptr));
    return list;
}

// "x^2 y PI": each variable's own text, in stored order.
std::string dump(MVariableList const& list)
{
    std::string out;
    for (int i = 0; i < list.count(0, 0); ++i) {
        if (i)
            out += " ";
        out += list[i].print().data();
    }
    return out;
}

} // namespace

TEST(Var, TextAndSymbols)
{
    EXPECT_EQ(MVar(1, 2, nullptr).print(), CString("PI^2"));
    EXPECT_EQ(MVar('x', 0, nullptr).print(), CString("x^0"));
    EXPECT_EQ(MVar('x', -1, nullptr).print(), CString("x^-1"));
    EXPECT_EQ(MVar(30, 1, nullptr).print(), CString("CAPDELTA"));
    EXPECT_EQ(MVar(31, 1, nullptr).print(), CString("\x1F"));   // code 31 writes itself

    EXPECT_EQ(MVar(1, 1, nullptr).getLetterText(), QString::fromUtf8("\u03C0"));
    EXPECT_EQ(MVar(25, 1, nullptr).getLetterText(), QString::fromUtf8("\u03C9"));
    EXPECT_EQ(MVar(26, 1, nullptr).getLetterText(), QString("__"));
    EXPECT_EQ(MVar(27, 1, nullptr).getLetterText(), QString::fromUtf8("\u00B0"));
    EXPECT_EQ(MVar(29, 1, nullptr).getLetterText(), QString::fromUtf8("\u2026"));
    EXPECT_EQ(MVar(31, 1, nullptr).getLetterText(), QString("?"));
    EXPECT_EQ(MVar('q', 1, nullptr).getLetterText(), QString("q"));
    EXPECT_EQ(MVar(char(0xE9), 1, nullptr).getLetterText(), QString::fromUtf8("\u00E9"));

    EXPECT_STREQ(MVar::getSpecialVariableText(17), "OMICRON");
    EXPECT_STREQ(MVar::getSpecialVariableText(31), "BOX");
    EXPECT_STREQ(MVar::getSpecialVariableText(0), "?");
    EXPECT_STREQ(MVar::getSpecialVariableText(32), "?");
    EXPECT_TRUE(MVar(3, 1, nullptr).isSpecialVariable());
    EXPECT_FALSE(MVar('x', 1, nullptr).isSpecialVariable());
    EXPECT_FALSE(MVar::isSpecialVariable(char(0xE9)));

    EXPECT_EQ(MVar('x', 123, nullptr).numSignificantDigits(), 3);
    EXPECT_EQ(MVar('x', 1, nullptr).numSignificantDigits(), 0);
    EXPECT_EQ(MVar('x', 1, nullptr).getSubscriptShortForm(), CString());
    EXPECT_TRUE(MVar('x', 1, nullptr).canManualEdit());
}

TEST(Var, SubscriptTextsAndTexRules)
{
    // The first variable of a term text.
    auto var = [](char const* text) {
        MTerm t;
        EXPECT_TRUE(t.parse(text)) << text;
        return t.getVarList()[0];
    };
    struct Row
    {
        char const* text;
        char const* shortForm;
        char const* subscriptText;   // the term-syntax text of the subscript
        bool simpleParen;
        bool shrinking;
        char const* tex;
        char const* asciiMath;
    };
    Row const rows[] = {
        {"x3", "3", "3", true, false, "x_3", "x_3"},
        {"x_n", "_n", "_n", true, false, "x_n", "x_n"},
        {"x_[n+1]", "", "_[ n + 1 ]", true, false, "x_{n+1}", "x_(n+1)"},
        {"x_[n/2]", "", "_[ n / 2 ]", false, false, "x_\\frac n2", "x_(n/2)"},
        // |n| is plain text, not term syntax: the bracket form reads back.
        {"x_[abs(n)]", "", "_[ abs(n) ]", false, false, "x_{|n|}", "x_(|n|)"},
        {"x_[integral(t,t,0,1)]", "", "_[ integral(t, 0, 1) ]", false, true,
         "x_{\\int_0^1t\\,dt}", nullptr},
        {"x_\"ab\"", "_\"ab\"", "_\"ab\"", true, false, "x_\\text{ab}", "x_text(ab)"},
        {"x_\"y\"", "_\"y\"", "_\"y\"", false, false, "x_\\text y", "x_text(y)"},
        {"x_\"a'b\"", "", "_\"a'b\"", true, false, "x_\\text{a'b}", "x_text(a'b)"},
        {"x_\"\"", "_\"\"", "_\"\"", true, false, nullptr, nullptr},
    };
    for (Row const& r : rows) {
        MVar const v = var(r.text);
        EXPECT_STREQ(v.getSubscriptShortForm().data(), r.shortForm) << r.text;
        EXPECT_STREQ(v.getSubscriptText().data(), r.subscriptText) << r.text;
        EXPECT_TRUE(v.canManualEdit()) << r.text;
        EXPECT_EQ(v.canBeSurroundedBySimpleTexParen(), r.simpleParen) << r.text;
        EXPECT_EQ(v.hasShrinkingTeXCommand(), r.shrinking) << r.text;
        EXPECT_EQ(v.canGetForMathJax(MMathJax::TeX), r.tex != nullptr) << r.text;
        EXPECT_EQ(v.canGetForMathJax(MMathJax::AsciiMath), r.asciiMath != nullptr) << r.text;
        if (r.tex)
            EXPECT_STREQ(v.printToMathJax(MMathJax::TeX).data(), r.tex) << r.text;
        if (r.asciiMath)
            EXPECT_STREQ(v.printToMathJax(MMathJax::AsciiMath).data(), r.asciiMath) << r.text;
    }
    EXPECT_STREQ(var("x3").print().data(), "x_3");
    EXPECT_STREQ(MVar(1, 2, MMathObject(MExpression(2), 0)).print().data(), "PI_2^2");
    // A power other than 1 always needs stretched parentheses.
    MVar squared = var("x_n");
    squared.m_nPower = 2;
    EXPECT_FALSE(squared.canBeSurroundedBySimpleTexParen());

    // A subscript that has no editable text makes the variable uneditable.
    MVar const blank('x', 1, MMathObject());
    EXPECT_FALSE(blank.canManualEdit());
    EXPECT_STREQ(blank.getSubscriptText().data(), "");

    // Substitution reaches expression subscripts only.
    MVar n = var("a_[2n]");
    n.substitute('n', MExpression(3), 1);
    n.simplify(600);
    EXPECT_STREQ(n.print().data(), "a_6");
    MVar text = var("a_\"n\"");
    text.substitute('n', MExpression(3), 1);
    EXPECT_STREQ(text.print().data(), "a_n");
}

TEST(Var, IdentityIgnoresPower)
{
    EXPECT_TRUE(areSameVariable(MVar('x', 2, nullptr), MVar('x', 3, nullptr)));
    EXPECT_FALSE(areSameVariable(MVar('x', 1, nullptr), MVar('y', 1, nullptr)));
    MVar x('x', 5, nullptr);
    EXPECT_TRUE(areSameVariable(x, 'x', nullptr));
    MVar copy = x;
    EXPECT_EQ(copy.m_nPower, 5);
    copy.resetAll();
    EXPECT_EQ(copy.m_cLetter, 0);
    EXPECT_EQ(copy.m_nPower, 0);
}

TEST(VarArchive, RecordIsByteExact)
{
    MVar v('x', -3, nullptr);
    QByteArray const expected = le32({1}) + QByteArray(1, 'x') + le32({-3, 0});
    EXPECT_EQ(storeBytes(v).toHex(' '), expected.toHex(' '));
    MVar back(1, 9, nullptr);
    loadBytes(expected, back);
    EXPECT_EQ(back.m_cLetter, 'x');
    EXPECT_EQ(back.m_nPower, -3);
    EXPECT_EQ(back.m_pSubscript, nullptr);
}

TEST(VarArchive, RefusesWhatItCannotHold)
{
    MVar v('x', 1, nullptr);
    EXPECT_THROW(loadBytes(le32({2}) + QByteArray(1, 'x') + le32({1, 0}), v),
                 MLoadingFutureVersionException);
    EXPECT_EQ(v.m_cLetter, 0);
    // A subscript follows its flag as the holder's own record.
    loadBytes(le32({1}) + QByteArray(1, 'x') + le32({1, 1, 3, 508}) + QByteArray(1, 1)
                  + QByteArray(1, 'k') + le32({0, 0, 400, 0, 0}),
              v);
    EXPECT_EQ(std::string(v.print().data()), "x_k");
    // A power the 32-bit record cannot hold is not saved as another power.
    MVar wide('x', 1L << 33, nullptr);
    EXPECT_THROW(storeBytes(wide), MArchiveException);
}

TEST(VariableList, SimplifyMergesInOrderOfFirstAppearance)
{
    MVariableList list = listOf({{'x', 2}, {'y', 1}, {'x', 3}});
    EXPECT_FALSE(list.isMarkedSimplified());
    list.simplify(604);
    EXPECT_TRUE(list.isMarkedSimplified());
    EXPECT_EQ(dump(list), "x^5 y");

    MVariableList cancel = listOf({{'x', 1}, {'y', 2}, {'x', -1}});
    cancel.simplify(604);
    EXPECT_EQ(dump(cancel), "y^2");
    MVariableList none = listOf({{'x', 1}, {'x', -1}});
    none.simplify(604);
    EXPECT_EQ(none.count(0, 0), 0);
    MVariableList zero = listOf({{'a', 0}, {'b', 2}, {'a', 0}, {'c', 1}});
    zero.simplify(604);
    EXPECT_EQ(dump(zero), "b^2 c");
}

TEST(VariableList, Equality)
{
    EXPECT_TRUE(listOf({{'x', 1}, {'y', 1}}) == listOf({{'y', 1}, {'x', 1}}));
    EXPECT_FALSE(listOf({{'x', 2}, {'y', 1}}) == listOf({{'x', 2}}));
    EXPECT_FALSE(listOf({{'x', 2}}) == listOf({{'x', 3}}));
    EXPECT_FALSE(listOf({{'x', 1}}) == listOf({{'y', 1}}));
    MVariableList squared = listOf({{'x', 2}});
    squared.simplify(604);
    EXPECT_TRUE(listOf({{'x', 1}, {'x', 1}}) == squared);
    EXPECT_TRUE(MVariableList() == listOf({{'x', 1}, {'x', -1}}));
}

TEST(VariableList, Products)
{
    MVariableList x = listOf({{'x', 1}});
    x.simplify(604);
    MVariableList xInv = listOf({{'x', -1}});
    x *= xInv;
    EXPECT_EQ(x.count(0, 0), 0);
    EXPECT_TRUE(x.isMarkedSimplified());

    MVariableList a = listOf({{'x', 2}, {'y', 1}});
    MVariableList const b = listOf({{'y', 2}, {'z', 1}});
    EXPECT_EQ(dump(a * b), "x^2 y^3 z");
    a *= b;
    EXPECT_EQ(dump(a), "x^2 y^3 z");
    a *= a;
    EXPECT_EQ(dump(a), "x^4 y^6 z^2");
    MVariableList y = listOf({{'y', 3}});
    y *= y;
    EXPECT_EQ(dump(y), "y^6");
}

TEST(VariableList, CountsPowersAndQueries)
{
    MVariableList list = listOf({{'e', 1}, {1, 1}, {'x', 1}});
    EXPECT_EQ(list.count(1, 1), 1);
    EXPECT_EQ(list.count(1, 0), 2);
    EXPECT_EQ(list.count(0, 0), 3);
    EXPECT_EQ(list.getDegree(0), 3);
    EXPECT_EQ(list.getDegree(1), 2);

    MVariableList p = listOf({{'x', 2}, {'y', 1}});
    EXPECT_TRUE(p.setPower('x', 0));
    EXPECT_EQ(dump(p), "y");
    EXPECT_FALSE(p.setPower('z', 0));
    EXPECT_TRUE(p.setPower('z', 4));
    EXPECT_EQ(dump(p), "y z^4");
    MVar probe('z', 0, nullptr);
    EXPECT_EQ(p.getPower(probe), 4);
    EXPECT_EQ(probe.m_nPower, 4);
    MVar absent('w', 7, nullptr);
    EXPECT_EQ(p.getPower(absent), 0);

    MVar top = listOf({{'x', 2}, {'y', 3}, {'z', 3}}).getMaxPower(0);
    EXPECT_EQ(top.m_cLetter, 'y');
    EXPECT_EQ(top.m_nPower, 3);
    EXPECT_EQ(MVariableList().getMaxPower(0).m_cLetter, 0);
    EXPECT_EQ(listOf({{'e', 5}, {'x', 2}}).getMaxPower(1).m_cLetter, 'x');
    EXPECT_EQ(listOf({{'x', -2}}).getMaxPower(0).m_cLetter, 0);

    EXPECT_TRUE(listOf({{'x', 2}, {'y', -4}}).isNonNegative());
    EXPECT_FALSE(listOf({{'x', 2}, {'y', 1}}).isNonNegative());
    EXPECT_TRUE(MVariableList().isNonNegative());
    EXPECT_TRUE(listOf({{27, 1}}).isOneVar(27, 1));
    EXPECT_FALSE(listOf({{27, 1}, {'x', 1}}).isOneVar(27, 1));

    MVariableList d = listOf({{'x', 1}, {'y', 1}, {'x', 2}});
    EXPECT_TRUE(d.deleteVar('x'));
    EXPECT_EQ(dump(d), "y");
    EXPECT_FALSE(d.deleteVar('x'));
    int index = -5;
    EXPECT_TRUE(listOf({{'a', 1}, {'b', 1}}).hasVarUnsimplified(MVar('b', 9, nullptr), index));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(listOf({{'a', 1}}).hasVarUnsimplified(MVar('c', 1, nullptr), index));
    EXPECT_EQ(index, 1);
    EXPECT_TRUE(listOf({{'a', 1}}).hasVarUnsimplified('a'));
    EXPECT_FALSE(listOf({{'a', 1}}).hasVariableWithSubscript());
    EXPECT_EQ(listOf({{'a', 1}})[3].m_cLetter, 0);
    EXPECT_EQ(listOf({{'a', 1}})[-1].m_cLetter, 0);

    MVariableList merged = listOf({{'x', 3}, {'y', 1}});
    merged.addNewVarsToList(listOf({{'x', 5}, {'y', 0}, {'z', 2}}));
    EXPECT_EQ(dump(merged), "x^5 y z^2");

    MVariableList letters = listOf({{'e', 1}, {1, 1}, {'x', 2}, {'x', 1}});
    char out[8] = {};
    int n = 0;
    letters.getVars(n, out, 1, 1);
    EXPECT_EQ(n, 1);
    EXPECT_STREQ(out, "x");
    letters.getVars(n, out, 0, 0);
    EXPECT_EQ(n, 3);

    int m = 0;
    MVar* vars = listOf({{'e', 1}, {'x', 0}, {'y', 2}}).getVarsEx(m, 1, 0, 1);
    ASSERT_NE(vars, nullptr);
    EXPECT_EQ(m, 1);
    EXPECT_EQ(vars[0].m_cLetter, 'y');
    delete[] vars;
    EXPECT_EQ(listOf({{'e', 1}}).getVarsEx(m, 1, 0, 0), nullptr);
    EXPECT_EQ(m, 0);
}

TEST(VariableList, RootsConjugatesAndCommonFactors)
{
    MVariableList root;
    EXPECT_TRUE(listOf({{'x', 4}, {'y', 2}}).getRoot(2, root));
    EXPECT_EQ(dump(root), "x^2 y");
    EXPECT_FALSE(listOf({{'x', 3}}).getRoot(2, root));
    EXPECT_TRUE(listOf({{'x', 1}, {'x', 1}}).getRoot(2, root));
    EXPECT_EQ(dump(root), "x");

    EXPECT_EQ(dump(listOf({{'x', 1}, {'y', 2}}).computeFalseConjugate(3)), "x^2 y");
    EXPECT_EQ(dump(listOf({{'x', 3}}).computeFalseConjugate(3)), "x^3");
    EXPECT_EQ(dump(listOf({{'x', -1}}).computeFalseConjugate(3)), "x^4");

    MVariableList can = listOf({{'x', 1}, {'y', 3}});
    EXPECT_TRUE(can.canReduceRoot(3));
    EXPECT_FALSE(can.canReduceRoot(4));

    MVariableList a = listOf({{'x', 3}, {'y', 1}});
    MVariableList b = listOf({{'x', 2}, {'z', 1}});
    cancelGCF(a, b);
    EXPECT_EQ(dump(a), "x y");
    EXPECT_EQ(dump(b), "z");
    MVariableList same1 = listOf({{'x', 2}});
    MVariableList same2 = listOf({{'x', 2}});
    cancelGCF(same1, same2);
    EXPECT_EQ(same1.count(0, 0), 0);
    EXPECT_EQ(same2.count(0, 0), 0);

    EXPECT_EQ(dump(GCF(listOf({{'x', 3}, {'y', 2}}), listOf({{'x', 2}, {'z', 1}}))), "x^2");
    EXPECT_EQ(GCF(listOf({{'x', 3}}), MVariableList()).count(0, 0), 0);
    EXPECT_EQ(dump(GCF(listOf({{'x', 1}, {'y', 4}}), listOf({{'y', 2}, {'x', 3}}))), "x y^2");
}

TEST(VariableList, SignatureHashesPowersOnly)
{
    EXPECT_EQ(listOf({{'x', 2}, {'y', 1}}).getSignature(), 2915u);
    EXPECT_EQ(listOf({{'a', 2}, {'b', 1}}).getSignature(), 2915u);
    EXPECT_EQ(MVariableList().getSignature(), 1u);
}

TEST(VariableList, PlainText)
{
    EXPECT_EQ(listOf({{'x', 1}, {'y', 3}, {'z', 1}}).print(), CString("xyyyz"));
    EXPECT_EQ(listOf({{2, 2}}).print(), CString("THETA*THETA"));
    EXPECT_EQ(listOf({{'x', 1}, {1, 1}}).print(), CString("x*PI"));
    EXPECT_EQ(listOf({{1, 1}, {'x', 1}}).print(), CString("PI*x"));
    EXPECT_EQ(listOf({{1, 2}}).print(), CString("PI*PI"));
    EXPECT_EQ(listOf({{1, 1}, {2, 1}}).print(), CString("PI**THETA"));
    EXPECT_EQ(listOf({{31, 1}}).print(), CString("BOX"));
    EXPECT_EQ(listOf({{'x', -1}}).print(), CString(""));
}

TEST(VariableList, SubscriptsSubstituteCollectAndPrint)
{
    MTerm t;
    ASSERT_TRUE(t.parse("x_[n]y3x_[2n-3]"));
    MVariableList list = t.getVarList();
    list.simplify(604);
    EXPECT_EQ(dump(list), "x_n y_3 x_2n - 3");
    QList<MExpression*> const inner = list.collectExpressions();
    ASSERT_EQ(inner.size(), 3);
    EXPECT_STREQ(inner[2]->print().data(), "2n - 3");

    // n = 3 makes x_n and x_(2n-3) the same variable: the list must know it
    // is no longer simplified, and then merges them.
    list.substituteIntoSubscripts('n', MExpression(3), 1);
    EXPECT_FALSE(list.isMarkedSimplified());
    list.simplify(600);
    EXPECT_EQ(dump(list), "x_3^2 y_3");
    EXPECT_EQ(list.print(), CString("x3*x3*y3"));
}

TEST(VariableList, CopyAndMove)
{
    MVariableList a = listOf({{'x', 1}, {'y', 1}, {'z', 1}});
    a.grow(5);
    MVariableList copy(a);
    EXPECT_EQ(copy.capacity(), 3);
    EXPECT_EQ(dump(copy), "x y z");
    MVariableList moved(std::move(copy));
    EXPECT_EQ(dump(moved), "x y z");
    EXPECT_EQ(copy.count(0, 0), 0);
    EXPECT_EQ(copy.capacity(), 0);
    MVariableList target = listOf({{'q', 1}});
    target = moved;
    EXPECT_EQ(dump(target), "x y z");
    MVariableList& alias = target;
    target = alias;
    EXPECT_EQ(dump(target), "x y z");
    target = std::move(moved);
    EXPECT_EQ(dump(target), "x y z");
    target.emptyList();
    EXPECT_EQ(target.count(0, 0), 0);
    EXPECT_TRUE(target.isMarkedSimplified());
}

TEST(VariableListArchive, RecordIsByteExact)
{
    MVariableList list = listOf({{'x', 2}, {'y', 1}});
    QByteArray const expected = le32({-100, 2, 2}) + le32({1}) + QByteArray(1, 'x') + le32({2, 0})
                                + le32({1}) + QByteArray(1, 'y') + le32({1, 0});
    EXPECT_EQ(storeBytes(list).toHex(' '), expected.toHex(' '));
    MVariableList back = listOf({{'q', 1}});
    loadBytes(expected, back);
    EXPECT_EQ(dump(back), "x^2 y");
    EXPECT_FALSE(back.isMarkedSimplified());
    MVariableList empty;
    EXPECT_EQ(storeBytes(empty).toHex(' '), le32({-100, 2, 0}).toHex(' '));
}

TEST(VariableListArchive, SubscriptsRoundTrip)
{
    // x_2: the variable record, then the holder's record of the expression
    // read from "2" (version 3, kind 108, the expression, no simplified copy,
    // default size, colour, weight, italic and underline).
    MExpression two("2");
    QByteArray const expected = le32({-100, 2, 1}) + le32({1}) + QByteArray(1, 'x')
                                + le32({1, 1}) + le32({3, 108}) + storeBytes(two)
                                + le32({0, 0, 0, 400, 0, 0});
    MTerm t;
    ASSERT_TRUE(t.parse("x2"));
    MVariableList list = t.getVarList();
    EXPECT_EQ(storeBytes(list).toHex(' ').toStdString(), expected.toHex(' ').toStdString());

    ASSERT_TRUE(t.parse("a_[n+1]b_\"max\"c"));
    list = t.getVarList();
    QByteArray const bytes = storeBytes(list);
    MVariableList back = listOf({{'q', 1}});
    loadBytes(bytes, back);
    EXPECT_EQ(dump(back), "a_n + 1 b_max c");
    EXPECT_TRUE(back == list);
    EXPECT_EQ(storeBytes(back).toHex(' '), bytes.toHex(' '));
}

TEST(VariableListArchive, VersionOneAndFaults)
{
    MVariableList list;
    QByteArray const v1 = le32({2}) + QByteArray(1, 'x') + le32({2}) + QByteArray(1, 'y')
                          + le32({0xFFFFFFFF});
    loadBytes(v1, list);
    EXPECT_EQ(dump(list), "x^2 y^-1");

    list = listOf({{'a', 1}});
    EXPECT_THROW(loadBytes(le32({-100, 3, 0}), list), MLoadingFutureVersionException);
    EXPECT_EQ(list.count(0, 0), 0);
    // Counts that the bytes cannot hold are refused before anything is allocated.
    EXPECT_THROW(loadBytes(le32({-100, 2, 1000000000}), list), MArchiveCorrupt);
    EXPECT_THROW(loadBytes(le32({-100, 2, -1}), list), MArchiveCorrupt);
    EXPECT_THROW(loadBytes(le32({50000}), list), MArchiveCorrupt);
}
