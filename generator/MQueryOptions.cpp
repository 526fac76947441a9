#include "generator/MQueryOptions.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpacerItem>
#include <QStyleFactory>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>

#include "app/MGlobalObject.h"
#include "forms/DvForm.h"
#include "generator/MGenerator.h"
#include "generator/MQuestion.h"
#include "helpers/problems/WidgetUtils.h"
#include "ui/views/MPreviewWidget.h"
#include "ui/views/MQuestionWidget.h"

namespace {

// Undoes the wait cursor and the sampling flag however sampling ends.
class SamplingScope
{
public:
    explicit SamplingScope(bool& flag) : m_flag(flag)
    {
        m_flag = true;
        pushWaitCursor();
    }
    ~SamplingScope()
    {
        popWaitCursor();
        m_flag = false;
    }

private:
    bool& m_flag;
};

QString directionsTint()
{
    return QString::fromLatin1(g.useDarkTheme() ? "#0069B4" : "#FFFAE0");
}

} // namespace

MQueryOptions::MQueryOptions(QWidget* parent)
    : MMFCDialog(parent)
    , m_systemWatcher(this, nullptr)
    , m_strAddContinueCaption(tr("Add && Continue"))
{
    // Dialogs, their widgets and their samples belong to the GUI thread; a
    // set copied for a generation run must be copied there too.
    Q_ASSERT_X(QThread::currentThread() == qApp->thread(), "MQueryOptions",
               "options dialogs are made on the GUI thread only");
    connect(&m_systemWatcher, &MSystemWatcher::paletteChanged, this, &MQueryOptions::retintDirections);
}

MQueryOptions::~MQueryOptions()
{
    removeAllExamples();
    dv_unregisterForm(this);
}

void MQueryOptions::setNumExamples(int n)
{
    m_nNumExamples = (n >= 0 && n <= 3) ? n : 4;
}

MQuestion* MQueryOptions::example(int index) const
{
    return index >= 0 && index < 4 ? m_pExamples[index] : nullptr;
}

void MQueryOptions::removeAllExamples()
{
    for (MQuestion*& q : m_pExamples) {
        delete q;
        q = nullptr;
    }
}

DvWidget* MQueryOptions::dvNode(char const* name) const
{
    DvForm* form = dv_formFor(this);
    return form ? form->find(QString::fromLatin1(name)) : nullptr;
}

