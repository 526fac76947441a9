#include "helpers/problems/MathTextScan.h"

#include "foundation/CString.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(MathTextChars, LettersDigitsAndAllowedSymbols)
{
    EXPECT_TRUE(isLetter('a'));
    EXPECT_TRUE(isLetter('Z'));
    EXPECT_FALSE(isLetter('5'));
    EXPECT_FALSE(isLetter('\xE9'));
    EXPECT_TRUE(isNumber('0'));
    EXPECT_TRUE(isNumber('9'));
    EXPECT_FALSE(isNumber('a'));

    char const* allowed = " \"()*+,-./<=>[]^_";
    EXPECT_EQ(std::strlen(allowed), 17u);
    for (char const* s = allowed; *s; ++s)
        EXPECT_TRUE(charOK(*s)) << *s;
    for (char c : { '{', '}', '\\', '!', ':', '\t', '\n', '\x80', '\xFF', '%', '\'' })
        EXPECT_FALSE(charOK(c)) << int(c);
    EXPECT_TRUE(charsOK(""));
    EXPECT_TRUE(charsOK("x_1^2 + 3*y"));
    EXPECT_FALSE(charsOK("x:y"));
}

TEST(MathTextChars, IdiotTest)
{
    struct Case
    {
        char const* text;
        bool passes;
    };
    Case const cases[] = {
        { "", true },
        { "(x+1)*(x-2)", true },
        { "[1, 2, (3)]", true },
        { "\"label\" = 5", true },
        { ")(", false },      // equal counts, wrong order
        { "((x)", false },
        { "[1, 2", false },   // unclosed bracket
        { "][", false },
        { "{x}", false },     // braces are not allowed characters
        { "x\xC3\xA9", false }, // bytes above 127
        { "x!", false },
    };
    for (Case const& c : cases)
        EXPECT_EQ(passesIdiotTest(c.text), c.passes) << c.text;

    EXPECT_TRUE(parensOK("(a)[b"));
    EXPECT_FALSE(bracketsOK("(a)[b"));
    EXPECT_FALSE(parensOK("a)"));
    EXPECT_TRUE(bracketsOK("[[]]"));
}

TEST(MathTextBrackets, FindGroupEnd)
{
    EXPECT_EQ(findGroupEnd("(a(b)c)", 0), 6);
    EXPECT_EQ(findGroupEnd("(a(b)c)", 2), 4);
    EXPECT_EQ(findGroupEnd("(a(b)c)", 1), 0);
    EXPECT_EQ(findGroupEnd("(a(b", 0), 0);
    EXPECT_EQ(findGroupEnd("x{a(}b}", 1), 4);  // only braces count for a brace
    EXPECT_EQ(findGroupEnd("[a)(]", 0), 4);
    EXPECT_EQ(findGroupEnd("", 0), 0);
}

TEST(MathTextBrackets, WholeTextEnclosure)
{
    EXPECT_TRUE(hasGlobalParen_correct("((a)+(b))"));
    EXPECT_FALSE(hasGlobalParen_correct("(a)+(b)"));
    EXPECT_FALSE(hasGlobalParen_correct("(a"));
    EXPECT_FALSE(hasGlobalParen_correct("a"));
    EXPECT_TRUE(hasGlobalParen_correct("()"));
    EXPECT_TRUE(hasGlobalBraces("{x{y}}"));
    EXPECT_FALSE(hasGlobalBraces("{x}{y}"));
    EXPECT_TRUE(hasGlobalBrackets("[1,2]"));
    EXPECT_FALSE(hasGlobalBrackets("[1][2]"));
    EXPECT_FALSE(hasGlobalBrackets(""));
}

