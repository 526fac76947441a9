// Equality of expressions in its several senses, signatures and validity.
#include <gtest/gtest.h>

#include <string>

#include "math/expression/MChildList.h"
#include "math/objects/MEquation.h"
#include "math/expression/MExpression.h"
#include "math/objects/MMatrix.h"

namespace {

MExpression e(char const* text)
{
    return MExpression(text);
}

} // namespace

TEST(Equality, InvalidNeverEqualsAndHashesFixed)
{
    MExpression const a = MExpression::invalidExp();
    MExpression const b = MExpression::invalidExp();
    EXPECT_FALSE(a == b);
    EXPECT_FALSE(a == a);
    EXPECT_FALSE(a.treeEqualExact(a));
    EXPECT_EQ(a.getSignature(), 0xF0F0F0F0u);
    EXPECT_EQ(a.getSignatureOrderMatters(), 0xF0F0F0F0u);
}

TEST(Equality, ExactAndStructural)
{
    EXPECT_TRUE(e("x+2y").treeEqualExact(e("x+2y")));
    EXPECT_FALSE(e("x+2y").treeEqualExact(e("2y+x")));
    EXPECT_TRUE(e("x+2y") == e("2y+x"));
    EXPECT_TRUE(e("sin(x)*(x+1)") == e("(1+x)*sin(x)"));
    EXPECT_FALSE(e("x+1") == e("x+2"));
    EXPECT_FALSE(e("x/y") == e("y/x"));
    EXPECT_FALSE(e("sin(x)") == e("cos(x)"));
    EXPECT_TRUE(e("[[1,x],[2,3]]") == e("[[1,x],[2,3]]"));
    EXPECT_FALSE(e("[[1,2],[3,4]]") == e("det([[1,2],[3,4]])"));
    EXPECT_TRUE(e("vector(1,x)") == e("vector(1,x)"));
    EXPECT_FALSE(e("vector(1,x)") == e("vector(x,1)"));
    EXPECT_TRUE(e("vector(v)") == e("vector(v)"));
    EXPECT_FALSE(e("vector(v)") == e("vector(w)"));
    EXPECT_TRUE(e("integral(x^2,x)") == e("integral(x^2,x)"));
    EXPECT_FALSE(e("integral(x^2,x)") == e("integral(x^2,t)"));
}

TEST(Equality, PowersWithoutVariablesCompareByValue)
{
    EXPECT_TRUE(e("4^(1/2)") == e("2^1"));
    EXPECT_FALSE(e("2^3") == e("3^2"));
    EXPECT_FALSE(e("x^2") == e("x^3"));
}

TEST(Equality, LimitsAndDerivatives)
{
    EXPECT_TRUE(e("lim(x,0,1/x,-1)") == e("lim(x,0,1/x,-1)"));
    EXPECT_FALSE(e("lim(x,0,1/x,-1)") == e("lim(x,0,1/x,1)"));
    EXPECT_FALSE(e("lim(x,0,1/x,-1)") == e("lim(x,0,1/x)"));
    // A Lagrange derivative without its variable matches one with it.
    EXPECT_TRUE(e("lagrange(1,f)") == e("lagrange(1,f,x)"));
    EXPECT_FALSE(e("lagrange(1,f,x)") == e("lagrange(1,f,t)"));
}

TEST(Equality, OrderAndSigns)
{
    EXPECT_TRUE(e("a+b*c").equalButDifferentOrder(e("c*b+a")));
    EXPECT_FALSE(e("a-b").equalButDifferentOrder(e("b-a")));

    EXPECT_TRUE(e("(x-1)^2").equalButOrderAndSigns(e("(1-x)^2")));
    EXPECT_TRUE(e("(-a)/(-b)").equalButOrderAndSigns(e("a/b")));
    EXPECT_FALSE(e("(x-1)^3").equalButOrderAndSigns(e("(1-x)^3")));
    EXPECT_TRUE(e("(x-1)(2-x)").equalButOrderAndSigns(e("(1-x)(x-2)")));
    EXPECT_FALSE(e("(x-1)(x-2)").equalButOrderAndSigns(e("(1-x)(x-2)")));

    EXPECT_TRUE(e("a-b").isOppositeAnyOrder(e("b-a")));
    EXPECT_TRUE(e("(x+1)(x-2)").isOppositeAnyOrder(e("(x+1)(2-x)")));
    EXPECT_TRUE(e("(x-1)^3").isOppositeAnyOrder(e("(1-x)^3")));
    EXPECT_FALSE(e("(x-1)^2").isOppositeAnyOrder(e("(1-x)^2")));
    EXPECT_FALSE(e("a+b").isOppositeAnyOrder(e("a-b")));
}

