#include "foundation/DvPageLayout.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using dv::MarginsF;
using dv::PageLayout;
using dv::PageSize;

void expectSize(dv::SizeF s, double width, double height, char const* what)
{
    EXPECT_DOUBLE_EQ(s.width, width) << what;
    EXPECT_DOUBLE_EQ(s.height, height) << what;
}

void expectRect(dv::RectF r, double x, double y, double width, double height, char const* what)
{
    EXPECT_DOUBLE_EQ(r.x, x) << what;
    EXPECT_DOUBLE_EQ(r.y, y) << what;
    EXPECT_DOUBLE_EQ(r.width, width) << what;
    EXPECT_DOUBLE_EQ(r.height, height) << what;
}

void expectMargins(MarginsF m, double left, double top, double right, double bottom, char const* what)
{
    EXPECT_DOUBLE_EQ(m.left, left) << what;
    EXPECT_DOUBLE_EQ(m.top, top) << what;
    EXPECT_DOUBLE_EQ(m.right, right) << what;
    EXPECT_DOUBLE_EQ(m.bottom, bottom) << what;
}

MarginsF all(double v) { return MarginsF{v, v, v, v}; }

TEST(DvPageSize, SizesInEveryUnit)
{
    struct Case
    {
        PageSize::PageSizeId id;
        PageSize::Unit unit;
        double width;
        double height;
    };
    Case const cases[] = {
        {PageSize::IsoA4, PageSize::Millimeter, 210, 297},
        {PageSize::IsoA4, PageSize::Inch, 8.27, 11.69},
        {PageSize::IsoA4, PageSize::Point, 595, 842},
        {PageSize::IsoA4, PageSize::Pica, 49.58, 70.17},
        {PageSize::IsoA4, PageSize::Didot, 558.25, 790},
        {PageSize::IsoA4, PageSize::Cicero, 46.52, 65.83},
        {PageSize::Letter, PageSize::Point, 612, 792},
        {PageSize::Letter, PageSize::Didot, 574.2, 743.09},
        {PageSize::Letter, PageSize::Millimeter, 215.9, 279.4},
        {PageSize::Letter, PageSize::Inch, 8.5, 11},
        {PageSize::Letter, PageSize::Cicero, 47.85, 61.92},
        {PageSize::IsoB5, PageSize::Inch, 6.9, 9.8}, // the table's inches, not converted
        {PageSize::IsoB5, PageSize::Didot, 468.18, 665.21},
        {PageSize::Comm10E, PageSize::Millimeter, 104.8, 241.3},
        {PageSize::Comm10E, PageSize::Pica, 24.75, 57},
        {PageSize::FanFoldUS, PageSize::Inch, 14.875, 11},
        {PageSize::AnsiE, PageSize::Millimeter, 863.6, 1118},
        {PageSize::EnvelopeYou4, PageSize::Millimeter, 105, 235},
        {PageSize::EnvelopeYou4, PageSize::Cicero, 23.3, 52.07},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(testing::Message() << "id " << c.id << " unit " << c.unit);
        PageSize const size(c.id);
        ASSERT_TRUE(size.isValid());
        expectSize(size.size(c.unit), c.width, c.height, "table case");
    }
}

TEST(DvPageSize, IsoA4AndLetterDetails)
{
    PageSize const a4(PageSize::IsoA4);
    EXPECT_EQ(a4.id(), PageSize::IsoA4);
    EXPECT_EQ(a4.definitionUnits(), PageSize::Millimeter);
    expectSize(a4.definitionSize(), 210, 297, "A4 definition");
    EXPECT_EQ(a4.sizePoints(), (dv::Size{595, 842}));
    EXPECT_EQ(a4.sizePixels(96), (dv::Size{793, 1122}));
    EXPECT_EQ(a4.sizePixels(300), (dv::Size{2479, 3508}));
    EXPECT_EQ(a4.sizePixels(72), (dv::Size{595, 842}));
    EXPECT_EQ(a4.sizePixels(0), (dv::Size{-1, -1}));
    EXPECT_EQ(a4.sizePixels(-96), (dv::Size{-1, -1}));
    expectSize(a4.size(PageSize::Unit(6)), -1, -1, "unit beyond the table");

    PageSize const letter(PageSize::Letter);
    EXPECT_EQ(letter.definitionUnits(), PageSize::Inch);
    expectSize(letter.definitionSize(), 8.5, 11, "Letter definition");
    EXPECT_EQ(letter.sizePixels(96), (dv::Size{816, 1056}));
}

