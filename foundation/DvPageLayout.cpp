#include "foundation/DvPageLayout.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace dv {

namespace {

struct StandardPageSize
{
    PageSize::PageSizeId id;
    PageSize::Unit definitionUnits;
    int widthPoints;
    int heightPoints;
    double widthMillimeters;
    double heightMillimeters;
    double widthInches;
    double heightInches;
};

// One row per id, in id order.
constexpr StandardPageSize kStandardPageSizes[] = {
    {PageSize::Letter, PageSize::Inch, 612, 792, 215.9, 279.4, 8.5, 11},
    {PageSize::Legal, PageSize::Inch, 612, 1008, 215.9, 355.6, 8.5, 14},
    {PageSize::Executive, PageSize::Inch, 540, 720, 190.5, 254, 7.5, 10},
    {PageSize::IsoA0, PageSize::Millimeter, 2384, 3370, 841, 1189, 33.11, 46.81},
    {PageSize::IsoA1, PageSize::Millimeter, 1684, 2384, 594, 841, 23.39, 33.11},
    {PageSize::IsoA2, PageSize::Millimeter, 1191, 1684, 420, 594, 16.54, 23.39},
    {PageSize::IsoA3, PageSize::Millimeter, 842, 1191, 297, 420, 11.69, 16.54},
    {PageSize::IsoA4, PageSize::Millimeter, 595, 842, 210, 297, 8.27, 11.69},
    {PageSize::IsoA5, PageSize::Millimeter, 420, 595, 148, 210, 5.83, 8.27},
    {PageSize::IsoA6, PageSize::Millimeter, 297, 420, 105, 148, 4.13, 5.83},
    {PageSize::IsoA7, PageSize::Millimeter, 210, 297, 74, 105, 2.91, 4.13},
    {PageSize::IsoA8, PageSize::Millimeter, 148, 210, 52, 74, 2.05, 2.91},
    {PageSize::IsoA9, PageSize::Millimeter, 105, 148, 37, 52, 1.46, 2.05},
    {PageSize::IsoA10, PageSize::Millimeter, 73, 105, 26, 37, 1.02, 1.46},
    {PageSize::IsoB0, PageSize::Millimeter, 2835, 4008, 1000, 1414, 39.37, 55.67},
    {PageSize::IsoB1, PageSize::Millimeter, 2004, 2835, 707, 1000, 27.83, 39.37},
    {PageSize::IsoB2, PageSize::Millimeter, 1417, 2004, 500, 707, 19.68, 27.83},
    {PageSize::IsoB3, PageSize::Millimeter, 1001, 1417, 353, 500, 13.9, 19.68},
    {PageSize::IsoB4, PageSize::Millimeter, 709, 1001, 250, 353, 9.84, 13.9},
    {PageSize::IsoB5, PageSize::Millimeter, 499, 709, 176, 250, 6.9, 9.8},
    {PageSize::IsoB6, PageSize::Millimeter, 354, 499, 125, 176, 4.92, 6.93},
    {PageSize::IsoB7, PageSize::Millimeter, 249, 354, 88, 125, 3.46, 4.92},
    {PageSize::IsoB8, PageSize::Millimeter, 176, 249, 62, 88, 2.44, 3.46},
    {PageSize::IsoB9, PageSize::Millimeter, 125, 176, 44, 62, 1.73, 2.44},
    {PageSize::IsoB10, PageSize::Millimeter, 88, 125, 31, 44, 1.22, 1.73},
    {PageSize::C5E, PageSize::Millimeter, 459, 649, 162, 229, 6.38, 9.02},
    {PageSize::Comm10E, PageSize::Inch, 297, 684, 104.8, 241.3, 4.12, 9.5},
    {PageSize::DLE, PageSize::Millimeter, 312, 624, 110, 220, 4.33, 8.66},
    {PageSize::Folio, PageSize::Millimeter, 595, 935, 210, 330, 8.27, 13},
    {PageSize::Ledger, PageSize::Inch, 1224, 792, 431.8, 279.4, 17, 11},
    {PageSize::Tabloid, PageSize::Inch, 792, 1224, 279.4, 431.8, 11, 17},
    {PageSize::Custom, PageSize::Millimeter, -1, -1, -1, -1, -1, -1},
    {PageSize::A3Extra, PageSize::Millimeter, 913, 1262, 322, 445, 12.67, 17.52},
    {PageSize::A4Extra, PageSize::Millimeter, 667, 914, 235.5, 322.3, 9.27, 12.69},
    {PageSize::A4Plus, PageSize::Millimeter, 595, 936, 210, 330, 8.27, 13},
    {PageSize::A4Small, PageSize::Millimeter, 595, 842, 210, 297, 8.27, 11.69},
    {PageSize::A5Extra, PageSize::Millimeter, 492, 668, 174, 235, 6.85, 9.25},
    {PageSize::B5Extra, PageSize::Millimeter, 570, 782, 201, 276, 7.9, 10.8},
    {PageSize::JisB0, PageSize::Millimeter, 2920, 4127, 1030, 1456, 40.55, 57.32},
    {PageSize::JisB1, PageSize::Millimeter, 2064, 2920, 728, 1030, 28.66, 40.55},
    {PageSize::JisB2, PageSize::Millimeter, 1460, 2064, 515, 728, 20.28, 28.66},
    {PageSize::JisB3, PageSize::Millimeter, 1032, 1460, 364, 515, 14.33, 20.28},
    {PageSize::JisB4, PageSize::Millimeter, 729, 1032, 257, 364, 10.12, 14.33},
    {PageSize::JisB5, PageSize::Millimeter, 516, 729, 182, 257, 7.17, 10.12},
    {PageSize::JisB6, PageSize::Millimeter, 363, 516, 128, 182, 5.04, 7.17},
    {PageSize::JisB7, PageSize::Millimeter, 258, 363, 91, 128, 3.58, 5.04},
    {PageSize::JisB8, PageSize::Millimeter, 181, 258, 64, 91, 2.52, 3.58},
    {PageSize::JisB9, PageSize::Millimeter, 127, 181, 45, 64, 1.77, 2.52},
    {PageSize::JisB10, PageSize::Millimeter, 91, 127, 32, 45, 1.26, 1.77},
    {PageSize::AnsiC, PageSize::Inch, 1224, 1584, 431.8, 558.8, 17, 22},
    {PageSize::AnsiD, PageSize::Inch, 1584, 2448, 558.8, 863.6, 22, 34},
    {PageSize::AnsiE, PageSize::Inch, 2448, 3168, 863.6, 1118, 34, 44},
    {PageSize::LegalExtra, PageSize::Inch, 684, 1080, 241.3, 381, 9.5, 15},
    {PageSize::LetterExtra, PageSize::Inch, 684, 864, 241.3, 304.8, 9.5, 12},
    {PageSize::LetterPlus, PageSize::Inch, 612, 914, 215.9, 322.3, 8.5, 12.69},
    {PageSize::LetterSmall, PageSize::Inch, 612, 792, 215.9, 279.4, 8.5, 11},
    {PageSize::TabloidExtra, PageSize::Inch, 864, 1296, 304.8, 457.2, 12, 18},
    {PageSize::ArchA, PageSize::Inch, 648, 864, 228.6, 304.8, 9, 12},
    {PageSize::ArchB, PageSize::Inch, 864, 1296, 304.8, 457.2, 12, 18},
    {PageSize::ArchC, PageSize::Inch, 1296, 1728, 457.2, 609.6, 18, 24},
    {PageSize::ArchD, PageSize::Inch, 1728, 2592, 609.6, 914.4, 24, 36},
    {PageSize::ArchE, PageSize::Inch, 2592, 3456, 914.4, 1219, 36, 48},
    {PageSize::Imperial7x9, PageSize::Inch, 504, 648, 177.8, 228.6, 7, 9},
    {PageSize::Imperial8x10, PageSize::Inch, 576, 720, 203.2, 254, 8, 10},
    {PageSize::Imperial9x11, PageSize::Inch, 648, 792, 228.6, 279.4, 9, 11},
    {PageSize::Imperial9x12, PageSize::Inch, 648, 864, 228.6, 304.8, 9, 12},
    {PageSize::Imperial10x11, PageSize::Inch, 720, 792, 254, 279.4, 10, 11},
    {PageSize::Imperial10x13, PageSize::Inch, 720, 936, 254, 330.2, 10, 13},
    {PageSize::Imperial10x14, PageSize::Inch, 720, 1008, 254, 355.6, 10, 14},
    {PageSize::Imperial12x11, PageSize::Inch, 864, 792, 304.8, 279.4, 12, 11},
    {PageSize::Imperial15x11, PageSize::Inch, 1080, 792, 381, 279.4, 15, 11},
    {PageSize::ExecutiveStandard, PageSize::Inch, 522, 756, 184.2, 266.7, 7.25, 10.5},
    {PageSize::Note, PageSize::Inch, 612, 792, 215.9, 279.4, 8.5, 11},
    {PageSize::Quarto, PageSize::Inch, 610, 780, 215.9, 275.1, 8.5, 10.83},
    {PageSize::Statement, PageSize::Inch, 396, 612, 139.7, 215.9, 5.5, 8.5},
    {PageSize::SuperA, PageSize::Millimeter, 643, 1009, 227, 356, 8.94, 14},
    {PageSize::SuperB, PageSize::Millimeter, 864, 1380, 305, 487, 12, 19.17},
    {PageSize::Postcard, PageSize::Millimeter, 284, 419, 100, 148, 3.94, 5.83},
    {PageSize::DoublePostcard, PageSize::Millimeter, 567, 419, 200, 148, 7.87, 5.83},
    {PageSize::Prc16K, PageSize::Millimeter, 414, 610, 146, 215, 5.75, 8.5},
    {PageSize::Prc32K, PageSize::Millimeter, 275, 428, 97, 151, 3.82, 5.95},
    {PageSize::Prc32KBig, PageSize::Millimeter, 275, 428, 97, 151, 3.82, 5.95},
    {PageSize::FanFoldUS, PageSize::Inch, 1071, 792, 377.8, 279.4, 14.875, 11},
    {PageSize::FanFoldGerman, PageSize::Inch, 612, 864, 215.9, 304.8, 8.5, 12},
    {PageSize::FanFoldGermanLegal, PageSize::Inch, 612, 936, 215.9, 330, 8.5, 13},
    {PageSize::EnvelopeB4, PageSize::Millimeter, 708, 1001, 250, 353, 9.84, 13.9},
    {PageSize::EnvelopeB5, PageSize::Millimeter, 499, 709, 176, 250, 6.9, 9.8},
    {PageSize::EnvelopeB6, PageSize::Millimeter, 499, 354, 176, 125, 6.9, 4.9},
    {PageSize::EnvelopeC0, PageSize::Millimeter, 2599, 3676, 917, 1297, 36.1, 51.06},
    {PageSize::EnvelopeC1, PageSize::Millimeter, 1837, 2599, 648, 917, 25.51, 36.1},
    {PageSize::EnvelopeC2, PageSize::Millimeter, 1298, 1837, 458, 648, 18.03, 25.51},
    {PageSize::EnvelopeC3, PageSize::Millimeter, 918, 1296, 324, 458, 12.75, 18.03},
    {PageSize::EnvelopeC4, PageSize::Millimeter, 649, 918, 229, 324, 9.02, 12.75},
    {PageSize::EnvelopeC6, PageSize::Millimeter, 323, 459, 114, 162, 4.49, 6.38},
    {PageSize::EnvelopeC65, PageSize::Millimeter, 324, 648, 114, 229, 4.5, 9},
    {PageSize::EnvelopeC7, PageSize::Millimeter, 230, 323, 81, 114, 3.19, 4.49},
    {PageSize::Envelope9, PageSize::Inch, 279, 639, 98.4, 225.4, 3.875, 8.875},
    {PageSize::Envelope11, PageSize::Inch, 324, 747, 114.3, 263.5, 4.5, 10.375},
    {PageSize::Envelope12, PageSize::Inch, 342, 792, 120.7, 279.4, 4.75, 11},
    {PageSize::Envelope14, PageSize::Inch, 360, 828, 127, 292.1, 5, 11.5},
    {PageSize::EnvelopeMonarch, PageSize::Inch, 279, 540, 98.43, 190.5, 3.875, 7.5},
    {PageSize::EnvelopePersonal, PageSize::Inch, 261, 468, 92.08, 165.1, 3.625, 6.5},
    {PageSize::EnvelopeChou3, PageSize::Millimeter, 340, 666, 120, 235, 4.72, 9.25},
    {PageSize::EnvelopeChou4, PageSize::Millimeter, 255, 581, 90, 205, 3.54, 8},
    {PageSize::EnvelopeInvite, PageSize::Millimeter, 624, 624, 220, 220, 8.66, 8.66},
    {PageSize::EnvelopeItalian, PageSize::Millimeter, 312, 652, 110, 230, 4.33, 9},
    {PageSize::EnvelopeKaku2, PageSize::Millimeter, 680, 941, 240, 332, 9.45, 13},
    {PageSize::EnvelopeKaku3, PageSize::Millimeter, 612, 785, 216, 277, 8.5, 10.9},
    {PageSize::EnvelopePrc1, PageSize::Millimeter, 289, 468, 102, 165, 4, 6.5},
    {PageSize::EnvelopePrc2, PageSize::Millimeter, 289, 499, 102, 176, 4, 6.9},
    {PageSize::EnvelopePrc3, PageSize::Millimeter, 354, 499, 125, 176, 4.9, 6.9},
    {PageSize::EnvelopePrc4, PageSize::Millimeter, 312, 590, 110, 208, 4.33, 8.2},
    {PageSize::EnvelopePrc5, PageSize::Millimeter, 312, 624, 110, 220, 4.33, 8.66},
    {PageSize::EnvelopePrc6, PageSize::Millimeter, 340, 652, 120, 230, 4.7, 9},
    {PageSize::EnvelopePrc7, PageSize::Millimeter, 454, 652, 160, 230, 6.3, 9},
    {PageSize::EnvelopePrc8, PageSize::Millimeter, 340, 876, 120, 309, 4.7, 12.2},
    {PageSize::EnvelopePrc9, PageSize::Millimeter, 649, 918, 229, 324, 9, 12.75},
    {PageSize::EnvelopePrc10, PageSize::Millimeter, 918, 1298, 324, 458, 12.75, 18},
    {PageSize::EnvelopeYou4, PageSize::Millimeter, 298, 666, 105, 235, 4.13, 9.25},
};

constexpr int kPageSizeCount = int(std::size(kStandardPageSizes));
static_assert(kPageSizeCount == 119);

double pointsPerUnit(int unit)
{
    switch (unit) {
    case PageLayout::Millimeter:
        return 2.83464566929;
    case PageLayout::Point:
        return 1.0;
    case PageLayout::Inch:
        return 72.0;
    case PageLayout::Pica:
        return 12.0;
    case PageLayout::Didot:
        return 1.065826771;
    case PageLayout::Cicero:
        return 12.789921252;
    default:
        return 1.0;
    }
}

bool nearZero(double v) { return std::fabs(v) <= 1e-12; }

bool allNearZero(MarginsF const& m)
{
    return nearZero(m.left) && nearZero(m.top) && nearZero(m.right) && nearZero(m.bottom);
}

// Rounded up at two decimals.
double ceil2(double v) { return std::ceil(v * 100.0) / 100.0; }

// Half away from zero, to an int.
int roundToInt(double v) { return int(std::lround(v)); }

double clampSide(double value, double minimum, double maximum)
{
    if (value < minimum)
        return minimum;
    if (value > maximum)
        return maximum;
    return value;
}

SizeF turned(SizeF s, PageLayout::Orientation orientation)
{
    if (orientation == PageLayout::Landscape)
        std::swap(s.width, s.height);
    return s;
}

} // namespace

