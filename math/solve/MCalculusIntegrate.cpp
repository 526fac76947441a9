// Antiderivatives of sums of c x^r by the power rule, with the logarithm for
// c/x. Letters other than the variable are constants; anything else is
// refused rather than given a wrong antiderivative.
#include "math/expression/MExpression.h"

#include <cmath>

#include "math/numbers/MSimplificationOptions.h"

namespace {

// One factor of a monomial, or a factor of its denominator when inverted:
// multiplies its constant part into coef and adds its power of x to
// exponent. False for a factor that is no constant times a power of x.
bool takeFactor(MExpression const& f, char x, bool inverted, MExpression& coef,
                MExpression& exponent, bool& hasX)
{
    auto addConstant = [&](MExpression const& c) {
        coef = inverted ? coef / c : coef * c;
    };
    auto addExponent = [&](MExpression const& r) {
        exponent = inverted ? exponent - r : exponent + r;
        hasX = true;
    };
    if (!f.hasVarUnsimplified(x)) {
        addConstant(f);
        return true;
    }
    switch (f.getType()) {
    case MExpression::TypeTerm: {
        MTerm rest(f.m_Term);
        long const n = rest.getPower(x);
        rest.deleteVar(x);
        addConstant(MExpression(rest));
        addExponent(MExpression(n));
        return true;
    }
    case MExpression::TypePower: {
        MExpression const* base = f.getChild(0);
        MExpression const* power = f.getChild(1);
        double value = 0;
        if (!base || !power || base->getType() != MExpression::TypeTerm
            || !power->asDecimal(value, 0, 0))
            return false;
        // (c x^n)^r: only a plain power of x is in the table.
        MTerm const& t = base->m_Term;
        if (!(t == MTerm(x, static_cast<int>(MTerm(t).getPower(x)))))
            return false;
        addExponent(MExpression(MTerm(t).getPower(x)) * *power);
        return true;
    }
    case MExpression::TypeRoot: {
        MExpression const* index = f.getChild(0);
        MExpression const* radicand = f.getChild(1);
        double value = 0;
        if (!index || !radicand || radicand->getType() != MExpression::TypeTerm
            || !index->asDecimal(value, 0, 0))
            return false;
        MTerm const& t = radicand->m_Term;
        if (!(t == MTerm(x, static_cast<int>(MTerm(t).getPower(x)))))
            return false;
        addExponent(MExpression(MTerm(t).getPower(x)) / *index);
        return true;
    }
    default:
        return false;
    }
}

bool takeFactors(MExpression const& f, char x, bool inverted, MExpression& coef,
                 MExpression& exponent, bool& hasX)
{
    if (f.getType() != MExpression::TypeProduct)
        return takeFactor(f, x, inverted, coef, exponent, hasX);
    for (int i = 0; i < f.numChildren(); ++i) {
        MExpression const* c = f.getChild(i);
        if (!c || !takeFactor(*c, x, inverted, coef, exponent, hasX))
            return false;
    }
    return true;
}

} // namespace

int MExpression::integrate(char var, MExpression& result)
{
    MExpression copy(*this);
    result = MExpression(0L);
    char name[2] = {var, 0};
    int const angleUnit = copy.m_nAngleUnit;
    MSimplificationOptions options;
    copy.changeFractionsToDivision();
    copy.simplify(&options);
    copy.changeDivToSum(&options);
    copy.checkForNumberDivision();
    copy.writeWithExponents(&options);
    copy.setOutputOption(angleUnit, 0);
    if (!copy.integrateWork(name, result)) {
        result = MExpression(0L);
        return 0;
    }
    return 1;
}

int MExpression::integrateWork(char* name, MExpression& result)
{
    char const x = name[0];
    if (m_nType == TypeInvalid)
        return 0;
    if (m_nType == TypeSum) {
        result = MExpression(0L);
        for (int i = 0; i < m_Children.count(); ++i) {
            MExpression piece;
            if (!m_Children[i] || !m_Children[i]->integrateWork(name, piece))
                return 0;
            if (result == MExpression(0L))
                result = piece;
            else
                result = result + piece;
        }
        return 1;
    }
    if (*this == MExpression(0L)) {
        result = MExpression(0L);
        return 1;
    }
    MExpression coef(1L);
    MExpression exponent(0L);
    bool hasX = false;
    bool ok;
    if (m_nType == TypeQuotient && m_Children.count() == 2 && m_Children[0] && m_Children[1])
        ok = takeFactors(*m_Children[0], x, false, coef, exponent, hasX)
             && takeFactors(*m_Children[1], x, true, coef, exponent, hasX);
    else
        ok = takeFactors(*this, x, false, coef, exponent, hasX);
    if (!ok)
        return 0;
    MExpression const variable(MTerm(x, 1));
    double r = 0;
    if (hasX) {
        exponent.simplifyExpression(600, nullptr, 0);
        if (!exponent.asDecimal(r, 0, 0))
            return 0;
    }
    if (hasX && std::abs(r + 1) < 1e-12) {
        result = coef * ln(abs(variable));
        return 1;
    }
    // c x^r · x = c x^(r+1), then over r + 1.
    result = *this * variable;
    result.simplifyExpression(642, nullptr, 0);
    MExpression newPower = exponent + MExpression(1L);
    newPower.simplifyExpression(600, nullptr, 0);
    if (hasX) {
        result = result / newPower;
        result.simplifyExpression(643, nullptr, 0);
    }
    return result.isCompletelyValid() ? 1 : 0;
}

int MExpression::findExponent(MExpression& r)
{
    if (m_nType == TypePower && m_Children.count() == 2 && m_Children[1]) {
        r = *m_Children[1];
        return 1;
    }
    if (m_nType == TypeTerm) {
        long const degree = m_Term.getDegree(1);
        if (degree != 0) {
            r = MExpression(degree);
            return 1;
        }
        return 0;
    }
    for (int i = 0; i < m_Children.count(); ++i) {
        if (m_Children[i] && m_Children[i]->findExponent(r))
            return 1;
    }
    return 0;
}
