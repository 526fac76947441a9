#include "math/numbers/MTerm.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <system_error>

#include "foundation/CArchive.h"
#include "foundation/CString.h"
#include "helpers/problems/MathTextScan.h"
#include "helpers/problems/NumericUtils.h"
#include "helpers/problems/RandomSource.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "math/simplify/MSimplificationModes.h"

constinit MTerm const g_TermNum_0(0L);
constinit MTerm const g_TermNum_1(1L);
constinit MTerm const g_TermNum_Neg_1(-1L);
constinit MTerm const g_TermVar_i(MTerm::ImaginaryUnit{});
MTerm const g_TermVar_e('e', 1);

namespace {

constexpr char kPi = 1;
constexpr double kPiValue = 3.141592653589793;
constexpr double kEValue = 2.718281828459045;

struct SpecialName
{
    char const* name;
    char code;
};

// In the order they are tried.
constexpr SpecialName kSpecialNames[] = {
    {"pi", 1},       {"theta", 2},   {"ellipsis", 28}, {"raisedellipsis", 29}, {"infinity", 3},
    {"alpha", 4},    {"beta", 5},    {"gamma", 6},     {"delta", 7},           {"epsilon", 8},
    {"zeta", 9},     {"eta", 10},    {"iota", 11},     {"kappa", 12},          {"lambda", 13},
    {"mu", 14},      {"nu", 15},     {"xi", 16},       {"omicron", 17},        {"rho", 18},
    {"sigma", 19},   {"tau", 20},    {"upsilon", 21},  {"phi", 22},            {"chi", 23},
    {"psi", 24},     {"omega", 25},  {"blank", 26},    {"degrees", 27},        {"capdelta", 30},
    {"box", 31},
};

// A subscript text that is no valid expression refuses the term: held, it
// would show as an error inside a tree that counts as valid.
bool makeExpressionSubscript(CString const& text, MVar& v)
{
    MExpression const e(text.data());
    if (!e.isCompletelyValid())
        return false;
    v.setSubscript(new MMathObject(e, 0));
    return true;
}

bool makeTextSubscript(CString const& text, MVar& v)
{
    v.setSubscript(new MMathObject(text));
    return true;
}

bool isIntegerKind(MNumber const& n)
{
    return n.getType() == MNumber::TypeInteger;
}

} // namespace

// ---------------------------------------------------------------------------
// Construction

MTerm::MTerm(MVar const& v) : m_Coef(1L, 0), m_nStatus(StatusUnsimplified)
{
    m_Vars.append(v);
}

MTerm::MTerm(MNumber const& c, MVar const& v) : m_Coef(c)
{
    m_Vars.append(v);
    bool const plain = isIntegerKind(c) && v.m_cLetter != 'i' && !v.m_pSubscript && v.m_nPower > 0;
    m_nStatus = plain ? StatusSimplified : StatusUnsimplified;
    if (plain)
        m_Vars.simplify(SIMINIMIZE);   // one variable: only marks the list
}

MTerm::MTerm(char letter, int power)
{
    if (letter == 'i' || !isLetter(letter))
        return;   // the integer 0
    m_Coef = MNumber(1L, 0);
    m_Vars.append(MVar(letter, power, nullptr));
    m_Vars.simplify(SIMINIMIZE);
}

MTerm::MTerm(int symbol, int power, long n)
{
    if (symbol < 1 || symbol > 31)
        return;   // the integer 0
    m_Coef = MNumber(n, 0);
    m_Vars.append(MVar(static_cast<char>(symbol), power, nullptr));
    m_Vars.simplify(SIMINIMIZE);
}

MTerm::MTerm(MNumber const& c, int imaginary, char const* letters)
    : m_Coef(c), m_nStatus(StatusUnsimplified)
{
    if (imaginary)
        m_Coef.makeImaginary();
    for (char const* p = letters; p && isLetter(*p); ++p)
        m_Vars.append(MVar(*p, 1, nullptr));
}

