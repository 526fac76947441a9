// Polynomial factors of an equation: linear, quadratic and two-term factors,
// coefficients of a degree, factor lists, zeros and excluded values, and the
// small predicates the solvers share.
#include "math/objects/MEquation.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MNumber.h"
#include "math/numbers/MSimplificationOptions.h"
#include "math/objects/MSolutionSet.h"
#include "math/solve/MSolveSupport.h"
#include "math/numbers/MTerm.h"
#include "math/numbers/MVar.h"

#include <algorithm>

namespace solve_support {

void finishSolution(MExpression& s)
{
    s.changeFractionsToDivision();
    MSimplificationOptions options;
    options.depthBudget = -1;
    s.simplify(&options);
    s.checkForNumberDivision();
    s.writeWithExponents(&options);
    s.setOutputOption(s.m_nAngleUnit, 0);
}

void addFinished(MSolutionSet& set, MExpression s)
{
    finishSolution(s);
    set.addSolution(s, 1);
}

bool hasVariable(MExpression const& e)
{
    return e.countVars(1, 1) > 0;
}

thread_local int NestingGuard::s_nDepth = 0;
thread_local int NestingGuard::s_nRadicalDepth = 0;

NestingGuard::NestingGuard(bool radical) : m_bRadical(radical)
{
    ++s_nDepth;
    if (m_bRadical)
        ++s_nRadicalDepth;
}

NestingGuard::~NestingGuard()
{
    --s_nDepth;
    if (m_bRadical)
        --s_nRadicalDepth;
}

bool NestingGuard::allowed() const
{
    // Two radicals in a sum, or a root under a root, need two levels; three
    // roots in a sum square out to ever larger equations.
    constexpr int kMaxNesting = 8;
    constexpr int kMaxRadicalNesting = 3;
    return s_nDepth <= kMaxNesting && s_nRadicalDepth <= kMaxRadicalNesting;
}

} // namespace solve_support

using namespace solve_support;

namespace {

// Degree of a sum's child inside a simplified copy; -1 when not a sum.
bool twoTermDegrees(MExpression const& e, int& low, int& high)
{
    MExpression copy(e);
    copy.simplify(nullptr);
    if (copy.m_nType != MExpression::TypeSum || copy.numChildren() != 2)
        return false;
    int const a = copy.m_Children[0]->getDegree(0, 0);
    int const b = copy.m_Children[1]->getDegree(0, 0);
    low = std::min(a, b);
    high = std::max(a, b);
    return true;
}

// The degree of a part of a sum. A part without a variable is a constant
// even where the degree test cannot read it (log(e, 5) with e set to 1).
int partDegree(MExpression const& part, int piIsConstant, int eIsConstant)
{
    int const degree = part.getDegree(piIsConstant, eIsConstant);
    if (degree < 0 && !hasVariable(part))
        return 0;
    return degree;
}

} // namespace

MExpression MExpression::getSumOfTerms(int degree, int piIsConstant, int eIsConstant) const
{
    if (degree < 0)
        return MExpression(0L);
    MExpression c(*this);
    if (c.m_nType == TypeTerm && c.getDegree(piIsConstant, eIsConstant) == degree) {
        MTerm t = c.m_Term;
        return MExpression(t.getNonVarPart(!piIsConstant, !eIsConstant));
    }
    MExpression sum(0L);
    bool any = false;
    if (c.m_nType == TypeSum) {
        for (int i = 0; i < c.numChildren(); ++i) {
            MExpression* child = c.m_Children[i];
            if (!child || partDegree(*child, piIsConstant, eIsConstant) != degree)
                continue;
            child->removeAllVariables(eIsConstant, piIsConstant);
            sum = any ? sum + *child : *child;
            any = true;
        }
        c.m_nStatus = StatusUnsimplified;
    }
    if (partDegree(c, piIsConstant, eIsConstant) == degree)
        return c;
    return sum;
}

void MExpression::removeAllVariables(int keepE, int keepPi)
{
    m_nStatus = StatusUnsimplified;
    m_bSizeCached = 0;
    if (m_nType == TypeTerm) {
        m_Term = m_Term.getNonVarPart(!keepPi, !keepE);
        return;
    }
    for (int i = 0; i < m_Children.count(); ++i) {
        if (m_Children[i])
            m_Children[i]->removeAllVariables(keepE, keepPi);
    }
}

int MExpression::countFactors()
{
    MExpression copy(*this);
    copy.applyAllSimpleExponents(nullptr);
    return copy.m_nType == TypeProduct ? copy.numChildren() : 1;
}

void MExpression::getFactors(MExpression* array)
{
    applyAllSimpleExponents(nullptr);
    if (m_nType != TypeProduct) {
        array[0] = *this;
        return;
    }
    for (int i = 0; i < numChildren(); ++i)
        array[i] = *m_Children[i];
}

void MExpression::applyAllSimpleExponents(MSimplificationOptions* options)
{
    if (m_nType == TypeInvalid)
        return;
    for (int i = 0; i < m_Children.count(); ++i) {
        MExpression* child = m_Children[i];
        if (child && child->m_nType != TypeTerm)
            child->applyAllSimpleExponents(options);
    }
    if (m_nType == TypePower)
        applySimpleExponent(800, options);
    basicSimplify();
}

bool MExpression::isNumeric()
{
    if (isImaginary())
        return false;
    return countVars(1, 1) == 0;
}

