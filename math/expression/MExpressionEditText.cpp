// Editable text of expressions and of the relations built on them: the text
// a teacher edits, which the expression parser reads back to an equal tree.
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "foundation/CString.h"
#include "helpers/geometry/TrigHelpers.h"
#include "math/objects/MApproximation.h"
#include "math/objects/MEquation.h"
#include "math/objects/MEvaluation.h"
#include "math/objects/MExpVector.h"
#include "math/expression/MExpression.h"
#include "math/expression/MProductSign.h"
#include "math/objects/MInequality.h"
#include "math/objects/MIntegral.h"
#include "output/typesetting/MMathList.h"
#include "math/objects/MMatrix.h"
#include "math/objects/MOrderedPair.h"
#include "math/objects/MSolutionSet.h"
#include "math/objects/MSummation.h"
#include "math/objects/MVectorVar.h"

namespace {

// The letters right before position end end with a name the reader takes
// as a function when "(" follows.
bool endsInFunctionName(CString const& s, int end)
{
    auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    int start = end;
    while (start > 0 && letter(s[start - 1]))
        --start;
    for (int i = start; i < end; ++i) {
        if (MExpression::isNameOfFunction(s.Mid(i, end - i)))
            return true;
    }
    return false;
}

// |v| in plain positional digits, as every other text of the number shows
// it: the parser has no exponent syntax ("1e-07" would read as e - 7).
CString plainDecimalDigits(double v)
{
    if (!std::isfinite(v))
        return CString("0");
    return decimalAbsText(v, true);
}

CString longText(long n)
{
    CString s;
    s.Format("%li", n);
    return s;
}

// The coefficient as the parser reads it back; asCoefficient: variables
// follow, so 1 and -1 are left implicit.
CString numberEditText(MNumber const& c, bool asCoefficient)
{
    bool const imaginary = c.isImaginary();
    CString s;
    switch (c.getType()) {
    case MNumber::TypeDecimal: {
        double const v = c.asDecimal();
        s = (v < 0 ? "-" : "") + plainDecimalDigits(v);
        break;
    }
    case MNumber::TypeFraction: {
        MNumber const n = c.getNumerator();
        MNumber const d = c.getDenominator();
        MNumber rn = n;
        rn.makeReal();
        MNumber rd = d;
        rd.makeReal();
        s = "(" + rn.print() + "/" + rd.print() + ")";
        break;
    }
    case MNumber::TypeMixed: {
        // w r/d as (w + r/d), the sign in front of the group.
        MNumber n = c.getNumerator();
        n.makeReal();
        MNumber d = c.getDenominator();
        d.makeReal();
        double nv = n.asDecimal();
        double const dv = d.asDecimal();
        bool const negative = (nv < 0) != (dv < 0);
        long const num = std::labs(static_cast<long>(std::llround(nv)));
        long const den = std::labs(static_cast<long>(std::llround(dv)));
        if (den == 0) {
            s = "(" + n.print() + "/" + d.print() + ")";
            break;
        }
        s = negative ? "-(" : "(";
        s += longText(num / den) + " + " + longText(num % den) + "/" + longText(den) + ")";
        break;
    }
    default: {
        MNumber real = c;
        real.makeReal();
        s = real.print();
        if (asCoefficient || imaginary) {
            if (s == "1")
                return imaginary ? CString("i") : CString();
            if (s == "-1")
                return imaginary ? CString("-i") : CString("-");
        }
        break;
    }
    }
    if (imaginary)
        s += "i";
    return s;
}

// A whole term with a sign of its own (bare or first in a sum).
CString termEditText(MTerm const& t)
{
    MVariableList const& vars = t.getVarList();
    // Variables with a positive power are written as repeated letters, the
    // term syntax; any other power needs the power syntax.
    bool plain = true;
    for (int i = 0; i < vars.count(0, 0); ++i)
        if (vars[i].m_nPower < 1)
            plain = false;
    CString const letters = plain ? vars.print() : CString();
    MNumber const coef = t.getCoef();
    // An i among plain letters goes last, as the term syntax reads it: the
    // product "i*x" would come back as a product node. After a subscript the
    // i would be read as part of it, so there it goes first; before a
    // symbol's name it would join the name, so there it is a factor.
    bool const subscripted = vars.hasVariableWithSubscript();
    if (plain && coef.isImaginary() && !letters.IsEmpty() && !coef.isError()
        && (subscripted || letters.Find('*') < 0)) {
        MNumber real = coef;
        real.makeReal();
        CString const r = numberEditText(real, 1);
        if (!subscripted)
            return r + letters + "i";
        return r + (vars[0].isSpecialVariable() ? "i * " : "i") + letters;
    }
    CString s = numberEditText(coef, !letters.IsEmpty() || !plain);
    if (plain) {
        if (letters.IsEmpty() && (s.IsEmpty() || s == "-"))
            s += "1";
        if (!letters.IsEmpty() && !s.IsEmpty() && s[s.GetLength() - 1] == 'i')
            s += "*";
        return s + letters;
    }
    if (s.IsEmpty())
        s = "1";
    else if (s == "-")
        s = "-1";
    for (int i = 0; i < vars.count(0, 0); ++i) {
        MVar one = vars[i];
        long const power = one.m_nPower;
        one.m_nPower = 1;
        MVariableList single;
        single.append(one);
        s += " * (" + single.print() + ") ^ (" + longText(power) + ")";
    }
    return "(" + s + ")";
}

bool writesOwnDelimiters(int type)
{
    switch (type) {
    case MExpression::TypeSum:
    case MExpression::TypeAbs:
    case MExpression::TypeRoot:
    case MExpression::TypeLog:
    case MExpression::TypeGreatestInt:
    case MExpression::TypeFactorial:
    case MExpression::TypePermutations:
    case MExpression::TypeCombinations:
    case MExpression::TypeNorm:
        return true;
    default:
        return false;
    }
}

// A real number not below 0, with no variable but e and pi.
bool isNonNegativeRealTerm(MExpression const& e)
{
    if (e.m_nType != MExpression::TypeTerm)
        return false;
    MTerm const& t = e.m_Term;
    if (t.isImaginary() || !t.isNumber(1, 1))
        return false;
    return t.getCoef().asDecimal() >= 0;
}

bool isWholeBaseRun(CString const& text)
{
    int const n = text.GetLength();
    if (n == 1 && std::isalpha(static_cast<unsigned char>(text[0])))
        return true;
    if (n == 0)
        return false;
    for (int i = 0; i < n; ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i])) && text[i] != '.')
            return false;
    return true;
}

} // namespace

