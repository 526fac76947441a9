#include <gtest/gtest.h>

#include <string>

#include "foundation/CString.h"
#include "helpers/problems/NumericUtils.h"
#include "math/numbers/MNumber.h"

TEST(NumberFactors, RunsThroughSignedAndImaginaryDivisors)
{
    MNumber p(1L, 0);
    MNumber q(6L, 0);
    std::string seen = p.print().data();
    while (getNextFactors(p, q)) {
        seen += " ";
        seen += p.print().data();
        MNumber const product = p * q;
        EXPECT_TRUE(product == MNumber(6L, 0)) << p.print().data() << " * " << q.print().data();
    }
    EXPECT_EQ(seen, "1 2 3 6 -1 -2 -3 -6 i 2i 3i 6i -i -2i -3i -6i");
}

TEST(NumberFactors, RefusesWhatIsNotAnIntegerPair)
{
    MNumber p(1L, 0);
    MNumber q(0L, 0);
    EXPECT_FALSE(getNextFactors(p, q));
    MNumber half(1L, 2L, 0, 0);
    MNumber two(2L, 0);
    EXPECT_FALSE(getNextFactors(half, two));
    MNumber d(1.5, 0);
    EXPECT_FALSE(getNextFactors(d, two));

    // A prime: 1 and p, then the negative and imaginary runs.
    MNumber a(1L, 0);
    MNumber b(-7L, 0);
    ASSERT_TRUE(getNextFactors(a, b));
    EXPECT_EQ(a.print(), CString("7"));
    EXPECT_EQ(b.print(), CString("-1"));
    ASSERT_TRUE(getNextFactors(a, b));
    EXPECT_EQ(a.print(), CString("-1"));
    EXPECT_EQ(b.print(), CString("7"));
}
