// The commands on the questions selected in the view: each an action of the
// view whose shortcut works while the view has the focus, most of them also
// in the view's context menu, which enables them for the selection.
#include <QAccessible>
#include <QAction>
#include <QImage>
#include <QMenu>
#include <QSet>

#include "app/MGlobalObject.h"
#include "document/MDocument.h"
#include "generator/MGenerator.h"
#include "generator/MQuestion.h"
#include "generator/MReadOnlyGenerator.h"
#include "output/painting/DvPainter.h"
#include "output/painting/MPrintable.h"
#include "output/typesetting/LogicalUnits.h"
#include "output/typesetting/RasterTools.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/views/MChangeDirectionsDlg.h"
#include "ui/views/MPresentationView.h"
#include "ui/views/MScreenAssignment.h"

namespace {

constexpr int kSpaceStep = 144;

bool isReadOnly(MGenerator* set)
{
    return dynamic_cast<MReadOnlyGenerator*>(set) != nullptr;
}

} // namespace

void MScreenAssignment::createActions()
{
    struct Spec
    {
        QAction** field;
        char const* text;
        QList<QKeySequence> keys;
        void (MScreenAssignment::*slot)();
    };
    Spec const specs[] = {
        {&actionQuestionChangeOptions, QT_TR_NOOP("Change options for set"),
         {QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_Return)}, &MScreenAssignment::onActionQuestionChangeOptions},
        {&actionQuestionChangeDirections, QT_TR_NOOP("Change directions for set"), {QKeySequence(Qt::Key_I)},
         &MScreenAssignment::onActionQuestionChangeDirections},
        {&actionQuestionEdit, QT_TR_NOOP("Edit"), {QKeySequence(Qt::Key_E)}, &MScreenAssignment::onActionQuestionEdit},
        {&actionQuestionRegen, QT_TR_NOOP("Regenerate"), {QKeySequence(Qt::Key_Space)},
         &MScreenAssignment::onActionQuestionRegen},
        {&actionQuestionMoveUp, QT_TR_NOOP("Move up"), {QKeySequence(Qt::Key_U)}, &MScreenAssignment::onActionQuestionMoveUp},
        {&actionQuestionMoveDown, QT_TR_NOOP("Move down"), {QKeySequence(Qt::Key_D)},
         &MScreenAssignment::onActionQuestionMoveDown},
        {&actionQuestionDelete, QT_TR_NOOP("Delete"), {QKeySequence(Qt::Key_Backspace)},
         &MScreenAssignment::onActionQuestionDelete},
        {&actionQuestionToFreeResponse, QT_TR_NOOP("Change to free response"), {QKeySequence(Qt::Key_F)},
         &MScreenAssignment::onActionQuestionToFreeResponse},
        {&actionQuestionToMultipleChoice, QT_TR_NOOP("Change to multiple-choice"), {QKeySequence(Qt::Key_M)},
         &MScreenAssignment::onActionQuestionToMultipleChoice},
        {&actionQuestionScrambleChoices, QT_TR_NOOP("Scramble choices"), {QKeySequence(Qt::Key_S)},
         &MScreenAssignment::onActionQuestionScrambleChoices},
        {&actionQuestionIncreaseSpace, QT_TR_NOOP("Increase space"),
         {QKeySequence(Qt::Key_Plus), QKeySequence(Qt::Key_Equal)}, &MScreenAssignment::onActionQuestionIncreaseSpace},
        {&actionQuestionDecreaseSpace, QT_TR_NOOP("Decrease space"), {QKeySequence(Qt::Key_Minus)},
         &MScreenAssignment::onActionQuestionDecreaseSpace},
        // F11 in the text is a hint only: the window's own command holds Ctrl+F11.
        {&actionQuestionPresentationMode, QT_TR_NOOP("Show in presentation mode\tF11"), {},
         &MScreenAssignment::onActionQuestionPresentationMode},
        {&actionQuestionExport, QT_TR_NOOP("Export to clipboard as bitmap"), {QKeySequence(Qt::Key_X)},
         &MScreenAssignment::onActionQuestionExport},
        {&actionQuestionContext, "", {QKeySequence(Qt::SHIFT | Qt::Key_F10)}, &MScreenAssignment::onActionQuestionContext},
        {&actionQuestionNext, QT_TR_NOOP("Next question"), {QKeySequence(Qt::Key_Right)},
         &MScreenAssignment::onActionQuestionNext},
        {&actionQuestionPrevious, QT_TR_NOOP("Previous question"), {QKeySequence(Qt::Key_Left)},
         &MScreenAssignment::onActionQuestionPrevious},
    };
    for (Spec const& s : specs) {
        auto* action = new QAction(tr(s.text), this);
        action->setShortcuts(s.keys);
        action->setShortcutContext(Qt::WidgetShortcut);
        action->setShortcutVisibleInContextMenu(true);
        addAction(action);
        connect(action, &QAction::triggered, this, s.slot);
        *s.field = action;
    }
}

