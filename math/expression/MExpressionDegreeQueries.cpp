// Degree keys of the terms of a sum, ordering by them, quotient parts and
// divisibility.
#include "math/expression/MExpression.h"

#include <utility>
#include <vector>

namespace {

using Exp = MExpression;

// Pi is stored as the special variable with code 1.
constexpr char kPiCode = 1;
// A term whose key cannot be found goes to the front.
constexpr double kFailedKey = 99999.0;

int numericValue(Exp const* e, double& out)
{
    return e ? e->asDecimal(out, 0, 0.0) : 0;
}

int termDegree(Exp const& e)
{
    MTerm t(e.m_Term);
    return static_cast<int>(t.getDegree(1));
}

// The key of a power: its exponent decides.
int powerKey(Exp const& power, double& key)
{
    Exp const* exponent = power.getChild(1);
    if (!exponent)
        return 0;
    if (exponent->m_nType == Exp::TypeTerm) {
        int count = 0;
        char letters[256] = {};
        MTerm t(exponent->m_Term);
        t.getVars(count, letters);
        if (count == 1 && (letters[0] == 'a' || letters[0] == 'b' || letters[0] == 'c')) {
            long coefficient = 0;
            MNumber c = t.getCoef();
            if (!c.asLong(coefficient))
                return 0;
            double const scale = letters[0] == 'a' ? 1e8 : letters[0] == 'b' ? 1e5 : 100.0;
            key = static_cast<double>(coefficient) * scale;
            return 1;
        }
        return numericValue(exponent, key);
    }
    if (exponent->m_nType == Exp::TypeQuotient)
        return numericValue(exponent, key);
    return 0;
}

// The radicand's polynomial degree over the index's value.
int rootKey(Exp const& root, double& key)
{
    Exp const* index = root.getChild(0);
    Exp const* radicand = root.getChild(1);
    double g = 0;
    if (!index || !radicand || !numericValue(index, g) || g == 0)
        return 0;
    key = radicand->getDegree(0, 0) / g;
    return 1;
}

int quotientKey(Exp const& q, double& key)
{
    Exp const* n = q.getChild(0);
    Exp const* d = q.getChild(1);
    if (!n || !d)
        return 0;
    if (n->m_nType == Exp::TypeProduct && d->m_nType == Exp::TypeTerm)
        return n->getTermDegree(key, 0, '0');
    if (d->m_nType == Exp::TypeTerm) {
        int const degree = termDegree(*d);
        if (degree > 0) {
            key = -degree;
            return 1;
        }
    }
    Exp const* power = nullptr;
    if (d->m_nType == Exp::TypePower)
        power = d;
    else if (d->m_nType == Exp::TypeProduct && d->getChild(1)
             && d->getChild(1)->m_nType == Exp::TypePower)
        power = d->getChild(1);
    if (power) {
        double value = 0;
        if (!numericValue(power->getChild(1), value))
            return 0;
        key = -value;
        return 1;
    }
    if (n->m_nType == Exp::TypeTerm) {
        key = termDegree(*n);
        return 1;
    }
    if (n->m_nType == Exp::TypePower && n->getChild(1)
        && n->getChild(1)->m_nType == Exp::TypeQuotient)
        return numericValue(n->getChild(1), key);
    return 0;
}

int productKey(Exp const& p, double& key)
{
    double total = 0;
    for (int i = 0; i < p.numChildren(); ++i) {
        Exp const* f = p.getChild(i);
        if (!f)
            return 0;
        double k = 0;
        int ok = 0;
        switch (f->m_nType) {
        case Exp::TypeProduct:
        case Exp::TypeQuotient:
            ok = f->getTermDegree(k, 0, '0');
            break;
        case Exp::TypeTerm:
            k = termDegree(*f);
            ok = 1;
            break;
        case Exp::TypeRoot:
            ok = rootKey(*f, k);
            break;
        case Exp::TypePower:
            ok = powerKey(*f, k);
            break;
        default:
            ok = 0;
        }
        if (!ok)
            return 0;
        total += k;
    }
    key = total;
    return 1;
}

} // namespace

void MExpression::separateQuotient(MExpression& numerator, MExpression& denominator) const
{
    if (m_nType == TypeQuotient && m_Children.count() == 2 && m_Children.at(0)
        && m_Children.at(1)) {
        // Copies first: the outputs may be this node or its children.
        MExpression n(*m_Children.at(0));
        MExpression d(*m_Children.at(1));
        numerator = std::move(n);
        denominator = std::move(d);
        return;
    }
    MExpression self(*this);
    numerator = std::move(self);
    denominator = MExpression(1L);
}

