// Vector variables and vectors of expressions: names, arithmetic checked by
// value, norms, unit vectors, cross products, MathJax in both vector styles,
// archive records byte for byte, and the unit-vector rewrites.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/MGlobalObject.h"
#include "foundation/MException.h"
#include "helpers/problems/MathTextScan.h"
#include "math/objects/MExpVector.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "math/objects/MVectorVar.h"
#include "common/MathTestUtil.h"
#include "output/typesetting/MMathList.h"

namespace {

QByteArray hexOf(QByteArray const& b)
{
    return b.toHex(' ');
}

double value(MExpression const* e)
{
    double v = NAN;
    MExpression copy(*e);
    EXPECT_TRUE(copy.asDecimal(v, 0, 0)) << copy.print().data();
    return v;
}

double value(MExpression e)
{
    return value(&e);
}

template <class V>
QByteArray recordOf(V& v)
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::store);
    v.Serialize(ar);
    return bytes;
}

template <class V>
void readRecord(QByteArray bytes, V& v)
{
    CArchive ar(&bytes, CArchive::load);
    v.Serialize(ar);
}

// Sets the vector style for one test and puts the previous one back.
class StyleGuard
{
public:
    explicit StyleGuard(MVectorNotationStyle::Type style) : m_saved(g.m_prefs.m_vectorStyle)
    {
        g.m_prefs.m_vectorStyle = style;
    }
    ~StyleGuard() { g.m_prefs.m_vectorStyle = m_saved; }

private:
    MVectorNotationStyle::Type m_saved;
};

std::string tex(MPrintable& p)
{
    return p.getForMathJaxInsideMathOnly(MMathJax::TeX).data();
}

std::string ascii(MPrintable& p)
{
    return p.getForMathJaxInsideMathOnly(MMathJax::AsciiMath).data();
}

MExpression v2(MExpression const& a, MExpression const& b)
{
    return vector(a, b);
}

} // namespace

// ---------------------------------------------------------------------------
// Vector variables

TEST(VectorVar, ParseTakesLettersTermsAndNames)
{
    struct Row
    {
        char const* text;
        bool accepted;
        char const* name;
        char letter;
        bool subscript;
    };
    Row const rows[] = {
        {"v", true, "", 'v', false},
        {"theta", true, "", 2, false},
        {"AB", true, "AB", '0', false},
        {"PQR", true, "PQR", '0', false},
        {"2v", false, "", '0', false},
        {"3", false, "", '0', false},
        {"", false, "", '0', false},
    };
    for (Row const& r : rows) {
        MVectorVar v;
        EXPECT_EQ(v.parse(CString(r.text)), r.accepted) << r.text;
        EXPECT_STREQ(v.m_strName.data(), r.name) << r.text;
        EXPECT_EQ(v.m_Var.m_cLetter, r.letter) << r.text;
        EXPECT_EQ(v.hasSubscript(), r.subscript) << r.text;
        EXPECT_EQ(v.m_Var.m_nPower, 1) << r.text;
    }

    // A refused text leaves a parsed variable as it was.
    MVectorVar w(CString("u"));
    EXPECT_FALSE(w.parse(CString("2u")));
    EXPECT_EQ(w.m_Var.m_cLetter, 'u');
    EXPECT_STREQ(w.getManualEditFormat().data(), "vector(u)");
    EXPECT_STREQ(MVectorVar(CString("AB")).getManualEditFormat().data(), "vector(AB)");
}

