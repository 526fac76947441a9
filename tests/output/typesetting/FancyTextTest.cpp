// Styled text: its archive record, the Symbol-face repair of foreign files,
// its measured size and overline, its HTML for the online service, and its
// place in the math-object holder.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include <QFont>
#include <QString>
#include <QXmlStreamReader>

#include "foundation/CArchive.h"
#include "foundation/CRect.h"
#include "foundation/MException.h"
#include "helpers/problems/MathTextScan.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/LogicalUnits.h"
#include "output/typesetting/MFancyText.h"
#include "output/typesetting/MMathList.h"
#include "output/typesetting/TextOutput.h"
#include "common/RecordingSink.h"

namespace {

std::string str(CString const& s)
{
    return s.data();
}

QByteArray le32(std::initializer_list<unsigned> words)
{
    QByteArray out;
    for (unsigned w : words) {
        for (int i = 0; i < 4; ++i)
            out.append(char((w >> (8 * i)) & 0xFF));
    }
    return out;
}

// A short CString record: its length as one byte, then the bytes.
QByteArray shortString(QByteArray const& bytes)
{
    return QByteArray(1, char(bytes.size())) + bytes;
}

template <typename T>
QByteArray store(T& object)
{
    QByteArray bytes;
    CArchive out(&bytes, CArchive::store);
    object.Serialize(out);
    return bytes;
}

template <typename T>
void loadInto(T& object, QByteArray bytes)
{
    CArchive in(&bytes, CArchive::load);
    object.Serialize(in);
}

MFancyText symbolRecord(QByteArray const& text, char const* face = "Symbol")
{
    MFancyText t;
    loadInto(t, le32({1}) + shortString(text) + le32({0, 12}) + shortString(face) + le32({0}));
    return t;
}

MTextSize measure(MFancyText& t)
{
    DvPainter p{DvPainter::MeasureTag{}};
    prepareOutputPD(&p, 0, 1.0);
    CPoint origin(0, 0);
    return t.PDOutput(&p, origin, 1);
}

MTextSize rawMeasure(MFancyText const& t)
{
    DvPainter p{DvPainter::MeasureTag{}};
    prepareOutputPD(&p, 0, 1.0);
    CPoint origin(0, 0);
    return appendToPD(&p, t.getFont(), t.getText().toUnicode(), origin, 1);
}

} // namespace

TEST(FancyText, ConstructionAndEquality)
{
    MFancyText empty;
    EXPECT_EQ(empty, MFancyText("", 3, 12, "Times New Roman", 0));
    CObject* created = MFancyText::CreateObject();
    EXPECT_EQ(str(created->GetRuntimeClass()->GetClassName()), "MFancyText");
    delete created;

    QFont font("Arial");
    font.setPixelSize(310);  // 15.5 points: whole points only
    font.setItalic(true);
    font.setUnderline(true);
    font.setWeight(QFont::DemiBold);  // 600 counts as bold
    MFancyText fromFont("x", font);
    EXPECT_EQ(fromFont, MFancyText("x", 1 | 2 | 4, 15, "Arial", 0));
    font.setWeight(QFont::Medium);  // 500 does not
    font.setItalic(false);
    font.setUnderline(false);
    EXPECT_EQ(MFancyText("x", font).getStyle(), 0u);

    MFancyText const a("AB", 8, 14, "Arial", 0x123456);
    for (MFancyText b : {MFancyText("AC", 8, 14, "Arial", 0x123456),
                         MFancyText("AB", 9, 14, "Arial", 0x123456),
                         MFancyText("AB", 8, 15, "Arial", 0x123456),
                         MFancyText("AB", 8, 14, "arial", 0x123456),
                         MFancyText("AB", 8, 14, "Arial", 0x123457)}) {
        EXPECT_NE(a, b);
        b = a;
        EXPECT_EQ(a, b);
    }
}