void MScreenAssignment::forgetSelectedQuestions()
{
    selectedQuestions.clear();
    dragPending = false;
    draggedQuestion = nullptr;
}

MQuestion* MScreenAssignment::singleSelected() const
{
    return selectedQuestions.size() == 1 ? selectedQuestions.first() : nullptr;
}

void MScreenAssignment::rememberScrollPosition()
{
    if (mainWindow)
        mainWindow->saveAssignmentScrollPosition(0);
}

void MScreenAssignment::onActionQuestionChangeOptions()
{
    MQuestion* q = singleSelected();
    MGenerator* set = q && document ? document->getGeneratorFor(q) : nullptr;
    if (!set || isReadOnly(set))
        return;
    if (document->queryForAndMakeChanges(set)) {
        document->renumberGenerators();
        document->setModifiedFlag(true);
    }
    clearAllOutlineRects();
}

void MScreenAssignment::onActionQuestionChangeDirections()
{
    MQuestion* q = singleSelected();
    MGenerator* set = q && document ? document->getGeneratorFor(q) : nullptr;
    if (!set)
        return;
    CString const old = set->getActiveDirections();
    MChangeDirectionsDlg dialog(mainWindow);
    dialog.setDirections(old);
    if (dialog.exec() != 0 && document->changeGeneratorDirections(set, old, dialog.directions, true))
        document->setModifiedFlag(true);
    clearAllOutlineRects();
}

void MScreenAssignment::onActionQuestionEdit()
{
    // Questions are edited by hand only in custom question sets, which this
    // build does not have: no question here can be edited.
    MQuestion* q = singleSelected();
    if (!q || !document || !document->getGeneratorFor(q))
        return;
    clearAllOutlineRects();
}

void MScreenAssignment::moveSelected(int step)
{
    MQuestion* q = singleSelected();
    MGenerator* set = q && document ? document->getGeneratorFor(q) : nullptr;
    if (!set)
        return;
    MQuestion* neighbour = document->getQuestion(q->questionNum + step);
    if (!neighbour || !set->ownsQuestion(neighbour))
        return;
    clearAllOutlineRects();
    set->moveQuestionToNewLocation(q, neighbour);
    document->renumberGenerators();
    document->setModifiedFlag(true);
    ensureVisible(q);
    rememberScrollPosition();
}

void MScreenAssignment::onActionQuestionMoveUp()
{
    moveSelected(-1);
}

void MScreenAssignment::onActionQuestionMoveDown()
{
    moveSelected(1);
}

void MScreenAssignment::onActionQuestionRegen()
{
    if (selectedQuestions.isEmpty() || !document)
        return;
    clearAllOutlineRects();
    QList<MQuestion*> made;
    for (MQuestion* q : QList<MQuestion*>(selectedQuestions)) {
        MGenerator* set = document->getGeneratorFor(q);
        if (!set || isReadOnly(set))
            continue;
        made.append(set->regenerate(q));
    }
    document->renumberGenerators();
    // The old questions may be gone: the new selection replaces the list
    // without reading it.
    forgetSelectedQuestions();
    selectedQuestions = made;
    document->setModifiedFlag(true);
}

void MScreenAssignment::onActionQuestionContext()
{
    MQuestion* q = singleSelected();
    if (!q)
        return;
    QPoint const a = getPixelPos(q->location);
    QPoint const b = getPixelPos(q->location.page, q->location.bottomRight());
    showContextMenuAt(mapToGlobal(QPoint((a.x() + b.x()) / 2, (a.y() + b.y()) / 2)));
}

void MScreenAssignment::showContextMenuAt(QPoint pos)
{
    createQuestionContextMenu();
    contextMenu->exec(pos);
}