TEST(MathTextEdits, DeleteAndInsertInPlace)
{
    char text[16] = "abcd";
    strDel(text, 1);
    EXPECT_STREQ(text, "acd");
    strDel(text, 2);
    EXPECT_STREQ(text, "ac");
    strDel(text, 2); // the terminator: nothing happens
    EXPECT_STREQ(text, "ac");

    strIns(text, 'x', 0);
    EXPECT_STREQ(text, "xac");
    strIns(text, 'y', 3); // at the terminator: appends
    EXPECT_STREQ(text, "xacy");
    strIns(text, 'z', 2);
    EXPECT_STREQ(text, "xazcy");
    strIns(text, 'q', -1);
    EXPECT_STREQ(text, "xazcy");
}

TEST(MathBlocks, BlockAfterAWord)
{
    CString const text("Solve [x+1=2] and Graph [y=[2]x] then");
    int start = -7, end = -7;
    ASSERT_EQ(findMathBlockFollowingWord(text, "graph", start, end, 0), 1);
    EXPECT_EQ(start, 24);
    EXPECT_EQ(end, 31); // the nested block is skipped over
    ASSERT_EQ(findMathBlockFollowingWord(text, "SOLVE", start, end, 0), 1);
    EXPECT_EQ(start, 6);
    EXPECT_EQ(end, 12);
    // The word inside a block does not count.
    start = end = -7;
    EXPECT_EQ(findMathBlockFollowingWord(CString("[and] x"), "and", start, end, 0), 0);
    EXPECT_EQ(findMathBlockFollowingWord(text, "then", start, end, 0), 0); // no block follows
    EXPECT_EQ(findMathBlockFollowingWord(text, "missing", start, end, 0), 0);
    EXPECT_EQ(findMathBlockFollowingWord(text, "graph", start, end, 40), 0);
    EXPECT_EQ(start, -7);
    EXPECT_EQ(end, -7);
}

TEST(MathBlocks, NextBlock)
{
    CString const text("a [b] c [d[e]] f");
    int start = -1, end = -1;
    ASSERT_EQ(findNextMathBlock(text, start, end, 0), 1);
    EXPECT_EQ(start, 2);
    EXPECT_EQ(end, 4);
    // From a "[", that block is skipped; from its "]", the next one follows.
    ASSERT_EQ(findNextMathBlock(text, start, end, 2), 1);
    EXPECT_EQ(start, 8);
    EXPECT_EQ(end, 13);
    ASSERT_EQ(findNextMathBlock(text, start, end, 4), 1);
    EXPECT_EQ(start, 8);
    EXPECT_EQ(end, 13);
    ASSERT_EQ(findNextMathBlock(text, start, end, 5), 1);
    EXPECT_EQ(start, 8);
    // From inside the last block there is nothing further.
    EXPECT_EQ(findNextMathBlock(text, start, end, 10), 0);

    start = end = -1;
    EXPECT_EQ(findNextMathBlock(CString("x [never closed"), start, end, 0), 0);
    EXPECT_EQ(findMathBlockFollowingWord(CString("see [open [x]"), "see", start, end, 0), 0);
    EXPECT_EQ(findNextMathBlock(CString(""), start, end, 0), 0);
    EXPECT_EQ(start, -1);
}

TEST(MathTextStrings, PrefixesAndSearch)
{
    EXPECT_TRUE(isAllLetters(CString("")));
    EXPECT_TRUE(isAllLetters(CString("abcXYZ")));
    EXPECT_FALSE(isAllLetters(CString("a1")));
    EXPECT_FALSE(isAllLetters(CString("a b")));

    EXPECT_TRUE(beginsWith("Graph it", "graph", 0));
    EXPECT_FALSE(beginsWith("Graph it", "graph", 1));
    EXPECT_TRUE(beginsWith("Graph it", "Graph", 1));
    EXPECT_FALSE(beginsWith("Gr", "Graph", 0));
    EXPECT_TRUE(beginsWith("x", "", 1));

    EXPECT_TRUE(stringBeginsWith("hello", "HEL", 0));
    EXPECT_FALSE(stringBeginsWith("hello", "HEL", 1));
    EXPECT_FALSE(stringBeginsWith("he", "hello", 0));

    EXPECT_EQ(stringFind("one Two two", "two", 0, 0), 4);
    EXPECT_EQ(stringFind("one Two two", "two", 0, 1), 8);
    EXPECT_EQ(stringFind("one Two two", "TWO", 5, 0), 8);
    EXPECT_EQ(stringFind("one", "four", 0, 0), -1);

    EXPECT_EQ(capitalize("word problem"), "Word problem");
    EXPECT_EQ(capitalize("9 lives"), "9 lives");
    EXPECT_EQ(capitalize(""), "");
    EXPECT_EQ(capitalize("\xC3\xA9t\xC3\xA9"), "\xC3\xA9t\xC3\xA9");
}

