// The presentation view over the open document: navigation, layouts and
// settings, making new questions and keeping them, and its printed page.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QInputDialog>
#include <QTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPrinter>
#include <QRegularExpression>
#include <QSettings>
#include <QSlider>
#include <QTemporaryDir>

#include <memory>

#include "app/ColorScheme.h"
#include "app/MGlobalObject.h"
#include "common/PdfTestSupport.h"
#include "common/RunTestGenerator.h"
#include "common/TestPaths.h"
#include "generator/MExpQuestion.h"
#include "topics/beginning-algebra/MOrderOfOpGenerator.h"
#include "ui/views/MPresentationView.h"
#include "ui/views/MPresentationViewWidget.h"
#include "ui/views/Ui_MPresentationView.h"

namespace {

class PresentationViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_settings.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
        QSettings().clear();
        g.m_doc.removeAll();
        g.m_doc.init();
        g.m_doc.setPageSizeId(QPageSize::Letter);
        g.m_doc.modified = false;
    }
    void TearDown() override
    {
        delete m_view.data();
        g.m_doc.removeAll();
        g.m_doc.modified = false;
        applyApplicationColorScheme(MColorScheme::Unknown);
    }

    // A set of `count` Order of operations questions, numbered from 1.
    MOrderOfOpGenerator* addOrderOfOpSet(int count)
    {
        auto* set = new MOrderOfOpGenerator;
        for (int tries = 0; set->count() < count && tries < 50 * count; ++tries) {
            MQuestion* q = set->safeGenerate();
            if (q && !set->addQuestion(q))
                delete q;
        }
        g.m_doc.generators.AddTail(set);
        g.m_doc.renumberGenerators();
        g.m_doc.modified = false;
        return set;
    }

    // A set of test questions with the given identifiers.
    RunTestGenerator* addScriptSet(QList<int> const& ids)
    {
        auto* set = new RunTestGenerator;
        for (int id : ids)
            EXPECT_TRUE(set->addQuestion(makeRunTestQuestion(id)));
        set->mode = RunTestGenerator::Script;
        g.m_doc.generators.AddTail(set);
        g.m_doc.renumberGenerators();
        g.m_doc.modified = false;
        return set;
    }

    MPresentationView* open(int number)
    {
        m_view = new MPresentationView(nullptr, number);
        m_view->resize(1200, 600);
        m_view->show();
        QApplication::processEvents();
        return m_view;
    }

    QTemporaryDir m_settings;
    QPointer<MPresentationView> m_view;
};

bool frameShown(MPresentationView* view, QFrame* frame)
{
    return frame->isVisibleTo(view);
}

} // namespace

TEST_F(PresentationViewTest, OpensAtFirstQuestionAndStepsOneAtATime)
{
    addOrderOfOpSet(20);
    ASSERT_EQ(g.m_doc.countQuestions(), 20);
    MPresentationView* view = open(0);
    Ui_MPresentationView* ui = view->form();

    EXPECT_EQ(view->currentNumber(), 1);
    EXPECT_EQ(ui->questionWidgetTL->question(), g.m_doc.getQuestion(1));
    EXPECT_FALSE(frameShown(view, ui->frameTR));
    EXPECT_FALSE(frameShown(view, ui->frameBL));
    EXPECT_FALSE(frameShown(view, ui->frameBR));
    EXPECT_FALSE(ui->actionPrevious->isEnabled());
    EXPECT_TRUE(ui->actionNext->isEnabled());

    ui->actionNext->trigger();
    EXPECT_EQ(view->currentNumber(), 2);
    EXPECT_EQ(ui->questionWidgetTL->question(), g.m_doc.getQuestion(2));

    // Four at a time still moves by one question, and the last panels empty
    // out at the end.
    ui->actionShowFourQuestions->trigger();
    ui->actionNext->trigger();
    EXPECT_EQ(view->currentNumber(), 3);
    EXPECT_EQ(ui->questionWidgetBR->question(), g.m_doc.getQuestion(6));
    for (int i = 0; i < 16; ++i)
        ui->actionNext->trigger();
    EXPECT_EQ(view->currentNumber(), 19);
    EXPECT_TRUE(ui->actionNext->isEnabled());
    ui->actionNext->trigger();
    EXPECT_EQ(view->currentNumber(), 20);
    EXPECT_FALSE(ui->actionNext->isEnabled());
    EXPECT_EQ(ui->questionWidgetTR->question(), nullptr);
    EXPECT_FALSE(g.m_doc.modified);

    view->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(m_view.isNull());
}

