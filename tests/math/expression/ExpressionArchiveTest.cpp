// Expression archive form: byte-exact node records, older records, output
// options, and the checks on what a damaged or hostile record may hold.
#include <gtest/gtest.h>

#include "foundation/MException.h"
#include "math/objects/MEquation.h"
#include "math/objects/MEvaluation.h"
#include "math/objects/MExpVector.h"
#include "math/expression/MExpression.h"
#include "math/objects/MIntegral.h"
#include "math/objects/MMatrix.h"
#include "math/objects/MSummation.h"
#include "math/objects/MVectorVar.h"
#include "common/MathTestUtil.h"
#include "output/typesetting/MMathList.h"

namespace {

QByteArray hexOf(QByteArray const& b)
{
    return b.toHex(' ');
}

MExpression* newLeaf(char const* term)
{
    return new MExpression(MTerm(term));
}

// The nine header words of a current record with default options.
QByteArray header(int type, int status)
{
    return le32({50, 3, 101, 201, 302, 402, 90, type, status});
}

QByteArray termRecord(char const* text)
{
    MTerm t(text);
    return storeBytes(t);
}

// A term leaf's whole record.
QByteArray leafRecord(char const* text, int status = 850)
{
    return header(14, status) + termRecord(text);
}

MExpression roundTrip(MExpression& e)
{
    MExpression back(7);
    loadBytes(storeBytes(e), back);
    return back;
}

} // namespace

TEST(ExpressionArchive, SumRecordIsByteExact)
{
    MExpression sum(MExpression::TypeSum, newLeaf("x"), newLeaf("3"));
    sum.m_Children.append(newLeaf("-2y"));
    QByteArray const expected = header(10, 850) + le32({3}) + leafRecord("x") + leafRecord("3")
                                + leafRecord("-2y");
    EXPECT_EQ(hexOf(storeBytes(sum)), hexOf(expected));

    MExpression back(5);
    loadBytes(expected, back);
    EXPECT_EQ(back.getType(), 10);
    EXPECT_EQ(back.numChildren(), 3);
    EXPECT_STREQ(back.print().data(), "x + 3 - 2y");
}

TEST(ExpressionArchive, ImpliedCountsWriteNoCount)
{
    MExpression q(MExpression::TypeQuotient, newLeaf("1"), newLeaf("x"));
    EXPECT_EQ(hexOf(storeBytes(q)),
              hexOf(header(12, 850) + leafRecord("1") + leafRecord("x")));

    MExpression s = sin(MExpression(MTerm("x")));
    EXPECT_EQ(hexOf(storeBytes(s)), hexOf(header(20, 850) + leafRecord("x")));

    // A limit stores its count.
    MExpression lim = limit(MExpression(MTerm("x")), MExpression(0), MExpression(MTerm("f")), -1);
    QByteArray const bytes = storeBytes(lim);
    EXPECT_EQ(hexOf(bytes.left(40)), hexOf(header(29, 850) + le32({4})));
    EXPECT_STREQ(roundTrip(lim).print().data(), "lim(x --> 0 from the left of f)");
}

TEST(ExpressionArchive, EveryOperatorTypeHasItsRecordShape)
{
    // Each operator type with the children its record holds: a count word
    // only for sums, products, limits, compositions and Lagrange derivatives.
    struct Case
    {
        int type;
        int children;
        bool counted;
    };
    Case const cases[] = {
        {10, 2, true},  {11, 3, true},  {12, 2, false}, {13, 2, false}, {15, 1, false},
        {16, 2, false}, {17, 2, false}, {20, 1, false}, {21, 1, false}, {22, 1, false},
        {23, 1, false}, {24, 1, false}, {25, 1, false}, {26, 1, false}, {27, 1, false},
        {28, 1, false}, {29, 3, true},  {30, 2, true},  {32, 2, true},  {33, 3, false},
        {34, 1, false}, {35, 1, false}, {36, 1, false}, {38, 1, false}, {39, 1, false},
        {40, 2, false}, {41, 2, false}, {45, 1, false},
    };
    char const* const leaves[] = {"x", "2", "y"};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.type);
        MExpression e(c.type, newLeaf(leaves[0]));
        QByteArray expected = header(c.type, 850);
        if (c.counted)
            expected += le32({c.children});
        expected += leafRecord(leaves[0]);
        for (int i = 1; i < c.children; ++i) {
            e.m_Children.append(newLeaf(leaves[i]));
            expected += leafRecord(leaves[i]);
        }
        QByteArray const bytes = storeBytes(e);
        EXPECT_EQ(hexOf(bytes), hexOf(expected));
        MExpression back(5);
        loadBytes(bytes, back);
        EXPECT_EQ(hexOf(storeBytes(back)), hexOf(expected));
    }
}

