// Node model: construction, copying, moving, destruction and the light
// clean-ups that construction applies.
#include "math/expression/MExpression.h"

#include <climits>
#include <cmath>
#include <utility>
#include <vector>

#include "foundation/CString.h"
#include "math/objects/MEquation.h"
#include "math/objects/MEvaluation.h"
#include "math/objects/MExpVector.h"
#include "math/expression/MExpressionWalk.h"
#include "math/objects/MIntegral.h"
#include "math/objects/MMatrix.h"
#include "math/objects/MSummation.h"
#include "math/objects/MVectorVar.h"

MExpression const g_ExpNum_0(0L);
MExpression const g_ExpNum_1(1L);
MExpression const g_ExpNum_2(2L);
MExpression const g_ExpNum_3(3L);
MExpression const g_ExpNum_4(4L);
MExpression const g_ExpNum_10(10L);
MExpression const g_ExpNum_Neg_1(-1L);
MExpression const g_ExpVar_i(MTerm(MNumber(1L, 1)));
MExpression const g_ExpVar_e(MTerm('e', 1));

namespace {

template <class T>
T* copyOf(T const* object)
{
    return new T(*object);
}

// Deletes the children of a node with their subtrees, without recursion:
// each node's children are taken out of its list before it is deleted.
void deleteChildrenOf(MChildList& list)
{
    MWalkStack<MExpression*> pending;
    for (int i = 0; i < list.count(); ++i) {
        if (list[i])
            pending.push_back(list[i]);
    }
    list.emptyList();
    while (!pending.empty()) {
        MExpression* e = pending.back();
        pending.pop_back();
        for (int i = 0; i < e->m_Children.count(); ++i) {
            if (e->m_Children[i])
                pending.push_back(e->m_Children[i]);
        }
        e->m_Children.emptyList();
        delete e;
    }
}

// True when the tree holds a matrix anywhere, also inside the expressions of
// its leaf objects.
bool holdsMatrix(MExpression const& root)
{
    bool found = false;
    visitExpression(root, [&found](MExpression const& e) {
        if (found)
            return false;
        switch (e.m_nType) {
        case MExpression::TypeMatrix:
            found = true;
            return false;
        case MExpression::TypeSummation:
            if (e.m_pSummation && e.m_pSummation->isValid()) {
                found = holdsMatrix(e.m_pSummation->m_pIndex->m_Left)
                        || holdsMatrix(e.m_pSummation->m_pIndex->m_Right)
                        || holdsMatrix(*e.m_pSummation->m_pUpper)
                        || holdsMatrix(*e.m_pSummation->m_pFormula);
            }
            return false;
        case MExpression::TypeEvaluation:
            if (e.m_pEvaluation && e.m_pEvaluation->m_pExpression)
                found = holdsMatrix(*e.m_pEvaluation->m_pExpression);
            return false;
        case MExpression::TypeIntegral:
            if (e.m_pIntegral) {
                found = (e.m_pIntegral->m_pIntegrand && holdsMatrix(*e.m_pIntegral->m_pIntegrand))
                        || (e.m_pIntegral->m_pVariable
                            && holdsMatrix(*e.m_pIntegral->m_pVariable));
            }
            return false;
        case MExpression::TypeVector2D:
        case MExpression::TypeVector3D: {
            MExpVectorBase const* v = e.m_nType == MExpression::TypeVector2D
                                          ? static_cast<MExpVectorBase const*>(e.m_pVector2D)
                                          : e.m_pVector3D;
            for (int k = 1; v && !found && k <= v->getDimension(); ++k) {
                if (MExpression const* c = v->getComponent(k))
                    found = holdsMatrix(*c);
            }
            return false;
        }
        default:
            return true;
        }
    });
    return found;
}

// Collects the variables of the term leaves (not of leaf objects), as the
// variable queries do.
void collectVariables(MExpression const& root, MVariableList& list)
{
    visitExpression(root, [&list](MExpression const& e) {
        if (e.m_nType == MExpression::TypeTerm) {
            if (!e.m_Term.getCoef().isZero())
                list.addNewVarsToList(e.m_Term.getVarList());
            return false;
        }
        return true;
    });
}

} // namespace

// ---------------------------------------------------------------------------
// Construction

MExpression::MExpression()
{
    m_Term = MTerm(0L);
    m_nStatus = StatusSimplified;
}

MExpression::MExpression(int n) : MExpression(static_cast<long>(n)) {}

MExpression::MExpression(long n)
{
    m_Term = MTerm(n);
    m_nStatus = StatusSimplified;
}

