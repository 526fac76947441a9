// The restart generator and its family: how a problem becomes a question
// (restarts, the choice count, the three sources of wrong choices, the
// bounds), the format radio buttons of the standard dialog, the dialog's
// life under the modern generator, and runs of the tests' types on worker
// threads and behind the generation dialogs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>
#include <QThreadPool>

#include <functional>
#include <memory>
#include <thread>

#include "app/MGlobalObject.h"
#include "forms/DvForm.h"
#include "generator/MExpQuestion.h"
#include "generator/MGeneratorThreadController.h"
#include "generator/OptionsTestSupport.h"
#include "helpers/problems/RandomSource.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "support/QuestionDump.h"
#include "support/RestartTestTypes.h"
#include "ui/dialogs/MRegenerateFailedDlg.h"

namespace {

MMathList number(int n)
{
    return MMathList(MMathObject(MExpression(n), 0));
}

int valueOf(MMathList const& list)
{
    MExpression const* e = list.getIfJustOneExpression();
    double v = -1;
    if (!e || !e->asDecimal(v, 0, 0.0))
        return -1;
    return int(v);
}

// Choices 0 to 4 as values; -1 for a placeholder.
QList<int> choiceValues(MExpQuestion const& q)
{
    QList<int> out;
    for (MMathList const& c : q.choices)
        out.append(isPlaceholderChoice(c) ? -1 : valueOf(c));
    return out;
}

// A type whose problems and choices each test scripts. Problem k (counted
// from 1) is k + k unless the script says otherwise.
class Scripted : public RestartTestType
{
public:
    void createProblem(bool forChoice) override
    {
        ++problemsBuilt;
        forChoiceFlags.append(forChoice);
        sum(problemsBuilt, problemsBuilt);
        if (onProblem)
            onProblem(*this, forChoice);
    }
    MMathList getChoice() override
    {
        ++choicesAsked;
        return onChoice ? onChoice(*this) : RestartTestType::getChoice();
    }
    void sum(int a, int b)
    {
        m_questionText.removeAll();
        setSum(a, b);
        m_params[0] = a;
        m_params[1] = b;
    }

    std::function<void(Scripted&, bool)> onProblem;
    std::function<MMathList(Scripted&)> onChoice;
    QList<bool> forChoiceFlags;
};

// The preference the choice count is weighed against, for one test.
class NumChoicesPreference
{
public:
    explicit NumChoicesPreference(int n) : m_saved(g.m_prefs.m_numChoices) { g.m_prefs.m_numChoices = n; }
    ~NumChoicesPreference() { g.m_prefs.m_numChoices = m_saved; }

private:
    int m_saved;
};

std::unique_ptr<MExpQuestion> generated(MGenerator& set)
{
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(set.generate()));
}

} // namespace

TEST(RestartGenerator, RestartFlagOrIllegalExpressionDiscardsTheWholeProblem)
{
    enum Fault { RestartFlag, IllegalQuestion, IllegalAnswer };
    for (Fault fault : {RestartFlag, IllegalQuestion, IllegalAnswer}) {
        SCOPED_TRACE(fault);
        Scripted s;
        QList<MExpQuestion*> made;
        s.onProblem = [&](Scripted& t, bool) {
            made.append(t.m_pQuestion);
            if (t.problemsBuilt > 1)
                return;
            // Leftovers the next round must not see.
            t.m_params[4] = 7;
            t.addDeferredChoice(number(99));
            MMathList const illegal(MMathObject(MExpression::invalidExp(), 0));
            if (fault == RestartFlag)
                t.m_bRestart = true;
            else if (fault == IllegalQuestion)
                t.m_questionText.append(illegal);
            else
                t.m_answer = illegal;
        };
        ASSERT_TRUE(s.getQuestionAndAnswer(false));
        EXPECT_EQ(s.problemsBuilt, 2);
        EXPECT_FALSE(s.m_bRestart);
        ASSERT_EQ(made.size(), 2);
        EXPECT_EQ(s.m_pQuestion, made[1]) << "the question made in the second round";
        EXPECT_EQ(valueOf(s.m_answer), 4);
        EXPECT_EQ(s.m_params[4], 0);
        EXPECT_EQ(s.countDeferredChoices(), 0);
        EXPECT_EQ(s.forChoiceFlags, (QList<bool>{false, false}));
    }
}

