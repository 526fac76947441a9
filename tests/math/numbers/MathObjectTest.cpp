// The math-object holder: copying, comparing, hashing, the archive record,
// text attributes in MathJax, and holders made from typed text.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>

#include "foundation/CArchive.h"
#include "foundation/CRect.h"
#include "foundation/MException.h"
#include "geometry/graphs/MGraph.h"
#include "geometry/graphs/MGraphFeature.h"
#include "geometry/graphs/MInterval.h"
#include "geometry/graphs/MLineGraph.h"
#include "math/objects/MApproximation.h"
#include "math/objects/MEquation.h"
#include "math/expression/MExpression.h"
#include "math/objects/MInequality.h"
#include "math/numbers/MMathObject.h"
#include "math/objects/MOrderedPair.h"
#include "math/objects/MSolutionSet.h"
#include "math/numbers/MVar.h"
#include "common/MathTestUtil.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/LogicalUnits.h"
#include "output/typesetting/MFancyText.h"

#include <QFile>

#include "common/TestPaths.h"

namespace {

QByteArray store(MMathObject& m)
{
    QByteArray bytes;
    CArchive out(&bytes, CArchive::store);
    out << m;
    return bytes;
}

MMathObject load(QByteArray bytes)
{
    MMathObject m;
    CArchive in(&bytes, CArchive::load);
    in >> m;
    return m;
}

QByteArray storedPayload(CObject& o)
{
    QByteArray bytes;
    CArchive out(&bytes, CArchive::store);
    o.Serialize(out);
    return bytes;
}

template <typename T>
QByteArray bytesOf(T value)
{
    QByteArray bytes;
    CArchive out(&bytes, CArchive::store);
    out << value;
    return bytes;
}

MExpression simplified(char const* text)
{
    MExpression e(text);
    e.simplifyExpression(605, nullptr, 0);
    return e;
}

std::string text(MMathObject const& m)
{
    return m.print().data();
}

MSolutionSet twoSolutions()
{
    MSolutionSet s;
    s.addSolution(MExpression(2), 1);
    s.addSolution(MExpression(-3), 1);
    return s;
}

} // namespace

TEST(MathObject, EmptyHolderFailsSafely)
{
    MMathObject a;
    MMathObject b;
    EXPECT_FALSE(a == b);
    EXPECT_EQ(a.getSignature(), 99u);
    EXPECT_EQ(text(a), "ILLEGAL MMATHOBJECT (55.3)");
    EXPECT_EQ(std::string(a.getForMathJax(MMathJax::TeX).data()), "Internal error 76.");
    EXPECT_EQ(a.getSize(nullptr), MTextSize(0, 0, 0));
    EXPECT_EQ(a.getObject(), nullptr);
    EXPECT_EQ(extractExpression(nullptr).print(), MExpression(0).print());
    EXPECT_TRUE(extractString(nullptr).IsEmpty());
}

TEST(MathObject, CopyAssignAndCompareEveryKind)
{
    MExpression const x("x");
    MMathObject holders[] = {
        MMathObject(MExpression("2x+1"), 0),
        MMathObject(MEquation(x, MExpression(3))),
        MMathObject(MInequality(x, MInequality::GreaterThan, MExpression(1))),
        MMathObject(twoSolutions()),
        MMathObject("some [text]"),
        MMathObject(MOrderedPair(MExpression(1), MExpression(-2))),
        MMathObject(MApproximation(x, MExpression("1.41"))),
    };
    for (MMathObject& h : holders) {
        SCOPED_TRACE(text(h));
        h.setTextColor(0x123456);
        h.setTextBoldness(700);
        MMathObject copy(h);
        EXPECT_TRUE(copy == h);
        EXPECT_EQ(copy.getSignature(), h.getSignature());
        EXPECT_EQ(copy.getTextColor(), 0x123456u);
        EXPECT_TRUE(copy.getTextIsBold());
        EXPECT_NE(copy.getObject(), h.getObject());

        MMathObject assigned("other");
        assigned = h;
        EXPECT_TRUE(assigned == h);

        // Round trip through the archive keeps kind, payload and attributes.
        MMathObject back = load(store(h));
        EXPECT_EQ(back.getKind(), h.getKind());
        EXPECT_TRUE(back == h);
        EXPECT_EQ(text(back), text(h));
        EXPECT_EQ(back.getTextBoldness(), 700);
        EXPECT_EQ(store(back), store(h));
    }
    EXPECT_FALSE(holders[0] == holders[1]);
    // Expressions compare by value, not by form.
    MMathObject a(MExpression("2(x+1)"), 0);
    MMathObject b(MExpression("2x+2"), 0);
    EXPECT_TRUE(a == b);
    MMathObject t1("Abc");
    MMathObject t2("abc");
    EXPECT_FALSE(t1 == t2);
}

