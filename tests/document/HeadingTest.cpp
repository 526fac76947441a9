#include <gtest/gtest.h>

#include <QDate>
#include <QFontMetrics>

#include "DocumentTestSupport.h"
#include "common/RecordingSink.h"
#include "document/MDocument.h"
#include "document/MHeading.h"
#include "foundation/CArchive.h"
#include "foundation/MException.h"
#include "output/painting/DvPdfEmitter.h"
#include "output/typesetting/TextOutput.h"
#include "output/typesetting/TypesetFonts.h"

namespace {

// A PDF writer (so the output counts as a file) that also keeps the texts
// it is given and the pen colour of each.
class RecordingPdf : public DvPdfEmitter
{
public:
    RecordingPdf()
    {
        beginDocument();
        beginPage(816, 1056, 0, 0);
    }
    void drawTextPoint(DvPainter const& p, QPointF const& at, QString const& text) override
    {
        texts << text;
        colors << p.pen().color();
        points << CPoint(int(at.x()), -int(at.y()));
        DvPdfEmitter::drawTextPoint(p, at, text);
    }
    QStringList texts;
    QList<QColor> colors;
    // Baseline starts in page coordinates.
    QList<CPoint> points;
};

// Usable rectangle of g's document with the default preferences: Letter
// portrait, margins 972, 576, 720, 432.
constexpr int L = 972;
constexpr int T = -576;
constexpr int R = 12240 - 720;
// Base font 240: ascent 216, descent 58; heading font 320: 288 and 77.
constexpr int kBaseAscent = 216;
constexpr int kBaseHeight = 274;
constexpr int kHeadingAscent = 288;
constexpr int kHeadingDescent = 77;

class HeadingTest : public ::testing::Test
{
protected:
    HeadingTest() { g.m_doc.init(); }

    // Drawn on a painter that is not a file; each text with its baseline
    // start in page coordinates.
    QList<std::pair<QString, CPoint>> drawOnScreen(MHeading& h, MTextSize* size = nullptr)
    {
        RecordingSink sink;
        QList<std::pair<QString, CPoint>> out;
        {
            DvPainter painter(&sink, 816, 1056);
            CPoint origin;
            MTextSize const s = h.PDOutput(&painter, origin, 0);
            if (size)
                *size = s;
        }
        for (SinkCall const& c : sink.calls) {
            // The text writer flips y to stand glyphs upright.
            if (c.op == QLatin1String("drawTextPoint"))
                out.append({c.text, CPoint(int(c.point.x()), -int(c.point.y()))});
        }
        return out;
    }

    MTextSize measure(MHeading& h)
    {
        DvPainter painter{DvPainter::MeasureTag()};
        CPoint origin;
        return h.PDOutput(&painter, origin, 1);
    }

    int baseWidth(QString const& text)
    {
        DvPainter painter{DvPainter::MeasureTag()};
        CPoint at;
        return int(appendToPD(&painter, *setBaseFont(), text, at, 1).width());
    }

    DefaultPreferences prefs;
};

TEST_F(HeadingTest, EmptyHeadingIsOnlyTheGapBelow)
{
    MHeading h;
    EXPECT_EQ(measure(h), MTextSize(0, 180, 0));
    MTextSize drawn;
    EXPECT_TRUE(drawOnScreen(h, &drawn).isEmpty());
    EXPECT_EQ(drawn, MTextSize(0, 180, 0));
}

TEST_F(HeadingTest, SubtitleAloneSitsAtTheTopLeft)
{
    MHeading h;
    h.subtitle = "Algebra 1";
    MTextSize drawn;
    auto const texts = drawOnScreen(h, &drawn);
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0].first, QString("Algebra 1"));
    EXPECT_EQ(texts[0].second, CPoint(L, T - kBaseAscent));
    EXPECT_EQ(drawn, MTextSize(baseWidth("Algebra 1"), 454, 0));
    // Measuring leaves the cursor still, so the left lines add no width.
    EXPECT_EQ(measure(h), MTextSize(0, 454, 0));
}

