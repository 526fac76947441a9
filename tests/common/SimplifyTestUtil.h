// Helpers for the simplifier tests: simplified copies, plain text, and the
// numeric value of an expression at given values of its letters.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "math/expression/MExpression.h"
#include "math/numbers/MSimplificationOptions.h"

inline std::string text(MExpression const& e)
{
    return e.print().data();
}

inline MExpression simplified(char const* input, int mode = 600,
                              MSimplificationOptions* options = nullptr)
{
    MExpression e(input);
    e.simplifyExpression(mode, options, 0);
    return e;
}

using Point = std::vector<std::pair<char, double>>;

// The value with each letter replaced by its number; none when undefined.
inline std::optional<double> valueAt(MExpression const& e, Point const& point)
{
    if (e.getType() == MExpression::TypeInvalid)
        return std::nullopt;
    MExpression copy(e);
    for (auto const& [letter, value] : point)
        copy.substitute(letter, MExpression(value), 1);
    double v = 0;
    if (!copy.asDecimal(v, 0, 0))
        return std::nullopt;
    return v;
}

inline bool closeEnough(double a, double b)
{
    double const scale = std::max({1.0, std::abs(a), std::abs(b)});
    return std::abs(a - b) <= 1e-9 * scale;
}

// Points with x and y both positive, the domain every rule here keeps.
inline std::vector<Point> positivePoints()
{
    return {{{'x', 0.7}, {'y', 1.3}, {'a', 2.0}, {'b', 3.0}},
            {{'x', 2.5}, {'y', 0.4}, {'a', 1.5}, {'b', 0.5}},
            {{'x', 3.1}, {'y', 5.2}, {'a', 0.3}, {'b', 4.0}}};
}

// Where both are defined, before and after agree; after is defined wherever
// before is.
inline ::testing::AssertionResult keepsValue(MExpression const& before, MExpression const& after,
                                             std::vector<Point> const& points = positivePoints())
{
    for (Point const& p : points) {
        auto const a = valueAt(before, p);
        auto const b = valueAt(after, p);
        if (a && !b)
            return ::testing::AssertionFailure()
                   << text(after) << " has no value where " << text(before) << " = " << *a;
        if (a && b && !closeEnough(*a, *b))
            return ::testing::AssertionFailure() << text(before) << " = " << *a << " but "
                                                 << text(after) << " = " << *b;
    }
    return ::testing::AssertionSuccess();
}
