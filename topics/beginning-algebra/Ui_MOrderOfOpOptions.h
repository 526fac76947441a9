// The designer form of the order-of-operations options dialog.
#pragma once

#include <QGridLayout>

#include "generator/Ui_MOptionsDialogFrame.h"

class Ui_MOrderOfOpOptions : public Ui_MOptionsDialogFrame
{
public:
    QVBoxLayout* verticalLayout_5 = nullptr;
    QCheckBox* IDC_NONEG = nullptr;
    QCheckBox* IDC_USEABS = nullptr;
    QCheckBox* IDC_USEPAREN = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    QGroupBox* groupBox_Multiplication = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    QRadioButton* IDC_MULTX = nullptr;
    QRadioButton* IDC_MULTPAREN = nullptr;
    QRadioButton* IDC_MULTDOT = nullptr;
    QGroupBox* groupBox_Division = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QRadioButton* IDC_DIVLINE = nullptr;
    QRadioButton* IDC_DIVSIGN = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QGroupBox* groupBox_Complexity = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QRadioButton* IDC_NUMERIC = nullptr;
    QRadioButton* IDC_ALGEBRAIC = nullptr;
    QGroupBox* groupBox_Number_of_Operations = nullptr;
    QGridLayout* gridLayout = nullptr;
    QRadioButton* IDC_NUMOP2 = nullptr;
    QRadioButton* IDC_NUMOP3 = nullptr;
    QRadioButton* IDC_NUMOP4 = nullptr;
    QRadioButton* IDC_NUMOP5 = nullptr;
    QRadioButton* IDC_NUMOP6 = nullptr;
    QRadioButton* IDC_NUMOP7 = nullptr;
    QButtonGroup* buttonGroup3 = nullptr;
    QButtonGroup* buttonGroup4 = nullptr;
    QButtonGroup* buttonGroup5 = nullptr;
    QButtonGroup* buttonGroup6 = nullptr;

