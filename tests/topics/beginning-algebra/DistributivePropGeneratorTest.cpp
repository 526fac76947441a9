// Generated distributive-property questions checked independently: the
// answer agrees with the printed problem at several points, the wrong
// choices differ from the answer and from each other as polynomials, and
// the numbers and distributed factors keep to the options. Sets over the
// presets and the corners of the options, identifiers that follow the
// printed problem, a run that runs out of problems, and generation off the
// GUI thread.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>
#include <QSet>
#include <QThread>

#include <cmath>
#include <map>
#include <memory>

#include "app/MGlobalObject.h"
#include "generator/MExpQuestion.h"
#include "generator/MGeneratorThreadController.h"
#include "generator/OptionsTestSupport.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "output/typesetting/MMathList.h"
#include "support/QuestionDump.h"
#include "topics/beginning-algebra/MDistributivePropGenerator.h"
#include "topics/beginning-algebra/MDistributivePropOptions.h"
#include "topics/beginning-algebra/Ui_MDistributivePropOptions.h"
#include "ui/dialogs/MGenerateProgress.h"
#include "ui/dialogs/MRegenerateFailedDlg.h"

namespace {

constexpr double kPoints[] = {-2.5, -1, 0.5, 1.75, 3};

MExpression expressionOf(MMathList const& list)
{
    return list.count() == 1 ? list[0]->extractExpression() : MExpression::invalidExp();
}

// Agree at more points than a polynomial of degree 2 could by chance.
bool samePolynomial(MExpression const& a, MExpression const& b, char letter)
{
    for (double x : kPoints) {
        double va = 0;
        double vb = 0;
        if (!a.evaluateAt(x, va, letter) || !b.evaluateAt(x, vb, letter))
            return false;
        if (std::fabs(va - vb) > 1e-7 * (1 + std::fabs(va)))
            return false;
    }
    return true;
}

struct Piece
{
    MExpression factor;
    bool factorLeft = true;
};

// Each product of a factor and a sum in the variable, as printed.
void collectPieces(MExpression const& e, QList<Piece>& pieces)
{
    if (e.getType() == MExpression::TypeProduct) {
        int sumAt = -1;
        int sums = 0;
        for (int i = 0; i < e.numChildren(); ++i) {
            MExpression const* c = e.getChild(i);
            if (c->getType() == MExpression::TypeSum && c->countVars(0, 0) > 0) {
                sumAt = i;
                ++sums;
            }
        }
        if (sums == 1) {
            MExpression factor(1);
            for (int i = 0; i < e.numChildren(); ++i) {
                if (i != sumAt)
                    factor = factor * *e.getChild(i);
            }
            pieces.append({factor, sumAt == e.numChildren() - 1});
            return;
        }
    }
    for (int i = 0; i < e.numChildren(); ++i)
        collectPieces(*e.getChild(i), pieces);
}

// The problems found in one question, one line each.
QStringList checkQuestion(MExpQuestion const& q, MDistributivePropOptionsRecord const& o)
{
    QStringList faults;
    QString const shown = dumpedText(q.question).text;
    auto fault = [&](QString const& what) { faults.append(shown + ": " + what); };
    if (q.label != CString("Simplify: ") || q.showLabel != 0)
        fault("the label is not the hidden \"Simplify: \"");
    if (q.id[0] != 123)
        fault("type number " + QString::number(q.id[0]));
    if (q.type != (o.m_nType == 0 ? MQuestion::FreeResponse : MQuestion::MultipleChoice))
        fault("question type " + QString::number(q.type));
    MExpression const problem = expressionOf(q.question);
    char const letter = problem.getVar();
    if (!problem.isValid() || letter == 0) {
        fault("no problem in one variable");
        return faults;
    }
    if (q.answerIndex < 0 || q.answerIndex > 4) {
        fault("answer index " + QString::number(q.answerIndex));
        return faults;
    }
    MExpression choices[5];
    for (int i = 0; i < 5; ++i)
        choices[i] = expressionOf(q.choices[i]);
    if (!samePolynomial(problem, choices[q.answerIndex], letter))
        fault("the answer " + dumpedText(q.choices[q.answerIndex]).text + " is not its value");
    for (int a = 0; a < 5; ++a) {
        for (int b = a + 1; b < 5; ++b) {
            if (samePolynomial(choices[a], choices[b], letter))
                fault(QString("choices %1 and %2 are the same polynomial").arg(a).arg(b));
        }
    }
    int const R = MDistributivePropOptionsRecord::rangeBound(o.m_nRange);
    for (int k = 1; k < 7; ++k) {
        if (std::abs(q.id[k]) > 1000 * R)
            fault(QString("parameter %1 lies outside \u00b1%2").arg(q.id[k]).arg(R));
    }
    QList<Piece> pieces;
    collectPieces(problem, pieces);
    int const wanted = o.m_nComplexity == 0 ? 0 : o.m_nComplexity == 3 ? 2 : 1;
    if (pieces.size() != wanted)
        fault(QString("%1 distributed pieces").arg(pieces.size()));
    for (Piece const& p : pieces) {
        double v = 0;
        bool const number = p.factor.countVars(0, 0) == 0 && p.factor.asDecimal(v, 0, 0);
        if (o.m_bLeftOnly && !p.factorLeft)
            fault("a factor stands right of its parenthesis");
        if (o.m_bNeg && !(number && v < 0))
            fault("a distributed factor is not a negative number");
        if (!o.m_bDistVar && !number)
            fault("a distributed factor holds the variable");
    }
    return faults;
}

struct Corner
{
    char const* name;
    QString preset;
    QString format;
    QList<QJsonObject> requests;
};

QJsonObject pick(char const* name)
{
    return QJsonObject{{"name", name}};
}

QJsonObject set(char const* name, QJsonValue value)
{
    return QJsonObject{{"name", name}, {"value", value}};
}

QList<Corner> corners()
{
    return {
        {"default", "", "", {}},
        {"easy", "easy", "mc", {}},
        {"medium", "medium", "mc", {}},
        {"hard", "hard", "fr", {}},
        {"distribute once", "", "mc", {pick("IDC_DISTONE")}},
        {"fractions", "", "mc", {pick("IDC_DISTTWO"), pick("IDC_FRACTIONS")}},
        {"decimals", "", "mc", {pick("IDC_DISTANDADD"), pick("IDC_DECIMALS")}},
        {"smallest like terms", "", "mc", {set("numRange", 0)}},
        {"largest, right and variable", "", "mc",
         {pick("IDC_DISTTWO"), set("IDC_LEFTONLY", false), set("IDC_DISTVAR", true),
          set("numRange", 8)}},
        {"negative with variable allowed", "", "mc",
         {pick("IDC_DISTANDADD"), set("IDC_DISTVAR", true), set("IDC_NEG", true),
          set("numRange", 0)}},
        {"negative fractions on either side", "", "fr",
         {pick("IDC_DISTTWO"), pick("IDC_FRACTIONS"), set("IDC_LEFTONLY", false),
          set("IDC_NEG", true)}},
    };
}

QuestionRunSpec specFor(Corner const& c, int count, unsigned seed)
{
    QuestionRunSpec spec;
    spec.className = "MDistributivePropGenerator";
    spec.count = count;
    spec.seed = seed;
    spec.preset = c.preset;
    spec.format = c.format;
    for (QJsonObject const& r : c.requests)
        spec.requests.append(r);
    return spec;
}

TEST(DistributivePropQuestions, EveryCornerKeepsItsOptionsAndItsAnswers)
{
    for (Corner const& c : corners()) {
        for (unsigned seed : {1u, 2u}) {
            QuestionRunSpec const spec = specFor(c, 40, seed);
            SCOPED_TRACE(qPrintable(QString("%1, seed %2: %3")
                                        .arg(c.name)
                                        .arg(seed)
                                        .arg(questionDumpCommand(spec))));
            QuestionRun const run = runQuestions(spec);
            ASSERT_TRUE(run.ok()) << qPrintable(run.error);
            ASSERT_EQ(run.set->count(), spec.count);
            auto const* set = dynamic_cast<MDistributivePropGenerator const*>(run.set.get());
            ASSERT_NE(set, nullptr);
            MDistributivePropOptionsRecord const& o = set->setOptions();
            EXPECT_EQ(o, set->dialogOptions());
            QSet<QString> texts;
            for (int i = 0; i < run.set->count(); ++i) {
                MExpQuestion const* q = run.question(i);
                ASSERT_NE(q, nullptr);
                QStringList const faults = checkQuestion(*q, o);
                EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join("\n"));
                texts.insert(dumpedText(q->question).text);
            }
            EXPECT_EQ(texts.size(), run.set->count()) << "a problem printed twice";
        }
    }
}

