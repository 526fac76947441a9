#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include <cstring>

#include "output/painting/DvSvgAssets.h"

namespace {

bool parse(char const* data, QPainterPath& path)
{
    return dvParseSvgPathData(data, int(std::strlen(data)), path);
}

// The elements as text: "M10,20 L30,40 C..." (curve-data points follow C).
std::string describe(QPainterPath const& path)
{
    std::string out;
    for (int i = 0; i < path.elementCount(); ++i) {
        QPainterPath::Element const e = path.elementAt(i);
        char const* tag = e.isMoveTo() ? "M" : e.isLineTo() ? "L" : e.isCurveTo() ? "C" : "";
        if (!out.empty())
            out += ' ';
        out += tag + QString::number(e.x, 'g', 6).toStdString() + "," + QString::number(e.y, 'g', 6).toStdString();
    }
    return out;
}

TEST(SvgPathData, ReadsCommands)
{
    struct Case
    {
        char const* data;
        char const* elements;
    } const cases[] = {
        {"M 10 20 30 40", "M10,20 L30,40"},
        {"m 10 10 l 5 0", "M10,10 L15,10"},
        {"m 10 10 l 5 0 m 5 5 l 1 1", "M10,10 L15,10 M20,15 L21,16"},
        {"M0,0L10,10", "M0,0 L10,10"},
        {"M1e3 .5e-1 L0 0", "M1000,0.05 L0,0"},
        {"M1.5.5 10-5", "M1.5,0.5 L10,-5"},
        {"M0 0 H5 V6 h1 v-1", "M0,0 L5,0 L5,6 L6,6 L6,5"},
        {"M0 0 L1 1 Z l 2 0", "M0,0 L1,1 L0,0 M0,0 L2,0"},
        {"M0 0 Q 3 3 6 0", "M0,0 C2,2 4,2 6,0"},
        {"M0 0 Q 3 3 6 0 T 12 0", "M0,0 C2,2 4,2 6,0 C8,-2 10,-2 12,0"},
        {"M0 0 C 0 1 2 1 2 0 S 4 -1 4 0", "M0,0 C0,1 2,1 2,0 C2,-1 4,-1 4,0"},
        {"M0 0 s 1 1 2 0", "M0,0 C0,0 1,1 2,0"},
        {"M0,0L1,1A0 5 0 0 1 4 4", "M0,0 L1,1 L4,4"},
        {"M0,0 L1,1 A5 5 0 0 1 1 1", "M0,0 L1,1"},
        {" \t\n M 1 , 2 L ,3 4", "M1,2 L3,4"},
    };
    for (Case const& c : cases) {
        QPainterPath path;
        EXPECT_TRUE(parse(c.data, path)) << c.data;
        EXPECT_EQ(describe(path), c.elements) << c.data;
        EXPECT_EQ(path.fillRule(), Qt::WindingFill);
    }
}

TEST(SvgPathData, RejectsMalformedData)
{
    char const* const bad[] = {
        "", "   ", "L 1 1", "M 0 0, L 10 10", "M 0 0 Z 5 5", "M0 2e", "M 0 0 X", "M0 0 C1 1 2", "M0 0 ,L1 1",
        "M0", "10 10", "M1e999999999999 0 L1 1", "M0 0 A5 5 0 2 0 1 1", "M0 0 A5", "M10 10",
    };
    for (char const* d : bad) {
        QPainterPath path;
        EXPECT_FALSE(parse(d, path)) << d;
    }
    QPainterPath path;
    EXPECT_FALSE(dvParseSvgPathData(nullptr, 5, path));
    EXPECT_FALSE(dvParseSvgPathData("M0 0 L1 1", 0, path));
    // Only the given length is read.
    EXPECT_TRUE(dvParseSvgPathData("M0 0 L1 1 garbage", 9, path));
    // An exponent that underflows is just zero.
    QPainterPath tiny;
    EXPECT_TRUE(parse("M1e-99999999999 0 L1 1", tiny));
    EXPECT_EQ(describe(tiny), "M0,0 L1,1");
}

TEST(SvgPathData, ArcsBecomeCubicCurves)
{
    QPainterPath half;
    ASSERT_TRUE(parse("M0 0 A5 5 0 0 1 10 0", half));
    EXPECT_EQ(half.elementCount(), 1 + 2 * 3);
    // Sweep 1 turns the way of increasing angles: through (5, -5) in y-down terms.
    QPointF const middle = half.pointAtPercent(0.5);
    EXPECT_NEAR(middle.x(), 5, 0.01);
    EXPECT_NEAR(middle.y(), -5, 0.01);
    EXPECT_EQ(half.currentPosition(), QPointF(10, 0));

    QPainterPath threeQuarters;
    ASSERT_TRUE(parse("M10 0 A10 10 0 1 1 0 10", threeQuarters));
    EXPECT_EQ(threeQuarters.elementCount(), 1 + 3 * 3);

    // Flags written together: large arc 1, sweep 0, then x 10 and y 10.
    QPainterPath packed;
    ASSERT_TRUE(parse("M0 0 A 5 5 0 1010 10", packed));
    EXPECT_EQ(packed.currentPosition(), QPointF(10, 10));

    // Radii too small are scaled up until the arc fits; a relative end point.
    QPainterPath scaled;
    ASSERT_TRUE(parse("M0 0 a1 1 0 0 0 20 0", scaled));
    EXPECT_NEAR(scaled.pointAtPercent(0.5).y(), 10, 0.01);
    EXPECT_EQ(scaled.currentPosition(), QPointF(20, 0));
}

TEST(SvgPathData, PathElementsOfASource)
{
    auto read = [](char const* svg, QPainterPath& path) { return dvSvgPathFromSvgSource(QByteArray(svg), path); };
    QPainterPath two;
    EXPECT_TRUE(read("<svg><path d=\"M0 0 L1 1\"/><path\td = 'M5 5 L6 6'/></svg>", two));
    EXPECT_EQ(describe(two), "M0,0 L1,1 M5,5 L6,6");

    QPainterPath last;
    EXPECT_TRUE(read("<path d=\"M0 0 L1 1\">", last));

    char const* const bad[] = {
        "<svg/>", "<svg></svg>", "<svg><path/></svg>", "<svg><path d=\"M0 0 L1 1\"/><path fill=\"red\"/></svg>",
        "<svg><path d=\"M0 0 L1 1\"/><path data-d=\"M0 0 L1 1\"/></svg>", "<svg><path d=\"M0 0 L1 1", "<path>  ",
        "<path d=\"M0 0 > L1 1\"/>", "<path d=\"M0 0 X\"/>", "<pa",
    };
    for (char const* svg : bad) {
        QPainterPath path;
        EXPECT_FALSE(read(svg, path)) << svg;
    }
}

TEST(ClipArt, TableOfDrawings)
{
    ASSERT_EQ(dv_SvgAssetCount, 48);
    int declarations = 0;
    for (int i = 0; i < dv_SvgAssetCount; ++i) {
        DvSvgAsset const& a = dv_SvgAssets[i];
        if (i > 0) {
            EXPECT_LT(std::strcmp(dv_SvgAssets[i - 1].stem, a.stem), 0);
        }
        EXPECT_EQ(a.rect, QRectF(0, 0, 100, 100));
        QByteArray const svg(a.svg, a.size);
        EXPECT_FALSE(svg.contains('\n')) << a.stem;
        EXPECT_TRUE(svg.endsWith("</svg>")) << a.stem;
        declarations += svg.startsWith("<?xml") ? 1 : 0;
        EXPECT_TRUE(svg.contains("fill=\"#000000\"") && svg.contains("viewBox=\"0 0 100 100\"")
            && svg.contains("width=\"100px\"") && svg.contains("height=\"100px\"")) << a.stem;
        EXPECT_EQ(svg.count("<path"), 1) << a.stem;

        QPainterPath path;
        ASSERT_TRUE(dvSvgPathFromSvgSource(svg, path)) << a.stem;
        EXPECT_TRUE(QRectF(0, 0, 100, 100).contains(path.controlPointRect())) << a.stem;

        // What Qt's SVG renderer draws is what the read path fills.
        QImage rendered(100, 100, QImage::Format_ARGB32);
        rendered.fill(Qt::white);
        {
            QPainter p(&rendered);
            QSvgRenderer(svg).render(&p, QRectF(0, 0, 100, 100));
        }
        QImage filled(100, 100, QImage::Format_ARGB32);
        filled.fill(Qt::white);
        {
            QPainter p(&filled);
            p.setRenderHint(QPainter::Antialiasing);
            p.fillPath(path, Qt::black);
        }
        int ink = 0;
        int different = 0;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x) {
                int const r = qGray(rendered.pixel(x, y));
                int const f = qGray(filled.pixel(x, y));
                ink += r < 128 ? 1 : 0;
                different += std::abs(r - f) > 64 ? 1 : 0;
            }
        }
        EXPECT_GT(ink, 500) << a.stem;
        EXPECT_LT(different, ink / 50 + 5) << a.stem;
    }
    EXPECT_EQ(declarations, 9);
}

TEST(ClipArt, LookupByStem)
{
    DvSvgAsset const* hotDog = dv_svgAssetForStem("hot-dog");
    ASSERT_NE(hotDog, nullptr);
    EXPECT_STREQ(hotDog->stem, "hot-dog");
    EXPECT_EQ(dv_svgAssetForStem("alligator"), &dv_SvgAssets[0]);
    EXPECT_EQ(dv_svgAssetForStem("whale"), &dv_SvgAssets[47]);
    for (char const* missing : {"Hot-dog", "hotdog", "", "whale "})
        EXPECT_EQ(dv_svgAssetForStem(missing), nullptr) << missing;
    EXPECT_EQ(dv_svgAssetForStem(nullptr), nullptr);

    int length = 7;
    EXPECT_EQ(dv_uiIconBytes("print", &length), nullptr);
    EXPECT_EQ(length, 0);
    EXPECT_EQ(dv_uiIconBytes("print", nullptr), nullptr);
}

} // namespace
