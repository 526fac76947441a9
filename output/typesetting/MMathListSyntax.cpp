// Math text: one line of plain words with math in square brackets, as typed
// by teachers and written by question types ('Solve [2x + 3 = 7] for x.').
// Plain stretches become text objects; each block becomes the math object or
// figure notation it denotes.
#include <cstring>
#include <initializer_list>

#include "foundation/CString.h"
#include "geometry/shapes/MShape.h"
#include "helpers/geometry/GeometryNotation.h"
#include "math/numbers/MMathObject.h"
#include "math/objects/MPiecewiseFunction.h"
#include "output/typesetting/MFancyText.h"
#include "output/typesetting/MMathList.h"

namespace {

// A plain stretch: "\[" shows as "[".
MMathObject* plainText(CString text)
{
    text.Replace("\\[", "[");
    return new MMathObject(text);
}

constexpr int kMaxPiecewiseNesting = 8;
thread_local int t_piecewiseDepth = 0;

struct PiecewiseLevel
{
    PiecewiseLevel() { ++t_piecewiseDepth; }
    ~PiecewiseLevel() { --t_piecewiseDepth; }
    PiecewiseLevel(PiecewiseLevel const&) = delete;
    PiecewiseLevel& operator=(PiecewiseLevel const&) = delete;
};

bool beginsWithNoCase(CString const& text, char const* prefix)
{
    int const n = int(std::strlen(prefix));
    return text.GetLength() >= n && text.Left(n).CompareNoCase(prefix) == 0;
}

// The name of a figure notation, or empty when the block is not that
// notation. The keyword prefixes include the opening bracket and the blank
// after the keyword. With fixedKeyword the name follows the keyword at the
// start; otherwise it follows the first occurrence of nameAfter, so every
// long form ("measure of angle ", "m angle ") reaches the same name.
CString notationName(CString const& block, std::initializer_list<char const*> prefixes,
                     char const* nameAfter, bool fixedKeyword)
{
    CString copy = removePaddingAroundBrackets(block);
    bool matched = false;
    for (char const* prefix : prefixes)
        matched = matched || beginsWithNoCase(copy, prefix);
    if (!matched)
        return CString();
    copy.Remove('\n');
    prepareForAutoDetectBlock(copy);
    // A block that was never closed keeps its opening bracket; it must not
    // count as part of the keyword.
    if (copy.GetLength() > 0 && copy[0] == '[') {
        copy.Delete(0, 1);
        copy.TrimLeft(' ');
    }
    int const keyLength = int(std::strlen(nameAfter));
    CString name;
    if (fixedKeyword) {
        name = copy.Mid(keyLength);
    } else {
        int const at = copy.FindNoCase(nameAfter);
        if (at >= 0)
            name = copy.Mid(at + keyLength);
    }
    name.Trim(' ');
    return name;
}

// Arcs, angles and circles are drawn with figures this build does not have
// (Bezier figures, polylines, circle figures): such a notation is kept as
// typed, in the error style, so that it shows, can be edited by hand, and
// reads back as the same notation.
bool appendNotation(MMathList& list, CString const& block, CString const& name)
{
    if (name.IsEmpty())
        return false;
    list.append(new MMathObject(MFancyText::formatAsError(block)));
    return true;
}

bool appendFigure(MMathList& list, CString const& name, MMathList (*build)(CString const&))
{
    if (name.IsEmpty())
        return false;
    list.append(build(name));
    return true;
}

} // namespace

CString removePaddingAroundBrackets(CString const& block)
{
    CString copy = block;
    copy.Trim(' ');
    int const n = copy.GetLength();
    if (n > 2 && copy[0] == '[' && copy[n - 1] == ']') {
        CString inner = copy.Mid(1, n - 2);
        inner.Trim(' ');
        copy = CString("[") + inner + "]";
    }
    return copy;
}

void prepareForAutoDetectBlock(CString& block)
{
    block.Trim(' ');
    int const n = block.GetLength();
    if (n >= 2 && block[0] == '[' && block[n - 1] == ']')
        block = block.Mid(1, n - 2);
    block.Trim(' ');
}

void MMathList::parseString(CString text, int width, DvPainter* painter)
{
    removeAll();
    convertCommandBlocks(text);
    applyWordWrap(width, painter);
    resetSizeData(1);
}