TEST_F(HeadingTest, TitleEndsThreeSubtitleLinesBelowTheTop)
{
    MHeading h;
    h.title = "Worksheet";
    auto texts = drawOnScreen(h);
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0].second, CPoint(L, T - kHeadingAscent));

    h.subtitle = "Algebra 1";
    MTextSize drawn;
    texts = drawOnScreen(h, &drawn);
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[1].first, QString("Worksheet"));
    EXPECT_EQ(texts[1].second, CPoint(L, T - 3 * kBaseHeight + kHeadingDescent));
    EXPECT_EQ(drawn.height(), 3 * kBaseHeight + 180);
}

TEST_F(HeadingTest, RightLinesStackWhenBothArePresent)
{
    MHeading h;
    h.nameLabel = "Name";
    h.dateLabel = "Date";
    h.periodLabel = "Period";
    h.additionalLabel = "Score";
    h.version = 7;
    h.includeName = true;
    h.includeVersion = true;
    h.includeDate = true;
    h.includePeriod = true;
    h.includeAdditional = true;

    QString const lineA = "Name" + QString(35, '_') + "  ID: 7";
    QString const lineB = "Date" + QString(16, '_') + "  Period____  Score______";
    MTextSize drawn;
    auto texts = drawOnScreen(h, &drawn);
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0].first, lineA);
    EXPECT_EQ(texts[0].second, CPoint(R - baseWidth(lineA), T - kBaseAscent));
    EXPECT_EQ(texts[1].first, lineB);
    EXPECT_EQ(texts[1].second, CPoint(R - baseWidth(lineB), T - kBaseAscent - 2 * kBaseHeight));
    EXPECT_EQ(drawn, MTextSize(R - L, 3 * kBaseHeight + 180, 0));

    // Without line A, line B takes the top-right place.
    h.includeName = false;
    h.includeVersion = false;
    texts = drawOnScreen(h);
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0].second, CPoint(R - baseWidth(lineB), T - kBaseAscent));

    // The identifier alone is line A.
    h = MHeading();
    h.version = 12;
    h.includeVersion = true;
    h.nameLabel = "Name";
    texts = drawOnScreen(h);
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0].first, QString("ID: 12"));
}

TEST_F(HeadingTest, TitlesThatClaimACopyrightAreLeftOut)
{
    struct Case
    {
        char const* title;
        bool drawn;
    };
    for (Case c : {Case{"(c) Smith", false}, Case{"[C] Smith", false}, Case{"{c) Smith", false},
                   Case{"© Smith", false}, Case{"Copy-Right Smith", false},
                   Case{"Smith c.2015", false}, Case{"Smith 2015-C", false},
                   Case{"Smith Copywrite", false}, Case{"Chapter 2015", true},
                   Case{"Smith C2021", true}, Case{"Algebra (Chapter 2)", true}}) {
        MHeading h;
        h.title = c.title;
        MTextSize drawn;
        auto const texts = drawOnScreen(h, &drawn);
        EXPECT_EQ(texts.size(), c.drawn ? 1 : 0) << c.title;
        EXPECT_EQ(drawn.height() > 180, c.drawn) << c.title;
    }
    // Labels go through the same filter.
    MHeading h;
    h.nameLabel = "(C) Name";
    h.includeName = true;
    EXPECT_TRUE(drawOnScreen(h).isEmpty());
}

