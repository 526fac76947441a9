// Equality of expressions in its several senses, the duplicate-detection
// signatures, validity and a few small predicates and rewrites.
//
// Mathematical equality (operator==) compares sides that are not marked
// simplified through simplified copies of them.
#include "math/expression/MExpression.h"

#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "helpers/problems/MathTextScan.h"
#include "helpers/problems/NumericUtils.h"
#include "helpers/problems/RandomSource.h"
#include "math/objects/MEquation.h"
#include "math/objects/MEvaluation.h"
#include "math/objects/MExpVector.h"
#include "math/expression/MExpressionWalk.h"
#include "math/objects/MIntegral.h"
#include "math/numbers/MMathObject.h"
#include "output/typesetting/MMathList.h"
#include "math/objects/MMatrix.h"
#include "math/numbers/MSimplificationOptions.h"
#include "math/objects/MSummation.h"
#include "math/numbers/MVariableList.h"
#include "math/objects/MVectorVar.h"

namespace {

using Exp = MExpression;

// Both absent, or both present and equal by eq.
template <class T, class Eq>
bool leavesMatch(T const* a, T const* b, Eq eq)
{
    if (!a || !b)
        return !a && !b;
    return eq(*a, *b);
}

bool sameVectorVariable(MVectorVar const& a, MVectorVar const& b)
{
    if (!a.m_strName.IsEmpty() || !b.m_strName.IsEmpty())
        return a.m_strName == b.m_strName;
    return areSameVariable(a.m_Var, b.m_Var);
}

bool componentsEqual(MExpVectorBase const* a, MExpVectorBase const* b)
{
    return leavesMatch(a, b, [](MExpVectorBase const& x, MExpVectorBase const& y) {
        return x.m_Components == y.m_Components;
    });
}

// Equality of the leaf objects of two nodes of the same leaf type; -1 for
// other types.
int leafEqual(Exp const& a, Exp const& b)
{
    switch (a.m_nType) {
    case Exp::TypeTerm:
        return a.m_Term == b.m_Term;
    case Exp::TypeMatrix:
        return leavesMatch(a.m_pMatrix, b.m_pMatrix, [](MMatrix const& x, MMatrix const& y) { return x == y; });
    case Exp::TypeSummation:
        return leavesMatch(a.m_pSummation, b.m_pSummation,
                           [](MSummation const& x, MSummation const& y) { return x == y; });
    case Exp::TypeEvaluation:
        return leavesMatch(a.m_pEvaluation, b.m_pEvaluation,
                           [](MEvaluation const& x, MEvaluation const& y) { return x == y; });
    case Exp::TypeIntegral:
        return leavesMatch(a.m_pIntegral, b.m_pIntegral,
                           [](MIntegral const& x, MIntegral const& y) { return x == y; });
    case Exp::TypeVectorVar:
        return leavesMatch(a.m_pVectorVar, b.m_pVectorVar, sameVectorVariable);
    case Exp::TypeVector2D:
        return componentsEqual(a.m_pVector2D, b.m_pVector2D);
    case Exp::TypeVector3D:
        return componentsEqual(a.m_pVector3D, b.m_pVector3D);
    default:
        return -1;
    }
}

bool isZeroTerm(Exp const* e)
{
    return e && e->m_nType == Exp::TypeTerm && e->m_Term == g_TermNum_0;
}

// Each child of a equals a different child of b by eq, the first still
// unmatched one taken.
template <class Eq>
bool childrenMatchAnyOrder(Exp const& a, Exp const& b, Eq eq)
{
    int const n = a.m_Children.count();
    if (n != b.m_Children.count())
        return false;
    std::vector<bool> used(std::size_t(n), false);
    for (int i = 0; i < n; ++i) {
        bool found = false;
        for (int j = 0; j < n && !found; ++j) {
            if (!used[std::size_t(j)] && eq(*a.m_Children[i], *b.m_Children[j])) {
                used[std::size_t(j)] = true;
                found = true;
            }
        }
        if (!found)
            return false;
    }
    return true;
}

template <class Eq>
bool childrenMatchInOrder(Exp const& a, Exp const& b, Eq eq)
{
    int const n = a.m_Children.count();
    if (n != b.m_Children.count())
        return false;
    for (int i = 0; i < n; ++i) {
        if (!eq(*a.m_Children[i], *b.m_Children[i]))
            return false;
    }
    return true;
}

// Factors matched one to one, each first tried as the opposite of a
// remaining factor of b, then as equal; opposites counts the opposite pairs.
bool factorsMatchUpToSign(Exp const& a, Exp const& b, int& opposites)
{
    int const n = a.m_Children.count();
    if (n != b.m_Children.count())
        return false;
    opposites = 0;
    std::vector<bool> used(std::size_t(n), false);
    for (int i = 0; i < n; ++i) {
        Exp const& f = *a.m_Children[i];
        bool found = false;
        for (int j = 0; j < n && !found; ++j) {
            if (used[std::size_t(j)])
                continue;
            Exp const& g = *b.m_Children[j];
            if (f.isOppositeAnyOrder(g)) {
                ++opposites;
                found = true;
            } else if (f.equalButOrderAndSigns(g)) {
                found = true;
            }
            if (found)
                used[std::size_t(j)] = true;
        }
        if (!found)
            return false;
    }
    return true;
}

// The value k of an exponent that is a term leaf holding a real integer.
bool integerExponent(Exp const& power, long& k)
{
    Exp const* e = power.getChild(1);
    if (!e || e->m_nType != Exp::TypeTerm || !e->m_Term.isNumber(0, 0))
        return false;
    MNumber c = e->m_Term.getCoef();
    return !c.isImaginary() && c.getType() == MNumber::TypeInteger && c.asLong(k);
}

// ---------------------------------------------------------------------------
// Signatures

unsigned int typePrime(int type)
{
    static unsigned int const primes[] = {17,  19,  23,  29,  31,  37,  41,  43,  47,  53,  59,  61,
                                          67,  71,  73,  79,  83,  97,  101, 103, 107, 109, 113, 127,
                                          131, 137, 139, 149, 151, 157, 163, 167, 173, 179, 181, 191};
    // One prime for each code from 10 on; a new type needs its own.
    static_assert(std::size(primes) == Exp::kTypeCodeCount);
    if (type < 10 || type >= 10 + int(std::size(primes)))
        return 1;
    return primes[type - 10];
}

unsigned int cube(unsigned int p)
{
    return p * p * p;
}

unsigned int orderedCombination(unsigned int const* values, int n)
{
    if (n == 0)
        return 0;
    unsigned int h = values[0];
    for (int i = 1; i < n; ++i)
        h = rightRotate(int(h), 1) ^ (values[i] * unsigned(i + 1));
    return h;
}

unsigned int leafSignature(Exp const& e)
{
    switch (e.m_nType) {
    case Exp::TypeTerm:
        return e.m_Term.getSignature();
    case Exp::TypeMatrix: {
        int s = 0;
        if (e.m_pMatrix)
            e.m_pMatrix->getSignature(s);
        return unsigned(s);
    }
    case Exp::TypeSummation:
        return e.m_pSummation ? e.m_pSummation->getSignature() : 0;
    case Exp::TypeEvaluation:
        return e.m_pEvaluation ? e.m_pEvaluation->getSignature() : 0;
    case Exp::TypeIntegral:
        return e.m_pIntegral ? e.m_pIntegral->getSignature() : 0;
    case Exp::TypeVectorVar:
        return e.m_pVectorVar ? e.m_pVectorVar->getSignature() : 0;
    case Exp::TypeVector2D:
        return e.m_pVector2D ? e.m_pVector2D->getSignature() : 0;
    case Exp::TypeVector3D:
        return e.m_pVector3D ? e.m_pVector3D->getSignature() : 0;
    default:
        return 0;
    }
}

bool isLeafType(int type)
{
    return Exp::typeArity(type) == 0 && type != Exp::TypeInvalid;
}

// The signature of a tree already cleaned up by cursorySimplify; the root's
// prime is that of rootType, every other node's that of its own type. With
// orderedRoot the root's sum or product combines its children in order.
unsigned int cleanSignature(Exp const& clean, int rootType, bool orderedRoot)
{
    return foldExpression<unsigned int>(
        clean,
        [](Exp const& n) { return n.m_nType != Exp::TypeInvalid && !isLeafType(n.m_nType); },
        [&](Exp const& n, unsigned int const* values, int count) -> unsigned int {
            if (n.m_nType == Exp::TypeInvalid)
                return 0xF0F0F0F0u;
            bool const root = &n == &clean;
            unsigned int h = 0;
            if (isLeafType(n.m_nType)) {
                h = leafSignature(n);
            } else if ((n.m_nType == Exp::TypeSum || n.m_nType == Exp::TypeProduct)
                       && !(root && orderedRoot)) {
                for (int i = 0; i < count; ++i)
                    h += values[i];
            } else {
                h = orderedCombination(values, count);
            }
            return h * cube(typePrime(root ? rootType : n.m_nType));
        });
}

} // namespace

