#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "foundation/CString.h"
#include "helpers/geometry/TrigApproxValues.h"
#include "helpers/geometry/TrigEquation.h"
#include "helpers/geometry/TrigExactValues.h"
#include "math/expression/MExpression.h"
#include "math/objects/MSolutionSet.h"

namespace {

double ratioAt(int code, double radians)
{
    switch (code) {
    case 0: return std::sin(radians);
    case 1: return std::cos(radians);
    case 2: return std::tan(radians);
    case 3: return 1 / std::sin(radians);
    case 4: return 1 / std::cos(radians);
    default: return 1 / std::tan(radians);
    }
}

double circularDistance(double a, double b, double period)
{
    double const d = std::fmod(std::fabs(a - b), period);
    return std::min(d, period - d);
}

// The solutions in one turn, found by a scan in steps of a thousandth of a
// degree: sign changes away from poles, and touching zeros.
std::vector<double> scanSolutions(int code, double value, bool degrees)
{
    int const steps = 360000;
    double const turn = degrees ? 360 : 2 * M_PI;
    auto at = [&](int k) { return turn * k / steps; };
    auto g = [&](int k) { return ratioAt(code, 2 * M_PI * k / steps) - value; };
    std::vector<double> roots;
    auto add = [&](double t) {
        for (double r : roots)
            if (circularDistance(r, t, turn) < turn / 36000)
                return;
        roots.push_back(t);
    };
    double previous = g(-1);
    double here = g(0);
    for (int k = 0; k < steps; ++k) {
        double const next = g(k + 1);
        if ((here < 0) != (next < 0) && std::fabs(here) < 10 && std::fabs(next) < 10)
            add((at(k) + at(k + 1)) / 2);
        if (std::fabs(here) < 1e-6 && std::fabs(here) <= std::fabs(previous)
            && std::fabs(here) < std::fabs(next))
            add(at(k));
        previous = here;
        here = next;
    }
    return roots;
}

std::vector<std::string> printedFamilies(MSolutionSet const& set)
{
    std::vector<std::string> out;
    MExpression family;
    for (int i = 0; set.getNumber(i, family); ++i)
        out.push_back(family.print().data());
    return out;
}

} // namespace

// Every member of every family solves the equation, and the families meet
// every solution in a turn, in degrees and in radians, exact and decimal.
TEST(TrigEquation, FamiliesAreAllTheSolutions)
{
    struct Case
    {
        int code;
        char const* value;
    } const cases[] = {
        {0, "1/2"}, {0, "0"},  {0, "1"},    {0, "-1"},   {0, "-sqrt(3)/2"}, {0, "0.3"},
        {0, "-0.7"}, {1, "1/2"}, {1, "0"},  {1, "1"},    {1, "-1"},         {1, "-0.25"},
        {2, "-1"},  {2, "0"},  {2, "sqrt(3)"}, {2, "2.5"}, {2, "-0.4"},     {3, "2"},
        {3, "-1"},  {3, "-1.5"}, {4, "-2"}, {4, "1"},    {4, "3"},          {5, "-1"},
        {5, "0"},   {5, "-2"}, {5, "1/3"},  {5, "sqrt(3)/3"},
    };
    for (int degrees : {1, 0}) {
        double const turn = degrees ? 360 : 2 * M_PI;
        for (Case const& c : cases) {
            std::string const label = std::string("code ") + std::to_string(c.code) + " value "
                                      + c.value + (degrees ? " degrees" : " radians");
            MExpression const value(c.value);
            double v = 0;
            ASSERT_TRUE(value.asDecimal(v, 0, 0));
            MSolutionSet set;
            bool failed = true;
            ASSERT_TRUE(helpSolveTrigEquation(c.code, value, set, degrees, 0, 'n', &failed)) << label;
            EXPECT_FALSE(failed);
            std::vector<double> members;
            MExpression family;
            for (int i = 0; set.getNumber(i, family); ++i) {
                for (int n = -3; n <= 3; ++n) {
                    double angle = 0;
                    ASSERT_TRUE(family.asDecimal(angle, 'n', n)) << label;
                    double f = 0;
                    ASSERT_TRUE(getApproxTrigRatioValue(c.code, f, angle, degrees)) << label;
                    EXPECT_NEAR(f, v, 1e-9 * (1 + std::fabs(v))) << label << " n " << n;
                    members.push_back(std::fmod(std::fmod(angle, turn) + turn, turn));
                }
            }
            std::vector<double> const roots = scanSolutions(c.code, v, degrees);
            EXPECT_FALSE(roots.empty()) << label;
            for (double r : roots) {
                bool met = false;
                for (double m : members)
                    met = met || circularDistance(r, m, turn) < turn / 36000;
                EXPECT_TRUE(met) << label << ": no family meets " << r;
            }
            for (double m : members) {
                bool met = false;
                for (double r : roots)
                    met = met || circularDistance(r, m, turn) < turn / 36000;
                EXPECT_TRUE(met) << label << ": the scan misses " << m;
            }
        }
    }
}