MTerm::MTerm(char const* text)
{
    if (!parse(text))
        makeDefaultTerm();
}

void MTerm::makeDefaultTerm()
{
    m_Coef = MNumber(0L, 0);
    m_Vars.emptyList();
    m_nStatus = StatusSimplified;
    m_bSizeCached = 0;
}

void MTerm::changed()
{
    m_nStatus = StatusUnsimplified;
    m_bSizeCached = 0;
}

MTerm MTerm::simplifiedCopy() const
{
    MTerm t(*this);
    t.simplify(SIMINIMIZE);
    return t;
}

// ---------------------------------------------------------------------------
// Text

int dvStrniCmp(char const* a, char const* b, unsigned long n)
{
    if (a == b || n == 0)
        return 0;
    if (!a)
        return 1;
    if (!b)
        return -1;
    for (unsigned long i = 0; i < n; ++i) {
        unsigned char ca = static_cast<unsigned char>(a[i]);
        unsigned char cb = static_cast<unsigned char>(b[i]);
        if (ca >= 'A' && ca <= 'Z')
            ca = static_cast<unsigned char>(ca - 'A' + 'a');
        if (cb >= 'A' && cb <= 'Z')
            cb = static_cast<unsigned char>(cb - 'A' + 'a');
        if (ca != cb)
            return static_cast<int>(ca) - static_cast<int>(cb);
        if (ca == 0)
            return 0;
    }
    return 0;
}

bool MTerm::parseSpecialVariable(char const* text, MVar& v, int& length)
{
    // The names are lower case: a first letter that differs rules one out
    // before its length is measured.
    char const first = (text[0] >= 'A' && text[0] <= 'Z') ? char(text[0] - 'A' + 'a') : text[0];
    for (SpecialName const& s : kSpecialNames) {
        if (s.name[0] != first)
            continue;
        auto const n = static_cast<unsigned long>(std::strlen(s.name));
        if (dvStrniCmp(text, s.name, n) == 0) {
            v.m_cLetter = s.code;
            v.m_nPower = 1;
            length = static_cast<int>(n);
            return true;
        }
    }
    return false;
}

bool MTerm::parseSubscript(CString const& text, int& position, MVar& v)
{
    v.setSubscript(nullptr);
    int const last = text.GetLength() - 1;
    int const p = position;
    if (p >= last || isLetter(text[p + 1]))
        return true;
    char const c = text[p + 1];
    if (::isNumber(c)) {
        int end = p + 1;
        while (end < last && ::isNumber(text[end + 1]))
            ++end;
        if (!makeExpressionSubscript(text.Mid(p + 1, end - p), v))
            return false;
        position = end;
        return true;
    }
    if (c != '_')
        return true;
    if (p + 1 == last)
        return true;   // a lone "_" ends the term
    char const d = text[p + 2];
    if (d == '[') {
        if (p + 2 == last)
            return false;
        int const close = findGroupEnd(text.data() + p + 2, 0);
        if (close <= 0)
            return false;
        if (!makeExpressionSubscript(text.Mid(p + 3, close - 1), v))
            return false;
        position = p + 2 + close;
        return true;
    }
    if (d == '"') {
        if (p + 2 == last)
            return false;
        int const close = text.Find('"', p + 3);
        if (close < 0)
            return false;
        if (!makeTextSubscript(text.Mid(p + 3, close - p - 3), v))
            return false;
        position = close;
        return true;
    }
    if (!makeExpressionSubscript(text.Mid(p + 2), v))
        return false;
    position = last;
    return true;
}

