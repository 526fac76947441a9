// MathJax text of expression trees: the writability check, the dispatcher,
// sums, products, quotients and powers, and the two TeX predicates. The
// function notations are in MExpressionMathJaxFunctions.cpp. Products and
// quotients follow the same parenthesis and sign rules as the typeset form.
#include "math/expression/MExpression.h"

#include "app/MGlobalObject.h"
#include "foundation/CString.h"
#include "math/objects/MEvaluation.h"
#include "math/objects/MExpVector.h"
#include "math/objects/MIntegral.h"
#include "math/objects/MMatrix.h"
#include "math/objects/MSummation.h"
#include "output/typesetting/MExpressionMathJaxUtil.h"
#include "math/objects/MVectorVar.h"
#include "output/typesetting/MMathList.h"

namespace dvmj {

MExpression* mut(MExpression const* e)
{
    return const_cast<MExpression*>(e);
}

bool isType(MExpression const* e, int type)
{
    return e && e->getType() == type;
}

bool isNegativeLed(MExpression const* e)
{
    while (e && (e->getType() == MExpression::TypeProduct
                 || e->getType() == MExpression::TypeQuotient)) {
        if (e->numChildren() == 0)
            return false;
        e = e->getChild(0);
    }
    return e && e->getType() == MExpression::TypeTerm && e->m_Term.getCoef() < g_Num_0;
}

bool isNumberTerm(MExpression const* e)
{
    return isType(e, MExpression::TypeTerm) && e->m_Term.isNumber(1, 1);
}

CString wrapParens(MMathJax::Type type, CString const& text, bool simple)
{
    if (type == MMathJax::AsciiMath || simple)
        return "(" + text + ")";
    return "\\left(" + text + "\\right)";
}

CString written(MExpression const* e, MMathJax::Type type, int withParens)
{
    return e ? e->printToMathJax(type, withParens, 0, 0, 0, 0) : CString();
}

CString braced(CString const& text)
{
    return MMathJax::isOneTexElement(text) ? text : "{" + text + "}";
}

CString limitMarkup(MMathList const* limit, MMathJax::Type type)
{
    if (!limit)
        return CString();
    MMathList copy(*limit);
    copy.setBaseFontSize(0);
    return copy.getForMathJaxInsideMathOnly(type);
}

CString parenUnlessOneAsciiElement(CString const& text, bool sub, bool pow)
{
    return MMathJax::isOneAsciiMathElement(text, sub, pow) ? text : "(" + text + ")";
}

} // namespace dvmj

using namespace dvmj;

namespace {

// The node types the writer has a form for.
bool isWritableType(int t)
{
    return (t >= MExpression::TypeSum && t <= MExpression::TypeNorm);
}

// The first n children are present.
bool hasChildren(MExpression const& e, int n)
{
    if (e.numChildren() < n)
        return false;
    for (int i = 0; i < n; ++i) {
        if (!e.m_Children[i])
            return false;
    }
    return true;
}

// Whether the node has what its writer reads. A writer given less writes an
// empty or an error text, which would leave a hole or stray markup in the
// formula, so the check refuses such nodes (trees the parser builds always
// have this shape; archives may not).
bool hasWriterShape(MExpression const& e)
{
    switch (e.m_nType) {
    case MExpression::TypeProduct:
        return e.m_nMultiplicationStyle >= MExpression::MultiplicationDot
               && e.m_nMultiplicationStyle <= MExpression::MultiplicationJuxtapose;
    case MExpression::TypeQuotient:
    case MExpression::TypePower:
    case MExpression::TypeRoot:
    case MExpression::TypeLog:
    case MExpression::TypeLagrange:
    case MExpression::TypePermutations:
    case MExpression::TypeCombinations: return hasChildren(e, 2);
    case MExpression::TypeLimit:
    case MExpression::TypeLeibniz: return hasChildren(e, 3);
    case MExpression::TypeSum:
    case MExpression::TypeComposition: return true;
    default: return hasChildren(e, 1);
    }
}

bool isIntegralOrSummation(MExpression const* e)
{
    return isType(e, MExpression::TypeIntegral) || isType(e, MExpression::TypeSummation);
}

bool isEvaluationAtOneValue(MExpression const* e)
{
    return isType(e, MExpression::TypeEvaluation) && e->m_pEvaluation
           && e->m_pEvaluation->m_nStyle == 1;
}

bool isPowerOrTerm(MExpression const* e)
{
    return isType(e, MExpression::TypePower) || isType(e, MExpression::TypeTerm);
}

} // namespace

