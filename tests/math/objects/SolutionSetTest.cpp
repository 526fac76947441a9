// Solution sets: meanings, set algebra, hashing, archive record, text and
// MathJax forms, the drawn-size cache, interval restriction and ordering.
#include <gtest/gtest.h>

#include "foundation/MException.h"
#include "math/objects/MEquation.h"
#include "math/objects/MSolutionSet.h"
#include "common/MathTestUtil.h"

namespace {

MExpression e(char const* text)
{
    MExpression x(text);
    x.simplifyExpression(600, nullptr, 0);
    return x;
}

MSolutionSet listed(std::initializer_list<char const*> values, bool multiplicities = false)
{
    MSolutionSet s;
    s.useMultiplicities(multiplicities ? 1 : 0);
    for (char const* v : values)
        s.addSolution(e(v), 1);
    return s;
}

MSolutionSet except(std::initializer_list<char const*> values)
{
    MSolutionSet s;
    s.setMeaning(MSolutionSet::AllReals);
    for (char const* v : values)
        s.removeSolution(e(v));
    return s;
}

MSolutionSet allReals()
{
    MSolutionSet s;
    s.setMeaning(MSolutionSet::AllReals);
    return s;
}

// The entries' decimal values in list order.
std::vector<double> values(MSolutionSet const& s)
{
    std::vector<double> out;
    MExpression x;
    for (int i = 0; s.getNumber(i, x); ++i) {
        double v = 0.0;
        EXPECT_TRUE(x.asDecimal(v, 0, 0.0)) << x.print().data();
        out.push_back(v);
    }
    return out;
}

void expectValues(MSolutionSet const& s, std::vector<double> const& expected)
{
    std::vector<double> const got = values(s);
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], expected[i], 1e-9) << "entry " << i;
}

} // namespace

TEST(SolutionSet, AddAndRemoveFollowTheMeaning)
{
    MSolutionSet counted;
    ASSERT_EQ(counted.useMultiplicities(1), 1);
    EXPECT_EQ(counted.addSolution(e("2"), 1), 3);
    EXPECT_EQ(counted.addSolution(e("2"), 1), 0);
    int m = 0;
    ASSERT_TRUE(counted.getMultiplicityOfNumber(e("2"), m));
    EXPECT_EQ(m, 2);
    EXPECT_EQ(counted.count(), 1);
    // The switch is fixed once an entry exists.
    EXPECT_EQ(counted.useMultiplicities(0), 0);

    MSolutionSet plain;
    plain.addSolution(e("2"), 1);
    plain.addSolution(e("2"), 1);
    ASSERT_TRUE(plain.getMultiplicityOfNumber(e("2"), m));
    EXPECT_EQ(m, -1);

    MSolutionSet s = listed({"1", "2"});
    s.setMeaning(MSolutionSet::AllReals);
    EXPECT_EQ(s.count(), 0);
    EXPECT_EQ(s.addSolution(e("7"), 1), 1);
    EXPECT_EQ(s.removeSolution(e("3")), 1);
    EXPECT_EQ(s.getMeaning(), MSolutionSet::AllRealsExcept);
    EXPECT_FALSE(s.isSolution(e("3")));
    EXPECT_TRUE(s.isSolution(e("4")));
    EXPECT_EQ(s.useMultiplicities(1), 0);
    EXPECT_EQ(s.addSolution(e("3"), 1), 2);
    EXPECT_EQ(s.getMeaning(), MSolutionSet::AllReals);

    MSolutionSet noExceptions;
    noExceptions.setMeaning(MSolutionSet::AllRealsExcept);
    noExceptions.addSolution(e("5"), 1);
    EXPECT_EQ(noExceptions.getMeaning(), MSolutionSet::AllReals);

    EXPECT_EQ(s.setMeaning(7), 0);
    EXPECT_EQ(s.getMeaning(), MSolutionSet::AllReals);
}

TEST(SolutionSet, CursorAndPositions)
{
    MSolutionSet s = listed({"1", "2", "3"});
    ASSERT_TRUE(s.find(e("2")));
    ASSERT_TRUE(s.remove());
    // The cursor moved on to the entry after the removed one.
    ASSERT_TRUE(s.last());
    EXPECT_EQ(s.removeNumber(5), 0);
    EXPECT_EQ(s.removeNumber(0), 1);
    expectValues(s, {3});
    MSolutionSet empty;
    EXPECT_EQ(empty.next(), 0);
    EXPECT_EQ(empty.remove(), 0);
}

