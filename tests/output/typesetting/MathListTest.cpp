// Math lists: ownership and copies, the size cache, lines through a vertical
// list, signatures, the archive record, queries, text forms and MathJax.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <QImage>

#include "foundation/CArchive.h"
#include "foundation/MException.h"
#include "math/objects/MEquation.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "math/numbers/MTerm.h"
#include "common/MathTestUtil.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/LogicalUnits.h"
#include "output/typesetting/MMathList.h"
#include "output/typesetting/MVerticalList.h"

namespace {

std::string str(CString const& s)
{
    return s.data();
}

MMathObject expr(char const* text)
{
    return MMathObject(MExpression(text), 1);
}

QByteArray storeList(MMathList& list)
{
    QByteArray bytes;
    CArchive out(&bytes, CArchive::store);
    out << list;
    return bytes;
}

// The record of one plain-text holder with default attributes, as it
// follows its class record.
QByteArray textHolderRecord(char const* text)
{
    QByteArray bytes = le32({3, 508});
    bytes.append(char(qstrlen(text)));
    bytes.append(text);
    return bytes + le32({0, 0, 400, 0, 0});
}

QByteArray classRecord(char const* name)
{
    QByteArray bytes("\xFF\xFF\x01\x00", 4);
    bytes.append(char(qstrlen(name)));
    bytes.append('\0');
    bytes.append(name);
    return bytes;
}

// The lines of a multi-line list as their printed texts.
std::vector<std::string> lines(MMathList& list)
{
    std::vector<std::string> out;
    for (int i = 0; i < list.getNumLines(); ++i)
        out.push_back(str(list.getLine(i)->print()));
    return out;
}

} // namespace

TEST(MathList, EmptyList)
{
    MMathList empty;
    EXPECT_EQ(empty.getSize(), MTextSize(0, 0, 0));
    EXPECT_EQ(empty.getSignature(), 0u);
    EXPECT_EQ(empty.getNumLines(), 0);
    EXPECT_TRUE(empty.canGetForMathJax(MMathJax::TeX));
    EXPECT_TRUE(empty.canManualEdit(1));
    double value = 7;
    EXPECT_FALSE(empty.getMaxValue(value));
    EXPECT_EQ(value, 7);
    EXPECT_EQ(empty[0], nullptr);
    EXPECT_FALSE(empty.removeAt(0));
    EXPECT_EQ(empty.getIfJustOneExpression(), nullptr);

    DvPainter painter{DvPainter::MeasureTag{}};
    prepareOutputPD(&painter, 0, 1.0);
    CPoint at(10, 20);
    EXPECT_EQ(empty.PDOutput(&painter, at, 0), MTextSize(0, 0, 0));
    EXPECT_EQ(at, CPoint(10, 20));
}

TEST(MathList, CopiesAreDeepAndKeepTheCache)
{
    MMathList a;
    a.append(MMathObject("x + "));
    a.append(expr("2y"));
    MTextSize const size = a.getSize();
    ASSERT_TRUE(a.isSizeValid());

    MMathList copy(a);
    EXPECT_TRUE(copy.isSizeValid());
    EXPECT_EQ(copy.getSize(), size);
    EXPECT_TRUE(copy == a);
    ASSERT_NE(copy[0], a[0]);
    copy.removeAt(0);
    EXPECT_EQ(a.count(), 2);
    EXPECT_FALSE(copy.isSizeValid());

    MMathList assigned;
    assigned.append(MMathObject("old"));
    assigned = a;
    EXPECT_EQ(str(assigned.print()), str(a.print()));
    EXPECT_TRUE(assigned.isSizeValid());
    MMathList& alias = assigned;
    assigned = alias;
    EXPECT_EQ(assigned.count(), 2);

    MMathList moved(std::move(assigned));
    EXPECT_EQ(moved.count(), 2);
    EXPECT_EQ(assigned.count(), 0);
    EXPECT_TRUE(moved.isSizeValid());

    moved = CString("text");
    EXPECT_EQ(moved.count(), 1);
    EXPECT_EQ(moved[0]->getKind(), MMathObject::Text);
    EXPECT_FALSE(moved.isSizeValid());

    MMathList b(MMathObject("b"));
    swap(a, b);
    EXPECT_EQ(str(a.print()), "b");
    EXPECT_EQ(b.count(), 2);

    // Appending a list to itself copies what it held.
    b.append(b);
    EXPECT_EQ(b.count(), 4);
}

