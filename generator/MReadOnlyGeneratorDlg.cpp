#include "generator/MReadOnlyGeneratorDlg.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

MReadOnlyGeneratorDlg::MReadOnlyGeneratorDlg(QWidget* parent) : MQueryOptions(parent)
{
    // Nothing to preview: the set cannot make questions.
    setNumExamples(0);
    setObjectName(QStringLiteral("MReadOnlyGeneratorDlg"));
    resize(346, 122);
    setWindowTitle(QCoreApplication::translate("MReadOnlyGeneratorDlg", "Read-Only Question Set"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    label->setWordWrap(true);
    label->setText(QCoreApplication::translate(
        "MReadOnlyGeneratorDlg",
        "This question set was created in a different program.  The questions in it cannot be "
        "regenerated in this program."));
    layout->addWidget(label);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
}
