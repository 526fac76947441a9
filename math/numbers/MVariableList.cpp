#include "math/numbers/MVariableList.h"

#include <climits>

#include "foundation/CArchive.h"
#include "foundation/CString.h"
#include "foundation/MException.h"
#include "math/numbers/MMathObject.h"
#include "math/simplify/MSimplificationModes.h"

namespace {

constexpr int kListMarker = -100;
constexpr int kRecordVersion = 2;

// Powers are added without a range test in normal use; this keeps a sum
// that could not be a real power from wrapping round to a small one.
long addPowers(long a, long b)
{
    long s;
    if (__builtin_add_overflow(a, b, &s))
        return a > 0 ? LONG_MAX : LONG_MIN;
    return s;
}

bool isPlainE(MVar const& v)
{
    return v.m_cLetter == 'e' && !v.m_pSubscript;
}

bool isPlainPi(MVar const& v)
{
    return v.m_cLetter == 1 && !v.m_pSubscript;
}

} // namespace

MVariableList::MVariableList(MVariableList const& other)
    : m_nCapacity(other.m_nCount), m_nCount(other.m_nCount), m_bSimplified(other.m_bSimplified)
{
    if (m_nCapacity > 0) {
        m_pVars = new MVar[m_nCapacity];
        for (int i = 0; i < m_nCount; ++i)
            m_pVars[i] = other.m_pVars[i];
    }
}

MVariableList::MVariableList(MVariableList&& other) noexcept
    : m_nCapacity(other.m_nCapacity), m_nCount(other.m_nCount), m_pVars(other.m_pVars),
      m_bSimplified(other.m_bSimplified)
{
    other.m_nCapacity = 0;
    other.m_nCount = 0;
    other.m_pVars = nullptr;
}

MVariableList& MVariableList::operator=(MVariableList const& other)
{
    if (this == &other)
        return *this;
    growTo(other.m_nCount);
    m_nCount = other.m_nCount;
    m_bSimplified = other.m_bSimplified;
    for (int i = 0; i < m_nCount; ++i)
        m_pVars[i] = other.m_pVars[i];
    return *this;
}

MVariableList& MVariableList::operator=(MVariableList&& other) noexcept
{
    if (this == &other)
        return *this;
    delete[] m_pVars;
    m_nCapacity = other.m_nCapacity;
    m_nCount = other.m_nCount;
    m_pVars = other.m_pVars;
    m_bSimplified = other.m_bSimplified;
    other.m_nCapacity = 0;
    other.m_nCount = 0;
    other.m_pVars = nullptr;
    return *this;
}

MVariableList::~MVariableList()
{
    delete[] m_pVars;
}

void MVariableList::grow(int n)
{
    if (n <= 0)
        return;
    MVar* vars = new MVar[m_nCapacity + n];
    for (int i = 0; i < m_nCapacity; ++i)
        vars[i] = m_pVars[i];
    delete[] m_pVars;
    m_pVars = vars;
    m_nCapacity += n;
}

void MVariableList::growTo(int n)
{
    if (m_nCapacity < n)
        grow(n - m_nCapacity);
}

void MVariableList::emptyList()
{
    m_nCount = 0;
    m_bSimplified = 1;
}

void MVariableList::append(MVar const& v)
{
    if (m_nCount == m_nCapacity)
        grow(1);
    m_pVars[m_nCount] = v;
    ++m_nCount;
    m_bSimplified = 0;
}

MVar MVariableList::operator[](int i) const
{
    if (i < 0 || i >= m_nCount)
        return MVar();
    return m_pVars[i];
}

void MVariableList::removeAt(int i)
{
    for (int k = i; k + 1 < m_nCount; ++k)
        m_pVars[k] = m_pVars[k + 1];
    --m_nCount;
}

MVariableList MVariableList::simplifiedCopy() const
{
    MVariableList copy(*this);
    copy.simplify(SIMINIMIZE);
    return copy;
}

void MVariableList::simplify(int mode)
{
    if (m_bSimplified)
        return;
    for (int i = 0; i < m_nCount; ++i)
        m_pVars[i].simplify(mode);
    for (int j = 0; j + 1 < m_nCount; ++j) {
        if (m_pVars[j].m_nPower == 0)
            continue;
        for (int k = j + 1; k < m_nCount; ++k) {
            if (m_pVars[k].m_nPower != 0 && areSameVariable(m_pVars[j], m_pVars[k])) {
                m_pVars[j].m_nPower = addPowers(m_pVars[j].m_nPower, m_pVars[k].m_nPower);
                m_pVars[k].m_nPower = 0;
            }
        }
    }
    int kept = 0;
    for (int i = 0; i < m_nCount; ++i) {
        if (m_pVars[i].m_nPower == 0)
            continue;
        if (kept != i)
            m_pVars[kept] = m_pVars[i];
        ++kept;
    }
    m_nCount = kept;
    m_bSimplified = 1;
}

