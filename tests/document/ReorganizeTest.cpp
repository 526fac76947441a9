// Reorganising a document's question sets: numbering, directions shared by
// neighbouring sets, grouping, shuffles within and across sets and bringing
// split sets back together, the question type, and regenerating.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSet>
#include <QTimer>

#include <algorithm>

#include "DocumentTestSupport.h"
#include "SetTestSupport.h"
#include "generator/MQuestion.h"
#include "ui/dialogs/MRegenerateFailedDlg.h"

namespace {

class ReorganizeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        doc.init();
        RunTestGenerator::record().reset();
        RunTestGenerator::record().nextId = 1000;
    }

    DefaultPreferences prefs;
    MDocument doc;
};

QList<CString> activeDirections(MDocument const& doc)
{
    QList<CString> out;
    for (MGenerator* set : setsOf(doc))
        out.append(set->getActiveDirections());
    return out;
}

QList<int> sorted(QList<int> list)
{
    std::sort(list.begin(), list.end());
    return list;
}

QList<int> flat(QList<QList<int>> const& bySet)
{
    QList<int> out;
    for (auto const& ids : bySet)
        out.append(ids);
    return out;
}

} // namespace

TEST_F(ReorganizeTest, RenumberCountsOnlyNumberedQuestionsFromTheStartNumber)
{
    addSet(doc, {1, 2});
    addSet(doc, {3, 4, 5});
    addSet(doc, {});
    addSet(doc, {6});
    setsOf(doc)[1]->getQuestion(1)->numbered = 0;
    doc.startNum = 7;

    doc.renumberGenerators();

    QList<int> const starts = {setsOf(doc)[0]->getStartNum(), setsOf(doc)[1]->getStartNum(),
                               setsOf(doc)[3]->getStartNum()};
    EXPECT_EQ(starts, (QList<int>{7, 9, 11}));
    QList<int> numbers = numbersOf(doc);
    numbers.removeAt(3);   // the unnumbered question
    EXPECT_EQ(numbers, (QList<int>{7, 8, 9, 10, 11}));
}

TEST_F(ReorganizeTest, LookupsFindTheOwnerAndTheNumberedQuestion)
{
    addSet(doc, {1, 2});
    MGenerator* second = addSet(doc, {3});
    doc.renumberGenerators();

    MQuestion* third = doc.getQuestion(3);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->id[1], 3);
    EXPECT_EQ(doc.getGeneratorFor(third), second);
    EXPECT_EQ(doc.getQuestion(4), nullptr);
    MQuestion* stranger = makeRunTestQuestion(9);
    EXPECT_EQ(doc.getGeneratorFor(stranger), nullptr);
    delete stranger;
}