TEST(ExpressionArchive, InvalidNodeIsHeaderOnly)
{
    MExpression bad = MExpression::invalidExp();
    QByteArray const bytes = storeBytes(bad);
    EXPECT_EQ(hexOf(bytes), hexOf(le32({50, 3, 101, 201, 302, 402, 90, -99, 851})));
    EXPECT_EQ(hexOf(bytes.mid(28, 4)), "9d ff ff ff");
    MExpression back(3);
    loadBytes(bytes, back);
    EXPECT_EQ(back.getType(), -99);
}

TEST(ExpressionArchive, OutputOptionsTravelWithEveryNode)
{
    MExpression p(MExpression::TypeProduct, newLeaf("2"), newLeaf("x"));
    p.m_nDivisionStyle = 102;
    p.m_nMultiplicationStyle = 203;
    p.m_nNegativeStyle = 301;
    p.m_nImaginaryStyle = 401;
    p.m_nAngleUnit = 91;
    static_cast<MExpression const&>(p).getChild(1)->m_nAngleUnit = 91;
    QByteArray const bytes = storeBytes(p);
    EXPECT_EQ(hexOf(bytes.left(40)), hexOf(le32({50, 3, 102, 203, 301, 401, 91, 11, 850, 2})));
    MExpression back = roundTrip(p);
    EXPECT_EQ(back.m_nDivisionStyle, 102);
    EXPECT_EQ(back.m_nMultiplicationStyle, 203);
    EXPECT_EQ(back.m_nNegativeStyle, 301);
    EXPECT_EQ(back.m_nImaginaryStyle, 401);
    EXPECT_EQ(back.m_nAngleUnit, 91);
    EXPECT_EQ(static_cast<MExpression const&>(back).getChild(0)->m_nAngleUnit, 90);
    EXPECT_EQ(static_cast<MExpression const&>(back).getChild(1)->m_nAngleUnit, 91);
}

TEST(ExpressionArchive, OlderRecordsWithoutMarker)
{
    // Packed third word: 302 * 1000 + 402.
    QByteArray packed = le32({101, 201, 302402, 14, 851}) + termRecord("5");
    MExpression a(1);
    a.m_nImaginaryStyle = 401;
    a.m_nAngleUnit = 91;
    loadBytes(packed, a);
    EXPECT_EQ(a.m_nDivisionStyle, 101);
    EXPECT_EQ(a.m_nMultiplicationStyle, 201);
    EXPECT_EQ(a.m_nNegativeStyle, 302);
    EXPECT_EQ(a.m_nImaginaryStyle, 402);
    EXPECT_EQ(a.m_nAngleUnit, 91);
    EXPECT_STREQ(a.print().data(), "5");
    EXPECT_EQ(a.getStatus(), 851);

    // Unpacked: the imaginary style and the angle unit keep what the node had;
    // children the reader creates have the defaults.
    QByteArray plain = le32({102, 202, 301, 11, 850, 2}) + le32({101, 201, 301, 14, 850})
                       + termRecord("2") + le32({101, 201, 302, 14, 850}) + termRecord("x");
    MExpression b(1);
    b.m_nImaginaryStyle = 401;
    b.m_nAngleUnit = 91;
    loadBytes(plain, b);
    EXPECT_EQ(b.m_nDivisionStyle, 102);
    EXPECT_EQ(b.m_nMultiplicationStyle, 202);
    EXPECT_EQ(b.m_nNegativeStyle, 301);
    EXPECT_EQ(b.m_nImaginaryStyle, 401);
    EXPECT_EQ(b.m_nAngleUnit, 91);
    MExpression const* first = static_cast<MExpression const&>(b).getChild(0);
    EXPECT_EQ(first->m_nNegativeStyle, 301);
    EXPECT_EQ(first->m_nImaginaryStyle, 402);
    EXPECT_EQ(first->m_nAngleUnit, 90);
    EXPECT_STREQ(b.print().data(), "2 * x");
}

