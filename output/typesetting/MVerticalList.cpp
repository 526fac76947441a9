#include "output/typesetting/MVerticalList.h"

#include <QFont>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "foundation/CArchive.h"
#include "foundation/CRect.h"
#include "foundation/MException.h"
#include "helpers/problems/MathTextScan.h"
#include "helpers/problems/NumericUtils.h"
#include "math/numbers/MMathObject.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/LogicalUnits.h"
#include "output/typesetting/MFancyText.h"
#include "output/typesetting/MMathList.h"
#include "output/typesetting/TextOutput.h"
#include "output/typesetting/TypesetFonts.h"

DV_IMPLEMENT_SERIAL(MVerticalList, "CObject", 1)

MVerticalList::MVerticalList() = default;

MVerticalList::MVerticalList(MVerticalList const& other) : CObject(), MPrintable()
{
    copyList(other);
}

MVerticalList& MVerticalList::operator=(MVerticalList const& other)
{
    if (this != &other) {
        deleteAll();
        copyList(other);
    }
    return *this;
}

MVerticalList::MVerticalList(char const* text, int width)
{
    wordWrapText(text, *setBaseFont(), width);
}

MVerticalList::MVerticalList(char const* text, QFont& font, int width)
{
    wordWrapText(text, font, width);
}

void MVerticalList::wordWrapText(char const* text, QFont const& font, int width)
{
    if (!text)
        return;
    CString s(text);
    s.Replace("\r\n", "\n");
    int const n = s.GetLength();
    DvPainter painter{DvPainter::MeasureTag{}};
    prepareOutputPD(&painter, 0, 1.0);
    int start = 0;
    while (start < n) {
        int const b = getBreakPoint(s.data() + start, painter, width, &font);
        bool const atLineFeed = s[start + b] == '\n';
        CString line = s.Mid(start, atLineFeed ? b : b + 1);
        if (line.IsEmpty())
            line = " ";
        // A word cut in two carries a hyphen.
        if (start + b + 1 < n && isLetter(s[start + b + 1]) && !atLineFeed)
            line += "-";
        append(new MMathObject(MFancyText(line, font)));
        start += b + 1;
        if (start < n && s[start] == ' ')
            ++start;
    }
}

MVerticalList::~MVerticalList()
{
    deleteAll();
}

void MVerticalList::initObject()
{
    m_nSurround = 0;
    m_nColor = 0;
    m_nLineSpacing = 0;
}

void MVerticalList::copyList(MVerticalList const& other)
{
    // Counted first: copying a list onto itself doubles its lines.
    qsizetype const n = other.m_lines.size();
    for (qsizetype i = 0; i < n; ++i)
        m_lines.append(new MMathList(*other.m_lines.at(i)));
    m_nSurround = other.m_nSurround;
    m_nColor = other.m_nColor;
    m_nLineSpacing = other.m_nLineSpacing;
}

// Lines

void MVerticalList::append(MMathList const& line)
{
    m_lines.append(new MMathList(line));
}

void MVerticalList::append(MMathObject const& object)
{
    m_lines.append(new MMathList(object));
}

void MVerticalList::append(MMathObject* object)
{
    if (!object)
        return;
    auto* line = new MMathList;
    line->append(object);
    m_lines.append(line);
}

void MVerticalList::appendToLine(int n, MMathList const& list)
{
    MMathList const copy(list);
    if (MMathList* line = getList(n, 1))
        line->append(copy);
}

void MVerticalList::appendToLine(int n, MMathObject const& object)
{
    if (MMathList* line = getList(n, 1))
        line->append(object);
}

void MVerticalList::appendToLine(int n, MMathObject* object)
{
    if (MMathList* line = getList(n, 1))
        line->append(object);
    else
        delete object;
}

MMathList* MVerticalList::getList(int n, int grow)
{
    if (n < 0)
        return nullptr;
    if (grow)
        growTo(n + 1);
    return n < m_lines.size() ? m_lines.at(n) : nullptr;
}

bool MVerticalList::getList(int n, MMathList& out) const
{
    MMathList const* line = (*this)[n];
    if (!line)
        return false;
    out = *line;
    return true;
}

MMathList* MVerticalList::operator[](int n) const
{
    if (n < 0 || n >= m_lines.size())
        return nullptr;
    return m_lines.at(n);
}

