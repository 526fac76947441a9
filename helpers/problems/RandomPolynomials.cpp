#include "helpers/problems/RandomPolynomials.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "app/MGlobalObject.h"
#include "foundation/CString.h"
#include "helpers/problems/NumericUtils.h"
#include "helpers/problems/RandomNumbers.h"
#include "helpers/problems/RandomSource.h"
#include "helpers/problems/RandomVariables.h"
#include "math/expression/MExpression.h"
#include "math/simplify/MSimplificationModes.h"

namespace {

// A coefficient from low to high, never 0 (and never 1 when asked).
MExpression drawCoefficient(int low, int high, int numberType, int& code, bool neverOne)
{
    return getRandEx(low, high, numberType, code, 1, neverOne ? 1 : 0, 0, 0);
}

bool hasVariable(MExpression e)
{
    return !e.isNumeric();
}

void finishSum(MExpression& e, int numberType)
{
    if (numberType == MRandFractionOrMixed) {
        e.simplifyExpression(SISUMOFQUOTIENTS, nullptr, 0);
        e.makeFractionsIntoCoefficients(0);
        e.orderByDegree();
    } else {
        e.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    }
}

} // namespace

bool isNonInteger(MExpression const& number)
{
    double v = 0;
    return number.asDecimal(v, 0, 0) && !isInteger(v);
}

MExpression createMonomial(MExpression const& first, MExpression const& second, int& code,
                           MExpression& coefficient, int low, int high, int numberType,
                           int positiveOnly, int unitCoefficient, int maxDegree)
{
    MExpression c(1);
    int cCode = 1000;
    if (!unitCoefficient) {
        int tries = 0;
        for (;;) {
            c = drawCoefficient(positiveOnly ? 0 : low, high, numberType, cCode, true);
            if (!c.isValid())
                return MExpression(0);
            if (numberType != MRandFractionOrMixed || isNonInteger(c))
                break;
            if (++tries >= kRedrawLimit) {
                reportRedrawLimit("createMonomial");
                return MExpression(0);
            }
        }
    }
    coefficient = c;
    code = cCode;
    MExpression m = c;
    int count = 0;
    for (MExpression const* part : {&first, &second}) {
        if (!hasVariable(*part))
            continue;
        for (;;) {
            bool const chance = rand() % 100 < 40;
            if (!chance || count >= maxDegree)
                break;
            m = m * *part;
            ++count;
        }
    }
    m.simplifyExpression(numberType == MRandFractionOrMixed ? SISUMOFQUOTIENTS : SIQUOTIENTOFSUMS,
                         nullptr, 0);
    return m;
}

MExpression createMonomial(MExpression const& first, MExpression const& second, int low, int high,
                           int numberType, int positiveOnly, int unitCoefficient, int maxDegree)
{
    int code = 0;
    MExpression c;
    return createMonomial(first, second, code, c, low, high, numberType, positiveOnly,
                          unitCoefficient, maxDegree);
}

MExpression createMonomial(char first, char second, int& code, MExpression& coefficient, int low,
                           int high, int numberType, int positiveOnly, int unitCoefficient,
                           int maxDegree)
{
    return createMonomial(variableFromLetter(first), variableFromLetter(second), code, coefficient,
                          low, high, numberType, positiveOnly, unitCoefficient, maxDegree);
}

MExpression createBinomial(MExpression const& first, MExpression const& second, int& code1,
                           int& code2, MExpression& c1, MExpression& c2, int low, int high,
                           int numberType, int positiveFirst, int unitFirst, int primeFirst)
{
    bool const type2 = numberType == MRandFractionOrMixed;
    MExpression a;
    MExpression b;
    int k1 = 0;
    int k2 = 0;
    for (int tries = 0;; ++tries) {
        if (tries >= kRedrawLimit) {
            reportRedrawLimit("createBinomial");
            return MExpression(0);
        }
        if (unitFirst) {
            a = MExpression(1);
            k1 = 1000;
            b = drawCoefficient(low, high, numberType, k2, false);
            if (!b.isValid())
                return MExpression(0);
            if (!type2 || isNonInteger(b))
                break;
            continue;
        }
        if (!positiveFirst) {
            a = drawCoefficient(low, high, numberType, k1, false);
        } else if (primeFirst) {
            int const p = getRandPrime(high);
            a = MExpression(p);
            k1 = valueCode(double(p));
        } else {
            a = drawCoefficient(0, high, numberType, k1, false);
        }
        b = drawCoefficient(low, high, numberType, k2, false);
        if (!a.isValid() || !b.isValid())
            return MExpression(0);
        if (!type2 || isNonInteger(a) || isNonInteger(b))
            break;
    }
    c1 = a;
    c2 = b;
    code1 = k1;
    code2 = k2;
    MExpression e = a * first + b * second;
    finishSum(e, numberType);
    return e;
}

MExpression createBinomial(MExpression const& first, MExpression const& second, int low, int high,
                           int numberType, int positiveFirst, int unitFirst, int primeFirst)
{
    int k1 = 0;
    int k2 = 0;
    MExpression c1;
    MExpression c2;
    return createBinomial(first, second, k1, k2, c1, c2, low, high, numberType, positiveFirst,
                          unitFirst, primeFirst);
}

MExpression createBinomial(char first, char second, int& code1, int& code2, MExpression& c1,
                           MExpression& c2, int low, int high, int numberType, int positiveFirst,
                           int unitFirst, int primeFirst)
{
    return createBinomial(variableFromLetter(first), variableFromLetter(second), code1, code2, c1,
                          c2, low, high, numberType, positiveFirst, unitFirst, primeFirst);
}

