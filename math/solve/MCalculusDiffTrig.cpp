// Chain-rule derivatives of the trigonometric and inverse trigonometric
// functions, with the typical wrong forms (modes 301 to 399).
#include <utility>

#include "helpers/problems/RandomSource.h"
#include "math/expression/MExpression.h"

namespace {

MExpression num(long n)
{
    return MExpression(n);
}

// New function nodes measure angles as the differentiated node does.
MExpression fn(int type, MExpression const& a, int angleUnit)
{
    MExpression e = createUnaryFunctionTree(type, a);
    e.m_nAngleUnit = angleUnit;
    return e;
}

MExpression squared(MExpression const& e)
{
    return e ^ num(2);
}

// The column of the table: 0 true derivative, 301 to 305 the wrong forms.
int trigColumn(int mode)
{
    return mode >= 301 && mode <= 305 ? mode : 0;
}

} // namespace

void MExpression::diffTrigFunction(char letter, int mode)
{
    bool const direct = m_nType >= TypeSin && m_nType <= TypeCot;
    bool const inverse = (m_nType >= TypeArcSin && m_nType <= TypeArcTan)
                         || (m_nType >= TypeArcSec && m_nType <= TypeArcCot);
    if ((!direct && !inverse) || m_Children.count() != 1 || !m_Children[0])
        return;

    if (mode >= 306 && mode <= 399) {
        *this = MExpression(static_cast<long>(getRandom(-10, 10)));
        m_nStatus = StatusUnsimplified;
        return;
    }

    MExpression const A(*m_Children[0]);
    MExpression Ap(A);
    Ap.realDifferentiate(letter, 0);
    MExpression const f(*this);
    int const unit = m_nAngleUnit;
    int const col = trigColumn(mode);
    // Column 305 has no wrong form for the inverse functions.
    if (inverse && col == 305) {
        *this = MExpression(static_cast<long>(getRandom(-10, 10)));
        m_nStatus = StatusUnsimplified;
        return;
    }

    auto sinA = [&] { return fn(TypeSin, A, unit); };
    auto cosA = [&] { return fn(TypeCos, A, unit); };
    auto tanA = [&] { return fn(TypeTan, A, unit); };
    auto secA = [&] { return fn(TypeSec, A, unit); };
    auto cscA = [&] { return fn(TypeCsc, A, unit); };
    auto cotA = [&] { return fn(TypeCot, A, unit); };
    MExpression const one = num(1);
    MExpression const minusOne = num(-1);
    MExpression const A2 = squared(A);
    MExpression const absA = abs(A);

    MExpression r;
    // Column 304 leaves out the chain factor for the direct functions.
    bool chain = !(direct && col == 304);
    switch (m_nType) {
    case TypeSin:
        switch (col) {
        case 301: r = secA(); break;
        case 302: r = tanA(); break;
        case 303: case 304: r = -cosA(); break;
        case 305: r = cotA(); break;
        default: r = cosA(); break;
        }
        break;
    case TypeCos:
        switch (col) {
        case 301: r = -cscA(); break;
        case 302: r = -cotA(); break;
        case 303: case 304: r = sinA(); break;
        case 305: r = -secA(); break;
        default: r = -sinA(); break;
        }
        break;
    case TypeTan:
        switch (col) {
        case 301: r = squared(cosA()); break;
        case 302: r = squared(sinA()); break;
        case 303: case 304: r = -squared(secA()); break;
        case 305: r = squared(tanA()); break;
        default: r = squared(secA()); break;
        }
        break;
    case TypeSec:
        switch (col) {
        case 301: r = f * cotA(); break;
        case 302: r = f * secA(); break;
        case 303: case 304: r = (-f) * tanA(); break;
        case 305: r = f * sinA(); break;
        default: r = f * tanA(); break;
        }
        break;
    case TypeCsc:
        switch (col) {
        case 301: r = (-f) * tanA(); break;
        case 302: r = (-f) * cscA(); break;
        case 303: case 304: r = f * cotA(); break;
        case 305: r = (-f) * cosA(); break;
        default: r = (-f) * cotA(); break;
        }
        break;
    case TypeCot:
        switch (col) {
        case 301: r = -squared(sinA()); break;
        case 302: r = -squared(cosA()); break;
        case 303: case 304: r = squared(cscA()); break;
        case 305: r = -squared(cotA()); break;
        default: r = -squared(cscA()); break;
        }
        break;
    case TypeArcSin:
    case TypeArcCos: {
        MExpression const top = m_nType == TypeArcSin ? one : minusOne;
        switch (col) {
        case 301: r = m_nType == TypeArcSin ? cosA() : -sinA(); break;
        case 302: r = top / (one + (-A2)); break;
        case 303: r = top / sqrt(one + (-A)); break;
        case 304: r = top / sqrt(A2); break;
        default: r = top / sqrt(one + (-A2)); break;
        }
        break;
    }
    case TypeArcTan:
    case TypeArcCot: {
        MExpression const top = m_nType == TypeArcTan ? one : minusOne;
        switch (col) {
        case 301: r = m_nType == TypeArcTan ? squared(secA()) : -squared(sinA()); break;
        case 302: r = top / sqrt(A2 + one); break;
        case 303: r = top / (A + one); break;
        case 304: r = top / A2; break;
        default: r = top / (A2 + one); break;
        }
        break;
    }
    case TypeArcSec:
    case TypeArcCsc: {
        MExpression const top = m_nType == TypeArcSec ? one : minusOne;
        switch (col) {
        case 301: r = m_nType == TypeArcSec ? f * cotA() : (-f) * tanA(); break;
        case 302: r = top / (absA * (A2 + minusOne)); break;
        case 303: r = top / (absA * sqrt(A + minusOne)); break;
        case 304: r = top / (absA * sqrt(A2)); break;
        default: r = top / (absA * sqrt(A2 + minusOne)); break;
        }
        break;
    }
    default:
        return;
    }
    if (chain)
        r = r * Ap;
    *this = std::move(r);
    m_nStatus = StatusUnsimplified;
}
