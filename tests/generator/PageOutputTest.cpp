#include <gtest/gtest.h>

#include <QStringList>

#include "GeneratorTestSupport.h"
#include "app/MGlobalObject.h"
#include "common/RecordingSink.h"
#include "document/MDocument.h"
#include "generator/MQuestionPage.h"
#include "document/MPrintLocator.h"
#include "math/numbers/MMathObject.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/LogicalUnits.h"
#include "output/typesetting/MTextSize.h"

namespace {

class PlainSet : public MGenerator
{
public:
    MQuestion* generate() override { return nullptr; }
    void transferOptionsToDialog() override {}
    void transferOptionsToGenerator() override {}
};

// Letter paper with the default margins: printable width 10548 from x 972,
// rows from y -576 down to -15408.
constexpr int kLeft = 972;
constexpr int kTop = -576;
constexpr int kBottom = -15408;

class PageOutputTest : public ::testing::Test
{
protected:
    PageOutputTest() : m_saved(g.m_prefs)
    {
        g.m_prefs.init();
        g.m_doc.init();
        prepareOutputPD(&measure, 0, 1.0);
    }
    ~PageOutputTest() override
    {
        g.m_prefs = m_saved;
        g.m_doc.init();
        // The open document's page facts as other tests found them.
        MQuestionPage::setUsablePageHeight(m_usableHeight);
        MQuestionPage::setNumColumns(m_columns);
    }

    // A set of the open document; wide questions are too wide to share a row.
    PlainSet* addSet(char const* directions, int questions, int space = 480, bool wide = false)
    {
        auto* set = new PlainSet;
        set->directions = directions;
        set->setStartNum(nextNumber);
        for (int i = 0; i < questions; ++i) {
            MExpQuestion* q = makeQuestion(nextId++);
            if (wide)
                q->setQuestion(MMathList(MMathObject(
                    "A question with a long text that takes more than half of the page")));
            EXPECT_TRUE(set->addQuestion(q));
        }
        set->setSpaceTrailing(space);
        nextNumber += questions;
        g.m_doc.generators.AddTail(set);
        return set;
    }

    CSize questionSize(MGenerator* set, int i = 0)
    {
        CPoint at;
        return set->getQuestion(i)->DCOutputQuestion(&measure, at, 1, 1, 0);
    }

    // The directions block's height, its 200 twips below included.
    int directionsHeight(MGenerator* set, int kind = 1)
    {
        CPoint at;
        return int(set->printDirections(&measure, at, 1, kind).height()) + 200;
    }

    MPrintLocator cursor() const { return g.m_doc.getLocator(); }

