#include "ui/views/MColorPickerWidget.h"

#include <QColorDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "app/MGlobalObject.h"

MColorPickerWidget::MColorPickerWidget(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(20, 20);
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);
    setToolTip(tr("Select color..."));
    setAccessibleName(tr("Color picker"));
    setAccessibleDescription(tr("Select a different color"));
    m_dark = g.useDarkTheme();
}

void MColorPickerWidget::setColor(QColor const& color)
{
    m_color = color;
    update();
}

QRect MColorPickerWidget::buttonRect() const
{
    return contentsRect().adjusted(2, 2, -2, -2);
}

bool MColorPickerWidget::inHitZone(QPoint point) const
{
    QRect const r = buttonRect();
    QPointF const centre = QRectF(r).center();
    double const dx = std::round(point.x() - centre.x());
    double const dy = std::round(point.y() - centre.y());
    return std::hypot(dx, dy) <= r.width() / 2.0;
}

void MColorPickerWidget::click()
{
    QColorDialog dialog(m_color, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_color = dialog.currentColor();
    update();
    emit changedByUser(m_color);
}

void MColorPickerWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPalette::ColorGroup const group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    QPalette::ColorRole outline = m_dark ? QPalette::Midlight : QPalette::Mid;
    if (m_hovered)
        outline = m_dark ? QPalette::Light : QPalette::Dark;
    painter.setPen(QPen(palette().color(group, outline), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(m_color);
    QRect const r = buttonRect();
    painter.drawEllipse(r);
    if (hasFocus()) {
        QPalette::ColorRole const ring = m_dark ? QPalette::HighlightedText : QPalette::Highlight;
        painter.setPen(QPen(palette().color(group, ring), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRectF(r).adjusted(-1.5, -1.5, 1.5, 1.5));
    }
}

void MColorPickerWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && inHitZone(event->position().toPoint())) {
        event->accept();
        click();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void MColorPickerWidget::mouseMoveEvent(QMouseEvent* event)
{
    bool const inZone = inHitZone(event->position().toPoint());
    if (inZone == m_inZone) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    m_inZone = inZone;
    if (inZone)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    event->accept();
}

void MColorPickerWidget::enterEvent(QEnterEvent*)
{
    m_hovered = true;
    update();
}

void MColorPickerWidget::leaveEvent(QEvent*)
{
    m_hovered = false;
    m_inZone = false;
    update();
}

void MColorPickerWidget::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        event->accept();
        click();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

// The toolkit of this build has no colour-scheme signal; a scheme change
// reaches the widget as a palette change.
void MColorPickerWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange) {
        bool const dark = g.useDarkTheme();
        if (dark != m_dark) {
            m_dark = dark;
            update();
        }
    }
    QWidget::changeEvent(event);
}
