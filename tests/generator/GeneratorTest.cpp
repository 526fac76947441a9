#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "GeneratorTestSupport.h"

namespace {

using Step = ScriptedGenerator::Step;
using Kind = ScriptedGenerator::Kind;

// A set holding good questions with the given ids.
void fill(ScriptedGenerator& set, std::initializer_list<int> ids)
{
    for (int id : ids)
        ASSERT_TRUE(set.addQuestion(makeQuestion(id)));
}

QList<int> numbers(MGenerator const& set)
{
    QList<int> out;
    for (int i = 0; i < set.count(); ++i)
        out.append(set.getQuestion(i)->questionNum);
    return out;
}

QList<int> ids(MGenerator const& set)
{
    QList<int> out;
    for (int i = 0; i < set.count(); ++i)
        out.append(set.getQuestion(i)->id[1]);
    return out;
}

} // namespace

TEST(Generator, SafeGenerateTriesSixTimesAndTitleCasesEveryCall)
{
    ScriptedGenerator set;
    for (int i = 0; i < 10; ++i)
        set.script.append(Step{Kind::EqualChoices, i});
    std::unique_ptr<MQuestion> q(set.safeGenerate());
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(set.calls, 6);
    EXPECT_EQ(q->id[1], 5);   // the sixth, returned untested
    EXPECT_TRUE(q->containsError(0));
    for (int i = 1; i < set.descriptionAtCall.size(); ++i)
        EXPECT_EQ(set.descriptionAtCall[i], "Scripted Questions of the x-coordinate");
    EXPECT_EQ(set.description, "Scripted Questions of the x-coordinate");
    EXPECT_FALSE(set.addQuestion(q.get()));
    EXPECT_EQ(set.count(), 0);
}

TEST(Generator, SafeGeneratePassesNullOn)
{
    struct Case
    {
        QList<Step> script;
        int calls;
        bool made;
    };
    Case const cases[] = {
        {{{Kind::Null, 1}}, 1, false},
        {{{Kind::EqualChoices, 1}, {Kind::Null, 2}}, 2, false},
        {{{Kind::EqualChoices, 1}, {Kind::Good, 2}}, 2, true},
        // Without wrong answers a question is free response and no fault.
        {{{Kind::NoWrongAnswers, 1}}, 1, true},
    };
    for (Case const& c : cases) {
        ScriptedGenerator set;
        set.script = c.script;
        std::unique_ptr<MQuestion> q(set.safeGenerate());
        EXPECT_EQ(q != nullptr, c.made);
        EXPECT_EQ(set.calls, c.calls);
        // The description is title-cased even when nothing came back.
        EXPECT_EQ(set.description, "Scripted Questions of the x-coordinate");
        EXPECT_EQ(set.count(), 0);
    }
}

TEST(Generator, NoneOfThesePreference)
{
    PreferencesGuard guard;
    struct Case
    {
        MUseNoneOfThese::Type preference;
        int low, high;   // of 200 questions given a slot
    };
    Case const cases[] = {
        {MUseNoneOfThese::Never, 0, 0},
        {MUseNoneOfThese::Sometimes, 60, 140},
        {MUseNoneOfThese::Always, 200, 200},
    };
    std::srand(11);
    for (Case const& c : cases) {
        g.m_prefs.m_noneOfThese = c.preference;
        ScriptedGenerator set;
        int with = 0;
        for (int i = 0; i < 200; ++i) {
            std::unique_ptr<MQuestion> q(set.safeGenerate());
            with += q->choiceIsNoneOfThese >= 0;
        }
        EXPECT_GE(with, c.low) << c.preference;
        EXPECT_LE(with, c.high) << c.preference;
    }
}

