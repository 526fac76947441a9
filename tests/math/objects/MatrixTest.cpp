// Matrices: text form, model, archive record, sums, products, determinants
// and shape edits. Values are checked exactly with number arithmetic.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/MException.h"
#include "math/simplify/MExactArithmetic.h"
#include "math/expression/MExpression.h"
#include "math/objects/MMatrix.h"
#include "math/numbers/MNumber.h"
#include "common/MathTestUtil.h"

namespace {

std::string text(MMatrix const& m)
{
    return m.print().data();
}

std::string text(MExpression const& e)
{
    return e.print().data();
}

// The exact value of a numeric entry as text ("-3/2"), "?" when it has none.
std::string value(MExpression const& e)
{
    MNumber n;
    if (!exactNumericValue(e, n))
        return "?";
    return n.print().data();
}

// Every entry's exact value, "[[a, b], [c, d]]".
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

QByteArray augmentedItem(int flag)
{
    QByteArray b = le32({1, 1, 1, 12001});
    b.append(char(22));
    b.append("printAsAugmentedMatrix");
    return b + le32({flag});
}

} // namespace

// ---------------------------------------------------------------------------
// Text form

TEST(MatrixText, ShapesAndRefusals)
{
    struct Case
    {
        char const* text;
        int rows;
        int columns;
    };
    std::vector<Case> const cases = {
        {"[[1, 2], [3, 4]]", 2, 2},
        {"[[x],[y],[z]]", 3, 1},
        {"[[1,2,3]]", 1, 3},
        {"[[ -1 , 2/3 ], [x^2, 0]]", 2, 2},
        {"[[1,2],[3]]", 0, 0},
        {"[1,2]", 0, 0},
        {"[[1,2]", 0, 0},
        {"[[1,2],[3,4]]]", 0, 0},
        {"[[1,2]][[3,4]]", 0, 0},
        {"[[1,2],3]", 0, 0},
        {"[[1,2],[3,4]", 0, 0},
        {"[[1,[2,3]],[4,5]]", 0, 0},   // the entry [2,3] is no expression
        {"[[f(1,2)]]", 0, 0},          // 'f(1' and '2)' do not parse
        {"[[1,2],[3,)]]", 0, 0},
        {"[[1;2]]", 0, 0},
        {"", 0, 0},
    };
    for (Case const& c : cases) {
        MMatrix m(c.text);
        EXPECT_EQ(m.getNumRows(), c.rows) << c.text;
        EXPECT_EQ(m.getNumColumns(), c.columns) << c.text;
        EXPECT_EQ(m.isValid(), c.rows > 0) << c.text;
        EXPECT_EQ(m.m_bDeterminant, 0) << c.text;
    }
    EXPECT_EQ(values(MMatrix("[[ -1 , 2/3 ], [6/4, 0]]")), "[[-1, 2/3], [3/2, 0]]");

    // Matrices inside entries nest; text nested beyond any use is refused
    // without exhausting the stack.
    EXPECT_EQ(text(MMatrix("[[[[1,2]],3]]")), "[[[[1, 2]], 3]]");
    std::string const deep = std::string(100000, '[') + "1" + std::string(100000, ']');
    EXPECT_FALSE(MMatrix(deep.c_str()).isValid());
    EXPECT_EQ(text(MMatrix((char const*)nullptr)), "[Empty Matrix]");
}