bool MTerm::parse(char const* text)
{
    if (!text || !*text)
        return false;
    m_nStatus = StatusUnsimplified;
    m_bSizeCached = 0;
    // A term parsed over an existing one starts without its variables.
    m_Vars.emptyList();

    CString const s(text);
    int const length = s.GetLength();
    int p = 0;
    bool const negative = s[0] == '-';
    if (negative)
        p = 1;

    // The digits are read as one decimal, rounded once: adding them up
    // digit by digit in doubles reads 116.8514453125 as 116.85144531249998.
    std::string number;
    bool digits = false;
    while (p < length && ::isNumber(s[p])) {
        number += s[p];
        digits = true;
        ++p;
    }
    if (p < length && s[p] == '.') {
        ++p;
        number += '.';
        while (p < length && ::isNumber(s[p])) {
            number += s[p];
            digits = true;
            ++p;
        }
    }
    double value = 0.0;
    if (digits
        && std::from_chars(number.data(), number.data() + number.size(), value).ec
            == std::errc::result_out_of_range) {
        // Too many digits before the point overflow; a value too small for
        // a double is 0.
        std::size_t const point = number.find('.');
        std::string const whole = number.substr(0, point);
        value = whole.find_first_not_of('0') != std::string::npos ? HUGE_VAL : 0.0;
    }
    m_Coef = digits ? MNumber(value, 0) : MNumber(1L, 0);
    m_Coef.simplify();
    if (negative)
        m_Coef.changeSign();

    m_Vars.growTo(length - p);
    if (p == length)
        return true;

    MVar special;
    int nameLength = 0;
    if (parseSpecialVariable(s.data() + p, special, nameLength)
        && (p + nameLength == length || !isLetter(s[p + nameLength]))) {
        int position = p + nameLength - 1;
        if (parseSubscript(s, position, special)) {
            m_Vars.append(special);
            return true;
        }
    }

    while (p < length) {
        if (!isLetter(s[p]))
            return false;
        MVar v(s[p], 1, nullptr);
        int position = p;
        if (!parseSubscript(s, position, v))
            return false;
        m_Vars.append(v);
        p = position + 1;
    }
    return true;
}

CString MTerm::print() const
{
    CString s;
    bool const hasVars = m_Vars.count(0, 0) > 0;
    if (m_Coef.isValueUnsimplified(1)) {
        if (!hasVars)
            s = "1";
    } else if (m_Coef.isValueUnsimplified(-1)) {
        s = hasVars ? "-" : "-1";
    } else {
        s = m_Coef.print();
    }
    s += m_Vars.print();
    return s;
}

unsigned int MTerm::getSignature() const
{
    unsigned int const c = m_Coef.getSignature();
    unsigned int const s = m_Vars.getSignature();
    return powMod(static_cast<int>(c), rightRotate(static_cast<int>(s), 5), 4294967291u);
}

// ---------------------------------------------------------------------------
// Coefficient and status

void MTerm::setCoef(MNumber const& c)
{
    m_Coef = c;
    changed();
}

bool MTerm::changeSign()
{
    return m_Coef.changeSign();
}

void MTerm::makeNumInCoefOne()
{
    m_Coef = MNumber(1L, m_Coef.isImaginary() ? 1 : 0);
}

void MTerm::eliminateAllButRealCoef()
{
    m_Coef.makeReal();
    m_Vars.emptyList();
    changed();
}

bool MTerm::setStatus(int simplified)
{
    m_nStatus = simplified ? StatusSimplified : StatusUnsimplified;
    return m_Vars.hasVariableWithSubscript();
}

// ---------------------------------------------------------------------------
// Queries

bool MTerm::isImaginary() const
{
    if (m_nStatus == StatusSimplified)
        return m_Coef.isImaginary();
    return simplifiedCopy().m_Coef.isImaginary();
}

bool MTerm::isInteger() const
{
    return m_Vars.count(0, 0) == 0 && m_Coef.isReal() && isIntegerKind(m_Coef);
}

bool MTerm::isInteger(long& n)
{
    if (!isInteger())
        return false;
    return m_Coef.asLong(n);
}

bool MTerm::isValueUnsimplified(long v) const
{
    return m_Vars.count(0, 0) == 0 && m_Coef.isValueUnsimplified(v);
}

