// The node dispatcher of the simplifier: one recursive entry that runs the
// rules of a node's type over it, the per-type operations of the function
// and notation nodes, the logarithm clean-up, and the child matching that
// equality uses.
#include <utility>
#include <vector>

#include "helpers/problems/NumericUtils.h"
#include "math/objects/MEvaluation.h"
#include "math/objects/MExpVector.h"
#include "math/expression/MExpression.h"
#include "math/objects/MMatrix.h"
#include "math/numbers/MSimplificationOptions.h"
#include "math/numbers/MVar.h"
#include "math/simplify/MSimplifyRules.h"

namespace {

bool isVectorType(int type)
{
    return type == MExpression::TypeVector2D || type == MExpression::TypeVector3D;
}

MExpVectorBase* vectorPayload(MExpression& e)
{
    if (e.m_nType == MExpression::TypeVector2D)
        return e.m_pVector2D;
    if (e.m_nType == MExpression::TypeVector3D)
        return e.m_pVector3D;
    return nullptr;
}

// A constant leaf (no variable, e and pi not counted as constants) that is
// the given integer.
bool isLeafValue(MExpression const* e, long v)
{
    return e && e->m_nType == MExpression::TypeTerm && e->m_Term.isValueUnsimplified(v);
}

void becomeInteger(MExpression& e, long v)
{
    MExpression value(v);
    value.m_nStatus = MExpression::StatusUnsimplified;
    e.becomeExpression(&value);
}

// Every outermost simplify or factor call on a thread may make this many
// dispatcher calls in all, nested ones of either kind included, and nest
// them this deep. Ordinary expressions need a few hundred calls; a tree
// built to make the rules repeat themselves becomes invalid instead of
// holding its thread, and a deep one cannot exhaust the stack. The two
// dispatchers share the count: factoring rules simplify what they rebuild
// and simplifying rules factor it, so a cycle through both never reaches
// the outermost call again.
constexpr long kMaxSimplifyCalls = 50000;
constexpr int kMaxSimplifyNesting = 1200;
thread_local long t_simplifyCalls = 0;
thread_local int t_simplifyNesting = 0;
thread_local bool t_gaveUp = false;

} // namespace

long simplifyCallsOfLastRun()
{
    return t_simplifyCalls;
}

namespace simplify_support {

bool enterDispatcher()
{
    if (t_simplifyNesting == 0)
        t_simplifyCalls = 0;
    if (++t_simplifyCalls > kMaxSimplifyCalls || t_simplifyNesting >= kMaxSimplifyNesting) {
        t_gaveUp = true;
        return false;
    }
    ++t_simplifyNesting;
    return true;
}

void leaveDispatcher()
{
    --t_simplifyNesting;
}

bool dispatcherIdle()
{
    return t_simplifyNesting == 0;
}

bool gaveUp()
{
    return t_gaveUp;
}

void clearGaveUp()
{
    t_gaveUp = false;
}

} // namespace simplify_support

// ---------------------------------------------------------------------------
// Dispatcher

