#include "helpers/problems/Ordering.h"

#include "foundation/CString.h"
#include "math/expression/MExpression.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <vector>

TEST(OrderingSorts, NamedVariables)
{
    // Every arrangement of three and four values, with ties.
    std::vector<std::array<int, 3>> const triples = {
        { 1, 2, 3 }, { 1, 3, 2 }, { 2, 1, 3 }, { 2, 3, 1 }, { 3, 1, 2 }, { 3, 2, 1 },
        { 2, 2, 1 }, { 1, 2, 2 }, { 2, 1, 2 }, { 5, 5, 5 },
    };
    for (auto t : triples) {
        int a = t[0], b = t[1], c = t[2];
        sort(a, b, c);
        EXPECT_TRUE(a <= b && b <= c) << t[0] << t[1] << t[2];
        EXPECT_EQ(a + b + c, t[0] + t[1] + t[2]);
        long la = t[0], lb = t[1], lc = t[2];
        sort(la, lb, lc);
        EXPECT_TRUE(la <= lb && lb <= lc);
        char ca = char('0' + t[0]), cb = char('0' + t[1]), cc = char('0' + t[2]);
        sort(ca, cb, cc);
        EXPECT_TRUE(ca <= cb && cb <= cc);
    }
    std::array<int, 4> q = { 1, 2, 3, 4 };
    do {
        int a = q[0], b = q[1], c = q[2], d = q[3];
        sort(a, b, c, d);
        EXPECT_TRUE(a == 1 && b == 2 && c == 3 && d == 4) << q[0] << q[1] << q[2] << q[3];
        double w = q[0], x = q[1], y = q[2], z = q[3];
        sort(w, x, y, z);
        EXPECT_TRUE(w == 1 && x == 2 && y == 3 && z == 4);
    } while (std::next_permutation(q.begin(), q.end()));

    int a = 2, b = 1;
    sort(a, b);
    EXPECT_EQ(a, 1);
    long la = LONG_MIN, lb = LONG_MAX;
    sort(la, lb);
    EXPECT_EQ(la, LONG_MIN);
    char x = 'b', y = 'a';
    swap(x, y);
    EXPECT_EQ(x, 'a');

    // A value that does not compare leaves the three where they are.
    double n1 = 3, n2 = NAN, n3 = 1;
    sort(n1, n2, n3);
    EXPECT_EQ(n1, 3);
    EXPECT_EQ(n3, 1);
}

TEST(OrderingSorts, TextsAndExpressions)
{
    CString word("banana");
    sort(word);
    EXPECT_EQ(word, CString("aaabnn"));
    CString signedBytes("a\xE2\x82\xAC");
    sort(signedBytes); // bytes of 128 and above are negative as signed chars
    EXPECT_EQ(signedBytes[3], 'a');

    CString d("d"), c("c"), b("b"), a("a");
    sort(d, c, b, a);
    EXPECT_EQ(d + c + b + a, CString("abcd"));
    CString s1("pear"), s2("apple"), s3("fig");
    sort(s1, s2, s3);
    EXPECT_EQ(s1 + s2 + s3, CString("applefigpear"));

    MExpression two("2"), five("5");
    ASSERT_TRUE(sort(two, five));
    EXPECT_EQ(two.print(), CString("5")); // the larger value first
    MExpression p("2"), v("x");
    EXPECT_FALSE(sort(p, v));
    EXPECT_EQ(p.print(), CString("2"));
    EXPECT_EQ(v.print(), CString("x"));

    MExpression e1("3/2"), e2("-1"), e3("1");
    ASSERT_TRUE(sort(e1, e2, e3));
    EXPECT_EQ(e1.print(), CString("-1"));
    EXPECT_EQ(e2.print(), CString("1"));
    EXPECT_EQ(e3.print(), CString("3 / 2"));
}

TEST(OrderingSorts, ArraysAndIndices)
{
    int values[] = { 5, INT_MIN, INT_MAX };
    sortDescending(values, 3);
    EXPECT_EQ(values[0], INT_MAX);
    EXPECT_EQ(values[1], 5);
    EXPECT_EQ(values[2], INT_MIN);

    long longs[] = { 30, 10, 20, 10 };
    int indices[4] = {};
    getSortedIndices(indices, longs, 4);
    EXPECT_EQ(std::vector<int>(indices, indices + 4), (std::vector<int>{ 1, 3, 2, 0 }));
    // Doubles equal within the tolerance keep their index order, whatever
    // their last bits.
    double doubles[] = { 0.3, 0.1 + 0.2, 0.2, 0.30000000000000004 - 1e-17, -1 };
    int di[5] = {};
    getSortedIndices(di, doubles, 5);
    EXPECT_EQ(std::vector<int>(di, di + 5), (std::vector<int>{ 4, 2, 0, 1, 3 }));
    getSortedIndices(di, doubles, 0);

    struct SortedCase
    {
        std::vector<int> v;
        bool any, up, down;
    };
    SortedCase const cases[] = {
        { { 3, 3, 2, 1 }, true, false, true },
        { { 3, 3, 5, 2 }, false, false, false },
        { { 1, 2, 2 }, true, true, false },
        { { 7 }, true, true, true },
        { { 4, 4 }, true, true, true },
    };
    for (SortedCase c : cases) {
        int const n = int(c.v.size());
        EXPECT_EQ(isSorted(c.v.data(), n), c.any);
        EXPECT_EQ(isSortedAscending(c.v.data(), n), c.up);
        EXPECT_EQ(isSortedDescending(c.v.data(), n), c.down);
    }
}

TEST(OrderingSearch, MinimumMaximumAndBinarySearch)
{
    EXPECT_EQ(maximum(1.0, 3.0, 2.0), 3);
    EXPECT_EQ(minimum(4.0, -2.0, 7.0, 0.5, 9.0), -2);
    EXPECT_EQ(maximum(4.0, -2.0, 7.0, 0.5, 9.0), 9);
    double ds[] = { 2.5, -1, 8 };
    int is[] = { 4, 9, -3 };
    EXPECT_EQ(minimum(ds, 3), -1);
    EXPECT_EQ(maximum(ds, 2), 2.5);
    EXPECT_EQ(minimum(is, 3), -3);
    EXPECT_EQ(maximum(is, 3), 9);
    EXPECT_EQ(maximum(is, 0), 0);
    EXPECT_EQ(minimum(ds, -1), 0);

    int sorted[] = { 1, 3, 5, 7, 9 };
    struct Case
    {
        int key, index;
    };
    for (Case c : { Case{ 7, 3 }, Case{ 4, -1 }, Case{ 1, 0 }, Case{ 9, 4 }, Case{ 10, -1 },
                    Case{ 0, -1 } })
        EXPECT_EQ(binarySearch(sorted, 5, c.key), c.index) << c.key;
    EXPECT_EQ(binarySearch(sorted, 0, 1), -1);
}
