// Helpers of the solid-figure tests: a PNG of a figure under test-output
// and a seeded random source.
#pragma once

#include <QImage>
#include <QString>

#include <cstdlib>

#include "common/TestPaths.h"
#include "geometry/shapes/MShape.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/LogicalUnits.h"

// Draws the figure at four times screen size with a margin and writes it to
// test-output/solids/<name>.png; returns whether anything but white was drawn.
inline bool writeFigurePng(MShape& figure, QString const& name)
{
    constexpr double kZoom = 4;
    constexpr int kMargin = 720;
    CSize const size = figure.getSize();
    int const w = int((size.cx + 2 * kMargin) / 1440.0 * 96 * kZoom) + 1;
    int const h = int((size.cy + 2 * kMargin) / 1440.0 * 96 * kZoom) + 1;
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        DvPainter painter(&image);
        prepareOutputPD(&painter, 0, kZoom);
        figure.PDOutput(&painter, CPoint(kMargin, -kMargin), 0);
    }
    image.save(dvTestOutputDir("solids") + "/" + name + ".png");
    QImage blank(w, h, QImage::Format_ARGB32);
    blank.fill(Qt::white);
    return image != blank;
}

// Seeds the process-wide source for a test and restores a fixed seed after.
struct SeededRandom {
    explicit SeededRandom(unsigned seed) { std::srand(seed); }
    ~SeededRandom() { std::srand(1); }
};
