// One math list painted with an alignment, a zoom, a padding and an opaque
// background colour.
#pragma once

#include <QWidget>

#include "output/typesetting/MMathList.h"

class DvPainter;

class MMathListWidget : public QWidget
{
    Q_OBJECT
public:
    // Alignment bits; 0x10 means nothing.
    enum Alignment
    {
        Left = 1,
        Right = 2,
        HCenter = 4,
        Top = 8,
        Bottom = 0x20,
        VCenter = 0x40,
    };

    explicit MMathListWidget(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    // Draws into any painter, for an area of width x height pixels.
    void paintInto(DvPainter& painter, int width, int height);

    MMathList const& list() const { return m_list; }
    int alignment() const { return m_nAlignment; }
    int zoom() const { return m_nZoom; }
    int padding() const { return m_nPadding; }
    QRgb backgroundColor() const { return m_background; }

public slots:
    void setList(MMathList const& list);
    void setAlignment(int laAlignment);
    void setZoom(int zoom);
    void setPadding(int padding);
    void setBackgroundColor(QRgb color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRgb m_background = 0xFFFFFFFF;
    int m_nPadding = 4;
    int m_nAlignment = Left | Top;
    int m_nZoom = 100;
    MMathList m_list;
};
