// Vertical lists: stacking lines, brackets, MathJax blocks, the archive
// record, and the math-object holder of kind 1008.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/CArchive.h"
#include "foundation/MException.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "common/MathTestUtil.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/MFancyText.h"
#include "output/typesetting/LogicalUnits.h"
#include "output/typesetting/MMathList.h"
#include "output/typesetting/MVerticalList.h"
#include "common/RecordingSink.h"
#include "output/typesetting/TextOutput.h"
#include "output/typesetting/TypesetFonts.h"

namespace {

std::string str(CString const& s)
{
    return s.data();
}

MVerticalList twoLines(char const* a, char const* b)
{
    MVerticalList v;
    v.append(MMathObject(a));
    v.append(MMathObject(b));
    return v;
}

MTextSize measure(MVerticalList& v)
{
    DvPainter painter{DvPainter::MeasureTag{}};
    prepareOutputPD(&painter, 0, 1.0);
    CPoint at(0, 0);
    return v.PDOutputEx(&painter, at, 1, 0);
}

long glyphWidth(char const* glyph, MTextSize const& cover, int fit)
{
    DvPainter painter{DvPainter::MeasureTag{}};
    prepareOutputPD(&painter, 0, 1.0);
    QFont font = *setBaseFont();
    CPoint at(0, 0);
    return appendToPDStretched(&painter, &font, QString::fromLatin1(glyph), at, cover, fit, 1, 15,
                               0.0)
        .width();
}

QByteArray store(CObject& o)
{
    QByteArray bytes;
    CArchive out(&bytes, CArchive::store);
    o.Serialize(out);
    return bytes;
}

} // namespace

TEST(VerticalList, StacksLinesOnTheFirstBaseline)
{
    MVerticalList empty;
    EXPECT_EQ(measure(empty), MTextSize(0, 0, 0));

    MMathList tall(MMathObject(MExpression("x^2/3"), 1));
    MMathList wide(MMathObject("a wider line of text"));
    MTextSize const h1 = tall.getSize();
    MTextSize const h2 = wide.getSize();

    MVerticalList one;
    one.append(tall);
    EXPECT_EQ(measure(one), h1);

    MVerticalList two;
    two.append(tall);
    two.append(wide);
    two.setLineSpacing(40);
    MTextSize const both = measure(two);
    EXPECT_EQ(both.height(), h1.height() + h2.height() + 40);
    EXPECT_EQ(both.ascent(), h1.ascent());
    EXPECT_EQ(both.width(), std::max(h1.width(), h2.width()));

    // Drawn: line 2's baseline lies below line 1's descent, its ascent and
    // the spacing; both start at the point's x.
    RecordingSink sink;
    DvPainter painter(&sink, 1000, 1000);
    CPoint at(100, -500);
    two.PDOutput(&painter, at, 0);
    EXPECT_EQ(at.x, 100 + both.width());
    double lastY = 0;
    double lastX = 0;
    for (SinkCall const& c : sink.calls) {
        if (c.text == QLatin1String("a wider line of text")) {
            lastY = c.point.y();
            lastX = c.point.x();
        }
    }
    // Text goes to the sink with y pointing down.
    EXPECT_EQ(lastX, 100);
    EXPECT_EQ(-lastY, -500 - h1.descent() - h2.ascent() - 40);
}

TEST(VerticalList, Brackets)
{
    MVerticalList v = twoLines("ab", "cd");
    v.setSurround(0);
    MTextSize const lines = measure(v);

    struct Case {
        int code;
        char const* left;
        char const* right;
    };
    Case const cases[] = {{1, "(", ")"}, {2, "(", nullptr}, {3, nullptr, ")"}, {4, "{", "}"},
                          {5, "{", nullptr}, {6, nullptr, "}"}, {7, nullptr, "]"},
                          {8, "[", nullptr}, {9, "[", "]"}, {10, "[", ")"}, {11, "(", "]"},
                          {12, nullptr, nullptr}};
    for (Case const& c : cases) {
        v.setSurround(c.code);
        MTextSize brace = lines;
        brace.setHeight(lines.height() * 230 / 200);
        auto width = [&](char const* g) {
            if (!g)
                return 0L;
            bool const isBrace = g[0] == '{' || g[0] == '}';
            return glyphWidth(g, isBrace ? brace : lines, isBrace ? 0 : 1);
        };
        MTextSize const size = measure(v);
        EXPECT_EQ(size.width(), width(c.left) + lines.width() + width(c.right)) << c.code;
        EXPECT_EQ(size.height(), lines.height()) << c.code;

        // Drawn in the bracket colour, left glyph first, then the lines.
        v.setTextColor(0x0000FF);
        RecordingSink sink;
        DvPainter painter(&sink, 1000, 1000);
        CPoint at(0, -400);
        v.PDOutput(&painter, at, 0);
        EXPECT_EQ(at.x, size.width()) << c.code;
        QStringList glyphs;
        for (SinkCall const& call : sink.calls) {
            if (call.text.size() == 1 && QString("()[]{}").contains(call.text)) {
                glyphs << call.text;
                EXPECT_EQ(call.pen.color(), QColor(255, 0, 0)) << c.code;
            }
        }
        QStringList expected;
        if (c.left)
            expected << c.left;
        if (c.right)
            expected << c.right;
        EXPECT_EQ(glyphs, expected) << c.code;
    }

    // Measuring does not move the point.
    v.setSurround(1);
    DvPainter painter{DvPainter::MeasureTag{}};
    prepareOutputPD(&painter, 0, 1.0);
    CPoint at(7, 8);
    v.PDOutput(&painter, at, 1);
    EXPECT_EQ(at, CPoint(7, 8));
}

