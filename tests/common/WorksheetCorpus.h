// Nine fixed sets of worksheet expressions drawn from a fixed seed, each
// text written twice: as a teacher types it (implicit products, root(3,..))
// and in explicit form for a general algebra library's reader. Shared by
// the engine benchmark and the parser's recorded-results test, so both see
// the same texts on every run. Several draws share one expression, so their
// order is the compiler's order of evaluation: builds by one compiler see
// one set of texts (the recorded table holds its own texts, so the test does
// not depend on it).
#pragma once

#include <random>
#include <string>
#include <vector>

namespace worksheet_corpus {

// One expression in both spellings.
struct Text
{
    std::string typed;
    std::string plain;
};

inline Text operator+(Text const& a, Text const& b)
{
    return {a.typed + b.typed, a.plain + b.plain};
}

inline Text same(std::string const& s)
{
    return {s, s};
}

// Juxtaposition: an implicit product when typed, except after an
// exponent's digits, which would take a following letter into the exponent
// (x^4y reads x^(4y)).
inline Text times(Text const& a, Text const& b)
{
    std::string const& t = a.typed;
    size_t digits = t.size();
    while (digits > 0 && t[digits - 1] >= '0' && t[digits - 1] <= '9')
        --digits;
    bool const afterExponent = digits < t.size() && digits > 0 && t[digits - 1] == '^';
    return {t + (afterExponent ? "*" : "") + b.typed, a.plain + "*" + b.plain};
}

inline Text paren(Text const& a)
{
    return same("(") + a + same(")");
}

enum class Set
{
    Parsing,
    Expansions,
    FractionProducts,
    ExponentRules,
    Radicals,
    FractionSums,
    Polynomials,
    RationalExpressions,
    Factoring,
};

inline std::vector<Set> const& allSets()
{
    static std::vector<Set> const sets{Set::Parsing,     Set::Expansions,   Set::FractionProducts,
                                       Set::ExponentRules, Set::Radicals,  Set::FractionSums,
                                       Set::Polynomials, Set::RationalExpressions, Set::Factoring};
    return sets;
}

inline char const* setName(Set s)
{
    switch (s) {
    case Set::Parsing:
        return "parsing";
    case Set::Expansions:
        return "expansions";
    case Set::FractionProducts:
        return "fraction_products";
    case Set::ExponentRules:
        return "exponent_rules";
    case Set::Radicals:
        return "radicals";
    case Set::FractionSums:
        return "fraction_sums";
    case Set::Polynomials:
        return "polynomials";
    case Set::RationalExpressions:
        return "rational_expressions";
    case Set::Factoring:
        return "factoring";
    }
    return "";
}

class Maker
{
public:
    explicit Maker(unsigned seed) : m_Random(seed) {}

    int between(int low, int high)
    {
        return std::uniform_int_distribution<int>(low, high)(m_Random);
    }

    std::string num(int low, int high) { return std::to_string(between(low, high)); }

    // A non-zero integer in [-n, n], in parentheses when negative.
    Text coefficient(int n)
    {
        int c = 0;
        while (c == 0)
            c = between(-n, n);
        return same(c < 0 ? "(" + std::to_string(c) + ")" : std::to_string(c));
    }

    // "+3" or "-3": a signed constant term.
    Text signedConstant(int n)
    {
        int c = 0;
        while (c == 0)
            c = between(-n, n);
        return same(c < 0 ? std::to_string(c) : "+" + std::to_string(c));
    }

    Text letter(char const* letters)
    {
        int const n = static_cast<int>(std::char_traits<char>::length(letters));
        return same(std::string(1, letters[between(0, n - 1)]));
    }

    Text binomial() { return paren(times(coefficient(5), same("x")) + signedConstant(9)); }

    Text twoLetterBinomial()
    {
        return paren(times(coefficient(4), same("x")) + same(between(0, 1) ? "+" : "-")
                     + times(same(num(1, 5)), same("y")));
    }

