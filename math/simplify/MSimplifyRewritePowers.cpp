// Whole-tree passes that decide how powers and roots are written: roots as
// rational powers and back, powers of equal bases added up, negative
// exponents moved across the fraction bar, repeated factors as powers.
#include "math/expression/MExpression.h"
#include "math/numbers/MNumber.h"
#include "math/numbers/MSimplificationOptions.h"
#include "math/simplify/MSimplifyRules.h"
#include "math/numbers/MTerm.h"
#include "math/numbers/MVar.h"

#include <numeric>
#include <vector>

using namespace simplify_rules;

namespace {

// Most times one factor is divided by a base while repeated factors become
// powers; each step is exact, so stopping early only leaves a factor whole.
constexpr int kMaxAbsorbSteps = 4096;

bool isPowerNode(MExpression const* e)
{
    return e && e->m_nType == MExpression::TypePower && e->m_Children.count() == 2;
}

// Negative when the leading term leaf, reached through first children of
// sums, products and quotients, has a negative coefficient.
bool hasNegativeLead(MExpression const* exponent)
{
    MExpression const* t = leadingTerm(exponent);
    return t && t->m_Term.getCoef().hasNegativeRealValue();
}

// The child becomes -1 times itself, simplified with the driver.
void negateAndSimplify(MExpression* e, int mode, MSimplificationOptions* options)
{
    if (isTerm(e)) {
        e->m_Term.changeSign();
        e->m_Term.setStatus(0);
        e->m_nStatus = MExpression::StatusUnsimplified;
    } else {
        MExpression product(MExpression::TypeProduct, newInt(-1), new MExpression(std::move(*e)));
        *e = std::move(product);
    }
    e->realSimplifyExpression(mode, options);
}

// The factors of a side: the children of a product, else the side itself.
// The side gives them up (its child list is emptied, or it is moved from).
std::vector<MExpression*> takeFactors(MExpression* side)
{
    std::vector<MExpression*> out;
    if (side->m_nType == MExpression::TypeProduct) {
        for (int i = 0; i < side->m_Children.count(); ++i)
            out.push_back(side->m_Children[i]);
        side->m_Children.emptyList();
    } else {
        out.push_back(new MExpression(std::move(*side)));
    }
    return out;
}

// One factor stands alone, several form a product, none gives null.
MExpression* buildProduct(std::vector<MExpression*> const& factors)
{
    if (factors.empty())
        return nullptr;
    if (factors.size() == 1)
        return factors.front();
    auto* p = new MExpression(MExpression::TypeProduct, nullptr);
    for (MExpression* f : factors)
        p->m_Children.append(f);
    return p;
}

void collapseOnlyChild(MExpression& e)
{
    if ((e.m_nType == MExpression::TypeSum || e.m_nType == MExpression::TypeProduct)
        && e.m_Children.count() == 1)
        e.becomeChild(0);
}

// The exponent node e becomes e + addend.
void addToExponent(MExpression* power, MExpression* addend)
{
    MExpression* e = power->m_Children[1];
    power->m_Children.replace(1, new MExpression(MExpression::TypeSum, e, addend));
}

bool isNumericAtMostOne(MExpression const* e)
{
    if (!isTerm(e) || !e->m_Term.isNumber(0, 0))
        return false;
    MNumber c = e->m_Term.getCoef();
    return c.isImaginary() || c.asDecimal() <= 1;
}

bool isDecimalTerm(MExpression const* e)
{
    return isTerm(e) && e->m_Term.getCoef().getType() == MNumber::TypeDecimal;
}

} // namespace

int MExpression::changeRootToPower()
{
    if (m_nType != TypeRoot || m_Children.count() != 2)
        return 0;
    MExpression* index = m_Children[0];
    MExpression* radicand = m_Children[1];
    m_Children.emptyList();
    auto* exponent = new MExpression(TypeQuotient, newInt(1), index);
    m_Children.append(radicand);
    m_Children.append(exponent);
    m_nType = TypePower;
    m_nStatus = StatusUnsimplified;
    m_bSizeCached = 0;
    return 1;
}

