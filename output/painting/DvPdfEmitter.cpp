// The PDF writer's pages: drawing calls become content-stream operators,
// and the fonts, images, forms and alpha states they name are collected.
#include "output/painting/DvPdfEmitter.h"

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

#include <cmath>

#include "foundation/MLogFile.h"
#include "output/painting/DvFontMetrics.h"
#include "output/painting/DvPainter.h"
#include "output/painting/DvSvgAssets.h"

namespace {

// Numbers that were not finite since the last group was written; a group
// holding one is dropped, so that no "nan" reaches the file.
thread_local int t_badNumbers = 0;

QByteArray trimmedNumber(double value, int decimals)
{
    if (!std::isfinite(value)) {
        ++t_badNumbers;
        return QByteArray("0");
    }
    QByteArray s = QByteArray::number(value, 'f', decimals);
    while (s.endsWith('0'))
        s.chop(1);
    if (s.endsWith('.'))
        s.chop(1);
    if (s == "-0")
        s = "0";
    return s;
}

bool sameCoordinate(double a, double b)
{
    return std::fabs(a - b) * 1e12 <= std::min(std::fabs(a), std::fabs(b));
}

QByteArray point(double x, double y, char const* op)
{
    return DvPdfEmitter::num(x) + ' ' + DvPdfEmitter::num(y) + ' ' + op + '\n';
}

QByteArray polylineOps(QPolygonF const& points)
{
    QByteArray ops;
    for (qsizetype i = 0; i < points.size(); ++i)
        ops += point(points.at(i).x(), points.at(i).y(), i == 0 ? "m" : "l");
    return ops;
}

QByteArray rectOps(QRectF const& r)
{
    return DvPdfEmitter::num(r.x()) + ' ' + DvPdfEmitter::num(r.y()) + ' ' + DvPdfEmitter::num(r.width()) + ' '
        + DvPdfEmitter::num(r.height()) + " re\n";
}

double transformScale(QTransform const& t)
{
    return std::sqrt(std::fabs(t.determinant()));
}

} // namespace

DvPdfEmitter::~DvPdfEmitter() = default;

// ---------------------------------------------------------------- document and pages

void DvPdfEmitter::beginDocument()
{
    m_alphaStates.clear();
    m_pages.clear();
    m_faces.clear();
    m_faceGlyphs.clear();
    m_images.clear();
    m_forms.clear();
    m_openPage = -1;
}

void DvPdfEmitter::beginPage(int width, int height, double offsetX, double offsetY)
{
    if (!std::isfinite(offsetX) || !std::isfinite(offsetY)) {
        globalLog().add(MLogLevel_Warning, "PDF writer: a page offset that is not a finite number became 0");
        offsetX = std::isfinite(offsetX) ? offsetX : 0;
        offsetY = std::isfinite(offsetY) ? offsetY : 0;
    }
    endPage(); // a page left open would keep its graphics state unbalanced
    Page page;
    page.width = width;
    page.height = height;
    page.offsetX = offsetX;
    page.offsetY = offsetY;
    page.content = "q 0.75 0 0 -0.75 " + num(offsetX * 0.75) + ' ' + num((height - offsetY) * 0.75) + " cm\n";
    m_pages.append(page);
    m_openPage = int(m_pages.size()) - 1;
}

void DvPdfEmitter::endPage()
{
    if (m_openPage < 0)
        return;
    m_pages[m_openPage].content += "Q\n";
    m_openPage = -1;
}

void DvPdfEmitter::newPage(DvPainter const&)
{
    if (m_openPage < 0)
        return;
    Page const current = m_pages.at(m_openPage);
    endPage();
    beginPage(current.width, current.height, current.offsetX, current.offsetY);
}

void DvPdfEmitter::append(QByteArray const& group)
{
    int const bad = t_badNumbers;
    t_badNumbers = 0;
    if (m_openPage < 0)
        return;
    if (bad > 0) {
        globalLog().add(MLogLevel_Warning,
            "PDF writer: a drawing call with a coordinate that is not a finite number was left out");
        return;
    }
    m_pages[m_openPage].content += group;
}

