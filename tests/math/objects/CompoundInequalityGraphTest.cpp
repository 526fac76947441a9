// Compound inequalities shown on a number line.
#include <gtest/gtest.h>

#include "foundation/CString.h"
#include "geometry/graphs/MInterval.h"
#include "geometry/graphs/MLineGraph.h"
#include "math/numbers/MMathObject.h"
#include "math/objects/MCompoundInequality.h"

namespace {

constexpr double kInf = MInterval::kInfinity;

struct Shown
{
    bool ok = false;
    int kind = 0;
    MLineGraph line;
};

Shown show(char const* text)
{
    Shown s;
    s.line.addInterval(MInterval(1, 100, 200, 1)); // replaced
    MCompoundInequality c{CString(text)};
    MMathObject result;
    s.ok = c.getSolutionAsGraph(s.line, result);
    s.kind = result.getKind();
    return s;
}

} // namespace

TEST(CompoundInequalityGraph, SolutionsOnTheLine)
{
    struct Case
    {
        char const* text;
        int kind;
        QList<MInterval> intervals;
        int lowFrom, lowTo, highFrom, highTo; // range limits
    } const cases[] = {
        {"x<1 or x>4", 808, {MInterval(0, -kInf, 1, 0), MInterval(0, 4, kInf, 0)}, -4, -2, 7, 9},
        {"x>=2 and x<=7", 808, {MInterval(1, 2, 7, 1)}, -1, 1, 8, 10},
        {"x>5 or x<7", 408, {MInterval(0, -kInf, kInf, 0)}, -8, -4, 4, 8},
        {"x>5 and x<1", 408, {}, -8, -4, 4, 8},
        {"2x+1>=7 and 0<1", 308, {MInterval(1, 3, kInf, 0)}, -1, 1, 5, 7},
        {"x<=2 and x>=2", 208, {MInterval(1, 2, 2, 1)}, -2, 0, 4, 6},
    };
    for (Case const& c : cases) {
        Shown const s = show(c.text);
        EXPECT_TRUE(s.ok) << c.text;
        EXPECT_EQ(s.kind, c.kind) << c.text;
        MLineGraph expected;
        for (MInterval const& i : c.intervals)
            expected.addInterval(i);
        EXPECT_TRUE(s.line == expected) << c.text;
        EXPECT_GE(s.line.getMinimum(), c.lowFrom) << c.text;
        EXPECT_LE(s.line.getMinimum(), c.lowTo) << c.text;
        EXPECT_GE(s.line.getMaximum(), c.highFrom) << c.text;
        EXPECT_LE(s.line.getMaximum(), c.highTo) << c.text;
        EXPECT_EQ(s.line.getLength(), 2.0) << c.text;
    }
}

TEST(CompoundInequalityGraph, UnsolvableCompoundsAddNothing)
{
    Shown const s = show("x+y<1 and x*y>2");
    EXPECT_FALSE(s.ok);
    EXPECT_TRUE(s.line.intervals().isEmpty());

    MCompoundInequality c{CString("x>1 and x<5")};
    MLineGraph line;
    EXPECT_TRUE(c.getSolutionAsGraph(line));
    ASSERT_EQ(line.intervals().size(), 1);
    EXPECT_EQ(*line.intervals()[0], MInterval(0, 1, 5, 0));
}
