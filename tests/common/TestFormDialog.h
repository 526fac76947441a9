// The tests' options dialogs, built the way every question type's dialog
// is: a form of the common controls and the dialog's own, registered, with
// widgets its designer side created and bound, then the one-time set-up by
// the dialog. The common controls carry the names MQueryOptions looks for.
#pragma once

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>

#include <functional>

#include "forms/DvForm.h"

template <class Base>
class TestFormDialog : public Base
{
public:
    explicit TestFormDialog(QWidget* parent) : Base(parent) {}
    ~TestFormDialog() override { dv_unregisterForm(this); }

    DvForm m_form;

protected:
    void nameForm(char const* title, char const* className)
    {
        m_form.m_title = title;
        m_form.m_className = className;
        m_form.m_root.m_name = className;
        m_form.m_root.m_ordered = true;
    }

    // Registers the form and, with widgets, builds them and binds the form;
    // returns the names that found no widget.
    QList<QString> attachForm(std::function<void()> const& buildWidgets)
    {
        dv_registerForm(this, &m_form);
        if (dv_uiMode() != DvUiMode::Widgets)
            return {};
        buildWidgets();
        return m_form.bindTo(this);
    }

    // The form's row of the number of questions and the three buttons.
    static DvLineEdit* addQuantityRow(DvWidget* parent)
    {
        DvWidget* row = parent->addChild(new DvWidget(DvWidget::HBox));
        row->addChild(new DvLabel("numQuestionsLabel"));
        auto* quantity = static_cast<DvLineEdit*>(row->addChild(new DvLineEdit("quantity")));
        for (char const* name : {"ok", "addContinue", "cancel"})
            row->addChild(new DvPushButton(name));
        return quantity;
    }

    // The question-type group; returns its first radio.
    DvRadioButton* addTypeGroup(DvWidget* parent)
    {
        DvWidget* type = parent->addChild(new DvGroupBox("typeGroup"));
        auto* freeResponse = static_cast<DvRadioButton*>(type->addChild(new DvRadioButton("freeResponse")));
        DvWidget* multiple = type->addChild(new DvRadioButton("multipleChoice"));
        for (DvWidget* radio : {static_cast<DvWidget*>(freeResponse), multiple}) {
            radio->m_groupName = "auto:typeGroup#0";
            m_form.registerRadio(radio);
        }
        return freeResponse;
    }

    static void addPreviewNodes(DvWidget* parent)
    {
        parent->addChild(new DvWidget(DvWidget::Custom, "preview"));
        parent->addChild(new DvLineEdit("directions"));
        parent->addChild(new DvLabel("moreExamples"));
    }

    // The widgets of the same controls.
    QHBoxLayout* quantityRow()
    {
        auto* row = new QHBoxLayout;
        auto* label = new QLabel(this);
        label->setObjectName("numQuestionsLabel");
        row->addWidget(label);
        auto* quantity = new QLineEdit(this);
        quantity->setObjectName("quantity");
        row->addWidget(quantity);
        for (char const* name : {"ok", "addContinue", "cancel"}) {
            auto* button = new QPushButton(this);
            button->setObjectName(name);
            row->addWidget(button);
        }
        return row;
    }

    QGroupBox* typeGroup()
    {
        auto* type = new QGroupBox(this);
        type->setObjectName("typeGroup");
        auto* typeRow = new QHBoxLayout(type);
        for (char const* name : {"freeResponse", "multipleChoice"}) {
            auto* radio = new QRadioButton(type);
            radio->setObjectName(name);
            typeRow->addWidget(radio);
        }
        return type;
    }

    // The preview, which takes the column's spare room, the directions and
    // the samples link; returns the preview.
    QScrollArea* addPreviewWidgets(QBoxLayout* column)
    {
        auto* preview = new QScrollArea(this);
        preview->setObjectName("preview");
        column->addWidget(preview, 1);
        auto* directions = new QLineEdit(this);
        directions->setObjectName("directions");
        column->addWidget(directions);
        auto* more = new QLabel(this);
        more->setObjectName("moreExamples");
        column->addWidget(more);
        return preview;
    }
};
