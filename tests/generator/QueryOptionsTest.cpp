// The options-dialog base, driven through a question type of the tests with
// every common control: construction, quantity, samples, directions,
// sizing on a short screen, the wheel in the scrolled options, and the
// model-only mode.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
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
#include <QTimer>
#include <QWheelEvent>

#include <memory>

#include "app/ColorScheme.h"
#include "common/TestPaths.h"
#include "generator/MQuestion.h"
#include "generator/OptionsTestSupport.h"
#include "ui/views/MPreviewWidget.h"
#include "ui/views/MQuestionWidget.h"

// Qt lets a class of this name mark events as coming from the window system.
class QSpontaneKeyEvent
{
public:
    static void setSpontaneous(QEvent* event) { event->setSpontaneous(); }
};

namespace {

// A wheel notch down from the window system, which passes on to the
// parents when a widget ignores it.
void wheelDown(QWidget* widget)
{
    QPointF const at(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // sendEvent would clear the mark.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(widget, &wheel);
}

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct SetWithDialog
{
    SetWithDialog() : set(new OptionsTestGenerator) {}
    ~SetWithDialog()
    {
        if (dialog()->isVisible())
            dialog()->hide();
        set.reset();
        flushDeletes();
    }
    OptionsTestDialog* dialog() const { return set->dialog(); }
    template <class T>
    T* child(char const* name) const
    {
        return dialog()->findChild<T*>(QString::fromLatin1(name));
    }
    std::unique_ptr<OptionsTestGenerator> set;
};

void typeInto(QWidget* widget, QString const& text)
{
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + (c.unicode() - '0'), Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &press);
    }
}

void pressKey(QWidget* widget, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Space ? QStringLiteral(" ") : QString());
    QCoreApplication::sendEvent(widget, &press);
}

QList<int> serials(MQueryOptions const* dialog)
{
    QList<int> out;
    for (int i = 0; i < 4; ++i)
        out.append(dialog->example(i) ? dialog->example(i)->id[1] : 0);
    return out;
}

} // namespace

