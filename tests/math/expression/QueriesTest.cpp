// Structural queries: variables, contained types and sub-expressions,
// coefficients, signs and integrality.
#include <gtest/gtest.h>

#include <string>

#include "foundation/CString.h"
#include "math/expression/MExpression.h"

#include "math/objects/MExpVector.h"
#include "math/objects/MMatrix.h"
#include "math/simplify/MSimplificationModes.h"
#include "math/numbers/MVar.h"
#include "math/numbers/MVariableList.h"

namespace {

MExpression e(char const* text)
{
    return MExpression(text);
}

std::string vars(char const* text, int skipE)
{
    return e(text).getVars(skipE, 0).data();
}

} // namespace

TEST(Queries, Variables)
{
    EXPECT_EQ(e("2pi*x").getVar(), 'x');
    EXPECT_EQ(e("x*y").getVar(), 0);
    EXPECT_EQ(e("5").getVar(), 0);
    EXPECT_EQ(e("5").getVarSafe('t'), 't');
    EXPECT_EQ(e("x*y").getVarSafe('t'), 0);
    EXPECT_EQ(e("e^x").getVarSafe('t'), 'x');

    EXPECT_EQ(vars("e*x+pi*y", 1), "xy");
    EXPECT_EQ(vars("e*x+pi*y", 0), "exy");
    EXPECT_EQ(e("e*x+pi*y").countVars(0, 0), 4);
    EXPECT_EQ(e("e*x+pi*y").countVars(1, 1), 2);
    // Zero terms and leaf objects contribute nothing.
    EXPECT_EQ(e("0x+[[y]]").countVars(0, 0), 0);

    // The larger power of a variable met twice is kept.
    MTerm square("xx");
    square.simplify(SIMINIMIZE);
    MExpression const sum = MExpression(square) + e("x*y");
    MVariableList list;
    sum.helpCountVarsFast(list);
    MVar x('x', 0, nullptr);
    EXPECT_EQ(list.getPower(x), 2);
    EXPECT_EQ(list.count(0, 0), 2);

    MTerm const product = e("2x+3xy+pi").helpCountVars(0, 1);
    EXPECT_EQ(product, MTerm("xxy"));

    int count = 0;
    MExpression const withZeroPower = MExpression(MTerm(MVar('x', 0, nullptr))) + e("y");
    MVar* all = withZeroPower.getVarsEx(count, 0, 0, 1);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(all[0].m_cLetter, 'y');
    delete[] all;
}

TEST(Queries, DefaultAndUnusedVariables)
{
    MExpression const x = e("3xx+y").selectDefaultVariable(MVar('t', 1, nullptr));
    EXPECT_EQ(x.print(), CString("x"));
    EXPECT_EQ(x.getStatus(), MExpression::StatusUnsimplified);
    EXPECT_EQ(e("7").selectDefaultVariable(MVar('t', 3, nullptr)).print(), CString("t"));

    EXPECT_EQ(e("x+y").getUnusedVariable("xyz"), 'z');
    EXPECT_EQ(e("x+y+z").getUnusedVariable("xyz"), 2);
}

TEST(Queries, ContainedTypes)
{
    EXPECT_TRUE(e("1+sqrt(x)").containsRoot());
    EXPECT_FALSE(e("1+x").containsRoot());
    EXPECT_TRUE(e("[[sin(x)]]").containsType(MExpression::TypeSin));
    EXPECT_TRUE(e("2*[[1]]").containsType(MExpression::TypeMatrix));
    EXPECT_TRUE(e("vector(sqrt(2),1)").containsRoot());
    EXPECT_TRUE(e("[sum from [i=1] to [n] of [sqrt(i)]]").containsRoot());
    EXPECT_TRUE(e("integral(x^2,x)").containsIntegral());
    EXPECT_TRUE(e("x+[sum from [i=1] to [n] of [i]]").containsSummation());
    EXPECT_FALSE(e("x").containsEvaluation());

    EXPECT_TRUE(e("sin(x)+1").containsTrigFunction());
    EXPECT_FALSE(e("asin(x)").containsTrigFunction());
    EXPECT_TRUE(e("asin(x)").containsInverseTrigFunction());
    EXPECT_TRUE(e("arcsec(x)").containsInverseTrigFunction());
    EXPECT_FALSE(e("sin(x)*cos(x)").containsTrigFunctionOtherThanSineOrCosine());
    EXPECT_TRUE(e("sin(x)*cot(x)").containsTrigFunctionOtherThanSineOrCosine());
    EXPECT_EQ(e("sin(x)+sec(x)").trigFunctionsPresent(), 17);
    EXPECT_EQ(e("tan(cos(x))+csc(x)").trigFunctionsPresent(), 4 | 2 | 8);
}

TEST(Queries, ContainsSubExpression)
{
    EXPECT_TRUE(e("3xxy").contains(e("x")));
    EXPECT_TRUE(e("sin(x)").contains(e("x")));
    EXPECT_FALSE(e("3xy").contains(e("xx")));
    EXPECT_TRUE(e("x").contains(e("5")));
    EXPECT_TRUE(e("2+sin(x+1)").contains(e("1+x")));
    EXPECT_FALSE(e("2+sin(x+1)").contains(e("x+2")));
}