// ---------------------------------------------------------------------------
// Exact and mathematical equality

int MExpression::treeEqualExact(MExpression const& other) const
{
    if (m_nType != other.m_nType || m_nType == TypeInvalid)
        return 0;
    if (m_nType == TypeIntegral)
        return leavesMatch(m_pIntegral, other.m_pIntegral,
                           [](MIntegral const& x, MIntegral const& y) { return x.treeEqualExact(y); });
    // Mathematical equality of the limits fails where a value is undefined
    // (0^0 in a limit), so a copy compares exactly, part by part.
    if (m_nType == TypeEvaluation)
        return leavesMatch(m_pEvaluation, other.m_pEvaluation,
                           [](MEvaluation const& x, MEvaluation const& y) { return x.treeEqualExact(y); });
    int const leaf = leafEqual(*this, other);
    if (leaf >= 0)
        return leaf;
    return childrenMatchInOrder(*this, other,
                                [](Exp const& x, Exp const& y) { return x.treeEqualExact(y) != 0; });
}

namespace {

// The comparisons below call one another on the same pairs of sub-trees by
// several routes (a quotient compares its numerators as equal and as
// opposite, each of which compares theirs both ways again), which without
// a memory costs time exponential in the depth. Each pair's answer is kept
// for the length of the outermost comparison; the trees do not change
// meanwhile, and no comparison builds temporary nodes whose addresses could
// come back.
enum class Relation
{
    Equal,
    SameUpToOrder,
    SameUpToOrderAndSigns,
    Opposite,
};

struct PairKey
{
    Exp const* a;
    Exp const* b;
    Relation relation;
    bool operator==(PairKey const& o) const { return a == o.a && b == o.b && relation == o.relation; }
};

struct PairKeyHash
{
    std::size_t operator()(PairKey const& k) const
    {
        std::size_t const h = std::hash<Exp const*>()(k.a) * 31u + std::hash<Exp const*>()(k.b);
        return h * 4u + std::size_t(k.relation);
    }
};

// The answers of one outermost comparison: a short list searched in turn,
// which most comparisons never outgrow, then a hash table.
class Answers
{
public:
    int const* find(PairKey const& key) const
    {
        if (m_bHashed) {
            auto const found = m_Hashed.find(key);
            return found == m_Hashed.end() ? nullptr : &found->second;
        }
        for (int i = 0; i < m_nShort; ++i) {
            if (m_Short[i].key == key)
                return &m_Short[i].answer;
        }
        return nullptr;
    }