TEST(QueryOptions, ConstructionNamesCaptionsAndBinding)
{
    SetWithDialog s;
    OptionsTestDialog* d = s.dialog();
    EXPECT_TRUE(d->m_missing.isEmpty()) << d->m_missing.join(",").toStdString();
    EXPECT_FALSE(d->m_bFormMode);
    EXPECT_EQ(d->m_pGenerator, s.set.get());

    struct Caption
    {
        char const* name;
        char const* text;
    };
    for (auto const& c : {Caption{"ok", "OK"}, {"addContinue", "Add && Continue"}, {"cancel", "Cancel"},
                          {"easy", "Easy"}, {"medium", "Medium"}, {"hard", "Hard"},
                          {"freeResponse", "Free response"}, {"multipleChoice", "Multiple choice"}})
        EXPECT_EQ(s.child<QAbstractButton>(c.name)->text(), c.text) << c.name;
    EXPECT_EQ(s.child<QLabel>("numQuestionsLabel")->text(), "Number of questions:");
    EXPECT_EQ(s.child<QLabel>("moreExamples")->text(), "<a href=\"More\">More samples</a>");
    EXPECT_EQ(s.child<QGroupBox>("presetsGroup")->title(), "Preset choices");
    EXPECT_EQ(s.child<QGroupBox>("typeGroup")->title(), "Question type");

    EXPECT_EQ(s.child<QLineEdit>("quantity")->accessibleName(), "Number of questions");
    EXPECT_EQ(s.child<QLineEdit>("directions")->accessibleName(), "Directions");
    EXPECT_EQ(s.child<QLabel>("moreExamples")->accessibleName(), "More samples");
    EXPECT_EQ(s.child<QLabel>("moreExamples")->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(s.child<QScrollArea>("preview")->accessibleName(), "Question preview");
    EXPECT_EQ(s.child<QGroupBox>("layoutGroup")->accessibleName(), "Numbers, Layout");

    auto* quantity = s.child<QLineEdit>("quantity");
    EXPECT_EQ(quantity->minimumSize(), quantity->maximumSize());
    EXPECT_EQ(quantity->minimumWidth(), quantity->fontMetrics().horizontalAdvance("xxxxxx"));
    auto* range = s.child<QLabel>("rangeLabel");
    EXPECT_EQ(range->text(), "(1-10)");
    QLabel widest(QString::fromUtf8("(\u00B1100)"));
    widest.setFont(range->font());
    EXPECT_GE(range->minimumWidth(), widest.sizeHint().width());
    EXPECT_EQ(s.child<QSlider>("size")->pageStep(), 2);

    ASSERT_NE(d->m_pPreview, nullptr);
    EXPECT_EQ(d->m_pPreview->questionWidgets().size(), 4);
    for (MQuestionWidget* w : d->m_pPreview->questionWidgets())
        EXPECT_EQ(w->zoom(), 120);
}

TEST(QueryOptions, NumberOfSamples)
{
    struct Case
    {
        int asked;
        int widgets;
    };
    for (Case c : {Case{1, 1}, {3, 3}, {7, 4}, {-1, 4}, {0, 0}}) {
        SetWithDialog s;
        s.set->replaceDialog(new OptionsTestDialog(nullptr, c.asked));
        OptionsTestDialog* d = s.dialog();
        EXPECT_EQ(d->numExamples(), c.widgets) << c.asked;
        EXPECT_EQ(d->m_pPreview->questionWidgets().size(), c.widgets) << c.asked;
        d->m_nQuantity = 5;
        QSize const before = d->size();
        d->show();
        int made = 0;
        for (int i = 0; i < 4; ++i)
            made += d->example(i) ? 1 : 0;
        EXPECT_EQ(made, c.widgets) << c.asked;
        if (c.widgets == 0) {
            // Nothing to show: only the size hint can make the dialog grow.
            EXPECT_EQ(d->size(), before.expandedTo(d->sizeHint()).boundedTo(d->size()));
        }
        d->hide();
    }
}

TEST(QueryOptions, QuantityEnablesOkAndAddContinue)
{
    SetWithDialog s;
    OptionsTestDialog* d = s.dialog();
    auto* quantity = s.child<QLineEdit>("quantity");
    auto* ok = s.child<QPushButton>("ok");
    auto* add = s.child<QPushButton>("addContinue");
    struct Case
    {
        char const* text;
        bool enabled;
    };
    for (Case c : {Case{"5", true}, {"", false}, {"0", false}, {"1", true}, {"99", true}, {"x", false}}) {
        quantity->setText(c.text);
        EXPECT_EQ(ok->isEnabled(), c.enabled) << c.text;
        EXPECT_EQ(add->isEnabled(), c.enabled) << c.text;
        EXPECT_TRUE(s.child<QPushButton>("cancel")->isEnabled());
    }
    quantity->clear();
    typeInto(quantity, "100");
    EXPECT_EQ(quantity->text(), "10");
    EXPECT_EQ(d->dvQuantityText(), "10");
}

TEST(QueryOptions, OpeningWithNoQuantityEmptiesAndFocusesTheField)
{
    SetWithDialog s;
    OptionsTestDialog* d = s.dialog();
    auto* quantity = s.child<QLineEdit>("quantity");
    d->m_nQuantity = 0;
    d->show();
    EXPECT_EQ(quantity->text(), "");
    EXPECT_EQ(d->focusWidget(), quantity);
    EXPECT_FALSE(s.child<QPushButton>("ok")->isEnabled());
    EXPECT_FALSE(s.child<QPushButton>("addContinue")->isEnabled());
    d->hide();

    d->m_nQuantity = 12;
    d->m_bShowAddContinue = 1;
    d->m_strAddContinueCaption = "Edit && Continue";
    d->show();
    EXPECT_EQ(quantity->text(), "12");
    EXPECT_EQ(quantity->selectedText(), "12");
    EXPECT_TRUE(s.child<QPushButton>("ok")->isEnabled());
    EXPECT_TRUE(s.child<QPushButton>("addContinue")->isVisible());
    EXPECT_EQ(s.child<QPushButton>("addContinue")->text(), "Edit && Continue");
    d->hide();
    d->m_bShowAddContinue = 0;
    d->show();
    EXPECT_FALSE(s.child<QPushButton>("addContinue")->isVisible());
}

TEST(QueryOptions, SamplesAreNumberedAnsweredAndFollowTheOptions)
{
    SetWithDialog s;
    OptionsTestDialog* d = s.dialog();
    d->m_nQuantity = 3;
    s.set->p_nSize = 7;
    s.set->transferOptionsToDialog();
    d->show();
    for (int i = 0; i < 4; ++i) {
        MQuestion* q = d->example(i);
        ASSERT_NE(q, nullptr) << i;
        EXPECT_EQ(q->questionNum, i + 1);
        EXPECT_EQ(q->showAnswer, 1);
        EXPECT_EQ(q->id[3], 7);
        EXPECT_EQ(d->m_pPreview->questionWidgets()[i]->question(), q);
        EXPECT_GT(d->m_pPreview->questionWidgets()[i]->sizeHint().height(), 0);
    }
    // The samples never enter the set.
    EXPECT_EQ(s.set->count(), 0);

    // The answer is marked in red.
    QImage const image = d->m_pPreview->questionWidgets()[0]->grab().toImage();
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            QColor const c = image.pixelColor(x, y);
            red += (c.red() > 200 && c.green() < 90 && c.blue() < 90) ? 1 : 0;
        }
    EXPECT_GT(red, 0);

    // A changed option on screen reaches the next samples.
    s.child<QSlider>("size")->setValue(9);
    d->optionsChanged();
    EXPECT_EQ(d->example(0)->id[3], 9);

    // Space on the focused link makes new samples.
    QList<int> const before = serials(d);
    pressKey(s.child<QLabel>("moreExamples"), Qt::Key_Space);
    QList<int> const after = serials(d);
    EXPECT_NE(before, after);
    EXPECT_FALSE(after.contains(0));

    // A sample that cannot be made leaves it and the later slots empty.
    s.set->calls = 0;
    s.set->nullAfter = 2;
    d->updateExamples();
    EXPECT_NE(d->example(0), nullptr);
    EXPECT_NE(d->example(1), nullptr);
    EXPECT_EQ(d->example(2), nullptr);
    EXPECT_EQ(d->example(3), nullptr);
    EXPECT_EQ(d->m_pPreview->questionWidgets()[2]->question(), nullptr);
    EXPECT_EQ(d->m_pPreview->questionWidgets()[2]->sizeHint(), QSize(0, 0));
    d->hide();
}