TEST(Equality, MissingPlusZero)
{
    EXPECT_TRUE(e("x+1").equalButMissingPlusZero(e("1+x+0")));
    EXPECT_FALSE(e("5").equalButMissingPlusZero(e("0")));
    EXPECT_TRUE(e("x").equalButMissingPlusZero(e("x+0")));
    // Zeros below the top of a sum: compared child by child, no endless
    // comparison of the same copy.
    EXPECT_TRUE(e("x+0*y").equalButMissingPlusZero(e("x+0*y")));
    EXPECT_FALSE(e("x+0*y").equalButMissingPlusZero(e("x+0*z")));
}

// An invalid leaf deep in a chain of quotients is never equal to itself, so
// every level compares its numerators both as equal and as opposite: the
// answers for each pair are reused, or the comparison would take 3^60 steps.
TEST(Equality, DeepComparisonsFinish)
{
    std::string text = "3x_";
    for (int i = 0; i < 60; ++i)
        text += "/2";
    MExpression const a(text.c_str());
    MExpression const b(a);
    EXPECT_FALSE(a.equalButOrderAndSigns(b));
    EXPECT_FALSE(a.isOppositeAnyOrder(b));
    EXPECT_FALSE(a == b);
}

TEST(Equality, FunctionalEquivalence)
{
    EXPECT_TRUE(areFunctionallyEquivalent(e("x+x"), e("2x")));
    EXPECT_TRUE(areFunctionallyEquivalent(e("(x+1)^2"), e("xx+2x+1")));
    EXPECT_FALSE(areFunctionallyEquivalent(e("x"), e("x+1")));
    // Never compared at any point: not equivalent.
    EXPECT_FALSE(areFunctionallyEquivalent(e("1/(x-x)"), e("x")));
    EXPECT_FALSE(areFunctionallyEquivalent(e("1/(x-x)"), e("1/(x-x)")));
}

TEST(Equality, Signatures)
{
    EXPECT_EQ(e("x+2").getSignature(), e("2+x").getSignature());
    EXPECT_NE(e("x+2").getSignatureOrderMatters(), e("2+x").getSignatureOrderMatters());
    EXPECT_EQ(e("x*2*z").getSignature(), e("z*(2*x)").getSignature());
    EXPECT_NE(e("x/2").getSignature(), e("2/x").getSignature());
    EXPECT_NE(e("sin(x)").getSignature(), e("cos(x)").getSignature());

    // A term leaf: the term's signature times 31 cubed.
    MExpression const x("x");
    EXPECT_EQ(x.getSignature(), MTerm("x").getSignature() * 31u * 31u * 31u);

    // A sum that collapses to one term hashes with the sum's prime.
    MExpression sum(MExpression::TypeSum, new MExpression(x));
    EXPECT_EQ(sum.getSignature(), MTerm("x").getSignature() * 17u * 17u * 17u);

    // Sums and products add their children's signatures.
    unsigned int const sx = x.getSignature();
    unsigned int const s2 = MExpression("2").getSignature();
    EXPECT_EQ(e("x+2").getSignature(), (sx + s2) * 17u * 17u * 17u);
    // Other nodes combine in order: rotate right by one, then xor child i
    // times i + 1.
    unsigned int const h = ((sx >> 1) | (sx << 31)) ^ (s2 * 2u);
    EXPECT_EQ(e("x/2").getSignature(), h * 23u * 23u * 23u);
}

TEST(Equality, EvalSignature)
{
    EXPECT_EQ(e("x+y").getEvalSignature(), 0u);
    // A constant gives the same v = 5000 at all eight points.
    unsigned int h = 5000;
    for (int i = 1; i < 8; ++i)
        h = (h << 1) ^ 5000u;
    EXPECT_EQ(e("5").getEvalSignature(), h);
    // Failed points count as -100 and shift by two.
    unsigned int f = unsigned(-100);
    for (int i = 1; i < 8; ++i)
        f = (f << 2) ^ unsigned(-100);
    EXPECT_EQ(e("1/(x-x)").getEvalSignature(), f);
    EXPECT_EQ(e("2x+1").getEvalSignature(), e("x+x+1").getEvalSignature());
    EXPECT_NE(e("2x+1").getEvalSignature(), e("2x-1").getEvalSignature());
}

TEST(Equality, QuotientFactorLists)
{
    MExpression q("(2*x)/(3*y*z)");
    MChildList num;
    MChildList den;
    q.extractFactorsFromQuotient(num, den);
    ASSERT_EQ(num.count(), 2);
    ASSERT_EQ(den.count(), 3);
    EXPECT_EQ(q.numChildren(), 0);
    EXPECT_EQ(num[1]->print(), CString("x"));

    q.reconstructQuotientFromFactors(num, den);
    EXPECT_EQ(q.print(), CString("(2 * x) / (3 * y * z)"));
    EXPECT_EQ(q.getStatus(), MExpression::StatusUnsimplified);

    MExpression one("a/b");
    MChildList none;
    MChildList empty;
    one.m_Children.deleteAll();
    one.reconstructQuotientFromFactors(none, empty);
    EXPECT_TRUE(one.isValueUnsimplified(1));

    MExpression single("a/b");
    MChildList top;
    MChildList bottom;
    single.extractFactorsFromQuotient(top, bottom);
    bottom.deleteAll();
    single.reconstructQuotientFromFactors(top, bottom);
    EXPECT_EQ(single.print(), CString("a"));
    EXPECT_EQ(top.count(), 0);
}