TEST(RestartGenerator, ChoiceCountAgainstTheNumChoicesPreference)
{
    NumChoicesPreference preference(4);
    struct Case
    {
        int choiceCount;
        int numChoices;
        int maxNumChoices;
        int filled; // wrong choices placed
    };
    for (Case c : {Case{5, 4, 5, 4}, Case{3, 3, 3, 2}, Case{4, 4, 4, 3}}) {
        SCOPED_TRACE(c.choiceCount);
        Scripted s;
        s.m_nChoiceSource = MRestartGenerator::FromGetChoice;
        s.m_nNumChoices = c.choiceCount;
        int next = 20;
        s.onChoice = [&](Scripted&) { return number(next++); };
        ASSERT_TRUE(s.getQuestionAndAnswer(false));
        s.setupQuestionBasics();
        ASSERT_TRUE(s.addAllRemainingChoices());
        MExpQuestion const& q = *s.m_pQuestion;
        EXPECT_EQ(q.numChoices, c.numChoices);
        EXPECT_EQ(q.maxNumChoices, c.maxNumChoices);
        QList<int> expected{2};
        for (int i = 1; i <= 4; ++i)
            expected.append(i <= c.filled ? 19 + i : -1);
        EXPECT_EQ(choiceValues(q), expected);
        EXPECT_EQ(s.choicesAsked, c.filled);
    }
}

TEST(RestartGenerator, QuestionBasicsComeFromTheProblemTheSetAndTheDialog)
{
    NumChoicesPreference preference(4);
    Scripted s;
    s.m_nQuestionType = 977;
    s.onProblem = [](Scripted& t, bool) {
        t.sum(3, 5);
        t.m_params = {3, 5, -1, 2, 0, 6};
    };
    s.revealAnswers = 1;
    s.m_nSpaceTrailing = 1234;
    for (int format : {1, 0}) {
        SCOPED_TRACE(format);
        s.dialog()->m_nType = format;
        ASSERT_TRUE(s.getQuestionAndAnswer(false));
        s.setupQuestionBasics();
        MExpQuestion const& q = *s.m_pQuestion;
        EXPECT_EQ(q.type, format ? MQuestion::MultipleChoice : MQuestion::FreeResponse);
        EXPECT_EQ(std::vector<int>(q.id, q.id + 7), (std::vector<int>{977, 3, 5, -1, 2, 0, 6}));
        EXPECT_EQ(q.showAnswer, 1);
        EXPECT_EQ(q.spaceTrailing, 1234);
        EXPECT_EQ(q.question, s.m_questionText);
        EXPECT_EQ(q.answerIndex, 0);
        EXPECT_EQ(valueOf(q.choices[0]), 8);
    }
}

// Copies for a run are loaded from the archive: each goes by its own
// dialog, which loading fills from the stored multiple-choice field.
TEST(RestartGenerator, CopyUsesTheFormatOfItsOwnDialog)
{
    RestartTestFinite set;
    set.setType(MQuestion::MultipleChoice);
    QList<MGenerator*> copies = set.copyWithoutQuestions(1);
    ASSERT_EQ(copies.size(), 1);
    std::unique_ptr<MGenerator> copy(copies[0]);
    auto* typed = dynamic_cast<RestartTestFinite*>(copy.get());
    ASSERT_TRUE(typed && typed->dialog());
    EXPECT_NE(static_cast<MQueryOptions*>(typed->dialog()), set.m_pQueryOptions);
    // The open dialog of the original changes; the copy does not follow.
    set.dialog()->m_nType = 0;
    std::srand(3);
    EXPECT_EQ(generated(*copy)->type, MQuestion::MultipleChoice);
    EXPECT_EQ(generated(set)->type, MQuestion::FreeResponse);
}