TEST(Queries, FindFunction)
{
    MExpression out;
    ASSERT_TRUE(e("sin(2)+sin(x)").findFunction(MExpression::TypeSin, out, 0));
    EXPECT_EQ(out.print(), CString("sin(2)"));
    ASSERT_TRUE(e("sin(2)+sin(x)").findFunction(MExpression::TypeSin, out, 1));
    EXPECT_EQ(out.print(), CString("sin(x)"));
    // A match is not searched inside: sin(sin(x)) with a variable gives the
    // outer one, and without the variable condition nothing below counts.
    ASSERT_TRUE(e("sin(sin(x))").findFunction(MExpression::TypeSin, out, 1));
    EXPECT_EQ(out.print(), CString("sin(sin(x))"));
    EXPECT_FALSE(e("sin(2)*cos(2)").findFunction(MExpression::TypeSin, out, 1));
    EXPECT_TRUE(e("x+abs(sin(x))").hasFunction(MExpression::TypeSin, 0));
}

TEST(Queries, Shapes)
{
    EXPECT_TRUE(e("2^x").hasAnExponentWithVariable());
    EXPECT_FALSE(e("x^2").hasAnExponentWithVariable());
    EXPECT_FALSE(e("e^2").hasAnExponentWithVariable());
    EXPECT_TRUE(e("1+3^(2n)").hasAnExponentWithVariable());

    EXPECT_TRUE(e("sqrt(x)+1").allRootsAreSquare());
    EXPECT_FALSE(e("sqrt(x)+root(3,x)").allRootsAreSquare());
    EXPECT_TRUE(e("x").allRootsAreSquare());
    EXPECT_FALSE(e("x+sin(x,y)").allRootsAreSquare());

    EXPECT_TRUE(e("(a+b)(c+d)").isSimplifiedFormUnfair());
    EXPECT_FALSE(e("(a+b)c").isSimplifiedFormUnfair());

    MMatrix m;
    EXPECT_TRUE(e("[[1,2]]").getMatrix(m));
    EXPECT_EQ(m.getNumColumns(), 2);
    EXPECT_FALSE(e("x").getMatrix(m));
    MExpVector2D v2;
    MExpVector3D v3;
    EXPECT_TRUE(e("vector(1,2)").getVector(v2));
    EXPECT_FALSE(e("vector(1,2)").getVector(v3));
    EXPECT_TRUE(e("vector(1,2,3)").getVector(v3));
}

TEST(Queries, Coefficients)
{
    long c = 0;
    EXPECT_TRUE(e("-4x").getCoefficient(c));
    EXPECT_EQ(c, -4);
    EXPECT_FALSE(e("x+1").getCoefficient(c));

    c = 99;
    EXPECT_TRUE(e("7x*sin(x)").getTermCoefficient(c));
    EXPECT_EQ(c, 7);
    EXPECT_TRUE(e("(2x)^3").getTermCoefficient(c));
    EXPECT_EQ(c, 1);
    c = 99;
    EXPECT_TRUE(e("x+1").getTermCoefficient(c));
    EXPECT_EQ(c, 99);

    EXPECT_TRUE(e("x*3").beginsWithVariable());
    EXPECT_FALSE(e("2x").beginsWithVariable());
    MExpression const i(MNumber(1L, 1));
    EXPECT_FALSE((i * e("x")).beginsWithVariable());
    EXPECT_TRUE(e("x*3").endsWithNumber());
    EXPECT_TRUE(e("x*pi").endsWithNumber());
    EXPECT_FALSE(e("3x").endsWithNumber());
    EXPECT_FALSE((e("x") * i).endsWithNumber());

    MExpression mixed(MNumber(7L, 2L, 1, 0));
    EXPECT_EQ(mixed.isMixedNumber(), mixed.m_Term.getCoef().getType() == MNumber::TypeMixed);
    MExpression quotient(MExpression::TypeQuotient, new MExpression(mixed), new MExpression(2L));
    EXPECT_EQ(quotient.hasMixedNumberInDivision(), mixed.isMixedNumber());
    EXPECT_FALSE(e("1/2").hasMixedNumberInDivision());
}

TEST(Queries, SignsIntegersAndConstants)
{
    int ok = -1;
    EXPECT_EQ(e("1-1").sign(&ok), 0);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(e("x").sign(&ok), 0);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(e("2-5").sign(&ok), -1);
    EXPECT_EQ(e("sqrt(2)").sign(nullptr), 1);

    EXPECT_TRUE(e("2^(-1)").isGuaranteedToBeAnInteger());
    EXPECT_FALSE(e("1/2").isGuaranteedToBeAnInteger());
    EXPECT_TRUE(e("4/2").isGuaranteedToBeAnInteger());
    EXPECT_TRUE(e("factorial(n)").isGuaranteedToBeAnInteger());
    EXPECT_FALSE(e("x").isGuaranteedToBeAnInteger());

    EXPECT_TRUE(e("x-x+3").isConstant());
    EXPECT_FALSE(e("x").isConstant());
    EXPECT_FALSE(e("x+y").isConstant());
    EXPECT_TRUE(e("7").isConstant());
}