bool MTerm::isNumber(int ignorePi, int ignoreE) const
{
    return m_Vars.count(ignoreE, ignorePi) == 0;
}

int MTerm::countVars(int ignoreE, int ignorePi) const
{
    return m_Vars.count(ignoreE, ignorePi);
}

bool MTerm::hasAnyVars(int countImaginary) const
{
    return m_Vars.count(0, 0) > 0 || (countImaginary && m_Coef.isImaginary());
}

int MTerm::size() const
{
    int const n = m_Vars.count(0, 0) + (m_Coef != g_Num_1 ? 1 : 0);
    return n < 1 ? 1 : n;
}

long MTerm::getDegree(int ignoreE)
{
    m_Vars.simplify(SIMINIMIZE);
    return m_Vars.getDegree(ignoreE);
}

long MTerm::getPower(char letter)
{
    MVar v(letter, 1, nullptr);
    return m_Vars.getPower(v);
}

bool MTerm::setPower(char letter, int power)
{
    bool const done = m_Vars.setPower(letter, power);
    if (done)
        m_bSizeCached = 0;
    return done;
}

bool MTerm::setPower(MVar& v)
{
    return m_Vars.setPower(v);
}

char MTerm::getMaxPower(int ignoreE) const
{
    return m_Vars.getMaxPower(ignoreE).m_cLetter;
}

bool MTerm::getMaxPowerEx(MVar& v, int ignoreE)
{
    v = m_Vars.getMaxPower(ignoreE);
    return v.m_cLetter != 0;
}

void MTerm::getVars(int& count, char* codes)
{
    m_Vars.getVars(count, codes, 0, 0);
}

MVar* MTerm::getVarsEx(int& count, int keepPowers)
{
    MVariableList list(m_Vars);
    list.simplify(SIMINIMIZE);
    MVar* vars = list.getVarsEx(count, 0, 0, 0);
    if (!keepPowers) {
        for (int i = 0; i < count; ++i)
            vars[i].m_nPower = 1;
    }
    return vars;
}

bool MTerm::deleteVar(char letter)
{
    bool const removed = m_Vars.deleteVar(letter);
    if (removed)
        m_bSizeCached = 0;
    return removed;
}

bool MTerm::hasVarUnsimplified(char letter) const
{
    return m_Vars.hasVarUnsimplified(letter);
}

bool MTerm::containsExpressionType(int type) const
{
    return m_Vars.containsExpressionType(type);
}

QList<MExpression*> MTerm::collectExpressions() const
{
    return m_Vars.collectExpressions();
}

// ---------------------------------------------------------------------------
// Normal form and products

void MTerm::simplify(int mode)
{
    if (m_nStatus == StatusSimplified)
        return;
    if (m_Coef.isZero()) {
        m_Coef = MNumber(0L, 0);
        m_Vars.emptyList();
    } else {
        m_Vars.simplify(mode);
        long const p = getPower('i');
        if (p > 0) {
            switch (p % 4) {
            case 1:
                m_Coef = m_Coef * g_NumVar_i;
                break;
            case 2:
                m_Coef.changeSign();
                break;
            case 3:
                m_Coef.changeSign();
                m_Coef = m_Coef * g_NumVar_i;
                break;
            default:
                break;
            }
            m_Vars.deleteVar('i');
        }
    }
    m_Coef.simplify();
    m_Vars.simplify(mode);
    m_nStatus = StatusSimplified;
    m_bSizeCached = 0;
}

MTerm MTerm::operator*(MTerm const& other) const
{
    MTerm r(*this);
    r.m_Coef = m_Coef * other.m_Coef;
    r.m_Vars *= other.m_Vars;
    r.changed();
    r.simplify(SIMINIMIZE);
    return r;
}

