#include "output/typesetting/TextOutput.h"

#include <QColor>
#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QRandomGenerator>

#include <algorithm>
#include <climits>
#include <cmath>

#include "foundation/CRect.h"
#include "foundation/MLogFile.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/LogicalUnits.h"
#include "output/typesetting/TypesetFonts.h"

bool g_bDvMetricsLog = false;
QSet<QString> g_DvMetricsLines;

void dvMetricsLogEnable(bool on)
{
    g_bDvMetricsLog = on;
    if (on)
        g_DvMetricsLines.clear();
}

QSet<QString> dvMetricsLogLines()
{
    return g_DvMetricsLines;
}

// A text drawn far off the page with a huge font must not wrap the cursor
// round.
void advanceCursor(CPoint& origin, long long advance)
{
    long long const x = static_cast<long long>(origin.x) + advance;
    origin.x = static_cast<int>(std::clamp<long long>(x, INT_MIN, INT_MAX));
}

MTextSize appendToPD(DvPainter* painter, QFont const& font, QString const& text, CPoint& origin,
                     int measureOnly)
{
    QFont const previous = painter->font();
    painter->setFont(font);
    if (!measureOnly) {
        // Flipped so that glyphs stand upright in the y-up logical system.
        painter->save();
        painter->scale(1, -1);
        painter->drawText(QPointF(origin.x, -origin.y), text);
        painter->restore();
    }
    int const width = painter->fontMetrics().horizontalAdvance(text);
    if (g_bDvMetricsLog) {
        g_DvMetricsLines.insert(QStringLiteral("%1|%2|%3|%4|%5|%6")
                                    .arg(font.family())
                                    .arg(font.weight() > 500 ? 1 : 0)
                                    .arg(font.style() != QFont::StyleNormal ? 1 : 0)
                                    .arg(font.pixelSize())
                                    .arg(width)
                                    .arg(text));
    }
    long const size = font.pixelSize();
    long descent;
    long height;
    if (isSymbolFont(font)) {
        descent = size * 53 / 240;
        height = size + descent;
    } else {
        descent = size * 29 / 120;
        height = size * 9 / 10 + descent;
    }
    if (!measureOnly)
        advanceCursor(origin, width);
    painter->setFont(previous);
    return MTextSize(width, height, descent);
}

int getSpaceWidth(DvPainter* painter, QFont const& font)
{
    CPoint origin(0, 0);
    return int(appendToPD(painter, font, QStringLiteral(" "), origin, 1).width());
}

int getVariableLeadingSpace(int spaceWidth, char code)
{
    switch (code) {
    case 'M':
    case 'N':
    case 'g':
    case 'x':
        return spaceWidth / 5;
    case 'f':
        return spaceWidth * 4 / 5;
    case 'j':
        return spaceWidth * 3 / 5;
    case 'p':
        return spaceWidth / 2;
    case 'y':
        return spaceWidth * 2 / 5;
    case 3:   // infinity
        return spaceWidth / 3;
    default:
        return 0;
    }
}

int getVariableTrailingSpace(int spaceWidth, char code)
{
    switch (code) {
    case 1:   // pi
        return spaceWidth / 4;
    case 2:   // theta
        return spaceWidth * 11 / 20;
    case 'F':
    case 'H':
    case 'I':
    case 'J':
    case 'K':
    case 'S':
    case 'U':
    case 'V':
    case 'W':
    case 'X':
    case 'Y':
    case 'Z':
    case 'd':
        return spaceWidth / 3;
    case 'M':
    case 'N':
        return spaceWidth * 2 / 5;
    case 'T':
        return spaceWidth / 2;
    case 'f':
        return spaceWidth * 9 / 10;
    case 'j':
    case 'l':
        return spaceWidth / 5;
    default:
        return 0;
    }
}