    void add(PairKey const& key, int answer)
    {
        if (!m_bHashed && m_nShort < kShort) {
            m_Short[m_nShort++] = {key, answer};
            return;
        }
        if (!m_bHashed) {
            for (int i = 0; i < m_nShort; ++i)
                m_Hashed.emplace(m_Short[i].key, m_Short[i].answer);
            m_bHashed = true;
        }
        m_Hashed.emplace(key, answer);
    }

private:
    struct Entry
    {
        PairKey key;
        int answer;
    };
    static constexpr int kShort = 24;
    Entry m_Short[kShort];
    int m_nShort = 0;
    bool m_bHashed = false;
    std::unordered_map<PairKey, int, PairKeyHash> m_Hashed;
};

thread_local Answers* t_answers = nullptr;

template <class Compute>
int remembered(Relation relation, Exp const& a, Exp const& b, Compute compute)
{
    // Two leaves compare at once: keeping their answer costs more than
    // finding it again.
    if (a.m_Children.count() == 0 && b.m_Children.count() == 0)
        return compute();
    bool const outermost = t_answers == nullptr;
    std::optional<Answers> answers;
    if (outermost)
        t_answers = &answers.emplace();
    struct Reset
    {
        bool active;
        ~Reset()
        {
            if (active)
                t_answers = nullptr;
        }
    } const reset{outermost};

    PairKey const key{&a, &b, relation};
    if (int const* found = t_answers->find(key))
        return *found;
    int const result = compute();
    t_answers->add(key, result);
    return result;
}

bool isMinusOneLeaf(Exp const& e)
{
    return e.m_nType == Exp::TypeTerm && e.m_Term == g_TermNum_Neg_1;
}

// x == (-1) * b, as operator== answers it for a new product of the term -1
// and a copy of b.
bool equalsNegation(Exp const& x, Exp const& b)
{
    if (x.m_nType != Exp::TypeProduct || x.m_Children.count() != 2)
        return false;
    Exp const& x0 = *x.m_Children[0];
    Exp const& x1 = *x.m_Children[1];
    if (isMinusOneLeaf(x0))
        return x1 == b;
    if (x0 == b)
        return isMinusOneLeaf(x1);
    return false;
}

// c == a - b, as operator== answers it for the sum of a copy of a and the
// product of -1 and a copy of b: the two children matched in any order, the
// first equal candidate taken.
bool equalsDifference(Exp const& c, Exp const& a, Exp const& b)
{
    if (c.m_nType != Exp::TypeSum || c.m_Children.count() != 2)
        return false;
    Exp const& c0 = *c.m_Children[0];
    Exp const& c1 = *c.m_Children[1];
    if (c0 == a)
        return equalsNegation(c1, b);
    if (equalsNegation(c0, b))
        return c1 == a;
    return false;
}

// Compares simplified copies of the sides not marked simplified. The answers
// remembered so far are keyed by node address and the copies (and every
// temporary the simplifier makes) are short-lived, so the comparison of the
// copies runs with answers of its own.
int equalThroughSimplifiedCopies(Exp const& self, Exp const& other, bool selfDone, bool otherDone)
{
    // A copy the simplifier had to give up on is invalid, and an invalid
    // tree equals nothing; it must not be simplified over and over.
    auto const simplifiedFrom = [](Exp const& side) {
        Exp copy(side);
        copy.simplify(nullptr);
        if (copy.m_nStatus != Exp::StatusSimplified)
            copy = Exp::invalidExp();
        return copy;
    };
    auto* const saved = t_answers;
    t_answers = nullptr;
    int result = 0;
    if (!selfDone && !otherDone) {
        Exp const a = simplifiedFrom(self);
        Exp const b = simplifiedFrom(other);
        result = a.m_nType != Exp::TypeInvalid && b.m_nType != Exp::TypeInvalid && a == b;
    } else if (!selfDone) {
        Exp const a = simplifiedFrom(self);
        result = a.m_nType != Exp::TypeInvalid && a == other;
    } else {
        Exp const b = simplifiedFrom(other);
        result = b.m_nType != Exp::TypeInvalid && self == b;
    }
    t_answers = saved;
    return result;
}

int equalUncached(Exp const& self, Exp const& other)
{
    int const type = self.m_nType;
    if (type == Exp::TypeTerm && other.m_nType == Exp::TypeTerm)
        return self.m_Term == other.m_Term;
    if (self.treeEqualExact(other))
        return 1;

    if (type == Exp::TypePower && other.m_nType == Exp::TypePower && self.countVars(1, 1) == 0
        && other.countVars(1, 1) == 0) {
        double a = 0;
        double b = 0;
        if (self.asDecimal(a, 0, 0) && other.asDecimal(b, 0, 0))
            return areEqual(a, b, 4);
        return 0;
    }

    bool const selfDone = self.m_nStatus == Exp::StatusSimplified;
    bool const otherDone = other.m_nStatus == Exp::StatusSimplified;
    if (!selfDone || !otherDone)
        return equalThroughSimplifiedCopies(self, other, selfDone, otherDone);

    int const n = self.m_Children.count();
    if (type == Exp::TypeLagrange && other.m_nType == Exp::TypeLagrange && n >= 2
        && other.m_Children.count() >= 2) {
        if (!(*self.m_Children[0] == *other.m_Children[0])
            || !(*self.m_Children[1] == *other.m_Children[1]))
            return 0;
        if (n == 3 && other.m_Children.count() == 3)
            return *self.m_Children[2] == *other.m_Children[2];
        return 1;
    }

    if (n != other.m_Children.count() || type == Exp::TypeInvalid
        || other.m_nType == Exp::TypeInvalid || type != other.m_nType || type < Exp::TypeSum
        || type > Exp::TypeNorm)
        return 0;

    auto const eq = [](Exp const& x, Exp const& y) { return x == y; };
    switch (type) {
    case Exp::TypeSum:
    case Exp::TypeProduct:
        return childrenMatchAnyOrder(self, other, eq);
    case Exp::TypeTerm:
    case Exp::TypeMatrix:
    case Exp::TypeSummation:
    case Exp::TypeEvaluation:
    case Exp::TypeIntegral:
    case Exp::TypeVectorVar:
    case Exp::TypeVector2D:
    case Exp::TypeVector3D:
        return leafEqual(self, other);
    case Exp::TypeLimit:
        if (self.getLimitType() != other.getLimitType() || n < 3)
            return 0;
        for (int i = 0; i < 3; ++i) {
            if (!(*self.m_Children[i] == *other.m_Children[i]))
                return 0;
        }
        return 1;
    case Exp::TypeCombinations:
        // C(n, k) = C(n, n - k).
        if (n != 2 || !(*self.m_Children[0] == *other.m_Children[0]))
            return 0;
        return *self.m_Children[1] == *other.m_Children[1]
            || equalsDifference(*self.m_Children[1], *other.m_Children[0], *other.m_Children[1]);
    default:
        return childrenMatchInOrder(self, other, eq);
    }
}

int sameUpToOrderUncached(Exp const& self, Exp const& other)
{
    int const type = self.m_nType;
    if (type != other.m_nType)
        return 0;
    if (self.treeEqualExact(other))
        return 1;
    auto const same = [](Exp const& x, Exp const& y) { return x.equalButDifferentOrder(y) != 0; };
    if (type == Exp::TypeSum || type == Exp::TypeProduct)
        return childrenMatchAnyOrder(self, other, same);
    if (type == Exp::TypeInvalid)
        return 0;
    int const leaf = leafEqual(self, other);
    if (leaf >= 0)
        return leaf;
    return childrenMatchInOrder(self, other, same);
}

int sameUpToOrderAndSignsUncached(Exp const& self, Exp const& other)
{
    if (self.m_nType != other.m_nType)
        return 0;
    if (self.equalButDifferentOrder(other))
        return 1;
    int const n = self.m_Children.count();
    int const m = other.m_Children.count();
    switch (self.m_nType) {
    case Exp::TypePower: {
        long k = 0;
        if (n < 2 || m < 2 || !integerExponent(self, k) || k <= 0)
            return 0;
        Exp const& base = *self.m_Children[0];
        if (!self.m_Children[1]->equalButOrderAndSigns(*other.m_Children[1]))
            return 0;
        if (base.equalButOrderAndSigns(*other.m_Children[0]))
            return 1;
        return k % 2 == 0 ? base.isOppositeAnyOrder(*other.m_Children[0]) : 0;
    }
    case Exp::TypeQuotient:
        if (n < 2 || m < 2)
            return 0;
        if (self.m_Children[0]->equalButOrderAndSigns(*other.m_Children[0])
            && self.m_Children[1]->equalButOrderAndSigns(*other.m_Children[1]))
            return 1;
        return self.m_Children[0]->isOppositeAnyOrder(*other.m_Children[0])
            && self.m_Children[1]->isOppositeAnyOrder(*other.m_Children[1]);
    case Exp::TypeSum:
        return childrenMatchAnyOrder(self, other, [](Exp const& x, Exp const& y) {
            return x.equalButOrderAndSigns(y) != 0;
        });
    case Exp::TypeProduct: {
        int opposites = 0;
        return factorsMatchUpToSign(self, other, opposites) && opposites % 2 == 0;
    }
    default:
        return 0;
    }
}

int oppositeUncached(Exp const& self, Exp const& other)
{
    if (self.m_nType != other.m_nType)
        return 0;
    int const n = self.m_Children.count();
    int const m = other.m_Children.count();
    switch (self.m_nType) {
    case Exp::TypePower: {
        long k = 0;
        if (n < 2 || m < 2 || !integerExponent(self, k) || k < 1 || k % 2 == 0
            || !self.m_Children[1]->equalButOrderAndSigns(*other.m_Children[1]))
            return 0;
        return self.m_Children[0]->isOppositeAnyOrder(*other.m_Children[0]);
    }
    case Exp::TypeTerm:
        return self.m_Term == -other.m_Term;
    case Exp::TypeQuotient:
        if (n < 2 || m < 2)
            return 0;
        if (self.m_Children[0]->isOppositeAnyOrder(*other.m_Children[0]))
            return self.m_Children[1]->equalButOrderAndSigns(*other.m_Children[1]);
        if (self.m_Children[1]->isOppositeAnyOrder(*other.m_Children[1]))
            return self.m_Children[0]->equalButOrderAndSigns(*other.m_Children[0]);
        return 0;
    case Exp::TypeProduct: {
        int opposites = 0;
        return n > 0 && factorsMatchUpToSign(self, other, opposites) && opposites % 2 == 1;
    }
    case Exp::TypeSum:
        return childrenMatchAnyOrder(self, other, [](Exp const& x, Exp const& y) {
            return x.isOppositeAnyOrder(y) != 0;
        });
    default:
        return 0;
    }
}

} // namespace

