// Rewrites that reshape an expression into the form a worksheet shows:
// fractions as coefficients or mixed numbers, decimals as fractions,
// reciprocals and shifts, trigonometric functions in sine and cosine, and
// the order of factors and terms.
#include <algorithm>
#include <cmath>
#include <climits>
#include <utility>
#include <vector>

#include "helpers/problems/NumericUtils.h"
#include "math/expression/MExpression.h"
#include "math/expression/MRewriteShared.h"
#include "math/numbers/MSimplificationOptions.h"
#include "math/objects/MVectorVar.h"

namespace {

using Exp = MExpression;

// A term leaf without variables (e and pi count as variables), not
// imaginary, holding an integer that fits a long.
bool isRealIntegerLeaf(Exp const* e, long& value)
{
    if (!e || e->m_nType != Exp::TypeTerm || !e->m_Term.isNumber(0, 0))
        return false;
    MNumber c = e->m_Term.getCoef();
    return c.isReal() && c.getType() == MNumber::TypeInteger && c.asLong(value);
}

bool isRealIntegerLeaf(Exp const* e)
{
    long v = 0;
    return isRealIntegerLeaf(e, v);
}

// A new node of the type adopting the given children, needing simplifying.
Exp* newNode(int type, std::vector<Exp*> const& children)
{
    auto* n = new Exp();
    n->m_nType = type;
    n->m_nStatus = Exp::StatusUnsimplified;
    n->m_Children.growTo(static_cast<int>(children.size()));
    for (Exp* c : children)
        n->m_Children.append(c);
    return n;
}

// The preparation the rewrites share: fractions as quotients, simplified
// with an unlimited depth budget, numeric quotients folded, repeated factors
// as powers, and the angle unit the node had set again on the whole tree.
void tidy(Exp& e)
{
    int const angle = e.m_nAngleUnit;
    e.changeFractionsToDivision();
    MSimplificationOptions options;
    options.depthBudget = -1;
    e.simplify(&options);
    e.checkForNumberDivision();
    e.writeWithExponents(&options);
    e.setOutputOption(angle, 0);
}

} // namespace

void becomeKeepingOptions(MExpression& node, MExpression&& replacement, int status)
{
    int const division = node.m_nDivisionStyle;
    int const multiplication = node.m_nMultiplicationStyle;
    int const negative = node.m_nNegativeStyle;
    int const imaginary = node.m_nImaginaryStyle;
    int const angle = node.m_nAngleUnit;
    node = std::move(replacement);
    node.m_nDivisionStyle = division;
    node.m_nMultiplicationStyle = multiplication;
    node.m_nNegativeStyle = negative;
    node.m_nImaginaryStyle = imaginary;
    node.m_nAngleUnit = angle;
    node.m_nStatus = status;
    node.m_bSizeCached = 0;
}

void tidyForRewrite(MExpression& e)
{
    tidy(e);
}

// ---------------------------------------------------------------------------
// Fractions, mixed numbers, decimals

int MExpression::makeFractionsIntoCoefficients(int splitProducts)
{
    for (int i = 0; i < m_Children.count(); ++i) {
        if (m_Children[i])
            m_Children[i]->makeFractionsIntoCoefficients(splitProducts);
    }
    if (m_nType != TypeQuotient || m_Children.count() != 2)
        return 1;
    MExpression* num = m_Children[0];
    MExpression* den = m_Children[1];
    if (!num || !den)
        return 1;
    if (num->m_nType == TypeTerm && den->m_nType == TypeTerm && num->m_Term.countVars(1, 1) > 0
        && den->m_Term.countVars(1, 1) == 0) {
        // c v / d becomes (c / d) v.
        auto* c = new MExpression(MTerm(num->m_Term.getCoef()));
        auto* v = new MExpression(num->m_Term.getVarPart(0, 0));
        m_Children.emptyList();
        delete num;
        auto* coefficient = newNode(TypeQuotient, {c, den});
        m_Children.append(coefficient);
        m_Children.append(v);
        m_nType = TypeProduct;
        m_nStatus = StatusUnsimplified;
        m_bSizeCached = 0;
        return 1;
    }
    if (splitProducts && isRealIntegerLeaf(den) && num->m_nType == TypeProduct
        && num->m_Children.count() >= 2) {
        MExpression* first = num->m_Children[0];
        if (first && first->m_nType == TypeTerm && first->m_Term.isNumber(0, 0)
            && first->m_Term.getCoef().getType() == MNumber::TypeInteger) {
            // k a b / d becomes (k / d) a b.
            num->m_Children.remove(0);
            m_Children.emptyList();
            auto* coefficient = newNode(TypeQuotient, {first, den});
            m_Children.append(coefficient);
            m_Children.append(num->m_Children);
            num->m_Children.emptyList();
            delete num;
            m_nType = TypeProduct;
            m_nStatus = StatusUnsimplified;
            m_bSizeCached = 0;
        }
    }
    return 1;
}

