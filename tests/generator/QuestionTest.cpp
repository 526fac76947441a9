#include <gtest/gtest.h>

#include <QBrush>
#include <QDateTime>
#include <QTimeZone>

#include "GeneratorTestSupport.h"
#include "foundation/MException.h"
#include "output/painting/DvPainter.h"

namespace {

// A question that draws one black box of a given size below its point.
class BoxQuestion : public MQuestion
{
public:
    bool containsError(int) override { return false; }
    bool seemsToOnlySupportFreeResponse() const override { return freeResponseOnly; }
    void scrambleChoices(int) override {}
    CSize DCOutputQuestion(DvPainter* painter, CPoint& point, int measureOnly, int,
                           int) override
    {
        if (!measureOnly)
            painter->fillRect(QRectF(point.x, point.y - box.cy, box.cx, box.cy),
                              QBrush(Qt::black));
        return box;
    }
    CSize DCOutputAnswer(DvPainter*, CPoint&, int) override { return CSize(2592, 300); }

    bool freeResponseOnly = false;
    CSize box{1500, 750};
};

QDateTime editTime()
{
    return QDateTime::fromSecsSinceEpoch(1700000000, QTimeZone::utc());
}

// The record's first items, up to and including the identifier.
Bytes recordHead(unsigned version)
{
    Bytes b;
    b.u32(version).u32(300).u32(7).u32(8).u32(3);
    for (char c : {'F', 'G', 'H', 'J', 'K'})
        b.u8(c);
    b.text("Q").u32(1).u32(0);
    for (int i = 1; i <= 7; ++i)
        b.u32(unsigned(i));
    return b;
}

void fillBase(MQuestion& q)
{
    q.setSpaceTrailing(300);
    q.setQuestionNum(7);
    q.setType(8);
    q.setNumChoices(3);
    q.setChoiceLetters("FGHJK");
    q.label = "Q";
    q.showAnswer = 1;
    q.setID(1, 2, 3, 4, 5, 6, 7);
    q.setMaxNumChoices(4);
    q.numbered = 0;
    q.choiceIsNoneOfThese = 2;
    q.setLastModifiedDateTime(editTime());
    q.preferenceUnits = 2;
    q.preferenceVariablePreference = 1;
}

} // namespace

TEST(Question, RecordVersion4IsByteExact)
{
    BoxQuestion q;
    fillBase(q);
    Bytes expected = recordHead(4);
    expected.u32(4).u32(0);                                // maxNumChoices, numbered
    expected.u32(1).u32(6);                                // named values: version, count
    expected.namedInt("choiceIsNoneOfThese", 2);
    expected.u32(1).u32(12008).text("lastModifiedDateTime").u64(1700000000);
    expected.namedInt("allowChoiceIsNoneOfThese", 1);
    expected.namedInt("modificationStatus", 0);
    expected.namedInt("preferenceUnits", 2);
    expected.namedInt("preferenceVariablePreference", 1);
    EXPECT_EQ(storeRecord(q).toHex(' '), expected.data().toHex(' '));

    std::unique_ptr<BoxQuestion> back(loadRecord<BoxQuestion>(storeRecord(q)));
    EXPECT_EQ(storeRecord(*back), storeRecord(q));
    EXPECT_EQ(back->lastModifiedDateTime, editTime());
    EXPECT_EQ(back->modificationStatus, 0);
}

TEST(Question, OlderRecordsLoadWithDefaults)
{
    struct Case
    {
        unsigned version;
        QByteArray tail;
        int maxNumChoices;
        int numbered;
    };
    Case const cases[] = {
        {1, {}, 5, 1},
        {2, Bytes().u32(4).data(), 4, 1},
        {3, Bytes().u32(4).u32(0).data(), 4, 0},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.version);
        std::unique_ptr<BoxQuestion> q(
            loadRecord<BoxQuestion>(recordHead(c.version).raw(c.tail).data()));
        EXPECT_EQ(q->spaceTrailing, 300);
        EXPECT_EQ(q->questionNum, 7);
        EXPECT_EQ(q->numChoices, 3);
        EXPECT_EQ(QByteArray(q->choiceLetters, 5), "FGHJK");
        EXPECT_EQ(q->label, "Q");
        EXPECT_EQ(q->id[6], 7);
        EXPECT_EQ(q->maxNumChoices, c.maxNumChoices);
        EXPECT_EQ(q->numbered, c.numbered);
        EXPECT_EQ(q->choiceIsNoneOfThese, -1);
        EXPECT_EQ(q->allowChoiceIsNoneOfThese, 1);
        EXPECT_EQ(q->modificationStatus, 2);
        EXPECT_TRUE(q->lastModifiedDateTime.isNull());
        EXPECT_EQ(q->preferenceUnits, 0);
        EXPECT_EQ(q->preferenceVariablePreference, 0);
    }
}

