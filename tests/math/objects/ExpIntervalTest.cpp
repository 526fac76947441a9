// Intervals with expression ends: interval notation and the relation of the
// variable that describes them.
#include <string>

#include <gtest/gtest.h>

#include "math/objects/MCompoundInequality.h"
#include "math/objects/MEquation.h"
#include "math/objects/MExpInterval.h"
#include "math/expression/MExpression.h"
#include "math/objects/MInequality.h"
#include "math/numbers/MMathObject.h"
#include "math/objects/MSolutionSet.h"
#include "output/typesetting/MMathList.h"
#include "output/typesetting/MVerticalList.h"

namespace {

MExpression const kMinusInf = MExpInterval::negativeInfinity();
MExpression const kPlusInf = MExpInterval::positiveInfinity();

MExpInterval interval(MExpression const& low, MExpression const& high, bool lowClosed,
                      bool highClosed)
{
    return MExpInterval(low, high, lowClosed, highClosed);
}

// "surround|line 0|line 1..."
std::string notation(MExpInterval const& i)
{
    MVerticalList lines = i.asVerticalList();
    std::string out = std::to_string(lines.getSurround());
    for (int n = 0; n < lines.count(); ++n)
        out += std::string("|") + lines[n]->print().data();
    return out;
}

} // namespace

TEST(ExpInterval, RelationOfTheVariable)
{
    MExpression const x("x");
    struct Case {
        MExpInterval interval;
        int kind;
        char const* text;
    } const cases[] = {
        {interval(kMinusInf, kPlusInf, false, false), MMathObject::Text, "All real numbers"},
        {interval(kMinusInf, kPlusInf, true, true), MMathObject::Text, "All real numbers"},
        {interval(MExpression(2L), MExpression("4/2"), true, false), MMathObject::Equation,
         "x = 2"},
        {interval(kMinusInf, MExpression(3L), false, true), MMathObject::Inequality, "x <= 3"},
        {interval(kMinusInf, MExpression(3L), true, false), MMathObject::Inequality, "x < 3"},
        {interval(MExpression(1L), kPlusInf, false, true), MMathObject::Inequality, "x > 1"},
        {interval(MExpression(1L), kPlusInf, true, false), MMathObject::Inequality, "x >= 1"},
        {MExpInterval(), MMathObject::Equation, "x = 0"},
        {interval(MExpression(1L), MExpression(5L), true, false),
         MMathObject::CompoundInequality, "1 <= x < 5"},
        {interval(MExpression(1L), MExpression(5L), false, true),
         MMathObject::CompoundInequality, "1 < x <= 5"},
    };
    for (Case const& c : cases) {
        MMathObject relation = c.interval.asInequality(x);
        EXPECT_EQ(relation.getKind(), c.kind) << c.text;
        EXPECT_EQ(std::string(relation.print().data()), c.text);
    }

    // The answer holds inside and fails outside.
    MMathObject below = interval(kMinusInf, MExpression("sqrt(2)"), false, true).asInequality(x);
    auto const* atMost = static_cast<MInequality const*>(below.getObject());
    ASSERT_NE(atMost, nullptr);
    EXPECT_TRUE(atMost->isSolution(MExpression("sqrt(2)"), x));
    EXPECT_TRUE(atMost->isSolution(MExpression(-5L), x));
    EXPECT_FALSE(atMost->isSolution(MExpression("3/2"), x));

    // [-sqrt(3), 2): the closed end belongs, the open end does not.
    MMathObject chain =
        interval(MExpression("-sqrt(3)"), MExpression(2L), true, false).asInequality(x);
    ASSERT_EQ(chain.getKind(), MMathObject::CompoundInequality);
    auto const* between = static_cast<MCompoundInequality const*>(chain.getObject());
    EXPECT_EQ(between->getJunctionCode(), 55);
    struct Sample {
        char const* x;
        bool inside;
    } const samples[] = {{"-sqrt(3)", true}, {"-2", false}, {"0", true},
                         {"199/100", true}, {"2", false},  {"3", false}};
    for (Sample const& s : samples)
        EXPECT_EQ(between->isSolution(MExpression(s.x), x), s.inside) << s.x;
}

TEST(ExpInterval, IntervalNotation)
{
    EXPECT_EQ(notation(interval(MExpression(1L), MExpression(5L), true, true)), "9|1, 5");
    EXPECT_EQ(notation(interval(MExpression(1L), MExpression(5L), true, false)), "10|1, 5");
    EXPECT_EQ(notation(interval(MExpression(1L), MExpression(5L), false, true)), "11|1, 5");
    EXPECT_EQ(notation(interval(MExpression(1L), MExpression(5L), false, false)), "1|1, 5");
    // The flags are drawn as given, also at an infinite end.
    EXPECT_EQ(notation(interval(kMinusInf, MExpression(5L), true, false)).substr(0, 3), "10|");

    // Equal ends: the one-element set, whatever the flags.
    for (bool closed : {false, true}) {
        MVerticalList single = interval(MExpression(2L), MExpression(2L), closed, !closed)
                                   .asVerticalList();
        ASSERT_EQ(single.count(), 1);
        ASSERT_EQ(single[0]->count(), 1);
        MMathObject* set = (*single[0])[0];
        ASSERT_EQ(set->getKind(), MMathObject::SolutionSet);
        EXPECT_EQ(std::string(set->print().data()), "{2}");
    }
    EXPECT_EQ(std::string((*MExpInterval().asVerticalList()[0])[0]->print().data()), "{0}");

    MMathList list = interval(MExpression(1L), MExpression(5L), true, false).asMathList();
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list[0]->getKind(), MMathObject::VerticalList);
}

TEST(ExpInterval, EqualityNeedsEqualEndsAndFlags)
{
    MExpInterval a = interval(MExpression(1L), MExpression("sqrt(4)"), true, false);
    MExpInterval b = interval(MExpression("2/2"), MExpression(2L), true, false);
    MExpInterval c = interval(MExpression(1L), MExpression(2L), true, true);
    MExpInterval d = interval(MExpression(1L), MExpression(3L), true, false);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    EXPECT_FALSE(a == c);
    EXPECT_FALSE(a == d);
    MExpInterval e;
    e = a;
    EXPECT_TRUE(e == a);
}
