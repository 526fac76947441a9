// The multi-step equations type: its record, its options dialog, and
// seeded sets over the option corners checked by substituting the key back.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QtEndian>

#include <memory>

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
#include "topics/equations-and-inequalities/MMultiStepEquationsGenerator.h"

namespace {

template <class T>
std::unique_ptr<T> loadSet(QByteArray bytes)
{
    auto set = std::make_unique<T>();
    CArchive ar(&bytes, CArchive::load);
    set->Serialize(ar);
    return set;
}

// The type's record is the last n u32 of the archive.
void putU32(QByteArray& bytes, qsizetype at, quint32 v)
{
    qToLittleEndian(v, bytes.data() + at);
}

} // namespace

TEST(MultiStepEquationsRecord, StoresInArchiveOrderAndRestoresBothCopies)
{
    MMultiStepEquationsGenerator set;
    set.m_record = {1, 9, 2, 0, 2, 1, 0};
    QByteArray const bytes = storeSet(set);
    // schema, type, size, side, distributions, both sides, identities, format
    EXPECT_EQ(tailU32(bytes, 8), (QList<quint32>{1, 1, 9, 0, 2, 1, 0, 2}));
    auto loaded = loadSet<MMultiStepEquationsGenerator>(bytes);
    EXPECT_EQ(loaded->m_record, set.m_record);
    ASSERT_TRUE(loaded->dialog());
    EXPECT_EQ(loaded->dialog()->m_record, set.m_record);

    QByteArray future = bytes;
    putU32(future, future.size() - 32, 2);
    EXPECT_THROW(loadSet<MMultiStepEquationsGenerator>(future), MLoadingFutureVersionException);
}

TEST(MultiStepEquationsRecord, LoadBringsOptionsInsideTheDialogsRanges)
{
    MMultiStepEquationsGenerator set;
    QByteArray bytes = storeSet(set);
    quint32 const wild[8] = {1, 7, 14, 3, 0xFFFFFFFF, 9, 5, 3};
    for (int i = 0; i < 8; ++i)
        putU32(bytes, bytes.size() - 32 + 4 * i, wild[i]);
    auto loaded = loadSet<MMultiStepEquationsGenerator>(bytes);
    MMultiStepEquationsRecord const expected{1, 13, 2, 2, 0, 1, 1};
    EXPECT_EQ(loaded->m_record, expected);
    EXPECT_EQ(loaded->dialog()->m_record, expected);
}

TEST(MultiStepEquationsRecord, SetTypeAndRange)
{
    MMultiStepEquationsGenerator set;
    set.setType(10);
    EXPECT_EQ(set.m_record.questionType, 0);
    set.setType(8);
    EXPECT_EQ(set.m_record.questionType, 1);
    EXPECT_EQ(set.dialog()->m_record.questionType, 1);
    set.setType(9);
    EXPECT_EQ(set.dialog()->m_record.questionType, 0);

    struct { int size, r; } const cases[] = {{0, 3}, {5, 8}, {8, 12}, {13, 100}, {14, 13}, {-1, 13}};
    for (auto const& c : cases) {
        set.dialog()->m_record.numberSize = c.size;
        EXPECT_EQ(set.getRange(), c.r) << c.size;
    }
}

