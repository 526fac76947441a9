#include "output/painting/MPrintableWidget.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

#include "foundation/CRect.h"
#include "output/painting/DvPainter.h"
#include "output/painting/MPrintable.h"
#include "output/typesetting/LogicalUnits.h"
#include "output/typesetting/RasterTools.h"

namespace {

constexpr int kMinZoom = 25;
constexpr int kMaxZoom = 1000;
constexpr unsigned kBoundingBoxColor = 0xff9696ffu;

} // namespace

MPrintableWidget::MPrintableWidget(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void MPrintableWidget::setObject(MPrintable* object)
{
    m_object = object;
    m_offset = QPoint();
    updateGeometry();
    update();
}

void MPrintableWidget::setZoom(int percent)
{
    percent = std::clamp(percent, kMinZoom, kMaxZoom);
    if (percent == m_zoom)
        return;
    m_zoom = percent;
    updateGeometry();
    update();
    emit zoomChanged(m_zoom);
}

void MPrintableWidget::setDrawBoundingBox(bool on)
{
    if (on == m_boundingBox)
        return;
    m_boundingBox = on;
    update();
    emit drawBoundingBoxChanged(on);
}

void MPrintableWidget::drawTo(DvPainter* painter, bool withOffset)
{
    if (!m_object)
        return;
    prepareOutputPD(painter, 0, m_zoom / 100.0);
    CPoint measureAt(0, 0);
    MTextSize const size = m_object->PDOutput(painter, measureAt, 1);
    CSize extent(int(size.width()), int(size.height()));
    LPtoDP(painter, extent);
    QPaintDevice* device = painter->device();
    int const w = device ? device->width() : 0;
    int const h = device ? device->height() : 0;
    CPoint topLeft((w - extent.cx) / 2, (h - extent.cy) / 2);
    if (withOffset) {
        topLeft.x += m_offset.x();
        topLeft.y += m_offset.y();
    }
    DPtoLP(painter, topLeft);
    CPoint origin(topLeft.x, int(topLeft.y - size.ascent()));
    CPoint const baseline(origin);
    m_object->PDOutput(painter, origin, 0);
    if (m_boundingBox)
        ::drawBoundingBox(*painter, baseline, size, kBoundingBoxColor);
}

QSize MPrintableWidget::sizeHint() const
{
    if (!m_object)
        return QSize(300, 200);
    DvPainter measure{DvPainter::MeasureTag{}};
    prepareOutputPD(&measure, 0, m_zoom / 100.0);
    CPoint origin(0, 0);
    MTextSize const size = m_object->PDOutput(&measure, origin, 1);
    CSize extent(int(size.width()), int(size.height()));
    LPtoDP(&measure, extent);
    return QSize(std::max(300, int(extent.cx) + 40), std::max(200, int(extent.cy) + 40));
}

void MPrintableWidget::paintEvent(QPaintEvent*)
{
    DvPainter painter(this);
    drawTo(&painter, true);
}

void MPrintableWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_dragEnabled) {
        m_dragging = true;
        m_dragStart = event->position().toPoint();
        m_offsetAtDragStart = m_offset;
    } else if (event->button() == Qt::RightButton && m_boundingBoxToggleEnabled) {
        setDrawBoundingBox(!m_boundingBox);
    }
}

void MPrintableWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return;
    m_offset = m_offsetAtDragStart + (event->position().toPoint() - m_dragStart);
    update();
}

void MPrintableWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
}

void MPrintableWidget::wheelEvent(QWheelEvent* event)
{
    if (!m_wheelZoomEnabled || event->angleDelta().y() == 0)
        return;
    // 25 % a step, 100 % with a modifier key.
    int const step = event->modifiers() != Qt::NoModifier ? 100 : 25;
    setZoom(m_zoom + (event->angleDelta().y() > 0 ? step : -step));
}

MPrintableWidgetGroup::MPrintableWidgetGroup(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(tr("MPrintable Viewer"));
    m_printableWidget = new MPrintableWidget(this);
    m_zoom = new QSpinBox(this);
    m_zoom->setRange(kMinZoom, kMaxZoom);
    m_zoom->setSingleStep(25);
    m_zoom->setSuffix(QStringLiteral("%"));
    m_zoom->setValue(m_printableWidget->zoom());
    m_zoom->setToolTip(tr("Zoom"));
    m_printButton = new QToolButton(this);
    m_printButton->setText(tr("Print"));

    auto* controls = new QVBoxLayout;
    controls->addWidget(m_zoom);
    controls->addWidget(m_printButton);
    controls->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_printableWidget, 1);
    layout->addLayout(controls);

    connect(m_zoom, &QSpinBox::valueChanged, m_printableWidget, &MPrintableWidget::setZoom);
    connect(m_printableWidget, &MPrintableWidget::zoomChanged, m_zoom, &QSpinBox::setValue);
    connect(m_printButton, &QToolButton::clicked, this, &MPrintableWidgetGroup::on_printButton_clicked);
}

void MPrintableWidgetGroup::on_printButton_clicked()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer);
    if (dialog.exec() != QDialog::Accepted)
        return;
    DvPainter painter(&printer);
    m_printableWidget->drawTo(&painter, true);
}