// ---------------------------------------------------------------------------
// Writability

bool MExpression::canGetForMathJax(MMathJax::Type type)
{
    if (m_nType == TypeTerm)
        return m_Term.canGetForMathJax(type);
    if (isLeafNode()) {
        MPrintable* object = leafObject();
        return object && object->canGetForMathJax(type);
    }
    // Anything the writer has no form for would come out as an error text.
    if (!isWritableType(m_nType) || !hasWriterShape(*this))
        return false;
    if (type == MMathJax::AsciiMath) {
        switch (m_nType) {
        case TypeGreatestInt:
            if (g.m_prefs.m_greatIntStyle == MGreatestIntStyle::HollowBracket)
                return false;
            break;
        case TypeQuotient:
            if (useDivisionLine()
                && (isIntegralOrSummation(m_Children[0]) || isIntegralOrSummation(m_Children[1])))
                return false;
            break;
        case TypePower: {
            MExpression found;
            if (m_Children[1]->findFunction(TypeIntegral, found, 0)
                || m_Children[1]->findFunction(TypeSummation, found, 0))
                return false;
            break;
        }
        case TypePermutations:
        case TypeCombinations:
            if (g.m_prefs.m_combinatoricsStyle == MCombinatoricsStyle::Subscript) {
                for (int i = 0; i < numChildren(); ++i) {
                    if (isIntegralOrSummation(m_Children[i]))
                        return false;
                }
            }
            break;
        default: break;
        }
    }
    for (int i = 0; i < numChildren(); ++i) {
        MExpression* c = m_Children[i];
        if (c && !c->canGetForMathJax(type))
            return false;
    }
    return true;
}

CString MExpression::getForMathJaxInsideMathOnly(MMathJax::Type type)
{
    return printToMathJax(type, 0, 0, 0, 0, 0);
}

// ---------------------------------------------------------------------------
// Dispatcher