void MVerticalList::growTo(int n)
{
    while (m_lines.size() < n)
        m_lines.append(new MMathList);
}

bool MVerticalList::removeAt(int n)
{
    if (n < 0 || n >= m_lines.size())
        return false;
    delete m_lines.takeAt(n);
    return true;
}

void MVerticalList::deleteAll()
{
    QList<MMathList*> doomed;
    doomed.swap(m_lines);
    qDeleteAll(doomed);
}

bool MVerticalList::contains(MMathList const& list) const
{
    return std::any_of(m_lines.begin(), m_lines.end(),
                       [&list](MMathList const* line) { return *line == list; });
}

// Style, queries and text forms

void MVerticalList::setBaseFontSize(int size)
{
    for (MMathList* line : std::as_const(m_lines))
        line->setBaseFontSize(size);
}

void MVerticalList::setTextBoldness(long weight)
{
    for (MMathList* line : std::as_const(m_lines))
        line->setTextBoldness(weight);
}

void MVerticalList::makeTextItalic(int on)
{
    for (MMathList* line : std::as_const(m_lines))
        line->makeTextItalic(on);
}

void MVerticalList::makeTextUnderlined(int on)
{
    for (MMathList* line : std::as_const(m_lines))
        line->makeTextUnderlined(on);
}

void MVerticalList::setTextColor(unsigned color)
{
    for (MMathList* line : std::as_const(m_lines))
        line->setTextColor(color);
    m_nColor = color;
}

void MVerticalList::changeToRed()
{
    for (MMathList* line : std::as_const(m_lines))
        line->changeToRed();
    m_nColor = 255;
}

void MVerticalList::resetSizeData()
{
    for (MMathList* line : std::as_const(m_lines))
        line->resetSizeData(1);
}

bool MVerticalList::canManualEdit() const
{
    if (m_nSurround != 0)
        return false;
    return std::all_of(m_lines.begin(), m_lines.end(),
                       [](MMathList const* line) { return line->canManualEdit(0); });
}

CString MVerticalList::getManualEditFormat() const
{
    CString text;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (i > 0)
            text += "\r\n";
        text += m_lines.at(i)->getManualEditFormat();
    }
    return text;
}

bool MVerticalList::containsIllegalExpression() const
{
    return std::any_of(m_lines.begin(), m_lines.end(),
                       [](MMathList const* line) { return line->containsIllegalExpression(); });
}

bool MVerticalList::containsExpressionType(int type) const
{
    return std::any_of(m_lines.begin(), m_lines.end(), [type](MMathList const* line) {
        return line->containsExpressionType(type);
    });
}

bool MVerticalList::changesWithLineThicknessPreference() const
{
    return std::any_of(m_lines.begin(), m_lines.end(), [](MMathList const* line) {
        return line->changesWithLineThicknessPreference();
    });
}

bool MVerticalList::containsMExpression() const
{
    return std::any_of(m_lines.begin(), m_lines.end(),
                       [](MMathList const* line) { return line->containsMExpression(); });
}

bool MVerticalList::containsType(int kind) const
{
    return std::any_of(m_lines.begin(), m_lines.end(),
                       [kind](MMathList const* line) { return line->containsType(kind, 1); });
}

bool MVerticalList::getMaxValue(double& out) const
{
    if (m_lines.isEmpty())
        return false;
    double best = 0;
    bool first = true;
    for (MMathList const* line : m_lines) {
        double value = 0;
        if (!line->getMaxValue(value))
            return false;
        if (first || value > best)
            best = value;
        first = false;
    }
    out = best;
    return true;
}

unsigned int MVerticalList::getSignature() const
{
    unsigned int value = 0;
    for (MMathList const* line : m_lines)
        value = line->getSignature() - 3u * value;
    return value;
}

bool MVerticalList::operator==(MVerticalList const& other) const
{
    if (m_lines.size() != other.m_lines.size() || m_nSurround != other.m_nSurround)
        return false;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (*m_lines.at(i) != *other.m_lines.at(i))
            return false;
    }
    return true;
}

QList<MExpression*> MVerticalList::collectExpressions() const
{
    QList<MExpression*> all;
    for (MMathList const* line : m_lines)
        all += line->collectExpressions();
    return all;
}