TEST(MatrixText, DimensionsCountOnlyCommasAtRowDepth)
{
    struct Case
    {
        char const* text;
        bool ok;
        int rows;
        int columns;
    };
    std::vector<Case> const cases = {
        {"[[1,[2,3]],[4,5]]", true, 2, 2},
        {"[[f(1,2)]]", true, 1, 2},
        {"[[1],[2],[3]]", true, 3, 1},
        {"[[1,2],[3]]", false, 0, 0},
        {"[[1]]x", false, 0, 0},
        {"[[1],x]", false, 0, 0},
        {"[[1]", false, 0, 0},
        {"[[]]", false, 0, 0},
    };
    for (Case const& c : cases) {
        std::string s(c.text);
        int rows = 0;
        int columns = 0;
        EXPECT_EQ(MMatrix::parseDimensions(s.data(), rows, columns), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(rows, c.rows) << c.text;
            EXPECT_EQ(columns, c.columns) << c.text;
        }
    }
    char blanks[] = " [[1, 2] ,\t[3] ] ";
    MMatrix::preprocessString(blanks);
    EXPECT_STREQ(blanks, "[[1,2],\t[3]]");
    EXPECT_EQ(MMatrix::findComma("[a,b],c", 0), 5);
    EXPECT_EQ(MMatrix::findComma("a,b", 2), 3);
}

TEST(MatrixText, PrintReadsBack)
{
    MMatrix m("[[1, -2], [x, 3/4]]");
    ASSERT_TRUE(m.isValid());
    EXPECT_EQ(text(m), "[[1, -2], [x, 3 / 4]]");
    EXPECT_EQ(MMatrix(m.print().data()), m);
    m.m_bDeterminant = 1;
    EXPECT_EQ(text(m), "det([[1, -2], [x, 3 / 4]])");
    EXPECT_EQ(text(MExpression(m.print().data())), text(m));

    MMatrix empty;
    EXPECT_EQ(text(empty), "[Empty Matrix]");
    empty.m_bDeterminant = 1;
    EXPECT_EQ(text(empty), "det([Empty Matrix])");
}

// ---------------------------------------------------------------------------
// Model

TEST(MatrixModel, SizeFlagsAndAccess)
{
    MMatrix m(2, 3);
    m.m_bDeterminant = 1;
    m.m_bAugmented = 1;
    m.setSize(3, 2);
    EXPECT_EQ(m.m_bDeterminant, 1);
    EXPECT_EQ(m.m_bAugmented, 0);
    EXPECT_EQ(values(m), "[[0, 0], [0, 0], [0, 0]]");

    for (auto [rows, columns] : {std::pair{0, 5}, std::pair{3, -1}, std::pair{-2, -2}}) {
        m.setSize(rows, columns);
        EXPECT_EQ(m.getNumRows(), 0);
        EXPECT_EQ(m.getNumColumns(), 0);
        EXPECT_FALSE(m.isValid());
        EXPECT_EQ(m.getAt(1, 1), nullptr);
    }

    MMatrix a(2, 2);
    EXPECT_EQ(a.getAt(0, 1), nullptr);
    EXPECT_EQ(a.getAt(1, 3), nullptr);
    EXPECT_EQ(a.getAt(3, 1), nullptr);
    EXPECT_NE(a.getAt(2, 2), nullptr);
    // Rows and columns too short for the values, or out of range, are left.
    a.setRow(1, MExpression(1), MExpression(2), MExpression(3));
    a.setRow(3, MExpression(1), MExpression(2));
    a.setColumn(0, MExpression(1), MExpression(2));
    a.setColumn(2, MExpression(5), MExpression(6), MExpression(7));
    EXPECT_EQ(values(a), "[[0, 0], [0, 0]]");
    a.setRow(2, MExpression(7), MExpression(8));
    a.setColumn(1, MExpression(5), MExpression(6));
    EXPECT_EQ(values(a), "[[5, 0], [6, 8]]");

    MMatrix three(MExpression(1), MExpression(2), MExpression(3), MExpression(4), MExpression(5),
                  MExpression(6), MExpression(7), MExpression(8), MExpression(9));
    EXPECT_EQ(values(three), "[[1, 2, 3], [4, 5, 6], [7, 8, 9]]");
    MMatrix two(MExpression(1), MExpression(2), MExpression(3), MExpression(4));
    EXPECT_EQ(values(two), "[[1, 2], [3, 4]]");

    two.m_bAugmented = 1;
    two.m_bDeterminant = 1;
    MMatrix copy;
    copy.copyObject(two);
    copy.copyObject(copy);
    EXPECT_EQ(values(copy), "[[1, 2], [3, 4]]");
    EXPECT_EQ(copy.m_bAugmented, 1);
    EXPECT_EQ(copy.m_bDeterminant, 1);
    MMatrix& alias = copy;
    copy = alias;
    EXPECT_EQ(values(copy), "[[1, 2], [3, 4]]");
    copy.resetObject();
    EXPECT_FALSE(copy.isValid());
    EXPECT_EQ(copy.m_bDeterminant, 0);
}

