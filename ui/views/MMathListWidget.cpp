#include "ui/views/MMathListWidget.h"

#include <QPainter>

#include "foundation/CRect.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/LogicalUnits.h"

MMathListWidget::MMathListWidget(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
}

void MMathListWidget::setList(MMathList const& list)
{
    m_list = list;
    update();
    updateGeometry();
}

void MMathListWidget::setAlignment(int laAlignment)
{
    if (laAlignment == m_nAlignment)
        return;
    m_nAlignment = laAlignment;
    update();
}

void MMathListWidget::setZoom(int zoom)
{
    if (zoom == m_nZoom)
        return;
    m_nZoom = zoom;
    update();
    updateGeometry();
}

void MMathListWidget::setPadding(int padding)
{
    if (padding == m_nPadding)
        return;
    m_nPadding = padding;
    update();
    updateGeometry();
}

void MMathListWidget::setBackgroundColor(QRgb color)
{
    if (color == m_background)
        return;
    m_background = color;
    update();
}

QSize MMathListWidget::sizeHint() const
{
    MMathList copy(m_list);
    DvPainter measure{DvPainter::MeasureTag{}};
    prepareOutputPD(&measure, 0, m_nZoom / 100.0);
    CSize size = copy.getSize(&measure);
    LPtoDP(&measure, size);
    return QSize(size.cx + 2 * m_nPadding, size.cy + 2 * m_nPadding);
}

void MMathListWidget::paintInto(DvPainter& painter, int width, int height)
{
    prepareOutputPD(&painter, 0, m_nZoom / 100.0);
    CPoint origin(0, 0);
    MTextSize const s = m_list.PDOutput(&painter, origin, 1);

    CPoint pad(m_nPadding, m_nPadding);
    DPtoLP(&painter, pad);
    CRect area(0, 0, width, height);
    DPtoLP(&painter, area);
    long const W = area.right;
    long const H = -area.bottom;

    long x = 0;
    if (m_nAlignment & HCenter)
        x = (W - s.width()) / 2;
    else if (m_nAlignment & Right)
        x = W - pad.x - s.width();
    else if (m_nAlignment & Left)
        x = pad.x;
    long y = 0;
    if (m_nAlignment & VCenter)
        y = (-H + s.height()) / 2;
    else if (m_nAlignment & Bottom)
        y = -H - pad.y + s.height();
    else if (m_nAlignment & Top)
        y = pad.y;
    CPoint at(int(x), int(y - s.ascent()));
    m_list.PDOutput(&painter, at, 0);
}

void MMathListWidget::paintEvent(QPaintEvent*)
{
    DvPainter painter(this);
    QRect const viewport = painter.viewport();
    painter.fillRect(viewport, QColor(qRed(m_background), qGreen(m_background), qBlue(m_background)));
    paintInto(painter, viewport.width(), viewport.height());
}
