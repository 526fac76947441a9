// Comparing expressions by value at sample points, for tests that check a
// computed form (or a generated answer) against another: every letter a to
// z but e and i takes a fixed value at each of six points.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "foundation/CString.h"
#include "math/expression/MExpression.h"

// The value with each letter set to its sample value for the point.
inline bool sampleValue(MExpression const& x, int point, double& out)
{
    MExpression copy(x);
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        if (letter == 'e' || letter == 'i')
            continue;
        double const v = ((letter * 7 + point * 5) % 13 - 6) * 0.31 + 0.17;
        copy.substitute(letter, MExpression(v), 1);
    }
    return copy.asDecimal(out, 0, 0) != 0;
}

// Same value wherever either side has one (at least two of six points).
inline ::testing::AssertionResult sameValueAtSamplePoints(MExpression const& a, MExpression const& b)
{
    auto text = [](MExpression const& x) { return std::string(x.print().data()); };
    int compared = 0;
    for (int p = 0; p < 6; ++p) {
        double va = 0;
        double vb = 0;
        bool const hasA = sampleValue(a, p, va);
        bool const hasB = sampleValue(b, p, vb);
        if (hasA != hasB)
            return ::testing::AssertionFailure()
                   << "defined on one side only: " << text(a) << " / " << text(b);
        if (!hasA)
            continue;
        ++compared;
        if (std::fabs(va - vb) > 1e-7 * std::max(1.0, std::fabs(va)))
            return ::testing::AssertionFailure()
                   << text(a) << " = " << va << " but " << text(b) << " = " << vb;
    }
    if (compared < 2)
        return ::testing::AssertionFailure() << "no values: " << text(a) << " / " << text(b);
    return ::testing::AssertionSuccess();
}