TEST(MatrixModel, EqualityIgnoresOnlyTheAugmentedFlag)
{
    MMatrix a("[[1,2],[3,4]]");
    MMatrix b("[[1,2],[3,4]]");
    b.m_bAugmented = 1;
    EXPECT_TRUE(a == b);
    b.m_bDeterminant = 1;
    EXPECT_TRUE(a != b);
    EXPECT_TRUE(a != MMatrix("[[1,2],[3,5]]"));
    EXPECT_TRUE(a != MMatrix("[[1,2,3],[3,4,5]]"));
    EXPECT_TRUE(MMatrix() == MMatrix());
    MMatrix emptyDet;
    emptyDet.m_bDeterminant = 1;
    EXPECT_TRUE(MMatrix() != emptyDet);
}

TEST(MatrixModel, Signatures)
{
    int s = 7;
    MMatrix().getSignature(s);
    EXPECT_EQ(s, 0);

    MMatrix one(1, 1);
    *one.getAt(1, 1) = MExpression(MTerm("x"));
    one.m_bDeterminant = 1;
    one.getSignature(s);
    EXPECT_EQ(unsigned(s), 3u + one.getAt(1, 1)->getSignature());

    // Entries go to a, b or c by (row + column) mod 3, 0-based.
    MMatrix m("[[1,x],[y,-7]]");
    auto sig = [&](int r, int c) { return m.getAt(r, c)->getSignature(); };
    int a = 0;
    int b = 0;
    int c = 0;
    m.getSignature(a, b, c);
    EXPECT_EQ(unsigned(a), 2u + sig(1, 1));
    EXPECT_EQ(unsigned(b), 2u + sig(1, 2) + sig(2, 1));
    EXPECT_EQ(unsigned(c), sig(2, 2));
    int a2 = 0;
    int b2 = 0;
    m.getSignature(a2, b2);
    EXPECT_EQ(a2, int(unsigned(a) + unsigned(c / 2)));
    EXPECT_EQ(b2, int(unsigned(b) + unsigned(c / 2)));

    MMatrix().getSignature(a, b, c);
    EXPECT_EQ(a | b | c, 0);
}

// ---------------------------------------------------------------------------
// Archive record

TEST(MatrixArchive, RecordIsByteExact)
{
    MMatrix m(1, 2);
    m.setRow(1, MExpression(MTerm("x")), MExpression(-3));
    m.m_bDeterminant = 1;
    m.m_bAugmented = 1;
    QByteArray const expected = le32({2, 1, 2, 1}) + storeBytes(*m.getAt(1, 1))
                                + storeBytes(*m.getAt(1, 2)) + augmentedItem(1);
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        m.Serialize(ar);
    }
    EXPECT_EQ(bytes.toHex(' '), expected.toHex(' '));

    MMatrix back;
    {
        CArchive ar(&bytes, CArchive::load);
        back.Serialize(ar);
    }
    EXPECT_EQ(back, m);
    EXPECT_EQ(back.m_bAugmented, 1);
    EXPECT_EQ(text(back), "det([[x, -3]])");

    QByteArray emptyBytes;
    MMatrix empty;
    {
        CArchive ar(&emptyBytes, CArchive::store);
        empty.Serialize(ar);
    }
    EXPECT_EQ(emptyBytes.toHex(' '), (le32({2, 0, 0, 0}) + augmentedItem(0)).toHex(' '));
}

