// Questions asked of expression trees (validity, polynomials, signs, values,
// rationality), substitution of sub-expressions, rounding, a few getters, and
// the conjugate factor that rationalizes a denominator. The answers that
// depend on the written form are taken from simplified copies; the tree asked
// about never changes.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "helpers/problems/NumericUtils.h"
#include "math/objects/MEvaluation.h"
#include "math/expression/MExpressionWalk.h"
#include "math/expression/MExpression.h"
#include "math/objects/MIntegral.h"
#include "math/simplify/MSimplificationModes.h"
#include "math/numbers/MSimplificationOptions.h"
#include "math/objects/MSummation.h"
#include "math/numbers/MVar.h"

namespace {

// The conjugate of an n-th root holds its radicand to the power n - 1: past
// this index that power is too large to write out (x to the 387420488th
// prints as that many letters), and the root is not rationalized.
constexpr long kMaxConjugateIndex = 256;

using Exp = MExpression;

bool anyNodeMatches(Exp const& root, bool (*test)(Exp const&, int), int arg)
{
    bool found = false;
    visitExpression(root, [&](Exp const& e) {
        if (found)
            return false;
        if (test(e, arg)) {
            found = true;
            return false;
        }
        return true;
    });
    return found;
}

bool isFunctionNodeType(int type)
{
    if (type < Exp::TypeAbs || type > Exp::TypeNorm)
        return false;
    return type != Exp::TypeMatrix && type != Exp::TypeSummation
        && !(type >= Exp::TypeLimit && type <= Exp::TypeLeibniz) && type != Exp::TypeIntegral;
}

// Variables of the tree, unsubscripted e and pi not counted.
bool hasVariables(Exp const& e)
{
    return e.countVars(1, 1) > 0;
}

// A copy simplified with the steps of mode 600.
Exp simplifiedCopy(Exp const& e, int mode = SIQUOTIENTOFSUMS)
{
    Exp copy(e);
    copy.realSimplifyExpression(mode, nullptr);
    return copy;
}

bool judgePolynomial(Exp const& e);

// Whether a simplified node is a polynomial, its children asked again on
// their own simplified copies.
bool judgeSimplified(Exp const& c)
{
    switch (c.m_nType) {
    case Exp::TypeTerm:
        return true;
    case Exp::TypeSum:
    case Exp::TypeProduct:
        for (int i = 0; i < c.m_Children.count(); ++i) {
            if (!c.m_Children[i] || !judgePolynomial(*c.m_Children[i]))
                return false;
        }
        return true;
    case Exp::TypeQuotient: {
        Exp const* num = c.m_Children.at(0);
        Exp const* den = c.m_Children.at(1);
        return num && den && judgePolynomial(*num) && den->m_nType == Exp::TypeTerm
            && den->m_Term.isNumber(1, 1);
    }
    case Exp::TypeRoot:
    case Exp::TypeLog:
        for (int i = 0; i < c.m_Children.count(); ++i) {
            if (c.m_Children[i] && hasVariables(*c.m_Children[i]))
                return false;
        }
        return true;
    default:
        return false;
    }
}

// The obvious test looks only at whether exponents and denominators hold
// variables, so it passes x^(-1), (x+1)^(1/2) and x/0. Without simplifying
// only shapes that are certainly polynomials are taken: exponents that are
// whole numbers of at least 0 and denominators that are numbers other than 0.
bool certainlyPolynomialShape(Exp const& e)
{
    bool ok = true;
    visitExpression(e, [&](Exp const& n) {
        if (!ok)
            return false;
        if (n.m_nType == Exp::TypePower || n.m_nType == Exp::TypeQuotient) {
            Exp const* second = n.m_Children.at(1);
            if (!second || second->m_nType != Exp::TypeTerm) {
                ok = false;
                return false;
            }
            MTerm t = second->m_Term;
            t.simplify(604);
            long k = 0;
            if (n.m_nType == Exp::TypePower)
                ok = t.isInteger(k) && k >= 0;
            else
                ok = t.isNumber(1, 1) && !t.getCoef().isZero() && !t.getCoef().isImaginary();
        }
        return ok;
    });
    return ok;
}

bool judgePolynomial(Exp const& e)
{
    if (e.isObviousPolynomial() && certainlyPolynomialShape(e))
        return true;
    return judgeSimplified(simplifiedCopy(e));
}

int countTerms(Exp const& c)
{
    switch (c.m_nType) {
    case Exp::TypeSum: {
        int n = 0;
        for (int i = 0; i < c.m_Children.count(); ++i) {
            int const k = c.m_Children[i] ? c.m_Children[i]->getNumTerms() : -1;
            if (k < 0)
                return -1;
            n += k;
        }
        return n;
    }
    case Exp::TypeProduct:
    case Exp::TypeTerm:
        return 1;
    case Exp::TypeQuotient:
        return c.m_Children.at(0) ? c.m_Children[0]->getNumTerms() : -1;
    default:
        return -1;
    }
}

bool hasRoot(Exp const& e)
{
    return anyNodeMatches(e, [](Exp const& n, int) { return n.m_nType == Exp::TypeRoot; }, 0);
}

// A root index that is a real integer number; 0 otherwise.
long integerIndex(Exp const* index)
{
    if (!index || index->m_nType != Exp::TypeTerm)
        return 0;
    MTerm t = index->m_Term;
    long n = 0;
    return t.isInteger(n) ? n : 0;
}

} // namespace