MExpression::MExpression(double v)
{
    m_nStatus = StatusSimplified;
    if (!std::isfinite(v)) {
        m_nType = TypeInvalid;
        return;
    }
    m_Term = MTerm(MNumber(v, 0));
}

MExpression::MExpression(MNumber const& n)
{
    m_Term = MTerm(n);
    m_nStatus = StatusUnsimplified;
}

MExpression::MExpression(MTerm const& t)
{
    m_Term = t;
    m_nStatus = StatusUnsimplified;
}

MExpression::MExpression(int type, MExpression* first, MExpression* second)
{
    m_nType = type;
    m_nStatus = StatusUnsimplified;
    if (first)
        m_Children.append(first);
    if (second)
        m_Children.append(second);
}

MExpression::MExpression(int type, MExpression* child)
{
    m_nType = type;
    m_nStatus = StatusUnsimplified;
    if (child)
        m_Children.append(child);
}

MExpression::MExpression(MMatrix const& m)
{
    m_nType = TypeMatrix;
    m_nStatus = StatusUnsimplified;
    m_pMatrix = new MMatrix(m);
}

MExpression::MExpression(MSummation const& s)
{
    m_nType = TypeSummation;
    m_nStatus = StatusUnsimplified;
    m_pSummation = new MSummation(s);
}

MExpression::MExpression(MEvaluation const& e)
{
    m_nType = TypeEvaluation;
    m_nStatus = StatusUnsimplified;
    m_pEvaluation = new MEvaluation(e);
}

MExpression::MExpression(MIntegral const& i)
{
    m_nType = TypeIntegral;
    m_nStatus = StatusUnsimplified;
    m_pIntegral = new MIntegral(i);
}

MExpression::MExpression(MVectorVar const& v)
{
    m_nType = TypeVectorVar;
    m_nStatus = StatusUnsimplified;
    m_pVectorVar = new MVectorVar(v);
}

MExpression::MExpression(MExpVector2D const& v)
{
    m_nType = TypeVector2D;
    m_nStatus = StatusUnsimplified;
    m_pVector2D = new MExpVector2D(v);
}

MExpression::MExpression(MExpVector3D const& v)
{
    m_nType = TypeVector3D;
    m_nStatus = StatusUnsimplified;
    m_pVector3D = new MExpVector3D(v);
}

MExpression::MExpression(MExpression const& other)
    : MPrintable(other),
      m_nType(other.m_nType),
      m_Term(other.m_Term),
      m_nDivisionStyle(other.m_nDivisionStyle),
      m_nMultiplicationStyle(other.m_nMultiplicationStyle),
      m_nNegativeStyle(other.m_nNegativeStyle),
      m_nImaginaryStyle(other.m_nImaginaryStyle),
      m_nAngleUnit(other.m_nAngleUnit),
      m_nStatus(other.m_nStatus),
      m_bSizeCached(other.m_bSizeCached),
      m_CachedSize(other.m_CachedSize)
{
    copyLeafFrom(other);
    appendDeepCopiesOfChildren(other, *this);
}

MExpression::MExpression(MExpression&& other) noexcept
    : MPrintable(other),
      m_nType(other.m_nType),
      m_Term(std::move(other.m_Term)),
      m_Children(std::move(other.m_Children)),
      m_nDivisionStyle(other.m_nDivisionStyle),
      m_nMultiplicationStyle(other.m_nMultiplicationStyle),
      m_nNegativeStyle(other.m_nNegativeStyle),
      m_nImaginaryStyle(other.m_nImaginaryStyle),
      m_nAngleUnit(other.m_nAngleUnit),
      m_nStatus(other.m_nStatus),
      m_bSizeCached(other.m_bSizeCached),
      m_CachedSize(other.m_CachedSize)
{
    takeLeafFrom(other);
}

MExpression& MExpression::operator=(MExpression const& other)
{
    if (this == &other)
        return *this;
    // Copy first: the source may live inside this tree.
    MExpression copy(other);
    return *this = std::move(copy);
}

MExpression& MExpression::operator=(MExpression&& other) noexcept
{
    if (this == &other)
        return *this;
    // The source may be a child of this node: take it out before deleting.
    m_Children.remove(&other);
    MChildList taken(std::move(other.m_Children));
    deleteChildrenOf(m_Children);
    resetLeafPointers();
    m_nType = other.m_nType;
    m_nStatus = other.m_nStatus;
    m_bSizeCached = other.m_bSizeCached;
    m_CachedSize = other.m_CachedSize;
    m_nDivisionStyle = other.m_nDivisionStyle;
    m_nMultiplicationStyle = other.m_nMultiplicationStyle;
    m_nNegativeStyle = other.m_nNegativeStyle;
    m_nImaginaryStyle = other.m_nImaginaryStyle;
    m_nAngleUnit = other.m_nAngleUnit;
    takeLeafFrom(other);
    m_Children = std::move(taken);
    if (m_nType == TypeTerm)
        m_Term = std::move(other.m_Term);
    return *this;
}

