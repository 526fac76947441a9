// The document file commands: New, Open, Save, Save As and Merge, the save
// question asked before the open document is replaced or the window closes,
// and the rules that choose directories and file names.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>

#include "app/MGlobalObject.h"
#include "foundation/CArchive.h"
#include "foundation/MLogFile.h"
#include "generator/MGenerator.h"
#include "ui/mainwindow/Ui_MainWindow.h"
#include "ui/views/MScreenAssignment.h"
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
        // A cancelled or failed save keeps the document.
        return on_actionSave_triggered();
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

void MainWindow::on_actionNew_triggered()
{
    if (!okToContinue())
        return;
    g.m_doc.init();
    setCurrentFile(QString());
    g.m_doc.setModifiedFlag(false);
    initializeUndoRedoStates();
    ui->scrollArea->verticalScrollBar()->setValue(0);
    enableDisableActions();
}

void MainWindow::on_actionOpen_triggered()
{
    if (!okToContinue())
        return;
    QString const path = QFileDialog::getOpenFileName(this, tr("Open Assignment"), getLastDirectory(),
                                                      g.m_programInfo.m_openFilter);
    if (!path.isEmpty())
        loadDoc(path);
}

bool MainWindow::on_actionSave_triggered()
{
    if (m_currentFile.isEmpty())
        return on_actionSaveAs_triggered();
    return saveDoc(m_currentFile);
}

bool MainWindow::on_actionSaveAs_triggered()
{
    QFileDialog dialog(this, QString(), getLastDirectory());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(g.m_programInfo.m_saveFilter);
    dialog.selectFile(suggestedFileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().size() != 1)
        return false;
    return saveDoc(dialog.selectedFiles().first());
}

bool MainWindow::saveDoc(QString path)
{
    QString const title = QString(g.m_programInfo.m_productName);
    QString const extension = g.m_programInfo.m_documentExtension;
    QFileInfo const info(path);
    QString const suffix = info.suffix().left(3);
    if (suffix.compare(QLatin1String("dv-"), Qt::CaseInsensitive) != 0) {
        QString const renamed = info.path() + QLatin1Char('/') + info.completeBaseName() + QLatin1Char('.') + extension;
        QString const newName = QFileInfo(renamed).fileName();
        globalLog().add(MLogLevel_Information, "Changing file name from '%s' to '%s'", info.fileName().toLocal8Bit().constData(),
                        newName.toLocal8Bit().constData());
        if (QFileInfo::exists(renamed)) {
            QMessageBox box(QMessageBox::Question, tr("New File Name"),
                            tr("This file is being saved in a new format with the extension '%1'.\n\n"
                               "'%2' already exists.  Do you want to replace it?")
                                .arg(extension, newName),
                            QMessageBox::Yes | QMessageBox::No, this);
            box.setDefaultButton(QMessageBox::No);
            if (box.exec() != QMessageBox::Yes)
                return false;
        } else {
            QMessageBox box(QMessageBox::Information, tr("New File Name"),
                            tr("This file is being saved in a new format with the extension '%1'.").arg(extension),
                            QMessageBox::Ok, this);
            box.exec();
        }
        path = renamed;
    }

    // Through a temporary file, so a failed write leaves the old file whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        QString const error = file.errorString();
        globalLog().add(MLogLevel_Warning, "Could not write to file '%s': %s", path.toLocal8Bit().constData(),
                        error.toLocal8Bit().constData());
        MDocument::showWarning(title, tr("Could not write to file %1\n\n%2").arg(path, error));
        return false;
    }
    bool ok = false;
    {
        CArchive ar(&file, CArchive::store);
        ok = g.m_doc.Serialize(ar);
        ar.Close();
    }
    ok = ok && file.flush() && file.commit();
    if (!ok) {
        file.cancelWriting();
        globalLog().add(MLogLevel_Warning, "Failed to serialize document to file '%s'", path.toLocal8Bit().constData());
        MDocument::showWarning(title, tr("Could not save file %1\n\nThe file may be incomplete.").arg(path));
        return false;
    }

    // Clearing the flag raises the document-changed signal; a save is no
    // new undo state, so refresh by hand what the listener would have.
    setDocChangedSignalConnected(false);
    g.m_doc.setModifiedFlag(false);
    setDocChangedSignalConnected(true);
    setWindowModified(g.m_doc.modified);
    enableDisableActions();
    updateLengthStatus();
    updateCurrentSetList();
    m_numColumnsCombo->setCurrentIndex(g.m_doc.numColumns - 1);
    ui->scrollAreaWidgetContents->redrawAllPages();
    ui->scrollAreaWidgetContents->repaint();
    setCurrentFile(path);
    return true;
}

QString MainWindow::suggestedFileName() const
{
    QString name = QFileInfo(m_currentFile).completeBaseName();
    if (name.isEmpty())
        name = QString(g.m_doc.heading.title);
    return name.remove(QLatin1Char('/'));
}

QString MainWindow::getLastDirectory() const
{
    QString const documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (m_lastDir.isEmpty())
        return documents;
    QDir dir(m_lastDir);
    if (dir.exists())
        return m_lastDir;
    if (dir.cdUp() && dir.exists())
        return dir.absolutePath();
    return documents;
}

void MainWindow::on_actionMerge_triggered()
{
    QStringList const paths = QFileDialog::getOpenFileNames(this, tr("Merge Assignments"), getLastDirectory(),
                                                            g.m_programInfo.m_openFilter);
    if (paths.isEmpty())
        return;
    int const method = g.m_prefs.getMergeMethod();
    if (method == 3)
        return;
    mergeFiles(paths, method);
}

void MainWindow::mergeFiles(QStringList const& paths, int method)
{
    bool const answersShown = g.m_doc.revealAnswers != 0;
    QStringList unreadable;
    for (QString const& path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            QString const error = file.errorString();
            globalLog().add(MLogLevel_Warning, "Could not open file '%s' during merge: %s",
                            path.toLocal8Bit().constData(), error.toLocal8Bit().constData());
            MDocument::showWarning(QString(g.m_programInfo.m_productName),
                                   tr("Could not open file %1\n\n%2").arg(path, error));
            continue;
        }
        MDocument other;
        bool ok = false;
        {
            CArchive ar(&file, CArchive::load);
            ok = other.Serialize(ar);
            ar.Close();
        }
        if (ok) {
            // The sets now belong to the open document.
            while (!other.generators.IsEmpty())
                g.m_doc.generators.AddTail(other.generators.RemoveHead());
        } else {
            globalLog().add(MLogLevel_Warning, "Failed to deserialize file '%s' during merge",
                            path.toLocal8Bit().constData());
            unreadable.append(QFileInfo(path).fileName());
        }
    }
    if (!unreadable.isEmpty())
        MDocument::showWarning(QString(g.m_programInfo.m_productName),
                               tr("The following file(s) could not be merged:\n\n%1\n\n"
                                  "They may be corrupted or from an incompatible version.")
                                   .arg(unreadable.join(QLatin1Char('\n'))));
    g.m_doc.setRevealAnswers(answersShown);
    if (method == 0)
        g.m_doc.organizeGenerators();
    g.m_doc.renumberGenerators();
    g.m_doc.setModifiedFlag(true);
}
