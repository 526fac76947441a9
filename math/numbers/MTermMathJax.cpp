#include "math/numbers/MTerm.h"

#include "foundation/CString.h"

CString MTerm::printToMathJax(MMathJax::Type type, int noSign, int asCoefficient) const
{
    // A coefficient 1 or -1 in front of variables is written as nothing or
    // "-"; a degree mark alone does not count, so 1 degree stays "1°".
    int const unitHidden = asCoefficient || m_Vars.hasVariablesBesidesDegrees() ? 1 : 0;
    CString const coef = m_Coef.printToMathJax(type, noSign, unitHidden);
    CString const vars = m_Vars.printToMathJax(type);
    if (coef.IsEmpty())
        return vars;
    if (vars.IsEmpty())
        return coef;
    return MMathJax::concat(type, coef, vars);
}

CString MTerm::getForMathJaxInsideMathOnly(MMathJax::Type type)
{
    return printToMathJax(type, 0, 0);
}

bool MTerm::canGetForMathJax(MMathJax::Type type)
{
    return m_Vars.canGetForMathJax(type);
}

bool MTerm::canBeSurroundedBySimpleTexParen() const
{
    return m_Vars.canBeSurroundedBySimpleTexParen();
}

bool MTerm::hasShrinkingTeXCommand() const
{
    return m_Vars.hasShrinkingTeXCommand();
}