TEST(MatrixArchive, OlderAndFutureVersions)
{
    MExpression seven(7);
    QByteArray v1 = le32({1, 1, 1, 0}) + storeBytes(seven);
    MMatrix m;
    m.m_bAugmented = 1;
    {
        CArchive ar(&v1, CArchive::load);
        m.Serialize(ar);
    }
    EXPECT_EQ(values(m), "[[7]]");
    EXPECT_EQ(m.m_bAugmented, 0);

    // A future record is refused before anything is read.
    QByteArray v3 = le32({3, 1, 1, 0}) + storeBytes(seven);
    MMatrix kept("[[1,2]]");
    {
        CArchive ar(&v3, CArchive::load);
        EXPECT_THROW(kept.Serialize(ar), MLoadingFutureVersionException);
    }
    EXPECT_EQ(values(kept), "[[1, 2]]");

    // Counts that the bytes cannot hold are refused before allocating.
    for (auto counts : {le32({2, 0x7FFFFFFF, 0x7FFFFFFF, 0}), le32({2, 3, 3, 0})}) {
        QByteArray bytes = counts + storeBytes(seven);
        MMatrix big;
        CArchive ar(&bytes, CArchive::load);
        EXPECT_THROW(big.Serialize(ar), MArchiveException);
    }
    // Negative counts read as an empty matrix with no entries.
    QByteArray negative = le32({1, 0xFFFFFFFF, 2, 0});
    MMatrix none("[[1]]");
    {
        CArchive ar(&negative, CArchive::load);
        none.Serialize(ar);
    }
    EXPECT_FALSE(none.isValid());
}

// ---------------------------------------------------------------------------
// Sums, products, scalars

TEST(MatrixOps, SumsAndProductsCheckSizes)
{
    MMatrix const a("[[1,2,3],[4,5,6]]");
    MMatrix const b("[[1,0],[0,1],[2,2]]");
    MMatrix result("[[9]]");
    EXPECT_FALSE(add(a, b, result));
    EXPECT_FALSE(subtract(a, b, result));
    EXPECT_EQ(values(result), "[[9]]");
    EXPECT_TRUE(add(MMatrix(), MMatrix(), result));
    EXPECT_FALSE(result.isValid());

    EXPECT_FALSE(multiply(a, MMatrix(), result));
    EXPECT_FALSE(multiply(MMatrix(), a, result));
    EXPECT_FALSE(multiply(a, a, result));
    EXPECT_FALSE(haveEqualDimensions(MMatrix(), MMatrix()));
    EXPECT_TRUE(canMultiply(a, b));
    EXPECT_FALSE(canMultiply(b, b));

    MMatrix sum;
    sum.m_bDeterminant = 1;
    sum.m_bAugmented = 1;
    ASSERT_TRUE(add(a, a, sum));
    EXPECT_EQ(values(sum), "[[2, 4, 6], [8, 10, 12]]");
    EXPECT_EQ(sum.m_bDeterminant, 1);
    EXPECT_EQ(sum.m_bAugmented, 0);
    EXPECT_EQ(sum.getAt(1, 1)->getType(), MExpression::TypeSum);
    ASSERT_TRUE(subtract(a, MMatrix("[[1,1,1],[1,1,1]]"), result));
    EXPECT_EQ(values(result), "[[0, 1, 2], [3, 4, 5]]");

    ASSERT_TRUE(multiply(a, b, result));
    EXPECT_EQ(values(result), "[[7, 8], [16, 17]]");
    ASSERT_TRUE(multiply(a, MMatrix("[[1],[0],[-1]]"), result));
    EXPECT_EQ(result.getNumRows(), 2);
    EXPECT_EQ(result.getNumColumns(), 1);
    EXPECT_EQ(values(result), "[[-2], [-2]]");
    // (a11 b11 + a12 b21) + a13 b31, each product with the a entry first.
    MExpression const& e = *result.getAt(1, 1);
    ASSERT_EQ(e.getType(), MExpression::TypeSum);
    ASSERT_EQ(e.getChild(0)->getType(), MExpression::TypeSum);
    EXPECT_EQ(text(*e.getChild(1)), text(MExpression(3) * MExpression(-1)));

    // The result may be an operand.
    MMatrix c("[[1,2],[3,4]]");
    ASSERT_TRUE(multiply(c, c, c));
    EXPECT_EQ(values(c), "[[7, 10], [15, 22]]");
    ASSERT_TRUE(add(c, c, c));
    EXPECT_EQ(values(c), "[[14, 20], [30, 44]]");
}

