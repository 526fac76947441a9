// Parse and simplify in the ordinary mode a fixed set of 1,000 expressions of
// the kinds question types build: polynomials, rational expressions,
// radicals and exponents. The set is drawn from a fixed seed, so every run
// times the same texts. Beside it, factoring (mode 601) of a fixed seeded set
// of one-variable integer polynomials of degree 2 to 6, some built from
// integer factors, some random.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "math/expression/MExpression.h"
#include "math/simplify/MSimplificationModes.h"

namespace {

class TextMaker
{
public:
    explicit TextMaker(unsigned seed) : m_Random(seed) {}

    int between(int low, int high)
    {
        return std::uniform_int_distribution<int>(low, high)(m_Random);
    }

    // A non-zero integer in [-n, n], written in parentheses when negative.
    std::string coefficient(int n)
    {
        int c = 0;
        while (c == 0)
            c = between(-n, n);
        return c < 0 ? "(" + std::to_string(c) + ")" : std::to_string(c);
    }

    std::string binomial()
    {
        return "(" + coefficient(5) + "x+" + coefficient(9) + ")";
    }

    std::string polynomial()
    {
        switch (between(0, 2)) {
        case 0:
            return binomial() + binomial();
        case 1:
            return binomial() + binomial() + binomial();
        default: {
            std::string s;
            int const degree = between(2, 5);
            for (int k = degree; k >= 0; --k)
                s += (k == degree ? "" : "+") + coefficient(9) + "x^" + std::to_string(k);
            return s + "-" + binomial() + "^2";
        }
        }
    }

    std::string rational()
    {
        switch (between(0, 2)) {
        case 0:
            return "(" + binomial() + binomial() + ")/(" + binomial() + binomial() + ")";
        case 1:
            return coefficient(6) + "/" + binomial() + "+" + coefficient(6) + "/" + binomial();
        default:
            return "(x^2+" + coefficient(9) + "x+" + coefficient(9) + ")/(" + coefficient(4) + "x^2)";
        }
    }

    std::string radical()
    {
        switch (between(0, 3)) {
        case 0:
            return "sqrt(" + std::to_string(between(2, 200)) + "x^" + std::to_string(between(1, 6))
                + ")";
        case 1:
            return coefficient(5) + "sqrt(" + std::to_string(between(2, 50)) + ")+sqrt("
                + std::to_string(between(2, 50)) + ")";
        case 2:
            return "root(3," + std::to_string(between(2, 100)) + "x^" + std::to_string(between(1, 9))
                + ")";
        default:
            return std::to_string(between(1, 9)) + "/(" + std::to_string(between(1, 9)) + "+sqrt("
                + std::to_string(between(2, 30)) + "))";
        }
    }

    std::string exponents()
    {
        switch (between(0, 2)) {
        case 0:
            return "(" + coefficient(4) + "x^" + std::to_string(between(1, 5)) + "*y^"
                + std::to_string(between(1, 4)) + ")^" + std::to_string(between(2, 4)) + "/("
                + coefficient(6) + "x^" + std::to_string(between(1, 6)) + "*y)";
        case 1:
            return "x^(" + coefficient(6) + ")*x^" + std::to_string(between(1, 6)) + "*y^(-"
                + std::to_string(between(1, 4)) + ")";
        default:
            return "(x^(1/" + std::to_string(between(2, 4)) + "))^" + std::to_string(between(2, 8))
                + "*x^(-" + std::to_string(between(1, 3)) + ")";
        }
    }

private:
    std::mt19937 m_Random;
};

std::vector<std::string> const& expressionTexts()
{
    static std::vector<std::string> const texts = [] {
        TextMaker maker(20261217);
        std::vector<std::string> out;
        out.reserve(1000);
        for (int i = 0; i < 1000; ++i) {
            switch (i % 4) {
            case 0:
                out.push_back(maker.polynomial());
                break;
            case 1:
                out.push_back(maker.rational());
                break;
            case 2:
                out.push_back(maker.radical());
                break;
            default:
                out.push_back(maker.exponents());
                break;
            }
        }
        return out;
    }();
    return texts;
}

void BM_ParseAndSimplify(benchmark::State& state)
{
    std::vector<std::string> const& texts = expressionTexts();
    for (auto _ : state) {
        for (std::string const& text : texts) {
            MExpression e(text.c_str());
            e.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
            benchmark::DoNotOptimize(e.m_nType);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(texts.size()));
}

// ---------------------------------------------------------------------------
// Factoring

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

BENCHMARK(BM_ParseAndSimplify)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FactorIntegerPolynomials)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
