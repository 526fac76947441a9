// MScreenPage: one page of the worksheet on screen. It keeps an image of
// itself at the screen's device pixel ratio and renders it only when
// something on it changes; painting only copies the image.
#pragma once

#include <QPixmap>
#include <QRect>
#include <QWidget>

#include <cstdint>

#include "foundation/CRect.h"
#include "output/painting/DvPainter.h"
#include "ui/views/MSystemWatcher.h"

class MDocument;
class MScreenAssignment;

class MScreenPage : public QWidget
{
    Q_OBJECT

public:
    MScreenPage(int pageNum, MDocument* document, MScreenAssignment* assignment);
    ~MScreenPage() override;

    QSize sizeHint() const override;

    // Twips on this page of a widget pixel, and back.
    CPoint getPagePos(int x, int y);
    QPoint getPixelPos(CPoint point);
    int getPadding() const;
    QRect getPageRect() const;
    int pageNumber() const { return pageNum; }
    QPixmap const& image() const { return pageImage; }
    double imageDevicePixelRatio() const { return devicePixelRatio; }

    void drawPageOutline(DvPainter& painter);
    void drawQuestionHighlighting(DvPainter& painter);
    void drawOutlineRect(DvPainter& painter);
    void drawDragDropIndicator(DvPainter& painter);
    void drawPunchHoles(DvPainter& painter);
    void drawMargins(DvPainter& painter);

public slots:
    void pixelSizeChanged();
    void setOutlineRect(QRect& rect);
    void setDragDropIndicator(QRect& rect, int toNum, int fromNum);
    void clearOutlineRect(bool redraw = true);
    void clearDragDropIndicatorRect(bool redraw = true);
    void renderPage();
    void devicePixelRatioChanged(double ratio);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double zoomFactor() const;
    void prepareMeasure();

    int pageNum;
    MDocument* document;
    MScreenAssignment* assignment;
    QRect outlineRect;
    QRect dragDropRect;
    double devicePixelRatio = 1.0;
    int dragDropFromNum = 0;
    int dragDropToNum = 0;
    QPixmap pageImage;
    QPixmap measureImage;
    DvPainter measurePainter;
    MSystemWatcher systemWatcher;
    std::uint64_t pageSetupConnection = 0;
    std::uint64_t zoomConnection = 0;
};

// Punch-hole marks of the document's paper size, in twips; rings one-pixel
// rings of inner shadow.
void dv_drawPunchHoles(DvPainter& painter, MDocument* document, int rings);

// The alpha of shadow ring k of p rings around the paper.
int dv_pageShadowAlpha(int k, int p);