TEST(QueryOptions, PresetsSlidersAndCombosRemakeTheSamples)
{
    SetWithDialog s;
    OptionsTestDialog* d = s.dialog();
    d->m_nQuantity = 3;
    d->show();

    s.child<QPushButton>("hard")->click();
    EXPECT_EQ(d->m_nSize, 11);
    EXPECT_EQ(s.child<QSlider>("size")->value(), 11);
    EXPECT_EQ(s.child<QComboBox>("style")->currentIndex(), 2);
    EXPECT_EQ(d->example(0)->id[3], 11);

    // A slider step regenerates once the slider has its new value.
    int const calls = s.set->calls;
    s.child<QSlider>("size")->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(s.set->calls, calls);
    QCoreApplication::processEvents();
    EXPECT_EQ(d->example(0)->id[3], 10);

    s.child<QComboBox>("style")->setCurrentIndex(0);
    EXPECT_EQ(d->example(0)->id[4], 0);
    s.child<QRadioButton>("freeResponse")->click();
    EXPECT_EQ(d->example(0)->type, MQuestion::FreeResponse);

    // Disconnected combo boxes and plain-text edits no longer regenerate;
    // disconnecting again fails and says so.
    d->disconnectComboBoxSignals();
    d->disconnectPlainTextEditSignals();
    int const quiet = s.set->calls;
    s.child<QComboBox>("style")->setCurrentIndex(1);
    s.child<QPlainTextEdit>("notes")->setPlainText("x");
    EXPECT_EQ(s.set->calls, quiet);
    static QStringList warnings;
    warnings.clear();
    QtMessageHandler const old = qInstallMessageHandler(
        [](QtMsgType, QMessageLogContext const&, QString const& text) { warnings.append(text); });
    d->disconnectComboBoxSignals();
    d->disconnectPlainTextEditSignals();
    qInstallMessageHandler(old);
    EXPECT_EQ(warnings, QStringList({"Failed to disconnect signal for 1 out of 1 combo boxes",
                                     "Failed to disconnect signal for 1 out of 1 plain text edits"}));
    d->hide();
}

// Events processed between samples can ask for new samples again; the
// request must not delete the questions being shown.
TEST(QueryOptions, ARequestWhileSamplingRerunsAfterwards)
{
    SetWithDialog s;
    OptionsTestDialog* d = s.dialog();
    d->m_nQuantity = 3;
    d->show();
    s.set->calls = 0;
    bool queued = false;
    s.set->onGenerate = [&] {
        if (!queued) {
            queued = true;
            QTimer::singleShot(0, d, &MQueryOptions::optionsChanged);
        }
    };
    d->updateExamples();
    s.set->onGenerate = nullptr;
    EXPECT_EQ(s.set->calls, 8);
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(d->example(i), nullptr);
        EXPECT_EQ(d->example(i)->questionNum, i + 1);
        EXPECT_EQ(d->m_pPreview->questionWidgets()[i]->question(), d->example(i));
    }
    d->hide();
}