CString MVerticalList::dump(CString const& indent) const
{
    CString text;
    text.Format("MVerticalList (%i %s)", int(m_lines.size()),
                m_lines.size() == 1 ? "object" : "objects");
    CString const inner = indent + "|   ";
    for (MMathList const* line : m_lines)
        text += CString("\n") + inner + line->dump(inner);
    return text;
}

// Drawing

MTextSize MVerticalList::stackLines(DvPainter* painter, CPoint const& origin, int measureOnly)
{
    if (m_lines.isEmpty())
        return MTextSize(0, 0, 0);
    MMathList* first = m_lines.first();
    CPoint scratch(0, 0);
    MTextSize total = first->PDOutput(painter, scratch, 1);
    if (!measureOnly) {
        CPoint at = origin;
        first->PDOutput(painter, at, 0);
    }
    long widest = total.width();
    long y = origin.y - total.descent();
    for (qsizetype i = 1; i < m_lines.size(); ++i) {
        MMathList* line = m_lines.at(i);
        CPoint probe(0, 0);
        MTextSize const size = line->PDOutput(painter, probe, 1);
        y -= size.ascent() + m_nLineSpacing;
        if (!measureOnly) {
            CPoint at(origin.x, int(y));
            line->PDOutput(painter, at, 0);
        }
        long const step = size.height() + m_nLineSpacing;
        total.changeSize(0, step, step);
        y -= size.descent();
        widest = std::max(widest, size.width());
    }
    total.setWidth(widest);
    return total;
}

MTextSize MVerticalList::PDOutput(DvPainter* painter, CPoint& origin, int measureOnly)
{
    return PDOutputEx(painter, origin, measureOnly, 0);
}

namespace {

struct BracketGlyph
{
    char const* glyph;
    bool brace;
};

// The left and right glyphs of a surround code; null for none.
BracketGlyph leftGlyph(unsigned code)
{
    switch (code) {
    case 1:
    case 2:
    case 11: return {"(", false};
    case 4:
    case 5: return {"{", true};
    case 8:
    case 9:
    case 10: return {"[", false};
    default: return {nullptr, false};
    }
}

BracketGlyph rightGlyph(unsigned code)
{
    switch (code) {
    case 1:
    case 3:
    case 10: return {")", false};
    case 4:
    case 6: return {"}", true};
    case 7:
    case 9:
    case 11: return {"]", false};
    default: return {nullptr, false};
    }
}

QColor colorOf(unsigned bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

MTextSize drawBracket(DvPainter* painter, BracketGlyph const& g, CPoint& at,
                      MTextSize const& lines, unsigned color, int measureOnly)
{
    QFont font = *setBaseFont();
    MTextSize cover = lines;
    if (g.brace)
        cover.setHeight(lines.height() * 230 / 200);
    painter->save();
    if (!measureOnly) {
        QPen pen = painter->pen();
        pen.setColor(colorOf(color));
        painter->setPen(pen);
    }
    MTextSize const size = appendToPDStretched(painter, &font, QString::fromLatin1(g.glyph), at,
                                               cover, g.brace ? 0 : 1, measureOnly, 15, 0.0);
    painter->restore();
    return size;
}

} // namespace

MTextSize MVerticalList::PDOutputEx(DvPainter* painter, CPoint& origin, int measureOnly,
                                    int linesOnly)
{
    if (linesOnly) {
        MTextSize const size = stackLines(painter, origin, measureOnly);
        if (!measureOnly)
            origin.x += int(size.width());
        return size;
    }
    MTextSize const lines = stackLines(painter, origin, 1);
    BracketGlyph const left = leftGlyph(m_nSurround);
    BracketGlyph const right = rightGlyph(m_nSurround);
    CPoint at = origin;
    long leftWidth = 0;
    if (left.glyph)
        leftWidth = drawBracket(painter, left, at, lines, m_nColor, measureOnly).width();
    if (!measureOnly)
        stackLines(painter, at, 0);
    long rightWidth = 0;
    if (right.glyph) {
        CPoint rightAt(at.x + int(lines.width()), at.y);
        rightWidth = drawBracket(painter, right, rightAt, lines, m_nColor, measureOnly).width();
    }
    MTextSize size = lines;
    size.setWidth(leftWidth + lines.width() + rightWidth);
    if (!measureOnly) {
        origin = at;
        origin.x += int(lines.width() + rightWidth);
    }
    return size;
}

// MathJax

CString verticalBlockOpeningTag(long ascent)
{
    // The renderer lifts the block by v line heights so that its first line
    // sits on the surrounding text's baseline.
    double const v = std::round((216.0 - double(ascent)) / 274.0 * 100.0) / 100.0;
    if (areEqual(v, 0.0, 4))
        return "<V>";
    CString number;
    number.Format("%.2f", v);
    if (number.BeginsWith("0."))
        number = number.Mid(1);
    else if (number.BeginsWith("-0."))
        number = CString("-") + number.Mid(2);
    return CString("<V") + number + ">";
}

bool MVerticalList::canGetForMathJax(MMathJax::Type type)
{
    if (m_nSurround != 0 || m_nLineSpacing != 0)
        return false;
    return std::all_of(m_lines.begin(), m_lines.end(),
                       [type](MMathList* line) { return line->canGetForMathJax(type); });
}

CString MVerticalList::getForMathJaxInsideMathOnly(MMathJax::Type type)
{
    if (m_lines.size() != 1)
        return CString();
    return m_lines.first()->getForMathJaxInsideMathOnly(type);
}

CString MVerticalList::getForMathJax(MMathJax::Type type)
{
    if (m_lines.isEmpty())
        return CString();
    if (m_lines.size() == 1)
        return m_lines.first()->getForMathJax(type);
    CString text = verticalBlockOpeningTag(getSize().ascent());
    for (MMathList* line : std::as_const(m_lines))
        text += CString("<L>") + line->getForMathJax(type) + "</L>";
    text += "</V>";
    return text;
}

// Archive

void MVerticalList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << 3u;
        ar.WriteCount(unsigned(m_lines.size()));
        for (MMathList const* line : std::as_const(m_lines))
            ar.WriteObject(line);
        ar << m_nSurround;
        ar << m_nColor;
        ar << m_nLineSpacing;
        return;
    }
    unsigned version = 0;
    ar >> version;
    if (version > 3)
        throwLoadingFutureVersionException();
    unsigned const n = ar.ReadCheckedCount(2);
    for (unsigned i = 0; i < n; ++i) {
        // A line belongs to one vertical list: a reference back to one read
        // before only comes from a damaged or crafted file.
        if (MMathList* line = dvReadOwnedObject<MMathList>(ar))
            m_lines.append(line);
    }
    if (version >= 2) {
        ar >> m_nSurround;
        ar >> m_nColor;
    } else {
        m_nSurround = 0;
        m_nColor = 0;
    }
    if (version >= 3)
        ar >> m_nLineSpacing;
    else
        m_nLineSpacing = 0;
}