TEST(SolutionSet, UnionDifferenceAndIntersection)
{
    struct Case
    {
        char const* name;
        MSolutionSet got;
        MSolutionSet expected;
    };
    Case const cases[] = {
        {"listed + listed", listed({"1", "2"}) + listed({"2", "3"}), listed({"1", "2", "3"})},
        {"except + listed", except({"1", "2"}) + listed({"1"}), except({"2"})},
        {"listed + except", listed({"1"}) + except({"1", "2"}), except({"2"})},
        {"except + except", except({"1", "2"}) + except({"2", "3"}), except({"2"})},
        {"except {1} + {1}", except({"1"}) + listed({"1"}), allReals()},
        {"all + listed", allReals() + listed({"4"}), allReals()},
        {"listed - listed", listed({"1", "2", "3"}) - listed({"2"}), listed({"1", "3"})},
        {"all - listed", allReals() - listed({"4"}), except({"4"})},
        {"listed - except", listed({"1", "2", "3"}) - except({"2"}), listed({"2"})},
        {"listed - all", listed({"1", "2"}) - allReals(), MSolutionSet()},
        {"except - listed", except({"1"}) - listed({"2", "1"}), except({"1", "2"})},
        {"intersect listed", intersect(listed({"1", "2"}), listed({"2", "3"})), listed({"2"})},
        {"intersect all", intersect(allReals(), listed({"5"})), listed({"5"})},
    };
    for (Case const& c : cases)
        EXPECT_TRUE(c.got == c.expected) << c.name << ": " << c.got.print().data();

    MSolutionSet const counted = listed({"1", "2"}, true) + listed({"2", "3"}, true);
    int m = 0;
    ASSERT_TRUE(counted.getMultiplicityOfNumber(e("2"), m));
    EXPECT_EQ(m, 2);
    EXPECT_EQ(counted.count(), 3);

    MSolutionSet s = listed({"1"});
    s += listed({"1", "9"});
    s -= listed({"1"});
    expectValues(s, {9});
}

TEST(SolutionSet, EqualityAndSignatures)
{
    MSolutionSet emptyExcept;
    emptyExcept.setMeaning(MSolutionSet::AllRealsExcept);
    EXPECT_FALSE(MSolutionSet() == emptyExcept);
    EXPECT_TRUE(listed({"1", "2"}) == listed({"2", "1"}));
    EXPECT_FALSE(listed({"1", "2"}) == listed({"1", "3"}));
    EXPECT_EQ(listed({"1", "2"}).getSignature(), listed({"2", "1"}).getSignature());
    EXPECT_NE(listed({"1", "2"}).getSignature(), listed({"1", "3"}).getSignature());

    MSolutionSet all = allReals();
    EXPECT_EQ(all.getSignature(), 314159u);
    EXPECT_EQ(MSolutionSet().getSignature(), 99u);
    EXPECT_EQ(int(emptyExcept.getSignature()), -297);
    MSolutionSet const ex = except({"1", "2"});
    EXPECT_EQ(ex.getSignature(), 0u - 3u * ex.getBasicSignature());
}

TEST(SolutionSet, FiltersWorkOnListedSetsOnly)
{
    MSolutionSet s = listed({"i", "1", "-i"});
    s.purgeImaginarySolutions();
    expectValues(s, {1});
    MSolutionSet r = listed({"i", "1"});
    r.purgeRealSolutions();
    EXPECT_EQ(r.count(), 1);
    EXPECT_TRUE(r.isSolution(e("i")));
    MSolutionSet ex = except({"i"});
    ex.purgeImaginarySolutions();
    EXPECT_EQ(ex.count(), 1);

    EXPECT_TRUE(listed({"1", "-20"}).containsAllIntegers());
    EXPECT_FALSE(listed({"1", "1/2"}).containsAllIntegers());
    EXPECT_TRUE(MSolutionSet().containsAllIntegers());
}

TEST(SolutionSet, ArchiveRecordIsByteExactAndRoundTrips)
{
    MSolutionSet s = listed({"2", "5"}, true);
    s.addSolution(e("2"), 2);
    MExpression two = e("2");
    MExpression five = e("5");
    CString const text("No solution.");
    CString textCopy(text);
    QByteArray const expected = le32({2, -3, 1}) + storeBytes(textCopy) + le32({2})
                                + storeBytes(two) + le32({3}) + storeBytes(five) + le32({1});
    EXPECT_EQ(storeBytes(s), expected);

    MSolutionSet back = allReals();
    loadBytes(storeBytes(s), back);
    EXPECT_TRUE(back == s);
    EXPECT_EQ(back.usesMultiplicities(), 1);

    MSolutionSet ex = except({"4"});
    ex.setNoSolutionText("Nothing.");
    MSolutionSet exBack;
    loadBytes(storeBytes(ex), exBack);
    EXPECT_TRUE(exBack == ex);
    EXPECT_EQ(exBack.noSolutionText(), CString("Nothing."));
}