void MExpression::changeRootToPowerEx(int mode, MSimplificationOptions* options)
{
    if (m_nType != TypeRoot || m_Children.count() != 2)
        return;
    MExpression* index = m_Children[0];
    MExpression* radicand = m_Children[1];
    m_Children.emptyList();
    MExpression* base = nullptr;
    MExpression* exponent = nullptr;
    MExpression k;
    if (isTerm(radicand) && radicand->m_Term.pickOffExponent(k)) {
        radicand->m_nStatus = StatusUnsimplified;
        base = radicand;
        exponent = new MExpression(TypeQuotient, new MExpression(std::move(k)), index);
    } else if (isPowerNode(radicand)) {
        base = radicand->m_Children[0];
        MExpression* e = radicand->m_Children[1];
        radicand->m_Children.emptyList();
        delete radicand;
        exponent = new MExpression(TypeProduct, e, new MExpression(TypeQuotient, newInt(1), index));
    } else {
        base = radicand;
        exponent = new MExpression(TypeQuotient, newInt(1), index);
    }
    exponent->m_nStatus = StatusUnsimplified;
    exponent->realSimplifyExpression(mode, options);
    m_Children.append(base);
    m_Children.append(exponent);
    m_nType = TypePower;
    m_nStatus = StatusUnsimplified;
    m_bSizeCached = 0;
}

void MExpression::changeAllRootsToPowersEx(int mode, MSimplificationOptions* options,
                                           int onlyWithVariables)
{
    if (m_nType == TypeRoot && (!onlyWithVariables || countVars(1, 1) > 0))
        changeRootToPowerEx(mode, options);
    for (int i = 0; i < m_Children.count(); ++i)
        m_Children[i]->changeAllRootsToPowersEx(mode, options, onlyWithVariables);
}

int MExpression::changePowerToRootEx()
{
    if (!isPowerNode(this))
        return 0;
    MExpression* exponent = m_Children[1];
    if (exponent->m_nType != TypeQuotient || exponent->m_Children.count() != 2)
        return 0;
    MExpression* base = m_Children[0];
    MExpression* p = exponent->m_Children[0];
    MExpression* q = exponent->m_Children[1];
    long pn = 0;
    long qn = 0;
    if (isIntegerTerm(p, pn) && isIntegerTerm(q, qn) && qn != 0) {
        // x^(2/2) is x, not the square root of x^2: lowest terms first.
        long const g = std::gcd(pn, qn);
        if (g > 1) {
            delete exponent->m_Children.replace(0, newInt(pn / g));
            delete exponent->m_Children.replace(1, newInt(qn / g));
            p = exponent->m_Children[0];
            q = exponent->m_Children[1];
            qn /= g;
        }
        if (qn == 1) {
            m_Children.replace(1, exponent->m_Children[0]);
            exponent->m_Children.remove(0);
            delete exponent;
            m_nStatus = StatusUnsimplified;
            m_bSizeCached = 0;
            return 0;
        }
    }
    exponent->m_Children.emptyList();
    delete exponent;
    m_Children.emptyList();
    MExpression* radicand = base;
    if (p->isValueUnsimplified(1))
        delete p;
    else
        radicand = new MExpression(TypePower, base, p);
    m_Children.append(q);
    m_Children.append(radicand);
    m_nType = TypeRoot;
    m_nStatus = StatusUnsimplified;
    m_bSizeCached = 0;
    return 1;
}

void MExpression::changeAllPowersToRootsEx()
{
    for (int i = 0; i < m_Children.count(); ++i)
        m_Children[i]->changeAllPowersToRootsEx();
    changePowerToRootEx();
}