TEST(Question, Version4StatusFollowsTheEditTime)
{
    // status stored, edit time stored (0 = none) -> status loaded
    struct Case
    {
        int stored;
        bool withTime;
        bool withStatus;
        int loaded;
    };
    Case const cases[] = {
        {1, true, true, 0}, {1, false, true, 1}, {0, false, true, 0},
        {7, false, true, 2}, {0, false, false, 2},
    };
    for (Case const& c : cases) {
        Bytes b = recordHead(4);
        b.u32(5).u32(1).u32(1).u32(c.withTime + c.withStatus);
        if (c.withTime)
            b.u32(1).u32(12008).text("lastModifiedDateTime").u64(1700000000);
        if (c.withStatus)
            b.namedInt("modificationStatus", c.stored);
        std::unique_ptr<BoxQuestion> q(loadRecord<BoxQuestion>(b.data()));
        EXPECT_EQ(q->modificationStatus, c.loaded) << c.stored << " " << c.withTime;
        // Absent keys: the fields keep the new question's values.
        EXPECT_EQ(q->choiceIsNoneOfThese, -1);
        EXPECT_EQ(q->preferenceUnits, 0);
    }
}

TEST(Question, NewerRecordIsRefused)
{
    EXPECT_THROW(delete loadRecord<BoxQuestion>(recordHead(5).data()),
                 MLoadingFutureVersionException);
}

TEST(Question, RefusedSettersChangeNothing)
{
    BoxQuestion q;
    q.sizeValid = 1;
    EXPECT_EQ(q.setNumChoices(1), 0);
    EXPECT_EQ(q.setNumChoices(6), 0);
    EXPECT_FALSE(q.setMaxNumChoices(6));
    EXPECT_FALSE(q.setMaxNumChoices(1));
    EXPECT_FALSE(q.setQuestionNum(0));
    EXPECT_FALSE(q.setType(11));
    EXPECT_FALSE(q.setType(7));
    EXPECT_EQ(q.numChoices, 4);
    EXPECT_EQ(q.maxNumChoices, 5);
    EXPECT_EQ(q.questionNum, 0);
    EXPECT_EQ(q.type, 10);
    EXPECT_EQ(q.sizeValid, 1);

    EXPECT_TRUE(q.setQuestionNum(3));
    EXPECT_EQ(q.sizeValid, 0);
    q.sizeValid = 1;
    EXPECT_TRUE(q.setQuestionNum(3));   // the same number keeps the cached size
    EXPECT_EQ(q.sizeValid, 1);

    EXPECT_TRUE(q.setMaxNumChoices(3));
    EXPECT_EQ(q.setNumChoices(5), 3);
    EXPECT_EQ(q.numChoices, 3);
    EXPECT_TRUE(q.setType(10));
    q.increaseSpaceTrailing(-1000);
    EXPECT_EQ(q.spaceTrailing, 0);
}

TEST(Question, SafeSetTypeKeepsChoicelessQuestionsFreeResponse)
{
    BoxQuestion q;
    q.freeResponseOnly = true;
    q.setType(9);
    EXPECT_FALSE(q.safeSetType(8));
    EXPECT_FALSE(q.safeSetType(10));
    EXPECT_EQ(q.type, 9);
    EXPECT_FALSE(q.canChangeToMultipleChoice());
    EXPECT_TRUE(q.safeSetType(9));

    q.freeResponseOnly = false;
    EXPECT_TRUE(q.canChangeToMultipleChoice());
    EXPECT_FALSE(q.safeSetType(12));
    EXPECT_TRUE(q.safeSetType(8));
    EXPECT_EQ(q.type, 8);
}