TEST(DvPageSize, InvalidSizes)
{
    PageSize const defaults;
    EXPECT_FALSE(defaults.isValid());
    EXPECT_EQ(defaults.id(), PageSize::Custom);
    EXPECT_EQ(defaults.definitionUnits(), PageSize::Point);

    PageSize const custom(PageSize::Custom);
    EXPECT_FALSE(custom.isValid());
    EXPECT_EQ(custom.definitionUnits(), PageSize::Millimeter);

    for (PageSize const& s : {defaults, custom, PageSize(PageSize::PageSizeId(119)), PageSize(PageSize::PageSizeId(-1)),
             PageSize(PageSize::PageSizeId(100000))}) {
        EXPECT_FALSE(s.isValid());
        for (int unit = 0; unit <= 6; ++unit)
            expectSize(s.size(PageSize::Unit(unit)), -1, -1, "invalid size");
        EXPECT_EQ(s.sizePoints(), (dv::Size{-1, -1}));
        EXPECT_EQ(s.sizePixels(96), (dv::Size{-1, -1}));
    }
}

TEST(DvPageSize, TableRowsAreConsistent)
{
    // Each row's point size matches its defining size to within a rounding
    // of the table, and the id matches the row.
    for (int id = 0; id < 119; ++id) {
        PageSize const s{PageSize::PageSizeId(id)};
        EXPECT_EQ(int(s.id()), id);
        if (id == PageSize::Custom) {
            EXPECT_FALSE(s.isValid());
            continue;
        }
        ASSERT_TRUE(s.isValid()) << id;
        double const perUnit = s.definitionUnits() == PageSize::Inch ? 72.0 : 72.0 / 25.4;
        EXPECT_NEAR(s.definitionSize().width * perUnit, s.sizePoints().width, 2.5) << id;
        EXPECT_NEAR(s.definitionSize().height * perUnit, s.sizePoints().height, 2.5) << id;
    }
}

TEST(DvPageLayout, LandscapeSwapsEveryFullSize)
{
    PageLayout const layout(PageSize(PageSize::IsoA4), PageLayout::Landscape, MarginsF(), PageLayout::Point);
    expectRect(layout.fullRect(), 0, 0, 842, 595, "full rect");
    expectSize(layout.fullSizeUnits(PageLayout::Millimeter), 297, 210, "full size mm");
    expectRect(layout.fullRect(PageLayout::Inch), 0, 0, 11.69, 8.27, "full rect inch");
    EXPECT_EQ(layout.fullRectPixels(72), (dv::Rect{0, 0, 842, 595}));
    EXPECT_EQ(layout.fullRectPixels(96), (dv::Rect{0, 0, 1122, 793}));
    EXPECT_EQ(layout.fullRectPixels(0), (dv::Rect{0, 0, -1, -1}));
    EXPECT_EQ(layout.paintRectPixels(0), (dv::Rect{0, 0, -1, -1}));
}

TEST(DvPageLayout, LetterWithHalfInchMargins)
{
    PageLayout const layout(PageSize(PageSize::Letter), PageLayout::Portrait, all(36), PageLayout::Point, MarginsF());
    expectRect(layout.paintRect(), 36, 36, 540, 720, "paint rect");
    expectMargins(layout.margins(), 36, 36, 36, 36, "margins");
    expectMargins(layout.margins(PageLayout::Inch), 0.5, 0.5, 0.5, 0.5, "margins inch");
    expectMargins(layout.margins(PageLayout::Millimeter), 12.7, 12.7, 12.7, 12.7, "margins mm");
    expectMargins(layout.marginsPointsF(), 36, 36, 36, 36, "margins points");
    EXPECT_EQ(layout.marginsPoints(), (dv::Margins{36, 36, 36, 36}));
    EXPECT_EQ(layout.marginsPixels(144), (dv::Margins{72, 72, 72, 72}));
    EXPECT_EQ(layout.marginsPixels(0), (dv::Margins{36, 36, 36, 36})); // no scaling
    expectRect(layout.paintRect(PageLayout::Inch), 0.5, 0.5, 7.5, 10, "paint rect inch");
    EXPECT_EQ(layout.paintRectPixels(144), (dv::Rect{72, 72, 1224 - 144, 1584 - 144}));
    EXPECT_EQ(layout.paintRectPixels(-1), (dv::Rect{36, 36, -73, -73}));
}

TEST(DvPageLayout, MillimetreMarginsInPoints)
{
    MarginsF const requested{10, 12.7, 0, 5};
    PageLayout const layout(PageSize(PageSize::IsoA4), PageLayout::Portrait, requested, PageLayout::Millimeter);
    // 28.3464566929 rounds up to 28.35; 12.7 mm is 36 points, not 36.01.
    expectMargins(layout.marginsPointsF(), 28.35, 36, 0, 14.18, "margins points");
    EXPECT_EQ(layout.marginsPoints(), (dv::Margins{28, 36, 0, 14}));
    EXPECT_EQ(layout.marginsPixels(300), (dv::Margins{118, 150, 0, 59}));
    expectRect(layout.paintRect(), 10, 12.7, 200, 279.3, "paint rect mm");
    expectRect(layout.paintRect(PageLayout::Point), 28.35, 36, 595 - 28.35, 842 - 36 - 14.18, "paint rect points");

    PageLayout const turned(PageSize(PageSize::IsoA4), PageLayout::Landscape, all(10), PageLayout::Millimeter);
    expectRect(turned.paintRect(), 10, 10, 277, 190, "landscape paint rect");
    expectRect(turned.paintRect(PageLayout::Point), 28.35, 28.35, 842 - 56.7, 595 - 56.7, "landscape in points");
}