// The smaller angle comes first; angle and period as the simplifier shows them.
TEST(TrigEquation, FormsAndOrder)
{
    struct Case
    {
        int code;
        char const* value;
        int degrees;
        int scale;
        std::vector<std::string> families;
    } const cases[] = {
        {0, "1/2", 1, 0, {"30 + 360n", "150 + 360n"}},
        {0, "0", 1, 0, {"180n"}},
        {0, "1", 1, 0, {"90 + 360n"}},
        {0, "-1", 1, 0, {"270 + 360n"}},
        {1, "1/2", 1, 0, {"60 + 360n", "300 + 360n"}},
        {1, "0", 1, 0, {"90 + 180n"}},
        {1, "1", 1, 0, {"360n"}},
        {2, "-1", 1, 0, {"315 + 180n"}},
        {2, "0", 1, 0, {"180n"}},
        {5, "-1", 1, 0, {"135 + 180n"}},
        {0, "0.3", 1, 1000, {"17.458 + 360n", "162.542 + 360n"}},
        {5, "-2", 1, 10, {"153.4 + 180n"}},
        {0, "1/2", 0, 0, {"(PI / 6) + 2PI*n", "(5PI / 6) + 2PI*n"}},
        {2, "1", 0, 0, {"(PI / 4) + PI*n"}},
        {0, "0.3", 0, 1000, {"0.305 + 2PI*n", "2.837 + 2PI*n"}},
    };
    for (Case const& c : cases) {
        MSolutionSet set;
        ASSERT_TRUE(helpSolveTrigEquation(c.code, MExpression(c.value), set, c.degrees, c.scale,
                                          'n', nullptr));
        EXPECT_EQ(printedFamilies(set), c.families) << c.code << " " << c.value;
    }
    MSolutionSet set;
    helpSolveTrigEquation(1, MExpression("1/2"), set, 1, 0, 'k', nullptr);
    EXPECT_EQ(printedFamilies(set), (std::vector<std::string>{"60 + 360k", "300 + 360k"}));
}

// No solution, and requests that cannot be handled, leave the set alone.
TEST(TrigEquation, Failures)
{
    MSolutionSet kept;
    kept.addSolution(MExpression(7L), 1);
    struct Case
    {
        int code;
        char const* value;
        bool failed;
    } const cases[] = {
        {0, "2", false}, {1, "-1.5", false}, {3, "1/2", false}, {4, "0", false},
        {9, "1/2", true}, {-1, "0", true},   {0, "x", true},    {2, "1/0", true},
    };
    for (Case const& c : cases) {
        bool failed = !c.failed;
        EXPECT_FALSE(helpSolveTrigEquation(c.code, MExpression(c.value), kept, 1, 0, 'n', &failed));
        EXPECT_EQ(failed, c.failed) << c.code << " " << c.value;
        EXPECT_EQ(printedFamilies(kept), std::vector<std::string>{"7"});
    }
}

// The helpers keep no state: threads that generate questions get the same
// results as the main thread.
TEST(TrigEquation, SameResultsOnSeveralThreads)
{
    auto work = [] {
        std::string out;
        for (int code = 0; code < 6; ++code) {
            for (double angle = 0; angle < 360; angle += 22.5) {
                MExpression value;
                if (getExactTrigRatioValue(code, value, angle, 1))
                    out += value.print().data();
            }
            for (char const* v : {"1/2", "-1", "0.3"}) {
                MSolutionSet set;
                helpSolveTrigEquation(code, MExpression(v), set, code % 2, 100, 'n', nullptr);
                for (std::string const& f : printedFamilies(set))
                    out += f;
            }
        }
        return out;
    };
    std::string const expected = work();
    std::vector<std::string> results(4);
    std::vector<std::thread> threads;
    for (std::string& r : results)
        threads.emplace_back([&r, &work] { r = work(); });
    for (std::thread& t : threads)
        t.join();
    for (std::string const& r : results)
        EXPECT_EQ(r, expected);
}
