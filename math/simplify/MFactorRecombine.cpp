// Powers of equal or opposite bases combined across a quotient, and two
// quotient factors of a product merged into one.
#include "math/expression/MExpression.h"

#include <cstdlib>

namespace {

enum class Outcome
{
    None,          // nothing fired: next denominator factor
    Changed,       // fired, both stay: next denominator factor
    RemovedDen,    // the denominator factor left: same position again
    RemovedNum,    // the numerator factor left or moved: next numerator factor
};

bool isPower(MExpression const* e)
{
    return e && e->m_nType == MExpression::TypePower && e->numChildren() == 2;
}

MExpression& base(MExpression* power)
{
    return *power->m_Children.at(0);
}

MExpression& exponent(MExpression* power)
{
    return *power->m_Children.at(1);
}

// a - b as a sum, simplified in the driver's mode.
MExpression difference(MExpression const& a, MExpression const& b, int mode,
                       MSimplificationOptions* options)
{
    MExpression d(MExpression::TypeSum, new MExpression(a),
                  new MExpression(MExpression(-1L) * b));
    d.setStatus(MExpression::StatusUnsimplified);
    d.simplifyExpression(mode, options, 0);
    return d;
}

MExpression* newPower(MExpression const& b, MExpression&& e)
{
    auto* p = new MExpression(MExpression::TypePower, new MExpression(b),
                              new MExpression(std::move(e)));
    p->setStatus(MExpression::StatusUnsimplified);
    return p;
}

void setExponent(MExpression* power, MExpression&& e)
{
    delete power->m_Children.replace(1, new MExpression(std::move(e)));
    power->setStatus(MExpression::StatusUnsimplified);
}

// |n| of an integer exponent, when it is one.
bool integerMagnitude(MExpression& e, long& out)
{
    int n = 0;
    if (!e.isInteger(n))
        return false;
    out = std::labs(static_cast<long>(n));
    return true;
}

struct Recombiner
{
    MChildList& num;
    MChildList& den;
    int mode;
    int toNumerator;
    MSimplificationOptions* options;
    long signCount = 0;
    bool changed = false;

    Outcome apply(int i, int j)
    {
        MExpression* n = num[i];
        MExpression* d = den[j];
        MExpression const one(1L);

        if (isPower(n) && isPower(d)) {
            if (base(d) == base(n)) {
                if (toNumerator == 1) {
                    setExponent(n, difference(exponent(n), exponent(d), mode, options));
                    den.deleteAt(j);
                    return fired(Outcome::RemovedDen);
                }
                setExponent(d, difference(exponent(d), exponent(n), mode, options));
                num.deleteAt(i);
                return fired(Outcome::RemovedNum);
            }
            if (base(d) == -base(n)) {
                long k = 0;
                if (toNumerator == 1 && integerMagnitude(exponent(d), k)) {
                    setExponent(n, difference(exponent(n), exponent(d), mode, options));
                    den.deleteAt(j);
                    signCount += k;
                    return fired(Outcome::RemovedDen);
                }
                if (integerMagnitude(exponent(n), k)) {
                    setExponent(d, difference(exponent(d), exponent(n), mode, options));
                    num.deleteAt(i);
                    signCount += k;
                    return fired(Outcome::RemovedNum);
                }
            }
            return Outcome::None;
        }

        if (isPower(n) && base(n).m_nType == MExpression::TypeTerm
            && d->m_nType == MExpression::TypeTerm) {
            MTerm t(d->m_Term);
            int const k = doTermLog(t, base(n).m_Term);
            if (k >= 1) {
                d->m_Term = t;
                d->setStatus(MExpression::StatusUnsimplified);
                MExpression const kk(static_cast<long>(k));
                if (toNumerator == 1) {
                    setExponent(n, difference(exponent(n), kk, mode, options));
                    return fired(Outcome::Changed);
                }
                den.append(newPower(base(n), difference(kk, exponent(n), mode, options)));
                num.deleteAt(i);
                return fired(Outcome::RemovedNum);
            }
        }

        if (n->m_nType == MExpression::TypeTerm && isPower(d)
            && base(d).m_nType == MExpression::TypeTerm) {
            MTerm t(n->m_Term);
            int const k = doTermLog(t, base(d).m_Term);
            if (k >= 1) {
                n->m_Term = t;
                n->setStatus(MExpression::StatusUnsimplified);
                MExpression const kk(static_cast<long>(k));
                if (toNumerator == 1) {
                    num.append(newPower(base(d), difference(kk, exponent(d), mode, options)));
                    den.deleteAt(j);
                    return fired(Outcome::RemovedDen);
                }
                setExponent(d, difference(exponent(d), kk, mode, options));
                return fired(Outcome::Changed);
            }
        }

        if (isPower(d) && !isPower(n)) {
            bool const same = *n == base(d);
            if (same || *n == -base(d)) {
                if (!same)
                    ++signCount;
                if (toNumerator == 1) {
                    MExpression* replacement =
                        newPower(base(d), difference(one, exponent(d), mode, options));
                    delete num.replace(i, replacement);
                    den.deleteAt(j);
                    return fired(Outcome::RemovedDen);
                }
                setExponent(d, difference(exponent(d), one, mode, options));
                num.deleteAt(i);
                return fired(Outcome::RemovedNum);
            }
        }

        if (isPower(n) && !isPower(d)) {
            bool const same = *d == base(n);
            if (same || *d == -base(n)) {
                if (!same)
                    ++signCount;
                if (toNumerator == 1) {
                    setExponent(n, difference(exponent(n), one, mode, options));
                    den.deleteAt(j);
                    return fired(Outcome::RemovedDen);
                }
                MExpression* moved =
                    newPower(base(n), difference(one, exponent(n), mode, options));
                delete den.replace(j, moved);
                num.deleteAt(i);
                return fired(Outcome::RemovedNum);
            }
        }

        if (!isPower(n) && !isPower(d)) {
            bool const same = *n == *d;
            if (same || *n == -*d) {
                if (!same)
                    ++signCount;
                den.deleteAt(j);
                num.deleteAt(i);
                return fired(Outcome::RemovedNum);
            }
        }
        return Outcome::None;
    }

