// The designer form of the "Possibilities Exhausted" dialog.
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

class Ui_MRegenerateFailedDlg
{
public:
    QVBoxLayout* verticalLayout = nullptr;
    QLabel* label = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog)
    {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName("MRegenerateFailedDlg");
        dialog->resize(409, 113);
        dialog->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        verticalLayout = new QVBoxLayout(dialog);
        verticalLayout->setObjectName("verticalLayout");
        verticalLayout->setSpacing(20);
        verticalLayout->setSizeConstraint(QLayout::SetFixedSize);
        label = new QLabel(dialog);
        label->setObjectName("label");
        label->setFocusPolicy(Qt::NoFocus);
        label->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(true);
        verticalLayout->addWidget(label);
        buttonBox = new QDialogButtonBox(dialog);
        buttonBox->setObjectName("buttonBox");
        buttonBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        buttonBox->setOrientation(Qt::Horizontal);
        buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Retry);
        verticalLayout->addWidget(buttonBox);
        retranslateUi(dialog);
        QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
        QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    }

    void retranslateUi(QDialog* dialog)
    {
        dialog->setWindowTitle(QCoreApplication::translate("MRegenerateFailedDlg", "Possibilities Exhausted"));
        label->setText(QCoreApplication::translate(
            "MRegenerateFailedDlg",
            "Only 2 questions could be generated.\n\nThis must be near the theoretical maximum number of "
            "questions.  Try relaxing the question parameters."));
    }
};