TEST(Generator, AddQuestionRefusesFaultsRepeatsAndExcludedIds)
{
    ScriptedGenerator set;
    set.startNum = 4;
    fill(set, {1, 2});
    EXPECT_EQ(numbers(set), (QList<int>{4, 5}));

    std::unique_ptr<MExpQuestion> repeat(makeQuestion(1));
    repeat->setQuestion(MMathList());   // other text, same identifier
    EXPECT_TRUE(set.isInList(repeat.get()));
    EXPECT_FALSE(set.addQuestion(repeat.get()));

    std::unique_ptr<MExpQuestion> excluded(makeQuestion(9));
    set.addExcludedId(77, 9, 0, 0, 0, 0, 0);
    EXPECT_FALSE(set.addQuestion(excluded.get()));
    set.clearExcludedIds();
    EXPECT_TRUE(set.addQuestion(excluded.release()));

    set.script = {{Kind::EqualChoices, 20}};
    std::unique_ptr<MQuestion> faulty(set.generate());
    EXPECT_FALSE(set.addQuestion(faulty.get()));

    // An unnumbered question keeps its number and is not counted.
    MExpQuestion* loose = makeQuestion(30);
    loose->numbered = 0;
    loose->setQuestionNum(99);
    EXPECT_TRUE(set.addQuestion(loose));
    EXPECT_TRUE(set.addQuestion(makeQuestion(31)));
    EXPECT_EQ(numbers(set), (QList<int>{4, 5, 6, 99, 7}));
    EXPECT_EQ(set.countNumberedQuestions(), 4);
    EXPECT_EQ(set.ownsQuestion(99), loose);
    EXPECT_EQ(set.ownsQuestion(8), nullptr);
}

TEST(Generator, RegenerateLeavesTheSetWhenNoNewQuestionComes)
{
    ScriptedGenerator set;
    fill(set, {1, 2, 3});
    MQuestion* old = set.getQuestion(1);
    set.script = {{Kind::Good, 1}, {Kind::Null, 0}, {Kind::Good, 3}, {Kind::Good, 2},
                  {Kind::Good, 1}, {Kind::Good, 50}};
    EXPECT_EQ(set.regenerate(old), old);
    EXPECT_EQ(set.calls, 5);
    EXPECT_EQ(set.dialogTransfers, 1);
    EXPECT_EQ(ids(set), (QList<int>{1, 2, 3}));

    // A question not in the set is handed back untouched.
    std::unique_ptr<MExpQuestion> stranger(makeQuestion(8));
    EXPECT_EQ(set.regenerate(stranger.get()), stranger.get());
    EXPECT_EQ(set.calls, 5);
}

TEST(Generator, RegeneratedQuestionTakesOverThePlace)
{
    ScriptedGenerator set;
    fill(set, {1, 2, 3});
    MQuestion* old = set.getQuestion(1);
    old->setType(8);
    old->showAnswer = 1;
    old->setSpaceTrailing(700);
    old->setChoiceLetters("VWXYZ");
    old->location = MOutputLocation(3, CPoint(40, -50));
    // A faulty sixth try is refused like a repeat; then a question without
    // wrong answers comes, which cannot take the old multiple-choice type.
    for (int i = 0; i < 6; ++i)
        set.script.append(Step{Kind::EqualChoices, 10 + i});
    set.script.append(Step{Kind::NoWrongAnswers, 60});

    MQuestion* now = set.regenerate(old);
    ASSERT_NE(now, old);
    EXPECT_EQ(set.getQuestion(1), now);
    EXPECT_EQ(now->id[1], 60);
    EXPECT_EQ(now->questionNum, 1);
    EXPECT_EQ(now->showAnswer, 1);
    EXPECT_EQ(now->type, 9);
    EXPECT_EQ(now->spaceTrailing, 700);
    EXPECT_EQ(QByteArray(now->choiceLetters, 5), "VWXYZ");
    EXPECT_EQ(now->location.page, 3);
    EXPECT_EQ(now->location.point, CPoint(40, -50));

    // A question with choices takes the free-response type it replaces.
    set.script = {{Kind::Good, 70}};
    EXPECT_EQ(set.regenerate(now)->type, 9);
}

