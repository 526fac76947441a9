// Writes the term fuzz target's seed corpus: term texts (first byte even) and
// archives of records, each after a selector byte (first byte odd).
#include <gtest/gtest.h>

#include <QFile>

#include "common/TestPaths.h"
#include "foundation/CArchive.h"
#include "math/objects/MEquation.h"
#include "math/expression/MExpression.h"
#include "math/objects/MMatrix.h"
#include "math/objects/MSummation.h"
#include "math/numbers/MTerm.h"

namespace {

void writeSeed(char const* name, QByteArray const& bytes)
{
    QFile f(dvTestOutputDir("corpus-fuzz_term") + "/" + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(FuzzSeeds, WriteTermCorpus)
{
    char const* const texts[] = {"-3.25xy", "2theta", "pix",  "x_[n+1]", "x_\"max\"", "3i",
                                 "007",     "x2",     "3x2",  "x12y",    "pi2x",      "x_1",
                                 "x_n+1",   "x_[a_[k-1]]y"};
    int i = 0;
    for (char const* text : texts)
        writeSeed(QByteArray("text").append(QByteArray::number(i++)).constData(), QByteArray(1, 0) + text);

    QByteArray records;
    {
        CArchive ar(&records, CArchive::store);
        ar << (unsigned char)1;
        MNumber a(-7L, 2L, 1, 0);
        MNumber b(0.5, 1);
        ar << (unsigned char)0 << a << b;
        MTerm t("3xxy");
        ar << (unsigned char)2 << t;
        MVariableList list = t.getVarList();
        ar << (unsigned char)1 << list;
        MTerm u(MNumber(5L, 3L, 0, 1), MVar(1, 2, nullptr));
        ar << (unsigned char)2 << u;
        MTerm subscripted("2a_[n+1]b_\"max\"c3");
        ar << (unsigned char)2 << subscripted;
    }
    writeSeed("records", records);
}

TEST(FuzzSeeds, WriteExpressionArchiveCorpus)
{
    auto seed = [](char const* name, MExpression e) {
        QByteArray bytes;
        {
            CArchive ar(&bytes, CArchive::store);
            ar << e;
        }
        QFile f(dvTestOutputDir("corpus-fuzz_expression_archive") + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    MExpression x(MTerm("x"));
    seed("sum", x + MExpression(3) * (x ^ MExpression(2)));
    seed("functions", sin(x) / root(MExpression(3), abs(x - MExpression(1))));
    seed("limit", limit(x, MExpression(0), MExpression(1) / x, -1));
    seed("floor", floor(x) + createBinaryFunctionTree(41, MExpression(5), MExpression(2)));
    MMatrix m(2, 1);
    m.setColumn(1, x, MExpression(0.5));
    seed("matrix", MExpression(m) * vector(x, MExpression(2), MExpression(-1)));
    seed("summation", MExpression(MSummation(MEquation(MExpression(MTerm("i")), MExpression(1)),
                                             MExpression(9), MExpression(MTerm("ii")))));
    seed("norm", norm(vector(MExpression(3), x)) + vector(CString("AB")));
}
