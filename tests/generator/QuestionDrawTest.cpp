#include <gtest/gtest.h>

#include <QColor>
#include <QFont>
#include <QMap>

#include <algorithm>
#include <climits>
#include <thread>

#include "common/ExternalTools.h"
#include "GeneratorTestSupport.h"
#include "common/RecordingSink.h"
#include "generator/MQuestionPage.h"
#include "geometry/elements/MSimpleCircle.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "geometry/graphs/MGraph.h"
#include "geometry/graphs/MGraphFeature.h"
#include "geometry/shapes/MShape.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "math/objects/MOrderedPair.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/MVerticalList.h"
#include "output/typesetting/TextOutput.h"
#include "output/typesetting/TypesetFonts.h"

namespace {

QColor const kRed(255, 10, 10);

MMathList text(char const* t)
{
    return MMathList(MMathObject(t));
}

// Three lines stacked: a choice far taller than a line of text.
MMathList tall(char const* t)
{
    MVerticalList lines;
    for (int i = 0; i < 3; ++i)
        lines.append(text(t));
    return MMathList(MMathObject(lines));
}

// A vertical stroke of the given height: a choice whose height can be tuned.
MMathList stroke(int height)
{
    MShape shape;
    shape.addElement(MSimpleLineSegment(0, 0, 0, height, "s"));
    MMathList list;
    list.append(MMathObject(shape));
    return list;
}

// Keeps the page facts the layout reads and puts them back.
struct PageGuard
{
    int height = MQuestionPage::usablePageHeight();
    int columns = MQuestionPage::numColumns();
    ~PageGuard()
    {
        MQuestionPage::setUsablePageHeight(height);
        MQuestionPage::setNumColumns(columns);
    }
};

MExpQuestion multipleChoice(QList<MMathList> const& choices, int answer = 0)
{
    MExpQuestion q;
    q.setType(MQuestion::MultipleChoice);
    q.setQuestion(text("Q"));
    q.setQuestionNum(1);
    q.setNumChoices(int(choices.size()));
    for (int i = 0; i < choices.size(); ++i)
        q.choices[i] = choices[i];
    q.answerIndex = answer;
    return q;
}

struct Drawing
{
    RecordingSink sink;
    CSize size;

    QList<SinkCall> textCalls(QString const& t) const
    {
        QList<SinkCall> out;
        for (SinkCall const& c : sink.calls) {
            if (c.op == QLatin1String("drawTextPoint") && c.text == t)
                out << c;
        }
        return out;
    }
    SinkCall label(char letter) const
    {
        QList<SinkCall> const found = textCalls(QString::asprintf("%c)  ", letter));
        return found.isEmpty() ? SinkCall() : found.first();
    }
    // How many choice labels stand on each row, top row first (the sink
    // sees y growing down the page).
    QList<int> rows(int n) const
    {
        QMap<double, int> byY;
        for (int i = 0; i < n; ++i)
            ++byY[label(char('A' + i)).point.y()];
        return byY.values();
    }
    QColor penAfter;
};

CPoint const kOrigin(1000, -500);

void draw(MExpQuestion& q, Drawing& d, int withNumber = 1, int grid = 0)
{
    DvPainter painter(&d.sink, 20000, 20000);
    CPoint at = kOrigin;
    d.size = q.DCOutputQuestion(&painter, at, 0, withNumber, grid);
    d.penAfter = painter.pen().color();
}

CSize measure(MExpQuestion q, int withNumber = 1, int grid = 0)
{
    DvPainter painter{DvPainter::MeasureTag{}};
    CPoint at = kOrigin;
    return q.DCOutputQuestion(&painter, at, 1, withNumber, grid);
}

int textWidth(QString const& s)
{
    DvPainter painter{DvPainter::MeasureTag{}};
    CPoint at;
    return int(appendToPD(&painter, *setBaseFont(), s, at, 1).width());
}

// Text at least the given width, in one word.
MMathList sized(int twips)
{
    QString t = QStringLiteral("m");
    while (textWidth(t) < twips)
        t += QLatin1Char('m');
    return MMathList(MMathObject(CString(t)));
}

MMathList tallSized(int twips)
{
    MVerticalList lines;
    for (int i = 0; i < 3; ++i)
        lines.append(sized(twips));
    return MMathList(MMathObject(lines));
}

int choiceWidth(MExpQuestion& q, int i)
{
    DvPainter painter{DvPainter::MeasureTag{}};
    CPoint at;
    MTextSize s = appendToPD(&painter, *setBaseFont(), QString::asprintf("%c)  ", 'A' + i), at, 1);
    if (i == q.choiceIsNoneOfThese)
        s += appendToPD(&painter, *setBaseFont(), QStringLiteral("None of these"), at, 1);
    else
        s += q.choices[i].PDOutput(&painter, at, 1);
    return int(s.width());
}

struct ArrangementCase
{
    char const* name;
    int columns;
    QList<MMathList> choices;
    int grid;
    QList<int> rows;
};

} // namespace