TEST(VerticalList, MathJax)
{
    EXPECT_EQ(str(verticalBlockOpeningTag(216)), "<V>");
    EXPECT_EQ(str(verticalBlockOpeningTag(147)), "<V.25>");
    EXPECT_EQ(str(verticalBlockOpeningTag(300)), "<V-.31>");
    EXPECT_EQ(str(verticalBlockOpeningTag(512)), "<V-1.08>");
    EXPECT_EQ(str(verticalBlockOpeningTag(-100)), "<V1.15>");

    MVerticalList v = twoLines("a", "b");
    EXPECT_TRUE(v.canGetForMathJax(MMathJax::TeX));
    CString const tag = verticalBlockOpeningTag(v.getSize().ascent());
    EXPECT_EQ(str(v.getForMathJax(MMathJax::TeX)), str(tag) + "<L>a</L><L>b</L></V>");
    EXPECT_EQ(str(v.getForMathJaxInsideMathOnly(MMathJax::TeX)), "");

    MVerticalList one;
    one.append(MMathObject(MExpression("x^2"), 1));
    EXPECT_EQ(str(one.getForMathJax(MMathJax::TeX)), "\\(x^2\\)");
    EXPECT_EQ(str(one.getForMathJaxInsideMathOnly(MMathJax::TeX)), "x^2");
    EXPECT_EQ(str(MVerticalList().getForMathJax(MMathJax::TeX)), "");

    v.setSurround(1);
    EXPECT_FALSE(v.canGetForMathJax(MMathJax::TeX));
    v.setSurround(0);
    v.setLineSpacing(20);
    EXPECT_FALSE(v.canGetForMathJax(MMathJax::AsciiMath));
}

TEST(VerticalList, ArchiveRecord)
{
    MVerticalList v;
    v.append(MMathObject("a"));
    v.setSurround(10);
    v.setTextColor(0x123456);
    v.setLineSpacing(-30);
    QByteArray const bytes = store(v);
    // Version, count, the line's object record, surround, colour, spacing.
    QByteArray expected = le32({3}) + QByteArray("\x01\x00", 2);
    expected += QByteArray("\xFF\xFF\x01\x00\x09\x00", 6) + "MMathList";
    expected += le32({1}) + QByteArray("\x01\x00", 2);
    expected += QByteArray("\xFF\xFF\x01\x00\x0B\x00", 6) + "MMathObject";
    expected += le32({3, 508}) + QByteArray("\x01" "a", 2) + le32({0, 0x123456, 400, 0, 0});
    expected += le32({10, 0x123456, -30});
    EXPECT_EQ(bytes.toHex(' '), expected.toHex(' '));

    MVerticalList back;
    {
        QByteArray copy = bytes;
        CArchive in(&copy, CArchive::load);
        back.Serialize(in);
    }
    EXPECT_TRUE(back == v);
    EXPECT_EQ(back.getColor(), 0x123456u);
    EXPECT_EQ(back.getLineSpacing(), -30);

    // Older versions: no surround and colour (1), no spacing (2).
    QByteArray const noLines = QByteArray("\0\0", 2);
    QByteArray v1 = le32({1}) + noLines;
    MVerticalList old;
    old.setSurround(4);
    old.setLineSpacing(9);
    {
        CArchive in(&v1, CArchive::load);
        old.Serialize(in);
    }
    EXPECT_EQ(old.getSurround(), 0u);
    EXPECT_EQ(old.getColor(), 0u);
    EXPECT_EQ(old.getLineSpacing(), 0);
    QByteArray v2 = le32({2}) + noLines + le32({9, 255});
    {
        old.setLineSpacing(9);
        CArchive in(&v2, CArchive::load);
        old.Serialize(in);
    }
    EXPECT_EQ(old.getSurround(), 9u);
    EXPECT_EQ(old.getColor(), 255u);
    EXPECT_EQ(old.getLineSpacing(), 0);

    QByteArray v4 = le32({4}) + noLines;
    CArchive in(&v4, CArchive::load);
    EXPECT_THROW(old.Serialize(in), MLoadingFutureVersionException);
}

