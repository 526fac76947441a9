#include "generator/OptionsDialogParts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>

#include "forms/DvForm.h"

int dvClampOption(int value, int low, int high)
{
    return std::clamp(value, low, high);
}

DvWidget* DvFormBuilder::add(DvWidget* parent, DvWidget* node, QString const& text)
{
    parent->addChild(node);
    if (!text.isEmpty())
        node->setText(text);
    return node;
}

void DvFormBuilder::radios(DvWidget* parent, char const* group, std::initializer_list<DvRadioSpec> radios)
{
    bool first = true;
    for (auto const& [name, caption] : radios) {
        DvWidget* radio = add(parent, new DvRadioButton(name), caption);
        radio->m_groupName = group;
        radio->m_explicitGroup = true;
        radio->setChecked(first);
        first = false;
        m_form.registerRadio(radio);
    }
}

DvWidget* DvFormBuilder::radioGroup(DvWidget* parent, char const* name, char const* title, char const* group,
                                    std::initializer_list<DvRadioSpec> list)
{
    DvWidget* box = add(parent, new DvGroupBox(name), title);
    radios(box, group, list);
    return box;
}

DvWidget* DvFormBuilder::commonControls()
{
    DvWidget* root = &m_form.m_root;
    root->m_ordered = true;
    add(root, new DvLabel("numQuestionsLabel"), "Number of questions:");
    add(root, new DvLineEdit("quantity"));
    for (auto const& [name, caption] : {DvRadioSpec{"ok", "OK"}, DvRadioSpec{"addContinue", "Add && Continue"},
                                        DvRadioSpec{"cancel", "Cancel"}})
        add(root, new DvPushButton(name), caption)->m_excludeFromDump = true;
    DvWidget* presets = add(root, new DvGroupBox("presetsGroup"), "Preset choices");
    for (auto const& [name, caption] :
         {DvRadioSpec{"easy", "Easy"}, DvRadioSpec{"medium", "Medium"}, DvRadioSpec{"hard", "Hard"}})
        add(presets, new DvPushButton(name), caption);
    radioGroup(root, "typeGroup", "Question type", "questionTypeGroup",
               {{"freeResponse", "Free response"}, {"multipleChoice", "Multiple choice"}});
    return add(root, new DvGroupBox("groupBox_Options"), "Options");
}

void DvFormBuilder::trailingControls()
{
    DvWidget* root = &m_form.m_root;
    add(root, new DvLineEdit("directions"));
    add(root, new DvLabel("moreExamples"));
    add(root, new DvWidget(DvWidget::Custom, "preview"));
}

DvOptionsDialogBuilder::DvOptionsDialogBuilder(QDialog* dialog) : m_dialog(dialog)
{
    auto* columns = new QHBoxLayout(dialog);
    m_left = new QVBoxLayout;
    columns->addLayout(m_left);
    auto* row = new QHBoxLayout;
    row->addWidget(label(dialog, "numQuestionsLabel", "Number of questions:"));
    auto* quantity = new QLineEdit(dialog);
    quantity->setObjectName("quantity");
    row->addWidget(quantity);
    for (char const* name : {"ok", "addContinue", "cancel"}) {
        auto* button = new QPushButton(dialog);
        button->setObjectName(name);
        row->addWidget(button);
    }
    m_left->addLayout(row);
    auto* presets = new QGroupBox(QStringLiteral("Preset choices"), dialog);
    presets->setObjectName("presetsGroup");
    auto* presetRow = new QHBoxLayout(presets);
    for (char const* name : {"easy", "medium", "hard"}) {
        auto* button = new QPushButton(presets);
        button->setObjectName(name);
        presetRow->addWidget(button);
    }
    m_left->addWidget(presets);
    m_left->addWidget(radioGroup(dialog, "typeGroup", "Question type", "questionTypeGroup",
                                 {{"freeResponse", "Free response"}, {"multipleChoice", "Multiple choice"}}));
    m_options = new QGroupBox(QStringLiteral("Options"), dialog);
    m_options->setObjectName("groupBox_Options");
    m_left->addWidget(m_options);
    auto* right = new QVBoxLayout;
    auto* preview = new QScrollArea(dialog);
    preview->setObjectName("preview");
    preview->setMinimumSize(220, 260);
    right->addWidget(preview, 1);
    auto* directions = new QLineEdit(dialog);
    directions->setObjectName("directions");
    right->addWidget(directions);
    right->addWidget(label(dialog, "moreExamples", QString()));
    columns->addLayout(right, 1);
}

void DvOptionsDialogBuilder::addBelowOptions(QWidget* widget)
{
    m_left->addWidget(widget);
}

void DvOptionsDialogBuilder::finish()
{
    m_left->addStretch(1);
}

QLabel* DvOptionsDialogBuilder::label(QWidget* parent, char const* name, QString const& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QWidget* DvOptionsDialogBuilder::slider(QWidget* parent, char const* name, int low, int high)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(name);
    slider->setRange(low, high);
    return slider;
}

QWidget* DvOptionsDialogBuilder::checkBox(QWidget* parent, char const* name, char const* text)
{
    auto* box = new QCheckBox(QString::fromUtf8(text), parent);
    box->setObjectName(name);
    return box;
}

QVBoxLayout* DvOptionsDialogBuilder::radioColumn(QWidget* parent, char const* group,
                                                 std::initializer_list<DvRadioSpec> radios)
{
    auto* column = new QVBoxLayout;
    auto* buttons = new QButtonGroup(m_dialog);
    buttons->setObjectName(group);
    int index = 0;
    for (auto const& [name, caption] : radios) {
        auto* radio = new QRadioButton(QString::fromUtf8(caption), parent);
        radio->setObjectName(name);
        radio->setChecked(index == 0);
        buttons->addButton(radio, index++);
        column->addWidget(radio);
    }
    return column;
}

QGroupBox* DvOptionsDialogBuilder::radioGroup(QWidget* parent, char const* name, char const* title,
                                              char const* group, std::initializer_list<DvRadioSpec> radios)
{
    auto* box = new QGroupBox(QString::fromUtf8(title), parent);
    box->setObjectName(name);
    box->setLayout(radioColumn(box, group, radios));
    return box;
}
