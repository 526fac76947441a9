// Expression node model: constructors, copies, moves, tree operations, the
// child list and the shared constants.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <string>

#include "math/objects/MExpVector.h"
#include "math/expression/MExpression.h"
#include "math/objects/MMatrix.h"
#include "math/objects/MVectorVar.h"

namespace {

MExpression leaf(char const* term)
{
    return MExpression(MTerm(term));
}

MExpression* newLeaf(char const* term)
{
    return new MExpression(MTerm(term));
}

void expectDefaultOptions(MExpression const& e)
{
    EXPECT_EQ(e.m_nDivisionStyle, 101);
    EXPECT_EQ(e.m_nMultiplicationStyle, 201);
    EXPECT_EQ(e.m_nNegativeStyle, 302);
    EXPECT_EQ(e.m_nImaginaryStyle, 402);
    EXPECT_EQ(e.m_nAngleUnit, 90);
}

} // namespace

TEST(ExpressionNode, ConstructorsGiveTypeStatusAndValue)
{
    struct Case
    {
        char const* name;
        MExpression e;
        int type;
        int status;
        char const* text;
    };
    double const inf = std::numeric_limits<double>::infinity();
    Case const cases[] = {
        {"default", MExpression(), 14, 851, "0"},
        {"int", MExpression(5), 14, 851, "5"},
        {"long", MExpression(-7L), 14, 851, "-7"},
        {"half", MExpression(0.5), 14, 851, "0.5"},
        {"whole double", MExpression(2.0), 14, 851, "2"},
        {"infinity", MExpression(inf), -99, 851, "Illegal expression 62.7"},
        {"nan", MExpression(std::nan("")), -99, 851, "Illegal expression 62.7"},
        {"number", MExpression(MNumber(3L, 4L, 0, 0)), 14, 850, "3/4"},
        {"term", leaf("2x"), 14, 850, "2x"},
        {"invalid", MExpression::invalidExp(), -99, 851, "Illegal expression 62.7"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.e.getType(), c.type);
        EXPECT_EQ(c.e.getStatus(), c.status);
        EXPECT_EQ(c.e.m_bSizeCached, 0);
        EXPECT_STREQ(c.e.print().data(), c.text);
        expectDefaultOptions(c.e);
    }
    EXPECT_EQ(MExpression(2.0).m_Term.getCoef().getType(), MNumber::TypeInteger);
    EXPECT_EQ(MExpression(0.5).m_Term.getCoef().getType(), MNumber::TypeDecimal);
}

TEST(ExpressionNode, OperatorNodesAdoptChildren)
{
    MExpression* a = newLeaf("x");
    MExpression* b = newLeaf("3");
    MExpression sum(MExpression::TypeSum, a, b);
    EXPECT_EQ(sum.getType(), 10);
    EXPECT_EQ(sum.getStatus(), 850);
    EXPECT_EQ(static_cast<MExpression const&>(sum).getChild(0), a);
    EXPECT_EQ(static_cast<MExpression const&>(sum).getChild(1), b);
    EXPECT_EQ(static_cast<MExpression const&>(sum).getChild(2), nullptr);
    EXPECT_EQ(static_cast<MExpression const&>(sum).getChild(-1), nullptr);
    // The non-const form gives a copy.
    MExpression copy = sum.getChild(1);
    EXPECT_NE(&copy, b);
    EXPECT_STREQ(copy.print().data(), "3");
    EXPECT_EQ(sum.size(), 3);
}