MTextSize appendToPDStretched(DvPainter* painter, QFont* font, QString glyph, CPoint& origin,
                              MTextSize const& target, int adjustForFont, int measureOnly,
                              int extraWidthPercent, double angleDegrees)
{
    CPoint at(0, 0);
    MTextSize const natural = appendToPD(painter, *font, glyph, at, 1);
    long long const nw = natural.width();
    long long const nh = natural.height();
    long long H = target.height();
    bool const symbol = isSymbolFont(*font);

    long long w1 = nw;
    if (nh != 0)
        w1 += (nw * H * extraWidthPercent / nh) / 100;
    int W = MulDiv(int(w1), symbol ? 46 : 82, 100);

    long long d = 0;
    bool const integralSign = glyph == QString(QChar(0x222B)) && !dvWebExportActive();
    if (integralSign) {
        W = MulDiv(W, 56, 100);
        d = H / 16;
    } else if (font->family().compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0) {
        d = 3 * H / 10;
    }

    MTextSize const result(W, target.height(), target.descent());
    if (measureOnly)
        return result;

    double const ox = origin.x;
    double oy = double(origin.y) + target.ascent();
    if (adjustForFont) {
        int const s = font->pixelSize();
        int U;
        int D;
        if (symbol) {
            U = MulDiv(s, 300, 240);
            D = U - s / 4;
        } else {
            U = MulDiv(s, 285, 240);
            D = U - MulDiv(s, 45, 225);
        }
        int const V = MulDiv(int(H), U, D);
        oy += std::round(V - 1.015 * double(H));
        H = V;
    }

    // A glyph of no width (a blank) has nothing to stretch.
    if (nw > 0 && nh > 0) {
        QFont const previous = painter->font();
        painter->save();
        painter->setFont(*font);
        // The integral glyph is far taller than its line box: scaled by the
        // line box its ink would reach well past the target. It is scaled by
        // its own ink box instead, turned, and then scaled and moved so that
        // the turned ink spans exactly the target's height from its top.
        double inkShift = 0;
        double inkHeight = double(nh);
        QRectF inkBox;
        if (integralSign) {
            DvTextMetrics const fm = painter->fontMetrics();
            QRect const ink = fm.boundingRect(glyph);
            if (ink.height() > 0) {
                inkHeight = double(ink.height());
                inkShift = double(fm.ascent() + ink.top());
                inkBox = QRectF(ink.left(), -inkShift, ink.width(), ink.height());
                d = 0;
            }
        }
        double const sx = double(W) / double(nw);
        double sy = double(H) / inkHeight;
        double const th = -angleDegrees * M_PI / 180.0;
        // The glyph's frame: its box's top-left corner at (ox, oy - d), its
        // height scaled by scaleY, turned about that corner.
        auto frame = [&](double scaleY, QPointF* corner) {
            double const px = ox / sx;
            double const py = (double(d) - oy) / scaleY;
            QPointF const p2(px * std::cos(th) - py * std::sin(th),
                             px * std::sin(th) + py * std::cos(th));
            QTransform t;
            t.translate(-ox, double(d) - oy);
            t.scale(sx, -scaleY);
            t.rotate(angleDegrees);
            t.translate(p2.x(), p2.y());
            *corner = p2;
            return t;
        };
        QPointF p2;
        double shiftY = 0;
        if (!inkBox.isNull()) {
            // The turned ink's height grows linearly with the vertical scale:
            // two trials give the scale at which it equals the target's.
            auto inkAt = [&](double scaleY) {
                QPointF corner;
                QTransform const t = frame(scaleY, &corner);
                return t.mapRect(inkBox.translated(corner.x(), corner.y() + inkShift));
            };
            QRectF const a = inkAt(sy);
            QRectF const b = inkAt(2 * sy);
            double const slope = (b.height() - a.height()) / sy;
            if (slope > 0) {
                double const fitted = sy + (double(H) - a.height()) / slope;
                if (fitted > 0)
                    sy = fitted;
            }
            // The turned ink's top (its highest logical y) on the target's top.
            QRectF const placed = inkAt(sy);
            shiftY = oy - placed.bottom();
        }
        painter->translate(0, shiftY);
        QTransform const t = frame(sy, &p2);
        painter->setTransform(t, true);
        QRect const box(QPoint(int(p2.x()), int(p2.y() - inkShift)),
                        QSize(int(W / sx), int(H / sy)));
        painter->drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, glyph);
        painter->restore();
        painter->setFont(previous);
    }
    advanceCursor(origin, W);
    return result;
}

namespace {

// The hidden letters come from a generator of their own: drawing must never
// move the C library's generator, which question generation seeds and draws.
QString randomHiddenLetter()
{
    return QString(QChar(char16_t(u'A' + QRandomGenerator::global()->bounded(58))));
}

void setPenColor(DvPainter* painter, QColor const& c)
{
    QPen pen = painter->pen();
    pen.setColor(c);
    painter->setPen(pen);
}

// The letters of a text, a surrogate pair kept together as one letter.
QStringList lettersOf(QString const& text)
{
    QStringList out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out.append(text.mid(i, 2));
            ++i;
        } else {
            out.append(text.mid(i, 1));
        }
    }
    return out;
}

} // namespace

