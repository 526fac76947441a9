#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>

#include "GeneratorTestSupport.h"
#include "foundation/MException.h"
#include "geometry/elements/MSimpleCircle.h"
#include "geometry/graphs/MGraph.h"
#include "geometry/graphs/MGraphFeature.h"
#include "geometry/graphs/MLineGraph.h"
#include "geometry/shapes/MShape.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "math/objects/MOrderedPair.h"

namespace {

MMathList num(int n)
{
    return MMathList(MMathObject(MExpression(n), 0));
}

MMathList expr(char const* text)
{
    return MMathList(MMathObject(MExpression(text), 0));
}

MShape* circle(double r)
{
    return new MShape(new MSimpleCircle(0, 0, r, "c"), "s");
}

MMathList shapeChoice(double r)
{
    MMathList list;
    list.append(circle(r));
    return list;
}

QByteArray baseRecord(MExpQuestion& q)
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::store);
    q.MQuestion::Serialize(ar);
    ar.Close();
    return bytes;
}

// A question with every attachment, for record tests.
std::unique_ptr<MExpQuestion> fullQuestion()
{
    std::unique_ptr<MExpQuestion> q(makeQuestion(3));
    MGraph graph;
    graph.setSize(-4, 6, -3, 7);
    q->setWorkGraph(graph);
    q->setSupplementaryGraph(MGraph());
    q->setWorkShape(circle(2));
    q->doAlwaysShowWorkShape(1);
    q->setAnswerShape(circle(3));
    q->setMultipleChoiceShape(circle(4));
    q->setSpecialFreeResponseAnswer(num(42));
    q->doShowAnswerWithWorkShape(1);
    q->answerIndex = 2;
    return q;
}

} // namespace

TEST(ExpQuestion, NewQuestionHoldsPlaceholders)
{
    MExpQuestion q;
    EXPECT_TRUE(isPlaceholderChoice(q.question));
    for (MMathList const& c : q.choices)
        EXPECT_TRUE(isPlaceholderChoice(c));
    EXPECT_FALSE(isPlaceholderChoice(num(1)));
    EXPECT_FALSE(isPlaceholderChoice(expr("x")));
    EXPECT_TRUE(q.seemsToOnlySupportFreeResponse());
    EXPECT_FALSE(q.containsError(0));
    EXPECT_FALSE(q.safeSetType(8));   // nothing to choose from
    EXPECT_EQ(q.type, 10);
}

TEST(ExpQuestion, SetChoiceFamilyTests)
{
    MExpQuestion q;
    EXPECT_TRUE(q.setChoice(0, num(7), 1));
    EXPECT_EQ(q.answerIndex, 0);
    EXPECT_FALSE(q.setChoice(5, num(1), 0));
    EXPECT_FALSE(q.setChoice(-1, num(1), 0));
    EXPECT_FALSE(q.setChoice(2, num(7), 0));    // equal to choice 0
    EXPECT_FALSE(q.setChoice4(2, num(7), 0));
    EXPECT_TRUE(isPlaceholderChoice(q.choices[2]));
    EXPECT_TRUE(q.setChoice3(2, num(7), 0));     // no test
    EXPECT_TRUE(q.setChoice(1, num(8), 1));
    EXPECT_EQ(q.answerIndex, 1);
    // Later choices are never compared.
    EXPECT_TRUE(q.setChoice(0, num(8), 0));

    // Two unequal graphs share a signature.
    MGraph empty;
    MGraph withPoint;
    withPoint.addFeature(MGraphPoint(MOrderedPair(MExpression(1), MExpression(2)), 0, 1, 0));
    MExpQuestion s;
    ASSERT_TRUE(s.setChoice2(0, MMathObject(empty), 1));
    EXPECT_FALSE(s.setChoice2(1, MMathObject(withPoint), 0));
    EXPECT_TRUE(s.setChoice(1, MMathObject(withPoint), 0));

    MExpQuestion shapes;
    // Choice 0 is no shape: a shape choice cannot be compared with it.
    EXPECT_FALSE(shapes.setChoiceWithShape(1, shapeChoice(2), 0));
    EXPECT_FALSE(shapes.setChoiceWithShape(0, num(3), 1));
    EXPECT_TRUE(shapes.setChoiceWithShape(0, shapeChoice(2), 1));
    EXPECT_FALSE(shapes.setChoiceWithShape(1, shapeChoice(2), 0));
    EXPECT_TRUE(shapes.setChoiceWithShape(1, shapeChoice(3), 0));
}

