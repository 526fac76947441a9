// The part the equation question types share: an option record kept as the
// set's saved copy and the dialog's working copy, and an options dialog made
// only on the GUI thread. A set made elsewhere (a copy for a worker thread)
// has no dialog and generates from its own record.
#pragma once

#include <QPointer>

#include "generator/MGenerator.h"
#include "generator/MModernGenerator.h"
#include "generator/MQuestion.h"

template <class Dialog, class Record>
class MOptionRecordGenerator : public MGenerator
{
public:
    MOptionRecordGenerator()
    {
        if (!dvCanMakeOptionsDialog())
            return;
        m_dialog = new Dialog(dvMainWindow());
        m_dialog->m_pGenerator = this;
        m_pQueryOptions = m_dialog;
    }

    ~MOptionRecordGenerator() override
    {
        if (m_dialog) {
            m_dialog->m_pGenerator = nullptr;
            m_dialog->deleteLater();
        }
        m_pQueryOptions = nullptr;
    }

    // Only 8 and 9 act.
    void setType(int type) override
    {
        if (type != MQuestion::MultipleChoice && type != MQuestion::FreeResponse)
            return;
        MGenerator::setType(type);
        m_record.questionType = type == MQuestion::MultipleChoice ? 1 : 0;
        transferOptionsToDialog();
    }

    void transferOptionsToDialog() override
    {
        if (m_dialog)
            m_dialog->m_record = m_record;
    }

    void transferOptionsToGenerator() override
    {
        if (m_dialog)
            m_record = m_dialog->m_record;
    }

    Dialog* dialog() const { return m_dialog.data(); }
    // The options generation reads: the dialog's working copy, or the saved
    // copy for a set without a dialog.
    Record const& working() const { return m_dialog ? m_dialog->m_record : m_record; }

    Record m_record;

private:
    QPointer<Dialog> m_dialog;
};
