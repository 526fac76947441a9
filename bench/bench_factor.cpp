// Factoring: parse and bring into factored form (mode 601) a fixed seeded
// set of one-variable integer polynomials of degree 2 to 6, some built from
// integer factors, some random.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "math/MExpression.h"
#include "math/MSimplificationModes.h"

namespace {

std::string signedTerm(long c, int power, bool first)
{
    std::string out;
    if (c < 0)
        out += "-";
    else if (!first)
        out += "+";
    long const m = c < 0 ? -c : c;
    if (m != 1 || power == 0)
        out += std::to_string(m);
    if (power >= 1)
        out += "x";
    if (power >= 2)
        out += "^" + std::to_string(power);
    return out;
}

// Expanded text of a polynomial given lowest power first.
std::string polynomialText(std::vector<long> const& c)
{
    std::string out;
    for (int k = static_cast<int>(c.size()) - 1; k >= 0; --k) {
        if (c[k] == 0)
            continue;
        out += signedTerm(c[k], k, out.empty());
    }
    return out.empty() ? "0" : out;
}

std::vector<long> multiply(std::vector<long> const& a, std::vector<long> const& b)
{
    std::vector<long> r(a.size() + b.size() - 1, 0);
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = 0; j < b.size(); ++j)
            r[i + j] += a[i] * b[j];
    return r;
}

std::vector<std::string> const& polynomials()
{
    static std::vector<std::string> const set = [] {
        std::mt19937 rng(20261217);
        std::uniform_int_distribution<int> degree(2, 6);
        std::uniform_int_distribution<int> small(-6, 6);
        std::uniform_int_distribution<int> lead(1, 4);
        std::vector<std::string> out;
        for (int n = 0; n < 200; ++n) {
            int const d = degree(rng);
            std::vector<long> p{1};
            if (n % 4 == 3) {
                // Random coefficients: mostly irreducible.
                p.assign(d + 1, 0);
                for (int k = 0; k <= d; ++k)
                    p[k] = small(rng);
                p[d] = lead(rng);
            } else {
                // Linear factors, with a quadratic one now and then.
                int left = d;
                while (left > 0) {
                    if (left >= 2 && n % 3 == 0) {
                        p = multiply(p, {small(rng) | 1, small(rng), lead(rng)});
                        left -= 2;
                    } else {
                        p = multiply(p, {small(rng), lead(rng)});
                        left -= 1;
                    }
                }
            }
            out.push_back(polynomialText(p));
        }
        return out;
    }();
    return set;
}

void BM_FactorIntegerPolynomials(benchmark::State& state)
{
    auto const& set = polynomials();
    for (auto _ : state) {
        for (std::string const& text : set) {
            MExpression e(text.c_str());
            e.simplifyExpression(SIQUOTIENTOFPRODUCTS, nullptr, 0);
            benchmark::DoNotOptimize(e.m_nType);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(set.size()));
}

} // namespace

BENCHMARK(BM_FactorIntegerPolynomials)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
