// The main window's commands that change the document as a whole, undo and
// redo, the page-length buttons of the dock and the dialogs that edit the
// heading, the question count, the page setup and the preferences. Each
// command that changes the document ends with setModifiedFlag, whose signal
// records the undo state and refreshes the window and the view.
#include <QInputDialog>
#include <QMarginsF>
#include <QPageLayout>
#include <QPrinter>

#include <cmath>

#include "app/MGlobalObject.h"
#include "document/MDocument.h"
#include "generator/MQuestion.h"
#include "ui/dialogs/MHeadingOptions.h"
#include "ui/dialogs/MPageSetupDialog.h"
#include "ui/dialogs/MQueryNumQuestionsDlg.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/mainwindow/Ui_MainWindow.h"
#include "ui/preferences/MPreferencesDlg.h"
#include "ui/views/MPresentationView.h"
#include "ui/views/MScreenAssignment.h"

namespace {

void markModified()
{
    g.m_doc.setModifiedFlag(true);
}

} // namespace

int MainWindow::lengthButtonTarget(double length, bool longer)
{
    double const n = std::round(length);
    // Just short of a whole page count counts as that count.
    bool const nearlyWhole = n > length && n - length < 0.035;
    if (longer)
        return nearlyWhole ? int(n) + 1 : int(std::ceil(length));
    if (nearlyWhole)
        return n >= 2 ? int(n) - 1 : 0;
    return length > 1 ? int(std::floor(length)) : 0;
}

void MainWindow::refreshAfterChange()
{
    onDocumentChanged(false);
}

void MainWindow::undoOrRedo(bool undo)
{
    MScreenAssignment* view = ui->scrollAreaWidgetContents;
    bool const possible = undo ? canUndo() : canRedo();
    if (!possible)
        return;
    // The snapshot replaces every set: the view's selection points at
    // deleted questions from here on and must go before anything draws.
    view->forgetSelectedQuestions();
    if (undo)
        onUndo();
    else
        onRedo();
    refreshAfterChange();
    view->clearSelectedQuestions();
    view->docChanged();
}

void MainWindow::on_actionUndo_triggered()
{
    undoOrRedo(true);
}

void MainWindow::on_actionRedo_triggered()
{
    undoOrRedo(false);
}

void MainWindow::on_actionToggleAnswers_triggered()
{
    // Not a change of the worksheet: no undo state, no modified mark.
    g.m_doc.toggleAnswers();
    ui->scrollAreaWidgetContents->redrawAllPages();
    ui->scrollAreaWidgetContents->update();
}

void MainWindow::on_actionPunchHoles_triggered()
{
    g.m_prefs.m_showPunchHoles = g.m_prefs.m_showPunchHoles ? 0 : 1;
    g.m_prefs.store();
    ui->scrollAreaWidgetContents->redrawAllPages();
    ui->scrollAreaWidgetContents->update();
}

void MainWindow::on_actionStartingNumber_triggered()
{
    bool ok = false;
    int const n = QInputDialog::getInt(this, tr("Starting Number"), tr("Enter number for first question"),
                                       g.m_doc.startNum, 1, 999, 1, &ok);
    if (!ok)
        return;
    g.m_doc.setStartNum(n);
    g.m_doc.renumberGenerators();
    markModified();
}

void MainWindow::on_actionModifyHeading_triggered()
{
    MHeadingOptions dialog(&g.m_doc, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    g.m_doc.setHeading(dialog.heading);
    markModified();
}

void MainWindow::on_actionScale_triggered()
{
    int current = 0;
    int minimum = 0;
    int maximum = 0;
    g.m_doc.initScaleSizes(current, minimum, maximum);
    MQueryNumQuestionsDlg dialog(this);
    dialog.setMinMaxCur(minimum, current, maximum);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!g.m_doc.scaleNumQuestions(dialog.getNumDesired()))
        return;
    g.m_doc.renumberGenerators();
    markModified();
}

