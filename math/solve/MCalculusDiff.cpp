// Symbolic differentiation: the rule of each node type, in place, with the
// typical wrong derivatives that wrong-answer choices ask for. Results are
// built from copies and left unsimplified; the caller simplifies.
#include <utility>

#include "helpers/problems/RandomSource.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MVar.h"

namespace {

bool inRange(int mode, int low, int high)
{
    return mode >= low && mode <= high;
}

MExpression num(long n)
{
    return MExpression(n);
}

// A uniform integer from -10 to 10 as a constant term.
MExpression randomConstant()
{
    return MExpression(static_cast<long>(getRandom(-10, 10)));
}

MExpression derivativeOf(MExpression const& e, char letter, int mode)
{
    MExpression d(e);
    d.realDifferentiate(letter, mode);
    return d;
}

// Equality with a constant simplifies a copy, which on large derivatives (of
// power towers, say) costs more at every level. A large tree counts as no
// constant: the rules then take their general row, which is still the
// derivative, only written longer.
constexpr int kMaxComparedTreeSize = 40;

bool isConst(MExpression const& e, long n)
{
    if (e.m_nType == MExpression::TypeTerm)
        return e == MExpression(n);
    return e.getTreeSize() <= kMaxComparedTreeSize && e == MExpression(n);
}

// -1 is compared as the unary minus of 1.
bool isMinusOne(MExpression const& e)
{
    if (e.m_nType != MExpression::TypeTerm && e.getTreeSize() > kMaxComparedTreeSize)
        return false;
    return e == -num(1);
}

bool isRealConstantTerm(MExpression const* e)
{
    return e && e->m_nType == MExpression::TypeTerm && !e->m_Term.hasAnyVars(1);
}

// A power whose base is a lone variable and whose exponent is not a sum.
bool isMovablePower(MExpression const* e)
{
    return e && e->m_nType == MExpression::TypePower && e->numChildren() == 2
           && e->getChild(0)->isLoneVariable(1, 1)
           && e->getChild(1)->m_nType != MExpression::TypeSum;
}

// The rule of the node's type; a node without one becomes invalid.
int applyRule(MExpression& e, char letter, int mode)
{
    using T = MExpression;
    switch (e.m_nType) {
    case T::TypeSum:
        e.diffAddition(letter, mode);
        return 1;
    case T::TypeProduct:
        e.diffMultiplication(letter, mode);
        return 1;
    case T::TypeQuotient:
        e.diffDivision(letter, mode);
        return 1;
    case T::TypePower:
        e.diffExponent(letter, mode);
        return 1;
    case T::TypeTerm:
        e.diffTerm(letter, mode);
        return 1;
    case T::TypeRoot:
        e.diffRoot(letter, mode);
        return 1;
    case T::TypeLog:
        e.diffLog(letter, mode);
        return 1;
    case T::TypeLeibniz:
        e.diffLeibniz(letter);
        return 1;
    default:
        if (e.isTrigFunction(e.m_nType) || e.isInverseTrigFunction(e.m_nType)) {
            e.diffTrigFunction(letter, mode);
            return 1;
        }
        break;
    }
    // No rule for this node (absolute value, notation nodes, ...).
    e = MExpression::invalidExp();
    return 0;
}

} // namespace

int MExpression::differentiate(char letter, int mode, int)
{
    return realDifferentiate(letter, mode);
}

int MExpression::realDifferentiate(char letter, int mode)
{
    if (letter == 0) {
        int count = 0;
        MVar* vars = getVarsEx(count, 1, 1, 0);
        if (vars && count == 1)
            letter = vars[0].m_cLetter;
        delete[] vars;
        if (count != 1)
            return 0;
    }
    if (letter == 'e' || letter == 'i')
        return 0;

    int const angleUnit = m_nAngleUnit;
    int const rc = applyRule(*this, letter, mode);
    // The new root keeps the tree's angle unit, which the simplifier spreads.
    if (rc && m_nType != TypeInvalid)
        m_nAngleUnit = angleUnit;
    return rc;
}

