// MathJax text of the notation objects that expression nodes own: the
// equation of a summation's index, summations and integrals with their
// limits.
#include "math/objects/MEquation.h"
#include "output/typesetting/MExpressionMathJaxUtil.h"
#include "math/objects/MIntegral.h"
#include "math/objects/MSummation.h"
#include "output/typesetting/MMathList.h"

#include "foundation/CString.h"

bool MBinaryRelation::canGetForMathJax(MMathJax::Type type)
{
    return m_Left.canGetForMathJax(type) && m_Right.canGetForMathJax(type);
}

CString MEquation::getForMathJaxInsideMathOnly(MMathJax::Type type)
{
    return MMathJax::concat(type, m_Left.printToMathJax(type, 0, 0, 0, 0, 0), "=",
                            m_Right.printToMathJax(type, 0, 0, 0, 0, 0));
}

bool MSummation::canGetForMathJax(MMathJax::Type type)
{
    return isValid() && isCompletelyValid() && m_pIndex->canGetForMathJax(type)
           && m_pUpper->canGetForMathJax(type) && m_pFormula->canGetForMathJax(type);
}

CString MSummation::getForMathJaxInsideMathOnly(MMathJax::Type type)
{
    if (!isValid())
        return CString();
    CString lower = m_pIndex->getForMathJaxInsideMathOnly(type);
    CString upper = m_pUpper->printToMathJax(type, 0, 0, 0, 0, 0);
    int const sum = m_pFormula->getType() == MExpression::TypeSum;
    CString const body = m_pFormula->printToMathJax(type, sum, 0, 0, 0, 0);
    if (type == MMathJax::AsciiMath) {
        lower = "(" + lower + ")";
        if (!MMathJax::isOneAsciiMathElement(upper, true, true))
            upper = "(" + upper + ")";
        return MMathJax::concat(type, "sum_" + lower + "^" + upper, body);
    }
    lower = "{" + lower + "}";
    if (!MMathJax::isOneTexElement(upper))
        upper = "{" + upper + "}";
    return "\\sum_" + lower + "^" + upper + body;
}

using dvmj::limitMarkup;

CString MIntegral::getLowerLimitMathJaxInsideMathOnly(MMathJax::Type type)
{
    return limitMarkup(m_pLower, type);
}

CString MIntegral::getUpperLimitMathJaxInsideMathOnly(MMathJax::Type type)
{
    return limitMarkup(m_pUpper, type);
}

bool MIntegral::canGetForMathJax(MMathJax::Type type)
{
    MMathJax::Type const asked = type == MMathJax::Shortest ? MMathJax::TeX : type;
    if (!isValid() || !isCompletelyValid() || !m_pIntegrand->canGetForMathJax(asked)
        || !m_pVariable->canGetForMathJax(asked))
        return false;
    return !(m_pLower && getLowerLimitMathJaxInsideMathOnly(asked).IsEmpty())
        && !(m_pUpper && getUpperLimitMathJaxInsideMathOnly(asked).IsEmpty());
}

CString MIntegral::getForMathJaxInsideMathOnly(MMathJax::Type type)
{
    if (!isValid())
        return CString();
    int const sum = m_pIntegrand->getType() == MExpression::TypeSum;
    CString const body = m_pIntegrand->printToMathJax(type, sum, 0, 0, 0, 0);
    CString lower = getLowerLimitMathJaxInsideMathOnly(type);
    CString upper = getUpperLimitMathJaxInsideMathOnly(type);
    CString out;
    if (type == MMathJax::AsciiMath) {
        if (m_pLower)
            lower = "_" + (MMathJax::isOneAsciiMathElement(lower, false, false) ? lower
                                                                               : "(" + lower + ")");
        if (m_pUpper)
            upper = "^" + (MMathJax::isOneAsciiMathElement(upper, false, false) ? upper
                                                                               : "(" + upper + ")");
        out = MMathJax::concat(type, "int", lower, upper, body, "\\ ");
    } else {
        if (m_pLower)
            lower = "_" + (MMathJax::isOneTexElement(lower) ? lower : "{" + lower + "}");
        if (m_pUpper)
            upper = "^" + (MMathJax::isOneTexElement(upper) ? upper : "{" + upper + "}");
        out = MMathJax::concat(type, "\\int" + lower + upper, body + "\\,");
    }
    if (m_pVariable->isLoneVariable(0, 1)) {
        // d times a lone variable is the one term "dx".
        MTerm differential('d', 1);
        differential *= m_pVariable->m_Term;
        return MMathJax::concat(type, out, differential.printToMathJax(type, 0, 0));
    }
    out = MMathJax::concat(type, out, "d");
    return MMathJax::concat(type, out, m_pVariable->printToMathJax(type, 0, 0, 0, 0, 0));
}