CString MExpression::printToMathJax(MMathJax::Type type, int withParens, int omitMinus,
                                    int dropUnitOne, int noNegativeParens,
                                    int functionFraction) const
{
    bool const ascii = type == MMathJax::AsciiMath;
    if (withParens) {
        if (m_nType == TypeTerm)
            return wrapParens(type, m_Term.printToMathJax(type, omitMinus, dropUnitOne),
                              m_Term.canBeSurroundedBySimpleTexParen());
        CString const inner = printToMathJax(type, 0, omitMinus, dropUnitOne, noNegativeParens, 0);
        return wrapParens(type, inner, canBeSurroundedBySimpleTexParen());
    }

    // Codes outside the list write as invalid nodes.
    switch (isTypeCode(m_nType) ? kind() : MExpressionType::Invalid) {
    case MExpressionType::Sum: return printToMathJaxAddition(type);
    case MExpressionType::Product: return printToMathJaxMultiply(type, omitMinus);
    case MExpressionType::Quotient:
        return printToMathJaxDivision(type, omitMinus, functionFraction);
    case MExpressionType::Power: return printToMathJaxExponent(type);
    case MExpressionType::Term: {
        CString const text = m_Term.printToMathJax(type, omitMinus, dropUnitOne);
        bool const negativeNumber = !noNegativeParens && m_nNegativeStyle == NegativeInParentheses
                                    && m_Term.isNumber(1, 1) && !omitMinus
                                    && m_Term.getCoef() < g_Num_0;
        bool const imaginary = m_nImaginaryStyle == ImaginaryInParentheses && m_Term.isImaginary();
        if (negativeNumber || imaginary)
            return wrapParens(type, text, m_Term.canBeSurroundedBySimpleTexParen());
        return text;
    }
    case MExpressionType::Abs:
    case MExpressionType::Norm: return printToMathJaxAbs(type);
    case MExpressionType::Root: return printToMathJaxRoot(type);
    case MExpressionType::Log: return printToMathJaxLog(type);
    case MExpressionType::Matrix:
    case MExpressionType::Summation:
    case MExpressionType::Evaluation:
    case MExpressionType::Integral:
    case MExpressionType::VectorVar:
    case MExpressionType::Vector2D:
    case MExpressionType::Vector3D: {
        MPrintable* object = leafObject();
        return object ? object->getForMathJaxInsideMathOnly(type) : CString();
    }
    case MExpressionType::Sin:
    case MExpressionType::Cos:
    case MExpressionType::Tan:
    case MExpressionType::Sec:
    case MExpressionType::Csc:
    case MExpressionType::Cot: return printToMathJaxTrigFunction(type, nullptr, 0);
    case MExpressionType::ArcSin:
    case MExpressionType::ArcCos:
    case MExpressionType::ArcTan:
    case MExpressionType::ArcSec:
    case MExpressionType::ArcCsc:
    case MExpressionType::ArcCot: {
        MExpression const minusOne(-1);
        return printToMathJaxTrigFunction(type, &minusOne, getInverseTrigFunction(m_nType));
    }
    case MExpressionType::Limit: return printToMathJaxLimit(type);
    case MExpressionType::Composition: return printToMathJaxCompositionOfFunctions(type);
    case MExpressionType::Lagrange: return printToMathJaxDerivativeLagrange(type);
    case MExpressionType::Leibniz: return printToMathJaxDerivativeLeibniz(type);
    case MExpressionType::GreatestInt: return printToMathJaxGreatestInteger(type);
    case MExpressionType::Factorial: return printToMathJaxFactorial(type);
    case MExpressionType::Permutations: return printToMathJaxPermutation(type);
    case MExpressionType::Combinations: return printToMathJaxCombination(type);
    case MExpressionType::Invalid:
        // Braces, not parentheses: "\text(" is not a TeX text block.
        return ascii ? "text(Illegal Expression)" : "\\text{Illegal Expression}";
    }
}

// ---------------------------------------------------------------------------
// Sums, products, quotients, powers

CString MExpression::printToMathJaxAddition(MMathJax::Type type) const
{
    if (m_nType != TypeSum)
        return CString();
    CString out;
    int const n = numChildren();
    for (int i = 0; i < n; ++i) {
        MExpression const* c = getChild(i);
        if (!c)
            continue;
        int const parens = i == 0 && m_nNegativeStyle == NegativeInParentheses && isNegativeLed(c)
                           && isType(c, TypeQuotient) && isNumberTerm(c->getChild(0))
                           && isNumberTerm(c->getChild(1));
        int const omitMinus = i > 0 && isNegativeLed(c);
        out = MMathJax::concat(type, out, c->printToMathJax(type, parens, omitMinus, 0, 0, 0));
        if (i + 1 < n)
            out = MMathJax::concat(type, out, isNegativeLed(getChild(i + 1)) ? "-" : "+");
    }
    return out;
}

