// Reads SVG path data (every command, arcs as cubic curves) into a
// QPainterPath, and finds the path elements of a clip-art source.
#include <QByteArray>
#include <QPainterPath>

#include <cmath>
#include <cstring>

#include "output/painting/DvSvgAssets.h"

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

struct Scanner
{
    char const* p;
    char const* end;

    bool atEnd() const { return p >= end; }
    void skipSpace()
    {
        while (p < end && isSpace(*p))
            ++p;
    }
    // White space, at most one comma, white space.
    void skipSeparator()
    {
        skipSpace();
        if (p < end && *p == ',') {
            ++p;
            skipSpace();
        }
    }

    bool number(double& out)
    {
        skipSeparator();
        char const* const start = p;
        bool negative = false;
        if (p < end && (*p == '-' || *p == '+')) {
            negative = *p == '-';
            ++p;
        }
        double value = 0;
        int digits = 0;
        long long fraction = 0;
        while (p < end && isDigit(*p)) {
            value = value * 10 + (*p - '0');
            ++digits;
            ++p;
        }
        if (p < end && *p == '.') {
            ++p;
            while (p < end && isDigit(*p)) {
                value = value * 10 + (*p - '0');
                ++digits;
                ++fraction;
                ++p;
            }
        }
        if (digits == 0) {
            p = start;
            return false;
        }
        long long exponent = 0;
        if (p < end && (*p == 'e' || *p == 'E')) {
            char const* q = p + 1;
            bool negativeExponent = false;
            if (q < end && (*q == '+' || *q == '-')) {
                negativeExponent = *q == '-';
                ++q;
            }
            if (q < end && isDigit(*q)) {
                while (q < end && isDigit(*q)) {
                    if (exponent < 1000000000LL) // beyond any double's range
                        exponent = exponent * 10 + (*q - '0');
                    ++q;
                }
                if (negativeExponent)
                    exponent = -exponent;
                p = q;
            }
        }
        // A power of ten one step at a time; the loops stop once the value
        // can't change any more (zero or infinite).
        for (long long k = exponent - fraction; k > 0 && value != 0 && std::isfinite(value); --k)
            value *= 10;
        for (long long k = exponent - fraction; k < 0 && value != 0; ++k)
            value /= 10;
        out = negative ? -value : value;
        return std::isfinite(out);
    }

    bool flag(bool& out)
    {
        skipSeparator();
        if (p < end && (*p == '0' || *p == '1')) {
            out = *p == '1';
            ++p;
            return true;
        }
        return false;
    }

    bool point(QPointF& out)
    {
        double x = 0;
        double y = 0;
        if (!number(x) || !number(y))
            return false;
        out = QPointF(x, y);
        return true;
    }
};