MTextSize appendWithHiddenCharsToPD(DvPainter* painter, QFont const& font, QString const& text,
                                    CPoint& origin, QColor visible, QColor hidden)
{
    MTextSize result;
    painter->save();
    QStringList const letters = lettersOf(text);
    if (letters.isEmpty()) {
        painter->restore();
        return result;
    }
    setPenColor(painter, visible);
    appendToPD(painter, font, letters.first(), origin, 0);
    for (qsizetype i = 1; i < letters.size(); ++i) {
        setPenColor(painter, hidden);
        result += appendToPD(painter, font, randomHiddenLetter(), origin, 0);
        setPenColor(painter, visible);
        appendToPD(painter, font, letters.at(i), origin, 0);
    }
    painter->restore();
    return result;
}

MTextSize appendWithHiddenCharsToPDRightAligned(DvPainter* painter, QFont const& font,
                                                QString const& text, CPoint& origin,
                                                QColor visible, QColor hidden)
{
    MTextSize result;
    painter->save();
    QStringList const letters = lettersOf(text);
    auto drawLeftOf = [&](QString const& s) {
        long const w = appendToPD(painter, font, s, origin, 1).width();
        origin.x -= int(w);
        MTextSize const size = appendToPD(painter, font, s, origin, 0);
        origin.x -= int(w);
        return size;
    };
    for (qsizetype i = letters.size() - 1; i >= 0; --i) {
        if (i < letters.size() - 1) {
            setPenColor(painter, hidden);
            result += drawLeftOf(randomHiddenLetter());
        }
        setPenColor(painter, visible);
        drawLeftOf(letters.at(i));
    }
    painter->restore();
    return result;
}

namespace {

double toInches(double v, QPageLayout::Unit unit)
{
    switch (unit) {
    case QPageLayout::Millimeter:
        return v / 25.4;
    case QPageLayout::Point:
        return v / 72.0;
    case QPageLayout::Inch:
        return v;
    case QPageLayout::Pica:
        return v / 6.0;
    case QPageLayout::Didot:
        return v * 0.376065 / 25.4;
    case QPageLayout::Cicero:
        return v * 12 * 0.376065 / 25.4;
    }
    return v;
}

} // namespace

bool isPrintingToFile(QPaintDevice* device)
{
    auto* printer = dynamic_cast<QPrinter*>(device);
    if (!printer)
        return false;
    bool toFile = false;
    if (printer->printerName().contains(QLatin1String("PDF"), Qt::CaseInsensitive)) {
        globalLog().add(MLogLevel_Information, "iptf2");
        toFile = true;
    }
    QPageLayout const layout = printer->pageLayout();
    QMarginsF const m = layout.minimumMargins();
    QPageLayout::Unit const u = layout.units();
    if (toInches(m.left(), u) < 0.05 && toInches(m.top(), u) < 0.05 &&
        toInches(m.right(), u) < 0.05 && toInches(m.bottom(), u) < 0.05) {
        globalLog().add(MLogLevel_Information, "iptf3");
        toFile = true;
    }
    if (printer->outputFormat() == QPrinter::PdfFormat) {
        globalLog().add(MLogLevel_Information, "iptf4");
        toFile = true;
    }
    if (!printer->outputFileName().isEmpty()) {
        globalLog().add(MLogLevel_Information, "iptf5");
        toFile = true;
    }
    return toFile;
}

bool isPrintingToFile(DvPainter* painter)
{
    if (painter->deviceKind() == 4) {
        globalLog().add(MLogLevel_Information, "iptf1");
        return true;
    }
    return isPrintingToFile(painter->device());
}

CString getCssColor(unsigned color)
{
    unsigned const r = color & 0xFF;
    unsigned const g = (color >> 8) & 0xFF;
    unsigned const b = (color >> 16) & 0xFF;
    CString s;
    if (r == 255 && g == 0 && b == 0)
        s = "red";
    else if (r % 17 == 0 && g % 17 == 0 && b % 17 == 0)
        s.Format("#%X%X%X", r / 17, g / 17, b / 17);
    else
        s.Format("#%02X%02X%02X", r, g, b);
    return s;
}