// ---------------------------------------------------------------- builders

QByteArray DvPdfEmitter::num(double value)
{
    return trimmedNumber(value, 4);
}

QByteArray DvPdfEmitter::numHi(double value)
{
    return trimmedNumber(value, 8);
}

QByteArray DvPdfEmitter::matrixOp(QTransform const& t)
{
    return numHi(t.m11()) + ' ' + numHi(t.m12()) + ' ' + numHi(t.m21()) + ' ' + numHi(t.m22()) + ' '
        + numHi(t.dx()) + ' ' + numHi(t.dy()) + " cm\n";
}

QByteArray DvPdfEmitter::strokeState(QPen const& pen, double scale)
{
    QColor const c = pen.color();
    QByteArray out = num(c.redF()) + ' ' + num(c.greenF()) + ' ' + num(c.blueF()) + " RG\n";
    double w = pen.width();
    if (w == 0)
        w = scale > 1e-9 ? 1 / scale : 1;
    out += num(w) + " w\n";
    out += pen.capStyle() == Qt::RoundCap ? "1 J\n" : pen.capStyle() == Qt::SquareCap ? "2 J\n" : "0 J\n";
    out += pen.joinStyle() == Qt::RoundJoin ? "1 j\n" : pen.joinStyle() == Qt::BevelJoin ? "2 j\n" : "0 j\n";
    if (pen.style() != Qt::SolidLine && pen.style() != Qt::NoPen) {
        QList<QByteArray> lengths;
        for (double d : pen.dashPattern())
            lengths.append(num(d * w));
        if (!lengths.isEmpty())
            out += '[' + lengths.join(' ') + "] 0 d\n";
    }
    return out;
}

QByteArray DvPdfEmitter::fillState(QColor const& color)
{
    return num(color.redF()) + ' ' + num(color.greenF()) + ' ' + num(color.blueF()) + " rg\n";
}

QByteArray DvPdfEmitter::alphaState(QColor const& stroke, QColor const& fill)
{
    if (stroke.alpha() == 255 && fill.alpha() == 255)
        return QByteArray();
    QPair<int, int> const pair(stroke.alpha(), fill.alpha());
    qsizetype index = m_alphaStates.indexOf(pair);
    if (index < 0) {
        m_alphaStates.append(pair);
        index = m_alphaStates.size() - 1;
    }
    return "/GS" + QByteArray::number(index) + " gs\n";
}

QByteArray DvPdfEmitter::pathOps(QPainterPath const& path)
{
    QByteArray ops;
    QPointF start;
    int const n = path.elementCount();
    for (int i = 0; i < n; ++i) {
        QPainterPath::Element const e = path.elementAt(i);
        if (e.isMoveTo()) {
            ops += point(e.x, e.y, "m");
            start = QPointF(e.x, e.y);
        } else if (e.isLineTo()) {
            bool const endsSubpath = i + 1 == n || path.elementAt(i + 1).isMoveTo();
            if (endsSubpath && sameCoordinate(e.x, start.x()) && sameCoordinate(e.y, start.y()))
                ops += "h\n";
            else
                ops += point(e.x, e.y, "l");
        } else if (e.isCurveTo()) {
            if (i + 2 >= n)
                break;
            QPainterPath::Element const c2 = path.elementAt(i + 1);
            QPainterPath::Element const end = path.elementAt(i + 2);
            ops += num(e.x) + ' ' + num(e.y) + ' ' + num(c2.x) + ' ' + num(c2.y) + ' ' + num(end.x) + ' '
                + num(end.y) + " c\n";
            i += 2;
        }
    }
    return ops;
}

int DvPdfEmitter::faceIndex(DvFaceRecord const* face)
{
    qsizetype const index = m_faces.indexOf(face);
    if (index >= 0)
        return int(index);
    m_faces.append(face);
    m_faceGlyphs.append(QList<int>());
    return int(m_faces.size()) - 1;
}

