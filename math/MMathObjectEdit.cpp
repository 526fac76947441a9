// The editable math text of a holder: what the user sees and changes when a
// question, answer or choice is edited, read back by autoDetect.
#include "math/MApproximation.h"
#include "math/MCompoundInequality.h"
#include "math/MEquation.h"
#include "math/MExpression.h"
#include "math/MInequality.h"
#include "math/MMathObject.h"
#include "math/MOrderedNTuple.h"
#include "math/MOrderedPair.h"
#include "math/MSolutionSet.h"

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
    case CompoundInequality: return m_pCompoundInequality && m_pCompoundInequality->canManualEdit();
    default: return false;
    }
}

CString MMathObject::getManualEditFormat()
{
    char const internalError[] = "Internal error 76.";
    switch (m_nKind) {
    case Expression:
        return m_pExpression ? m_pExpression->getManualEditFormat(1, 0) : CString(internalError);
    case Text: {
        if (!m_pString)
            return internalError;
        // A bracket in plain text must not read back as a math block.
        CString text = *m_pString;
        text.Replace("[", "\\[");
        return text;
    }
    case Equation:
        return m_pEquation ? m_pEquation->getManualEditFormat() : CString(internalError);
    case Inequality:
        return m_pInequality ? m_pInequality->getManualEditFormat() : CString(internalError);
    case SolutionSet:
        return m_pSolutionSet ? m_pSolutionSet->getManualEditFormat() : CString(internalError);
    case CompoundInequality:
        return m_pCompoundInequality ? m_pCompoundInequality->getManualEditFormat()
                                     : CString(internalError);
    case OrderedPair:
        return m_pOrderedPair ? m_pOrderedPair->getManualEditFormat() : CString(internalError);
    case OrderedNTuple:
        return m_pOrderedNTuple ? m_pOrderedNTuple->getManualEditFormat() : CString(internalError);
    case Approximation:
        return m_pApproximation ? m_pApproximation->getManualEditFormat() : CString(internalError);
    default: return internalError;
    }
}