MTerm& MTerm::operator*=(MTerm const& other)
{
    if (m_Coef.isZero() || other.m_Coef.isZero()) {
        makeDefaultTerm();
        return *this;
    }
    m_Coef = m_Coef * other.m_Coef;
    if (other.m_Vars.count(0, 0) > 0)
        m_Vars *= other.m_Vars;
    changed();
    simplify(SIMINIMIZE);
    return *this;
}

MTerm MTerm::operator-() const
{
    MTerm r(*this);
    r.m_Coef = m_Coef * g_Num_Neg_1;
    return r;
}

bool MTerm::operator==(MTerm const& other) const
{
    if (m_nStatus == StatusSimplified && other.m_nStatus == StatusSimplified)
        return m_Coef == other.m_Coef && m_Vars == other.m_Vars;
    MTerm const a = simplifiedCopy();
    MTerm const b = other.simplifiedCopy();
    return a.m_Coef == b.m_Coef && a.m_Vars == b.m_Vars;
}

bool areLike(MTerm const& a, MTerm const& b)
{
    if (a.m_nStatus == MTerm::StatusSimplified && b.m_nStatus == MTerm::StatusSimplified)
        return a.m_Vars == b.m_Vars && bothRealOrImag(a.m_Coef, b.m_Coef);
    MTerm const x = a.simplifiedCopy();
    MTerm const y = b.simplifiedCopy();
    return x.m_Vars == y.m_Vars && bothRealOrImag(x.m_Coef, y.m_Coef);
}

namespace {

template <class Op>
bool combineLike(MTerm const& a, MTerm const& b, MTerm& c, Op op)
{
    if (!areLike(a, b))
        return false;
    MTerm x(a);
    MTerm y(b);
    x.simplify(SIMINIMIZE);
    y.simplify(SIMINIMIZE);
    MNumber sum;
    if (!op(x.getCoef(), y.getCoef(), sum))
        return false;
    x.setCoef(sum);
    x.simplify(SIMINIMIZE);
    c = x;
    return true;
}

} // namespace

bool add(MTerm const& a, MTerm const& b, MTerm& c)
{
    return combineLike(a, b, c, addNumbers);
}

bool subtract(MTerm const& a, MTerm const& b, MTerm& c)
{
    return combineLike(a, b, c, subtractNumbers);
}

bool addOptimized(MTerm& a, MTerm& b)
{
    a.simplify(SIMINIMIZE);
    b.simplify(SIMINIMIZE);
    if (!addNumbersOptimized(a.m_Coef, b.m_Coef))
        return false;
    a.changed();
    a.simplify(SIMINIMIZE);
    return true;
}

// ---------------------------------------------------------------------------
// Division and common factors

bool canDivide(MTerm const& a, MTerm const& b)
{
    MVariableList x(a.m_Vars);
    MVariableList y(b.m_Vars);
    cancelGCF(x, y);
    return y.count(0, 0) == 0;
}

MTerm MTerm::quotientOf(MTerm const& a, MTerm const& b)
{
    MTerm r(a);
    r.m_Coef = a.m_Coef / b.m_Coef;
    MVariableList divisor(b.m_Vars);
    divisor.simplify(SIMINIMIZE);
    int const n = divisor.count(0, 0);
    for (int i = 0; i < n; ++i) {
        MVar const w = divisor[i];
        MVar v(w);
        r.m_Vars.getPower(v);
        v.m_nPower -= w.m_nPower;
        r.m_Vars.setPower(v);
    }
    r.changed();
    r.simplify(SIMINIMIZE);
    return r;
}

bool divideAny(MTerm const& a, MTerm const& b, MTerm& c)
{
    if (!canDivide(a, b))
        return false;
    c = MTerm::quotientOf(a, b);
    return true;
}

bool dividesEvenly(MTerm const& a, MTerm const& b)
{
    MTerm x(a);
    MTerm y(b);
    cancelGCF(x.m_Coef, y.m_Coef);
    cancelGCF(x.m_Vars, y.m_Vars);
    x.changed();
    y.changed();
    x.simplify(SIMINIMIZE);
    y.simplify(SIMINIMIZE);
    if (y == g_TermNum_1 || y == g_TermNum_Neg_1)
        return true;
    if (x.m_Coef.getType() == MNumber::TypeDecimal || y.m_Coef.getType() == MNumber::TypeDecimal)
        return y.m_Vars.count(0, 0) == 0;
    return false;
}

