// Drawn, plain-text, editable and MathJax forms of a solution set, and the
// number-format changes made to its entries before output.
#include "math/objects/MSolutionSet.h"

#include <algorithm>

#include <QFont>
#include <QHash>

#include "foundation/CString.h"
#include "output/typesetting/TextOutput.h"
#include "output/typesetting/TypesetFonts.h"

namespace {

char const kAllReals[] = "{ All real numbers. }";
char const kAllRealsExcept[] = "All reals except ";

CString multiplicityNote(char const* format, int multiplicity)
{
    CString s;
    s.Format(format, multiplicity);
    return s;
}

// The cached size is only good for the font it was measured with.
unsigned fontKey(QFont const* font)
{
    return font ? unsigned(qHash(font->key())) : 0u;
}

} // namespace

MTextSize MSolutionSet::PDOutput(DvPainter* painter, CPoint& origin, int measureOnly)
{
    return PDOutput(painter, origin, setBaseFont(), measureOnly);
}

MTextSize MSolutionSet::PDOutput(DvPainter* painter, CPoint& origin, QFont* font, int measureOnly)
{
    unsigned const key = fontKey(font);
    if (m_bSizeValid && m_nSizeFontKey != key)
        m_bSizeValid = 0;
    if (measureOnly && m_bSizeValid)
        return m_Size;

    QFont symbol = getSymbolFont(font, false);
    MTextSize size;
    auto bracedList = [&]() {
        CPoint scratch(origin);
        MTextSize const list = PDOutputSolutionList(painter, scratch, font, 1);
        size += appendToPDStretched(painter, &symbol, QStringLiteral("{"), origin, list, 1,
                                    measureOnly, 18, 0.0);
        size += PDOutputSolutionList(painter, origin, font, measureOnly);
        size += appendToPDStretched(painter, &symbol, QStringLiteral("}"), origin, list, 1,
                                    measureOnly, 18, 0.0);
    };
    switch (m_nMeaning) {
    case Listed:
        if (!m_pFirst)
            size += appendToPD(painter, *font, QString::fromUtf8(m_NoSolutionText.data()), origin,
                               measureOnly);
        else
            bracedList();
        break;
    case AllRealsExcept:
        size += appendToPD(painter, *font, QString::fromLatin1(kAllRealsExcept), origin,
                           measureOnly);
        bracedList();
        break;
    case AllReals:
        size += appendToPD(painter, *font, QString::fromLatin1(kAllReals), origin, measureOnly);
        break;
    default:
        break;
    }
    if (!m_bSizeValid) {
        m_Size = size;
        m_nSizeFontKey = key;
        m_bSizeValid = 1;
    }
    return m_Size;
}

MTextSize MSolutionSet::PDOutputSolutionList(DvPainter* painter, CPoint& origin, QFont* font,
                                             int measureOnly)
{
    MTextSize size;
    for (MSolutionNode* n = m_pFirst; n; n = n->m_pNext) {
        if (n != m_pFirst)
            size += appendToPD(painter, *font, QStringLiteral(", "), origin, measureOnly);
        size += n->m_Expression.PDOutput(painter, origin, font, 0, 0, 0, measureOnly, 0);
        if (m_nMeaning == Listed && m_bMultiplicities && n->m_nMultiplicity >= 2) {
            CString const note = multiplicityNote(" mult. %i", n->m_nMultiplicity);
            size += appendToPD(painter, *font, QString::fromUtf8(note.data()), origin, measureOnly);
        }
    }
    return size;
}

CString MSolutionSet::print() const
{
    auto list = [this](bool withMultiplicities) {
        CString s("{");
        for (MSolutionNode* n = m_pFirst; n; n = n->m_pNext) {
            if (n != m_pFirst)
                s += ", ";
            s += n->m_Expression.print();
            if (withMultiplicities && m_bMultiplicities && n->m_nMultiplicity >= 2)
                s += multiplicityNote(" mult. %i", n->m_nMultiplicity);
        }
        s += "}";
        return s;
    };
    switch (m_nMeaning) {
    case Listed:
        if (m_pFirst)
            return list(true);
        return CString(isNotSolved() ? "NOT SOLVED" : "NO SOLUTIONS");
    case AllRealsExcept:
        return CString(kAllRealsExcept) + list(false);
    case AllReals:
        return CString(kAllReals);
    default:
        return CString("ERROR 33.112");
    }
}

bool MSolutionSet::canGetForMathJax(MMathJax::Type type)
{
    switch (m_nMeaning) {
    case AllReals:
        return true;
    case Listed:
    case AllRealsExcept:
        for (MSolutionNode* n = m_pFirst; n; n = n->m_pNext) {
            if (!n->m_Expression.canGetForMathJax(type))
                return false;
        }
        return true;
    default:
        return false;
    }
}