TEST(VectorVar, SubscriptsBelongToLettersOnly)
{
    MVectorVar v('v', nullptr);
    v.setSubscript(MMathObject(MExpression(2), 0));
    ASSERT_TRUE(v.hasSubscript());
    double largest = 0;
    EXPECT_TRUE(v.getMaxValue(largest));
    EXPECT_EQ(largest, 2);
    EXPECT_EQ(v.collectExpressions().size(), 1);

    MVectorVar named(CString("AB"));
    named.setSubscript(MMathObject(MExpression(2), 0));
    EXPECT_FALSE(named.hasSubscript());
    EXPECT_TRUE(named.collectExpressions().isEmpty());
    EXPECT_TRUE(named.getMaxValue(largest));
    EXPECT_EQ(largest, 0);

    // The expression's largest number reaches into the subscript.
    MExpression node = MExpression(3) * MExpression(MVectorVar('w', MMathObject(MExpression(7), 0)));
    double inTree = 0;
    ASSERT_TRUE(node.getMaxValue(inTree));
    EXPECT_EQ(inTree, 7);

    // Copies own their subscripts.
    MVectorVar copy(v);
    ASSERT_TRUE(copy.hasSubscript());
    EXPECT_NE(copy.m_Var.m_pSubscript, v.m_Var.m_pSubscript);
}

TEST(VectorVar, SignaturesTellNamesLettersAndSubscriptsApart)
{
    MVectorVar const ab(CString("AB"));
    EXPECT_EQ(ab.getSignature(), unsigned(getStringSignature(CString("AB"))) * 1001u);
    MVectorVar const v('v', nullptr);
    EXPECT_EQ(v.getSignature(), unsigned('v') * 100013u);

    MVectorVar v1('v', MMathObject(MExpression(1), 0));
    MVectorVar v2('v', MMathObject(MExpression(2), 0));
    EXPECT_NE(v1.getSignature(), v.getSignature());
    EXPECT_NE(v1.getSignature(), v2.getSignature());
    EXPECT_EQ(v1.getSignature(), MVectorVar(v1).getSignature());

    EXPECT_TRUE(MVectorVar().isCompletelyValid());
    EXPECT_TRUE(ab.isCompletelyValid());
    MVectorVar bad('v', nullptr);
    bad.m_Var.m_nPower = 2;
    EXPECT_FALSE(bad.isCompletelyValid());
}

TEST(VectorVar, MathJaxFollowsTheVectorStyle)
{
    struct Row
    {
        char const* text;
        char const* texBold;
        char const* asciiBold;
        char const* texArrow;
        char const* asciiArrow;
    };
    Row const rows[] = {
        {"v", "{\\bf v}", "bbv", "\\vec v", "vecv"},
        {"theta", "\\boldsymbol{\\theta}", "bbtheta", "\\vec{\\theta}", "vectheta"},
        {"AB", "\\vec{AB}", "vec(AB)", "\\vec{AB}", "vec(AB)"},
        {"PQR", "\\overrightarrow{PQR}", "vec(PQR)", "\\overrightarrow{PQR}", "vec(PQR)"},
    };
    for (Row const& r : rows) {
        MVectorVar v{CString(r.text)};
        {
            StyleGuard bold(MVectorNotationStyle::Bold);
            EXPECT_TRUE(v.canGetForMathJax(MMathJax::TeX));
            EXPECT_EQ(tex(v), r.texBold) << r.text;
            EXPECT_EQ(ascii(v), r.asciiBold) << r.text;
        }
        StyleGuard arrow(MVectorNotationStyle::Arrow);
        EXPECT_EQ(tex(v), r.texArrow) << r.text;
        EXPECT_EQ(ascii(v), r.asciiArrow) << r.text;
    }

    // Simple parentheses suffice only around a bold letter.
    StyleGuard bold(MVectorNotationStyle::Bold);
    EXPECT_TRUE(MVectorVar(CString("v")).canBeSurroundedBySimpleTexParen());
    EXPECT_FALSE(MVectorVar(CString("AB")).canBeSurroundedBySimpleTexParen());
    g.m_prefs.m_vectorStyle = MVectorNotationStyle::Arrow;
    EXPECT_FALSE(MVectorVar(CString("v")).canBeSurroundedBySimpleTexParen());

    // Inside an expression the node writes its vector.
    g.m_prefs.m_vectorStyle = MVectorNotationStyle::Bold;
    MExpression sum = MExpression(2) * vector('i') + MExpression(3) * vector('j');
    ASSERT_TRUE(sum.canGetForMathJax(MMathJax::TeX));
    EXPECT_EQ(tex(sum), "2{\\bf i}+3{\\bf j}");
}