// ---------------------------------------------------------------------------
// [edit: members]

CString MTerm::getManualEditFormat() const
{
    return termEditText(*this);
}

CString MExpression::getManualEditFormat(int bracket, int depth)
{
    if (depth == 0)
        changeFractionsToDivision();

    // The child at i, or null.
    auto at = [this](int i) { return static_cast<MExpression const*>(this)->getChild(i); };
    auto child = [&](int i) -> CString {
        MExpression* c = at(i);
        return c ? c->getManualEditFormat(0, depth + 1) : CString();
    };
    auto joined = [&](char const* separator) {
        CString s;
        for (int i = 0; i < numChildren(); ++i) {
            if (i)
                s += separator;
            s += child(i);
        }
        return s;
    };

    CString s;
    if (!isTypeCode(m_nType))
        s = "# UNKNOWN NODE-ERROR 87 #";
    switch (kind()) {
    case MExpressionType::Sum:
        // A term that begins with a negative number follows the plus sign
        // bare, so that the tidying turns "+ -" into a minus sign.
        s = "(";
        for (int i = 0; i < numChildren(); ++i) {
            CString term = child(i);
            if (at(i) && product_sign::leadsWithNegativeNumber(*at(i)) && hasGlobalParen(term.data()))
                term = term.Mid(1, term.GetLength() - 2);
            s += (i ? " + " : "") + term;
        }
        s += ")";
        break;
    case MExpressionType::Product:
        if (product_sign::leadsWithMinusOne(*this)) {
            s = "(-";
            for (int i = 1; i < numChildren(); ++i)
                s += (i > 1 ? " * " : "") + child(i);
            s += ")";
        } else {
            s = "(" + joined(" * ") + ")";
        }
        break;
    case MExpressionType::Quotient:
        s = "(" + joined(" / ") + ")";
        break;
    case MExpressionType::Power: {
        MExpression* base = at(0);
        MExpression* exponent = at(1);
        if (!base || !exponent) {
            s = "# Illegal expression-Error 86 # ";
            break;
        }
        CString const b = base->getManualEditFormat(0, depth + 1);
        CString const x = exponent->getManualEditFormat(0, depth + 1);
        // The parser takes as the base of "^" only the run of digits or the
        // one letter right before it, so a real number term such as 2e or
        // 4.5PI is bare only when it is such a run.
        bool const bareBase = writesOwnDelimiters(base->m_nType)
            || (isNonNegativeRealTerm(*base) && isWholeBaseRun(b));
        int const xt = exponent->m_nType;
        bool const bareExponent = xt == TypeSum || xt == TypeFactorial || xt == TypePermutations
            || xt == TypeCombinations
            || (xt == TypeTerm && x.Find('/') < 0 && x.Find('*') < 0 && x.Find(' ') < 0);
        s = "(" + (bareBase ? b : "(" + b + ")") + " ^ " + (bareExponent ? x : "(" + x + ")") + ")";
        break;
    }
    case MExpressionType::Term:
        s = m_Term.getManualEditFormat();
        break;
    case MExpressionType::Abs:
        s = "abs(" + child(0) + ")";
        break;
    case MExpressionType::Root:
        s = "root(" + child(0) + ", " + child(1) + ")";
        break;
    case MExpressionType::Log:
        s = "log(" + child(0) + ", " + child(1) + ")";
        break;
    case MExpressionType::Matrix:
        s = m_pMatrix ? m_pMatrix->print() : CString("# Illegal expression-Error 86 # ");
        break;
    case MExpressionType::Summation:
        s = m_pSummation ? m_pSummation->getManualEditFormat()
                         : CString("# Illegal expression-Error 86 # ");
        break;
    case MExpressionType::Sin:
    case MExpressionType::Cos:
    case MExpressionType::Tan:
    case MExpressionType::Sec:
    case MExpressionType::Csc:
    case MExpressionType::Cot:
        s = getTrigRatioAbbreviation(::getTrigRatioCode(m_nType)) + "(" + child(0) + ")";
        break;
    case MExpressionType::ArcSin:
    case MExpressionType::ArcCos:
    case MExpressionType::ArcTan:
    case MExpressionType::ArcSec:
    case MExpressionType::ArcCsc:
    case MExpressionType::ArcCot:
        s = "a" + getTrigRatioAbbreviation(::getTrigRatioCode(getInverseTrigFunction()))
            + "(" + child(0) + ")";
        break;
    case MExpressionType::Limit: {
        auto whole = [&](int i) -> CString {
            MExpression* c = at(i);
            return c ? c->getManualEditFormat(1, 0) : CString("[ ]");
        };
        s = "lim(as " + whole(0) + " approaches " + whole(1);
        if (MExpression* side = at(3)) {
            if (side->isValueUnsimplified(-1))
                s += " from the left";
            else if (side->isValueUnsimplified(1))
                s += " from the right";
        }
        s += " of " + whole(2) + ")";
        break;
    }
    case MExpressionType::Composition:
        s = "compose(" + joined(", ") + ")";
        break;
    case MExpressionType::Evaluation:
        s = m_pEvaluation ? m_pEvaluation->getManualEditFormat()
                          : CString("# Illegal expression-Error 86 # ");
        break;
    case MExpressionType::Lagrange:
        s = "lagrange(" + joined(", ") + ")";
        break;
    case MExpressionType::Leibniz:
        s = "leibniz(" + joined(", ") + ")";
        break;
    case MExpressionType::Integral:
        s = m_pIntegral ? m_pIntegral->getManualEditFormat()
                        : CString("# Illegal expression-Error 86 # ");
        break;
    case MExpressionType::GreatestInt:
        s = "int(" + child(0) + ")";
        break;
    case MExpressionType::Factorial:
        s = "factorial(" + child(0) + ")";
        break;
    case MExpressionType::Permutations:
        s = "perm(" + child(0) + ", " + child(1) + ")";
        break;
    case MExpressionType::Combinations:
        s = "comb(" + child(0) + ", " + child(1) + ")";
        break;
    case MExpressionType::VectorVar:
        s = m_pVectorVar ? m_pVectorVar->getManualEditFormat()
                         : CString("# Illegal expression-Error 86 # ");
        break;
    case MExpressionType::Vector2D:
    case MExpressionType::Vector3D: {
        MExpVectorBase* v = getVector();
        s = v ? v->getManualEditFormat() : CString("# Illegal expression-Error 86 # ");
        break;
    }
    case MExpressionType::Norm:
        s = "norm(" + child(0) + ")";
        break;
    case MExpressionType::Invalid:
        s = "# Illegal expression-Error 86 # ";
        break;
    }

    if (depth != 0)
        return s;

    s.Replace("+ -", "- ");
    // A factor in parentheses follows without a sign, except right after a
    // bracketed block, where "] (" would read as a new block's argument, and
    // after a quoted subscript, where nothing would read as a product, and
    // after letters ending in a function name ("bvector (a)" would read as
    // b times the call vector(a)).
    for (int at = s.Find("* ("); at >= 0; at = s.Find("* (", at + 1)) {
        if (at == 1
            || (at >= 2 && (s[at - 2] == ']' || s[at - 2] == '"' || endsInFunctionName(s, at - 1))))
            continue;
        s.Delete(at, 2);
    }
    if (hasGlobalParen(s.data()))
        s = s.Mid(1, s.GetLength() - 2);
    if (bracket)
        s = "[ " + s + " ]";
    return s;
}

