// Fitting a document to the paper: the space after questions (queries,
// saving and restoring, stretching to a wanted length, spreading a page)
// and scaling the number of questions among the sets.
#include <gtest/gtest.h>

#include <functional>

#include "DocumentTestSupport.h"
#include "SetTestSupport.h"
#include "common/ModalAnswer.h"
#include "generator/MQuestion.h"
#include "ui/dialogs/MQueryLengthDlg.h"

namespace {

class LengthTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        doc.init();
        RunTestGenerator::record().reset();
        RunTestGenerator::record().nextId = 1000;
    }

    // Sets of the given sizes, identifiers counting up from 1.
    void addSets(QList<int> const& sizes)
    {
        int next = 1;
        for (int size : sizes) {
            QList<int> ids;
            for (int i = 0; i < size; ++i)
                ids.append(next++);
            addSet(doc, ids);
        }
    }

    QList<int> counts() const
    {
        QList<int> out;
        for (MGenerator* set : setsOf(doc))
            out.append(set->count());
        return out;
    }

    MDocument::LayoutPass pass() { return std::ref(layout); }

    DefaultPreferences prefs;
    MDocument doc;
    StackedLayout layout{doc};
};

} // namespace

TEST_F(LengthTest, SharedSpaceIsMinusOneWithoutQuestionsOrWhenTheyDiffer)
{
    EXPECT_EQ(doc.getAllSpaceTrailing(), -1);
    addSets({2, 1});
    doc.setAllSpaceTrailing(480);
    EXPECT_EQ(doc.getAllSpaceTrailing(), 480);
    doc.getQuestion(2)->setSpaceTrailing(500);
    EXPECT_EQ(doc.getAllSpaceTrailing(), -1);

    doc.increaseAllSpaceTrailing(-490);
    EXPECT_EQ(doc.saveSpaceTrailing(), (QList<int>{0, 10, 0}));
    EXPECT_EQ(setsOf(doc)[0]->m_nSpaceTrailing, 0);
}

TEST_F(LengthTest, RestoringASpacingListLeavesQuestionsPastItsEndAndTheSetsAlone)
{
    addSets({2, 1});
    doc.setAllSpaceTrailing(300);
    doc.restoreSpaceTrailing({10, 20});
    EXPECT_EQ(doc.saveSpaceTrailing(), (QList<int>{10, 20, 300}));
    EXPECT_EQ(setsOf(doc)[0]->m_nSpaceTrailing, 300);
}

TEST_F(LengthTest, ShortestLengthLeavesEachQuestionsSpaceAsItWas)
{
    addSets({12, 12});
    doc.setAllSpaceTrailing(480);
    doc.getQuestion(5)->setSpaceTrailing(900);
    QList<int> const before = doc.saveSpaceTrailing();
    double const spaced = layout();

    double const shortest = doc.computeMinLength(pass());

    EXPECT_EQ(doc.saveSpaceTrailing(), before);
    EXPECT_LT(shortest, spaced);
    doc.setAllSpaceTrailing(0);
    EXPECT_DOUBLE_EQ(shortest, layout());
}

TEST_F(LengthTest, WantedLengthBelowTheShortestLeavesNoSpace)
{
    addSets({12, 8});
    doc.setAllSpaceTrailing(480);
    EXPECT_TRUE(doc.modifyLength(0.5, false, pass()));
    EXPECT_EQ(doc.getAllSpaceTrailing(), 0);
}

// Asked, the user keeps the shortest layout (No), rounds up (Yes) or
// changes nothing (Cancel).
TEST_F(LengthTest, WantedLengthBelowTheShortestAsksTheUser)
{
    addSets({12, 8});
    struct Case
    {
        int answer;
        bool result;
    };
    for (Case c : {Case{MQueryLengthDlg::KeepShortest, true}, Case{MQueryLengthDlg::RoundUp, true},
                   Case{0, false}}) {
        SCOPED_TRACE(c.answer);
        doc.setAllSpaceTrailing(480);
        double const shortest = doc.computeMinLength(pass());
        bool result = false;
        EXPECT_TRUE(answerModal([&] { result = doc.modifyLength(0.5, true, pass()); },
                                [&](QDialog* d) { d->done(c.answer); }));
        EXPECT_EQ(result, c.result);
        if (c.answer == MQueryLengthDlg::KeepShortest)
            EXPECT_EQ(doc.getAllSpaceTrailing(), 0);
        else if (c.answer == MQueryLengthDlg::RoundUp)
            EXPECT_NEAR(layout(), roundedUpPageCount(shortest), 0.05);
        else
            EXPECT_EQ(doc.getAllSpaceTrailing(), 480);
    }
}

TEST_F(LengthTest, TwoAndAHalfPagesFillTwoPagesAndHalfOfTheThird)
{
    addSets({12, 8});
    CRect const printable = doc.getUsablePageRect();
    int const height = doc.getUsablePageSize().cy;

    EXPECT_TRUE(doc.modifyLength(2.5, false, pass()));

    double const length = layout();
    EXPECT_NEAR(length, 2.5, 0.02);
    // Each page reaches down to its target, give or take a step per question.
    int const fullTarget = printable.bottom + 74;
    int const halfTarget = printable.bottom + height / 2;
    EXPECT_NEAR(layout.lowestBottomOn(1), fullTarget, 20);
    EXPECT_NEAR(layout.lowestBottomOn(2), fullTarget, 20);
    EXPECT_NEAR(layout.lowestBottomOn(3), halfTarget, 20);
}