CString MExpression::printToMathJaxMultiply(MMathJax::Type type, int omitMinus) const
{
    if (m_nType != TypeProduct)
        return CString();
    bool const ascii = type == MMathJax::AsciiMath;
    int const style = m_nMultiplicationStyle;
    CString sign;
    if (style == MultiplicationDot)
        sign = ascii ? "*" : "\\cdot";
    else if (style == MultiplicationTimes)
        sign = ascii ? "xx" : "\\times";
    else if (style != MultiplicationJuxtapose)
        return CString();

    MExpression scratch;
    CString out;
    int const n = numChildren();
    int firstDropUnit = 0;
    for (int i = 0; i < n; ++i) {
        MExpression const* f = getChild(i);
        if (!f)
            continue;
        int passMinus = 0;
        int dropUnit = 0;
        if (i == 0) {
            passMinus = omitMinus
                        && (isType(f, TypeProduct) || isType(f, TypeQuotient) || isType(f, TypeTerm));
            bool const isOne = isType(f, TypeTerm) && f->m_Term.isValueUnsimplified(1);
            bool const isMinusOne = isType(f, TypeTerm) && f->m_Term.isValueUnsimplified(-1);
            bool const unitFirst =
                isOne || (isMinusOne && (style != MultiplicationJuxtapose || omitMinus));
            dropUnit = unitFirst;
            if (!passMinus && m_nNegativeStyle == NegativeInParentheses && isMinusOne)
                dropUnit = 0;
            firstDropUnit = dropUnit;
        }
        int parens;
        if (i == 1 && n == 2 && firstDropUnit && style == MultiplicationJuxtapose)
            parens = mut(f)->requiresParenInProduct(0, omitMinus, MultiplicationDot);
        else
            parens = mut(f)->requiresParenInProduct(i == 0, omitMinus, style);
        if (!(style == MultiplicationJuxtapose && dropUnit))
            out = MMathJax::concat(type, out, f->printToMathJax(type, parens, passMinus, dropUnit, 0, 0));
        if (style != MultiplicationJuxtapose && i + 1 < n) {
            MExpression* next = getChild(i + 1);
            if (next && useMultDotBetween(mut(f), next, i, dropUnit, scratch))
                out = MMathJax::concat(type, out, sign);
        }
    }
    return out;
}

CString MExpression::printToMathJaxDivision(MMathJax::Type type, int omitMinus,
                                            int functionFraction) const
{
    if (m_nType != TypeQuotient)
        return CString();
    MExpression const* N = getChild(0);
    MExpression const* D = getChild(1);
    if (!N || !D)
        return CString();
    bool const ascii = type == MMathJax::AsciiMath;
    bool const style301 = m_nNegativeStyle == NegativeInParentheses;
    bool const pulled = isNegativeLed(N) && !isNegativeLed(D) && !isType(N, TypeQuotient)
                        && m_nDivisionStyle == DivisionFraction;
    int const drop = omitMinus || pulled;

    if (useDivisionLine()) {
        int const nParens = !drop && style301 && N->isAnyFraction() && isNegativeLed(N);
        int const dParens = style301 && D->isAnyFraction() && isNegativeLed(D);
        CString out = (!omitMinus && pulled) ? CString("-") : CString();
        CString num = N->printToMathJax(type, nParens, drop, 0, 1, 0);
        CString den = D->printToMathJax(type, dParens, 0, 0, 1, 0);
        CString fraction;
        if (!ascii) {
            num = N->hasShrinkingTeXCommand() ? MMathJax::concat(type, "{\\displaystyle", num, "}")
                                              : MMathJax::makeTeXFracArgument(num);
            den = D->hasShrinkingTeXCommand() ? MMathJax::concat(type, "{\\displaystyle", den, "}")
                                              : MMathJax::makeTeXFracArgument(den);
            fraction = MMathJax::concat(type, "\\frac", num, den);
        } else if (functionFraction) {
            fraction = "frac(" + num + ")(" + den + ")";
        } else {
            if (nParens || !MMathJax::isOneAsciiMathElement(num, true, true)
                || (!drop && mut(N)->beginsWithMinus()))
                num = "(" + num + ")";
            if (dParens || !MMathJax::isOneAsciiMathElement(den, true, true))
                den = "(" + den + ")";
            fraction = num + "/" + den;
        }
        return MMathJax::concat(type, out, fraction);
    }

    bool const outer103 = m_nDivisionStyle == DivisionBarForNumbers;
    bool const ruleY = style301 && N->isAnyFraction() && isNegativeLed(N);
    bool const ruleZ = style301 && D->isAnyFraction() && isNegativeLed(D);
    int nParens;
    if (isType(N, TypeQuotient) && N->m_nDivisionStyle == DivisionFraction)
        nParens = 0;
    else if (isPowerOrTerm(N) || (N->isAnyFraction() && outer103))
        nParens = drop ? 0 : ruleY;
    else
        nParens = 1;
    int dParens;
    if (isType(D, TypeQuotient) && D->m_nDivisionStyle == DivisionFraction)
        dParens = 0;
    else if (isPowerOrTerm(D) || (D->isAnyFraction() && outer103))
        dParens = ruleZ;
    else
        dParens = 1;
    if (isEvaluationAtOneValue(N) && isEvaluationAtOneValue(D))
        nParens = dParens = 0;
    if (isType(N, TypeIntegral))
        nParens = 0;
    if (isType(D, TypeIntegral))
        dParens = 0;
    CString const num = N->printToMathJax(type, nParens, drop, 0, 0, 0);
    CString const den = D->printToMathJax(type, dParens, 0, 0, 0, 0);
    return MMathJax::concat(type, num, ascii ? "-:" : "\\div", den);
}

