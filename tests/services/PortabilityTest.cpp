#include <gtest/gtest.h>

#include <cstdarg>
#include <cstring>

#include "foundation/CString.h"
#include "services/Portability.h"

TEST(Portability, StrcpySRefusesWhatDoesNotFit)
{
    char buffer[8];
    std::memcpy(buffer, "zzzzzzz", 8);
    EXPECT_EQ(strcpy_s(buffer, 5, "abcde"), nullptr);
    EXPECT_STREQ(buffer, "zzzzzzz"); // untouched, first byte included
    EXPECT_EQ(strcpy_s(buffer, 6, "abcde"), buffer);
    EXPECT_STREQ(buffer, "abcde");
}

TEST(Portability, StrncpySCopiesAPrefix)
{
    char buffer[8];
    std::memcpy(buffer, "zzzzzzz", 8);
    EXPECT_EQ(strncpy_s(buffer, 4, "abcde", 3), buffer);
    EXPECT_STREQ(buffer, "abc");
    EXPECT_EQ(strncpy_s(buffer, 6, "abcde", 10), buffer);
    EXPECT_STREQ(buffer, "abcde");
    std::memcpy(buffer, "zzzzzzz", 8);
    EXPECT_EQ(strncpy_s(buffer, 5, "abcde", 10), nullptr);
    EXPECT_STREQ(buffer, "");
    std::memcpy(buffer, "zzzzzzz", 8);
    EXPECT_EQ(strncpy_s(buffer, 8, nullptr, 3), buffer);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(strncpy_s(buffer, 8, "abc", 0), buffer);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(strncpy_s(nullptr, 8, "abc", 2), nullptr);
}

namespace {

int measureTwice(int* second, char const* format, ...)
{
    va_list args;
    va_start(args, format);
    int const first = _vscprintf(format, args);
    *second = _vscprintf(format, args);
    char buffer[32];
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    EXPECT_STREQ(buffer, "12345");
    return first;
}

} // namespace

TEST(Portability, VscprintfMeasuresAndLeavesTheListUsable)
{
    int second = 0;
    EXPECT_EQ(measureTwice(&second, "%i", 12345), 5);
    EXPECT_EQ(second, 5);
}

TEST(Portability, PathToExecutable)
{
    CString const folder = getPathToExecutable(false);
    CString const file = getPathToExecutable(true);
    EXPECT_TRUE(folder.EndsWith("/"));
    EXPECT_FALSE(file.EndsWith("/"));
    EXPECT_TRUE(file.BeginsWith(folder));
    EXPECT_GT(file.GetLength(), folder.GetLength());
}

TEST(Portability, ShowInApplicationOutputWritesVerbatim)
{
    testing::internal::CaptureStderr();
    showInApplicationOutput("line one\nno newline");
    showInApplicationOutput(nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "line one\nno newline");
}