TEST(Generator, TenLettersGiveOddAndEvenQuestionsTheirHalves)
{
    PreferencesGuard guard;
    g.m_prefs.m_letters = "ABCDEFGHJK";
    ScriptedGenerator set;
    fill(set, {1, 2, 3, 4, 5, 6});
    ASSERT_TRUE(set.setStartNum(1));
    for (int i = 0; i < 6; ++i) {
        MQuestion const* q = set.getQuestion(i);
        EXPECT_EQ(q->questionNum, i + 1);
        EXPECT_EQ(QByteArray(q->choiceLetters, 5), i % 2 == 0 ? "ABCDE" : "FGHJK");
    }
    EXPECT_FALSE(set.setStartNum(0));
    EXPECT_EQ(set.getStartNum(), 1);

    // Too short a preference leaves the letters alone.
    g.m_prefs.m_letters = "AB";
    set.setStartNum(2);
    EXPECT_EQ(QByteArray(set.getQuestion(0)->choiceLetters, 5), "ABCDE");
}

TEST(Generator, TypeOfTheSet)
{
    ScriptedGenerator set;
    EXPECT_EQ(set.getType(), 10);
    fill(set, {1, 2});
    EXPECT_EQ(set.getType(), 8);
    set.setType(9);
    EXPECT_EQ(set.getType(), 9);
    set.setType(10);   // ignored
    EXPECT_EQ(set.getType(), 9);

    set.script = {{Kind::NoWrongAnswers, 3}};
    ASSERT_TRUE(set.addQuestion(set.safeGenerate()));
    set.setType(8);   // the choiceless question stays free response
    EXPECT_EQ(set.getType(), 11);
    EXPECT_TRUE(set.hasQuestionWhichIsFreeResponseOnly());
    EXPECT_FALSE(set.allQuestionsAreFreeResponseOnly());
    EXPECT_FALSE(set.anyQuestionCanChangeToMultipleChoice());

    set.getQuestion(0)->setType(10);
    set.getQuestion(1)->setType(10);
    set.getQuestion(2)->setType(10);
    EXPECT_EQ(set.getType(), 11);   // shared, but not 8 or 9
}

TEST(Generator, ScrambleQuestionsKeepsTheNumbersInOrder)
{
    ScriptedGenerator one;
    fill(one, {1});
    EXPECT_FALSE(one.scrambleQuestions());
    EXPECT_EQ(ids(one), QList<int>{1});

    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::srand(seed);
        ScriptedGenerator set;
        set.startNum = 1;
        MExpQuestion* loose = makeQuestion(10);
        loose->numbered = 0;
        set.questionList.AddTail(loose);
        fill(set, {1, 2, 3, 4});
        set.scrambleQuestions();
        QList<int> numbered;
        for (int i = 0; i < set.count(); ++i) {
            if (set.getQuestion(i)->numbered)
                numbered.append(set.getQuestion(i)->questionNum);
        }
        EXPECT_EQ(numbered, (QList<int>{1, 2, 3, 4})) << seed;
        QList<int> sorted = ids(set);
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (QList<int>{1, 2, 3, 4, 10}));
    }

    // A draw that leaves the order as it was still numbers the numbered
    // questions from the start number.
    auto keepsOrder = [](unsigned seed) {
        std::srand(seed);
        for (int k = 5; k >= 1; --k) {
            if (std::rand() % k != 0)
                return false;
        }
        return true;
    };
    unsigned seed = 1;
    while (!keepsOrder(seed))
        ++seed;
    std::srand(seed);
    ScriptedGenerator set;
    set.startNum = 1;
    MExpQuestion* loose = makeQuestion(10);
    loose->numbered = 0;
    set.questionList.AddTail(loose);
    fill(set, {1, 2, 3, 4});
    EXPECT_FALSE(set.scrambleQuestions());
    EXPECT_EQ(ids(set), (QList<int>{10, 1, 2, 3, 4}));
    EXPECT_EQ(numbers(set).mid(1), (QList<int>{1, 2, 3, 4}));
}