MExpression::~MExpression()
{
    resetLeafPointers();
    deleteChildrenOf(m_Children);
}

MExpression MExpression::invalidExp()
{
    MExpression e;
    e.m_nType = TypeInvalid;
    e.m_nStatus = StatusSimplified;
    return e;
}

char const* MExpression::typeName(int type)
{
    switch (type) {
#define MEXPRESSION_TYPE(name, code, arity, text) \
    case code: return text;
#include "math/expression/MExpressionTypes.inc"
#undef MEXPRESSION_TYPE
    default: return nullptr;
    }
}

void MExpression::copyLeafFrom(MExpression const& source)
{
    forLeafSlot(source.m_nType, [&](auto slot) {
        if (auto const* object = source.*slot)
            this->*slot = copyOf(object);
    });
}

MPrintable* MExpression::leafObject() const
{
    MPrintable* object = nullptr;
    forLeafSlot(m_nType, [&](auto slot) { object = this->*slot; });
    return object;
}

void MExpression::takeLeafFrom(MExpression& source)
{
    m_pMatrix = std::exchange(source.m_pMatrix, nullptr);
    m_pSummation = std::exchange(source.m_pSummation, nullptr);
    m_pEvaluation = std::exchange(source.m_pEvaluation, nullptr);
    m_pIntegral = std::exchange(source.m_pIntegral, nullptr);
    m_pVectorVar = std::exchange(source.m_pVectorVar, nullptr);
    m_pVector2D = std::exchange(source.m_pVector2D, nullptr);
    m_pVector3D = std::exchange(source.m_pVector3D, nullptr);
}

MExpression* MExpression::shallowCopy(MExpression const& source)
{
    auto* n = new MExpression();
    n->m_nType = source.m_nType;
    n->m_Term = source.m_Term;
    n->m_nDivisionStyle = source.m_nDivisionStyle;
    n->m_nMultiplicationStyle = source.m_nMultiplicationStyle;
    n->m_nNegativeStyle = source.m_nNegativeStyle;
    n->m_nImaginaryStyle = source.m_nImaginaryStyle;
    n->m_nAngleUnit = source.m_nAngleUnit;
    n->m_nStatus = source.m_nStatus;
    n->m_bSizeCached = source.m_bSizeCached;
    n->m_CachedSize = source.m_CachedSize;
    n->copyLeafFrom(source);
    return n;
}

// Appends deep copies of source's children to target's list, without
// recursion.
void MExpression::appendDeepCopiesOfChildren(MExpression const& source, MExpression& target)
{
    struct Step
    {
        MExpression const* from;
        MExpression* to;
    };
    MWalkStack<Step> work{{&source, &target}};
    while (!work.empty()) {
        auto [from, to] = work.back();
        work.pop_back();
        int const n = from->m_Children.count();
        to->m_Children.growTo(to->m_Children.count() + n);
        for (int i = 0; i < n; ++i) {
            MExpression const* c = from->m_Children[i];
            if (!c)
                continue;
            MExpression* copy = shallowCopy(*c);
            to->m_Children.append(copy);
            if (c->m_Children.count() > 0)
                work.emplace_back(c, copy);
        }
    }
}

// ---------------------------------------------------------------------------
// Tree operations

void MExpression::copySelf(MExpression* target) const
{
    if (!target || target == this)
        return;
    target->m_nType = m_nType;
    if (m_nType == TypeTerm)
        target->m_Term = m_Term;
    forLeafSlot(m_nType, [&](auto slot) {
        auto const* object = this->*slot;
        if (!object)
            return;
        if (target->*slot)
            *(target->*slot) = *object;
        else
            target->*slot = copyOf(object);
    });
    target->m_nStatus = m_nStatus;
    target->m_bSizeCached = m_bSizeCached;
    target->m_CachedSize = m_CachedSize;
    target->m_nDivisionStyle = m_nDivisionStyle;
    target->m_nMultiplicationStyle = m_nMultiplicationStyle;
    target->m_nNegativeStyle = m_nNegativeStyle;
    target->m_nImaginaryStyle = m_nImaginaryStyle;
    target->m_nAngleUnit = m_nAngleUnit;
    appendDeepCopiesOfChildren(*this, *target);
}

