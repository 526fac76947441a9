#include "helpers/problems/Quadratics.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "helpers/problems/NumericUtils.h"
#include "helpers/problems/RandomNumbers.h"
#include "helpers/problems/RandomSource.h"
#include "helpers/problems/RandomVariables.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MNumber.h"
#include "math/simplify/MSimplificationModes.h"
#include "foundation/CString.h"
#include "math/numbers/MMathObject.h"
#include "output/typesetting/MFancyText.h"
#include "output/typesetting/MMathList.h"
#include "output/typesetting/MTextSize.h"
#include "output/typesetting/MVerticalList.h"
#include "output/typesetting/TypesetFonts.h"

namespace {

void toDecimal(MExpression& s)
{
    double v = 0;
    if (s.asDecimal(v, 0, 0))
        s = MExpression(MNumber(round(v, 1000), 0));
}

void shuffleSlots(int (&order)[3])
{
    std::swap(order[0], order[getStdRandom(0, 2, 0)]);
    std::swap(order[1], order[getStdRandom(1, 2, 0)]);
}

int descartesCount(MExpression p, bool negative)
{
    p.simplifyExpression(SISUMOFQUOTIENTS, nullptr, 0);
    p.makeFractionsIntoCoefficients(0);
    int const n = p.getDegree(1, 1);
    if (n < 0)
        return 0;
    int count = 0;
    int previous = 0;
    for (int i = 0; i <= n; ++i) {
        double v = 0;
        if (!p.getSumOfTerms(i, 1, 1).asDecimal(v, 0, 0))
            continue;
        if (negative && i % 2 == 1)
            v = -v;
        if (areEqual(v, 0.0) || std::fabs(v) < 2.2250738585072014e-308)
            continue;
        int const s = v < 0 ? -1 : 1;
        if (previous != 0 && s != previous)
            ++count;
        previous = s;
    }
    return count;
}

} // namespace

void solveQuadratic(MExpression& s1, MExpression& s2, MExpression const& a, MExpression const& b,
                    MExpression const& c)
{
    MExpression const two(2);
    MExpression const discriminant = b * b - MExpression(4) * a * c;
    MExpression const r = root(two, discriminant);
    s1 = (-b + r) / (two * a);
    s2 = (-b - r) / (two * a);
}

void convertSolutions(MExpression& s1, MExpression& s2, int decimalsWhenRoot, int decimals,
                      int mixedNumbers)
{
    s1.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    s2.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    bool const wantDecimals =
        decimals || (decimalsWhenRoot && s1.findFunction(MExpression::TypeRoot));
    if (wantDecimals) {
        toDecimal(s1);
        toDecimal(s2);
    }
    if (mixedNumbers) {
        s1.changeAllFractionsToMixedNumbers(100);
        s2.changeAllFractionsToMixedNumbers(100);
    }
}

bool scrambleQuadraticEquation(MExpression& left, MExpression& right, MExpression const& x,
                               MExpression const& a, MExpression const& b, MExpression const& c,
                               int mode, int range, int keepLeading)
{
    right = MExpression(0);
    int order[3] = {1, 2, 3};
    auto addBoth = [&](MExpression const& t) {
        left = left + t;
        right = right + t;
    };
    switch (mode) {
    case 0:
        return true;
    case 1: {
        MExpression k;
        for (int tries = 0;; ++tries) {
            if (tries >= kRedrawLimit) {
                reportRedrawLimit("scrambleQuadraticEquation");
                return false;
            }
            k = getRand(-range, range, MRandInteger, 1, -1, 0, 0);
            if (!k.isValid())
                return false;
            long v = 0;
            if (!(k.isInteger(v) && v == 1))
                break;
        }
        addBoth(k);
        break;
    }
    case 2: {
        shuffleSlots(order);
        MExpression const terms[3] = {a * x * x, b * x, c};
        for (bool moved = false; !moved;) {
            for (int s = 0; s < 3; ++s) {
                bool const chance = rand() % 100 < 50;
                if (!chance || (keepLeading && order[s] == 1))
                    continue;
                MExpression const& t = terms[order[s] - 1];
                left = left - t;
                right = right - t;
                moved = true;
                if (s == 2)
                    break;
            }
        }
        break;
    }
    case 3: {
        shuffleSlots(order);
        for (bool added = false; !added;) {
            for (int s = 0; s < 3; ++s) {
                if (rand() % 100 >= 50)
                    continue;
                long k = -range;
                if (range > 0) {
                    do {
                        k = rand() % (2 * long(range) + 1) - range;
                    } while (k == 0);
                }
                int const t = rand() % 100;
                int const kind = order[s];
                if (t < 30) {
                    if (kind == 1)
                        addBoth(-c);
                    else if (kind == 2)
                        addBoth((-b) * x);
                    else if (!keepLeading)
                        addBoth((-a) * x * x);
                    else
                        continue;
                } else {
                    MExpression const K(k);
                    if (kind == 1)
                        addBoth(K);
                    else if (kind == 2)
                        addBoth(K * x);
                    else if (!(keepLeading && MExpression(-k) == a))
                        addBoth(K * x * x);
                    else
                        continue;
                }
                added = true;
            }
        }
        break;
    }
    default:
        break;
    }
    left.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    right.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    return true;
}

