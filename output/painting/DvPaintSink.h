// The receiver of vector drawing: the program's own SVG and PDF writers.
// A painter without a device forwards every drawing call here together with
// itself, and the sink reads pen, brush, font, combined transform and font
// metrics from that painter at the moment of the call. Coordinates are in the
// painter's user coordinates, before the combined transform.
#pragma once

class DvPainter;
class QByteArray;
class QBrush;
class QImage;
class QLineF;
class QPainterPath;
class QPen;
class QPointF;
class QPolygonF;
class QRectF;
class QString;

class DvPaintSink
{
public:
    virtual ~DvPaintSink() = default;

    // Ends the current page and starts a new one.
    virtual void newPage(DvPainter const& p) = 0;
    virtual void drawLine(DvPainter const& p, QLineF const& line) = 0;
    virtual void drawRect(DvPainter const& p, QRectF const& rect) = 0;
    // Radii in user units.
    virtual void drawRoundedRect(DvPainter const& p, QRectF const& rect, double xRadius,
                                 double yRadius) = 0;
    virtual void fillRect(DvPainter const& p, QRectF const& rect, QBrush const& brush) = 0;
    virtual void drawEllipse(DvPainter const& p, QRectF const& rect) = 0;
    // Angles in 1/16 degree.
    virtual void drawArc(DvPainter const& p, QRectF const& rect, int startAngle, int spanAngle) = 0;
    virtual void drawPolyline(DvPainter const& p, QPolygonF const& points) = 0;
    // fillRule: 0 odd-even, 1 winding (Qt::FillRule).
    virtual void drawPolygon(DvPainter const& p, QPolygonF const& points, int fillRule) = 0;
    virtual void drawPath(DvPainter const& p, QPainterPath const& path) = 0;
    virtual void fillPath(DvPainter const& p, QPainterPath const& path, QBrush const& brush) = 0;
    virtual void strokePath(DvPainter const& p, QPainterPath const& path, QPen const& pen) = 0;
    // One line of text whose baseline starts at the point.
    virtual void drawTextPoint(DvPainter const& p, QPointF const& baselineStart,
                               QString const& text) = 0;
    // One line of text placed in the rectangle by Qt alignment flags; see
    // dvTextRectOrigin for the placement both writers use.
    virtual void drawTextRect(DvPainter const& p, QRectF const& rect, int flags,
                              QString const& text) = 0;
    virtual void drawImage(DvPainter const& p, QRectF const& target, QImage const& image,
                           QRectF const& source) = 0;
    // A complete SVG document (clip art); stem names its asset, or is null.
    virtual void drawForeignSvg(DvPainter const& p, QByteArray const& svg, QRectF const& rect,
                                char const* stem) = 0;
};

// Where drawTextRect puts the baseline start of the text, from the painter's
// font metrics: horizontally by AlignHCenter, AlignRight or else the left
// edge; vertically by AlignVCenter, AlignBottom or else one ascent below the
// top.
QPointF dvTextRectOrigin(DvPainter const& p, QRectF const& rect, int flags, QString const& text);
