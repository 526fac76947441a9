// Generated linear and absolute-value equations, solved here and by SymPy
// (tests/math/solve/sympy_solve_check.py): identities must give all real
// numbers, contradictions no solution, and a solvable equation never reads
// as "no solution".
#include <gtest/gtest.h>

#include <cstdio>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "common/ExternalTools.h"
#include "math/objects/MEquation.h"
#include "math/objects/MSolutionSet.h"

namespace {

struct Rational
{
    long p = 0;
    long q = 1;
};

Rational make(long p, long q)
{
    if (q < 0) {
        p = -p;
        q = -q;
    }
    long const g = std::gcd(p, q);
    return g ? Rational{p / g, q / g} : Rational{0, 1};
}

Rational operator*(Rational a, Rational b) { return make(a.p * b.p, a.q * b.q); }
Rational operator+(Rational a, Rational b) { return make(a.p * b.q + b.p * a.q, a.q * b.q); }
Rational operator-(Rational a) { return {-a.p, a.q}; }
Rational operator-(Rational a, Rational b) { return a + -b; }

// Places after the point when q divides a power of ten (at most 6), else -1.
int decimalPlaces(long q)
{
    long ten = 1;
    for (int k = 0; k <= 6; ++k, ten *= 10) {
        if (ten % q == 0)
            return k;
    }
    return -1;
}

// A number as a teacher types it: a whole number, a decimal where one ends,
// else a fraction in parentheses; negatives in parentheses, so the same text
// serves both readers.
std::string text(Rational r)
{
    char buffer[64];
    int const places = decimalPlaces(r.q);
    if (r.q == 1)
        std::snprintf(buffer, sizeof buffer, "%ld", r.p);
    else if (places > 0)
        std::snprintf(buffer, sizeof buffer, "%.*f", places, double(r.p) / double(r.q));
    else
        std::snprintf(buffer, sizeof buffer, "(%ld/%ld)", r.p, r.q);
    std::string s(buffer);
    return r.p < 0 ? "(" + s + ")" : s;
}

// A nonzero coefficient: an integer, a fraction or a decimal.
Rational coefficient(std::mt19937& rng)
{
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    long p = 0;
    while (p == 0)
        p = pick(-12, 12);
    switch (pick(0, 2)) {
    case 0:
        return make(p % 10 ? p % 10 : 3, 1);
    case 1:
        return make(p, pick(2, 12));
    default:
        return make(p, pick(0, 1) ? 10 : 100);
    }
}

struct Case
{
    std::string ours;
    std::string left;
    std::string right;
};

// ours uses juxtaposition, the SymPy sides explicit products.
std::string linear(Rational a, Rational b, char const* times)
{
    return text(a) + times + "x + " + text(b);
}

// a(bx + c) + dx = g(hx + k) + m: solvable, an identity or a contradiction.
Case linearCase(std::mt19937& rng, int kind)
{
    Rational const a = coefficient(rng), b = coefficient(rng), c = coefficient(rng);
    Rational const g = coefficient(rng), h = coefficient(rng), k = coefficient(rng);
    Rational d = coefficient(rng);
    Rational m = coefficient(rng);
    if (kind > 0) {
        d = g * h - a * b;
        m = a * c - g * k;
        if (kind == 2)
            m = m + coefficient(rng);
    } else if ((a * b + d - g * h).p == 0) {
        d = d + make(1, 1);
    }
    auto side = [](Rational u, std::string const& inner, Rational v, char const* times) {
        return text(u) + times + "(" + inner + ") + " + text(v) + times + "x";
    };
    Case out;
    out.ours = side(a, linear(b, c, ""), d, "") + " = " + text(g) + "(" + linear(h, k, "") + ") + " + text(m);
    out.left = side(a, linear(b, c, "*"), d, "*");
    out.right = text(g) + "*(" + linear(h, k, "*") + ") + " + text(m);
    return out;
}

// Absolute values with two, one or no solutions, all reals, half-lines and
// two absolute values.
Case absCase(std::mt19937& rng, int kind)
{
    Rational const a = coefficient(rng), b = coefficient(rng);
    Rational c = coefficient(rng);
    if (c.p < 0)
        c = -c;
    std::string const inner = linear(a, b, "");
    std::string const innerS = linear(a, b, "*");
    Case out;
    auto set = [&out](std::string const& l, std::string const& r, std::string const& ls,
                      std::string const& rs) {
        out.ours = l + " = " + r;
        out.left = ls;
        out.right = rs;
    };
    switch (kind) {
    case 0:
        set("abs(" + inner + ")", text(c), "Abs(" + innerS + ")", text(c));
        break;
    case 1:
        set("abs(" + inner + ")", "0", "Abs(" + innerS + ")", "0");
        break;
    case 2:
        set("abs(" + inner + ") + " + text(c), "0", "Abs(" + innerS + ") + " + text(c), "0");
        break;
    case 3: {
        std::string const neg = linear(-a, -b, "");
        std::string const negS = linear(-a, -b, "*");
        set(text(c) + "abs(" + inner + ")", "abs(" + linear(c * a, c * b, "") + ")",
            text(c) + "*Abs(" + innerS + ")", "Abs(" + linear(c * a, c * b, "*") + ")");
        if (std::uniform_int_distribution<int>(0, 1)(rng))
            set("abs(" + inner + ")", "abs(" + neg + ")", "Abs(" + innerS + ")", "Abs(" + negS + ")");
        break;
    }
    case 4:
        if (std::uniform_int_distribution<int>(0, 1)(rng))
            set("abs(" + inner + ")", inner, "Abs(" + innerS + ")", innerS);
        else
            set("abs(" + inner + ")", linear(-a, -b, ""), "Abs(" + innerS + ")", linear(-a, -b, "*"));
        break;
    default: {
        Rational const p = coefficient(rng), q = coefficient(rng);
        set("abs(" + inner + ")", "abs(" + linear(p, q, "") + ")", "Abs(" + innerS + ")",
            "Abs(" + linear(p, q, "*") + ")");
        break;
    }
    }
    return out;
}

// ALL, NONE, NOT (not solved) or SET:values, as the checker reads them.
std::string answer(char const* equation)
{
    MSolutionSet s;
    if (!MEquation(equation).solve(s, nullptr, 1))
        return s.isNotSolved() ? "NOT" : "NOT (set not marked)";
    switch (s.getMeaning()) {
    case MSolutionSet::AllReals:
        return "ALL";
    case MSolutionSet::Listed: {
        if (s.count() == 0)
            return "NONE";
        std::string out = "SET:";
        MExpression v;
        for (int i = 0; s.getNumber(i, v); ++i) {
            double d = 0.0;
            char buffer[40];
            std::snprintf(buffer, sizeof buffer, "%.17g;", v.asDecimal(d, 0, 0.0) ? d : 1e300);
            out += buffer;
        }
        return out;
    }
    default:
        return std::string("EXCEPT ") + s.print().data();
    }
}

} // namespace

