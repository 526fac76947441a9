// Writes the MathJax fuzz target's seed corpus: an option byte, then one
// expression text per node family.
#include <gtest/gtest.h>

#include <QFile>

#include "common/TestPaths.h"

TEST(FuzzSeeds, WriteMathJaxCorpus)
{
    char const* const texts[] = {
        "x-3+2x^2-(-1)/2",
        "(x+1)(x-1)/(2x)*-2*3i",
        "sin(x)^2+arcsin(x)+tan(x/2)+cos(sin(x))",
        "sqrt(x+1)+root(3,x)+ln(x)+log(2,x+1)+abs(abs(x)-1)",
        "floor(x^2)+factorial(x+1)+perm(5,3)+comb(n+1,2)",
        "lim(x,0,sin(x)/x,-1)+lim(x,a^2,x,1)",
        "compose(f,g+1)+lagrange(4,f)+leibniz(2,y,x)+leibniz(1,x^2,x)",
        "[sum from [i=1] to [n] of [i^2]]/2+integral(x^2+1,x)",
        "2^(x+1)^(1/2)-(3/4)/(-5/6)",
    };
    int i = 0;
    for (char const* text : texts) {
        QFile f(dvTestOutputDir("corpus-fuzz_mathjax") + "/text" + QString::number(i));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(1, char(i * 37)) + text);
        ++i;
    }
}
