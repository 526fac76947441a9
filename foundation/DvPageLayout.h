// dv::PageSize and dv::PageLayout: a sheet of paper picked from a table of
// standard sizes, and the paintable area inside its margins, in any unit or
// in device pixels. Portable, without Qt's printing classes. Page-size ids
// are this table's own numbering, not Qt's.
#pragma once

#include "foundation/DvGeometry.h"

namespace dv {

class PageSize
{
public:
    enum PageSizeId : int {
        Letter = 0,
        Legal = 1,
        Executive = 2,
        IsoA0 = 3,
        IsoA1 = 4,
        IsoA2 = 5,
        IsoA3 = 6,
        IsoA4 = 7,
        IsoA5 = 8,
        IsoA6 = 9,
        IsoA7 = 10,
        IsoA8 = 11,
        IsoA9 = 12,
        IsoA10 = 13,
        IsoB0 = 14,
        IsoB1 = 15,
        IsoB2 = 16,
        IsoB3 = 17,
        IsoB4 = 18,
        IsoB5 = 19,
        IsoB6 = 20,
        IsoB7 = 21,
        IsoB8 = 22,
        IsoB9 = 23,
        IsoB10 = 24,
        C5E = 25,
        Comm10E = 26,
        DLE = 27,
        Folio = 28,
        Ledger = 29,
        Tabloid = 30,
        Custom = 31,
        A3Extra = 32,
        A4Extra = 33,
        A4Plus = 34,
        A4Small = 35,
        A5Extra = 36,
        B5Extra = 37,
        JisB0 = 38,
        JisB1 = 39,
        JisB2 = 40,
        JisB3 = 41,
        JisB4 = 42,
        JisB5 = 43,
        JisB6 = 44,
        JisB7 = 45,
        JisB8 = 46,
        JisB9 = 47,
        JisB10 = 48,
        AnsiC = 49,
        AnsiD = 50,
        AnsiE = 51,
        LegalExtra = 52,
        LetterExtra = 53,
        LetterPlus = 54,
        LetterSmall = 55,
        TabloidExtra = 56,
        ArchA = 57,
        ArchB = 58,
        ArchC = 59,
        ArchD = 60,
        ArchE = 61,
        Imperial7x9 = 62,
        Imperial8x10 = 63,
        Imperial9x11 = 64,
        Imperial9x12 = 65,
        Imperial10x11 = 66,
        Imperial10x13 = 67,
        Imperial10x14 = 68,
        Imperial12x11 = 69,
        Imperial15x11 = 70,
        ExecutiveStandard = 71,
        Note = 72,
        Quarto = 73,
        Statement = 74,
        SuperA = 75,
        SuperB = 76,
        Postcard = 77,
        DoublePostcard = 78,
        Prc16K = 79,
        Prc32K = 80,
        Prc32KBig = 81,
        FanFoldUS = 82,
        FanFoldGerman = 83,
        FanFoldGermanLegal = 84,
        EnvelopeB4 = 85,
        EnvelopeB5 = 86,
        EnvelopeB6 = 87,
        EnvelopeC0 = 88,
        EnvelopeC1 = 89,
        EnvelopeC2 = 90,
        EnvelopeC3 = 91,
        EnvelopeC4 = 92,
        EnvelopeC6 = 93,
        EnvelopeC65 = 94,
        EnvelopeC7 = 95,
        Envelope9 = 96,
        Envelope11 = 97,
        Envelope12 = 98,
        Envelope14 = 99,
        EnvelopeMonarch = 100,
        EnvelopePersonal = 101,
        EnvelopeChou3 = 102,
        EnvelopeChou4 = 103,
        EnvelopeInvite = 104,
        EnvelopeItalian = 105,
        EnvelopeKaku2 = 106,
        EnvelopeKaku3 = 107,
        EnvelopePrc1 = 108,
        EnvelopePrc2 = 109,
        EnvelopePrc3 = 110,
        EnvelopePrc4 = 111,
        EnvelopePrc5 = 112,
        EnvelopePrc6 = 113,
        EnvelopePrc7 = 114,
        EnvelopePrc8 = 115,
        EnvelopePrc9 = 116,
        EnvelopePrc10 = 117,
        EnvelopeYou4 = 118,
    };

    // Numbered alike with PageLayout::Unit.
    enum Unit : int { Millimeter = 0, Point = 1, Inch = 2, Pica = 3, Didot = 4, Cicero = 5 };

    PageSize(); // the invalid custom size
    // A table row; any id outside the table gives PageSize().
    explicit PageSize(PageSizeId id);

    PageSizeId id() const { return m_id; }
    Unit definitionUnits() const { return m_definitionUnits; }
    SizeF definitionSize() const { return m_size; }

    bool isValid() const { return m_points.width >= 0 && m_points.height >= 0; }
    SizeF size(Unit unit) const;
    Size sizePoints() const;
    Size sizePixels(int dpi) const;

private:
    PageSizeId m_id;
    Unit m_definitionUnits;
    SizeF m_size;
    Size m_points;
};

class PageLayout
{
public:
    enum Orientation : int { Portrait = 0, Landscape = 1 };
    enum Unit : int { Millimeter = 0, Point = 1, Inch = 2, Pica = 3, Didot = 4, Cicero = 5 };

    PageLayout();
    PageLayout(PageSize const& size, Orientation orientation, MarginsF const& margins, Unit units = Point,
        MarginsF const& minMargins = MarginsF());

    PageSize const& pageSize() const { return m_pageSize; }
    Orientation orientation() const { return m_orientation; }
    Unit units() const { return m_units; }
    MarginsF minimumMargins() const { return m_minMargins; }
    MarginsF maximumMargins() const { return m_maxMargins; }

    SizeF fullSizeUnits(Unit unit) const;
    MarginsF clampMargins(MarginsF const& m) const;

    MarginsF margins() const;
    MarginsF margins(Unit unit) const;
    MarginsF marginsPointsF() const;
    Margins marginsPoints() const;
    Margins marginsPixels(int dpi) const;

    RectF fullRect() const;
    RectF fullRect(Unit unit) const;
    Rect fullRectPixels(int dpi) const;
    RectF paintRect() const;
    RectF paintRect(Unit unit) const;
    Rect paintRectPixels(int dpi) const;

private:
    RectF fullRectPrivate() const;
    SizeF pageSizeIn(Unit unit) const; // the page size's size(unit), turned for Landscape

    PageSize m_pageSize;
    Orientation m_orientation = Portrait;
    Unit m_units = Point;
    MarginsF m_margins;
    MarginsF m_minMargins;
    MarginsF m_maxMargins;
    SizeF m_fullSize{-1, -1};
};

} // namespace dv

// Margins from one unit to another at two decimals: rounded up when the
// target is points, to the nearest otherwise.
dv::MarginsF dvConvertMargins(dv::MarginsF const& m, dv::PageLayout::Unit from, dv::PageLayout::Unit to);