TEST(VectorVar, ArchiveRecordIsByteExact)
{
    MVectorVar v('v', nullptr);
    // Version, then the variable (version 1, letter, power, no subscript),
    // then the empty name.
    QByteArray const letterRecord = le32({1, 1}) + QByteArray("v", 1) + le32({1, 0})
                                    + QByteArray(1, '\0');
    EXPECT_EQ(hexOf(recordOf(v)), hexOf(letterRecord));

    MVectorVar named(CString("AB"));
    QByteArray const namedRecord = le32({1, 1}) + QByteArray("0", 1) + le32({1, 0})
                                   + QByteArray("\x02" "AB", 3);
    EXPECT_EQ(hexOf(recordOf(named)), hexOf(namedRecord));

    MVectorVar back;
    readRecord(namedRecord, back);
    EXPECT_STREQ(back.print().data(), "AB");
    readRecord(letterRecord, back);
    EXPECT_STREQ(back.print().data(), "v");
    EXPECT_TRUE(back.m_strName.IsEmpty());

    MVectorVar sub('w', MMathObject(MExpression(3), 0));
    MVectorVar subBack;
    readRecord(recordOf(sub), subBack);
    ASSERT_TRUE(subBack.hasSubscript());
    EXPECT_EQ(subBack.getSignature(), sub.getSignature());

    // Newer versions are refused, the high half of the word included.
    EXPECT_THROW(readRecord(le32({2}) + letterRecord.mid(4), back),
                 MLoadingFutureVersionException);
    EXPECT_THROW(readRecord(le32({0x80000000LL}) + letterRecord.mid(4), back),
                 MLoadingFutureVersionException);
}

// ---------------------------------------------------------------------------
// Expression vectors

TEST(ExpVector, TextFormsAndNorm)
{
    MExpVector2D v(MExpression(3), MExpression(-4));
    EXPECT_STREQ(v.print().data(), "<3, -4>");
    EXPECT_STREQ(v.getManualEditFormat().data(), "vector(3, -4)");

    // The norm is built, not simplified: the root of 3^2 + (-4)^2.
    MExpression const m = v.magnitude();
    EXPECT_EQ(m.getType(), MExpression::TypeRoot);
    EXPECT_EQ(m.m_Children[1]->getType(), MExpression::TypeSum);
    EXPECT_EQ(m.m_Children[1]->m_Children[0]->getType(), MExpression::TypePower);
    EXPECT_DOUBLE_EQ(value(m), 5.0);

    MExpVector3D w(MExpression(2), MExpression(-3), MExpression(6));
    EXPECT_STREQ(w.print().data(), "<2, -3, 6>");
    EXPECT_DOUBLE_EQ(value(w.magnitude()), 7.0);
    EXPECT_EQ(w.collectExpressions().size(), 3);
}