// ---- PageSize --------------------------------------------------------------

PageSize::PageSize() : m_id(Custom), m_definitionUnits(Point), m_size{-1, -1}, m_points{-1, -1} {}

PageSize::PageSize(PageSizeId id) : PageSize()
{
    if (int(id) < 0 || int(id) >= kPageSizeCount)
        return;
    StandardPageSize const& row = kStandardPageSizes[int(id)];
    m_id = row.id;
    m_definitionUnits = row.definitionUnits;
    m_size = row.definitionUnits == Inch ? SizeF{row.widthInches, row.heightInches}
                                         : SizeF{row.widthMillimeters, row.heightMillimeters};
    m_points = Size{row.widthPoints, row.heightPoints};
}

SizeF PageSize::size(Unit unit) const
{
    if (!isValid() || int(unit) < 0 || int(unit) > Cicero)
        return SizeF{-1, -1};
    if (unit == m_definitionUnits)
        return m_size;
    StandardPageSize const& row = kStandardPageSizes[int(m_id)];
    switch (unit) {
    case Millimeter:
        return SizeF{row.widthMillimeters, row.heightMillimeters};
    case Inch:
        return SizeF{row.widthInches, row.heightInches};
    case Point:
        return SizeF{double(m_points.width), double(m_points.height)};
    default: {
        double const perUnit = pointsPerUnit(unit);
        return SizeF{std::round(m_points.width * 100.0 / perUnit) / 100.0,
            std::round(m_points.height * 100.0 / perUnit) / 100.0};
    }
    }
}