TEST(Generator, ListEditing)
{
    ScriptedGenerator set;
    set.startNum = 1;
    fill(set, {1, 2, 3, 4, 5});
    MQuestion* q1 = set.getQuestion(0);
    MQuestion* q4 = set.getQuestion(3);
    ASSERT_TRUE(set.moveQuestionToNewLocation(q1, q4));
    EXPECT_EQ(ids(set), (QList<int>{2, 3, 4, 1, 5}));
    ASSERT_TRUE(set.moveQuestionToNewLocation(set.getQuestion(4), set.getQuestion(0)));
    EXPECT_EQ(ids(set), (QList<int>{5, 2, 3, 4, 1}));
    // Each question keeps its own number.
    EXPECT_EQ(numbers(set), (QList<int>{5, 2, 3, 4, 1}));

    ASSERT_TRUE(set.swapQuestions(set.getQuestion(0), set.getQuestion(4)));
    EXPECT_EQ(ids(set), (QList<int>{1, 2, 3, 4, 5}));
    std::unique_ptr<MExpQuestion> stranger(makeQuestion(9));
    EXPECT_FALSE(set.swapQuestions(set.getQuestion(0), stranger.get()));
    EXPECT_FALSE(set.moveQuestionToNewLocation(stranger.get(), set.getQuestion(0)));
    EXPECT_FALSE(set.remove(stranger.get()));

    EXPECT_TRUE(set.remove(set.getQuestion(1)));
    EXPECT_EQ(ids(set), (QList<int>{1, 3, 4, 5}));
    EXPECT_EQ(numbers(set), (QList<int>{1, 2, 3, 4}));

    // replaceQuestion refuses a faulty question and one not in the set.
    set.script = {{Kind::EqualChoices, 40}};
    std::unique_ptr<MQuestion> faulty(set.generate());
    EXPECT_FALSE(set.replaceQuestion(set.getQuestion(0), faulty.get()));
    std::unique_ptr<MExpQuestion> fresh(makeQuestion(41));
    EXPECT_FALSE(set.replaceQuestion(stranger.get(), fresh.get()));
    EXPECT_TRUE(set.replaceQuestion(set.getQuestion(0), fresh.release()));
    EXPECT_EQ(ids(set), (QList<int>{41, 3, 4, 5}));

    EXPECT_TRUE(set.removeAndDeleteLastQuestion());
    CObList held;
    set.stealQuestionList(&held);
    EXPECT_EQ(set.count(), 0);
    EXPECT_EQ(held.GetCount(), 3);
    deleteObListElements(&held);
    EXPECT_FALSE(set.removeAndDeleteLastQuestion());
}

TEST(Generator, QuestionOptionsAfterARemake)
{
    ScriptedGenerator old;
    fill(old, {1, 2});
    old.getQuestion(0)->setSpaceTrailing(900);
    old.getQuestion(1)->setSpaceTrailing(100);

    ScriptedGenerator set;
    set.setRevealAns(1);
    set.setSpaceTrailing(333);
    set.script = {{Kind::NoWrongAnswers, 5}};
    ASSERT_TRUE(set.addQuestion(set.safeGenerate()));
    fill(set, {6, 7});
    set.setQuestionOptions(&old.questionList);
    // The choiceless question is not made multiple choice.
    EXPECT_EQ(set.getQuestion(0)->type, 9);
    EXPECT_EQ(set.getQuestion(0)->spaceTrailing, 900);
    EXPECT_EQ(set.getQuestion(1)->type, 8);
    EXPECT_EQ(set.getQuestion(1)->spaceTrailing, 100);
    EXPECT_EQ(set.getQuestion(2)->spaceTrailing, 333);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(set.getQuestion(i)->showAnswer, 1);
}

