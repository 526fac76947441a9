// The main window's topic catalogue and question-set list: both are built
// once with the window; the set list follows the document through the
// window's document listener.
#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QShortcutEvent>

#include "app/MGlobalObject.h"
#include "ui/catalogue/MQuestionSetList.h"
#include "ui/catalogue/MTopicCatalogue.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/mainwindow/Ui_MainWindow.h"
#include "ui/views/MScreenAssignment.h"

namespace {

bool isActivationKey(QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    int const key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

bool isShortcutFor(QEvent* event, QKeyCombination combination)
{
    return event->type() == QEvent::Shortcut
        && static_cast<QShortcutEvent*>(event)->key() == QKeySequence(combination);
}

} // namespace

void MainWindow::createCurrentSetMenu()
{
    if (m_questionSetList)
        return;
    m_questionSetList = new MQuestionSetList(ui->currentGenerators, this, &g.m_doc, this, false);
    MScreenAssignment* view = ui->scrollAreaWidgetContents;
    MQuestionSetList::ViewHooks hooks;
    hooks.selectSetExclusive = [view](MGenerator* set) { view->selectSetExclusive(set); };
    hooks.selectSetAdditional = [view](MGenerator* set) { view->selectSetAdditional(set); };
    hooks.ensureVisible = [view](MGenerator* set) { view->ensureVisible(set); };
    m_questionSetList->setViewHooks(std::move(hooks));
}

void MainWindow::createTopicLists()
{
    if (!m_topicCatalogue)
        m_topicCatalogue = new MTopicCatalogue(ui->searchFilter, ui->listOrder, ui->listWidget, this);
}

void MainWindow::updateCurrentSetList()
{
    if (m_questionSetList)
        m_questionSetList->updateCurrentSetList();
}

void MainWindow::selectGenerator(MGenerator* set)
{
    if (m_questionSetList)
        m_questionSetList->selectGenerator(set);
}

void MainWindow::on_listWidget_itemActivated(QListWidgetItem* item)
{
    if (m_questionSetList)
        m_questionSetList->addQuestionSets(item);
}

bool MainWindow::catalogueEventFilter(QObject* watched, QEvent* event)
{
    if (!m_questionSetList)
        return false;
    if (watched == ui->listWidget && isActivationKey(event)) {
        on_listWidget_itemActivated(ui->listWidget->currentItem());
        return true;
    }
    if (watched == ui->currentGenerators && isActivationKey(event)) {
        m_questionSetList->onSetModify();
        return true;
    }
    if (watched == ui->searchFilter && event->type() == QEvent::KeyPress) {
        int const key = static_cast<QKeyEvent*>(event)->key();
        int const row = ui->listWidget->currentRow();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && row >= 0 && row < ui->listWidget->count()) {
            on_listWidget_itemActivated(ui->listWidget->item(row));
            return true;
        }
    }
    // Alt+F would otherwise be taken for the File menu's mnemonic.
    if (isShortcutFor(event, Qt::ALT | Qt::Key_F)) {
        emit m_questionSetList->actionSetToFreeResponse->triggered();
        return true;
    }
    if ((isShortcutFor(event, Qt::ALT | Qt::Key_Plus) || isShortcutFor(event, Qt::ALT | Qt::Key_Equal))
        && ui->scrollAreaWidgetContents->getSelectedQuestions().isEmpty()) {
        emit m_questionSetList->actionSetIncreaseSpace->triggered();
        return true;
    }
    return false;
}