    Outcome fired(Outcome o)
    {
        changed = true;
        return o;
    }

    void run()
    {
        for (int i = 0; i < num.count();) {
            bool numberGone = false;
            for (int j = 0; j < den.count();) {
                Outcome const o = apply(i, j);
                if (o == Outcome::RemovedNum) {
                    numberGone = true;
                    break;
                }
                if (o != Outcome::RemovedDen)
                    ++j;
            }
            if (!numberGone)
                ++i;
        }
    }
};

} // namespace

int MExpression::recombinePowersInAQuotient(int mode, int toNumerator,
                                            MSimplificationOptions* options)
{
    for (int i = 0; i < m_Children.count(); ++i) {
        if (m_Children[i])
            m_Children[i]->recombinePowersInAQuotient(mode, toNumerator, nullptr);
    }
    if (m_nType != TypeQuotient || m_Children.count() != 2)
        return 0;

    MChildList num;
    MChildList den;
    extractFactorsFromQuotient(num, den);
    Recombiner r{num, den, mode, toNumerator, options};
    r.run();

    num.deleteExponentsOfOne();
    num.deleteUnitChildren();
    if (r.signCount % 2 == 1)
        num.changeSign();
    den.deleteUnitChildren();
    den.deleteExponentsOfOne();

    reconstructQuotientFromFactors(num, den);
    if (r.signCount % 2 == 1)
        checkSimpleDivision();
    return r.changed ? 1 : 0;
}

int MExpression::checkMultOfDiv()
{
    if (m_nType != TypeProduct)
        return 0;
    int first = -1;
    int second = -1;
    for (int i = 0; i < m_Children.count(); ++i) {
        MExpression const* c = m_Children[i];
        if (!c || c->m_nType != TypeQuotient || c->numChildren() != 2)
            continue;
        if (first < 0) {
            first = i;
        } else {
            second = i;
            break;
        }
    }
    if (second < 0)
        return 0;
    MExpression* a = m_Children[first];
    MExpression* b = m_Children[second];
    *a->m_Children[0] *= *b->m_Children[0];
    *a->m_Children[1] *= *b->m_Children[1];
    a->setStatus(StatusUnsimplified);
    m_Children.deleteAt(second);
    m_nStatus = StatusUnsimplified;
    a->basicSimplify();
    if (m_Children.count() == 1)
        becomeChild(0);
    return 1;
}
