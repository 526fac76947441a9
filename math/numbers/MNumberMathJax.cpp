#include "math/numbers/MNumber.h"

#include <climits>

#include "foundation/CString.h"
#include "helpers/problems/TextFormat.h"

namespace {

// The digits of |v|; the most negative value has no positive long.
CString absDigits(long v)
{
    if (v == LONG_MIN)
        return formatString("%lu", static_cast<unsigned long>(v));
    return formatString("%li", v < 0 ? -v : v);
}

CString fracArgumentOfAbs(long v)
{
    if (v == LONG_MIN)
        return "{" + absDigits(v) + "}";
    return MMathJax::makeTeXFracArgument(v < 0 ? -v : v);
}

} // namespace

CString MNumber::printToMathJax(MMathJax::Type type, int noSign, int asCoefficient) const
{
    CString s;
    switch (m_nType) {
    case TypeDecimal:
        if (m_dValue < 0 && !noSign)
            s = "-";
        s += getDecimalAbsDisplayString();
        break;
    case TypeFraction: {
        long const n = m_nNumerator;
        long const d = m_nDenominator;
        bool const nNegative = n < 0 && !noSign;
        if (type == MMathJax::AsciiMath) {
            CString const num = nNegative ? "-" + absDigits(n) : absDigits(n);
            if (nNegative && d < 0)
                s = "(" + num + ")/" + formatString("%li", d);
            else
                s = num + "/" + formatString("%li", d);
        } else if (nNegative && d > 0) {
            s = "-\\frac" + fracArgumentOfAbs(n) + MMathJax::makeTeXFracArgument(d);
        } else {
            CString const num = nNegative ? MMathJax::makeTeXFracArgument(n) : fracArgumentOfAbs(n);
            s = "\\frac" + num + MMathJax::makeTeXFracArgument(d);
        }
        break;
    }
    case TypeInteger: {
        long const v = m_nValue;
        if (m_bImaginary && (v == 1 || v == -1)) {
            if (v == -1 && !noSign)
                s = "-";
        } else if (v < 0) {
            if (!noSign)
                s = "-";
            if (!(asCoefficient && v == -1))
                s += absDigits(v);
        } else if (!(asCoefficient && v == 1)) {
            s = formatString("%li", v);
        }
        break;
    }
    case TypeMixed: {
        long const d = m_nDenominator;
        if (d == 0)
            return CString();
        long w = m_nNumerator / d;
        long r = m_nNumerator % d;
        if (r < 0)
            r = -r;
        CString const whole = (noSign || w >= 0) ? absDigits(w) : formatString("%li", w);
        if (type == MMathJax::AsciiMath)
            s = whole + " " + formatString("%li/%li", r, d);
        else
            s = whole + "\\frac" + MMathJax::makeTeXFracArgument(r) + MMathJax::makeTeXFracArgument(d);
        break;
    }
    default:
        // The error value has no MathJax form, imaginary or not.
        return CString();
    }
    if (m_bImaginary)
        s += "i";
    return s;
}

CString MNumber::getForMathJaxInsideMathOnly(MMathJax::Type type)
{
    return printToMathJax(type, 0, 0);
}

bool MNumber::canGetForMathJax(MMathJax::Type)
{
    return true;
}
