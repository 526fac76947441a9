// Reading a document into the window and the save question asked before the
// open document is replaced or the window closes.
#include <QFile>
#include <QMessageBox>

#include "app/MGlobalObject.h"
#include "foundation/CArchive.h"
#include "foundation/MLogFile.h"
#include "ui/mainwindow/MainWindow.h"

bool MainWindow::okToContinue()
{
    if (!isWindowModified())
        return true;
    QMessageBox box(QMessageBox::Warning, QString(g.m_programInfo.m_productName),
                    tr("This assignment has been modified.  Do you want to save your changes?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    switch (box.exec()) {
    case QMessageBox::No:
        return true;
    case QMessageBox::Yes:
        // Saving is not part of this build yet: keep the document rather
        // than lose the changes.
        return false;
    default:
        return false;
    }
}

bool MainWindow::loadDoc(QString const& path)
{
    QString const title = QString(g.m_programInfo.m_productName);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        QString const error = file.errorString();
        globalLog().add(MLogLevel_Warning, "Could not open file '%s': %s", path.toLocal8Bit().constData(),
                        error.toLocal8Bit().constData());
        MDocument::showWarning(title, tr("Could not open file %1\n\n%2").arg(path, error));
        return false;
    }
    if (file.size() == 0) {
        MDocument::showWarning(title, tr("Could not open file %1\n\nThe file is empty.").arg(path));
        return false;
    }

    bool ok = false;
    {
        CArchive ar(&file, CArchive::load);
        g.m_doc.init();
        setWindowModified(false);
        ok = g.m_doc.Serialize(ar);
        ar.Close();
    }
    if (ok) {
        setCurrentFile(path);
    } else {
        globalLog().add(MLogLevel_Warning, "Failed to deserialize file '%s'", path.toLocal8Bit().constData());
        MDocument::showWarning(
            title, tr("Could not open file %1\n\nThe file may be corrupted or from an incompatible version.").arg(path));
        setCurrentFile(QString());
    }
    g.m_doc.setModifiedFlag(false);
    initializeUndoRedoStates();
    enableDisableActions();
    return ok;
}
