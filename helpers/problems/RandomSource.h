// The program's random sources: the process-wide C generator (rand/srand) for
// everyday draws, and two private minimal-standard engines, each behind its own
// mutex, for shuffles (engine A) and weighted picks (engine B).
#pragma once

class QTime;

// Seeds the C generator from the time of day; called once at start-up.
void seedRandomNumberGenerator();
// That seed for a time of day: hour x minute + second x millisecond.
unsigned int randomSeedForTime(QTime const& time);

// A uniform integer in [low, high] from the C generator; low when low >= high.
// A non-zero nonZero redraws while the value is 0.
int getRand(int low, int high, int nonZero = 0);
int getRandom(int low, int high, int nonZero = 0);

// True with the given percent chance (0 or less never, 100 or more always).
bool meetsChance(int percent);

// As getRand, over engine A.
int getStdRandom(int low, int high, int nonZero = 0);
// Queues a seed for engine A; it takes effect at the engine's next call.
void seedStdRandom(unsigned int seed);

// An index 0 ... count - 1 picked with the given weights from engine B; 0 when
// there are no entries or the weights sum to 0.
int getRandWithWeights(unsigned int* weights, int count);
// Queues a seed for engine B; it takes effect at the engine's next call.
void seedRandWithWeights(unsigned int seed);
// The draw behind getRandWithWeights: a value 0 ... total - 1 from engine B,
// each equally likely, for weight tables that are computed rather than
// stored. A total of 0 gives 0 without a draw.
unsigned long long drawFromWeightsEngine(unsigned long long total);

// The arithmetic shared by both engines (multiplier 48271, modulus 2^31 - 1),
// exposed so that it can be checked on its own.
namespace minstd {
constexpr unsigned int modulus = 2147483647u;
// The state a seed gives: seed mod m, and 1 when that is 0.
unsigned int stateFromSeed(unsigned int seed);
// One step: 48271 * state mod m, without 64-bit products.
unsigned int step(unsigned int state);
} // namespace minstd

// Redraw loops stop after this many draws: a request that no value can meet
// would otherwise spin for ever on a generation thread that cannot be
// stopped. The function then returns its failure value and logs one line.
constexpr int kRedrawLimit = 10000;
void reportRedrawLimit(char const* where);
