// DvPdfEmitter: the paint sink that writes PDF. Each drawing call becomes a
// self-contained group of content-stream operators on the open page; fonts
// (built-in faces with the glyphs shown), images, clip-art forms and alpha
// states are collected for the whole document, and endDocument() assembles
// the file with subset embedded fonts.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include "output/painting/DvPaintSink.h"

class QColor;
class QTransform;
struct DvFaceRecord;
struct DvSvgAsset;

class DvPdfEmitter : public DvPaintSink
{
public:
    struct Page
    {
        int width = 0;  // device pixels, 96 per inch
        int height = 0;
        double offsetX = 0; // the drawing origin, from the page's top-left corner
        double offsetY = 0;
        QByteArray content;
    };
    struct PdfImage
    {
        int width = 0;
        int height = 0;
        QByteArray rgb;   // rows top to bottom, R G B
        QByteArray alpha; // one byte a pixel, or empty when every pixel is opaque
    };
    struct PdfForm
    {
        DvSvgAsset const* asset = nullptr;
        QByteArray content;
        double minX = 0;
        double minY = 0;
        double maxX = 0;
        double maxY = 0;
    };

    DvPdfEmitter() = default;
    ~DvPdfEmitter() override;

    // The Info dictionary's title; empty: no Info dictionary.
    void setTitle(QString const& title) { m_title = title; }
    QString title() const { return m_title; }

    void beginDocument();
    void beginPage(int width, int height, double offsetX, double offsetY);
    void endPage();
    // Closes an open page and builds the file.
    QByteArray endDocument();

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

    // Builders
    static QByteArray num(double value);   // 4 decimals at most
    static QByteArray numHi(double value); // 8 decimals at most
    static QByteArray matrixOp(QTransform const& t);
    static QByteArray strokeState(QPen const& pen, double scale);
    static QByteArray fillState(QColor const& color);
    QByteArray alphaState(QColor const& stroke, QColor const& fill);
    static QByteArray pathOps(QPainterPath const& path);
    int faceIndex(DvFaceRecord const* face);
    int addImage(QImage const& image);
    int assetFormId(DvSvgAsset const* asset);

    // Writers: one group on the open page.
    void emitShape(DvPainter const& p, QByteArray const& ops, QPen const& pen, QBrush const& brush, int fillRule);
    void emitText(DvPainter const& p, QPointF const& point, QString const& text);
    void emitImageOps(DvPainter const& p, QRectF const& rect, int imageIndex);

    QList<Page> const& pages() const { return m_pages; }
    QList<QPair<int, int>> const& alphaStates() const { return m_alphaStates; }
    QList<DvFaceRecord const*> const& faces() const { return m_faces; }
    QList<QList<int>> const& faceGlyphs() const { return m_faceGlyphs; }
    QList<PdfImage> const& images() const { return m_images; }
    QList<PdfForm> const& forms() const { return m_forms; }
    bool hasOpenPage() const { return m_openPage >= 0; }

private:
    void append(QByteArray const& group);

    QString m_title;
    QList<QPair<int, int>> m_alphaStates;
    QList<Page> m_pages;
    QList<DvFaceRecord const*> m_faces;
    QList<QList<int>> m_faceGlyphs;
    QList<PdfImage> m_images;
    QList<PdfForm> m_forms;
    int m_openPage = -1; // index into m_pages, -1 when no page is open
};