TEST(ExpressionNode, DeepCopyOwnsItsLeafObjectAndKeepsStatusAndOptions)
{
    MMatrix m(2, 2);
    m.setRow(1, MExpression(1), MExpression(2));
    m.setRow(2, MExpression(3), MExpression(4));
    MExpression node(m);
    node.setStatus(852);
    node.m_nMultiplicationStyle = 203;
    node.m_nAngleUnit = 91;

    MExpression copy(node);
    ASSERT_NE(copy.m_pMatrix, nullptr);
    EXPECT_NE(copy.m_pMatrix, node.m_pMatrix);
    *copy.m_pMatrix->getAt(1, 1) = MExpression(9);
    EXPECT_STREQ(node.print().data(), "[[1, 2], [3, 4]]");
    EXPECT_STREQ(copy.print().data(), "[[9, 2], [3, 4]]");
    EXPECT_EQ(copy.getStatus(), 852);
    EXPECT_EQ(copy.m_nMultiplicationStyle, 203);
    EXPECT_EQ(copy.m_nAngleUnit, 91);
    EXPECT_EQ(node.size(), -1);

    // A leaf object held under another type is not copied.
    MExpression odd(MExpression::TypeSum, newLeaf("1"), newLeaf("2"));
    odd.m_pVectorVar = new MVectorVar('v', nullptr);
    MExpression oddCopy(odd);
    EXPECT_EQ(oddCopy.m_pVectorVar, nullptr);
}

TEST(ExpressionNode, SelfAssignmentLeavesNodeUnchanged)
{
    MExpression e(MExpression::TypeProduct, newLeaf("2"), newLeaf("x"));
    MExpression& alias = e;
    e = alias;
    EXPECT_STREQ(e.print().data(), "2 * x");
    e = std::move(alias);
    EXPECT_STREQ(e.print().data(), "2 * x");
}

TEST(ExpressionNode, AssignmentFromOwnDescendantIsSafe)
{
    MExpression e(MExpression::TypeSum, newLeaf("x"),
                  new MExpression(MExpression::TypeProduct, newLeaf("2"), newLeaf("y")));
    e = *static_cast<MExpression const&>(e).getChild(1);
    EXPECT_STREQ(e.print().data(), "2 * y");

    MExpression f(MExpression::TypeSum, newLeaf("x"), newLeaf("z"));
    MExpression* child = static_cast<MExpression const&>(f).getChild(1);
    f.m_Children.remove(child);
    f = std::move(*child);
    delete child;
    EXPECT_STREQ(f.print().data(), "z");
}

TEST(ExpressionNode, MoveTakesContentAndLeafPointers)
{
    MExpression v = vector(MExpression(3), MExpression(-4));
    MExpVector2D* object = v.m_pVector2D;
    MExpression moved(std::move(v));
    EXPECT_EQ(moved.getType(), 43);
    EXPECT_EQ(moved.m_pVector2D, object);
    EXPECT_EQ(v.m_pVector2D, nullptr);

    MExpression sum(MExpression::TypeSum, newLeaf("a"), newLeaf("b"));
    MExpression target(5);
    target = std::move(sum);
    EXPECT_EQ(target.getType(), 10);
    EXPECT_EQ(target.numChildren(), 2);
    EXPECT_EQ(sum.numChildren(), 0);
}