    DvPainter measure{DvPainter::MeasureTag{}};
    int nextId = 1;
    int nextNumber = 1;

private:
    MPreferences m_saved;
    int m_usableHeight = MQuestionPage::usablePageHeight();
    int m_columns = MQuestionPage::numColumns();
};

TEST_F(PageOutputTest, DirectionsGoOverWithTheirFirstQuestion)
{
    PlainSet* set = addSet("Simplify each expression.", 1);
    int const d = directionsHeight(set);
    int const q = questionSize(set).cy;
    ASSERT_GT(d, 200);

    struct Case
    {
        char const* what;
        int room; // space left on page 1
        int page;
    };
    for (Case c : {Case{"room for the directions only", d + q / 2, 2},
                   Case{"room for both", d + q, 1}}) {
        MPrintLocator at = cursor();
        CSize filler(10548, kTop - kBottom - c.room);
        CPoint p;
        at.getPrintLocation(filler, p, 1);
        set->directionsLocation.reset();
        set->PDOutput(&measure, at, 0, 0, nullptr);
        EXPECT_EQ(set->directionsLocation.page, c.page) << c.what;
        EXPECT_EQ(set->getQuestion(0)->location.page, c.page) << c.what;
        if (c.page == 2)
            EXPECT_EQ(set->directionsLocation.point, CPoint(kLeft, kTop)) << c.what;
    }
}

TEST_F(PageOutputTest, DirectionsWithATallerQuestionStayAtTheTopOfAnEmptyPage)
{
    // Moving on would leave page 1 blank and fit no better on page 2.
    PlainSet* set = addSet("Simplify each expression.", 1, 16000);
    MPrintLocator at = cursor();
    set->PDOutput(&measure, at, 0, 0, nullptr);
    EXPECT_EQ(set->directionsLocation.page, 1);
    EXPECT_EQ(set->directionsLocation.point, CPoint(kLeft, kTop));
    EXPECT_EQ(set->getQuestion(0)->location.page, 2);
}

TEST_F(PageOutputTest, RepeatedDirectionsAreNotPrintedNorRecorded)
{
    PlainSet* set = addSet("Simplify each expression.", 2);
    MPrintLocator at = cursor();
    CSize const extent = set->PDOutput(&measure, at, 1, 0, nullptr);
    EXPECT_EQ(set->directionsLocation.page, 0);
    EXPECT_EQ(set->getQuestion(0)->location.point, CPoint(kLeft, kTop));
    EXPECT_EQ(extent.cx, 0);
    EXPECT_EQ(extent.cy, questionSize(set, 0).cy + questionSize(set, 1).cy);

    // The same set printing its directions puts the questions under them.
    at = cursor();
    CSize const withDirections = set->PDOutput(&measure, at, 0, 0, nullptr);
    EXPECT_EQ(set->directionsLocation.page, 1);
    EXPECT_EQ(set->getQuestion(0)->location.point, CPoint(kLeft, kTop - directionsHeight(set)));
    EXPECT_EQ(withDirections.cy, extent.cy + directionsHeight(set));
}

TEST_F(PageOutputTest, EmptySetPlacesNothing)
{
    PlainSet* set = addSet("Simplify each expression.", 0);
    MPrintLocator at = cursor();
    EXPECT_EQ(set->PDOutput(&measure, at, 0, 0, nullptr), CSize(0, 0));
    EXPECT_EQ(at.nextLeft, kLeft);
    EXPECT_EQ(at.rowBottom, kTop);
    EXPECT_EQ(set->directionsLocation.page, 0);
}

TEST_F(PageOutputTest, TightLayoutDecisions)
{
    enum Next { NoNext, OneOther, TwoOther, SameDirections, NoDirections };
    struct Case
    {
        char const* what;
        bool tight;     // the document's layout technique
        int questions;  // of the set
        char const* directions;
        Next next;
        bool rowHasOutput;
        bool wide;
        int sameDirections;
        bool expected;
    };
    Case const cases[] = {
        {"beside output, last set", true, 1, "Solve.", NoNext, true, false, 0, true},
        {"beside output, next of two", true, 1, "Solve.", TwoOther, true, false, 0, true},
        {"row start, next joins it", true, 1, "Solve.", OneOther, false, false, 0, true},
        {"row start, next of two cannot join", true, 1, "Solve.", TwoOther, false, false, 0, false},
        {"row start, last set", true, 1, "Solve.", NoNext, false, false, 0, false},
        {"too wide beside output, last set", true, 1, "Solve.", NoNext, true, true, 0, false},
        {"two questions", true, 2, "Solve.", NoNext, true, false, 0, false},
        {"next shares the directions", true, 1, "Solve.", SameDirections, true, false, 0, false},
        {"next has no directions", true, 1, "Solve.", NoDirections, true, false, 0, false},
        {"no directions", true, 1, "", OneOther, true, false, 0, false},
        {"standard layout", false, 1, "Solve.", NoNext, true, false, 0, false},
        {"directions already printed", true, 1, "Solve.", NoNext, true, false, 1, false},
    };
    for (Case const& c : cases) {
        g.m_doc.removeAll();
        g.m_doc.layoutTechnique = c.tight ? MLayoutTechnique::Tight : MLayoutTechnique::Standard;
        PlainSet* set = addSet(c.directions, c.questions, 480, c.wide);
        PlainSet* next = nullptr;
        switch (c.next) {
        case NoNext:
            break;
        case OneOther:
            next = addSet("Factor.", 1);
            break;
        case TwoOther:
            next = addSet("Factor.", 2);
            break;
        case SameDirections:
            next = addSet(c.directions, 1);
            break;
        case NoDirections:
            next = addSet("", 1);
            break;
        }
        // A row start follows a full-width item, as the sets follow the heading.
        MPrintLocator at = cursor();
        CSize item(4320, 1000);
        CPoint p;
        at.getPrintLocation(item, p, c.rowHasOutput ? 0 : 1);
        EXPECT_EQ(set->shouldUseTightLayout(&measure, at, c.sameDirections, 0, next), c.expected)
            << c.what;
    }
}

TEST_F(PageOutputTest, TightBlockSharesTheRow)
{
    g.m_doc.layoutTechnique = MLayoutTechnique::Tight;
    PlainSet* set = addSet("Solve.", 1);
    MPrintLocator at = cursor();
    CSize item(4320, 1000);
    CPoint p;
    at.getPrintLocation(item, p, 0);
    int const besideX = at.nextLeft;

    CSize const extent = set->PDOutput(&measure, at, 0, 0, nullptr);
    int const d = directionsHeight(set, 2);
    CSize const q = questionSize(set);
    EXPECT_EQ(extent, CSize(std::max<int>(set->directionsLocation.size.cx, q.cx), d + q.cy));
    EXPECT_EQ(set->directionsLocation.point, CPoint(besideX, kTop));
    EXPECT_EQ(set->directionsLocation.size.cy, d);
    EXPECT_EQ(set->getQuestion(0)->location.point, CPoint(besideX, kTop - d));
    EXPECT_EQ(at.rowTop, kTop);

    // Half-width directions wrap narrower than full-width ones.
    g.m_doc.removeAll();
    PlainSet* wordy = addSet("Write each expression in simplest form, then say which of the "
                             "forms below it takes and why that form is the simplest one.",
                             1);
    EXPECT_GT(directionsHeight(wordy, 2), directionsHeight(wordy, 1));
}

TEST_F(PageOutputTest, CountOfQuestionsSharingDirectionsStopsAtTheFirstOther)
{
    PlainSet* first = addSet("Solve.", 2);
    addSet("Solve.", 0);
    addSet("Solve.", 3);
    addSet("Factor.", 4);
    PlainSet* last = addSet("Solve.", 1);
    EXPECT_EQ(first->countProceedingQuestionWithTheseActiveDirections(), 5);
    EXPECT_EQ(last->countProceedingQuestionWithTheseActiveDirections(), 1);
}

TEST_F(PageOutputTest, OnlyWhatLandsOnThePageIsDrawnButAllIsPlaced)
{
    // Two questions a row, one row a page.
    PlainSet* set = addSet("", 5, 9000);
    RecordingSink sink;
    DvPainter painter(&sink, 816, 1056);
    prepareOutputPD(&painter, 0, 1.0);
    MPrintLocator at = cursor();
    set->PDOutput(&painter, at, 0, 2, nullptr);

    QList<int> pages;
    for (int i = 0; i < set->count(); ++i)
        pages << set->getQuestion(i)->location.page;
    EXPECT_EQ(pages, (QList<int>{1, 1, 2, 2, 3}));
    QStringList const texts = sink.texts();
    EXPECT_TRUE(texts.contains("3)  "));
    EXPECT_TRUE(texts.contains("4)  "));
    for (char const* absent : {"1)  ", "2)  ", "5)  "})
        EXPECT_FALSE(texts.contains(absent)) << absent;
    EXPECT_EQ(at.page, 3);
}

TEST_F(PageOutputTest, AnswersOfOddQuestionsOnlyWhenAsked)
{
    PlainSet* set = addSet("Solve.", 6);
    auto keyLine = [&](int i) {
        auto* q = static_cast<MExpQuestion*>(set->getQuestion(i));
        return QString::asprintf("%i)  %c", q->questionNum, q->choiceLetters[q->answerIndex]);
    };
    for (int oddOnly : {0, 1}) {
        RecordingSink sink;
        DvPainter painter(&sink, 816, 1056);
        prepareOutputPD(&painter, 0, 1.0);
        MPrintLocator at = cursor();
        set->DCOutputAnswers(&painter, at, 0, oddOnly);
        QStringList const texts = sink.texts();
        for (int i = 0; i < 6; ++i) {
            bool const odd = (i + 1) % 2 == 1;
            EXPECT_EQ(texts.contains(keyLine(i)), odd || !oddOnly) << keyLine(i).toStdString() << " " << oddOnly;
        }
        // Entries are at least 2592 wide: four to a row.
        EXPECT_EQ(at.nextLeft, oddOnly ? kLeft + 3 * 2637 : kLeft + 2 * 2637);
    }
}

} // namespace
