// Building blocks the options dialogs of the question types share: the
// common controls in the form model and in Qt widgets, radio groups, and the
// clamp that brings loaded options inside the dialog's ranges.
#pragma once

#include <QString>

#include <initializer_list>
#include <utility>

class DvForm;
class DvWidget;
class QDialog;
class QGroupBox;
class QLabel;
class QLayout;
class QVBoxLayout;
class QWidget;

int dvClampOption(int value, int low, int high);

using DvRadioSpec = std::pair<char const*, char const*>; // object name, caption

class DvFormBuilder
{
public:
    explicit DvFormBuilder(DvForm& form) : m_form(form) {}
    // The common controls up to groupBox_Options, which it returns.
    DvWidget* commonControls();
    // directions and the preview controls.
    void trailingControls();
    DvWidget* add(DvWidget* parent, DvWidget* node, QString const& text = QString());
    void radios(DvWidget* parent, char const* group, std::initializer_list<DvRadioSpec> radios);
    DvWidget* radioGroup(DvWidget* parent, char const* name, char const* title, char const* group,
                         std::initializer_list<DvRadioSpec> radios);

private:
    DvForm& m_form;
};

class DvOptionsDialogBuilder
{
public:
    explicit DvOptionsDialogBuilder(QDialog* dialog);
    QGroupBox* optionsGroup() const { return m_options; }
    void addBelowOptions(QWidget* widget);
    void finish();

    QLabel* label(QWidget* parent, char const* name, QString const& text);
    QWidget* slider(QWidget* parent, char const* name, int low, int high);
    QWidget* checkBox(QWidget* parent, char const* name, char const* text);
    QGroupBox* radioGroup(QWidget* parent, char const* name, char const* title, char const* group,
                          std::initializer_list<DvRadioSpec> radios);
    QVBoxLayout* radioColumn(QWidget* parent, char const* group, std::initializer_list<DvRadioSpec> radios);

private:
    QDialog* m_dialog;
    QVBoxLayout* m_left = nullptr;
    QGroupBox* m_options = nullptr;
};