int MExpression::makeDivisionIntoMultiplicationByInverse()
{
    if (m_nType != TypeQuotient || m_Children.count() != 2 || !m_Children[0] || !m_Children[1])
        return 0;
    MExpression* num = m_Children[0];
    MExpression* den = m_Children[1];
    if (num->m_nType == TypeProduct && num->m_Children.count() > 0 && num->m_Children[0]
        && num->m_Children[0]->m_nType == TypeTerm) {
        MExpression* first = num->m_Children[0];
        m_Children.emptyList();
        auto* inverse = newNode(TypeQuotient, {first, den});
        inverse->makeFractionsIntoCoefficients(0);
        num->m_Children.replace(0, inverse);
        num->m_nStatus = StatusUnsimplified;
        m_Children.append(num);
        becomeChild(0);
        m_nStatus = StatusUnsimplified;
        m_bSizeCached = 0;
        return 1;
    }
    if (num->m_nType == TypeTerm) {
        makeFractionsIntoCoefficients(0);
        m_nStatus = StatusUnsimplified;
        return 1;
    }
    m_Children.emptyList();
    auto* inverse = newNode(TypeQuotient, {new MExpression(1L), den});
    m_Children.append(inverse);
    m_Children.append(num);
    m_nType = TypeProduct;
    absorbSameOperation();
    m_nStatus = StatusUnsimplified;
    m_bSizeCached = 0;
    return 1;
}

int MExpression::changeToMixedNumber(MExpression& out)
{
    long a = 0;
    long b = 0;
    if (m_nType != TypeQuotient || m_Children.count() != 2 || !isRealIntegerLeaf(m_Children[0], a)
        || !isRealIntegerLeaf(m_Children[1], b))
        return 0;
    auto magnitude = [](long v) {
        return v < 0 ? 0UL - static_cast<unsigned long>(v) : static_cast<unsigned long>(v);
    };
    // A zero denominator has no mixed number.
    if (b == 0 || magnitude(a) <= magnitude(b))
        return 0;
    out = MExpression(MTerm(MNumber(a, b, 1, 0)));
    out.m_nStatus = StatusUnsimplified;
    return 1;
}

int MExpression::changeToMixedNumber()
{
    MExpression mixed;
    if (!changeToMixedNumber(mixed))
        return 0;
    becomeKeepingOptions(*this, std::move(mixed), StatusUnsimplified);
    return 1;
}

int MExpression::decimalToFraction()
{
    if (isRealIntegerLeaf(this))
        return 1;
    if (m_nType == TypeQuotient && m_Children.count() == 2 && isRealIntegerLeaf(m_Children[0])
        && isRealIntegerLeaf(m_Children[1]))
        return 1;
    // Terms with e or pi are refused: the fraction would lose them.
    if (m_nType != TypeTerm || !m_Term.isNumber(0, 0) || m_Term.isImaginary()
        || m_Term.getCoef().getType() != MNumber::TypeDecimal)
        return 0;
    double const x = m_Term.getCoef().asDecimal();
    if (!std::isfinite(x))
        return 0;
    long num = 0;
    long den = 1;
    if (!::decimalToFraction(x, num, den)) {
        double const limit = 9223372036854775808.0; // 2^63
        den = 1;
        if (std::fabs(10.0 * x) < limit) {
            while (den <= 100000000000000000L && std::fabs(x * static_cast<double>(den) * 10.0) < limit)
                den *= 10;
        }
        double const scaled = std::round(x * static_cast<double>(den));
        if (!(std::fabs(scaled) < limit))
            return 0;
        num = static_cast<long>(scaled);
        cancelGCF(num, den);
    }
    if (den == 1) {
        becomeKeepingOptions(*this, MExpression(num), StatusSimplified);
        return 1;
    }
    auto* n = new MExpression(num);
    auto* d = new MExpression(den);
    MExpression quotient(TypeQuotient, n, d);
    becomeKeepingOptions(*this, std::move(quotient), StatusUnsimplified);
    return 1;
}