TEST(ExpressionNode, BecomeInheritDestroy)
{
    // becomeExpression takes the other's content and children.
    MExpression e(MExpression::TypeSum, newLeaf("a"), newLeaf("b"));
    auto* other = new MExpression(MExpression::TypeQuotient, newLeaf("1"), newLeaf("x"));
    other->m_nDivisionStyle = 102;
    e.becomeExpression(other);
    EXPECT_EQ(other->numChildren(), 0);
    delete other;
    EXPECT_STREQ(e.print().data(), "1 / x");
    EXPECT_EQ(e.m_nDivisionStyle, 102);

    // becomeChild: a node turns into one of its children.
    MExpression p(MExpression::TypeProduct, newLeaf("3"),
                  new MExpression(MExpression::TypeSum, newLeaf("x"), newLeaf("1")));
    p.becomeChild(1);
    EXPECT_STREQ(p.print().data(), "x + 1");
    p.becomeChild(5);
    EXPECT_STREQ(p.print().data(), "x + 1");

    // inheritChildren appends and deletes the other node.
    MExpression s(MExpression::TypeSum, newLeaf("a"), newLeaf("b"));
    s.setStatus(851);
    s.inheritChildren(new MExpression(MExpression::TypeSum, newLeaf("c"), newLeaf("d")));
    EXPECT_EQ(s.numChildren(), 4);
    EXPECT_EQ(s.getStatus(), 850);
    EXPECT_STREQ(s.print().data(), "a + b + c + d");

    // destroyTree keeps options and leaf objects.
    MExpression m(MMatrix(1, 1));
    m.m_nImaginaryStyle = 401;
    EXPECT_EQ(m.destroyTree(), 1);
    EXPECT_EQ(m.getType(), -99);
    EXPECT_EQ(m.getStatus(), 850);
    EXPECT_NE(m.m_pMatrix, nullptr);
    EXPECT_EQ(m.m_nImaginaryStyle, 401);
    m.resetLeafPointers();
    EXPECT_EQ(m.m_pMatrix, nullptr);

    MExpression t(4);
    EXPECT_EQ(t.changeType(14), 0);
    EXPECT_EQ(t.getStatus(), 851);
    EXPECT_EQ(t.changeType(15), 1);
    EXPECT_EQ(t.getStatus(), 850);
}

TEST(ExpressionNode, CopySelfAppendsToTarget)
{
    MExpression source(MExpression::TypeSum, newLeaf("x"), newLeaf("y"));
    MExpression target(MExpression::TypeSum, newLeaf("z"), nullptr);
    source.copySelf(&target);
    // The target's children are not emptied first.
    EXPECT_EQ(target.numChildren(), 3);
    target.destroyTree();
    source.copySelf(&target);
    EXPECT_STREQ(target.print().data(), "x + y");
}

TEST(ExpressionNode, Predicates)
{
    int n = 0;
    MExpression seven(7);
    EXPECT_TRUE(seven.isInteger(n));
    EXPECT_EQ(n, 7);
    MExpression half(0.5);
    EXPECT_FALSE(half.isInteger(n));
    MExpression big(MNumber(1L << 40, 0));
    EXPECT_FALSE(big.isInteger(n));
    EXPECT_EQ(n, 7);
    MExpression imag(MTerm(MNumber(2L, 1)));
    EXPECT_FALSE(imag.isInteger(n));
    EXPECT_TRUE(MExpression(1).isValueUnsimplified(1));
    EXPECT_TRUE(leaf("3").isNumber(0, 0));
    EXPECT_FALSE(leaf("3x").isNumber(0, 0));

    MExpression negProduct(MExpression::TypeProduct, newLeaf("-2"), newLeaf("x"));
    MExpression negQuotient(MExpression::TypeQuotient, newLeaf("-x"), newLeaf("3"));
    MExpression negSum(MExpression::TypeSum, newLeaf("-x"), newLeaf("1"));
    EXPECT_TRUE(negProduct.beginsWithMinus());
    EXPECT_TRUE(negQuotient.beginsWithMinus());
    EXPECT_FALSE(negSum.beginsWithMinus());

    MExpression withSine(MExpression::TypeSum, newLeaf("2"), new MExpression(sin(leaf("x"))));
    EXPECT_TRUE(withSine.hasFunction(20, 1));
    EXPECT_FALSE(withSine.hasFunction(21, 0));
    MExpression constSine = sin(leaf("3"));
    EXPECT_TRUE(constSine.hasFunction(20, 0));
    EXPECT_FALSE(constSine.hasFunction(20, 1));
}