// ---------------------------------------------------------------------------
// Validity and structure

int MExpression::isValid() const
{
    return m_nType != TypeInvalid ? 1 : 0;
}

int MExpression::isImaginary() const
{
    return anyNodeMatches(
               *this,
               [](Exp const& n, int) {
                   return n.m_nType == Exp::TypeTerm && n.m_Term.isImaginary();
               },
               0)
        ? 1
        : 0;
}

int MExpression::hasAnyFunction() const
{
    return anyNodeMatches(*this, [](Exp const& n, int) { return isFunctionNodeType(n.m_nType); }, 0)
        ? 1
        : 0;
}

int MExpression::findFunction(int type) const
{
    return anyNodeMatches(*this, [](Exp const& n, int t) { return n.m_nType == t; }, type) ? 1
                                                                                          : 0;
}

int MExpression::hasVar(char letter) const
{
    int count = 0;
    MVar* vars = getVarsEx(count, 1, 1, 0);
    bool found = false;
    for (int i = 0; i < count && !found; ++i)
        found = vars[i].m_cLetter == letter;
    delete[] vars;
    return found ? 1 : 0;
}

int MExpression::isObviousPolynomialHelper() const
{
    if (m_nType == TypeTerm)
        return 1;
    if (m_nType == TypeQuotient || m_nType == TypePower) {
        MExpression const* second = m_Children.at(1);
        return second && !hasVariables(*second) ? 1 : 0;
    }
    for (int i = 0; i < m_Children.count(); ++i) {
        if (!m_Children[i] || !m_Children[i]->isObviousPolynomialHelper())
            return 0;
    }
    return 1;
}

int MExpression::isObviousPolynomial() const
{
    if (hasAnyFunction() || isImaginary())
        return 0;
    return isObviousPolynomialHelper();
}

int MExpression::isPolynomial() const
{
    return judgePolynomial(*this) ? 1 : 0;
}

int MExpression::getNumTerms() const
{
    if (m_nType == TypeTerm)
        return 1;
    MExpression const copy = simplifiedCopy(*this);
    if (!judgeSimplified(copy))
        return -1;
    return countTerms(copy);
}

int MExpression::isStudentFactorable() const
{
    MExpression const copy = simplifiedCopy(*this, SISUMOFQUOTIENTS);
    int const degree = copy.getDegree(0, 0);
    int lowest = 99;
    for (int i = 0; i < copy.m_Children.count(); ++i) {
        if (copy.m_Children[i])
            lowest = std::min(lowest, copy.m_Children[i]->getDegree(0, 0));
    }
    // After taking out the lowest power at most a quadratic remains.
    return lowest >= degree - 2 ? 1 : 0;
}

int MExpression::getDenominator(MExpression& out)
{
    if (m_nType != TypeQuotient || !m_Children.at(1))
        return 0;
    out = *m_Children[1];
    return 1;
}

// ---------------------------------------------------------------------------
// Signs and values

int MExpression::isNegativeReal() const
{
    return m_nType == TypeTerm && !m_Term.isImaginary() && m_Term.isNumber(1, 1)
            && m_Term.getCoef() < MNumber(0L, 0)
        ? 1
        : 0;
}

int MExpression::isPositiveReal() const
{
    return m_nType == TypeTerm && !m_Term.isImaginary() && m_Term.isNumber(1, 1)
            && m_Term.getCoef() > MNumber(0L, 0)
        ? 1
        : 0;
}