TEST(MathObject, ExpressionQueriesReachEveryPayload)
{
    // Each kind answers as its payload does.
    MExpression const s("sin(x)+40");
    MEquation const equation(s, MExpression(3));
    MInequality const inequality(s, MInequality::GreaterThan, MExpression(1));
    MOrderedPair const pair(MExpression(1), s);
    MApproximation const approximation(s, MExpression("1.41"));
    MEquation eq(equation);
    MInequality in(inequality);
    MOrderedPair pr(pair);
    MApproximation ap(approximation);
    double eqMax = 0, inMax = 0, prMax = 0, apMax = 0;
    struct Case
    {
        MMathObject holder;
        bool hasSin;
        bool illegal;
        int maxFound;
        double* max;
    };
    Case cases[] = {
        {MMathObject(equation), eq.containsType(MExpression::TypeSin), eq.containsIllegalExpression(),
         eq.getMaxValue(eqMax) ? 1 : 0, &eqMax},
        {MMathObject(inequality), in.containsType(MExpression::TypeSin),
         in.containsIllegalExpression(), in.getMaxValue(inMax) ? 1 : 0, &inMax},
        {MMathObject(pair), pr.containsExpressionType(MExpression::TypeSin),
         pr.containsIllegalExpression(), pr.getMaxValue(prMax) ? 1 : 0, &prMax},
        {MMathObject(approximation), ap.containsType(MExpression::TypeSin),
         ap.containsIllegalExpression(), ap.getMaxValue(apMax) ? 1 : 0, &apMax},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(text(c.holder));
        EXPECT_TRUE(c.hasSin);
        EXPECT_EQ(c.holder.containsExpressionType(MExpression::TypeSin), c.hasSin);
        EXPECT_FALSE(c.holder.containsExpressionType(MExpression::TypeLog));
        EXPECT_EQ(c.holder.containsIllegalExpression(), c.illegal);
        double max = -1;
        EXPECT_EQ(c.holder.getMaxValue(max), c.maxFound);
        if (c.maxFound)
            EXPECT_EQ(max, *c.max);
        EXPECT_TRUE(c.holder.containsMExpression());
        EXPECT_TRUE(c.holder.canGetForMathJax(MMathJax::TeX));
        EXPECT_NE(std::string(c.holder.getForMathJax(MMathJax::TeX).data()), "Internal error 76.");
    }
    // Text holds no expression; an illegal expression is found inside a pair.
    MMathObject words("words");
    EXPECT_FALSE(words.containsExpressionType(MExpression::TypeTerm));
    EXPECT_FALSE(words.containsIllegalExpression());
    double max = -1;
    EXPECT_EQ(words.getMaxValue(max), 0);
    MMathObject broken(MOrderedPair(MExpression(1), MExpression::invalidExp()));
    EXPECT_TRUE(broken.containsIllegalExpression());
}

