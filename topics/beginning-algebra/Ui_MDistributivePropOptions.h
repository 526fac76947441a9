// The designer form of the distributive-property options dialog.
#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpacerItem>
#include <QVBoxLayout>

class Ui_MDistributivePropOptions
{
public:
    QHBoxLayout* horizontalLayout_MainPanes = nullptr;
    QVBoxLayout* verticalLayout_LeftPane = nullptr;
    QHBoxLayout* horizontalLayout_NumQ_OK_Add_Cancel = nullptr;
    QLabel* numQuestionsLabel = nullptr;
    QLineEdit* quantity = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* addContinue = nullptr;
    QPushButton* cancel = nullptr;
    QGroupBox* presetsGroup = nullptr;
    QHBoxLayout* horizontalLayout_EasyMediumHard = nullptr;
    QPushButton* easy = nullptr;
    QPushButton* medium = nullptr;
    QPushButton* hard = nullptr;
    QGroupBox* typeGroup = nullptr;
    QHBoxLayout* horizontalLayout_FreeMultChoice = nullptr;
    QRadioButton* freeResponse = nullptr;
    QRadioButton* multipleChoice = nullptr;
    QGroupBox* groupBox_Options = nullptr;
    QVBoxLayout* verticalLayout_4 = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QLabel* label_3 = nullptr;
    QLabel* rangeLabel = nullptr;
    QSlider* numRange = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QGroupBox* groupBox_Number_Format = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QRadioButton* IDC_INTEGERS = nullptr;
    QRadioButton* IDC_FRACTIONS = nullptr;
    QRadioButton* IDC_DECIMALS = nullptr;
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
    QVBoxLayout* verticalLayout_RightPane = nullptr;
    QHBoxLayout* horizontalLayout_MoreSamples = nullptr;
    QLabel* moreExamples = nullptr;
    QLineEdit* directions = nullptr;
    QScrollArea* preview = nullptr;
    QButtonGroup* questionTypeGroup = nullptr;
    QButtonGroup* buttonGroup9 = nullptr;
    QButtonGroup* buttonGroup10 = nullptr;