int MExpression::operator==(MExpression const& other) const
{
    return remembered(Relation::Equal, *this, other, [&] { return equalUncached(*this, other); });
}

int MExpression::equalButDifferentOrder(MExpression const& other) const
{
    return remembered(Relation::SameUpToOrder, *this, other,
                      [&] { return sameUpToOrderUncached(*this, other); });
}

int MExpression::equalButOrderAndSigns(MExpression const& other) const
{
    return remembered(Relation::SameUpToOrderAndSigns, *this, other,
                      [&] { return sameUpToOrderAndSignsUncached(*this, other); });
}

int MExpression::isOppositeAnyOrder(MExpression const& other) const
{
    return remembered(Relation::Opposite, *this, other, [&] { return oppositeUncached(*this, other); });
}

int MExpression::equalButMissingPlusZero(MExpression const& other) const
{
    if (!other.containsTerm(g_TermNum_0))
        return equalButOrderAndSigns(other);

    if (other.m_nType == TypeSum) {
        MExpression copy(other);
        bool changed = false;
        for (int i = 0; copy.m_Children.count() >= 2 && i < copy.m_Children.count();) {
            if (isZeroTerm(copy.m_Children[i])) {
                copy.m_Children.deleteAt(i);
                changed = true;
            } else {
                ++i;
            }
        }
        if (copy.m_Children.count() == 1) {
            copy.becomeChild(0);
            changed = true;
        }
        // A sum whose zeros lie deeper is compared child by child below;
        // comparing it again unchanged would never end.
        if (changed)
            return equalButMissingPlusZero(copy);
    }

    if (m_nType != other.m_nType || m_nType == TypeInvalid || other.m_nType == TypeInvalid)
        return 0;
    if (m_Children.count() == 0 && other.m_Children.count() == 0)
        return equalButOrderAndSigns(other);
    return childrenMatchInOrder(*this, other, [](Exp const& x, Exp const& y) {
        return x.equalButMissingPlusZero(y) != 0;
    });
}

