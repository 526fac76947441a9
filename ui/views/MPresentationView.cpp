#include "ui/views/MPresentationView.h"

#include <QApplication>
#include <QCloseEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QSettings>
#include <QShortcut>
#include <QSlider>
#include <QToolButton>

#include <algorithm>

#include "app/MGlobalObject.h"
#include "generator/MGenerator.h"
#include "generator/MQuestion.h"
#include "helpers/problems/WidgetUtils.h"
#include "ui/views/MPresentationViewWidget.h"
#include "ui/views/MSystemWatcher.h"
#include "ui/views/Ui_MPresentationView.h"
#include "document/MDocumentSupport.h"

namespace {

constexpr int kRegenerateTries = 20;

QString productName()
{
    return g.m_programInfo.m_translatedProductName.isEmpty() ? QString(g.m_programInfo.m_productName)
                                                             : g.m_programInfo.m_translatedProductName;
}

} // namespace

MPresentationView::MPresentationView(QWidget* parent, int number)
    : QMainWindow(parent, Qt::Window)
    , m_ui(new Ui_MPresentationView)
    , m_watcher(new MSystemWatcher(this, this))
    , m_printIcon(QStringLiteral(":/res/Toolbar/Print.svg"))
    , m_printIconDark(QStringLiteral(":/res/Toolbar/Print Dark.svg"))
    , m_answersIcon(QStringLiteral(":/res/Toolbar/Show Hide.svg"))
    , m_answersIconDark(QStringLiteral(":/res/Toolbar/Show Hide Dark.svg"))
    , m_autoHideIcon(QStringLiteral(":/res/Toolbar/Hide Answer Change.svg"))
    , m_autoHideIconDark(QStringLiteral(":/res/Toolbar/Hide Answer Change Dark.svg"))
    , m_directionsIcon(QStringLiteral(":/res/Toolbar/Show Directions.svg"))
    , m_directionsIconDark(QStringLiteral(":/res/Toolbar/Show Directions Dark.svg"))
    , m_linesIcon(QStringLiteral(":/res/Toolbar/Show Lines.svg"))
    , m_linesIconDark(QStringLiteral(":/res/Toolbar/Show Lines Dark.svg"))
    , m_numbersIcon(QStringLiteral(":/res/Toolbar/Show Numbers.svg"))
    , m_numbersIconDark(QStringLiteral(":/res/Toolbar/Show Numbers Dark.svg"))
{
    setAttribute(Qt::WA_DeleteOnClose);
    m_ui->setupUi(this);
    m_ui->toolBar->toggleViewAction()->setVisible(false);
    updateForDarkLightMode();
    connect(m_watcher, &MSystemWatcher::paletteChanged, this, &MPresentationView::updateForDarkLightMode);

    m_ui->menuBar->installEventFilter(this);
    m_ui->toolBar->setIconSize(g.m_prefs.getToolbarIconSize());

    auto* spacer = new QLabel(QStringLiteral("  "), this);
    spacer->setAccessibleName(QStringLiteral("Spacer1"));
    m_zoomSlider = new QSlider(Qt::Horizontal, this);
    m_zoomSlider->setRange(0, 24);
    m_zoomSlider->setMaximumWidth(120);
    m_zoomSlider->setMaximumHeight(120);
    m_zoomSlider->setMinimumWidth(50);
    m_zoomSlider->setToolTip(tr("Zoom"));
    m_zoomSlider->setAccessibleName(tr("Zoom"));
    m_zoomSlider->setFocusPolicy(Qt::StrongFocus);
    m_zoomLabel = new QLabel(this);
    m_zoomLabel->setAlignment(Qt::AlignCenter);
    m_zoomLabel->setText(QStringLiteral("  888% "));
    m_zoomLabel->setFixedSize(m_zoomLabel->sizeHint());
    m_zoomLabel->clear();
    QAction* before = m_ui->actionRegenerate;
    m_ui->toolBar->insertWidget(before, spacer);
    m_ui->toolBar->insertWidget(before, m_zoomSlider);
    m_ui->toolBar->insertWidget(before, m_zoomLabel);
    m_ui->toolBar->insertSeparator(before);
    connect(m_zoomSlider, &QSlider::valueChanged, this, &MPresentationView::onZoomChanged);
    connect(m_ui->toolBar, &QToolBar::orientationChanged, this, &MPresentationView::onToolbarOrientationChanged);
    m_zoomSlider->installEventFilter(this);

    m_savedRevealAnswers = g.m_doc.revealAnswers != 0;
    setWindowTitle(productName());
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowMaximizeButtonHint);
    setWindowState(windowState() | Qt::WindowMaximized);

    connect(m_ui->splitter, &QSplitter::splitterMoved, this, &MPresentationView::on_splitterMoved);
    connect(m_ui->splitter_2, &QSplitter::splitterMoved, this, &MPresentationView::on_splitterMoved);
    m_currentNumber = number == 0 ? 1 : number;
    for (QFrame* f : {m_ui->frameTL, m_ui->frameTR, m_ui->frameBL, m_ui->frameBR})
        f->setAutoFillBackground(true);

    QWidget* previous = nullptr;
    auto focusable = [&previous](QWidget* w) {
        w->setFocusPolicy(Qt::StrongFocus);
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    };
    auto button = [this, &focusable](QAction* action) {
        QWidget* w = m_ui->toolBar->widgetForAction(action);
        if (!w)
            return;
        focusable(w);
        w->installEventFilter(this);
        auto* enter = new QShortcut(QKeySequence(Qt::Key_Return), w, nullptr, nullptr, Qt::WidgetShortcut);
        connect(enter, &QShortcut::activated, action, &QAction::trigger);
    };
    button(m_ui->actionPrint);
    for (QAction* a : {m_ui->actionShowNumbers, m_ui->actionShowDirections, m_ui->actionShowLines,
                       m_ui->actionShowAnswers, m_ui->actionAutoHide})
        button(a);
    focusable(m_zoomSlider);
    for (QAction* a : {m_ui->actionRegenerate, m_ui->actionPrevious, m_ui->actionJump, m_ui->actionNext,
                       m_ui->actionShowOneQuestion, m_ui->actionShowTwoQuestionsLeftRight,
                       m_ui->actionShowTwoQuestionsTopBottom, m_ui->actionShowThreeQuestions,
                       m_ui->actionShowFourQuestions, m_ui->actionDiscard, m_ui->actionReplace, m_ui->actionAdd})
        button(a);

    toggleNavRegenControls(true);
    loadRegistrySettings();
    onZoomChanged(m_zoomSlider->value());
    enableDisableArrowButtons();
    enableDisableGenerateButton();
    darkModePatch(this);
}