TEST(VerticalList, LinesAndQueries)
{
    MVerticalList v;
    EXPECT_EQ(v.getList(0), nullptr);
    EXPECT_EQ(v[-1], nullptr);
    EXPECT_FALSE(v.removeAt(0));
    ASSERT_NE(v.getList(2, 1), nullptr);
    EXPECT_EQ(v.count(), 3);
    v.appendToLine(4, MMathObject("e"));
    v.appendToLine(0, new MMathObject("a"));
    v.appendToLine(0, MMathList(MMathObject("b")));
    EXPECT_EQ(v.count(), 5);
    MMathList line;
    EXPECT_TRUE(v.getList(0, line));
    EXPECT_EQ(str(line.print()), "ab");
    EXPECT_FALSE(v.getList(5, line));
    EXPECT_TRUE(v.contains(MMathList(MMathObject("e"))));
    EXPECT_TRUE(v.removeAt(1));
    EXPECT_EQ(v.count(), 4);

    EXPECT_EQ(str(v.getManualEditFormat()), "ab\r\n\r\n\r\ne");
    EXPECT_TRUE(v.canManualEdit());
    v.setSurround(1);
    EXPECT_FALSE(v.canManualEdit());
    EXPECT_EQ(str(v.dump("")),
              "MVerticalList (4 objects)\n|   MMathList (2 objects)\n|   |   \"a\"\n|   |   \"b\""
              "\n|   MMathList (0 objects)\n|   MMathList (0 objects)"
              "\n|   MMathList (1 object)\n|   |   \"e\"");

    // Equality compares lines and surround, not colour or spacing.
    MVerticalList w(v);
    w.setTextColor(200);
    w.setLineSpacing(50);
    EXPECT_TRUE(w == v);
    w.setSurround(2);
    EXPECT_FALSE(w == v);
    w.setSurround(1);
    w.getList(3)->append(MMathObject("!"));
    EXPECT_FALSE(w == v);

    MVerticalList ab = twoLines("a", "b");
    unsigned const sa = MMathList(MMathObject("a")).getSignature();
    unsigned const sb = MMathList(MMathObject("b")).getSignature();
    EXPECT_EQ(ab.getSignature(), sb - 3u * sa);

    MVerticalList values;
    values.append(MMathObject(MExpression("2"), 1));
    values.append(MMathObject(MExpression("9"), 1));
    double max = 0;
    EXPECT_TRUE(values.getMaxValue(max));
    EXPECT_EQ(max, 9);
    EXPECT_FALSE(ab.getMaxValue(max));
    EXPECT_FALSE(MVerticalList().getMaxValue(max));
    EXPECT_TRUE(values.containsMExpression());
    EXPECT_FALSE(ab.containsMExpression());
    EXPECT_EQ(values.collectExpressions().size(), 2);

    v.deleteAll();
    EXPECT_EQ(v.count(), 0);
    EXPECT_EQ(v.getSurround(), 1u);
}

TEST(VerticalList, HolderOfKind1008)
{
    MVerticalList v = twoLines("top", "bottom");
    MMathObject held(v);
    EXPECT_EQ(held.getKind(), MMathObject::VerticalList);
    EXPECT_EQ(str(held.print()), "(VERTICAL LIST)");
    EXPECT_EQ(held.getSignature(), v.getSignature());
    EXPECT_EQ(str(held.dump("")), str(v.dump("")));

    MMathObject copy(held);
    EXPECT_NE(copy.getObject(), held.getObject());
    EXPECT_TRUE(copy == held);
    static_cast<MVerticalList*>(copy.getObject())->append(MMathObject("more"));
    EXPECT_FALSE(copy == held);

    // The holder passes its attributes on to the lines and brackets.
    held.setTextColor(0x00FF00);
    held.setBaseFontSize(300);
    held.setTextBoldness(700);
    auto* lines = static_cast<MVerticalList*>(held.getObject());
    EXPECT_EQ(lines->getColor(), 0x00FF00u);
    EXPECT_EQ((*(*lines)[1])[0]->getBaseFontSize(), 300);
    EXPECT_EQ((*(*lines)[1])[0]->getTextBoldness(), 700);
    held.changeToRed();
    EXPECT_EQ(lines->getColor(), 255u);

    // Drawn and measured like the vertical list itself.
    EXPECT_EQ(MMathObject(v).getSize(nullptr), measure(v));

    // Archive round trip.
    QByteArray bytes;
    {
        CArchive out(&bytes, CArchive::store);
        out << held;
    }
    MMathObject back;
    {
        CArchive in(&bytes, CArchive::load);
        in >> back;
    }
    EXPECT_EQ(back.getKind(), MMathObject::VerticalList);
    EXPECT_TRUE(back == held);
    EXPECT_EQ(static_cast<MVerticalList*>(back.getObject())->getColor(), 255u);

    // Adopting a vertical list; text forms and the spoken description.
    MMathObject adopted(new MVerticalList(twoLines("p", "q")));
    EXPECT_TRUE(adopted.canManualEdit());
    EXPECT_EQ(str(adopted.getManualEditFormat()), "p\r\nq");
    EXPECT_EQ(str(adopted.dvDescribe(0)), "p  q");
    EXPECT_TRUE(adopted.canGetForMathJax(MMathJax::TeX));
    EXPECT_EQ(adopted.collectExpressions().size(), 0);
}