TEST(MatrixOps, LongRowsMultiplyWithoutCopyingTheSums)
{
    // Each product is added on to the sum built so far; copying that sum
    // at every step took seconds for a row of a thousand entries.
    int const n = 2000;
    MMatrix row(1, n);
    MMatrix column(n, 1);
    for (int k = 1; k <= n; ++k) {
        *row.getAt(1, k) = MExpression(k % 3);
        *column.getAt(k, 1) = MExpression(2);
    }
    MMatrix product;
    ASSERT_TRUE(multiply(row, column, product));
    EXPECT_EQ(value(*product.getAt(1, 1)), "4002");
    MExpression const& sum = *product.getAt(1, 1);
    ASSERT_EQ(sum.getType(), MExpression::TypeSum);
    EXPECT_EQ(sum.numChildren(), 2);
    EXPECT_TRUE(sum.getChild(1)->treeEqualExact(MExpression(n % 3) * MExpression(2)));
}

TEST(MatrixOps, ScalarsPutTheScalarOnTheirSide)
{
    MMatrix m("[[1,x]]");
    m.m_bAugmented = 1;
    MExpression const k(MTerm("k"));
    MMatrix right = m * k;
    EXPECT_EQ(right.m_bAugmented, 1);
    EXPECT_EQ(text(*right.getAt(1, 2)), text(MExpression(MTerm("x")) * k));
    MMatrix left = k * m;
    EXPECT_EQ(text(*left.getAt(1, 2)), text(k * MExpression(MTerm("x"))));
    m *= MExpression(3);
    EXPECT_EQ(value(*m.getAt(1, 1)), "3");
}

TEST(MatrixOps, ShapeEdits)
{
    MMatrix m("[[1,2,3],[4,5,6]]");
    m.m_bDeterminant = 1;
    m.m_bAugmented = 1;

    MMatrix t = m.transpose();
    EXPECT_EQ(values(t), "[[1, 4], [2, 5], [3, 6]]");
    EXPECT_EQ(t.m_bDeterminant, 0);
    EXPECT_EQ(t.m_bAugmented, 0);

    MMatrix minor("[[9]]");
    EXPECT_TRUE(m.getSubMatrix(1, 2, minor));
    EXPECT_EQ(values(minor), "[[4, 6]]");
    EXPECT_FALSE(m.getSubMatrix(3, 1, minor));
    EXPECT_FALSE(m.getSubMatrix(1, 0, minor));
    EXPECT_FALSE(MMatrix("[[1,2,3]]").getSubMatrix(1, 1, minor));
    EXPECT_EQ(values(minor), "[[4, 6]]");

    for (int row : {0, 3}) {
        MMatrix same = m.deleteRow(row);
        EXPECT_EQ(values(same), values(m));
        EXPECT_EQ(same.m_bDeterminant, 1);
        EXPECT_EQ(same.m_bAugmented, 1);
    }
    MMatrix less = m.deleteRow(1);
    EXPECT_EQ(values(less), "[[4, 5, 6]]");
    EXPECT_EQ(less.m_bDeterminant, 0);
    EXPECT_FALSE(less.deleteRow(1).isValid());
    EXPECT_EQ(values(m.deleteColumn(2)), "[[1, 3], [4, 6]]");
    EXPECT_EQ(values(m.deleteColumn(4)), values(m));
    EXPECT_FALSE(MMatrix("[[1],[2]]").deleteColumn(1).isValid());

    MMatrix abc("[[a,b,c]]");
    abc.rotateColumns(1);
    EXPECT_EQ(text(abc), "[[c, a, b]]");
    abc = MMatrix("[[a,b,c]]");
    abc.rotateColumns(0);
    EXPECT_EQ(text(abc), "[[b, c, a]]");
    abc.columnSwap(0, 3);
    abc.columnSwap(-1, 0);
    abc.columnSwap(1, 1);
    EXPECT_EQ(text(abc), "[[b, c, a]]");
    abc.columnSwap(2, 0);
    EXPECT_EQ(text(abc), "[[a, c, b]]");
}

