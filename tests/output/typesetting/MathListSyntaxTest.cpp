// Math text: splitting a line into plain stretches and bracketed blocks,
// recognising blocks, and parsing into a word-wrapped math list.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "foundation/CString.h"
#include "math/objects/MEquation.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "output/typesetting/MFancyText.h"
#include "output/typesetting/MMathList.h"

#include <QFile>

#include "common/TestPaths.h"

namespace {

std::string str(CString const& s)
{
    return s.data();
}

// Each object as kind and text: "508:Solve ", "208:...".
std::vector<std::string> describe(MMathList const& list)
{
    std::vector<std::string> out;
    for (int i = 0; i < list.count(); ++i)
        out.push_back(std::to_string(list[i]->getKind()) + ":" + str(list[i]->print()));
    return out;
}

std::vector<std::string> split(char const* text)
{
    MMathList list;
    list.convertCommandBlocks(text);
    return describe(list);
}

std::string classified(char const* block)
{
    MMathObject m;
    m.autoDetect(block);
    return std::to_string(m.getKind()) + ":" + str(m.print());
}

// A figure notation shown as typed (figures are drawn as shapes).
std::string notation(char const* block)
{
    return "1108:" + std::string(block);
}

bool isErrorText(MMathObject const* m)
{
    return m->getKind() == MMathObject::FancyText
           && static_cast<MFancyText const*>(m->getObject())->isSpecialErrorStyle();
}

} // namespace

TEST(MathListSyntax, SplitsPlainStretchesAndBlocks)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(split("Solve [x + 1 = 2] now."), (V{"508:Solve ", classified("[x + 1 = 2]"), "508: now."}));
    EXPECT_EQ(split("Solve [x + 1 = 2] now.")[1].substr(0, 4), "208:");
    // No empty text between adjacent blocks, none before a leading block.
    EXPECT_EQ(split("[x][y]"), (V{classified("[x]"), classified("[y]")}));
    EXPECT_EQ(split("[x]"), (V{classified("[x]")}));
    // Escaped opening brackets open nothing and show as brackets.
    EXPECT_EQ(split("a \\[b\\] c"), (V{"508:a [b\\] c"}));
    EXPECT_EQ(split("\\[x]"), (V{"508:[x]"}));
    EXPECT_EQ(split("p \\[x] [y] q"), (V{"508:p [x] ", classified("[y]"), "508: q"}));
    // Stray closing brackets are plain text and do not unbalance what follows.
    EXPECT_EQ(split("a ] b"), (V{"508:a ] b"}));
    EXPECT_EQ(split("a ]] [x] b"), (V{"508:a ]] ", classified("[x]"), "508: b"}));
    EXPECT_EQ(split("[x]] c"), (V{classified("[x]"), "508:] c"}));
    // Inner pairs belong to the block.
    EXPECT_EQ(split("[a [b] c] d"), (V{classified("[a [b] c]"), "508: d"}));
    // An unclosed block is recognised like a closed one.
    EXPECT_EQ(split("x [y"), (V{"508:x ", classified("[y")}));
    EXPECT_EQ(split("x [y")[1], "108:y");
    EXPECT_EQ(split("["), (V{"508:["}));
    EXPECT_EQ(split(""), V{});
    // Inside a block "\[" is kept as it is and opens nothing.
    EXPECT_EQ(split("[a \\[ b] c"), (V{classified("[a \\[ b]"), "508: c"}));
}

TEST(MathListSyntax, LineBreaks)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(split("a\r\nb [x]\r\n"), (V{"508:a\nb ", classified("[x]"), "508:\n"}));
    // A line break inside a block reaches the classifier unchanged.
    MMathList list;
    list.convertCommandBlocks("[((\r\n]");
    ASSERT_EQ(list.count(), 1);
    ASSERT_TRUE(isErrorText(list[0]));
    EXPECT_EQ(str(list[0]->print()), "[((\n]");
}

