// Summations written out term by term, correctly or with the typical
// mistakes that wrong-answer choices show, and the queries around them.
#include "math/objects/MSummation.h"

#include <algorithm>
#include <climits>

#include "foundation/CString.h"
#include "math/objects/MEquation.h"
#include "math/expression/MExpression.h"

namespace {

// Start and end of an evaluable summation.
bool bounds(MEquation& index, MExpression& upper, long& start, long& end)
{
    return index.m_Right.isInteger(start) && upper.isInteger(end);
}

// Number of terms from start to end, saturating; 0 when end < start.
unsigned long termCount(long start, long end)
{
    if (end < start)
        return 0;
    unsigned long const difference =
        static_cast<unsigned long>(end) - static_cast<unsigned long>(start);
    return difference == static_cast<unsigned long>(-1) ? difference : difference + 1;
}

} // namespace

void MSummation::setLowerLimit(MEquation const& index)
{
    MEquation* copy = new MEquation(index);
    delete m_pIndex;
    m_pIndex = copy;
}

void MSummation::setUpperLimit(MExpression const& upper)
{
    MExpression* copy = new MExpression(upper);
    delete m_pUpper;
    m_pUpper = copy;
}

void MSummation::setFormula(MExpression const& formula)
{
    MExpression* copy = new MExpression(formula);
    delete m_pFormula;
    m_pFormula = copy;
}

bool MSummation::getMaxValue(double& out)
{
    if (!isValid())
        return false;
    double a = 0;
    double b = 0;
    double c = 0;
    if (!m_pIndex->getMaxValue(a) || !m_pUpper->getMaxValue(b) || !m_pFormula->getMaxValue(c))
        return false;
    out = std::max({a, b, c});
    return true;
}

void MSummation::substitute(char letter, MExpression const& value, int dropUnit)
{
    if (!isValid())
        return;
    m_pIndex->substitute(letter, value, dropUnit);
    m_pUpper->substitute(letter, value, dropUnit);
    m_pFormula->substitute(letter, value, dropUnit);
}

bool MSummation::canEvaluate()
{
    if (!isValid() || !m_pIndex->m_Left.isLoneVariable(1, 0))
        return false;
    long start = 0;
    long end = 0;
    if (!bounds(*m_pIndex, *m_pUpper, start, end) || end < start)
        return false;
    // Written out term by term: a longer sum would not fit any page and
    // could take without end.
    return termCount(start, end) <= static_cast<unsigned long>(kMaxTerms);
}

bool MSummation::evaluate(MExpression& out, int mode, int grouping)
{
    if (!canEvaluate())
        return false;
    long start = 0;
    long end = 0;
    bounds(*m_pIndex, *m_pUpper, start, end);
    // The index goes through a placeholder letter so that an index named i
    // is not taken for the imaginary unit.
    MExpression const& left = m_pIndex->m_Left;
    char const letter = left == MExpression("i") ? 'i' : left.getVar();
    MExpression formula(*m_pFormula);
    formula.substitute(letter, MExpression("O"), 1);
    bool first = true;
    for (long k = start;; ++k) {
        MExpression term(formula);
        term.substitute('O', MExpression(k), 1);
        if (mode != 0)
            term.simplifyExpression(mode, nullptr, 0);
        if (grouping || term.getType() == MExpression::TypeSum)
            term = MExpression(1) * term;
        if (first)
            out = term;
        else
            out += term;
        first = false;
        if (k == end)
            break;
    }
    out.simplifyExpression(605, nullptr, 0);
    if (grouping)
        out.setOutputOption(MExpression::NegativeInParentheses, 0);
    return true;
}

bool MSummation::evaluateIncorrectly(MExpression& out, int variant, int mode, int grouping)
{
    if (!canEvaluate())
        return false;
    long start = 0;
    long end = 0;
    bounds(*m_pIndex, *m_pUpper, start, end);
    switch (variant) {
    case 1: {
        // First and last term only; two or fewer terms are all there is.
        if (end - start >= 2) {
            MExpression const& left = m_pIndex->m_Left;
            char const letter = left == MExpression("i") ? 'i' : left.getVar();
            MExpression formula(*m_pFormula);
            formula.substitute(letter, MExpression("O"), 1);
            MExpression firstTerm(formula);
            firstTerm.substitute('O', MExpression(start), 1);
            MExpression lastTerm(formula);
            lastTerm.substitute('O', MExpression(end), 1);
            for (MExpression* t : {&firstTerm, &lastTerm}) {
                if (mode != 0)
                    t->simplifyExpression(mode, nullptr, 0);
                if (grouping || t->getType() == MExpression::TypeSum)
                    *t = MExpression(1) * *t;
            }
            out = firstTerm;
            out += lastTerm;
            out.simplifyExpression(605, nullptr, 0);
            if (grouping)
                out.setOutputOption(MExpression::NegativeInParentheses, 0);
            return true;
        }
        return evaluate(out, mode, grouping);
    }
    case 2: {
        MExpression const saved = m_pIndex->m_Right;
        m_pIndex->m_Right = MExpression(1L);
        bool const done = evaluate(out, mode, grouping);
        m_pIndex->m_Right = saved;
        return done;
    }
    case 3: {
        __int128 const last = static_cast<__int128>(start) + end - 1;
        if (last > LONG_MAX || last < LONG_MIN)
            return false;
        setUpperLimit(MExpression(static_cast<long>(last)));
        bool const done = evaluate(out, mode, grouping);
        setUpperLimit(MExpression(end));
        return done;
    }
    default:
        return false;
    }
}

long MSummation::getTermCount()
{
    if (!isValid())
        return 0;
    MExpression difference = *m_pUpper - m_pIndex->m_Right;
    difference.simplifyExpression(600, nullptr, 0);
    long value = 0;
    return difference.isInteger(value) ? value : 0;
}