int areFunctionallyEquivalent(MExpression a, MExpression b)
{
    // Expressions that no sample point evaluates were never compared, so
    // they are not taken as equivalent.
    int compared = 0;
    for (int i = 0; i < 10; ++i) {
        double const x = i < 5 ? getRandom(-10000, 10000, 0) / 100.0 : double(getRandom(-20, 20, 0));
        double va = 0;
        double vb = 0;
        if (!a.evaluateAt(x, va, 0) || !b.evaluateAt(x, vb, 0))
            continue;
        if (!areWithinThreshold(va, vb, 1e-6))
            return 0;
        ++compared;
    }
    return compared > 0 ? 1 : 0;
}

// ---------------------------------------------------------------------------
// Signatures

unsigned int MExpression::getSignature() const
{
    if (m_nType == TypeInvalid)
        return 0xF0F0F0F0u;
    MExpression copy(*this);
    copy.cursorySimplify();
    return cleanSignature(copy, m_nType, false);
}

unsigned int MExpression::getSignatureOrderMatters() const
{
    if (m_nType == TypeInvalid)
        return 0xF0F0F0F0u;
    MExpression copy(*this);
    copy.cursorySimplify();
    return cleanSignature(copy, m_nType, true);
}

unsigned int MExpression::getEvalSignature() const
{
    int const vars = countVars(1, 1);
    if (vars > 1)
        return 0;
    char const var = vars == 1 ? getVar() : 0;
    static double const points[] = {-75.98, 20.93, -28.51, 36.14, 3, -8, -6, 9};
    MExpression const copy(*this);
    unsigned int h = 0;
    bool first = true;
    for (double x : points) {
        double value = 0;
        int const v = copy.asDecimal(value, var, x) ? roundToInt(value * 1000) : -100;
        if (first)
            h = unsigned(v);
        else
            h = (h << (v >= 0 ? 1 : 2)) ^ unsigned(v);
        first = false;
    }
    return h;
}