bool divideEvenly(MTerm const& a, MTerm const& b, MTerm& c)
{
    if (!dividesEvenly(a, b))
        return false;
    c = MTerm::quotientOf(a, b);
    return true;
}

void cancelGCF(MTerm& a, MTerm& b)
{
    cancelGCF(a.m_Coef, b.m_Coef);
    cancelGCF(a.m_Vars, b.m_Vars);
    a.changed();
    b.changed();
    a.simplify(SIMINIMIZE);
    b.simplify(SIMINIMIZE);
}

MTerm GCF(MTerm const& a, MTerm const& b)
{
    MTerm x(a);
    MTerm y(b);
    cancelGCF(x, y);
    MTerm r(1L);
    divideEvenly(a, x, r);
    if (r.getCoef() < g_Num_0)
        r *= g_TermNum_Neg_1;
    return r;
}

// ---------------------------------------------------------------------------
// Parts of a term

MTerm MTerm::getVarPart(int dropE, int dropPi) const
{
    MTerm r(*this);
    r.m_Coef = MNumber(1L, 0);
    if (dropE)
        r.m_Vars.deleteVar('e');
    if (dropPi)
        r.m_Vars.deleteVar(kPi);
    r.changed();
    return r;
}

MTerm MTerm::getNonVarPart(int dropPi, int dropE)
{
    MTerm r(m_Coef);
    long const pi = getPower(kPi);
    long const e = getPower('e');
    if (pi > 0 && !dropPi)
        r.m_Vars.append(MVar(kPi, pi, nullptr));
    if (e > 0 && !dropE)
        r.m_Vars.append(MVar('e', e, nullptr));
    r.changed();
    return r;
}

MTerm MTerm::getRadicalPart() const
{
    MTerm r(*this);
    r.m_Coef = MNumber(1L, 0);
    r.m_Vars.emptyList();
    r.changed();
    return r;
}

bool MTerm::getRoot(int n, MTerm& root)
{
    root.m_Coef = MNumber(1L, 0);
    root.changed();
    return m_Vars.getRoot(n, root.m_Vars);
}

bool MTerm::isRational(int allowPiAndE) const
{
    MTerm t = simplifiedCopy();
    if (t.m_Coef.isImaginary())
        return false;
    if (allowPiAndE)
        return true;
    return t.getPower(kPi) <= 0 && t.getPower('e') <= 0;
}

bool MTerm::isNonNegative()
{
    simplify(SIMINIMIZE);
    return m_Coef.isReal() && m_Coef >= g_Num_0 && m_Vars.isNonNegative();
}

bool MTerm::canReduceRoot(int n)
{
    return m_Coef.canReduceRoot(n) || m_Vars.canReduceRoot(n);
}

// ---------------------------------------------------------------------------
// Logarithms, derivatives and values

