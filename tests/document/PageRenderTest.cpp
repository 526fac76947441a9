#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>

#include "PageRenderSupport.h"
#include "document/MOutputLocation.h"
#include "helpers/problems/RandomSource.h"

namespace {

// Twice as tall as half a page: one row of questions to a page.
constexpr int kPageOfSpace = 9000;

TEST_F(PageRenderTest, AnswerKeyStartsOnANewPageUnderItsTitle)
{
    RunTestGenerator* set = addSet("Answer.", 2);
    QStringList const first = pageTexts(1);
    QStringList const second = pageTexts(2);
    for (QString const& t : first)
        EXPECT_FALSE(t.startsWith("Answers to")) << t.toStdString();
    // The title, trimmed of spaces and tabs, with the version.
    ASSERT_FALSE(second.isEmpty());
    EXPECT_EQ(second.first(), "Answers to Quiz 3 (ID: 2)");
    EXPECT_TRUE(second.contains(keyLine(set->getQuestion(0))));
    EXPECT_TRUE(second.contains(keyLine(set->getQuestion(1))));
    EXPECT_FALSE(second.contains("Answer."));
    // Without the key nothing follows the assignment.
    EXPECT_TRUE(pageTexts(2, false).isEmpty());

    doc().heading.includeVersion = false;
    EXPECT_EQ(pageTexts(2).value(0), "Answers to Quiz 3");
}

TEST_F(PageRenderTest, DocumentWithoutSetsHasItsHeadingAndAKeyTitleOnly)
{
    QStringList const first = pageTexts(1);
    EXPECT_TRUE(first.contains(QString(doc().heading.title)));
    EXPECT_EQ(pageTexts(2), QStringList{"Answers to Quiz 3 (ID: 2)"});
}

TEST_F(PageRenderTest, PageNumbersOnlyForAssignmentsOfTwoPagesOrMore)
{
    g.m_prefs.m_pageNum = 1;
    addSet("Answer.", 2);
    doc().computeLength(false, false);
    EXPECT_EQ(doc().assignmentPageCount, 1);
    EXPECT_FALSE(pageTexts(1).contains("-1-"));

    addSet("Answer.", 4, kPageOfSpace);
    doc().computeLength(false, false);
    EXPECT_EQ(doc().assignmentPageCount, 2);
    EXPECT_TRUE(pageTexts(1).contains("-1-"));
    EXPECT_TRUE(pageTexts(2).contains("-2-"));
    EXPECT_TRUE(pageTexts(3).contains("-3-")); // the answer page

    // Only a length without the key sets the assignment's page count.
    doc().assignmentPageCount = 7;
    doc().computeLength(true, false);
    EXPECT_EQ(doc().assignmentPageCount, 7);

    g.m_prefs.m_pageNum = 0;
    EXPECT_FALSE(pageTexts(1).contains("-1-"));
}

TEST_F(PageRenderTest, PageNumberSitsCentredOnTheBottomOfThePrintableArea)
{
    g.m_prefs.m_pageNum = 1;
    doc().assignmentPageCount = 2;
    RecordingSink sink;
    DvPainter painter(&sink, 816, 1056);
    prepareOutputPD(&painter, 0, 1.0);
    doc().renderPage(&painter, 1, false, false, nullptr, true);
    SinkCall const* number = nullptr;
    for (SinkCall const& c : sink.calls) {
        if (c.text == "-1-")
            number = &c;
    }
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->font.pixelSize(), 200); // 10 points
    // Printable area 972 to 11520 across, bottom at 432 - 15840.
    // Text is drawn under a second flip: its y runs downward.
    CPoint at(int(number->point.x()), -int(number->point.y()));
    int const width = DvTextMetrics(number->font).horizontalAdvance("-1-");
    EXPECT_NEAR(at.x, (972 + 11520 - width) / 2, 1);
    EXPECT_NEAR(at.y, 432 - 15840 + 200 * 29 / 120, 1);
}

TEST_F(PageRenderTest, PageCountsPerAnswerFormat)
{
    // Two assignment pages and one answer page.
    addSet("Answer.", 4, kPageOfSpace);
    struct Case
    {
        int format;
        bool withAssignment;
        int pages;
    };
    for (Case c : {Case{0, true, 3}, Case{0, false, 1}, Case{1, true, 3}, Case{1, false, 1},
                   Case{2, true, 4}, Case{2, false, 2}, Case{3, true, 2}, Case{3, false, 0},
                   Case{4, true, 0}, Case{-1, false, 0}}) {
        EXPECT_EQ(doc().getNumPages(MAnswerFormat::Type(c.format), c.withAssignment), c.pages)
            << c.format << " " << c.withAssignment;
    }
    EXPECT_GT(doc().computeLength(false, false), 1.0);
    EXPECT_LT(doc().computeLength(false, false), 2.0);
}