void MScreenAssignment::onActionQuestionDelete()
{
    if (selectedQuestions.isEmpty() || !document)
        return;
    clearAllOutlineRects();
    QList<MQuestion*> const doomed = selectedQuestions;
    forgetSelectedQuestions();
    for (MQuestion* q : doomed) {
        MGenerator* set = document->getGeneratorFor(q);
        if (!set)
            continue;
        if (set->remove(q) && set->count() == 0) {
            if (void* at = document->generators.Find(set))
                document->generators.RemoveAt(at);
            delete set;
        }
    }
    document->renumberGenerators();
    document->setModifiedFlag(true);
}

void MScreenAssignment::changeSelectedType(int type)
{
    if (selectedQuestions.isEmpty() || !document)
        return;
    clearAllOutlineRects();
    QList<MGenerator*> sets;
    for (MQuestion* q : selectedQuestions) {
        if (type == MQuestion::MultipleChoice)
            q->safeSetType(type);
        else
            q->setType(type);
        MGenerator* set = document->getGeneratorFor(q);
        if (set && !sets.contains(set))
            sets.append(set);
    }
    // A set wholly selected takes the type too, for the questions it makes later.
    for (MGenerator* set : sets) {
        bool whole = true;
        for (int i = 0; i < set->count() && whole; ++i)
            whole = selectedQuestions.contains(set->getQuestion(i));
        if (whole)
            set->setType(type);
    }
    document->setModifiedFlag(true);
}

void MScreenAssignment::onActionQuestionToFreeResponse()
{
    changeSelectedType(MQuestion::FreeResponse);
}

void MScreenAssignment::onActionQuestionToMultipleChoice()
{
    changeSelectedType(MQuestion::MultipleChoice);
}

void MScreenAssignment::onActionQuestionScrambleChoices()
{
    if (selectedQuestions.isEmpty() || !document)
        return;
    clearAllOutlineRects();
    for (MQuestion* q : selectedQuestions)
        q->scrambleChoices(0);
    document->setModifiedFlag(true);
}

void MScreenAssignment::changeSelectedSpace(int step)
{
    if (selectedQuestions.isEmpty() || !document)
        return;
    clearAllOutlineRects();
    for (MQuestion* q : selectedQuestions)
        q->increaseSpaceTrailing(step);
    document->setModifiedFlag(true);
}

void MScreenAssignment::onActionQuestionIncreaseSpace()
{
    changeSelectedSpace(kSpaceStep);
}

void MScreenAssignment::onActionQuestionDecreaseSpace()
{
    changeSelectedSpace(-kSpaceStep);
}

void MScreenAssignment::onActionQuestionPresentationMode()
{
    if (selectedQuestions.isEmpty())
        return;
    auto* view = new MPresentationView(this, selectedQuestions.first()->questionNum);
    view->show();
}