int MExpression::roundToNearest(double multiple)
{
    double v = 0;
    if (!asDecimal(v, 0, 0))
        return 0;
    // No step, or more steps than the rounding can count: no result rather
    // than a wrong one.
    if (!std::isfinite(multiple) || multiple == 0 || !(std::fabs(v / multiple) < INT_MAX))
        return 0;
    double const r = roundToNearestMultiple(v, multiple);
    if (!std::isfinite(r))
        return 0;
    becomeKeepingOptions(*this, MExpression(MTerm(MNumber(r, 0))), StatusSimplified);
    return 1;
}

int MExpression::getPrimePowerFactorization(MExpression& out, int flag)
{
    if (m_nType != TypeTerm || m_Term.isImaginary()
        || m_Term.getCoef().getType() != MNumber::TypeInteger)
        return 0;
    out = m_Term.getPrimePowerFactorization(flag);
    return 1;
}

// ---------------------------------------------------------------------------
// Quotients and terms

int MExpression::removeDenominator()
{
    if (m_nType != TypeQuotient || !m_Children.at(0))
        return 0;
    becomeChild(0);
    m_nStatus = StatusUnsimplified;
    m_bSizeCached = 0;
    return 1;
}

int MExpression::removeQuotientFromSumOrProduct(MExpression& out)
{
    if (m_nType != TypeSum && m_nType != TypeProduct)
        return 0;
    for (int i = 0; i < m_Children.count(); ++i) {
        MExpression* c = m_Children[i];
        if (c && c->m_nType == TypeQuotient) {
            m_Children.remove(i);
            out = std::move(*c);
            delete c;
            m_nStatus = StatusUnsimplified;
            m_bSizeCached = 0;
            return 1;
        }
    }
    return 0;
}

MExpression MExpression::reciprocal() const
{
    if (m_nType == TypeQuotient && m_Children.count() == 2 && m_Children[0] && m_Children[1])
        return MExpression(TypeQuotient, new MExpression(*m_Children[1]),
                           new MExpression(*m_Children[0]));
    return g_ExpNum_1 / *this;
}

MExpression MExpression::shiftFunction(long h, long k) const
{
    MExpression out(*this);
    char const v = getVar();
    if (h != 0 && v != 0) {
        MExpression replacement = MExpression(MTerm(v, 1)) - MExpression(h);
        tidy(replacement);
        out.substitute(v, replacement, 0);
    }
    if (k != 0)
        out = out + MExpression(k);
    return out;
}

int MExpression::separateTerm(MExpression& coefficient, MExpression& variablePart)
{
    if (m_nType != TypeTerm)
        return 0;
    coefficient = MExpression(MTerm(m_Term.getCoef()));
    variablePart = MExpression(m_Term.getVarPart(0, 0));
    return 1;
}

int MExpression::separatePower(MExpression& base, MExpression& exponent) const
{
    if (m_nType == TypePower && m_Children.count() == 2 && m_Children[0] && m_Children[1]) {
        base = *m_Children[0];
        exponent = *m_Children[1];
        return 1;
    }
    base = *this;
    exponent = g_ExpNum_1;
    return 0;
}

int MExpression::formatComplexNumber()
{
    if (m_nType != TypeSum || m_Children.count() != 2 || !m_Children[0] || !m_Children[1])
        return 0;
    if (!m_Children[0]->isImaginary() || m_Children[1]->isImaginary())
        return 0;
    m_Children.promoteToHead(1);
    m_nStatus = StatusUnsimplified;
    m_bSizeCached = 0;
    return 1;
}

// ---------------------------------------------------------------------------
// Functions, roots, order