TEST(FancyText, ErrorFormatIsTheOnlyEditableStyle)
{
    MFancyText const error = MFancyText::formatAsError("2+*");
    EXPECT_EQ(error, MFancyText("2+*", 4, 12, "Times New Roman", 0x2AB5FC));
    EXPECT_TRUE(error.canManualEdit());
    EXPECT_EQ(str(error.getManualEditFormat()), "2+*");
    // The face is compared without regard to case, nothing else is.
    EXPECT_TRUE(MFancyText("a", 4, 12, "times new ROMAN", 0x2AB5FC).isSpecialErrorStyle());
    EXPECT_FALSE(MFancyText("a", 5, 12, "Times New Roman", 0x2AB5FC).canManualEdit());
    EXPECT_FALSE(MFancyText("a", 4, 13, "Times New Roman", 0x2AB5FC).canManualEdit());
    EXPECT_FALSE(MFancyText("a", 4, 12, "Arial", 0x2AB5FC).canManualEdit());
    EXPECT_FALSE(MFancyText("a", 4, 12, "Times New Roman", 0).canManualEdit());
}

TEST(FancyText, ArchiveRecordBytes)
{
    MFancyText t("x\xC2\xB2", 9, -2, "Arial", 0xAABBCC);
    QByteArray const expected = le32({1}) + shortString("x\xC2\xB2") + le32({9, 0xFFFFFFFE})
                                + shortString("Arial") + le32({0xAABBCC});
    EXPECT_EQ(store(t), expected);
    MFancyText back("old", 0, 1, "Symbol", 1);
    loadInto(back, expected);
    EXPECT_EQ(back, t);
    EXPECT_EQ(back.getPointSize(), -2);

    // A newer record is refused before anything is read.
    MFancyText keep("kept", 1, 10, "Arial", 5);
    QByteArray future = le32({2}) + shortString("new") + le32({0, 12}) + shortString("Arial")
                        + le32({0});
    CArchive in(&future, CArchive::load);
    EXPECT_THROW(keep.Serialize(in), MException);
    EXPECT_EQ(keep, MFancyText("kept", 1, 10, "Arial", 5));
}

TEST(FancyText, SymbolFaceRepairOnLoad)
{
    // Letters and "@" in the face's own codes become Greek letters and the
    // congruence sign; 172, 215 and 247 are remapped along with them.
    EXPECT_EQ(symbolRecord("a@D\xAC").getText(), CString(QString::fromUtf16(u"α≅Δ←")));
    EXPECT_EQ(symbolRecord(QByteArray("p") + QString(QChar(215)).toUtf8()
                           + QString(QChar(247)).toUtf8())
                  .getText(),
              CString(QString::fromUtf16(u"π⋅\uF8F7")));
    // Code 160 and the codes with two published characters.
    EXPECT_EQ(symbolRecord(QString::fromUtf16(u"\u00A0W").toUtf8()).getText(),
              CString(QString::fromUtf16(u"€Ω")));
    EXPECT_EQ(symbolRecord("m\"").getText(), CString(QString::fromUtf16(u"μ∀")));

    // Digits, blanks and signs that read the same in both encodings stay, and
    // so does text holding only the three ambiguous codes.
    char const same[] = "0123 456789 #%&()+,./:;<=>?[]_{|}";
    EXPECT_EQ(str(symbolRecord(same).getText()), same);
    QByteArray const times = QString(QChar(215)).toUtf8();
    EXPECT_EQ(symbolRecord(times).getText(), CString(times.constData()));
    // Text made by this program is left as it is.
    EXPECT_EQ(symbolRecord("\xCE\xB1 + 2").getText(), CString("\xCE\xB1 + 2"));

    // Only the face "Symbol" spelled exactly is repaired on load.
    EXPECT_EQ(str(symbolRecord("ab", "symbol").getText()), "ab");
    EXPECT_EQ(str(symbolRecord("ab", "Arial").getText()), "ab");

    QString s = QStringLiteral("a1~");
    EXPECT_TRUE(MFancyText::containsSymbolCharsFromOtherPlatform(s));
    MFancyText::remapSymbolCharsFromOtherPlatform(s);
    EXPECT_EQ(s, QString::fromUtf16(u"α1∼"));
    EXPECT_FALSE(MFancyText::containsSymbolCharsFromOtherPlatform(QString(QChar(172))));
}