void MExpression::diffTerm(char letter, int mode)
{
    if (m_nType != TypeTerm)
        return;
    m_Term.differentiate(letter, mode);
    m_nStatus = StatusUnsimplified;
    m_bSizeCached = 0;
}

void MExpression::diffAddition(char letter, int mode)
{
    if (m_nType != TypeSum)
        return;
    for (int i = 0; i < m_Children.count(); ++i) {
        if (m_Children[i])
            m_Children[i]->realDifferentiate(letter, mode);
    }
    checkForZeroChild();
    if (m_nType == TypeSum && m_Children.count() == 1)
        becomeChild(0);
    if (m_nType != TypeInvalid)
        m_nStatus = StatusUnsimplified;
}

void MExpression::diffMultiplication(char letter, int mode)
{
    if (m_nType != TypeProduct || m_Children.count() < 1)
        return;
    MExpression u(*m_Children[0]);
    MExpression v(*this);
    v.m_Children.deleteAt(0);
    if (v.m_Children.count() == 1)
        v.becomeChild(0);

    MExpression result;
    if (inRange(mode, 201, 299)) {
        MExpression const up = derivativeOf(u, letter, 0);
        MExpression const vp = derivativeOf(v, letter, 0);
        switch (mode) {
        case 201:
            result = minimalAdd(minimalMultiply(up, vp), minimalMultiply(up, vp));
            break;
        case 202:
            result = minimalMultiply(u, vp);
            break;
        case 203:
            result = minimalAdd(up, vp);
            break;
        case 204:
            result = minimalMultiply(up, v);
            break;
        case 205:
            result = num(5);
            break;
        case 206:
            result = num(6);
            break;
        default:
            result = randomConstant();
            break;
        }
    } else if (inRange(mode, 307, 399)) {
        result = randomConstant();
    } else {
        MExpression up;
        MExpression vp;
        if (inRange(mode, 301, 306)) {
            // Only a factor holding the letter can carry the error.
            up = u.hasVarUnsimplified(letter) ? derivativeOf(u, letter, mode) : num(0);
            vp = v.hasVarUnsimplified(letter) ? derivativeOf(v, letter, mode) : num(0);
        } else {
            int const sub = inRange(mode, 601, 699) ? mode : 0;
            up = derivativeOf(u, letter, sub);
            vp = derivativeOf(v, letter, sub);
        }
        result = minimalAdd(minimalMultiply(u, vp), minimalMultiply(v, up));
    }
    *this = std::move(result);
}

int MExpression::helpDiffDivisionByMovingVarToNumerator(char letter)
{
    if (m_nType != TypeQuotient || m_Children.count() != 2)
        return 0;
    MExpression* n = m_Children[0];
    MExpression* d = m_Children[1];
    if (!n || !d || n->hasVarUnsimplified(letter))
        return 0;

    if (d->m_nType == TypeTerm) {
        long const k = d->m_Term.getPower(letter);
        d->m_Term.setPower(letter, 0);
        d->m_nStatus = StatusUnsimplified;
        d->m_bSizeCached = 0;
        MExpression const power = MExpression(MTerm(letter, 1)) ^ MExpression(-k);
        *n = *n * power;
        checkForUnitChild();
        m_nStatus = StatusUnsimplified;
        return 1;
    }

    if (isMovablePower(d)) {
        MExpression moved(*d);
        MExpression* exponent = moved.m_Children[1];
        *exponent = -*exponent;
        MExpression const numerator(*n);
        *this = numerator * moved;
        return 1;
    }

    if (d->m_nType == TypeProduct) {
        int powerIndex = -1;
        for (int i = 0; i < d->m_Children.count(); ++i) {
            MExpression const* f = d->m_Children[i];
            if (f && f->hasVarUnsimplified(letter)) {
                if (powerIndex >= 0 || !isMovablePower(f))
                    return 0;
                powerIndex = i;
            } else if (!isRealConstantTerm(f)) {
                return 0;
            }
        }
        if (powerIndex < 0)
            return 0;
        MExpression moved(*d->m_Children[powerIndex]);
        d->m_Children.deleteAt(powerIndex);
        if (d->m_Children.count() == 1)
            d->becomeChild(0);
        MExpression* exponent = moved.m_Children[1];
        *exponent = -*exponent;
        *n = *n * moved;
        m_nStatus = StatusUnsimplified;
        return 1;
    }
    return 0;
}