Size PageSize::sizePoints() const
{
    if (!isValid())
        return Size{-1, -1};
    return m_points;
}

Size PageSize::sizePixels(int dpi) const
{
    if (!isValid() || dpi <= 0)
        return Size{-1, -1};
    double const pointsPerPixel = 72.0 / dpi;
    return Size{int(std::floor(m_points.width / pointsPerPixel)), int(std::floor(m_points.height / pointsPerPixel))};
}

// ---- PageLayout ------------------------------------------------------------

PageLayout::PageLayout() = default;

PageLayout::PageLayout(PageSize const& size, Orientation orientation, MarginsF const& margins, Unit units,
    MarginsF const& minMargins)
    : m_pageSize(size), m_orientation(orientation), m_units(units), m_margins(margins), m_minMargins(minMargins)
{
    m_fullSize = pageSizeIn(units);

    m_maxMargins.left = std::max(0.0, m_fullSize.width - m_minMargins.right);
    m_maxMargins.top = std::max(0.0, m_fullSize.height - m_minMargins.bottom);
    m_margins.left = clampSide(m_margins.left, m_minMargins.left, m_maxMargins.left);
    m_margins.top = clampSide(m_margins.top, m_minMargins.top, m_maxMargins.top);

    m_maxMargins.right = std::max(0.0, m_fullSize.width - m_minMargins.left);
    m_maxMargins.bottom = std::max(0.0, m_fullSize.height - m_minMargins.top);
    m_margins.right = clampSide(m_margins.right, m_minMargins.right, m_maxMargins.right);
    m_margins.bottom = clampSide(m_margins.bottom, m_minMargins.bottom, m_maxMargins.bottom);
}

