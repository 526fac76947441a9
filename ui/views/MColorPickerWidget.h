// A round colour swatch: shows a colour and lets the user pick another one
// with the colour dialog, by mouse or keyboard.
#pragma once

#include <QColor>
#include <QWidget>

class MColorPickerWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MColorPickerWidget(QWidget* parent = nullptr);

    QColor getColor() const { return m_color; }
    // Repaints; emits nothing, since no user picked the colour.
    void setColor(QColor const& color);

    // The swatch: the contents less 2 pixels on every side.
    QRect buttonRect() const;
    // Inside the circle of the swatch.
    bool inHitZone(QPoint point) const;

signals:
    void changedByUser(QColor color);

public slots:
    // Asks for a colour with the modal colour dialog.
    void click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QColor m_color = Qt::white;
    bool m_hovered = false;
    bool m_inZone = false;
    bool m_dark = false;
};
