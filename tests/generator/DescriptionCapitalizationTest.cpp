#include <gtest/gtest.h>

#include <QThread>

#include <latch>
#include <memory>

#include "generator/MGenerator.h"

namespace {

CString titleCase(char const* text)
{
    return MGenerator::enforceDescriptionCapitalization(CString(text));
}

struct Case
{
    char const* given;
    char const* returned;
};

Case const kCases[] = {
    {"SOLVING ABSOLUTE VALUE EQUATIONS", "Solving Absolute Value Equations"},
    {"finding the x-intercepts of a parabola", "Finding the X-Intercepts of a Parabola"},
    {"using the quadratic formula", "Using The Quadratic Formula"},
    {"the x-coordinate of the vertex", "The x-coordinate of the Vertex"},
    {"evaluating functions: f(x) and g(x)", "Evaluating Functions: f(x) and g(x)"},
    {"gcf and lcm", "GCF and LCM"},
    {"sa + v of prisms", "SA + V of Prisms"},
    {"x and y", "X and y"},
    {"graphing f(x) = a(x - h)^2 + k", "Graphing f(x) = a(x - h)^2 + K"},
    {"", ""},
    // Characters outside ASCII, compared as UTF-16.
    {"solving for X\u00B2 and Y\u00B2", "Solving for x\u00B2 and y\u00B2"},
    {"using L'H\u00D4PITAL'S RULE", "Using L'H\u00F4pital's Rule"},
    {"graphs of E\u02E3 and more", "Graphs of e\u02E3 and More"},
    // A longer entry is tried before the one it continues.
    {"area of sa + v", "Area of SA + V"},
    {"the x-coordinates of points", "The x-coordinates of Points"},
};

} // namespace

TEST(DescriptionCapitalization, GivesTheTableAndIsIdempotent)
{
    for (Case const& c : kCases) {
        CString const once = titleCase(c.given);
        EXPECT_EQ(once, c.returned) << c.given;
        EXPECT_EQ(MGenerator::enforceDescriptionCapitalization(once), once) << c.given;
    }
}

TEST(DescriptionCapitalization, SafeFromSeveralThreads)
{
    constexpr int kThreads = 6;
    std::latch start(kThreads);
    int wrong[kThreads] = {};
    std::unique_ptr<QThread> threads[kThreads];
    for (int t = 0; t < kThreads; ++t) {
        threads[t].reset(QThread::create([&, t] {
            start.arrive_and_wait();
            for (int round = 0; round < 40; ++round) {
                for (Case const& c : kCases)
                    wrong[t] += titleCase(c.given) != c.returned;
            }
        }));
        threads[t]->start();
    }
    for (auto& t : threads)
        t->wait();
    for (int w : wrong)
        EXPECT_EQ(w, 0);
}