    void setupUi(QDialog* dialog)
    {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName("MDistributivePropOptions");
        horizontalLayout_MainPanes = new QHBoxLayout(dialog);
        horizontalLayout_MainPanes->setObjectName("horizontalLayout_MainPanes");
        verticalLayout_LeftPane = new QVBoxLayout();
        verticalLayout_LeftPane->setObjectName("verticalLayout_LeftPane");

        horizontalLayout_NumQ_OK_Add_Cancel = new QHBoxLayout();
        horizontalLayout_NumQ_OK_Add_Cancel->setObjectName("horizontalLayout_NumQ_OK_Add_Cancel");
        numQuestionsLabel = new QLabel(dialog);
        numQuestionsLabel->setObjectName("numQuestionsLabel");
        numQuestionsLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        numQuestionsLabel->setText("Number of questions:");
        horizontalLayout_NumQ_OK_Add_Cancel->addWidget(numQuestionsLabel);
        quantity = new QLineEdit(dialog);
        quantity->setObjectName("quantity");
        quantity->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        quantity->setFixedSize(40, 23);
        horizontalLayout_NumQ_OK_Add_Cancel->addWidget(quantity);
        horizontalLayout_NumQ_OK_Add_Cancel->addItem(
            new QSpacerItem(5, 5, QSizePolicy::Fixed, QSizePolicy::Minimum));
        ok = pushButton(dialog, "ok", "OK", horizontalLayout_NumQ_OK_Add_Cancel);
        addContinue = pushButton(dialog, "addContinue", "Add && Continue",
                                 horizontalLayout_NumQ_OK_Add_Cancel);
        cancel = pushButton(dialog, "cancel", "Cancel", horizontalLayout_NumQ_OK_Add_Cancel);
        horizontalLayout_NumQ_OK_Add_Cancel->addItem(
            new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        verticalLayout_LeftPane->addLayout(horizontalLayout_NumQ_OK_Add_Cancel);

        presetsGroup = groupBox(dialog, "presetsGroup", "Preset Choices");
        horizontalLayout_EasyMediumHard = new QHBoxLayout(presetsGroup);
        horizontalLayout_EasyMediumHard->setObjectName("horizontalLayout_EasyMediumHard");
        easy = pushButton(presetsGroup, "easy", "&Easy", horizontalLayout_EasyMediumHard);
        medium = pushButton(presetsGroup, "medium", "&Medium", horizontalLayout_EasyMediumHard);
        hard = pushButton(presetsGroup, "hard", "&Hard", horizontalLayout_EasyMediumHard);
        for (QPushButton* b : {easy, medium, hard})
            b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        verticalLayout_LeftPane->addWidget(presetsGroup);

        typeGroup = groupBox(dialog, "typeGroup", "Question Type");
        horizontalLayout_FreeMultChoice = new QHBoxLayout(typeGroup);
        horizontalLayout_FreeMultChoice->setObjectName("horizontalLayout_FreeMultChoice");
        freeResponse = radio(typeGroup, "freeResponse", horizontalLayout_FreeMultChoice);
        freeResponse->setText("&Free response");
        freeResponse->setChecked(true);
        multipleChoice = radio(typeGroup, "multipleChoice", horizontalLayout_FreeMultChoice);
        multipleChoice->setText("Multiple &choice");
        verticalLayout_LeftPane->addWidget(typeGroup);

        groupBox_Options = groupBox(dialog, "groupBox_Options", nullptr);
        verticalLayout_4 = new QVBoxLayout(groupBox_Options);
        verticalLayout_4->setObjectName("verticalLayout_4");
        verticalLayout_4->setSpacing(12);
        horizontalLayout_2 = new QHBoxLayout();
        horizontalLayout_2->setObjectName("horizontalLayout_2");
        label_3 = new QLabel(groupBox_Options);
        label_3->setObjectName("label_3");
        horizontalLayout_2->addWidget(label_3);
        rangeLabel = new QLabel(groupBox_Options);
        rangeLabel->setObjectName("rangeLabel");
        rangeLabel->setText(QString::fromUtf8("(\u00b15)"));
        horizontalLayout_2->addWidget(rangeLabel);
        numRange = new QSlider(groupBox_Options);
        numRange->setObjectName("numRange");
        numRange->setOrientation(Qt::Horizontal);
        numRange->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
        horizontalLayout_2->addWidget(numRange);
        verticalLayout_4->addLayout(horizontalLayout_2);

        horizontalLayout = new QHBoxLayout();
        horizontalLayout->setObjectName("horizontalLayout");
        groupBox_Number_Format = groupBox(groupBox_Options, "groupBox_Number_Format", nullptr);
        verticalLayout_2 = new QVBoxLayout(groupBox_Number_Format);
        verticalLayout_2->setObjectName("verticalLayout_2");
        IDC_INTEGERS = radio(groupBox_Number_Format, "IDC_INTEGERS", verticalLayout_2);
        IDC_INTEGERS->setChecked(true);
        IDC_FRACTIONS = radio(groupBox_Number_Format, "IDC_FRACTIONS", verticalLayout_2);
        IDC_DECIMALS = radio(groupBox_Number_Format, "IDC_DECIMALS", verticalLayout_2);
        horizontalLayout->addWidget(groupBox_Number_Format);
        verticalLayout_3 = new QVBoxLayout();
        verticalLayout_3->setObjectName("verticalLayout_3");
        verticalLayout_3->setSpacing(0);
        IDC_DISTVAR = checkBox(groupBox_Options, "IDC_DISTVAR", verticalLayout_3);
        IDC_LEFTONLY = checkBox(groupBox_Options, "IDC_LEFTONLY", verticalLayout_3);
        IDC_NEG = checkBox(groupBox_Options, "IDC_NEG", verticalLayout_3);
        horizontalLayout->addLayout(verticalLayout_3);
        verticalLayout_4->addLayout(horizontalLayout);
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
        verticalLayout_LeftPane->addItem(
            new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
        horizontalLayout_MainPanes->addLayout(verticalLayout_LeftPane);

        verticalLayout_RightPane = new QVBoxLayout();
        verticalLayout_RightPane->setObjectName("verticalLayout_RightPane");
        horizontalLayout_MoreSamples = new QHBoxLayout();
        horizontalLayout_MoreSamples->setObjectName("horizontalLayout_MoreSamples");
        horizontalLayout_MoreSamples->addItem(
            new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        moreExamples = new QLabel(dialog);
        moreExamples->setObjectName("moreExamples");
        moreExamples->setText("<a href=\"More\">More samples</a>");
        horizontalLayout_MoreSamples->addWidget(moreExamples);
        verticalLayout_RightPane->addLayout(horizontalLayout_MoreSamples);
        directions = new QLineEdit(dialog);
        directions->setObjectName("directions");
        verticalLayout_RightPane->addWidget(directions);
        preview = new QScrollArea(dialog);
        preview->setObjectName("preview");
        preview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        preview->setMinimumWidth(435);
        verticalLayout_RightPane->addWidget(preview);
        horizontalLayout_MainPanes->addLayout(verticalLayout_RightPane);
        horizontalLayout_MainPanes->setStretch(1, 1);

        // Button groups hold their buttons in creation order: the index a
        // group exchanges is the position of its checked button.
        questionTypeGroup = buttonGroup(dialog, "questionTypeGroup", {freeResponse, multipleChoice});
        buttonGroup9 = buttonGroup(dialog, "buttonGroup9", {IDC_INTEGERS, IDC_FRACTIONS, IDC_DECIMALS});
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
        dialog->setWindowTitle(tr("Using the Distributive Property"));
        groupBox_Options->setTitle(tr("Options"));
        label_3->setText(tr("Size of numbers:"));
        groupBox_Number_Format->setTitle(tr("Number Format"));
        IDC_INTEGERS->setText(tr("Integers"));
        IDC_FRACTIONS->setText(tr("Fractions"));
        IDC_DECIMALS->setText(tr("Decimals"));
        IDC_DISTVAR->setText(tr("Can distribute a variable"));
        IDC_LEFTONLY->setText(tr("Term to distribute is always on left"));
        IDC_NEG->setText(tr("Always distribute a negative"));
        groupBox_Complexity->setTitle(tr("Complexity"));
        IDC_ADDLIKETERMS->setText(tr("Add like terms"));
        IDC_DISTONE->setText(tr("Distribute once"));
        IDC_DISTANDADD->setText(tr("Distribute and then combine like terms"));
        IDC_DISTTWO->setText(tr("Distribute twice and then combine like terms"));
    }

private:
    static QPushButton* pushButton(QWidget* parent, char const* name, char const* text,
                                   QBoxLayout* layout)
    {
        auto* b = new QPushButton(parent);
        b->setObjectName(name);
        b->setText(text);
        layout->addWidget(b);
        return b;
    }

    static QGroupBox* groupBox(QWidget* parent, char const* name, char const* title)
    {
        auto* g = new QGroupBox(parent);
        g->setObjectName(name);
        if (title)
            g->setTitle(title);
        return g;
    }

    static QRadioButton* radio(QWidget* parent, char const* name, QBoxLayout* layout)
    {
        auto* r = new QRadioButton(parent);
        r->setObjectName(name);
        layout->addWidget(r);
        return r;
    }

    static QCheckBox* checkBox(QWidget* parent, char const* name, QBoxLayout* layout)
    {
        auto* c = new QCheckBox(parent);
        c->setObjectName(name);
        layout->addWidget(c);
        return c;
    }

    static QButtonGroup* buttonGroup(QDialog* dialog, char const* name,
                                     std::initializer_list<QAbstractButton*> buttons)
    {
        auto* group = new QButtonGroup(dialog);
        group->setObjectName(name);
        for (QAbstractButton* b : buttons)
            group->addButton(b);
        return group;
    }
};