// The choice with the answer is "None of these" in every case: it is drawn
// as that text and marked with the red asterisk just left of its label.
TEST(QuestionDraw, ChoiceArrangements)
{
    PageGuard page;
    MMathList const s300 = sized(300);
    MMathList const s1200 = sized(1200);
    MMathList const s2000 = sized(2000);
    // B is "None of these" in every case (about 1650 wide with its label).
    // One column leaves 9504 for the choices, two leave 3744.
    QList<ArrangementCase> const cases = {
        {"five short in one row", 1, {s300, s300, s300, s300, s300}, 0, {5}},
        {"3-2 is lower than 2-2-1", 1, {s1200, s1200, s1200, s1200, s1200}, 0, {3, 2}},
        {"2-2-1 is lower than 3-2", 1, {s1200, s1200, tallSized(1500), tallSized(1500), s1200}, 0,
         {2, 2, 1}},
        {"3-2 too wide", 1, {s300, s300, sized(6000), s300, s300}, 0, {2, 2, 1}},
        {"four fit neither a row nor 2-2", 2, {s2000, s2000, s2000, s2000}, 0, {1, 1, 1, 1}},
        {"grid forces 2-2 however wide", 2, {s2000, s2000, s2000, s2000}, 1, {2, 2}},
        {"grid forces 2-2 for five", 1, {s300, s300, s300, s300, s300}, 1, {2, 2, 1}},
    };
    for (ArrangementCase const& c : cases) {
        SCOPED_TRACE(c.name);
        MQuestionPage::setNumColumns(c.columns);
        int const n = int(c.choices.size());
        MExpQuestion q = multipleChoice(c.choices, 1);
        q.choiceIsNoneOfThese = 1;
        q.showAnswer = 1;
        CSize const measured = measure(q, 1, c.grid);
        Drawing d;
        draw(q, d, 1, c.grid);
        EXPECT_EQ(d.rows(n), c.rows);

        ASSERT_EQ(d.textCalls(QStringLiteral("None of these")).size(), 1);
        QList<SinkCall> const marks = d.textCalls(QStringLiteral("*"));
        ASSERT_EQ(marks.size(), 1);
        SinkCall const b = d.label('B');
        EXPECT_EQ(marks[0].point.x(), b.point.x() - textWidth(QStringLiteral("*")));
        EXPECT_EQ(marks[0].point.y(), b.point.y());
        EXPECT_EQ(marks[0].pen.color(), kRed);
        EXPECT_NE(b.pen.color(), kRed);

        // Every arrangement starts at the choice indent.
        EXPECT_EQ(d.label('A').point.x(), kOrigin.x + 200);
        // Measuring gives the size drawing gives.
        EXPECT_EQ(measured, d.size);
    }
}

TEST(QuestionDraw, OneRowSpacing)
{
    PageGuard page;
    MQuestionPage::setNumColumns(1);
    MExpQuestion q = multipleChoice({text("1"), text("22"), text("333"), text("4"), text("5")});
    Drawing d;
    draw(q, d);
    EXPECT_EQ(d.label('A').point.x(), kOrigin.x + 200);
    for (int i = 1; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d.label(char('A' + i)).point.x(),
                  d.label(char('A' + i - 1)).point.x() + choiceWidth(q, i - 1) + 720);
    }
    // No pictures and a row within the page: the narrowest question width.
    EXPECT_EQ(d.size.cx, 10080);
}

TEST(QuestionDraw, EqualHeightsGoToTwoTwoOne)
{
    PageGuard page;
    MQuestionPage::setNumColumns(2);
    // Grow two strokes until the 2-2-1 and 3-2 grids are equally high.
    for (int h = 100; h < 3000; ++h) {
        MExpQuestion q = multipleChoice({text("1"), text("2"), stroke(h), stroke(h), text("5")});
        DvPainter painter{DvPainter::MeasureTag{}};
        MTextSize sizes[5];
        for (int i = 0; i < 5; ++i) {
            CPoint at;
            sizes[i] = appendToPD(&painter, *setBaseFont(), QString::asprintf("%c)  ", 'A' + i), at, 1)
                       + q.choices[i].PDOutput(&painter, at, 1);
        }
        int xs[5], ys[5];
        CSize s221, s32;
        q.tryChoicesArrangement(2, 2, CPoint(), 50000, sizes, xs, ys, s221, 1);
        q.tryChoicesArrangement(3, 2, CPoint(), 50000, sizes, xs, ys, s32, 1);
        if (s221.cy != s32.cy)
            continue;
        Drawing d;
        draw(q, d);
        EXPECT_EQ(d.rows(5), (QList<int>{2, 2, 1})) << "stroke height " << h;
        return;
    }
    FAIL() << "no stroke height gives equal grids";
}

