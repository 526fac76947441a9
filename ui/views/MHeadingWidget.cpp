#include "ui/views/MHeadingWidget.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>

#include "app/MGlobalObject.h"
#include "document/MHeading.h"
#include "foundation/CRect.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/LogicalUnits.h"

MHeadingWidget::MHeadingWidget(QWidget* parent) : QFrame(parent) {}

void MHeadingWidget::setHeading(MHeading* pHeading)
{
    if (pHeading == m_pHeading)
        return;
    m_pHeading = pHeading;
    update();
}

QSize MHeadingWidget::sizeHint() const
{
    DvPainter measure{DvPainter::MeasureTag{}};
    prepareOutputPD(&measure, 0, 1.0);
    CSize size(g.m_doc.getPhysicalPageSize().cx, 3600);
    LPtoDP(&measure, size);
    return QSize(size.cx + 48, size.cy);
}

QSize MHeadingWidget::minimumSizeHint() const
{
    return sizeHint();
}

void MHeadingWidget::paintInto(DvPainter& painter, int w, int h)
{
    bool const dark = g.useDarkTheme();
    double const ratio = devicePixelRatioF();

    QLinearGradient gradient(QPointF(w / 10, 0), QPointF(w - w / 10 - 1, 0));
    gradient.setColorAt(0, dark ? QColor(50, 50, 50) : QColor(200, 200, 200));
    gradient.setColorAt(1, dark ? QColor(30, 30, 30) : QColor(160, 160, 160));
    painter.fillRect(QRectF(0, 0, w, h), gradient);

    QSize const hint = sizeHint();
    int const x = (w - hint.width()) / 2 + 24;
    QRectF const page(x, 24, hint.width() - 48, hint.height());
    painter.fillRect(page, dark ? QColor(240, 240, 240) : QColor(Qt::white));

    painter.save();
    if (QPainter* q = painter.qpainter())
        q->setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    QColor pen = dark ? QColor(10, 10, 10) : QColor(150, 150, 150);
    int const n = int(std::lround(12 * ratio));
    QRectF shadow = page.adjusted(0.5, 0.5, -0.5, -0.5);
    for (int i = 0; i < n; ++i) {
        shadow.adjust(-1, -1, 1, 1);
        pen.setAlpha(150 * (n - i) * (n - i) / (n * n));
        painter.setPen(pen);
        double const radius = i * 20 * ratio / n;
        painter.drawRoundedRect(shadow, radius, radius);
    }
    painter.restore();

    if (m_pHeading) {
        prepareOutputPD(&painter, 0, 1.0);
        CPoint corner(x, 24);
        DPtoLP(&painter, corner);
        painter.translate(corner.x, corner.y);
        CPoint origin(0, 0);
        m_pHeading->PDOutput(&painter, origin, 0);
    }
}

void MHeadingWidget::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    DvPainter painter(this);
    paintInto(painter, width(), height());
}
