// Ordered pairs: text, archive record, signature, wrong-answer alterations,
// quadrant names and the operations on arrays of pairs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/MException.h"
#include "geometry/elements/MPoint.h"
#include "math/simplify/MExactArithmetic.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MNumber.h"
#include "math/objects/MOrderedPair.h"
#include "common/MathTestUtil.h"

namespace {

MOrderedPair pair(char const* x, char const* y)
{
    return MOrderedPair(MExpression(x), MExpression(y));
}

std::string text(MOrderedPair const& p)
{
    return p.print().data();
}

// The exact values of a numeric pair, "(a, b)"; "?" for a coordinate
// without one.
std::string values(MOrderedPair const& p)
{
    auto one = [](MExpression const& e) {
        MNumber n;
        return exactNumericValue(e, n) ? std::string(n.print().data()) : std::string("?");
    };
    return "(" + one(p.m_x) + ", " + one(p.m_y) + ")";
}

long integerValue(MExpression const& e)
{
    MNumber n;
    long v = 0;
    if (!exactNumericValue(e, n) || !n.asLong(v))
        ADD_FAILURE() << "not an integer: " << e.print().data();
    return v;
}

} // namespace

TEST(OrderedPair, TextEqualityAndSignature)
{
    MOrderedPair p(MExpression(3), MExpression(-2));
    EXPECT_EQ(text(p), "(3, -2)");
    EXPECT_EQ(text(MOrderedPair()), "(0, 0)");
    EXPECT_EQ(text(pair("2x", "1/2")), "(2x, 1 / 2)");

    EXPECT_TRUE(p == pair("3", "-2"));
    EXPECT_TRUE(p != pair("-2", "3"));
    // Coordinates compare as simplified copies.
    EXPECT_TRUE(pair("1", "2") == pair("2/2", "4/2"));
    EXPECT_TRUE(pair("x+x", "0") == pair("2x", "0"));
    MOrderedPair copy(p);
    MOrderedPair& alias = copy;
    copy = alias;
    EXPECT_EQ(text(copy), "(3, -2)");

    EXPECT_EQ(unsigned(p.getSignature()),
              5u * p.m_x.getSignature() + p.m_y.getSignature());
    EXPECT_NE(p.getSignature(), pair("-2", "3").getSignature());
}

TEST(OrderedPair, FromAPoint)
{
    // Whole values become integers, others decimals; both wait for the simplifier.
    MOrderedPair whole(MPoint(3.0, -2.0));
    EXPECT_EQ(text(whole), "(3, -2)");
    EXPECT_EQ(integerValue(whole.m_x), 3);
    EXPECT_EQ(integerValue(whole.m_y), -2);
    EXPECT_EQ(whole.m_x.getStatus(), MExpression::StatusUnsimplified);
    EXPECT_EQ(whole.m_y.getStatus(), MExpression::StatusUnsimplified);

    MOrderedPair decimal(MPoint(0.5, -1.25));
    EXPECT_EQ(text(decimal), "(0.5, -1.25)");
}

TEST(OrderedPair, ArchiveRecord)
{
    MOrderedPair p = pair("x", "-5");
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        p.Serialize(ar);
    }
    EXPECT_EQ(bytes.toHex(' '),
              (le32({1}) + storeBytes(p.m_x) + storeBytes(p.m_y)).toHex(' '));
    MOrderedPair back;
    {
        CArchive ar(&bytes, CArchive::load);
        back.Serialize(ar);
    }
    EXPECT_EQ(text(back), "(x, -5)");

    QByteArray future = le32({2}) + storeBytes(p.m_x) + storeBytes(p.m_y);
    MOrderedPair kept = pair("1", "2");
    CArchive ar(&future, CArchive::load);
    EXPECT_THROW(kept.Serialize(ar), MLoadingFutureVersionException);
    EXPECT_EQ(text(kept), "(1, 2)");
}

TEST(OrderedPair, QueriesOverBothCoordinates)
{
    MOrderedPair p = pair("x", "abs(y)");
    EXPECT_TRUE(p.containsExpressionType(MExpression::TypeAbs));
    EXPECT_FALSE(p.containsExpressionType(MExpression::TypeRoot));
    EXPECT_FALSE(p.containsIllegalExpression());
    MOrderedPair bad(MExpression(1), MExpression::invalidExp());
    EXPECT_TRUE(bad.containsIllegalExpression());
    QList<MExpression*> const list = p.collectExpressions();
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0], &p.m_x);
    EXPECT_EQ(list[1], &p.m_y);
}