TEST(RestartGenerator, SetTypeTakesOnlyEightAndNine)
{
    RestartTestFinite set;
    std::srand(4);
    set.setType(MQuestion::MultipleChoice);
    set.addQuestion(set.generate());
    struct Case
    {
        int type;
        int field;
    };
    for (Case c : {Case{9, 0}, Case{7, 0}, Case{8, 1}, Case{7, 1}, Case{10, 1}}) {
        SCOPED_TRACE(c.type);
        // The dialog holds another value until setType copies the field over.
        set.dialog()->m_nType = 5;
        set.setType(c.type);
        EXPECT_EQ(set.m_nMultipleChoice, c.field);
        bool const acted = c.type == 8 || c.type == 9;
        EXPECT_EQ(set.dialog()->m_nType, acted ? c.field : 5);
        EXPECT_EQ(set.getQuestion(0)->type, c.field ? 8 : 9);
    }
}

TEST(RestartGenerator, ChoiceSourceOneUsesAnswersOfNewProblems)
{
    NumChoicesPreference preference(5);
    Scripted s;
    s.m_nChoiceSource = MRestartGenerator::FromNewProblem;
    s.dialog()->m_nType = 1;
    std::unique_ptr<MExpQuestion> q = generated(s);
    ASSERT_TRUE(q);
    // The question is the first problem's; its wrong choices the answers of
    // problems 2 to 5, each built for a choice.
    EXPECT_EQ(std::vector<int>(q->id, q->id + 3), (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(valueOf(q->choices[q->answerIndex]), 2);
    QList<int> values = choiceValues(*q);
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, (QList<int>{2, 4, 6, 8, 10}));
    EXPECT_EQ(s.forChoiceFlags, (QList<bool>{false, true, true, true, true}));
    EXPECT_EQ(s.choicesAsked, 0);
    EXPECT_EQ(q->type, MQuestion::MultipleChoice);
}

// Choice source 2 leaves the answer alone: such a question is free response
// once made, and stays so when the set is switched to multiple choice.
TEST(RestartGenerator, ChoiceSourceTwoMakesFreeResponseQuestions)
{
    RestartTestFinite set;
    set.m_nChoiceSource = MRestartGenerator::NoChoices;
    set.setType(MQuestion::MultipleChoice);
    std::srand(8);
    std::unique_ptr<MExpQuestion> q = generated(set);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->type, MQuestion::FreeResponse);
    EXPECT_EQ(set.choicesAsked, 0);
    int real = 0;
    for (int v : choiceValues(*q))
        real += v >= 0 ? 1 : 0;
    EXPECT_EQ(real, 1);
    ASSERT_TRUE(set.addQuestion(q.release()));
    set.setType(MQuestion::MultipleChoice);
    EXPECT_EQ(set.getQuestion(0)->type, MQuestion::FreeResponse);
    EXPECT_EQ(set.getType(), MQuestion::FreeResponse);
}

