// MModernGenerator: the layer between the restart generator and each
// standard question type, parameterised by the type's options dialog. It
// makes the dialog with the main window as parent, links the two both ways
// and hands the dialog to Qt for deferred deletion when the set goes.
// Widgets exist only on the GUI thread of a widget application: a set made
// anywhere else has no dialog and keeps its options in its own fields.
#pragma once

#include <QPointer>

#include "generator/MRestartGenerator.h"

class QWidget;

// True on the GUI thread of a widget application.
bool dvCanMakeOptionsDialog();
// The main window (or a bare QMainWindow of a test), or null off the GUI thread.
QWidget* dvMainWindow();

template <class Dialog>
class MModernGenerator : public MRestartGenerator
{
public:
    MModernGenerator()
    {
        if (!dvCanMakeOptionsDialog())
            return;
        m_dialog = new Dialog(dvMainWindow());
        m_pQueryOptions = m_dialog;
        m_dialog->m_pGenerator = this;
        // Deleted first by its parent, the dialog leaves no dangling pointer.
        m_onDialogGone = QObject::connect(m_dialog, &QObject::destroyed,
                                          [this] { m_pQueryOptions = nullptr; });
    }

    ~MModernGenerator() override
    {
        QObject::disconnect(m_onDialogGone);
        if (m_dialog) {
            m_dialog->m_pGenerator = nullptr;
            m_dialog->deleteLater();
        }
        m_pQueryOptions = nullptr;
    }

    // The set's options dialog; null for a set made off the GUI thread.
    Dialog* dialog() const { return m_dialog.data(); }

private:
    QPointer<Dialog> m_dialog;
    QMetaObject::Connection m_onDialogGone;
};