void MQueryOptions::oneTimeInit()
{
    if (dv_uiMode() == DvUiMode::ModelOnly && dv_formFor(this)) {
        m_bFormMode = true;
        if (DvWidget* quantity = dvNode("quantity")) {
            quantity->m_intBottom = 0;
            quantity->m_intTop = 99;
            quantity->m_hasIntRange = true;
            quantity->setAccessibleName(tr("Number of questions"));
        }
        if (DvWidget* directions = dvNode("directions"))
            directions->setAccessibleName(tr("Directions"));
        for (DvWidget* box : dv_formFor(this)->findAllOfKind(DvWidget::GroupBox)) {
            for (DvWidget* up = box->m_parent; up; up = up->m_parent) {
                if (up->m_kind == DvWidget::GroupBox) {
                    box->setAccessibleName(up->text() + QStringLiteral(", ") + box->text());
                    break;
                }
            }
        }
        return;
    }
    m_bFormMode = false;

    m_pQuantityEdit = findChild<QLineEdit*>(QStringLiteral("quantity"));
    m_pOkButton = findChild<QPushButton*>(QStringLiteral("ok"));
    m_pAddContinueButton = findChild<QPushButton*>(QStringLiteral("addContinue"));
    m_pCancelButton = findChild<QPushButton*>(QStringLiteral("cancel"));
    m_pMoreExamplesLabel = findChild<QLabel*>(QStringLiteral("moreExamples"));
    m_pDirectionsEdit = findChild<QLineEdit*>(QStringLiteral("directions"));

    if (m_pMoreExamplesLabel) {
        m_pMoreExamplesLabel->setFocusPolicy(Qt::StrongFocus);
        m_pMoreExamplesLabel->installEventFilter(this);
        m_pMoreExamplesLabel->setAccessibleName(tr("More samples"));
    }
    if (m_pDirectionsEdit)
        m_pDirectionsEdit->setAccessibleName(tr("Directions"));
    if (m_pQuantityEdit) {
        QSize const size(m_pQuantityEdit->fontMetrics().horizontalAdvance(QStringLiteral("xxxxxx")),
                         m_pQuantityEdit->sizeHint().height());
        m_pQuantityEdit->setMinimumSize(size);
        m_pQuantityEdit->setMaximumSize(size);
        m_pQuantityEdit->setAccessibleName(tr("Number of questions"));
    }

    if (m_pOkButton)
        connect(m_pOkButton, &QPushButton::clicked, this, &QDialog::accept);
    if (m_pCancelButton)
        connect(m_pCancelButton, &QPushButton::clicked, this, &QDialog::reject);
    if (m_pAddContinueButton)
        connect(m_pAddContinueButton, &QPushButton::clicked, this, &MQueryOptions::addAndContinue);
    if (m_pDirectionsEdit)
        connect(m_pDirectionsEdit, &QLineEdit::textChanged, this, &MQueryOptions::onDirectionsChanged);
    if (m_pQuantityEdit)
        connect(m_pQuantityEdit, &QLineEdit::textChanged, this, &MQueryOptions::onQuantityChanged);
    if (m_pMoreExamplesLabel)
        connect(m_pMoreExamplesLabel, &QLabel::linkActivated, this, &MQueryOptions::updateExamples);

    if (m_pQuantityEdit)
        m_pQuantityEdit->setValidator(new QIntValidator(0, 99, this));

    // Sized once for the widest read-out, so the options never jump.
    if (auto* range = findChild<QLabel*>(QStringLiteral("rangeLabel"))) {
        QString const saved = range->text();
        range->setText(QStringLiteral("(\u00B1100)"));
        range->setMinimumSize(range->sizeHint());
        range->setText(saved);
    }

    if (auto* easy = findChild<QPushButton*>(QStringLiteral("easy")))
        connect(easy, &QPushButton::clicked, this, &MQueryOptions::onEasyClicked);
    if (auto* medium = findChild<QPushButton*>(QStringLiteral("medium")))
        connect(medium, &QPushButton::clicked, this, &MQueryOptions::onMediumClicked);
    if (auto* hard = findChild<QPushButton*>(QStringLiteral("hard")))
        connect(hard, &QPushButton::clicked, this, &MQueryOptions::onHardClicked);

    if (auto* area = findChild<QScrollArea*>(QStringLiteral("preview"))) {
        m_pPreview = new MPreviewWidget;
        for (int i = 0; i < m_nNumExamples; ++i) {
            auto* sample = new MQuestionWidget;
            sample->setZoom(120);
            m_pPreview->addWidget(sample);
        }
        m_pPreview->boxLayout()->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
        area->setWidget(m_pPreview);
        area->setFrameShape(QFrame::NoFrame);
        area->setWidgetResizable(true);
        area->setAccessibleName(tr("Question preview"));
    }

    // Outer boxes first, so that each box ends up named after its nearest
    // enclosing one.
    for (QGroupBox* outer : findChildren<QGroupBox*>()) {
        for (QGroupBox* inner : outer->findChildren<QGroupBox*>())
            inner->setAccessibleName(outer->title() + QStringLiteral(", ") + inner->title());
    }

    translateCommonControls();
    adjustSize();
    setSliderProperties();
    darkModePatch(this);

    connectCheckboxSignals();
    connectRadioButtonSignals();
    connectSliderSignals();
    connectComboBoxSignals();
    connectPlainEditSignals();
}

void MQueryOptions::translateCommonControls()
{
    auto setLabel = [this](char const* name, QString const& text) {
        if (auto* label = findChild<QLabel*>(QLatin1String(name)))
            label->setText(text);
    };
    auto setButton = [this](char const* name, QString const& text) {
        if (auto* button = findChild<QAbstractButton*>(QLatin1String(name)))
            button->setText(text);
    };
    auto setTitle = [this](char const* name, QString const& text) {
        if (auto* box = findChild<QGroupBox*>(QLatin1String(name)))
            box->setTitle(text);
    };
    setLabel("numQuestionsLabel", tr("Number of questions:"));
    setButton("ok", tr("OK"));
    setButton("addContinue", tr("Add && Continue"));
    setButton("cancel", tr("Cancel"));
    setLabel("moreExamples", QStringLiteral("<a href=\"More\">") + tr("More samples") + QStringLiteral("</a>"));
    setTitle("presetsGroup", tr("Preset choices"));
    setButton("easy", tr("Easy", "Difficulty"));
    setButton("medium", tr("Medium", "Difficulty"));
    setButton("hard", tr("Hard", "Difficulty"));
    setTitle("typeGroup", tr("Question type"));
    setButton("freeResponse", tr("Free response"));
    setButton("multipleChoice", tr("Multiple choice"));
}