TEST_F(PresentationViewTest, DefaultsAndStoredSettings)
{
    addScriptSet({1, 2, 3, 4, 5});
    {
        MPresentationView* view = open(2);
        Ui_MPresentationView* ui = view->form();
        EXPECT_EQ(view->zoomLabel()->text(), " 275%");
        EXPECT_EQ(ui->questionWidgetTL->zoom(), 275);
        EXPECT_TRUE(ui->actionShowNumbers->isChecked());
        EXPECT_TRUE(ui->actionShowDirections->isChecked());
        EXPECT_TRUE(ui->actionShowLines->isChecked());
        EXPECT_FALSE(ui->actionShowAnswers->isChecked());
        EXPECT_TRUE(ui->actionAutoHide->isChecked());
        EXPECT_TRUE(ui->actionShowOneQuestion->isChecked());
        // Answers under auto-hide go away on the next question.
        ui->actionShowAnswers->setChecked(true);
        ui->actionNext->trigger();
        EXPECT_FALSE(ui->actionShowAnswers->isChecked());
        view->close();
    }
    QSettings settings;
    EXPECT_EQ(settings.value("Isolate/Size").toInt(), 7);
    EXPECT_EQ(settings.value("Isolate/N-up").toInt(), 0);

    // An unknown layout shows all four panels with no layout checked and is
    // stored back as it was.
    settings.setValue("Isolate/N-up", 7);
    settings.setValue("Isolate/AutoHideAnswer", 0);
    settings.setValue("Isolate/PrintAnswer", 1);
    settings.sync();
    g.m_doc.setRevealAnswers(false);
    MPresentationView* view = open(1);
    Ui_MPresentationView* ui = view->form();
    EXPECT_EQ(view->shownCount(), 4);
    for (QFrame* f : {ui->frameTL, ui->frameTR, ui->frameBL, ui->frameBR})
        EXPECT_TRUE(frameShown(view, f));
    EXPECT_EQ(ui->questionWidgetBR->question(), g.m_doc.getQuestion(4));
    for (QAction* a : {ui->actionShowOneQuestion, ui->actionShowTwoQuestionsLeftRight,
                       ui->actionShowTwoQuestionsTopBottom, ui->actionShowThreeQuestions,
                       ui->actionShowFourQuestions})
        EXPECT_FALSE(a->isChecked()) << a->objectName().toStdString();
    EXPECT_TRUE(ui->actionShowAnswers->isChecked());
    ui->questionWidgetTL->grab();
    EXPECT_EQ(g.m_doc.getQuestion(1)->showAnswer, 1);
    view->close();
    settings.sync();
    EXPECT_EQ(settings.value("Isolate/N-up").toInt(), 7);
    // Answers shown on screen are hidden again in the document.
    EXPECT_EQ(g.m_doc.revealAnswers, 0);
    EXPECT_EQ(g.m_doc.getQuestion(1)->showAnswer, 0);
}