int MVariableList::count(int ignoreE, int ignorePi) const
{
    int n = 0;
    for (int i = 0; i < m_nCount; ++i) {
        if (ignoreE && isPlainE(m_pVars[i]))
            continue;
        if (ignorePi && isPlainPi(m_pVars[i]))
            continue;
        ++n;
    }
    return n;
}

long MVariableList::getPower(MVar& v)
{
    simplify(SIMINIMIZE);
    long p = 0;
    for (int i = 0; i < m_nCount; ++i) {
        if (areSameVariable(m_pVars[i], v)) {
            p = m_pVars[i].m_nPower;
            break;
        }
    }
    v.m_nPower = p;
    return p;
}

bool MVariableList::setPower(MVar& v)
{
    simplify(SIMINIMIZE);
    for (int i = 0; i < m_nCount; ++i) {
        if (areSameVariable(m_pVars[i], v)) {
            if (v.m_nPower == 0)
                removeAt(i);
            else
                m_pVars[i].m_nPower = v.m_nPower;
            return true;
        }
    }
    if (v.m_nPower == 0)
        return false;
    append(v);
    return true;
}

bool MVariableList::setPower(char c, long p)
{
    MVar v(c, p, nullptr);
    return setPower(v);
}

MVariableList MVariableList::operator*(MVariableList const& other) const
{
    MVariableList r;
    r.growTo(m_nCount + other.m_nCount);
    for (int i = 0; i < m_nCount; ++i)
        r.append(m_pVars[i]);
    for (int i = 0; i < other.m_nCount; ++i)
        r.append(other.m_pVars[i]);
    r.simplify(SIMINIMIZE);
    return r;
}

MVariableList& MVariableList::operator*=(MVariableList const& other)
{
    if (m_nCount == 1 && other.m_nCount == 1 && areSameVariable(m_pVars[0], other.m_pVars[0])) {
        m_pVars[0].m_nPower = addPowers(m_pVars[0].m_nPower, other.m_pVars[0].m_nPower);
        if (m_pVars[0].m_nPower == 0)
            m_nCount = 0;
        m_bSimplified = 1;
        return *this;
    }
    // Copy first: other may be this list.
    MVariableList const added(other);
    growTo(m_nCount + added.m_nCount);
    for (int i = 0; i < added.m_nCount; ++i)
        append(added.m_pVars[i]);
    m_bSimplified = 0;
    simplify(SIMINIMIZE);
    return *this;
}

namespace {

bool equalSimplified(MVariableList const& a, MVariableList const& b)
{
    int const n = a.count(0, 0);
    if (n != b.count(0, 0))
        return false;
    for (int i = 0; i < n; ++i) {
        MVar const v = a[i];
        bool found = false;
        for (int k = 0; k < n; ++k) {
            MVar const w = b[k];
            if (areSameVariable(v, w)) {
                if (v.m_nPower != w.m_nPower)
                    return false;
                found = true;
                break;
            }
        }
        if (!found)
            return false;
    }
    return true;
}

} // namespace

bool MVariableList::operator==(MVariableList const& other) const
{
    if (m_bSimplified && other.m_bSimplified)
        return equalSimplified(*this, other);
    MVariableList const a = m_bSimplified ? *this : simplifiedCopy();
    MVariableList const b = other.m_bSimplified ? other : other.simplifiedCopy();
    return equalSimplified(a, b);
}

long MVariableList::getDegree(int ignoreE) const
{
    long d = 0;
    for (int i = 0; i < m_nCount; ++i) {
        if (ignoreE && isPlainE(m_pVars[i]))
            continue;
        d = addPowers(d, m_pVars[i].m_nPower);
    }
    return d;
}

MVar MVariableList::getMaxPower(int ignoreE) const
{
    int best = -1;
    for (int i = 0; i < m_nCount; ++i) {
        if (ignoreE && isPlainE(m_pVars[i]))
            continue;
        if (m_pVars[i].m_nPower > 0 && (best < 0 || m_pVars[i].m_nPower > m_pVars[best].m_nPower))
            best = i;
    }
    return best < 0 ? MVar() : m_pVars[best];
}

bool MVariableList::getRoot(int n, MVariableList& out) const
{
    MVariableList const s = simplifiedCopy();
    out.emptyList();
    if (n <= 0)
        return false;
    for (int i = 0; i < s.m_nCount; ++i) {
        if (s.m_pVars[i].m_nPower % n != 0)
            return false;
        MVar v(s.m_pVars[i]);
        v.m_nPower /= n;
        out.append(v);
    }
    return true;
}

