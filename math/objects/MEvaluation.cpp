#include "math/objects/MEvaluation.h"

#include <utility>

#include "foundation/CArchive.h"
#include "foundation/CString.h"
#include "foundation/MException.h"
#include "math/objects/MApproximation.h"
#include "math/objects/MCompoundInequality.h"
#include "math/objects/MEquation.h"
#include "math/expression/MExpression.h"
#include "math/objects/MInequality.h"
#include "math/numbers/MMathObject.h"
#include "math/numbers/MVar.h"
#include "output/typesetting/MMathList.h"

DV_IMPLEMENT_SERIAL(MEvaluation, "CObject", 1)

namespace {

MMathList* listOf(MExpression const& e)
{
    return new MMathList(MMathObject(e, 0));
}

} // namespace

MEvaluation::MEvaluation(MExpression const& f, MMathList const& lower, MMathList const& upper)
{
    setEvaluation(f, lower, upper);
}

MEvaluation::MEvaluation(MExpression const& f, MExpression const& lower, MExpression const& upper)
{
    setEvaluation(f, lower, upper);
}

MEvaluation::MEvaluation(MExpression const& f, MExpression const& value, int style)
    : m_nStyle(style), m_pExpression(new MExpression(f)), m_pLower(listOf(value))
{
}

MEvaluation::MEvaluation(MExpression const& f, MMathList const& value, int style)
    : m_nStyle(style), m_pExpression(new MExpression(f)), m_pLower(new MMathList(value))
{
}

MEvaluation::MEvaluation(MEvaluation const& other) : CObject(), MPrintable(other)
{
    *this = other;
}

MEvaluation& MEvaluation::operator=(MEvaluation const& other)
{
    if (this == &other)
        return *this;
    resetAll();
    if (!other.isValid())
        return *this;
    m_nStyle = other.m_nStyle;
    m_pExpression = new MExpression(*other.m_pExpression);
    m_pLower = new MMathList(*other.m_pLower);
    if (other.m_pUpper)
        m_pUpper = new MMathList(*other.m_pUpper);
    return *this;
}

MEvaluation::~MEvaluation()
{
    resetAll();
}

void MEvaluation::setEvaluation(MExpression const& f, MMathList const& lower, MMathList const& upper)
{
    // Copies first: an argument may be one of this evaluation's own parts.
    auto* e = new MExpression(f);
    auto* lo = new MMathList(lower);
    auto* up = new MMathList(upper);
    resetAll();
    m_pExpression = e;
    m_pLower = lo;
    m_pUpper = up;
    m_nStyle = 2;
}

void MEvaluation::setEvaluation(MExpression const& f, MExpression const& lower,
                                MExpression const& upper)
{
    auto* e = new MExpression(f);
    MMathList* lo = listOf(lower);
    MMathList* up = listOf(upper);
    resetAll();
    m_pExpression = e;
    m_pLower = lo;
    m_pUpper = up;
    m_nStyle = 2;
}

void MEvaluation::setEvaluation(MExpression const& f, MMathList const& lower, int style)
{
    auto* e = new MExpression(f);
    auto* lo = new MMathList(lower);
    delete std::exchange(m_pExpression, e);
    delete std::exchange(m_pLower, lo);
    m_nStyle = style;
}

void MEvaluation::setEvaluation(MExpression const& f, MExpression const& lower)
{
    auto* e = new MExpression(f);
    MMathList* lo = listOf(lower);
    delete std::exchange(m_pExpression, e);
    delete std::exchange(m_pLower, lo);
}

void MEvaluation::setExpression(MExpression const& f)
{
    auto* e = new MExpression(f);
    delete std::exchange(m_pExpression, e);
}

void MEvaluation::setLowerLimit(MMathList const& lower)
{
    auto* lo = new MMathList(lower);
    delete std::exchange(m_pLower, lo);
}

void MEvaluation::setUpperLimit(MMathList const& upper)
{
    auto* up = new MMathList(upper);
    delete std::exchange(m_pUpper, up);
    m_nStyle = 2;
}

void MEvaluation::initObject()
{
    m_pExpression = nullptr;
    m_pLower = nullptr;
    m_pUpper = nullptr;
    m_nStyle = 1;
}

void MEvaluation::resetAll()
{
    delete std::exchange(m_pLower, nullptr);
    delete std::exchange(m_pUpper, nullptr);
    delete std::exchange(m_pExpression, nullptr);
    m_nStyle = 1;
}

