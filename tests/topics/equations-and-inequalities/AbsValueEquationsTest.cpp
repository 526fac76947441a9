// The absolute value equations type: its record, its options dialog, and
// seeded sets over the option corners, each key checked against an
// independent solution of the piecewise-linear left side.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>
#include <QSet>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/MGlobalObject.h"
#include "foundation/CArchive.h"
#include "foundation/MException.h"
#include "forms/DvForm.h"
#include "generator/MExpQuestion.h"
#include "helpers/problems/NumericUtils.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "math/objects/MEquation.h"
#include "math/objects/MSolutionSet.h"
#include "output/typesetting/MMathList.h"
#include "support/QuestionDump.h"
#include "topics/equations-and-inequalities/EquationsTestSupport.h"
#include "topics/equations-and-inequalities/EquationQuestionParts.h"
#include "topics/equations-and-inequalities/MAbsValueEquationsGenerator.h"
#include "ui/dialogs/MRegenerateFailedDlg.h"

namespace {

std::unique_ptr<MAbsValueEquationsGenerator> loadSet(QByteArray bytes)
{
    auto set = std::make_unique<MAbsValueEquationsGenerator>();
    CArchive ar(&bytes, CArchive::load);
    set->Serialize(ar);
    return set;
}

void putTail(QByteArray& bytes, QList<quint32> const& values)
{
    qsizetype at = bytes.size() - 4 * values.size();
    for (quint32 v : values) {
        qToLittleEndian(v, bytes.data() + at);
        at += 4;
    }
}

template <class T>
T const* payload(MMathObject const* o, int kind)
{
    return o && o->getKind() == kind ? static_cast<T const*>(o->getObject()) : nullptr;
}

} // namespace

TEST(AbsValueEquationsRecord, StoresEightOptionsAndRestoresBothCopies)
{
    MAbsValueEquationsGenerator set;
    EXPECT_EQ(tailU32(storeSet(set), 9), (QList<quint32>{1, 0, 7, 0, 1, 0, 0, 0, 1}));
    set.m_record = {1, 12, 2, 2, 1, 1, 1, 0};
    QByteArray const bytes = storeSet(set);
    EXPECT_EQ(tailU32(bytes, 9), (QList<quint32>{1, 1, 12, 2, 2, 1, 1, 1, 0}));
    auto loaded = loadSet(bytes);
    EXPECT_EQ(loaded->m_record, set.m_record);
    EXPECT_EQ(loaded->dialog()->m_record, set.m_record);

    QByteArray future = bytes;
    putTail(future, {2, 1, 12, 2, 2, 1, 1, 1, 0});
    EXPECT_THROW(loadSet(future), MLoadingFutureVersionException);

    // A damaged record is brought inside the dialog's ranges.
    QByteArray wild = bytes;
    putTail(wild, {1, 5, 13, 3, 0xFFFFFFFF, 7, 2, 9, 4});
    auto clamped = loadSet(wild);
    MAbsValueEquationsRecord const expected{1, 12, 2, 0, 2, 1, 1, 1};
    EXPECT_EQ(clamped->m_record, expected);
    EXPECT_EQ(clamped->dialog()->m_record, expected);

    set.setType(10);
    EXPECT_EQ(set.m_record.questionType, 1);
    set.setType(9);
    EXPECT_EQ(set.dialog()->m_record.questionType, 0);
}

