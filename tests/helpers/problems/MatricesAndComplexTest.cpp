// Random matrices, their wrong-answer copies and complex numbers.
#include <gtest/gtest.h>

#include "BuilderTestSupport.h"
#include "foundation/CString.h"
#include "helpers/problems/MatricesAndComplex.h"
#include "helpers/problems/RandomNumbers.h"
#include "math/objects/MMatrix.h"
#include "math/simplify/MSimplificationModes.h"

using namespace buildertest;

TEST(RandomMatrices, ShapesAndEntries)
{
    MExpression const one(1), x("x"), y("y");
    EXPECT_FALSE(getRandomMatrix(0, 3, 5, MRandInteger).isValid());
    EXPECT_FALSE(getRandomMatrix(2, 0, x, 5, MRandInteger, 50).isValid());
    // Without variables every entry is a number from -range to range.
    MMatrix const n = getRandomMatrix(3, 4, one, one, one, 5, MRandInteger, 50);
    ASSERT_EQ(n.getNumRows(), 3);
    ASSERT_EQ(n.getNumColumns(), 4);
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 4; ++c) {
            double const v = valueOf(*n.getAt(r, c));
            EXPECT_TRUE(v >= -5 && v <= 5 && v == std::round(v)) << v;
        }
    // With p = 0 no entry is a sum.
    for (int i = 0; i < 10; ++i) {
        MMatrix const m = getRandomMatrix(3, 3, x, y, 4, MRandInteger, 0);
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 3; ++c)
                EXPECT_LE(m.getAt(r, c)->getNumTerms(), 1) << m.getAt(r, c)->print().data();
    }
}

TEST(RandomMatrices, AlteredCopies)
{
    MMatrix const one = getRandomMatrix(1, 1, 9, MRandInteger);
    MMatrix const same = randomlyAlterMatrix(one, 0, 1, 0, 1);
    EXPECT_EQ(same.getNumRows(), 1);
    EXPECT_EQ(same.getNumColumns(), 1);
    EXPECT_TRUE(*same.getAt(1, 1) == *one.getAt(1, 1));

    MMatrix m(2, 3);
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 3; ++c)
            *m.getAt(r, c) = MExpression(10 * r + c);
    // Two exchanges (6 / 3), each of four draws, redrawn when both
    // positions are the same.
    for (unsigned int seed = 1; seed <= 20; ++seed) {
        std::vector<int> const s = sequence(seed, 64);
        int want[3][4] = {};
        for (int r = 1; r <= 2; ++r)
            for (int c = 1; c <= 3; ++c)
                want[r][c] = 10 * r + c;
        std::size_t k = 0;
        for (int i = 0; i < 2; ++i) {
            int r1, c1, r2, c2;
            do {
                r1 = s[k++] % 2 + 1;
                c1 = s[k++] % 3 + 1;
                r2 = s[k++] % 2 + 1;
                c2 = s[k++] % 3 + 1;
            } while (r1 == r2 && c1 == c2);
            std::swap(want[r1][c1], want[r2][c2]);
        }
        srand(seed);
        MMatrix const exchanged = randomlyAlterMatrix(m, 0, 1, 0, 0);
        for (int r = 1; r <= 2; ++r)
            for (int c = 1; c <= 3; ++c)
                EXPECT_EQ(valueOf(*exchanged.getAt(r, c)), want[r][c]) << seed;
        EXPECT_EQ(rand(), s[k]) << seed;
    }
    MMatrix const t = randomlyAlterMatrix(m, 0, 0, 1, 0);
    EXPECT_EQ(t.getNumRows(), 3);
    EXPECT_TRUE(*t.getAt(3, 2) == MExpression(23));
    // Deletion: a row, a column or both, by the stated draws.
    for (unsigned int seed = 1; seed <= 30; ++seed) {
        std::vector<int> const s = sequence(seed, 4);
        bool const both = s[0] % 100 < 30;
        bool const rowOnly = !both && s[1] % 100 < 50;
        srand(seed);
        MMatrix const d = randomlyAlterMatrix(m, 0, 0, 0, 1);
        EXPECT_EQ(d.getNumRows(), both || rowOnly ? 1 : 2) << seed;
        EXPECT_EQ(d.getNumColumns(), rowOnly ? 3 : 2) << seed;
    }
}

TEST(ComplexNumbers, FormsAndDraws)
{
    MExpression const a = formatComplexNumber(3, -2, SIQUOTIENTOFSUMS);
    EXPECT_TRUE(a == MExpression("3 - 2i")) << a.print().data();
    EXPECT_TRUE(formatComplexNumber(0, 5, SIQUOTIENTOFSUMS) == MExpression("5i"));
    EXPECT_TRUE(formatComplexNumber(MExpression(2), MExpression(-1), SIQUOTIENTOFSUMS)
                == MExpression("2 - i"));
    for (int i = 0; i < 50; ++i) {
        double const v = valueOf(getRandomComplexNumber(5, 1, 0, SIQUOTIENTOFSUMS));
        EXPECT_TRUE(v != 0 && std::fabs(v) <= 5 && v == std::round(v)) << v;
        MExpression const z = getRandomComplexNumber(5, 1, 1, SIQUOTIENTOFSUMS);
        EXPECT_TRUE(z.isImaginary()) << z.print().data();
    }
    EXPECT_TRUE(getRandomComplexNumber(5, 0, 0, SIQUOTIENTOFSUMS) == MExpression(0));

    EXPECT_TRUE(addParenIfImaginary(MExpression(4)).treeEqualExact(MExpression(4)));
    MExpression const wrapped = addParenIfImaginary(MExpression("2 + 3i"));
    EXPECT_EQ(wrapped.getType(), MExpression::TypeProduct);
    EXPECT_TRUE(wrapped.getChild(0)->isValueUnsimplified(1));
    MExpression const marked = addParenIfImaginary(MExpression("3i"));
    EXPECT_EQ(marked.getType(), MExpression::TypeTerm);
}