TEST(MathList, SizeCacheAndDrawing)
{
    MMathList list;
    list.append(MMathObject("Solve "));
    list.append(expr("x^2"));
    MTextSize const measured = list.getSize();
    EXPECT_GT(measured.width(), 0);

    // A change behind the list's back is not seen: the cache answers.
    list[0]->setBaseFontSize(600);
    EXPECT_EQ(list.getSize(), measured);
    list.resetSizeData(0);
    MTextSize const bigger = list.getSize();
    EXPECT_GT(bigger.height(), measured.height());

    // Drawing after a measure still draws and moves the point by the width.
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(0xFFFFFFFFu);
    DvPainter painter(&image);
    prepareOutputPD(&painter, 0, 1.0);
    CPoint at(100, -1000);
    EXPECT_EQ(list.PDOutput(&painter, at, 0), bigger);
    EXPECT_EQ(at.x, 100 + bigger.width());
    EXPECT_EQ(at.y, -1000);

    // Only size-changing attributes clear the cache.
    list.setTextColor(255);
    list.makeTextUnderlined(1);
    list.changeToRed();
    EXPECT_TRUE(list.isSizeValid());
    list.makeTextItalic(1);
    EXPECT_FALSE(list.isSizeValid());
    list.getSize();
    list.setTextBoldness(700);
    EXPECT_FALSE(list.isSizeValid());
    list.getSize();
    list.setBaseFontSize(300);
    EXPECT_FALSE(list.isSizeValid());
    list.getSize();
    list.resetStyle();
    EXPECT_FALSE(list.isSizeValid());
    EXPECT_EQ(list[1]->getBaseFontSize(), 0);
    EXPECT_EQ(list[1]->getTextColor(), 0u);
    EXPECT_EQ(list[1]->getTextBoldness(), 400);
    EXPECT_EQ(list[1]->isItalic(), 0);
    EXPECT_EQ(list[1]->isUnderlined(), 0);
}

TEST(MathList, AppendingTakesTheCacheOnlyIntoAnEmptyList)
{
    MMathList cached(MMathObject("abc"));
    cached.getSize();

    MMathList empty;
    empty.append(cached);
    EXPECT_TRUE(empty.isSizeValid());
    EXPECT_EQ(empty.getSize(), cached.getSize());

    MMathList row(MMathObject("x"));
    row.getSize();
    row.append(cached);
    EXPECT_FALSE(row.isSizeValid());
    EXPECT_EQ(row.count(), 2);
}

TEST(MathList, Lines)
{
    MMathList empty;
    empty.appendToNewLine(MMathList(MMathObject("first")));
    ASSERT_EQ(empty.count(), 1);
    EXPECT_EQ(empty[0]->getKind(), MMathObject::VerticalList);
    EXPECT_EQ(empty.getNumLines(), 1);
    EXPECT_EQ(lines(empty), std::vector<std::string>({"first"}));

    MMathList row;
    row.append(MMathObject("a"));
    row.append(MMathObject("b"));
    EXPECT_EQ(row.getNumLines(), 1);
    row.appendToNewLine(MMathList(MMathObject("c")));
    EXPECT_EQ(row.count(), 1);
    EXPECT_EQ(lines(row), std::vector<std::string>({"ab", "c"}));
    row.appendToLastLine(MMathList(MMathObject("d")));
    EXPECT_EQ(lines(row), std::vector<std::string>({"ab", "cd"}));
    row.appendToLine(3, MMathObject("z"));
    EXPECT_EQ(lines(row), std::vector<std::string>({"ab", "cd", "", "z"}));
    row.appendToLine(0, new MMathObject("!"));
    EXPECT_EQ(lines(row), std::vector<std::string>({"ab!", "cd", "", "z"}));
    EXPECT_EQ(row.getLine(-1), nullptr);

    MMathList plain(MMathObject("only"));
    plain.appendToLastLine(MMathList(MMathObject(" more")));
    EXPECT_EQ(lines(plain), std::vector<std::string>({"only more"}));

    // A list appended to itself as a new line: its row as it was.
    MMathList self(MMathObject("s"));
    self.appendToNewLine(self);
    EXPECT_EQ(lines(self), std::vector<std::string>({"s", "s"}));
    MMathList own(MMathObject("o"));
    own.appendToLine(1, *own[0]);
    EXPECT_EQ(lines(own), std::vector<std::string>({"o", "o"}));
}

TEST(MathList, SignatureFoldsInOrder)
{
    MMathObject const a("alpha");
    MMathObject const b(MExpression("3x"), 1);
    unsigned const sa = a.getSignature();
    unsigned const sb = b.getSignature();
    MMathList one(a);
    EXPECT_EQ(one.getSignature(), sa);
    MMathList ab(a);
    ab.append(b);
    MMathList ba(b);
    ba.append(a);
    EXPECT_EQ(ab.getSignature(), sb - 3u * sa);
    EXPECT_EQ(ba.getSignature(), sa - 3u * sb);
    EXPECT_NE(ab.getSignature(), ba.getSignature());
}