TEST(ExpressionNode, CheckForNumberDivision)
{
    MExpression ints(MExpression::TypeQuotient, newLeaf("1"), newLeaf("4"));
    ints.checkForNumberDivision();
    EXPECT_EQ(ints.getType(), 12);

    MExpression decimals(MExpression::TypeQuotient, new MExpression(1.5), new MExpression(0.5));
    decimals.m_nDivisionStyle = 102;
    decimals.checkForNumberDivision();
    EXPECT_EQ(decimals.getType(), 14);
    EXPECT_EQ(decimals.numChildren(), 0);
    EXPECT_STREQ(decimals.print().data(), "3");
    EXPECT_EQ(decimals.getStatus(), 850);
    EXPECT_EQ(decimals.m_nDivisionStyle, 101);

    MExpression byZero(MExpression::TypeQuotient, new MExpression(1.5), new MExpression(0));
    byZero.checkForNumberDivision();
    EXPECT_EQ(byZero.getType(), -99);
}

TEST(ExpressionNode, CursorySimplifyFlattensAndCollapses)
{
    // ((a + b) + c) + (d * (e * f)) flattens the sums; the product inside
    // is flattened on its own.
    auto* inner = new MExpression(MExpression::TypeSum,
                                  new MExpression(MExpression::TypeSum, newLeaf("a"), newLeaf("b")),
                                  newLeaf("c"));
    auto* product = new MExpression(MExpression::TypeProduct, newLeaf("d"),
                                    new MExpression(MExpression::TypeProduct, newLeaf("e"),
                                                    newLeaf("f")));
    MExpression e(MExpression::TypeSum, inner, product);
    e.cursorySimplify();
    EXPECT_EQ(e.numChildren(), 4);
    EXPECT_STREQ(e.print().data(), "a + b + c + (d * e * f)");

    MExpression one(MExpression::TypeProduct, newLeaf("x"), nullptr);
    one.cursorySimplify();
    EXPECT_EQ(one.getType(), 14);
    EXPECT_STREQ(one.print().data(), "x");
}

TEST(ExpressionNode, EveryTypeCodeHasItsNameAndArity)
{
    // Code, arity (-1: the record stores the count) and the leaf objects.
    struct Row
    {
        int code;
        int arity;
        bool leafObject;
    };
    Row const rows[] = {
        {10, -1, false}, {11, -1, false}, {12, 2, false}, {13, 2, false}, {14, 0, false},
        {15, 1, false},  {16, 2, false},  {17, 2, false}, {18, 0, true},  {19, 0, true},
        {20, 1, false},  {21, 1, false},  {22, 1, false}, {23, 1, false}, {24, 1, false},
        {25, 1, false},  {26, 1, false},  {27, 1, false}, {28, 1, false}, {29, -1, false},
        {30, -1, false}, {31, 0, true},   {32, -1, false}, {33, 3, false}, {34, 1, false},
        {35, 1, false},  {36, 1, false},  {37, 0, true},  {38, 1, false}, {39, 1, false},
        {40, 2, false},  {41, 2, false},  {42, 0, true},  {43, 0, true},  {44, 0, true},
        {45, 1, false},  {-99, 0, false},
    };
    std::set<std::string> names;
    for (Row const& r : rows) {
        SCOPED_TRACE(r.code);
        char const* name = MExpression::typeName(r.code);
        ASSERT_NE(name, nullptr);
        EXPECT_GT(std::strlen(name), 0u);
        EXPECT_TRUE(names.insert(name).second) << name;
        EXPECT_EQ(MExpression::typeArity(r.code), r.arity);
        EXPECT_EQ(MExpression::holdsLeafObject(r.code), r.leafObject);
    }
    EXPECT_EQ(MExpression::kTypeCodeCount, 36);
    for (int code : {-100, -98, 0, 9, 46, 850}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(MExpression::typeName(code), nullptr);
        EXPECT_FALSE(MExpression::isTypeCode(code));
        EXPECT_FALSE(MExpression::holdsLeafObject(code));
    }
    EXPECT_STREQ(MExpression::typeName(MExpression::TypeGreatestInt), "greatest integer");
}

