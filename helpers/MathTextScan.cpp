#include "helpers/MathTextScan.h"

#include <cstring>

namespace {

char closerOf(char opener)
{
    switch (opener) {
    case '(': return ')';
    case '{': return '}';
    case '[': return ']';
    default: return 0;
    }
}

// Closers never outnumber openers in any prefix, and the counts match at the end.
bool balanced(char const* text, char open, char close)
{
    int depth = 0;
    for (char const* s = text; *s; ++s) {
        if (*s == open)
            ++depth;
        else if (*s == close && --depth < 0)
            return false;
    }
    return depth == 0;
}

bool enclosedBy(char const* text, char open, char close)
{
    if (text == nullptr || text[0] != open)
        return false;
    int depth = 1;
    for (char const* s = text + 1; *s; ++s) {
        if (depth == 0)
            return false;
        if (*s == open)
            ++depth;
        else if (*s == close)
            --depth;
    }
    return depth == 0;
}

} // namespace

bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isNumber(char c)
{
    return c >= '0' && c <= '9';
}

bool charOK(char c)
{
    if (isLetter(c) || isNumber(c))
        return true;
    switch (c) {
    case ' ': case '"': case '(': case ')': case '*': case '+': case ',': case '-': case '.':
    case '/': case '<': case '=': case '>': case '[': case ']': case '^': case '_':
        return true;
    default:
        return false;
    }
}

bool charsOK(char const* text)
{
    for (char const* s = text; *s; ++s) {
        if (!charOK(*s))
            return false;
    }
    return true;
}

int findGroupEnd(char const* text, int p)
{
    if (text == nullptr || p < 0)
        return 0;
    char const open = text[p];
    char const close = closerOf(open);
    if (close == 0)
        return 0;
    int depth = 1;
    for (int i = p + 1; text[i]; ++i) {
        if (text[i] == open)
            ++depth;
        else if (text[i] == close && --depth == 0)
            return i;
    }
    return 0;
}

bool passesIdiotTest(char const* text)
{
    return parensOK(text) && bracketsOK(text) && charsOK(text);
}

bool parensOK(char const* text)
{
    return balanced(text, '(', ')');
}

bool bracketsOK(char const* text)
{
    return balanced(text, '[', ']');
}

bool hasGlobalParen_correct(char const* text)
{
    return enclosedBy(text, '(', ')');
}

bool hasGlobalBraces(char const* text)
{
    return enclosedBy(text, '{', '}');
}

bool hasGlobalBrackets(char const* text)
{
    return enclosedBy(text, '[', ']');
}

void strDel(char* text, int p)
{
    if (text[p] == '\0')
        return;
    // Everything after p, terminator included.
    std::memmove(text + p, text + p + 1, std::strlen(text + p + 1) + 1);
}

void strIns(char* text, char c, int p)
{
    if (p < 0)
        return;
    std::memmove(text + p + 1, text + p, std::strlen(text + p) + 1);
    text[p] = c;
}