TEST(VerticalList, SurroundWithParens)
{
    MMathList list(MMathObject("x"));
    list.append(MMathObject("y"));
    surroundWithParens(list);
    ASSERT_EQ(list.count(), 1);
    auto* v = static_cast<MVerticalList*>(list[0]->getObject());
    EXPECT_EQ(v->getSurround(), 1u);
    ASSERT_EQ(v->count(), 1);
    EXPECT_EQ(str((*v)[0]->print()), "xy");

    MMathObject object(MExpression("2x"), 1);
    surroundWithParens(object);
    ASSERT_EQ(object.getKind(), MMathObject::VerticalList);
    auto* w = static_cast<MVerticalList*>(object.getObject());
    EXPECT_EQ(w->getSurround(), 1u);
    EXPECT_EQ((*(*w)[0])[0]->getKind(), MMathObject::Expression);
}

namespace {

std::vector<std::string> lineTexts(MVerticalList& v)
{
    std::vector<std::string> out;
    for (int i = 0; i < v.count(); ++i) {
        MMathObject* object = (*v[i])[0];
        EXPECT_EQ(object->getKind(), MMathObject::FancyText);
        out.push_back(static_cast<MFancyText*>(object->getObject())->getText().data());
    }
    return out;
}

long textWidth(char const* text)
{
    DvPainter painter{DvPainter::MeasureTag{}};
    prepareOutputPD(&painter, 0, 1.0);
    CPoint at(0, 0);
    return appendToPD(&painter, *setBaseFont(), QString::fromUtf8(text), at, 1).width();
}

} // namespace

TEST(VerticalList, WordWrappedText)
{
    using Lines = std::vector<std::string>;
    MVerticalList breaks("ab\n\ncd", 100000);
    EXPECT_EQ(lineTexts(breaks), Lines({"ab", " ", "cd"}));
    MVerticalList trailing("ab\r\n", 100000);
    EXPECT_EQ(lineTexts(trailing), Lines({"ab"}));

    // Words go to the next line when the line is full; each line fits.
    int const width = int(textWidth("one two"));
    MVerticalList words("one two one two three", width);
    EXPECT_EQ(lineTexts(words), Lines({"one two", "one two", "three"}));

    // A word too long for a line is cut, with a hyphen when a letter follows.
    MVerticalList cut("abcdefghijkl", int(textWidth("abcde")));
    Lines const pieces = lineTexts(cut);
    ASSERT_GE(pieces.size(), 2u);
    EXPECT_EQ(pieces[0], "abcde-");
    std::string joined;
    for (std::string const& p : pieces)
        joined += p.back() == '-' ? p.substr(0, p.size() - 1) : p;
    EXPECT_EQ(joined, "abcdefghijkl");
    for (std::string const& p : pieces)
        EXPECT_LE(textWidth(p.substr(0, p.size() - (p.back() == '-')).c_str()),
                  textWidth("abcde"));

    // A cut never splits a UTF-8 character.
    MVerticalList accents("ééééééé", int(textWidth("ééé")));
    for (std::string const& p : lineTexts(accents))
        EXPECT_TRUE(QString::fromStdString(p).isValidUtf16()) << p;
    std::string all;
    for (std::string const& p : lineTexts(accents))
        all += p;
    EXPECT_EQ(all, "ééééééé");

    QFont big = *setBaseFont();
    big.setPixelSize(480);
    MVerticalList inFont("x", big, 10000);
    auto* styled = static_cast<MFancyText*>((*inFont[0])[0]->getObject());
    EXPECT_EQ(styled->getPointSize(), 24);
}

TEST(VerticalList, LeadingBlanksOfStyledText)
{
    MMathList list{MMathObject(MFancyText("  lead", *setBaseFont()))};
    list.removeLeadingSpaces();
    EXPECT_EQ(std::string(static_cast<MFancyText*>(list[0]->getObject())->getText().data()),
              "lead");
    MMathList plain{MMathObject("  \tx")};
    plain.removeLeadingSpaces();
    EXPECT_EQ(std::string(plain.print().data()), "\tx");
}