SizeF PageLayout::pageSizeIn(Unit unit) const
{
    return turned(m_pageSize.size(PageSize::Unit(unit)), m_orientation);
}

SizeF PageLayout::fullSizeUnits(Unit unit) const { return pageSizeIn(unit); }

MarginsF PageLayout::clampMargins(MarginsF const& m) const
{
    return MarginsF{clampSide(m.left, m_minMargins.left, m_maxMargins.left),
        clampSide(m.top, m_minMargins.top, m_maxMargins.top),
        clampSide(m.right, m_minMargins.right, m_maxMargins.right),
        clampSide(m.bottom, m_minMargins.bottom, m_maxMargins.bottom)};
}

MarginsF PageLayout::margins() const
{
    if (!m_pageSize.isValid())
        return MarginsF();
    return m_margins;
}

MarginsF PageLayout::margins(Unit unit) const
{
    if (!m_pageSize.isValid())
        return MarginsF();
    return dvConvertMargins(m_margins, m_units, unit);
}

MarginsF PageLayout::marginsPointsF() const
{
    if (!m_pageSize.isValid())
        return MarginsF();
    if (m_units == Point || allNearZero(m_margins))
        return m_margins;
    double const perUnit = pointsPerUnit(m_units);
    return MarginsF{ceil2(m_margins.left * perUnit), ceil2(m_margins.top * perUnit), ceil2(m_margins.right * perUnit),
        ceil2(m_margins.bottom * perUnit)};
}