TEST(MathList, ArchiveRecord)
{
    MMathList empty;
    EXPECT_EQ(storeList(empty), le32({1}) + QByteArray("\0\0", 2));

    MMathList list;
    list.append(MMathObject("ab"));
    list.append(MMathObject("c"));
    QByteArray expected = le32({1}) + QByteArray("\x02\x00", 2);
    expected += classRecord("MMathObject") + textHolderRecord("ab");
    expected += QByteArray("\x01\x80", 2) + textHolderRecord("c");
    QByteArray bytes = storeList(list);
    EXPECT_EQ(bytes.toHex(' '), expected.toHex(' '));

    MMathList loaded(MMathObject("replaced"));
    loaded.getSize();
    {
        CArchive in(&bytes, CArchive::load);
        in >> loaded;
    }
    EXPECT_EQ(str(loaded.print()), "abc");
    EXPECT_FALSE(loaded.isSizeValid());
    EXPECT_TRUE(loaded == list);

    // A newer record is refused before anything of it is read.
    QByteArray future = le32({2}) + QByteArray("\0\0", 2);
    MMathList kept(MMathObject("kept"));
    CArchive in(&future, CArchive::load);
    EXPECT_THROW(in >> kept, MLoadingFutureVersionException);
    EXPECT_EQ(str(kept.print()), "kept");
}

TEST(MathList, ArchiveRefusesObjectsReadBefore)
{
    // The second entry refers back to the first object (tag 2): a list owns
    // its objects alone, so only a damaged file says this.
    QByteArray bytes = le32({1}) + QByteArray("\x02\x00", 2) + classRecord("MMathObject")
        + textHolderRecord("ab") + QByteArray("\x02\x00", 2);
    MMathList list;
    CArchive in(&bytes, CArchive::load);
    EXPECT_THROW(in >> list, MArchiveCorrupt);
}

// A math list read at top level, then a plain list whose element refers back
// to the math list's object (index 4): whoever deleted the plain list's
// elements would delete that object a second time.
TEST(MathList, PlainListCannotTakeAnObjectOfAMathList)
{
    QByteArray bytes = classRecord("MMathList") + le32({1}) + QByteArray("\x01\x00", 2)
        + classRecord("MMathObject") + textHolderRecord("ab");
    bytes += QByteArray("\xFF\xFF\x00\x00\x07\x00", 6) + "CObList"
        + QByteArray("\x01\x00\x04\x00", 4);
    CArchive in(&bytes, CArchive::load);
    std::unique_ptr<MMathList> list(dvReadObject<MMathList>(in));
    ASSERT_TRUE(list);
    EXPECT_THROW(in.ReadObject(nullptr), MArchiveCorrupt);
    EXPECT_EQ(str(list->print()), "ab");
}

TEST(MathList, ArchiveRefusesForeignObjects)
{
    // A list whose entry is a vertical list, not a math object.
    QByteArray bytes = le32({1}) + QByteArray("\x01\x00", 2) + classRecord("MVerticalList")
        + le32({3}) + QByteArray("\0\0", 2) + le32({0, 0, 0});
    MMathList list;
    CArchive in(&bytes, CArchive::load);
    EXPECT_THROW(in >> list, MArchiveWrongClass);
    EXPECT_EQ(list.count(), 0);
}

TEST(MathList, MaxValueAndQueries)
{
    MMathList numbers(expr("3"));
    numbers.append(expr("5"));
    double value = 0;
    EXPECT_TRUE(numbers.getMaxValue(value));
    EXPECT_EQ(value, 5);

    MMathList mixed(expr("3"));
    mixed.append(MMathObject("text"));
    mixed.append(expr("5"));
    EXPECT_FALSE(mixed.getMaxValue(value));

    EXPECT_NE(MMathList(expr("x+1")).getIfJustOneExpression(), nullptr);
    EXPECT_EQ(mixed.getIfJustOneExpression(), nullptr);
    MMathList eq(MMathObject(MEquation(MExpression("x"), MExpression("2"))));
    EXPECT_NE(eq.getIfJustOneEquation(), nullptr);
    EXPECT_EQ(eq.getIfJustOneInequality(), nullptr);
    EXPECT_EQ(eq.getIfJustOneExpression(), nullptr);

    EXPECT_TRUE(mixed.containsType(MMathObject::Text, 0));
    EXPECT_FALSE(mixed.containsType(MMathObject::Equation, 0));
    EXPECT_TRUE(mixed.containsMExpression());
    EXPECT_FALSE(MMathList(MMathObject("t")).containsMExpression());
    EXPECT_EQ(mixed.collectExpressions().size(), 2);

    MMathList nested;
    nested.appendToNewLine(eq);
    EXPECT_FALSE(nested.containsType(MMathObject::Equation, 0));
    EXPECT_TRUE(nested.containsType(MMathObject::Equation, 1));

    MMathList withX(MMathObject("y "));
    withX.append(MMathObject(MEquation(MExpression("x+1"), MExpression("4"))));
    EXPECT_TRUE(withX.containsTerm(MTerm('x', 1)));
    EXPECT_FALSE(withX.containsTerm(MTerm('z', 1)));
}

