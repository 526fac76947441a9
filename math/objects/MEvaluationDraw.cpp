// Layout and MathJax of evaluation notation: F(a) for a value, and F with an
// evaluation bar carrying the lower limit at its foot and the upper limit at
// its head.
#include "math/objects/MEvaluation.h"

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QPen>
#include <algorithm>

#include "foundation/CRect.h"
#include "foundation/CString.h"
#include "math/expression/MExpression.h"
#include "output/typesetting/MExpressionMathJaxUtil.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/MFancyText.h"
#include "output/typesetting/MMathJax.h"
#include "output/typesetting/MMathList.h"
#include "output/typesetting/MathMarks.h"
#include "output/typesetting/TextOutput.h"
#include "output/typesetting/TypesetFonts.h"

void MEvaluation::setLimitFonts(QFont* font)
{
    int size = font->pixelSize();
    if (m_nStyle == 2)
        size = size * 13 / 20;
    long const weight = font->weight() >= 501 ? 700 : 400;
    for (MMathList* limit : {m_pLower, m_pUpper}) {
        if (!limit)
            continue;
        limit->setBaseFontSize(size);
        limit->setTextBoldness(weight);
    }
}

bool MEvaluation::expressionNeedsParen() const
{
    if (!m_pExpression)
        return false;
    switch (m_pExpression->getType()) {
    case MExpression::TypeTerm:
    case MExpression::TypePower:
    case MExpression::TypeLagrange:
    case MExpression::TypeLeibniz:
        return false;
    default:
        return true;
    }
}

MTextSize MEvaluation::PDOutput(DvPainter* painter, CPoint& origin, int measureOnly)
{
    return PDOutput(painter, origin, setBaseFont(), measureOnly);
}

MTextSize MEvaluation::PDOutput(DvPainter* painter, CPoint& origin, QFont* font, int measureOnly)
{
    if (!font)
        font = setBaseFont();
    if (!isValid()) {
        MFancyText error("Invalid Evaluation", *font);
        error.setColor(255);
        return error.PDOutput(painter, origin, measureOnly);
    }
    setLimitFonts(font);
    int const paren = expressionNeedsParen() ? 1 : 0;

    if (m_nStyle == 1) {
        // F(a): the value in parentheses stretched to its height.
        MTextSize size = m_pExpression->PDOutput(painter, origin, font, paren, 0, 0, measureOnly, 0);
        CPoint scratch(origin);
        MTextSize const lower = m_pLower->PDOutput(painter, scratch, 1);
        size += PDPrintParen(painter, origin, font, lower, 1, measureOnly);
        size += m_pLower->PDOutput(painter, origin, measureOnly);
        size += PDPrintParen(painter, origin, font, lower, 0, measureOnly);
        return size;
    }

    long const x = origin.x;
    long const y = origin.y;
    CPoint scratch(origin);
    MTextSize const E = m_pExpression->PDOutput(painter, scratch, font, paren, 0, 0, 1, 0);
    scratch = origin;
    MTextSize const Lo = m_pLower->PDOutput(painter, scratch, 1);
    MTextSize Up;
    if (m_pUpper) {
        scratch = origin;
        Up = m_pUpper->PDOutput(painter, scratch, 1);
    }
    scratch = origin;
    MTextSize const X = appendToPD(painter, *font, QStringLiteral("x"), scratch, 1);
    long const sp = getSpaceWidth(painter, *font);
    long const t = getFractionThickness(*font);
    long const m = X.ascent() / 20;

    long const limitX = x + E.width() + 2 * sp + t;
    long const lowerY = y - E.descent() - Lo.ascent() + m;
    long const upperY = y + E.ascent() + Up.descent() - m;
    long const barX = x + E.width() + sp + t / 2;
    long const barBottom = lowerY - Lo.descent() + sp / 2;
    long const barTop = upperY + Up.ascent() - sp / 2;
    long const W = t + 2 * sp + E.width() + std::max(Lo.width(), Up.width());
    MTextSize const size(W, Up.height() + Lo.height() + E.height() - 2 * m,
                         Lo.height() + E.descent() - m);
    if (measureOnly)
        return size;

    CPoint at(origin);
    m_pExpression->PDOutput(painter, at, font, paren, 0, 0, 0, 0);
    at = CPoint(int(limitX), int(lowerY));
    m_pLower->PDOutput(painter, at, 0);
    if (m_pUpper) {
        at = CPoint(int(limitX), int(upperY));
        m_pUpper->PDOutput(painter, at, 0);
    }
    QPen const previous = painter->pen();
    painter->setPen(getFractionBarPen(painter, font));
    painter->drawLine(QLineF(double(barX), double(barBottom), double(barX), double(barTop)));
    painter->setPen(previous);
    origin.x = int(x + W);
    return size;
}

// ---------------------------------------------------------------------------
// MathJax

using dvmj::braced;
using dvmj::limitMarkup;

CString MEvaluation::getLowerLimitMathJaxInsideMathOnly(MMathJax::Type type)
{
    return limitMarkup(m_pLower, type);
}

CString MEvaluation::getUpperLimitMathJaxInsideMathOnly(MMathJax::Type type)
{
    return limitMarkup(m_pUpper, type);
}

bool MEvaluation::canGetForMathJax(MMathJax::Type type)
{
    MMathJax::Type const asked = type == MMathJax::Shortest ? MMathJax::TeX : type;
    if (asked == MMathJax::AsciiMath && m_nStyle == 2)
        return false;
    if (!isValid() || !isCompletelyValid() || !m_pExpression->canGetForMathJax(asked))
        return false;
    if (getLowerLimitMathJaxInsideMathOnly(asked).IsEmpty())
        return false;
    return !m_pUpper || m_pUpper->count() == 0
        || !getUpperLimitMathJaxInsideMathOnly(asked).IsEmpty();
}

CString MEvaluation::getForMathJaxInsideMathOnly(MMathJax::Type type)
{
    if (!isValid())
        return CString();
    CString const e = m_pExpression->printToMathJax(type, expressionNeedsParen() ? 1 : 0, 0, 0, 0, 0);
    CString lower = getLowerLimitMathJaxInsideMathOnly(type);
    if (m_nStyle == 1) {
        if (type == MMathJax::AsciiMath)
            return MMathJax::concat(type, e, "(", lower, ")");
        bool const simple = lowerLimitCanBeSurroundedBySimpleTeXParen();
        return MMathJax::concat(type, e, simple ? "(" : "\\left(", lower,
                                simple ? ")" : "\\right)");
    }
    // The evaluation bar has no AsciiMath form.
    if (type == MMathJax::AsciiMath)
        return CString();
    CString result = MMathJax::concat(type, "\\left.", e + "\\right|_" + braced(lower));
    if (m_pUpper && m_pUpper->count() > 0)
        result = MMathJax::concat(type, result, "^",
                                  braced(getUpperLimitMathJaxInsideMathOnly(type)));
    return result;
}