TEST(DvPageLayout, MarginsAreClampedToThePage)
{
    PageLayout const wide(PageSize(PageSize::Letter), PageLayout::Portrait, MarginsF{700, 10, 20, 2000},
        PageLayout::Point, all(10));
    expectMargins(wide.margins(), 602, 10, 20, 782, "clamped");
    expectMargins(wide.maximumMargins(), 602, 782, 602, 782, "maximum");
    expectMargins(wide.minimumMargins(), 10, 10, 10, 10, "minimum");
    expectMargins(wide.clampMargins(MarginsF{-5, 50, 1000, 5}), 10, 50, 602, 10, "clampMargins");

    PageLayout const negative(PageSize(PageSize::Letter), PageLayout::Portrait, MarginsF{-3, -0.5, 1, -100});
    expectMargins(negative.margins(), 0, 0, 1, 0, "negative");

    // Minimums wider than the page: the maximum never goes below zero.
    PageLayout const tiny(PageSize(PageSize::IsoA10), PageLayout::Portrait, all(5), PageLayout::Point, all(200));
    expectMargins(tiny.maximumMargins(), 0, 0, 0, 0, "tiny maximum");
    expectMargins(tiny.margins(), 200, 200, 200, 200, "tiny margins");
}

TEST(DvPageLayout, InvalidPageAnswersZero)
{
    for (PageLayout const& layout :
        {PageLayout(), PageLayout(PageSize(PageSize::Custom), PageLayout::Landscape, all(10), PageLayout::Millimeter)}) {
        expectMargins(layout.margins(), 0, 0, 0, 0, "margins");
        expectMargins(layout.margins(PageLayout::Inch), 0, 0, 0, 0, "margins inch");
        expectMargins(layout.marginsPointsF(), 0, 0, 0, 0, "margins points");
        EXPECT_EQ(layout.marginsPoints(), dv::Margins());
        EXPECT_EQ(layout.marginsPixels(96), dv::Margins());
        EXPECT_EQ(layout.fullRect(), dv::RectF());
        EXPECT_EQ(layout.fullRect(PageLayout::Inch), dv::RectF());
        EXPECT_EQ(layout.paintRect(), dv::RectF());
        EXPECT_EQ(layout.paintRect(PageLayout::Inch), dv::RectF());
        EXPECT_EQ(layout.fullRectPixels(96), dv::Rect());
        EXPECT_EQ(layout.paintRectPixels(96), dv::Rect());
        expectSize(layout.fullSizeUnits(PageLayout::Point), -1, -1, "full size");
    }
    PageLayout const defaults;
    EXPECT_EQ(defaults.units(), PageLayout::Point);
    EXPECT_EQ(defaults.orientation(), PageLayout::Portrait);
}

TEST(DvPageLayout, ConvertMargins)
{
    struct Case
    {
        double value;
        PageLayout::Unit from;
        PageLayout::Unit to;
        double expected;
    };
    Case const cases[] = {
        {10, PageLayout::Millimeter, PageLayout::Point, 28.35}, // up
        {10.001, PageLayout::Point, PageLayout::Inch, 0.14}, // nearest
        {1, PageLayout::Point, PageLayout::Millimeter, 0.35},
        {0.5, PageLayout::Inch, PageLayout::Millimeter, 12.7},
        {1, PageLayout::Cicero, PageLayout::Didot, 12},
        {1, PageLayout::Pica, PageLayout::Point, 12},
        {1.001, PageLayout::Point, PageLayout::Point, 1.001}, // same unit: untouched
        {72, PageLayout::Unit(9), PageLayout::Inch, 1}, // unknown unit: one point
        {-10, PageLayout::Millimeter, PageLayout::Point, -28.34}, // ceil goes toward zero
        {-10, PageLayout::Millimeter, PageLayout::Inch, -0.39},
    };
    for (Case const& c : cases) {
        MarginsF const out = dvConvertMargins(MarginsF{c.value, 0, 0, 0}, c.from, c.to);
        EXPECT_DOUBLE_EQ(out.left, c.expected) << c.value << " from " << c.from << " to " << c.to;
    }
    // Margins all within 1e-12 of zero come back unchanged.
    MarginsF const tiny{1e-13, -1e-13, 0, 0};
    EXPECT_EQ(dvConvertMargins(tiny, PageLayout::Millimeter, PageLayout::Inch), tiny);
}

} // namespace