int MExpression::countVars(int ignoreE, int ignorePi) const
{
    MVariableList list;
    helpCountVarsFast(list);
    return list.count(ignoreE, ignorePi);
}

// ---------------------------------------------------------------------------
// Quotient factor lists

void MExpression::extractFactorsFromQuotient(MChildList& num, MChildList& den)
{
    for (int side = 0; side < 2 && side < m_Children.count(); ++side) {
        MChildList& list = side == 0 ? num : den;
        MExpression* part = m_Children[side];
        if (part && part->m_nType == TypeProduct) {
            list.append(part->m_Children);
            part->m_Children.emptyList();
            delete part;
        } else if (part) {
            list.append(part);
        }
    }
    m_Children.emptyList();
}

void MExpression::reconstructQuotientFromFactors(MChildList& num, MChildList& den)
{
    if (num.count() == 0 && den.count() == 0) {
        *this = MExpression(1L);
        return;
    }
    if (den.count() > 0 || num.count() == 0) {
        MExpression* top = num.constructProduct();
        MExpression* bottom = den.constructProduct();
        num.emptyList();
        den.emptyList();
        m_Children.emptyList();
        m_nType = TypeQuotient;
        m_Children.append(top);
        m_Children.append(bottom);
        m_nStatus = StatusUnsimplified;
        m_bSizeCached = 0;
        return;
    }
    if (num.count() == 1) {
        MExpression* factor = num[0];
        num.emptyList();
        m_Children.emptyList();
        becomeExpression(factor);
        delete factor;
        return;
    }
    m_Children.emptyList();
    m_Children.append(num);
    num.emptyList();
    m_nType = TypeProduct;
    m_nStatus = StatusUnsimplified;
    m_bSizeCached = 0;
}

// ---------------------------------------------------------------------------
// Validity and small predicates

int MExpression::isCompletelyValid() const
{
    bool valid = true;
    visitExpression(*this, [&valid](Exp const& n) {
        if (!valid)
            return false;
        switch (n.m_nType) {
        case TypeInvalid:
            valid = false;
            return false;
        case TypeTerm:
            return false;
        case TypeMatrix:
            valid = n.m_pMatrix && n.m_pMatrix->isCompletelyValid();
            return false;
        case TypeSummation:
            valid = n.m_pSummation && n.m_pSummation->isCompletelyValid();
            return false;
        case TypeEvaluation:
            valid = n.m_pEvaluation && n.m_pEvaluation->isCompletelyValid();
            return false;
        case TypeIntegral:
            valid = n.m_pIntegral && n.m_pIntegral->isCompletelyValid();
            return false;
        case TypeVectorVar:
            valid = n.m_pVectorVar && n.m_pVectorVar->isCompletelyValid();
            return false;
        case TypeVector2D:
            valid = n.m_pVector2D && n.m_pVector2D->m_Components.isCompletelyValid();
            return false;
        case TypeVector3D:
            valid = n.m_pVector3D && n.m_pVector3D->m_Components.isCompletelyValid();
            return false;
        default:
            return true;
        }
    });
    return valid ? 1 : 0;
}

int MExpression::containsTerm(MTerm const& term) const
{
    bool found = false;
    visitExpression(*this, [&](Exp const& n) {
        if (found)
            return false;
        switch (n.m_nType) {
        case TypeTerm:
            found = n.m_Term == term;
            return false;
        case TypeMatrix:
            found = n.m_pMatrix && n.m_pMatrix->containsTerm(term);
            return false;
        case TypeSummation:
            found = n.m_pSummation && n.m_pSummation->containsTerm(term);
            return false;
        case TypeEvaluation:
            found = n.m_pEvaluation && n.m_pEvaluation->containsTerm(term);
            return false;
        case TypeIntegral:
            found = n.m_pIntegral && n.m_pIntegral->containsTerm(term, 0);
            return false;
        case TypeVector2D:
            found = n.m_pVector2D && n.m_pVector2D->m_Components.containsTerm(term);
            return false;
        case TypeVector3D:
            found = n.m_pVector3D && n.m_pVector3D->m_Components.containsTerm(term);
            return false;
        default:
            return true;
        }
    });
    return found ? 1 : 0;
}

int MExpression::isLeafNode() const
{
    return isLeafType(m_nType) ? 1 : 0;
}

int MExpression::allChildrenAreTerms()
{
    for (int i = 0; i < m_Children.count(); ++i) {
        if (!m_Children[i] || m_Children[i]->m_nType != TypeTerm)
            return 0;
    }
    return 1;
}