// The elliptical arc from (x0, y0) to (x, y) as cubic curves, by the
// endpoint-to-centre conversion of the SVG specification.
bool arcToCubics(QPainterPath& path, double x0, double y0, double rx, double ry, double angleDegrees,
    bool largeArc, bool sweep, double x, double y)
{
    if (x0 == x && y0 == y)
        return true;
    if (rx == 0 || ry == 0) {
        path.lineTo(x, y);
        return true;
    }
    rx = std::fabs(rx);
    ry = std::fabs(ry);
    double const phi = angleDegrees * 0.017453292519943295;
    double const cosPhi = std::cos(phi);
    double const sinPhi = std::sin(phi);
    double const dx = (x0 - x) / 2;
    double const dy = (y0 - y) / 2;
    double const x1 = cosPhi * dx + sinPhi * dy;
    double const y1 = -sinPhi * dx + cosPhi * dy;

    double const lambda = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
    if (lambda > 1) {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }
    double const rx2 = rx * rx;
    double const ry2 = ry * ry;
    double const denominator = rx2 * y1 * y1 + ry2 * x1 * x1;
    double c = 0;
    if (denominator != 0)
        c = std::sqrt(std::max(0.0, rx2 * ry2 - rx2 * y1 * y1 - ry2 * x1 * x1) / denominator);
    if (largeArc == sweep)
        c = -c;
    double const cx1 = c * rx * y1 / ry;
    double const cy1 = -c * ry * x1 / rx;
    double const cx = cosPhi * cx1 - sinPhi * cy1 + (x0 + x) / 2;
    double const cy = sinPhi * cx1 + cosPhi * cy1 + (y0 + y) / 2;

    auto angle = [](double ux, double uy, double vx, double vy) {
        double const norm = std::sqrt(ux * ux + uy * uy) * std::sqrt(vx * vx + vy * vy);
        double cosine = norm == 0 ? 0 : (ux * vx + uy * vy) / norm;
        cosine = std::clamp(cosine, -1.0, 1.0);
        double const a = std::acos(cosine);
        return ux * vy - uy * vx < 0 ? -a : a;
    };
    double const ux = (x1 - cx1) / rx;
    double const uy = (y1 - cy1) / ry;
    double const vx = (-x1 - cx1) / rx;
    double const vy = (-y1 - cy1) / ry;
    double const theta1 = angle(1, 0, ux, uy);
    double delta = angle(ux, uy, vx, vy);
    if (!sweep && delta > 0)
        delta -= 2 * M_PI;
    else if (sweep && delta < 0)
        delta += 2 * M_PI;
    if (!std::isfinite(theta1) || !std::isfinite(delta) || !std::isfinite(cx) || !std::isfinite(cy)
        || !std::isfinite(rx) || !std::isfinite(ry))
        return false;

    int const n = int(std::ceil(std::fabs(delta) / 1.5707963267958966));
    if (n < 1)
        return true;
    double const step = delta / n;
    double const t = 4.0 / 3.0 * std::tan(step / 4);
    auto pointAt = [&](double a) {
        return QPointF(cx + rx * std::cos(a) * cosPhi - ry * std::sin(a) * sinPhi,
            cy + rx * std::cos(a) * sinPhi + ry * std::sin(a) * cosPhi);
    };
    auto derivativeAt = [&](double a) {
        return QPointF(-rx * std::sin(a) * cosPhi - ry * std::cos(a) * sinPhi,
            -rx * std::sin(a) * sinPhi + ry * std::cos(a) * cosPhi);
    };
    double a = theta1;
    for (int i = 0; i < n; ++i) {
        double const b = a + step;
        QPointF const endPoint = i == n - 1 ? QPointF(x, y) : pointAt(b);
        path.cubicTo(pointAt(a) + t * derivativeAt(a), pointAt(b) - t * derivativeAt(b), endPoint);
        a = b;
    }
    return true;
}

} // namespace

