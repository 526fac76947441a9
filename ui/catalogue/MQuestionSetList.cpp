#include "ui/catalogue/MQuestionSetList.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>

#include "app/MGlobalObject.h"
#include "document/MDocument.h"
#include "foundation/CObject.h"
#include "generator/MGenerator.h"
#include "generator/MGeneratorThreadController.h"
#include "generator/MQueryOptions.h"
#include "generator/MReadOnlyGenerator.h"
#include "ui/catalogue/MTopicCatalogue.h"
#include "ui/dialogs/MGenerateProgress.h"
#include "ui/dialogs/MJustAHeadingDlg.h"
#include "ui/views/MChangeDirectionsDlg.h"

namespace {

QString trMain(char const* text)
{
    return QCoreApplication::translate("MainWindow", text);
}

bool isReadOnly(MGenerator const* set)
{
    return dynamic_cast<MReadOnlyGenerator const*>(set) != nullptr;
}

// Free-response-only sets can take no type change and have no choices.
bool freeResponseOnly(MGenerator const* set)
{
    return set->generatesFreeResponseOnly() || set->allQuestionsAreFreeResponseOnly();
}

constexpr int kMultipleChoice = 8;
constexpr int kFreeResponse = 9;
constexpr int kSpaceStep = 144;

} // namespace

MQuestionSetList::MQuestionSetList(QListWidget* list, QWidget* window, MDocument* document, QObject* parent,
                                   bool followDocument)
    : QObject(parent), m_list(list), m_window(window), m_document(document)
{
    m_list->setAcceptDrops(true);
    m_list->setDragEnabled(true);
    m_list->setDragDropMode(QAbstractItemView::InternalMove);
    m_list->setDefaultDropAction(Qt::MoveAction);
    m_list->setAccessibleName(trMain("Current question sets"));
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    createCurrentSetMenu();
    connect(m_list, &QListWidget::itemActivated, this, [this] { onSetModify(); });
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_list, &QWidget::customContextMenuRequested, this, &MQuestionSetList::questionSetContextMenu);
    connect(m_list->model(), &QAbstractItemModel::rowsMoved, this, &MQuestionSetList::onSetDragAndDrop);
    connect(m_list, &QAbstractItemView::clicked, this, &MQuestionSetList::onCurrentGeneratorsClicked);
    if (followDocument)
        m_docChangedId = m_document->docChangedSignal.connect([this] { updateCurrentSetList(); });
    updateCurrentSetList();
}

MQuestionSetList::~MQuestionSetList()
{
    if (m_docChangedId != 0)
        m_document->docChangedSignal.disconnect(m_docChangedId);
}

QAction* MQuestionSetList::makeAction(char const* text, void (MQuestionSetList::*slot)())
{
    auto* action = new QAction(trMain(text), m_window);
    connect(action, &QAction::triggered, this, slot);
    return action;
}

