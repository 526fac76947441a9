#include "output/painting/DvPainter.h"

#include <QGlyphRun>
#include <QImage>
#include <QRawFont>
#include <QLineF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPixmap>
#include <QPolygonF>
#include <QPrinter>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <QWidget>

#include <algorithm>

#include "output/painting/BundledFonts.h"
#include "output/painting/DvPaintSink.h"

#include "output/painting/DvPdfEmitter.h"

// ---------------------------------------------------------------------------
// DvTextMetrics

DvTextMetrics::DvTextMetrics(QFont const& font, bool device)
    : m_font(font), m_builtIn(dvFaceForFont(font), font.pixelSize()), m_device(device)
{
    m_ascent = m_builtIn.ascent();
    m_descent = m_builtIn.descent();
    if (device) {
        QRawFont const raw = dvRawFont(m_builtIn.face(), font.pixelSize());
        if (raw.isValid()) {
            m_ascent = qRound(raw.ascent());
            m_descent = qRound(raw.descent());
        }
    }
}

int DvTextMetrics::horizontalAdvance(QString const& text) const
{
    // Summed wide: a huge font size from a damaged file must not overflow.
    long long width = 0;
    int const size = m_font.pixelSize();
    for (DvTextRun const& run : dvTextRuns(m_font, text)) {
        if (run.face)
            width += DvFontMetrics(run.face, size).horizontalAdvance(run.text);
        else
            width += static_cast<long long>(run.text.toUcs4().size()) * dvMissingGlyphAdvance(size);
    }
    return static_cast<int>(std::clamp<long long>(width, INT_MIN, INT_MAX));
}

int DvTextMetrics::ascent() const
{
    return m_ascent;
}

int DvTextMetrics::descent() const
{
    return m_descent;
}

int DvTextMetrics::height() const
{
    return m_device ? m_ascent + m_descent : m_ascent + m_descent + 1;
}

QRect DvTextMetrics::boundingRect(QString const& text) const
{
    QRect box;
    int x = 0;
    int const size = m_font.pixelSize();
    for (DvTextRun const& run : dvTextRuns(m_font, text)) {
        if (run.face) {
            DvFontMetrics const m(run.face, size);
            QRect const r = m.boundingRect(run.text);
            if (!r.isNull())
                box = box.isNull() ? r.translated(x, 0) : box.united(r.translated(x, 0));
            x += m.horizontalAdvance(run.text);
        } else {
            int const w = int(run.text.toUcs4().size()) * dvMissingGlyphAdvance(size);
            QRect const r(x, -int(size * 0.65), w, int(size * 0.65));
            box = box.isNull() ? r : box.united(r);
            x += w;
        }
    }
    return box;
}

namespace {

// The font a writer draws a run in: the caller's own when it names the run's
// face, else the same font in the face's family.
QFont sinkFont(QFont const& font, DvFaceRecord const* face)
{
    if (DvFontMetrics::matchFace(font.family(), font.weight() > 500,
                                 font.style() != QFont::StyleNormal) == face)
        return font;
    QFont f(font);
    f.setFamily(QString::fromLatin1(face->family));
    return f;
}

} // namespace

// ---------------------------------------------------------------------------
// Construction

DvPainter::DvPainter(QPaintDevice* device)
{
    dvLoadBundledFonts();
    m_devicePainter = std::make_unique<QPainter>(device);
    m_active = m_devicePainter.get();
    m_state.window = QRect();
    m_state.viewport = QRect();
}

DvPainter::DvPainter(DvPaintSink* sink, int width, int height) : m_sink(sink)
{
    dvLoadBundledFonts();
    m_state.window = QRect(0, 0, width, height);
    m_state.viewport = QRect(0, 0, width, height);
}

DvPainter::DvPainter(MeasureTag)
{
    dvLoadBundledFonts();
    // An image, not a pixmap: measuring painters are made on the generation
    // threads too, where pixmaps must not be used.
    m_ownedDevice = std::make_unique<QImage>(5, 5, QImage::Format_ARGB32_Premultiplied);
    m_devicePainter = std::make_unique<QPainter>(m_ownedDevice.get());
    m_active = m_devicePainter.get();
}

DvPainter::~DvPainter()
{
    m_stack.clear();
    m_active = nullptr;
    // Ends painting on the device before an owned device goes away.
    m_devicePainter.reset();
    m_ownedDevice.reset();
}

