// Subscripted variables through every layer of the math text: typed text in,
// editable text, TeX and AsciiMath out, the value after a substitution, and
// the archive record read back byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "common/MathTestUtil.h"
#include "foundation/CString.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "math/objects/MEquation.h"
#include "math/objects/MVectorVar.h"

namespace {

std::string str(CString const& s)
{
    return s.data();
}

// The plain text after putting value in place of letter and simplifying.
std::string substituted(MMathObject const& m, char letter, long value)
{
    if (m.getKind() == MMathObject::Equation) {
        MEquation q(*static_cast<MEquation const*>(m.getObject()));
        q.substitute(letter, MExpression(value), 1);
        q.simplify(600, nullptr);
        return str(q.print());
    }
    MExpression e = m.extractExpression();
    e.substitute(letter, MExpression(value), 1);
    e.simplifyExpression(600, nullptr, 0);
    return str(e.print());
}

} // namespace

TEST(Subscripts, EveryLayerOfTheMathText)
{
    struct Row
    {
        char const* text;
        int kind;
        char const* edit;
        char const* tex;
        char const* asciiMath;
        char letter;   // 0: no substitution
        long value;
        char const* after;
    };
    Row const rows[] = {
        // x_1 is not the letter x: substituting x leaves it alone.
        {"x_1 + 2", MMathObject::Expression, "[ x1 + 2 ]", "x_1+2", "x_1+2", 'x', 5, "x1 + 2"},
        {"a_[n+1] - a_n = 3", MMathObject::Equation, "[a_[ n + 1 ] - a_n = 3]", "a_{n+1}-a_n=3",
         "a_(n+1)-a_n=3", 'n', 4, "a5 - a4 = 3"},
        {"3x2", MMathObject::Expression, "[ 3x2 ]", "3x_2", "3x_2", 'x', 5, "3x2"},
        {"x_n^2 + 2x_n", MMathObject::Expression, "[ ((x_n) ^ 2) + 2x_n ]", "x_n^2+2x_n",
         "x_n^2+2x_n", 'n', 3, "x3x3 + 2x3"},
        {"2x_[k+1] + 3x_[2k-1]", MMathObject::Expression, "[ 2x_[ k + 1 ] + 3x_[ 2k - 1 ] ]",
         "2x_{k+1}+3x_{2k-1}", "2x_(k+1)+3x_(2k-1)", 'k', 2, "5x3"},
        {"x_\"max\" - x_\"min\" = 10", MMathObject::Equation, "[x_\"max\" - x_\"min\" = 10]",
         "x_\\text{max}-x_\\text{min}=10", "x_text(max)-x_text(min)=10", 'x', 1,
         "x_\"max\" - x_\"min\" = 10"},
        {"pi2 + theta_k", MMathObject::Expression, "[ PI2 + THETA_k ]", "\\pi_2+\\theta_k",
         "pi_2+theta_k", 'k', 7, "PI2 + THETA7"},
        // A closing bracket at the end belongs to the subscript.
        {"x_[n+1]", MMathObject::Expression, "[ x_[ n + 1 ] ]", "x_{n+1}", "x_(n+1)", 'n', 1,
         "x2"},
        // After a quoted subscript the product sign stays in the text.
        {"x_\"a b\"*(y+1)", MMathObject::Expression, "[ x_\"a b\" * (y + 1) ]",
         "x_\\text{a b}(y+1)", "x_text(a b)(y+1)", 0, 0,
         nullptr},
        {"(x_1+1)/y_1", MMathObject::Expression, "[ (x1 + 1) / y1 ]", "\\frac{x_1+1}{y_1}",
         "(x_1+1)/y_1", 0, 0, nullptr},
        // Vector variables and vectors of subscripted components (bold is
        // the default vector style).
        {"vector(v_1) + vector(w_[n+1])", MMathObject::Expression,
         "[ vector(v1) + vector(w_[ n + 1 ]) ]", "{\\bf v_1}+{\\bf w_{n+1}}",
         "bb(v_1)+bb(w_(n+1))", 0, 0, nullptr},
        {"vector(a_1, a_2)", MMathObject::Expression, "[ vector(a1, a2) ]",
         "\\langle a_1,a_2\\rangle", "(:a_1,a_2:)", 0, 0, nullptr},
    };
    for (Row const& r : rows) {
        SCOPED_TRACE(r.text);
        MMathObject m;
        m.autoDetect(r.text);
        ASSERT_EQ(m.getKind(), r.kind);
        EXPECT_FALSE(m.containsIllegalExpression());
        EXPECT_EQ(str(m.getManualEditFormat()), r.edit);
        EXPECT_EQ(str(m.getForMathJaxInsideMathOnly(MMathJax::TeX)), r.tex);
        EXPECT_EQ(str(m.getForMathJaxInsideMathOnly(MMathJax::AsciiMath)), r.asciiMath);

        // The editable text reads back as the same object.
        MMathObject edited;
        edited.autoDetect(m.getManualEditFormat());
        EXPECT_TRUE(edited == m) << str(edited.print());

        if (r.after)
            EXPECT_EQ(substituted(m, r.letter, r.value), r.after);

        // The record reads back as the same object and writes the same bytes.
        QByteArray const bytes = storeBytes(m);
        MMathObject back;
        loadBytes(bytes, back);
        EXPECT_EQ(str(back.print()), str(m.print()));
        EXPECT_TRUE(back == m);
        EXPECT_EQ(storeBytes(back).toHex(' ').toStdString(),
                  storeBytes(m).toHex(' ').toStdString());
    }
}

