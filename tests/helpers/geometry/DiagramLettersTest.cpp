#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "helpers/geometry/DiagramLetters.h"

namespace {

bool isRun(CString const& s)
{
    int step = 0;
    for (int i = 1; i < s.GetLength(); ++i) {
        int const d = s[i] - s[i - 1];
        if ((d != 1 && d != -1) || (step != 0 && d != step))
            return false;
        step = d;
    }
    return true;
}

} // namespace

TEST(DiagramLetters, CountsOutsideTheAlphabetGiveNothing)
{
    for (int n : {26, -1, 0, 15, 25})
        EXPECT_TRUE(getRandomDiagramLetters(n, CString()).IsEmpty()) << n;
    // Fourteen letters fit only A ... N.
    CString const all = getRandomDiagramLetters(14, CString());
    EXPECT_TRUE(all == "ABCDEFGHIJKLMN" || all == "NMLKJIHGFEDCBA") << all.data();
}

TEST(DiagramLetters, RunsAvoidOAndTheGivenLettersInAnyCase)
{
    std::srand(46);
    std::set<std::string> threes;
    std::set<char> ones;
    int forward = 0;
    for (int i = 0; i < 3000; ++i) {
        CString const four = getRandomDiagramLetters(4, "abc");
        ASSERT_EQ(four.GetLength(), 4);
        EXPECT_TRUE(isRun(four)) << four.data();
        EXPECT_LT(four.FindOneOf("ABCO"), 0) << four.data();
        if (four[0] < four[1])
            ++forward;

        CString const three = getRandomDiagramLetters(3, CString());
        EXPECT_TRUE(isRun(three)) << three.data();
        threes.insert(three.data());
        ones.insert(getRandomDiagramLetters(1, CString())[0]);
    }
    EXPECT_TRUE(threes.count("XYZ") && threes.count("ZYX"));
    EXPECT_FALSE(threes.count("NOP") || threes.count("MNO"));
    EXPECT_EQ(ones.size(), 25u);
    EXPECT_FALSE(ones.count('O'));
    // Seven runs in ten read forward.
    EXPECT_NEAR(forward / 3000.0, 0.7, 0.05);
    // A repeated avoided letter is the same request as the letter once.
    CString const r = getRandomDiagramLetters(11, "BBB");
    EXPECT_EQ(r.GetLength(), 11);
    EXPECT_LT(r.FindOneOf("BO"), 0);
}

TEST(DiagramLetters, SeveralRunsShareNoLetter)
{
    std::srand(7);
    for (int i = 0; i < 300; ++i) {
        CString a, b, c, d;
        getRandomDiagramLetters(4, a, 3, b, 2, c, 1, d, "kl");
        ASSERT_EQ(a.GetLength() + b.GetLength() + c.GetLength() + d.GetLength(), 10);
        EXPECT_FALSE(hasDuplicateCharacters(a + b + c + d + "KLO"))
            << (a + b + c + d).data();
        EXPECT_TRUE(isRun(a) && isRun(b) && isRun(c));
        getRandomDiagramLetters(3, a, 2, b, 3, c, CString());
        EXPECT_FALSE(hasDuplicateCharacters(a + b + c + "O"));
    }
    CString x = "keep", y = "these";
    getRandomDiagramLetters(20, x, 10, y, CString());
    EXPECT_EQ(x, "keep");
    EXPECT_EQ(y, "these");
}

TEST(DiagramLetters, DuplicateCharacters)
{
    EXPECT_TRUE(hasDuplicateCharacters("ABA"));
    EXPECT_TRUE(hasDuplicateCharacters("xyzz"));
    EXPECT_FALSE(hasDuplicateCharacters("Aa"));
    EXPECT_FALSE(hasDuplicateCharacters(""));
    EXPECT_FALSE(hasDuplicateCharacters("Q"));
}

TEST(DiagramLetters, TriangleLettersKeepEachSideOppositeItsVertex)
{
    std::srand(3);
    std::set<std::string> turns;
    for (int i = 0; i < 600; ++i) {
        char sides[4] = "trs";
        char vertices[4] = "RST";
        randomizeTriangleSideAndAngleNames(sides, vertices);
        turns.insert(std::string(vertices) + "/" + sides);

        char s[8], v[8];
        getRandomTriangleLetters(s, v);
        ASSERT_EQ(std::strlen(s), 3u);
        ASSERT_EQ(std::strlen(v), 3u);
        // Side i joins vertices i and i + 1, so it is named after the third.
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(s[k], char(v[(k + 2) % 3] - 'A' + 'a')) << v << " " << s;
    }
    EXPECT_EQ(turns, (std::set<std::string>{"RST/trs", "STR/rst", "TRS/str"}));
}