void MQuestionSetList::createCurrentSetMenu()
{
    actionSetModify = makeAction("Change options for this set", &MQuestionSetList::onSetModify);
    actionSetRegenerate = makeAction("Regenerate this set", &MQuestionSetList::onSetRegenerate);
    actionSetRegenerate->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Space));
    actionSetDelete = makeAction("Delete this set", &MQuestionSetList::onSetDelete);
    actionSetDelete->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Backspace));
    actionSetChangeDirections = makeAction("Change the directions", &MQuestionSetList::onSetChangeDirections);
    actionSetToFreeResponse = makeAction("Change to free response", &MQuestionSetList::onSetToFreeResponse);
    actionSetToFreeResponse->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F));
    actionSetToMultipleChoice = makeAction("Change to multiple choice", &MQuestionSetList::onSetToMultipleChoice);
    actionSetToMultipleChoice->setShortcut(QKeySequence(Qt::ALT | Qt::Key_M));
    actionSetScrambleQuestions = makeAction("Scramble questions", &MQuestionSetList::onSetScrambleQuestions);
    actionSetScrambleQuestions->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Q));
    actionSetScrambleChoices = makeAction("Scramble choices", &MQuestionSetList::onSetScrambleChoices);
    actionSetScrambleChoices->setShortcut(QKeySequence(Qt::ALT | Qt::Key_C));
    actionSetIncreaseSpace = makeAction("Increase space", &MQuestionSetList::onSetIncreaseSpace);
    actionSetIncreaseSpace->setShortcuts(
        {QKeySequence(Qt::ALT | Qt::Key_Plus), QKeySequence(Qt::ALT | Qt::Key_Equal)});
    actionSetDecreaseSpace = makeAction("Decrease space", &MQuestionSetList::onSetDecreaseSpace);
    actionSetDecreaseSpace->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Minus));
    actionSetMoveUp = makeAction("Move up", &MQuestionSetList::onSetMoveUp);
    actionSetMoveUp->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Up));
    actionSetMoveDown = makeAction("Move down", &MQuestionSetList::onSetMoveDown);
    actionSetMoveDown->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Down));
    // The tab puts the hint in the menu's shortcut column.
    actionSetHighlight = makeAction("Highlight these questions\tShift-Click", &MQuestionSetList::onSetHighlight);

    QList<QAction*> const all = {actionSetModify, actionSetRegenerate, actionSetDelete,
                                 actionSetChangeDirections, actionSetToFreeResponse,
                                 actionSetToMultipleChoice, actionSetScrambleQuestions,
                                 actionSetScrambleChoices, actionSetIncreaseSpace,
                                 actionSetDecreaseSpace, actionSetMoveUp, actionSetMoveDown,
                                 actionSetHighlight};
    for (QAction* action : all)
        action->setShortcutVisibleInContextMenu(true);

    m_menu = new QMenu(m_window);
    m_menu->addActions({actionSetModify, actionSetRegenerate, actionSetDelete, actionSetChangeDirections});
    m_menu->addSeparator();
    m_menu->addActions({actionSetToFreeResponse, actionSetToMultipleChoice, actionSetScrambleQuestions,
                        actionSetScrambleChoices});
    m_menu->addSeparator();
    m_menu->addActions({actionSetIncreaseSpace, actionSetDecreaseSpace});
    m_menu->addSeparator();
    m_menu->addActions({actionSetMoveUp, actionSetMoveDown});
    m_menu->addSeparator();
    m_menu->addAction(actionSetHighlight);

    m_window->addActions(all);
}

QString MQuestionSetList::rowText(MGenerator const* set)
{
    return QStringLiteral("%1 \u00d7 %2")
        .arg(set->count())
        .arg(QString::fromUtf8(set->description.data(), set->description.GetLength()));
}

MGenerator* MQuestionSetList::setOf(QListWidgetItem const* item)
{
    if (!item)
        return nullptr;
    QVariant const value = item->data(Qt::UserRole);
    if (!value.canConvert<void*>())
        return nullptr;
    return static_cast<MGenerator*>(value.value<void*>());
}

MGenerator* MQuestionSetList::currentSet() const
{
    return setOf(m_list->currentItem());
}

int MQuestionSetList::currentRow() const
{
    return m_list->currentRow();
}

void MQuestionSetList::changed()
{
    m_document->renumberGenerators();
    m_document->setModifiedFlag(true);
}

void MQuestionSetList::restoreRow(int row)
{
    m_list->setCurrentRow(row);
}

void MQuestionSetList::addQuestionSets(QListWidgetItem* topicRow)
{
    if (!topicRow)
        return;
    CRuntimeClass* record = MTopicCatalogue::classOf(topicRow);
    if (!record) {
        if (g.m_prefs.m_warnOnHeadingClick != 0) {
            MJustAHeadingDlg notice(m_window);
            notice.exec();
        }
        return;
    }

    CObject* object = record->Create();
    auto* set = dynamic_cast<MGenerator*>(object);
    if (!set) {
        delete object;
        QMessageBox::warning(m_window, QString(g.m_programInfo.m_productName),
                             trMain("Could not create question generator. The topic may be unavailable."),
                             QMessageBox::Ok);
        return;
    }
    if (isReadOnly(set)) {
        delete set;
        return;
    }

    int quantity = 0;
    for (;;) {
        set->setRevealAns(m_document->revealAnswers);
        int const result = set->queryOptions(0, 1, quantity, "Add && Continue");
        if (result == 1 || result == MQueryOptions::AddContinueResult) {
            m_document->generators.AddTail(set);
            changed();
        } else {
            delete set;
            break;
        }
        if (result != MQueryOptions::AddContinueResult)
            break;
        auto* clone = dynamic_cast<MGenerator*>(copyObject(set));
        if (!clone)
            break;
        quantity = clone->count();
        clone->removeAll();
        set = clone;
    }
    QCoreApplication::processEvents();
}