void MainWindow::on_actionPageSetup_triggered()
{
    MDocument& doc = g.m_doc;
    CRect const m = doc.margins;
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(doc.pageSizeId));
    printer.setPageOrientation(doc.orientation);
    printer.setPageMargins(QMarginsF(m.left / 1440.0, m.top / 1440.0, m.right / 1440.0, m.bottom / 1440.0),
                           QPageLayout::Inch);

    MPageSetupDialog dialog(this);
    dialog.setMargins(m.left, m.top, m.right, m.bottom);
    QPageLayout const layout = printer.pageLayout();
    dialog.setOrientation(layout.orientation());
    dialog.setPageSizeId(layout.pageSize().id());
    if (dialog.exec() != QDialog::Accepted)
        return;
    doc.setPageSizeId(dialog.getPageSizeId());
    doc.setPageOrientation(dialog.getOrientation());
    doc.setMargins(dialog.getRoundedMargins());
    markModified();
}

void MainWindow::on_actionAllFreeResponse_triggered()
{
    g.m_doc.setType(MQuestion::FreeResponse);
    markModified();
}

void MainWindow::on_actionAllMultipleChoice_triggered()
{
    g.m_doc.setType(MQuestion::MultipleChoice);
    markModified();
}

void MainWindow::on_actionScrambleChoices_triggered()
{
    g.m_doc.scrambleChoices();
    markModified();
}

void MainWindow::on_actionScrambleQuestionsBySet_triggered()
{
    g.m_doc.scrambleQuestionsWithinSet();
    markModified();
}

void MainWindow::on_actionScrambleQuestionsAll_triggered()
{
    if (g.m_doc.scrambleAll())
        markModified();
}

void MainWindow::on_actionScrambleQuestionsByDirections_triggered()
{
    if (g.m_doc.scrambleByDirections())
        markModified();
}

void MainWindow::on_actionConsolidateQuestionSets_triggered()
{
    if (g.m_doc.consolidateByQuestionSet())
        markModified();
}

void MainWindow::on_actionRegroupByDirections_triggered()
{
    if (g.m_doc.regroupByDirections())
        markModified();
}

void MainWindow::on_actionRegenerateAll_triggered()
{
    if (!g.m_doc.regenerate(true))
        return;
    g.m_doc.renumberGenerators();
    markModified();
}

void MainWindow::on_actionRespace_triggered()
{
    g.m_doc.respaceWithinEachPage(-1);
    markModified();
}

void MainWindow::on_respaceWithinEachPage_clicked()
{
    on_actionRespace_triggered();
}

void MainWindow::on_onePageShorter_clicked()
{
    int const target = lengthButtonTarget(g.m_doc.computeLength(false, false), false);
    if (target > 0)
        g.m_doc.modifyLength(target, true);
    else
        g.m_doc.setAllSpaceTrailing(0);
    markModified();
}

void MainWindow::on_onePageLonger_clicked()
{
    g.m_doc.modifyLength(lengthButtonTarget(g.m_doc.computeLength(false, false), true), true);
    markModified();
}

void MainWindow::on_actionPreferences_triggered()
{
    MPreferencesDlg dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    setWindowModified(g.m_doc.modified);
    enableDisableActions();
    updateLengthStatus();
    updateCurrentSetList();
    updateNumColumns();
    ui->scrollAreaWidgetContents->redrawAllPages();
    ui->scrollAreaWidgetContents->update();
}

void MainWindow::on_actionPresentation_View_triggered()
{
    QList<MQuestion*> const& selected = ui->scrollAreaWidgetContents->getSelectedQuestions();
    int number = 0;
    if (!selected.isEmpty())
        number = selected.first()->questionNum;
    else if (g.m_doc.getQuestion(g.m_doc.startNum))
        number = g.m_doc.startNum;
    else
        return;
    auto* view = new MPresentationView(this, number);
    view->show();
}
