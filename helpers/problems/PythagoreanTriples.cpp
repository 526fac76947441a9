#include "helpers/problems/PythagoreanTriples.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "helpers/problems/NumericUtils.h"
#include "math/expression/MExpression.h"
#include "math/simplify/MSimplificationModes.h"

namespace {

constexpr int kA[pythagorean::kRows] = {3,  5,  7,  8,  9,  11, 12, 13, 15, 16, 17, 19,
                                        20, 20, 21, 23, 24, 25, 27, 28, 28, 29, 31, 32,
                                        33, 33, 35, 36, 36, 37, 39, 39, 40, 41, 43, 44,
                                        44, 48, 48, 51, 52, 52, 56, 57, 60, 60, 60, 65};
constexpr int kB[pythagorean::kRows] = {4,   12,  24,  15,  40,  60,  35,  84,  112, 63,
                                        144, 180, 21,  99,  220, 264, 143, 312, 364, 45,
                                        195, 420, 480, 255, 56,  544, 612, 77,  323, 684,
                                        80,  760, 399, 840, 924, 117, 483, 55,  575, 140,
                                        165, 675, 783, 176, 91,  221, 899, 72};
constexpr int kC[pythagorean::kRows] = {5,   13,  25,  17,  41,  61,  37,  85,  113, 65,
                                        145, 181, 29,  101, 221, 265, 145, 313, 365, 53,
                                        197, 421, 481, 257, 65,  545, 613, 85,  325, 685,
                                        89,  761, 401, 841, 925, 125, 485, 73,  577, 149,
                                        173, 677, 785, 185, 109, 229, 901, 97};

int qualifying(int limit)
{
    int n = 0;
    for (int c : kC)
        if (c <= limit)
            ++n;
    return n;
}

// The row index the random triple picks, or -1 when none qualifies.
int pickRow(int limit)
{
    int const n = qualifying(limit);
    if (n == 0)
        return -1;
    int k = n == 1 ? 1 : rand() % n + 1;
    for (int i = 0; i < pythagorean::kRows; ++i)
        if (kC[i] <= limit && --k == 0)
            return i;
    return -1;
}

MExpression squareRoot(long v)
{
    return root(MExpression(2), MExpression(v));
}

} // namespace

void pythagorean::row(int i, int& a, int& b, int& c)
{
    a = kA[i];
    b = kB[i];
    c = kC[i];
}

void getRandomPythagoreanTriple(int& a, int& b, int& c, int limit)
{
    int const i = pickRow(limit);
    if (i >= 0)
        pythagorean::row(i, a, b, c);
}

void getRandomRightTriangleSides(int& a, int& b, int& c, int limit)
{
    int const m = limit < 6 ? 5 : limit;
    int const r = rand();
    int d = 1;
    if (m >= 10 && r % 100 < 50)
        d = rand() % (m / 5) + 1;
    int const reduced = m / d;
    int const i = pickRow(reduced);
    int const q = reduced / kC[i];
    if (q > 1)
        d *= rand() % q + 1;
    a = kA[i] * d;
    b = kB[i] * d;
    c = kC[i] * d;
}

void getClosestPythagoreanTriple(double ratio, int& a, int& b, int& c, int limit)
{
    double x = std::fabs(ratio);
    if (x < 1)
        x = 1 / x;
    int best = 0;
    double bestRatio = 4.0 / 3.0;
    for (int i = 0; i < pythagorean::kRows; ++i) {
        if (limit > 4 && kC[i] > limit)
            continue;
        double const rowRatio = double(kB[i]) / double(kA[i]);
        if (std::fabs(rowRatio - x) < std::fabs(bestRatio - x)) {
            best = i;
            bestRatio = rowRatio;
        }
    }
    int multiplier = 1;
    if (limit >= 6) {
        int const q = limit / kC[best];
        if (q >= 2)
            multiplier = rand() % q + 1;
    }
    a = kA[best] * multiplier;
    b = kB[best] * multiplier;
    c = kC[best] * multiplier;
}

void getRandomRightTriangleSides(MExpression& leg1, MExpression& leg2, MExpression& hypotenuse,
                                 int limit, int percentWhole)
{
    int const m = limit;
    if (rand() % 100 < percentWhole) {
        int a = 0, b = 0, c = 0;
        getRandomRightTriangleSides(a, b, c, m);
        leg1 = MExpression(a);
        leg2 = MExpression(b);
        hypotenuse = MExpression(c);
        return;
    }
    double const s = m > 0 ? std::sqrt(double(m)) : 0.0;
    int L = int(s);
    if (s > L)
        ++L;
    if (L < 3)
        L = 2;
    int const t = rand() % 100;
    if (t < 50) {
        long h = 2;
        long a = 1;
        if (m >= 3) {
            int const u = rand() % (m - 1);
            h = u + 2;
            if (u > 0)
                a = rand() % (u + 1) + 1;
        }
        leg1 = MExpression(a);
        hypotenuse = MExpression(h);
        leg2 = squareRoot(h * h - a * a);
    } else if (t < 80) {
        long const a = rand() % L + 1;
        long const b = rand() % L + 1;
        leg1 = MExpression(a);
        leg2 = MExpression(b);
        hypotenuse = squareRoot(a * a + b * b);
    } else {
        long a = 1;
        if (L >= 3) {
            int const gl = L - 1;
            // g * g < m, so one draw always lands; the bound only guards a
            // limit too small for any leg.
            for (int tries = 0; tries < 10000; ++tries) {
                a = rand() % gl + 1;
                if (a * a < m)
                    break;
            }
        }
        long H = a * a + 1;
        if (H < m)
            H += rand() % (m - a * a);
        leg1 = MExpression(a);
        hypotenuse = squareRoot(H);
        leg2 = squareRoot(H - a * a);
    }
    leg1.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    leg2.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    hypotenuse.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    if (rand() % 100 < 50)
        std::swap(leg1, leg2);
}