MPresentationView::~MPresentationView()
{
    deletePending();
    delete m_ui;
}

int MPresentationView::shownCount() const
{
    switch (m_layout) {
    case 0: return 1;
    case 1:
    case 2: return 2;
    case 3: return 3;
    default: return 4;
    }
}

MPresentationViewWidget* MPresentationView::panel(int position) const
{
    // Position 1 is top-right except in layout 2; position 2 bottom-left.
    switch (position) {
    case 0: return m_ui->questionWidgetTL;
    case 1: return m_layout == 2 ? m_ui->questionWidgetBL : m_ui->questionWidgetTR;
    case 2: return m_ui->questionWidgetBL;
    case 3: return m_ui->questionWidgetBR;
    default: return nullptr;
    }
}

QFrame* MPresentationView::frame(int position) const
{
    switch (position) {
    case 0: return m_ui->frameTL;
    case 1: return m_ui->frameTR;
    case 2: return m_ui->frameBL;
    default: return m_ui->frameBR;
    }
}

void MPresentationView::loadRegistrySettings()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Isolate"));
    int const autoHide = settings.value(QStringLiteral("AutoHideAnswer"), 1).toInt();
    int const printAnswer = settings.value(QStringLiteral("PrintAnswer"), 0).toInt();
    setProblemSetup(settings.value(QStringLiteral("N-up"), 0).toInt());
    m_defaultPrintOrientation = settings.value(QStringLiteral("DefaultPrintOrientation"), 0).toInt();
    m_zoomSlider->setValue(settings.value(QStringLiteral("Size"), 7).toInt());
    m_ui->actionShowNumbers->setChecked(settings.value(QStringLiteral("PrintNumber"), 1).toInt() != 0);
    m_ui->actionShowDirections->setChecked(settings.value(QStringLiteral("PrintDirections"), 1).toInt() != 0);
    m_ui->actionShowAnswers->setChecked(printAnswer != 0 && autoHide == 0);
    m_ui->actionAutoHide->setChecked(autoHide != 0);
    m_ui->actionShowLines->setChecked(settings.value(QStringLiteral("DrawLines"), 1).toInt() != 0);
    settings.beginGroup(QStringLiteral("Window"));
    restoreGeometry(settings.value(QStringLiteral("Geometry")).toByteArray());
    restoreState(settings.value(QStringLiteral("State")).toByteArray());
    settings.endGroup();
    settings.endGroup();
    if (!m_ui->toolBar->isVisibleTo(this))
        m_ui->toolBar->show();
    Qt::ToolBarArea const area = toolBarArea(m_ui->toolBar);
    if (area != Qt::LeftToolBarArea && area != Qt::RightToolBarArea && area != Qt::TopToolBarArea
        && area != Qt::BottomToolBarArea)
        addToolBar(Qt::TopToolBarArea, m_ui->toolBar);
    // Checking an action that was already checked raises nothing.
    displayQuestions();
}

