#include "ui/dialogs/MRegenerateFailedDlg.h"

#include <QPushButton>

#include "ui/dialogs/Ui_MRegenerateFailedDlg.h"

MRegenerateFailedDlg::MRegenerateFailedDlg(QWidget* parent)
    : MFixedSizeDialog(parent), ui(new Ui_MRegenerateFailedDlg)
{
    ui->setupUi(this);
    ui->buttonBox->button(QDialogButtonBox::Retry)->setText(tr("Keep trying..."));
    connect(ui->buttonBox, &QDialogButtonBox::clicked, this, &MRegenerateFailedDlg::buttonClicked);
}

MRegenerateFailedDlg::~MRegenerateFailedDlg()
{
    delete ui;
}

void MRegenerateFailedDlg::accept() {}

void MRegenerateFailedDlg::setNumGenerated(int n)
{
    QString const first = tr("Only %n unique question(s) could be generated.", "", n);
    QString const second = tr("This must be near the theoretical maximum for the selected options.  "
                              "To generate more questions, relax the options or keep trying.");
    ui->label->setText(first + QStringLiteral("\n\n") + second);
    setAccessibleName(QStringLiteral("Possibilities exhausted. ") + first + QLatin1Char(' ') + second);
}

void MRegenerateFailedDlg::buttonClicked(QAbstractButton* button)
{
    if (button == ui->buttonBox->button(QDialogButtonBox::Retry))
        done(KeepTrying);
    else if (button == ui->buttonBox->button(QDialogButtonBox::Ok))
        done(QDialog::Accepted);
}
