// MSimplificationOptions: the switches that travel with one run of the
// expression simplifier, plus its depth budget. A null pointer in place of a
// record means these defaults.
#pragma once

class MSimplificationOptions
{
public:
    MSimplificationOptions() = default;
    MSimplificationOptions(MSimplificationOptions const&) = default;
    MSimplificationOptions& operator=(MSimplificationOptions const&) = default;
    bool operator==(MSimplificationOptions const& o) const = default;

    // x^(p/q) is rewritten as the q-th root of x^p.
    int powersToRoots = 1;
    // (ab)^n = a^n b^n.
    int exponentOverProducts = 0;
    // (2x)^3 = 8x^3 for a term leaf that is not a plain number.
    int exponentIntoTerms = 0;
    // Positive integer powers of sums are multiplied out.
    int expandPowersOfSums = 1;
    // Mode for exponents added up while repeated factors become powers; 0 is
    // the basic simplification.
    int exponentSimplifyMode = 0;
    // Nesting budget of simplify and factor calls; -1 is unlimited.
    int depthBudget = -1;
    // Quotients follow exponent rules: no general cancelling, powers of the
    // denominator move up, conjugates are written with powers.
    int exponentRuleQuotients = 0;
    int rationalizeDenominators = 1;
    // sqrt(x^2) = |x|.
    int absForEvenRoots = 1;
    // Integer-polynomial factoring also tries quadratic factors with a
    // first-degree term.
    int quadraticFactorsWithLinearTerm = 1;
};
