#include "document/MVersion.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string str(CString const& s)
{
    return std::string(s.data(), static_cast<size_t>(s.GetLength()));
}

} // namespace

TEST(MVersion, PrintShowsAtLeastTheAskedAndTheSignificantParts)
{
    struct Case
    {
        MVersion version;
        int n;
        char const* text;
    };
    Case const cases[] = {
        {{3, 7, 0, 0}, 2, "3.07"},
        {{3, 7, 0, 0}, 4, "3.07.00.00"},
        {{3, 7, 0, 0}, 0, "3.07"},
        {{3, 7, 0, 0}, 1, "3.07"},
        {{3, 7, 0, 0}, -3, "3.07"},
        {{3, 7, 1, 0}, 2, "3.07.01"},
        {{3, 0, 0, 5}, 1, "3.00.00.05"},
        {{10, 0, 0, 0}, 1, "10"},
        {{0, 0, 0, 0}, 0, "0"},
        {{3, 12, 0, 0}, 3, "3.12.00"},
        {{3, 7, 0, 0}, 5, "Error MVersion::print(5) (3, 7, 0, 0)"},
        {{1, 2, 3, 4}, 9, "Error MVersion::print(9) (1, 2, 3, 4)"},
    };
    for (Case const& c : cases)
        EXPECT_EQ(str(c.version.print(c.n)), c.text) << c.text;
}

TEST(MVersion, ComparesPartByPartAsSignedIntegers)
{
    MVersion const v3(3, 0, 0, 0);
    EXPECT_TRUE(v3 >= MVersion(3, 0, 0, 0));
    EXPECT_TRUE(v3 <= MVersion(3, 0, 0, 0));
    EXPECT_FALSE(v3 < MVersion(3, 0, 0, 0));
    EXPECT_FALSE(v3 > MVersion(3, 0, 0, 0));
    EXPECT_TRUE(MVersion(3, 0, 0, 1) > v3);
    EXPECT_TRUE(MVersion(2, 99, 99, 99) < v3);
    EXPECT_TRUE(MVersion(3, -1, 0, 0) < v3);
    EXPECT_TRUE(MVersion(3, 8, 0, 0) > MVersion(3, 7, 9, 9));
    EXPECT_TRUE(MVersion(1, 2, 3, 4) == MVersion(1, 2, 3, 4));
    EXPECT_TRUE(MVersion(1, 2, 3, 4) != MVersion(1, 2, 3, 5));
}

TEST(MVersion, ToIntLeavesTheFourthPartOut)
{
    EXPECT_EQ(MVersion(3, 7, 2, 9).toInt(), 30702);
    EXPECT_EQ(MVersion(3, 7, 0, 0).toInt(), 30700);
    EXPECT_TRUE(MVersion(0, 0, 0, 0).isZero());
    EXPECT_FALSE(MVersion(0, 0, 0, 1).isZero());
}

TEST(MVersion, FromStringReadsDottedText)
{
    struct Case
    {
        char const* text;
        MVersion expected;
    };
    Case const cases[] = {
        {"3.07", {3, 7, 0, 0}},
        {"3..7", {3, 7, 0, 0}},
        {".5", {0, 5, 0, 0}},
        {"1.2.3.4.5", {1, 2, 3, 4}},
        {"3.8.0.0\r", {3, 8, 0, 0}},
        {" 4. -2", {4, -2, 0, 0}},
        {"abc", {0, 0, 0, 0}},
        {"...", {0, 0, 0, 0}},
    };
    for (Case const& c : cases) {
        MVersion v(9, 9, 9, 9);
        EXPECT_TRUE(v.fromString(c.text)) << c.text;
        EXPECT_EQ(v, c.expected) << c.text << " read as " << str(v.print(4));
    }

    CString text("3.07");
    MVersion v;
    v.fromString(text);
    EXPECT_EQ(str(text), "3.07");
}

TEST(MVersion, FromStringOfEmptyTextFailsAndKeepsTheVersion)
{
    MVersion v(3, 7, 0, 0);
    EXPECT_FALSE(v.fromString(CString()));
    EXPECT_EQ(v, MVersion(3, 7, 0, 0));
}

TEST(MVersion, PrintReadsBack)
{
    MVersion const v(3, 7, 1, 2);
    MVersion read;
    ASSERT_TRUE(read.fromString(v.print(2)));
    EXPECT_EQ(read, v);
}

TEST(DelSubStr, RemovesEveryOccurrenceIncludingThoseARemovalCreates)
{
    struct Case
    {
        char const* text;
        char const* part;
        int removed;
        char const* after;
    };
    Case const cases[] = {
        {"aabb", "ab", 2, ""},
        {"a-b-c", "-", 2, "abc"},
        {"abc", "x", 0, "abc"},
        {"abc", "", 0, "abc"},
        {"", "a", 0, ""},
        {"xxxx", "xx", 2, ""},
    };
    for (Case const& c : cases) {
        CString text(c.text);
        EXPECT_EQ(delSubStr(text, CString(c.part)), c.removed) << c.text << " / " << c.part;
        EXPECT_EQ(str(text), c.after) << c.text << " / " << c.part;
    }
}