TEST(QuestionDraw, ForcedGridWidthCounts)
{
    PageGuard page;
    MQuestionPage::setNumColumns(2);
    MMathList const wide = sized(2000);
    MExpQuestion q = multipleChoice({wide, wide, wide, wide});
    Drawing d;
    draw(q, d, 1, 1);
    int const block = std::max(choiceWidth(q, 0), choiceWidth(q, 2)) + 720
                      + std::max(choiceWidth(q, 1), choiceWidth(q, 3));
    EXPECT_GT(block + 200 + 576, 4320);
    EXPECT_EQ(d.size.cx, block + 200 + 576);
    EXPECT_TRUE(q.choicesArentTooWide(block + 1));
    EXPECT_FALSE(q.choicesArentTooWide(block));
}

TEST(QuestionDraw, OmittedChoicesLeaveNoBlock)
{
    PageGuard page;
    MExpQuestion q = multipleChoice({text("1"), text("2"), text("3"), text("4")});
    CSize const full = measure(q);
    q.omitChoices = true;
    Drawing d;
    draw(q, d);
    EXPECT_TRUE(d.label('A').text.isEmpty());
    int const g = 164;
    DvPainter painter{DvPainter::MeasureTag{}};
    CPoint at;
    int const firstRow = int(appendToPD(&painter, *setBaseFont(), QStringLiteral("A)  1"), at, 1).height());
    EXPECT_LE(d.size.cy, full.cy - g / 2 - firstRow);
}

// A cache filled by one mode must not answer another: first measured without
// its number (or its choices), the question still lays out its full size.
TEST(QuestionDraw, CacheKeepsThePageSize)
{
    PageGuard page;
    MQuestionPage::setNumColumns(2);
    auto longQuestion = [] {
        MExpQuestion q = multipleChoice({text("1"), text("2"), text("3"), text("4")});
        q.setQuestion(text("A question long enough to be wider than the narrowest question"));
        q.setQuestionNum(12);
        return q;
    };
    CSize const expected = measure(longQuestion());

    MExpQuestion unnumbered = longQuestion();
    DvPainter painter{DvPainter::MeasureTag{}};
    CPoint at;
    CSize const bare = unnumbered.DCOutputQuestion(&painter, at, 1, 0, 0);
    EXPECT_LT(bare.cx, expected.cx);
    EXPECT_EQ(unnumbered.DCOutputQuestion(&painter, at, 1, 1, 0), expected);

    MExpQuestion omitted = longQuestion();
    omitted.omitChoices = true;
    EXPECT_LT(omitted.DCOutputQuestion(&painter, at, 1, 1, 0).cy, expected.cy);
    omitted.omitChoices = false;
    EXPECT_EQ(omitted.DCOutputQuestion(&painter, at, 1, 1, 0), expected);

    // A forced grid neither reads nor fills the cache.
    MExpQuestion gridFirst = longQuestion();
    gridFirst.DCOutputQuestion(&painter, at, 1, 1, 1);
    EXPECT_EQ(gridFirst.DCOutputQuestion(&painter, at, 1, 1, 0), expected);
}

// A damaged record may hold any space under the question.
TEST(QuestionDraw, SpaceUnderAQuestionIsBounded)
{
    MExpQuestion q = multipleChoice({text("1"), text("2"), text("3"), text("4")});
    auto heightWith = [&](int space) {
        q.spaceTrailing = space;
        return measure(q).cy;
    };
    EXPECT_EQ(heightWith(INT_MAX), heightWith(144000));
    EXPECT_EQ(heightWith(-5), heightWith(0));
    EXPECT_EQ(heightWith(480) - heightWith(0), 480);
}