TEST(ExpQuestion, FewerChoicesKeepTheAnswerShown)
{
    auto values = [](MExpQuestion const& q) {
        QList<double> v;
        for (MMathList const& c : q.choices) {
            double d = 0;
            c.getIfJustOneExpression()->asDecimal(d, 0, 0.0);
            v.append(d);
        }
        std::sort(v.begin(), v.end());
        return v;
    };
    for (int trial = 0; trial < 30; ++trial) {
        std::unique_ptr<MExpQuestion> q(makeQuestion(2));
        q->setNumChoices(5);
        q->setChoice3(4, num(99), 1);
        ASSERT_EQ(q->answerIndex, 4);
        QList<double> const before = values(*q);
        EXPECT_EQ(q->setNumChoices(3), 3);
        EXPECT_LT(q->answerIndex, 3);
        MMathList answer;
        ASSERT_TRUE(q->getAnswer(answer));
        EXPECT_TRUE(answer == num(99));
        EXPECT_EQ(values(*q), before);   // moved, none lost
    }
    MExpQuestion q;
    EXPECT_EQ(q.setNumChoices(6), 0);
    EXPECT_EQ(q.numChoices, 4);
}

TEST(ExpQuestion, ScrambleWithThePreferenceAlwaysMovesTheAnswer)
{
    PreferencesGuard guard;
    g.m_prefs.m_scramble = 1;
    for (int n : {2, 3, 5}) {
        std::unique_ptr<MExpQuestion> q(makeQuestion(4));
        q->setNumChoices(n);
        q->answerIndex = 1;
        q->choiceIsNoneOfThese = 1;   // follows the choice it replaced
        for (int trial = 0; trial < 20; ++trial) {
            int const before = q->answerIndex;
            MMathList answer;
            q->getAnswer(answer);
            q->scrambleChoices(0);
            EXPECT_NE(q->answerIndex, before);
            EXPECT_EQ(q->choiceIsNoneOfThese, q->answerIndex);
            MMathList now;
            q->getAnswer(now);
            EXPECT_TRUE(now == answer);
        }
        // Hidden choices keep their places.
        if (n < 5)
            EXPECT_TRUE(q->choices[4] == num(44));
    }
}

TEST(ExpQuestion, ScrambleOfAHiddenAnswerEnds)
{
    PreferencesGuard guard;
    g.m_prefs.m_scramble = 1;
    std::unique_ptr<MExpQuestion> q(makeQuestion(5));
    q->setChoice3(4, num(77), 1);   // the answer sits past the choices shown
    q->scrambleChoices(0);
    EXPECT_EQ(q->answerIndex, 4);
}

TEST(ExpQuestion, EquivalentChoicesCompareByValue)
{
    std::unique_ptr<MExpQuestion> q(makeQuestion(1));
    EXPECT_FALSE(q->hasEquivalentChoices(-1));
    q->setChoice3(3, expr("1/2"), 0);
    q->setChoice3(4, MMathList(MMathObject(MExpression(0.5), 0)), 0);
    EXPECT_TRUE(q->hasEquivalentChoices(-1));
    EXPECT_TRUE(q->containsError(0));
    EXPECT_FALSE(q->containsError(1));
    EXPECT_FALSE(q->hasEquivalentChoices(4));   // choice 4 left out
    EXPECT_TRUE(q->hasEquivalentChoices(1));
    EXPECT_FALSE(q->hasEquivalentChoices(0));

    // A choice that holds no answer compares as the number 0.
    MExpQuestion p;
    p.setChoice(0, num(0), 1);
    p.setChoice(1, num(1), 0);
    EXPECT_TRUE(p.hasEquivalentChoices(-1));
    // Choices that are no single expression are skipped.
    MExpQuestion t;
    t.setChoice(0, MMathObject("half"), 1);
    t.setChoice(1, MMathObject("one half"), 0);
    t.setChoice(2, num(2), 0);
    t.setChoice(3, num(3), 0);
    t.setChoice(4, num(4), 0);
    EXPECT_FALSE(t.hasEquivalentChoices(-1));
}

TEST(ExpQuestion, FreeResponseOnlyWhenAtMostTheAnswerWasSet)
{
    MExpQuestion q;
    q.setChoice(0, num(5), 1);
    EXPECT_TRUE(q.seemsToOnlySupportFreeResponse());
    q.setChoice(3, num(6), 0);
    EXPECT_FALSE(q.seemsToOnlySupportFreeResponse());
    q.setMaxNumChoices(3);   // choice 3 no longer counts
    EXPECT_TRUE(q.seemsToOnlySupportFreeResponse());
    q.setMaxNumChoices(2);
    EXPECT_FALSE(q.seemsToOnlySupportFreeResponse());
}