    Text polynomial()
    {
        switch (between(0, 2)) {
        case 0:
            return times(binomial(), binomial());
        case 1:
            return times(times(binomial(), binomial()), binomial());
        default: {
            Text s;
            int const degree = between(2, 5);
            for (int k = degree; k >= 0; --k)
                s = s + same(k == degree ? "" : "+") + times(coefficient(9), same("x"))
                    + same("^" + std::to_string(k));
            return s + same("-") + binomial() + same("^2");
        }
        }
    }

    Text expansion()
    {
        switch (between(0, 4)) {
        case 0:
            return times(twoLetterBinomial(), twoLetterBinomial());
        case 1:
            return paren(same("x") + signedConstant(6)) + same("^" + num(2, 5));
        case 2:
            return twoLetterBinomial() + same("^" + num(2, 4));
        case 3:
            return times(coefficient(5), binomial() + same("^2")) + same("-")
                   + times(binomial(), binomial());
        default:
            return times(times(binomial(), binomial()), same("x"))
                   + same("+") + times(coefficient(7), paren(same("x^2") + signedConstant(5)));
        }
    }

    Text rational()
    {
        switch (between(0, 2)) {
        case 0:
            return paren(times(binomial(), binomial())) + same("/") + paren(times(binomial(), binomial()));
        case 1:
            return coefficient(6) + same("/") + binomial() + same("+") + coefficient(6) + same("/")
                   + binomial();
        default:
            return paren(same("x^2+") + times(coefficient(9), same("x")) + same("+") + coefficient(9))
                   + same("/") + paren(times(coefficient(4), same("x^2")));
        }
    }

    // Products and quotients of fractions whose factors often cancel.
    Text fractionProduct()
    {
        int const a = between(1, 6), b = between(1, 6), c = between(2, 7);
        std::string const pa = "x+" + std::to_string(a), ma = "x-" + std::to_string(a);
        std::string const pb = "x+" + std::to_string(b);
        switch (between(0, 3)) {
        case 0:
            return same("(x^2-" + std::to_string(a * a) + ")/(" + pb + ")*(" + pb + ")/(" + ma + ")");
        case 1:
            return same("((" + pa + ")/(" + pb + "))/((x^2-" + std::to_string(a * a) + ")/(x^2-"
                        + std::to_string(b * b) + "))");
        case 2:
            return times(same(std::to_string(c)), same("x^2")) + same("/") + paren(times(same(std::to_string(a)), same("y")))
                   + same("*") + times(same(std::to_string(a * c)), same("y^2")) + same("/")
                   + paren(times(same(std::to_string(c)), same("x")));
        default:
            return same("(x^2+") + times(same(std::to_string(a + b)), same("x"))
                   + same("+" + std::to_string(a * b) + ")/(" + ma + ")/((" + pa + ")/(x^2-"
                          + std::to_string(a * a) + "))");
        }
    }

    Text fractionSum()
    {
        switch (between(0, 2)) {
        case 0:
            return coefficient(7) + same("/") + binomial() + same("-") + coefficient(7) + same("/")
                   + binomial();
        case 1: {
            int const a = between(1, 6);
            return same("x/(x^2-" + std::to_string(a * a) + ")+1/(x+" + std::to_string(a) + ")");
        }
        default:
            return same(num(1, 9) + "/x+") + same(num(1, 9)) + same("/") + paren(times(same(num(2, 5)), same("x^2")))
                   + same("-") + same(num(1, 9)) + same("/") + paren(same("x") + signedConstant(5));
        }
    }

    Text radical()
    {
        switch (between(0, 3)) {
        case 0:
            return same("sqrt(") + times(same(num(2, 200)), same("x^" + num(1, 6))) + same(")");
        case 1:
            return times(coefficient(5), same("sqrt(" + num(2, 50) + ")")) + same("+sqrt(" + num(2, 50) + ")");
        case 2: {
            Text const inner = times(same(num(2, 100)), same("x^" + num(1, 9)));
            return Text{"root(3," + inner.typed + ")", "(" + inner.plain + ")^(1/3)"};
        }
        default:
            return same(num(1, 9) + "/(" + num(1, 9) + "+sqrt(" + num(2, 30) + "))");
        }
    }

