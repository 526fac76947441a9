// The generation progress dialog and the "Possibilities Exhausted" dialog,
// driven by real runs of a test question type in both modes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QThreadPool>
#include <QTimer>
#include <QTranslator>

#include <functional>

#include "app/MGlobalObject.h"
#include "common/RunTestGenerator.h"
#include "generator/MGeneratorThreadController.h"
#include "ui/dialogs/MGenerateProgress.h"
#include "ui/dialogs/MRegenerateFailedDlg.h"

// Qt lets a class of this name mark events as coming from the window system.
class QSpontaneKeyEvent
{
public:
    static void setSpontaneous(QEvent* event) { event->setSpontaneous(); }
};

namespace {

QString const kSecond = "This must be near the theoretical maximum for the selected options.  "
                        "To generate more questions, relax the options or keep trying.";

void pressEscape(QWidget* widget)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
}

QPushButton* buttonOf(MRegenerateFailedDlg* dialog, QDialogButtonBox::StandardButton which)
{
    return dialog->findChild<QDialogButtonBox*>("buttonBox")->button(which);
}

// What a failure dialog showed, and the progress dialog behind it.
struct FailureSeen
{
    QString text;
    QString progressLabel;
    int barValue = -1;
    int barMaximum = -1;
    bool progressVisible = false;
};

// Watches for failure dialogs while a progress dialog runs and answers
// each with act(dialog, index).
class FailureDriver : public QObject
{
public:
    FailureDriver(MGenerateProgress& progress,
                  std::function<void(MRegenerateFailedDlg*, int)> act)
        : m_progress(progress), m_act(std::move(act))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start(10);
    }

    QList<FailureSeen> seen;

private:
    void poll()
    {
        auto* dialog = qobject_cast<MRegenerateFailedDlg*>(QApplication::activeModalWidget());
        if (!dialog || dialog->property("seen").toBool())
            return;
        dialog->setProperty("seen", true);
        FailureSeen s;
        s.text = dialog->findChild<QLabel*>("label")->text();
        s.progressLabel = m_progress.findChild<QLabel*>("label")->text();
        auto* bar = m_progress.findChild<QProgressBar*>("progressBar");
        s.barValue = bar->value();
        s.barMaximum = bar->maximum();
        s.progressVisible = m_progress.isVisible();
        seen.append(s);
        m_act(dialog, int(seen.size()) - 1);
    }

    MGenerateProgress& m_progress;
    std::function<void(MRegenerateFailedDlg*, int)> m_act;
    QTimer m_timer;
};

// Delivers show events as the window system would, spontaneous or not.
class ShowProbe : public MGenerateProgress
{
public:
    explicit ShowProbe(MRegenerateThreadController* controller)
        : MGenerateProgress(controller, nullptr, true)
    {
    }
    using MGenerateProgress::showEvent;
};

class GenerationDialogsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        translator = new QTranslator;
        ASSERT_TRUE(translator->load("common_en", ":/Lang/"));
        QCoreApplication::installTranslator(translator);
    }
    static void TearDownTestSuite()
    {
        QCoreApplication::removeTranslator(translator);
        delete translator;
        translator = nullptr;
    }
    void SetUp() override
    {
        savedMultiThreaded = g.m_prefs.m_multiThreaded;
        savedPool = QThreadPool::globalInstance()->maxThreadCount();
        QThreadPool::globalInstance()->setMaxThreadCount(4);
        RunTestGenerator::record().reset();
    }
    void TearDown() override
    {
        g.m_prefs.m_multiThreaded = savedMultiThreaded;
        QThreadPool::globalInstance()->setMaxThreadCount(savedPool);
        RunTestGenerator::record().reset();
    }

    static QTranslator* translator;
    int savedMultiThreaded = 1;
    int savedPool = 1;
};

QTranslator* GenerationDialogsTest::translator = nullptr;

} // namespace

TEST_F(GenerationDialogsTest, CatalogueGivesTheCountItsSingularAndPlural)
{
    MRegenerateFailedDlg dialog;
    auto* label = dialog.findChild<QLabel*>("label");
    for (auto [n, first] : {std::pair<int, QString>{1, "Only 1 unique question could be generated."},
                            {7, "Only 7 unique questions could be generated."},
                            {0, "Only 0 unique questions could be generated."}}) {
        dialog.setNumGenerated(n);
        EXPECT_EQ(label->text(), first + "\n\n" + kSecond);
        EXPECT_EQ(dialog.accessibleName(), "Possibilities exhausted. " + first + " " + kSecond);
    }
    EXPECT_EQ(dialog.windowTitle(), "Possibilities Exhausted");
}