int DvPdfEmitter::addImage(QImage const& image)
{
    PdfImage record;
    record.width = image.width();
    record.height = image.height();
    // Translucent pixels keep their alpha in a soft mask: dropping it would
    // turn a transparent background into a black box.
    bool translucent = false;
    QImage const argb = image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_ARGB32) : QImage();
    if (!argb.isNull()) {
        for (int y = 0; y < argb.height() && !translucent; ++y) {
            auto const* line = reinterpret_cast<QRgb const*>(argb.constScanLine(y));
            for (int x = 0; x < argb.width(); ++x) {
                if (qAlpha(line[x]) != 255) {
                    translucent = true;
                    break;
                }
            }
        }
    }
    if (translucent) {
        record.rgb.reserve(qsizetype(record.width) * record.height * 3);
        record.alpha.reserve(qsizetype(record.width) * record.height);
        for (int y = 0; y < argb.height(); ++y) {
            auto const* line = reinterpret_cast<QRgb const*>(argb.constScanLine(y));
            for (int x = 0; x < argb.width(); ++x) {
                record.rgb.append(char(qRed(line[x])));
                record.rgb.append(char(qGreen(line[x])));
                record.rgb.append(char(qBlue(line[x])));
                record.alpha.append(char(qAlpha(line[x])));
            }
        }
    } else {
        QImage const rgb = image.convertToFormat(QImage::Format_RGB888);
        qsizetype const rowBytes = qsizetype(record.width) * 3;
        record.rgb.reserve(rowBytes * record.height);
        for (int y = 0; y < rgb.height(); ++y)
            record.rgb.append(reinterpret_cast<char const*>(rgb.constScanLine(y)), rowBytes);
    }
    m_images.append(record);
    return int(m_images.size()) - 1;
}

int DvPdfEmitter::assetFormId(DvSvgAsset const* asset)
{
    if (!asset)
        return -1;
    for (qsizetype i = 0; i < m_forms.size(); ++i) {
        if (m_forms.at(i).asset == asset)
            return int(i);
    }
    QPainterPath path;
    if (!dvSvgPathFromSvgSource(QByteArray(asset->svg, asset->size), path))
        return -1;
    PdfForm form;
    form.asset = asset;
    form.content = "0 0 0 rg\n" + pathOps(path) + (path.fillRule() == Qt::WindingFill ? "f\n" : "f*\n");
    form.minX = form.minY = 1e300;
    form.maxX = form.maxY = -1e300;
    for (int i = 0; i < path.elementCount(); ++i) {
        QPainterPath::Element const e = path.elementAt(i);
        form.minX = std::min(form.minX, e.x);
        form.minY = std::min(form.minY, e.y);
        form.maxX = std::max(form.maxX, e.x);
        form.maxY = std::max(form.maxY, e.y);
    }
    m_forms.append(form);
    return int(m_forms.size()) - 1;
}

// ---------------------------------------------------------------- writers

void DvPdfEmitter::emitShape(DvPainter const& p, QByteArray const& ops, QPen const& pen, QBrush const& brush,
    int fillRule)
{
    bool const hasPen = pen.style() != Qt::NoPen;
    bool const hasBrush = brush.style() != Qt::NoBrush;
    if (m_openPage < 0 || (!hasPen && !hasBrush)) {
        t_badNumbers = 0;
        return;
    }
    QTransform const t = p.combinedTransform();
    QByteArray group = "q\n" + matrixOp(t);
    QColor const black(0, 0, 0);
    group += alphaState(hasPen ? pen.color() : black, hasBrush ? brush.color() : black);
    if (hasPen)
        group += strokeState(pen, transformScale(t));
    if (hasBrush)
        group += fillState(brush.color());
    group += ops;
    QByteArray const star = fillRule == Qt::OddEvenFill ? "*" : "";
    if (hasPen && hasBrush)
        group += "B" + star + "\n";
    else if (hasBrush)
        group += "f" + star + "\n";
    else
        group += "S\n";
    group += "Q\n";
    append(group);
}