int MExpression::requiresParensWhenParameterToTrigFunction() const
{
    return m_nType == TypeSum || m_nType == TypeProduct || (m_nType >= TypeSin && m_nType <= TypeCot)
        ? 1
        : 0;
}

// ---------------------------------------------------------------------------
// Objects built on expressions

CString MEquation::getManualEditFormat()
{
    return "[" + m_Left.getManualEditFormat(0, 0) + " = " + m_Right.getManualEditFormat(0, 0) + "]";
}

CString MApproximation::getManualEditFormat()
{
    return "[" + m_Left.getManualEditFormat(0, 0) + " ~= " + m_Right.getManualEditFormat(0, 0) + "]";
}

CString MInequality::getManualEditFormat()
{
    return "[" + m_Left.getManualEditFormat(0, 0) + " " + getInequalitySymbolAsText(m_nRelation) + " "
        + m_Right.getManualEditFormat(0, 0) + "]";
}

CString MOrderedPair::getManualEditFormat()
{
    return "[(" + m_x.getManualEditFormat(0, 0) + ", " + m_y.getManualEditFormat(0, 0) + ")]";
}

CString MSummation::getManualEditFormat() const
{
    if (!isValid())
        return "[" + print() + "]";
    MExpression left(m_pIndex->m_Left);
    MExpression right(m_pIndex->m_Right);
    MExpression upper(*m_pUpper);
    MExpression formula(*m_pFormula);
    return "[sum from [" + left.getManualEditFormat(0, 0) + " = " + right.getManualEditFormat(0, 0)
        + "] to " + upper.getManualEditFormat(1, 0) + " of " + formula.getManualEditFormat(1, 0) + "]";
}