bool getUnfactorableTrinomialCoefficients(long& a, long& b, long& c, int range,
                                          int percentLeadingOne, int percentPrimeLeading,
                                          int /*unused*/, int percentSquareDiscriminant,
                                          int wideMiddle)
{
    long const m = std::labs(long(range));
    bool const leadingOne = rand() % 100 < percentLeadingOne;
    bool const prime = !leadingOne && rand() % 100 < percentPrimeLeading;
    rand();
    bool const needSquare = rand() % 100 < percentSquareDiscriminant;
    int draws = 0;
    for (;;) {
        if (++draws > kRedrawLimit) {
            reportRedrawLimit("getUnfactorableTrinomialCoefficients");
            return false;
        }
        long const na = leadingOne ? 1 : prime ? getRandPrime(int(m)) : getRandComposite(int(m));
        long nb;
        if (wideMiddle)
            nb = m == 0 ? 0 : -2 * m + rand() % (4 * m + 1);
        else
            nb = rand() % (2 * m + 1) - m;
        long nc = 0;
        while (nc == 0 && draws <= kRedrawLimit) {
            nc = rand() % (2 * m + 1) - m;
            if (nc == 0)
                ++draws;
        }
        if (nc == 0)
            continue;
        long const d = nb * nb - 4 * na * nc;
        if (d >= 0 || (needSquare && !isPerfectSquare(-d)))
            continue;
        a = na;
        b = nb;
        c = nc;
        return true;
    }
}

void getRandVarQuad(MExpression& v1, MExpression& v2, MExpression& v3, MExpression& v4,
                    char const* letters)
{
    if (!letters || !*letters || std::strlen(letters) % 4 != 0)
        letters = "xyzwabcdxyzwuvwx";
    int const length = int(std::strlen(letters));
    int const k = length >= 8 ? rand() % (length / 4) : 0;
    v1 = variableFromLetter(letters[4 * k]);
    v2 = variableFromLetter(letters[4 * k + 1]);
    v3 = variableFromLetter(letters[4 * k + 2]);
    v4 = variableFromLetter(letters[4 * k + 3]);
}

int getMaxNumPositiveRealZeros(MExpression p)
{
    return descartesCount(p, false);
}

int getMaxNumNegativeRealZeros(MExpression p)
{
    return descartesCount(p, true);
}

MMathList getAllPossibleRationalZeros(long leading, long constant, int widthLimit, int fontSize,
                                      bool withZero)
{
    MMathList result;
    result.setBaseFontSize(fontSize);
    if (constant <= 0) {
        result.append(MMathObject(MExpression(0), 0));
        return result;
    }
    MFancyText const sign(CString("\u00b1 "), 0, -(fontSize / 20), CString(svgAwareSymbolFamily()),
                          0);
    MVerticalList entries;
    if (withZero)
        entries.append(MMathList(MMathObject(MExpression(0), 0)));
    long const q = leading == 0 ? 1 : std::labs(leading);
    long const p = constant;
    for (long d = 1; d <= q; ++d) {
        if (q % d != 0)
            continue;
        for (long e = 1; e <= p; ++e) {
            if (p % e != 0)
                continue;
            MExpression v = MExpression(e) / MExpression(d);
            v.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
            MMathList entry{MMathObject(sign)};
            entry.append(MMathObject(v, 0));
            if (!entries.contains(entry))
                entries.append(entry);
        }
    }
    long const width = widthLimit > 100 ? widthLimit : 2880;
    MVerticalList rows;
    MMathList row;
    row.setBaseFontSize(fontSize);
    for (int i = 0; i < entries.count(); ++i) {
        if (row.count() > 0)
            row.append(MMathObject(", "));
        row.append(*entries[i]);
        if (row.getSize().width() > width) {
            rows.append(row);
            row = MMathList();
            row.setBaseFontSize(fontSize);
        }
    }
    if (row.count() > 0)
        rows.append(row);
    result.append(MMathObject(rows));
    return result;
}

MMathList getAllPossibleRationalZeros(MExpression polynomial, int widthLimit, int fontSize)
{
    MExpression p = polynomial;
    p.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    p.removeDenominator();
    int const n = p.getDegree(1, 1);
    double lead = 0;
    p.getSumOfTerms(n, 1, 1).asDecimal(lead, 0, 0);
    auto rounded = [](double v) { return long(v < 0 ? v - 0.5 : v + 0.5); };
    long found = 0;
    int i = 0;
    for (;; ++i) {
        double v = 0;
        p.getSumOfTerms(i, 1, 1).asDecimal(v, 0, 0);
        found = rounded(v);
        if (found != 0 || i >= n - 1)
            break;
    }
    return getAllPossibleRationalZeros(std::labs(rounded(lead)), std::labs(found), widthLimit,
                                       fontSize, i > 0);
}
