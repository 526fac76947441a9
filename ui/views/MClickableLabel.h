// A label that reports presses of any mouse button.
#pragma once

#include <QLabel>

class MClickableLabel : public QLabel
{
    Q_OBJECT
public:
    explicit MClickableLabel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
