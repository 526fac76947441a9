// fuzz-seeds: test_output
// fuzz-seconds: 30
// The readers of outside vector input: font files for subsetting, SVG path
// data, clip-art sources and whole SVG pictures for the clean-up. The first
// byte picks the reader; the rest is its input. Any input must end in a
// clean result or a clean refusal: never a crash, an out-of-bounds access, a
// hang or a leak.
#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QGuiApplication>
#include <QPainterPath>

#include "output/painting/DvFontSubset.h"
#include "output/painting/DvSvgAssets.h"
#include "output/painting/MSvgCleaner.h"
#include "output/painting/Tarvik.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size)
{
    if (size < 1)
        return 0;
    QByteArray const input(reinterpret_cast<char const*>(data) + 1, qsizetype(size - 1));
    switch (data[0] % 6) {
    case 0:
    case 1: {
        QList<int> const keep = {1, 2, 3, 5, 8, 13};
        QByteArray const out = dv_subsetFontFile(input, data[0] % 6 == 1, keep);
        if (!out.isEmpty() && out.size() != input.size())
            __builtin_trap();
        break;
    }
    case 2: {
        QPainterPath path;
        dvParseSvgPathData(input.constData(), int(input.size()), path);
        break;
    }
    case 3: {
        QPainterPath path;
        dvSvgPathFromSvgSource(input, path);
        break;
    }
    case 4: {
        QString const text = QString::fromLatin1(input);
        Tarvik::optimizePathCommands(text, true);
        Tarvik::polylinePointsToPathData(text);
        break;
    }
    case 5: {
        MSvgCleaner cleaner(input);
        cleaner.fix();
        cleaner.optimize();
        cleaner.result(-1);
        break;
    }
    }
    return 0;
}