TEST(MathList, SimplifyAllExpressions)
{
    MMathList list(expr("2x+3x"));
    list.append(MMathObject(MEquation(MExpression("x+x"), MExpression("4"))));
    list.append(MMathObject("2x+3x"));
    list.getSize();
    list.simplifyAllExpressions(600, nullptr);
    EXPECT_FALSE(list.isSizeValid());
    EXPECT_EQ(str(list.print()), "5x2x = 42x+3x");
}

TEST(MathList, TextForms)
{
    MMathList list(MMathObject("Find [x]: "));
    list.append(expr("x+1"));
    EXPECT_EQ(str(list.dump("")),
              "MMathList (2 objects)\n|   \"Find [x]: \"\n|   x + 1");
    EXPECT_EQ(str(MMathList(MMathObject("a")).dump("  ")), "MMathList (1 object)\n  |   \"a\"");
    EXPECT_TRUE(list.canManualEdit(1));
    EXPECT_EQ(str(list.getManualEditFormat()), "Find \\[x]: [ x + 1 ]");
}

TEST(MathList, MathJax)
{
    MMathList list(MMathObject("Solve "));
    list.append(expr("x^2"));
    EXPECT_TRUE(list.canGetForMathJax(MMathJax::TeX));
    EXPECT_EQ(str(list.getForMathJax(MMathJax::TeX)), "Solve \\(x^2\\)");
    EXPECT_EQ(str(list.getForMathJax(MMathJax::AsciiMath)), "Solve `x^2`");
    EXPECT_EQ(str(list.getForMathJaxInsideMathOnly(MMathJax::TeX)), "");
    EXPECT_EQ(str(MMathList(expr("x^2")).getForMathJaxInsideMathOnly(MMathJax::TeX)), "x^2");
}

TEST(MathList, AccessibleText)
{
    MMathList list(MMathObject("Solve "));
    list.append(expr("x^2"));
    EXPECT_EQ(str(list.dvAccessibleText(0)), "Solve `x^2`");

    // Objects without markup are described, with two blanks on each side.
    auto boxed = [](char const* text) {
        MVerticalList lines;
        lines.append(MMathObject(text));
        lines.setSurround(MVerticalList::Parens);
        return MMathObject(lines);
    };
    MMathList described(boxed("a"));
    described.append(boxed("b"));
    EXPECT_EQ(str(described.dvAccessibleText(0)), "a    b  ");
}

TEST(MathList, TrueSizeFollowsTheInk)
{
    MMathList list(MMathObject("  x"));
    MTextSize const measured = list.getSize();
    MTextSize const ink = list.getTrueSize();
    // The left edge stays at the origin; the height is the inked height.
    EXPECT_LE(ink.width(), measured.width());
    EXPECT_GT(ink.width(), measured.width() / 2);
    EXPECT_GT(ink.height(), 0);
    EXPECT_LT(ink.height(), measured.height());
    EXPECT_LE(ink.descent(), measured.descent());

    CRect const rect = list.getTrueOutputRect(2.0);
    EXPECT_GT(rect.left, 0);
    EXPECT_EQ(rect.right, ink.width());
    EXPECT_EQ(rect.top - rect.bottom, ink.height());
    EXPECT_EQ(rect.bottom, -ink.descent());

    // Without ink the measured size stands.
    MMathList blank(MMathObject("   "));
    EXPECT_EQ(blank.getTrueSize(), blank.getSize());

    QImage const image = list.getAsImage(144, 0.1);
    EXPECT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 0);
}

TEST(MathList, HugeFontSizeFromAFileStaysBounded)
{
    // A damaged record may carry any base font size; layout must not
    // overflow on it (the sanitizer build stops on overflow).
    MMathList list(expr("x^2/3"));
    list.append(MMathObject("text"));
    list.setBaseFontSize(922746880);
    MTextSize const size = list.getSize();
    EXPECT_GT(size.height(), 0);
    EXPECT_LT(size.height(), 1L << 24);
}