TEST_F(PresentationViewTest, LayoutsShowTheirPanels)
{
    addScriptSet({1, 2, 3, 4, 5});
    MPresentationView* view = open(1);
    Ui_MPresentationView* ui = view->form();
    struct Case
    {
        int layout;
        bool tr, bl, br;
        MPresentationViewWidget* second;
    } const cases[] = {
        {1, true, false, false, ui->questionWidgetTR},
        {2, false, true, false, ui->questionWidgetBL},
        {3, true, true, false, ui->questionWidgetTR},
        {4, true, true, true, ui->questionWidgetTR},
    };
    for (Case const& c : cases) {
        view->setProblemSetup(c.layout);
        EXPECT_EQ(frameShown(view, ui->frameTR), c.tr) << c.layout;
        EXPECT_EQ(frameShown(view, ui->frameBL), c.bl) << c.layout;
        EXPECT_EQ(frameShown(view, ui->frameBR), c.br) << c.layout;
        EXPECT_EQ(c.second->question(), g.m_doc.getQuestion(2)) << c.layout;
    }
}

TEST_F(PresentationViewTest, RegenerateReplaceAndAdd)
{
    RunTestGenerator* set = addScriptSet({1, 2, 3});
    MPresentationView* view = open(1);
    Ui_MPresentationView* ui = view->form();

    // The shown question, then one the set already holds, are passed over.
    set->script = {1, 3, 7};
    ui->actionRegenerate->trigger();
    ASSERT_NE(view->pendingQuestion(0), nullptr);
    EXPECT_EQ(view->pendingQuestion(0)->id[1], 7);
    EXPECT_EQ(ui->questionWidgetTL->question(), view->pendingQuestion(0));
    EXPECT_TRUE(ui->actionReplace->isVisible());
    EXPECT_FALSE(ui->actionNext->isVisible());
    ui->actionReplace->trigger();
    EXPECT_EQ(set->ids(), (QList<int>{7, 2, 3}));
    EXPECT_EQ(g.m_doc.getQuestion(1)->id[1], 7);
    EXPECT_TRUE(g.m_doc.modified);
    EXPECT_TRUE(ui->actionNext->isVisible());

    g.m_doc.modified = false;
    set->script = {9};
    ui->actionRegenerate->trigger();
    ui->actionAdd->trigger();
    EXPECT_EQ(set->ids(), (QList<int>{7, 2, 3, 9}));
    EXPECT_EQ(g.m_doc.getQuestion(4)->id[1], 9);
    EXPECT_TRUE(g.m_doc.modified);

    g.m_doc.modified = false;
    set->script = {11};
    ui->actionRegenerate->trigger();
    ui->actionDiscard->trigger();
    EXPECT_EQ(view->pendingQuestion(0), nullptr);
    EXPECT_EQ(set->ids(), (QList<int>{7, 2, 3, 9}));
    EXPECT_FALSE(g.m_doc.modified);
}

TEST_F(PresentationViewTest, NoRepeatedQuestionAndNothingMadeIsACancel)
{
    RunTestGenerator* set = addScriptSet({1, 2, 3});
    MPresentationView* view = open(1);
    Ui_MPresentationView* ui = view->form();

    // Only a question the set holds: nothing is made, nothing changes.
    set->script = {2};
    ui->actionRegenerate->trigger();
    EXPECT_EQ(view->pendingQuestion(0), nullptr);
    EXPECT_TRUE(ui->actionNext->isVisible());
    EXPECT_FALSE(ui->actionReplace->isVisible());
    EXPECT_FALSE(g.m_doc.modified);

    // Twenty tries that all repeat question 2 leave it pending; keeping it
    // is refused.
    set->script = QList<int>(20, 2);
    ui->actionRegenerate->trigger();
    ASSERT_NE(view->pendingQuestion(0), nullptr);
    ui->actionReplace->trigger();
    EXPECT_EQ(set->ids(), (QList<int>{1, 2, 3}));
    EXPECT_FALSE(g.m_doc.modified);
    set->script = QList<int>(20, 3);
    ui->actionRegenerate->trigger();
    ui->actionAdd->trigger();
    EXPECT_EQ(set->ids(), (QList<int>{1, 2, 3}));
    EXPECT_FALSE(g.m_doc.modified);
}

