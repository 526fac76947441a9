#include "helpers/problems/RandomSelection.h"

#include "foundation/CObList.h"
#include "foundation/CString.h"
#include "helpers/problems/NumericUtils.h"
#include "helpers/problems/RandomSource.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

int distributionPick(std::initializer_list<int> percents, bool lastTakesTheRest)
{
    int const r = rand() % 100;
    long long sum = 0;
    int k = 0;
    int const n = static_cast<int>(percents.size());
    for (int p : percents) {
        if (lastTakesTheRest && k == n - 1)
            return k;
        sum += p;
        if (r < sum)
            return k;
        ++k;
    }
    return 0;
}

// weights[0 .. n-1] then values[0 .. n-1].
int weightedValue(std::initializer_list<int> weightsAndValues)
{
    int const n = static_cast<int>(weightsAndValues.size()) / 2;
    int const* weights = weightsAndValues.begin();
    int const* values = weights + n;
    long long total = 0;
    for (int i = 0; i < n; ++i) {
        if (weights[i] < 0)
            return -99;
        total += weights[i];
    }
    if (total == 0 || total > INT_MAX)
        return -99;
    long long const t = total == 1 ? 1 : 1 + rand() % total;
    long long sum = 0;
    for (int i = 0; i < n; ++i) {
        sum += weights[i];
        if (t <= sum)
            return values[i];
    }
    return values[n - 1];
}

// The width high - low + 1 of a linear distribution, or 0 when it is empty or
// too wide for the contract of these draws.
long long linearWidth(long low, long high)
{
    if (high < low)
        return 0;
    long long n;
    if (__builtin_sub_overflow(static_cast<long long>(high), static_cast<long long>(low), &n)
        || n >= 2147483646)
        return 0;
    return n + 1;
}

// For the weights 1, 2, ..., n: the index whose share of the running sums
// holds r, that is the largest m with m (m + 1) / 2 <= r.
long long triangularIndex(unsigned long long r)
{
    auto triangle = [](unsigned long long m) { return m * (m + 1) / 2; };
    unsigned long long m =
        static_cast<unsigned long long>((std::sqrt(8.0 * static_cast<double>(r) + 1.0) - 1.0) / 2.0);
    while (m > 0 && triangle(m) > r)
        --m;
    while (triangle(m + 1) <= r)
        ++m;
    return static_cast<long long>(m);
}

} // namespace

int getRandWithDistribution(int p0, int p1)
{
    return distributionPick({ p0, p1 }, true);
}

int getRandWithDistribution(int p0, int p1, int p2)
{
    return distributionPick({ p0, p1, p2 }, true);
}

int getRandWithDistribution(int p0, int p1, int p2, int p3)
{
    return distributionPick({ p0, p1, p2, p3 }, true);
}

int getRandWithDistribution(int p0, int p1, int p2, int p3, int p4)
{
    return distributionPick({ p0, p1, p2, p3, p4 }, true);
}

int getRandWithDistribution(int p0, int p1, int p2, int p3, int p4, int p5)
{
    return distributionPick({ p0, p1, p2, p3, p4, p5 }, true);
}

int getRandWithDistribution(int p0, int p1, int p2, int p3, int p4, int p5, int p6)
{
    return distributionPick({ p0, p1, p2, p3, p4, p5, p6 }, true);
}

int getRandWithDistribution(int p0, int p1, int p2, int p3, int p4, int p5, int p6, int p7,
                            int p8, int p9, int p10)
{
    return distributionPick({ p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10 }, false);
}

int getRandWithWeights2(int w0, int w1, int v0, int v1)
{
    if (w0 < 0 || w1 < 0)
        return -99;
    long long const total = static_cast<long long>(w0) + w1;
    if (total == 0 || total > INT_MAX)
        return -99;
    // This form always draws, also for a total of 1.
    return rand() % total < w0 ? v0 : v1;
}

int getRandWithWeights3(int w0, int w1, int w2, int v0, int v1, int v2)
{
    return weightedValue({ w0, w1, w2, v0, v1, v2 });
}

int getRandWithWeights4(int w0, int w1, int w2, int w3, int v0, int v1, int v2, int v3)
{
    return weightedValue({ w0, w1, w2, w3, v0, v1, v2, v3 });
}

int getRandWithWeights5(int w0, int w1, int w2, int w3, int w4, int v0, int v1, int v2, int v3,
                        int v4)
{
    return weightedValue({ w0, w1, w2, w3, w4, v0, v1, v2, v3, v4 });
}

int getRandWithWeights6(int w0, int w1, int w2, int w3, int w4, int w5, int v0, int v1, int v2,
                        int v3, int v4, int v5)
{
    return weightedValue({ w0, w1, w2, w3, w4, w5, v0, v1, v2, v3, v4, v5 });
}

int getRandWithWeights7(int w0, int w1, int w2, int w3, int w4, int w5, int w6, int v0, int v1,
                        int v2, int v3, int v4, int v5, int v6)
{
    return weightedValue({ w0, w1, w2, w3, w4, w5, w6, v0, v1, v2, v3, v4, v5, v6 });
}

int getRandWithWeights8(int w0, int w1, int w2, int w3, int w4, int w5, int w6, int w7, int v0,
                        int v1, int v2, int v3, int v4, int v5, int v6, int v7)
{
    return weightedValue({ w0, w1, w2, w3, w4, w5, w6, w7, v0, v1, v2, v3, v4, v5, v6, v7 });
}