TEST(MathObject, ArchiveRecordBytes)
{
    MMathObject empty;
    EXPECT_EQ(store(empty), le32({3, 8, 0, 0, 400, 0, 0}));

    MMathObject t("ab");
    t.setBaseFontSize(-300);
    t.setTextColor(0xFF);
    t.setTextBoldness(-5);
    t.makeTextItalic(1);
    EXPECT_EQ(t.getBaseFontSize(), 300);
    QByteArray const payload = bytesOf(CString("ab"));
    EXPECT_EQ(store(t), le32({3, 508}) + payload + le32({300, 0xFF, -5, 1, 0}));
    EXPECT_EQ(load(store(t)).getTextBoldness(), -5);

    // Older records: version 1 has no attributes, version 2 no style bits.
    MMathObject v1 = load(le32({1, 508}) + payload);
    EXPECT_EQ(text(v1), "ab");
    EXPECT_EQ(store(v1), le32({3, 508}) + payload + le32({0, 0, 400, 0, 0}));
    MMathObject v2 = load(le32({2, 508}) + payload + le32({300, 0xFF}));
    EXPECT_EQ(store(v2), le32({3, 508}) + payload + le32({300, 0xFF, 400, 0, 0}));

    // A future version is refused before the holder changes.
    MMathObject keep("kept");
    QByteArray future = le32({4, 508}) + payload;
    CArchive in(&future, CArchive::load);
    EXPECT_THROW(in >> keep, MException);
    EXPECT_EQ(text(keep), "kept");

    // A painted graph and a number line travel as their own records.
    MGraph graph;
    graph.addFeature(MVerticalLine(2, 0xFF0000, 18, 10, 40));
    MLineGraph line(-5, 5, 3.0);
    line.addInterval(MInterval(1, -3, MInterval::kInfinity, 0));
    for (MMathObject held : {MMathObject(graph), MMathObject(line)}) {
        QByteArray const bytes = store(held);
        QByteArray const payload =
            held.getKind() == MMathObject::Graph
                ? storedPayload(*static_cast<MGraph*>(held.getObject()))
                : storedPayload(*static_cast<MLineGraph*>(held.getObject()));
        EXPECT_EQ(bytes, le32({3, held.getKind()}) + payload + le32({0, 0, 400, 0, 0}));
        MMathObject back = load(bytes);
        EXPECT_TRUE(back == held) << held.getKind();
        EXPECT_EQ(store(back), bytes);
    }
}

// A graph drawn far off the page: the cursor stops at the int range instead
// of wrapping round to the far left.
TEST(MathObject, GraphCursorStopsAtTheIntRange)
{
    DvPainter p{DvPainter::MeasureTag{}};
    prepareOutputPD(&p, 0, 1.0);
    MMathObject held{MGraph()};
    CPoint o(INT_MAX - 10, 5);
    MTextSize const size = held.PDOutput(&p, o, 0);
    ASSERT_GT(size.width(), 10);
    EXPECT_EQ(o, CPoint(INT_MAX, 5));
}

TEST(MathObject, SimplifiedCopyIsArchivedAndDroppedOnMutableAccess)
{
    MExpression const e("x+x");
    MMathObject a(e, 0);
    QByteArray const exprBytes = bytesOf(e);
    EXPECT_EQ(store(a), le32({3, 108}) + exprBytes + le32({0, 0, 0, 400, 0, 0}));

    MMathObject b(MExpression("2x"), 0);
    ASSERT_TRUE(a == b);
    ASSERT_TRUE(a.hasSimplifiedCopy());
    QByteArray const stored = store(a);
    EXPECT_EQ(stored.left(8 + exprBytes.size() + 4), le32({3, 108}) + exprBytes + le32({1}));
    MMathObject back = load(stored);
    EXPECT_TRUE(back.hasSimplifiedCopy());
    EXPECT_EQ(store(back), stored);
    MMathObject copy(a);
    EXPECT_TRUE(copy.hasSimplifiedCopy());

    // Changing the held expression must not leave the old value cached.
    *static_cast<MExpression*>(a.getObject()) = MExpression("3x");
    EXPECT_FALSE(a.hasSimplifiedCopy());
    EXPECT_FALSE(a == b);
    MMathObject three(MExpression("x+2x"), 0);
    EXPECT_TRUE(a == three);
}

