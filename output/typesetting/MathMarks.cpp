#include "output/typesetting/MathMarks.h"

#include <QFont>
#include <QPainterPath>
#include <QPointF>

#include <algorithm>
#include <cmath>

#include "foundation/CRect.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/LogicalUnits.h"
#include "output/typesetting/MTextSize.h"
#include "output/typesetting/TextOutput.h"
#include "output/typesetting/TypesetFonts.h"

namespace {

// tm for the distances: an overflow counts as 0.
int tmOrZero(QFont const* font)
{
    int const tm = getMFCtmHeight(font);
    return tm == -1 ? 0 : tm;
}

MTextSize measure(DvPainter* painter, QFont const& font, char const* text)
{
    CPoint origin(0, 0);
    return appendToPD(painter, font, QString::fromLatin1(text), origin, 1);
}

double radians(double degrees)
{
    return degrees * M_PI / 180.0;
}

// Direction of a ray in degrees, (-180, 180].
double direction(QPointF const& from, QPointF const& to)
{
    return std::atan2(to.y() - from.y(), to.x() - from.x()) * 180.0 / M_PI;
}

// The angle at a vertex between two rays: the non-negative difference of
// their directions, 0 to 180 degrees.
double angleAt(QPointF const& vertex, QPointF const& p, QPointF const& q)
{
    double d = std::fabs(direction(vertex, p) - direction(vertex, q));
    d = std::fmod(d, 360.0);
    return d > 180.0 ? 360.0 - d : d;
}

QPointF dir(double degrees)
{
    return QPointF(std::cos(radians(degrees)), std::sin(radians(degrees)));
}

double length(QPointF const& v)
{
    return std::sqrt(v.x() * v.x() + v.y() * v.y());
}

// The unit vector; a zero vector stays zero.
QPointF unit(QPointF const& v)
{
    double const n = length(v);
    return n == 0 ? QPointF(0, 0) : v / n;
}

} // namespace

int getMFCtmHeight(QFont const* font)
{
    return MulDiv(font->pixelSize(), isSymbolFont(*font) ? 293 : 274, 240);
}

int getLineHeight(QFont const* font)
{
    return tmOrZero(font) * 3 / 5;
}

int getSuperscriptOffset(QFont const* font)
{
    return tmOrZero(font) * 7 / 18;
}

int getFractionThickness(QFont const& font)
{
    return tmOrZero(&font) / 25;
}

int getNumeratorBottom(DvPainter* painter, QFont* font)
{
    return getLineHeight(font) - int(measure(painter, *font, " ").descent());
}

int getDenominatorTop(DvPainter* painter, QFont* font)
{
    return getLineHeight(font) - int(measure(painter, *font, " ").ascent());
}

int getExponentBottom(DvPainter* painter, QFont* font)
{
    QFont small(*font);
    small.setPixelSize(font->pixelSize() * 8 / 12);
    long const r = measure(painter, small, "Q").descent();
    long const h = measure(painter, getSymbolFont(font, false), "Q").height();
    return int(h - (r + getSuperscriptOffset(font)));
}

int getCommonDescent(DvPainter* painter, QFont* font)
{
    return int(measure(painter, *font, "x").descent());
}

int getRadicalWidth(DvPainter* painter, QFont* font)
{
    return int(measure(painter, *font, "m").width());
}

int getSubscriptTop(DvPainter* painter, QFont font)
{
    return int(measure(painter, font, "h").height() / 2);
}

int getLogSpacing(DvPainter* painter, QFont font)
{
    return int(measure(painter, font, "x").width() / 2);
}

QPen getFractionBarPen(DvPainter* painter, QFont& font)
{
    QPen pen(painter->pen().color());
    pen.setWidth(getFractionThickness(font));
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

QPen getFractionBarPen(DvPainter* painter, QFont* font)
{
    return getFractionBarPen(painter, *font);
}

void getRadicalMeasurements(int h, int w, CPoint& p1, CPoint& p2, CPoint& p3, CPoint& p4,
                            CPoint& p5)
{
    p1 = CPoint(0, 3 * h / 10);
    p2 = CPoint(w / 5, 4 * h / 10);
    p3 = CPoint(5 * w / 8, 0);
    p4 = CPoint(w, h);
    p5 = CPoint(15 * w / 20, 8 * h / 20);
}

void drawRadicalSign(DvPainter* painter, QFont* font, CPoint origin, int a, MTextSize radicand)
{
    double const t = getFractionThickness(*font);
    double const d = getCommonDescent(painter, font);
    double const W = radicand.width();
    double const H = radicand.height();
    double const xt = a + t / 2;

    QPointF const A(0.22 * a, 0.4 * H + d);
    QPointF const B(0.62 * a, 0.75 * d);
    double const alpha = angleAt(B, QPointF(xt, H), QPointF(B.x() + 1000, B.y()));
    double const ba = length(A - B);
    double const psi = std::asin(std::clamp(ba == 0 ? 1.0 : 1.5 * t / ba, -1.0, 1.0));
    double const beta = angleAt(B, A, QPointF(B.x() - 1000, B.y())) - psi * 180.0 / M_PI;

    QPointF const P1(-t / 2, A.y() - (A.x() + t / 2) / std::tan(radians(beta)));
    QPointF const P2 = P1 + t * dir(360 - beta);
    QPointF const P3 = P2 + (length(A - P1) - 1.5 * t) * unit(A - P1);
    QPointF const P5(xt - t / std::tan(radians(alpha)), H - t);
    QPointF const P6(W + a, H - t);
    QPointF const P7(W + a, H);
    QPointF const P8(xt - t / std::cos(radians(90 - alpha)), H);
    double const gamma = 180 - alpha - beta;
    QPointF const P9 = B + (1.5 * t / std::sin(radians(gamma))) * dir(alpha) +
                       (t / std::sin(radians(gamma))) * dir(180 - beta);

    QPointF const o(origin.x, origin.y);
    QPainterPath path;
    path.moveTo(A + o);
    for (QPointF const& p : {P1, P2, P3, B, P5, P6, P7, P8, P9})
        path.lineTo(p + o);
    path.closeSubpath();
    painter->fillPath(path, QBrush(painter->pen().color(), Qt::SolidPattern));
}

MTextSize PDPrintParen(DvPainter* painter, CPoint& origin, QFont* font, MTextSize const& content,
                       int open, int measureOnly)
{
    return appendToPDStretched(painter, font, QString::fromLatin1(open ? "(" : ")"), origin,
                               content, 1, measureOnly, 15, 0);
}

MTextSize drawAngledBracket(MTextSize const& content, bool open, DvPainter* painter,
                            CPoint& origin, QFont* font, int measureOnly)
{
    long const s = getSpaceWidth(painter, *font);
    MTextSize const R(s, content.height() + s / -2 + s / -6, s / -6 + content.descent());
    if (!measureOnly) {
        double const x = origin.x;
        double const y = origin.y;
        double const mid = y - R.descent() + R.height() * 0.5;
        QPointF pts[3];
        if (open) {
            pts[0] = QPointF(x + s, y - R.descent());
            pts[1] = QPointF(x + s / 10, mid);
            pts[2] = QPointF(x + s, y + R.ascent());
        } else {
            pts[0] = QPointF(x, y - R.descent());
            pts[1] = QPointF(x + s - s / 10, mid);
            pts[2] = QPointF(x, y + R.ascent());
        }
        QPen const previous = painter->pen();
        QPen pen(previous.color());
        pen.setWidth(int(s / 10));
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        painter->setPen(pen);
        painter->drawPolyline(pts, 3);
        painter->setPen(previous);
        origin.x += int(s);
    }
    return R;
}
