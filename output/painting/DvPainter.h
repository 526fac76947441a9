// DvPainter: the one drawing context of all printables, shapes and pages.
// It paints a Qt device through a QPainter of its own, forwards every drawing
// call to a vector sink, or only measures. With a device painter every call
// goes to that QPainter and the facade's own state is left alone; without one
// the facade keeps pen, brush, font, transform, window, viewport and a save
// stack itself and reports 96 dpi.
#pragma once

#include <QBrush>
#include <QFont>
#include <QList>
#include <QPen>
#include <QRect>
#include <QTransform>

#include <memory>

#include "output/painting/DvFontMetrics.h"

class DvPaintSink;
class QByteArray;
class QImage;
class QLineF;
class QPainter;
class QPainterPath;
class QPaintDevice;
class QPointF;
class QRectF;
class QString;

// Font metrics handed out by every painter: advances and ink from the
// bundled faces' records, each character measured in the bundled face that
// draws it (see dvTextRuns), so that layout is the same on every device and
// machine. A device painter takes the line's ascent and descent from the
// font program itself, as the platform does; a painter without a device
// from the records.
class DvTextMetrics
{
public:
    explicit DvTextMetrics(QFont const& font, bool device = false);

    int horizontalAdvance(QString const& text) const;
    int ascent() const;
    int descent() const;
    // ascent + descent + 1.
    int height() const;
    // The ink of the text as drawn, y down from the baseline.
    QRect boundingRect(QString const& text) const;

    bool usesBuiltInMetrics() const { return !m_device; }
    // The metrics of the face the font names.
    DvFontMetrics const& builtInMetrics() const { return m_builtIn; }

private:
    QFont m_font;
    DvFontMetrics m_builtIn;
    bool m_device = false;
    int m_ascent = 0;
    int m_descent = 0;
};

class DvPainter
{
public:
    struct MeasureTag
    {
    };

    struct State
    {
        QPen pen;
        QBrush brush;
        QFont font;
        qint32 backgroundMode = 0;
        QTransform world;
        QRect window;
        QRect viewport;
    };

    // Paints the device; the window and viewport are the device painter's.
    explicit DvPainter(QPaintDevice* device);
    // No device: the sink (may be null) receives the drawing; window and
    // viewport start as (0, 0, width, height).
    DvPainter(DvPaintSink* sink, int width, int height);
    // Paints a 5 x 5 image of its own and throws the result away.
    explicit DvPainter(MeasureTag);
    ~DvPainter();

    DvPainter(DvPainter const&) = delete;
    DvPainter& operator=(DvPainter const&) = delete;

    // The device painter while it paints a device, else null.
    QPainter* qpainter() const { return m_active; }
    // The device painted on, else null.
    QPaintDevice* device() const;
    DvPaintSink* sink() const { return m_sink; }

    QPen pen() const;
    QBrush brush() const;
    QFont font() const;
    void setPen(QPen const& pen);
    void setPen(QColor const& color);
    void setBrush(QBrush const& brush);
    void setBrush(Qt::BrushStyle style);
    void setFont(QFont const& font);
    void setBackgroundMode(Qt::BGMode mode);
    Qt::BGMode backgroundMode() const;

    QRect window() const;
    QRect viewport() const;
    void setWindow(QRect const& r);
    void setViewport(QRect const& r);

    void translate(QPointF const& offset);
    void translate(double dx, double dy);
    void scale(double sx, double sy);
    void rotate(double degrees);
    void setTransform(QTransform const& t, bool combine = false);
    QTransform transform() const;
    void resetTransform();
    // World transform combined with the window-to-viewport mapping.
    QTransform combinedTransform() const;

    int logicalDpiX() const;
    int logicalDpiY() const;
    DvTextMetrics fontMetrics() const;

    // 0 unknown or none, 1 widget, 2 image or pixmap, 3 SVG, 4 PDF, 5 printer.
    int deviceKind() const;
    bool newPage();

    void save();
    void restore();

    void drawLine(QLineF const& line);
    void drawRect(QRectF const& rect);
    void drawRoundedRect(QRectF const& rect, double xRadius, double yRadius);
    void fillRect(QRectF const& rect, QBrush const& brush);
    void drawEllipse(QRectF const& rect);
    void drawArc(QRectF const& rect, int startAngle, int spanAngle);
    void drawPolyline(QPointF const* points, int count);
    void drawPolygon(QPointF const* points, int count, Qt::FillRule rule = Qt::OddEvenFill);
    void drawPath(QPainterPath const& path);
    void fillPath(QPainterPath const& path, QBrush const& brush);
    void strokePath(QPainterPath const& path, QPen const& pen);
    void drawText(QPointF const& baselineStart, QString const& text);
    void drawText(QRect const& rect, int flags, QString const& text);
    // The source rectangle (sx, sy, sw, sh) of the image with its top-left at
    // (x, y); a negative sw or sh means to the image's edge.
    void drawImage(int x, int y, QImage const& image, int sx = 0, int sy = 0, int sw = -1,
                   int sh = -1);
    void drawForeignSvg(QRectF const& rect, QByteArray const& svg, char const* stem);

private:
    // Draws text run by run from the bundled faces.
    void drawTextRuns(QPointF const& baselineStart, QString const& text);

    std::unique_ptr<QPaintDevice> m_ownedDevice;
    std::unique_ptr<QPainter> m_devicePainter;
    QPainter* m_active = nullptr;
    DvPaintSink* m_sink = nullptr;
    State m_state;
    QList<State> m_stack;
};