TEST(ExpressionNode, ConstantsAreReadOnlyLeaves)
{
    struct Case
    {
        MExpression const& e;
        char const* text;
        int status;
    };
    Case const cases[] = {
        {g_ExpNum_0, "0", 851},   {g_ExpNum_1, "1", 851},        {g_ExpNum_2, "2", 851},
        {g_ExpNum_3, "3", 851},   {g_ExpNum_4, "4", 851},        {g_ExpNum_10, "10", 851},
        {g_ExpNum_Neg_1, "-1", 851}, {g_ExpVar_i, "i", 850},     {g_ExpVar_e, "e", 850},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.e.getType(), 14);
        EXPECT_EQ(c.e.getStatus(), c.status);
        EXPECT_STREQ(c.e.print().data(), c.text);
        expectDefaultOptions(c.e);
    }
    EXPECT_TRUE(g_ExpVar_i.m_Term.isImaginary());
}

TEST(ExpressionNode, DeepTreesNeedNoDeepStack)
{
    // A sum nested kDepth levels deep, as repeated += builds it.
    int const kDepth = 30000;
    MExpression e(MTerm("x"));
    for (int i = 0; i < kDepth; ++i)
        e = MExpression(MExpression::TypeSum, new MExpression(std::move(e)), new MExpression(1));
    MExpression copy(e);
    EXPECT_EQ(copy.size(), e.size());
    double v = 0;
    ASSERT_EQ(copy.asDecimal(v, 'x', 0.5), 1);
    EXPECT_DOUBLE_EQ(v, kDepth + 0.5);
    EXPECT_EQ(copy.print().GetLength(), e.print().GetLength());
    copy.destroyTree();
}

// ---------------------------------------------------------------------------
// Child list

TEST(ChildList, GrowsOutOfInlineSlots)
{
    MExpression a(1), b(2), c(3);
    MChildList list;
    EXPECT_EQ(list.capacity(), 2);
    EXPECT_TRUE(list.usesInlineSlots());
    list.append(&a);
    list.append(&b);
    EXPECT_TRUE(list.usesInlineSlots());
    list.append(&c);
    EXPECT_FALSE(list.usesInlineSlots());
    EXPECT_EQ(list.capacity(), 6);
    EXPECT_EQ(list[0], &a);
    EXPECT_EQ(list[2], &c);

    MChildList five;
    for (int i = 0; i < 5; ++i)
        five.append(&a);
    MChildList copy(five);
    EXPECT_EQ(copy.capacity(), 5);
    MChildList single;
    single.append(&b);
    MChildList singleCopy(single);
    EXPECT_TRUE(singleCopy.usesInlineSlots());
    EXPECT_EQ(singleCopy[0], &b);

    MChildList moved(std::move(five));
    EXPECT_EQ(moved.count(), 5);
    EXPECT_EQ(five.count(), 0);
    EXPECT_EQ(five.capacity(), 2);
    five.append(&c);
    EXPECT_EQ(five[0], &c);

    MChildList target;
    target = std::move(single);
    EXPECT_EQ(target.count(), 1);
    EXPECT_EQ(single.count(), 0);
}

TEST(ChildList, MovesAndRemovals)
{
    MExpression a(1), b(2), c(3), d(4);
    MChildList list;
    for (MExpression* e : {&a, &b, &c, &d})
        list.append(e);
    list.promoteToHead(0);
    list.demoteToTail(3);
    EXPECT_EQ(list[0], &a);
    EXPECT_EQ(list[3], &d);
    list.promoteToHead(2);   // c a b d
    EXPECT_EQ(list[0], &c);
    EXPECT_EQ(list[1], &a);
    list.demoteToTail(0);    // a b d c
    EXPECT_EQ(list[0], &a);
    EXPECT_EQ(list[3], &c);
    EXPECT_EQ(list.replace(1, &d), &b);
    EXPECT_EQ(list.replace(9, &d), nullptr);
    EXPECT_TRUE(list.remove(&d));   // the first d goes: a d c
    EXPECT_EQ(list[1], &d);
    EXPECT_FALSE(list.remove(7));
    list.makeChildNull(0);
    EXPECT_EQ(list.removeAllNullChildren(), 3);
    EXPECT_EQ(list.count(), 2);
    list.prepend(&b);
    EXPECT_EQ(list[0], &b);
    EXPECT_EQ(list.countType(14), 3);
    list.emptyList();
    EXPECT_EQ(list.count(), 0);
}

