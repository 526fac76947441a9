#include <gtest/gtest.h>

#include "foundation/MException.h"
#include "common/GeometryTestSupport.h"
#include "geometry/elements/MElementStyle.h"

TEST(ElementStyle, ShortCodesWiden)
{
    struct Case { int given, stored; };
    Case const cases[] = {{-1, 0x2000}, {0, 0x2200}, {1, 0x2201}, {2, 0x2202}, {3, 0x2203},
                          {4, 0x2204}, {7, 0x2207}, {5, 5}, {6, 6}, {8, 8}, {-2, -2},
                          {0x2000, 0x2000}, {0x1100, 0x1100}};
    for (Case c : cases) {
        MElementStyle s;
        s.setStyle(c.given);
        EXPECT_EQ(s.style(), c.stored) << c.given;
        EXPECT_EQ(MElementStyle(0u, 10, c.given).style(), c.stored) << c.given;
    }
}

TEST(ElementStyle, DefaultsAndRoleStyles)
{
    MElementStyle s;
    EXPECT_EQ(s.colorRef(), 0u);
    EXPECT_EQ(s.color().alpha(), 255);
    EXPECT_EQ(s.thickness(), 10);
    EXPECT_EQ(s.style(), 0x2000);
    EXPECT_STREQ(s.print(), "10 x Black x Solid-Miter-Round");

    MElementStyle answer(0x0000C8u, 15, 0);
    EXPECT_EQ(answer, MElementStyle::answerStyle());
    EXPECT_EQ(answer.color(), QColor(200, 0, 0));
    answer.setColor(0x0000C8, 254);
    EXPECT_NE(answer, MElementStyle::answerStyle());
    EXPECT_EQ(MElementStyle::workStyle().color(), QColor(50, 50, 255));
    EXPECT_EQ(MElementStyle::workStyle().style(), 0x2201);
    EXPECT_EQ(MElementStyle::auxiliaryStyle().color(), QColor(45, 45, 250));
    EXPECT_NE(MElementStyle::workStyle(), MElementStyle::arcStyle());

    s.setColor(QColor(1, 2, 3, 4));
    s.setThickness(99);
    s.setStyle(3);
    s.reset();
    EXPECT_EQ(s, MElementStyle());
}

TEST(ElementStyle, PenFollowsCodeAndThicknessFactor)
{
    LineThicknessFactor factor(1.0);
    MElementStyle s(0x0000FFu, 10, -1);
    QPen pen = s.getPen(0);
    EXPECT_EQ(pen.width(), 10);
    EXPECT_EQ(pen.color(), QColor(255, 0, 0));
    EXPECT_EQ(pen.style(), Qt::SolidLine);
    EXPECT_EQ(pen.capStyle(), Qt::RoundCap);
    EXPECT_EQ(pen.joinStyle(), Qt::MiterJoin);
    EXPECT_EQ(s.getPen(30).width(), 30);

    s.setStyle(0x0101); // dash with a square cap: the cap turns flat
    pen = s.getPen(0);
    EXPECT_EQ(pen.style(), Qt::DashLine);
    EXPECT_EQ(pen.capStyle(), Qt::FlatCap);
    EXPECT_EQ(pen.joinStyle(), Qt::RoundJoin);
    s.setStyle(0x0103); // dash-dot keeps it
    EXPECT_EQ(s.getPen(0).capStyle(), Qt::SquareCap);
    EXPECT_EQ(s.getPen(0).style(), Qt::DashDotLine);

    s.setStyle(7);
    pen = s.getPen(0);
    EXPECT_EQ(pen.style(), Qt::CustomDashLine);
    EXPECT_EQ(pen.dashPattern(), (QList<qreal>{5, 4}));
    EXPECT_EQ(pen.capStyle(), Qt::FlatCap);
    EXPECT_EQ(pen.joinStyle(), Qt::MiterJoin);

    // Unmapped fields leave what the kept pen had.
    MElementStyle dashed(0u, 10, 1);
    dashed.getPen(0);
    dashed.setStyle(5);
    EXPECT_EQ(dashed.getPen(0).style(), Qt::DashLine);
    MElementStyle fresh(0u, 10, 5);
    EXPECT_EQ(fresh.getPen(0).style(), Qt::SolidLine);
    MElementStyle odd(0u, 10, 0x3F0F);
    QPen const oddPen = odd.getPen(0);
    EXPECT_EQ(oddPen.capStyle(), Qt::SquareCap);
    EXPECT_EQ(oddPen.joinStyle(), Qt::BevelJoin);
    EXPECT_STREQ(odd.printLineStyle(), "Style?-Join?-Endcap?");
}