TEST(ExpressionArchive, VersionsUpToThreeReadAlikeAndFourIsRefused)
{
    for (int version : {0, 1, 2, 3}) {
        QByteArray bytes = le32({50, version, 101, 201, 302, 402, 90, 14, 851}) + termRecord("4");
        MExpression e;
        loadBytes(bytes, e);
        EXPECT_STREQ(e.print().data(), "4");
    }
    MExpression e(9);
    QByteArray future = le32({50, 4, 101, 201, 302, 402, 90, 14, 851}) + termRecord("4");
    EXPECT_THROW(loadBytes(future, e), MLoadingFutureVersionException);
    EXPECT_EQ(e.getType(), -99);
}

TEST(ExpressionArchive, RecordsThatBreakOffAreCorrupt)
{
    // The node's type and status are missing.
    MExpression e(9);
    EXPECT_THROW(loadBytes(le32({50, 3, 101}), e), MArchiveCorrupt);
    EXPECT_EQ(e.getType(), -99);

    // A sum whose second child is cut off leaves an invalid expression,
    // not a sum with a garbage child.
    MExpression sum(MExpression::TypeSum, newLeaf("x"), newLeaf("1"));
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        ar << sum;
    }
    QByteArray leafBytes;
    {
        CArchive ar(&leafBytes, CArchive::store);
        MExpression one(MTerm("1"));
        ar << one;
    }
    int const withoutLastChild = static_cast<int>(bytes.size() - leafBytes.size());
    for (int cut : {8, 40, withoutLastChild}) {
        MExpression partial(9);
        EXPECT_THROW(loadBytes(bytes.left(cut), partial), MArchiveCorrupt) << cut;
        EXPECT_EQ(partial.getType(), -99) << cut;
        EXPECT_EQ(partial.numChildren(), 0) << cut;
    }
    MExpression whole;
    loadBytes(bytes, whole);
    EXPECT_STREQ(whole.print().data(), "x + 1");
}

TEST(ExpressionArchive, NodesTheRecordCannotHoldStayInStep)
{
    // A Leibniz node whose record would need three children but has two is
    // written as an invalid node; what follows still reads in step.
    MExpression leibniz(MExpression::TypeLeibniz, newLeaf("2"), newLeaf("f"));
    MExpression after(MTerm("7y"));
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        ar << leibniz << after;
    }
    EXPECT_EQ(hexOf(bytes.left(36)), hexOf(header(-99, 850)));
    MExpression a, b;
    {
        CArchive ar(&bytes, CArchive::load);
        ar >> a >> b;
    }
    EXPECT_EQ(a.getType(), -99);
    EXPECT_STREQ(b.print().data(), "7y");

    MExpression full(MExpression::TypeLeibniz, newLeaf("2"), newLeaf("f"));
    full.m_Children.append(newLeaf("x"));
    EXPECT_STREQ(roundTrip(full).print().data(), "leibniz(2, f, x)");
}

TEST(ExpressionArchive, StoredCountsAreCheckedPerType)
{
    // A limit with two children, a Lagrange derivative and a composition with
    // one: read in step, then made invalid.
    struct Case
    {
        int type;
        int count;
    };
    for (Case c : {Case{29, 2}, Case{32, 1}, Case{30, 1}}) {
        SCOPED_TRACE(c.type);
        QByteArray bytes = header(c.type, 850) + le32({c.count});
        for (int i = 0; i < c.count; ++i)
            bytes += leafRecord("x");
        bytes += leafRecord("9");
        MExpression e, next;
        {
            CArchive ar(&bytes, CArchive::load);
            ar >> e >> next;
        }
        EXPECT_EQ(e.getType(), -99);
        EXPECT_EQ(e.numChildren(), 0);
        EXPECT_STREQ(next.print().data(), "9");
    }
    // Sums and products keep any count (an empty sum is 0).
    MExpression sum;
    loadBytes(header(10, 850) + le32({0}), sum);
    EXPECT_EQ(sum.getType(), 10);
    double v = 1;
    EXPECT_EQ(sum.asDecimal(v, 0, 0), 1);
    EXPECT_EQ(v, 0);
}

TEST(ExpressionArchive, CountBeyondTheBytesIsRefused)
{
    MExpression e;
    QByteArray bytes = header(10, 850) + le32({0x7FFFFFFF}) + leafRecord("x");
    EXPECT_THROW(loadBytes(bytes, e), MArchiveCorrupt);
}

