// Archive form of expression trees and the output-option words that travel
// with every node.
//
// A node record: 50, version 3, the five option words, type, status, the
// child count for the types that store it, then the term, the leaf object or
// the child records. Older files have no marker and no version: they begin
// with three option words (the third may pack the negative- and imaginary-
// number styles as neg * 1000 + imag) and carry no angle unit.
#include <algorithm>
#include <utility>
#include <vector>

#include "foundation/CArchive.h"
#include "foundation/CString.h"
#include "foundation/MException.h"
#include "math/objects/MEvaluation.h"
#include "math/objects/MExpVector.h"
#include "math/expression/MExpression.h"
#include "math/expression/MExpressionWalk.h"
#include "math/objects/MIntegral.h"
#include "math/objects/MMatrix.h"
#include "math/objects/MSummation.h"
#include "math/objects/MVectorVar.h"

namespace {

using T = MExpression;

constexpr unsigned kMarker = 50;
constexpr unsigned kVersion = 3;
// The smallest node record: three option words, type and status.
constexpr unsigned kMinNodeBytes = 20;

// Nesting of the node being read or written on this thread, counted through
// the expressions inside leaf objects too.
thread_local int t_loadDepth = 0;
thread_local int t_storeDepth = 0;

bool storesCount(int type)
{
    return T::typeArity(type) == T::kCountedChildren;
}

// The number of children a type's record holds without a count; 0 for types
// without children and for unknown codes.
int impliedCount(int type)
{
    return std::max(T::typeArity(type), 0);
}

// The fewest children a stored-count type needs before code may read its
// fixed children: a limit its variable, value and function, a Lagrange
// derivative its order and function, a composition two functions.
int fewestStoredChildren(int type)
{
    switch (type) {
    case T::TypeLimit:
        return 3;
    case T::TypeLagrange:
    case T::TypeComposition:
        return 2;
    default:
        return 0;
    }
}

bool isLeafObjectType(int type)
{
    return T::holdsLeafObject(type);
}

// Whether the node's children fit what its record can hold.
bool childrenFitRecord(MExpression const& e)
{
    if (e.m_nType == T::TypeTerm || isLeafObjectType(e.m_nType) || storesCount(e.m_nType))
        return true;
    return e.m_Children.count() == impliedCount(e.m_nType);
}

// Runs a leaf object's record with the nesting depth of its node, so that
// the expressions inside count on from there.
template <class Object>
void serializeLeaf(CArchive& ar, Object*& object, int depth)
{
    if (!object)
        object = new Object();
    int const saved = t_storeDepth;
    t_storeDepth = depth;
    try {
        object->Serialize(ar);
    } catch (...) {
        t_storeDepth = saved;
        throw;
    }
    t_storeDepth = saved;
}

void writeLeaf(CArchive& ar, MExpression& e, int depth)
{
    MExpression::forLeafSlot(e.m_nType, [&](auto slot) { serializeLeaf(ar, e.*slot, depth); });
}

template <class Object>
void readInto(CArchive& ar, Object*& object)
{
    if (!object)
        object = new Object();
    object->Serialize(ar);
}

void readLeaf(CArchive& ar, MExpression& e)
{
    MExpression::forLeafSlot(e.m_nType, [&](auto slot) { readInto(ar, e.*slot); });
}

struct LoadDepthGuard
{
    LoadDepthGuard()
    {
        if (++t_loadDepth > T::kMaxNestingDepth) {
            --t_loadDepth;
            throw MArchiveCorrupt();
        }
    }
    ~LoadDepthGuard() { --t_loadDepth; }
    LoadDepthGuard(LoadDepthGuard const&) = delete;
    LoadDepthGuard& operator=(LoadDepthGuard const&) = delete;
};

} // namespace

// ---------------------------------------------------------------------------
// Archive

CArchive& operator<<(CArchive& ar, MExpression& root)
{
    // Pre-order without recursion; a node whose children do not fit its
    // record is written as an invalid node so that the record stays readable.
    std::vector<std::pair<MExpression*, int>> stack{{&root, t_storeDepth + 1}};
    while (!stack.empty()) {
        auto [e, depth] = stack.back();
        stack.pop_back();
        if (depth > T::kMaxNestingDepth)
            throw MArchiveException(CString("An expression is nested too deeply to be saved"));
        bool const fits = childrenFitRecord(*e);
        int const type = fits ? e->m_nType : T::TypeInvalid;
        ar << kMarker << kVersion;
        ar << e->m_nDivisionStyle << e->m_nMultiplicationStyle << e->m_nNegativeStyle
           << e->m_nImaginaryStyle << e->m_nAngleUnit;
        ar << type << e->m_nStatus;
        if (!fits)
            continue;
        if (storesCount(type))
            ar << static_cast<unsigned>(e->m_Children.count());
        if (type == T::TypeTerm) {
            ar << e->m_Term;
            continue;
        }
        if (isLeafObjectType(type)) {
            writeLeaf(ar, *e, depth);
            continue;
        }
        if (!storesCount(type) && impliedCount(type) == 0)
            continue;
        for (int i = e->m_Children.count() - 1; i >= 0; --i)
            stack.emplace_back(e->m_Children[i], depth + 1);
    }
    return ar;
}

