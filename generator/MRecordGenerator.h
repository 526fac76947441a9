// MRecordGenerator: what question types whose options are one record share.
// The set keeps its own copy of the options (the archived one) and
// generation reads the dialog's copy, or a plain stand-in when the set has
// no dialog: dialogs are made only on the GUI thread, so a copy made
// anywhere else keeps its options without one. A type's source includes
// MRecordGeneratorImpl.h and instantiates the template for its dialog and
// record, so that this header needs neither complete.
#pragma once

#include <QMetaObject>
#include <QPointer>

#include "generator/MGenerator.h"

template <class Dialog, class Record>
class MRecordGenerator : public MGenerator
{
public:
    MRecordGenerator();
    ~MRecordGenerator() override;

    // The record after the set's own part.
    void Serialize(CArchive& ar) override;
    // Only 8 and 9 act.
    void setType(int type) override;
    void transferOptionsToDialog() override;
    void transferOptionsToGenerator() override;

    // The set's copy of the options (archived) and the copy generation
    // reads: the dialog's when the set has one, else a plain stand-in.
    Record& setOptions() { return m_options; }
    Record const& setOptions() const { return m_options; }
    Record& dialogOptions();
    Record const& dialogOptions() const;
    Dialog* optionsDialog() const;

private:
    Record m_options;
    // Stands in for the dialog's copy when the set has no dialog (a copy
    // made off the GUI thread, or a process without widgets).
    Record m_dialoglessOptions;
    // Cleared when the main window, its parent, deletes it first.
    QPointer<Dialog> m_pDialog;
    QMetaObject::Connection m_onDialogGone;
};