TEST_F(GenerationDialogsTest, FailureDialogResults)
{
    struct Case
    {
        char const* what;
        std::function<void(MRegenerateFailedDlg*)> act;
        int result;
    };
    Case const cases[] = {
        {"keep trying", [](MRegenerateFailedDlg* d) { buttonOf(d, QDialogButtonBox::Retry)->click(); }, 56},
        {"ok", [](MRegenerateFailedDlg* d) { buttonOf(d, QDialogButtonBox::Ok)->click(); }, 1},
        {"escape", [](MRegenerateFailedDlg* d) { pressEscape(d); }, 0},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        MRegenerateFailedDlg dialog;
        EXPECT_EQ(buttonOf(&dialog, QDialogButtonBox::Retry)->text(), "Keep trying...");
        dialog.show();
        c.act(&dialog);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), c.result);
    }
}

TEST_F(GenerationDialogsTest, ProgressTextNeverPassesTheTotal)
{
    MRegenerateThreadController controller(true);
    MGenerateProgress dialog(&controller, nullptr, true);
    EXPECT_EQ(dialog.windowFlags(), Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                                        | Qt::CustomizeWindowHint);
    auto* label = dialog.findChild<QLabel*>("label");
    auto* bar = dialog.findChild<QProgressBar*>("progressBar");
    struct Case
    {
        int done, total;
        char const* text;
    };
    for (Case c : {Case{0, 10, "Generating question #1 of 10..."}, Case{4, 10, "Generating question #5 of 10..."},
                   Case{10, 10, "Generating question #10 of 10..."}, Case{0, 0, "Generating question #0 of 0..."}}) {
        dialog.onProgress(c.done, c.total);
        EXPECT_EQ(label->text(), c.text);
        EXPECT_EQ(bar->maximum(), c.total);
        EXPECT_EQ(bar->value(), c.done);
    }
}

// On the GUI thread the label moves on between questions, and Escape
// leaves the dialog running.
TEST_F(GenerationDialogsTest, SynchronousRunAdvancesTheLabelAndIgnoresEscape)
{
    g.m_prefs.m_multiThreaded = 0;
    RunTestGenerator set;
    MRegenerateThreadController controller(true);
    controller.addGenerator(&set, 3);
    MGenerateProgress dialog(&controller, nullptr, true);
    QStringList labels;
    QList<bool> visibleAfterEscape;
    RunTestGenerator::record().onMainGenerate = [&] {
        labels.append(dialog.findChild<QLabel*>("label")->text());
        pressEscape(&dialog);
        visibleAfterEscape.append(dialog.isVisible());
    };
    EXPECT_EQ(dialog.exec(), 1);
    EXPECT_EQ(labels, (QStringList{"Generating question #1 of 3...", "Generating question #2 of 3...",
                                   "Generating question #3 of 3..."}));
    EXPECT_EQ(visibleAfterEscape, (QList<bool>{true, true, true}));
    EXPECT_EQ(set.count(), 3);
    EXPECT_EQ(RunTestGenerator::record().generatedOffMain, 0);
}

// Restoring a minimised dialog shows it again, spontaneously; neither that
// nor a second show may start the run again.
TEST_F(GenerationDialogsTest, RunStartsOnceOnTheFirstOwnShow)
{
    g.m_prefs.m_multiThreaded = 1;
    RunTestGenerator set;
    set.sleepMs = 30;
    MRegenerateThreadController controller(true);
    controller.addGenerator(&set, 3);
    int finishedCount = 0;
    QObject receiver;
    QObject::connect(&controller, &MGeneratorThreadController::finished, &receiver,
                     [&finishedCount](int, int) { ++finishedCount; });
    ShowProbe dialog(&controller);
    QShowEvent spontaneous;
    QSpontaneKeyEvent::setSpontaneous(&spontaneous);
    dialog.showEvent(&spontaneous);
    EXPECT_EQ(controller.threadCount(), 0);
    QTimer::singleShot(0, &dialog, [&] {
        QShowEvent again;
        dialog.showEvent(&again);
        QShowEvent restored;
        QSpontaneKeyEvent::setSpontaneous(&restored);
        dialog.showEvent(&restored);
    });
    EXPECT_EQ(dialog.exec(), 1);
    EXPECT_EQ(controller.threadCount(), 3);
    EXPECT_EQ(set.count(), 3);
    QCoreApplication::processEvents();
    EXPECT_EQ(finishedCount, 1);
}