int MExpression::divides(MExpression const& other) const
{
    MExpression n, d, otherN, otherD;
    separateQuotient(n, d);
    other.separateQuotient(otherN, otherD);
    auto plainOne = [](MExpression const& e) {
        return e.m_nType == TypeTerm && e.m_Term.isValueUnsimplified(1);
    };
    if (!plainOne(n) && !(GCF(n, otherN) == n))
        return 0;
    if (!plainOne(d) && !(GCF(d, otherD) == d))
        return 0;
    return 1;
}

int MExpression::getTermDegree(double& key, int mode, char var) const
{
    MExpression copy(*this);
    copy.substitute(kPiCode, MExpression(1L), 1);
    copy.arithmeticSimplify(0);

    if (var != '0') {
        int count = 0;
        char letters[256] = {};
        copy.getVars(count, letters, 0, 0);
        bool replaced = false;
        for (int i = 0; i < count; ++i) {
            if (letters[i] != var && letters[i] != kPiCode) {
                copy.substitute(letters[i], MExpression(1L), 1);
                replaced = true;
            }
        }
        if (replaced) {
            int const angle = copy.m_nAngleUnit;
            copy.changeFractionsToDivision();
            copy.basicSimplify();
            copy.setTrigUnits(angle);
        }
    }

    auto has = [&copy](int type) { return copy.containsType(type) != 0; };
    if (mode == 1) {
        double trig = 0;
        if (has(TypeCos))
            trig = -99;
        else if (has(TypeSin))
            trig = -98;
        else if (has(TypeSec) && !has(TypeTan))
            trig = -97;
        else if (has(TypeCsc) && has(TypeCot))
            trig = -96;
        else if (has(TypeSec))
            trig = -95;
        else if (has(TypeCsc))
            trig = -94;
        if (trig != 0) {
            key = trig;
            return 1;
        }
    }
    static constexpr std::pair<int, double> kTrigKeys[] = {
        {TypeSin, -93}, {TypeCos, -92}, {TypeTan, -91},
        {TypeCsc, -90}, {TypeSec, -89}, {TypeCot, -88},
    };
    for (auto const& [type, k] : kTrigKeys) {
        if (has(type)) {
            key = k;
            return 1;
        }
    }

    double k = 0;
    int ok = 0;
    switch (copy.m_nType) {
    case TypeTerm:
        k = termDegree(copy);
        ok = 1;
        break;
    case TypePower:
        ok = powerKey(copy, k);
        break;
    case TypeRoot: {
        Exp const& root = copy;
        Exp const* index = root.getChild(0);
        Exp const* radicand = root.getChild(1);
        double g = 0;
        if (!index || !radicand || index->m_nType != TypeTerm || !numericValue(index, g)
            || g == 0)
            break;
        if (radicand->m_nType == TypeTerm) {
            k = radicand->getDegree(0, 0) / g;
            ok = 1;
        } else if (radicand->m_nType == TypePower && radicand->getChild(1)
                   && radicand->getChild(1)->m_nType == TypeTerm) {
            double exponent = 0;
            ok = numericValue(radicand->getChild(1), exponent);
            k = exponent / g;
        }
        break;
    }
    case TypeQuotient:
        ok = quotientKey(copy, k);
        break;
    case TypeProduct:
        ok = productKey(copy, k);
        break;
    default:
        // Absolute values, logarithms and other functions share a fixed key.
        k = 0;
        ok = 1;
        break;
    }
    if (ok)
        key = k;
    return ok;
}

int MExpression::orderByDegree2()
{
    if (m_nType != TypeSum)
        return 0;
    int const n = m_Children.count();
    std::vector<double> keys(n, kFailedKey);
    for (int i = 0; i < n; ++i) {
        double k = 0;
        if (m_Children[i] && m_Children[i]->getTermDegree(k, 0, '0'))
            keys[i] = k;
    }
    for (int i = 0; i + 1 < n; ++i) {
        int best = i;
        for (int j = i + 1; j < n; ++j) {
            if (keys[j] > keys[best])
                best = j;
        }
        if (best == i)
            continue;
        MExpression* a = m_Children[i];
        MExpression* b = m_Children.replace(best, a);
        m_Children.replace(i, b);
        std::swap(keys[i], keys[best]);
    }
    m_bSizeCached = 0;
    return 1;
}