Margins PageLayout::marginsPoints() const
{
    MarginsF const m = marginsPointsF();
    return Margins{roundToInt(m.left), roundToInt(m.top), roundToInt(m.right), roundToInt(m.bottom)};
}

Margins PageLayout::marginsPixels(int dpi) const
{
    if (!m_pageSize.isValid())
        return Margins();
    MarginsF const m = marginsPointsF();
    double const pointsPerPixel = dpi > 0 ? 72.0 / dpi : 1.0;
    return Margins{roundToInt(m.left / pointsPerPixel), roundToInt(m.top / pointsPerPixel),
        roundToInt(m.right / pointsPerPixel), roundToInt(m.bottom / pointsPerPixel)};
}

RectF PageLayout::fullRectPrivate() const { return RectF{0, 0, m_fullSize.width, m_fullSize.height}; }

RectF PageLayout::fullRect() const
{
    if (!m_pageSize.isValid())
        return RectF();
    return fullRectPrivate();
}

RectF PageLayout::fullRect(Unit unit) const
{
    if (!m_pageSize.isValid())
        return RectF();
    if (unit == m_units)
        return fullRect();
    SizeF const s = pageSizeIn(unit);
    return RectF{0, 0, s.width, s.height};
}

Rect PageLayout::fullRectPixels(int dpi) const
{
    if (!m_pageSize.isValid())
        return Rect();
    if (dpi <= 0)
        return Rect{0, 0, -1, -1};
    Size s = m_pageSize.sizePixels(dpi);
    if (m_orientation == Landscape)
        std::swap(s.width, s.height);
    return Rect{0, 0, s.width, s.height};
}

