// MRecordOptionsDialog: what the options dialogs built on an option record
// and a form view share: the view they own, the dialog's copy of the
// options and the presets, which the record sets. The type's dialog
// attaches the view in its constructor and does its own exchange.
#pragma once

#include "generator/MQueryOptions.h"

template <class Record, class View>
class MRecordOptionsDialog : public MQueryOptions
{
public:
    explicit MRecordOptionsDialog(QWidget* parent) : MQueryOptions(parent), m_view(new View) {}
    ~MRecordOptionsDialog() override { delete m_view; }

    void setEasyOptions() override { m_options.setEasy(); }
    void setMediumOptions() override { m_options.setMedium(); }
    void setHardOptions() override { m_options.setHard(); }

    View* view() const { return m_view; }

    // The dialog's copy of the options: what the controls show, and what
    // the samples and every generation read.
    Record m_options;

protected:
    View* const m_view;
};