TEST(Question, CopiesFollowTheCopyRules)
{
    BoxQuestion source;
    fillBase(source);
    source.location = MOutputLocation(4, CPoint(10, -20));
    source.location.size = CSize(900, 400);

    BoxQuestion copy(source);
    EXPECT_EQ(copy.location.page, 0);
    EXPECT_EQ(copy.location.point, CPoint(10, -20));
    EXPECT_EQ(copy.location.size, CSize());   // the size was not valid
    EXPECT_EQ(storeRecord(copy), storeRecord(source));

    source.sizeValid = 1;
    BoxQuestion assigned;
    assigned.location.page = 9;
    assigned = source;
    EXPECT_EQ(assigned.location.page, 9);
    EXPECT_EQ(assigned.location.size, CSize(900, 400));
    EXPECT_EQ(assigned.sizeValid, 1);
    EXPECT_TRUE(assigned == source);

    BoxQuestion other;
    other.setID(1, 2, 3, 4, 5, 6, 8);
    EXPECT_TRUE(other != source);
}

TEST(Question, NoneOfTheseNeedsPermissionAndThreeChoices)
{
    BoxQuestion q;
    q.allowChoiceIsNoneOfThese = 0;
    q.useNoneOfTheseIndex();
    EXPECT_EQ(q.choiceIsNoneOfThese, -1);
    q.allowChoiceIsNoneOfThese = 1;
    q.setMaxNumChoices(2);
    q.useNoneOfTheseIndex();
    EXPECT_EQ(q.choiceIsNoneOfThese, -1);

    q.setMaxNumChoices(5);
    q.setNumChoices(3);
    for (int i = 0; i < 50; ++i) {
        q.useNoneOfTheseIndex();
        EXPECT_GE(q.choiceIsNoneOfThese, 0);
        EXPECT_LT(q.choiceIsNoneOfThese, 3);
    }
}

TEST(Question, GlobalPreferencesAreCaptured)
{
    PreferencesGuard guard;
    g.m_prefs.m_units = MUnits::Imperial;
    g.m_prefs.m_variablePreference = MVariablePreference::PreferX;
    BoxQuestion q;
    q.captureGlobalPreferences();
    EXPECT_EQ(q.preferenceUnits, 2);
    EXPECT_EQ(q.preferenceVariablePreference, 1);
}

TEST(Question, HitTestAndOutputAreTheDrawnBox)
{
    BoxQuestion q;
    q.location = MOutputLocation(2, CPoint(100, -200));
    q.location.size = CSize(50, 30);
    CRect r;
    EXPECT_FALSE(q.didHit(1, CPoint(120, -210), r));
    ASSERT_TRUE(q.didHit(2, CPoint(150, -230), r));
    EXPECT_EQ(r, CRect(100, -200, 150, -230));

    CPoint origin(0, 0);
    MTextSize const s = q.PDOutput(nullptr, origin, 1);
    EXPECT_EQ(s, MTextSize(1500, 750, 750));   // hangs below its point
}

TEST(Question, TrueOutputRectIsTheInk)
{
    BoxQuestion q;
    // At 100 % a device pixel is 15 twips: the box is 100 x 50 pixels.
    EXPECT_EQ(q.getTrueOutputRect(100, false), CRect(0, 0, 100, 50));
    EXPECT_EQ(q.getTrueOutputRect(200, false), CRect(0, 0, 200, 100));

    // A box whose laid-out height exceeds its ink is never cut short.
    class Blank : public BoxQuestion
    {
        CSize DCOutputQuestion(DvPainter* p, CPoint& point, int measureOnly, int n,
                               int grid) override
        {
            CSize s = BoxQuestion::DCOutputQuestion(p, point, measureOnly, n, grid);
            s.cy = 1500;   // 100 pixels laid out, 50 inked
            return s;
        }
    } blank;
    CRect const r = blank.getTrueOutputRect(100, false);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.bottom, 101);
}

TEST(Question, SvgOfTheNumberedQuestion)
{
    BoxQuestion q;
    QByteArray const svg = q.dvSvgBytesNumbered(10);
    // Cropped to the drawn box (100 x 50 output units) plus the margin.
    EXPECT_TRUE(svg.contains("viewBox=\"-10 -10 120 70\"")) << svg.constData();
    EXPECT_TRUE(svg.contains("<rect x=\"0\" y=\"0\" width=\"100\" height=\"50\""));
}