// ---------------------------------------------------------------------------
// Determinants

TEST(MatrixDeterminant, RefusesWhatIsNotSquare)
{
    MExpression det(5);
    EXPECT_FALSE(MMatrix("[[1,2,3],[4,5,6]]").determinant(det, 1));
    EXPECT_FALSE(MMatrix().determinant(det, 1));
    EXPECT_EQ(value(det), "5");
    ASSERT_TRUE(MMatrix("[[x]]").determinant(det, 1));
    EXPECT_EQ(text(det), "x");
}

TEST(MatrixDeterminant, HandResults)
{
    struct Case
    {
        char const* matrix;
        char const* det;
    };
    std::vector<Case> const cases = {
        {"[[1,2],[3,4]]", "-2"},
        {"[[0,0],[3,4]]", "0"},
        {"[[1/2,1/3],[1/4,1/5]]", "1/60"},
        {"[[2,0,1],[1,3,2],[1,1,1]]", "0"},
        {"[[2,-3,1],[2,0,-1],[1,4,5]]", "49"},
        {"[[0,1,2],[1,0,3],[4,-3,8]]", "-2"},
        {"[[1,0,2,-1],[3,0,0,5],[2,1,4,-3],[1,0,5,0]]", "30"},
        {"[[1,2,3,4],[5,6,7,8],[2,6,4,8],[3,1,1,2]]", "72"},
        {"[[0,2,0,0],[0,0,3,0],[0,0,0,4],[5,0,0,0]]", "-120"},
        {"[[2,0,0,0,0],[0,3,0,0,0],[0,0,1,0,0],[0,0,0,-1,0],[1,0,0,0,2]]", "-12"},
    };
    for (Case const& c : cases) {
        MMatrix const m(c.matrix);
        ASSERT_TRUE(m.isValid()) << c.matrix;
        MExpression det;
        ASSERT_TRUE(m.determinant(det, 1)) << c.matrix;
        EXPECT_EQ(value(det), c.det) << c.matrix;
        // Any column gives the same value; columns out of range mean column 1.
        for (int column = 0; column <= m.getNumColumns() + 1; ++column) {
            MExpression other;
            ASSERT_TRUE(m.determinant(other, column));
            EXPECT_EQ(value(other), c.det) << c.matrix << " column " << column;
            if (m.getNumRows() >= 4 && (column == 0 || column > m.getNumColumns())) {
                EXPECT_TRUE(other.treeEqualExact(det)) << c.matrix;
            }
        }
    }
}

TEST(MatrixDeterminant, TreesAreUnsimplifiedInTheirOrder)
{
    MExpression det;
    ASSERT_TRUE(MMatrix("[[a,b],[c,d]]").determinant(det, 1));
    MExpression const a(MTerm("a"));
    MExpression const b(MTerm("b"));
    MExpression const c(MTerm("c"));
    MExpression const d(MTerm("d"));
    EXPECT_TRUE(det.treeEqualExact(a * d - c * b));

    MMatrix const three("[[a,b,c],[d,f,g],[h,j,k]]");
    ASSERT_TRUE(three.determinant(det, 1));
    auto at = [&](int r, int col) { return *three.getAt(r, col); };
    MExpression expected = ((at(1, 1) * at(2, 2)) * at(3, 3) + (at(1, 2) * at(2, 3)) * at(3, 1))
                           + (at(1, 3) * at(2, 1)) * at(3, 2);
    expected = expected - (at(3, 1) * at(2, 2)) * at(1, 3);
    expected = expected - (at(3, 2) * at(2, 3)) * at(1, 1);
    expected = expected - (at(3, 3) * at(2, 1)) * at(1, 2);
    EXPECT_TRUE(det.treeEqualExact(expected)) << text(det);
}