void MExpression::combinePowersInAProduct(int mode, MSimplificationOptions* options)
{
    for (int i = 0; i < m_Children.count(); ++i)
        m_Children[i]->combinePowersInAProduct(mode, options);
    if (m_nType != TypeProduct)
        return;
    bool combined = false;
    for (int di = 0; di < m_Children.count(); ++di) {
        MExpression* d = m_Children[di];
        if (!isPowerNode(d))
            continue;
        MExpression const* base = d->m_Children[0];
        bool added = false;
        if (isTerm(base)) {
            // Powers of the base held in term factors: 2^x * 8 = 2^(x+3).
            MTerm const& b = base->m_Term;
            bool const unitBase = b.isNumber(0, 0)
                                  && (b.getCoef().isZero() || b.getCoef() == g_Num_1
                                      || b.getCoef() == g_Num_Neg_1
                                      || b.getCoef().getType() == MNumber::TypeDecimal);
            long total = 0;
            for (int j = 0; j < m_Children.count() && !unitBase; ++j) {
                MExpression* f = m_Children[j];
                if (j == di || !isTerm(f) || f->m_Term.getCoef().isZero())
                    continue;
                int const k = doTermLog(f->m_Term, b);
                if (k > 0) {
                    total += k;
                    f->m_nStatus = StatusUnsimplified;
                }
            }
            if (total >= 1) {
                addToExponent(d, newInt(total));
                added = true;
            }
        } else {
            long count = 0;
            for (int j = 0; j < m_Children.count();) {
                if (j != di && m_Children[j]->treeEqualExact(*base)) {
                    m_Children.deleteAt(j);
                    if (j < di)
                        --di;
                    ++count;
                } else {
                    ++j;
                }
            }
            if (count > 0) {
                addToExponent(d, newInt(count));
                added = true;
            }
        }
        for (int j = di + 1; j < m_Children.count();) {
            MExpression* f = m_Children[j];
            if (isPowerNode(f) && f->m_Children[0]->treeEqualExact(*d->m_Children[0])) {
                MExpression* e = f->m_Children[1];
                f->m_Children.remove(1);
                addToExponent(d, e);
                m_Children.deleteAt(j);
                added = true;
            } else {
                ++j;
            }
        }
        if (!added)
            continue;
        combined = true;
        d->m_nStatus = StatusUnsimplified;
        d->m_Children[1]->realSimplifyExpression(mode, options);
        if (d->m_Children[1]->isValueUnsimplified(0)) {
            if (d->m_Children[0]->isValueUnsimplified(0)) {
                destroyTree();
                return;
            }
            m_Children.deleteAt(di);
            --di;
        }
    }
    if (!combined)
        return;
    m_nStatus = StatusUnsimplified;
    m_bSizeCached = 0;
    if (m_Children.count() == 0) {
        becomeCopyOf(*this, g_ExpNum_1);
        return;
    }
    m_Children.deleteUnitChildren();
    if (m_Children.count() == 0)
        becomeCopyOf(*this, g_ExpNum_1);
    else
        collapseOnlyChild(*this);
}

