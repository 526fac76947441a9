// The text form of a matrix: '[[1,2],[3,4]]', rows in brackets inside one
// pair of brackets. A comma separates entries only at its own bracket depth;
// parentheses do not protect it, so '[[f(1,2)]]' has two entries.
#include "math/objects/MMatrix.h"

#include <cstring>
#include <string>
#include <vector>

#include "helpers/problems/MathTextScan.h"
#include "math/expression/MExpression.h"

namespace {

// The pieces between the commas at bracket depth 0.
std::vector<std::string> cutAtTopCommas(char const* text)
{
    std::vector<std::string> pieces;
    int start = 0;
    int const length = int(std::strlen(text));
    while (start <= length) {
        int const comma = MMatrix::findComma(text, start);
        pieces.emplace_back(text + start, std::size_t(comma - start));
        start = comma + 1;
    }
    return pieces;
}

// The text without its first and last character.
std::string inner(char const* text)
{
    std::size_t const length = std::strlen(text);
    return length >= 2 ? std::string(text + 1, length - 2) : std::string();
}

} // namespace

MMatrix::MMatrix(char const* text)
{
    if (!text || !passesIdiotTest(text))
        return;
    std::vector<char> work(text, text + std::strlen(text) + 1);
    preprocessString(work.data());
    int rows = 0;
    int columns = 0;
    if (!parseDimensions(work.data(), rows, columns))
        return;
    setSize(rows, columns);
    if (!parseMatrix(work.data()))
        resetObject();
}

void MMatrix::preprocessString(char* text)
{
    if (!text)
        return;
    char* out = text;
    for (char const* in = text; *in; ++in) {
        if (*in != ' ')
            *out++ = *in;
    }
    *out = 0;
}

bool MMatrix::parseDimensions(char* text, int& rows, int& columns)
{
    if (!text)
        return false;
    int const length = int(std::strlen(text));
    if (length < 5 || text[0] != '[' || text[1] != '[')
        return false;

    int depth = 2;
    int p = 2;
    int found = 1;
    while (p < length) {
        char const c = text[p++];
        if (c == '[') {
            ++depth;
        } else if (c == ']') {
            if (--depth < 2)
                break;
        } else if (c == ',' && depth == 2) {
            ++found;
        }
    }
    int rowCount = 1;
    for (;;) {
        if (p >= length || text[p] != ',') {
            if (p != length - 1)
                return false;
            rows = rowCount;
            columns = found;
            return true;
        }
        if (p + 1 >= length || text[p + 1] != '[')
            return false;
        ++rowCount;
        p += 2;
        ++depth;
        int entries = 1;
        while (p < length) {
            char const c = text[p++];
            if (c == '[') {
                ++depth;
            } else if (c == ']') {
                if (--depth <= 1)
                    break;
            } else if (c == ',' && depth == 2) {
                ++entries;
            }
        }
        if (entries != found)
            return false;
    }
}

bool MMatrix::parseMatrix(char* text)
{
    if (!text)
        return false;
    std::string const body = inner(text);
    std::vector<std::string> const rowTexts = cutAtTopCommas(body.c_str());
    // The shape was checked first; a text that disagrees with it is refused
    // rather than written past the rows.
    if (int(rowTexts.size()) != m_nRows)
        return false;
    bool ok = false;
    for (int r = 0; r < m_nRows; ++r) {
        ok = parseRow(rowTexts[std::size_t(r)].c_str(), r);
        if (!ok)
            return false;
    }
    return ok;
}

bool MMatrix::parseRow(char const* text, int row)
{
    if (!text || row < 0 || row >= m_nRows)
        return false;
    std::string const body = inner(text);
    std::vector<std::string> const entries = cutAtTopCommas(body.c_str());
    if (int(entries.size()) != m_nColumns)
        return false;
    for (int c = 0; c < m_nColumns; ++c) {
        MExpression entry(entries[std::size_t(c)].c_str());
        if (entry.getType() == MExpression::TypeInvalid)
            return false;
        m_pEntries[row][c] = std::move(entry);
    }
    return true;
}

int MMatrix::findComma(char const* text, int start)
{
    if (!text)
        return 0;
    int const length = int(std::strlen(text));
    int depth = 0;
    for (int i = start < 0 ? 0 : start; i < length; ++i) {
        char const c = text[i];
        if (c == '[')
            ++depth;
        else if (c == ']')
            --depth;
        else if (c == ',' && depth == 0)
            return i;
    }
    return length;
}