int MExpression::hasNegativeRealValue()
{
    double v = 0;
    return asDecimal(v, 0, 0) && v < 0 ? 1 : 0;
}

int MExpression::hasPositiveRealValue()
{
    double v = 0;
    return asDecimal(v, 0, 0) && v > 0 ? 1 : 0;
}

int MExpression::isRealDecimal()
{
    return m_nType == TypeTerm && m_Term.isNumber(0, 0) && !m_Term.getCoef().isImaginary()
            && m_Term.getCoef().getType() == MNumber::TypeDecimal
        ? 1
        : 0;
}

int MExpression::outputWillLoseDigit()
{
    if (!isRealDecimal())
        return 0;
    double const v = m_Term.getCoef().asDecimal();
    char a[64];
    char b[64];
    std::snprintf(a, sizeof a, "%.12g", v);
    std::snprintf(b, sizeof b, "%.14g", v);
    return std::strcmp(a, b) != 0 ? 1 : 0;
}

int MExpression::containsNumberExceeding(double const& bound)
{
    double largest = 0;
    return getMaxValue(largest) && largest > bound ? 1 : 0;
}

// ---------------------------------------------------------------------------
// Substitution

int MExpression::substitute(MExpression const& target, MExpression const& replacement)
{
    if (treeEqualExact(target)) {
        MExpression r(replacement);
        r.m_nStatus = StatusUnsimplified;
        becomeExpression(&r);
        m_nStatus = StatusUnsimplified;
        return 1;
    }
    if (m_nType == TypeTerm) {
        if (target.m_nType != TypeTerm || target.m_Term.isValueUnsimplified(1)
            || target.m_Term.isValueUnsimplified(-1))
            return 0;
        int divisions = 0;
        MTerm rest = m_Term;
        MTerm q;
        // 0 is divisible for ever; any other term runs out of powers or
        // factors long before the limit.
        constexpr int kMaxDivisions = 4096;
        while (divisions < kMaxDivisions && !rest.isValueUnsimplified(0)
               && divideEvenly(rest, target.m_Term, q)) {
            rest = q;
            ++divisions;
        }
        if (divisions == 0)
            return 0;
        MExpression result(rest);
        for (int i = 0; i < divisions; ++i)
            result *= replacement;
        becomeExpression(&result);
        m_nStatus = StatusUnsimplified;
        return 1;
    }
    int changed = 0;
    for (int i = 0; i < m_Children.count(); ++i) {
        if (m_Children[i] && m_Children[i]->substitute(target, replacement))
            changed = 1;
    }
    if (changed) {
        m_nStatus = StatusUnsimplified;
        m_bSizeCached = 0;
    }
    return changed;
}

int MExpression::canSubstitute(MExpression const& target) const
{
    MExpression copy(*this);
    return copy.substitute(target, g_ExpNum_1);
}

int MExpression::fastCanSubstitute(MExpression const& target) const
{
    if (treeEqualExact(target))
        return 1;
    if (m_nType == TypeTerm) {
        return target.m_nType == TypeTerm && !target.m_Term.isValueUnsimplified(1)
                && !target.m_Term.isValueUnsimplified(-1)
                && dividesEvenly(m_Term, target.m_Term)
            ? 1
            : 0;
    }
    for (int i = 0; i < m_Children.count(); ++i) {
        if (m_Children[i] && m_Children[i]->fastCanSubstitute(target))
            return 1;
    }
    return 0;
}

int MExpression::round(int scale)
{
    double v = 0;
    if (scale <= 0 || !asDecimal(v, 0, 0))
        return 0;
    double const r = roundToNearestMultiple(v, 1.0 / scale);
    MExpression leaf(MTerm(MNumber(r, 0)));
    becomeExpression(&leaf);
    setDefaultOutputOptions();
    m_nStatus = StatusSimplified;
    return 1;
}

// ---------------------------------------------------------------------------
// Getters

int MExpression::getVarEx(MVar& out, int skipE, int skipPi, int skipZeroPowers) const
{
    int count = 0;
    MVar* vars = getVarsEx(count, skipE, skipPi, skipZeroPowers);
    int const found = vars && count == 1 ? 1 : 0;
    if (found) {
        out = vars[0];
        out.m_nPower = 1;
    }
    delete[] vars;
    return found;
}

