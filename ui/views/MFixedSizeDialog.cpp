#include "ui/views/MFixedSizeDialog.h"

#include <QLayout>
#include <QTimer>

MFixedSizeDialog::MFixedSizeDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::MSWindowsFixedSizeDialogHint);
    QTimer::singleShot(0, this, &MFixedSizeDialog::setMacFixedSize);
}

void MFixedSizeDialog::setMacFixedSize()
{
    if (QLayout* const l = layout())
        l->setSizeConstraint(QLayout::SetFixedSize);
}