// Free helpers

void surroundWithParens(MMathList& list)
{
    auto* lines = new MVerticalList;
    lines->append(list);
    lines->setSurround(MVerticalList::Parens);
    list.removeAll();
    list.append(new MMathObject(lines));
}

void surroundWithParens(MMathObject& object)
{
    auto* lines = new MVerticalList;
    lines->append(object);
    lines->setSurround(MVerticalList::Parens);
    object = MMathObject(lines);
}

int getBreakPoint(char const* s, DvPainter& painter, int width, QFont const* font)
{
    if (s[0] == '\0' || s[0] == '\n')
        return 0;
    // The width of the first count bytes, which is what the line shows.
    auto widthOf = [&](int count) {
        CPoint at(0, 0);
        return appendToPD(&painter, *font, QString::fromUtf8(s, count), at, 1).width();
    };
    int best = 0;
    int a = 1;
    int k = 1;
    for (;;) {
        k = a;
        while (s[k] != '\0' && s[k] != '\n' && s[k] != ' ')
            ++k;
        bool const fits = widthOf(k) <= width;
        if (fits)
            best = k - 1;
        if (!fits || s[k] == '\n' || s[k] == '\0')
            break;
        a = k + 1;
    }
    if (s[best + 1] == '\n')
        return best + 1;
    if (best > 0)
        return best;
    // No word end fits: cut inside the word, never inside a UTF-8 sequence.
    for (int c = k; c >= 1; --c) {
        if ((static_cast<unsigned char>(s[c]) & 0xC0) == 0x80)
            continue;
        if (widthOf(c) <= width)
            return c - 1;
    }
    return 0;
}