TEST(DistributivePropQuestions, DefaultsAreLikeTermsWithinTen)
{
    QuestionRun const run = runQuestions(specFor(corners().first(), 30, 7));
    ASSERT_TRUE(run.ok()) << qPrintable(run.error);
    auto const* set = dynamic_cast<MDistributivePropGenerator const*>(run.set.get());
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->setOptions(), MDistributivePropOptionsRecord());
    EXPECT_EQ(set->getRange(), 10);
    for (int i = 0; i < run.set->count(); ++i)
        EXPECT_EQ(run.question(i)->type, MQuestion::FreeResponse);
}

// Two draws that print the same problem carry the same identifier, so a
// set never holds one problem twice.
TEST(DistributivePropQuestions, IdentifiersFollowThePrintedProblem)
{
    MDistributivePropGenerator set;
    MDistributivePropOptionsRecord& o = set.dialogOptions();
    std::srand(11);
    std::map<QString, QList<int>> idOf;
    for (int complexity = 0; complexity < 4; ++complexity) {
        o.m_nComplexity = complexity;
        o.m_nRange = 0;
        for (int draw = 0; draw < 150; ++draw) {
            std::unique_ptr<MQuestion> q(set.generate());
            if (!q)
                continue;
            QString const text = dumpedText(static_cast<MExpQuestion*>(q.get())->question).text;
            QList<int> const id(std::begin(q->id), std::end(q->id));
            auto [it, added] = idOf.emplace(text, id);
            EXPECT_EQ(it->second, id) << qPrintable(text);
        }
    }
    EXPECT_GT(idOf.size(), 300u);
}