    Text exponents()
    {
        switch (between(0, 3)) {
        case 0:
            return paren(times(times(coefficient(4), same("x^" + num(1, 5))), same("y^" + num(1, 4))))
                   + same("^" + num(2, 4) + "/") + paren(times(times(coefficient(6), same("x^" + num(1, 6))), same("y")));
        case 1:
            return same("x^(") + coefficient(6) + same(")*x^" + num(1, 6) + "*y^(-" + num(1, 4) + ")");
        case 2:
            return same("(x^(1/" + num(2, 4) + "))^" + num(2, 8) + "*x^(-" + num(1, 3) + ")");
        default:
            // A letter right after an exponent's digits belongs to the
            // exponent: x^2y reads x^(2y).
            if (between(0, 9) == 0) {
                std::string const n = num(2, 4);
                return Text{"x^" + n + "y*x", "x^(" + n + "*y)*x"};
            }
            return times(same("x^" + num(1, 5)), same("y")) + same("*")
                   + times(same("x^" + num(1, 4)), same("y^" + num(1, 3)));
        }
    }

    // One-variable integer polynomials of degree 2 to 6, expanded: mostly
    // built from integer factors, a quarter random.
    Text factorable(int n)
    {
        int const d = between(2, 6);
        std::vector<long> p{1};
        if (n % 4 == 3) {
            p.assign(d + 1, 0);
            for (int k = 0; k <= d; ++k)
                p[k] = between(-6, 6);
            p[d] = between(1, 4);
        } else {
            int left = d;
            while (left > 0) {
                if (left >= 2 && n % 3 == 0) {
                    p = multiply(p, {between(-6, 6) | 1, between(-6, 6), between(1, 4)});
                    left -= 2;
                } else {
                    p = multiply(p, {between(-6, 6), between(1, 4)});
                    left -= 1;
                }
            }
        }
        Text out;
        for (int k = static_cast<int>(p.size()) - 1; k >= 0; --k) {
            if (p[k] == 0)
                continue;
            long const m = p[k] < 0 ? -p[k] : p[k];
            std::string sign = p[k] < 0 ? "-" : (out.typed.empty() ? "" : "+");
            Text term = same(sign);
            std::string power = k >= 2 ? "x^" + std::to_string(k) : (k == 1 ? "x" : "");
            if (m != 1 || k == 0)
                term = term + (power.empty() ? same(std::to_string(m))
                                             : times(same(std::to_string(m)), same(power)));
            else
                term = term + same(power);
            out = out + term;
        }
        return out.typed.empty() ? same("0") : out;
    }

private:
    static std::vector<long> multiply(std::vector<long> const& a, std::vector<long> const& b)
    {
        std::vector<long> r(a.size() + b.size() - 1, 0);
        for (size_t i = 0; i < a.size(); ++i)
            for (size_t j = 0; j < b.size(); ++j)
                r[i + j] += a[i] * b[j];
        return r;
    }

    std::mt19937 m_Random;
};

// The 200 texts of a set; the same on every call.
inline std::vector<Text> makeSet(Set s, int count = 200)
{
    Maker m(20261217u + static_cast<unsigned>(s));
    std::vector<Text> out;
    out.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        switch (s) {
        case Set::Parsing:
            switch (i % 5) {
            case 0:
                out.push_back(m.polynomial());
                break;
            case 1:
                out.push_back(m.rational());
                break;
            case 2:
                out.push_back(m.radical());
                break;
            case 3:
                out.push_back(m.exponents());
                break;
            default:
                out.push_back(m.fractionProduct());
                break;
            }
            break;
        case Set::Expansions:
            out.push_back(m.expansion());
            break;
        case Set::FractionProducts:
            out.push_back(m.fractionProduct());
            break;
        case Set::ExponentRules:
            out.push_back(m.exponents());
            break;
        case Set::Radicals:
            out.push_back(m.radical());
            break;
        case Set::FractionSums:
            out.push_back(m.fractionSum());
            break;
        case Set::Polynomials:
            out.push_back(m.polynomial());
            break;
        case Set::RationalExpressions:
            out.push_back(m.rational());
            break;
        case Set::Factoring:
            out.push_back(m.factorable(i));
            break;
        }
    }
    return out;
}

} // namespace worksheet_corpus