void MExpression::rearrangePowers(int mode, int style, MSimplificationOptions* options)
{
    if (m_nType != TypeQuotient) {
        for (int i = 0; i < m_Children.count(); ++i) {
            MExpression* c = m_Children[i];
            // A power factor of a product goes into the product's denominator
            // as a whole, not as a quotient of its own.
            if (style == 1 && m_nType == TypeProduct && isPowerNode(c)) {
                for (int j = 0; j < c->m_Children.count(); ++j)
                    c->m_Children[j]->rearrangePowers(mode, style, options);
            } else {
                c->rearrangePowers(mode, style, options);
            }
        }
    }
    if (style == 1) {
        if (m_nType == TypeProduct) {
            std::vector<MExpression*> down;
            for (int i = 0; i < m_Children.count();) {
                MExpression* f = m_Children[i];
                if (isPowerNode(f) && hasNegativeLead(f->m_Children[1])) {
                    m_Children.remove(i);
                    negateAndSimplify(f->m_Children[1], mode, options);
                    f->m_nStatus = StatusUnsimplified;
                    down.push_back(f);
                } else {
                    ++i;
                }
            }
            if (down.empty())
                return;
            MExpression* denominator = buildProduct(down);
            m_nStatus = StatusUnsimplified;
            m_bSizeCached = 0;
            if (m_Children.count() == 1) {
                becomeChild(0);
                MExpression q(TypeQuotient, new MExpression(std::move(*this)), denominator);
                *this = std::move(q);
            } else if (m_Children.count() == 0) {
                MExpression q(TypeQuotient, newInt(1), denominator);
                *this = std::move(q);
            } else {
                MExpression q(TypeQuotient, new MExpression(std::move(*this)), denominator);
                *this = std::move(q);
            }
        } else if (isPowerNode(this) && hasNegativeLead(m_Children[1])) {
            negateAndSimplify(m_Children[1], mode, options);
            m_nStatus = StatusUnsimplified;
            MExpression q(TypeQuotient, newInt(1), new MExpression(std::move(*this)));
            *this = std::move(q);
        } else if (m_nType == TypeQuotient && m_Children.count() == 2) {
            std::vector<MExpression*> num = takeFactors(m_Children[0]);
            std::vector<MExpression*> den = takeFactors(m_Children[1]);
            std::vector<MExpression*> keptNum, keptDen, up, downs;
            for (MExpression* f : num) {
                if (isPowerNode(f) && hasNegativeLead(f->m_Children[1])) {
                    negateAndSimplify(f->m_Children[1], mode, options);
                    f->m_nStatus = StatusUnsimplified;
                    downs.push_back(f);
                } else {
                    keptNum.push_back(f);
                }
            }
            for (MExpression* f : den) {
                if (isPowerNode(f) && hasNegativeLead(f->m_Children[1])) {
                    negateAndSimplify(f->m_Children[1], mode, options);
                    f->m_nStatus = StatusUnsimplified;
                    up.push_back(f);
                } else {
                    keptDen.push_back(f);
                }
            }
            bool const moved = !up.empty() || !downs.empty();
            keptNum.insert(keptNum.end(), up.begin(), up.end());
            keptDen.insert(keptDen.end(), downs.begin(), downs.end());
            MExpression* n = buildProduct(keptNum);
            MExpression* d = buildProduct(keptDen);
            if (!n)
                n = newInt(1);
            if (!moved) {
                // Put the sides back as they were.
                delete m_Children.replace(0, n);
                delete m_Children.replace(1, d ? d : newInt(1));
                return;
            }
            if (!d) {
                MExpression whole(std::move(*n));
                delete n;
                *this = std::move(whole);
            } else {
                MExpression q(TypeQuotient, n, d);
                *this = std::move(q);
            }
        }
        return;
    }
    if (style != 2 || m_nType != TypeQuotient || m_Children.count() != 2)
        return;
    bool const numeratorWasSum = m_Children[0]->m_nType == TypeSum;
    std::vector<MExpression*> den = takeFactors(m_Children[1]);
    std::vector<MExpression*> kept;
    std::vector<MExpression*> up;
    for (MExpression* f : den) {
        if (isTerm(f)) {
            int n = 0;
            MVar* vars = f->m_Term.getVarsEx(n, 1);
            bool any = false;
            for (int v = 0; v < n; ++v) {
                MVar unit = vars[v];
                long const k = unit.m_nPower;
                if (k == 0)
                    continue;
                unit.m_nPower = 1;
                auto* power = new MExpression(TypePower, new MExpression(MTerm(unit)), newInt(-k));
                up.push_back(power);
                MVar gone = vars[v];
                gone.m_nPower = 0;
                f->m_Term.setPower(gone);
                any = true;
            }
            delete[] vars;
            if (any) {
                f->m_nStatus = StatusUnsimplified;
                f->m_Term.setStatus(0);
            }
            if (any && f->m_Term.isNumber(0, 0) && f->m_Term.getCoef() == g_Num_1)
                delete f;
            else
                kept.push_back(f);
        } else if (isPowerNode(f)) {
            negateAndSimplify(f->m_Children[1], mode, options);
            f->m_nStatus = StatusUnsimplified;
            up.push_back(f);
        } else {
            kept.push_back(f);
        }
    }
    if (up.empty()) {
        MExpression* d = buildProduct(kept);
        delete m_Children.replace(1, d ? d : newInt(1));
        return;
    }
    MExpression* numerator = m_Children[0];
    m_Children.remove(0);
    for (MExpression* p : up) {
        if (numerator->isValueUnsimplified(1)) {
            delete numerator;
            numerator = p;
        } else {
            numerator = new MExpression(TypeProduct, numerator, p);
            numerator->absorbSameOperation();
        }
    }
    MExpression* d = buildProduct(kept);
    if (d) {
        m_Children.deleteAll();
        m_Children.append(numerator);
        m_Children.append(d);
        m_nStatus = StatusUnsimplified;
        m_bSizeCached = 0;
    } else {
        MExpression whole(std::move(*numerator));
        delete numerator;
        *this = std::move(whole);
    }
    if (!numeratorWasSum)
        return;
    if (m_nType == TypeProduct)
        helpFinishRearrangingPowers(mode, options);
    else if (m_nType == TypeQuotient && m_Children[0]->m_nType == TypeProduct)
        m_Children[0]->helpFinishRearrangingPowers(mode, options);
}