void MExpression::becomeExpression(MExpression* other)
{
    if (!other || other == this)
        return;
    // The other node is often a child of this one that the caller has not
    // detached yet; it must survive the deletion of this node's children.
    m_Children.remove(other);
    MChildList taken(std::move(other->m_Children));
    deleteChildrenOf(m_Children);
    m_nType = other->m_nType;
    if (m_nType == TypeTerm)
        m_Term = other->m_Term;
    forLeafSlot(m_nType, [&](auto slot) {
        delete (this->*slot);
        this->*slot = std::exchange(other->*slot, nullptr);
    });
    m_nStatus = other->m_nStatus;
    m_bSizeCached = other->m_bSizeCached;
    m_CachedSize = other->m_CachedSize;
    m_nDivisionStyle = other->m_nDivisionStyle;
    m_nMultiplicationStyle = other->m_nMultiplicationStyle;
    m_nNegativeStyle = other->m_nNegativeStyle;
    m_nImaginaryStyle = other->m_nImaginaryStyle;
    m_nAngleUnit = other->m_nAngleUnit;
    m_Children = std::move(taken);
}

void MExpression::inheritChildren(MExpression* other)
{
    if (!other || other == this)
        return;
    m_Children.remove(other);
    m_Children.append(other->m_Children);
    other->m_Children.emptyList();
    m_nStatus = StatusUnsimplified;
    m_bSizeCached = 0;
    delete other;
}

int MExpression::destroyTree()
{
    deleteChildrenOf(m_Children);
    m_nType = TypeInvalid;
    m_nStatus = StatusUnsimplified;
    m_bSizeCached = 0;
    return 1;
}

void MExpression::initLeafPointers()
{
    m_pMatrix = nullptr;
    m_pSummation = nullptr;
    m_pEvaluation = nullptr;
    m_pIntegral = nullptr;
    m_pVectorVar = nullptr;
    m_pVector2D = nullptr;
    m_pVector3D = nullptr;
}

void MExpression::resetLeafPointers()
{
    delete std::exchange(m_pMatrix, nullptr);
    delete std::exchange(m_pSummation, nullptr);
    delete std::exchange(m_pEvaluation, nullptr);
    delete std::exchange(m_pIntegral, nullptr);
    delete std::exchange(m_pVectorVar, nullptr);
    delete std::exchange(m_pVector2D, nullptr);
    delete std::exchange(m_pVector3D, nullptr);
}

void MExpression::setDefaultOutputOptions()
{
    m_nDivisionStyle = DivisionFraction;
    m_nMultiplicationStyle = MultiplicationDot;
    m_nNegativeStyle = NegativePlain;
    m_nImaginaryStyle = ImaginaryPlain;
    m_nAngleUnit = AngleDegrees;
}

void MExpression::resetSizeData()
{
    visitExpression(*this, [](MExpression const& node) {
        auto& e = const_cast<MExpression&>(node);
        e.m_bSizeCached = 0;
        e.m_Term.resetSizeData();
        forLeafSlot(e.m_nType, [&](auto slot) {
            if (e.*slot)
                (e.*slot)->resetSizeData();
        });
        return true;
    });
}

int MExpression::changeType(int type)
{
    if (m_nType == type)
        return 0;
    m_nType = type;
    m_nStatus = StatusUnsimplified;
    m_bSizeCached = 0;
    return 1;
}

MExpression* MExpression::getChild(int i) const
{
    return m_Children.at(i);
}

MExpression MExpression::getChild(int i)
{
    MExpression const* c = m_Children.at(i);
    return c ? MExpression(*c) : invalidExp();
}

int MExpression::size() const
{
    return foldExpression<long>(
        *this, [](MExpression const& e) { return e.m_nType != TypeTerm; },
        [](MExpression const& e, long const* values, int n) -> long {
            if (e.m_nType == TypeTerm)
                return e.m_Term.size();
            long total = n - 1;
            for (int i = 0; i < n; ++i)
                total += values[i];
            return total;
        });
}

bool MExpression::isNumber(int ignorePi, int ignoreE) const
{
    return m_nType == TypeTerm && m_Term.isNumber(ignorePi, ignoreE);
}

bool MExpression::isInteger(int& value)
{
    if (m_nType != TypeTerm || !m_Term.isNumber(0, 0) || m_Term.isImaginary())
        return false;
    MNumber c = m_Term.getCoef();
    long v = 0;
    // An integer beyond the int range has no int value to give.
    if (c.getType() != MNumber::TypeInteger || !c.asLong(v) || v < INT_MIN || v > INT_MAX)
        return false;
    value = static_cast<int>(v);
    return true;
}

bool MExpression::isValueUnsimplified(long v) const
{
    return m_nType == TypeTerm && m_Term.isValueUnsimplified(v);
}

