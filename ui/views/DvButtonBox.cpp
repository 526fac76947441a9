#include "ui/views/DvButtonBox.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

DvButtonBox::DvButtonBox(QString const& name)
    : ok(name + QStringLiteral("_ok")), cancel(name + QStringLiteral("_cancel")),
      restore(name + QStringLiteral("_restore"))
{
}

DvButtonBox::~DvButtonBox() = default;

void DvButtonBox::bind(QDialogButtonBox* box)
{
    if (!box)
        return;
    ok.m_widget = box->button(QDialogButtonBox::Ok);
    cancel.m_widget = box->button(QDialogButtonBox::Cancel);
    restore.m_widget = box->button(QDialogButtonBox::RestoreDefaults);
}

QDialogButtonBox* dvAddOkCancelBox(QDialog* dialog, QBoxLayout* layout)
{
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    box->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(box);
    QObject::connect(box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return box;
}
