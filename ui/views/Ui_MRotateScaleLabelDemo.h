// The designer form of the label rotation demo: the printable-object group
// on top, the scale and rotation sliders below it, OK and Cancel at the
// bottom.
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

#include "ui/views/MPrintableWidget.h"

class Ui_MRotateScaleLabelDemo
{
public:
    QVBoxLayout* verticalLayout = nullptr;
    MPrintableWidgetGroup* widgetGroup = nullptr;
    QFormLayout* formLayout = nullptr;
    QLabel* label = nullptr;
    QSlider* scaleSlider = nullptr;
    QLabel* label_2 = nullptr;
    QSlider* rotationSlider = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog)
    {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName("MRotateScaleLabelDemo");
        dialog->resize(668, 462);
        verticalLayout = new QVBoxLayout(dialog);
        verticalLayout->setObjectName("verticalLayout");

        widgetGroup = new MPrintableWidgetGroup(dialog);
        widgetGroup->setObjectName("widgetGroup");
        widgetGroup->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        verticalLayout->addWidget(widgetGroup);

        formLayout = new QFormLayout;
        formLayout->setObjectName("formLayout");
        label = new QLabel(dialog);
        label->setObjectName("label");
        formLayout->setWidget(0, QFormLayout::LabelRole, label);
        scaleSlider = new QSlider(dialog);
        scaleSlider->setObjectName("scaleSlider");
        scaleSlider->setOrientation(Qt::Horizontal);
        scaleSlider->setRange(1, 1000);
        scaleSlider->setValue(100);
        formLayout->setWidget(0, QFormLayout::FieldRole, scaleSlider);
        label_2 = new QLabel(dialog);
        label_2->setObjectName("label_2");
        formLayout->setWidget(1, QFormLayout::LabelRole, label_2);
        rotationSlider = new QSlider(dialog);
        rotationSlider->setObjectName("rotationSlider");
        rotationSlider->setOrientation(Qt::Horizontal);
        rotationSlider->setRange(-360, 360);
        rotationSlider->setValue(0);
        formLayout->setWidget(1, QFormLayout::FieldRole, rotationSlider);
        verticalLayout->addLayout(formLayout);

        buttonBox = new QDialogButtonBox(dialog);
        buttonBox->setObjectName("buttonBox");
        buttonBox->setOrientation(Qt::Horizontal);
        buttonBox->setStandardButtons(QDialogButtonBox::Cancel | QDialogButtonBox::Ok);
        verticalLayout->addWidget(buttonBox);

        retranslateUi(dialog);
        QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
        QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
        QMetaObject::connectSlotsByName(dialog);
    }

    void retranslateUi(QDialog* dialog)
    {
        dialog->setWindowTitle(tr("Dialog"));
        label->setText(tr("Scale"));
        label_2->setText(tr("Rotation"));
    }

private:
    static QString tr(char const* text) { return QCoreApplication::translate("MRotateScaleLabelDemo", text); }
};
