// Ordered n-tuples: text, equality and hash, index checks, MathJax and the
// archive record, including damaged counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "foundation/MException.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "math/objects/MOrderedNTuple.h"
#include "math/objects/MOrderedPair.h"
#include "common/MathTestUtil.h"

namespace {

std::string text(MOrderedNTuple const& t)
{
    return t.print().data();
}

QByteArray store(MOrderedNTuple& t)
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::store);
    t.Serialize(ar);
    return bytes;
}

} // namespace

TEST(OrderedNTuple, TextAndCoordinates)
{
    EXPECT_EQ(text(MOrderedNTuple()), "(Empty n-tuple)");
    EXPECT_EQ(text(MOrderedNTuple(MExpression(5))), "(5)");
    MOrderedNTuple t(MExpression(3), MExpression(-1), MExpression(2));
    EXPECT_EQ(text(t), "(3, -1, 2)");
    EXPECT_EQ(std::string(t.getManualEditFormat().data()), "[(3, -1, 2)]");

    EXPECT_FALSE(t.setCoordinate(3, MExpression(9)));
    EXPECT_FALSE(t.setCoordinate(-1, MExpression(9)));
    EXPECT_TRUE(t.setCoordinate(1, MExpression("x")));
    EXPECT_EQ(text(t), "(3, x, 2)");
    MExpression out(7);
    EXPECT_FALSE(t.getCoordinate(3, out));
    EXPECT_EQ(std::string(out.print().data()), "7");
    EXPECT_EQ(std::string(t.getCoordinate(2).print().data()), "2");

    MOrderedNTuple copy(t);
    copy.setCoordinate(0, MExpression(8));
    EXPECT_EQ(text(t), "(3, x, 2)");  // copies are deep
    swap(t, copy);
    EXPECT_EQ(text(t), "(8, x, 2)");
    copy.setSize(2);
    EXPECT_EQ(copy.getSize(), 2);
    copy.resetAll();
    EXPECT_EQ(text(copy), "(Empty n-tuple)");
}

TEST(OrderedNTuple, ConvertsOnlyPairs)
{
    MOrderedPair pair(MExpression(1), MExpression(1));
    MOrderedNTuple three(MExpression(4), MExpression(5), MExpression(6));
    EXPECT_FALSE(three.convertToOrderedPair(pair));
    EXPECT_EQ(std::string(pair.print().data()), "(1, 1)");
    EXPECT_TRUE(MOrderedNTuple(MExpression(4), MExpression("y")).convertToOrderedPair(pair));
    EXPECT_EQ(std::string(pair.print().data()), "(4, y)");
}

TEST(OrderedNTuple, EqualityAndSignature)
{
    MOrderedNTuple a(MExpression(1), MExpression(2));
    MOrderedNTuple b(MExpression(2), MExpression(1));
    EXPECT_TRUE(a == MOrderedNTuple(MExpression("2/2"), MExpression("4/2")));
    EXPECT_TRUE(a != b);
    EXPECT_TRUE(a != MOrderedNTuple(MExpression(1), MExpression(2), MExpression(0)));
    EXPECT_TRUE(MOrderedNTuple() == MOrderedNTuple());

    EXPECT_EQ(MOrderedNTuple().getSignature(), 0);
    EXPECT_EQ(unsigned(a.getSignature()),
              MExpression(2).getSignature() - 3u * MExpression(1).getSignature());
    EXPECT_NE(a.getSignature(), b.getSignature());
}

TEST(OrderedNTuple, Queries)
{
    MOrderedNTuple t(MExpression(3), MExpression(-7), MExpression(5));
    double max = 0;
    EXPECT_TRUE(t.getMaxValue(max));
    double expected = 0;
    for (char const* c : {"3", "-7", "5"}) {
        double v = 0;
        ASSERT_TRUE(MExpression(c).getMaxValue(v));
        expected = std::max(expected, v);
    }
    EXPECT_EQ(max, expected);
    EXPECT_FALSE(MOrderedNTuple().getMaxValue(max));
    EXPECT_FALSE(t.containsIllegalExpression());
    t.setCoordinate(1, MExpression::invalidExp());
    EXPECT_TRUE(t.containsIllegalExpression());
    EXPECT_TRUE(MOrderedNTuple(MExpression("abs(x)")).containsExpressionType(MExpression::TypeAbs));
    EXPECT_EQ(t.collectExpressions().size(), 3);
}