void MPresentationView::saveRegistrySettings()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Isolate"));
    settings.setValue(QStringLiteral("PrintNumber"), m_ui->actionShowNumbers->isChecked() ? 1 : 0);
    settings.setValue(QStringLiteral("PrintDirections"), m_ui->actionShowDirections->isChecked() ? 1 : 0);
    settings.setValue(QStringLiteral("PrintAnswer"), m_ui->actionShowAnswers->isChecked() ? 1 : 0);
    settings.setValue(QStringLiteral("AutoHideAnswer"), m_ui->actionAutoHide->isChecked() ? 1 : 0);
    settings.setValue(QStringLiteral("DrawLines"), m_ui->actionShowLines->isChecked() ? 1 : 0);
    settings.setValue(QStringLiteral("Size"), m_zoomSlider->value());
    settings.setValue(QStringLiteral("N-up"), m_layout);
    settings.setValue(QStringLiteral("DefaultPrintOrientation"), m_defaultPrintOrientation);
    settings.beginGroup(QStringLiteral("Window"));
    settings.setValue(QStringLiteral("Geometry"), saveGeometry());
    settings.setValue(QStringLiteral("State"), saveState(0));
    settings.endGroup();
    settings.endGroup();
}

void MPresentationView::setProblemSetup(int setup)
{
    m_layout = setup;
    for (QSplitter* s : {m_ui->splitter, m_ui->splitter_2, m_ui->splitter_3})
        s->setSizes({2000, 2000});
    bool const all = setup < 0 || setup > 3;
    m_ui->frameTL->show();
    m_ui->frameTR->setVisible(all || setup == 1 || setup == 3);
    m_ui->splitter_2->setVisible(all || setup == 1 || setup == 3);
    m_ui->frameBL->setVisible(all || setup == 2 || setup == 3);
    m_ui->frameBR->setVisible(all);
    m_ui->actionShowOneQuestion->setChecked(setup == 0);
    m_ui->actionShowTwoQuestionsLeftRight->setChecked(setup == 1);
    m_ui->actionShowTwoQuestionsTopBottom->setChecked(setup == 2);
    m_ui->actionShowThreeQuestions->setChecked(setup == 3);
    m_ui->actionShowFourQuestions->setChecked(setup == 4);
    displayQuestions();
    enableDisableGenerateButton();
}

void MPresentationView::displayQuestions()
{
    for (MPresentationViewWidget* w : {m_ui->questionWidgetTL, m_ui->questionWidgetTR, m_ui->questionWidgetBL,
                                       m_ui->questionWidgetBR})
        w->setQuestion(nullptr);
    for (int i = 0; i < shownCount(); ++i)
        panel(i)->setQuestion(m_pending[i] ? m_pending[i] : g.m_doc.getQuestion(m_currentNumber + i));
    for (MPresentationViewWidget* w : {m_ui->questionWidgetTL, m_ui->questionWidgetTR, m_ui->questionWidgetBL,
                                       m_ui->questionWidgetBR}) {
        w->setPrintNumber(m_ui->actionShowNumbers->isChecked() ? 1 : 0);
        w->showAnswers(m_ui->actionShowAnswers->isChecked() ? 1 : 0);
        w->showLines(m_ui->actionShowLines->isChecked() ? 1 : 0);
    }
    on_actionShowDirections_toggled(m_ui->actionShowDirections->isChecked());
}

