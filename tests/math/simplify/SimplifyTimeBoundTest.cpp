// Short texts found by fuzzing that once kept the simplifier or the
// factoring busy for seconds to minutes: each ends quickly in both modes
// and keeps its value.
#include <gtest/gtest.h>

#include <chrono>

#include "common/SimplifyTestUtil.h"
#include "math/simplify/MSimplificationModes.h"

namespace {

// An even q makes (-1)^q real and keeps the terms of a power of x + (-1)^q
// from cancelling in doubles.
std::vector<Point> const& points()
{
    static std::vector<Point> const p = {
        {{'x', 2.0}, {'y', 1.2}, {'q', 2.0}, {'r', 1.3}, {'a', 0.5}, {'b', 1.5}, {'B', 1.1}, {'Z', 1.2}},
        {{'x', 0.5}, {'y', 0.8}, {'q', 4.0}, {'r', 0.7}, {'a', 2.0}, {'b', 0.8}, {'B', 0.9}, {'Z', 0.6}},
        {{'x', 1.0}, {'y', 1.5}, {'q', 6.0}, {'r', 2.2}, {'a', 1.0}, {'b', 2.5}, {'B', 1.7}, {'Z', 2.1}},
    };
    return p;
}

} // namespace

TEST(SimplifyTimeBound, FuzzFoundTextsEndQuicklyAndKeepTheirValue)
{
    struct Case
    {
        char const* text;
        bool real; // has a real value at some of the points
    } const cases[] = {
        // 3x^P + 15x^P left apart: the common-factor step grew the tree
        // (its value is imaginary: the like-power rule is checked by value
        // with the sum rules)
        {"eval(i(2^-)3Bx^Bx^i^xx,r-0g+5,50)", false},
        {"eval(3Bx^Bx^2^xx,r+5,50)", false},
        // factoring took x^-P * x^P out of the same sum again and again
        {"150x^(y^y+50)-3r*x^(y^y+r+5)-15x^(y^y+r+5)", true},
        // a power of a sum whose binomial coefficients pass 64 bits on the way
        {"3x(x-^q+)^66/111", true},
        {"b^-^-x^x^abb^-^-x^x^ab+x-632b3^-+x-632b3^-1", true},
        // factor, recombine and equality nested without end
        {"Z^x26^5+52^24", true},
    };
    for (Case const& c : cases) {
        char const* t = c.text;
        for (int mode : {int(SIQUOTIENTOFSUMS), int(SIQUOTIENTOFPRODUCTS)}) {
            MSimplificationOptions options;
            options.depthBudget = 400;
            MExpression const before(t);
            auto const start = std::chrono::steady_clock::now();
            MExpression const after = simplified(t, mode, &options);
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5))
                << t << " in mode " << mode;
            int compared = 0;
            for (Point const& p : points()) {
                auto const a = valueAt(before, p);
                auto const b = valueAt(after, p);
                if (!a)
                    continue;
                ASSERT_TRUE(b) << t << " -> " << text(after);
                EXPECT_TRUE(closeEnough(*a, *b)) << t << " -> " << text(after) << ": " << *a
                                                 << " vs " << *b;
                ++compared;
            }
            if (c.real)
                EXPECT_GT(compared, 0) << t << " in mode " << mode;
        }
    }
}