TEST(MathListSyntax, FigureNotations)
{
    // Drawn as a small figure that keeps its canonical text.
    struct Drawn
    {
        char const* block;
        char const* canonical;
    };
    Drawn const drawn[] = {
        {"[line AB]", "[line AB]"},
        {"[LINE AB]", "[line AB]"},
        {" [ line AB ] ", "[line AB]"},
        {"[line AB", "[line AB]"},
        {"[ray CD]", "[ray CD]"},
        {"[segment A\nB]", "[segment AB]"},
        {"[m segment AB]", "[measure of segment AB]"},
        {"[measure segment AB]", "[measure of segment AB]"},
        {"[Measure Of Segment xy]", "[measure of segment xy]"},
        {"[triangle ABC]", "[triangle ABC]"},
        {"[congruent]", "[congruent]"},
        {"[ congruent ]", "[congruent]"},
        {"[Is Congruent To]", "[congruent]"},
        {"[congruent to]", "[congruent]"},
    };
    for (Drawn const& d : drawn) {
        CString const block = d.block;
        SCOPED_TRACE(d.block);
        MMathList list;
        list.autoDetectBlock(block);
        ASSERT_EQ(list.count(), 1);
        EXPECT_EQ(list[0]->getKind(), MMathObject::Shape);
        EXPECT_EQ(str(list[0]->getManualEditFormat()), d.canonical);
        // The text form reads back as the same notation.
        MMathList back;
        back.autoDetectBlock(list[0]->getManualEditFormat());
        ASSERT_EQ(back.count(), 1);
        EXPECT_EQ(str(back[0]->getManualEditFormat()), d.canonical);
    }
    // Figures this build cannot draw are kept as typed, in the error style.
    for (char const* block : {"[arc XY]", "[m arc XY]", "[length of arc XY]", "[l arc XY]",
                              "[angle ABC]", "[m angle ABC]", "[measure angle ABC]",
                              "[Measure Of Angle ABC]", "[circle P]"}) {
        SCOPED_TRACE(block);
        MMathList list;
        list.autoDetectBlock(block);
        ASSERT_EQ(list.count(), 1);
        EXPECT_TRUE(isErrorText(list[0]));
        EXPECT_EQ(describe(list)[0], notation(block));
        EXPECT_EQ(str(list[0]->getManualEditFormat()), block);
    }
    // Keywords without a name, and near misses, go on to the classifier.
    for (char const* block : {"[line]", "[line ]", "[ray  ]", "[m angle ]", "[lines AB]",
                              "[m segment ]", "[triangle]", "[is  congruent to]",
                              "[congruent AB]", "[2x+1]"}) {
        SCOPED_TRACE(block);
        MMathList list;
        list.autoDetectBlock(block);
        EXPECT_EQ(describe(list), std::vector<std::string>{classified(block)});
    }
    // Each parser answers for its own notation only.
    MMathList list;
    EXPECT_FALSE(list.parseNotationForRay("[line AB]"));
    EXPECT_FALSE(list.parseNotationForSegment("[m angle ABC]"));
    EXPECT_FALSE(list.parseNotationForCongruent("[line AB]"));
    EXPECT_FALSE(list.parseNotationForTriangle("[angle ABC]"));
    EXPECT_EQ(list.count(), 0);
    EXPECT_TRUE(list.parseNotationForArc("[measure of arc AB]"));
    EXPECT_EQ(list.count(), 1);

    // A line of text with figures in it edits and reads back unchanged.
    MMathList once;
    once.parseString("If [segment AB] [congruent] [segment CD], is [triangle ABC] [ray AB]?",
                     100000, nullptr);
    EXPECT_EQ(str(once.getManualEditFormat()),
              "If [segment AB] [congruent] [segment CD], is [triangle ABC] [ray AB]?");
    MMathList twice;
    twice.parseString(once.getManualEditFormat(), 100000, nullptr);
    EXPECT_EQ(describe(twice), describe(once));
    EXPECT_EQ(str(twice.getManualEditFormat()), str(once.getManualEditFormat()));
}

TEST(MathListSyntax, PiecewiseBlocksBecomeOneFigure)
{
    for (char const* block : {"[piecewise function [x^2] if [x < 0], [2x] if [x >= 0]]",
                              "[ Piecewise [x] if [x>1]]"}) {
        SCOPED_TRACE(block);
        MMathList list;
        list.convertCommandBlocks(CString("f = ") + block + ".");
        ASSERT_EQ(list.count(), 3);
        EXPECT_EQ(list[1]->getKind(), MMathObject::Shape);
        EXPECT_EQ(str(list[2]->print()), ".");
    }
}

TEST(MathListSyntax, PaddingHelpers)
{
    struct Case
    {
        char const* in;
        char const* padded;
        char const* prepared;
    };
    Case const cases[] = {
        {"  [  line AB  ]  ", "[line AB]", "line AB"},
        {"[ ]", "[]", ""},
        {"[]", "[]", ""},
        {" [x", "[x", "[x"},
        {"\t[ x ]", "\t[ x ]", "\t[ x ]"},  // only blanks are trimmed
        {"x", "x", "x"},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(str(removePaddingAroundBrackets(c.in)), c.padded) << c.in;
        CString block = c.in;
        prepareForAutoDetectBlock(block);
        EXPECT_EQ(str(block), c.prepared) << c.in;
    }
}

TEST(MathListSyntax, ParseStringReplacesAndWraps)
{
    MMathList list;
    list.append(MMathObject("old"));
    list.parseString("Solve [2x + 3 = 7] for x.", 100000, nullptr);
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.getNumLines(), 1);
    MEquation const* eq = list.getIfJustOneEquation();
    EXPECT_EQ(eq, nullptr);  // three objects, not one
    ASSERT_EQ(list[1]->getKind(), MMathObject::Equation);
    MMathObject expected(MEquation(MExpression("2x+3"), MExpression(7)));
    expected.autoDetect("[2x + 3 = 7]");
    EXPECT_TRUE(*list[1] == expected);

    // A narrow width wraps into lines; a line break starts a new line.
    MMathList narrow;
    narrow.parseString("Find the value of [x] in each of these equations.", 2000, nullptr);
    EXPECT_GT(narrow.getNumLines(), 1);
    MMathList broken;
    broken.parseString("First line\r\nsecond [y] line", 100000, nullptr);
    EXPECT_EQ(broken.getNumLines(), 2);

    // Written back as text, a parsed list reads back the same.
    for (char const* text : {"Solve [x + 1 = 2] now.", "a \\[b] c [(1, 2)]", "Name [((] here"}) {
        SCOPED_TRACE(text);
        MMathList once;
        once.parseString(text, 100000, nullptr);
        MMathList twice;
        twice.parseString(once.getManualEditFormat(), 100000, nullptr);
        EXPECT_EQ(describe(twice), describe(once));
        EXPECT_TRUE(twice == once);
    }
}

TEST(FuzzSeeds, WriteMathTextCorpus)
{
    QByteArray const seeds[] = {
        "\x40Solve [x + 1 = 2] now.", "\x10[a [b] c] d \\[x] ] [y", "\x80[line AB] and [m angle ABC]",
        "\x05word word word word\r\nnext [(1, 2)] [x<3]", "\xff[piecewise [x] if [x>1]]",
    };
    int n = 0;
    for (QByteArray const& s : seeds) {
        QFile f(dvTestOutputDir("corpus-fuzz_math_text") + "/seed" + QString::number(n++));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(s);
    }
}