int MExpression::writeWithExponents(MSimplificationOptions* options)
{
    for (int i = 0; i < m_Children.count(); ++i)
        m_Children[i]->writeWithExponents(options);
    bool restart = true;
    while (restart && m_nType == TypeProduct) {
        restart = false;
        for (int di = 0; di < m_Children.count() && !restart; ++di) {
            MExpression* d = m_Children[di];
            MExpression const* base = isPowerNode(d) ? d->m_Children[0] : d;
            MExpression* exponent =
                isPowerNode(d) ? new MExpression(*d->m_Children[1]) : newInt(1);
            bool absorbed = false;
            for (int j = 0; j < m_Children.count();) {
                if (j == di) {
                    ++j;
                    continue;
                }
                MExpression* f = m_Children[j];
                bool removed = false;
                if (isPowerNode(f) && *f->m_Children[0] == *base) {
                    exponent = new MExpression(TypeSum, exponent, new MExpression(*f->m_Children[1]));
                    removed = true;
                } else if (*f == *base) {
                    exponent = new MExpression(TypeSum, exponent, newInt(1));
                    removed = true;
                } else if (isTerm(base) && isTerm(f) && !isNumericAtMostOne(base)
                           && !f->m_Term.getCoef().isZero()) {
                    for (int step = 0; step < kMaxAbsorbSteps; ++step) {
                        if (isDecimalTerm(base) || isDecimalTerm(f)
                            || !dividesEvenly(f->m_Term, base->m_Term))
                            break;
                        MTerm q;
                        if (!divideEvenly(f->m_Term, base->m_Term, q))
                            break;
                        f->m_Term = q;
                        f->m_nStatus = StatusUnsimplified;
                        exponent = new MExpression(TypeSum, exponent, newInt(1));
                        absorbed = true;
                    }
                }
                if (removed) {
                    m_Children.deleteAt(j);
                    if (j < di) {
                        --di;
                    }
                    absorbed = true;
                } else {
                    ++j;
                }
            }
            d = m_Children[di];
            if (!absorbed) {
                delete exponent;
                continue;
            }
            exponent->m_nStatus = StatusUnsimplified;
            if (options && options->exponentSimplifyMode)
                exponent->realSimplifyExpression(options->exponentSimplifyMode, options);
            else
                exponent->basicSimplify();
            MExpression* power = nullptr;
            if (isPowerNode(d)) {
                delete d->m_Children.replace(1, exponent);
                power = d;
            } else {
                power = new MExpression(TypePower, d, exponent);
                m_Children.replace(di, power);
            }
            power->m_nStatus = StatusUnsimplified;
            m_nStatus = StatusUnsimplified;
            m_bSizeCached = 0;
            if (power->checkForEvenPowerOfAbs())
                restart = true;
        }
    }
    if (m_nType == TypeProduct) {
        for (int i = m_Children.count() - 1; i >= 0; --i) {
            if (m_Children[i]->isValueUnsimplified(1)) {
                m_Children.deleteAt(i);
                break;
            }
        }
        collapseOnlyChild(*this);
    }
    return 1;
}