TEST(ExpVector, ArithmeticByValue)
{
    MExpVector2D const a(MExpression(3), MExpression(-4));
    MExpVector2D const b(MExpression("1/2"), MExpression(5));
    struct Case
    {
        MExpVector2D v;
        double x, y;
    };
    Case const cases[] = {
        {a + b, 3.5, 1},
        {a - b, 2.5, -9},
        {a * MExpression(-2), -6, 8},
        {MExpression(3) * b, 1.5, 15},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(c.v.getDimension(), 2);
        EXPECT_DOUBLE_EQ(value(c.v.getComponent(1)), c.x) << c.v.print().data();
        EXPECT_DOUBLE_EQ(value(c.v.getComponent(2)), c.y) << c.v.print().data();
    }

    MExpVector3D const u(MExpression(1), MExpression(2), MExpression(3));
    MExpVector3D const w(MExpression(-4), MExpression(0), MExpression("2/3"));
    MExpVector3D const s = u + w;
    MExpVector3D const d = u - w;
    MExpVector3D const k = MExpression(-1) * w;
    double const sum[] = {-3, 2, 3 + 2.0 / 3};
    double const diff[] = {5, 2, 3 - 2.0 / 3};
    double const neg[] = {4, 0, -2.0 / 3};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(value(s.getComponent(i)), sum[i - 1], 1e-12);
        EXPECT_NEAR(value(d.getComponent(i)), diff[i - 1], 1e-12);
        EXPECT_NEAR(value(k.getComponent(i)), neg[i - 1], 1e-12);
    }

    // In place, and a vector of the other dimension changes nothing.
    MExpVector2D c(a);
    c += b;
    c *= MExpression(2);
    EXPECT_DOUBLE_EQ(value(c.getComponent(1)), 7);
    EXPECT_DOUBLE_EQ(value(c.getComponent(2)), 2);
    c += u;
    EXPECT_DOUBLE_EQ(value(c.getComponent(1)), 7);
}

TEST(ExpVector, UnitVectorHasLengthOne)
{
    MExpVector2D const v(MExpression(3), MExpression(-4));
    MExpVector2D const u = v.asUnitVector();
    EXPECT_STREQ(u.print().data(), "<3 / 5, -4 / 5>");
    EXPECT_NEAR(value(u.magnitude()), 1.0, 1e-12);

    MExpVector3D const w(MExpression(1), MExpression(1), MExpression(1));
    MExpVector3D const wu = w.asUnitVector();
    EXPECT_NEAR(value(wu.magnitude()), 1.0, 1e-12);
    for (int i = 1; i <= 3; ++i)
        EXPECT_NEAR(value(wu.getComponent(i)), 1 / std::sqrt(3.0), 1e-12);
}