// The queued distractors go first, with the generator's own mode and
// percent; getChoice makes up the rest, by default a number from 1 to 10.
TEST(RestartGenerator, QueuedDistractorsThenGetChoice)
{
    NumChoicesPreference preference(5);
    struct Case
    {
        int mode;
        int percent;
        int asked;
    };
    for (Case c : {Case{1, 50, 1}, Case{3, 0, 4}, Case{4, 100, 1}}) {
        SCOPED_TRACE(c.mode);
        Scripted s;
        s.m_nDeferredChoiceMode = c.mode;
        s.m_nDeferredChoicePercent = c.percent;
        s.onProblem = [](Scripted& t, bool) {
            t.sum(20, 20);
            for (int wrong : {41, 42, 43})
                t.addDeferredChoice(number(wrong));
        };
        std::srand(2);
        std::unique_ptr<MExpQuestion> q = generated(s);
        ASSERT_TRUE(q);
        EXPECT_EQ(s.choicesAsked, c.asked);
        QList<int> const values = choiceValues(*q);
        for (int queued : {41, 42, 43})
            EXPECT_EQ(values.contains(queued), c.asked == 1) << queued;
    }

    RestartTestFinite set;
    QSet<int> drawn;
    std::srand(6);
    for (int i = 0; i < 300; ++i)
        drawn.insert(valueOf(set.RestartTestType::getChoice()));
    EXPECT_EQ(drawn, (QSet<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

// Refused candidates: after 200 at one position the question is thrown
// away (the 201st candidate drawn is not offered) and a new problem built.
TEST(RestartGenerator, TwoHundredRefusalsBuildTheQuestionAnew)
{
    NumChoicesPreference preference(4);
    Scripted s;
    s.dialog()->m_nType = 1;
    s.onProblem = [](Scripted& t, bool) {
        if (t.problemsBuilt == 2) {
            for (int wrong : {10, 11, 12, 13})
                t.addDeferredChoice(number(wrong));
        }
    };
    s.onChoice = [](Scripted& t) { return t.m_answer; };
    std::unique_ptr<MExpQuestion> q = generated(s);
    ASSERT_TRUE(q);
    EXPECT_EQ(s.problemsBuilt, 2);
    EXPECT_EQ(s.choicesAsked, 201);
    EXPECT_EQ(q->id[1], 2);
    QList<int> values = choiceValues(*q);
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, (QList<int>{4, 10, 11, 12, 13}));
}

TEST(RestartGenerator, RestartFlagFromGetChoiceBuildsTheQuestionAnew)
{
    Scripted s;
    s.onChoice = [](Scripted& t) {
        if (t.problemsBuilt < 3)
            t.m_bRestart = true;
        return number(50 + t.choicesAsked);
    };
    std::unique_ptr<MExpQuestion> q = generated(s);
    ASSERT_TRUE(q);
    EXPECT_EQ(s.problemsBuilt, 3);
    EXPECT_EQ(q->id[1], 3);
    EXPECT_EQ(s.choicesAsked, 2 + 4);
}

// Without a bound these would never return.
TEST(RestartGenerator, HopelessTypesGiveUpAfterAThousandProblems)
{
    RestartTestNeverLegal never;
    EXPECT_EQ(never.generate(), nullptr);
    EXPECT_EQ(never.problemsBuilt, MRestartGenerator::kProblemsPerQuestion);
    EXPECT_EQ(never.m_pQuestion, nullptr);
    // The next question has a budget of its own.
    EXPECT_EQ(never.generate(), nullptr);
    EXPECT_EQ(never.problemsBuilt, 2 * MRestartGenerator::kProblemsPerQuestion);

    Scripted noChoices;
    noChoices.onChoice = [](Scripted& t) { return t.m_answer; };
    EXPECT_EQ(noChoices.generate(), nullptr);
    EXPECT_EQ(noChoices.problemsBuilt, MRestartGenerator::kProblemsPerQuestion);

    // Choice source 1 spends the same budget.
    Scripted fromNew;
    fromNew.m_nChoiceSource = MRestartGenerator::FromNewProblem;
    fromNew.onProblem = [](Scripted& t, bool forChoice) {
        if (forChoice)
            t.m_bRestart = true;
    };
    EXPECT_EQ(fromNew.generate(), nullptr);
    EXPECT_EQ(fromNew.problemsBuilt, MRestartGenerator::kProblemsPerQuestion);
}

// The format radio buttons against m_nType, with widgets and on the form
// model alone; the quantity with them.
TEST(StandardQueryOptions, ExchangesTheFormatAndTheQuantity)
{
    for (DvUiMode mode : {DvUiMode::Widgets, DvUiMode::ModelOnly}) {
        SCOPED_TRACE(int(mode));
        DvUiMode const saved = dv_uiMode();
        dv_setUiMode(mode);
        RestartTestDialog d(nullptr);
        dv_setUiMode(saved);
        EXPECT_EQ(d.m_bFormMode, mode == DvUiMode::ModelOnly);
        DvForm* form = dv_formFor(&d);
        ASSERT_TRUE(form);
        auto checked = [&](char const* name) {
            if (mode == DvUiMode::ModelOnly)
                return form->find(name)->isChecked();
            return d.findChild<QRadioButton*>(name)->isChecked();
        };
        auto check = [&](char const* name) {
            if (mode == DvUiMode::ModelOnly) {
                form->find(name)->setChecked(true);
                form->exclusiveCheck(form->find(name));
            } else {
                d.findChild<QRadioButton*>(name)->setChecked(true);
            }
        };
        for (int type : {1, 0}) {
            d.m_nType = type;
            d.m_nQuantity = 17;
            d.UpdateData(false);
            EXPECT_EQ(checked("multipleChoice"), type == 1);
            EXPECT_EQ(checked("freeResponse"), type == 0);
            EXPECT_EQ(d.dvQuantityText(), "17");
            check(type ? "freeResponse" : "multipleChoice");
            d.dvSetQuantityText("42");
            d.UpdateData(true);
            EXPECT_EQ(d.m_nType, 1 - type);
            EXPECT_EQ(d.m_nQuantity, 42);
        }
        if (mode == DvUiMode::Widgets)
            EXPECT_EQ(d.m_pFreeResponseButton, d.findChild<QRadioButton*>("freeResponse"));
    }
}

TEST(ModernGenerator, DialogHasTheMainWindowAsParentAndGoesLater)
{
    QPointer<RestartTestDialog> dialog;
    {
        QMainWindow window;
        RestartTestFinite set;
        dialog = set.dialog();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(set.m_pQueryOptions, dialog.data());
        EXPECT_EQ(dialog->m_pGenerator, &set);
        EXPECT_EQ(dialog->parentWidget(), &window);

        // Deleted with its parent first, it leaves the set nothing dangling.
        auto* early = new RestartTestFinite;
        QPointer<RestartTestDialog> earlyDialog = early->dialog();
        delete earlyDialog.data();
        EXPECT_EQ(early->m_pQueryOptions, nullptr);
        EXPECT_EQ(early->dialog(), nullptr);
        delete early;
        dialog->setParent(nullptr);
    }
    // The set is gone; its dialog waits for the event loop.
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->m_pGenerator, nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(dialog);
}

// A set made off the GUI thread makes no widget: it keeps its format in
// its own field.
TEST(ModernGenerator, SetMadeOffTheGuiThreadHasNoDialog)
{
    bool hadDialog = true;
    int type = 0;
    std::thread maker([&] {
        RestartTestFinite set;
        hadDialog = set.m_pQueryOptions != nullptr;
        set.setType(MQuestion::MultipleChoice);
        std::unique_ptr<MQuestion> q(set.generate());
        type = q ? q->type : 0;
    });
    maker.join();
    EXPECT_FALSE(hadDialog);
    EXPECT_EQ(type, MQuestion::MultipleChoice);
}

namespace {

// Collects a controller's end of run on the GUI thread.
struct RunEnd : QObject
{
    explicit RunEnd(MGeneratorThreadController& c)
    {
        connect(&c, &MGeneratorThreadController::finished, this,
                [this](int n, int total) { result = {n, total}; }, Qt::QueuedConnection);
    }
    bool wait(int timeoutMs = 30000)
    {
        QElapsedTimer t;
        t.start();
        while (result.second < 0 && t.elapsed() < timeoutMs) {
            QCoreApplication::processEvents();
            QThread::msleep(2);
        }
        return result.second >= 0;
    }
    std::pair<int, int> result{-1, -1};
};

class RestartRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_savedPool = QThreadPool::globalInstance()->maxThreadCount();
        QThreadPool::globalInstance()->setMaxThreadCount(4);
        RestartTestDialog::exchangesOffGuiThread() = 0;
    }
    void TearDown() override { QThreadPool::globalInstance()->setMaxThreadCount(m_savedPool); }

    int m_savedPool = 1;
};

} // namespace