TEST_F(HeadingTest, CopyrightLineOnlyInFiles)
{
    MHeading h;
    h.subtitle = "Algebra 1";
    QString const expected = QString("Copyright %1 Dravo Software").arg(QDate::currentDate().year());

    EXPECT_EQ(drawOnScreen(h).size(), 1);

    RecordingPdf pdf;
    MTextSize drawn;
    {
        DvPainter painter(&pdf, 816, 1056);
        ASSERT_TRUE(isPrintingToFile(&painter));
        CPoint origin;
        EXPECT_EQ(h.PDOutput(&painter, origin, 1), MTextSize(0, 454, 0));
        EXPECT_TRUE(pdf.texts.isEmpty());
        drawn = h.PDOutput(&painter, origin, 0);
    }
    // The copyright changes nothing in the heading's size.
    EXPECT_EQ(drawn, MTextSize(baseWidth("Algebra 1"), 454, 0));
    ASSERT_GT(pdf.texts.size(), 1);
    EXPECT_EQ(pdf.texts[0], QString("Algebra 1"));
    QString visible;
    QString hidden;
    for (int i = 1; i < pdf.texts.size(); ++i)
        (pdf.colors[i] == QColor(Qt::black) ? visible : hidden) += pdf.texts[i];
    EXPECT_EQ(visible, expected);
    EXPECT_EQ(hidden.size(), expected.size() - 1);
}

TEST_F(HeadingTest, CopyrightLineSitsBelowTheFirstLine)
{
    struct Case
    {
        char const* name;
        char const* subtitle;
        char const* title;
        bool version;
        CPoint firstLetter;
    };
    for (Case c : {Case{"subtitle", "Algebra 1", "Slopes", false, {L, T - kBaseAscent - 190}},
                   Case{"title", "", "Slopes", true, {L, T - kHeadingAscent - 190}},
                   Case{"nothing", "", "", false, {L, T - 190}}}) {
        MHeading h;
        h.subtitle = c.subtitle;
        h.title = c.title;
        h.includeVersion = c.version;
        RecordingPdf pdf;
        {
            DvPainter painter(&pdf, 816, 1056);
            CPoint origin;
            h.PDOutput(&painter, origin, 0);
        }
        int const first = pdf.texts.indexOf(QStringLiteral("C"));
        ASSERT_GE(first, 0) << c.name;
        EXPECT_EQ(pdf.points[first], c.firstLetter) << c.name;
    }

    // Only right-hand lines: the line ends at the right edge, below line A.
    MHeading h;
    h.version = 3;
    h.includeVersion = true;
    RecordingPdf pdf;
    {
        DvPainter painter(&pdf, 816, 1056);
        CPoint origin;
        h.PDOutput(&painter, origin, 0);
    }
    ASSERT_GT(pdf.texts.size(), 2);
    QFont small = *setBaseFont();
    small.setPixelSize(140);
    DvPainter measurer{DvPainter::MeasureTag()};
    CPoint at;
    // Drawn from its last letter leftward, so that letter comes first.
    EXPECT_EQ(pdf.texts[0], QString("ID: 3"));
    int const lastWidth = int(appendToPD(&measurer, small, pdf.texts[1], at, 1).width());
    EXPECT_EQ(pdf.points[1].x + lastWidth, R);
    EXPECT_EQ(pdf.points[1].y, T - kBaseAscent - 190 - 10);
}

// Little-endian record bytes, as the archive writes them.
class Bytes
{
public:
    Bytes& u32(unsigned v)
    {
        for (int i = 0; i < 4; ++i)
            m_data.append(char((v >> (8 * i)) & 0xFF));
        return *this;
    }
    Bytes& text(QByteArray const& s)
    {
        m_data.append(char(s.size()));
        m_data.append(s);
        return *this;
    }
    Bytes& item(unsigned code, QByteArray const& key)
    {
        return u32(1).u32(code).text(key);
    }
    Bytes& string(QByteArray const& key, QByteArray const& value) { return item(12002, key).text(value); }
    Bytes& integer(QByteArray const& key, int value) { return item(12001, key).u32(unsigned(value)); }
    Bytes& boolean(QByteArray const& key, bool value)
    {
        item(12012, key);
        m_data.append(char(value ? 1 : 0));
        return *this;
    }
    QByteArray data() const { return m_data; }

private:
    QByteArray m_data;
};