void MQueryOptions::setSliderProperties()
{
    for (QSlider* slider : findChildren<QSlider*>()) {
        slider->setPageStep(2);
        connect(slider, &QAbstractSlider::actionTriggered, this, &MQueryOptions::onSliderAction);
    }
}

void MQueryOptions::connectCheckboxSignals()
{
    for (QCheckBox* box : findChildren<QCheckBox*>())
        connect(box, &QCheckBox::clicked, this, &MQueryOptions::optionsChanged);
}

void MQueryOptions::connectRadioButtonSignals()
{
    for (QRadioButton* radio : findChildren<QRadioButton*>())
        connect(radio, &QRadioButton::clicked, this, &MQueryOptions::optionsChanged);
}

void MQueryOptions::connectSliderSignals()
{
    for (QSlider* slider : findChildren<QSlider*>())
        connect(slider, &QSlider::sliderReleased, this, &MQueryOptions::optionsChanged);
}

void MQueryOptions::connectComboBoxSignals()
{
    for (QComboBox* combo : findChildren<QComboBox*>())
        connect(combo, &QComboBox::currentIndexChanged, this, &MQueryOptions::optionsChanged);
}

void MQueryOptions::connectPlainEditSignals()
{
    for (QPlainTextEdit* edit : findChildren<QPlainTextEdit*>())
        connect(edit, &QPlainTextEdit::textChanged, this, &MQueryOptions::optionsChanged);
}

void MQueryOptions::disconnectComboBoxSignals()
{
    QList<QComboBox*> const combos = findChildren<QComboBox*>();
    int failed = 0;
    for (QComboBox* combo : combos) {
        if (!disconnect(combo, &QComboBox::currentIndexChanged, this, &MQueryOptions::optionsChanged))
            ++failed;
    }
    if (failed != 0)
        qWarning("Failed to disconnect signal for %i out of %lli combo boxes", failed, qlonglong(combos.size()));
}

void MQueryOptions::disconnectPlainTextEditSignals()
{
    QList<QPlainTextEdit*> const edits = findChildren<QPlainTextEdit*>();
    int failed = 0;
    for (QPlainTextEdit* edit : edits) {
        if (!disconnect(edit, &QPlainTextEdit::textChanged, this, &MQueryOptions::optionsChanged))
            ++failed;
    }
    if (failed != 0)
        qWarning("Failed to disconnect signal for %i out of %lli plain text edits", failed, qlonglong(edits.size()));
}

void MQueryOptions::showEvent(QShowEvent*)
{
    // Placement is this dialog's own (setInitialSize), so the standard
    // dialog handling is left out.
    UpdateData(false);
    onQuantityChanged();
    if (m_pAddContinueButton) {
        if (m_bShowAddContinue) {
            m_pAddContinueButton->setText(QString(m_strAddContinueCaption));
            m_pAddContinueButton->show();
        } else {
            m_pAddContinueButton->hide();
        }
    }
    if (m_pQuantityEdit) {
        if (m_nQuantity < 1)
            m_pQuantityEdit->setText(QString());
        else
            m_pQuantityEdit->selectAll();
        m_pQuantityEdit->setFocus();
    }
    everyTimeInit();
}

void MQueryOptions::openHeadless()
{
    UpdateData(false);
    if (m_nQuantity < 1)
        dvSetQuantityText(QString());
    onQuantityChanged();
    everyTimeInit();
}

void MQueryOptions::everyTimeInit()
{
    optionsChanged();
}

void MQueryOptions::optionsChanged()
{
    UpdateData(true);
    updateExamples();
}

void MQueryOptions::debugSignals()
{
    optionsChanged();
}

void MQueryOptions::addAndContinue()
{
    UpdateData(true);
    done(AddContinueResult);
}

void MQueryOptions::setEasyOptions() {}
void MQueryOptions::setMediumOptions() {}
void MQueryOptions::setHardOptions() {}

void MQueryOptions::onEasyClicked()
{
    UpdateData(true);
    setEasyOptions();
    UpdateData(false);
    optionsChanged();
}

void MQueryOptions::onMediumClicked()
{
    UpdateData(true);
    setMediumOptions();
    UpdateData(false);
    optionsChanged();
}

void MQueryOptions::onHardClicked()
{
    UpdateData(true);
    setHardOptions();
    UpdateData(false);
    optionsChanged();
}