TEST(ChildList, DeleteUnitChildren)
{
    MExpression product(MExpression::TypeProduct, newLeaf("1"), newLeaf("x"));
    product.m_Children.append(new MExpression(MExpression::TypePower, newLeaf("y"), newLeaf("0")));
    product.m_Children.append(new MExpression(MExpression::TypePower, newLeaf("0"), newLeaf("0")));
    product.m_Children.append(newLeaf("2"));
    EXPECT_TRUE(product.m_Children.deleteUnitChildren());
    EXPECT_STREQ(product.print().data(), "x (0 ^ 0) * 2");
    EXPECT_FALSE(product.m_Children.deleteUnitChildren());
}

TEST(ChildList, DeleteExponentsOfOneAndReplaceWithChildren)
{
    MExpression product(MExpression::TypeProduct,
                        new MExpression(MExpression::TypePower, newLeaf("y"), newLeaf("1")),
                        newLeaf("x"));
    MExpression* first = static_cast<MExpression const&>(product).getChild(0);
    EXPECT_TRUE(product.m_Children.deleteExponentsOfOne());
    EXPECT_EQ(static_cast<MExpression const&>(product).getChild(0), first);
    EXPECT_STREQ(product.print().data(), "y * x");

    MExpression sum(MExpression::TypeSum, newLeaf("a"),
                    new MExpression(MExpression::TypeSum, newLeaf("b"), newLeaf("c")));
    sum.m_Children.append(newLeaf("d"));
    MExpression* inner = static_cast<MExpression const&>(sum).getChild(1);
    sum.m_Children.replaceWithChildren(1);
    inner->m_Children.emptyList();
    delete inner;
    EXPECT_STREQ(sum.print().data(), "a + b + c + d");
}

TEST(ChildList, ConstructProductAndChangeSign)
{
    MChildList empty;
    MExpression* one = empty.constructProduct();
    EXPECT_STREQ(one->print().data(), "1");
    delete one;

    MExpression x(MTerm("x"));
    MChildList single;
    single.append(&x);
    EXPECT_EQ(single.constructProduct(), &x);

    MExpression sum1(MExpression::TypeSum, newLeaf("x"), newLeaf("1"));
    MExpression sum2(MExpression::TypeSum, newLeaf("x"), newLeaf("-1"));
    MExpression y(MTerm("3y"));
    MChildList factors;
    factors.append(&sum1);
    factors.append(&y);
    EXPECT_TRUE(factors.changeSign());
    EXPECT_STREQ(y.print().data(), "-3y");

    MChildList sums;
    sums.append(&sum1);
    sums.append(&sum2);
    EXPECT_TRUE(sums.changeSign());
    ASSERT_EQ(sums.count(), 3);
    MExpression* product = sums.constructProduct();
    EXPECT_EQ(product->getType(), 11);
    EXPECT_EQ(product->getStatus(), 850);
    EXPECT_EQ(product->m_Children.capacity(), 3);
    EXPECT_STREQ(product->print().data(), "-(x + 1) (x - 1)");
    MExpression* minusOne = sums[0];
    product->m_Children.emptyList();
    delete product;
    delete minusOne;
}

TEST(ChildList, PrintShowsStorage)
{
    MExpression a(MTerm("x"));
    MChildList list;
    list.append(&a);
    CString const s = list.print();
    EXPECT_TRUE(s.BeginsWith("ChildList: 1 / 2 allocated (Init):\n   (0x"));
    EXPECT_TRUE(s.EndsWith(") = x\n"));
}