void MExpression::simplify(MSimplificationOptions* options)
{
    if (m_nStatus == StatusSimplified)
        return;
    bool const budgeted = options && options->depthBudget >= 0;
    if (budgeted && options->depthBudget == 0) {
        destroyTree();
        return;
    }
    if (!simplify_support::enterDispatcher()) {
        destroyTree();
        return;
    }
    if (budgeted)
        --options->depthBudget;

    switch (kind()) {
    case MExpressionType::Sum:
        simplifyAddition(options);
        break;
    case MExpressionType::Product:
        simplifyMultiplication(options);
        break;
    case MExpressionType::Quotient:
        simplifyDivision(options);
        break;
    case MExpressionType::Power:
        simplifyExponent(options);
        break;
    case MExpressionType::Term:
        if (m_Term.getStatus() != MTerm::StatusSimplified)
            m_Term.simplify(604);
        break;
    case MExpressionType::Abs:
        simplifyAbs(options);
        break;
    case MExpressionType::Root:
        simplifyRoot(options);
        break;
    case MExpressionType::Log:
        simplifyLog(options);
        break;
    case MExpressionType::Matrix:
        if (m_pMatrix)
            m_pMatrix->simplify(600);
        break;
    case MExpressionType::Limit:
        simplifyLimit(options);
        break;
    case MExpressionType::Composition:
        simplifyCompositionOfFunctions(options);
        break;
    case MExpressionType::Evaluation:
        simplifyEvaluation(options);
        break;
    case MExpressionType::Lagrange:
        simplifyDerivativeLagrange(options);
        break;
    case MExpressionType::Leibniz:
        simplifyDerivativeLeibniz(options);
        break;
    case MExpressionType::GreatestInt:
        simplifyGreatestInteger(options);
        break;
    case MExpressionType::Factorial:
        simplifyFactorial(options);
        break;
    case MExpressionType::Permutations:
        simplifyPermutation(options);
        break;
    case MExpressionType::Combinations:
        simplifyCombination(options);
        break;
    case MExpressionType::Vector2D:
    case MExpressionType::Vector3D:
        if (MExpVectorBase* v = vectorPayload(*this))
            v->m_Components.simplify(600);
        break;
    case MExpressionType::Norm:
        simplifyVectorNorm(options);
        break;
    case MExpressionType::Sin:
    case MExpressionType::Cos:
    case MExpressionType::Tan:
    case MExpressionType::Sec:
    case MExpressionType::Csc:
    case MExpressionType::Cot:
        simplifyTrigFunction(options);
        break;
    case MExpressionType::ArcSin:
    case MExpressionType::ArcCos:
    case MExpressionType::ArcTan:
    case MExpressionType::ArcSec:
    case MExpressionType::ArcCsc:
    case MExpressionType::ArcCot:
        simplifyInverseTrigFunction(options);
        break;
    case MExpressionType::Summation:
    case MExpressionType::Integral:
    case MExpressionType::VectorVar:
    case MExpressionType::Invalid:
        break;
    }
    simplify_support::leaveDispatcher();

    m_nStatus = StatusSimplified;
    if (budgeted)
        ++options->depthBudget;
}

void MExpression::simplifyChildren(MSimplificationOptions* options)
{
    if (m_nType == TypeInvalid)
        return;
    for (int i = 0; i < m_Children.count(); ++i) {
        MExpression* c = m_Children[i];
        if (!c)
            continue;
        c->simplify(options);
        if (c->m_nType == TypeInvalid) {
            destroyTree();
            return;
        }
    }
}

// ---------------------------------------------------------------------------
// Per-type operations of the function and notation nodes

void MExpression::simplifyAbs(MSimplificationOptions* options)
{
    if (m_nType != TypeAbs || m_Children.count() != 1 || !m_Children[0])
        return;
    if (m_Children[0]->m_nType == TypeAbs) {
        becomeChild(0);
        m_nStatus = StatusUnsimplified;
        simplifyAbs(options);
        return;
    }
    MExpression* arg = m_Children[0];
    if (arg->isNonNegative()) {
        becomeChild(0);
        m_nStatus = StatusUnsimplified;
        simplify(options);
        return;
    }
    arg->simplify(options);
    if (arg->m_nType == TypeInvalid) {
        destroyTree();
        return;
    }
    double value = 0;
    if (arg->asDecimal(value, 0, 0)) {
        if (value < 0) {
            *arg *= g_ExpNum_Neg_1;
            arg->simplify(options);
        }
        becomeChild(0);
        return;
    }
    if (arg->isNonNegative())
        becomeChild(0);
}

void MExpression::simplifyLog(MSimplificationOptions* options)
{
    simplifyChildren(options);
    if (m_nType != TypeLog)
        return;
    checkForSpecialLogs();
    if (m_nType != TypeLog)
        return;
    checkForDecimalNumbers();
    if (m_nType != TypeLog)
        return;
    evaluateLog();
}

bool MExpression::carryOutEvaluation()
{
    if (!m_pEvaluation || !m_pEvaluation->canEvaluate())
        return false;
    MExpression value;
    if (!m_pEvaluation->evaluate(value))
        return false;
    *this = std::move(value);
    setStatus(StatusUnsimplified);
    return true;
}

void MExpression::simplifyEvaluation(MSimplificationOptions* options)
{
    // One that cannot be carried out stays as written, its parts untouched.
    if (carryOutEvaluation())
        simplify(options);
}

void MExpression::simplifyLimit(MSimplificationOptions* options)
{
    simplifyChildren(options);
    if (m_nType != TypeLimit)
        return;
    if (removeAbsoluteValueInLimit() == 1 && m_Children.count() > 2 && m_Children[2])
        m_Children[2]->simplify(options);
    evaluateLimit(801, options, 0);
}