void MQueryOptions::onSliderAction(int action)
{
    // Steps and jumps: the slider has its new value only after this signal.
    // A drag ends in sliderReleased instead.
    if (action >= QAbstractSlider::SliderSingleStepAdd && action <= QAbstractSlider::SliderToMaximum)
        QTimer::singleShot(0, this, &MQueryOptions::optionsChanged);
}

// Quantity

void MQueryOptions::onQuantityChanged()
{
    bool found = false;
    QString const text = dvQuantityText(&found);
    if (!found) {
        dvSetButtonsEnabled(true);
        return;
    }
    bool ok = false;
    int const n = text.toInt(&ok, 10);
    dvSetButtonsEnabled(ok && n > 0);
}

void MQueryOptions::dvSetButtonsEnabled(bool enabled)
{
    if (m_pOkButton)
        m_pOkButton->setEnabled(enabled);
    if (m_pAddContinueButton)
        m_pAddContinueButton->setEnabled(enabled);
    if (m_bFormMode) {
        for (char const* name : {"ok", "addContinue"}) {
            if (DvWidget* node = dvNode(name))
                node->setEnabled(enabled);
        }
    }
}

void MQueryOptions::dvSetQuantityText(QString const& text)
{
    if (m_pQuantityEdit)
        m_pQuantityEdit->setText(text);
    else if (DvWidget* node = dvNode("quantity"))
        node->setText(text);
}

QString MQueryOptions::dvQuantityText(bool* found) const
{
    QString text;
    bool exists = true;
    if (m_pQuantityEdit)
        text = m_pQuantityEdit->text();
    else if (DvWidget* node = dvNode("quantity"))
        text = node->text();
    else
        exists = false;
    if (found)
        *found = exists;
    return text;
}

// Directions

void MQueryOptions::dvSetDirectionsText(QString const& text)
{
    if (m_pDirectionsEdit)
        m_pDirectionsEdit->setText(text);
    else if (DvWidget* node = dvNode("directions"))
        node->setText(text);
}

void MQueryOptions::applyDirectionsTint()
{
    QString const sheet = QStringLiteral("QLineEdit{background:%1;}").arg(directionsTint());
    if (m_pDirectionsEdit) {
        m_pDirectionsEdit->setStyleSheet(sheet);
        // The native style of newer macOS paints no background colour.
        if (isMacTahoeOrLater()) {
            QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
            if (fusion) {
                fusion->setParent(m_pDirectionsEdit);
                m_pDirectionsEdit->setStyle(fusion);
            }
        }
    } else if (DvWidget* node = dvNode("directions")) {
        node->setStyleSheet(sheet);
    }
}

void MQueryOptions::retintDirections()
{
    if (m_pDirectionsEdit && !m_pDirectionsEdit->styleSheet().isEmpty())
        applyDirectionsTint();
}

void MQueryOptions::onDirectionsChanged(QString const& text)
{
    CString const standard = m_pGenerator ? m_pGenerator->directions : CString();
    m_bUseCustomDirections = CString(text) != standard ? 1 : 0;
    if (m_bUseCustomDirections) {
        m_strCustomDirections = CString(text);
        applyDirectionsTint();
        return;
    }
    m_strCustomDirections = "";
    if (m_pDirectionsEdit) {
        m_pDirectionsEdit->setStyleSheet(QString());
        if (isMacTahoeOrLater())
            m_pDirectionsEdit->setStyle(nullptr);
    } else if (DvWidget* node = dvNode("directions")) {
        node->setStyleSheet(QString());
    }
}

void MQueryOptions::updateDirectionsText()
{
    QString text;
    if (m_bUseCustomDirections)
        text = QString(m_strCustomDirections);
    else if (m_pGenerator)
        text = QString(m_pGenerator->directions);
    else
        return;
    if (m_pDirectionsEdit) {
        bool const same = m_pDirectionsEdit->text() == text;
        m_pDirectionsEdit->setText(text);
        // An unchanged text sends no signal, yet custom directions equal to
        // the standard ones must stop counting as custom.
        if (same)
            onDirectionsChanged(text);
        m_pDirectionsEdit->deselect();
        m_pDirectionsEdit->setCursorPosition(0);
    } else if (DvWidget* node = dvNode("directions")) {
        node->setText(text);
        onDirectionsChanged(text);
    }
}

// Samples

void MQueryOptions::updateExamples()
{
    if (m_bSampling) {
        m_bRerunSamples = true;
        return;
    }
    if (m_pGenerator) {
        do {
            m_bRerunSamples = false;
            makeSamples();
        } while (m_bRerunSamples && m_pGenerator);
    }
    if (!m_bSized) {
        if (!m_bFormMode)
            setInitialSize();
        m_bSized = true;
    }
    updateDirectionsText();
}

