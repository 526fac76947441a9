// Seeds for the vector-input fuzz target: a selector byte (0 TrueType font,
// 1 CFF font, 2 path data, 3 SVG source, 4 optimiser path data, 5 whole SVG
// picture), then the input.
#include <gtest/gtest.h>

#include <QFile>

#include "common/TestPaths.h"
#include "output/painting/DvSvgAssets.h"

namespace {

void writeSeed(QString const& name, char selector, QByteArray const& bytes)
{
    QFile f(dvTestOutputDir("corpus-fuzz_vector_input") + "/" + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(1, selector) + bytes);
}

QByteArray fileHead(QString const& path, int bytes)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.read(bytes) : QByteArray();
}

} // namespace

TEST(FuzzSeeds, WriteVectorInputCorpus)
{
    // The fuzzer's inputs are short: the starts of real fonts reach the
    // directory and the first tables.
    writeSeed("truetype", 0, fileHead("/usr/share/fonts/truetype/croscore/Arimo-Regular.ttf", 4000));
    writeSeed("cff", 1, fileHead("/usr/share/texmf/fonts/opentype/public/tex-gyre/texgyretermes-regular.otf", 4000));
    writeSeed("path", 2, "M10 20 l5 5 h3 v-2 c1 1 2 2 3 3 s1 1 2 2 q1 1 2 2 t3 3 a5 5 30 1 0 10 10 z m1,1 2e1.5-3");
    DvSvgAsset const& asset = dv_SvgAssets[0];
    writeSeed("source", 3, QByteArray(asset.svg, asset.size).left(4000));
    writeSeed("optimiser", 4, "M10,20 L30,20 C1,2 3,4 5,-6 L10,20");
    writeSeed("picture", 5,
        "<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">"
        "<title>t</title><defs><linearGradient id=\"g\"/></defs><g fill=\"none\" stroke=\"black\" "
        "transform=\"matrix(1,0,0,1,0,0)\"><polyline points=\"1,2 3,4 \"/><path d=\"M1,2 L3,4\"/>"
        "<rect fill=\"url(#g)\"/><text xml:space=\"preserve\">a  b</text></g><g><g><path d=\"M5,5 L6,6\"/></g></g></svg>");
}