TEST(QueryOptions, CustomDirectionsAreTintedAndFollowTheTheme)
{
    applyApplicationColorScheme(MColorScheme::Light);
    QApplication::processEvents();
    SetWithDialog s;
    OptionsTestDialog* d = s.dialog();
    d->m_nQuantity = 3;
    d->show();
    auto* directions = s.child<QLineEdit>("directions");
    EXPECT_EQ(directions->text(), "Simplify each expression.");
    EXPECT_EQ(d->m_bUseCustomDirections, 0);
    EXPECT_EQ(directions->cursorPosition(), 0);

    directions->setText("Find each value.");
    EXPECT_EQ(d->m_bUseCustomDirections, 1);
    EXPECT_EQ(QString(d->m_strCustomDirections), "Find each value.");
    EXPECT_EQ(directions->styleSheet(), "QLineEdit{background:#FFFAE0;}");

    applyApplicationColorScheme(MColorScheme::Dark);
    QApplication::processEvents();
    EXPECT_EQ(directions->styleSheet(), "QLineEdit{background:#0069B4;}");
    applyApplicationColorScheme(MColorScheme::Light);
    QApplication::processEvents();
    EXPECT_EQ(directions->styleSheet(), "QLineEdit{background:#FFFAE0;}");

    // Custom directions survive new samples; the standard text is no custom one.
    d->updateExamples();
    EXPECT_EQ(directions->text(), "Find each value.");
    directions->setText("Simplify each expression.");
    EXPECT_EQ(d->m_bUseCustomDirections, 0);
    EXPECT_EQ(QString(d->m_strCustomDirections), "");
    EXPECT_EQ(directions->styleSheet(), "");
    d->hide();
    applyApplicationColorScheme(MColorScheme::Unknown);
    QApplication::processEvents();
}

TEST(QueryOptions, ShortScreenMovesTheOptionsIntoAScrollArea)
{
    SetWithDialog s;
    s.set->replaceDialog(new OptionsTestDialog(nullptr, 4, 900));
    OptionsTestDialog* d = s.dialog();
    d->m_nQuantity = 3;
    int const previewMinimum = s.child<QScrollArea>("preview")->minimumHeight();
    d->show();
    QRect const avail = QGuiApplication::primaryScreen()->availableGeometry();
    int const frameHeight = d->frameGeometry().height() - d->geometry().height();
    ASSERT_NE(d->m_pOptionsScrollArea, nullptr);
    EXPECT_EQ(d->height(), avail.height() - frameHeight);
    EXPECT_GE(s.child<QScrollArea>("preview")->minimumHeight(), 100);
    EXPECT_LE(s.child<QScrollArea>("preview")->minimumHeight(), previewMinimum);
    // The moved options keep their controls and the buttons stay outside.
    QWidget* content = d->m_pOptionsScrollArea->widget();
    EXPECT_TRUE(content->isAncestorOf(s.child<QComboBox>("style")));
    EXPECT_FALSE(content->isAncestorOf(s.child<QPushButton>("ok")));
    EXPECT_FALSE(content->isAncestorOf(s.child<QScrollArea>("preview")));

    // The wheel over an unfocused combo box scrolls the options.
    QApplication::processEvents();
    auto* combo = s.child<QComboBox>("style");
    QScrollBar* bar = d->m_pOptionsScrollArea->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(0);
    int const index = combo->currentIndex();
    wheelDown(combo);
    EXPECT_EQ(combo->currentIndex(), index);
    EXPECT_GT(bar->value(), 0);

    // Focused, the wheel changes the value.
    QApplication::setActiveWindow(d);
    combo->setFocus();
    ASSERT_TRUE(combo->hasFocus());
    {
        wheelDown(combo);
        EXPECT_NE(combo->currentIndex(), index);
    }

    // Later showings keep the first size, also one the user chose.
    QSize const first = d->size();
    d->hide();
    d->show();
    EXPECT_EQ(d->size(), first);
    d->resize(first.width() + 20, first.height() - 40);
    QSize const chosen = d->size();
    d->hide();
    d->show();
    EXPECT_EQ(d->size(), chosen);
    d->hide();
}

