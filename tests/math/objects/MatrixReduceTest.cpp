// Row operations, echelon forms and inverses, checked exactly: entries that
// are numbers are combined with exact number arithmetic.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "math/simplify/MExactArithmetic.h"
#include "math/expression/MExpression.h"
#include "math/objects/MMatrix.h"
#include "math/numbers/MNumber.h"

namespace {

std::string value(MExpression const& e)
{
    MNumber n;
    if (!exactNumericValue(e, n))
        return "?";
    return n.print().data();
}

std::string values(MMatrix const& m)
{
    if (!m.isValid())
        return "empty";
    std::string s = "[";
    for (int r = 1; r <= m.getNumRows(); ++r) {
        s += r > 1 ? ", [" : "[";
        for (int c = 1; c <= m.getNumColumns(); ++c) {
            if (c > 1)
                s += ", ";
            s += value(*m.getAt(r, c));
        }
        s += "]";
    }
    return s + "]";
}

std::string identityValues(int n)
{
    return values(identityMatrix(n));
}

} // namespace

TEST(MatrixRows, ElementaryOperations)
{
    MMatrix m("[[1,2],[3,4]]");
    m.rowSwap(0, 5);
    m.rowSwap(-1, 0);
    EXPECT_EQ(values(m), "[[1, 2], [3, 4]]");
    m.rowSwap(1, 0);
    EXPECT_EQ(values(m), "[[3, 4], [1, 2]]");

    m.rowMultiply(1, MExpression(-2), 601);
    EXPECT_EQ(values(m), "[[3, 4], [-2, -4]]");
    m.rowMultiply(2, MExpression(5), 601);
    m.rowDivide(-1, MExpression(5), 601);
    EXPECT_EQ(values(m), "[[3, 4], [-2, -4]]");
    m.rowDivide(0, MExpression(6), 601);
    EXPECT_EQ(values(m), "[[1/2, 2/3], [-2, -4]]");

    // Without a mode the new entries are left as built: the factor last.
    MMatrix x("[[a,b]]");
    x.rowMultiply(0, MExpression(MTerm("k")), 0);
    EXPECT_TRUE(x.getAt(1, 1)->treeEqualExact(MExpression(MTerm("a")) * MExpression(MTerm("k"))));
    x.rowDivide(0, MExpression(2), 0);
    EXPECT_EQ(x.getAt(1, 2)->getType(), MExpression::TypeQuotient);
}

TEST(MatrixRows, CombineLeavesOutFactorsOfOne)
{
    MMatrix m("[[a,b],[c,d]]");
    m.rowCombine(0, 1, MExpression(1), MExpression(1), 0);
    MExpression const a(MTerm("a"));
    MExpression const c(MTerm("c"));
    EXPECT_TRUE(m.getAt(1, 1)->treeEqualExact(a + c));

    MMatrix n("[[a,b],[c,d]]");
    n.rowCombine(1, 0, MExpression(2), MExpression(-3), 0);
    EXPECT_TRUE(n.getAt(2, 1)->treeEqualExact(c * MExpression(2) + a * MExpression(-3)));
    n.rowCombine(2, 0, MExpression(1), MExpression(1), 0);
    n.rowCombine(0, -1, MExpression(1), MExpression(1), 0);
    EXPECT_TRUE(n.getAt(1, 1)->treeEqualExact(a));

    MMatrix nums("[[1,2,3],[4,5,6]]");
    nums.rowCombine(1, 0, MExpression(1), MExpression(-4), 601);
    EXPECT_EQ(values(nums), "[[1, 2, 3], [0, -3, -6]]");
}

TEST(MatrixRows, CommonFactorOfARow)
{
    struct Case
    {
        char const* matrix;
        int row;
        char const* gcf;
    };
    std::vector<Case> const cases = {
        {"[[4,6,-8]]", 0, "2"},
        {"[[0,6,9]]", 0, "3"},
        {"[[0,0,0]]", 0, "0"},
        {"[[-6]]", 0, "-6"},        // one column: the entry itself
        {"[[0,-4,-4]]", 0, "-4"},   // equal entries: the first as it is
        {"[[3,5,9]]", 0, "1"},
        {"[[1,2]]", 1, "0"},
        {"[[1,2]]", -1, "0"},
    };
    for (Case const& c : cases)
        EXPECT_EQ(value(MMatrix(c.matrix).rowGCF(c.row)), c.gcf) << c.matrix << " row " << c.row;
    EXPECT_EQ(value(MMatrix().rowGCF(0)), "0");
}