bool dvParseSvgPathData(char const* data, int length, QPainterPath& path)
{
    if (!data || length <= 0)
        return false;
    path.setFillRule(Qt::WindingFill);
    Scanner s{data, data + length};
    s.skipSpace();
    if (s.atEnd())
        return false;

    QPointF current(0, 0);
    QPointF subpathStart(0, 0);
    QPointF lastControl(0, 0);
    bool moved = false;
    char previous = 0;
    for (;;) {
        s.skipSpace();
        if (s.atEnd())
            return moved && !path.isEmpty();
        char const c = *s.p;
        char command = 0;
        if (isDigit(c) || c == '+' || c == '-' || c == '.') {
            if (previous == 0 || previous == 'Z' || previous == 'z')
                return false;
            command = previous == 'M' ? 'L' : previous == 'm' ? 'l' : previous;
        } else {
            command = c;
            ++s.p;
        }
        if (!moved && command != 'M' && command != 'm')
            return false;
        bool const relative = command >= 'a' && command <= 'z' && moved;
        QPointF const origin = relative ? current : QPointF(0, 0);

        switch (command) {
        case 'M':
        case 'm': {
            QPointF p;
            if (!s.point(p))
                return false;
            current = subpathStart = origin + p;
            path.moveTo(current);
            moved = true;
            break;
        }
        case 'L':
        case 'l': {
            QPointF p;
            if (!s.point(p))
                return false;
            current = origin + p;
            path.lineTo(current);
            break;
        }
        case 'H':
        case 'h': {
            double x = 0;
            if (!s.number(x))
                return false;
            current.setX(origin.x() + x);
            path.lineTo(current);
            break;
        }
        case 'V':
        case 'v': {
            double y = 0;
            if (!s.number(y))
                return false;
            current.setY(origin.y() + y);
            path.lineTo(current);
            break;
        }
        case 'C':
        case 'c': {
            QPointF c1, c2, e;
            if (!s.point(c1) || !s.point(c2) || !s.point(e))
                return false;
            path.cubicTo(origin + c1, origin + c2, origin + e);
            lastControl = origin + c2;
            current = origin + e;
            break;
        }
        case 'S':
        case 's': {
            QPointF c2, e;
            if (!s.point(c2) || !s.point(e))
                return false;
            bool const smooth = previous == 'C' || previous == 'c' || previous == 'S' || previous == 's';
            QPointF const c1 = smooth ? 2 * current - lastControl : current;
            path.cubicTo(c1, origin + c2, origin + e);
            lastControl = origin + c2;
            current = origin + e;
            break;
        }
        case 'Q':
        case 'q': {
            QPointF q, e;
            if (!s.point(q) || !s.point(e))
                return false;
            q += origin;
            e += origin;
            path.cubicTo(current + 2.0 / 3.0 * (q - current), e + 2.0 / 3.0 * (q - e), e);
            lastControl = q;
            current = e;
            break;
        }
        case 'T':
        case 't': {
            QPointF e;
            if (!s.point(e))
                return false;
            e += origin;
            bool const smooth = previous == 'Q' || previous == 'q' || previous == 'T' || previous == 't';
            QPointF const q = smooth ? 2 * current - lastControl : current;
            path.cubicTo(current + 2.0 / 3.0 * (q - current), e + 2.0 / 3.0 * (q - e), e);
            lastControl = q;
            current = e;
            break;
        }
        case 'A':
        case 'a': {
            double rx = 0, ry = 0, rotation = 0;
            bool large = false, sweep = false;
            QPointF e;
            if (!s.number(rx) || !s.number(ry) || !s.number(rotation) || !s.flag(large) || !s.flag(sweep)
                || !s.point(e))
                return false;
            e += origin;
            if (!arcToCubics(path, current.x(), current.y(), rx, ry, rotation, large, sweep, e.x(), e.y()))
                return false;
            current = e;
            break;
        }
        case 'Z':
        case 'z':
            path.closeSubpath();
            current = subpathStart;
            break;
        default:
            return false;
        }
        previous = command;
    }
}

bool dvSvgPathFromSvgSource(QByteArray const& svg, QPainterPath& path)
{
    qsizetype const size = svg.size();
    if (size < 5)
        return false;
    char const* const bytes = svg.constData();
    bool found = false;
    qsizetype position = 0;
    for (;;) {
        qsizetype const tag = svg.indexOf("<path", position);
        if (tag < 0)
            return found;
        qsizetype const close = svg.indexOf('>', tag + 1);
        if (close < 0 || close - tag < 8)
            return false;

        // A blank, then d = and a quote.
        qsizetype valueStart = -1;
        char quote = 0;
        for (qsizetype i = tag + 5; i + 1 < close && valueStart < 0; ++i) {
            if (!isSpace(bytes[i]) || bytes[i + 1] != 'd')
                continue;
            qsizetype j = i + 2;
            while (j < close && isSpace(bytes[j]))
                ++j;
            if (j >= close || bytes[j] != '=')
                continue;
            ++j;
            while (j < close && isSpace(bytes[j]))
                ++j;
            if (j < close && (bytes[j] == '"' || bytes[j] == '\'')) {
                quote = bytes[j];
                valueStart = j + 1;
            }
        }
        if (valueStart < 0)
            return false;
        qsizetype const valueEnd = svg.indexOf(quote, valueStart);
        if (valueEnd < 0 || valueEnd > close)
            return false;
        if (!dvParseSvgPathData(bytes + valueStart, int(valueEnd - valueStart), path))
            return false;
        found = true;
        if (size - (close + 1) < 5)
            return true;
        position = close + 1;
    }
}

DvSvgAsset const* dv_svgAssetForStem(char const* stem)
{
    if (!stem)
        return nullptr;
    for (int i = 0; i < dv_SvgAssetCount; ++i) {
        if (std::strcmp(dv_SvgAssets[i].stem, stem) == 0)
            return &dv_SvgAssets[i];
    }
    return nullptr;
}

unsigned char const* dv_uiIconBytes(char const*, int* length)
{
    if (length)
        *length = 0;
    return nullptr;
}
