// Layout of sigma notation: the sigma at twice the size, the index equation
// under it and the upper limit over it in a smaller font, then the formula.
#include "math/objects/MSummation.h"

#include <QColor>
#include <QFont>
#include <QPen>
#include <algorithm>

#include "foundation/CRect.h"
#include "math/objects/MEquation.h"
#include "math/expression/MExpression.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/MFancyText.h"
#include "output/typesetting/TextOutput.h"
#include "output/typesetting/TypesetFonts.h"

QFont MSummation::getSigmaFont(QFont* font)
{
    QFont sigma = getSymbolFont(font, false);
    sigma.setPixelSize(font->pixelSize() * 2);
    return sigma;
}

QFont MSummation::getLimitFont(QFont* font)
{
    QFont limit(*font);
    limit.setPixelSize(font->pixelSize() * 7 / 12);
    return limit;
}

bool MSummation::ruleNeedsParen() const
{
    return m_pFormula && m_pFormula->getType() == MExpression::TypeSum;
}

MTextSize MSummation::PDOutput(DvPainter* painter, CPoint& origin, int measureOnly)
{
    return PDOutput(painter, origin, setBaseFont(), measureOnly);
}

MTextSize MSummation::PDOutput(DvPainter* painter, CPoint& origin, QFont* font, int measureOnly)
{
    if (!isValid()) {
        MFancyText error("Invalid summation", *font);
        error.setColor(255);
        return error.PDOutput(painter, origin, measureOnly);
    }
    QFont sigmaFont = getSigmaFont(font);
    QFont limitFont = getLimitFont(font);
    int const paren = ruleNeedsParen() ? 1 : 0;
    QString const sigma = getChar(74);

    long const x = origin.x;
    long const y = origin.y;
    CPoint scratch(origin);
    MTextSize const S = appendToPD(painter, sigmaFont, sigma, scratch, 1);
    scratch = origin;
    MTextSize const L = m_pIndex->PDOutput(painter, scratch, &limitFont, 1);
    scratch = origin;
    MTextSize const U = m_pUpper->PDOutput(painter, scratch, &limitFont, 0, 0, 0, 1, 0);
    scratch = origin;
    MTextSize const F = m_pFormula->PDOutput(painter, scratch, font, paren, 0, 0, 1, 0);

    long const m = std::max({S.width(), L.width(), U.width()});
    CPoint const sigmaAt(int(x + m / 2 - S.width() / 2), int(y - S.height() / 8));
    CPoint const indexAt(int(x + m / 2 - L.width() / 2), int(y - S.descent() / 2 - L.ascent()));
    CPoint const upperAt(int(x + m / 2 - U.width() / 2),
                         int(sigmaAt.y + U.descent() + S.ascent() * 7 / 10));
    CPoint const formulaAt(int(x + m + S.width() / 5), int(y));

    long const ascent = std::max(U.ascent() + upperAt.y - y, F.ascent());
    long const descent = std::max(L.descent() + y - indexAt.y, F.descent());
    long const width = formulaAt.x + F.width() - x;
    MTextSize const size(width, ascent + descent, descent);
    if (measureOnly)
        return size;

    CPoint at(sigmaAt);
    appendToPD(painter, sigmaFont, sigma, at, 0);
    at = indexAt;
    m_pIndex->PDOutput(painter, at, &limitFont, 0);
    at = upperAt;
    m_pUpper->PDOutput(painter, at, &limitFont, 0, 0, 0, 0, 0);
    at = formulaAt;
    m_pFormula->PDOutput(painter, at, font, paren, 0, 0, 0, 0);
    origin.x = int(x + width);
    return size;
}