TEST(OrderedNTuple, MathJax)
{
    MOrderedNTuple t(MExpression(3), MExpression(-1), MExpression("x"));
    ASSERT_TRUE(t.canGetForMathJax(MMathJax::TeX));
    EXPECT_EQ(std::string(t.getForMathJaxInsideMathOnly(MMathJax::TeX).data()), "(3,-1,x)");
    EXPECT_EQ(std::string(t.getForMathJaxInsideMathOnly(MMathJax::AsciiMath).data()), "(3,-1,x)");
    MOrderedNTuple frac(MExpression("1/2"), MExpression(4));
    std::string const tex = frac.getForMathJaxInsideMathOnly(MMathJax::TeX).data();
    EXPECT_EQ(tex.rfind("\\left(", 0), 0u) << tex;
    EXPECT_NE(tex.find("\\right)"), std::string::npos) << tex;
    EXPECT_FALSE(MOrderedNTuple().canGetForMathJax(MMathJax::TeX));
}

TEST(OrderedNTuple, ArchiveRecord)
{
    MOrderedNTuple t(MExpression(3), MExpression("x"), MExpression(-2));
    MExpression c0(3), c1("x"), c2(-2);
    QByteArray bytes = store(t);
    EXPECT_EQ(bytes.toHex(' '),
              (le32({1, 3}) + storeBytes(c0) + storeBytes(c1) + storeBytes(c2)).toHex(' '));
    MOrderedNTuple back;
    {
        CArchive ar(&bytes, CArchive::load);
        back.Serialize(ar);
    }
    EXPECT_TRUE(back == t);
    EXPECT_EQ(text(back), "(3, x, -2)");

    MOrderedNTuple empty;
    QByteArray none = store(empty);
    EXPECT_EQ(none.toHex(' '), le32({1, 0}).toHex(' '));
    {
        CArchive ar(&none, CArchive::load);
        back.Serialize(ar);
    }
    EXPECT_EQ(text(back), "(Empty n-tuple)");
}

TEST(OrderedNTuple, DamagedRecordsRaiseTheArchiveException)
{
    MExpression one(1);
    // Counts the remaining bytes cannot hold, negative ones included.
    for (long long count : {1000000LL, -1LL, 0x7fffffffLL}) {
        QByteArray bytes = le32({1, count}) + storeBytes(one);
        MOrderedNTuple t(MExpression(9));
        CArchive ar(&bytes, CArchive::load);
        EXPECT_THROW(t.Serialize(ar), MArchiveException) << count;
        EXPECT_EQ(text(t), "(9)") << count;  // the old coordinates survive
    }
    QByteArray future = le32({2, 1}) + storeBytes(one);
    MOrderedNTuple t;
    CArchive ar(&future, CArchive::load);
    EXPECT_THROW(t.Serialize(ar), MLoadingFutureVersionException);
}

TEST(OrderedNTuple, HeldByTheMathObject)
{
    MMathObject typed;
    typed.autoDetect("(1, x, 3)");
    ASSERT_EQ(typed.getKind(), MMathObject::OrderedNTuple);
    EXPECT_EQ(std::string(typed.print().data()), "(1, x, 3)");
    MMathObject pair;
    pair.autoDetect("(1, 2)");
    EXPECT_EQ(pair.getKind(), MMathObject::OrderedPair);

    MMathObject held(MOrderedNTuple(MExpression(4), MExpression(-5), MExpression(6),
                                    MExpression(7)));
    EXPECT_EQ(held.getSignature(),
              unsigned(MOrderedNTuple(MExpression(4), MExpression(-5), MExpression(6),
                                      MExpression(7)).getSignature()));
    QByteArray bytes = storeBytes(held);
    MMathObject back;
    loadBytes(bytes, back);
    ASSERT_EQ(back.getKind(), MMathObject::OrderedNTuple);
    EXPECT_EQ(std::string(back.print().data()), "(4, -5, 6, 7)");
    EXPECT_TRUE(back == held);
    MMathObject copy(back);
    EXPECT_EQ(std::string(copy.print().data()), "(4, -5, 6, 7)");
}