TEST(MatrixEchelon, HandResults)
{
    struct Case
    {
        char const* matrix;
        char const* echelon;
        char const* reduced;
    };
    std::vector<Case> const cases = {
        // The pivot is 1, so the second row is only reduced by its factor 2.
        {"[[1,1],[1,3]]", "[[1, 1], [0, 1]]", "[[1, 0], [0, 1]]"},
        // A zero column is passed over without moving the pivot row.
        {"[[0,1],[0,2]]", "[[0, 1], [0, 0]]", "[[0, 1], [0, 0]]"},
        // Zero pivot: rows swap.
        {"[[0,2],[3,1]]", "[[3, 1], [0, 2]]", "[[1, 0], [0, 1]]"},
        {"[[0,0,1],[0,2,4],[3,6,9]]", "[[3, 6, 9], [0, 2, 4], [0, 0, 1]]",
         "[[1, 0, 0], [0, 1, 0], [0, 0, 1]]"},
        // Fraction-free: 2*row2 - 3*row1 = [0, -1, 1].
        {"[[2,1,3],[3,1,5]]", "[[2, 1, 3], [0, -1, 1]]", "[[1, 0, 2], [0, 1, -1]]"},
        // The zero row is passed by a later swap.
        {"[[1,2,3],[2,4,6],[1,1,1]]", "[[1, 2, 3], [0, -1, -2], [0, 0, 0]]",
         "[[1, 0, -1], [0, 1, 2], [0, 0, 0]]"},
        {"[[2,4],[1,2],[3,7]]", "[[2, 4], [0, 1], [0, 0]]", "[[1, 0], [0, 1], [0, 0]]"},
        {"[[1/2,1],[1/3,1]]", "?", "[[1, 0], [0, 1]]"},
    };
    for (Case const& c : cases) {
        MMatrix const m(c.matrix);
        ASSERT_TRUE(m.isValid()) << c.matrix;
        if (std::string(c.echelon) != "?") {
            EXPECT_EQ(values(m.getEchelonForm(601)), c.echelon) << c.matrix;
        }
        EXPECT_EQ(values(m.getReducedEchelonForm(601)), c.reduced) << c.matrix;
        EXPECT_EQ(values(m), values(MMatrix(c.matrix))) << "unchanged: " << c.matrix;
    }
    MMatrix flagged("[[1,2],[3,4]]");
    flagged.m_bDeterminant = 1;
    flagged.m_bAugmented = 1;
    MMatrix e = flagged.getReducedEchelonForm(601);
    EXPECT_EQ(e.m_bDeterminant, 1);
    EXPECT_EQ(e.m_bAugmented, 1);
}

TEST(MatrixInverse, ProductWithTheInverseIsTheIdentity)
{
    std::vector<char const*> const cases = {
        "[[5]]",
        "[[-1/3]]",
        "[[1,2],[3,4]]",
        "[[0,1],[1,0]]",
        "[[2,3],[1,2]]",
        "[[1/2,1/3],[1/4,1/5]]",
        "[[2,-1,0],[-1,2,-1],[0,-1,2]]",
        "[[0,0,1],[0,2,4],[3,6,9]]",
        "[[1,2,3],[0,1,4],[5,6,0]]",
        "[[0,2,1],[1,0,0],[3,1,0]]",
        "[[1,1,1,1],[1,2,3,4],[1,3,6,10],[1,4,10,20]]",
        "[[0,2,0,0],[0,0,3,0],[0,0,0,4],[5,0,0,0]]",
        "[[2,-1,0,3],[1,0,4,-2],[0,5,1,1],[-3,2,2,0]]",
        "[[0,1,2,3],[1,0,1,2],[2,1,0,1],[3,2,1,0]]",
    };
    for (char const* text : cases) {
        MMatrix const a(text);
        ASSERT_TRUE(a.isValid()) << text;
        EXPECT_TRUE(a.hasInverse()) << text;
        MMatrix inverse;
        ASSERT_TRUE(a.getInverse(inverse)) << text;
        int const n = a.getNumRows();
        ASSERT_EQ(inverse.getNumRows(), n);
        ASSERT_EQ(inverse.getNumColumns(), n);
        MMatrix product;
        ASSERT_TRUE(multiply(a, inverse, product));
        EXPECT_EQ(values(product), identityValues(n)) << text;
        ASSERT_TRUE(multiply(inverse, a, product));
        EXPECT_EQ(values(product), identityValues(n)) << text;
    }

    MMatrix inverse;
    ASSERT_TRUE(MMatrix("[[1,2],[3,4]]").getInverse(inverse));
    EXPECT_EQ(values(inverse), "[[-2, 1], [3/2, -1/2]]");
}