TEST(FancyText, MeasuredSizeDropsUnusedLineSpace)
{
    struct Case
    {
        char const* text;
        unsigned style;
        bool keepsDescent;
        bool keepsFullHeight;
    };
    Case const cases[] = {
        {"ab", 0, false, false}, {"ay", 0, true, false}, {"a(", 0, true, false},
        {"Q", 2, true, true},    {"Q", 0, false, false}, {"Qy", 2, true, false},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.text);
        MFancyText t(c.text, c.style, 12, "Times New Roman", 0);
        MTextSize const raw = rawMeasure(t);
        ASSERT_GT(raw.descent(), 0);
        MTextSize const trimmed = measure(t);
        EXPECT_EQ(trimmed.width(), raw.width());
        long long h = raw.height();
        if (!c.keepsFullHeight)
            h -= raw.height() / 7;
        if (!c.keepsDescent)
            h -= raw.descent();
        EXPECT_EQ(trimmed.height(), h);
        EXPECT_EQ(trimmed.descent(), c.keepsDescent ? raw.descent() : 0);
    }
    // Bigger sizes measure bigger.
    MFancyText small("Name", 0, 12, "Arial", 0);
    MFancyText big("Name", 0, 24, "Arial", 0);
    EXPECT_GT(measure(big).width(), measure(small).width());
    EXPECT_EQ(big.getFont().pixelSize(), 480);
}

TEST(FancyText, OverlineOnlyWhileDrawingAndOnlyWithItsBit)
{
    for (unsigned style : {0u, 8u, 8u | 4u}) {
        SCOPED_TRACE(style);
        RecordingSink sink;
        DvPainter p(&sink, 1000, 1000);
        prepareOutputPD(&p, 0, 1.0);
        QPen const before(QColor(1, 2, 3));
        p.setPen(before);
        MFancyText t("AB", style, 12, "Times New Roman", 0x0000FF);
        CPoint origin(100, 500);
        MTextSize const measured = t.PDOutput(&p, origin, 1);
        EXPECT_EQ(origin.x, 100);
        EXPECT_EQ(sink.count("drawLine"), 0);

        MTextSize const drawn = t.PDOutput(&p, origin, 0);
        EXPECT_EQ(origin.x, 100 + drawn.width());
        EXPECT_EQ(drawn.height(), measured.height());
        EXPECT_EQ(p.pen(), before);
        ASSERT_EQ(sink.count("drawLine"), (style & 8) ? 1 : 0);
        EXPECT_EQ(sink.count("drawTextPoint") + sink.count("drawTextRect"), 1);
        for (SinkCall const& c : sink.calls) {
            if (c.op == "drawTextPoint" || c.op == "drawTextRect") {
                EXPECT_EQ(c.pen.color(), QColor(255, 0, 0));
            }
            if (c.op != "drawLine")
                continue;
            double const y = 500 + 23 * drawn.ascent() / 20;
            EXPECT_EQ(c.line, QLineF(100, y, 100 + drawn.width(), y));
            EXPECT_EQ(c.pen.width(), 20);
            EXPECT_EQ(c.pen.color(), QColor(255, 0, 0));
        }
    }
}

