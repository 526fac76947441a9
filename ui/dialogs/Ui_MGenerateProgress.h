// The designer form of the generation progress dialog.
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

class Ui_MGenerateProgress
{
public:
    QVBoxLayout* verticalLayout = nullptr;
    QLabel* label = nullptr;
    QProgressBar* progressBar = nullptr;

    void setupUi(QDialog* dialog)
    {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName("MGenerateProgress");
        dialog->resize(304, 64);
        verticalLayout = new QVBoxLayout(dialog);
        verticalLayout->setObjectName("verticalLayout");
        label = new QLabel(dialog);
        label->setObjectName("label");
        label->setMinimumSize(QSize(280, 0));
        label->setWordWrap(true);
        verticalLayout->addWidget(label);
        progressBar = new QProgressBar(dialog);
        progressBar->setObjectName("progressBar");
        progressBar->setValue(24);
        progressBar->setTextVisible(false);
        verticalLayout->addWidget(progressBar);
        retranslateUi(dialog);
    }

    void retranslateUi(QDialog* dialog)
    {
        dialog->setWindowTitle(QCoreApplication::translate("MGenerateProgress", "Generating..."));
        label->setText(QCoreApplication::translate("MGenerateProgress", "Generating 1 of 10..."));
    }
};