void MQueryOptions::makeSamples()
{
    SamplingScope scope(m_bSampling);
    for (int i = 0; i < 4; ++i) {
        if (m_pPreview)
            m_pPreview->setQuestion(i, nullptr);
        delete m_pExamples[i];
        m_pExamples[i] = nullptr;
    }
    if (m_pPreview)
        m_pPreview->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (!m_pGenerator || m_pGenerator->generatesOnServer())
        return;
    for (int i = 0; i < m_nNumExamples && m_pGenerator; ++i) {
        MQuestion* q = nullptr;
        try {
            q = m_pGenerator->safeGenerate();
        } catch (...) {
            // A type that throws shows fewer samples, like one that gives up.
            q = nullptr;
        }
        if (!q)
            break;
        q->setQuestionNum(i + 1);
        q->showAnswer = 1;
        m_pExamples[i] = q;
        if (m_pPreview) {
            m_pPreview->setQuestion(i, q);
            m_pPreview->repaint();
        }
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

// Event filter

bool MQueryOptions::eventFilter(QObject* object, QEvent* event)
{
    if (object == m_pMoreExamplesLabel && m_pMoreExamplesLabel && event->type() == QEvent::KeyPress) {
        int const key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            updateExamples();
            return true;
        }
    }
    if (m_pOptionsScrollArea) {
        auto* widget = qobject_cast<QWidget*>(object);
        QWidget* content = m_pOptionsScrollArea->widget();
        if (widget && event->type() == QEvent::FocusIn) {
            Qt::FocusReason const reason = static_cast<QFocusEvent*>(event)->reason();
            if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)
                && content && content->isAncestorOf(widget))
                m_pOptionsScrollArea->ensureWidgetVisible(widget, 50, 50);
        } else if (widget && event->type() == QEvent::Wheel && !widget->hasFocus()
                   && (qobject_cast<QAbstractSlider*>(widget) || qobject_cast<QComboBox*>(widget)
                       || qobject_cast<QAbstractSpinBox*>(widget))) {
            // Ignored, the wheel goes on to the parents and scrolls the options.
            event->ignore();
            return true;
        }
    }
    return MMFCDialog::eventFilter(object, event);
}

// Sizing

bool MQueryOptions::layoutContains(QLayout* layout, QWidget* widget)
{
    if (!layout || !widget)
        return false;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (QWidget* w = item->widget()) {
            if (w == widget || w->isAncestorOf(widget))
                return true;
        } else if (layoutContains(item->layout(), widget)) {
            return true;
        }
    }
    return false;
}

bool MQueryOptions::makeOptionsScrollable()
{
    if (m_pOptionsScrollArea)
        return false;
    auto* top = qobject_cast<QBoxLayout*>(layout());
    if (!top || top->count() < 2
        || (top->direction() != QBoxLayout::LeftToRight && top->direction() != QBoxLayout::RightToLeft))
        return false;
    auto* column = qobject_cast<QBoxLayout*>(top->itemAt(0)->layout());
    if (!column || column->count() < 2 || column->direction() != QBoxLayout::TopToBottom)
        return false;
    if (!m_pOkButton || !layoutContains(column->itemAt(0)->layout(), m_pOkButton))
        return false;
    if (layoutContains(column, findChild<QScrollArea*>(QStringLiteral("preview")))
        || layoutContains(column, m_pDirectionsEdit))
        return false;

    int const s = column->spacing();
    auto* area = new QScrollArea(this);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setFocusPolicy(Qt::NoFocus);
    m_pOptionsScrollArea = area;

    auto* content = new QWidget;
    auto* box = new QVBoxLayout(content);
    box->setContentsMargins(0, 0, std::max(s, 0), 0);
    box->setSpacing(s);
    area->setWidget(content);
    area->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);

    while (column->count() > 1) {
        int const stretch = column->stretch(1);
        QLayoutItem* item = column->takeAt(1);
        if (QWidget* w = item->widget()) {
            box->addWidget(w, stretch, item->alignment());
            delete item;
        } else if (QLayout* l = item->layout()) {
            box->addLayout(l, stretch);
        } else {
            box->addItem(item);
            box->setStretch(box->count() - 1, stretch);
        }
    }

    area->setMinimumWidth(content->sizeHint().width() + area->verticalScrollBar()->sizeHint().width());
    column->addWidget(area, 1);
    area->show();
    for (QWidget* w : content->findChildren<QWidget*>()) {
        w->installEventFilter(this);
        // A wheel would first give such a control the focus and then change
        // its value: only a click or a key focuses it here.
        if ((w->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus)
            w->setFocusPolicy(Qt::StrongFocus);
    }
    return true;
}

