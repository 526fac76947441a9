// DvSvgEmitter: the paint sink that writes one SVG 1.1 document as text.
// begin(), then a DvPainter on the emitter draws, then endCropped() returns
// the document cropped to what was drawn. Coordinates are written after the
// painter's combined transform (output units); a few elements keep the
// caller's coordinates under a transform attribute.
#pragma once

#include <QByteArray>
#include <QList>
#include <QRectF>
#include <QString>
#include <QTransform>

#include "output/painting/DvPaintSink.h"

class QColor;
class QFont;

class DvSvgEmitter : public DvPaintSink
{
public:
    // The painter's combined transform and what the writers need of it.
    struct Ctm
    {
        QTransform transform;
        bool axisAligned = true; // no rotation or shear
        bool uniform = true;     // axis-aligned, same positive scale on both axes
        double scale = 1;        // applied to pen widths
    };

    DvSvgEmitter() = default;
    ~DvSvgEmitter() override;

    void begin(int width, int height);
    // Cropped to what was drawn, widened by margin on every side.
    QByteArray endCropped(double margin) const;
    // At the size given to begin.
    QByteArray end() const;
    QByteArray endBoxed(QRectF const& viewBox, double width, double height) const;

    void newPage(DvPainter const& p) override;
    void drawLine(DvPainter const& p, QLineF const& line) override;
    void drawRect(DvPainter const& p, QRectF const& rect) override;
    void drawRoundedRect(DvPainter const& p, QRectF const& rect, double xRadius, double yRadius) override;
    void fillRect(DvPainter const& p, QRectF const& rect, QBrush const& brush) override;
    void drawEllipse(DvPainter const& p, QRectF const& rect) override;
    void drawArc(DvPainter const& p, QRectF const& rect, int startAngle, int spanAngle) override;
    void drawPolyline(DvPainter const& p, QPolygonF const& points) override;
    void drawPolygon(DvPainter const& p, QPolygonF const& points, int fillRule) override;
    void drawPath(DvPainter const& p, QPainterPath const& path) override;
    void fillPath(DvPainter const& p, QPainterPath const& path, QBrush const& brush) override;
    void strokePath(DvPainter const& p, QPainterPath const& path, QPen const& pen) override;
    void drawTextPoint(DvPainter const& p, QPointF const& baselineStart, QString const& text) override;
    void drawTextRect(DvPainter const& p, QRectF const& rect, int flags, QString const& text) override;
    void drawImage(DvPainter const& p, QRectF const& target, QImage const& image, QRectF const& source) override;
    void drawForeignSvg(DvPainter const& p, QByteArray const& svg, QRectF const& rect, char const* stem) override;

    // Fragment writers
    static QString fmt(double value); // at most two decimals
    static QString escapeText(QString const& text);
    static QString colorAttr(char const* name, char const* opacityName, QColor const& color);
    static QString matrixAttr(QTransform const& t);
    QString strokeAttrs(QPen const& pen, double scale) const;
    static QString fillAttr(QBrush const& brush);
    static QString fontAttrs(QFont const& font, double size);
    static QString pathData(QPainterPath const& path, QTransform const& t);
    static QRectF mapPoints(QTransform const& t, QPolygonF const& polygon, QList<QString>& out);
    Ctm ctm(DvPainter const& p) const;

    void add(QString const& line);
    void grow(QRectF const& box, double strokeWidth);
    void shape(QString const& head, QPen const& pen, QBrush const& brush, double scale, QRectF const& box,
        QString const& extra);

    QString const& body() const { return m_body; }
    QRectF bounds() const { return m_bounds; }

private:
    class Operation;
    QByteArray document(QString const& width, QString const& height, QString const& viewBox) const;

    QString m_body;
    QRectF m_bounds;
    int m_width = 0;
    int m_height = 0;
    int m_foreignCount = 0;
    int m_gradientCount = 0;

    // One drawing call's lines and boxes, kept back until the call has
    // checked that every number it wrote is finite.
    int m_depth = 0;
    QList<QString> m_pendingLines;
    QList<QPair<QRectF, double>> m_pendingGrowth;
};

// A number with at most six decimals (matrix entries, text position, font size).
QString fmtHi(double value);