TEST(OrderedPair, QuadrantsAndAxes)
{
    struct Case
    {
        MOrderedPair p;
        char const* name;
    };
    std::vector<Case> const cases = {
        {MOrderedPair(MExpression(0), MExpression(5)), "y-axis"},
        {MOrderedPair(MExpression(-1), MExpression(-1e-15)), "x-axis"},
        {MOrderedPair(MExpression(0), MExpression(0)), "origin"},
        {MOrderedPair(MExpression(1), MExpression(0.5)), "I"},
        {MOrderedPair(MExpression(-1), MExpression(2)), "II"},
        {MOrderedPair(MExpression(-1), MExpression(-2)), "III"},
        {MOrderedPair(MExpression(3), MExpression(-1)), "IV"},
        {pair("x", "1"), ""},
        {pair("1", "y"), ""},
    };
    for (Case const& c : cases)
        EXPECT_STREQ(c.p.nameQuadrantOrAxis().data(), c.name) << text(c.p);
}

TEST(OrderedPair, ArraysOfPairs)
{
    std::vector<MOrderedPair> a = {pair("3", "a"), pair("1", "b"), pair("2", "c")};
    sortArrayOfOrderedPairs(a.data(), int(a.size()));
    EXPECT_EQ(text(a[0]) + text(a[1]) + text(a[2]), "(1, b)(2, c)(3, a)");

    // Equal x values are not exchanged with each other directly.
    std::vector<MOrderedPair> b = {pair("1", "p"), pair("1", "q"), pair("0", "r")};
    sortArrayOfOrderedPairs(b.data(), int(b.size()));
    EXPECT_EQ(text(b[0]) + text(b[1]) + text(b[2]), "(0, r)(1, q)(1, p)");
    sortArrayOfOrderedPairs(b.data(), 0);

    std::vector<MOrderedPair> c = {pair("1", "2"), pair("1", "3")};
    EXPECT_TRUE(hasDuplicateXValues(c.data(), 2));
    EXPECT_FALSE(hasDuplicates(c.data(), 2));
    c.push_back(pair("1", "2"));
    EXPECT_TRUE(hasDuplicates(c.data(), 3));
    EXPECT_FALSE(hasDuplicates(c.data(), 1));
    EXPECT_FALSE(hasDuplicateXValues(c.data(), 1));
    EXPECT_FALSE(hasDuplicateXValues(a.data(), 3));
}

TEST(OrderedPair, AlterationsAreNearMisses)
{
    for (unsigned seed = 1; seed <= 200; ++seed) {
        std::srand(seed);
        MOrderedPair p = pair("2", "5");
        p.randomlyAlter(3);
        long const x = integerValue(p.m_x);
        long const y = integerValue(p.m_y);
        EXPECT_FALSE(x == 2 && y == 5) << "seed " << seed;
        // Swaps and sign changes keep 2 and 5; shifts move by at most 3.
        EXPECT_LE(std::labs(x), 8) << "seed " << seed;
        EXPECT_LE(std::labs(y), 8) << "seed " << seed;
    }
    // At the origin only the shifts change anything, and a range of 0
    // shifts by 0: the alteration still ends.
    for (unsigned seed = 1; seed <= 50; ++seed) {
        std::srand(seed);
        MOrderedPair origin;
        origin.randomlyAlter(0);
        EXPECT_EQ(values(origin), "(0, 0)");
    }
}

TEST(OrderedPair, AdjustedPositionsMoveByWholeSteps)
{
    MOrderedPair const p = pair("2", "-1");
    for (unsigned seed = 1; seed <= 200; ++seed) {
        std::srand(seed);
        MOrderedPair near = p.randomlyAdjustPosition(0.4, MExpression(1));
        long const dx = integerValue(near.m_x) - 2;
        long const dy = integerValue(near.m_y) + 1;
        EXPECT_LE(std::labs(dx), 1);
        EXPECT_LE(std::labs(dy), 1);
        EXPECT_FALSE(dx == 0 && dy == 0);
        EXPECT_EQ(text(p), "(2, -1)");

        // Steps of -1/2 over a distance of 2: up to four steps each way.
        MOrderedPair half = p.randomlyAdjustPosition(-2, MExpression("-1/2"));
        MNumber hx;
        MNumber hy;
        ASSERT_TRUE(exactNumericValue(half.m_x, hx));
        ASSERT_TRUE(exactNumericValue(half.m_y, hy));
        double const mx = (hx.asDecimal() - 2) * 2;
        double const my = (hy.asDecimal() + 1) * 2;
        EXPECT_LE(std::abs(mx), 4);
        EXPECT_LE(std::abs(my), 4);
        EXPECT_EQ(mx, double(long(mx)));
        EXPECT_FALSE(mx == 0 && my == 0);
    }
}