int MExpression::pickOffExponent(MExpression& exponent)
{
    if (isPowerNode(this)) {
        exponent = *m_Children[1];
        becomeChild(0);
        return 1;
    }
    if (m_nType == TypeTerm && m_Term.pickOffExponent(exponent)) {
        m_nStatus = StatusUnsimplified;
        return 1;
    }
    return 0;
}

int MExpression::getGlobalExponent(MExpression& exponent)
{
    if (isPowerNode(this)) {
        exponent = *m_Children[1];
        return 1;
    }
    if (m_nType == TypeTerm && m_Term.getGlobalExponent(exponent))
        return 1;
    return 0;
}

int MExpression::hasNegativeExponent()
{
    return isPowerNode(this) && isNegativeExponent(m_Children[1]) ? 1 : 0;
}

void MExpression::writeWithoutRadicals(int removeAbs)
{
    auto allRootsToPowers = [](MExpression& e) {
        std::vector<MExpression*> stack{&e};
        while (!stack.empty()) {
            MExpression* n = stack.back();
            stack.pop_back();
            n->changeRootToPower();
            for (int i = 0; i < n->m_Children.count(); ++i)
                stack.push_back(n->m_Children[i]);
        }
    };
    auto removeAllAbsValues = [](MExpression& e) {
        std::vector<MExpression*> stack{&e};
        while (!stack.empty()) {
            MExpression* n = stack.back();
            stack.pop_back();
            while (n->m_nType == TypeAbs && n->m_Children.count() == 1)
                n->becomeChild(0);
            for (int i = 0; i < n->m_Children.count(); ++i)
                stack.push_back(n->m_Children[i]);
        }
    };
    MSimplificationOptions exponents;
    exponents.powersToRoots = 0;
    exponents.exponentOverProducts = 1;
    exponents.exponentIntoTerms = 1;
    exponents.exponentSimplifyMode = 600;
    allRootsToPowers(*this);
    m_nStatus = StatusUnsimplified;
    MSimplificationOptions first = exponents;
    realSimplifyExpression(600, &first);
    if (m_nType != TypeQuotient || m_Children.count() != 2 || m_Children[0]->countVars(0, 0) == 0
        || m_Children[1]->countVars(0, 0) == 0)
        return;
    m_nStatus = StatusUnsimplified;
    realSimplifyExpression(600, nullptr);
    if (removeAbs)
        removeAllAbsValues(*this);
    allRootsToPowers(*this);
    MSimplificationOptions again = exponents;
    realSimplifyExpression(600, &again);
}

void MExpression::helpFinishRearrangingPowers(int mode, MSimplificationOptions* options)
{
    distribute(0, nullptr, 0);
    cursorySimplify();
    combinePowersInAProduct(mode, options);
    basicSimplify();
    auto termFirst = [](MExpression& p) {
        if (p.m_nType != TypeProduct || p.m_Children.count() < 2)
            return;
        for (int i = 0; i < p.m_Children.count(); ++i) {
            if (isTerm(p.m_Children[i])) {
                if (i > 0)
                    p.m_Children.promoteToHead(i);
                return;
            }
        }
    };
    for (int i = 0; i < m_Children.count(); ++i)
        termFirst(*m_Children[i]);
    termFirst(*this);
}