bool MQueryOptions::fitToScreenHeight(int avail)
{
    if (avail <= 0 || !layout())
        return false;
    int m = layout()->totalMinimumSize().height();
    if (m > avail) {
        makeOptionsScrollable();
        layout()->activate();
        m = layout()->totalMinimumSize().height();
    }
    if (m <= avail && height() <= avail)
        return false;
    auto* preview = findChild<QScrollArea*>(QStringLiteral("preview"));
    if (m > avail && preview && preview->minimumHeight() >= 101)
        preview->setMinimumHeight(std::max(100, preview->minimumHeight() - (m - avail)));
    layout()->activate();
    resize(width(), avail);
    return true;
}

void MQueryOptions::setInitialSize()
{
    if (layout())
        layout()->activate();
    QRect const client = geometry();
    QRect const frame = frameGeometry();
    int w = client.width();
    int h = client.height();
    int const L = client.left() - frame.left();
    int const T = client.top() - frame.top();
    int const R = frame.right() - client.right();
    int const B = frame.bottom() - client.bottom();

    QWidget* parent = parentWidget();
    QScreen* screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect const avail = screen->availableGeometry();
    int const aw = avail.width();
    int const ah = avail.height();

    if (fitToScreenHeight(ah - T - B)) {
        w = width();
        h = height();
    }

    int const maxW = 9 * aw / 10 - (L + R);
    int const maxH = std::min(9 * ah / 10 - (T + B), 13 * h / 10);
    int const roomW = std::max(0, maxW - w);
    int const roomH = std::max(0, maxH - h);
    QSize const hint = sizeHint();
    int const needW = std::max(0, hint.width() - w);
    int const needH = std::max(0, hint.height() - h);

    auto* previewArea = findChild<QScrollArea*>(QStringLiteral("preview"));
    int const vw = previewArea ? previewArea->viewport()->width() : 0;
    int const vh = previewArea ? previewArea->viewport()->height() : 0;
    QSize S[5];
    for (int i = 1; i <= 4; ++i)
        S[i] = (m_pPreview && i <= m_nNumExamples) ? m_pPreview->sizeQuestions(i) : QSize(-1, -1);

    int k;
    if (S[1].height() >= vh)
        k = 1;
    else if (S[2].height() >= vh)
        k = S[2].height() - vh <= roomH ? 2 : 1;
    else if (S[3].height() >= vh)
        k = S[3].height() - vh <= roomH ? 3 : 2;
    else if (S[4].height() >= vh)
        k = S[4].height() - vh <= roomH ? 4 : 3;
    else
        k = std::max(1, m_nNumExamples);

    int addW = std::max(0, S[k].width() - vw);
    int const addH = std::max(0, S[k].height() - vh);
    int growW = needW + addW;
    int growH = std::max(addH, needH);

    // Nearly the width of all four samples: take all of it.
    int const d = S[4].width() - (vw + addW);
    if (d > 0 && d <= 25 && growW + d <= roomW) {
        addW = S[4].width() - vw;
        growW = needW + addW;
    }
    if (previewArea && growW < roomW && previewArea->horizontalScrollBar()->isVisible()
        && S[4].width() <= vw + addW)
        growH = std::max({addH - previewArea->horizontalScrollBar()->height(), 0, needH});

    int const W = growW == 0 ? w : std::max(w, std::min(w + growW, maxW));
    int const H = growH == 0 ? h : std::max(h, std::min(h + growH, maxH));
    if (!parent) {
        return;
    }
    QRect const p = parent->geometry();
    int x = p.left() + (p.width() - W) / 2;
    int y = p.top() + (p.height() - H) / 2;
    int const ax1 = avail.left();
    int const ax2 = avail.right();
    int const ay1 = avail.top();
    int const ay2 = avail.bottom();
    if (y + H - 1 + B > ay2)
        y = ay2 - B - H + 1;
    if (x + W - 1 + R > ax2)
        x = ax2 - R - W + 1;
    if (y < ay1 + T)
        y = ay1 + T;
    if (x < ax1 + L)
        x = ax1 + L;
    setGeometry(x, y, W, H);
}