TEST_F(GenerationDialogsTest, FullOrEmptyRunsCloseAcceptedWithoutAMessage)
{
    for (int multiThreaded : {0, 1}) {
        for (int wanted : {0, 10}) {
            SCOPED_TRACE(testing::Message() << "threaded " << multiThreaded << " wanted " << wanted);
            g.m_prefs.m_multiThreaded = multiThreaded;
            RunTestGenerator set;
            MRegenerateThreadController controller(true);
            controller.addGenerator(&set, wanted);
            MGenerateProgress dialog(&controller, nullptr, true);
            FailureDriver driver(dialog, [](MRegenerateFailedDlg* d, int) { d->done(1); });
            EXPECT_EQ(dialog.exec(), 1);
            EXPECT_TRUE(driver.seen.isEmpty());
            EXPECT_EQ(set.count(), wanted);
        }
    }
}

// Seven unique questions of ten: the report, and what each answer does.
TEST_F(GenerationDialogsTest, ShortfallIsReportedAndAnswered)
{
    auto ok = [](MRegenerateFailedDlg* d) { buttonOf(d, QDialogButtonBox::Ok)->click(); };
    auto escape = [](MRegenerateFailedDlg* d) { pressEscape(d); };
    auto keepTryingOnce = [](MRegenerateFailedDlg* d, int index) {
        buttonOf(d, index == 0 ? QDialogButtonBox::Retry : QDialogButtonBox::Ok)->click();
    };
    struct Case
    {
        char const* what;
        int multiThreaded;
        std::function<void(MRegenerateFailedDlg*, int)> act;
        int reports;
    };
    Case const cases[] = {
        {"ok, threaded", 1, [&](MRegenerateFailedDlg* d, int) { ok(d); }, 1},
        {"escape, synchronous", 0, [&](MRegenerateFailedDlg* d, int) { escape(d); }, 1},
        {"keep trying, threaded", 1, keepTryingOnce, 2},
        {"keep trying, synchronous", 0, keepTryingOnce, 2},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        g.m_prefs.m_multiThreaded = c.multiThreaded;
        RunTestGenerator set;
        set.mode = RunTestGenerator::Script;
        set.script = {1, 2, 3, 4, 5, 6, 7};
        set.sleepMs = 2;
        MRegenerateThreadController controller(true);
        controller.addGenerator(&set, 10);
        MGenerateProgress dialog(&controller, nullptr, true);
        FailureDriver driver(dialog, c.act);
        EXPECT_EQ(dialog.exec(), 1);
        ASSERT_EQ(driver.seen.size(), c.reports);
        for (FailureSeen const& s : driver.seen) {
            EXPECT_EQ(s.text, "Only 7 unique questions could be generated.\n\n" + kSecond);
            EXPECT_EQ(s.progressLabel, "Generating question #8 of 10...");
            EXPECT_EQ(s.barValue, 7);
            EXPECT_EQ(s.barMaximum, 10);
            EXPECT_TRUE(s.progressVisible);
        }
        EXPECT_EQ(set.count(), 7);
    }
}

// A type that never returns a question ends with the report of none, in
// both modes; without a report the dialog just closes.
TEST_F(GenerationDialogsTest, NothingGeneratedEndsTheRun)
{
    for (int multiThreaded : {0, 1}) {
        for (bool report : {true, false}) {
            SCOPED_TRACE(testing::Message() << "threaded " << multiThreaded << " report " << report);
            g.m_prefs.m_multiThreaded = multiThreaded;
            RunTestGenerator set;
            set.mode = RunTestGenerator::Null;
            set.sleepMs = 2;
            MRegenerateThreadController controller(true);
            controller.addGenerator(&set, 4);
            MGenerateProgress dialog(&controller, nullptr, report);
            FailureDriver driver(dialog, [](MRegenerateFailedDlg* d, int) {
                buttonOf(d, QDialogButtonBox::Ok)->click();
            });
            EXPECT_EQ(dialog.exec(), 1);
            ASSERT_EQ(driver.seen.size(), report ? 1 : 0);
            if (report)
                EXPECT_EQ(driver.seen[0].text, "Only 0 unique questions could be generated.\n\n" + kSecond);
            EXPECT_EQ(set.count(), 0);
        }
    }
}