int doTermLog(MTerm& x, MTerm b)
{
    x.simplify(SIMINIMIZE);
    b.simplify(SIMINIMIZE);
    bool const bHasVars = b.m_Vars.count(0, 0) > 0;
    bool const xHasVars = x.m_Vars.count(0, 0) > 0;
    if (bHasVars && !xHasVars)
        return 0;

    // Bound from the variables: every variable of b must divide x's.
    bool hasBound = false;
    long m = 0;
    int const nb = b.m_Vars.count(0, 0);
    for (int i = 0; i < nb; ++i) {
        MVar const w = b.m_Vars[i];
        long const px = x.getPower(w.m_cLetter);
        if (px == 0 || w.m_nPower == 0)
            return 0;
        long const q = px / w.m_nPower;
        if (q <= 0)
            return 0;
        if (!hasBound || q < m)
            m = q;
        hasBound = true;
    }

    // Count from the coefficients.
    MNumber const X = x.m_Coef;
    MNumber const B = b.m_Coef;
    bool hasCount = false;
    long n = 0;
    if (isIntegerKind(X) && isIntegerKind(B)) {
        MNumber const ax = absReal(X);
        MNumber const ab = absReal(B);
        long vx = 0;
        long vb = 0;
        MNumber(ax).asLong(vx);
        MNumber(ab).asLong(vb);
        if (vx < vb)
            return 0;
        if (vb >= 2) {
            long count = 0;
            long rest = vx;
            while (rest != 0 && rest % vb == 0 && (!hasBound || count < m)) {
                rest /= vb;
                ++count;
            }
            if (count == 0)
                return 0;
            n = count;
            hasCount = true;
        }
    } else if (X.getType() == MNumber::TypeDecimal && B.getType() == MNumber::TypeDecimal) {
        double const vx = std::fabs(X.asDecimal());
        double const vb = std::fabs(B.asDecimal());
        if (areEqual(vx, vb, 4)) {
            n = 1;
        } else if (areEqual(vx, vb * vb, 4)) {
            n = 2;
        } else if (areEqual(vx, vb * vb * vb, 4)) {
            n = 3;
        } else {
            double const r = std::log(vx) / std::log(vb);
            if (!isInteger(r, 400))
                return 0;
            n = roundToInt(r);
        }
        hasCount = true;
    }

    long k = 0;
    if (hasCount && hasBound)
        k = n < m ? n : m;
    else if (hasCount)
        k = n;
    else if (hasBound)
        k = m;
    // b^k with k below 1 takes nothing out.
    if (k <= 0)
        return 0;

    bool const xImaginary = X.isImaginary();
    bool const bImaginary = B.isImaginary();
    if (!xImaginary && bImaginary) {
        k -= k % 4;
        if (k < 4)
            return 0;
    } else if (xImaginary && bImaginary) {
        k = 4 * ((k - 1) / 4) + 1;
        x.m_Coef.makeReal();
    }

    if (bHasVars && xHasVars) {
        for (int i = 0; i < nb; ++i) {
            MVar const w = b.m_Vars[i];
            long const px = x.getPower(w.m_cLetter);
            x.m_Vars.setPower(w.m_cLetter, px - w.m_nPower * k);
        }
    }
    double const value = X.asDecimal() / std::pow(B.asDecimal(), static_cast<double>(k));
    x.m_Coef = MNumber(value, x.m_Coef.isImaginary() ? 1 : 0);
    x.changed();
    return static_cast<int>(k);
}

void MTerm::differentiate(char letter, int style)
{
    long const p = getPower(letter);
    bool const altered = style >= 301 && style <= 399;
    if (p == 0) {
        m_Coef = MNumber(altered ? static_cast<long>(getRand(-10, 10, 1)) : 0L, 0);
        m_Vars.emptyList();
        m_nStatus = StatusSimplified;
        m_bSizeCached = 0;
        return;
    }
    if (!altered) {
        m_Coef = m_Coef * MNumber(p, 0);
        m_Vars.setPower(letter, p - 1);
    } else if (style == 301) {
        m_Coef = m_Coef * MNumber(p, 0);
    } else if (style == 302) {
        m_Coef = m_Coef * MNumber(p, 0);
        m_Vars.setPower(letter, 1);
    } else if (style == 303) {
        m_Vars.setPower(letter, p - 1);
    } else if (style == 304) {
        m_Coef = m_Coef * MNumber(p - 1, 0);
        m_Vars.setPower(letter, p - 1);
        changed();
        simplify(SIQUOTIENTOFSUMS);
        return;
    } else {
        m_Coef = MNumber(static_cast<long>(getRand(-10, 10, 1)), 0);
    }
    changed();
}