namespace {

// Columns and rows that are dark over most of the page: divider lines.
int fullLengthLines(QImage const& image)
{
    int lines = 0;
    auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
    for (int x = 0; x < image.width(); ++x) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            n += dark(x, y);
        lines += n > image.height() * 3 / 5;
    }
    for (int y = 0; y < image.height(); ++y) {
        int n = 0;
        for (int x = 0; x < image.width(); ++x)
            n += dark(x, y);
        lines += n > image.width() * 3 / 5;
    }
    return lines;
}

} // namespace

TEST_F(PresentationViewTest, PrintsOneLandscapePageOfThePanels)
{
    addOrderOfOpSet(20);
    applyApplicationColorScheme(MColorScheme::Dark);
    ASSERT_TRUE(g.useDarkTheme());
    MPresentationView* view = open(0);
    Ui_MPresentationView* ui = view->form();
    // Without ruled lines only dividers run across the page.
    ui->actionShowLines->setChecked(false);

    auto print = [&](QString const& name) {
        QString const path = dvTestOutputDir("pdf") + "/" + name + ".pdf";
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        view->setUpPrinter(printer);
        printer.setResolution(150);
        view->renderProblemPanelsToDevice(&printer);
        return path;
    };
    QString const path = print("presentation-one");
    ASSERT_EQ(qpdfCheck(path).exitCode, 0);
    QString const info = QString::fromUtf8(runTool("pdfinfo", {path}).out);
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains("792 x 612 pts")) << info.toStdString();

    auto* q = dynamic_cast<MExpQuestion*>(g.m_doc.getQuestion(1));
    ASSERT_NE(q, nullptr);
    QString const text = pdfText(path);
    QString const printed = QString(q->getQuestion().print());
    auto numbers = QRegularExpression("\\d+").globalMatch(printed);
    int seen = 0;
    while (numbers.hasNext()) {
        QString const n = numbers.next().captured();
        EXPECT_TRUE(text.contains(n)) << n.toStdString() << " of " << printed.toStdString() << " in\n"
                                      << text.toStdString();
        ++seen;
    }
    EXPECT_GT(seen, 1);

    QImage const page = pdfRender(path, 36);
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(fullLengthLines(page), 0);
    // The panel prints on white, not on the dark theme's paper grey.
    int white = 0, grey = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            white += page.pixel(x, y) == qRgb(255, 255, 255);
            grey += page.pixel(x, y) == qRgb(240, 240, 240);
        }
    }
    EXPECT_GT(white, page.width() * page.height() * 4 / 5);
    EXPECT_LT(grey, page.width() * page.height() / 100);
    EXPECT_EQ(ui->frameTL->palette().color(QPalette::Window), QColor(240, 240, 240));

    // Two side by side: one divider.
    ui->actionShowTwoQuestionsLeftRight->trigger();
    QApplication::processEvents();
    QImage const two = pdfRender(print("presentation-two"), 36);
    EXPECT_EQ(fullLengthLines(two), 1);

    // A device that is no page gets nothing.
    QImage image(100, 100, QImage::Format_ARGB32);
    image.fill(Qt::white);
    view->renderProblemPanelsToDevice(&image);
    view->renderProblemPanelsToDevice(nullptr);
    EXPECT_EQ(image.pixel(50, 50), qRgb(255, 255, 255));
}

