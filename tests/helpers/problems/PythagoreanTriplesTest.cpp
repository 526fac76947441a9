// The triple table against an enumeration of primitive triples, and the
// right triangles drawn from it checked by a^2 + b^2 = c^2.
#include <gtest/gtest.h>

#include <numeric>
#include <tuple>

#include "BuilderTestSupport.h"
#include "foundation/CString.h"
#include "helpers/problems/PythagoreanTriples.h"

using namespace buildertest;

TEST(PythagoreanTriples, TableIsEveryPrimitiveTripleInOrder)
{
    std::vector<std::tuple<int, int, int>> expected;
    for (int a = 3; a <= 65; ++a)
        for (int b = a + 1; b <= 1000; ++b) {
            int const c2 = a * a + b * b;
            int const c = int(std::lround(std::sqrt(double(c2))));
            if (c * c == c2 && c <= 1000 && std::gcd(a, b) == 1)
                expected.emplace_back(a, b, c);
        }
    ASSERT_EQ(int(expected.size()), pythagorean::kRows);
    for (int i = 0; i < pythagorean::kRows; ++i) {
        int a, b, c;
        pythagorean::row(i, a, b, c);
        EXPECT_EQ(std::make_tuple(a, b, c), expected[std::size_t(i)]) << "row " << i;
    }
}

TEST(PythagoreanTriples, RandomTripleUnderALimit)
{
    std::vector<int> const s = sequence();
    int a = -1, b = -1, c = -1;
    EXPECT_EQ(drawsOf([&] { getRandomPythagoreanTriple(a, b, c, 4); }), 0);
    EXPECT_EQ(a, -1);
    EXPECT_EQ(drawsOf([&] { getRandomPythagoreanTriple(a, b, c, 5); }), 0);
    EXPECT_EQ(std::make_tuple(a, b, c), std::make_tuple(3, 4, 5));
    EXPECT_EQ(drawsOf([&] { getRandomPythagoreanTriple(a, b, c, 13); }), 1);
    EXPECT_EQ(c, s[0] % 2 ? 13 : 5);
    bool sawLast = false;
    for (int i = 0; i < 2000 && !sawLast; ++i) {
        getRandomPythagoreanTriple(a, b, c, 1000);
        sawLast = c == 925 || c == 901;
    }
    EXPECT_TRUE(sawLast);
}

TEST(PythagoreanTriples, WholeSidedTrianglesStayWithinTheLimit)
{
    for (int limit : {3, 5, 9, 10, 30, 101, 1000, 5000}) {
        for (int i = 0; i < 200; ++i) {
            int a = 0, b = 0, c = 0;
            getRandomRightTriangleSides(a, b, c, limit);
            EXPECT_EQ(a * a + b * b, c * c);
            EXPECT_LT(a, b);
            EXPECT_LE(c, limit < 6 ? 5 : limit) << limit;
        }
    }
    // Limit 3 is limit 5: one draw and 3, 4, 5.
    int a = 0, b = 0, c = 0;
    EXPECT_EQ(drawsOf([&] { getRandomRightTriangleSides(a, b, c, 3); }), 1);
    EXPECT_EQ(c, 5);
}

TEST(PythagoreanTriples, ClosestRatio)
{
    for (double ratio : {0.75, -4.0 / 3, 4.0 / 3}) {
        int a = 0, b = 0, c = 0;
        getClosestPythagoreanTriple(ratio, a, b, c, 100);
        EXPECT_EQ(a * 4, b * 3) << ratio;
        EXPECT_LE(c, 100);
    }
    int a = 0, b = 0, c = 0;
    EXPECT_EQ(drawsOf([&] { getClosestPythagoreanTriple(60.0, a, b, c, 4); }), 0);
    // 43, 924, 925 has the largest ratio of all rows (no limit).
    EXPECT_EQ(std::make_tuple(a, b, c), std::make_tuple(43, 924, 925));
    getClosestPythagoreanTriple(60.0, a, b, c, 30);
    EXPECT_LE(c, 30);
    EXPECT_EQ(a * a + b * b, c * c);
}

TEST(PythagoreanTriples, TrianglesWithRootsAreRight)
{
    for (int limit : {2, 3, 10, 50}) {
        for (int percent : {0, 50, 100}) {
            for (int i = 0; i < 80; ++i) {
                MExpression l1, l2, h;
                getRandomRightTriangleSides(l1, l2, h, limit, percent);
                double const a = valueOf(l1), b = valueOf(l2), c = valueOf(h);
                EXPECT_TRUE(near(a * a + b * b, c * c))
                    << l1.print().data() << ", " << l2.print().data() << ", " << h.print().data();
                EXPECT_GT(a, 0);
                EXPECT_GT(b, 0);
                if (percent == 100)
                    EXPECT_LT(a, b);
            }
        }
    }
}