namespace {

// The power of the letter without subscript in a simplified list (which
// holds each variable once), 0 when absent.
long powerInSimplified(MVariableList const& vars, char letter)
{
    int const n = vars.count(0, 0);
    for (int i = 0; i < n; ++i) {
        MVar const v = vars[i];
        if (v.m_cLetter == letter && !v.m_pSubscript)
            return v.m_nPower;
    }
    return 0;
}

// The value of a simplified term.
bool decimalOfSimplified(MTerm const& t, double& value, char letter, double x)
{
    if (t.getCoef().isImaginary())
        return false;
    MVariableList const& vars = t.getVarList();
    long const pe = powerInSimplified(vars, 'e');
    long const ppi = powerInSimplified(vars, kPi);
    double const A = pe != 0 ? std::pow(kEValue, static_cast<double>(pe)) : 1.0;
    double const B = ppi != 0 ? std::pow(kPiValue, static_cast<double>(ppi)) : 1.0;
    int const n = vars.count(0, 0);
    for (int i = 0; i < n; ++i) {
        MVar const v = vars[i];
        if (!v.m_pSubscript && (v.m_cLetter == 'e' || v.m_cLetter == kPi))
            continue;
        if (letter != 0 && v.m_cLetter == letter && !v.m_pSubscript)
            continue;
        return false;
    }
    // pow gives exactly 1 and x for these powers, the most common ones.
    double D = 1.0;
    if (letter != 0) {
        long const p = powerInSimplified(vars, letter);
        D = p == 0 ? 1.0 : p == 1 ? x : std::pow(x, static_cast<double>(p));
    }
    value = B * (A * t.getCoef().asDecimal()) * D;
    return true;
}

} // namespace

bool MTerm::asDecimal(double& value, char letter, double x) const
{
    // An error coefficient has no value.
    if (m_Coef.isError())
        return false;
    // A simplified term is read in place; others through a simplified copy.
    if (m_nStatus == StatusSimplified && m_Vars.isMarkedSimplified())
        return decimalOfSimplified(*this, value, letter, x);
    MTerm t = simplifiedCopy();
    // Asking for a power puts the variables in their simplified form too.
    (void)t.getPower('e');
    return decimalOfSimplified(t, value, letter, x);
}

double MTerm::getMaxValue(double& value)
{
    double const c = std::fabs(m_Coef.asDecimal());
    double const p = static_cast<double>(m_Vars.getMaxPower(0).m_nPower);
    value = c > p ? c : p;
    return value;
}

int MTerm::numSignificantDigits() const
{
    bool const varsOrImaginary = m_Vars.count(0, 0) > 0 || m_Coef.isImaginary();
    bool const unit = m_Coef.isValueUnsimplified(1) || m_Coef.isValueUnsimplified(-1)
                      || m_Coef.isI() || m_Coef.isNegativeI();
    if (varsOrImaginary && unit)
        return m_Vars.numSignificantDigits();
    int const c = m_Coef.numSignificantDigits();
    int const v = m_Vars.numSignificantDigits();
    return c > v ? c : v;
}

int MTerm::numDecimalPlaces() const
{
    int const c = m_Coef.numDecimalPlaces();
    int const v = m_Vars.numDecimalPlaces();
    return c > v ? c : v;
}

// ---------------------------------------------------------------------------
// Archive

CArchive& operator<<(CArchive& ar, MTerm& t)
{
    ar << t.m_Coef;
    ar << t.m_Vars;
    ar << static_cast<unsigned int>(t.m_nStatus);
    return ar;
}

CArchive& operator>>(CArchive& ar, MTerm& t)
{
    unsigned int status = 0;
    ar >> t.m_Coef;
    ar >> t.m_Vars;
    ar >> status;
    // Only 40 promises a simplified term; anything else is simplified again.
    t.m_nStatus = status == MTerm::StatusSimplified ? MTerm::StatusSimplified
                                                    : MTerm::StatusUnsimplified;
    t.m_bSizeCached = 0;
    return ar;
}