// Workers generate on copies made on the GUI thread; no dialog exchange
// runs on them, and the format reaches every question.
TEST_F(RestartRunTest, ThreadedRunTouchesNoDialogOffTheGuiThread)
{
    RestartTestAnswerChoice set;
    set.setType(MQuestion::MultipleChoice);
    {
        MRegenerateThreadController controller(true);
        RunEnd end(controller);
        controller.addGenerator(&set, 30);
        controller.start();
        ASSERT_TRUE(end.wait());
        EXPECT_EQ(end.result, std::make_pair(30, 30));
        controller.setQuestionOptions();
    }
    EXPECT_EQ(RestartTestDialog::exchangesOffGuiThread(), 0);
    ASSERT_EQ(set.count(), 30);
    for (int i = 0; i < set.count(); ++i) {
        auto* q = dynamic_cast<MExpQuestion*>(set.getQuestion(i));
        ASSERT_TRUE(q);
        EXPECT_EQ(q->type, MQuestion::MultipleChoice);
        EXPECT_EQ(valueOf(q->choices[q->answerIndex]), q->id[1] + q->id[2]);
        EXPECT_EQ(q->id[1] % 2, 0) << "only even first numbers queue enough choices";
    }
}

TEST_F(RestartRunTest, TypeThatNeverSucceedsEndsItsRunWithNothing)
{
    RestartTestNeverLegal set;
    MRegenerateThreadController controller(true);
    RunEnd end(controller);
    controller.addGenerator(&set, 3);
    controller.start();
    ASSERT_TRUE(end.wait());
    EXPECT_EQ(end.result, std::make_pair(0, 3));
    EXPECT_EQ(set.count(), 0);

    QuestionRunSpec spec;
    spec.className = "RestartTestNeverLegal";
    spec.count = 2;
    QuestionRun const run = runQuestions(spec);
    ASSERT_TRUE(run.ok()) << qPrintable(run.error);
    EXPECT_TRUE(run.questions.isEmpty());
}

