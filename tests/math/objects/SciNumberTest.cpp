// Numbers in scientific notation: normal form, arithmetic with rounding,
// plain digits, the archive record, and the values that have no normal form.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "foundation/MException.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "math/objects/MSciNumber.h"
#include "common/MathTestUtil.h"

namespace {

// "m e" of the number as held.
std::string held(MSciNumber const& n)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.10g e%d", n.getMantissa(), n.getExponent());
    return buf;
}

std::string standard(MSciNumber const& n)
{
    return n.getStandardNotation().print().data();
}

} // namespace

TEST(SciNumber, NormalisesIntoOneToTen)
{
    struct Case { double m; int e; char const* expected; };
    Case const cases[] = {
        {12345, 0, "1.2345 e4"},
        {0.05, 0, "5 e-2"},
        {10, 0, "10 e0"},        // 10 is already normal
        {-250, 1, "-2.5 e3"},
        {1, 7, "1 e7"},
        {0, 5, "0 e0"},          // no normal form: stays 0 x 10^0
        {-0.0, -3, "-0 e0"},
    };
    for (Case const& c : cases)
        EXPECT_EQ(held(MSciNumber(c.m, c.e, 1)), c.expected) << c.m << " e" << c.e;
    // Without the flag nothing moves.
    EXPECT_EQ(held(MSciNumber(12345, 0, 0)), "12345 e0");
}

TEST(SciNumber, NonFiniteValuesAreRefusedWithoutLooping)
{
    double const inf = std::numeric_limits<double>::infinity();
    for (double m : {inf, -inf, std::nan("")}) {
        MSciNumber n(m, 2, 1);
        EXPECT_FALSE(n.isValid());
        EXPECT_FALSE(n == n);
        EXPECT_EQ(n.getStandardNotation().getKind(), MMathObject::Empty);
        EXPECT_FALSE(n.getScientificNotation().isCompletelyValid());
    }
    EXPECT_TRUE(MSciNumber(2, 3, 1).isValid());
    // Results that overflow or divide by zero are invalid too.
    EXPECT_FALSE((MSciNumber(9, 0, 0) ^ 400).isValid());
    EXPECT_FALSE((MSciNumber(3, 0, 0) / MSciNumber(0, 0, 0)).isValid());
    EXPECT_FALSE((MSciNumber(1, 2000000000, 0) * MSciNumber(1, 2000000000, 0)).isValid());
}

TEST(SciNumber, Equality)
{
    EXPECT_NE(MSciNumber(10, 2, 0), MSciNumber(1, 3, 0));
    EXPECT_EQ(MSciNumber(12, 1, 0), MSciNumber(1.2, 2, 0));
    EXPECT_EQ(MSciNumber(0, 4, 0), MSciNumber(0, -9, 0));
    EXPECT_NE(MSciNumber(-2, 1, 0), MSciNumber(2, 1, 0));
}

TEST(SciNumber, ArithmeticMatchesTheValues)
{
    struct Case { MSciNumber result; double m; int e; };
    Case const cases[] = {
        {MSciNumber(2, 3, 0) * MSciNumber(3, 4, 0), 6, 7},
        {MSciNumber(3, 2, 0) / MSciNumber(6, 5, 0), 5, -4},
        {MSciNumber(2, 3, 0) ^ 3, 8, 9},
        {MSciNumber(2, 3, 0) ^ -1, 5, -4},
        // Products round to three places, sums do not.
        {MSciNumber(1.2345, 0, 0) * MSciNumber(1, 0, 0), 1.235, 0},
        {MSciNumber(5, 3, 0) + MSciNumber(5, 2, 0), 5.5, 3},
        {MSciNumber(1, 3, 0) - MSciNumber(1, 2, 0), 9, 2},
        {MSciNumber(1.2345, 0, 0) + MSciNumber(1, -4, 0), 1.2346, 0},
        {MSciNumber(4, 1, 0) - MSciNumber(4, 1, 0), 0, 0},
        {MSciNumber(0, 0, 0) + MSciNumber(3, 5, 0), 3, 5},
        {MSciNumber(3, 5, 0) - MSciNumber(0, 0, 0), 3, 5},
        // Far apart, the smaller addend is below double precision.
        {MSciNumber(3, 200, 0) + MSciNumber(4, -200, 0), 3, 200},
        {MSciNumber(4, -200, 0) - MSciNumber(3, 200, 0), -3, 200},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(c.result.getExponent(), c.e) << held(c.result);
        EXPECT_NEAR(c.result.getMantissa(), c.m, 1e-12) << held(c.result);
    }
}

TEST(SciNumber, StandardNotationAndRounding)
{
    EXPECT_EQ(standard(MSciNumber(3.2, -5, 0)), "0.000032");
    EXPECT_EQ(standard(MSciNumber(4.5, 2, 0)), "450");
    EXPECT_EQ(standard(MSciNumber(1.23456, 0, 0)), "1.235");
    EXPECT_EQ(standard(MSciNumber(7, 5, 0)), "700000");
    EXPECT_EQ(standard(MSciNumber(0, 0, 0)), "0");

    MExpression sci = MSciNumber(2.5, -3, 0).getScientificNotation();
    double v = 0;
    ASSERT_TRUE(sci.asDecimal(v, 0, 0));
    EXPECT_NEAR(v, 0.0025, 1e-15);

    MSciNumber r(1.23456, 0, 0);
    r.round(100, 0);
    EXPECT_NEAR(r.getMantissa(), 1.23, 1e-12);
    MSciNumber s(9.996, 1, 0);
    s.round(100, 1);
    EXPECT_EQ(held(s), "10 e1");
}

TEST(SciNumber, IdentifierIgnoresTheSign)
{
    EXPECT_EQ(MSciNumber(-2.5, -3, 0).getIDConstant(), MSciNumber(2.5, -3, 0).getIDConstant());
    EXPECT_EQ(MSciNumber(25, -4, 0).getIDConstant(), 25000 * 10000 - 3 + 1000);
    EXPECT_NE(MSciNumber(2.5, -3, 0).getIDConstant(), MSciNumber(2.5, -2, 0).getIDConstant());
}

TEST(SciNumber, ArchiveRecord)
{
    MSciNumber n(2.5, -3, 0);
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        n.Serialize(ar);
    }
    EXPECT_EQ(bytes.toHex(' '), (le32({1}) + le64Double(2.5) + le32({-3})).toHex(' '));
    MSciNumber back;
    {
        CArchive ar(&bytes, CArchive::load);
        back.Serialize(ar);
    }
    EXPECT_EQ(held(back), "2.5 e-3");

    QByteArray v0 = le32({0}) + le64Double(6) + le32({7});
    CArchive ar0(&v0, CArchive::load);
    back.Serialize(ar0);
    EXPECT_EQ(held(back), "6 e7");

    QByteArray future = le32({2}) + le64Double(6) + le32({7});
    CArchive ar(&future, CArchive::load);
    EXPECT_THROW(back.Serialize(ar), MLoadingFutureVersionException);
}

TEST(SciNumber, RandomNumbersAndVariants)
{
    for (int i = 0; i < 300; ++i) {
        MSciNumber n;
        int const moved = createScientificNumber(n, 50, 6);
        double const m = std::fabs(n.getMantissa());
        EXPECT_LE(std::abs(n.getExponent()), 6);
        if (moved)
            EXPECT_TRUE(m < 1 || m > 10) << held(n);
        else
            EXPECT_TRUE(m >= 1.01 && m <= 9.99) << held(n);
        MSciNumber wrong(n);
        wrong.getVariant();
        EXPECT_TRUE(wrong.isValid());
    }
}