QByteArray store(MHeading& h)
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::store);
    h.Serialize(ar);
    ar.Close();
    return bytes;
}

TEST_F(HeadingTest, RecordIsByteExactAndRoundTrips)
{
    MHeading h;
    h.subtitle = "Period 3";
    h.title = "Slopes";
    h.nameLabel = "Name";
    h.dateLabel = "Date";
    h.periodLabel = "Per";
    h.additionalLabel = "";
    h.version = 258;
    h.includeName = true;
    h.includePeriod = true;
    h.includeVersion = true;

    QByteArray const expected = Bytes()
                                    .u32(1)
                                    .u32(1)
                                    .u32(12)
                                    .string("Subtitle", "Period 3")
                                    .string("Title", "Slopes")
                                    .string("NameLabel", "Name")
                                    .string("DateLabel", "Date")
                                    .string("PeriodLabel", "Per")
                                    .string("AdditionalLabel", "")
                                    .integer("Version", 258)
                                    .boolean("IncludeName", true)
                                    .boolean("IncludeDate", false)
                                    .boolean("IncludePeriod", true)
                                    .boolean("IncludeAdditional", false)
                                    .boolean("IncludeVersion", true)
                                    .data();
    QByteArray bytes = store(h);
    EXPECT_EQ(bytes.toHex(), expected.toHex());

    MHeading back;
    back.includeDate = true;
    CArchive ar(&bytes, CArchive::load);
    back.Serialize(ar);
    EXPECT_TRUE(back == h);
    EXPECT_EQ(store(back), expected);
}

TEST_F(HeadingTest, AbsentItemsKeepTheirFieldsAndFutureSchemaIsRefused)
{
    QByteArray partial = Bytes().u32(1).u32(1).u32(1).string("Title", "Only").data();
    MHeading h;
    h.subtitle = "kept";
    h.version = 5;
    {
        CArchive ar(&partial, CArchive::load);
        h.Serialize(ar);
    }
    EXPECT_EQ(h.title, CString("Only"));
    EXPECT_EQ(h.subtitle, CString("kept"));
    EXPECT_EQ(h.version, 5);

    QByteArray future = store(h);
    future[0] = 2;
    CArchive ar(&future, CArchive::load);
    EXPECT_THROW(h.Serialize(ar), MLoadingFutureVersionException);
}

TEST_F(HeadingTest, IsCreatableByClassName)
{
    CRuntimeClass* record = globalObjectMapLookup("MHeading");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->m_schema, 1u);
    EXPECT_EQ(record->GetBaseClassName(), CString("CObject"));
    CObject* made = record->Create();
    EXPECT_NE(dynamic_cast<MHeading*>(made), nullptr);
    delete made;
}

TEST_F(HeadingTest, EqualityComparesTextsVersionAndSwitches)
{
    MHeading a;
    MHeading b;
    EXPECT_TRUE(a == b);
    b.includeAdditional = true;
    EXPECT_TRUE(a != b);
    b = a;
    b.version = 1;
    EXPECT_TRUE(a != b);
    b = a;
    b.additionalLabel = "x";
    EXPECT_TRUE(a != b);
}

TEST_F(HeadingTest, InitTakesTheTextsAndFixedSwitches)
{
    g.m_prefs.m_title = "From prefs";
    g.m_prefs.m_dateLine = 0;
    g.m_prefs.m_additionalLine = 1;
    MHeading h;
    h.init();
    EXPECT_EQ(h.title, CString("From prefs"));
    EXPECT_EQ(h.version, 1);
    EXPECT_TRUE(h.includeName && h.includeDate && h.includePeriod && h.includeVersion);
    EXPECT_FALSE(h.includeAdditional);

    MHeading const fromPrefs = g.m_prefs.getHeading();
    EXPECT_FALSE(fromPrefs.includeDate);
    EXPECT_TRUE(fromPrefs.includeAdditional);
}

} // namespace