TEST(MatrixOps, WrongAnswerVariants)
{
    MMatrix m("[[1,-2],[x,0]]");
    m.m_bDeterminant = 1;
    MMatrix flipped = m.randomlyChangeSigns(100);
    EXPECT_EQ(flipped.m_bDeterminant, 1);
    EXPECT_EQ(value(*flipped.getAt(1, 1)), "-1");
    EXPECT_EQ(value(*flipped.getAt(1, 2)), "2");
    EXPECT_EQ(text(*flipped.getAt(2, 1)), "-x");
    EXPECT_EQ(value(*flipped.getAt(2, 2)), "0");
    EXPECT_EQ(text(m), "det([[1, -2], [x, 0]])");
    EXPECT_EQ(values(m.randomlyChangeSigns(0)), values(m));

    MExpression node(m);
    node.randomlyChangeSigns(100);
    ASSERT_NE(node.m_pMatrix, nullptr);
    EXPECT_EQ(value(*node.m_pMatrix->getAt(1, 2)), "2");

    MMatrix numbers("[[1,-2],[5,0]]");
    for (unsigned seed = 1; seed <= 100; ++seed) {
        std::srand(seed);
        MMatrix altered = numbers.randomlyAlterValues(3, 100, 1);
        for (int r = 1; r <= 2; ++r) {
            for (int c = 1; c <= 2; ++c) {
                MNumber before;
                MNumber after;
                ASSERT_TRUE(exactNumericValue(*numbers.getAt(r, c), before));
                ASSERT_TRUE(exactNumericValue(*altered.getAt(r, c), after));
                EXPECT_GE(after.asDecimal(), 0) << "seed " << seed;
                EXPECT_LE(after.asDecimal(), std::abs(before.asDecimal()) + 3) << "seed " << seed;
            }
        }
    }
    EXPECT_EQ(values(numbers.randomlyAlterValues(3, 0, 0)), values(numbers));
}

TEST(MatrixModel, EntrywiseOperations)
{
    MMatrix m("[[1+1, x+x], [3/6, 2*y*y]]");
    m.simplify(600);
    EXPECT_TRUE(m == MMatrix("[[2, 2x], [1/2, 2y^2]]"));
    EXPECT_EQ(value(*m.getAt(1, 1)), "2");
    EXPECT_EQ(value(*m.getAt(2, 1)), "1/2");
    EXPECT_EQ(m.getAt(1, 2)->getType(), MExpression::TypeTerm);
    EXPECT_TRUE(m.containsTerm(MTerm("2x")));
    EXPECT_FALSE(m.containsTerm(MTerm("z")));
    EXPECT_TRUE(m.isCompletelyValid());

    double top = 0;
    MMatrix numbers("[[3, -12], [x^7, 2]]");
    ASSERT_TRUE(numbers.getMaxValue(top));
    EXPECT_EQ(top, 12);
    top = -1;
    EXPECT_FALSE(MMatrix().getMaxValue(top));
    EXPECT_EQ(top, -1);
    EXPECT_FALSE(MMatrix().isCompletelyValid());
    EXPECT_FALSE(MMatrix().containsExpressionType(MExpression::TypeTerm));
    EXPECT_TRUE(numbers.containsExpressionType(MExpression::TypePower));

    MMatrix options("[[1/x]]");
    options.setOutputOption(MExpression::DivisionSign);
    EXPECT_EQ(options.getAt(1, 1)->m_nDivisionStyle, MExpression::DivisionSign);
}