TEST(QueryOptions, FirstShowingIsCentredOnTheParentWithinTheScreen)
{
    QWidget parent;
    parent.setGeometry(40, 30, 700, 500);
    parent.show();
    SetWithDialog s;
    s.set->replaceDialog(new OptionsTestDialog(&parent));
    OptionsTestDialog* d = s.dialog();
    d->m_nQuantity = 3;
    QSize const before = d->size();
    d->show();
    EXPECT_EQ(d->m_pOptionsScrollArea, nullptr);
    EXPECT_GE(d->width(), before.width());
    EXPECT_GE(d->height(), before.height());
    QRect const avail = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(avail.contains(d->frameGeometry())) << d->frameGeometry().x() << "," << d->frameGeometry().y();
    QRect const g = d->geometry();
    QRect const p = parent.geometry();
    int const x = std::max(avail.left(), std::min(p.left() + (p.width() - g.width()) / 2, avail.right() - g.width() + 1));
    EXPECT_EQ(g.left(), x);
    d->hide();
}

TEST(QueryOptions, ModelOnlyDialogWorksOnItsForm)
{
    dv_setUiMode(DvUiMode::ModelOnly);
    auto* d = new OptionsTestDialog(nullptr);
    dv_setUiMode(DvUiMode::Widgets);
    EXPECT_TRUE(d->m_bFormMode);
    EXPECT_EQ(d->m_pQuantityEdit, nullptr);
    DvWidget* quantity = d->dvNode("quantity");
    ASSERT_NE(quantity, nullptr);
    EXPECT_TRUE(quantity->m_hasIntRange);
    EXPECT_EQ(quantity->m_intBottom, 0);
    EXPECT_EQ(quantity->m_intTop, 99);
    EXPECT_EQ(quantity->m_accessibleName, "Number of questions");
    EXPECT_EQ(d->dvNode("directions")->m_accessibleName, "Directions");
    EXPECT_EQ(d->dvNode("layoutGroup")->m_accessibleName, d->dvNode("numbersGroup")->text() + ", " + d->dvNode("layoutGroup")->text());

    OptionsTestGenerator set;
    set.replaceDialog(d);
    d->m_nQuantity = 0;
    d->openHeadless();
    EXPECT_EQ(quantity->text(), "");
    EXPECT_FALSE(d->dvNode("ok")->isEnabled());
    EXPECT_NE(d->example(0), nullptr);
    EXPECT_EQ(d->dvNode("directions")->text(), "Simplify each expression.");
    d->dvSetQuantityText("4");
    d->onQuantityChanged();
    EXPECT_TRUE(d->dvNode("ok")->isEnabled());
    EXPECT_TRUE(d->dvNode("addContinue")->isEnabled());
}

TEST(QueryOptions, AddAndContinueSavesAndEndsWith909)
{
    SetWithDialog s;
    OptionsTestDialog* d = s.dialog();
    d->m_nQuantity = 2;
    ModalDriver driver([&](QWidget* modal) {
        if (modal != d)
            return;
        s.child<QLineEdit>("quantity")->setText("6");
        s.child<QSlider>("size")->setValue(4);
        s.child<QPushButton>("addContinue")->click();
    });
    EXPECT_EQ(d->exec(), 909);
    EXPECT_EQ(d->m_nQuantity, 6);
    EXPECT_EQ(d->m_nSize, 4);
}

TEST(QueryOptions, PicturesLightAndDark)
{
    for (auto [scheme, file] : {std::pair{MColorScheme::Light, "options-dialog-light.png"},
                                std::pair{MColorScheme::Dark, "options-dialog-dark.png"}}) {
        applyApplicationColorScheme(scheme);
        QApplication::processEvents();
        SetWithDialog s;
        OptionsTestDialog* d = s.dialog();
        d->m_nQuantity = 10;
        d->show();
        s.child<QLineEdit>("directions")->setText("Write each answer in lowest terms.");
        QImage const image = d->grab().toImage();
        EXPECT_FALSE(image.isNull());
        EXPECT_TRUE(image.save(QDir(dvTestOutputDir("generator")).filePath(file), "PNG")) << file;
        // The preview stays paper-coloured in both themes.
        QImage const paper = d->m_pPreview->grab().toImage();
        EXPECT_GT(QColor(paper.pixel(paper.width() / 2, paper.height() - 3)).lightness(), 200) << file;
        d->hide();
    }
    applyApplicationColorScheme(MColorScheme::Unknown);
    QApplication::processEvents();
}
