// A paint sink that records each call with what the painter held at the time.
#pragma once

#include <QBrush>
#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <QStringList>
#include <QVector>

#include "output/painting/DvPaintSink.h"
#include "output/painting/DvPainter.h"

struct SinkCall
{
    QString op;
    DvPainter const* painter = nullptr;
    QPen pen;
    QBrush brush;
    QFont font;
    QTransform transform;
    QRectF rect;
    QRectF source;
    QLineF line;
    QPointF point;
    QPolygonF polygon;
    QPainterPath path;
    QString text;
    int flags = 0;
    int a = 0;
    int b = 0;
    double x = 0;
    double y = 0;
    QImage image;
    QByteArray bytes;
    QBrush argBrush;
    QPen argPen;
    char const* stem = nullptr;
};

class RecordingSink : public DvPaintSink
{
public:
    QVector<SinkCall> calls;

    // The texts drawn, in order, and the pen colour of each.
    QStringList texts() const
    {
        QStringList out;
        for (SinkCall const& c : calls) {
            if (c.op == QLatin1String("drawTextPoint") || c.op == QLatin1String("drawTextRect"))
                out << c.text;
        }
        return out;
    }
    QList<QColor> textColors() const
    {
        QList<QColor> out;
        for (SinkCall const& c : calls) {
            if (c.op == QLatin1String("drawTextPoint") || c.op == QLatin1String("drawTextRect"))
                out << c.pen.color();
        }
        return out;
    }

    SinkCall& add(DvPainter const& p, char const* op)
    {
        SinkCall c;
        c.op = QString::fromLatin1(op);
        c.painter = &p;
        c.pen = p.pen();
        c.brush = p.brush();
        c.font = p.font();
        c.transform = p.combinedTransform();
        calls.append(c);
        return calls.last();
    }
    int count(char const* op) const
    {
        int n = 0;
        for (SinkCall const& c : calls)
            n += c.op == QLatin1String(op);
        return n;
    }

    void newPage(DvPainter const& p) override { add(p, "newPage"); }
    void drawLine(DvPainter const& p, QLineF const& line) override { add(p, "drawLine").line = line; }
    void drawRect(DvPainter const& p, QRectF const& rect) override { add(p, "drawRect").rect = rect; }
    void drawRoundedRect(DvPainter const& p, QRectF const& rect, double xr, double yr) override
    {
        SinkCall& c = add(p, "drawRoundedRect");
        c.rect = rect;
        c.x = xr;
        c.y = yr;
    }
    void fillRect(DvPainter const& p, QRectF const& rect, QBrush const& brush) override
    {
        SinkCall& c = add(p, "fillRect");
        c.rect = rect;
        c.argBrush = brush;
    }
    void drawEllipse(DvPainter const& p, QRectF const& rect) override { add(p, "drawEllipse").rect = rect; }
    void drawArc(DvPainter const& p, QRectF const& rect, int start, int span) override
    {
        SinkCall& c = add(p, "drawArc");
        c.rect = rect;
        c.a = start;
        c.b = span;
    }
    void drawPolyline(DvPainter const& p, QPolygonF const& points) override
    {
        add(p, "drawPolyline").polygon = points;
    }
    void drawPolygon(DvPainter const& p, QPolygonF const& points, int fillRule) override
    {
        SinkCall& c = add(p, "drawPolygon");
        c.polygon = points;
        c.a = fillRule;
    }
    void drawPath(DvPainter const& p, QPainterPath const& path) override { add(p, "drawPath").path = path; }
    void fillPath(DvPainter const& p, QPainterPath const& path, QBrush const& brush) override
    {
        SinkCall& c = add(p, "fillPath");
        c.path = path;
        c.argBrush = brush;
    }
    void strokePath(DvPainter const& p, QPainterPath const& path, QPen const& pen) override
    {
        SinkCall& c = add(p, "strokePath");
        c.path = path;
        c.argPen = pen;
    }
    void drawTextPoint(DvPainter const& p, QPointF const& at, QString const& text) override
    {
        SinkCall& c = add(p, "drawTextPoint");
        c.point = at;
        c.text = text;
    }
    void drawTextRect(DvPainter const& p, QRectF const& rect, int flags, QString const& text) override
    {
        SinkCall& c = add(p, "drawTextRect");
        c.rect = rect;
        c.flags = flags;
        c.text = text;
    }
    void drawImage(DvPainter const& p, QRectF const& target, QImage const& image,
                   QRectF const& source) override
    {
        SinkCall& c = add(p, "drawImage");
        c.rect = target;
        c.image = image;
        c.source = source;
    }
    void drawForeignSvg(DvPainter const& p, QByteArray const& svg, QRectF const& rect,
                        char const* stem) override
    {
        SinkCall& c = add(p, "drawForeignSvg");
        c.bytes = svg;
        c.rect = rect;
        c.stem = stem;
    }
};
