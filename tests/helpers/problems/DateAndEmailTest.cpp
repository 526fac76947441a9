#include <gtest/gtest.h>

#include <QDate>

#include "foundation/CPtrList.h"
#include "foundation/CString.h"
#include "helpers/problems/DateAndEmail.h"

TEST(DateText, ReadingsAndRefusals)
{
    struct Case
    {
        char const* text;
        QDate expected; // invalid: not read
    };
    Case const cases[] = {
        {"2024-03-15", QDate(2024, 3, 15)},
        {" \t3/15/24\t \r\n", QDate(2024, 3, 15)},
        {"3/15/2024", QDate(2024, 3, 15)},
        {"15-Mar-2024", QDate(2024, 3, 15)},
        {"15 March 24", QDate(2024, 3, 15)},
        {"Mar 15, 2024", QDate(2024, 3, 15)},
        {"december 1, 1999", QDate(1999, 12, 1)},
        {"2024/2/29", QDate(2024, 2, 29)},
        {"15/3/2024", QDate()},
        {"2024-13-01", QDate()},
        {"15 Sept 2024", QDate()},
        {"31 April 2024", QDate()},
        {"2023-02-29", QDate()},
        {"999-01-01", QDate()},
        {"March 2024", QDate()},
        {"", QDate()},
        {"1-2-3-4", QDate()},
    };
    for (Case const& c : cases) {
        QDate date(1900, 1, 1);
        int const read = stringToDate(CString(c.text), date);
        if (c.expected.isValid()) {
            EXPECT_NE(read, 0) << c.text;
            EXPECT_EQ(date, c.expected) << c.text;
        } else {
            EXPECT_EQ(read, 0) << c.text;
            EXPECT_EQ(date, QDate(1900, 1, 1)) << c.text << ": date untouched";
        }
    }
}

TEST(DateText, MonthNamesAndSplitting)
{
    EXPECT_EQ(getMonthNumber("jan"), 1);
    EXPECT_EQ(getMonthNumber("SEPTEMBER"), 9);
    EXPECT_EQ(getMonthNumber("May"), 5);
    EXPECT_EQ(getMonthNumber("sept"), 0);
    EXPECT_EQ(getMonthNumber(""), 0);
    CStringArray parts;
    parts.Add("stale");
    split("-", "a--b", parts);
    ASSERT_EQ(parts.GetSize(), 2);
    EXPECT_STREQ(parts[0], "a");
    EXPECT_STREQ(parts[1], "b");
    split(" ,", ", one, two ,", parts);
    ASSERT_EQ(parts.GetSize(), 2);
    EXPECT_STREQ(parts[1], "two");
}

TEST(EmailText, ExtractsAddressesInOrder)
{
    struct Case
    {
        char const* text;
        std::vector<char const*> expected;
    };
    Case const cases[] = {
        {"Write to ann.lee@school.org or to bob@dist-7.k12.us today.",
         {"ann.lee@school.org", "bob@dist-7.k12.us"}},
        {"\"Ann Lee\" <ann@school.org>, Bob <bob@home.net>", {"ann@school.org", "bob@home.net"}},
        {"...lead@school.org... and the end: mail me at x@y.com.", {"lead@school.org", "x@y.com"}},
        {"@school.org alone", {}},
        {"user@localhost", {}},
        {"user@a.", {}},
        {"a..b@school.org", {}},
        {"ann@school..org", {}},
        {"first+tag@school.org", {"tag@school.org"}},
        {"me@@school.org then you@x.io", {"me@school.org", "you@x.io"}},
        {"no address here", {}},
    };
    for (Case const& c : cases) {
        CStringArray found;
        found.Add("stale");
        extractAllEmailAddresses(CString(c.text), found);
        ASSERT_EQ(found.GetSize(), int(c.expected.size())) << c.text;
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_STREQ(found[int(i)], c.expected[i]) << c.text;
    }
    EXPECT_TRUE(isEmailLocalPartChar('_'));
    EXPECT_FALSE(isEmailLocalPartChar('+'));
    EXPECT_FALSE(isEmailHostnameChar('_'));
    EXPECT_TRUE(isEmailHostnameChar('-'));
}