TEST(MultiStepEquationsDialog, DefaultsPresetsLabelAndSideRadios)
{
    MMultiStepEquationsGenerator set;
    MMultiStepEquationsOptions* d = set.dialog();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle(), "Solving Multi-Step Equations");
    EXPECT_EQ(d->m_record, MMultiStepEquationsRecord{});
    EXPECT_EQ(d->m_record.range(), 8);
    d->openHeadless();
    d->UpdateData(false);
    d->optionsChanged();
    EXPECT_EQ(d->dvNode("rangeLabel")->text(), QStringLiteral("\u00b18"));
    EXPECT_TRUE(d->dvNode("IDC_EITHER")->isChecked());
    EXPECT_TRUE(d->dvNode("IDC_DISTONCE")->isChecked());
    EXPECT_TRUE(d->dvNode("IDC_IDENTITYNOSOLUTION")->isChecked());

    // Both sides: the side radios go grey but keep their value.
    d->dvNode("IDC_RIGHT")->setChecked(true);
    d->dvNode("IDC_BOTHSIDES")->setChecked(true);
    d->optionsChanged();
    EXPECT_FALSE(d->dvNode("IDC_LEFT")->isEnabled());
    EXPECT_EQ(d->m_record.variableSide, 1);
    EXPECT_EQ(d->m_record.bothSides, 1);
    d->dvNode("IDC_ONESIDE")->setChecked(true);
    d->optionsChanged();
    EXPECT_TRUE(d->dvNode("IDC_LEFT")->isEnabled());
    EXPECT_EQ(d->m_record.variableSide, 1);

    // Presets keep the question type and reset format and side.
    d->m_record.questionType = 1;
    d->m_record.numberFormat = 2;
    d->UpdateData(false);
    d->onHardClicked();
    EXPECT_EQ(d->m_record, (MMultiStepEquationsRecord{1, 8, 0, 2, 2, 1, 1}));
    EXPECT_EQ(d->dvNode("rangeLabel")->text(), QStringLiteral("\u00b112"));
    d->onEasyClicked();
    EXPECT_EQ(d->m_record, (MMultiStepEquationsRecord{1, 3, 0, 2, 0, 0, 0}));
    d->onMediumClicked();
    EXPECT_EQ(d->m_record, (MMultiStepEquationsRecord{1, 5, 0, 2, 1, 1, 1}));

    // Slider ends.
    d->dvNode("numRange")->setValueF(13);
    d->optionsChanged();
    EXPECT_EQ(d->dvNode("rangeLabel")->text(), QStringLiteral("\u00b1100"));
    d->dvNode("numRange")->setValueF(0);
    d->optionsChanged();
    EXPECT_EQ(d->m_record.range(), 3);
}

TEST(EquationQuestionParts, SolutionSetsCompareByValue)
{
    auto set = [](std::initializer_list<char const*> values, int meaning = MSolutionSet::Listed) {
        MSolutionSet s;
        for (char const* v : values)
            s.addSolution(MExpression(v));
        s.setMeaning(meaning);
        return s;
    };
    EXPECT_TRUE(solutionSetsEqualByValue(set({"1/2"}), set({"0.5"})));
    EXPECT_TRUE(solutionSetsEqualByValue(set({"3", "-5/3"}), set({"-5/3", "3"})));
    EXPECT_FALSE(solutionSetsEqualByValue(set({"1/2"}), set({"0.51"})));
    EXPECT_FALSE(solutionSetsEqualByValue(set({}), set({}, MSolutionSet::AllReals)));
    EXPECT_FALSE(solutionSetsEqualByValue(set({"1"}), set({"1", "2"})));
}

namespace {

template <class T>
T const* payload(MMathObject const* o, int kind)
{
    return o && o->getKind() == kind ? static_cast<T const*>(o->getObject()) : nullptr;
}

struct Corner
{
    char const* name;
    char const* preset;
    QJsonArray requests;
};

// The key solves the printed equation and nothing else does; no choice
// equals the key.
void checkQuestion(MExpQuestion* q, MMultiStepEquationsRecord const& r, QString const& where)
{
    MEquation const* eq = q->question.count() == 1 ? payload<MEquation>(q->question[0], MMathObject::Equation) : nullptr;
    ASSERT_TRUE(eq) << qPrintable(where);
    MEquation equation(*eq);
    MSolutionSet mine;
    ASSERT_TRUE(equation.solve(mine, nullptr, 1)) << qPrintable(where);
    MSolutionSet const* key = payload<MSolutionSet>(q->choices[q->answerIndex][0], MMathObject::SolutionSet);
    ASSERT_TRUE(key) << qPrintable(where);
    EXPECT_TRUE(solutionSetsEqualByValue(mine, *key)) << qPrintable(where);
    if (!r.includeIdentities)
        EXPECT_EQ(key->getMeaning() == MSolutionSet::Listed && key->count() == 1, true) << qPrintable(where);
    if (key->getMeaning() == MSolutionSet::Listed && key->count() == 1) {
        MExpression x;
        key->getNumber(0, x);
        double value = 0;
        ASSERT_TRUE(x.asDecimal(value, 'x', 0));
        double l = 0, rr = 0;
        char const v = (equation.m_Left - equation.m_Right).getVarSafe('x');
        ASSERT_TRUE(equation.m_Left.evaluateAt(value, l, v) && equation.m_Right.evaluateAt(value, rr, v))
            << qPrintable(where);
        EXPECT_TRUE(areEqual(l, rr)) << qPrintable(where) << " " << l << " " << rr;
        if (r.numberFormat == 2)
            EXPECT_LE(key->maxNumDecimalPlaces(), 3) << qPrintable(where);
        // The variable stands on the asked side.
        if (!r.bothSides && r.variableSide < 2) {
            bool const leftHasVar = equation.m_Left.getVarSafe(0) == v;
            EXPECT_EQ(leftHasVar, r.variableSide == 0) << qPrintable(where);
        }
    }
    if (r.numberFormat == 2)
        EXPECT_LE(equation.maxNumDecimalPlaces(), 3) << qPrintable(where);
    for (int i = 0; i < 5; ++i) {
        if (i == q->answerIndex)
            continue;
        MSolutionSet const* c = payload<MSolutionSet>(q->choices[i][0], MMathObject::SolutionSet);
        ASSERT_TRUE(c) << qPrintable(where);
        EXPECT_FALSE(solutionSetsEqualByValue(*c, *key)) << qPrintable(where) << " choice " << i;
        if (r.numberFormat == 0 && r.numberSize == 5 && c->count() == 1) {
            MExpression x;
            c->getNumber(0, x);
            double value = 0;
            ASSERT_TRUE(x.asDecimal(value, 'x', 0));
            EXPECT_TRUE(value >= -16 && value <= 16) << value;
        }
    }
}

} // namespace