// The weights 1 ... n (or n ... 1) are never stored: the pick is the same
// single engine-B draw over their total that getRandWithWeights makes, and the
// index follows from the triangular running sums.
long getRandWithLinearIncreasingDistribution(long low, long high)
{
    if (low == high)
        return low;
    long long const n = linearWidth(low, high);
    if (n == 0)
        return 0;
    unsigned long long const total = static_cast<unsigned long long>(n) * (n + 1) / 2;
    return static_cast<long>(low + triangularIndex(drawFromWeightsEngine(total)));
}

long getRandWithLinearDecreasingDistribution(long low, long high)
{
    if (low == high)
        return low;
    long long const n = linearWidth(low, high);
    if (n == 0)
        return 0;
    unsigned long long const total = static_cast<unsigned long long>(n) * (n + 1) / 2;
    // Read from the far end, the weights n ... 1 are 1 ... n.
    unsigned long long const r = drawFromWeightsEngine(total);
    return static_cast<long>(low + (n - 1 - triangularIndex(total - 1 - r)));
}

long getRandWithPyramidDistribution(long low, long high, int nonZero)
{
    if (high < low || (nonZero && low == 0 && high == 0))
        return 0;
    long long n;
    if (__builtin_sub_overflow(static_cast<long long>(high), static_cast<long long>(low), &n)
        || n == LLONG_MAX)
        return 0;
    ++n;
    if (n == 1)
        return low;
    long long const h = n / 2;
    for (int draws = 0; draws < kRedrawLimit; ++draws) {
        long long const first = rand() % (h + 1);
        long long const second = n % 2 != 0 ? rand() % (h + 1) : rand() % h;
        long const v = static_cast<long>(low - 1 + first + second + 1);
        if (!(nonZero && v == 0))
            return v;
    }
    reportRedrawLimit("getRandWithPyramidDistribution");
    return 0;
}

long getRandWithPryamidDistribution(long low, long high, int nonZero)
{
    return getRandWithPyramidDistribution(low, high, nonZero);
}

double fastGetRandomNormal(double spread, double mean, double step)
{
    int sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += rand() % 256;
    // 1530 is 12 x 127.5; the divisor is the square root of 65024.
    double const z = (sum - 1530) / 254.99803920814765;
    return roundToInt((z * spread + mean) / step) * step;
}

int pickRandomTrueOf(int const* flags, int n)
{
    bool any = false;
    for (int i = 0; i < n && !any; ++i)
        any = flags[i] != 0;
    if (!any)
        return 0;
    int r;
    do
        r = rand() % n;
    while (flags[r] == 0);
    return r;
}

void selectFromTruesOf(int keep, int* const* flags, int n)
{
    int zero[8] = {};
    int* all[8];
    for (int i = 0; i < 8; ++i)
        all[i] = i < n ? flags[i] : &zero[i];
    int set = 0;
    for (int* f : all)
        set += *f != 0;
    if (set <= keep)
        return;
    int order[8] = { 0, 1, 2, 3, 4, 5, 6, 7 };
    for (int j = 0; j <= 6; ++j)
        std::swap(order[j], order[getStdRandom(j, 7, 0)]);
    for (int k = 0; k < 8 && set > keep; ++k) {
        int& f = *all[order[k]];
        if (f != 0) {
            f = 0;
            --set;
        }
    }
}

CString pickRandomString(CString const& a, CString const& b)
{
    return rand() % 100 < 50 ? a : b;
}

CString pickRandomString(CString const& a, CString const& b, CString const& c)
{
    CString const* texts[] = { &a, &b, &c };
    return *texts[rand() % 3];
}

CString pickRandomString(CString const& a, CString const& b, CString const& c, CString const& d)
{
    CString const* texts[] = { &a, &b, &c, &d };
    return *texts[rand() % 4];
}

CString removeRandomItem(CString list)
{
    int commas = 0;
    for (int i = 0; i < list.GetLength(); ++i)
        commas += list[i] == ',';
    if (commas < 2)
        return list;
    int const a = commas == 2 ? 1 : 1 + rand() % (commas - 1);
    int at = -1;
    for (int k = 0; k < a; ++k)
        at = list.Find(',', at + 1);
    int const next = list.Find(',', at + 1);
    return list.Left(at + 1) + list.Mid(next + 1);
}

void scramble(int* values, int n)
{
    if (n < 2)
        return;
    for (int i = 0; i <= n - 2; ++i)
        std::swap(values[i], values[getStdRandom(i, n - 1, 0)]);
}

void scramble(CObList& list)
{
    int const n = list.GetCount();
    if (n < 2)
        return;
    std::vector<void*> elements;
    elements.reserve(static_cast<std::size_t>(n));
    for (void* pos = list.GetHeadPosition(); pos;)
        elements.push_back(list.GetNext(pos));
    std::vector<int> order(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        order[static_cast<std::size_t>(i)] = i;
    scramble(order.data(), n);
    list.RemoveAll();
    for (int i : order)
        list.AddTail(elements[static_cast<std::size_t>(i)]);
}

void scramble(CString& text)
{
    CString rest = text;
    CString shuffled;
    for (int length = rest.GetLength(); length >= 1; --length) {
        int const at = length == 1 ? 0 : rand() % length;
        shuffled += CString(rest[at]);
        rest.Delete(at, 1);
    }
    text = shuffled;
}
