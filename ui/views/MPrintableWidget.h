// A widget that shows one printable object (a math list, a number, a term,
// a geometry element or any other printable) at a zoom on a paper-coloured
// frame. It can be panned with the mouse, zoomed with the wheel, outline the
// object's measured box, draw the coordinate axes, copy the object to the
// clipboard and save it as SVG. MPrintableWidgetGroup is the small window
// around it with a zoom box and a print button that MPrintable's
// showInNewWindow opens.
#pragma once

#include "foundation/CRect.h"
#include "math/numbers/MNumber.h"
#include "math/numbers/MTerm.h"
#include "output/typesetting/MMathList.h"
#include "ui/views/MLightBackgroundFrame.h"

class DvPainter;
class MGeometryElement;
class MPrintable;

class MPrintableWidget : public MLightBackgroundFrame
{
    Q_OBJECT
public:
    explicit MPrintableWidget(QWidget* parent = nullptr);
    ~MPrintableWidget() override;

    QSize sizeHint() const override;

    MPrintable* object() const { return m_pObject; }
    int zoom() const { return m_nZoom; }
    bool drawBoundingBox() const { return m_bDrawBoundingBox; }
    bool drawGrid() const { return m_bDrawGrid; }
    CPoint offset() const { return m_offset; }
    QSize contentSize() const { return m_contentSize; }

    bool isUserDragEnabled() const { return m_bUserDrag; }
    bool isUserDragZoom() const { return m_bUserZoom; }
    bool isUserBoundingBox() const { return m_bUserBoundingBox; }
    void enableUserDrag(bool enable = true) { m_bUserDrag = enable; }
    void enableUserZoom(bool enable = true) { m_bUserZoom = enable; }
    void enableUserBoundingBox(bool enable = true) { m_bUserBoundingBox = enable; }

    // Draws the object centred in the painter's device (else in the
    // widget), panned when applyOffset is set; fills sizeText with the
    // measured size and returns the object's size in pixels.
    CSize drawTo(DvPainter* painter, bool applyOffset, QString* sizeText);
    void updateSize();
    void copyToClipboard();
    void saveSVG();

    // Space on each side in sizeHint, in pixels.
    int m_nPadding = 50;

public slots:
    void setNumber(MNumber const& number);
    void setTerm(MTerm const& term);
    void setMathList(MMathList const& list);
    // Takes ownership and deletes the element shown before.
    void setGeometryElement(MGeometryElement* pElement);
    // Shown, not owned.
    void setObject(MPrintable* pPrintable);
    void setZoom(int zoom = 100);
    void setDrawBoundingBox(bool bDraw = true);
    void setDrawGrid(bool bDraw = true);

signals:
    void sizeChanged(QString const& size);
    void zoomChanged(int zoom);
    void drawBoundingBoxChanged(bool draw);
    void drawGridChanged(bool draw);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showObject(MPrintable* object);
    // The pan offset the mouse at pos gives while dragging.
    CPoint dragOffset(QPointF const& pos) const;

    MPrintable* m_pObject;
    int m_nResolution = 96;
    MNumber m_number;
    MTerm m_term;
    MGeometryElement* m_pElement = nullptr;
    MMathList m_mathList;
    bool m_bUserDrag = false;
    bool m_bUserZoom = false;
    bool m_bUserBoundingBox = false;
    QSize m_contentSize{50, 50};
    CPoint m_offset{0, 0};
    int m_nZoom = 100;
    bool m_bDrawBoundingBox = false;
    bool m_bDrawGrid = false;
    CPoint m_dragStart{0, 0};
    CPoint m_dragStartOffset{0, 0};
    bool m_bDragging = false;
};

class Ui_MPrintableWidgetGroup;
enum class MColorScheme;

class MPrintableWidgetGroup : public QWidget
{
    Q_OBJECT
public:
    explicit MPrintableWidgetGroup(QWidget* parent = nullptr);
    ~MPrintableWidgetGroup() override;

    MPrintableWidget* getPrintableWidget() const;
    Ui_MPrintableWidgetGroup* form() const { return m_ui; }
    // What the print button prints once its dialog is accepted: the test
    // combo box's choice, drawn on a painter open on a paged device.
    void printChosen(DvPainter* painter);

public slots:
    void on_printButton_clicked();
    void applyColorScheme(MColorScheme scheme);

private:
    Ui_MPrintableWidgetGroup* m_ui = nullptr;
};