CString MSolutionSet::getForMathJax(MMathJax::Type type)
{
    switch (m_nMeaning) {
    case Listed:
        if (!m_pFirst)
            return MMathJax::textToHtml(m_NoSolutionText);
        return printSolutionListToMathJax(type, true);
    case AllRealsExcept:
        return CString(kAllRealsExcept) + printSolutionListToMathJax(type, true);
    case AllReals:
        return MMathJax::textToHtml(CString(kAllReals));
    default:
        return CString();
    }
}

CString MSolutionSet::getForMathJaxInsideMathOnly(MMathJax::Type type)
{
    if (m_nMeaning == Listed && m_pFirst)
        return printSolutionListToMathJax(type, false);
    return CString();
}

CString MSolutionSet::printSolutionListToMathJax(MMathJax::Type type, bool withDelimiters)
{
    if (type == MMathJax::Shortest) {
        CString const tex = canGetForMathJax(MMathJax::TeX)
                                ? printSolutionListToMathJax(MMathJax::TeX, true)
                                : CString();
        CString const ascii = canGetForMathJax(MMathJax::AsciiMath)
                                  ? printSolutionListToMathJax(MMathJax::AsciiMath, true)
                                  : CString();
        if (tex.IsEmpty() && ascii.IsEmpty())
            return CString();
        if (!tex.IsEmpty() && (ascii.IsEmpty() || ascii.GetLength() >= tex.GetLength()))
            return tex;
        return ascii;
    }
    CString s;
    for (MSolutionNode* n = m_pFirst; n; n = n->m_pNext) {
        if (n != m_pFirst)
            s = MMathJax::concat(type, s, ",");
        s = MMathJax::concat(type, s, n->m_Expression.printToMathJax(type, 0, 0, 0, 0, 0));
        if (m_nMeaning == Listed && m_bMultiplicities && n->m_nMultiplicity >= 2) {
            if (type == MMathJax::TeX)
                s = MMathJax::concat(type, s,
                                     MMathJax::formatTextBlock(
                                         type, multiplicityNote(" mult. %i", n->m_nMultiplicity)));
            else
                s = MMathJax::concat(type, s, "\\ ",
                                     MMathJax::formatTextBlock(
                                         type, multiplicityNote("mult. %i", n->m_nMultiplicity)));
        }
    }
    if (type == MMathJax::TeX) {
        if (solutionListCanBeSurroundedBySimpleTexBraces())
            s = MMathJax::concat(type, "\\{", s, "\\}");
        else
            s = MMathJax::concat(type, "\\left\\{", s, "\\right\\}");
        if (withDelimiters)
            s = CString("\\(") + s + "\\)";
    } else {
        s = MMathJax::concat(type, "{", s, "}");
        if (withDelimiters)
            s = CString("`") + s + "`";
    }
    return s;
}

bool MSolutionSet::solutionListCanBeSurroundedBySimpleTexBraces() const
{
    for (MSolutionNode* n = m_pFirst; n; n = n->m_pNext) {
        if (!n->m_Expression.canBeSurroundedBySimpleTexParen())
            return false;
    }
    return true;
}

QList<MExpression*> MSolutionSet::collectExpressions() const
{
    QList<MExpression*> list;
    for (MSolutionNode* n = m_pFirst; n; n = n->m_pNext)
        list.append(&n->m_Expression);
    return list;
}

int MSolutionSet::maxNumDecimalPlaces() const
{
    int best = 0;
    for (MSolutionNode* n = m_pFirst; n; n = n->m_pNext)
        best = std::max(best, n->m_Expression.maxNumDecimalPlaces());
    return best;
}

void MSolutionSet::resetSizeData()
{
    for (MSolutionNode* n = m_pFirst; n; n = n->m_pNext)
        n->m_Expression.resetSizeData();
}

void MSolutionSet::changeImproperFractionsIntoMixedNumbers()
{
    for (MSolutionNode* n = m_pFirst; n; n = n->m_pNext) {
        MExpression mixed;
        if (n->m_Expression.changeToMixedNumber(mixed))
            n->m_Expression = mixed;
    }
    sizeChanged();
}

int MSolutionSet::toDecimals()
{
    int all = 1;
    for (MSolutionNode* n = m_pFirst; n; n = n->m_pNext) {
        double v = 0.0;
        if (n->m_Expression.asDecimal(v, 0, 0.0))
            n->m_Expression = MExpression(v);
        else
            all = 0;
    }
    sizeChanged();
    return all;
}

void MSolutionSet::roundAll(int scale)
{
    for (MSolutionNode* n = m_pFirst; n; n = n->m_pNext) {
        if (n->m_Expression.isValid())
            n->m_Expression.round(scale);
    }
    sizeChanged();
}