bool MEvaluation::isCompletelyValid() const
{
    if (!isValid() || !m_pExpression->isCompletelyValid())
        return false;
    return !m_pLower->containsIllegalExpression()
        && !(m_pUpper && m_pUpper->containsIllegalExpression());
}

// ---------------------------------------------------------------------------
// Comparison and queries

bool MEvaluation::operator==(MEvaluation const& other) const
{
    if (!isValid() || !other.isValid())
        return true;
    if (!(*m_pExpression == *other.m_pExpression) || *m_pLower != *other.m_pLower)
        return false;
    if (!m_pUpper || !other.m_pUpper)
        return !m_pUpper && !other.m_pUpper;
    return *m_pUpper == *other.m_pUpper;
}

bool MEvaluation::operator!=(MEvaluation const& other) const
{
    return !(*this == other);
}

unsigned int MEvaluation::getSignature() const
{
    if (!isValid())
        return 0;
    unsigned int s = 30000u * m_pLower->getSignature() + m_pExpression->getSignature();
    if (m_pUpper)
        s += 200u * m_pUpper->getSignature();
    return s;
}

bool MEvaluation::getMaxValue(double& out)
{
    bool found = false;
    double best = 0;
    auto consider = [&](bool answered, double v) {
        if (!answered)
            return;
        best = found ? std::max(best, v) : v;
        found = true;
    };
    // Each value is read after the call that sets it: as arguments of one
    // call, the two could be taken in either order.
    double v = 0;
    if (m_pExpression) {
        bool const answered = m_pExpression->getMaxValue(v) != 0;
        consider(answered, v);
    }
    v = 0;
    if (m_pLower) {
        bool const answered = m_pLower->getMaxValue(v);
        consider(answered, v);
    }
    v = 0;
    if (m_pUpper) {
        bool const answered = m_pUpper->getMaxValue(v);
        consider(answered, v);
    }
    if (found)
        out = best;
    return found;
}

void MEvaluation::resetSizeData()
{
    if (m_pExpression)
        m_pExpression->resetSizeData();
    if (m_pLower)
        m_pLower->resetSizeData(1);
    if (m_pUpper)
        m_pUpper->resetSizeData(1);
}

bool MEvaluation::containsTerm(MTerm const& term) const
{
    return (m_pExpression && m_pExpression->containsTerm(term))
        || (m_pLower && m_pLower->containsTerm(term)) || (m_pUpper && m_pUpper->containsTerm(term));
}

bool MEvaluation::containsExpressionType(int type)
{
    return (m_pExpression && m_pExpression->containsType(type))
        || (m_pLower && m_pLower->containsExpressionType(type))
        || (m_pUpper && m_pUpper->containsExpressionType(type));
}

QList<MExpression*> MEvaluation::collectExpressions() const
{
    QList<MExpression*> list;
    if (!isValid())
        return list;
    list << m_pExpression;
    list << m_pLower->collectExpressions();
    if (m_pUpper)
        list << m_pUpper->collectExpressions();
    return list;
}

// ---------------------------------------------------------------------------
// Carrying out the evaluation bar

bool MEvaluation::parseLimit(MMathList* limit, MExpression& variable, MExpression& value)
{
    if (!limit)
        return false;
    MEquation const* equation = limit->getIfJustOneEquation();
    if (!equation || !equation->m_Left.isLoneVariable(0, 0))
        return false;
    MExpression left(equation->m_Left);
    variable = left.selectDefaultVariable(MVar('x', 1, nullptr));
    value = equation->m_Right;
    return true;
}

bool MEvaluation::canEvaluate() const
{
    if (!m_pExpression || m_nStyle != 2 || !m_pLower || !m_pUpper)
        return false;
    if (m_pLower->getIfJustOneExpression() && m_pUpper->getIfJustOneExpression())
        return true;
    MExpression v;
    MExpression a;
    return parseLimit(m_pLower, v, a) && parseLimit(m_pUpper, v, a);
}

