// The designer form of the order-of-operations options dialog.
#pragma once

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QScrollArea>
#include <QSlider>
#include <QSpacerItem>
#include <QVBoxLayout>

class Ui_MOrderOfOpOptions
{
public:
    QHBoxLayout* horizontalLayout_2 = nullptr;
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
    QVBoxLayout* verticalLayout_6 = nullptr;
    QHBoxLayout* horizontalLayout_4 = nullptr;
    QLabel* label_1 = nullptr;
    QLabel* rangeLabel = nullptr;
    QSlider* numRange = nullptr;
    QHBoxLayout* horizontalLayout_5 = nullptr;
    QGroupBox* groupBox_Number_Format = nullptr;
    QVBoxLayout* verticalLayout_4 = nullptr;
    QRadioButton* IDC_INTEGERS = nullptr;
    QRadioButton* IDC_FRACTIONS = nullptr;
    QRadioButton* IDC_DECIMALS = nullptr;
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
    QVBoxLayout* verticalLayout_RightPane = nullptr;
    QHBoxLayout* horizontalLayout_MoreSamples = nullptr;
    QLabel* moreExamples = nullptr;
    QLineEdit* directions = nullptr;
    QScrollArea* preview = nullptr;
    QButtonGroup* questionTypeGroup = nullptr;
    QButtonGroup* buttonGroup2 = nullptr;
    QButtonGroup* buttonGroup3 = nullptr;
    QButtonGroup* buttonGroup4 = nullptr;
    QButtonGroup* buttonGroup5 = nullptr;
    QButtonGroup* buttonGroup6 = nullptr;

    void setupUi(QDialog* dialog)
    {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName("MOrderOfOpOptions");
        horizontalLayout_2 = new QHBoxLayout(dialog);
        horizontalLayout_2->setObjectName("horizontalLayout_2");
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
        verticalLayout_6 = new QVBoxLayout(groupBox_Options);
        verticalLayout_6->setObjectName("verticalLayout_6");
        verticalLayout_6->setSpacing(12);
        horizontalLayout_4 = new QHBoxLayout();
        horizontalLayout_4->setObjectName("horizontalLayout_4");
        label_1 = new QLabel(groupBox_Options);
        label_1->setObjectName("label_1");
        horizontalLayout_4->addWidget(label_1);
        rangeLabel = new QLabel(groupBox_Options);
        rangeLabel->setObjectName("rangeLabel");
        rangeLabel->setText("-30 to 30");
        horizontalLayout_4->addWidget(rangeLabel);
        numRange = new QSlider(groupBox_Options);
        numRange->setObjectName("numRange");
        numRange->setOrientation(Qt::Horizontal);
        numRange->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
        horizontalLayout_4->addWidget(numRange);
        verticalLayout_6->addLayout(horizontalLayout_4);

        horizontalLayout_5 = new QHBoxLayout();
        horizontalLayout_5->setObjectName("horizontalLayout_5");
        groupBox_Number_Format = groupBox(groupBox_Options, "groupBox_Number_Format", nullptr);
        verticalLayout_4 = new QVBoxLayout(groupBox_Number_Format);
        verticalLayout_4->setObjectName("verticalLayout_4");
        IDC_INTEGERS = radio(groupBox_Number_Format, "IDC_INTEGERS", verticalLayout_4);
        IDC_INTEGERS->setChecked(true);
        IDC_FRACTIONS = radio(groupBox_Number_Format, "IDC_FRACTIONS", verticalLayout_4);
        IDC_DECIMALS = radio(groupBox_Number_Format, "IDC_DECIMALS", verticalLayout_4);
        horizontalLayout_5->addWidget(groupBox_Number_Format);
        verticalLayout_5 = new QVBoxLayout();
        verticalLayout_5->setObjectName("verticalLayout_5");
        IDC_NONEG = checkBox(groupBox_Options, "IDC_NONEG", verticalLayout_5);
        IDC_USEABS = checkBox(groupBox_Options, "IDC_USEABS", verticalLayout_5);
        IDC_USEPAREN = checkBox(groupBox_Options, "IDC_USEPAREN", verticalLayout_5);
        horizontalLayout_5->addLayout(verticalLayout_5);
        verticalLayout_6->addLayout(horizontalLayout_5);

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
        verticalLayout_6->addLayout(horizontalLayout_3);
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
        verticalLayout_LeftPane->addItem(
            new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
        horizontalLayout_2->addLayout(verticalLayout_LeftPane);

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
        preview->setMinimumWidth(400);
        verticalLayout_RightPane->addWidget(preview);
        horizontalLayout_2->addLayout(verticalLayout_RightPane);
        horizontalLayout_2->setStretch(1, 1);

        // Button groups hold their buttons in creation order: the index a
        // group exchanges is the position of its checked button.
        questionTypeGroup = buttonGroup(dialog, "questionTypeGroup", {freeResponse, multipleChoice});
        buttonGroup2 = buttonGroup(dialog, "buttonGroup2", {IDC_INTEGERS, IDC_FRACTIONS, IDC_DECIMALS});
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
        dialog->setWindowTitle(tr("Order Of Operations Options"));
        groupBox_Options->setTitle(tr("Options"));
        label_1->setText(tr("Size of numbers:"));
        groupBox_Number_Format->setTitle(tr("Number Format"));
        IDC_INTEGERS->setText(tr("Integers"));
        IDC_FRACTIONS->setText(tr("Fractions"));
        IDC_DECIMALS->setText(tr("Decimals"));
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