TEST(FancyText, MathJaxHtml)
{
    struct Case
    {
        MFancyText text;
        char const* html;
    };
    Case const cases[] = {
        {MFancyText("", 1, 30, "Arial", 255), ""},
        {MFancyText("a < b & `c`", 0, 12, "times new roman", 0), "a &lt; b &amp; 'c'"},
        // Style bits above 8 do not count for the span.
        {MFancyText("x", 16, 12, "Times New Roman", 0), "x"},
        {MFancyText::formatAsError("2+*"),
         "<span style=\"text-decoration:underline;color:#FCB52A\">2+*</span>"},
        {MFancyText("B", 1 | 2 | 4 | 8, 12, "Times New Roman", 0),
         "<span style=\"font-weight:bold;font-style:italic;"
         "text-decoration:underline overline\">B</span>"},
        {MFancyText("B", 8, 12, "Arial", 0),
         "<span style=\"text-decoration:overline;"
         "font-family:Arial,Helvetica,sans-serif\">B</span>"},
        {MFancyText("B", 0, 10, "Courier", 0),
         "<span style=\"font-family:'Courier';font-size:.83em\">B</span>"},
        {MFancyText("B", 0, 24, "Times New Roman", 0x00FF00),
         "<span style=\"font-size:2em;color:#0F0\">B</span>"},
        {MFancyText("B", 0, 126, "Times New Roman", 0),
         "<span style=\"font-size:10.5em\">B</span>"},
        {MFancyText("B", 0, 121, "Times New Roman", 0),
         "<span style=\"font-size:10.08em\">B</span>"},
        {MFancyText("B", 0, 12, "Times New Roman", 0x123456),
         "<span style=\"color:#563412\">B</span>"},
    };
    for (Case c : cases) {
        for (MMathJax::Type type : {MMathJax::TeX, MMathJax::AsciiMath, MMathJax::Shortest}) {
            EXPECT_TRUE(c.text.canGetForMathJax(type));
            EXPECT_EQ(str(c.text.getForMathJax(type)), c.html) << c.html;
        }
    }
}

// A face name from a document can hold anything: the exported span must
// stay one element whose style names exactly that face.
TEST(FancyText, HostileFaceStaysInsideItsCssString)
{
    // Undoes the CSS hexadecimal escapes of a quoted family name.
    auto const cssUnescape = [](QString const& v) {
        QString out;
        for (qsizetype i = 0; i < v.size(); ++i) {
            if (v.at(i) != QLatin1Char('\\')) {
                out += v.at(i);
                continue;
            }
            qsizetype j = i + 1;
            QString hex;
            while (j < v.size() && hex.size() < 6 && QStringLiteral("0123456789abcdefABCDEF").contains(v.at(j)))
                hex += v.at(j++);
            out += QChar(char16_t(hex.toUInt(nullptr, 16)));
            if (j < v.size() && v.at(j) == QLatin1Char(' '))
                ++j;
            i = j - 1;
        }
        return out;
    };
    char const* const faces[] = {
        "x';}</span><script>alert(1)</script>",
        "a\"onmouseover=\"alert(1)",
        "Font & Co; \\5c\\ 'q'",
        "Caf\xC3\xA9 Sans",
    };
    for (char const* face : faces) {
        SCOPED_TRACE(face);
        MFancyText text("a<b", 0, 12, face, 0);
        QString const html = QString::fromUtf8(text.getForMathJax(MMathJax::TeX).data());
        QXmlStreamReader xml(html);
        ASSERT_TRUE(xml.readNextStartElement());
        EXPECT_EQ(xml.name(), QLatin1String("span"));
        QXmlStreamAttributes const attrs = xml.attributes();
        ASSERT_EQ(attrs.size(), 1);
        QString const style = attrs.value(QLatin1String("style")).toString();
        ASSERT_TRUE(style.startsWith(QLatin1String("font-family:'"))) << style.toStdString();
        ASSERT_TRUE(style.endsWith(QLatin1Char('\''))) << style.toStdString();
        QString const quoted = style.mid(13, style.size() - 14);
        EXPECT_FALSE(quoted.contains(QLatin1Char('\''))) << quoted.toStdString();
        EXPECT_EQ(cssUnescape(quoted), QString::fromUtf8(face));
        EXPECT_EQ(xml.readElementText(), QLatin1String("a<b"));
        int elements = 1;
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement)
                ++elements;
        }
        EXPECT_EQ(elements, 1);
        EXPECT_NE(xml.error(), QXmlStreamReader::NotWellFormedError) << xml.errorString().toStdString();
    }
}