// A wrong choice is refused by value: the same polynomial written in
// another order or with a fraction for a decimal is the answer again.
TEST(DistributivePropQuestions, ChoicesCompareAsPolynomials)
{
    struct Case
    {
        char const* a;
        char const* b;
        bool same;
    };
    Case const cases[] = {
        {"6+2x", "2x+6", true},
        {"2x+6", "2x+7", false},
        {"0.5x-3", "x/2-3", true},
        {"3(x+2)", "3x+6", true},
        {"x*x+x", "x+x*x", true},
        {"x*x+x", "2x", false},
        {"-4x", "-4", false},
        {"0", "x-x", true},
    };
    for (Case const& c : cases) {
        MExpression const a(c.a);
        MExpression const b(c.b);
        EXPECT_EQ(MDistributivePropGenerator::samePolynomial(a, b, 'x'), c.same)
            << c.a << " and " << c.b;
    }
}

TEST(DistributivePropQuestions, LikeTermNearMissesAddOnlyMultiplesOfTheVariable)
{
    MDistributivePropGenerator set;
    MDistributivePropOptionsRecord& o = set.dialogOptions();
    MExpression const x("x");
    std::srand(5);
    struct Case
    {
        int complexity;
        int distVar;
        bool bareNumbersToo;
    };
    for (Case const c : {Case{0, 0, false}, Case{1, 1, false}, Case{2, 0, true}}) {
        o.m_nComplexity = c.complexity;
        o.m_bDistVar = c.distVar;
        int bare = 0;
        MExpression W("3x+2");
        for (int draw = 0; draw < 200; ++draw) {
            MExpression const before = W;
            ASSERT_TRUE(set.addNearMiss(W, x));
            double at0 = 0;
            double at1 = 0;
            MExpression const step = W - before;
            ASSERT_TRUE(step.evaluateAt(0.0, at0, 'x') && step.evaluateAt(1.0, at1, 'x'));
            if (std::fabs(at0) > 1e-9)
                ++bare;
            else
                EXPECT_GT(std::fabs(at1), 1e-9) << "the near miss changed nothing";
        }
        if (c.bareNumbersToo)
            EXPECT_GT(bare, 0) << c.complexity;
        else
            EXPECT_EQ(bare, 0) << c.complexity;
    }
}

// The narrowest options make the fewest distinct wrong choices: every call
// still ends, with a question whose choices all differ or with none.
TEST(DistributivePropQuestions, NarrowOptionsEndEveryCall)
{
    MDistributivePropGenerator set;
    MDistributivePropOptionsRecord& o = set.dialogOptions();
    o.m_nRange = 0;
    o.m_nComplexity = 0;
    o.m_nType = 1;
    std::srand(3);
    int made = 0;
    for (int draw = 0; draw < 200; ++draw) {
        std::unique_ptr<MQuestion> q(set.generate());
        if (!q)
            continue;
        ++made;
        QStringList const faults = checkQuestion(*static_cast<MExpQuestion*>(q.get()), o);
        EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join("\n"));
    }
    EXPECT_GT(made, 150);
}