bool MVariableList::canReduceRoot(int n)
{
    simplify(SIMINIMIZE);
    for (int i = 0; i < m_nCount; ++i) {
        if (m_pVars[i].m_nPower >= n)
            return true;
    }
    return false;
}

MVariableList MVariableList::computeFalseConjugate(int n) const
{
    MVariableList r = simplifiedCopy();
    if (n <= 0)
        return r;
    for (int i = 0; i < r.m_nCount; ++i)
        r.m_pVars[i].m_nPower = n - (r.m_pVars[i].m_nPower % n);
    r.m_bSimplified = 0;
    r.simplify(SIMINIMIZE);
    return r;
}

bool MVariableList::isNonNegative() const
{
    for (int i = 0; i < m_nCount; ++i) {
        if (m_pVars[i].m_nPower % 2 != 0)
            return false;
    }
    return true;
}

bool MVariableList::isOneVar(char c, long p) const
{
    return m_nCount == 1 && m_pVars[0].m_cLetter == c && m_pVars[0].m_nPower == p;
}

bool MVariableList::deleteVar(char c)
{
    bool removed = false;
    for (int i = 0; i < m_nCount;) {
        if (m_pVars[i].m_cLetter == c && !m_pVars[i].m_pSubscript) {
            removeAt(i);
            removed = true;
        } else {
            ++i;
        }
    }
    return removed;
}

bool MVariableList::hasVarUnsimplified(char c) const
{
    for (int i = 0; i < m_nCount; ++i) {
        if (m_pVars[i].m_cLetter == c && !m_pVars[i].m_pSubscript)
            return true;
    }
    return false;
}

bool MVariableList::hasVarUnsimplified(MVar const& v) const
{
    int index;
    return hasVarUnsimplified(v, index);
}

bool MVariableList::hasVarUnsimplified(MVar const& v, int& index) const
{
    for (int i = 0; i < m_nCount; ++i) {
        if (areSameVariable(m_pVars[i], v)) {
            index = i;
            return true;
        }
    }
    index = m_nCount;
    return false;
}

bool MVariableList::hasVariableWithSubscript() const
{
    for (int i = 0; i < m_nCount; ++i) {
        if (m_pVars[i].m_pSubscript)
            return true;
    }
    return false;
}

void MVariableList::addNewVarsToList(MVariableList const& other)
{
    MVariableList const added(other);
    for (int i = 0; i < added.m_nCount; ++i) {
        MVar const& v = added.m_pVars[i];
        int index;
        if (hasVarUnsimplified(v, index)) {
            if (v.m_nPower > m_pVars[index].m_nPower)
                m_pVars[index].m_nPower = v.m_nPower;
        } else {
            append(v);
        }
    }
}

void MVariableList::substituteIntoSubscripts(char letter, MExpression const& value, int dropUnit)
{
    for (int i = 0; i < m_nCount; ++i)
        m_pVars[i].substitute(letter, value, dropUnit);
    m_bSimplified = 0;
}

QList<MExpression*> MVariableList::collectExpressions() const
{
    QList<MExpression*> list;
    for (int i = 0; i < m_nCount; ++i) {
        if (m_pVars[i].m_pSubscript)
            list << m_pVars[i].m_pSubscript->collectExpressions();
    }
    return list;
}

bool MVariableList::containsExpressionType(int type) const
{
    for (int i = 0; i < m_nCount; ++i) {
        if (m_pVars[i].containsExpressionType(type))
            return true;
    }
    return false;
}

int MVariableList::numSignificantDigits() const
{
    int best = 0;
    for (int i = 0; i < m_nCount; ++i) {
        int const d = m_pVars[i].numSignificantDigits();
        if (d > best)
            best = d;
    }
    return best;
}

int MVariableList::numDecimalPlaces() const
{
    int best = 0;
    for (int i = 0; i < m_nCount; ++i) {
        int const d = m_pVars[i].numDecimalPlaces();
        if (d > best)
            best = d;
    }
    return best;
}

void MVariableList::getVars(int& n, char* out, int ignoreE, int ignorePi)
{
    simplify(SIMINIMIZE);
    n = 0;
    for (int i = 0; i < m_nCount; ++i) {
        if (ignoreE && isPlainE(m_pVars[i]))
            continue;
        if (ignorePi && isPlainPi(m_pVars[i]))
            continue;
        out[n++] = m_pVars[i].m_cLetter;
    }
    out[n] = 0;
}