TEST_F(PageRenderTest, HeadingHitsByEdge)
{
    CRect const b = doc().getHeadingBounds();
    EXPECT_EQ(b.left, 972);
    EXPECT_EQ(b.right, 11520);
    EXPECT_EQ(b.top, -576);
    ASSERT_LT(b.bottom, b.top);

    struct Case
    {
        char const* what;
        int page;
        CPoint point;
        bool hit;
    };
    for (Case c : {Case{"left edge", 1, CPoint(b.left, b.top - 1), true},
                   Case{"bottom edge", 1, CPoint(b.left + 1, b.bottom), true},
                   Case{"top edge", 1, CPoint(b.left + 1, b.top), false},
                   Case{"right edge", 1, CPoint(b.right, b.top - 1), false},
                   Case{"inside, page 2", 2, CPoint(b.left + 1, b.top - 1), false}}) {
        CRect box;
        EXPECT_EQ(doc().didHitHeading(c.page, c.point, &box), c.hit) << c.what;
        if (c.hit)
            EXPECT_EQ(box, b) << c.what;
        EXPECT_EQ(doc().didHitHeading(c.page, c.point, nullptr), c.hit) << c.what;
        CRect viaLocation;
        EXPECT_EQ(doc().didHitHeading(MOutputLocation(c.page, c.point), viaLocation), c.hit);
    }
}

TEST_F(PageRenderTest, RepeatedDirectionsPrintOnceAndOnlyPrintedOnesCanBeHit)
{
    RunTestGenerator* first = addSet("Answer.", 2);
    RunTestGenerator* empty = addSet("Factor.", 0);
    RunTestGenerator* repeat = addSet("Answer.", 2);
    // Left over from an earlier layout: neither may be hit now.
    empty->directionsLocation = MOutputLocation(1, CPoint(972, -5000));
    empty->directionsLocation.size = CSize(3000, 300);
    repeat->directionsLocation = MOutputLocation(1, CPoint(972, -6000));
    repeat->directionsLocation.size = CSize(3000, 300);

    QStringList const texts = pageTexts(1);
    EXPECT_EQ(texts.count("Answer."), 1);
    EXPECT_FALSE(texts.contains("Factor."));
    ASSERT_EQ(first->directionsLocation.page, 1);

    CRect box;
    MGenerator* hit = nullptr;
    CPoint const inFirst = first->directionsLocation.point + CPoint(1, -1);
    EXPECT_TRUE(doc().didHitDirections(1, inFirst, box, &hit));
    EXPECT_EQ(hit, first);
    EXPECT_EQ(box, first->directionsLocation.getRect());
    EXPECT_FALSE(doc().didHitDirections(2, inFirst, box, &hit));
    for (CPoint p : {CPoint(1000, -5100), CPoint(1000, -6100)})
        EXPECT_FALSE(doc().didHitDirections(1, p, box, nullptr)) << p.y;

    // The repeated set's questions follow the first set's on the same rows.
    MQuestion* question = repeat->getQuestion(1);
    EXPECT_EQ(question->location.page, 1);
    MQuestion* found = nullptr;
    // Inside it: its corner is also the corner of the question above.
    CPoint const inside = question->location.point + CPoint(1, -1);
    EXPECT_TRUE(doc().didHitQuestion(MOutputLocation(1, inside), box, &found));
    EXPECT_EQ(found, question);
    EXPECT_EQ(box, question->location.getRect());
    EXPECT_FALSE(doc().didHitQuestion(2, inside, box, &found));

    CObList onPage;
    onPage.AddTail(first); // emptied first
    doc().getQuestionsByPage(1, onPage);
    QList<MQuestion*> listed;
    for (CPtrList::Node* n = onPage.m_head; n; n = n->next)
        listed << static_cast<MQuestion*>(n->item);
    EXPECT_EQ(listed, (QList<MQuestion*>{first->getQuestion(0), first->getQuestion(1),
                                         repeat->getQuestion(0), repeat->getQuestion(1)}));
    onPage.RemoveAll();
}