TEST(MathTextStrings, BreakLocations)
{
    CString const text("ab cd\nef gh");
    EXPECT_EQ(getNextBreakLocation(text, 0), 2);
    EXPECT_EQ(getNextBreakLocation(text, 2), 2);
    EXPECT_EQ(getNextBreakLocation(text, 3), 5);
    EXPECT_EQ(getNextBreakLocation(text, 6), 8);
    EXPECT_EQ(getNextBreakLocation(text, 9), 11);
    EXPECT_EQ(getNextBreakLocation(CString("nobreaks"), 0), 8);
    EXPECT_EQ(getNextBreakLocation(CString(""), 0), 0);
}

TEST(MathTextStrings, Signature)
{
    EXPECT_EQ(getStringSignature(""), 0);
    EXPECT_EQ(getStringSignature("abc"), 684);
    EXPECT_EQ(getStringSignature("ab"), 3 * 0 + 97 + 98);
    // Bytes above 127 count as negative values.
    EXPECT_EQ(getStringSignature("\xFF"), -1);
    EXPECT_EQ(getStringSignature("a\xFF"), 96);
    // Wraps modulo 2^32: 40 letters z overflow 32 bits many times over.
    CString const longText("zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz");
    unsigned int h = 0;
    for (int i = 0; i < 40; ++i)
        h = (i % 2 == 0 ? 3u * h : h) + 'z';
    EXPECT_EQ(getStringSignature(longText), static_cast<int>(h));
}

TEST(MathTextStrings, ArgumentCommas)
{
    CString const call("f(a, [1,2], g(x,y), \"p,q\", b)");
    int const open = call.Find('(');
    int const first = getNextArgumentCommaPos(call, open);
    EXPECT_EQ(first, 3);
    int const second = getNextArgumentCommaPos(call, first);
    EXPECT_EQ(call.Mid(first + 1, second - first - 1), " [1,2]");
    int const third = getNextArgumentCommaPos(call, second);
    EXPECT_EQ(call.Mid(second + 1, third - second - 1), " g(x,y)");
    int const fourth = getNextArgumentCommaPos(call, third);
    EXPECT_EQ(call.Mid(third + 1, fourth - third - 1), " \"p,q\"");
    EXPECT_EQ(getNextArgumentCommaPos(call, fourth), -1);

    // The call's own closing parenthesis ends the search.
    EXPECT_EQ(getNextArgumentCommaPos(CString("f(a), b"), 1), -1);
    EXPECT_EQ(getNextArgumentCommaPos(CString("a,b"), -1), 1);
    EXPECT_EQ(getNextArgumentCommaPos(CString(""), 0), -1);
}

TEST(MathTextScan, LoneEqualSignOutsideGroups)
{
    struct Case {
        char const* text;
        int at;
    } const cases[] = {
        {"x=2", 1},          {"f(a=b)=c", 6},   {"[x=1]+y=3", 7}, {"\"a=b\"=c", 5},
        {"x=y=z", -1},       {"x+1", -1},       {"", -1},         {"(x=1)", -1},
    };
    for (Case const& c : cases)
        EXPECT_EQ(findLoneEqualSign(c.text), c.at) << c.text;
    EXPECT_EQ(findLoneEqualSign(nullptr), -1);
}
