// Writes the expression-layout fuzz target's seed corpus: an options byte,
// then a text for each notation the layout draws.
#include <gtest/gtest.h>

#include <QFile>

#include "common/TestPaths.h"

TEST(FuzzSeeds, WriteExpressionLayoutCorpus)
{
    char const* const texts[] = {
        "3x^2-5x+2",
        "(x+1)(x-1)/(2x)-3/4",
        "sqrt(x^2+1)+root(10,x)+log(2,x+1)+ln(x)",
        "abs(x-3)*norm(v)+int(x/2)",
        "sin(x)^2+asec(x)*cos(2x)",
        "lim(x,0,sin(x)/x,1)+lim(x,2,x+1,-1)",
        "compose(f+g,h)+lagrange(2,f)+lagrange(4,f)",
        "leibniz(2,y,x)+leibniz(3,x^2+1,t)",
        "factorial(n+1)/perm(n,2)-comb(5,2)",
        "2i*3i-1.25+(pi)^2",
        "[[1,2],[3,x]]*vector(1,2)",
        "[sum from [i=1] to [n] of [i^2]]+integral(x^2,x)",
        "integral(1/x,x,1/2,b^2)*eval(x^2+1,1,3)-eval(f,a+1)",
        "[integral of [y] from [[0]] to [the top]]+[eval [x] from [[x = 1]]]",
    };
    int i = 0;
    for (char const* text : texts) {
        QFile f(dvTestOutputDir("corpus-fuzz_expression_layout") + "/text" + QString::number(i));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(1, char(i * 23)) + text);
        ++i;
    }
}
