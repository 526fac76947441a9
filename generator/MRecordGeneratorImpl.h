// The members of MRecordGenerator, for the source that instantiates it.
#pragma once

#include "foundation/CArchive.h"
#include "generator/MModernGenerator.h"
#include "generator/MQuestion.h"
#include "generator/MRecordGenerator.h"

template <class Dialog, class Record>
MRecordGenerator<Dialog, Record>::MRecordGenerator()
{
    if (dvCanMakeOptionsDialog()) {
        m_pDialog = new Dialog(dvMainWindow());
        m_pDialog->m_pGenerator = this;
        m_pQueryOptions = m_pDialog;
        m_onDialogGone = QObject::connect(m_pDialog, &QObject::destroyed,
                                          [this] { m_pQueryOptions = nullptr; });
    }
    transferOptionsToDialog();
}

template <class Dialog, class Record>
MRecordGenerator<Dialog, Record>::~MRecordGenerator()
{
    QObject::disconnect(m_onDialogGone);
    if (m_pDialog) {
        m_pDialog->m_pGenerator = nullptr;
        m_pDialog->deleteLater();
    }
}

template <class Dialog, class Record>
Dialog* MRecordGenerator<Dialog, Record>::optionsDialog() const
{
    return m_pDialog;
}

template <class Dialog, class Record>
Record& MRecordGenerator<Dialog, Record>::dialogOptions()
{
    return m_pDialog ? m_pDialog->m_options : m_dialoglessOptions;
}

template <class Dialog, class Record>
Record const& MRecordGenerator<Dialog, Record>::dialogOptions() const
{
    return m_pDialog ? m_pDialog->m_options : m_dialoglessOptions;
}

template <class Dialog, class Record>
void MRecordGenerator<Dialog, Record>::Serialize(CArchive& ar)
{
    MGenerator::Serialize(ar);
    if (ar.IsStoring()) {
        m_options.store(ar);
        return;
    }
    m_options.load(ar);
    transferOptionsToDialog();
}

template <class Dialog, class Record>
void MRecordGenerator<Dialog, Record>::transferOptionsToDialog()
{
    dialogOptions() = m_options;
}

template <class Dialog, class Record>
void MRecordGenerator<Dialog, Record>::transferOptionsToGenerator()
{
    m_options = dialogOptions();
}

template <class Dialog, class Record>
void MRecordGenerator<Dialog, Record>::setType(int type)
{
    if (type != MQuestion::MultipleChoice && type != MQuestion::FreeResponse)
        return;
    MGenerator::setType(type);
    m_options.m_nType = type == MQuestion::FreeResponse ? 0 : 1;
    transferOptionsToDialog();
}