QImage MScreenAssignment::questionImage(MQuestion* q)
{
    // Drawing records a new location; the page's layout owns the old one.
    MOutputLocation const saved = q->location;
    CRect const ink = q->getTrueOutputRect(400, true);
    QImage image(ink.right - ink.left + 25, ink.bottom - ink.top + 25, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    CPoint origin(12 - ink.left, 12 - ink.top);
    {
        DvPainter measure{DvPainter::MeasureTag{}};
        prepareOutputPD(&measure, 0, 4.0);
        DPtoLP(&measure, origin);
    }
    {
        DvPainter painter(&image);
        prepareOutputPD(&painter, 0, 4.0);
        q->DCOutputQuestion(&painter, origin, 0, 1, 1);
    }
    int top = 0, bottom = 0, left = 0, right = 0;
    getGapsInBitmap(&image, top, bottom, left, right, 0);
    int const w = image.width();
    int const h = image.height();
    QPoint const from(std::max(left, 10) - 10, std::max(top, 10) - 10);
    QPoint const to(std::min(w - right + 10, w) - 1, std::min(h - bottom + 10, h) - 1);
    q->location = saved;
    if (to.x() < from.x() || to.y() < from.y())
        return image;
    return image.copy(QRect(from, to));
}

void MScreenAssignment::onActionQuestionExport()
{
    MQuestion* q = singleSelected();
    if (!q)
        return;
    copyToClipboard(questionImage(q), 4.0);
}

void MScreenAssignment::stepSelection(int step)
{
    if (!document)
        return;
    if (selectedQuestions.isEmpty()) {
        if (step > 0) {
            if (MQuestion* first = document->getQuestion(document->startNum))
                selectQuestionExclusive(first);
        }
        return;
    }
    clearAllOutlineRects();
    MQuestion* next = document->getQuestion(selectedQuestions.first()->questionNum + step);
    if (!next)
        return;
    ensureVisible(next);
    selectQuestionExclusive(next);
    rememberScrollPosition();
}

void MScreenAssignment::onActionQuestionNext()
{
    stepSelection(1);
}

void MScreenAssignment::onActionQuestionPrevious()
{
    stepSelection(-1);
}

void MScreenAssignment::createQuestionContextMenu()
{
    if (!contextMenu) {
        contextMenu = new QMenu(this);
        connect(contextMenu, &QMenu::aboutToHide, this, [this] {
            actionQuestionToFreeResponse->setEnabled(true);
            actionQuestionToMultipleChoice->setEnabled(true);
            setFocus(Qt::OtherFocusReason);
            QAccessibleEvent event(this, QAccessible::Focus);
            QAccessible::updateAccessibility(&event);
        });
    } else {
        contextMenu->clear();
    }

    bool someMultipleChoice = false;
    bool someCanBecomeMultipleChoice = false;
    bool someExtraSpace = false;
    bool allReadOnly = true;
    bool someReadOnly = false;
    QList<MGenerator*> sets;
    QSet<MQuestion*> seen;
    for (MQuestion* q : selectedQuestions) {
        if (seen.contains(q))
            continue;
        seen.insert(q);
        someMultipleChoice = someMultipleChoice || q->type == MQuestion::MultipleChoice;
        someCanBecomeMultipleChoice = someCanBecomeMultipleChoice || q->canChangeToMultipleChoice();
        someExtraSpace = someExtraSpace || q->spaceTrailing > 0;
        MGenerator* set = document ? document->getGeneratorFor(q) : nullptr;
        if (sets.contains(set))
            continue;
        sets.append(set);
        bool const readOnly = set && isReadOnly(set);
        allReadOnly = allReadOnly && readOnly;
        someReadOnly = someReadOnly || readOnly;
    }

    bool movePossibleUp = false;
    bool movePossibleDown = false;
    if (MQuestion* q = singleSelected()) {
        MGenerator* set = document ? document->getGeneratorFor(q) : nullptr;
        auto neighbourInSet = [&](int step) {
            MQuestion* n = document ? document->getQuestion(q->questionNum + step) : nullptr;
            return set && n && set->ownsQuestion(n);
        };
        movePossibleUp = neighbourInSet(-1);
        movePossibleDown = neighbourInSet(1);
    }

    for (QAction* a : {actionQuestionChangeOptions, actionQuestionChangeDirections, actionQuestionEdit,
                       actionQuestionMoveUp, actionQuestionMoveDown, actionQuestionRegen, actionQuestionDelete})
        contextMenu->addAction(a);
    contextMenu->addSeparator();
    for (QAction* a : {actionQuestionToFreeResponse, actionQuestionToMultipleChoice, actionQuestionScrambleChoices})
        contextMenu->addAction(a);
    contextMenu->addSeparator();
    contextMenu->addAction(actionQuestionIncreaseSpace);
    contextMenu->addAction(actionQuestionDecreaseSpace);
    if (selectedQuestions.size() == 1) {
        contextMenu->addSeparator();
        contextMenu->addAction(actionQuestionPresentationMode);
        contextMenu->addAction(actionQuestionExport);
    }

    actionQuestionMoveUp->setEnabled(movePossibleUp);
    actionQuestionMoveDown->setEnabled(movePossibleDown);
    actionQuestionChangeOptions->setEnabled(sets.size() == 1 && !someReadOnly);
    // No question of this build can be edited by hand (see onActionQuestionEdit).
    actionQuestionEdit->setEnabled(false);
    actionQuestionRegen->setEnabled(!allReadOnly);
    actionQuestionToFreeResponse->setEnabled(someMultipleChoice);
    actionQuestionScrambleChoices->setEnabled(someMultipleChoice);
    actionQuestionToMultipleChoice->setEnabled(someCanBecomeMultipleChoice);
    actionQuestionDecreaseSpace->setEnabled(someExtraSpace);
}