TEST(MathObject, SignaturesFollowTheKind)
{
    MMathObject e(MExpression("x^2"), 0);
    EXPECT_EQ(e.getSignature(), MExpression("x^2").getSignature());
    MMathObject t("hello");
    MMathObject t2("hello");
    EXPECT_EQ(t.getSignature(), t2.getSignature());
    EXPECT_NE(t.getSignature(), MMathObject("hellp").getSignature());
}

TEST(MathObject, MathJaxStyle)
{
    MMathObject t("a<b");
    EXPECT_TRUE(t.canGetForMathJax(MMathJax::TeX));
    EXPECT_EQ(t.getForMathJax(MMathJax::TeX), MMathJax::textToHtml("a<b"));
    t.setBaseFontSize(-300);
    EXPECT_EQ(std::string(t.getForMathJax(MMathJax::TeX).data()),
              "<span style=\"font-size:15pt\">" + std::string(MMathJax::textToHtml("a<b").data())
                  + "</span>");
    t.setBaseFontSize(240);
    t.makeTextUnderlined(1);
    EXPECT_EQ(std::string(t.getForMathJax(MMathJax::TeX).data()),
              "<span style=\"text-decoration:underline\">"
                  + std::string(MMathJax::textToHtml("a<b").data()) + "</span>");

    MExpression const e("x^2+1");
    MMathObject plain(e, 0);
    EXPECT_EQ(plain.getForMathJaxInsideMathOnly(MMathJax::TeX),
              MExpression(e).getForMathJaxInsideMathOnly(MMathJax::TeX));
    MMathObject bold(e, 0);
    bold.setTextBoldness(700);
    EXPECT_FALSE(bold.canGetForMathJax(MMathJax::AsciiMath));
    EXPECT_TRUE(bold.getForMathJax(MMathJax::AsciiMath).IsEmpty());
    EXPECT_EQ(std::string(bold.getForMathJax(MMathJax::Shortest).data()),
              "<span style=\"font-weight:bold\">"
                  + std::string(MExpression(e).getForMathJax(MMathJax::TeX).data()) + "</span>");
    EXPECT_TRUE(bold.getForMathJaxInsideMathOnly(MMathJax::TeX).IsEmpty());
    MMathObject italic(e, 0);
    italic.makeTextItalic(1);
    EXPECT_TRUE(italic.getForMathJax(MMathJax::TeX).IsEmpty());
}

TEST(MathObject, AutoDetect)
{
    MExpression const x("x");
    struct Case {
        char const* input;
        MMathObject expected;
    };
    Case const cases[] = {
        {"", MMathObject("")},
        {"[", MMathObject("[")},
        {"[]", MMathObject(MExpression(0), 0)},
        {"[x+1]", MMathObject(simplified("x+1"), 0)},
        {"x=", MMathObject(MEquation(x, MExpression(0)))},
        {"2 x = \t4", MMathObject(MEquation(simplified("2x"), MExpression(4)))},
        {"x\r\n+1", MMathObject(simplified("x+1"), 0)},
        {"x~=1.5", MMathObject(MApproximation(x, simplified("1.5")))},
        {"x=~1.5", MMathObject(MApproximation(x, simplified("1.5")))},
        {"x > 3", MMathObject(MInequality("x>3"))},
        {"x<>3", MMathObject(MInequality("x<>3"))},
        {"(1, 2)", MMathObject(MOrderedPair(MExpression(1), MExpression(2)))},
        {"(1, 2", MMathObject(MOrderedPair(MExpression(1), MExpression(2)))},
        {"(1/2, x+x)", MMathObject(MOrderedPair(simplified("1/2"), simplified("x+x")))},
        {"f(1, 2)x", MMathObject(MFancyText::formatAsError("f(1, 2)x"))},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.input);
        MMathObject m("previous");
        m.setTextColor(5);
        m.autoDetect(c.input);
        MMathObject expected(c.expected);
        EXPECT_EQ(m.getKind(), expected.getKind());
        EXPECT_EQ(text(m), text(expected));
        EXPECT_EQ(m.getTextColor(), 0u);
    }
    // "a=b=c": each split leaves a side holding "=", so neither is an
    // equation and the text is shown as typed, in the error style, brackets
    // and all.
    MMathObject chained;
    chained.autoDetect("[a=b=c]");
    ASSERT_EQ(chained.getKind(), MMathObject::FancyText);
    auto const* error = static_cast<MFancyText const*>(std::as_const(chained).getObject());
    EXPECT_EQ(*error, MFancyText::formatAsError("[a=b=c]"));
    EXPECT_TRUE(error->canManualEdit());

    // Malformed text never fails: it ends up shown as typed.
    for (char const* bad : {"~=3", "x~=", "((", "2+*", ")(", "x<", "(1,", ",,,", "[[x]", "\\frac"}) {
        SCOPED_TRACE(bad);
        MMathObject m;
        m.autoDetect(bad);
        EXPECT_NE(m.getKind(), MMathObject::Empty);
        EXPECT_NE(m.getKind(), MMathObject::Text);
        if (m.getKind() == MMathObject::FancyText) {
            EXPECT_EQ(text(m), bad);
        }
    }
    MMathObject* made = autoMathObject("y=2x");
    EXPECT_EQ(made->getKind(), MMathObject::Equation);
    delete made;
}