bool MExpression::isInteger()
{
    long value = 0;
    return isInteger(value);
}

bool MExpression::isInteger(long& value)
{
    if (m_nType != TypeTerm || m_Term.isImaginary() || !m_Term.isNumber(0, 0))
        return false;
    MNumber n = m_Term.getCoef();
    if (n.getType() != MNumber::TypeInteger)
        return false;
    long v = 0;
    if (!n.asLong(v))
        return false;
    value = v;
    return true;
}

bool MExpression::usingDegrees() const
{
    return m_nAngleUnit == AngleDegrees;
}

// ---------------------------------------------------------------------------
// Solvers

int MExpression::solveDegree1(MSolutionSet& set)
{
    if ((m_nType != TypeSum && m_nType != TypeTerm) || getDegree(0, 0) != 1)
        return 0;
    MExpression const c = getSumOfTerms(0, 1, 1);
    MExpression b = getSumOfTerms(1, 1, 1);
    b.simplify(nullptr);
    double v = 0;
    bool const numeric = !b.isImaginary() && b.countVars(0, 0) == 0 && b.asDecimal(v, 0, 0);
    // A coefficient that vanished in rounding has no root to offer.
    if (numeric && v == 0)
        return 0;
    addFinished(set, -c / b);
    if (numeric && b.m_nType == TypeTerm && v < 0)
        return 2;
    return 1;
}

int MExpression::solveDegree2(MSolutionSet& set)
{
    if ((m_nType != TypeSum && m_nType != TypeTerm) || getDegree(0, 0) != 2)
        return 0;
    MExpression c = getSumOfTerms(0, 0, 0);
    MExpression b = getSumOfTerms(1, 0, 0);
    MExpression a = getSumOfTerms(2, 0, 0);
    c.basicSimplify();
    b.basicSimplify();
    a.basicSimplify();
    MExpression discriminant = b * b - MExpression(4L) * a * c;
    discriminant.simplify(nullptr);
    MExpression const twoA = MExpression(2L) * a;
    addFinished(set, (-b + sqrt(discriminant)) / twoA);
    addFinished(set, (-b + (-sqrt(discriminant))) / twoA);
    return 1;
}

int MExpression::solveDegreeN(MSolutionSet& set)
{
    int low = 0;
    int n = 0;
    if (getNumTerms() != 2 || !twoTermDegrees(*this, low, n) || low != 0 || n < 1)
        return 0;
    MExpression const c = getSumOfTerms(0, 0, 0);
    MExpression const a = getSumOfTerms(n, 0, 0);
    MExpression const radicand = -c / a;
    // An even root of a negative number is no real solution: x^4 + 16 = 0
    // has none.
    double value = 0;
    if (n % 2 == 0 && radicand.asDecimal(value, 0, 0) && value < 0)
        return 1;
    MExpression r = root(MExpression(static_cast<long>(n)), radicand);
    MExpression negated = -r;
    addFinished(set, r);
    if (n % 2 == 0)
        addFinished(set, negated);
    return 1;
}

// ---------------------------------------------------------------------------
// Zeros and excluded values

int MExpression::getZeros(MSolutionSet& set, MRealInterval* interval) const
{
    MEquation equation(*this, MExpression(0L));
    return equation.solve(set, interval, 1);
}

MSolutionSet MExpression::getExcludedValues(MRealInterval* interval)
{
    MSolutionSet result;
    if (m_nType == TypeInvalid)
        return result;
    if (m_nType == TypeTerm) {
        // A variable with a negative power divides by it: x^(-2) is
        // undefined where x is 0.
        int count = 0;
        MTerm t = m_Term;
        MVar* vars = t.getVarsEx(count, 1);
        bool divides = false;
        for (int i = 0; i < count; ++i) {
            if (vars[i].m_cLetter != kPiLetter && vars[i].m_cLetter != 'e' && vars[i].m_nPower < 0)
                divides = true;
        }
        delete[] vars;
        if (divides)
            result.addSolution(MExpression(0L), 1);
        return result;
    }
    for (int i = 0; i < m_Children.count(); ++i) {
        if (m_Children[i])
            result += m_Children[i]->getExcludedValues(interval);
    }
    if (m_nType == TypeQuotient && m_Children.count() == 2 && m_Children[1]) {
        MSolutionSet zeros;
        MEquation equation(*m_Children[1], MExpression(0L));
        if (equation.solve(zeros, interval, 1))
            result += zeros;
    } else if (m_nType == TypePower && m_Children.count() == 2 && m_Children[0]
               && m_Children[1]) {
        MSolutionSet baseZeros;
        if (hasVariable(*m_Children[0]) && m_Children[0]->getZeros(baseZeros, interval)) {
            // A negative constant exponent divides by the base: x^(-2) is
            // undefined where x is 0.
            double exponent = 0;
            if (!hasVariable(*m_Children[1]) && m_Children[1]->asDecimal(exponent, 0, 0)
                && exponent < 0) {
                result += baseZeros;
            } else {
                MSolutionSet exponentZeros;
                if (m_Children[1]->getZeros(exponentZeros, interval))
                    result += intersect(baseZeros, exponentZeros);
            }
        }
    }
    return result;
}

MExpression sqrt(MExpression const& radicand)
{
    return root(MExpression(2L), radicand);
}
