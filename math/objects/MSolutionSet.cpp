#include "math/objects/MSolutionSet.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "foundation/CArchive.h"
#include "foundation/MException.h"

namespace {

char const kDefaultNoSolution[] = "No solution.";
char const kNotSolved[] = "Not solved.";

} // namespace

MSolutionSet::MSolutionSet() : m_NoSolutionText(kDefaultNoSolution) {}

MSolutionSet::MSolutionSet(MSolutionSet const& other)
    : MPrintable(other),
      m_bSizeValid(other.m_bSizeValid),
      m_Size(other.m_Size),
      m_nSizeFontKey(other.m_nSizeFontKey),
      m_nMeaning(other.m_nMeaning),
      m_bMultiplicities(other.m_bMultiplicities),
      m_NoSolutionText(other.m_NoSolutionText)
{
    copyList(other, &m_pFirst);
}

MSolutionSet& MSolutionSet::operator=(MSolutionSet const& other)
{
    if (this == &other)
        return *this;
    destroyList();
    copyList(other, &m_pFirst);
    m_nMeaning = other.m_nMeaning;
    m_bMultiplicities = other.m_bMultiplicities;
    m_NoSolutionText = other.m_NoSolutionText;
    return *this;
}

MSolutionSet::~MSolutionSet()
{
    destroyList();
}

void MSolutionSet::copyList(MSolutionSet const& from, MSolutionNode** link)
{
    // Copy into a separate chain first: from may share nodes with *link's
    // tail when a set copies itself.
    MSolutionNode* head = nullptr;
    MSolutionNode** tail = &head;
    for (MSolutionNode* n = from.m_pFirst; n; n = n->m_pNext) {
        *tail = new MSolutionNode(n->m_Expression, n->m_nMultiplicity);
        tail = &(*tail)->m_pNext;
    }
    *link = head;
    if (from.m_pFirst) {
        m_bSizeValid = from.m_bSizeValid;
        m_Size = from.m_Size;
        m_nSizeFontKey = from.m_nSizeFontKey;
        m_bMultiplicities = from.m_bMultiplicities;
        m_NoSolutionText = from.m_NoSolutionText;
    }
}

void MSolutionSet::destroyList()
{
    MSolutionNode* n = m_pFirst;
    while (n) {
        MSolutionNode* next = n->m_pNext;
        delete n;
        n = next;
    }
    m_pFirst = nullptr;
    m_pCursor = nullptr;
    sizeChanged();
}

// --- cursor -----------------------------------------------------------------

int MSolutionSet::first()
{
    m_pCursor = m_pFirst;
    return m_pCursor != nullptr;
}

int MSolutionSet::next()
{
    if (!m_pCursor)
        return 0;
    m_pCursor = m_pCursor->m_pNext;
    return m_pCursor != nullptr;
}

int MSolutionSet::last()
{
    m_pCursor = m_pFirst;
    while (m_pCursor && m_pCursor->m_pNext)
        m_pCursor = m_pCursor->m_pNext;
    return m_pCursor != nullptr;
}

int MSolutionSet::find(MExpression const& x)
{
    m_pCursor = findNode(x);
    return m_pCursor != nullptr;
}

int MSolutionSet::remove()
{
    if (!m_pCursor)
        return 0;
    MSolutionNode** link = &m_pFirst;
    while (*link && *link != m_pCursor)
        link = &(*link)->m_pNext;
    if (!*link) {
        m_pCursor = nullptr;
        return 0;
    }
    MSolutionNode* gone = *link;
    *link = gone->m_pNext;
    m_pCursor = gone->m_pNext;
    delete gone;
    sizeChanged();
    return 1;
}

// --- reading ----------------------------------------------------------------

MSolutionNode* MSolutionSet::nodeAt(int n) const
{
    if (n < 0)
        return nullptr;
    MSolutionNode* node = m_pFirst;
    while (node && n-- > 0)
        node = node->m_pNext;
    return node;
}

MSolutionNode* MSolutionSet::findNode(MExpression const& x) const
{
    for (MSolutionNode* n = m_pFirst; n; n = n->m_pNext) {
        if (n->m_Expression == x)
            return n;
    }
    return nullptr;
}

int MSolutionSet::count() const
{
    int c = 0;
    for (MSolutionNode* n = m_pFirst; n; n = n->m_pNext)
        ++c;
    return c;
}