void MExpression::removeAllAbs()
{
    for (int i = 0; i < m_Children.count(); ++i) {
        if (m_Children[i])
            m_Children[i]->removeAllAbs();
    }
    if (m_nType == TypeAbs && m_Children.count() == 1 && m_Children[0])
        becomeChild(0);
    m_nStatus = StatusUnsimplified;
    m_bSizeCached = 0;
}

void MExpression::changeAllRootsToPowers()
{
    if (m_nType == TypeRoot)
        changeRootToPower();
    for (int i = 0; i < m_Children.count(); ++i) {
        if (m_Children[i])
            m_Children[i]->changeAllRootsToPowers();
    }
}

int MExpression::rewriteTrigFuncsUsingOnlySinCos()
{
    int changed = 0;
    for (int i = 0; i < m_Children.count(); ++i) {
        if (m_Children[i] && m_Children[i]->rewriteTrigFuncsUsingOnlySinCos())
            changed = 1;
    }
    if ((m_nType == TypeTan || m_nType == TypeCot || m_nType == TypeSec || m_nType == TypeCsc)
        && m_Children.count() == 1 && m_Children[0]) {
        MExpression* u = m_Children[0];
        m_Children.emptyList();
        MExpression* numerator = nullptr;
        MExpression* denominator = nullptr;
        switch (m_nType) {
        case TypeTan:
            numerator = new MExpression(TypeSin, new MExpression(*u));
            denominator = new MExpression(TypeCos, u);
            break;
        case TypeCot:
            numerator = new MExpression(TypeCos, new MExpression(*u));
            denominator = new MExpression(TypeSin, u);
            break;
        case TypeSec:
            numerator = new MExpression(1L);
            denominator = new MExpression(TypeCos, u);
            break;
        default:
            numerator = new MExpression(1L);
            denominator = new MExpression(TypeSin, u);
            break;
        }
        // The new functions measure angles as the old one did.
        for (MExpression* f : {numerator, denominator}) {
            if (f->m_nType != TypeTerm)
                f->m_nAngleUnit = m_nAngleUnit;
        }
        m_Children.append(numerator);
        m_Children.append(denominator);
        m_nType = TypeQuotient;
        changed = 1;
    }
    if (changed) {
        m_nStatus = StatusUnsimplified;
        m_bSizeCached = 0;
    }
    return changed;
}

namespace {

// Stable partition of a node's children: those the test picks go first.
bool stableMoveToFront(MExpression& node, bool (*pick)(MExpression const&, int), int arg)
{
    std::vector<MExpression*> front;
    std::vector<MExpression*> back;
    for (int i = 0; i < node.m_Children.count(); ++i) {
        MExpression* c = node.m_Children[i];
        (c && pick(*c, arg) ? front : back).push_back(c);
    }
    bool moved = false;
    for (size_t i = 0; i < front.size() && !moved; ++i)
        moved = node.m_Children[static_cast<int>(i)] != front[i];
    if (!moved)
        return false;
    node.m_Children.emptyList();
    for (MExpression* c : front)
        node.m_Children.append(c);
    for (MExpression* c : back)
        node.m_Children.append(c);
    node.m_nStatus = MExpression::StatusUnsimplified;
    node.m_bSizeCached = 0;
    return true;
}

} // namespace

void MExpression::moveToFrontInProducts(int type)
{
    for (int i = 0; i < m_Children.count(); ++i) {
        if (m_Children[i])
            m_Children[i]->moveToFrontInProducts(type);
    }
    if (m_nType == TypeProduct)
        stableMoveToFront(*this, [](MExpression const& c, int t) { return c.m_nType == t; }, type);
}

void MExpression::moveToBackInSumsByVar(char var)
{
    for (int i = 0; i < m_Children.count(); ++i) {
        if (m_Children[i])
            m_Children[i]->moveToBackInSumsByVar(var);
    }
    if (m_nType == TypeSum) {
        stableMoveToFront(
            *this,
            [](MExpression const& c, int letter) {
                return c.hasVarUnsimplified(static_cast<char>(letter)) == 0;
            },
            var);
    }
}

// ---------------------------------------------------------------------------
// Vectors

MExpression vector(char letter)
{
    return MExpression(MVectorVar(letter, nullptr));
}
