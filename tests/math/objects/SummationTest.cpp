// Sigma notation: text form, expansion into terms (checked by value), the
// wrong-answer expansions, and the archive record.
#include <gtest/gtest.h>

#include <QByteArray>

#include "foundation/CArchive.h"
#include "foundation/CString.h"
#include "math/objects/MEquation.h"
#include "math/expression/MExpression.h"
#include "math/objects/MSummation.h"

namespace {

double valueOf(MExpression const& e, char var = 0, double at = 0)
{
    double v = 0;
    EXPECT_TRUE(e.asDecimal(v, var, at)) << e.print().data();
    return v;
}

MSummation sum(char const* start, char const* upper, char const* formula, char index = 'k')
{
    char name[2] = {index, 0};
    return MSummation(MEquation(MExpression(name), MExpression(start)), MExpression(upper),
                      MExpression(formula));
}

} // namespace

TEST(Summation, TextFormsParseOrStayEmpty)
{
    struct Case
    {
        char const* text;
        bool valid;
    } const cases[] = {
        {"sum from [x = 1] to [100] of [xx]", true},
        {"[sum from [x = 1] to [100] of [xx]]", true},
        {"  the sum of [x] to [4] from [x = 1] ", true},
        {"thesum from [x = 1] to [4] of [x]", true},
        {"summation from [x = 1] to [4] of [x]", true},
        {"add from [x = 1] to [4] of [x]", false},
        {"sum from [x = 1] of [x]", false},
        {"sum from [x = 1/2] to [50] of [x]", true},
    };
    for (auto const& c : cases)
        EXPECT_EQ(MSummation(c.text).isValid(), c.valid) << c.text;

    MSummation const a("[sum from [x = 1] to [100] of [xx]]");
    MSummation const b("sum from [x = 1] to [100] of [x^2]");
    EXPECT_TRUE(a == b);
    // The printed form reads back as the same summation.
    MSummation const again(a.getManualEditFormat().data());
    ASSERT_TRUE(again.isValid());
    EXPECT_TRUE(again == a);
    EXPECT_STREQ(MSummation().print().data(), "Invalid Summation");
}

TEST(Summation, ExpandsToTheSummedValue)
{
    struct Case
    {
        char const* start;
        char const* upper;
        char const* formula;
        char index;
        double expected;
    } const cases[] = {
        {"1", "4", "k^2", 'k', 30},
        {"3", "3", "2k + 1", 'k', 7},
        {"-2", "2", "k^3", 'k', 0},
        {"0", "3", "2^k", 'k', 15},
        // An index named i is the index, not the imaginary unit.
        {"1", "3", "i + 1", 'i', 9},
        {"1", "4", "k + x", 'k', 10},
    };
    for (auto const& c : cases) {
        MSummation s = sum(c.start, c.upper, c.formula, c.index);
        MExpression out;
        ASSERT_TRUE(s.evaluate(out, 600, 1)) << c.formula;
        double const at = 0;
        EXPECT_NEAR(valueOf(out, 'x', at), c.expected, 1e-9) << c.formula << " -> "
                                                            << out.print().data();
    }
}

TEST(Summation, RefusesWhatCannotBeWrittenOut)
{
    MExpression out("7");
    MExpression const before = out;
    for (MSummation s : {sum("5", "4", "k"), sum("1/2", "50", "k"), sum("1", "n", "k"),
                         sum("1", "100000000000", "k"), sum("-9000000000000000000",
                                                          "9000000000000000000", "k"),
                         MSummation()}) {
        EXPECT_FALSE(s.canEvaluate()) << s.print().data();
        EXPECT_FALSE(s.evaluate(out, 600, 1));
        for (int variant : {1, 2, 3})
            EXPECT_FALSE(s.evaluateIncorrectly(out, variant, 600, 1));
        EXPECT_TRUE(out.treeEqualExact(before));
    }
    // The bound itself is still written out.
    MSummation atBound = sum("1", "200", "k");
    EXPECT_TRUE(atBound.evaluate(out, 600, 0));
    EXPECT_NEAR(valueOf(out), 20100, 1e-6);
    EXPECT_FALSE(sum("1", "201", "k").canEvaluate());
}