void MExpression::diffDivision(char letter, int mode)
{
    if (m_nType != TypeQuotient || m_Children.count() != 2)
        return;
    MExpression const N(*m_Children[0]);
    MExpression const D(*m_Children[1]);
    bool const nx = N.hasVarUnsimplified(letter);
    bool const dx = D.hasVarUnsimplified(letter);

    if (!nx && !dx) {
        if (isConst(D, 0))
            *this = invalidExp();
        else if (inRange(mode, 101, 199) || inRange(mode, 301, 399))
            *this = randomConstant();
        else
            *this = num(0);
        return;
    }

    if (dx && !nx && helpDiffDivisionByMovingVarToNumerator(letter)) {
        realDifferentiate(letter, mode);
        return;
    }

    if (inRange(mode, 105, 199) || inRange(mode, 307, 399) || inRange(mode, 606, 699)) {
        *this = randomConstant();
        return;
    }

    int sub = 0;
    if (nx && dx)
        sub = inRange(mode, 601, 699) ? mode : 0;
    else
        sub = inRange(mode, 301, 399) || inRange(mode, 601, 699) ? mode : 0;
    // A derivative that is not taken counts as 0.
    MExpression const Np = nx ? derivativeOf(N, letter, sub) : num(0);
    MExpression const Dp = dx ? derivativeOf(D, letter, sub) : num(0);
    MExpression const two = num(2);

    MExpression result;
    switch (mode) {
    case 101:
        result = minimalDivide(minimalSubtract(minimalMultiply(D, Np), minimalMultiply(N, Dp)),
                               minimalExponent(N, two));
        break;
    case 102:
        result = minimalSubtract(minimalMultiply(D, Np), minimalMultiply(N, Dp));
        break;
    case 103:
        result = minimalDivide(minimalSubtract(minimalMultiply(D, Np), minimalMultiply(N, Dp)), D);
        break;
    case 104:
        result = nx ? minimalDivide(minimalSubtract(Np, Dp), minimalExponent(D, two))
                    : minimalDivide(minimalSubtract(Dp, Np), minimalExponent(D, two));
        break;
    default: {
        MExpression const D2 = D ^ two;
        if (!dx)
            result = Np / D;
        else if (!nx) {
            if (isConst(N, 1))
                result = (-Dp) / D2;
            else if (isMinusOne(N))
                result = Dp / D2;
            else if (isConst(Dp, 1))
                result = (-N) / D2;
            else
                result = ((-N) * Dp) / D2;
        } else if (isConst(Np, 1))
            result = (D - N * Dp) / D2;
        else if (isConst(Dp, 1))
            result = (D * Np - N) / D2;
        else if (isMinusOne(Dp))
            result = (D * Np + N) / D2;
        else
            result = (D * Np - N * Dp) / D2;
        break;
    }
    }
    *this = std::move(result);
}

void MExpression::diffExponent(char letter, int mode)
{
    if (m_nType != TypePower || m_Children.count() != 2)
        return;
    MExpression const B(*m_Children[0]);
    MExpression const E(*m_Children[1]);
    MExpression const Bp = derivativeOf(B, letter, inRange(mode, 601, 699) ? mode : 0);
    MExpression const Ep = derivativeOf(E, letter, 0);
    bool const constExponent = isConst(Ep, 0);
    bool const baseE = B == g_ExpVar_e;

    MExpression Em1 = E + (-num(1));
    Em1.simplify(nullptr);
    MExpression const BE = B ^ E;

    MExpression result;
    switch (mode) {
    case 301:
        if (constExponent)
            result = (E * BE) * Bp;
        else
            result = baseE ? BE : BE * ln(B);
        break;
    case 302:
        result = constExponent ? (E * Bp) * B : Ep;
        break;
    case 303:
        if (constExponent)
            result = (B ^ Em1) * Bp;
        else
            result = baseE ? (g_ExpVar_e ^ Em1) * Ep : (B ^ (Em1 * ln(B))) * Ep;
        break;
    case 304:
        if (constExponent)
            result = (Em1 * (B ^ Em1)) * Bp;
        else
            result = baseE ? (g_ExpVar_e ^ Em1) * E : (B ^ (Em1 * ln(B))) * E;
        break;
    case 305:
    case 306:
        if (constExponent)
            result = mode == 305 ? E * (B ^ Em1) : Bp;
        else
            result = baseE ? BE * Ep : (BE * ln(B)) * Ep;
        break;
    default:
        if (inRange(mode, 307, 399)) {
            result = randomConstant();
        } else if (constExponent) {
            result = minimalMultiply(minimalMultiply(E, minimalExponent(B, Em1)), Bp);
        } else if (isConst(Bp, 0)) {
            result = baseE ? BE * Ep : (BE * ln(B)) * Ep;
        } else if (isConst(Bp, 1)) {
            result = BE * (Ep * ln(B) + E / B);
        } else {
            result = BE * (Ep * ln(B) + (E * Bp) / B);
        }
        break;
    }
    *this = std::move(result);
}