TEST(Equality, CompleteValidityAndTerms)
{
    EXPECT_TRUE(e("x+sin(2x)").isCompletelyValid());
    EXPECT_FALSE(e("x+sin(x,y)").isCompletelyValid());
    EXPECT_TRUE(e("[[1,x]]").isCompletelyValid());
    EXPECT_FALSE(MExpression(MMatrix()).isCompletelyValid());

    EXPECT_TRUE(e("3+sin(2x)").containsTerm(MTerm("2x")));
    EXPECT_TRUE(e("[[1,2x]]").containsTerm(MTerm("2x")));
    EXPECT_FALSE(e("3+sin(2x)").containsTerm(MTerm("x")));
}

TEST(Equality, SmallPredicates)
{
    EXPECT_TRUE(e("x").isLeafNode());
    EXPECT_TRUE(e("[[1]]").isLeafNode());
    EXPECT_FALSE(e("x+1").isLeafNode());
    EXPECT_TRUE(e("x+1").allChildrenAreTerms());
    EXPECT_FALSE(e("x+sin(x)").allChildrenAreTerms());
    EXPECT_TRUE(e("7").isValue(7));
    EXPECT_FALSE(e("7x").isValue(7));
    EXPECT_TRUE(e("-2x/3").isConsideredANegativeExponent());
    EXPECT_FALSE(e("sin(x)*-2").isConsideredANegativeExponent());

    MExpression f("2x*y+1");
    f.changeSignNextTerm();
    EXPECT_EQ(f.print(), CString("(-2x * y) + 1"));
    MExpression m("[[1]]");
    m.changeSignNextTerm();
    EXPECT_EQ(m.print(), CString("[[1]]"));
}

TEST(Equality, RelationsAndNotations)
{
    MEquation const a(e("x"), e("2"));
    MEquation const b(e("2"), e("x"));
    EXPECT_EQ(a.getSignature(), b.getSignature());
    EXPECT_FALSE(a == b);

    MMatrix const m("[[1,2],[3,4]]");
    int sig = 0;
    m.getSignature(sig);
    unsigned int entries = 0;
    for (char const* t : {"1", "2", "3", "4"})
        entries += MExpression(t).getSignature();
    EXPECT_EQ(unsigned(sig), 4u + entries);
    int empty = 7;
    MMatrix().getSignature(empty);
    EXPECT_EQ(empty, 0);
}

TEST(Equality, UnsimplifiedSidesCompareSimplified)
{
    EXPECT_TRUE(e("x+x") == e("2x"));
    EXPECT_TRUE(e("2(x+1)") == e("2x+2"));
    EXPECT_TRUE(e("(x+1)^2") == e("x^2+2x+1"));
    EXPECT_TRUE(e("6x/(3x)") == e("2"));
    EXPECT_FALSE(e("x+x") == e("3x"));
    EXPECT_FALSE(e("(x+1)^2") == e("x^2+1"));

    // One side already simplified: only the other is simplified.
    MExpression done("2x+2");
    done.simplifyExpression(600, nullptr, 0);
    ASSERT_EQ(done.getStatus(), MExpression::StatusSimplified);
    EXPECT_TRUE(done == e("2(x+1)"));
    EXPECT_TRUE(e("2(x+1)") == done);
    EXPECT_FALSE(done == e("2(x+2)"));

    // Neither operand changes.
    MExpression const a = e("x+x");
    MExpression const before = a;
    EXPECT_TRUE(a == e("2x"));
    EXPECT_TRUE(a.treeEqualExact(before));
    EXPECT_EQ(a.getStatus(), MExpression::StatusUnsimplified);

    EXPECT_TRUE(e("2+3").isValue(5));
    EXPECT_FALSE(e("2+3").isValue(6));
    EXPECT_TRUE(e("x-x").isValue(0));
}

// Many comparisons of simplified copies inside one comparison: answers for
// copies that are gone must not be reused for new nodes at the same address.
TEST(Equality, ComparisonsOfCopiesStayApart)
{
    MExpression const sum = e("(x+x)+(y+y)+(x+1)^2+(2x-x)");
    MExpression const same = e("2y+x^2+2x+1+2x+x");
    MExpression const other = e("2y+x^2+2x+1+2x+2x");
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(sum == same);
        EXPECT_FALSE(sum == other);
    }
}