TEST(ExpQuestion, CopiesAreDeepAndLeaveOmitChoices)
{
    std::unique_ptr<MExpQuestion> source = fullQuestion();
    source->omitChoices = true;
    source->location.page = 3;
    MExpQuestion copy(*source);
    EXPECT_FALSE(copy.omitChoices);
    EXPECT_EQ(copy.location.page, 0);
    EXPECT_NE(copy.workGraph, source->workGraph);
    EXPECT_NE(copy.workShape, source->workShape);
    EXPECT_EQ(storeRecord(copy), storeRecord(*source));

    // The show-work-shape flag travels only with a work shape.
    MExpQuestion bare;
    bare.doAlwaysShowWorkShape(1);
    MExpQuestion bareCopy(bare);
    EXPECT_EQ(bareCopy.alwaysShowWorkShape, 0);

    MExpQuestion& same = copy;
    copy = same;   // self-assignment keeps everything
    EXPECT_EQ(storeRecord(copy), storeRecord(*source));
    copy = bare;
    EXPECT_EQ(copy.workGraph, nullptr);
    EXPECT_EQ(copy.workShape, nullptr);
}

TEST(ExpQuestion, GraphsReplaceEachOther)
{
    MExpQuestion q;
    q.setWorkGraph(MGraph());
    q.setWorkLineGraph(MLineGraph());
    EXPECT_EQ(q.workGraph, nullptr);
    ASSERT_NE(q.workLineGraph, nullptr);
    q.setWorkGraph(MGraph());
    EXPECT_EQ(q.workLineGraph, nullptr);

    q.setChoice(0, MMathObject(MGraph()), 1);
    q.setChoice(1, num(1), 0);
    EXPECT_TRUE(q.ansHasGraph());
    EXPECT_EQ(q.getAnsGraphIndex(), 0);
    EXPECT_FALSE(q.ansHasLineGraph());
    MMathList two = num(1);
    two.append(MMathObject(MLineGraph()));
    q.setChoice(2, two, 1);
    EXPECT_EQ(q.getAnsLineGraphIndex(), 1);
    EXPECT_EQ(q.getAnsGraphIndex(), -1);
    EXPECT_FALSE(q.canManualEdit());   // a work graph
}

TEST(ExpQuestion, ManualEditTexts)
{
    std::unique_ptr<MExpQuestion> q(makeQuestion(2));
    EXPECT_TRUE(q->canManualEdit());
    EXPECT_EQ(q->getManualEditFormatChoice(5), "Internal error 75");
    EXPECT_EQ(q->getManualEditFormatChoice(-1), "Internal error 75");
    q->setMaxNumChoices(3);
    EXPECT_EQ(q->getManualEditFormatChoice(3), "");
    EXPECT_FALSE(q->getManualEditFormatChoice(2).IsEmpty());
    q->setWorkShape(circle(1));
    EXPECT_FALSE(q->canManualEdit());
}

TEST(ExpQuestion, RecordVersion4IsByteExact)
{
    std::unique_ptr<MExpQuestion> q = fullQuestion();
    // Written item by item into one archive, as class records are shared.
    QByteArray expected;
    {
        CArchive ar(&expected, CArchive::store);
        q->MQuestion::Serialize(ar);
        ar << 4u << q->question;
        for (MMathList& c : q->choices)
            ar << c;
        ar << 2u;
        ar << 1u;
        q->workGraph->Serialize(ar);
        ar << 0u;   // no number line
        ar << 1u;
        q->supplementaryGraph->Serialize(ar);
        ar << 1u;
        q->workShape->Serialize(ar);
        ar << 1u;   // always show the work shape
        ar << 1u;
        q->answerShape->Serialize(ar);
        ar << 1u;
        q->multipleChoiceShape->Serialize(ar);
        ar << q->specialFreeResponseAnswer;
        ar << 1u;
        ar.Close();
    }
    QByteArray const stored = storeRecord(*q);
    EXPECT_EQ(stored.toHex(' '), expected.toHex(' '));

    std::unique_ptr<MExpQuestion> back(loadRecord<MExpQuestion>(stored));
    EXPECT_EQ(storeRecord(*back), stored);
    EXPECT_EQ(back->workGraph->getXAxisZero(), q->workGraph->getXAxisZero());
    EXPECT_EQ(back->alwaysShowWorkShape, 1);
}