CString MIntegral::getManualEditFormat() const
{
    if (!isValid())
        return "[" + print() + "]";
    MExpression const* lower = m_pLower ? m_pLower->getIfJustOneExpression() : nullptr;
    MExpression const* upper = m_pUpper ? m_pUpper->getIfJustOneExpression() : nullptr;
    bool const noLimits = !m_pLower && !m_pUpper;
    bool const bothLimits = lower && upper;
    // One limit alone, or a limit that is more than one expression, has no
    // call form.
    if (!noLimits && !bothLimits)
        return "[" + print() + "]";
    auto text = [](MExpression const& e) { return MExpression(e).getManualEditFormat(0, 0); };
    CString s = "integral(" + text(*m_pIntegrand);
    MVar var;
    if (!m_pIntegrand->getVarEx(var, 1, 1, 0) || !(MExpression(MTerm(var)) == *m_pVariable))
        s += ", " + text(*m_pVariable);
    if (bothLimits)
        s += ", " + text(*lower) + ", " + text(*upper);
    return s + ")";
}

CString MVectorVar::getManualEditFormat() const
{
    if (!m_strName.IsEmpty())
        return "vector(" + m_strName + ")";
    return "vector(" + MTerm(m_Var).getManualEditFormat() + ")";
}

CString MExpVectorBase::getManualEditFormat() const
{
    CString s = "vector(";
    for (int k = 1; k <= getDimension(); ++k) {
        if (k > 1)
            s += ", ";
        MExpression const* c = getComponent(k);
        MExpression copy = c ? *c : MExpression::invalidExp();
        s += copy.getManualEditFormat(0, 0);
    }
    return s + ")";
}

CString MSolutionSet::getManualEditFormat()
{
    auto list = [this](bool withMultiplicities) {
        CString s("{");
        for (MSolutionNode* n = m_pFirst; n; n = n->m_pNext) {
            if (n != m_pFirst)
                s += ", ";
            s += n->m_Expression.getManualEditFormat(1, 0);
            if (withMultiplicities && m_bMultiplicities && n->m_nMultiplicity >= 2) {
                CString note;
                note.Format(" mult. %i", n->m_nMultiplicity);
                s += note;
            }
        }
        return s + "}";
    };
    switch (m_nMeaning) {
    case Listed:
        return m_pFirst ? list(true) : m_NoSolutionText;
    case AllRealsExcept:
        return "All reals except " + list(false);
    case AllReals:
        return CString("{ All real numbers. }");
    default:
        return CString("# Illegal meaning-Error 87 #");
    }
}
