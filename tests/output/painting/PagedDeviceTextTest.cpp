// Text drawn on Qt's PDF writer stays text: its fonts are embedded, so the
// file can be searched and copied from, in every bundled face.
#include <gtest/gtest.h>

#include <QFile>
#include <QFont>
#include <QMarginsF>
#include <QPageSize>
#include <QPdfWriter>

#include "common/ExternalTools.h"
#include "common/PdfTestSupport.h"
#include "common/TestPaths.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/LogicalUnits.h"

TEST(PagedDeviceText, PdfWriterTextCanBeExtracted)
{
    DV_REQUIRE_TOOL("pdftotext");
    DV_REQUIRE_TOOL("pdffonts");
    QString const path = dvTestOutputDir(QStringLiteral("painter")) + "/paged-text.pdf";
    QFile::remove(path);
    struct Line
    {
        char const* family;
        bool bold;
        bool italic;
        QString text;
    };
    QList<Line> const lines = {
        {"Times New Roman", false, false, QStringLiteral("Solve x + 7 = 12.")},
        {"Times New Roman", true, false, QStringLiteral("Simplify each expression.")},
        {"Times New Roman", false, true, QStringLiteral("Answers to Quiz 3")},
        {"Arial", false, false, QStringLiteral("Worksheet 1: Lines")},
        {"Symbol Dravo", false, false, QStringLiteral("\u03b1 \u2264 \u221a2")},
    };
    {
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        DvPainter p(&writer);
        prepareOutputPD(&p, 0, 1.0);
        // Text is set under a second flip, y downward.
        p.scale(1, -1);
        int y = 1440;
        for (Line const& line : lines) {
            QFont font(QString::fromLatin1(line.family));
            font.setPixelSize(240);
            font.setBold(line.bold);
            font.setItalic(line.italic);
            p.setFont(font);
            p.drawText(QPointF(1440, y), line.text);
            y += 720;
        }
    }
    QString const text = pdfText(path);
    for (Line const& line : lines)
        EXPECT_TRUE(text.contains(line.text)) << line.text.toStdString() << "\n" << text.toStdString();
    QString const fonts =
        QString::fromUtf8(runTool(QStringLiteral("pdffonts"), {path}).out);
    EXPECT_TRUE(fonts.contains(QStringLiteral("TeXGyreTermes-Regular"))) << fonts.toStdString();
    EXPECT_TRUE(fonts.contains(QStringLiteral("TeXGyreTermes-Bold"))) << fonts.toStdString();
}