void DvPdfEmitter::emitText(DvPainter const& p, QPointF const& at, QString const& text)
{
    if (m_openPage < 0 || text.isEmpty())
        return;
    QFont const font = p.font();
    DvFontMetrics const metrics(font);
    DvFaceRecord const* face = metrics.face();
    int const size = font.pixelSize();
    if (!face || size <= 0)
        return;
    QList<DvFontMetrics::ShapedGlyph> const glyphs = metrics.shape(text);
    if (glyphs.isEmpty())
        return;

    t_badNumbers = 0;
    int const n = faceIndex(face);
    double const upem = face->unitsPerEm;
    QList<int> shown;
    QByteArray array = "[<";
    double residual = 0;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        DvFontMetrics::ShapedGlyph const& g = glyphs.at(i);
        shown.append(g.glyphIndex);
        array += QByteArray::number(g.glyphIndex, 16).rightJustified(4, '0');
        residual += g.advanceUnits * 1000.0 / upem - (double(g.advance26_6) / 64.0 / size) * 1000.0;
        if (i + 1 < glyphs.size() && std::fabs(residual) > 0.01) {
            double const t = std::trunc(residual * 10 + (residual < 0 ? -0.5 : 0.5)) / 10;
            array += "> " + num(t) + " <";
            residual -= t;
        }
    }
    array += ">] TJ\n";

    QColor const color = p.pen().color();
    QByteArray group = "q\n" + matrixOp(p.combinedTransform());
    group += alphaState(QColor(0, 0, 0), color);
    group += fillState(color);
    group += "BT\n/F" + QByteArray::number(n) + ' ' + num(size) + " Tf\n";
    group += "1 0 0 -1 " + num(at.x()) + ' ' + num(at.y()) + " Tm\n";
    group += array;
    group += "ET\nQ\n";
    bool const written = t_badNumbers == 0;
    append(group);
    if (written)
        m_faceGlyphs[n] += shown;
}

void DvPdfEmitter::emitImageOps(DvPainter const& p, QRectF const& rect, int imageIndex)
{
    QByteArray group = "q\n" + matrixOp(p.combinedTransform());
    group += num(rect.width()) + " 0 0 " + num(-rect.height()) + ' ' + num(rect.x()) + ' '
        + num(rect.y() + rect.height()) + " cm\n";
    group += "/Im" + QByteArray::number(imageIndex) + " Do\nQ\n";
    append(group);
}

// ---------------------------------------------------------------- drawing slots

void DvPdfEmitter::drawLine(DvPainter const& p, QLineF const& line)
{
    t_badNumbers = 0;
    emitShape(p, point(line.x1(), line.y1(), "m") + point(line.x2(), line.y2(), "l"), p.pen(), QBrush(Qt::NoBrush),
        Qt::WindingFill);
}

void DvPdfEmitter::drawRect(DvPainter const& p, QRectF const& rect)
{
    t_badNumbers = 0;
    emitShape(p, rectOps(rect), p.pen(), p.brush(), Qt::WindingFill);
}

void DvPdfEmitter::drawRoundedRect(DvPainter const& p, QRectF const& rect, double xRadius, double yRadius)
{
    t_badNumbers = 0;
    QPainterPath path;
    path.addRoundedRect(rect, xRadius, yRadius, Qt::AbsoluteSize);
    emitShape(p, pathOps(path), p.pen(), p.brush(), Qt::WindingFill);
}

void DvPdfEmitter::fillRect(DvPainter const& p, QRectF const& rect, QBrush const& brush)
{
    t_badNumbers = 0;
    emitShape(p, rectOps(rect), QPen(Qt::NoPen), brush, Qt::WindingFill);
}

void DvPdfEmitter::drawEllipse(DvPainter const& p, QRectF const& rect)
{
    t_badNumbers = 0;
    QPainterPath path;
    path.addEllipse(rect);
    emitShape(p, pathOps(path), p.pen(), p.brush(), Qt::WindingFill);
}

void DvPdfEmitter::drawArc(DvPainter const& p, QRectF const& rect, int startAngle, int spanAngle)
{
    t_badNumbers = 0;
    QPainterPath path;
    path.arcMoveTo(rect, startAngle / 16.0);
    path.arcTo(rect, startAngle / 16.0, spanAngle / 16.0);
    emitShape(p, pathOps(path), p.pen(), QBrush(Qt::NoBrush), Qt::WindingFill);
}