QPaintDevice* DvPainter::device() const
{
    return m_active ? m_active->device() : nullptr;
}

// ---------------------------------------------------------------------------
// State

QPen DvPainter::pen() const
{
    return m_active ? m_active->pen() : m_state.pen;
}

QBrush DvPainter::brush() const
{
    return m_active ? m_active->brush() : m_state.brush;
}

QFont DvPainter::font() const
{
    return m_active ? m_active->font() : m_state.font;
}

void DvPainter::setPen(QPen const& pen)
{
    if (m_active)
        m_active->setPen(pen);
    else
        m_state.pen = pen;
}

void DvPainter::setPen(QColor const& color)
{
    setPen(QPen(color));
}

void DvPainter::setBrush(QBrush const& brush)
{
    if (m_active)
        m_active->setBrush(brush);
    else
        m_state.brush = brush;
}

void DvPainter::setBrush(Qt::BrushStyle style)
{
    if (m_active)
        m_active->setBrush(style);
    else
        m_state.brush = QBrush(style);
}

void DvPainter::setFont(QFont const& font)
{
    if (m_active)
        m_active->setFont(font);
    else
        m_state.font = font;
}

void DvPainter::setBackgroundMode(Qt::BGMode mode)
{
    if (m_active)
        m_active->setBackgroundMode(mode);
    else
        m_state.backgroundMode = mode;
}

Qt::BGMode DvPainter::backgroundMode() const
{
    return m_active ? m_active->backgroundMode() : Qt::BGMode(m_state.backgroundMode);
}

QRect DvPainter::window() const
{
    return m_active ? m_active->window() : m_state.window;
}

QRect DvPainter::viewport() const
{
    return m_active ? m_active->viewport() : m_state.viewport;
}

void DvPainter::setWindow(QRect const& r)
{
    if (m_active)
        m_active->setWindow(r);
    else
        m_state.window = r;
}

void DvPainter::setViewport(QRect const& r)
{
    if (m_active)
        m_active->setViewport(r);
    else
        m_state.viewport = r;
}

void DvPainter::translate(QPointF const& offset)
{
    translate(offset.x(), offset.y());
}

void DvPainter::translate(double dx, double dy)
{
    if (m_active)
        m_active->translate(dx, dy);
    else
        m_state.world.translate(dx, dy);
}

void DvPainter::scale(double sx, double sy)
{
    if (m_active)
        m_active->scale(sx, sy);
    else
        m_state.world.scale(sx, sy);
}

void DvPainter::rotate(double degrees)
{
    if (m_active)
        m_active->rotate(degrees);
    else
        m_state.world.rotate(degrees);
}

void DvPainter::setTransform(QTransform const& t, bool combine)
{
    if (m_active)
        m_active->setTransform(t, combine);
    else
        m_state.world = combine ? t * m_state.world : t;
}

QTransform DvPainter::transform() const
{
    return m_active ? m_active->transform() : m_state.world;
}

void DvPainter::resetTransform()
{
    if (m_active) {
        m_active->resetTransform();
        return;
    }
    m_state.world = QTransform();
    QRect const vp = m_state.viewport;
    m_state.window = QRect(QPoint(0, 0), QPoint(vp.right(), vp.bottom()));
    m_state.viewport = m_state.window;
}

QTransform DvPainter::combinedTransform() const
{
    if (m_active)
        return m_active->combinedTransform();
    QRect const& w = m_state.window;
    QRect const& v = m_state.viewport;
    if (w.width() == 0 || w.height() == 0)
        return m_state.world;
    double const sx = double(v.width()) / double(w.width());
    double const sy = double(v.height()) / double(w.height());
    double const dx = v.left() - w.left() * sx;
    double const dy = v.top() - w.top() * sy;
    return m_state.world * QTransform(sx, 0, 0, sy, dx, dy);
}

int DvPainter::logicalDpiX() const
{
    QPaintDevice* d = device();
    return d ? d->logicalDpiX() : 96;
}

int DvPainter::logicalDpiY() const
{
    QPaintDevice* d = device();
    return d ? d->logicalDpiY() : 96;
}

DvTextMetrics DvPainter::fontMetrics() const
{
    return DvTextMetrics(font(), m_active != nullptr);
}

