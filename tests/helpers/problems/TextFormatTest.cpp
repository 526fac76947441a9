#include "helpers/problems/TextFormat.h"

#include "foundation/CString.h"

#include <gtest/gtest.h>

#include <string>

TEST(TextFormat, PrintfStyle)
{
    EXPECT_EQ(formatString("%i + %s = %.2f", 3, "x", 2.5), "3 + x = 2.50");
    EXPECT_EQ(formatString("%li", 5000000000L), "5000000000");
    EXPECT_EQ(formatString("plain"), "plain");
    EXPECT_EQ(formatString("%s", ""), "");
    std::string const wide(1000, 'w');
    CString const long_ = formatString("[%s]", wide.c_str());
    EXPECT_EQ(long_.GetLength(), 1002);
    EXPECT_EQ(long_.Mid(1, 1000), wide.c_str());
}

TEST(TextFormat, Integer)
{
    EXPECT_EQ(formatString(0), "0");
    EXPECT_EQ(formatString(-42), "-42");
    EXPECT_EQ(formatString(2147483647), "2147483647");
}