void MExpression::simplifyDerivativeLeibniz(MSimplificationOptions* options)
{
    if (m_nType != TypeLeibniz)
        return;
    simplifyChildren(options);
    if (m_nType != TypeLeibniz || m_Children.count() != 3)
        return;
    simplifyLeibnizOfLeibniz();
    if (m_nStatus == StatusUnsimplified)
        m_Children[0]->simplify(options);

    // Carry out derivatives of small integer order in one plain letter.
    MExpression const* var = m_Children[2];
    if (!var->isLoneVariable(0, 0))
        return;
    MVar v;
    MTerm t = var->m_Term;
    if (!t.getMaxPowerEx(v, 0) || v.m_pSubscript || v.m_nPower != 1)
        return;
    long order = 0;
    if (!m_Children[0]->isInteger(order) || order < 1 || order > 9)
        return;
    MExpression result(*m_Children[1]);
    for (long i = 0; i < order && result.m_nType != TypeInvalid; ++i)
        result.realDifferentiate(v.m_cLetter, 0);
    *this = std::move(result);
    // The derivative is built raw: simplify it like any rebuilt node.
    m_nStatus = StatusUnsimplified;
    simplify(options);
}

void MExpression::simplifyDerivativeLagrange(MSimplificationOptions* options)
{
    simplifyChildren(options);
}

void MExpression::simplifyCompositionOfFunctions(MSimplificationOptions* options)
{
    simplifyChildren(options);
    if (m_nType == TypeComposition)
        absorbSameOperation();
}

void MExpression::simplifyGreatestInteger(MSimplificationOptions* options)
{
    simplify_rules::reduceGreatestInteger(*this, simplify_rules::kContextSimplify, options);
}

void MExpression::simplifyFactorial(MSimplificationOptions* options)
{
    simplify_rules::reduceCountingNode(*this, &MExpression::evaluateFactorial,
                                       simplify_rules::kContextSimplify, options);
}

void MExpression::simplifyPermutation(MSimplificationOptions* options)
{
    simplify_rules::reduceCountingNode(*this, &MExpression::evaluatePermutation,
                                       simplify_rules::kContextSimplify, options);
}

void MExpression::simplifyCombination(MSimplificationOptions* options)
{
    simplify_rules::reduceCountingNode(*this, &MExpression::evaluateCombination,
                                       simplify_rules::kContextSimplify, options);
}

void MExpression::simplifyVectorNorm(MSimplificationOptions* options)
{
    if (m_nType != TypeNorm || m_Children.count() != 1 || !m_Children[0])
        return;
    if (!isVectorType(m_Children[0]->m_nType)) {
        simplifyChildren(options);
        if (m_nType != TypeNorm || !m_Children[0] || !isVectorType(m_Children[0]->m_nType))
            return;
    }
    if (evaluateVectorNorm()) {
        m_nStatus = StatusUnsimplified;
        simplify(options);
    }
}

void MExpression::simplifyTrigFunction(MSimplificationOptions* options)
{
    if (!isTrigFunction(m_nType))
        return;
    simplifyChildren(options);
    if (m_nType != TypeInvalid)
        checkForStandardAngle();
}

void MExpression::simplifyInverseTrigFunction(MSimplificationOptions* options)
{
    if (!isInverseTrigFunction())
        return;
    simplifyChildren(options);
    if (m_nType != TypeInvalid)
        checkForStandardAngleInv();
}

// ---------------------------------------------------------------------------
// Logarithms

int MExpression::checkForSpecialLogs()
{
    if (m_nType != TypeLog || m_Children.count() != 2 || !m_Children[0] || !m_Children[1])
        return 0;
    double base = 0;
    if (m_Children[0]->asDecimal(base, 0, 0) && (areEqual(base, 1.0, 4) || base <= 0)) {
        destroyTree();
        return 0;
    }
    double arg = 0;
    if (m_Children[1]->asDecimal(arg, 0, 0) && arg <= 0) {
        destroyTree();
        return 0;
    }
    if (*m_Children[1] == g_ExpNum_1) {
        becomeInteger(*this, 0);
        return 1;
    }
    return 0;
}