int MExpression::isValue(long n)
{
    if (m_nType == TypeTerm && m_Term.isValueUnsimplified(n))
        return 1;
    if (m_nStatus == StatusSimplified)
        return 0;
    MExpression copy(*this);
    copy.changeFractionsToDivision();
    MSimplificationOptions options;
    copy.simplify(&options);
    copy.checkForNumberDivision();
    copy.writeWithExponents(&options);
    return copy.m_nType == TypeTerm && copy.m_Term.isValueUnsimplified(n) ? 1 : 0;
}

int MExpression::isConsideredANegativeExponent()
{
    MExpression const* e = this;
    while ((e->m_nType == TypeSum || e->m_nType == TypeProduct || e->m_nType == TypeQuotient)
           && e->getChild(0))
        e = e->getChild(0);
    if (e->m_nType != TypeTerm)
        return 0;
    return e->m_Term.getCoef() < MNumber(0L, 0) ? 1 : 0;
}

void MExpression::changeSignNextTerm()
{
    MExpression* e = this;
    while (e->m_nType != TypeTerm) {
        MExpression* first = e->m_Children.at(0);
        if (!first)
            return;
        e = first;
    }
    e->m_Term.changeSign();
    e->m_nStatus = StatusUnsimplified;
    e->m_bSizeCached = 0;
}

// ---------------------------------------------------------------------------
// Leaf objects and relations: equality, signatures and validity

bool MMatrix::operator==(MMatrix const& other) const
{
    if (m_nRows != other.m_nRows || m_nColumns != other.m_nColumns
        || (m_bDeterminant != 0) != (other.m_bDeterminant != 0))
        return false;
    for (int r = 1; r <= m_nRows; ++r) {
        for (int c = 1; c <= m_nColumns; ++c) {
            MExpression const* a = getAt(r, c);
            MExpression const* b = other.getAt(r, c);
            if (!a || !b || !(*a == *b))
                return false;
        }
    }
    return true;
}

void MMatrix::getSignature(int& out) const
{
    if (!isValid()) {
        out = 0;
        return;
    }
    unsigned int s = unsigned(m_nRows) + unsigned(m_nColumns) + (m_bDeterminant ? 1u : 0u);
    for (int r = 1; r <= m_nRows; ++r) {
        for (int c = 1; c <= m_nColumns; ++c)
            s += getAt(r, c)->getSignature();
    }
    out = int(s);
}

bool MMatrix::containsTerm(MTerm const& term) const
{
    if (!isValid())
        return false;
    for (int r = 1; r <= m_nRows; ++r) {
        for (int c = 1; c <= m_nColumns; ++c) {
            if (getAt(r, c)->containsTerm(term))
                return true;
        }
    }
    return false;
}

bool MMatrix::containsExpressionType(int type)
{
    if (!isValid())
        return false;
    for (int r = 1; r <= m_nRows; ++r) {
        for (int c = 1; c <= m_nColumns; ++c) {
            if (getAt(r, c)->containsType(type))
                return true;
        }
    }
    return false;
}

bool MMatrix::isCompletelyValid() const
{
    if (!isValid())
        return false;
    for (int r = 1; r <= m_nRows; ++r) {
        for (int c = 1; c <= m_nColumns; ++c) {
            if (!getAt(r, c)->isCompletelyValid())
                return false;
        }
    }
    return true;
}

bool MSummation::operator==(MSummation const& other) const
{
    if (!isValid() || !other.isValid())
        return true;
    return *m_pIndex == *other.m_pIndex && *m_pUpper == *other.m_pUpper
        && *m_pFormula == *other.m_pFormula;
}

bool MSummation::operator!=(MSummation const& other) const
{
    if (!isValid() || !other.isValid())
        return false;
    return !(*this == other);
}

unsigned int MSummation::getSignature() const
{
    if (!isValid())
        return 0;
    return 30000u * m_pIndex->getSignature() + 200u * m_pUpper->getSignature()
        + m_pFormula->getSignature();
}

bool MSummation::isCompletelyValid() const
{
    return isValid() && !m_pIndex->containsIllegalExpression() && m_pUpper->isCompletelyValid()
        && m_pFormula->isCompletelyValid();
}

bool MSummation::containsTerm(MTerm const& term) const
{
    return (m_pFormula && m_pFormula->containsTerm(term))
        || (m_pIndex
            && (m_pIndex->m_Left.containsTerm(term) || m_pIndex->m_Right.containsTerm(term)))
        || (m_pUpper && m_pUpper->containsTerm(term));
}

bool MSummation::containsExpressionType(int type)
{
    return (m_pFormula && m_pFormula->containsType(type))
        || (m_pIndex && m_pIndex->containsType(type))
        || (m_pUpper && m_pUpper->containsType(type));
}