void DvPdfEmitter::drawPolyline(DvPainter const& p, QPolygonF const& points)
{
    t_badNumbers = 0;
    if (points.isEmpty())
        return;
    emitShape(p, polylineOps(points), p.pen(), QBrush(Qt::NoBrush), Qt::WindingFill);
}

void DvPdfEmitter::drawPolygon(DvPainter const& p, QPolygonF const& points, int fillRule)
{
    t_badNumbers = 0;
    // A close without a path is an error in the content stream.
    if (points.isEmpty())
        return;
    emitShape(p, polylineOps(points) + "h\n", p.pen(), p.brush(), fillRule);
}

void DvPdfEmitter::drawPath(DvPainter const& p, QPainterPath const& path)
{
    t_badNumbers = 0;
    emitShape(p, pathOps(path), p.pen(), p.brush(), path.fillRule());
}

void DvPdfEmitter::fillPath(DvPainter const& p, QPainterPath const& path, QBrush const& brush)
{
    t_badNumbers = 0;
    emitShape(p, pathOps(path), QPen(Qt::NoPen), brush, path.fillRule());
}

void DvPdfEmitter::strokePath(DvPainter const& p, QPainterPath const& path, QPen const& pen)
{
    t_badNumbers = 0;
    emitShape(p, pathOps(path), pen, QBrush(Qt::NoBrush), Qt::WindingFill);
}

void DvPdfEmitter::drawTextPoint(DvPainter const& p, QPointF const& baselineStart, QString const& text)
{
    emitText(p, baselineStart, text);
}

void DvPdfEmitter::drawTextRect(DvPainter const& p, QRectF const& rect, int flags, QString const& text)
{
    emitText(p, dvTextRectOrigin(p, rect, flags, text), text);
}

void DvPdfEmitter::drawImage(DvPainter const& p, QRectF const& target, QImage const& image, QRectF const& source)
{
    if (m_openPage < 0 || image.isNull())
        return;
    bool const whole = (source.width() == 0 && source.height() == 0)
        || source == QRectF(0, 0, image.width(), image.height());
    QImage picture = image;
    if (!whole) {
        double const x = std::round(source.x());
        double const y = std::round(source.y());
        double const w = std::round(source.width() + (source.x() - x) / 2);
        double const h = std::round(source.height() + (source.y() - y) / 2);
        if (!std::isfinite(x + y + w + h) || std::fabs(x) > 1e9 || std::fabs(y) > 1e9 || std::fabs(w) > 1e9
            || std::fabs(h) > 1e9)
            return;
        picture = image.copy(int(x), int(y), int(w), int(h));
        if (picture.isNull())
            return;
    }
    // The placement is checked before the image is kept.
    t_badNumbers = 0;
    matrixOp(p.combinedTransform());
    num(target.x() + target.y() + target.width() + target.height());
    if (t_badNumbers > 0) {
        append(QByteArray());
        return;
    }
    emitImageOps(p, target, addImage(picture));
}

void DvPdfEmitter::drawForeignSvg(DvPainter const& p, QByteArray const&, QRectF const& rect, char const* stem)
{
    if (m_openPage < 0 || !(rect.width() > 0) || !(rect.height() > 0) || !stem)
        return;
    DvSvgAsset const* asset = dv_svgAssetForStem(stem);
    if (!asset)
        return;
    int const id = assetFormId(asset);
    if (id < 0)
        return;
    t_badNumbers = 0;
    QByteArray group = "q\n" + matrixOp(p.combinedTransform());
    QRectF const own = asset->rect;
    if (own != rect && own.width() > 0 && own.height() > 0) {
        double const sx = rect.width() / own.width();
        double const sy = rect.height() / own.height();
        group += matrixOp(QTransform(sx, 0, 0, sy, rect.x() - own.x() * sx, rect.y() - own.y() * sy));
    }
    group += "/Fm" + QByteArray::number(id) + " Do\nQ\n";
    append(group);
}