static void readNode(CArchive& ar, MExpression& e);

CArchive& operator>>(CArchive& ar, MExpression& e)
{
    // Only the outermost read cleans up: a record that breaks off midway
    // leaves an invalid expression, never a half-read tree.
    if (t_loadDepth > 0) {
        readNode(ar, e);
        return ar;
    }
    try {
        readNode(ar, e);
    } catch (...) {
        e.destroyTree();
        throw;
    }
    return ar;
}

static void readNode(CArchive& ar, MExpression& e)
{
    LoadDepthGuard guard;
    e.destroyTree();
    unsigned first = 0;
    ar >> first;
    if (first == kMarker) {
        unsigned version = 0;
        ar >> version;
        if (version > kVersion)
            throwLoadingFutureVersionException();
        ar >> e.m_nDivisionStyle >> e.m_nMultiplicationStyle >> e.m_nNegativeStyle
            >> e.m_nImaginaryStyle >> e.m_nAngleUnit;
    } else {
        unsigned third = 0;
        e.m_nDivisionStyle = static_cast<int>(first);
        ar >> e.m_nMultiplicationStyle >> third;
        if (third > 1000) {
            e.m_nNegativeStyle = static_cast<int>(third / 1000);
            e.m_nImaginaryStyle = static_cast<int>(third % 1000);
        } else {
            e.m_nNegativeStyle = static_cast<int>(third);
        }
    }
    // Missing bytes read as zeros, but a node without its type and status
    // is not a node: the record broke off.
    ar.checkAvailable(1, 8);
    int type = 0;
    ar >> type >> e.m_nStatus;
    e.m_nType = type;

    int count = impliedCount(type);
    if (storesCount(type)) {
        unsigned stored = 0;
        ar >> stored;
        ar.checkAvailable(stored, kMinNodeBytes);
        count = static_cast<int>(stored);
    }
    if (type == T::TypeTerm) {
        ar >> e.m_Term;
        return;
    }
    if (isLeafObjectType(type)) {
        readLeaf(ar, e);
        return;
    }
    e.m_Children.growTo(count);
    for (int i = 0; i < count; ++i) {
        // Owned by the tree before it is read, so a failed read leaks nothing.
        auto* child = new MExpression();
        e.m_Children.append(child);
        ar >> *child;
    }
    if (count < fewestStoredChildren(type))
        e.destroyTree();
}

// ---------------------------------------------------------------------------
// Output options

void MExpression::setOutputOption(int option, int thisNodeOnly)
{
    int MExpression::*word = nullptr;
    if (option >= 101 && option <= 103)
        word = &MExpression::m_nDivisionStyle;
    else if (option >= 201 && option <= 203)
        word = &MExpression::m_nMultiplicationStyle;
    else if (option >= 301 && option <= 302)
        word = &MExpression::m_nNegativeStyle;
    else if (option >= 401 && option <= 402)
        word = &MExpression::m_nImaginaryStyle;
    else if (option >= 90 && option <= 91)
        word = &MExpression::m_nAngleUnit;
    if (!word)
        return;
    std::vector<MExpression*> stack{this};
    while (!stack.empty()) {
        MExpression* n = stack.back();
        stack.pop_back();
        n->*word = option;
        if (n->m_nType == TypeMatrix) {
            if (n->m_pMatrix)
                n->m_pMatrix->setOutputOption(option);
            continue;
        }
        if (thisNodeOnly)
            break;
        for (int i = n->m_Children.count() - 1; i >= 0; --i) {
            if (n->m_Children[i])
                stack.push_back(n->m_Children[i]);
        }
    }
}

int MExpression::getChildType()
{
    int const n = m_Children.count();
    if (n == 0)
        return 0;
    for (int i = 0; i < n; ++i) {
        MExpression const* c = m_Children[i];
        if (c && c->m_nType != TypeTerm)
            return c->m_nType;
    }
    return TypeTerm;
}

int MExpression::getGrandchildType()
{
    for (int i = 0; i < m_Children.count(); ++i) {
        MExpression* c = m_Children[i];
        if (c && c->m_nType != TypeTerm)
            return c->getChildType();
    }
    return 0;
}
