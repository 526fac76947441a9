// Seeds for the math-list fuzz target: a selector byte (0 math-list record,
// 1 vertical-list record, 2 text to wrap), two bytes of width, the input.
#include <gtest/gtest.h>

#include <QFile>

#include "common/TestPaths.h"
#include "foundation/CArchive.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "output/typesetting/MMathList.h"
#include "output/typesetting/MVerticalList.h"

namespace {

void writeSeed(QString const& name, char selector, int width, QByteArray const& bytes)
{
    QFile f(dvTestOutputDir("corpus-fuzz_math_list") + "/" + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    QByteArray head(1, selector);
    head.append(char(width & 0xFF));
    head.append(char((width >> 8) & 0xFF));
    f.write(head + bytes);
}

QByteArray stored(CObject& o)
{
    QByteArray bytes;
    CArchive out(&bytes, CArchive::store);
    o.Serialize(out);
    return bytes;
}

} // namespace

TEST(FuzzSeeds, WriteMathListCorpus)
{
    MMathList list{MMathObject("Solve ")};
    list.append(MMathObject(MExpression("x^2+1"), 1));
    list.appendToNewLine(MMathList(MMathObject("next line")));
    writeSeed("list", 0, 0, stored(list));

    MVerticalList lines;
    lines.append(MMathObject("a"));
    lines.append(MMathObject(MExpression("2/3"), 1));
    lines.setSurround(10);
    lines.setLineSpacing(20);
    writeSeed("lines", 1, 0, stored(lines));

    writeSeed("wrap", 2, 2000, "The quick brown fox\n\njumps over  the lazy dog.\n");
    writeSeed("narrow", 2, 0, "a b\nc");
}
