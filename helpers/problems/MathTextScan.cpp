#include "helpers/problems/MathTextScan.h"

#include "foundation/CString.h"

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

bool equalNoCase(char const* a, char const* b, int n)
{
    for (int i = 0; i < n; ++i) {
        if (toUppercase(a[i]) != toUppercase(b[i]))
            return false;
    }
    return true;
}

bool startsWithPrefix(CString const& text, CString const& prefix, bool exact)
{
    int const n = prefix.GetLength();
    if (text.GetLength() < n)
        return false;
    return exact ? std::memcmp(text.data(), prefix.data(), size_t(n)) == 0
                 : equalNoCase(text.data(), prefix.data(), n);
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
    // parensOK, bracketsOK and charsOK in one pass: the parser asks this of
    // every piece of every text.
    int parens = 0;
    int brackets = 0;
    for (char const* s = text; *s; ++s) {
        switch (*s) {
        case '(': ++parens; break;
        case ')':
            if (--parens < 0)
                return false;
            break;
        case '[': ++brackets; break;
        case ']':
            if (--brackets < 0)
                return false;
            break;
        default:
            if (!charOK(*s))
                return false;
            break;
        }
    }
    return parens == 0 && brackets == 0;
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

int findMathBlockFollowingWord(CString text, CString const& word, int& start, int& end, int from)
{
    int const length = text.GetLength();
    int const w = word.GetLength();
    int const last = length - w - 1; // the word must leave room for a "["
    if (from >= last)
        return 0;
    if (from < 0)
        from = 0;
    char const* t = text.data();

    // Bracket depth before each position, counted from the start of the text.
    int depth = 0;
    for (int i = 0; i < from; ++i) {
        if (t[i] == '[')
            ++depth;
        else if (t[i] == ']')
            --depth;
    }
    for (int a = from; a < last; ++a) {
        char const c = t[a];
        bool const outside = (depth == 0 && c != '[' && c != ']') || (depth == 1 && c == ']');
        if (c == '[')
            ++depth;
        else if (c == ']')
            --depth;
        if (!outside || (w > 0 && !equalNoCase(t + a, word.data(), w)))
            continue;

        int const b = text.Find('[', a + 1);
        if (b < 0)
            return 0;
        int e = b; // stays at b when the block is never closed
        int inner = 1;
        for (int i = b + 1; i < length; ++i) {
            if (t[i] == '[') {
                ++inner;
            } else if (t[i] == ']' && --inner == 0) {
                e = i;
                break;
            }
        }
        if (b > 0 && b < e) {
            start = b;
            end = e;
            return 1;
        }
        return 0;
    }
    return 0;
}

int findNextMathBlock(CString text, int& start, int& end, int from)
{
    return findMathBlockFollowingWord(text, CString(), start, end, from);
}

bool isAllLetters(CString const& text)
{
    for (int i = 0; i < text.GetLength(); ++i) {
        if (!isLetter(text[i]))
            return false;
    }
    return true;
}

bool beginsWith(CString const& text, CString const& prefix, int exact)
{
    return startsWithPrefix(text, prefix, exact != 0);
}

bool stringBeginsWith(CString text, CString prefix, int exact)
{
    if (!exact) {
        text.MakeUpper();
        prefix.MakeUpper();
    }
    return startsWithPrefix(text, prefix, true);
}

int stringFind(CString text, CString what, int start, int exact)
{
    if (!exact) {
        text.MakeUpper();
        what.MakeUpper();
    }
    return text.Find(what.data(), start);
}

CString capitalize(CString const& text)
{
    if (text.IsEmpty())
        return text;
    CString first = text.Left(1);
    first.MakeUpper();
    return first + text.Mid(1);
}

int getNextBreakLocation(CString const& text, int from)
{
    int const space = text.Find(' ', from);
    int const lineFeed = text.Find('\n', from);
    if (space < 0)
        return lineFeed < 0 ? text.GetLength() : lineFeed;
    return (lineFeed < 0 || space < lineFeed) ? space : lineFeed;
}

int getStringSignature(CString const& text)
{
    unsigned int h = 0;
    char const* t = text.data();
    for (int i = 0; i < text.GetLength(); ++i) {
        unsigned int const c = static_cast<unsigned int>(static_cast<int>(static_cast<signed char>(t[i])));
        h = (i % 2 == 0 ? 3u * h : h) + c;
    }
    return static_cast<int>(h);
}

int getNextArgumentCommaPos(CString const& text, int from)
{
    int brackets = 0;
    int parens = 0;
    bool inQuotes = false;
    char const* t = text.data();
    for (int i = from < -1 ? 0 : from + 1; i < text.GetLength(); ++i) {
        switch (t[i]) {
        case '"': inQuotes = !inQuotes; break;
        case '[': ++brackets; break;
        case ']': --brackets; break;
        case '(': ++parens; break;
        case ')': --parens; break;
        case ',':
            if (brackets == 0 && parens == 0 && !inQuotes)
                return i;
            break;
        default: break;
        }
    }
    return -1;
}

int findLoneEqualSign(char const* text)
{
    int parens = 0;
    int brackets = 0;
    bool quoted = false;
    int count = 0;
    int at = -1;
    for (int i = 0; text && text[i]; ++i) {
        char const c = text[i];
        if (c == '"')
            quoted = !quoted;
        else if (c == '(')
            ++parens;
        else if (c == ')')
            --parens;
        else if (c == '[')
            ++brackets;
        else if (c == ']')
            --brackets;
        else if (c == '=' && parens == 0 && brackets == 0 && !quoted) {
            ++count;
            at = i;
        }
    }
    return count == 1 ? at : -1;
}