TEST(ExpressionArchive, NestingIsLimited)
{
    // kMaxNestingDepth levels read; one more is refused without recursing on.
    auto nested = [](int levels) {
        QByteArray bytes;
        for (int i = 1; i < levels; ++i)
            bytes += header(15, 850);
        return bytes + leafRecord("x");
    };
    MExpression ok;
    loadBytes(nested(MExpression::kMaxNestingDepth), ok);
    EXPECT_EQ(ok.getType(), 15);
    MExpression tooDeep;
    EXPECT_THROW(loadBytes(nested(MExpression::kMaxNestingDepth + 1), tooDeep), MArchiveCorrupt);
    EXPECT_THROW(loadBytes(nested(100000), tooDeep), MArchiveCorrupt);

    // Matrix entries count on from their node.
    MExpression inner(MTerm("x"));
    for (int i = 1; i < MExpression::kMaxNestingDepth - 1; ++i)
        inner = abs(inner);
    MMatrix m(1, 1);
    *m.getAt(1, 1) = inner;
    MExpression fits(m);
    EXPECT_EQ(roundTrip(fits).getType(), 18);
    MExpression over = abs(fits);
    // A tree too deep to read back is not saved.
    EXPECT_THROW(storeBytes(over), MArchiveException);
}

TEST(ExpressionArchive, LeafObjectsRoundTrip)
{
    MMatrix m(2, 1);
    m.setColumn(1, MExpression(MTerm("x")), MExpression(-3));
    m.m_bDeterminant = 1;
    m.m_bAugmented = 1;
    MExpression matrix(m);
    QByteArray const bytes = storeBytes(matrix);
    EXPECT_EQ(hexOf(bytes.left(52)),
              hexOf(header(18, 850) + le32({2, 2, 1, 1})));
    MExpression back(1);
    loadBytes(bytes, back);
    ASSERT_NE(back.m_pMatrix, nullptr);
    EXPECT_EQ(back.m_pMatrix->m_bDeterminant, 1);
    EXPECT_EQ(back.m_pMatrix->m_bAugmented, 1);
    EXPECT_STREQ(back.print().data(), "det([[x], [-3]])");

    MExpression v2 = vector(MExpression(3), MExpression(-4));
    EXPECT_STREQ(roundTrip(v2).print().data(), "<3, -4>");
    MExpression v3 = vector(MExpression(1), MExpression(MTerm("a")), MExpression(0));
    EXPECT_STREQ(roundTrip(v3).print().data(), "<1, a, 0>");
    MExpression named = vector(CString("AB"));
    EXPECT_STREQ(roundTrip(named).print().data(), "AB");
    MExpression letter = vector(CString("v"));
    EXPECT_STREQ(roundTrip(letter).print().data(), "v");

    MSummation s(MEquation(MExpression(MTerm("i")), MExpression(1)), MExpression(10),
                 MExpression(MTerm("i")) ^ MExpression(2));
    MExpression sum(s);
    MExpression sumBack = roundTrip(sum);
    ASSERT_NE(sumBack.m_pSummation, nullptr);
    EXPECT_TRUE(sumBack.m_pSummation->isValid());
    EXPECT_STREQ(sumBack.print().data(), sum.print().data());

    MExpression integral(MIntegral(MExpression(MTerm("xx")), MExpression(MTerm("x"))));
    MExpression integralBack = roundTrip(integral);
    ASSERT_NE(integralBack.m_pIntegral, nullptr);
    EXPECT_TRUE(integralBack.m_pIntegral->isValid());
    EXPECT_STREQ(integralBack.print().data(), integral.print().data());

    MExpression evaluation{MEvaluation()};
    EXPECT_EQ(hexOf(storeBytes(evaluation)), hexOf(header(31, 850) + le32({1, 0})));
    EXPECT_EQ(roundTrip(evaluation).getType(), 31);
}