TEST(ElementStyle, PenWidthTruncatesAfterFactor)
{
    LineThicknessFactor factor(1.25);
    MElementStyle s;
    EXPECT_EQ(s.getPen(0).width(), 12);
    EXPECT_EQ(MElementStyle(0u, 15, 0).getPen(0).width(), 18);
    MElementStyle brushed(0x00FF00u, 10, 0);
    EXPECT_EQ(brushed.getBrush().color(), QColor(0, 255, 0));
    EXPECT_EQ(brushed.getBrush().style(), Qt::SolidPattern);
}

TEST(ElementStyle, ScaleThicknessRoundsHalfAway)
{
    MElementStyle s(0u, 15, 0);
    s.scaleThickness(0.5);
    EXPECT_EQ(s.thickness(), 8);
    s.setThickness(-15);
    s.scaleThickness(0.5);
    EXPECT_EQ(s.thickness(), -8);
}

TEST(ElementStyle, Texts)
{
    EXPECT_STREQ(MElementStyle(QColor(200, 15, 15), 1, 0).printColor(), "VeryDarkRed");
    EXPECT_STREQ(MElementStyle(QColor(200, 0, 0), 1, 0).printColor(), "RGBA(200, 0, 0, 255)");
    EXPECT_STREQ(MElementStyle(QColor(0, 0, 0, 100), 1, 0).printColor(), "RGBA(0, 0, 0, 100)");
    EXPECT_STREQ(MElementStyle(0u, 10, 2).printLineStyle(), "Dot-Miter-Flat");
    EXPECT_STREQ(MElementStyle(0u, 10, 7).printLineStyle(), "BigDash-Miter-Flat");
    EXPECT_STREQ(MElementStyle(0u, 10, 0x1104).printLineStyle(), "DashDotDot-Bevel-Square");
    EXPECT_STREQ(MElementStyle::answerStyle().print(), "15 x RGBA(200, 0, 0, 255) x Solid-Miter-Flat");
}

TEST(ElementStyle, ArchiveRecord)
{
    MElementStyle s(QColor(0x12, 0x34, 0x56, 0x78), 15, 3);
    QByteArray const bytes = storedBytes(s);
    EXPECT_EQ(bytes, RecordBytes().style(0x563412, 15, 0x2203, 0x78).bytes());
    MElementStyle back;
    loadBytes(back, bytes);
    EXPECT_EQ(back, s);
}

TEST(ElementStyle, OlderRecordHasNoAlphaAndNewerIsRefused)
{
    QByteArray bytes = RecordBytes().u32(1).u32(0x0000C8).u32(15).u32(0x2200).u32(0xABCD).bytes();
    CArchive ar(&bytes, CArchive::load);
    MElementStyle s;
    s.Serialize(ar);
    EXPECT_EQ(s, MElementStyle::answerStyle());
    unsigned next = 0;
    ar >> next;
    EXPECT_EQ(next, 0xABCDu);

    MElementStyle t;
    EXPECT_THROW(loadBytes(t, RecordBytes().u32(3).u32(0).u32(0).u32(0).u32(0).bytes()),
                 MLoadingFutureVersionException);
}