TEST(QuestionDraw, FreeResponseAnswerPlacement)
{
    PageGuard page;
    int const g = 164;
    struct Case
    {
        char const* name;
        int spaceTrailing;
        bool under;
    };
    for (Case const& c : {Case{"under the question", 480, true}, Case{"beside it", 100, false}}) {
        SCOPED_TRACE(c.name);
        MExpQuestion q;
        q.setType(MQuestion::FreeResponse);
        q.setQuestion(text("Solve"));
        q.setQuestionNum(3);
        q.setChoice(0, text("answer"), 1);
        q.setSpaceTrailing(c.spaceTrailing);
        CSize const hidden = measure(q);

        q.showAnswer = 1;
        Drawing d;
        draw(q, d);
        EXPECT_EQ(d.size, hidden);
        QList<SinkCall> const a = d.textCalls(QStringLiteral("answer"));
        ASSERT_EQ(a.size(), 1);
        EXPECT_EQ(a[0].pen.color(), kRed);
        SinkCall const line = d.textCalls(QStringLiteral("Solve")).value(0);
        EXPECT_NE(line.pen.color(), kRed);
        if (c.under) {
            EXPECT_EQ(a[0].point.x(), kOrigin.x + 3 * g);
            EXPECT_GT(a[0].point.y(), line.point.y());   // lower on the page
        } else {
            int const lineWidth = textWidth(QStringLiteral("3)  ")) + textWidth(QStringLiteral("Solve"));
            EXPECT_EQ(a[0].point.x(), kOrigin.x + g + lineWidth);
            EXPECT_EQ(a[0].point.y(), line.point.y());
        }
        // The pen is back to normal after the answer.
        EXPECT_NE(d.penAfter, kRed);
    }
}

// An answer that is a graph shows as red features on the work graph only.
TEST(QuestionDraw, GraphAnswerShowsOnTheWorkGraph)
{
    PageGuard page;
    MGraph work;
    work.setSize(-4, 6, -3, 7);
    MGraph answer(work);
    answer.addFeature(MGraphPoint(MOrderedPair(MExpression(1), MExpression(2)), 0xFF0000, 18, 10));
    MExpQuestion q;
    q.setType(MQuestion::FreeResponse);
    q.setQuestion(text("Graph it"));
    q.setWorkGraph(work);
    q.setChoice(0, MMathObject(answer), 1);

    auto redCalls = [&](int show, CSize& size) {
        q.showAnswer = show;
        Drawing d;
        draw(q, d);
        size = d.size;
        int red = 0;
        for (SinkCall const& c : d.sink.calls) {
            if (c.pen.color() == kRed && c.op.startsWith(QLatin1String("drawText")))
                ADD_FAILURE() << "answer drawn as text: " << c.text.toStdString();
            red += c.pen.color() == QColor(255, 0, 0) || c.brush.color() == QColor(255, 0, 0);
        }
        return red;
    };
    CSize hidden, shown;
    EXPECT_EQ(redCalls(0, hidden), 0);
    EXPECT_GT(redCalls(1, shown), 0);
    EXPECT_EQ(hidden, shown);
}

TEST(QuestionDraw, ShowingTheAnswerMovesNoWorkShape)
{
    PageGuard page;
    MExpQuestion q;
    q.setType(MQuestion::FreeResponse);
    q.setQuestion(text("Draw it"));
    q.setChoice(0, text("2"), 1);
    q.setWorkShape(MShape(new MSimpleCircle(0, 0, 300, "w"), "work"));
    // The answer reaches further left and higher than the work shape.
    q.setAnswerShape(MShape(new MSimpleCircle(-200, 400, 500, "a"), "answer"));

    auto ellipses = [&](int show) {
        q.showAnswer = show;
        Drawing d;
        draw(q, d);
        QList<QRectF> out;
        for (SinkCall const& c : d.sink.calls) {
            if (c.op == QLatin1String("drawEllipse"))
                out << c.rect;
        }
        return std::make_pair(d.size, out);
    };
    auto const [hiddenSize, hidden] = ellipses(0);
    auto const [shownSize, shown] = ellipses(1);
    EXPECT_EQ(hiddenSize, shownSize);
    ASSERT_EQ(hidden.size(), 1);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown.contains(hidden[0])) << "work circle moved";
}