TEST(Summation, WrongAnswerExpansions)
{
    struct Case
    {
        char const* start;
        char const* upper;
        int variant;
        double expected; // of k^2
    } const cases[] = {
        {"2", "5", 1, 4 + 25},        // first and last only
        {"2", "3", 1, 4 + 9},         // two terms: unchanged
        {"3", "3", 1, 9},             // one term: unchanged
        {"3", "4", 2, 1 + 4 + 9 + 16}, // from 1
        {"1", "3", 2, 1 + 4 + 9},     // already from 1
        {"3", "4", 3, 9 + 16 + 25 + 36}, // 4 terms from 3
        {"1", "3", 3, 1 + 4 + 9},
    };
    for (auto const& c : cases) {
        MSummation s = sum(c.start, c.upper, "k^2");
        MSummation const before = s;
        MExpression out;
        ASSERT_TRUE(s.evaluateIncorrectly(out, c.variant, 600, 1)) << c.variant;
        EXPECT_NEAR(valueOf(out), c.expected, 1e-9) << c.variant << " " << c.start;
        EXPECT_TRUE(s == before && s.m_pUpper->treeEqualExact(*before.m_pUpper));
    }
    MSummation s = sum("1", "3", "k");
    MExpression out;
    EXPECT_FALSE(s.evaluateIncorrectly(out, 4, 600, 1));
}

TEST(Summation, NestedSumExpands)
{
    MSummation outer("sum from [x = 1] to [3] of [[sum from [y = 1] to [x] of [xy]]]");
    ASSERT_TRUE(outer.isValid());
    ASSERT_EQ(outer.m_pFormula->getType(), MExpression::TypeSummation);
    MExpression out;
    ASSERT_TRUE(outer.evaluate(out, 0, 0));
    // Each inner sum now has a numeric upper limit and can be expanded.
    double total = 0;
    for (int x = 1; x <= 3; ++x)
        for (int y = 1; y <= x; ++y)
            total += x * y;
    double got = 0;
    int inner = 0;
    for (int i = 0; i < out.numChildren(); ++i) {
        MExpression child = out.getChild(i);
        MSummation s;
        ASSERT_TRUE(child.getSummation(s)) << child.print().data();
        MExpression value;
        ASSERT_TRUE(s.evaluate(value, 600, 0)) << s.print().data();
        got += valueOf(value);
        ++inner;
    }
    EXPECT_EQ(inner, 3);
    EXPECT_EQ(got, total);
}

TEST(Summation, QueriesAndArchive)
{
    MSummation s = sum("2", "9", "k");
    EXPECT_EQ(s.getTermCount(), 7);
    double max = 0;
    EXPECT_TRUE(s.getMaxValue(max));
    EXPECT_EQ(max, 9);
    EXPECT_TRUE(MSummation() == s);
    EXPECT_EQ(MSummation().getSignature(), 0u);

    for (MSummation const& original : {s, MSummation()}) {
        QByteArray bytes;
        {
            CArchive ar(&bytes, CArchive::store);
            MSummation copy(original);
            copy.Serialize(ar);
        }
        if (!original.isValid()) {
            EXPECT_EQ(bytes, QByteArray::fromHex("0100000000000000"));
        }
        CArchive ar(&bytes, CArchive::load);
        MSummation loaded = sum("1", "2", "k");
        loaded.Serialize(ar);
        EXPECT_EQ(loaded.isValid(), original.isValid());
        if (original.isValid()) {
            EXPECT_TRUE(loaded == original && loaded.getSignature() == original.getSignature());
        }
    }
}
