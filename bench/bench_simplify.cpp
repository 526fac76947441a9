// Parse and simplify in the ordinary mode a fixed set of 1,000 expressions of
// the kinds question types build: polynomials, rational expressions,
// radicals and exponents. The set is drawn from a fixed seed, so every run
// times the same texts.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "math/MExpression.h"
#include "math/MSimplificationModes.h"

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
            return "(" + coefficient(4) + "x^" + std::to_string(between(1, 5)) + "y^"
                + std::to_string(between(1, 4)) + ")^" + std::to_string(between(2, 4)) + "/("
                + coefficient(6) + "x^" + std::to_string(between(1, 6)) + "y)";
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

} // namespace

BENCHMARK(BM_ParseAndSimplify)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
