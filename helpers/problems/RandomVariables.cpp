#include "helpers/problems/RandomVariables.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/MGlobalObject.h"
#include "math/expression/MExpression.h"

namespace {

char const kDefaultLetters[] = "xxxxnnnabmkvrp";
char const kDefaultPairs[] = "xyxyxyxymnabuv";
char const kDefaultTriples[] = "xyzabcmnppqrhjkmpqxyzxyzxyz";

constexpr int kPrimes[] = {2,  3,  5,  7,  11, 13, 17, 19, 23, 29,  31,  37,  41,  43,  47,
                           53, 59, 61, 67, 71, 73, 79, 83, 89, 97, 101, 103, 107, 109};
constexpr int kComposites[] = {4,  6,  8,  9,  10, 12, 14, 15, 16, 18, 20, 21, 22,
                               24, 25, 26, 27, 28, 30, 32, 33, 34, 35, 36, 38, 39,
                               40, 42, 44, 45, 46, 48, 49, 50, 51, 52, 54, 55, 56,
                               57, 58, 60, 62, 63, 64, 65, 66, 68, 69, 70, 72};

bool prefersX()
{
    return g.m_prefs.m_variablePreference == MVariablePreference::PreferX;
}

template <std::size_t N>
int pickNotAbove(int const (&table)[N], int bound)
{
    int k = 0;
    while (k < int(N) && table[k] <= bound)
        ++k;
    return table[rand() % k];
}

} // namespace

MExpression variableFromLetter(char letter)
{
    char const text[2] = {letter, 0};
    return MExpression(text);
}

int valueCode(double value)
{
    double const t = std::trunc(value * 1000);
    if (!std::isfinite(t))
        return 0;
    // Codes are combined into identifiers modulo 2^32.
    double const m = std::fmod(t, 4294967296.0);
    std::int64_t const wrapped = static_cast<std::int64_t>(m);
    return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(wrapped)));
}

int valueCode(MExpression const& number)
{
    double v = 0;
    if (!number.asDecimal(v, 0, 0))
        return 0;
    return valueCode(v);
}

char getRandVariableOriginal(char const* letters)
{
    if (!letters || !*letters)
        letters = kDefaultLetters;
    return letters[rand() % int(std::strlen(letters))];
}

MExpression getRandVarExpOriginal(char const* letters)
{
    return variableFromLetter(getRandVariableOriginal(letters));
}

char getRandVariable(char const* letters)
{
    if (!prefersX())
        return getRandVariableOriginal(letters);
    if (!letters || !*letters || std::strchr(letters, 'x'))
        return 'x';
    return letters[rand() % int(std::strlen(letters))];
}

MExpression getRandVarExp(char const* letters)
{
    return variableFromLetter(getRandVariable(letters));
}

void getRandVarPair(MExpression& first, MExpression& second, char const* letters)
{
    if (!letters || !*letters || std::strlen(letters) % 2 != 0)
        letters = kDefaultPairs;
    int const k = rand() % int(std::strlen(letters) / 2);
    first = variableFromLetter(letters[2 * k]);
    second = variableFromLetter(letters[2 * k + 1]);
}

void getRandVarTriple(MExpression& first, MExpression& second, MExpression& third,
                      char const* letters)
{
    if (!letters || !*letters || std::strlen(letters) % 3 != 0)
        letters = kDefaultTriples;
    int const n = int(std::strlen(letters) / 3);
    int const k = n >= 2 ? rand() % n : 0;
    first = variableFromLetter(letters[3 * k]);
    second = variableFromLetter(letters[3 * k + 1]);
    third = variableFromLetter(letters[3 * k + 2]);
}

int getRandPrime(int bound)
{
    if (bound < 4)
        return 2;
    return pickNotAbove(kPrimes, bound);
}

int getRandComposite(int bound)
{
    if (bound < 7)
        return 4;
    return pickNotAbove(kComposites, bound);
}

int getRandFactor(int n, int withOne)
{
    if (n < 2)
        return 1;
    // Divisors 2 ... n in ascending order, found in pairs up to the root.
    std::vector<int> low;
    std::vector<int> high;
    for (int d = 1; d <= n / d; ++d) {
        if (n % d != 0)
            continue;
        if (d >= 2)
            low.push_back(d);
        if (n / d != d)
            high.push_back(n / d);
    }
    low.insert(low.end(), high.rbegin(), high.rend());
    if (withOne)
        low.push_back(1);
    if (low.size() < 2)
        return low.front();
    return low[std::size_t(rand() % int(low.size()))];
}

int getRelatedNum(int a, int b)
{
    int const draw = rand();
    if (a >= 2 && draw % 100 < 35)
        return getRandFactor(a, 0);
    // Products wrap as 32-bit integers rather than overflow.
    auto times = [a](int m) { return int(std::uint32_t(a) * std::uint32_t(m)); };
    if (rand() % 100 < 55)
        return b < 3 ? times(2) : times(2 + rand() % (b - 1));
    return b < 2 ? 1 : 1 + rand() % b;
}