void MPresentationView::on_actionShowDirections_toggled(bool bChecked)
{
    for (MPresentationViewWidget* w : {m_ui->questionWidgetTL, m_ui->questionWidgetTR, m_ui->questionWidgetBL,
                                       m_ui->questionWidgetBR})
        w->setDirections(CString());
    if (!bChecked)
        return;
    for (int i = 0; i < shownCount(); ++i) {
        MQuestion* q = g.m_doc.getQuestion(m_currentNumber + i);
        if (MGenerator* set = q ? g.m_doc.getGeneratorFor(q) : nullptr)
            panel(i)->setDirections(set->getActiveDirections());
    }
}

void MPresentationView::on_actionShowNumbers_toggled(bool bChecked)
{
    for (MPresentationViewWidget* w : {m_ui->questionWidgetTL, m_ui->questionWidgetTR, m_ui->questionWidgetBL,
                                       m_ui->questionWidgetBR})
        w->setPrintNumber(bChecked ? 1 : 0);
}

void MPresentationView::on_actionShowLines_toggled(bool bChecked)
{
    for (MPresentationViewWidget* w : {m_ui->questionWidgetTL, m_ui->questionWidgetTR, m_ui->questionWidgetBL,
                                       m_ui->questionWidgetBR})
        w->showLines(bChecked ? 1 : 0);
}

void MPresentationView::on_actionShowAnswers_toggled(bool bChecked)
{
    for (MPresentationViewWidget* w : {m_ui->questionWidgetTL, m_ui->questionWidgetTR, m_ui->questionWidgetBL,
                                       m_ui->questionWidgetBR})
        w->showAnswers(bChecked ? 1 : 0);
}

void MPresentationView::onZoomChanged(int value)
{
    int const zoom = value * 25 + 100;
    m_zoomLabel->setText(QString::asprintf(" %i%%", zoom));
    for (MPresentationViewWidget* w : {m_ui->questionWidgetTL, m_ui->questionWidgetTR, m_ui->questionWidgetBL,
                                       m_ui->questionWidgetBR})
        w->setZoom(zoom);
}

void MPresentationView::onToolbarOrientationChanged(Qt::Orientation orientation)
{
    m_zoomSlider->setOrientation(orientation);
    if (orientation == Qt::Vertical) {
        m_zoomSlider->setFixedWidth(22);
        m_zoomSlider->setMinimumHeight(50);
        m_zoomSlider->setMaximumHeight(120);
    } else {
        m_zoomSlider->setFixedHeight(22);
        m_zoomSlider->setMinimumWidth(50);
        m_zoomSlider->setMaximumWidth(120);
    }
}

void MPresentationView::on_splitterMoved()
{
    auto* moved = qobject_cast<QSplitter*>(sender());
    if (!moved)
        return;
    QSplitter* other = moved == m_ui->splitter ? m_ui->splitter_2 : m_ui->splitter;
    QSignalBlocker block(other);
    other->setSizes(moved->sizes());
}

void MPresentationView::hideAnswersIfAutoHide()
{
    if (m_ui->actionAutoHide->isChecked() && m_ui->actionShowAnswers->isChecked())
        m_ui->actionShowAnswers->setChecked(false);
}

void MPresentationView::goTo(int number)
{
    hideAnswersIfAutoHide();
    m_currentNumber = number;
    displayQuestions();
    enableDisableArrowButtons();
    enableDisableGenerateButton();
}

void MPresentationView::on_actionPrevious_triggered()
{
    if (g.m_doc.getQuestion(m_currentNumber - 1))
        goTo(m_currentNumber - 1);
}

void MPresentationView::on_actionNext_triggered()
{
    if (g.m_doc.getQuestion(m_currentNumber + 1))
        goTo(m_currentNumber + 1);
}