TEST(DistributivePropQuestions, SetsMadeOffTheGuiThreadHaveNoDialog)
{
    MDistributivePropOptionsRecord hard;
    hard.setHard();
    hard.m_nType = 1;
    std::unique_ptr<MQuestion> question;
    bool hadDialog = true;
    QThread* worker = QThread::create([&] {
        MDistributivePropGenerator set;
        hadDialog = set.optionsDialog() != nullptr;
        set.setOptions() = hard;
        set.transferOptionsToDialog();
        std::srand(4);
        question.reset(set.generate());
    });
    worker->start();
    ASSERT_TRUE(worker->wait(60000));
    delete worker;
    EXPECT_FALSE(hadDialog);
    auto const* q = dynamic_cast<MExpQuestion const*>(question.get());
    ASSERT_NE(q, nullptr);
    QStringList const faults = checkQuestion(*q, hard);
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join("\n"));
}

// Editing the set: what the teacher picks in its dialog is what OK copies
// into the set and what its new questions are made with.
TEST(DistributivePropQuestions, QueryOptionsFillsTheSetWithTheDialogsOptions)
{
    MDistributivePropGenerator set;
    bool sawDialog = false;
    int result = -1;
    {
        ModalDriver driver([&](QWidget* modal) {
            auto* options = dynamic_cast<MDistributivePropOptions*>(modal);
            if (!options || sawDialog)
                return;
            sawDialog = true;
            Ui_MDistributivePropOptions* ui = options->view()->ui;
            ui->multipleChoice->click();
            ui->IDC_DISTTWO->click();
            ui->IDC_NEG->click();
            options->accept();
        });
        result = set.queryOptions(0, 0, 6, "Add && Continue");
    }
    EXPECT_TRUE(sawDialog);
    EXPECT_EQ(result, 1);
    MDistributivePropOptionsRecord const& o = set.setOptions();
    EXPECT_EQ(o.m_nType, 1);
    EXPECT_EQ(o.m_nComplexity, 3);
    EXPECT_EQ(o.m_bNeg, 1);
    ASSERT_EQ(set.count(), 6);
    for (int i = 0; i < set.count(); ++i) {
        auto const* q = dynamic_cast<MExpQuestion const*>(set.getQuestion(i));
        ASSERT_NE(q, nullptr);
        QStringList const faults = checkQuestion(*q, o);
        EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join("\n"));
    }
}

// One negative factor from -3 to -1 times one of 36 binomials: 108
// problems. Asked for more on the worker threads, the run fills those and
// ends with "Possibilities Exhausted".
TEST(DistributivePropQuestions, ThreadedRunRunsOutOfPossibilities)
{
    int const savedThreads = g.m_prefs.m_multiThreaded;
    g.m_prefs.m_multiThreaded = 1;
    MDistributivePropGenerator set;
    set.setType(MQuestion::MultipleChoice);
    MDistributivePropOptionsRecord& o = set.setOptions();
    o.m_nRange = 0;
    o.m_nComplexity = 1;
    o.m_bNeg = 1;
    set.transferOptionsToDialog();
    QStringList titles;
    {
        MRegenerateThreadController controller(true);
        controller.addGenerator(&set, 120);
        ModalDriver driver([&](QWidget* modal) {
            auto* failed = qobject_cast<MRegenerateFailedDlg*>(modal);
            if (!failed || failed->property("seen").toBool())
                return;
            failed->setProperty("seen", true);
            titles.append(failed->windowTitle());
            // A busy machine can give the run up before the last few
            // problems were drawn: keep trying until all are there.
            bool const more = set.count() < 108 && titles.size() < 10;
            failed->findChild<QDialogButtonBox*>("buttonBox")
                ->button(more ? QDialogButtonBox::Retry : QDialogButtonBox::Ok)
                ->click();
        });
        MGenerateProgress progress(&controller, nullptr, true);
        progress.exec();
    }
    g.m_prefs.m_multiThreaded = savedThreads;
    ASSERT_FALSE(titles.isEmpty());
    EXPECT_EQ(titles.filter("Possibilities Exhausted").size(), titles.size()) << qPrintable(titles.join(", "));
    EXPECT_EQ(set.count(), 108);
    QSet<QString> texts;
    for (int i = 0; i < set.count(); ++i) {
        auto const* q = dynamic_cast<MExpQuestion const*>(set.getQuestion(i));
        ASSERT_NE(q, nullptr);
        QStringList const faults = checkQuestion(*q, o);
        EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join("\n"));
        texts.insert(dumpedText(q->question).text);
    }
    EXPECT_EQ(texts.size(), set.count());
}

} // namespace