TEST_F(PresentationViewTest, ChosenPrintOrientationBecomesTheDefault)
{
    addScriptSet({1});
    MPresentationView* view = open(1);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    view->setUpPrinter(printer);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    QMarginsF const margins = printer.pageLayout().margins(QPageLayout::Inch);
    EXPECT_NEAR(margins.left(), 0.675, 1e-3);
    EXPECT_NEAR(margins.top(), 0.4, 1e-3);
    EXPECT_NEAR(margins.right(), 0.5, 1e-3);
    EXPECT_NEAR(margins.bottom(), 0.3, 1e-3);

    printer.setPageOrientation(QPageLayout::Portrait);
    view->takePrintOrientation(printer);
    EXPECT_EQ(QSettings().value("Isolate/DefaultPrintOrientation").toInt(), 1);
    QPrinter next(QPrinter::HighResolution);
    next.setOutputFormat(QPrinter::PdfFormat);
    view->setUpPrinter(next);
    EXPECT_EQ(next.pageLayout().orientation(), QPageLayout::Portrait);
}

TEST_F(PresentationViewTest, KeysZoomNavigateAndClose)
{
    RunTestGenerator* set = addScriptSet({1, 2, 3});
    MPresentationView* view = open(1);
    QSlider* slider = view->zoomSlider();
    auto press = [&](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(slider, &event);
    };
    struct Case
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        int zoom;
        int number;
    } const cases[] = {
        {Qt::Key_Plus, Qt::NoModifier, 8, 1},     {Qt::Key_Equal, Qt::NoModifier, 9, 1},
        {Qt::Key_Up, Qt::NoModifier, 10, 1},      {Qt::Key_Minus, Qt::NoModifier, 9, 1},
        {Qt::Key_Down, Qt::NoModifier, 8, 1},     {Qt::Key_Right, Qt::ControlModifier, 9, 1},
        {Qt::Key_Left, Qt::ControlModifier, 8, 1}, {Qt::Key_Right, Qt::NoModifier, 8, 2},
        {Qt::Key_Left, Qt::NoModifier, 8, 1},     {Qt::Key_Left, Qt::NoModifier, 8, 1},
    };
    for (Case const& c : cases) {
        press(c.key, c.modifiers);
        EXPECT_EQ(slider->value(), c.zoom) << c.key;
        EXPECT_EQ(view->currentNumber(), c.number) << c.key;
    }
    EXPECT_EQ(view->zoomLabel()->text(), " 300%");
    slider->setValue(24);
    press(Qt::Key_Plus);
    EXPECT_EQ(slider->value(), 24);

    // While new questions wait, the arrows do not move away from them.
    set->script = {8};
    view->form()->actionRegenerate->trigger();
    press(Qt::Key_Right);
    EXPECT_EQ(view->currentNumber(), 1);
    EXPECT_NE(view->pendingQuestion(0), nullptr);

    // Escape closes, dropping the waiting question and leaving the set.
    press(Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(m_view.isNull());
    EXPECT_EQ(set->ids(), (QList<int>{1, 2, 3}));
    EXPECT_FALSE(g.m_doc.modified);
}

TEST_F(PresentationViewTest, JumpAsksForANumberInRange)
{
    addScriptSet({1, 2, 3, 4});
    MPresentationView* view = open(1);
    Ui_MPresentationView* ui = view->form();
    // Answers one jump dialog: with a number, or cancelled when it is 0.
    auto answer = [&](int number) {
        QString label;
        int minimum = 0, maximum = 0;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            label = dialog->labelText();
            minimum = dialog->intMinimum();
            maximum = dialog->intMaximum();
            if (number) {
                dialog->setIntValue(number);
                dialog->accept();
            } else {
                dialog->reject();
            }
        });
        ui->actionJump->trigger();
        EXPECT_EQ(label, "Jump to problem # (1-4):");
        EXPECT_EQ(minimum, 1);
        EXPECT_EQ(maximum, 4);
    };
    answer(3);
    EXPECT_EQ(view->currentNumber(), 3);
    EXPECT_EQ(ui->questionWidgetTL->question(), g.m_doc.getQuestion(3));

    // Cancelled: the same question, its answers hidden under auto-hide.
    ui->actionShowAnswers->setChecked(true);
    answer(0);
    EXPECT_EQ(view->currentNumber(), 3);
    EXPECT_FALSE(ui->actionShowAnswers->isChecked());
}