int MSolutionSet::getNumber(int n, MExpression& out) const
{
    MSolutionNode* node = nodeAt(n);
    if (!node)
        return 0;
    out = node->m_Expression;
    return 1;
}

int MSolutionSet::getNumber(int n, MExpression& out, int& multiplicity) const
{
    MSolutionNode* node = nodeAt(n);
    if (!node)
        return 0;
    out = node->m_Expression;
    multiplicity = node->m_nMultiplicity;
    return 1;
}

int MSolutionSet::getMultiplicityOfNumber(MExpression const& x, int& multiplicity) const
{
    MSolutionNode* node = findNode(x);
    if (!node)
        return 0;
    multiplicity = node->m_nMultiplicity;
    return 1;
}

bool MSolutionSet::isNoSolution() const
{
    return m_nMeaning == Listed && !m_pFirst && !isNotSolved();
}

bool MSolutionSet::isNotSolved() const
{
    return m_nMeaning == Listed && !m_pFirst && m_NoSolutionText == kNotSolved;
}

void MSolutionSet::markNotSolved()
{
    resetAll();
    m_NoSolutionText = kNotSolved;
}

bool MSolutionSet::isSolution(MExpression const& x) const
{
    switch (m_nMeaning) {
    case Listed:
        return findNode(x) != nullptr;
    case AllReals:
        return true;
    case AllRealsExcept:
        return findNode(x) == nullptr;
    default:
        return false;
    }
}

// --- changing ---------------------------------------------------------------

int MSolutionSet::addSolution(MExpression const& x, int multiplicity)
{
    switch (m_nMeaning) {
    case Listed:
        if (MSolutionNode* n = findNode(x)) {
            if (m_bMultiplicities)
                n->m_nMultiplicity += multiplicity;
            return 0;
        }
        append(x, multiplicity);
        return 3;
    case AllReals:
        return 1;
    case AllRealsExcept:
        if (find(x))
            remove();
        if (!m_pFirst)
            setMeaning(AllReals);
        return 2;
    default:
        return 0;
    }
}

int MSolutionSet::removeSolution(MExpression const& x)
{
    switch (m_nMeaning) {
    case Listed:
        if (!find(x))
            return 0;
        remove();
        return 1;
    case AllRealsExcept:
        if (!findNode(x))
            append(x, 1);
        return 1;
    case AllReals:
        append(x, 1);
        m_nMeaning = AllRealsExcept;
        sizeChanged();
        return 1;
    default:
        return 0;
    }
}

void MSolutionSet::append(MExpression const& x, int multiplicity)
{
    MSolutionNode** link = &m_pFirst;
    while (*link)
        link = &(*link)->m_pNext;
    *link = new MSolutionNode(x, m_bMultiplicities ? multiplicity : -1);
    sizeChanged();
}

int MSolutionSet::removeNumber(int n)
{
    MSolutionNode* node = nodeAt(n);
    if (!node)
        return 0;
    m_pCursor = node;
    return remove();
}

int MSolutionSet::setMeaning(int meaning)
{
    if (meaning != Listed && meaning != AllRealsExcept && meaning != AllReals)
        return 0;
    if (meaning == AllReals)
        destroyList();
    m_nMeaning = meaning;
    sizeChanged();
    return 1;
}

int MSolutionSet::useMultiplicities(int on)
{
    if (m_nMeaning != Listed || m_pFirst)
        return 0;
    m_bMultiplicities = on ? 1 : 0;
    return 1;
}

void MSolutionSet::resetAll()
{
    destroyList();
    m_nMeaning = Listed;
    // A set reused after a failed solve starts over as an empty answer.
    if (m_NoSolutionText == kNotSolved)
        m_NoSolutionText = kDefaultNoSolution;
}

// --- set algebra ------------------------------------------------------------