TEST(FancyText, SymbolFaceMathJaxSpecialCases)
{
    struct Case
    {
        char const* text;
        char const* tex;
        char const* ascii;
    };
    Case const cases[] = {
        {" = ", " \\(\\;=\\;\\) ", "`=`"},
        {"\xC2\xB1", "\\(\\pm\\)", "\xC2\xB1"},
        {"\xC2\xB1 ", "\\(\\pm\\:\\)", "\xC2\xB1 "},
    };
    for (Case const& c : cases) {
        for (char const* face : {"Symbol", "SYMBOL"}) {
            MFancyText t(c.text, 0, 12, face, 0);
            EXPECT_TRUE(t.canGetForMathJax(MMathJax::TeX));
            EXPECT_EQ(str(t.getForMathJax(MMathJax::TeX)), c.tex);
            EXPECT_EQ(str(t.getForMathJax(MMathJax::AsciiMath)), c.ascii);
            EXPECT_EQ(str(t.getForMathJax(MMathJax::Shortest)), c.ascii);
        }
    }
    // Any other Symbol-face run has no MathJax form.
    for (MFancyText t : {MFancyText(" = ", 0, 14, "Symbol", 0), MFancyText(" = ", 1, 12, "Symbol", 0),
                         MFancyText(" = ", 0, 12, "Symbol", 200), MFancyText("=", 0, 12, "Symbol", 0)}) {
        EXPECT_FALSE(t.canGetForMathJax(MMathJax::TeX));
        EXPECT_FALSE(t.canGetForMathJax(MMathJax::AsciiMath));
    }
    // The same text in another face is plain text.
    MFancyText times(" = ", 0, 12, "Times New Roman", 0);
    EXPECT_EQ(str(times.getForMathJax(MMathJax::TeX)), " = ");
}

TEST(FancyText, Descenders)
{
    for (char const* t : {"g", "jump", "pq", "y", "(", "x)"})
        EXPECT_TRUE(containsDescender(t)) << t;
    for (char const* t : {"", "abc", "Q", "[x]", "G"})
        EXPECT_FALSE(containsDescender(t)) << t;
}

TEST(FancyTextHolder, CopyCompareHashArchiveAndPrint)
{
    MFancyText const styled("Side AB", 1, 14, "Arial", 0x0000FF);
    MMathObject m(styled);
    EXPECT_EQ(m.getKind(), MMathObject::FancyText);
    EXPECT_EQ(str(m.print()), "Side AB");
    EXPECT_EQ(str(m.dump("  ")), "Side AB");
    EXPECT_EQ(m.getSignature(), unsigned(getStringSignature("Side AB")));
    EXPECT_TRUE(m.canSplit());
    EXPECT_TRUE(m.isString("side ab", 0));
    EXPECT_FALSE(m.isString("side ab", 1));

    MMathObject copy(m);
    EXPECT_TRUE(copy == m);
    EXPECT_NE(std::as_const(copy).getObject(), std::as_const(m).getObject());
    MMathObject other(MFancyText("Side AB", 0, 14, "Arial", 0x0000FF));
    EXPECT_FALSE(other == m);
    EXPECT_TRUE(MMathObject("Side AB") != m);

    m.setTextColor(7);
    QByteArray const bytes = store(m);
    MFancyText payload(styled);
    EXPECT_EQ(bytes, le32({3, 1108}) + store(payload) + le32({0, 7, 400, 0, 0}));
    MMathObject back;
    loadInto(back, bytes);
    EXPECT_TRUE(back == m);
    EXPECT_EQ(back.getTextColor(), 7u);
    EXPECT_EQ(store(back), bytes);
}

TEST(FancyTextHolder, MathJaxWrapsThePayloadInTheHolderStyle)
{
    MMathObject plain(MFancyText("a<b", 0, 12, "Times New Roman", 0));
    EXPECT_TRUE(plain.canGetForMathJax(MMathJax::AsciiMath));
    EXPECT_EQ(str(plain.getForMathJax(MMathJax::TeX)), "a&lt;b");
    EXPECT_EQ(str(plain.getForMathJaxInsideMathOnly(MMathJax::TeX)), "");

    MMathObject red(MFancyText::formatAsError("oops"));
    red.setTextBoldness(700);
    EXPECT_EQ(str(red.getForMathJax(MMathJax::AsciiMath)),
              "<span style=\"font-weight:bold\"><span style=\"text-decoration:underline;"
              "color:#FCB52A\">oops</span></span>");

    MMathObject symbol(MFancyText("x", 0, 12, "Symbol", 0));
    EXPECT_FALSE(symbol.canGetForMathJax(MMathJax::TeX));
}