TEST(ExpVector, DecimalFormAndDirection)
{
    MExpVector2D const v(MExpression(3), MExpression(-4));
    EXPECT_EQ(v.m_Head, MPoint(3, -4));
    EXPECT_EQ(v.m_Tail, MPoint(0, 0));
    // A unit vector is a copy and keeps the head; a sum is a new vector.
    EXPECT_EQ(v.asUnitVector().m_Head, MPoint(3, -4));
    EXPECT_EQ((v + v).m_Head, MPoint(0, 0));

    bool ok = false;
    MVector const m = v.toMVector(&ok);
    EXPECT_TRUE(ok);
    EXPECT_DOUBLE_EQ(m.x, 3);
    EXPECT_DOUBLE_EQ(m.y, -4);
    MExpVector2D const symbolic(MExpression(MTerm("a")), MExpression(1));
    EXPECT_EQ(symbolic.m_Head, MPoint(0, 1));
    MVector const none = symbolic.toMVector(&ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(none, MVector(0, 0));

    struct Row
    {
        int x, y;
        char const* angle;
    };
    Row const rows[] = {
        {-1, 0, "180\xC2\xB0"}, {1, -1, "315\xC2\xB0"}, {1, 2, "63.43\xC2\xB0"}, {0, 0, "0\xC2\xB0"},
    };
    for (Row const& r : rows) {
        MMathList const angle = MExpVector2D(MExpression(r.x), MExpression(r.y)).getAngle();
        ASSERT_EQ(angle.count(), 2);
        EXPECT_EQ(angle[1]->getKind(), MMathObject::Text);
        EXPECT_STREQ((angle[0]->print() + angle[1]->print()).data(), r.angle);
    }
}

TEST(ExpVector, CrossProductIsPerpendicular)
{
    MExpVector3D const x(MExpression(1), MExpression(0), MExpression(0));
    MExpVector3D const y(MExpression(0), MExpression(1), MExpression(0));
    EXPECT_STREQ(x.cross(y).print().data(), "<0, 0, 1>");
    EXPECT_STREQ(y.cross(x).print().data(), "<0, 0, -1>");

    int const pairs[][6] = {{2, -3, 5, 7, 1, -4}, {1, 2, 3, 1, 2, 3}, {-6, 0, 9, 4, -8, 2}};
    for (auto const& p : pairs) {
        MExpVector3D const u{MExpression(p[0]), MExpression(p[1]), MExpression(p[2])};
        MExpVector3D const w{MExpression(p[3]), MExpression(p[4]), MExpression(p[5])};
        MExpVector3D const c = u.cross(w);
        double n[3];
        for (int i = 0; i < 3; ++i)
            n[i] = value(c.getComponent(i + 1));
        // Perpendicular to both, and |u x w|^2 = |u|^2 |w|^2 - (u . w)^2.
        EXPECT_DOUBLE_EQ(n[0] * p[0] + n[1] * p[1] + n[2] * p[2], 0);
        EXPECT_DOUBLE_EQ(n[0] * p[3] + n[1] * p[4] + n[2] * p[5], 0);
        double const uu = p[0] * p[0] + p[1] * p[1] + p[2] * p[2];
        double const ww = p[3] * p[3] + p[4] * p[4] + p[5] * p[5];
        double const uw = p[0] * p[3] + p[1] * p[4] + p[2] * p[5];
        EXPECT_DOUBLE_EQ(n[0] * n[0] + n[1] * n[1] + n[2] * n[2], uu * ww - uw * uw);
    }
}

TEST(ExpVector, LinearCombinationForm)
{
    struct Row
    {
        MExpression vec;
        char const* printed;
    };
    Row const rows[] = {
        {v2(MExpression(1), MExpression(0)), "i"},
        {v2(MExpression(2), MExpression(-3)), "(2 * i) - 3 * j"},
        {vector(MExpression(0), MExpression(0), MExpression(0)), "0"},
        {vector(MExpression(0), MExpression(1), MExpression(MTerm("a"))), "j + (a * k)"},
    };
    for (Row const& r : rows) {
        MExpVectorBase const* v = r.vec.getVector();
        ASSERT_NE(v, nullptr);
        EXPECT_STREQ(v->toLinearCombinationForm().print().data(), r.printed);
    }
}

TEST(ExpVector, MathJax)
{
    MExpression plain = v2(MExpression(3), MExpression(-4));
    EXPECT_EQ(tex(plain), "\\langle3,-4\\rangle");
    EXPECT_EQ(ascii(plain), "(:3,-4:)");

    // A fraction with a bar needs stretching brackets.
    MExpression q("x/2");
    MExpression withBar = vector(q, MExpression(1), MExpression(0));
    EXPECT_EQ(tex(withBar), "\\left\\langle\\frac x2,1,0\\right\\rangle");
    EXPECT_EQ(ascii(withBar), "(:x/2,1,0:)");
    EXPECT_FALSE(withBar.canBeSurroundedBySimpleTexParen());
    EXPECT_TRUE(plain.canBeSurroundedBySimpleTexParen());
}

TEST(ExpVector, ArchiveRecordIsByteExact)
{
    MExpVector2D v(MExpression(3), MExpression(-4));
    QByteArray const matrix = recordOf(v.m_Components);
    EXPECT_EQ(hexOf(matrix.left(16)), hexOf(le32({2, 2, 1, 0})));
    EXPECT_EQ(hexOf(recordOf(v)), hexOf(le32({1}) + matrix));

    MExpVector2D back;
    readRecord(recordOf(v), back);
    EXPECT_STREQ(back.print().data(), "<3, -4>");

    MExpVector3D w(MExpression(1), MExpression(MTerm("a")), MExpression(0));
    QByteArray const wRecord = recordOf(w);
    EXPECT_EQ(hexOf(wRecord.left(20)), hexOf(le32({1, 2, 3, 1, 0})));
    MExpVector3D wBack;
    readRecord(wRecord, wBack);
    EXPECT_STREQ(wBack.print().data(), "<1, a, 0>");

    // As the leaf of an expression node the record follows the node header.
    MExpression node = vector(MExpression(3), MExpression(-4));
    QByteArray const nodeBytes = storeBytes(node);
    EXPECT_TRUE(nodeBytes.endsWith(recordOf(v)));
    MExpression nodeBack(7);
    loadBytes(nodeBytes, nodeBack);
    EXPECT_EQ(nodeBack.getType(), MExpression::TypeVector2D);
    EXPECT_TRUE(nodeBack == node);

    // A matrix of the wrong shape cannot be a vector; newer records are
    // refused before anything else is read.
    EXPECT_THROW(readRecord(wRecord, back), MArchiveCorrupt);
    EXPECT_THROW(readRecord(recordOf(v), wBack), MArchiveCorrupt);
    EXPECT_THROW(readRecord(le32({2}) + matrix, back), MLoadingFutureVersionException);
}

// ---------------------------------------------------------------------------
// Unit-vector rewrites

TEST(VectorRewrite, CollectBasisVectors)
{
    // 2i + 3j - i collects to i + 3j.
    MExpression e = MExpression(2) * vector('i') + MExpression(3) * vector('j') - vector('i');
    ASSERT_EQ(e.collectBasisVectors(), 1);
    EXPECT_STREQ(e.print().data(), "i + (3 * j)");
    MExpVector2D v;
    ASSERT_EQ(e.simplifyTo2DVector(v), 1);
    EXPECT_DOUBLE_EQ(value(v.getComponent(1)), 1);
    EXPECT_DOUBLE_EQ(value(v.getComponent(2)), 3);

    // With k the sum is three-dimensional.
    MExpression k = MExpression(2) * vector('i') - vector('j') + MExpression(4) * vector('k')
                    - MExpression(5) * vector('k');
    ASSERT_EQ(k.collectBasisVectors(), 1);
    EXPECT_STREQ(k.print().data(), "((2 * i) - j) - k");

    // No vector: nothing changes.
    MExpression plain("x+1");
    EXPECT_EQ(plain.collectBasisVectors(), 0);
    EXPECT_STREQ(plain.print().data(), "x + 1");
    MExpVector3D w;
    EXPECT_EQ(plain.simplifyTo3DVector(w), 0);
}

TEST(VectorRewrite, ComponentAndCombinationForms)
{
    MExpression e = MExpression(2) * vector('i') + MExpression(3) * vector('j');
    EXPECT_EQ(e.changeVectorsTo2DComponentForm(), 1);
    EXPECT_STREQ(e.print().data(), "(2 * <1, 0>) + (3 * <0, 1>)");
    EXPECT_EQ(e.changeVectorsTo2DComponentForm(), 0);

    MExpression f = vector('k') - vector('i');
    EXPECT_EQ(f.changeVectorsTo3DComponentForm(), 1);
    EXPECT_STREQ(f.print().data(), "<0, 0, 1> - <1, 0, 0>");

    MExpression g2 = v2(MExpression(2), MExpression(3)) + v2(MExpression(1), MExpression(0));
    EXPECT_EQ(g2.changeVectorsToLinearCombinationForm(1), 1);
    EXPECT_STREQ(g2.print().data(), "(2 * i) + (3 * j) + i");
    EXPECT_EQ(g2.changeVectorsToLinearCombinationForm(0), 0);

    // The combination of the component form gives the vector back.
    MExpVector2D back;
    ASSERT_EQ(g2.simplifyTo2DVector(back), 1);
    EXPECT_STREQ(back.print().data(), "<3, 3>");
}