MSolutionSet MSolutionSet::operator+(MSolutionSet const& other) const
{
    MSolutionSet r;
    r.m_bMultiplicities = (m_bMultiplicities && other.m_bMultiplicities) ? 1 : 0;
    if (m_nMeaning == AllReals || other.m_nMeaning == AllReals) {
        r.m_nMeaning = AllReals;
        return r;
    }
    MSolutionSet const* a = this;
    MSolutionSet const* b = &other;
    if (b->m_nMeaning == AllRealsExcept && a->m_nMeaning != AllRealsExcept)
        std::swap(a, b);
    if (a->m_nMeaning == AllRealsExcept) {
        r = *a;
        for (MSolutionNode* n = a->m_pFirst; n; n = n->m_pNext) {
            bool const inB = b->findNode(n->m_Expression) != nullptr;
            if ((b->m_nMeaning == Listed && inB) || (b->m_nMeaning == AllRealsExcept && !inB))
                r.addSolution(n->m_Expression, n->m_nMultiplicity);
        }
        return r;
    }
    if (a->m_nMeaning == Listed && b->m_nMeaning == Listed) {
        r = *a;
        for (MSolutionNode* n = b->m_pFirst; n; n = n->m_pNext)
            r.addSolution(n->m_Expression, n->m_nMultiplicity);
    }
    return r;
}

MSolutionSet MSolutionSet::operator-(MSolutionSet const& b) const
{
    MSolutionSet r;
    r.m_bMultiplicities = (m_bMultiplicities && b.m_bMultiplicities) ? 1 : 0;
    switch (b.m_nMeaning) {
    case Listed:
        r = *this;
        for (MSolutionNode* n = b.m_pFirst; n; n = n->m_pNext) {
            MExpression const& x = n->m_Expression;
            if ((r.m_nMeaning == Listed && r.findNode(x)) || r.m_nMeaning == AllReals
                || (r.m_nMeaning == AllRealsExcept && !r.findNode(x)))
                r.removeSolution(x);
        }
        break;
    case AllRealsExcept:
        for (MSolutionNode* n = b.m_pFirst; n; n = n->m_pNext) {
            MExpression const& x = n->m_Expression;
            MSolutionNode* inA = findNode(x);
            bool const belongs = (m_nMeaning == Listed && inA) || m_nMeaning == AllReals
                                 || (m_nMeaning == AllRealsExcept && !inA);
            if (!belongs)
                continue;
            int m = 1;
            if (r.m_bMultiplicities && m_nMeaning == Listed && inA)
                m = inA->m_nMultiplicity;
            r.addSolution(x, m);
        }
        break;
    default:
        break;
    }
    return r;
}

MSolutionSet& MSolutionSet::operator+=(MSolutionSet const& b)
{
    MSolutionSet r = *this + b;
    destroyList();
    copyList(r, &m_pFirst);
    m_nMeaning = r.m_nMeaning;
    m_bMultiplicities = r.m_bMultiplicities;
    m_NoSolutionText = r.m_NoSolutionText;
    sizeChanged();
    return *this;
}

MSolutionSet& MSolutionSet::operator-=(MSolutionSet const& b)
{
    MSolutionSet r = *this - b;
    destroyList();
    copyList(r, &m_pFirst);
    m_nMeaning = r.m_nMeaning;
    m_bMultiplicities = r.m_bMultiplicities;
    m_NoSolutionText = r.m_NoSolutionText;
    sizeChanged();
    return *this;
}

MSolutionSet intersect(MSolutionSet const& a, MSolutionSet const& b)
{
    return a - (a - b);
}

// --- filters and queries ----------------------------------------------------

namespace {

// Walks the positions; a dropped entry makes the same position be tested again.
void purgeWhere(MSolutionSet& set, std::function<bool(MExpression&)> const& drop)
{
    if (set.getMeaning() != MSolutionSet::Listed)
        return;
    int i = 0;
    MExpression e;
    while (set.getNumber(i, e)) {
        if (drop(e))
            set.removeSolution(e);
        else
            ++i;
    }
}

} // namespace

void MSolutionSet::purgeNonRationalSolutions()
{
    purgeWhere(*this, [](MExpression& e) { return !e.isRational(1); });
}

void MSolutionSet::purgeImaginarySolutions()
{
    purgeWhere(*this, [](MExpression& e) { return e.isImaginary() != 0; });
}

void MSolutionSet::purgeRealSolutions()
{
    purgeWhere(*this, [](MExpression& e) { return e.isImaginary() == 0; });
}

bool MSolutionSet::containsAllIntegers() const
{
    for (MSolutionNode* n = m_pFirst; n; n = n->m_pNext) {
        if (!n->m_Expression.isInteger())
            return false;
    }
    return true;
}

