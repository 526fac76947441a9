// MFormOptionsDialog: an options dialog that owns a form view; the type's
// dialog attaches the view in its constructor and does its own exchange.
// MRecordOptionsDialog adds the dialog's copy of an option record whose
// presets the record sets.
#pragma once

#include "generator/MQueryOptions.h"

class DvForm;

template <class View>
class MFormOptionsDialog : public MQueryOptions
{
public:
    explicit MFormOptionsDialog(QWidget* parent) : MQueryOptions(parent), m_view(new View) {}
    ~MFormOptionsDialog() override { delete m_view; }

    View* view() const { return m_view; }
    DvForm& form() { return m_view->form; }

protected:
    View* const m_view;
};

template <class Record, class View>
class MRecordOptionsDialog : public MFormOptionsDialog<View>
{
public:
    explicit MRecordOptionsDialog(QWidget* parent) : MFormOptionsDialog<View>(parent) {}

    void setEasyOptions() override { m_options.setEasy(); }
    void setMediumOptions() override { m_options.setMedium(); }
    void setHardOptions() override { m_options.setHard(); }

    // The dialog's copy of the options: what the controls show, and what
    // the samples and every generation read.
    Record m_options;
};
