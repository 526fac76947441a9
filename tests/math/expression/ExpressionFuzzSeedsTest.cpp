// Writes the expression fuzz target's seed corpus: one text per construct of
// the expression syntax.
#include <gtest/gtest.h>

#include <QFile>

#include "common/TestPaths.h"

TEST(FuzzSeeds, WriteExpressionCorpus)
{
    char const* const texts[] = {
        "3x^2-2x+1",
        "(x+1)(x-1)/(2x)",
        "-2^2+(-2)^2+x^-2",
        "2sin(x)cos(x)+tan(x)^2",
        "sqrt(x)+root(3,x)+ln(x)+log(2,x)+abs(x)",
        "arcsin(x)+acot(x)+asec(x)+int(x)+factorial(n)+perm(5,2)+comb(5,2)",
        "lim(x,0,sin(x)/x,-1)",
        "lim(as [x] approaches [0] of [1/x] from the right)",
        "compose(f,g,h)+lagrange(1,f,x)+leibniz(2,f,x)",
        "[[1,2],[3,x]]*det([[a,b],[c,d]])",
        "vector(1,2,3)+vector(a,b)+vector(v)+magnitude(v)",
        "[sum from [i=1] to [n] of [i^2]]",
        "integral(x^2,x)+integral(3y)",
        "integral(x^2,0,1)+integral(2xy,y,a,b)",
        "[integral of [x^2] with respect to [x] from [[0]] to [the end]]",
        "eval(x^2,3)+eval(2x-xx,-50,50)",
        "[evaluate [x^2+y] from [[x = 1]] to [[x = 3]]]",
        "x_\"max\"+2.5pi-e^x",
        "((((a/b/c))))^2^3",
        "x_1+2-3x2*x12y+pi2",
        "a_[n+1]-a_n^2+x_\"max\"/y_[k/2]",
        "vector(v_1)+vector(a_[n+1])+vector(a_1,a_2)",
        "ve_wt(1orc)+vecpor(a_[n/.0])+vector(a_2,a_2)",
        "lim(x,0,pshinte2sin(x)/x,-0)",
        "[integral of + -a_[n+1]-^_n2a2] +x_\"mwithax respet[tx c]\"o /",
        // an undefined value (0^0) in an evaluation's limits; letters ending
        // in a function name before a group
        "eval(ix2^112^r+prti^xx,-5+^-0,50)",
        "eval(x^678in2^+(2-2+)2xx,^-D^sin(8) / x2^+x+x^^-D^0)",
        "sqrt(x)+eval(x^2,3+i(eae)r^^^^^^^^hinting-engine)+hnt",
        "vector(1,2,3)+vector(a,bvector* (a+X)gnitudotv)",
        // an invalid part and a large power of a sum
        "-2^20+(-2)^2+x^^2+(^20+(-2)^2+x^^2+(-227)^22+x-2)^21+x2",
        // a decimal whose editable text must read back to the same value
        "eval(ix62.122^112e^^r+prti^xx,r-0g+5,50)",
        // a root index in the hundreds of millions
        "-0^1+(-2)^4+xx^-9^-9",
        // multiples of one power that the sum rules must add
        "eval(i(2^-)3Bx^Bx^i^xx,r-0g+5,50)",
        "b^-^-x^x^abb^-^-x^x^ab+x-632b3^-+x-632b3^-1",
        // a power of a sum with binomials past 64 bits on the way
        "3x(x-^q+)^66/111",
        "Z^x26^5+52^24",
        // a limit whose parenthesis is closed by stray text after its block
        "[evaluate [x^4+y] from [tpteyr[ue-engineA(= 0]55]55 -2^2+ -2^)^2]",
    };
    int i = 0;
    for (char const* text : texts) {
        QFile f(dvTestOutputDir("corpus-fuzz_expression") + "/text" + QString::number(i++));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
}