TEST(MultiStepEquationsQuestions, OptionCornersHoldTheirKeys)
{
    QList<Corner> corners = {
        {"easy", "easy", {}},
        {"medium", "medium", {}},
        {"hard", "hard", {}},
        {"fractionsTwoDistBoth", "hard", {check("IDC_FRACTIONS")}},
        {"decimalsOnceLeft", "", {check("IDC_DECIMALS"), check("IDC_LEFT")}},
        {"decimalsTwiceBoth", "hard", {check("IDC_DECIMALS")}},
        {"integersNoneRightNoSpecial", "", {check("IDC_RIGHT"), check("IDC_NODIST"), check("IDC_IDENTITYNOSOLUTION", false)}},
        {"fractionsTwiceOneSide", "", {check("IDC_FRACTIONS"), check("IDC_DISTTWO")}},
        {"bigIntegersBoth", "", {setValue("numRange", 12), check("IDC_BOTHSIDES")}},
    };
    for (Corner const& c : corners) {
        QuestionRunSpec spec;
        spec.className = "MMultiStepEquationsGenerator";
        spec.count = 12;
        spec.seed = 7;
        spec.format = "mc";
        spec.preset = c.preset;
        spec.requests = c.requests;
        QuestionRun const run = runQuestions(spec);
        QString const where = QStringLiteral("%1: %2").arg(c.name, questionDumpCommand(spec));
        ASSERT_TRUE(run.ok()) << qPrintable(run.error);
        auto const* set = static_cast<MMultiStepEquationsGenerator const*>(run.set.get());
        MMultiStepEquationsRecord const r = set->m_record;
        ASSERT_EQ(run.questions.size(), spec.count) << qPrintable(where);
        QSet<QString> texts;
        for (int i = 0; i < run.questions.size(); ++i) {
            checkQuestion(run.question(i), r, where + QStringLiteral(" #%1").arg(i));
            texts.insert(run.questions[i].question.text);
            EXPECT_EQ(run.question(i)->label, CString("Solve: "));
        }
        EXPECT_EQ(texts.size(), run.questions.size()) << qPrintable(where);
        EXPECT_EQ(set->directions, CString("Solve each equation."));
        char const* const kind[] = {"Integers", "Fractions", "Decimals"};
        delete run.set->generate();
        EXPECT_EQ(QString(set->description.data()).toStdString(),
                  QStringLiteral("Solving Multi-Step Equations Containing %1").arg(kind[r.numberFormat]).toStdString());
    }
}

// A hundred questions of the smallest corner: no two print the same
// equation, since identifiers come from the printed question.
TEST(MultiStepEquationsQuestions, HundredQuestionsPrintDistinctEquations)
{
    QuestionRunSpec spec;
    spec.className = "MMultiStepEquationsGenerator";
    spec.count = 100;
    spec.seed = 11;
    spec.requests = {setValue("numRange", 0), check("IDC_NODIST"), check("IDC_IDENTITYNOSOLUTION", false),
                     check("IDC_LEFT")};
    QuestionRun const run = runQuestions(spec);
    ASSERT_TRUE(run.ok()) << qPrintable(run.error);
    ASSERT_EQ(run.questions.size(), 100) << qPrintable(questionDumpCommand(spec));
    QSet<QString> texts;
    for (DumpedQuestion const& q : run.questions)
        texts.insert(q.question.text);
    EXPECT_EQ(texts.size(), 100);
}
