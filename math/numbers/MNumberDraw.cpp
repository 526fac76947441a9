// Typeset output of numbers: digits and the minus sign in the upright symbol
// face, fractions stacked through the expression layout, the imaginary unit
// as an italic i.
#include "math/numbers/MNumber.h"

#include <QFont>

#include <climits>
#include <QString>

#include "foundation/CRect.h"
#include "foundation/CString.h"
#include "math/expression/MExpression.h"
#include "output/typesetting/TextOutput.h"
#include "output/typesetting/TypesetFonts.h"

namespace {

QString longText(long v)
{
    return QString::number(v);
}

} // namespace

MTextSize MNumber::PDOutput(DvPainter* painter, CPoint& point, int measureOnly)
{
    return PDOutput(painter, point, setBaseFont(), 0, 0, measureOnly);
}

MTextSize MNumber::PDOutput(DvPainter* painter, CPoint& point, QFont* font, int noSign,
                            int asCoefficient, int measureOnly) const
{
    QFont const symbol = getSymbolFont(font, false);
    MTextSize total;
    auto const minus = [&] {
        total += appendToPD(painter, symbol, getChar(12), point, measureOnly);
    };

    switch (m_nType) {
    case TypeDecimal:
        if (!noSign && m_dValue < 0)
            minus();
        total += appendToPD(painter, symbol, QString::fromUtf8(getDecimalAbsDisplayString().data()),
                            point, measureOnly);
        break;
    case TypeFraction: {
        MExpression q = MExpression(m_nNumerator) / MExpression(m_nDenominator);
        total += q.PDOutput(painter, point, font, 0, noSign, asCoefficient, measureOnly, 0);
        break;
    }
    case TypeInteger: {
        long const v = m_nValue;
        if ((v == 1 || v == -1) && isImaginary()) {
            if (v == -1 && !noSign)
                minus();
            break;
        }
        QString text;
        if (v < 0) {
            if (!noSign)
                minus();
            if (!(asCoefficient && v == -1))
                text = v == LONG_MIN ? QStringLiteral("9223372036854775808") : longText(-v);
        } else if (!(asCoefficient && v == 1)) {
            text = longText(v);
        }
        total += appendToPD(painter, symbol, text, point, measureOnly);
        break;
    }
    case TypeMixed: {
        if (m_nDenominator == 0)
            break;
        long whole = m_nNumerator / m_nDenominator;
        if (noSign && whole < 0)
            whole = -whole;
        total += MNumber(whole, 0).PDOutput(painter, point, font, noSign, 0, measureOnly);
        int const gap = getSpaceWidth(painter, *font) / 2;
        total.setWidth(total.width() + gap);
        if (!measureOnly)
            point.x += gap;
        long const num = m_nNumerator < 0 ? -(m_nNumerator % m_nDenominator)
                                          : m_nNumerator % m_nDenominator;
        long const den = m_nDenominator < 0 ? -m_nDenominator : m_nDenominator;
        MExpression q = MExpression(num) / MExpression(den);
        total += q.PDOutput(painter, point, font, 0, 0, 0, measureOnly, 0);
        break;
    }
    default:
        total += appendToPD(painter, *font, QStringLiteral("ERROR 011.4"), point, measureOnly);
        break;
    }
    if (isImaginary())
        total +=
            appendToPD(painter, getVariableFont(font), QStringLiteral("i"), point, measureOnly);
    return total;
}