TEST(Generator, QueriesOverTheQuestions)
{
    ScriptedGenerator empty;
    EXPECT_TRUE(empty.allQuestionsAreOfType(8));
    EXPECT_FALSE(empty.allQuestionsAreFreeResponseOnly());
    EXPECT_EQ(empty.effectivePreferenceForUnits(), 2);
    EXPECT_EQ(empty.effectivePreferenceForVariablePreference(), 0);
    EXPECT_EQ(empty.isUsingChoiceNoneOfThese(), 0);
    EXPECT_EQ(empty.getNumChoices(), 0);
    EXPECT_FALSE(empty.generatesFreeResponseOnly());

    // Units recorded by the questions -> the set's
    struct Case
    {
        QList<int> units;
        int result;
    };
    Case const cases[] = {
        {{1, 1}, 1}, {{2, 2}, 2}, {{1, 0}, 0}, {{1, 2}, 0}, {{2, 7}, 2}, {{7}, 2},
    };
    for (Case const& c : cases) {
        ScriptedGenerator set;
        int id = 1;
        for (int u : c.units) {
            MExpQuestion* q = makeQuestion(id++);
            q->preferenceUnits = u;
            set.addQuestion(q);
        }
        EXPECT_EQ(set.effectivePreferenceForUnits(), c.result) << c.units.first();
    }

    ScriptedGenerator set;
    fill(set, {1, 2});
    EXPECT_EQ(set.isUsingChoiceNoneOfThese(), 0);
    set.getQuestion(0)->choiceIsNoneOfThese = 1;
    EXPECT_EQ(set.isUsingChoiceNoneOfThese(), 1);
    set.getQuestion(1)->choiceIsNoneOfThese = 0;
    EXPECT_EQ(set.isUsingChoiceNoneOfThese(), 2);
    set.getQuestion(1)->preferenceVariablePreference = 1;
    EXPECT_EQ(set.effectivePreferenceForVariablePreference(), 1);
    set.getQuestion(1)->setMaxNumChoices(5);
    set.getQuestion(1)->setNumChoices(5);
    EXPECT_EQ(set.getNumChoices(), 5);
    set.setNumChoices(3);
    EXPECT_EQ(set.getNumChoices(), 3);
}

TEST(Generator, SpacingDirectionsAndHits)
{
    ScriptedGenerator set;
    fill(set, {1, 2});
    set.getQuestion(1)->setSpaceTrailing(100);
    set.increaseSpaceTrailing(-1000);
    EXPECT_EQ(set.m_nSpaceTrailing, 0);
    EXPECT_EQ(set.getQuestion(1)->spaceTrailing, 0);
    set.increaseSpaceTrailing(300);
    EXPECT_EQ(set.getQuestion(0)->spaceTrailing, 300);

    set.directionsLocation = MOutputLocation(1, CPoint(0, 0));
    set.directionsLocation.size = CSize(100, 100);
    set.setDirections("Show your work.");
    EXPECT_EQ(set.p_bUseCustomDirections, 1);
    EXPECT_EQ(set.getActiveDirections(), "Show your work.");
    EXPECT_EQ(set.directionsLocation.page, 0);
    set.setDirections("Simplify.");
    EXPECT_EQ(set.p_bUseCustomDirections, 0);
    EXPECT_TRUE(set.p_strCustomDirections.IsEmpty());
    EXPECT_TRUE(set.hasDirections());

    CRect r;
    set.directionsLocation = MOutputLocation(2, CPoint(10, -10));
    set.directionsLocation.size = CSize(50, 20);
    EXPECT_TRUE(set.didHitDirections(2, CPoint(20, -20), r));
    EXPECT_EQ(r, CRect(10, -10, 60, -30));
    EXPECT_FALSE(set.didHitDirections(1, CPoint(20, -20), r));

    set.getQuestion(1)->location = MOutputLocation(2, CPoint(0, -100));
    set.getQuestion(1)->location.size = CSize(500, 200);
    MQuestion* hit = nullptr;
    EXPECT_TRUE(set.didHitQuestion(2, CPoint(10, -150), r, &hit));
    EXPECT_EQ(hit, set.getQuestion(1));
    EXPECT_FALSE(set.didHitQuestion(2, CPoint(10, -350), r, &hit));
    set.setRevealAns(1);
    EXPECT_EQ(set.getQuestion(0)->showAnswer, 1);
}