MExpression createTrinomial(MExpression const& a, MExpression const& b, int& code1, int& code2,
                            int& code3, MExpression& c1, MExpression& c2, MExpression& c3, int low,
                            int high, int numberType, int positiveLead, int unitLead)
{
    MExpression k[3];
    int codes[3] = {0, 0, 0};
    for (int tries = 0;; ++tries) {
        if (tries >= kRedrawLimit) {
            reportRedrawLimit("createTrinomial");
            return MExpression(0);
        }
        if (unitLead) {
            k[0] = MExpression(1);
            codes[0] = 1000;
        } else {
            k[0] = drawCoefficient(positiveLead ? 0 : low, high, numberType, codes[0], false);
        }
        k[1] = drawCoefficient(low, high, numberType, codes[1], false);
        k[2] = drawCoefficient(low, high, numberType, codes[2], false);
        if (!k[0].isValid() || !k[1].isValid() || !k[2].isValid())
            return MExpression(0);
        if (numberType != MRandFractionOrMixed || isNonInteger(k[0]) || isNonInteger(k[1])
            || isNonInteger(k[2]))
            break;
    }
    c1 = k[0];
    c2 = k[1];
    c3 = k[2];
    code1 = codes[0];
    code2 = codes[1];
    code3 = codes[2];
    MExpression e = k[0] * a * a + k[1] * a * b + k[2] * b * b;
    finishSum(e, numberType);
    return e;
}

MExpression createTrinomial(MExpression const& a, MExpression const& b, int low, int high,
                            int numberType, int positiveLead, int unitLead)
{
    int k1 = 0, k2 = 0, k3 = 0;
    MExpression c1, c2, c3;
    return createTrinomial(a, b, k1, k2, k3, c1, c2, c3, low, high, numberType, positiveLead,
                           unitLead);
}

MExpression createTrinomial(char a, char b, int& code1, int& code2, int& code3, MExpression& c1,
                            MExpression& c2, MExpression& c3, int low, int high, int numberType,
                            int positiveLead, int unitLead)
{
    return createTrinomial(variableFromLetter(a), variableFromLetter(b), code1, code2, code3, c1,
                           c2, c3, low, high, numberType, positiveLead, unitLead);
}

MExpression getVariedBinomial(MExpression const& variable, int range, int numberType, int& code1,
                              int& code2, int unitPercent)
{
    bool const variableFirst = rand() % 100 < 60;
    MExpression const one(1);
    int const positiveFirst = rand() % 100 < 50;
    int const unitFirst = rand() % 100 < unitPercent;
    MExpression c1;
    MExpression c2;
    return createBinomial(variableFirst ? variable : one, variableFirst ? one : variable, code1,
                          code2, c1, c2, -range, range, numberType, positiveFirst, unitFirst, 0);
}

MExpression createExpression(int degree, int terms, int* codes, int codeCount, int low, int high,
                             int numberType, int descending)
{
    if (terms < 1 || terms > degree + 1)
        return MExpression(0);
    int code = 0;
    if (degree == 0) {
        MExpression c = drawCoefficient(low, high, numberType, code, false);
        if (codes && codeCount > 0)
            codes[0] = code;
        return c;
    }
    std::vector<int> exponents{degree};
    // A single term is the degree alone: no positions to draw.
    if (terms > 1) {
        std::vector<int> rest(static_cast<std::size_t>(degree));
        for (int j = 0; j < degree; ++j)
            rest[std::size_t(j)] = j;
        for (int j = 0; j <= degree - 2; ++j)
            std::swap(rest[std::size_t(j)], rest[std::size_t(j + rand() % (degree - j))]);
        exponents.insert(exponents.end(), rest.begin(), rest.begin() + (terms - 1));
        if (descending)
            std::sort(exponents.begin(), exponents.end(), std::greater<int>());
        else
            std::swap(exponents[0], exponents[std::size_t(rand() % terms)]);
    }
    MExpression const x = g.m_prefs.m_variablePreference == MVariablePreference::PreferX
                              ? variableFromLetter('x')
                              : getRandVarExpOriginal(nullptr);
    MExpression sum(0);
    for (std::size_t i = 0; i < exponents.size(); ++i) {
        MExpression const c = drawCoefficient(low, high, numberType, code, false);
        if (codes && int(i) < codeCount)
            codes[i] = code;
        MExpression term = c * (x ^ MExpression(exponents[i]));
        term.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
        sum = sum + term;
    }
    sum.simplifyExpression(SISUMOFQUOTIENTS, nullptr, 0);
    sum.makeFractionsIntoCoefficients(0);
    return sum;
}

CString getDegreeName(int degree, int useQuartic, int useQuintic)
{
    static char const* const kNames[] = {"constant",      "linear",         "quadratic",
                                         "cubic",         nullptr,          nullptr,
                                         "sixth degree",  "seventh degree", "eighth degree",
                                         "ninth degree",  "tenth degree",   "eleventh degree",
                                         "twelfth degree"};
    if (degree == 4)
        return useQuartic ? "quartic" : "fourth degree";
    if (degree == 5)
        return useQuintic ? "quintic" : "fifth degree";
    if (degree >= 0 && degree <= 12)
        return kNames[degree];
    CString s;
    s.Format("%ith degree", degree);
    return s;
}

CString getTermsName(int terms)
{
    static char const* const kNames[] = {nullptr,
                                         "monomial",
                                         "binomial",
                                         "trinomial",
                                         "polynomial with four terms",
                                         "polynomial with five terms",
                                         "polynomial with six terms",
                                         "polynomial with seven terms",
                                         "polynomial with eight terms",
                                         "polynomial with nine terms"};
    if (terms >= 1 && terms <= 9)
        return kNames[terms];
    CString s;
    s.Format("polynomial with %i terms", terms);
    return s;
}