void MQuestionSetList::updateCurrentSetList()
{
    if (m_document->generators.IsEmpty()) {
        m_list->clear();
        return;
    }
    QListWidgetItem* const remembered = m_list->currentItem();
    QList<QListWidgetItem*> rows;
    for (CPtrList::Node* n = m_document->generators.m_head; n; n = n->next) {
        auto* set = static_cast<MGenerator*>(n->item);
        QString const text = rowText(set);
        QListWidgetItem* row = nullptr;
        for (int i = 0; i < m_list->count(); ++i) {
            QListWidgetItem* old = m_list->item(i);
            if (old->text() == text && setOf(old) == set) {
                row = m_list->takeItem(i);
                break;
            }
        }
        if (!row) {
            row = new QListWidgetItem(text);
            row->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(set)));
            row->setData(Qt::ToolTipRole, text);
        }
        rows.append(row);
    }
    m_list->clear();
    for (QListWidgetItem* row : rows)
        m_list->addItem(row);
    if (remembered && rows.contains(remembered))
        m_list->setCurrentItem(remembered);
}

void MQuestionSetList::selectGenerator(MGenerator* set)
{
    for (int i = 0; i < m_list->count(); ++i) {
        if (setOf(m_list->item(i)) == set) {
            m_list->setCurrentRow(i);
            return;
        }
    }
}

void MQuestionSetList::enableActionsFor(int row, MGenerator* set)
{
    bool const editable = !isReadOnly(set);
    actionSetModify->setEnabled(editable);
    actionSetRegenerate->setEnabled(editable);
    actionSetScrambleQuestions->setEnabled(set->count() >= 2);
    actionSetMoveUp->setEnabled(row > 0);
    actionSetMoveDown->setEnabled(row < m_list->count() - 1);
    bool const typed = !freeResponseOnly(set);
    bool const allFree = set->allQuestionsAreOfType(kFreeResponse);
    actionSetToMultipleChoice->setEnabled(typed && !set->allQuestionsAreOfType(kMultipleChoice));
    actionSetToFreeResponse->setEnabled(typed && !allFree);
    actionSetScrambleChoices->setEnabled(typed && !allFree);
}

void MQuestionSetList::questionSetContextMenu(QPoint const& pos)
{
    QListWidgetItem* item = m_list->itemAt(pos);
    MGenerator* set = setOf(item);
    if (!set)
        return;
    enableActionsFor(m_list->row(item), set);
    m_menu->exec(m_list->viewport()->mapToGlobal(pos));
    actionSetMoveUp->setEnabled(true);
    actionSetMoveDown->setEnabled(true);
    actionSetScrambleQuestions->setEnabled(true);
}

void MQuestionSetList::onSetModify()
{
    int const row = currentRow();
    MGenerator* set = currentSet();
    if (row < 0 || !set)
        return;
    if (m_document->queryForAndMakeChanges(set))
        changed();
}

void MQuestionSetList::onSetRegenerate()
{
    int const row = currentRow();
    MGenerator* set = currentSet();
    if (row < 0 || !set)
        return;
    MRegenerateThreadController controller(true);
    if (set->count() > 0)
        controller.addGenerator(set, set->count());
    if (controller.total() > 0) {
        QPointer<QWidget> const active = QApplication::activeWindow();
        {
            MGenerateProgress progress(&controller, m_window, true);
            progress.exec();
        }
        if (active)
            active->activateWindow();
    }
    changed();
    restoreRow(row);
}

void MQuestionSetList::onSetDelete()
{
    int const row = currentRow();
    MGenerator* set = currentSet();
    if (row < 0 || !set)
        return;
    int const next = row + 1 < m_list->count() ? row + 1 : row - 1;
    if (next >= 0)
        m_list->setCurrentRow(next);
    if (void* pos = m_document->generators.Find(set))
        m_document->generators.RemoveAt(pos);
    delete set;
    changed();
}

void MQuestionSetList::onSetChangeDirections()
{
    int const row = currentRow();
    MGenerator* set = currentSet();
    if (row < 0 || !set)
        return;
    CString const old = set->getActiveDirections();
    MChangeDirectionsDlg dialog(m_window);
    dialog.setDirections(old);
    if (dialog.exec() == QDialog::Accepted
        && m_document->changeGeneratorDirections(set, old, dialog.directions, false))
        m_document->setModifiedFlag(true);
}