void MExpression::diffRoot(char letter, int mode)
{
    if (m_nType != TypeRoot || m_Children.count() != 2)
        return;
    MExpression const n(*m_Children[0]);
    MExpression R(*m_Children[1]);
    if (!n.hasVarUnsimplified(letter) && !R.hasVarUnsimplified(letter)) {
        if (mode == 0) {
            *this = num(0);
            return;
        }
        if (inRange(mode, 306, 399)) {
            *this = randomConstant();
            return;
        }
    }

    MExpression k = num(1);
    if (R.m_nType == TypePower) {
        R.pickOffExponent(k);
    } else if (R.m_nType == TypeTerm && R.m_Term.getCoef().isValueUnsimplified(1)
               && R.m_Term.countVars(0, 0) == 1) {
        MExpression picked;
        MExpression copy(R);
        if (copy.pickOffExponent(picked) && !isConst(picked, 1)) {
            R = std::move(copy);
            k = std::move(picked);
        }
    }
    MExpression exponent = k / n;
    exponent.cursorySimplify();
    *this = R ^ exponent;
    cursorySimplify();
    if (m_nType == TypePower)
        diffExponent(letter, mode);
    else
        realDifferentiate(letter, mode);
}

void MExpression::diffLog(char letter, int mode)
{
    if (m_nType != TypeLog || m_Children.count() != 2)
        return;
    MExpression const b(*m_Children[0]);
    MExpression const A(*m_Children[1]);
    bool const bVar = b.countVars(1, 1) > 0;
    bool const aVar = A.countVars(1, 1) > 0;
    bool const baseE = b == g_ExpVar_e;
    MExpression const bp = derivativeOf(b, letter, 0);
    MExpression const Ap = derivativeOf(A, letter, 0);

    MExpression result;
    if (mode != 0) {
        if (!bVar && aVar && inRange(mode, 301, 304)) {
            switch (mode) {
            case 301:
                result = baseE ? num(1) / Ap : ln(b) / Ap;
                break;
            case 302:
                result = A;
                break;
            case 303:
                result = baseE ? num(1) / A : ln(b) / A;
                break;
            default:
                result = Ap;
                break;
            }
        } else {
            result = MExpression(static_cast<long>(getRandom(1, 10)));
        }
    } else if (!bVar && aVar) {
        result = baseE ? (num(1) / A) * Ap : (num(1) / (A * ln(b))) * Ap;
    } else if (bVar && !aVar) {
        result = ((-bp) * ln(A)) / (b * (ln(b) ^ num(2)));
    } else {
        result = ((Ap * ln(b)) / A + (-((bp * ln(A)) / b))) / (ln(b) ^ num(2));
    }
    *this = std::move(result);
}

void MExpression::diffLeibniz(char letter)
{
    if (m_nType != TypeLeibniz || m_Children.count() != 3)
        return;
    if (!(*m_Children[2] == MExpression(MTerm(letter, 1))))
        return;
    *m_Children[0] = *m_Children[0] + num(1);
    m_nStatus = StatusUnsimplified;
    m_bSizeCached = 0;
}