int MExpression::evaluateLog()
{
    if (m_nType != TypeLog || m_Children.count() != 2 || !m_Children[0] || !m_Children[1])
        return 0;
    if (*m_Children[0] == *m_Children[1]) {
        becomeInteger(*this, 1);
        return 1;
    }
    double v = 0;
    if (asDecimal(v, 0, 0) && isLong(v, 4)) {
        becomeInteger(*this, roundToLong(v));
        return 1;
    }
    MExpression exponent;
    if (m_Children[1]->isPowerOf(*m_Children[0], exponent)) {
        becomeExpression(&exponent);
        m_nStatus = StatusUnsimplified;
        return 1;
    }
    return 0;
}

int MExpression::isPowerOf(MExpression const& base, MExpression& exponent) const
{
    if (m_nType == TypeInvalid || base.m_nType == TypeInvalid)
        return 0;
    if (*this == g_ExpNum_1) {
        exponent = MExpression(0L);
        return 1;
    }
    if (*this == base) {
        exponent = MExpression(1L);
        return 1;
    }
    MExpression const* a = m_Children.at(0);
    MExpression const* b = m_Children.at(1);
    switch (m_nType) {
    case TypeTerm:
        if (base.m_nType != TypeTerm)
            return 0;
        return m_Term.isPowerOf(base.m_Term, exponent) ? 1 : 0;
    case TypeProduct: {
        if (m_Children.count() == 0)
            return 0;
        MExpression sum;
        for (int i = 0; i < m_Children.count(); ++i) {
            MExpression part;
            if (!m_Children[i] || !m_Children[i]->isPowerOf(base, part))
                return 0;
            sum = i == 0 ? part : sum + part;
        }
        sum.simplify(nullptr);
        exponent = std::move(sum);
        return 1;
    }
    case TypeQuotient: {
        MExpression top;
        MExpression bottom;
        if (!a || !b || !a->isPowerOf(base, top) || !b->isPowerOf(base, bottom))
            return 0;
        MExpression d = top - bottom;
        d.simplify(nullptr);
        exponent = std::move(d);
        return 1;
    }
    case TypePower: {
        MExpression j;
        if (!a || !b || !a->isPowerOf(base, j))
            return 0;
        MExpression p = j * *b;
        p.simplify(nullptr);
        exponent = std::move(p);
        return 1;
    }
    case TypeRoot: {
        MExpression j;
        if (!a || !b || !b->isPowerOf(base, j))
            return 0;
        exponent = j / *a;
        return 1;
    }
    default:
        return 0;
    }
}

MExpression log(MExpression const& base, MExpression const& argument)
{
    return createBinaryFunctionTree(MExpression::TypeLog, base, argument);
}

// ---------------------------------------------------------------------------
// Builders and child matching

MExpression greatestInt(MExpression const& x)
{
    return createUnaryFunctionTree(MExpression::TypeGreatestInt, x);
}

int checkChildrenMatch(MExpression const& a, MExpression const& b)
{
    int const n = a.m_Children.count();
    if (n != b.m_Children.count())
        return 0;
    std::vector<MExpression const*> rest;
    rest.reserve(n);
    for (int i = 0; i < n; ++i)
        rest.push_back(b.m_Children[i]);
    for (int i = 0; i < n; ++i) {
        MExpression const* c = a.m_Children[i];
        bool found = false;
        for (auto it = rest.begin(); it != rest.end(); ++it) {
            if (c && *it && *c == **it) {
                rest.erase(it);
                found = true;
                break;
            }
        }
        if (!found)
            return 0;
    }
    return 1;
}

int checkChildrenMatchWithSameOrder(MExpression const& a, MExpression const& b)
{
    int const n = a.m_Children.count();
    if (n != b.m_Children.count())
        return 0;
    for (int i = 0; i < n; ++i) {
        MExpression const* x = a.m_Children[i];
        MExpression const* y = b.m_Children[i];
        if (!x || !y || !(*x == *y))
            return 0;
    }
    return 1;
}

int limitsAreOfSameType(MExpression const& a, MExpression const& b)
{
    if (a.m_nType != MExpression::TypeLimit || b.m_nType != MExpression::TypeLimit)
        return 0;
    auto const side = [](MExpression const& e) {
        MExpression const* s = e.m_Children.count() >= 4 ? e.m_Children[3] : nullptr;
        if (isLeafValue(s, -1))
            return -1;
        if (isLeafValue(s, 1))
            return 1;
        return 0;
    };
    return side(a) == side(b) ? 1 : 0;
}