// Limits are math lists: here empty ones, whose record is the version and a
// zero count.
TEST(ExpressionArchive, NotationLimitRecordsAreByteExact)
{
    QByteArray const emptyList = le32({1}) + QByteArray("\0\0", 2);
    MEvaluation bar(MExpression(MTerm("x")), MMathList(), MMathList());
    MExpression evaluation(bar);
    QByteArray const evaluationBytes = header(31, 850) + le32({1, 1, 2}) + leafRecord("x")
                                       + emptyList + le32({1}) + emptyList;
    EXPECT_EQ(hexOf(storeBytes(evaluation)), hexOf(evaluationBytes));
    MExpression back;
    loadBytes(evaluationBytes, back);
    ASSERT_NE(back.m_pEvaluation, nullptr);
    EXPECT_EQ(back.m_pEvaluation->m_nStyle, 2);
    ASSERT_NE(back.m_pEvaluation->m_pUpper, nullptr);
    EXPECT_EQ(back.m_pEvaluation->m_pUpper->count(), 0);

    // Style 1 stores no upper limit.
    MExpression atValue{MEvaluation(MExpression(MTerm("x")), MMathList(), 1)};
    EXPECT_EQ(hexOf(storeBytes(atValue)),
              hexOf(header(31, 850) + le32({1, 1, 1}) + leafRecord("x") + emptyList + le32({0})));

    MIntegral lowerOnly(MExpression(MTerm("x")), MExpression(MTerm("x")));
    lowerOnly.set(new MMathList(), nullptr);
    MExpression integral(lowerOnly);
    QByteArray const integralBytes = header(37, 850) + le32({1, 1}) + leafRecord("x") + le32({1})
                                     + leafRecord("x") + le32({1}) + emptyList + le32({0});
    EXPECT_EQ(hexOf(storeBytes(integral)), hexOf(integralBytes));
    loadBytes(integralBytes, back);
    ASSERT_NE(back.m_pIntegral, nullptr);
    EXPECT_NE(back.m_pIntegral->m_pLower, nullptr);
    EXPECT_EQ(back.m_pIntegral->m_pUpper, nullptr);

    QByteArray const futureMatrix = header(18, 850) + le32({3, 1, 1, 0});
    EXPECT_THROW(loadBytes(futureMatrix, back), MLoadingFutureVersionException);
    QByteArray const futureEvaluation = header(31, 850) + le32({2, 0});
    EXPECT_THROW(loadBytes(futureEvaluation, back), MLoadingFutureVersionException);
}

TEST(ExpressionArchive, MatrixSizeIsCheckedAgainstTheBytes)
{
    MExpression e;
    QByteArray bytes = header(18, 850) + le32({2, 60000, 60000, 0});
    EXPECT_THROW(loadBytes(bytes, e), MArchiveCorrupt);
}

// ---------------------------------------------------------------------------
// Output options and type queries

TEST(ExpressionOptions, SetOutputOption)
{
    MMatrix m(1, 2);
    m.setRow(1, MExpression(1), MExpression(MExpression::TypeSum, newLeaf("a"), newLeaf("b")));
    MExpression product(MExpression::TypeProduct, new MExpression(m),
                        new MExpression(MExpression::TypeSum, newLeaf("x"), newLeaf("1")));
    product.setOutputOption(203, 0);
    EXPECT_EQ(product.m_nMultiplicationStyle, 203);
    MExpression const* matrix = static_cast<MExpression const&>(product).getChild(0);
    MExpression const* sum = static_cast<MExpression const&>(product).getChild(1);
    EXPECT_EQ(matrix->m_nMultiplicationStyle, 203);
    EXPECT_EQ(matrix->m_pMatrix->getAt(1, 1)->m_nMultiplicationStyle, 203);
    EXPECT_EQ(matrix->m_pMatrix->getAt(1, 2)->m_Children[1]->m_nMultiplicationStyle, 203);
    EXPECT_EQ(sum->m_nMultiplicationStyle, 203);
    EXPECT_EQ(sum->getChild(0)->m_nMultiplicationStyle, 203);

    MExpression before(product);
    product.setOutputOption(500, 0);
    EXPECT_EQ(hexOf(storeBytes(product)), hexOf(storeBytes(before)));

    product.setOutputOption(91, 1);
    EXPECT_EQ(product.m_nAngleUnit, 91);
    EXPECT_EQ(sum->m_nAngleUnit, 90);
    product.setOutputOption(401, 0);
    EXPECT_EQ(sum->getChild(1)->m_nImaginaryStyle, 401);
    product.setDefaultOutputOptions();
    EXPECT_EQ(product.m_nMultiplicationStyle, 201);
    EXPECT_EQ(product.m_nAngleUnit, 90);
    EXPECT_EQ(sum->m_nMultiplicationStyle, 203);
}

TEST(ExpressionOptions, ChildTypes)
{
    MExpression withSine(MExpression::TypeProduct, newLeaf("2"),
                         new MExpression(sin(MExpression(MTerm("x")))));
    EXPECT_EQ(withSine.getChildType(), 20);
    EXPECT_EQ(withSine.getGrandchildType(), 14);
    MExpression terms(MExpression::TypeProduct, newLeaf("2"), newLeaf("x"));
    EXPECT_EQ(terms.getChildType(), 14);
    EXPECT_EQ(terms.getGrandchildType(), 0);
    MExpression leaf(MTerm("x"));
    EXPECT_EQ(leaf.getChildType(), 0);
    EXPECT_EQ(leaf.getGrandchildType(), 0);
}
