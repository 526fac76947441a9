// The preview window of a printable: a widget that shows one printable at a
// zoom (panned by dragging, zoomed by the wheel, its extent outlined on a
// right click) and the small window around it with a zoom box and a print
// button. Developer tools open it through MPrintable::showInNewWindow.
#pragma once

#include <QPoint>
#include <QWidget>

class DvPainter;
class MPrintable;
class QSpinBox;
class QToolButton;

class MPrintableWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MPrintableWidget(QWidget* parent = nullptr);

    // The object shown (not owned).
    void setObject(MPrintable* object);
    MPrintable* object() const { return m_object; }
    int zoom() const { return m_zoom; }
    bool drawBoundingBox() const { return m_boundingBox; }

    // The mouse and wheel switches: dragging with the left button pans, the
    // wheel zooms, the right button toggles the bounding box.
    void setDragEnabled(bool on) { m_dragEnabled = on; }
    void setWheelZoomEnabled(bool on) { m_wheelZoomEnabled = on; }
    void setBoundingBoxToggleEnabled(bool on) { m_boundingBoxToggleEnabled = on; }

    // Draws the object centred on the painter's device at the zoom, with the
    // bounding box when it is on and, with withOffset, panned.
    void drawTo(DvPainter* painter, bool withOffset);

    QSize sizeHint() const override;

public slots:
    void setZoom(int percent);
    void setDrawBoundingBox(bool on);

signals:
    void zoomChanged(int percent);
    void drawBoundingBoxChanged(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    MPrintable* m_object = nullptr;
    int m_zoom = 100;
    bool m_boundingBox = false;
    bool m_dragEnabled = false;
    bool m_wheelZoomEnabled = false;
    bool m_boundingBoxToggleEnabled = false;
    bool m_dragging = false;
    QPoint m_dragStart;
    QPoint m_offset;
    QPoint m_offsetAtDragStart;
};

class MPrintableWidgetGroup : public QWidget
{
    Q_OBJECT
public:
    explicit MPrintableWidgetGroup(QWidget* parent = nullptr);

    MPrintableWidget* getPrintableWidget() const { return m_printableWidget; }

public slots:
    void on_printButton_clicked();

private:
    MPrintableWidget* m_printableWidget = nullptr;
    QSpinBox* m_zoom = nullptr;
    QToolButton* m_printButton = nullptr;
};
