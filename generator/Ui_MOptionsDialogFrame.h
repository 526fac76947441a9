// The designer widgets the record-based options dialogs share: the row
// with the number of questions and the OK, "Add && Continue" and Cancel
// buttons, the presets, the question type, the options group with the
// number size and the number format, and the right pane with the samples
// link, the directions and the preview. A type's designer form derives
// from it, adds its own controls between setupFrame and finishFrame and
// keeps the object names its dialog has always had.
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

class Ui_MOptionsDialogFrame
{
public:
    QHBoxLayout* mainPanes = nullptr;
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
    QVBoxLayout* optionsColumn = nullptr;
    QHBoxLayout* sizeRow = nullptr;
    QLabel* sizeLabel = nullptr;
    QLabel* rangeLabel = nullptr;
    QSlider* numRange = nullptr;
    QHBoxLayout* formatRow = nullptr;
    QGroupBox* groupBox_Number_Format = nullptr;
    QVBoxLayout* formatColumn = nullptr;
    QRadioButton* IDC_INTEGERS = nullptr;
    QRadioButton* IDC_FRACTIONS = nullptr;
    QRadioButton* IDC_DECIMALS = nullptr;
    QVBoxLayout* verticalLayout_RightPane = nullptr;
    QHBoxLayout* horizontalLayout_MoreSamples = nullptr;
    QLabel* moreExamples = nullptr;
    QLineEdit* directions = nullptr;
    QScrollArea* preview = nullptr;
    QButtonGroup* questionTypeGroup = nullptr;
    QButtonGroup* numberFormatGroup = nullptr;

protected:
    // The object names that differ from dialog to dialog.
    struct Names
    {
        char const* dialog;
        char const* mainPanes;
        char const* optionsColumn;
        char const* sizeRow;
        char const* sizeLabel;
        char const* formatRow;
        char const* formatColumn;
    };

    // Everything up to the number-format group, which ends formatRow.
    void setupFrame(QDialog* dialog, Names const& names, QString const& rangeText)
    {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName(names.dialog);
        mainPanes = new QHBoxLayout(dialog);
        mainPanes->setObjectName(names.mainPanes);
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
        optionsColumn = new QVBoxLayout(groupBox_Options);
        optionsColumn->setObjectName(names.optionsColumn);
        optionsColumn->setSpacing(12);
        sizeRow = new QHBoxLayout();
        sizeRow->setObjectName(names.sizeRow);
        sizeLabel = new QLabel(groupBox_Options);
        sizeLabel->setObjectName(names.sizeLabel);
        sizeRow->addWidget(sizeLabel);
        rangeLabel = new QLabel(groupBox_Options);
        rangeLabel->setObjectName("rangeLabel");
        rangeLabel->setText(rangeText);
        sizeRow->addWidget(rangeLabel);
        numRange = new QSlider(groupBox_Options);
        numRange->setObjectName("numRange");
        numRange->setOrientation(Qt::Horizontal);
        numRange->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
        sizeRow->addWidget(numRange);
        optionsColumn->addLayout(sizeRow);

        formatRow = new QHBoxLayout();
        formatRow->setObjectName(names.formatRow);
        groupBox_Number_Format = groupBox(groupBox_Options, "groupBox_Number_Format", nullptr);
        formatColumn = new QVBoxLayout(groupBox_Number_Format);
        formatColumn->setObjectName(names.formatColumn);
        IDC_INTEGERS = radio(groupBox_Number_Format, "IDC_INTEGERS", formatColumn);
        IDC_INTEGERS->setChecked(true);
        IDC_FRACTIONS = radio(groupBox_Number_Format, "IDC_FRACTIONS", formatColumn);
        IDC_DECIMALS = radio(groupBox_Number_Format, "IDC_DECIMALS", formatColumn);
        formatRow->addWidget(groupBox_Number_Format);
    }

    // The left pane's closing stretch and the right pane.
    void finishFrame(QDialog* dialog, int previewWidth)
    {
        verticalLayout_LeftPane->addItem(
            new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
        mainPanes->addLayout(verticalLayout_LeftPane);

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
        preview->setMinimumWidth(previewWidth);
        verticalLayout_RightPane->addWidget(preview);
        mainPanes->addLayout(verticalLayout_RightPane);
        mainPanes->setStretch(1, 1);
    }

    // The question-type and number-format button groups, first of the
    // dialog's groups. Button groups hold their buttons in creation order:
    // the index a group exchanges is the position of its checked button.
    void frameButtonGroups(QDialog* dialog, char const* numberFormatName)
    {
        questionTypeGroup = buttonGroup(dialog, "questionTypeGroup", {freeResponse, multipleChoice});
        numberFormatGroup =
            buttonGroup(dialog, numberFormatName, {IDC_INTEGERS, IDC_FRACTIONS, IDC_DECIMALS});
    }

    template <class Tr>
    void retranslateFrame(QDialog* dialog, Tr tr, char const* title)
    {
        dialog->setWindowTitle(tr(title));
        groupBox_Options->setTitle(tr("Options"));
        sizeLabel->setText(tr("Size of numbers:"));
        groupBox_Number_Format->setTitle(tr("Number Format"));
        IDC_INTEGERS->setText(tr("Integers"));
        IDC_FRACTIONS->setText(tr("Fractions"));
        IDC_DECIMALS->setText(tr("Decimals"));
    }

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
