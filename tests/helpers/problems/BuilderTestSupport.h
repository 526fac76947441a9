// Shared support for the tests of the random expression builders: counting
// the draws of the C generator, the variable preference, and evaluating
// built expressions.
#pragma once

#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

#include "app/MGlobalObject.h"
#include "math/expression/MExpression.h"

namespace buildertest {

constexpr unsigned int kSeed = 90210;

// The generator's values after srand(seed).
inline std::vector<int> sequence(unsigned int seed = kSeed, int n = 4000)
{
    srand(seed);
    std::vector<int> v;
    for (int i = 0; i < n; ++i)
        v.push_back(rand());
    return v;
}

// How many draws the call made from srand(seed): the position of the next
// value in the seeded sequence.
inline int drawsOf(std::function<void()> const& call, unsigned int seed = kSeed)
{
    std::vector<int> const s = sequence(seed);
    srand(seed);
    call();
    int const next = rand();
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i] == next)
            return int(i);
    return -1;
}

class VariablePreference
{
public:
    explicit VariablePreference(MVariablePreference::Type value)
        : m_saved(g.m_prefs.m_variablePreference)
    {
        g.m_prefs.m_variablePreference = value;
    }
    ~VariablePreference() { g.m_prefs.m_variablePreference = m_saved; }

private:
    MVariablePreference::Type m_saved;
};

inline double valueOf(MExpression const& e)
{
    double v = NAN;
    if (!e.asDecimal(v, 0, 0))
        return NAN;
    return v;
}

inline double valueAt(MExpression const& e, char var, double x)
{
    int ok = 1;
    double const v = e.evaluateAtDecimal(x, var, &ok);
    return ok ? v : NAN;
}

inline bool near(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * (1 + std::fabs(a) + std::fabs(b));
}

} // namespace buildertest
