#include "ui/views/MPrintableWidget.h"

#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "geometry/elements/MGeometryElement.h"
#include "output/painting/DvPainter.h"
#include "output/painting/MPrintable.h"
#include "output/typesetting/LogicalUnits.h"
#include "output/typesetting/RasterTools.h"

namespace {

constexpr int kMinZoom = 25;
constexpr int kMaxZoom = 1000;
constexpr unsigned kBoundingBoxColor = 0xFF9696FFu;

CPoint roundedPixel(QPointF const& p)
{
    return CPoint(int(std::lround(p.x())), int(std::lround(p.y())));
}

} // namespace

MPrintableWidget::MPrintableWidget(QWidget* parent)
    : MLightBackgroundFrame(parent, AlwaysLight), m_pObject(&m_mathList)
{
    setFrameShape(QFrame::StyledPanel);
    updateSize();
}

MPrintableWidget::~MPrintableWidget()
{
    if (m_bDragging)
        releaseMouse();
    delete m_pElement;
}

void MPrintableWidget::showObject(MPrintable* object)
{
    m_pObject = object;
    updateSize();
    update();
}

void MPrintableWidget::setNumber(MNumber const& number)
{
    m_number = number;
    showObject(&m_number);
}

void MPrintableWidget::setTerm(MTerm const& term)
{
    m_term = term;
    showObject(&m_term);
}

void MPrintableWidget::setMathList(MMathList const& list)
{
    m_mathList = list;
    showObject(&m_mathList);
}

void MPrintableWidget::setGeometryElement(MGeometryElement* pElement)
{
    if (pElement != m_pElement) {
        delete m_pElement;
        m_pElement = pElement;
    }
    showObject(pElement);
}

void MPrintableWidget::setObject(MPrintable* pPrintable)
{
    showObject(pPrintable);
}

void MPrintableWidget::setZoom(int zoom)
{
    if (zoom == m_nZoom)
        return;
    m_nZoom = zoom;
    updateSize();
    update();
    emit zoomChanged(m_nZoom);
}

void MPrintableWidget::setDrawBoundingBox(bool bDraw)
{
    if (bDraw == m_bDrawBoundingBox)
        return;
    m_bDrawBoundingBox = bDraw;
    update();
    emit drawBoundingBoxChanged(bDraw);
}

void MPrintableWidget::setDrawGrid(bool bDraw)
{
    if (bDraw == m_bDrawGrid)
        return;
    m_bDrawGrid = bDraw;
    update();
    emit drawGridChanged(bDraw);
}

CSize MPrintableWidget::drawTo(DvPainter* painter, bool applyOffset, QString* sizeText)
{
    if (!m_pObject)
        return CSize(0, 0);
    painter->setPen(Qt::black);
    prepareOutputPD(painter, 0, m_nZoom / 100.0);
    CPoint measureAt(0, 0);
    MTextSize const s = m_pObject->PDOutput(painter, measureAt, 1);
    if (sizeText)
        *sizeText = QString::asprintf("H:%i (%i/%i)  W:%i", int(s.height()), int(s.ascent()), int(s.descent()),
                                      int(s.width()));
    CSize pixels(int(s.width()), int(s.height()));
    LPtoDP(painter, pixels);
    pixels = CSize(std::abs(pixels.cx), std::abs(pixels.cy));

    QPaintDevice* device = painter->device();
    CSize area = device ? CSize(device->width(), device->height()) : CSize(width(), height());
    DPtoLP(painter, area);
    area = CSize(std::abs(area.cx), std::abs(area.cy));

    CPoint origin(int((area.cx - s.width()) / 2), int((s.height() - area.cy) / 2 - s.ascent()));
    if (applyOffset) {
        origin.x += m_offset.x;
        origin.y += m_offset.y;
    }
    if (m_bDrawBoundingBox)
        ::drawBoundingBox(*painter, origin, s, kBoundingBoxColor);
    if (m_bDrawGrid)
        drawCoordinateSystem(painter);
    m_pObject->PDOutput(painter, origin, 0);
    return pixels;
}

void MPrintableWidget::updateSize()
{
    DvPainter measure{DvPainter::MeasureTag{}};
    QString text;
    CSize const s = drawTo(&measure, true, &text);
    QSize const size(s.cx, s.cy);
    if (size == m_contentSize)
        return;
    m_contentSize = size;
    updateGeometry();
    emit sizeChanged(text);
}

QSize MPrintableWidget::sizeHint() const
{
    return m_contentSize + QSize(2 * m_nPadding, 2 * m_nPadding);
}

void MPrintableWidget::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    DvPainter painter(this);
    m_nResolution = painter.logicalDpiX();
    drawTo(&painter, true, nullptr);
}

void MPrintableWidget::copyToClipboard()
{
    if (m_pObject)
        m_pObject->copyToClipboard(m_nZoom, 0.05);
}

void MPrintableWidget::saveSVG()
{
    QString const name = QFileDialog::getSaveFileName(this, tr("Save SVG File"), QStringLiteral("Image.svg"),
                                                      tr("SVG Files (*.svg);;All Files (*.*)"));
    if (name.isEmpty() || !m_pObject)
        return;
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly)) {
        QMessageBox::warning(this, tr("Error"), tr("Could not write to file \"%1\".").arg(name), QMessageBox::Ok);
        return;
    }
    file.write(m_pObject->svgBytes());
    file.close();
}

// Panning and zooming

CPoint MPrintableWidget::dragOffset(QPointF const& pos) const
{
    // Logical units a pixel; device y grows downward.
    double const k = 144000.0 / (double(m_nZoom) * m_nResolution);
    CPoint const p = roundedPixel(pos);
    return CPoint(m_dragStartOffset.x + int(std::trunc((p.x - m_dragStart.x) * k)),
                  m_dragStartOffset.y - int(std::trunc((p.y - m_dragStart.y) * k)));
}

void MPrintableWidget::mousePressEvent(QMouseEvent* event)
{
    if (m_bUserBoundingBox && event->button() == Qt::RightButton) {
        m_bDrawBoundingBox = !m_bDrawBoundingBox;
        update();
        emit drawBoundingBoxChanged(m_bDrawBoundingBox);
    } else if (m_bUserDrag && event->button() == Qt::LeftButton) {
        m_bDragging = true;
        grabMouse();
        m_dragStart = roundedPixel(event->position());
        m_dragStartOffset = m_offset;
    } else {
        event->ignore();
    }
}

void MPrintableWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_bDragging) {
        event->ignore();
        return;
    }
    m_offset = dragOffset(event->position());
    update();
}

void MPrintableWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_bDragging || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_bDragging = false;
    releaseMouse();
    m_offset = dragOffset(event->position());
    update();
}

void MPrintableWidget::wheelEvent(QWheelEvent* event)
{
    if (!m_bUserZoom) {
        event->ignore();
        return;
    }
    int const steps = event->angleDelta().y() / 120;
    m_nZoom += steps * ((event->modifiers() & Qt::ControlModifier) ? 100 : 25);
    m_nZoom = std::clamp(m_nZoom, kMinZoom, kMaxZoom);
    updateSize();
    update();
    emit zoomChanged(m_nZoom);
}

// The window around the widget