TEST(SolutionSet, OlderRecordsReadAndNewerOnesAreRefused)
{
    MExpression one = e("1");
    MExpression three = e("3");
    MSolutionSet old;
    old.setNoSolutionText("Custom.");
    loadBytes(le32({1, -3, 2}) + storeBytes(one) + storeBytes(three), old);
    EXPECT_EQ(old.usesMultiplicities(), 0);
    EXPECT_EQ(old.noSolutionText(), CString("No solution."));
    MExpression x;
    int m = 0;
    ASSERT_TRUE(old.getNumber(1, x, m));
    EXPECT_EQ(m, -1);
    expectValues(old, {1, 3});

    MSolutionSet keep = listed({"8"});
    EXPECT_ANY_THROW(loadBytes(le32({3, -3, 0}), keep));
    expectValues(keep, {8});
}

TEST(SolutionSet, TextForms)
{
    MSolutionSet counted = listed({"1"}, true);
    counted.addSolution(e("2"), 3);
    MSolutionSet invalid;
    CString text("x");
    loadBytes(le32({2, 9, 0}) + storeBytes(text) + le32({0}), invalid);
    struct Case
    {
        MSolutionSet set;
        char const* print;
    };
    Case const cases[] = {
        {MSolutionSet(), "NO SOLUTIONS"},
        {listed({"1", "2"}), "{1, 2}"},
        {counted, "{1, 2 mult. 3}"},
        {except({"1", "2"}), "All reals except {1, 2}"},
        {allReals(), "{ All real numbers. }"},
        {invalid, "ERROR 33.112"},
    };
    for (Case const& c : cases)
        EXPECT_EQ(std::string(c.set.print().data()), c.print);
}

TEST(SolutionSet, MathJaxForms)
{
    MSolutionSet s = listed({"1", "2"});
    EXPECT_EQ(std::string(s.getForMathJax(MMathJax::TeX).data()), "\\(\\{1,2\\}\\)");
    EXPECT_EQ(std::string(s.getForMathJax(MMathJax::AsciiMath).data()), "`{1,2}`");
    EXPECT_EQ(std::string(s.getForMathJax(MMathJax::Shortest).data()), "`{1,2}`");
    EXPECT_EQ(std::string(s.getForMathJaxInsideMathOnly(MMathJax::TeX).data()), "\\{1,2\\}");

    MSolutionSet all = allReals();
    EXPECT_TRUE(all.canGetForMathJax(MMathJax::TeX));
    EXPECT_EQ(all.getForMathJax(MMathJax::TeX), MMathJax::textToHtml("{ All real numbers. }"));
    MSolutionSet none;
    EXPECT_EQ(none.getForMathJax(MMathJax::AsciiMath), MMathJax::textToHtml("No solution."));

    MSolutionSet counted = listed({"2"}, true);
    counted.addSolution(e("2"), 1);
    EXPECT_EQ(counted.getForMathJax(MMathJax::TeX),
              CString("\\(\\{2") + MMathJax::formatTextBlock(MMathJax::TeX, " mult. 2") + "\\}\\)");
}

TEST(SolutionSet, NumberForms)
{
    MSolutionSet s = listed({"1/4", "root(2, 2)"});
    EXPECT_EQ(s.toDecimals(), 1);
    expectValues(s, {0.25, 1.4142135623730951});
    MSolutionSet v = listed({"x", "1/2"});
    EXPECT_EQ(v.toDecimals(), 0);
    EXPECT_TRUE(v.isSolution(e("x")));
}