CString MExpression::printToMathJaxExponent(MMathJax::Type type) const
{
    if (m_nType != TypePower)
        return CString();
    MExpression const* B = getChild(0);
    MExpression const* E = getChild(1);
    if (!B || !E)
        return CString();
    if (B->getType() >= TypeSin && B->getType() <= TypeCot && isType(E, TypeTerm)) {
        MTerm exponent = E->m_Term;
        long k = 0;
        if (exponent.isInteger(k) && k > 0)
            return B->printToMathJaxTrigFunction(type, E, 0);
    }
    CString const base = written(B, type, B->requiresParenWhenBaseOfExponent());
    CString const power = written(E, type, 0);
    if (type == MMathJax::AsciiMath)
        return MMathJax::concat(type, base, "^", parenUnlessOneAsciiElement(power, false, false));
    if (E->hasShrinkingTeXCommand())
        return MMathJax::concat(type, base, "^{\\displaystyle", power, "}");
    if (MMathJax::isOneTexElement(power))
        return MMathJax::concat(type, base, "^", power);
    return MMathJax::concat(type, base, "^{", power, "}");
}

// ---------------------------------------------------------------------------
// TeX predicates

bool MExpression::canBeSurroundedBySimpleTexParen() const
{
    auto allChildren = [this] {
        for (int i = 0; i < numChildren(); ++i) {
            MExpression const* c = getChild(i);
            if (c && !c->canBeSurroundedBySimpleTexParen())
                return false;
        }
        return true;
    };
    switch (m_nType) {
    case TypeSum:
    case TypeProduct:
    case TypeLog:
    case TypeSin:
    case TypeCos:
    case TypeTan:
    case TypeSec:
    case TypeCsc:
    case TypeCot:
    case TypeComposition:
    case TypeGreatestInt:
    case TypeFactorial:
    case TypePermutations:
    case TypeCombinations: return allChildren();
    case TypeQuotient: return m_nDivisionStyle == DivisionSign && allChildren();
    case TypeTerm: return m_Term.canBeSurroundedBySimpleTexParen();
    case TypeVectorVar: return m_pVectorVar && m_pVectorVar->canBeSurroundedBySimpleTexParen();
    case TypeVector2D: return m_pVector2D && m_pVector2D->canBeSurroundedBySimpleTexParen();
    case TypeVector3D: return m_pVector3D && m_pVector3D->canBeSurroundedBySimpleTexParen();
    case TypeEvaluation: return m_pEvaluation && m_pEvaluation->canBeSurroundedBySimpleTexParen();
    default:
        return false;
    }
}

bool MExpression::hasShrinkingTeXCommand() const
{
    switch (m_nType) {
    case TypeTerm: return m_Term.hasShrinkingTeXCommand();
    case TypeSummation:
    case TypeLimit:
    case TypeIntegral: return true;
    default: break;
    }
    for (int i = 0; i < numChildren(); ++i) {
        MExpression const* c = getChild(i);
        if (c && c->hasShrinkingTeXCommand())
            return true;
    }
    return false;
}