TEST(QuestionDraw, AnswerKeyEntries)
{
    DvPainter painter{DvPainter::MeasureTag{}};
    MExpQuestion mc = multipleChoice({text("1"), text("2"), text("3"), text("4")}, 2);
    {
        RecordingSink sink;
        DvPainter p(&sink, 20000, 20000);
        CPoint at;
        CSize const drawn = mc.DCOutputAnswer(&p, at, 0);
        EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("1)  C")});
        CPoint again;
        EXPECT_EQ(mc.DCOutputAnswer(&painter, again, 1), drawn);
        EXPECT_EQ(drawn.cx, 2592);
    }

    MExpQuestion unnumbered = mc;
    unnumbered.numbered = 0;
    RecordingSink sink;
    DvPainter p(&sink, 20000, 20000);
    CPoint at;
    CSize const key = unnumbered.DCOutputAnswer(&p, at, 0);
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("***")});
    EXPECT_GE(key.cx, 2592);

    // A long free-response answer widens the entry past the minimum.
    MExpQuestion fr;
    fr.setType(MQuestion::FreeResponse);
    fr.setQuestionNum(7);
    fr.setChoice(0, text("a free-response answer far wider than the narrowest key entry"), 1);
    RecordingSink frSink;
    DvPainter frPainter(&frSink, 20000, 20000);
    CPoint frAt;
    CSize const frKey = fr.DCOutputAnswer(&frPainter, frAt, 0);
    EXPECT_EQ(frSink.texts().value(0), QStringLiteral("7)  "));
    EXPECT_NE(frSink.textColors().last(), kRed);
    EXPECT_EQ(frKey.cx, textWidth(QStringLiteral("7)  "))
                            + textWidth(QStringLiteral(
                                "a free-response answer far wider than the narrowest key entry"))
                            + 360);
}

namespace {

// Five tall choices, the fifth set last as generation does.
MExpQuestion tallQuestion(int answer)
{
    MExpQuestion q;
    q.setType(MQuestion::MultipleChoice);
    q.setQuestion(text("Q"));
    q.setNumChoices(5);
    for (int i = 0; i < 5; ++i)
        q.setChoice(i, tall(QByteArray::number(i + 1).constData()), i == answer);
    return q;
}

} // namespace

TEST(QuestionDraw, TallQuestionsLoseChoicesButNeverTheAnswer)
{
    PageGuard page;
    MQuestionPage::setUsablePageHeight(0);
    MExpQuestion probe = tallQuestion(0);
    ASSERT_EQ(probe.maxNumChoices, 5);
    // Running heights as the page counts them: the question, then each
    // label with its choice, 20 between choices.
    MTextSize const label = MMathList(MMathObject("A)")).getSize();
    int h[5];
    long running = probe.question.getSize().height() + 85;
    for (int k = 0; k < 5; ++k) {
        running += (label + probe.choices[k].getSize()).height() + (k ? 20 : 0);
        h[k] = int(running);
    }

    struct Case
    {
        int answer;
        int page;
        int expectedMax;
        int expectedSpace;
    };
    // The page is filled by the third choice: two stay, unless the answer
    // is a later one. The space under a question shrinks to what the page
    // has left.
    for (Case const& c : {Case{0, h[2], 2, 0}, Case{1, h[2], 2, 0}, Case{2, h[2], 3, 480},
                          Case{3, h[2], 4, 480}, Case{4, h[2], 5, 480},
                          Case{0, h[4] + 100, 5, 100}, Case{0, h[4] + 1000, 5, 480}}) {
        SCOPED_TRACE(testing::Message() << "answer " << c.answer << " page " << c.page);
        MQuestionPage::setUsablePageHeight(c.page);
        MExpQuestion q = tallQuestion(c.answer);
        EXPECT_EQ(q.maxNumChoices, c.expectedMax);
        EXPECT_EQ(q.numChoices, c.expectedMax);
        EXPECT_EQ(q.spaceTrailing, c.expectedSpace);
        EXPECT_LT(q.answerIndex, q.numChoices);
        EXPECT_EQ(q.choices[q.answerIndex].getSignature(), probe.choices[c.answer].getSignature());
    }

    // setChoice4 never trims.
    MQuestionPage::setUsablePageHeight(h[2]);
    MExpQuestion untrimmed = tallQuestion(0);
    untrimmed.setMaxNumChoices(5);
    untrimmed.setChoice4(4, tall("9"), 0);
    EXPECT_EQ(untrimmed.maxNumChoices, 5);

    // A worker thread measures with its own base font and trims the same.
    int workerMax = 0;
    std::thread worker([&] { workerMax = tallQuestion(0).maxNumChoices; });
    worker.join();
    EXPECT_EQ(workerMax, 2);
}

TEST(QuestionDraw, NumberedSvgIsWellFormed)
{
    DV_REQUIRE_TOOL("xmllint");
    MExpQuestion q = multipleChoice({text("1 < 2"), text("a & b"), text("\"q\""), text("4")}, 1);
    q.setQuestion(text("Which is <true> & right?"));
    q.choiceIsNoneOfThese = 3;
    q.showAnswer = 1;
    QByteArray const svg = q.dvSvgBytesNumbered(10);
    ToolResult const r = xmllintCheck(svg);
    EXPECT_EQ(r.exitCode, 0) << r.err.constData();
    EXPECT_TRUE(svg.contains("None of these"));
}