// Limits are math lists: equal when absent in both or present in both and
// equal; exactly equal only as single expressions that are equal trees.
namespace {

bool limitsEqual(MMathList const* a, MMathList const* b)
{
    if (!a || !b)
        return !a && !b;
    return *a == *b;
}

bool limitsEqualExact(MMathList const* a, MMathList const* b)
{
    if (!a || !b)
        return !a && !b;
    MExpression const* x = a->getIfJustOneExpression();
    MExpression const* y = b->getIfJustOneExpression();
    return x && y && x->treeEqualExact(*y);
}

// Evaluation limits: single expressions as equal trees; anything else (an
// equation "x = 1") by the math list's own equality.
bool evaluationLimitsEqualExact(MMathList const* a, MMathList const* b)
{
    if (!a || !b)
        return !a && !b;
    MExpression const* x = a->getIfJustOneExpression();
    MExpression const* y = b->getIfJustOneExpression();
    if (x && y)
        return x->treeEqualExact(*y);
    return !x && !y && *a == *b;
}

} // namespace

bool MIntegral::operator==(MIntegral const& other) const
{
    if (!isValid() || !other.isValid())
        return false;
    return *m_pIntegrand == *other.m_pIntegrand && *m_pVariable == *other.m_pVariable
        && limitsEqual(m_pLower, other.m_pLower) && limitsEqual(m_pUpper, other.m_pUpper);
}

bool MIntegral::treeEqualExact(MIntegral const& other) const
{
    if (!isValid() || !other.isValid())
        return false;
    return m_pIntegrand->treeEqualExact(*other.m_pIntegrand)
        && m_pVariable->treeEqualExact(*other.m_pVariable)
        && limitsEqualExact(m_pLower, other.m_pLower) && limitsEqualExact(m_pUpper, other.m_pUpper);
}

bool MEvaluation::treeEqualExact(MEvaluation const& other) const
{
    if (!isValid() || !other.isValid())
        return !isValid() && !other.isValid();
    return m_nStyle == other.m_nStyle && m_pExpression->treeEqualExact(*other.m_pExpression)
        && evaluationLimitsEqualExact(m_pLower, other.m_pLower)
        && evaluationLimitsEqualExact(m_pUpper, other.m_pUpper);
}

unsigned int MIntegral::getSignature() const
{
    unsigned int s = 0;
    if (m_pIntegrand)
        s += 10000u * m_pIntegrand->getSignature();
    if (m_pVariable)
        s += 100u * m_pVariable->getSignature();
    if (m_pLower)
        s += 10u * m_pLower->getSignature();
    if (m_pUpper)
        s += m_pUpper->getSignature();
    return s;
}

bool MIntegral::isCompletelyValid() const
{
    return isValid() && m_pIntegrand->isCompletelyValid() && m_pVariable->isCompletelyValid()
        && !(m_pLower && m_pLower->containsIllegalExpression())
        && !(m_pUpper && m_pUpper->containsIllegalExpression());
}

bool MIntegral::containsTerm(MTerm const& term, int withVariable) const
{
    return (m_pIntegrand && m_pIntegrand->containsTerm(term))
        || (m_pLower && m_pLower->containsTerm(term)) || (m_pUpper && m_pUpper->containsTerm(term))
        || (withVariable && m_pVariable && m_pVariable->containsTerm(term));
}

bool MIntegral::containsExpressionType(int type)
{
    return (m_pIntegrand && m_pIntegrand->containsType(type))
        || (m_pVariable && m_pVariable->containsType(type))
        || (m_pLower && m_pLower->containsExpressionType(type))
        || (m_pUpper && m_pUpper->containsExpressionType(type));
}

unsigned int MVectorVar::getSignature() const
{
    if (!m_strName.IsEmpty())
        return unsigned(getStringSignature(m_strName)) * 1001u;
    unsigned int s = unsigned(int(static_cast<signed char>(m_Var.m_cLetter))) * 100013u;
    if (m_Var.m_pSubscript)
        s -= 9u * m_Var.m_pSubscript->getSignature();
    return s;
}

bool MVectorVar::isCompletelyValid() const
{
    if (!m_strName.IsEmpty())
        return true;
    return static_cast<signed char>(m_Var.m_cLetter) > 0 && m_Var.m_nPower == 1;
}

bool MVectorVar::containsExpressionType(int type) const
{
    return m_Var.containsExpressionType(type);
}

unsigned int MExpVectorBase::getSignature() const
{
    int a = 0;
    int b = 0;
    int c = 0;
    m_Components.getSignature(a, b, c);
    return unsigned(a) * unsigned(m_nDimension) - 17u * unsigned(b) + 37u * unsigned(c);
}

bool MExpVectorBase::containsExpressionType(int type)
{
    return m_Components.containsExpressionType(type);
}

bool MBinaryRelation::containsIllegalExpression() const
{
    return !m_Left.isCompletelyValid() || !m_Right.isCompletelyValid();
}

bool MBinaryRelation::containsType(int type)
{
    return m_Left.containsType(type) || m_Right.containsType(type);
}

bool MEquation::operator==(MEquation const& other) const
{
    return m_Left == other.m_Left && m_Right == other.m_Right;
}

unsigned int MEquation::getSignature() const
{
    int a = int(m_Left.getSignature());
    int b = int(m_Right.getSignature());
    if (a > b)
        std::swap(a, b);
    return unsigned(a) * 97u + unsigned(b);
}