TEST(AbsValueEquationsDialog, LabelEnablingAndPresets)
{
    MAbsValueEquationsGenerator set;
    MAbsValueEquationsOptions* d = set.dialog();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle(), "Solving Absolute Value Equations");
    EXPECT_EQ(d->dvNode("rangeLabel")->text(), QStringLiteral("(\u00b15)"));
    d->openHeadless();
    d->UpdateData(false);
    d->optionsChanged();
    EXPECT_EQ(d->dvNode("rangeLabel")->text(), QStringLiteral("\u00b110"));

    struct { char const* inside; char const* outside; bool subtract, division; } const cases[] = {
        {"IDC_ZERO", "IDC_ZEROOUT", false, false},
        {"IDC_ZERO", "IDC_ONEOUT", true, false},
        {"IDC_TWO", "IDC_ONEOUT", true, true},
        {"IDC_ONE", "IDC_ZEROOUT", true, false},
        {"IDC_TWO", "IDC_TWOOUT", false, false},
    };
    for (auto const& c : cases) {
        d->dvNode(c.inside)->setChecked(true);
        d->dvNode(c.outside)->setChecked(true);
        d->optionsChanged();
        EXPECT_EQ(d->dvNode("IDC_SUBVAR2")->isEnabled(), c.subtract) << c.inside << " " << c.outside;
        EXPECT_EQ(d->dvNode("IDC_BIGDIV")->isEnabled(), c.division) << c.inside << " " << c.outside;
    }
    // Disabled, the check box still saves its state.
    d->dvNode("IDC_ZERO")->setChecked(true);
    d->dvNode("IDC_ZEROOUT")->setChecked(true);
    d->dvNode("IDC_SUBVAR2")->setChecked(true);
    d->optionsChanged();
    EXPECT_FALSE(d->dvNode("IDC_SUBVAR2")->isEnabled());
    EXPECT_EQ(d->m_record.subtractFromAsOneStep, 1);

    d->m_record.questionType = 1;
    d->m_record.numberFormat = 1;
    d->m_nQuantity = 17;
    d->UpdateData(false);
    d->onEasyClicked();
    EXPECT_EQ(d->m_record, (MAbsValueEquationsRecord{1, 3, 0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(d->dvNode("rangeLabel")->text(), QStringLiteral("\u00b16"));
    d->onMediumClicked();
    EXPECT_EQ(d->m_record, (MAbsValueEquationsRecord{1, 7, 0, 2, 0, 1, 0, 1}));
    d->onHardClicked();
    EXPECT_EQ(d->m_record, (MAbsValueEquationsRecord{1, 7, 0, 2, 1, 1, 1, 1}));
    EXPECT_EQ(d->m_nQuantity, 17);

    d->m_record.numberSize = 13;
    EXPECT_EQ(set.getRange(), 13);
    d->m_record.numberSize = 12;
    EXPECT_EQ(set.getRange(), 60);
}

namespace {

// The real solutions of L(x) = b for a left side linear on each side of the
// kink at its root, found from values of L alone.
QList<double> piecewiseSolutions(MExpression const& left, double b, char v)
{
    MExpression probe = left;
    auto at = [&](double x) {
        double out = NAN;
        probe.evaluateAt(x, out, v);
        return out;
    };
    // The kink: where the side's two slopes meet; found from far points.
    double const x1 = -1000, x2 = -999, x3 = 999, x4 = 1000;
    double const sl = at(x2) - at(x1), sr = at(x4) - at(x3);
    double const cl = at(x1) - sl * x1, cr = at(x4) - sr * x4;
    QList<double> out;
    double kink = std::fabs(sl - sr) > 1e-12 ? (cr - cl) / (sl - sr) : 0;
    if (std::fabs(sl) > 1e-12) {
        double const x = (b - cl) / sl;
        if (x <= kink + 1e-9)
            out.append(x);
    } else if (std::fabs(cl - b) < 1e-9) {
        out.append(kink);
    }
    if (std::fabs(sr) > 1e-12) {
        double const x = (b - cr) / sr;
        if (x >= kink - 1e-9 && !(out.size() && areEqual(out.first(), x)))
            out.append(x);
    }
    return out;
}

void checkAbsQuestion(MExpQuestion* q, MAbsValueEquationsRecord const& r, QString const& where)
{
    MEquation const* eq = q->question.count() == 1 ? payload<MEquation>(q->question[0], MMathObject::Equation) : nullptr;
    ASSERT_TRUE(eq) << qPrintable(where);
    MSolutionSet const* key = payload<MSolutionSet>(q->choices[q->answerIndex][0], MMathObject::SolutionSet);
    ASSERT_TRUE(key) << qPrintable(where);
    char const v = eq->m_Left.getVarSafe('x');
    double b = 0;
    ASSERT_TRUE(eq->m_Right.asDecimal(b, 0, 0)) << qPrintable(where);
    QList<double> const expected = piecewiseSolutions(eq->m_Left, b, v);
    ASSERT_EQ(key->getMeaning(), MSolutionSet::Listed) << qPrintable(where);
    ASSERT_EQ(key->count(), expected.size()) << qPrintable(where);
    for (int i = 0; i < key->count(); ++i) {
        MExpression x;
        key->getNumber(i, x);
        double value = 0;
        ASSERT_TRUE(x.asDecimal(value, 0, 0));
        bool const listed = std::any_of(expected.begin(), expected.end(),
                                        [&](double e) { return std::fabs(e - value) < 1e-3; });
        EXPECT_TRUE(listed) << qPrintable(where) << " " << value;
    }
    if (r.numberFormat == 2)
        EXPECT_LE(key->maxNumDecimalPlaces(), 3) << qPrintable(where);
    if (r.numInside == 0 && r.numOutside == 0 && !r.includeSpecialCases)
        EXPECT_TRUE(b >= 1 && b <= r.range() && b == std::trunc(b)) << qPrintable(where) << " b " << b;
    if (r.numInside == 0 && r.numOutside == 0 && key->count() == 0)
        EXPECT_LT(b, 0) << qPrintable(where);
    for (int i = 0; i < 5; ++i) {
        if (i == q->answerIndex)
            continue;
        MSolutionSet const* c = payload<MSolutionSet>(q->choices[i][0], MMathObject::SolutionSet);
        ASSERT_TRUE(c) << qPrintable(where);
        EXPECT_FALSE(solutionSetsEqualByValue(*c, *key)) << qPrintable(where) << " choice " << i;
    }
}

struct Corner
{
    char const* name;
    char const* preset;
    QJsonArray requests;
};

} // namespace

// Integers on the left, a fraction among the solutions.
TEST(AbsValueEquationsQuestions, IntegerEquationWithFractionSolution)
{
    MEquation equation(MExpression("abs(3x+1)"), MExpression(4));
    MSolutionSet set;
    ASSERT_TRUE(equation.solve(set, nullptr, 1));
    MSolutionSet expected;
    expected.addSolution(MExpression(1));
    expected.addSolution(MExpression("-5/3"));
    EXPECT_TRUE(solutionSetsEqualByValue(set, expected)) << set.print().data();
    EXPECT_EQ(piecewiseSolutions(MExpression("abs(3x+1)"), 4, 'x').size(), 2);
}

TEST(AbsValueEquationsQuestions, OptionCornersHoldTheirKeys)
{
    QList<Corner> const corners = {
        {"easy", "easy", {}},
        {"medium", "medium", {}},
        {"hard", "hard", {}},
        {"bare", "", {check("IDC_ZERO"), check("IDC_ZEROOUT")}},
        {"bareSpecial", "", {check("IDC_ZERO"), check("IDC_ZEROOUT"), check("IDC_IDENTITYNOSOLUTION")}},
        {"fractionsTwoTwo", "", {check("IDC_FRACTIONS"), check("IDC_TWO"), check("IDC_TWOOUT")}},
        {"decimalsOneOne", "", {check("IDC_DECIMALS"), check("IDC_ONEOUT"), check("IDC_IDENTITYNOSOLUTION")}},
        {"decimalsTwoZero", "", {check("IDC_DECIMALS"), check("IDC_TWO")}},
        {"integersSpecialTwoOut", "", {check("IDC_TWOOUT"), check("IDC_IDENTITYNOSOLUTION"), setValue("numRange", 12)}},
    };
    bool sawOne = false, sawNone = false, sawTwo = false;
    for (Corner const& c : corners) {
        QuestionRunSpec spec;
        spec.className = "MAbsValueEquationsGenerator";
        spec.count = 15;
        spec.seed = 5;
        spec.format = "mc";
        spec.preset = c.preset;
        spec.requests = c.requests;
        QuestionRun const run = runQuestions(spec);
        QString const where = QStringLiteral("%1: %2").arg(c.name, questionDumpCommand(spec));
        ASSERT_TRUE(run.ok()) << qPrintable(run.error);
        auto const* set = static_cast<MAbsValueEquationsGenerator const*>(run.set.get());
        ASSERT_EQ(run.questions.size(), spec.count) << qPrintable(where);
        QSet<QString> texts;
        for (int i = 0; i < run.questions.size(); ++i) {
            MExpQuestion* q = run.question(i);
            checkAbsQuestion(q, set->m_record, where + QStringLiteral(" #%1").arg(i));
            EXPECT_EQ(q->label, CString("Solve: "));
            texts.insert(run.questions[i].question.text);
            MSolutionSet const* key = payload<MSolutionSet>(q->choices[q->answerIndex][0], MMathObject::SolutionSet);
            if (key) {
                sawNone |= key->count() == 0;
                sawOne |= key->count() == 1;
                sawTwo |= key->count() == 2;
            }
        }
        EXPECT_EQ(texts.size(), run.questions.size()) << qPrintable(where);
    }
    EXPECT_TRUE(sawNone && sawOne && sawTwo);
}

// |x| = b at the smallest size has 3 right sides times 9 letters: asked for
// more, the run fills (nearly) those 27 and the framework says the possibilities are
// exhausted.
TEST(AbsValueEquationsQuestions, SmallCornerRunsOutOfPossibilities)
{
    QuestionRunSpec spec;
    spec.className = "MAbsValueEquationsGenerator";
    spec.count = 40;
    spec.seed = 3;
    spec.requests = {setValue("numRange", 0), check("IDC_ZERO"), check("IDC_ZEROOUT")};
    QuestionRun const run = runQuestions(spec);
    ASSERT_TRUE(run.ok()) << qPrintable(run.error);
    QSet<QString> texts;
    for (DumpedQuestion const& q : run.questions)
        texts.insert(q.question.text);
    // The run stops after a streak of duplicates, so it may end a little
    // short of all 27.
    EXPECT_LE(run.questions.size(), 27);
    EXPECT_GE(run.questions.size(), 20);
    EXPECT_EQ(texts.size(), run.questions.size());

    int const savedThreads = g.m_prefs.m_multiThreaded;
    g.m_prefs.m_multiThreaded = 1;
    MAbsValueEquationsGenerator set;
    set.m_record.numberSize = 0;
    set.m_record.numInside = 0;
    set.m_record.numOutside = 0;
    QStringList titles;
    QTimer driver;
    driver.setInterval(5);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || QThread::currentThread()->loopLevel() < 1)
            return;
        if (auto* options = qobject_cast<MAbsValueEquationsOptions*>(modal)) {
            options->accept();
        } else if (auto* failed = qobject_cast<MRegenerateFailedDlg*>(modal)) {
            if (failed->property("seen").toBool())
                return;
            failed->setProperty("seen", true);
            titles.append(failed->windowTitle());
            failed->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
        }
    });
    driver.start();
    int const result = set.queryOptions(0, 0, 30, "Add && Continue");
    driver.stop();
    g.m_prefs.m_multiThreaded = savedThreads;
    EXPECT_EQ(result, 1);
    EXPECT_EQ(titles, QStringList{"Possibilities Exhausted"});
    EXPECT_LE(set.count(), 27);
    EXPECT_GE(set.count(), 20);
}