// Sets A, B, C, E, D: B and C share A's directions, E has its own, and D
// has A's again after E.
TEST_F(ReorganizeTest, ChangedDirectionsReachOnlyTheSharingRunRightAfterTheSet)
{
    struct Case
    {
        char const* name;
        QMessageBox::StandardButton answer;
        bool dontAsk;
        int questionsAsked;
        QList<CString> after;
    };
    QList<Case> const cases = {
        {"yes", QMessageBox::Yes, false, 1, {"New", "New", "New", "Other", "Old"}},
        {"no", QMessageBox::No, false, 1, {"New", "Old", "Old", "Other", "Old"}},
        {"without asking", QMessageBox::No, true, 0, {"New", "New", "New", "Other", "Old"}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        doc.removeAll();
        MGenerator* a = addSet(doc, {1}, "Old");
        addSet(doc, {2}, "Old");
        addSet(doc, {3}, "Old");
        addSet(doc, {4}, "Other");
        addSet(doc, {5}, "Old");
        MessageBoxAnswerer answerer(c.answer);

        EXPECT_TRUE(doc.changeGeneratorDirections(a, "Old", "New", c.dontAsk));

        EXPECT_EQ(activeDirections(doc), c.after);
        ASSERT_EQ(answerer.seen.size(), c.questionsAsked);
        if (c.questionsAsked > 0) {
            EXPECT_EQ(answerer.seen[0].title, "Shared Directions");
            EXPECT_EQ(answerer.seen[0].text,
                      "Do you also want to change the directions for the question sets after "
                      "this one that have been sharing its directions?");
        }
    }
}

TEST_F(ReorganizeTest, DirectionsChangeNothingForEqualTextsOrASetOutsideTheDocument)
{
    MGenerator* a = addSet(doc, {1}, "Old");
    addSet(doc, {2}, "Old");
    RunTestGenerator outside;
    outside.directions = "Old";
    MessageBoxAnswerer answerer(QMessageBox::Yes);

    EXPECT_FALSE(doc.changeGeneratorDirections(a, "Old", "Old", false));
    EXPECT_FALSE(doc.changeGeneratorDirections(&outside, "Old", "New", false));

    EXPECT_EQ(activeDirections(doc), (QList<CString>{"Old", "Old"}));
    EXPECT_EQ(outside.getActiveDirections(), "Old");
    EXPECT_TRUE(answerer.seen.isEmpty());
}

TEST_F(ReorganizeTest, OrganizeGroupsByStandardDirectionsInOrderOfFirstAppearance)
{
    MGenerator* x1 = addSet(doc, {1}, "X");
    MGenerator* y1 = addSet(doc, {2}, "Y");
    MGenerator* x2 = addSet(doc, {3}, "X");
    MGenerator* z = addSet(doc, {4}, "Z");
    MGenerator* y2 = addSet(doc, {5}, "Y");
    // Reworded by hand, still the same kind of set.
    x2->setDirections("Reworded");

    doc.organizeGenerators();

    EXPECT_EQ(setsOf(doc), (QList<MGenerator*>{x1, x2, y1, y2, z}));
}

TEST_F(ReorganizeTest, RegroupGathersEqualActiveDirectionsBehindTheFirstAndTellsWhetherAnySetMoved)
{
    MGenerator* x1 = addSet(doc, {1}, "X");
    MGenerator* x2 = addSet(doc, {2}, "X");
    MGenerator* y = addSet(doc, {3}, "Y");
    EXPECT_FALSE(doc.regroupByDirections());
    EXPECT_EQ(setsOf(doc), (QList<MGenerator*>{x1, x2, y}));

    doc.removeAll();
    x1 = addSet(doc, {1}, "X");
    y = addSet(doc, {2}, "Y");
    x2 = addSet(doc, {3}, "X");
    MGenerator* y2 = addSet(doc, {4}, "Y");
    EXPECT_TRUE(doc.regroupByDirections());
    EXPECT_EQ(setsOf(doc), (QList<MGenerator*>{x1, x2, y, y2}));
    EXPECT_EQ(numbersOf(doc), (QList<int>{1, 2, 3, 4}));
}

TEST_F(ReorganizeTest, ShuffleWithinSetsLeavesSingleQuestionSetsAndRenumbers)
{
    addSet(doc, {1});
    seedAll(5);
    EXPECT_FALSE(doc.scrambleQuestionsWithinSet());

    addSet(doc, {2, 3, 4, 5, 6});
    doc.renumberGenerators();
    seedAll(5);
    EXPECT_TRUE(doc.scrambleQuestionsWithinSet());
    QList<QList<int>> const once = idsBySet(doc);
    EXPECT_EQ(once[0], (QList<int>{1}));
    EXPECT_EQ(sorted(once[1]), (QList<int>{2, 3, 4, 5, 6}));
    EXPECT_NE(once[1], (QList<int>{2, 3, 4, 5, 6}));
    EXPECT_EQ(numbersOf(doc), (QList<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(ReorganizeTest, ShuffleAcrossOneSetStaysInThatSet)
{
    MGenerator* only = addSet(doc, {1});
    seedAll(3);
    EXPECT_FALSE(doc.scrambleAll());
    EXPECT_EQ(setsOf(doc), QList<MGenerator*>{only});

    doc.removeAll();
    only = addSet(doc, {1, 2, 3, 4, 5});
    seedAll(3);
    EXPECT_TRUE(doc.scrambleAll());
    EXPECT_EQ(setsOf(doc), QList<MGenerator*>{only});
    EXPECT_EQ(sorted(idsBySet(doc)[0]), (QList<int>{1, 2, 3, 4, 5}));
    EXPECT_NE(idsBySet(doc)[0], (QList<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(numbersOf(doc), (QList<int>{1, 2, 3, 4, 5}));
}

// Two sets of three shuffled across split into the sets themselves and
// copies for their further runs; consolidating brings back the two sets.
TEST_F(ReorganizeTest, ShuffleAcrossSplitsSetsAndConsolidatingJoinsThemAgain)
{
    MGenerator* a = addSet(doc, {1, 2, 3}, "A");
    MGenerator* b = addSet(doc, {4, 5, 6}, "B");
    seedAll(11);
    ASSERT_TRUE(doc.scrambleAll());

    QList<MGenerator*> const split = setsOf(doc);
    ASSERT_GT(split.size(), 2) << "this seed must split a set";
    EXPECT_TRUE(split.contains(a));
    EXPECT_TRUE(split.contains(b));
    EXPECT_EQ(sorted(flat(idsBySet(doc))), (QList<int>{1, 2, 3, 4, 5, 6}));
    QList<QList<int>> const bySet = idsBySet(doc);
    for (int i = 0; i < split.size(); ++i) {
        // Each question keeps its own set's directions, and runs never touch.
        int const from = bySet[i][0] <= 3 ? 1 : 4;
        for (int id : bySet[i])
            EXPECT_EQ(id <= 3 ? 1 : 4, from);
        EXPECT_EQ(split[i]->getActiveDirections(), from == 1 ? "A" : "B");
        if (i > 0)
            EXPECT_NE(split[i]->getActiveDirections(), split[i - 1]->getActiveDirections());
    }
    EXPECT_EQ(numbersOf(doc), (QList<int>{1, 2, 3, 4, 5, 6}));

    EXPECT_TRUE(doc.consolidateByQuestionSet());
    QList<MGenerator*> const joined = setsOf(doc);
    ASSERT_EQ(joined.size(), 2);
    EXPECT_TRUE(joined.contains(a));
    EXPECT_TRUE(joined.contains(b));
    EXPECT_EQ(a->count(), 3);
    EXPECT_EQ(b->count(), 3);
    EXPECT_EQ(sorted(flat(idsBySet(doc))), (QList<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(doc.consolidateByQuestionSet());
}

TEST_F(ReorganizeTest, TheSameSeedGivesTheSameShuffleAcross)
{
    auto shuffled = [this](unsigned seed) {
        doc.removeAll();
        addSet(doc, {1, 2, 3}, "A");
        addSet(doc, {4, 5, 6}, "B");
        seedAll(seed);
        doc.scrambleAll();
        return idsBySet(doc);
    };
    EXPECT_EQ(shuffled(21), shuffled(21));
}

TEST_F(ReorganizeTest, ConsolidationNeverMergesTypedInSets)
{
    CustomLikeSet* first = addCustomSet(doc, {1, 2});
    CustomLikeSet* second = addCustomSet(doc, {1, 2});
    ASSERT_EQ(first->getSerializeGeneratorBytes(), second->getSerializeGeneratorBytes());
    MGenerator* plain1 = addSet(doc, {3});
    addSet(doc, {4});

    EXPECT_TRUE(doc.consolidateByQuestionSet());

    EXPECT_EQ(setsOf(doc), (QList<MGenerator*>{first, second, plain1}));
    EXPECT_EQ(idsBySet(doc), (QList<QList<int>>{{1, 2}, {1, 2}, {3, 4}}));
    EXPECT_EQ(numbersOf(doc), (QList<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(ReorganizeTest, ShuffleByDirectionsMixesOnlyWithinRunsOfSharedDirections)
{
    addSet(doc, {1, 2, 3}, "X");
    addSet(doc, {4, 5, 6}, "X");
    addSet(doc, {7, 8}, "Y");
    addSet(doc, {9, 10}, "X");
    seedAll(8);

    EXPECT_TRUE(doc.scrambleByDirections());

    QList<int> const order = flat(idsBySet(doc));
    EXPECT_EQ(sorted(order.mid(0, 6)), (QList<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(sorted(order.mid(6, 2)), (QList<int>{7, 8}));
    EXPECT_EQ(sorted(order.mid(8, 2)), (QList<int>{9, 10}));
    EXPECT_NE(order.mid(0, 6), (QList<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(numbersOf(doc), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

    doc.removeAll();
    addSet(doc, {1});
    EXPECT_FALSE(doc.scrambleByDirections());
}

TEST_F(ReorganizeTest, QuestionTypeOnlyForMultipleChoiceOrFreeResponse)
{
    doc.setType(9);   // no questions: nothing to do
    addSet(doc, {1, 2});
    addSet(doc, {3});

    doc.setType(7);
    EXPECT_TRUE(doc.allQuestionsAreOfType(8));
    doc.setType(9);
    EXPECT_TRUE(doc.allQuestionsAreOfType(9));
    EXPECT_TRUE(doc.anyQuestionCanChangeToMultipleChoice());
    doc.setType(8);
    EXPECT_TRUE(doc.allQuestionsAreOfType(8));
}

TEST_F(ReorganizeTest, EmptyDocumentAnswersTheSetQuestions)
{
    EXPECT_TRUE(doc.allGeneratorsAreCustom());
    EXPECT_TRUE(doc.allGeneratorsAreCustomOrReadOnly());
    EXPECT_TRUE(doc.allQuestionsAreOfType(8));
    EXPECT_FALSE(doc.anyQuestionCanChangeToMultipleChoice());
    EXPECT_FALSE(doc.regenerate(false));

    addCustomSet(doc, {1});
    EXPECT_TRUE(doc.allGeneratorsAreCustom());
    addSet(doc, {2});
    EXPECT_FALSE(doc.allGeneratorsAreCustom());
    EXPECT_FALSE(doc.allGeneratorsAreCustomOrReadOnly());
}

TEST_F(ReorganizeTest, VariationZeroOnlyRenumbers)
{
    addSet(doc, {1, 2, 3}, "A");
    addSet(doc, {4, 5}, "A");
    doc.startNum = 4;
    seedAll(2);

    doc.applyVariation(0);

    EXPECT_EQ(idsBySet(doc), (QList<QList<int>>{{1, 2, 3}, {4, 5}}));
    EXPECT_EQ(numbersOf(doc), (QList<int>{4, 5, 6, 7, 8}));
}

TEST_F(ReorganizeTest, VariationFlagsRegenerateOrShuffleAcrossTheAssignment)
{
    addSet(doc, {1, 2, 3}, "A");
    addSet(doc, {4, 5, 6}, "B");
    seedAll(11);
    doc.applyVariation(16);
    QList<int> const shuffled = flat(idsBySet(doc));
    EXPECT_EQ(sorted(shuffled), (QList<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_NE(shuffled, (QList<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(numbersOf(doc), (QList<int>{1, 2, 3, 4, 5, 6}));

    doc.applyVariation(1);
    for (int id : flat(idsBySet(doc)))
        EXPECT_GE(id, 1000);
    EXPECT_EQ(numbersOf(doc), (QList<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(ReorganizeTest, RegenerateReplacesEveryQuestionAndKeepsEachSetsSize)
{
    addSet(doc, {1, 2, 3});
    addSet(doc, {});
    addSet(doc, {4, 5});
    MQuestion* before = doc.getQuestion(1);
    before->setSpaceTrailing(777);

    EXPECT_TRUE(doc.regenerate(false));

    QList<QList<int>> const after = idsBySet(doc);
    ASSERT_EQ(after.size(), 3);
    EXPECT_EQ(after[0].size(), 3);
    EXPECT_TRUE(after[1].isEmpty());
    EXPECT_EQ(after[2].size(), 2);
    for (int id : flat(after))
        EXPECT_GE(id, 1000);
    // Old questions hand their options on to the new ones.
    QList<int> spaces;
    for (MGenerator* set : setsOf(doc)) {
        for (int i = 0; i < set->count(); ++i)
            spaces.append(set->getQuestion(i)->spaceTrailing);
    }
    EXPECT_TRUE(spaces.contains(777));
}

TEST_F(ReorganizeTest, RegenerateLeavesReadOnlySetsAlone)
{
    addReadOnlySet(doc, {1, 2});
    EXPECT_FALSE(doc.regenerate(false));
    EXPECT_EQ(idsBySet(doc), (QList<QList<int>>{{1, 2}}));

    addSet(doc, {3, 4});
    EXPECT_TRUE(doc.regenerate(false));
    QList<QList<int>> const after = idsBySet(doc);
    EXPECT_EQ(after[0], (QList<int>{1, 2}));
    EXPECT_EQ(after[1].size(), 2);
    EXPECT_GE(after[1][0], 1000);
}

TEST_F(ReorganizeTest, TypedInAndReadOnlySetsAreTheOnesThatCannotBeMadeAgain)
{
    addCustomSet(doc, {1});
    addReadOnlySet(doc, {2});
    EXPECT_TRUE(doc.allGeneratorsAreCustomOrReadOnly());
    EXPECT_FALSE(doc.allGeneratorsAreCustom());
}

TEST_F(ReorganizeTest, RegenerateReportsASetThatMakesNothingOnlyWhenAskedAndKeepsItsQuestions)
{
    for (bool report : {false, true}) {
        SCOPED_TRACE(report);
        doc.removeAll();
        addSet(doc, {1, 2})->mode = RunTestGenerator::Null;
        int failures = 0;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&failures] {
            auto* dialog = qobject_cast<MRegenerateFailedDlg*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            ++failures;
            dialog->done(QDialog::Accepted);
        });
        poll.start(10);

        EXPECT_TRUE(doc.regenerate(report));

        EXPECT_EQ(failures, report ? 1 : 0);
        EXPECT_EQ(idsBySet(doc), (QList<QList<int>>{{1, 2}}));
    }
}

class EditSetTest : public ReorganizeTest
{
protected:
    void SetUp() override
    {
        ReorganizeTest::SetUp();
        ScriptedOptionsSet::answers().clear();
        ScriptedOptionsSet::calls().clear();
    }
    void TearDown() override { ScriptedOptionsSet::answers().clear(); }
};

// Edit & Continue, then Add & Continue in the first new set's dialog and OK
// in the second's: two new sets follow the edited one, each offered the
// quantity of the set before it.
TEST_F(EditSetTest, AddAndContinueInsertsNewSetsAfterTheEditedOne)
{
    ScriptedOptionsSet* edited = addScriptedSet(doc, {1, 2, 3});
    MGenerator* after = addSet(doc, {4}, "Other");
    doc.revealAnswers = 0;
    ScriptedOptionsSet::answers() = {{909}, {909, 5}, {1, 2}};

    EXPECT_TRUE(doc.queryForAndMakeChanges(edited));

    QList<MGenerator*> const sets = setsOf(doc);
    ASSERT_EQ(sets.size(), 4);
    EXPECT_EQ(sets[0], edited);
    EXPECT_EQ(sets[3], after);
    EXPECT_EQ(sets[1]->count(), 5);
    EXPECT_EQ(sets[2]->count(), 2);
    EXPECT_EQ(sets[1]->getRevealAns(), 0);
    QList<ScriptedOptionsSet::Call> const calls = ScriptedOptionsSet::calls();
    ASSERT_EQ(calls.size(), 3);
    EXPECT_EQ(calls[0].caption, "Edit && Continue");
    EXPECT_EQ(calls[0].modify, 1);
    EXPECT_EQ(calls[0].quantity, 3);
    for (int i : {1, 2}) {
        EXPECT_EQ(calls[i].caption, "Add && Continue");
        EXPECT_EQ(calls[i].showAddContinue, 1);
    }
    EXPECT_EQ(calls[1].quantity, 3);
    EXPECT_EQ(calls[2].quantity, 5);
}

TEST_F(EditSetTest, CancellingStopsWithoutAddingASet)
{
    ScriptedOptionsSet* edited = addScriptedSet(doc, {1, 2});
    ScriptedOptionsSet::answers() = {{0}};
    EXPECT_FALSE(doc.queryForAndMakeChanges(edited));
    EXPECT_EQ(idsBySet(doc), (QList<QList<int>>{{1, 2}}));

    ScriptedOptionsSet::answers() = {{909}, {0}};
    EXPECT_TRUE(doc.queryForAndMakeChanges(edited));
    EXPECT_EQ(setsOf(doc), QList<MGenerator*>{edited});

    MGenerator* readOnly = addReadOnlySet(doc, {7});
    EXPECT_FALSE(doc.queryForAndMakeChanges(readOnly));
    EXPECT_FALSE(doc.queryForAndMakeChanges(nullptr));
    EXPECT_EQ(ScriptedOptionsSet::calls().size(), 3);
}

TEST_F(EditSetTest, NewCustomDirectionsAreOfferedToTheSetsThatSharedTheOldOnes)
{
    ScriptedOptionsSet* edited = addScriptedSet(doc, {1}, "Old");
    addSet(doc, {2}, "Old");
    ScriptedOptionsSet::answers() = {{1, -1, "New"}};
    MessageBoxAnswerer answerer(QMessageBox::Yes);

    EXPECT_TRUE(doc.queryForAndMakeChanges(edited));

    ASSERT_EQ(answerer.seen.size(), 1);
    EXPECT_EQ(answerer.seen[0].title, "Shared Directions");
    EXPECT_EQ(setsOf(doc)[1]->getActiveDirections(), "New");
}