TEST(ExpQuestion, OlderRecordsLoadWhatTheyHold)
{
    std::unique_ptr<MExpQuestion> q = fullQuestion();
    // The record of a version up to the supplementary graph, then more.
    auto record = [&](unsigned version, auto&& more) {
        QByteArray bytes;
        CArchive ar(&bytes, CArchive::store);
        q->MQuestion::Serialize(ar);
        ar << version << q->question;
        for (MMathList& c : q->choices)
            ar << c;
        ar << 2u << 1u;
        q->workGraph->Serialize(ar);
        ar << 0u << 0u;
        more(ar);
        ar.Close();
        return bytes;
    };

    std::unique_ptr<MExpQuestion> v1(loadRecord<MExpQuestion>(record(1, [](CArchive&) {})));
    EXPECT_NE(v1->workGraph, nullptr);
    EXPECT_EQ(v1->supplementaryGraph, nullptr);
    EXPECT_EQ(v1->workShape, nullptr);
    EXPECT_EQ(v1->answerShape, nullptr);
    EXPECT_EQ(v1->multipleChoiceShape, nullptr);
    EXPECT_EQ(v1->specialFreeResponseAnswer.count(), 0);
    EXPECT_EQ(v1->alwaysShowWorkShape, 0);
    EXPECT_EQ(v1->showAnswerWithWorkShape, 0);
    EXPECT_EQ(v1->answerIndex, 2);
    EXPECT_TRUE(v1->choices[4] == q->choices[4]);

    std::unique_ptr<MExpQuestion> two(loadRecord<MExpQuestion>(record(2, [&](CArchive& ar) {
        ar << 1u;
        q->workShape->Serialize(ar);
        ar << 1u << 0u;
    })));
    ASSERT_NE(two->workShape, nullptr);
    EXPECT_EQ(two->workShape->getSignature(), q->workShape->getSignature());
    EXPECT_EQ(two->alwaysShowWorkShape, 1);
    EXPECT_EQ(two->multipleChoiceShape, nullptr);

    std::unique_ptr<MExpQuestion> three(loadRecord<MExpQuestion>(record(3, [&](CArchive& ar) {
        ar << 0u << 0u << 1u;
        q->multipleChoiceShape->Serialize(ar);
        ar << q->specialFreeResponseAnswer;
    })));
    ASSERT_NE(three->multipleChoiceShape, nullptr);
    EXPECT_TRUE(three->specialFreeResponseAnswer == num(42));
    EXPECT_EQ(three->showAnswerWithWorkShape, 0);

    Bytes v5;
    v5.raw(baseRecord(*q)).u32(5);
    EXPECT_THROW(delete loadRecord<MExpQuestion>(v5.data()), MLoadingFutureVersionException);
    // Cut short inside a graph: an archive error, and nothing leaks.
    QByteArray cut = storeRecord(*q);
    cut.chop(int(cut.size()) / 3);
    EXPECT_THROW(delete loadRecord<MExpQuestion>(cut), MArchiveException);
}

TEST(ExpQuestion, QuestionTextCapturesPreferences)
{
    PreferencesGuard guard;
    g.m_prefs.m_units = MUnits::Metric;
    MExpQuestion q;
    q.sizeValid = 1;
    q.setQuestion(num(3));
    EXPECT_EQ(q.preferenceUnits, 1);
    EXPECT_EQ(q.sizeValid, 0);
    EXPECT_TRUE(q.getQuestion() == num(3));
}

TEST(ExpQuestion, DamagedCountsStayInRange)
{
    PreferencesGuard guard;
    g.m_prefs.m_scramble = 1;
    // Counts as a damaged document may hold them.
    for (int bad : {INT_MIN, -3, 0, 9, INT_MAX}) {
        std::unique_ptr<MExpQuestion> q(makeQuestion(6));
        q->maxNumChoices = bad;
        q->numChoices = bad;
        q->answerIndex = bad;
        q->scrambleChoices(0);
        q->hasEquivalentChoices(-1);
        q->seemsToOnlySupportFreeResponse();
        int const k = q->setNumChoices(3);
        EXPECT_GE(k, 2) << bad;
        EXPECT_LE(k, 3) << bad;
        EXPECT_GE(q->answerIndex, 0);
        EXPECT_LT(q->answerIndex, k);
    }
}
