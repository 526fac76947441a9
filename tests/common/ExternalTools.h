// The command-line checkers that vector output must satisfy (qpdf, poppler,
// xmllint, rsvg-convert). dev.sh installs them; a test skips with a clear
// message only where one is missing.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#define DV_REQUIRE_TOOL(name)                                                                    \
    do {                                                                                         \
        if (QStandardPaths::findExecutable(QStringLiteral(name)).isEmpty())                     \
            GTEST_SKIP() << name << " is not installed (./dev.sh test installs it)";             \
    } while (0)

struct ToolResult
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

inline ToolResult runTool(QString const& program, QStringList const& args, QByteArray const& input = QByteArray())
{
    QProcess p;
    p.start(program, args);
    ToolResult r;
    if (!p.waitForStarted(10000))
        return r;
    if (!input.isEmpty())
        p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(60000);
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

// Well-formed XML by xmllint, without any network access.
inline ToolResult xmllintCheck(QByteArray const& xml)
{
    return runTool(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--nonet"), QStringLiteral("-")}, xml);
}

// The picture as rsvg-convert draws it at the given size, on white.
inline QImage rsvgRender(QByteArray const& svg, int width, int height)
{
    ToolResult const r = runTool(QStringLiteral("rsvg-convert"),
        {QStringLiteral("-w"), QString::number(width), QStringLiteral("-h"), QString::number(height),
            QStringLiteral("-b"), QStringLiteral("white"), QStringLiteral("-f"), QStringLiteral("png")},
        svg);
    if (r.exitCode != 0)
        return QImage();
    return QImage::fromData(r.out, "PNG").convertToFormat(QImage::Format_ARGB32);
}

// Pixels that differ by more than tolerance in any channel.
inline int countDifferentPixels(QImage const& a, QImage const& b, int tolerance = 0)
{
    if (a.size() != b.size())
        return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            QRgb const p = a.pixel(x, y);
            QRgb const q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > tolerance || std::abs(qGreen(p) - qGreen(q)) > tolerance
                || std::abs(qBlue(p) - qBlue(q)) > tolerance || std::abs(qAlpha(p) - qAlpha(q)) > tolerance)
                ++n;
        }
    }
    return n;
}

inline int countInkedPixels(QImage const& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 250)
                ++n;
        }
    }
    return n;
}
