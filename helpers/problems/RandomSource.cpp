#include "helpers/problems/RandomSource.h"

#include "foundation/MLogFile.h"

#include <QMutex>
#include <QMutexLocker>
#include <QTime>

#include <cstdint>
#include <cstdlib>

namespace {

// Each engine has its own lock and its own pending-seed slot, so that it can
// be re-seeded from any thread without racing a draw.
QMutex g_MutexFor_getStdRandom;
unsigned int g_nStdRandomSeed = 0;
bool g_bStdRandomSeedPending = false;

QMutex g_MutexFor_getRandWithWeights;
unsigned int g_nRandWithWeightsSeed = 0;
bool g_bRandWithWeightsSeedPending = false;

// Maps an engine state (1 ... m - 1) into [low, high] in unsigned 32-bit
// arithmetic; a width of 2^32 wraps to 0 and takes the state as it is.
int mapToRange(unsigned int x, int low, int high)
{
    unsigned int const n = static_cast<unsigned int>(high) - static_cast<unsigned int>(low) + 1u;
    unsigned int const offset = n != 0 ? (x - 1u) % n : x - 1u;
    return static_cast<int>(static_cast<unsigned int>(low) + offset);
}

} // namespace

namespace minstd {

unsigned int stateFromSeed(unsigned int seed)
{
    unsigned int const s = seed % modulus;
    return s == 0 ? 1u : s;
}

unsigned int step(unsigned int state)
{
    // Schrage's method: m = a * q + r with r < q keeps every intermediate
    // inside 32-bit signed range.
    constexpr std::int32_t a = 48271;
    constexpr std::int32_t q = 44488; // m / a
    constexpr std::int32_t r = 3399;  // m % a
    std::int32_t const x = static_cast<std::int32_t>(state);
    std::int32_t next = a * (x % q) - r * (x / q);
    if (next < 0)
        next += static_cast<std::int32_t>(modulus);
    return static_cast<unsigned int>(next);
}

} // namespace minstd

void seedRandomNumberGenerator()
{
    srand(randomSeedForTime(QTime::currentTime()));
}

unsigned int randomSeedForTime(QTime const& t)
{
    return static_cast<unsigned int>(t.hour() * t.minute() + t.second() * t.msec());
}

int getRand(int low, int high, int nonZero)
{
    if (low >= high)
        return low;
    // The width is formed in 64 bits so that a wide range cannot overflow.
    long long const n = static_cast<long long>(high) - low + 1;
    int v;
    do
        v = static_cast<int>(low + rand() % n);
    while (nonZero && v == 0);
    return v;
}

int getRandom(int low, int high, int nonZero)
{
    return getRand(low, high, nonZero);
}

bool meetsChance(int percent)
{
    return rand() % 100 < percent;
}

int getStdRandom(int low, int high, int nonZero)
{
    QMutexLocker lock(&g_MutexFor_getStdRandom);

    // First use: the clock mixed with a stack address, so that two runs
    // started in the same millisecond still differ.
    static unsigned int randEngine = minstd::stateFromSeed(
        static_cast<unsigned int>(QTime::currentTime().msecsSinceStartOfDay())
        ^ static_cast<unsigned int>(reinterpret_cast<std::uintptr_t>(&low)));

    if (g_bStdRandomSeedPending) {
        randEngine = minstd::stateFromSeed(g_nStdRandomSeed);
        g_bStdRandomSeedPending = false;
    }
    if (low >= high)
        return low;

    int v;
    do {
        randEngine = minstd::step(randEngine);
        v = mapToRange(randEngine, low, high);
    } while (nonZero && v == 0);
    return v;
}

void seedStdRandom(unsigned int seed)
{
    QMutexLocker lock(&g_MutexFor_getStdRandom);
    g_nStdRandomSeed = seed;
    g_bStdRandomSeedPending = true;
}

unsigned long long drawFromWeightsEngine(unsigned long long total)
{
    if (total == 0)
        return 0;
    QMutexLocker lock(&g_MutexFor_getRandWithWeights);

    static bool didInit = false;
    static unsigned int randEngine = 1;
    if (!didInit) {
        didInit = true;
        int s;
        do
            s = rand();
        while (s == 0);
        randEngine = minstd::stateFromSeed(static_cast<unsigned int>(s));
    }
    if (g_bRandWithWeightsSeedPending) {
        randEngine = minstd::stateFromSeed(g_nRandWithWeightsSeed);
        g_bRandWithWeightsSeedPending = false;
    }

    // One step gives 2147483646 values (x - 1 in 0 ... 2147483645).
    constexpr unsigned int lastValue = 2147483645u;
    if (total <= lastValue) {
        unsigned int const t = static_cast<unsigned int>(total);
        unsigned int const limit = lastValue - (lastValue % t);
        do
            randEngine = minstd::step(randEngine);
        while (randEngine - 1u > limit);
        return (randEngine - 1u) % t;
    }
    // A total beyond one step's range (where the one-step rejection would
    // wait for a state that almost never comes): two steps give 2147483646^2
    // equally likely values, rejected above the last whole multiple of the
    // total.
    constexpr unsigned long long values = (lastValue + 1ull) * (lastValue + 1ull);
    unsigned long long const limit = total > values ? values : values - values % total;
    unsigned long long v;
    do {
        randEngine = minstd::step(randEngine);
        unsigned long long const hi = randEngine - 1u;
        randEngine = minstd::step(randEngine);
        v = hi * (lastValue + 1ull) + (randEngine - 1u);
    } while (v >= limit);
    return v % total;
}

int getRandWithWeights(unsigned int* weights, int count)
{
    if (count < 1)
        return 0;
    // Summed in 64 bits: a 32-bit sum could wrap and silently skew the pick.
    unsigned long long total = 0;
    for (int i = 0; i < count; ++i)
        total += weights[i];
    if (total == 0)
        return 0;

    unsigned long long const r = drawFromWeightsEngine(total);
    unsigned long long sum = 0;
    for (int i = 0; i < count; ++i) {
        sum += weights[i];
        if (sum > r)
            return i;
    }
    return count - 1;
}

void seedRandWithWeights(unsigned int seed)
{
    QMutexLocker lock(&g_MutexFor_getRandWithWeights);
    g_nRandWithWeightsSeed = seed;
    g_bRandWithWeightsSeedPending = true;
}

void reportRedrawLimit(char const* where)
{
    globalLog().add(MLogLevel_Warning, "%s - no admissible value after %d draws", where,
                    kRedrawLimit);
}