MVar* MVariableList::getVarsEx(int& n, int ignoreE, int ignorePi, int ignoreZero) const
{
    auto passes = [&](MVar const& v) {
        return !(ignoreE && isPlainE(v)) && !(ignorePi && isPlainPi(v))
               && !(ignoreZero && v.m_nPower == 0);
    };
    n = 0;
    for (int i = 0; i < m_nCount; ++i) {
        if (passes(m_pVars[i]))
            ++n;
    }
    if (n == 0)
        return nullptr;
    MVar* out = new MVar[n];
    int k = 0;
    for (int i = 0; i < m_nCount; ++i) {
        if (passes(m_pVars[i]))
            out[k++] = m_pVars[i];
    }
    return out;
}

unsigned int MVariableList::getSignature() const
{
    unsigned int s = 1;
    for (int i = 0; i < m_nCount; ++i) {
        auto const p = static_cast<unsigned int>(static_cast<unsigned long>(m_pVars[i].m_nPower));
        s *= 2u * p + 51u;
    }
    return s;
}

CString MVariableList::print() const
{
    CString s;
    for (int i = 0; i < m_nCount; ++i) {
        MVar const& v = m_pVars[i];
        bool const follows = i + 1 < m_nCount;
        CString const subscript = v.getSubscriptText();
        for (long rep = 0; rep < v.m_nPower; ++rep) {
            if (v.isSpecialVariable()) {
                if (!(i == 0 && rep == 0))
                    s += "*";
                s += MVar::getSpecialVariableText(v.m_cLetter);
                if (rep == v.m_nPower - 1 && follows)
                    s += "*";
            } else {
                s += v.m_cLetter;
            }
            if (!subscript.IsEmpty()) {
                s += subscript;
                if (follows)
                    s += "*";
            }
        }
    }
    return s;
}

void cancelGCF(MVariableList& a, MVariableList& b)
{
    a.simplify(SIMINIMIZE);
    b.simplify(SIMINIMIZE);
    if (a.m_nCount == 0 || b.m_nCount == 0)
        return;
    bool zeroA = false;
    bool zeroB = false;
    for (int i = 0; i < a.m_nCount; ++i) {
        MVar& v = a.m_pVars[i];
        for (int k = 0; k < b.m_nCount; ++k) {
            MVar& w = b.m_pVars[k];
            if (!areSameVariable(v, w))
                continue;
            long const p = v.m_nPower;
            long const q = w.m_nPower;
            if (p < q) {
                w.m_nPower = q - p;
                v.m_nPower = 0;
                zeroA = true;
            } else if (q < p) {
                v.m_nPower = p - q;
                w.m_nPower = 0;
                zeroB = true;
            } else {
                v.m_nPower = 0;
                w.m_nPower = 0;
                zeroA = zeroB = true;
            }
            break;
        }
    }
    if (zeroA) {
        a.m_bSimplified = 0;
        a.simplify(SIMINIMIZE);
    }
    if (zeroB) {
        b.m_bSimplified = 0;
        b.simplify(SIMINIMIZE);
    }
}

MVariableList GCF(MVariableList a, MVariableList b)
{
    a.simplify(SIMINIMIZE);
    b.simplify(SIMINIMIZE);
    MVariableList result;
    int const na = a.count(0, 0);
    int const nb = b.count(0, 0);
    if (na == 0 || nb == 0)
        return result;
    for (int i = 0; i < na; ++i) {
        MVar v = a[i];
        long q = 0;
        for (int k = 0; k < nb; ++k) {
            MVar const w = b[k];
            if (areSameVariable(v, w)) {
                q = w.m_nPower;
                break;
            }
        }
        if (q < v.m_nPower)
            v.m_nPower = q;
        result.setPower(v);
    }
    return result;
}

CArchive& operator<<(CArchive& ar, MVariableList& list)
{
    ar << kListMarker;
    ar << kRecordVersion;
    ar << list.m_nCount;
    for (int i = 0; i < list.m_nCount; ++i)
        ar << list.m_pVars[i];
    return ar;
}

CArchive& operator>>(CArchive& ar, MVariableList& list)
{
    list.emptyList();
    int word = 0;
    ar >> word;
    int version = 1;
    int n = word;
    if (word == kListMarker) {
        ar >> version;
        if (version > kRecordVersion)
            throwLoadingFutureVersionException();
        ar >> n;
    }
    // Version 1 holds a letter byte and a power word per variable; version 2
    // a variable record of at least 13 bytes. A count the rest of the
    // archive cannot hold is not a list.
    if (n < 0)
        throw MArchiveCorrupt();
    ar.checkAvailable(static_cast<unsigned long long>(n), version >= 2 ? 13 : 5);
    list.growTo(n);
    for (int i = 0; i < n; ++i) {
        MVar v;
        if (version >= 2) {
            ar >> v;
        } else {
            unsigned char letter = 0;
            long power = 0;
            ar >> letter;
            ar >> power;
            v.m_cLetter = static_cast<char>(letter);
            v.m_nPower = power;
        }
        list.append(v);
    }
    return ar;
}