RectF PageLayout::paintRect() const
{
    if (!m_pageSize.isValid())
        return RectF();
    return RectF{m_margins.left, m_margins.top, m_fullSize.width - m_margins.left - m_margins.right,
        m_fullSize.height - m_margins.top - m_margins.bottom};
}

RectF PageLayout::paintRect(Unit unit) const
{
    if (!m_pageSize.isValid())
        return RectF();
    if (unit == m_units)
        return paintRect();
    MarginsF const m = dvConvertMargins(m_margins, m_units, unit);
    SizeF const s = pageSizeIn(unit);
    return RectF{m.left, m.top, s.width - m.left - m.right, s.height - m.top - m.bottom};
}

Rect PageLayout::paintRectPixels(int dpi) const
{
    if (!m_pageSize.isValid())
        return Rect();
    Rect const full = fullRectPixels(dpi);
    Margins const m = marginsPixels(dpi);
    return Rect{m.left, m.top, full.width - m.left - m.right, full.height - m.top - m.bottom};
}

} // namespace dv

dv::MarginsF dvConvertMargins(dv::MarginsF const& m, dv::PageLayout::Unit from, dv::PageLayout::Unit to)
{
    using dv::PageLayout;
    if (from == to || dv::allNearZero(m))
        return m;
    double const fromPerUnit = dv::pointsPerUnit(from);
    if (to == PageLayout::Point) {
        return dv::MarginsF{dv::ceil2(m.left * fromPerUnit), dv::ceil2(m.top * fromPerUnit),
            dv::ceil2(m.right * fromPerUnit), dv::ceil2(m.bottom * fromPerUnit)};
    }
    double const toPerUnit = dv::pointsPerUnit(to);
    auto convert = [&](double v) { return std::round(v * fromPerUnit * 100.0 / toPerUnit) / 100.0; };
    return dv::MarginsF{convert(m.left), convert(m.top), convert(m.right), convert(m.bottom)};
}