void MQuestionSetList::changeCurrentSet(std::function<bool(MGenerator&)> const& change)
{
    int const row = currentRow();
    MGenerator* set = currentSet();
    if (row < 0 || !set)
        return;
    if (change(*set))
        m_document->setModifiedFlag(true);
    restoreRow(row);
}

void MQuestionSetList::onSetToFreeResponse()
{
    changeCurrentSet([](MGenerator& set) {
        set.setType(kFreeResponse);
        return true;
    });
}

void MQuestionSetList::onSetToMultipleChoice()
{
    changeCurrentSet([](MGenerator& set) {
        set.setType(kMultipleChoice);
        return true;
    });
}

void MQuestionSetList::onSetScrambleQuestions()
{
    changeCurrentSet([](MGenerator& set) {
        if (set.count() < 2)
            return false;
        for (int tries = 0; tries < 100 && !set.scrambleQuestions(); ++tries) {
        }
        return true;
    });
}

void MQuestionSetList::onSetScrambleChoices()
{
    changeCurrentSet([](MGenerator& set) {
        set.scrambleChoices();
        return true;
    });
}

void MQuestionSetList::onSetIncreaseSpace()
{
    changeCurrentSet([](MGenerator& set) {
        set.increaseSpaceTrailing(kSpaceStep);
        return true;
    });
}

void MQuestionSetList::onSetDecreaseSpace()
{
    changeCurrentSet([](MGenerator& set) {
        set.increaseSpaceTrailing(-kSpaceStep);
        return true;
    });
}

void MQuestionSetList::onSetMoveUp()
{
    moveCurrentSet(-1);
}

void MQuestionSetList::onSetMoveDown()
{
    moveCurrentSet(1);
}

void MQuestionSetList::moveCurrentSet(int step)
{
    int const row = currentRow();
    MGenerator* set = currentSet();
    if (row < 0 || !set)
        return;
    CObList& sets = m_document->generators;
    void* pos = sets.Find(set);
    if (!pos)
        return;
    void* neighbour = pos;
    if (step < 0)
        sets.GetPrev(neighbour);
    else
        sets.GetNext(neighbour);
    if (!neighbour)
        return;
    sets.RemoveAt(pos);
    if (step < 0)
        sets.InsertBefore(neighbour, set);
    else
        sets.InsertAfter(neighbour, set);
    changed();
    m_list->setCurrentRow(row + step);
}

void MQuestionSetList::onSetHighlight()
{
    MGenerator* set = currentSet();
    if (currentRow() < 0 || !set)
        return;
    if (m_view.selectSetExclusive)
        m_view.selectSetExclusive(set);
    if (m_view.ensureVisible)
        m_view.ensureVisible(set);
}

void MQuestionSetList::onSetDragAndDrop(QModelIndex const&, int start, int, QModelIndex const&, int row)
{
    CObList& sets = m_document->generators;
    void* pos = sets.FindIndex(start);
    if (!pos)
        return;
    void* moved = sets.GetAt(pos);
    sets.RemoveAt(pos);
    if (start < row) {
        void* after = row - 2 >= 0 ? sets.FindIndex(row - 2) : nullptr;
        if (after)
            sets.InsertAfter(after, moved);
        else
            sets.AddHead(moved);
    } else {
        void* before = sets.FindIndex(row);
        if (before)
            sets.InsertBefore(before, moved);
        else
            sets.AddTail(moved);
    }
    changed();
}

void MQuestionSetList::onCurrentGeneratorsClicked(QModelIndex const&)
{
    MGenerator* set = currentSet();
    if (!set)
        return;
    Qt::KeyboardModifiers const mods = QGuiApplication::keyboardModifiers();
    if (!(mods & Qt::ShiftModifier))
        return;
    if ((mods & Qt::ControlModifier) && m_view.selectSetAdditional)
        m_view.selectSetAdditional(set);
    else if (!(mods & Qt::ControlModifier) && m_view.selectSetExclusive)
        m_view.selectSetExclusive(set);
    if (m_view.ensureVisible)
        m_view.ensureVisible(set);
}