TEST(SolveAgainstSympy, GeneratedLinearAndAbsoluteValueEquations)
{
    DV_REQUIRE_TOOL("python3");
    if (runTool(QStringLiteral("python3"), {QStringLiteral("-c"), QStringLiteral("import sympy")}).exitCode != 0)
        GTEST_SKIP() << "SymPy is not installed (./dev.sh test installs python3-sympy)";

    std::mt19937 rng(20);
    std::vector<Case> cases;
    for (int i = 0; i < 240; ++i)
        cases.push_back(linearCase(rng, i % 3));
    for (int i = 0; i < 240; ++i)
        cases.push_back(absCase(rng, i % 6));

    QByteArray input;
    std::vector<std::string> ours;
    for (Case const& c : cases) {
        ours.push_back(answer(c.ours.c_str()));
        input += QByteArray::fromStdString(c.left + "\t" + c.right + "\t" + ours.back() + "\n");
    }
    ToolResult const r = runTool(QStringLiteral("python3"),
                                 {QStringLiteral(DV_SYMPY_SOLVE_CHECK)}, input);
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    QList<QByteArray> const lines = r.out.split('\n');
    ASSERT_GE(lines.size(), int(cases.size()));
    int wrong = 0;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        if (lines[int(i)] == "ok")
            continue;
        ++wrong;
        ADD_FAILURE() << cases[i].ours << " gave " << ours[i] << "; SymPy: "
                      << lines[int(i)].constData();
        ASSERT_LT(wrong, 20) << "stopping after 20 wrong answers";
    }
}