TEST_F(PageRenderTest, PagePastTheEndShowsOnlyWatermarkAndNumber)
{
    g.m_prefs.m_pageNum = 1;
    addSet("Answer.", 4, kPageOfSpace);
    doc().computeLength(false, false);

    RecordingSink sink;
    DvPainter painter(&sink, 816, 1056);
    prepareOutputPD(&painter, 0, 1.0);
    doc().renderPage(&painter, 9, false, true, nullptr, false);

    QString watermark;
    QStringList others;
    QList<QColor> colours;
    for (SinkCall const& c : sink.calls) {
        if (c.op != "drawTextPoint" && c.op != "drawTextRect")
            continue;
        if (c.font.pixelSize() == 120) {
            watermark += c.text;
            colours << c.pen.color();
        } else {
            others << c.text;
        }
    }
    EXPECT_EQ(others, QStringList{"-9-"});
    // The line's own letters with a random letter between each two.
    ASSERT_GT(watermark.size(), 20);
    ASSERT_EQ(watermark.size() % 2, 1);
    QString visible;
    for (int i = 0; i < watermark.size(); ++i) {
        if (i % 2 == 0) {
            visible += watermark[i];
            EXPECT_EQ(colours[i], QColor(254, 254, 254));
        } else {
            EXPECT_GE(watermark[i].unicode(), 65);
            EXPECT_LT(watermark[i].unicode(), 65 + 58);
            EXPECT_EQ(colours[i], QColor(Qt::white));
        }
    }
    EXPECT_TRUE(visible.startsWith("Copyright ")) << visible.toStdString();
}

TEST_F(PageRenderTest, RenderingNeverMovesTheRandomDrawsOfGeneration)
{
    RunTestGenerator* set = addSet("Answer.", 2);
    set->mode = RunTestGenerator::Random;
    auto draw = [&](bool renderBetween) {
        std::srand(4711);
        seedStdRandom(4711);
        seedRandWithWeights(4711);
        QList<int> ids;
        auto generateThree = [&] {
            for (int i = 0; i < 3; ++i) {
                MQuestion* q = set->generate();
                ids << q->id[1];
                delete q;
            }
        };
        generateThree();
        if (renderBetween) {
            RecordingSink sink;
            DvPainter painter(&sink, 816, 1056);
            prepareOutputPD(&painter, 0, 1.0);
            doc().renderPages(&painter, 1, 2, false, true);
            // The watermark's hidden letters were drawn.
            EXPECT_GT(sink.texts().size(), 40);
        }
        generateThree();
        return ids;
    };
    // A first run pays for what is made once per process.
    draw(false);
    QList<int> const plain = draw(false);
    EXPECT_EQ(draw(true), plain);
}

TEST_F(PageRenderTest, RenderPagesOnlyOnPagedDevicesAndInOrder)
{
    addSet("Answer.", 2);
    QImage image(200, 200, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        DvPainter painter(&image);
        prepareOutputPD(&painter, 0, 1.0);
        doc().renderPages(&painter, 1, 2, false, true);
    }
    QImage blank(200, 200, QImage::Format_ARGB32);
    blank.fill(Qt::white);
    EXPECT_EQ(image, blank);

    RecordingSink sink;
    DvPainter painter(&sink, 816, 1056);
    prepareOutputPD(&painter, 0, 1.0);
    doc().renderPages(&painter, 2, 1, false, true);
    EXPECT_TRUE(sink.calls.isEmpty());

    auto newPages = [&] {
        int n = 0;
        for (SinkCall const& c : sink.calls)
            n += c.op == "newPage" ? 1 : 0;
        return n;
    };
    doc().renderPages(&painter, 1, 2, false, true);
    EXPECT_EQ(newPages(), 1);
    sink.calls.clear();
    doc().renderPages(&painter, 1, 2, false, false);
    EXPECT_EQ(newPages(), 2);
}

TEST_F(PageRenderTest, AnswersShownAndCounts)
{
    RunTestGenerator* a = addSet("Answer.", 2);
    addSet("Factor.", 0);
    addSet("Solve.", 3);
    EXPECT_EQ(doc().countQuestions(), 5);
    EXPECT_EQ(doc().countGenerators(), 2);

    bool const before = doc().revealAnswers != 0;
    EXPECT_EQ(doc().toggleAnswers(), !before);
    EXPECT_EQ(a->getQuestion(1)->showAnswer != 0, !before);
    EXPECT_EQ(doc().toggleAnswers(), before);
    EXPECT_EQ(a->getQuestion(1)->showAnswer != 0, before);
}

} // namespace