    void setupUi(QDialog* dialog)
    {
        setupFrame(dialog,
                   {"MOrderOfOpOptions", "horizontalLayout_2", "verticalLayout_6",
                    "horizontalLayout_4", "label_1", "horizontalLayout_5", "verticalLayout_4"},
                   "-30 to 30");
        verticalLayout_5 = new QVBoxLayout();
        verticalLayout_5->setObjectName("verticalLayout_5");
        IDC_NONEG = checkBox(groupBox_Options, "IDC_NONEG", verticalLayout_5);
        IDC_USEABS = checkBox(groupBox_Options, "IDC_USEABS", verticalLayout_5);
        IDC_USEPAREN = checkBox(groupBox_Options, "IDC_USEPAREN", verticalLayout_5);
        formatRow->addLayout(verticalLayout_5);
        optionsColumn->addLayout(formatRow);

        horizontalLayout_3 = new QHBoxLayout();
        horizontalLayout_3->setObjectName("horizontalLayout_3");
        groupBox_Multiplication = groupBox(groupBox_Options, "groupBox_Multiplication", nullptr);
        verticalLayout_3 = new QVBoxLayout(groupBox_Multiplication);
        verticalLayout_3->setObjectName("verticalLayout_3");
        IDC_MULTX = radio(groupBox_Multiplication, "IDC_MULTX", verticalLayout_3);
        IDC_MULTX->setChecked(true);
        IDC_MULTPAREN = radio(groupBox_Multiplication, "IDC_MULTPAREN", verticalLayout_3);
        IDC_MULTDOT = radio(groupBox_Multiplication, "IDC_MULTDOT", verticalLayout_3);
        horizontalLayout_3->addWidget(groupBox_Multiplication);
        groupBox_Division = groupBox(groupBox_Options, "groupBox_Division", nullptr);
        verticalLayout_2 = new QVBoxLayout(groupBox_Division);
        verticalLayout_2->setObjectName("verticalLayout_2");
        verticalLayout_2->setSpacing(12);
        IDC_DIVLINE = radio(groupBox_Division, "IDC_DIVLINE", verticalLayout_2);
        IDC_DIVLINE->setChecked(true);
        IDC_DIVSIGN = radio(groupBox_Division, "IDC_DIVSIGN", verticalLayout_2);
        horizontalLayout_3->addWidget(groupBox_Division);
        optionsColumn->addLayout(horizontalLayout_3);
        verticalLayout_LeftPane->addWidget(groupBox_Options);

        horizontalLayout = new QHBoxLayout();
        horizontalLayout->setObjectName("horizontalLayout");
        groupBox_Complexity = groupBox(dialog, "groupBox_Complexity", nullptr);
        verticalLayout = new QVBoxLayout(groupBox_Complexity);
        verticalLayout->setObjectName("verticalLayout");
        IDC_NUMERIC = radio(groupBox_Complexity, "IDC_NUMERIC", verticalLayout);
        IDC_NUMERIC->setChecked(true);
        IDC_ALGEBRAIC = radio(groupBox_Complexity, "IDC_ALGEBRAIC", verticalLayout);
        horizontalLayout->addWidget(groupBox_Complexity);
        groupBox_Number_of_Operations =
            groupBox(dialog, "groupBox_Number_of_Operations", nullptr);
        gridLayout = new QGridLayout(groupBox_Number_of_Operations);
        gridLayout->setObjectName("gridLayout");
        QRadioButton** const ops[] = {&IDC_NUMOP2, &IDC_NUMOP3, &IDC_NUMOP4,
                                      &IDC_NUMOP5, &IDC_NUMOP6, &IDC_NUMOP7};
        for (int i = 0; i < 6; ++i) {
            *ops[i] = new QRadioButton(groupBox_Number_of_Operations);
            (*ops[i])->setObjectName(QString("IDC_NUMOP%1").arg(i + 2));
            gridLayout->addWidget(*ops[i], i % 3, i / 3);
        }
        IDC_NUMOP2->setChecked(true);
        horizontalLayout->addWidget(groupBox_Number_of_Operations);
        verticalLayout_LeftPane->addLayout(horizontalLayout);
        finishFrame(dialog, 400);

        frameButtonGroups(dialog, "buttonGroup2");
        buttonGroup3 = buttonGroup(dialog, "buttonGroup3", {IDC_MULTX, IDC_MULTPAREN, IDC_MULTDOT});
        buttonGroup4 = buttonGroup(dialog, "buttonGroup4", {IDC_DIVLINE, IDC_DIVSIGN});
        buttonGroup5 = buttonGroup(dialog, "buttonGroup5", {IDC_NUMERIC, IDC_ALGEBRAIC});
        buttonGroup6 = buttonGroup(dialog, "buttonGroup6",
                                   {IDC_NUMOP2, IDC_NUMOP3, IDC_NUMOP4, IDC_NUMOP5, IDC_NUMOP6,
                                    IDC_NUMOP7});

        retranslateUi(dialog);
        QMetaObject::connectSlotsByName(dialog);
    }

    void retranslateUi(QDialog* dialog)
    {
        auto tr = [](char const* text) {
            return QCoreApplication::translate("MOrderOfOpOptions", text);
        };
        retranslateFrame(dialog, tr, "Order Of Operations Options");
        IDC_NONEG->setText(tr("Avoid negative numbers at every step"));
        IDC_USEABS->setText(tr("Use absolute value"));
        IDC_USEPAREN->setText(tr("Put negative numbers in parenthesis"));
        groupBox_Multiplication->setTitle(tr("Multiplication"));
        IDC_MULTX->setText(tr("Write as 2x3"));
        IDC_MULTPAREN->setText(tr("Write as (2)(3)"));
        IDC_MULTDOT->setText(tr("Write as 2\u00b73"));
        groupBox_Division->setTitle(tr("Division"));
        IDC_DIVLINE->setText(tr("Write with a fraction line"));
        IDC_DIVSIGN->setText(tr("Write with the division symbol (\u00f7)"));
        groupBox_Complexity->setTitle(tr("Complexity"));
        IDC_NUMERIC->setText(tr("Evaluate a numeric expression"));
        IDC_ALGEBRAIC->setText(tr("Substitute values into an algebraic expression"));
        groupBox_Number_of_Operations->setTitle(tr("Number of Operations"));
        QRadioButton* const ops[] = {IDC_NUMOP2, IDC_NUMOP3, IDC_NUMOP4,
                                     IDC_NUMOP5, IDC_NUMOP6, IDC_NUMOP7};
        static char const* const kCounts[] = {"2", "3", "4", "5", "6", "7"};
        for (int i = 0; i < 6; ++i)
            ops[i]->setText(tr(kCounts[i]));
    }
};
