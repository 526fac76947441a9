// The designer form of the distributive-property options dialog.
#pragma once

#include "generator/Ui_MOptionsDialogFrame.h"

class Ui_MDistributivePropOptions : public Ui_MOptionsDialogFrame
{
public:
    QVBoxLayout* verticalLayout_3 = nullptr;
    QCheckBox* IDC_DISTVAR = nullptr;
    QCheckBox* IDC_LEFTONLY = nullptr;
    QCheckBox* IDC_NEG = nullptr;
    QGroupBox* groupBox_Complexity = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QRadioButton* IDC_ADDLIKETERMS = nullptr;
    QRadioButton* IDC_DISTONE = nullptr;
    QRadioButton* IDC_DISTANDADD = nullptr;
    QRadioButton* IDC_DISTTWO = nullptr;
    QButtonGroup* buttonGroup10 = nullptr;

    void setupUi(QDialog* dialog)
    {
        setupFrame(dialog,
                   {"MDistributivePropOptions", "horizontalLayout_MainPanes", "verticalLayout_4",
                    "horizontalLayout_2", "label_3", "horizontalLayout", "verticalLayout_2"},
                   QString::fromUtf8("(\u00b15)"));
        verticalLayout_3 = new QVBoxLayout();
        verticalLayout_3->setObjectName("verticalLayout_3");
        verticalLayout_3->setSpacing(0);
        IDC_DISTVAR = checkBox(groupBox_Options, "IDC_DISTVAR", verticalLayout_3);
        IDC_LEFTONLY = checkBox(groupBox_Options, "IDC_LEFTONLY", verticalLayout_3);
        IDC_NEG = checkBox(groupBox_Options, "IDC_NEG", verticalLayout_3);
        formatRow->addLayout(verticalLayout_3);
        optionsColumn->addLayout(formatRow);
        verticalLayout_LeftPane->addWidget(groupBox_Options);

        groupBox_Complexity = groupBox(dialog, "groupBox_Complexity", nullptr);
        verticalLayout = new QVBoxLayout(groupBox_Complexity);
        verticalLayout->setObjectName("verticalLayout");
        IDC_ADDLIKETERMS = radio(groupBox_Complexity, "IDC_ADDLIKETERMS", verticalLayout);
        IDC_ADDLIKETERMS->setChecked(true);
        IDC_DISTONE = radio(groupBox_Complexity, "IDC_DISTONE", verticalLayout);
        IDC_DISTANDADD = radio(groupBox_Complexity, "IDC_DISTANDADD", verticalLayout);
        IDC_DISTTWO = radio(groupBox_Complexity, "IDC_DISTTWO", verticalLayout);
        verticalLayout_LeftPane->addWidget(groupBox_Complexity);
        finishFrame(dialog, 435);

        frameButtonGroups(dialog, "buttonGroup9");
        buttonGroup10 = buttonGroup(dialog, "buttonGroup10",
                                    {IDC_ADDLIKETERMS, IDC_DISTONE, IDC_DISTANDADD, IDC_DISTTWO});

        retranslateUi(dialog);
        QMetaObject::connectSlotsByName(dialog);
    }

    void retranslateUi(QDialog* dialog)
    {
        auto tr = [](char const* text) {
            return QCoreApplication::translate("MDistributivePropOptions", text);
        };
        retranslateFrame(dialog, tr, "Using the Distributive Property");
        IDC_DISTVAR->setText(tr("Can distribute a variable"));
        IDC_LEFTONLY->setText(tr("Term to distribute is always on left"));
        IDC_NEG->setText(tr("Always distribute a negative"));
        groupBox_Complexity->setTitle(tr("Complexity"));
        IDC_ADDLIKETERMS->setText(tr("Add like terms"));
        IDC_DISTONE->setText(tr("Distribute once"));
        IDC_DISTANDADD->setText(tr("Distribute and then combine like terms"));
        IDC_DISTTWO->setText(tr("Distribute twice and then combine like terms"));
    }
};
