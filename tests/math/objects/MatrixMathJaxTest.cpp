// Matrix and ordered-pair MathJax markup.
#include <gtest/gtest.h>

#include <string>

#include "math/expression/MExpression.h"
#include "math/objects/MMatrix.h"
#include "math/objects/MOrderedPair.h"

namespace {

std::string jax(MPrintable& p, MMathJax::Type type)
{
    return p.getForMathJaxInsideMathOnly(type).data();
}

} // namespace

TEST(MatrixMathJax, TeXAndAsciiMath)
{
    MMatrix m("[[1,2],[3,4]]");
    EXPECT_TRUE(m.canGetForMathJax(MMathJax::TeX));
    EXPECT_TRUE(m.canGetForMathJax(MMathJax::AsciiMath));
    EXPECT_EQ(jax(m, MMathJax::AsciiMath), "[[1,2],[3,4]]");
    EXPECT_EQ(jax(m, MMathJax::TeX), "\\begin{bmatrix}1&2\\\\3&4\\end{bmatrix}");
    EXPECT_EQ(jax(m, MMathJax::Shortest), jax(m, MMathJax::TeX));
    m.m_bDeterminant = 1;
    EXPECT_EQ(jax(m, MMathJax::AsciiMath), "abs([1,2],[3,4])");
    EXPECT_EQ(jax(m, MMathJax::TeX), "\\begin{vmatrix}1&2\\\\3&4\\end{vmatrix}");

    MMatrix augmented("[[1,2,3],[4,5,6]]");
    augmented.m_bAugmented = 1;
    EXPECT_FALSE(augmented.canGetForMathJax(MMathJax::AsciiMath));
    EXPECT_TRUE(augmented.canGetForMathJax(MMathJax::TeX));
    EXPECT_TRUE(augmented.canGetForMathJax(MMathJax::Shortest));
    std::string const array =
        "\\left[\\begin{array}{rr:r}1&2&3\\\\4&5&6\\end{array}\\right]";
    EXPECT_EQ(jax(augmented, MMathJax::TeX), array);
    EXPECT_EQ(jax(augmented, MMathJax::Shortest), array);
    augmented.m_bDeterminant = 1;
    EXPECT_EQ(jax(augmented, MMathJax::TeX),
              "\\left|\\begin{array}{rr:r}1&2&3\\\\4&5&6\\end{array}\\right|");
    // One column has no rule to draw.
    MMatrix column("[[1],[2]]");
    column.m_bAugmented = 1;
    EXPECT_EQ(jax(column, MMathJax::AsciiMath), "[[1],[2]]");

    MMatrix empty;
    EXPECT_FALSE(empty.canGetForMathJax(MMathJax::TeX));
    EXPECT_EQ(jax(empty, MMathJax::TeX), "");

    QList<MExpression*> const list = m.collectExpressions();
    ASSERT_EQ(list.size(), 4);
    EXPECT_EQ(list[1], m.getAt(1, 2));
    EXPECT_EQ(list[2], m.getAt(2, 1));
}

TEST(OrderedPairMathJax, BothCoordinatesInParentheses)
{
    MOrderedPair p(MExpression(3), MExpression(-2));
    EXPECT_TRUE(p.canGetForMathJax(MMathJax::TeX));
    EXPECT_EQ(jax(p, MMathJax::AsciiMath), "(3,-2)");
    EXPECT_EQ(jax(p, MMathJax::TeX), "(3,-2)");
    // A fraction is too tall for plain parentheses.
    MOrderedPair tall(MExpression("1/2"), MExpression(1));
    EXPECT_FALSE(tall.canBeSurroundedBySimpleTexParen());
    EXPECT_EQ(jax(tall, MMathJax::TeX), "\\left(\\frac12,1\\right)");
}
