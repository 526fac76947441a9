#include "helpers/MathTextScan.h"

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