TEST(Subscripts, AnUndefinedSubscriptIsStillItself)
{
    // n/0 has no value, so its simplified copies never compare equal; the
    // variable is still the same as its copy and cancels against itself.
    MExpression const e("x_[n/0]+vector(a_[n/.0])");
    EXPECT_TRUE(e.treeEqualExact(MExpression(e)));
    MExpression difference("3x_[n/0]-x_[n/0]");
    difference.simplifyExpression(600, nullptr, 0);
    EXPECT_EQ(str(difference.print()), "2x_[ n / 0 ]");
}

TEST(Subscripts, AnImaginaryCoefficientStaysOutsideTheSubscript)
{
    // Written last, the i would be read as part of the subscript (x_ni).
    for (char const* text : {"2ix_n", "-ix_[n+1]y", "pshinte2"}) {
        SCOPED_TRACE(text);
        MExpression e(text);
        e.simplifyExpression(600, nullptr, 0);
        CString const edit = MExpression(e).getManualEditFormat(0, 0);
        MExpression const back(edit.data());
        EXPECT_TRUE(back == e) << str(edit);
        // A "*" after a subscript reads back as a product, written with
        // blanks; from there the text stays.
        CString const again = MExpression(back).getManualEditFormat(0, 0);
        EXPECT_EQ(str(MExpression(again.data()).getManualEditFormat(0, 0)), str(again));
    }
    // Read from its editable text, a limit simplifies its parts: the text
    // must then stay the same.
    MExpression limit("lim(x,0,pshinte2sin(x)/x,-0)");
    MExpression const once(limit.getManualEditFormat(0, 0).data());
    CString const text = MExpression(once).getManualEditFormat(0, 0);
    EXPECT_EQ(str(MExpression(text.data()).getManualEditFormat(0, 0)), str(text));
}

TEST(Subscripts, EquationReaderAcceptsThem)
{
    MEquation const q("a_[n+1] - a_n = 3");
    EXPECT_EQ(str(q.print()), "a_[ n + 1 ] - a_n = 3");
    EXPECT_FALSE(q.containsIllegalExpression());
}

TEST(Subscripts, VectorVariablesReadTheirSubscripts)
{
    struct Row
    {
        char const* text;
        char letter;
        char const* print;
        char const* edit;
    };
    Row const rows[] = {
        {"v_1", 'v', "v_1", "vector(v1)"},
        {"v2", 'v', "v_2", "vector(v2)"},
        {"u_[n+1]", 'u', "u_n + 1", "vector(u_[ n + 1 ])"},
        {"F_\"net\"", 'F', "F_net", "vector(F_\"net\")"},
        {"theta_1", 2, "THETA_1", "vector(THETA1)"},
    };
    for (Row const& r : rows) {
        SCOPED_TRACE(r.text);
        MVectorVar v;
        ASSERT_TRUE(v.parse(CString(r.text)));
        EXPECT_TRUE(v.m_strName.IsEmpty());
        EXPECT_EQ(v.m_Var.m_cLetter, r.letter);
        EXPECT_TRUE(v.hasSubscript());
        EXPECT_EQ(str(v.print()), r.print);
        EXPECT_EQ(str(v.getManualEditFormat()), r.edit);
        MExpression const back(v.getManualEditFormat().data());
        ASSERT_EQ(back.getType(), MExpression::TypeVectorVar);
        EXPECT_EQ(back.m_pVectorVar->getSignature(), v.getSignature());
    }
    // Two letters are still a name, and a coefficient is refused.
    MVectorVar named(CString("AB"));
    EXPECT_EQ(str(named.m_strName), "AB");
    MVectorVar w;
    EXPECT_FALSE(w.parse(CString("2v_1")));
}