void MMathList::convertCommandBlocks(CString text)
{
    text.Replace("\r\n", "\n");
    int const n = text.GetLength();
    if (n == 0)
        return;
    int depth = text[0] == '[' ? 1 : 0;
    int start = 0;
    for (int i = 1; i < n; ++i) {
        char const c = text[i];
        if (c == '[' && text[i - 1] != '\\') {
            if (depth > 0 || start == i) {
                ++depth;
            } else {
                append(plainText(text.Mid(start, i - start)));
                depth = 1;
                start = i;
            }
        } else if (c == ']') {
            --depth;
            if (depth == 0) {
                autoDetectBlock(text.Mid(start, i - start + 1));
                start = i + 1;
            } else if (depth < 0) {
                // A stray "]" is plain text.
                depth = 0;
            }
        }
    }
    if (start < n) {
        if (depth > 0)
            autoDetectBlock(text.Mid(start));
        else
            append(plainText(text.Mid(start)));
    }
}

void MMathList::autoDetectBlock(CString block)
{
    // A piecewise condition is itself math text and may hold another
    // piecewise block; past a few levels such a block is classified like
    // any other, so that nested text cannot exhaust the stack.
    if (t_piecewiseDepth < kMaxPiecewiseNesting) {
        PiecewiseLevel const level;
        MPiecewiseFunction pieces;
        if (pieces.parse(block)) {
            append(pieces.getAsList());
            return;
        }
    }
    if (parseNotationForLine(block) || parseNotationForRay(block)
        || parseNotationForSegment(block) || parseNotationForArc(block)
        || parseNotationForAngle(block) || parseNotationForCircle(block)
        || parseNotationForTriangle(block) || parseNotationForCongruent(block))
        return;
    append(autoMathObject(block));
}

bool MMathList::parseNotationForLine(CString block)
{
    return appendFigure(*this, notationName(block, {"[line "}, "line ", true),
                        writeUsingNotationForLine);
}

bool MMathList::parseNotationForRay(CString block)
{
    return appendFigure(*this, notationName(block, {"[ray "}, "ray ", true),
                        writeUsingNotationForRay);
}

bool MMathList::parseNotationForSegment(CString block)
{
    // The measure forms are tested before the plain one.
    CString const measured = notationName(
        block, {"[measure of segment ", "[measure segment ", "[m segment "}, "segment ", false);
    if (!measured.IsEmpty()) {
        append(new MMathObject(formatSegmentMeasure(measured)));
        return true;
    }
    return appendFigure(*this, notationName(block, {"[segment "}, "segment ", false),
                        writeUsingNotationForSegment);
}

bool MMathList::parseNotationForArc(CString block)
{
    CString name =
        notationName(block, {"[measure of arc ", "[measure arc ", "[m arc "}, "arc ", false);
    if (name.IsEmpty())
        name = notationName(block, {"[length of arc ", "[length arc ", "[l arc "}, "arc ", false);
    if (name.IsEmpty())
        name = notationName(block, {"[arc "}, "arc ", false);
    return appendNotation(*this, block, name);
}

bool MMathList::parseNotationForAngle(CString block)
{
    CString name = notationName(block, {"[measure of angle ", "[measure angle ", "[m angle "},
                                "angle ", false);
    if (name.IsEmpty())
        name = notationName(block, {"[angle "}, "angle ", false);
    return appendNotation(*this, block, name);
}

bool MMathList::parseNotationForCircle(CString block)
{
    return appendNotation(*this, block, notationName(block, {"[circle "}, "circle ", true));
}

bool MMathList::parseNotationForTriangle(CString block)
{
    return appendFigure(*this, notationName(block, {"[triangle "}, "triangle ", true),
                        formatTriangleName);
}

bool MMathList::parseNotationForCongruent(CString block)
{
    CString const copy = removePaddingAroundBrackets(block);
    for (char const* form : {"[is congruent to]", "[congruent to]", "[congruent]"}) {
        if (copy.CompareNoCase(form) != 0)
            continue;
        // The sign keeps a text form of its own, so that editing the line
        // as text does not drop it.
        auto* sign = new MMathObject(getCongruentSymbol());
        if (auto* shape = static_cast<MShape*>(sign->getObject()))
            shape->setSpecialManualEditFormat("[congruent]");
        append(sign);
        return true;
    }
    return false;
}