int MExpression::getSummation(MSummation& out)
{
    if (m_nType != TypeSummation || !m_pSummation)
        return 0;
    out = *m_pSummation;
    return 1;
}

int MExpression::getEvaluation(MEvaluation& out)
{
    if (m_nType != TypeEvaluation || !m_pEvaluation)
        return 0;
    out = *m_pEvaluation;
    return 1;
}

int MExpression::getIntegral(MIntegral& out)
{
    if (m_nType != TypeIntegral || !m_pIntegral)
        return 0;
    out = *m_pIntegral;
    return 1;
}

// ---------------------------------------------------------------------------
// Rationality and conjugates

int MExpression::isRational(int flag)
{
    switch (m_nType) {
    case TypePower: {
        MExpression copy(*this);
        copy.recursiveSetStatus(StatusUnsimplified, 0);
        copy.simplify(nullptr);
        return copy.m_nType != TypeRoot && !hasRoot(copy) ? 1 : 0;
    }
    case TypeRoot: {
        MExpression copy(*this);
        copy.simplify(nullptr);
        return copy.m_nType != TypeRoot && copy.isRational(flag) ? 1 : 0;
    }
    case TypeTerm:
        return m_Term.isRational(flag) ? 1 : 0;
    default:
        for (int i = 0; i < m_Children.count(); ++i) {
            if (!m_Children[i] || !m_Children[i]->isRational(flag))
                return 0;
        }
        return 1;
    }
}

int MExpression::getConjugate(MExpression& out, MSimplificationOptions* options) const
{
    MExpression copy(*this);
    if (options && options->exponentRuleQuotients)
        copy.recursiveSetStatus(StatusUnsimplified, 0);
    int const angleUnit = copy.m_nAngleUnit;
    copy.changeFractionsToDivision();
    copy.basicSimplify();
    copy.simplify(nullptr);
    copy.checkForNumberDivision();
    copy.writeWithExponents(nullptr);
    copy.setTrigUnits(angleUnit);

    int const type = copy.m_nType;
    if (type != TypeSum && type != TypeProduct && type != TypeTerm && type != TypeRoot)
        return 0;
    if (copy.isRational(1))
        return 0;

    int const terms = copy.getNumTerms();
    if ((terms == 1 || terms == 2) && !hasRoot(copy)) {
        if (terms == 2 && type == TypeSum && copy.m_Children.count() == 2) {
            *copy.m_Children[1] *= g_ExpNum_Neg_1;
            copy.m_nStatus = StatusUnsimplified;
            out = copy;
            return 1;
        }
        if (terms == 1) {
            MExpression one(1L);
            if (type == TypeTerm && copy.m_Term.isImaginary()) {
                MNumber c = copy.m_Term.getCoef();
                c.makeReal();
                bool const positive = c > MNumber(0L, 0);
                one = MExpression(MTerm(MNumber(positive ? -1L : 1L, 1)));
            }
            one.basicSimplify();
            out = one;
            return 1;
        }
    }

    switch (type) {
    case TypeSum:
        if (copy.m_Children.count() == 2 && copy.allRootsAreSquare()) {
            *copy.m_Children[1] *= g_ExpNum_Neg_1;
            copy.m_nStatus = StatusUnsimplified;
            out = copy;
            return 1;
        }
        return 0;
    case TypeProduct: {
        bool any = false;
        MExpression product;
        for (int i = 0; i < copy.m_Children.count(); ++i) {
            MExpression c;
            if (!copy.m_Children[i] || !copy.m_Children[i]->getConjugate(c, options))
                continue;
            if (!any)
                product = c;
            else
                product *= c;
            any = true;
        }
        if (any)
            out = product;
        return any ? 1 : 0;
    }
    case TypeRoot: {
        long const g = integerIndex(copy.m_Children.at(0));
        MExpression* radicand = copy.m_Children.at(1);
        if (g == 0 || g > kMaxConjugateIndex || g < -kMaxConjugateIndex || !radicand
            || copy.hasAnExponentWithVariable())
            return 0;
        if (g != 2) {
            MExpression replacement = radicand->m_nType == TypeTerm
                ? radicand->m_Term.computeFalseConjugate(static_cast<int>(g))
                : (*radicand ^ MExpression(g - 1));
            radicand->becomeExpression(&replacement);
            radicand->m_nStatus = StatusUnsimplified;
        }
        copy.m_nStatus = StatusUnsimplified;
        out = copy;
        return 1;
    }
    default:
        return 0;
    }
}
