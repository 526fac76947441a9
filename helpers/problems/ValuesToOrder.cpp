#include "helpers/problems/ValuesToOrder.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "helpers/problems/NumericUtils.h"
#include "helpers/problems/RandomSource.h"
#include "helpers/problems/RandomVariables.h"
#include "math/expression/MExpression.h"
#include "math/simplify/MSimplificationModes.h"

namespace {

// A draw from -r to r, redrawn while 0; -r without a draw when r <= 0.
long drawNonZeroInRange(long r)
{
    if (r <= 0)
        return -r;
    long v;
    do {
        v = rand() % (2 * r + 1) - r;
    } while (v == 0);
    return v;
}

void leadingCoefficients(MExpression e, int& c1, int& c2, int& c3)
{
    e.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    int const d = e.getDegree(1, 1);
    auto at = [&](int degree) {
        double v = 0;
        e.getSumOfTerms(degree, 1, 1).asDecimal(v, 0, 0);
        return int(std::trunc(v));
    };
    c1 = at(d);
    if (d > 0)
        c2 = at(d - 1);
    if (d > 1)
        c3 = at(d - 2);
}

} // namespace

MExpression createProperFraction(long largestDenominator, int reduced, int percentNegative,
                                 double minimum)
{
    long n = std::labs(largestDenominator);
    if (n < 3)
        n = 2;
    long num = 1;
    long den = 2;
    if (n >= 3) {
        int tries = 0;
        for (;; ++tries) {
            if (tries >= kRedrawLimit) {
                reportRedrawLimit("createProperFraction");
                return MExpression(0);
            }
            long const g = rand() % (n - 1);
            den = g + 2;
            if (g == 0) {
                num = 1;
            } else if (reduced) {
                do {
                    num = rand() % (g + 1) + 1;
                } while (GCF(num, den) != 1);
            } else {
                num = rand() % (g + 1) + 1;
            }
            if (double(num) / double(den) >= minimum)
                break;
        }
    } else if (reduced && 0.5 < minimum) {
        // 1/2 is the only fraction of the range.
        reportRedrawLimit("createProperFraction");
        return MExpression(0);
    }
    if (rand() % 100 < percentNegative)
        num = -num;
    return MExpression(num) / MExpression(den);
}

double getRandIntDecimal(int low, int high, int nonZero, int percentDecimal, int mostPlaces)
{
    int const draw = rand();
    int scale = 1;
    if (mostPlaces > 0 && draw % 100 < percentDecimal) {
        int const places = mostPlaces == 1 ? 1 : rand() % mostPlaces + 1;
        for (int i = 0; i < places; ++i)
            scale *= 10;
    }
    // The scaled bounds are 32-bit integers; the width is taken in 64 bits.
    long long const lo = static_cast<std::int32_t>(static_cast<long long>(low) * scale);
    long long const hi = static_cast<std::int32_t>(static_cast<long long>(high) * scale);
    long long v = lo;
    if (lo < hi) {
        int tries = 0;
        do {
            v = lo + rand() % (hi - lo + 1);
        } while (nonZero && v == 0 && ++tries < kRedrawLimit);
    }
    return double(v) / scale;
}

MExpression createExpressionWithGivenValue(int const& value, MExpression const& x,
                                           int const& range, int const& kind, long& solution,
                                           int& coefficient, int& constant,
                                           int useGivenSolution)
{
    int const V = value;
    int const r = range;
    switch (kind) {
    case 0:
        solution = V;
        coefficient = 1;
        constant = 0;
        return x;
    case 1: {
        if (rand() % 100 < 50) {
            long const c = drawNonZeroInRange(r);
            solution = long(V) - c;
            coefficient = 1;
            constant = int(c);
            return x + MExpression(c);
        }
        constant = 0;
        if (rand() % 100 < 50 || std::abs(V) < 2) {
            int const q = r < 3 ? 2 : 2 + rand() % (r - 1);
            solution = long(q) * V;
            coefficient = int(std::uint32_t(q) + 10000u);
            return x / MExpression(q);
        }
        int const f = getRandFactor(V, 0);
        solution = V / f;
        coefficient = f;
        return MExpression(f) * x;
    }
    case 2: {
        long k;
        if (useGivenSolution) {
            k = solution;
        } else {
            int const t = rand();
            if (r <= 0)
                k = -r;
            else if (t % 100 < 50)
                k = drawNonZeroInRange(r);
            else
                k = rand() % (2 * long(r) + 1) - r;
        }
        solution = k;
        long m = k != 0 ? V / k + (rand() % 3 - 1) : drawNonZeroInRange(r);
        if (!(k == 0 && V == 0)) {
            while (m == 0 || m == 1 || k * m == V) {
                long d;
                do {
                    d = rand() % 6 - 2;
                } while (d == 0 || d == 1);
                m = d;
                if (k * m != V)
                    break;
            }
        }
        long const c = V - k * m;
        coefficient = int(m);
        constant = int(c);
        MExpression const product = MExpression(m) * x;
        return m < 0 ? MExpression(c) + product : product + MExpression(c);
    }
    default:
        return x;
    }
}

MExpression createExpressionWithGivenValue(int const& value, MExpression const& x,
                                           int const& range, int const& kind, long& solution,
                                           int useGivenSolution)
{
    int coefficient = 0;
    int constant = 0;
    return createExpressionWithGivenValue(value, x, range, kind, solution, coefficient, constant,
                                          useGivenSolution);
}

void getRationalIDConstants(MExpression const& numerator, MExpression const& denominator, int& n1,
                            int& n2, int& n3, int& d1, int& d2, int& d3)
{
    n1 = n2 = n3 = d1 = d2 = d3 = 0;
    leadingCoefficients(numerator, n1, n2, n3);
    leadingCoefficients(denominator, d1, d2, d3);
}