TEST(SolutionSetInterval, FamiliesBecomeTheirValuesInside)
{
    MSolutionSet s = listed({"30 + 360n", "150 + 360n"});
    MSolutionSet out;
    ASSERT_EQ(s.restrictToInterval(0, 1, 360, 0, out), 1);
    expectValues(out, {30, 150});
    ASSERT_EQ(s.restrictToInterval(0, 1, 720, 1, out), 1);
    expectValues(out, {30, 390, 150, 510});

    MSolutionSet f = listed({"90 + 180n"});
    ASSERT_EQ(f.restrictToInterval(-180, 1, 180, 1, out), 1);
    expectValues(out, {-90, 90});
    ASSERT_EQ(f.restrictToInterval(-90, 0, 90, 0, out), 1);
    EXPECT_TRUE(out.isNoSolution());

    MSolutionSet c = listed({"45"});
    ASSERT_EQ(c.restrictToInterval(0, 1, 45, 0, out), 1);
    EXPECT_TRUE(out.isNoSolution());
    ASSERT_EQ(c.restrictToInterval(0, 1, 45, 1, out), 1);
    expectValues(out, {45});

    // Families in radians with pi in the constant part and the step.
    MSolutionSet r = listed({"PI/6 + 2 * PI * n"});
    MRealInterval turn(0, 1, 4 * 3.141592653589793, 0);
    ASSERT_EQ(r.restrictToInterval(turn), 1);
    expectValues(r, {3.141592653589793 / 6, 3.141592653589793 / 6 + 2 * 3.141592653589793});
}

TEST(SolutionSetInterval, RefusalsLeaveTheSetAlone)
{
    MSolutionSet all = allReals();
    ASSERT_EQ(all.restrictToInterval(0, 1, 1, 1), 1);
    EXPECT_EQ(all.getMeaning(), MSolutionSet::AllReals);

    MSolutionSet ex = except({"2"});
    EXPECT_EQ(ex.restrictToInterval(0, 1, 5, 1), 0);
    EXPECT_TRUE(ex == except({"2"}));

    MSolutionSet s = listed({"1"});
    EXPECT_EQ(s.restrictToInterval(5, 1, 5, 1), 0);
    EXPECT_EQ(s.restrictToInterval(e("x"), 1, e("5"), 1), 0);
    expectValues(s, {1});
}

TEST(SolutionSetInterval, TinyStepsDoNotScanWithoutEnd)
{
    MSolutionSet out;
    EXPECT_EQ(solveSequenceOnInterval(e("0.000000001 n"), 0, 1, 1e6, 1, out), 0);
    MSolutionSet s = listed({"0.000000001 n", "5"});
    ASSERT_EQ(s.restrictToInterval(0, 1, 1e6, 1), 1);
    expectValues(s, {5});
    // Two variables are no family.
    EXPECT_EQ(solveSequenceOnInterval(e("n + m"), 0, 1, 10, 1, out), 0);
}

TEST(SolutionSetInterval, RedundantFamiliesAndSorting)
{
    EXPECT_EQ(firstIsSubsequenceOfSecond(e("90 + 360n"), e("90 + 180n")), 1);
    EXPECT_EQ(firstIsSubsequenceOfSecond(e("270"), e("90 + 180n")), 1);
    EXPECT_EQ(firstIsSubsequenceOfSecond(e("90 + 180n"), e("90 + 360n")), 0);
    EXPECT_EQ(firstIsSubsequenceOfSecond(e("100"), e("90 + 180n")), 0);

    MSolutionSet s = listed({"90 + 180n", "90 + 360n", "270"});
    s.removeRedundantSequences();
    ASSERT_EQ(s.count(), 1);
    EXPECT_TRUE(s.isSolution(e("90 + 180n")));

    MSolutionSet sorted = listed({"3", "x", "1/2", "-1", "1"});
    sorted.sort();
    MExpression last;
    ASSERT_TRUE(sorted.getNumber(4, last));
    EXPECT_TRUE(last == e("x"));
    sorted.removeNumber(4);
    expectValues(sorted, {-1, 0.5, 1, 3});

    MSolutionSet ties = listed({"0.3333", "1/3"});
    ties.sort();
    MExpression first;
    ASSERT_TRUE(ties.getNumber(0, first));
    EXPECT_TRUE(first == e("0.3333"));
}

TEST(SolutionSetInterval, RandomSubsetsBySize)
{
    MSolutionSet s = listed({"1", "2", "3"}, true);
    EXPECT_TRUE(s.getRandomSubsetBySize(0).isNoSolution());
    EXPECT_TRUE(s.getRandomSubsetBySize(4).isNoSolution());
    EXPECT_TRUE(s.getRandomSubsetBySize(3) == s);
    MSolutionSet two = s.getRandomSubsetBySize(2);
    EXPECT_EQ(two.count(), 2);
    EXPECT_EQ(intersect(two, s).count(), 2);
}