bool MExpression::beginsWithMinus()
{
    MExpression const* e = this;
    while (e && (e->m_nType == TypeProduct || e->m_nType == TypeQuotient))
        e = e->m_Children.at(0);
    return e && e->m_nType == TypeTerm && e->m_Term.getCoef() < g_Num_0;
}

bool MExpression::hasFunction(int type, int needVariable) const
{
    bool found = false;
    visitExpression(*this, [&](MExpression const& e) {
        if (found)
            return false;
        if (e.m_nType != type)
            return true;
        if (needVariable) {
            MVariableList vars;
            collectVariables(e, vars);
            if (vars.count(1, 1) == 0)
                return false;
        }
        found = true;
        return false;
    });
    return found;
}

void MExpression::cursorySimplify()
{
    // Post-order without recursion: a node is tidied after its children.
    struct Frame
    {
        MExpression* node;
        int next;
    };
    MWalkStack<Frame> stack{{this, 0}};
    while (!stack.empty()) {
        Frame& f = stack.back();
        MExpression* e = f.node;
        if (e->m_nType != TypeInvalid && f.next < e->m_Children.count()) {
            MExpression* c = e->m_Children[f.next++];
            if (c)
                stack.push_back({c, 0});
            continue;
        }
        stack.pop_back();
        if (e->m_nType == TypeSum || e->m_nType == TypeProduct) {
            e->absorbSameOperation();
            if (e->m_Children.count() == 1 && e->m_Children[0])
                e->becomeChild(0);
        }
    }
}

void MExpression::checkForNumberDivision()
{
    if (m_nType != TypeQuotient || m_Children.count() != 2)
        return;
    MExpression const* num = m_Children[0];
    MExpression const* den = m_Children[1];
    if (!num || !den || num->m_nType != TypeTerm || den->m_nType != TypeTerm)
        return;
    if (!num->m_Term.isNumber(1, 1) || !den->m_Term.isNumber(1, 1))
        return;
    if (num->m_Term.getCoef().getType() != MNumber::TypeDecimal
        && den->m_Term.getCoef().getType() != MNumber::TypeDecimal)
        return;
    MTerm quotient;
    // A zero divisor gives the error number, which is no value either.
    if (!divideAny(num->m_Term, den->m_Term, quotient) || quotient.getCoef().isError()) {
        destroyTree();
        return;
    }
    deleteChildrenOf(m_Children);
    m_nType = TypeTerm;
    m_Term = quotient;
    setDefaultOutputOptions();
    m_nStatus = StatusUnsimplified;
    m_bSizeCached = 0;
}

// ---------------------------------------------------------------------------
// Structural pieces shared with the simplifier

int MExpression::absorbSameOperation()
{
    if (m_nType != TypeSum && m_nType != TypeProduct && m_nType != TypeComposition)
        return 0;
    bool any = false;
    for (int i = 0; i < m_Children.count(); ++i) {
        if (m_Children[i] && m_Children[i]->m_nType == m_nType) {
            any = true;
            break;
        }
    }
    if (!any)
        return 0;
    m_nStatus = StatusUnsimplified;
    bool passedMatrix = false;
    int merged = 0;
    for (int i = 0; i < m_Children.count();) {
        MExpression* c = m_Children[i];
        if (!c) {
            ++i;
            continue;
        }
        bool const withMatrix = m_nType == TypeProduct && holdsMatrix(*c);
        if (c->m_nType == m_nType && !(withMatrix && passedMatrix)) {
            int const n = c->m_Children.count();
            m_Children.replaceWithChildren(i);
            c->m_Children.emptyList();
            delete c;
            ++merged;
            i += n;
        } else {
            ++i;
        }
        if (withMatrix)
            passedMatrix = true;
    }
    return merged > 0 ? 1 : 0;
}

void MExpression::becomeChild(int i)
{
    MExpression* c = m_Children.at(i);
    if (!c)
        return;
    m_Children.remove(i);
    becomeExpression(c);
    delete c;
}

void MExpression::resetStatuses()
{
    m_nStatus = StatusUnsimplified;
    m_bSizeCached = 0;
}

void MExpression::recursiveSetStatus(int status, int alsoTerms)
{
    visitExpression(*this, [status, alsoTerms](MExpression const& node) {
        auto& e = const_cast<MExpression&>(node);
        e.m_nStatus = status;
        if (alsoTerms && e.m_nType == TypeTerm) {
            bool const simplified = status == StatusSimplified || status == StatusFactored;
            e.m_Term.setStatus(simplified ? 1 : 0);
        }
        return true;
    });
}

