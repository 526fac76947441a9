#include "helpers/problems/ExpressionWithValue.h"

#include <QList>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "helpers/problems/RandomSource.h"
#include "math/expression/MExpression.h"
#include "math/simplify/MSimplificationModes.h"

MExpression createBinomialWithValue(MExpression const& variable, int x0, int target, int spread,
                                    int& h, int& c, int positive)
{
    int e = x0 != 0 ? target / x0 : 1;
    if (e == 0)
        e = 1;
    int low = e - spread / 8;
    if (low <= 0 && positive)
        low = 1;
    int const high = e + spread / 8;
    h = low < high ? getRand(low, high, 1) : low;
    c = target - x0 * h;
    MExpression const term = MExpression(h) * variable;
    bool const coefficientFirst = meetsChance(h <= 0 ? 95 : 90);
    MExpression result = coefficientFirst ? term + MExpression(c) : MExpression(c) + term;
    result.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    return result;
}

MExpression createBinomialWithValue(MExpression const& variable, int x0, int target, int spread,
                                    int positive)
{
    int h = 0;
    int c = 0;
    return createBinomialWithValue(variable, x0, target, spread, h, c, positive);
}

int defaultSpread(int target, int x0)
{
    return std::clamp(target / (std::abs(x0) + 1), 5, 25);
}

namespace {

bool asLong(MExpression& e, long& out)
{
    return e.isInteger(out);
}

bool holdsVariable(MExpression e)
{
    return !e.isNumeric();
}

// How many draws the assembly makes before giving up.
constexpr int kAssemblyDraws = 10;

int chooseSpread(int spread, QList<MExpression> const& values)
{
    if (spread > 1)
        return spread;
    double largest = 0;
    for (MExpression const& v : values) {
        double d = 0;
        if (!v.asDecimal(d, 0, 0) || !std::isfinite(d))
            return 10;
        largest = std::max(largest, std::sqrt(std::fabs(d)));
    }
    int const s = int(std::ceil(largest));
    return s < 4 ? 3 : s;
}

bool isZeroRelation(MExpression relation)
{
    int v = 1;
    return relation.isNumeric() && relation.isInteger(v) && v == 0;
}

bool assembleParts(MExpression const& variable, MExpression const& x0,
                   QList<MExpression> const& values, QList<MExpression*> const& parts, int spread,
                   MExpression const* relation, QList<int> const& selectors)
{
    spread = chooseSpread(spread, values);
    qsizetype const k = values.size();
    for (int draw = 0; draw < kAssemblyDraws; ++draw) {
        for (qsizetype i = 0; i < k; ++i) {
            if (selectors.contains(int(i + 1)))
                *parts[i] = values[i];
            else
                *parts[i] = createBinomialWithValue(variable, x0, values[i], spread, 1);
        }
        bool ok = true;
        if (!relation) {
            ok = holdsVariable(*parts[0]);
        } else if (!isZeroRelation(*relation)) {
            MExpression r = *relation;
            char const letters[] = {'A', 'B', 'C', 'D'};
            for (qsizetype i = 0; i < k; ++i)
                r.substitute(letters[i], *parts[i], 0);
            r.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
            ok = holdsVariable(r);
        } else {
            // Parts proportional to their values would make the figure's
            // relation hold for every value of the variable.
            auto crossHolds = [&](int a, int b) {
                MExpression d = *parts[a] * values[b] - *parts[b] * values[a];
                d.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
                return holdsVariable(d);
            };
            ok = crossHolds(0, 1);
            if (ok && k >= 3)
                ok = crossHolds(2, 1) && crossHolds(0, 2);
        }
        if (ok)
            return true;
    }
    return false;
}

} // namespace

MExpression createBinomialWithValue(MExpression const& variable, MExpression x0, MExpression target,
                                    int spread, int& h, int& c, int positive)
{
    x0.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    target.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    if (!x0.decimalToFraction() || !target.decimalToFraction())
        return MExpression(0);
    MExpression p, q, r, s;
    x0.separateQuotient(p, q);
    target.separateQuotient(r, s);
    return createBinomialWithValueHelper(variable, p, q, r, s, spread, h, c, positive);
}

MExpression createBinomialWithValueHelper(MExpression const& variable, MExpression p,
                                          MExpression q, MExpression r, MExpression s, int spread,
                                          int& h, int& c, int positive)
{
    long pv = 0, qv = 1, rv = 0, sv = 1;
    if (!asLong(p, pv) || !asLong(q, qv) || !asLong(r, rv) || !asLong(s, sv))
        return MExpression(0);
    // The integer search works in int; larger values cannot be labels.
    if (pv > INT_MAX / 2 || pv < INT_MIN / 2 || rv > INT_MAX / 2 || rv < INT_MIN / 2)
        return MExpression(0);
    MExpression b = createBinomialWithValue(variable, int(pv), int(rv), spread, h, c, positive);
    if (sv != 1)
        b = b / MExpression(sv);
    if (qv != 1) {
        b.substitute(variable.getVar(), variable * MExpression(qv), 0);
        b.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    }
    if (meetsChance(65)) {
        b.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    } else {
        b.simplifyExpression(SISUMOFQUOTIENTS, nullptr, 0);
        b.makeFractionsIntoCoefficients(0);
    }
    return b;
}

MExpression createBinomialWithValue(MExpression const& variable, MExpression x0, MExpression target,
                                    int spread, int positive)
{
    int h = 0;
    int c = 0;
    return createBinomialWithValue(variable, x0, target, spread, h, c, positive);
}

bool assembleAlgebraicParts(MExpression variable, MExpression x0, MExpression value,
                            MExpression& part, int spread)
{
    return assembleParts(variable, x0, {value}, {&part}, spread, nullptr, {});
}

bool assembleAlgebraicParts(MExpression variable, MExpression x0, MExpression value1,
                            MExpression value2, MExpression& part1, MExpression& part2,
                            int spread, MExpression relation, int selector)
{
    return assembleParts(variable, x0, {value1, value2}, {&part1, &part2}, spread, &relation,
                         {selector});
}

bool assembleAlgebraicParts(MExpression variable, MExpression x0, MExpression value1,
                            MExpression value2, MExpression value3, MExpression& part1,
                            MExpression& part2, MExpression& part3, int spread,
                            MExpression relation, int selector1, int selector2)
{
    return assembleParts(variable, x0, {value1, value2, value3}, {&part1, &part2, &part3}, spread,
                         &relation, {selector1, selector2});
}

bool assembleAlgebraicParts(MExpression variable, MExpression x0, MExpression value1,
                            MExpression value2, MExpression value3, MExpression value4,
                            MExpression& part1, MExpression& part2, MExpression& part3,
                            MExpression& part4, int spread, MExpression relation, int selector1,
                            int selector2, int selector3)
{
    return assembleParts(variable, x0, {value1, value2, value3, value4},
                         {&part1, &part2, &part3, &part4}, spread, &relation,
                         {selector1, selector2, selector3});
}