bool MSolutionSet::containsIllegalExpression() const
{
    for (MSolutionNode* n = m_pFirst; n; n = n->m_pNext) {
        if (!n->m_Expression.isCompletelyValid())
            return true;
    }
    return false;
}

bool MSolutionSet::containsExpressionType(int type)
{
    for (MSolutionNode* n = m_pFirst; n; n = n->m_pNext) {
        if (n->m_Expression.containsType(type))
            return true;
    }
    return false;
}

int MSolutionSet::getMaxValue(double& out)
{
    if (!m_pFirst)
        return 0;
    double best = 0.0;
    bool any = false;
    for (MSolutionNode* n = m_pFirst; n; n = n->m_pNext) {
        double v = 0.0;
        if (!n->m_Expression.getMaxValue(v))
            return 0;
        if (!any || v > best)
            best = v;
        any = true;
    }
    out = best;
    return 1;
}

void MSolutionSet::simplifyAll(int mode, MSimplificationOptions* options)
{
    for (MSolutionNode* n = m_pFirst; n; n = n->m_pNext)
        n->m_Expression.simplifyExpression(mode, options, 0);
    sizeChanged();
}

// --- hashing and equality ---------------------------------------------------

unsigned int MSolutionSet::getBasicSignature() const
{
    if (!m_pFirst)
        return 99u;
    std::vector<int> values;
    for (MSolutionNode* n = m_pFirst; n; n = n->m_pNext) {
        unsigned v = n->m_Expression.getSignature();
        if (m_bMultiplicities)
            v += unsigned(n->m_nMultiplicity);
        values.push_back(int(v));
    }
    std::sort(values.begin(), values.end(), std::greater<int>());
    unsigned h = 0;
    for (int v : values)
        h = h * 3u + unsigned(v);
    return h;
}

unsigned int MSolutionSet::getSignature() const
{
    switch (m_nMeaning) {
    case AllReals:
        return 314159u;
    case Listed:
        return isNotSolved() ? 271828u : getBasicSignature();
    case AllRealsExcept:
        return 0u - 3u * getBasicSignature();
    default:
        return 0u;
    }
}

bool MSolutionSet::operator==(MSolutionSet const& other) const
{
    if (m_nMeaning != other.m_nMeaning || count() != other.count()
        || isNotSolved() != other.isNotSolved())
        return false;
    std::vector<MSolutionNode const*> pool;
    for (MSolutionNode* n = other.m_pFirst; n; n = n->m_pNext)
        pool.push_back(n);
    for (MSolutionNode* n = m_pFirst; n; n = n->m_pNext) {
        auto it = std::find_if(pool.begin(), pool.end(), [n](MSolutionNode const* o) {
            return o->m_Expression == n->m_Expression;
        });
        if (it == pool.end() || (*it)->m_nMultiplicity != n->m_nMultiplicity)
            return false;
        pool.erase(it);
    }
    return true;
}

// --- archive ----------------------------------------------------------------

CArchive& operator<<(CArchive& ar, MSolutionSet& s)
{
    ar << 2u;
    ar << s.m_nMeaning;
    ar << unsigned(s.m_bMultiplicities);
    ar << s.m_NoSolutionText;
    ar << unsigned(s.count());
    for (MSolutionNode* n = s.m_pFirst; n; n = n->m_pNext) {
        ar << n->m_Expression;
        ar << n->m_nMultiplicity;
    }
    return ar;
}

CArchive& operator>>(CArchive& ar, MSolutionSet& s)
{
    int version = 0;
    ar >> version;
    if (version > 2)
        throwLoadingFutureVersionException();
    s.destroyList();
    int meaning = MSolutionSet::Listed;
    ar >> meaning;
    s.m_nMeaning = meaning;
    if (version >= 2) {
        int on = 0;
        ar >> on;
        s.m_bMultiplicities = on;
        ar >> s.m_NoSolutionText;
    } else {
        s.m_bMultiplicities = 0;
        s.m_NoSolutionText = kDefaultNoSolution;
    }
    int n = 0;
    ar >> n;
    for (int i = 0; i < n; ++i) {
        MExpression e;
        ar >> e;
        int multiplicity = 1;
        if (version >= 2)
            ar >> multiplicity;
        s.append(e, multiplicity);
    }
    return ar;
}
