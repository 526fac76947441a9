#include "ui/views/MClickableLabel.h"

MClickableLabel::MClickableLabel(QWidget* parent)
    : QLabel(parent)
{
}

void MClickableLabel::mousePressEvent(QMouseEvent*)
{
    emit clicked();
}