TEST(MathObject, DetectOrderedPairRefusesUnbalancedText)
{
    MMathObject m("kept");
    for (char const* t : {"", "1)(,2", "[1,2", "(1,2))", "12", "(1,2)(3,4)", "1,)"}) {
        EXPECT_EQ(m.detectOrderedPairOrTuple(t), 0) << t;
        EXPECT_EQ(text(m), "kept");
    }
    EXPECT_EQ(m.detectOrderedPairOrTuple("(x, [1, 2])"), 0);
    EXPECT_EQ(m.detectOrderedPairOrTuple("1,"), 1);
    EXPECT_EQ(text(m), text(MMathObject(MOrderedPair(MExpression(1), MExpression(0)))));
}

TEST(MathObject, GraphingExpression)
{
    struct Case {
        char const* input;
        int result;
        char const* out;
        int role;
        char const* error;
    };
    Case const cases[] = {
        {"y=2x", 1, "2x", 1, ""},
        {"2x+1=Y", 1, "2x+1", 1, ""},
        {"x=y^2", 1, "y^2", 0, ""},
        {"3x^2", 1, "3x^2", 1, ""},
        {"y^2+1", 1, "y^2+1", 0, ""},
        {"x+y", 0, "", -1, "Too many variables"},
        {"2y=x+1", 0, "", -1, "Isolate x or y on one side"},
        {"y=y+x", 0, "", -1, "Isolate x or y on one side"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.input);
        MMathObject m;
        m.autoDetect(c.input);
        MExpression out;
        int role = -1;
        CString error;
        EXPECT_EQ(m.determineGraphingExpression(out, role, &error), c.result);
        EXPECT_EQ(role, c.role);
        EXPECT_EQ(std::string(error.data()), c.error);
        if (c.result) {
            EXPECT_TRUE(out == simplified(c.out)) << out.print().data();
        }
    }
    MMathObject t("y=2x");
    MExpression out;
    int role = 7;
    EXPECT_EQ(t.determineGraphingExpression(out, role, nullptr), 0);
    EXPECT_EQ(role, 7);
}

TEST(FuzzSeeds, WriteAutoDetectCorpus)
{
    QByteArray const seeds[] = {"x~=1.5", "[2x+1 < 3]", "(1, 2)", "a=b=c", "1, 2,",
                                "y = x^2 - 4", "((x)", "\\[x]", "x<>3", "f(1,2)",
                                "a_[n+1] - a_n = 3", "x_[n+1]"};
    int n = 0;
    for (QByteArray const& s : seeds) {
        QFile f(dvTestOutputDir("corpus-fuzz_auto_detect") + "/seed" + QString::number(n++));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(s);
    }
}