int DvPainter::deviceKind() const
{
    if (m_active) {
        QPaintDevice* d = m_active->device();
        if (!d)
            return 0;
        if (dynamic_cast<QPdfWriter*>(d))
            return 4;
        if (dynamic_cast<QPrinter*>(d))
            return 5;
        if (dynamic_cast<QSvgGenerator*>(d))
            return 3;
        if (dynamic_cast<QImage*>(d) || dynamic_cast<QPixmap*>(d))
            return 2;
        if (dynamic_cast<QWidget*>(d))
            return 1;
        return 0;
    }
    if (dynamic_cast<DvPdfEmitter*>(m_sink))
        return 4;
    return 3;
}

bool DvPainter::newPage()
{
    if (m_active) {
        if (auto* paged = dynamic_cast<QPagedPaintDevice*>(m_active->device()))
            return paged->newPage();
        return false;
    }
    if (m_sink) {
        m_sink->newPage(*this);
        return true;
    }
    return false;
}

void DvPainter::save()
{
    if (m_active)
        m_active->save();
    else
        m_stack.append(m_state);
}

void DvPainter::restore()
{
    if (m_active)
        m_active->restore();
    else if (!m_stack.isEmpty())
        m_state = m_stack.takeLast();
}

// ---------------------------------------------------------------------------
// Drawing: the device painter first, then the sink.

void DvPainter::drawLine(QLineF const& line)
{
    if (m_active)
        m_active->drawLines(&line, 1);
    if (m_sink)
        m_sink->drawLine(*this, line);
}

void DvPainter::drawRect(QRectF const& rect)
{
    if (m_active)
        m_active->drawRects(&rect, 1);
    if (m_sink)
        m_sink->drawRect(*this, rect);
}

void DvPainter::drawRoundedRect(QRectF const& rect, double xRadius, double yRadius)
{
    if (m_active)
        m_active->drawRoundedRect(rect, xRadius, yRadius, Qt::AbsoluteSize);
    if (m_sink)
        m_sink->drawRoundedRect(*this, rect, xRadius, yRadius);
}

void DvPainter::fillRect(QRectF const& rect, QBrush const& brush)
{
    if (m_active)
        m_active->fillRect(rect, brush);
    if (m_sink)
        m_sink->fillRect(*this, rect, brush);
}

void DvPainter::drawEllipse(QRectF const& rect)
{
    if (m_active)
        m_active->drawEllipse(rect);
    if (m_sink)
        m_sink->drawEllipse(*this, rect);
}

void DvPainter::drawArc(QRectF const& rect, int startAngle, int spanAngle)
{
    if (m_active)
        m_active->drawArc(rect, startAngle, spanAngle);
    if (m_sink)
        m_sink->drawArc(*this, rect, startAngle, spanAngle);
}

void DvPainter::drawPolyline(QPointF const* points, int count)
{
    if (m_active)
        m_active->drawPolyline(points, count);
    if (m_sink) {
        QPolygonF poly;
        for (int i = 0; i < count; ++i)
            poly.append(points[i]);
        m_sink->drawPolyline(*this, poly);
    }
}

void DvPainter::drawPolygon(QPointF const* points, int count, Qt::FillRule rule)
{
    if (m_active)
        m_active->drawPolygon(points, count, rule);
    if (m_sink) {
        QPolygonF poly;
        for (int i = 0; i < count; ++i)
            poly.append(points[i]);
        m_sink->drawPolygon(*this, poly, int(rule));
    }
}

void DvPainter::drawPath(QPainterPath const& path)
{
    if (m_active)
        m_active->drawPath(path);
    if (m_sink)
        m_sink->drawPath(*this, path);
}

void DvPainter::fillPath(QPainterPath const& path, QBrush const& brush)
{
    if (m_active)
        m_active->fillPath(path, brush);
    if (m_sink)
        m_sink->fillPath(*this, path, brush);
}

void DvPainter::strokePath(QPainterPath const& path, QPen const& pen)
{
    if (m_active)
        m_active->strokePath(path, pen);
    if (m_sink)
        m_sink->strokePath(*this, path, pen);
}

void DvPainter::drawText(QPointF const& baselineStart, QString const& text)
{
    drawTextRuns(baselineStart, text);
}

void DvPainter::drawText(QRect const& rect, int flags, QString const& text)
{
    QList<DvTextRun> const runs = dvTextRuns(font(), text);
    // Text of one face reaches a sink as the rectangle call.
    if (m_sink && !m_active && runs.size() == 1 && runs.first().face) {
        QFont const callerFont = m_state.font;
        m_state.font = sinkFont(callerFont, runs.first().face);
        m_sink->drawTextRect(*this, QRectF(rect), flags, text);
        m_state.font = callerFont;
        return;
    }
    drawTextRuns(dvTextRectOrigin(*this, QRectF(rect), flags, text), text);
}