bool MEvaluation::evaluate(MExpression& out) const
{
    if (!canEvaluate())
        return false;
    MExpression const* lower = m_pLower->getIfJustOneExpression();
    MExpression const* upper = m_pUpper->getIfJustOneExpression();
    if (lower && upper) {
        if (m_pExpression->countVars(1, 1) == 0) {
            out = MExpression(0L);
            return true;
        }
        // e and pi are numbers here: F(b) - F(a) of e^x must not replace e.
        MExpression const v = m_pExpression->firstVariableNotEOrPi();
        MExpression atUpper(*m_pExpression);
        MExpression atLower(*m_pExpression);
        if (!atUpper.substitute(v, *upper) || !atLower.substitute(v, *lower))
            return false;
        out = atUpper - atLower;
        return true;
    }
    MExpression lowerVar;
    MExpression lowerValue;
    MExpression upperVar;
    MExpression upperValue;
    parseLimit(m_pLower, lowerVar, lowerValue);
    parseLimit(m_pUpper, upperVar, upperValue);
    MExpression atUpper(*m_pExpression);
    MExpression atLower(*m_pExpression);
    if (!atUpper.substitute(upperVar, upperValue) || !atLower.substitute(lowerVar, lowerValue))
        return false;
    out = atUpper - atLower;
    return true;
}

int MEvaluation::asDecimal(double& out, char var, double value)
{
    MExpression result;
    if (!evaluate(result))
        return 0;
    return result.asDecimal(out, var, value);
}

bool MEvaluation::lowerLimitCanBeSurroundedBySimpleTeXParen() const
{
    if (!m_pLower)
        return false;
    if (MExpression const* e = m_pLower->getIfJustOneExpression())
        return e->canBeSurroundedBySimpleTexParen();
    if (MEquation const* e = m_pLower->getIfJustOneEquation())
        return e->canBeSurroundedBySimpleTexParen();
    if (MInequality const* e = m_pLower->getIfJustOneInequality())
        return e->canBeSurroundedBySimpleTexParen();
    if (MCompoundInequality const* e = m_pLower->getIfJustOneCompoundInequality())
        return e->canBeSurroundedBySimpleTexParen();
    if (MApproximation const* e = m_pLower->getIfJustOneApproximation())
        return e->canBeSurroundedBySimpleTexParen();
    return false;
}

bool MEvaluation::canBeSurroundedBySimpleTexParen() const
{
    return m_nStyle == 1 && m_pExpression && m_pExpression->canBeSurroundedBySimpleTexParen()
        && lowerLimitCanBeSurroundedBySimpleTeXParen();
}

// ---------------------------------------------------------------------------
// Text forms

CString MEvaluation::print() const
{
    if (!isValid())
        return "Invalid Evaluation";
    MExpression f(*m_pExpression);
    CString s = "eval " + f.getManualEditFormat(1, 0);
    if (m_nStyle == 1)
        return s + " at [" + m_pLower->getManualEditFormat() + "]";
    s += " from [" + m_pLower->getManualEditFormat() + "]";
    if (m_pUpper)
        s += " to [" + m_pUpper->getManualEditFormat() + "]";
    return s;
}

CString MEvaluation::getManualEditFormat() const
{
    if (isValid()) {
        MExpression const* lower = m_pLower->getIfJustOneExpression();
        MExpression const* upper = m_pUpper ? m_pUpper->getIfJustOneExpression() : nullptr;
        MExpression f(*m_pExpression);
        if (m_nStyle == 1 && lower) {
            MExpression a(*lower);
            return "eval(" + f.getManualEditFormat(0, 0) + ", " + a.getManualEditFormat(0, 0) + ")";
        }
        if (m_nStyle == 2 && lower && upper) {
            MExpression a(*lower);
            MExpression b(*upper);
            return "eval(" + f.getManualEditFormat(0, 0) + ", " + a.getManualEditFormat(0, 0) + ", "
                + b.getManualEditFormat(0, 0) + ")";
        }
    }
    return "[" + print() + "]";
}

// ---------------------------------------------------------------------------
// Archive

void MEvaluation::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << 1u;
        if (!isValid()) {
            ar << 0u;
            return;
        }
        ar << 1u << unsigned(m_nStyle);
        ar << *m_pExpression;
        ar << *m_pLower;
        ar << (m_pUpper ? 1u : 0u);
        if (m_pUpper)
            ar << *m_pUpper;
        return;
    }
    int version = 0;
    ar >> version;
    if (version > 1)
        throwLoadingFutureVersionException();
    unsigned valid = 0;
    ar >> valid;
    resetAll();
    if (valid == 0)
        return;
    m_pExpression = new MExpression();
    m_pLower = new MMathList();
    unsigned style = 1;
    ar >> style;
    m_nStyle = int(style);
    ar >> *m_pExpression;
    ar >> *m_pLower;
    unsigned upper = 0;
    ar >> upper;
    if (upper == 1) {
        m_pUpper = new MMathList();
        ar >> *m_pUpper;
    }
}
