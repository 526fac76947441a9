// The holder's operations that reach into math lists: attributes passed on
// to a held vertical list, answer colouring, editable text, spoken
// descriptions and cutting text at line feeds for word wrap.
#include <algorithm>

#include "math/objects/MApproximation.h"
#include "math/objects/MCompoundInequality.h"
#include "math/objects/MEquation.h"
#include "math/expression/MExpression.h"
#include "math/objects/MInequality.h"
#include "math/numbers/MMathObject.h"
#include "math/objects/MOrderedNTuple.h"
#include "math/objects/MOrderedPair.h"
#include "math/objects/MSolutionSet.h"
#include "geometry/graphs/MGraph.h"
#include "geometry/graphs/MLineGraph.h"
#include "geometry/shapes/MShape.h"
#include "output/typesetting/MFancyText.h"
#include "output/typesetting/MMathList.h"
#include "output/typesetting/MVerticalList.h"

void MMathObject::setTextColor(unsigned color)
{
    m_nTextColor = color;
    if (m_nKind == VerticalList && m_pVerticalList)
        m_pVerticalList->setTextColor(color);
}

void MMathObject::setTextBoldness(long weight)
{
    m_nTextBoldness = weight;
    if (m_nKind == VerticalList && m_pVerticalList)
        m_pVerticalList->setTextBoldness(weight);
}

void MMathObject::makeTextItalic(int on)
{
    m_bItalic = on;
    if (m_nKind == VerticalList && m_pVerticalList)
        m_pVerticalList->makeTextItalic(on);
}

void MMathObject::makeTextUnderlined(int on)
{
    m_bUnderlined = on;
    if (m_nKind == VerticalList && m_pVerticalList)
        m_pVerticalList->makeTextUnderlined(on);
}

bool MMathObject::changesWithLineThicknessPreference() const
{
    if (m_nKind == VerticalList && m_pVerticalList)
        return m_pVerticalList->changesWithLineThicknessPreference();
    if (m_nKind == Shape && m_pShape)
        return m_pShape->changesWithLineThicknessPreference();
    return false;
}

void MMathObject::changeToRed()
{
    if (m_nKind == VerticalList && m_pVerticalList)
        m_pVerticalList->changeToRed();
    // Styled text draws in its own colour, not the pen's.
    if (m_nKind == FancyText && m_pFancyText)
        m_pFancyText->setColor(255);
    // Shapes take the answer red, except elements kept white on purpose.
    if (m_nKind == Shape && m_pShape) {
        unsigned const keptWhite = 0xFFFEFE;
        m_pShape->passDownColor(0xF0, &keptWhite, 1);
    }
    if (m_nKind == Graph && m_pGraph)
        m_pGraph->setToDrawAsAnswer(1);
    if (m_nKind == LineGraph && m_pLineGraph)
        m_pLineGraph->setColorMode(1);
}

bool MMathObject::canManualEdit() const
{
    switch (m_nKind) {
    case Expression:
    case Equation:
    case Inequality:
    case SolutionSet:
    case Text:
    case OrderedPair:
    case OrderedNTuple:
    case Approximation: return true;
    case VerticalList: return m_pVerticalList && m_pVerticalList->canManualEdit();
    case CompoundInequality: return m_pCompoundInequality && m_pCompoundInequality->canManualEdit();
    case FancyText: return m_pFancyText && m_pFancyText->canManualEdit();
    case Shape: return m_pShape && m_pShape->canManualEdit();
    default: return false;
    }
}

CString MMathObject::getManualEditFormat() const
{
    char const internalError[] = "Internal error 76.";
    switch (m_nKind) {
    case Expression:
        return m_pExpression ? m_pExpression->getManualEditFormat(1, 0) : CString(internalError);
    case Text: {
        // Escaped so that the text is not read back as a math block.
        CString text = extractString();
        text.Replace("[", "\\[");
        return text;
    }
    case Equation:
        return m_pEquation ? m_pEquation->getManualEditFormat() : CString(internalError);
    case Inequality:
        return m_pInequality ? m_pInequality->getManualEditFormat() : CString(internalError);
    case SolutionSet:
        return m_pSolutionSet ? m_pSolutionSet->getManualEditFormat() : CString(internalError);
    case OrderedPair:
        return m_pOrderedPair ? m_pOrderedPair->getManualEditFormat() : CString(internalError);
    case OrderedNTuple:
        return m_pOrderedNTuple ? m_pOrderedNTuple->getManualEditFormat()
                                : CString(internalError);
    case Approximation:
        return m_pApproximation ? m_pApproximation->getManualEditFormat()
                                : CString(internalError);
    case VerticalList:
        return m_pVerticalList ? m_pVerticalList->getManualEditFormat() : CString(internalError);
    case CompoundInequality:
        return m_pCompoundInequality ? m_pCompoundInequality->getManualEditFormat()
                                     : CString(internalError);
    case FancyText:
        return m_pFancyText ? m_pFancyText->getManualEditFormat() : CString(internalError);
    case Shape:
        return m_pShape ? m_pShape->getSpecialManualEditFormat() : CString(internalError);
    default: return internalError;
    }
}

CString MMathObject::dvDescribe(int detail) const
{
    if (m_nKind == Shape)
        return m_pShape ? m_pShape->dvDescribe(detail) : CString();
    if (m_nKind == Graph)
        return m_pGraph ? CString("a coordinate plane") : CString();
    if (m_nKind == LineGraph)
        return m_pLineGraph ? CString("a number line") : CString();
    if (m_nKind != VerticalList || !m_pVerticalList)
        return CString();
    CString text;
    for (int i = 0; i < m_pVerticalList->count(); ++i) {
        CString const line = (*m_pVerticalList)[i]->dvAccessibleText(detail);
        if (line.IsEmpty())
            continue;
        if (!text.IsEmpty())
            text += "  ";
        text += line;
    }
    return text;
}

void MMathObject::splitOnNewlines(MMathList& list) const
{
    CString text;
    if (m_nKind == Text && m_pString)
        text = *m_pString;
    else if (m_nKind == FancyText && m_pFancyText)
        text = m_pFancyText->getText();
    else {
        list.append(*this);
        return;
    }
    // The runs keep the holder's style, and styled text its own: wrapping
    // must not change how the text looks.
    auto run = [this](CString const& piece) {
        MMathObject* m = nullptr;
        if (m_nKind == Text) {
            m = new MMathObject(piece);
        } else {
            MFancyText styled(*m_pFancyText);
            styled.setText(piece);
            m = new MMathObject(styled);
        }
        m->copyAttributes(*this);
        return m;
    };
    int start = 0;
    for (int n = text.Find('\n', 0); n >= 0; n = text.Find('\n', start)) {
        if (n > start)
            list.append(run(text.Mid(start, n - start)));
        list.append(new MMathObject("\n"));
        start = n + 1;
    }
    if (start < text.GetLength())
        list.append(run(text.Mid(start)));
}

void MMathObject::copyAttributes(MMathObject const& other)
{
    m_nBaseFontSize = other.m_nBaseFontSize;
    m_nTextColor = other.m_nTextColor;
    m_nTextBoldness = other.m_nTextBoldness;
    m_bItalic = other.m_bItalic;
    m_bUnderlined = other.m_bUnderlined;
}

int MMathObject::drawingPixelSize() const
{
    // 2^20 twips is over 50,000 points: far beyond any page, and small
    // enough for the font arithmetic of layout to stay within int.
    long long const size = m_nBaseFontSize < 0 ? -static_cast<long long>(m_nBaseFontSize)
                                               : m_nBaseFontSize;
    return int(std::min<long long>(size, 1 << 20));
}