void MPresentationView::on_actionJump_triggered()
{
    int const s = g.m_doc.startNum;
    int const n = g.m_doc.countQuestions();
    QString const label = tr("Jump to problem # (") + QString::number(s) + QStringLiteral("-")
                          + QString::number(s + n - 1) + QStringLiteral("):");
    int const number = QInputDialog::getInt(this, productName(), label, m_currentNumber, s, s + n - 1, 1, nullptr,
                                            Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    if (number == 0 || !g.m_doc.getQuestion(number))
        return;
    goTo(number);
}

void MPresentationView::enableDisableArrowButtons()
{
    m_ui->actionPrevious->setEnabled(g.m_doc.getQuestion(m_currentNumber - 1) != nullptr);
    m_ui->actionNext->setEnabled(g.m_doc.getQuestion(m_currentNumber + 1) != nullptr);
    m_ui->actionJump->setEnabled(g.m_doc.countQuestions() > 1);
}

bool MPresentationView::canRegenerate(MGenerator* set) const
{
    // Typed-in questions and read-only sets cannot make more questions.
    return set && !documentSupport::isCustomSet(set) && !documentSupport::isReadOnlySet(set);
}

void MPresentationView::enableDisableGenerateButton()
{
    bool any = false;
    for (int i = 0; i < shownCount() && !any; ++i) {
        MQuestion* q = g.m_doc.getQuestion(m_currentNumber + i);
        any = q && canRegenerate(g.m_doc.getGeneratorFor(q));
    }
    m_ui->actionRegenerate->setEnabled(any);
}

void MPresentationView::toggleNavRegenControls(bool nav)
{
    for (QAction* a : {m_ui->actionDiscard, m_ui->actionReplace, m_ui->actionAdd})
        a->setVisible(!nav);
    for (QAction* a : {m_ui->actionPrevious, m_ui->actionNext, m_ui->actionJump, m_ui->actionShowOneQuestion,
                       m_ui->actionShowTwoQuestionsLeftRight, m_ui->actionShowTwoQuestionsTopBottom,
                       m_ui->actionShowThreeQuestions, m_ui->actionShowFourQuestions})
        a->setVisible(nav);
}

void MPresentationView::deletePending()
{
    for (MQuestion*& q : m_pending) {
        delete q;
        q = nullptr;
    }
}

void MPresentationView::on_actionRegenerate_triggered()
{
    toggleNavRegenControls(false);
    for (int i = 0; i < shownCount(); ++i) {
        MQuestion* q = g.m_doc.getQuestion(m_currentNumber + i);
        MGenerator* set = q ? g.m_doc.getGeneratorFor(q) : nullptr;
        if (!canRegenerate(set))
            continue;
        for (int attempt = 0; attempt < kRegenerateTries; ++attempt) {
            delete m_pending[i];
            m_pending[i] = set->safeGenerate();
            if (!m_pending[i])
                break;
            m_pending[i]->setQuestionNum(m_currentNumber + i);
            // Differing from the shown question is not enough: the set must
            // not hold it already either.
            if (!(*m_pending[i] == *q) && !set->isInList(m_pending[i]))
                break;
        }
    }
    bool const any = std::any_of(m_pending.begin(), m_pending.end(), [](MQuestion* p) { return p != nullptr; });
    if (!any) {
        // Nothing was made: as if it had not been asked.
        toggleNavRegenControls(true);
        return;
    }
    hideAnswersIfAutoHide();
    displayQuestions();
}

void MPresentationView::on_actionDiscard_triggered()
{
    toggleNavRegenControls(true);
    deletePending();
    displayQuestions();
}

std::array<MGenerator*, 4> MPresentationView::pendingOwners() const
{
    std::array<MGenerator*, 4> owners{};
    for (int i = 0; i < 4; ++i) {
        if (!m_pending[i])
            continue;
        MQuestion* q = g.m_doc.getQuestion(m_currentNumber + i);
        owners[i] = q ? g.m_doc.getGeneratorFor(q) : nullptr;
    }
    return owners;
}

void MPresentationView::on_actionReplace_triggered()
{
    toggleNavRegenControls(true);
    bool const reveal = g.m_doc.revealAnswers != 0;
    std::array<MGenerator*, 4> const owners = pendingOwners();
    std::array<MQuestion*, 4> olds{};
    for (int i = 0; i < 4; ++i)
        olds[i] = owners[i] ? g.m_doc.getQuestion(m_currentNumber + i) : nullptr;
    bool changed = false;
    for (int i = 0; i < 4; ++i) {
        MQuestion* pending = m_pending[i];
        m_pending[i] = nullptr;
        if (!pending)
            continue;
        MGenerator* set = owners[i];
        // A question the set already holds elsewhere would repeat it.
        bool duplicate = false;
        for (int k = 0; set && k < set->count() && !duplicate; ++k)
            duplicate = set->getQuestion(k) != olds[i] && *set->getQuestion(k) == *pending;
        if (set && !duplicate && set->replaceQuestion(olds[i], pending))
            changed = true;
        else
            delete pending;
    }
    if (changed) {
        g.m_doc.setRevealAnswers(reveal);
        g.m_doc.setModifiedFlag(true);
    }
    displayQuestions();
}

void MPresentationView::on_actionAdd_triggered()
{
    toggleNavRegenControls(true);
    bool const reveal = g.m_doc.revealAnswers != 0;
    std::array<MGenerator*, 4> const owners = pendingOwners();
    bool changed = false;
    for (int i = 0; i < 4; ++i) {
        MQuestion* pending = m_pending[i];
        m_pending[i] = nullptr;
        if (!pending)
            continue;
        if (owners[i] && owners[i]->addQuestion(pending))
            changed = true;
        else
            delete pending;
    }
    if (changed) {
        g.m_doc.setRevealAnswers(reveal);
        g.m_doc.renumberGenerators();
        g.m_doc.setModifiedFlag(true);
    }
    displayQuestions();
    enableDisableArrowButtons();
}

void MPresentationView::on_actionShowOneQuestion_triggered() { setProblemSetup(0); }
void MPresentationView::on_actionShowTwoQuestionsLeftRight_triggered() { setProblemSetup(1); }
void MPresentationView::on_actionShowTwoQuestionsTopBottom_triggered() { setProblemSetup(2); }
void MPresentationView::on_actionShowThreeQuestions_triggered() { setProblemSetup(3); }
void MPresentationView::on_actionShowFourQuestions_triggered() { setProblemSetup(4); }

bool MPresentationView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && watched == m_ui->menuBar && m_ui->menuBar->hasFocus()
        && !m_ui->menuBar->activeAction())
        setFocus();
    if (event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    bool const control = key->modifiers() & Qt::ControlModifier;
    bool const navigating = m_ui->actionNext->isVisible();
    switch (key->key()) {
    case Qt::Key_Escape:
        close();
        return true;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
    case Qt::Key_Up:
        m_zoomSlider->setValue(m_zoomSlider->value() + 1);
        return true;
    case Qt::Key_Minus:
    case Qt::Key_Down:
        m_zoomSlider->setValue(m_zoomSlider->value() - 1);
        return true;
    case Qt::Key_Right:
        if (control)
            m_zoomSlider->setValue(m_zoomSlider->value() + 1);
        else if (navigating)
            on_actionNext_triggered();
        return true;
    case Qt::Key_Left:
        if (control)
            m_zoomSlider->setValue(m_zoomSlider->value() - 1);
        else if (navigating)
            on_actionPrevious_triggered();
        return true;
    default:
        return QMainWindow::eventFilter(watched, event);
    }
}

void MPresentationView::updateForDarkLightMode()
{
    bool const dark = g.useDarkTheme();
    m_ui->actionPrint->setIcon(dark ? m_printIconDark : m_printIcon);
    m_ui->actionShowAnswers->setIcon(dark ? m_answersIconDark : m_answersIcon);
    m_ui->actionAutoHide->setIcon(dark ? m_autoHideIconDark : m_autoHideIcon);
    m_ui->actionShowDirections->setIcon(dark ? m_directionsIconDark : m_directionsIcon);
    m_ui->actionShowLines->setIcon(dark ? m_linesIconDark : m_linesIcon);
    m_ui->actionShowNumbers->setIcon(dark ? m_numbersIconDark : m_numbersIcon);
    QPalette palette = QApplication::palette("QFrame");
    palette.setColor(QPalette::Window, dark ? QColor(240, 240, 240) : QColor(Qt::white));
    for (int i = 0; i < 4; ++i)
        frame(i)->setPalette(palette);
}

void MPresentationView::closeEvent(QCloseEvent* event)
{
    saveRegistrySettings();
    g.m_doc.setRevealAnswers(m_savedRevealAnswers);
    deletePending();
    displayQuestions();
    event->accept();
}