TEST(MathObject, VariableSubscripts)
{
    MVar const x1('x', 1, MMathObject(MExpression(1), 0));
    MVar const x1b('x', 3, MMathObject(MExpression("2-1"), 0));
    MVar const x2('x', 2, MMathObject(MExpression(2), 0));
    MVar const plain('x', 1, nullptr);
    EXPECT_TRUE(areSameVariable(x1, x1b));
    EXPECT_FALSE(areSameVariable(x1, x2));
    EXPECT_FALSE(areSameVariable(x1, plain));
    EXPECT_FALSE(areSameVariable(plain, x1));

    struct Case {
        MVar v;
        char const* print;
        char const* shortForm;
        char const* text;
    };
    Case const cases[] = {
        {MVar('x', 3, MMathObject(MExpression(2), 0)), "x_2^3", "2", "2"},
        {MVar('a', 1, MMathObject(MExpression("n"), 0)), "a_n", "_n", "_n"},
        {MVar('a', 1, MMathObject(MExpression("n+1"), 0)), "a_n + 1", "", "_[ n + 1 ]"},
        {MVar('v', 1, MMathObject("ab")), "v_ab", "_\"ab\"", "_\"ab\""},
        {MVar('v', 1, MMathObject("a\"b")), "v_a\"b", "", "_\"a\"b\""},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.print);
        EXPECT_EQ(std::string(c.v.print().data()), c.print);
        EXPECT_EQ(std::string(c.v.getSubscriptShortForm().data()), c.shortForm);
        EXPECT_EQ(std::string(c.v.getSubscriptText().data()), c.text);

        // Copies own their subscript; the archive carries it.
        MVar copy(c.v);
        ASSERT_NE(copy.m_pSubscript, nullptr);
        EXPECT_NE(copy.m_pSubscript, c.v.m_pSubscript);
        EXPECT_TRUE(areSameVariable(copy, c.v));
        QByteArray bytes;
        {
            CArchive out(&bytes, CArchive::store);
            out << copy;
        }
        MVar back('q', 1, MMathObject("old"));
        CArchive in(&bytes, CArchive::load);
        in >> back;
        EXPECT_EQ(std::string(back.print().data()), c.print);
        EXPECT_TRUE(areSameVariable(back, c.v));
    }

    // A record without a subscript clears the one held before.
    QByteArray bytes;
    {
        MVar y('y', 2, nullptr);
        CArchive out(&bytes, CArchive::store);
        out << y;
    }
    MVar held('q', 1, MMathObject("old"));
    CArchive in(&bytes, CArchive::load);
    in >> held;
    EXPECT_EQ(held.m_pSubscript, nullptr);
    EXPECT_EQ(std::string(held.print().data()), "y^2");

    MVar const sq('x', 2, MMathObject(MExpression(1), 0));
    EXPECT_EQ(std::string(sq.printToMathJax(MMathJax::TeX).data()), "x_1^2");
    EXPECT_EQ(std::string(sq.printToMathJax(MMathJax::AsciiMath).data()), "x_1^2");
    MVar const sum('a', 1, MMathObject(MExpression("n+1"), 0));
    EXPECT_TRUE(sum.canGetForMathJax(MMathJax::TeX));
    EXPECT_EQ(std::string(sum.getMathJaxSubscript(MMathJax::TeX).data()), "_{n+1}");
}

TEST(MathObject, SubscriptedTermExpression)
{
    MExpression const a(char('a'), MExpression("n"), 1);
    EXPECT_EQ(std::string(a.print().data()), "a_n");
    EXPECT_EQ(std::string(MExpression(char('x'), MExpression(2), 1).print().data()), "x2");
    MExpression const same(char('a'), MExpression("1+n"), 1);
    MExpression const other(char('a'), MExpression("n"), 1);
    EXPECT_TRUE(same == MExpression(char('a'), MExpression("1+n"), 1));
    EXPECT_FALSE(same == other);
    // The holder compares subscripts by value.
    MMathObject h1(same, 0);
    MMathObject h2(MExpression(char('a'), MExpression("n+1"), 1), 0);
    EXPECT_TRUE(h1 == h2);
}