TEST(FancyTextHolder, DrawsInItsOwnColourAndFont)
{
    RecordingSink sink;
    DvPainter p(&sink, 2000, 2000);
    prepareOutputPD(&p, 0, 1.0);
    MMathObject m(MFancyText("Caption", 0, 12, "Arial", 0x00FF00));
    m.setTextColor(0x0000FF);
    CPoint origin(0, 0);
    MTextSize const size = m.PDOutput(&p, origin, 0);
    EXPECT_EQ(origin.x, size.width());
    EXPECT_EQ(sink.texts(), QStringList({QStringLiteral("Caption")}));
    EXPECT_EQ(sink.textColors(), QList<QColor>({QColor(0, 255, 0)}));
    EXPECT_EQ(m.getSize(nullptr).width(), size.width());
}

TEST(FancyTextHolder, SplitKeepsTheStyle)
{
    MFancyText const styled("alpha beta gamma", 2, 16, "Arial", 0x0000FF);
    MMathObject m(styled);
    m.setTextColor(9);
    MFancyText twoWords(styled);
    twoWords.setText("alpha beta");
    int const width = int(measure(twoWords).width());

    MMathObject* first = nullptr;
    MMathObject* rest = nullptr;
    ASSERT_EQ(m.split(width, first, rest, 0), 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(rest, nullptr);
    MFancyText expectFirst(styled);
    expectFirst.setText("alpha beta");
    MFancyText expectRest(styled);
    expectRest.setText("gamma");
    EXPECT_TRUE(*first == *std::make_unique<MMathObject>(expectFirst));
    EXPECT_TRUE(*rest == *std::make_unique<MMathObject>(expectRest));
    // The pieces keep the holder's attributes as well.
    EXPECT_EQ(first->getTextColor(), 9u);
    EXPECT_EQ(rest->getTextColor(), 9u);
    delete first;
    delete rest;

    MMathObject word(MFancyText("unbreakable", 0, 12, "Arial", 0));
    EXPECT_EQ(word.split(5, first, rest, 0), 0);
    EXPECT_EQ(first, nullptr);
    ASSERT_EQ(word.split(5, first, rest, 1), 1);
    EXPECT_EQ(str(first->print()), "unbreakable");
    EXPECT_EQ(first->getKind(), MMathObject::FancyText);
    EXPECT_EQ(rest, nullptr);
    delete first;
}

TEST(FancyTextHolder, LinesAnswerColourAndHandEditing)
{
    MFancyText const styled("a\n\nb\n", 1, 14, "Arial", 0x00FF00);
    MMathObject m(styled);
    MMathList pieces;
    m.splitOnNewlines(pieces);
    ASSERT_EQ(pieces.count(), 5);
    char const* const expected[] = {"a", "\n", "\n", "b", "\n"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(str(pieces[i]->print()), expected[i]) << i;
        bool const run = i == 0 || i == 3;
        EXPECT_EQ(pieces[i]->getKind(), run ? MMathObject::FancyText : MMathObject::Text) << i;
    }
    MFancyText b(styled);
    b.setText("b");
    EXPECT_TRUE(*pieces[3] == *std::make_unique<MMathObject>(b));

    // Only error text is open to hand editing, and shows as typed.
    EXPECT_FALSE(m.canManualEdit());
    MMathObject error(MFancyText::formatAsError("2x+[y"));
    EXPECT_TRUE(error.canManualEdit());
    EXPECT_EQ(str(error.getManualEditFormat()), "2x+[y");

    // Answers show styled text in pure red.
    m.changeToRed();
    EXPECT_EQ(static_cast<MFancyText const*>(std::as_const(m).getObject())->getColor(), 255u);
}

TEST(FancyTextHolder, InvalidLimitIsRedStyledText)
{
    MExpression broken("lim(x,0,1/x)");
    broken.m_Children.deleteAt(2);
    EXPECT_EQ(str(broken.getForMathJaxInsideMathOnly(MMathJax::TeX)),
              "<span style=\"font-weight:bold;font-style:italic;color:red\">Invalid Limit</span>");
}