void DvPainter::drawTextRuns(QPointF const& baselineStart, QString const& text)
{
    QFont const callerFont = font();
    int const size = callerFont.pixelSize();
    double x = baselineStart.x();
    double const y = baselineStart.y();
    for (DvTextRun const& run : dvTextRuns(callerFont, text)) {
        if (!run.face) {
            // A character no bundled face has: a visible box, never a gap
            // or a glyph from some other font.
            int const w = dvMissingGlyphAdvance(size);
            for (uint c : run.text.toUcs4()) {
                dvReportMissingGlyph(c);
                save();
                QPen pen(this->pen().color());
                pen.setWidthF(std::max(1.0, size / 20.0));
                setPen(pen);
                setBrush(Qt::NoBrush);
                drawRect(QRectF(x + w * 0.1, y - size * 0.65, w * 0.8, size * 0.65));
                restore();
                x += w;
            }
            continue;
        }
        DvFontMetrics const metrics(run.face, size);
        if (m_active) {
            QRawFont const raw = dynamic_cast<QPagedPaintDevice*>(m_active->device())
                ? dvEmbeddableRawFont(run.face, size)
                : dvRawFont(run.face, size);
            QList<DvFontMetrics::ShapedGlyph> const glyphs = metrics.shape(run.text);
            if (raw.isValid() && !glyphs.isEmpty()) {
                QList<quint32> indexes;
                QList<QPointF> positions;
                double pos = 0;
                for (DvFontMetrics::ShapedGlyph const& g : glyphs) {
                    indexes.append(g.glyphIndex);
                    positions.append(QPointF(pos, 0));
                    pos += double(g.advance26_6) / 64.0;
                }
                QGlyphRun glyphRun;
                glyphRun.setRawFont(raw);
                glyphRun.setGlyphIndexes(indexes);
                glyphRun.setPositions(positions);
                m_active->drawGlyphRun(QPointF(x, y), glyphRun);
            }
        }
        if (m_sink) {
            m_state.font = sinkFont(callerFont, run.face);
            m_sink->drawTextPoint(*this, QPointF(x, y), run.text);
            m_state.font = callerFont;
        }
        x += metrics.horizontalAdvance(run.text);
    }
}

void DvPainter::drawImage(int x, int y, QImage const& image, int sx, int sy, int sw, int sh)
{
    if (m_active) {
        if (sx == 0 && sy == 0 && sw == -1 && sh == -1)
            m_active->drawImage(QPointF(x, y), image);
        else
            m_active->drawImage(QRectF(x, y, -1, -1), image, QRectF(sx, sy, sw, sh));
    }
    if (m_sink) {
        if (sw < 0)
            sw = image.width() - sx;
        if (sh < 0)
            sh = image.height() - sy;
        m_sink->drawImage(*this, QRectF(x, y, sw, sh), image, QRectF(sx, sy, sw, sh));
    }
}

void DvPainter::drawForeignSvg(QRectF const& rect, QByteArray const& svg, char const* stem)
{
    if (m_active) {
        QSvgRenderer renderer(svg);
        renderer.render(m_active, rect);
    }
    if (m_sink)
        m_sink->drawForeignSvg(*this, svg, rect, stem);
}

// ---------------------------------------------------------------------------

QPointF dvTextRectOrigin(DvPainter const& p, QRectF const& rect, int flags, QString const& text)
{
    DvTextMetrics const fm = p.fontMetrics();
    double const width = fm.horizontalAdvance(text);
    double const ascent = fm.ascent();
    double const descent = fm.descent();
    double x = rect.left();
    if (flags & Qt::AlignHCenter)
        x = rect.left() + (rect.width() - width) * 0.5;
    else if (flags & Qt::AlignRight)
        x = rect.left() + rect.width() - width;
    double y;
    if (flags & Qt::AlignVCenter)
        y = rect.top() + (rect.height() - fm.height()) * 0.5 + ascent;
    else if (flags & Qt::AlignBottom)
        y = rect.top() + rect.height() - descent;
    else
        y = rect.top() + ascent;
    return QPointF(x, y);
}