// Asked for more than its ten problems through the options dialog, the
// finite type fills ten and the run ends with "Possibilities Exhausted".
TEST_F(RestartRunTest, FiniteTypeRunsOutOfPossibilities)
{
    int const savedThreads = g.m_prefs.m_multiThreaded;
    g.m_prefs.m_multiThreaded = 1;
    RestartTestFinite set;
    set.setType(MQuestion::MultipleChoice);
    QStringList titles;
    int result = -1;
    {
        ModalDriver driver([&](QWidget* modal) {
            if (auto* options = dynamic_cast<RestartTestDialog*>(modal)) {
                options->accept();
            } else if (auto* failed = qobject_cast<MRegenerateFailedDlg*>(modal)) {
                if (failed->property("seen").toBool())
                    return;
                failed->setProperty("seen", true);
                titles.append(failed->windowTitle());
                failed->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
            }
        });
        result = set.queryOptions(0, 0, 12, "Add && Continue");
    }
    g.m_prefs.m_multiThreaded = savedThreads;
    EXPECT_EQ(result, 1);
    EXPECT_EQ(titles, QStringList{"Possibilities Exhausted"});
    ASSERT_EQ(set.count(), 10);
    QSet<std::pair<int, int>> seen;
    for (int i = 0; i < set.count(); ++i) {
        MQuestion const* q = set.getQuestion(i);
        EXPECT_EQ(q->type, MQuestion::MultipleChoice);
        seen.insert({q->id[1], q->id[2]});
    }
    EXPECT_EQ(seen.size(), 10);
    EXPECT_EQ(RestartTestDialog::exchangesOffGuiThread(), 0);
}