TEST_F(LengthTest, SpreadingChangesNothingWithoutQuestionsOnThePageOrWithoutRoom)
{
    addSets({5});
    doc.setAllSpaceTrailing(100);
    layout();
    int const passes = layout.passes;

    doc.respaceWithinPage(2, 1.0, pass());
    EXPECT_EQ(doc.getAllSpaceTrailing(), 100);

    // Room for fewer twips than there are questions: no whole step to share.
    CRect const printable = doc.getUsablePageRect();
    int const reserve = layout.lowestBottomOn(1) - printable.bottom - 4;
    double const fraction = 1.0 - double(reserve) / doc.getUsablePageSize().cy;
    doc.respaceWithinPage(1, fraction, pass());
    EXPECT_EQ(doc.getAllSpaceTrailing(), 100);
    EXPECT_EQ(layout.passes, passes);
}

TEST_F(LengthTest, SpreadingEveryPageFillsEachToItsBottom)
{
    addSets({20});
    doc.setAllSpaceTrailing(0);
    CRect const printable = doc.getUsablePageRect();

    doc.respaceWithinEachPage(0, pass());

    EXPECT_NEAR(layout.lowestBottomOn(1), printable.bottom + 74, 20);
    EXPECT_NEAR(layout.lowestBottomOn(2), printable.bottom + 74, 20);
}

TEST_F(LengthTest, ScalingSharesTheChangeInProportionAndTheFirstSetWinsTies)
{
    struct Case
    {
        int total;
        QList<int> sizes;
    };
    for (Case const& c : {Case{30, {12, 12, 6}}, Case{26, {11, 10, 5}}, Case{13, {5, 5, 3}}}) {
        SCOPED_TRACE(c.total);
        doc.removeAll();
        addSets({10, 10, 5});
        MessageBoxAnswerer answerer(QMessageBox::Ok);

        EXPECT_TRUE(doc.scaleNumQuestions(c.total));

        EXPECT_EQ(counts(), c.sizes);
        EXPECT_TRUE(answerer.seen.isEmpty());
        // Every set was made again.
        for (MGenerator* set : setsOf(doc))
            EXPECT_GE(set->getQuestion(0)->id[1], 1000);
    }
}

TEST_F(LengthTest, ScalingToTheCurrentTotalOrOutOfRangeChangesNothing)
{
    struct Case
    {
        int total;
        char const* title;
        char const* text;
    };
    QList<Case> const cases = {
        {25, nullptr, nullptr},
        {2, "Quantity Too Low",
         "The minimum number of questions that you can scale to is 3.\nShorten the assignment "
         "by deleting some question sets and then try again."},
        {301, "Quantity Too High",
         "You can only scale the number of questions into the range 3 to 300.\nCustom questions "
         "cannot be duplicated.\nQuestion sets from other programs can only be shortened."},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.total);
        doc.removeAll();
        addSets({10, 10, 5});
        QList<QList<int>> const before = idsBySet(doc);
        MessageBoxAnswerer answerer(QMessageBox::Ok);

        EXPECT_FALSE(doc.scaleNumQuestions(c.total));

        EXPECT_EQ(idsBySet(doc), before);
        if (!c.title) {
            EXPECT_TRUE(answerer.seen.isEmpty());
            continue;
        }
        ASSERT_EQ(answerer.seen.size(), 1);
        EXPECT_EQ(answerer.seen[0].title, c.title);
        EXPECT_EQ(answerer.seen[0].text, c.text);
    }
    doc.removeAll();
    EXPECT_FALSE(doc.scaleNumQuestions(5));
}

TEST_F(LengthTest, TypedInSetsKeepTheirSize)
{
    addSets({10});
    addCustomSet(doc, {1, 2});
    int current = 0, minimum = 0, maximum = 0;
    doc.initScaleSizes(current, minimum, maximum);
    EXPECT_EQ(current, 12);
    EXPECT_EQ(minimum, 2);
    EXPECT_EQ(maximum, 101);

    EXPECT_TRUE(doc.scaleNumQuestions(22));

    EXPECT_EQ(counts(), (QList<int>{20, 2}));
}

// Sets that hold no questions yet share the wanted total evenly.
TEST_F(LengthTest, ScalingEmptySetsSharesTheTotal)
{
    addSets({0, 0});
    EXPECT_TRUE(doc.scaleNumQuestions(5));
    EXPECT_EQ(counts(), (QList<int>{3, 2}));
}

// Questions of a read-only set cannot be made again: it only shrinks, from
// its end.
TEST_F(LengthTest, ReadOnlySetsOnlyLoseTheirLastQuestions)
{
    addSets({8});
    addReadOnlySet(doc, {101, 102, 103, 104, 105, 106, 107, 108});
    int current = 0, minimum = 0, maximum = 0;
    doc.initScaleSizes(current, minimum, maximum);
    EXPECT_EQ(maximum, 108);

    EXPECT_TRUE(doc.scaleNumQuestions(24));
    EXPECT_EQ(counts(), (QList<int>{16, 8}));
    EXPECT_EQ(idsBySet(doc)[1], (QList<int>{101, 102, 103, 104, 105, 106, 107, 108}));

    EXPECT_TRUE(doc.scaleNumQuestions(8));
    EXPECT_EQ(counts(), (QList<int>{5, 3}));
    EXPECT_EQ(idsBySet(doc)[1], (QList<int>{101, 102, 103}));
}