TEST(MatrixInverse, SingularEmptyAndNonSquareMatricesHaveNone)
{
    std::vector<char const*> const cases = {
        "[[0]]",
        "[[1,2],[2,4]]",
        "[[0,0],[0,0]]",
        "[[1,2,3],[4,5,6],[7,8,9]]",
        "[[1,2,3,4],[2,4,6,8],[0,1,0,1],[1,0,1,0]]",
    };
    for (char const* text : cases) {
        MMatrix const a(text);
        ASSERT_TRUE(a.isValid()) << text;
        EXPECT_FALSE(a.hasInverse()) << text;
        MMatrix kept("[[9]]");
        EXPECT_FALSE(a.getInverse(kept)) << text;
        EXPECT_EQ(values(kept), "[[9]]") << text;
    }
    MMatrix kept("[[9]]");
    EXPECT_FALSE(MMatrix("[[1,2,3],[4,5,6]]").getInverse(kept));
    EXPECT_FALSE(MMatrix("[[1,2,3],[4,5,6]]").hasInverse());
    // The empty matrix is no matrix a question can invert.
    EXPECT_FALSE(MMatrix().getInverse(kept));
    EXPECT_FALSE(MMatrix().hasInverse());
    EXPECT_EQ(values(kept), "[[9]]");
}

TEST(MatrixInverse, AugmentAndIdentity)
{
    EXPECT_EQ(identityValues(3), "[[1, 0, 0], [0, 1, 0], [0, 0, 1]]");
    EXPECT_FALSE(identityMatrix(0).isValid());
    EXPECT_FALSE(identityMatrix(-2).isValid());

    MMatrix a("[[1,2],[3,4]]");
    MMatrix result("[[7]]");
    result.m_bDeterminant = 1;
    result.m_bAugmented = 1;
    EXPECT_FALSE(a.rightAugment(MMatrix("[[1]]"), result));
    EXPECT_FALSE(a.rightAugment(MMatrix(), result));
    EXPECT_FALSE(MMatrix().rightAugment(MMatrix(), result));
    EXPECT_EQ(values(result), "[[7]]");
    ASSERT_TRUE(a.rightAugment(MMatrix("[[5],[6]]"), result));
    EXPECT_EQ(values(result), "[[1, 2, 5], [3, 4, 6]]");
    EXPECT_EQ(result.m_bDeterminant, 1);
    EXPECT_EQ(result.m_bAugmented, 0);
    ASSERT_TRUE(a.rightAugment(a, a));
    EXPECT_EQ(values(a), "[[1, 2, 1, 2], [3, 4, 3, 4]]");
}

TEST(MatrixInverse, SymbolicEntriesGoThroughTheSimplifier)
{
    MMatrix const a("[[x,1],[1,x]]");
    EXPECT_TRUE(a.hasInverse());
    MMatrix inverse;
    ASSERT_TRUE(a.getInverse(inverse));
    MMatrix product;
    ASSERT_TRUE(multiply(a, inverse, product));
    for (double x : {3.0, -0.5, 7.25}) {
        for (int r = 1; r <= 2; ++r) {
            for (int c = 1; c <= 2; ++c) {
                double v = 0;
                ASSERT_TRUE(inverse.getAt(r, c)->asDecimal(v, 'x', x)) << r << c;
                double const expected = (r == c ? x : -1) / (x * x - 1);
                EXPECT_NEAR(v, expected, 1e-12) << "x = " << x;
                ASSERT_TRUE(product.getAt(r, c)->asDecimal(v, 'x', x));
                EXPECT_NEAR(v, r == c ? 1 : 0, 1e-12) << "x = " << x;
            }
        }
    }
    EXPECT_FALSE(MMatrix("[[x,1],[x,1]]").hasInverse());
    EXPECT_FALSE(MMatrix("[[x,2x],[3,6]]").hasInverse());
    MMatrix kept("[[9]]");
    EXPECT_FALSE(MMatrix("[[x,2x],[3,6]]").getInverse(kept));
    EXPECT_EQ(values(kept), "[[9]]");
}

TEST(MatrixInverse, LargeEntriesNeverGiveAWrongInverse)
{
    // Exact arithmetic that would leave 64 bits fails rather than wraps: an
    // inverse comes back only when it is right.
    std::vector<std::vector<long>> const cases = {
        {3000000000L, 1, 1, 3000000000L},
        {4000000000L, 3, 7, 5000000000L},
        {3037000499L, 3037000498L, 3037000498L, 3037000497L},
        {123456789L, 2, 3, 4, 987654321L, 6, 7, 8, 192837465L},
    };
    int inverted = 0;
    for (std::vector<long> const& entries : cases) {
        int const n = entries.size() == 4 ? 2 : 3;
        MMatrix a(n, n);
        for (int i = 0; i < n * n; ++i)
            *a.getAt(i / n + 1, i % n + 1) = MExpression(entries[std::size_t(i)]);
        MMatrix inverse;
        if (!a.getInverse(inverse))
            continue;
        ++inverted;
        MMatrix product;
        ASSERT_TRUE(multiply(a, inverse, product));
        EXPECT_EQ(values(product), identityValues(n)) << entries[0];
    }
    EXPECT_GT(inverted, 0);
}
