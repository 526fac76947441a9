#include "foundation/DvString.h"

#include "foundation/DvBuffer.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <string>

namespace {

using dv::String;
using dv::StringList;

String u(std::u16string text) { return String(std::move(text)); }

std::string hexOf(dv::ByteArray const& bytes)
{
    static char const digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes.bytes()) {
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 15]);
    }
    return out;
}

// Readable failure output for UTF-16 texts.
std::string show(std::u16string const& s)
{
    std::string out;
    char buf[8];
    for (char16_t c : s) {
        if (c >= 0x20 && c < 0x7F) {
            out.push_back(char(c));
        } else {
            std::snprintf(buf, sizeof buf, "<%04X>", unsigned(c));
            out += buf;
        }
    }
    return out;
}

TEST(DvString, FromUtf8)
{
    struct Case
    {
        char const* bytes;
        int n;
        std::u16string expected;
    };
    Case const cases[] = {
        {"a\xE9"
         "b",
            -1, u"a\uFFFDb"},
        {"\xF0\x9F\x98\x80", -1, u"\xD83D\xDE00"},
        {"\xC3\xA9\xE2\x82\xAC", -1, u"\u00E9\u20AC"},
        {"\xE2\x82", -1, u"\uFFFD\uFFFD"}, // cut off by the end
        {"\xE2\x82x", -1, u"\uFFFD\uFFFDx"}, // lead byte then a non-continuation
        {"\x80z", -1, u"\uFFFDz"}, // continuation where a lead byte belongs
        {"\xF8\xFF", -1, u"\uFFFD\uFFFD"},
        {"\xED\xA0\xBD", -1, u"\xD83D"}, // encoded surrogates pass through
        {"\xC0\x80", -1, std::u16string(1, u'\0')}, // overlong forms too
        {"\xF4\x8F\xBF\xBF", -1, u"\xDBFF\xDFFF"}, // U+10FFFF
        {"\xF4\x90\x80\x80", -1, u"\uFFFD\uFFFD\uFFFD\uFFFD"}, // beyond UTF-16
        {"abc", 2, u"ab"},
        {"a\0b", 3, std::u16string(u"a\0b", 3)},
    };
    for (Case const& c : cases) {
        String const s = String::fromUtf8(c.bytes, c.n);
        EXPECT_EQ(show(s.utf16()), show(c.expected)) << show(c.expected);
        EXPECT_FALSE(s.isNull());
    }
    EXPECT_TRUE(String::fromUtf8(nullptr).isNull());
    EXPECT_TRUE(String(static_cast<char const*>(nullptr)).isNull());
    EXPECT_TRUE(String().isNull());
    String const empty("");
    EXPECT_FALSE(empty.isNull());
    EXPECT_TRUE(empty.isEmpty());
}

TEST(DvString, ToUtf8AndLatin1)
{
    EXPECT_EQ(hexOf(u(u"\xD83D\xDE00").toUtf8()), "f09f9880");
    EXPECT_EQ(hexOf(u(u"\xD83D").toUtf8()), "eda0bd"); // lone high surrogate
    EXPECT_EQ(hexOf(u(u"\xDE00\xD83D").toUtf8()), "edb880eda0bd"); // wrong order: two lone units
    EXPECT_EQ(hexOf(u(u"a\u00E9\u20AC\u07FF\u0800").toUtf8()), "61c3a9e282acdfbfe0a080");
    EXPECT_EQ(u(u"a\u00E9").toStdString8(), "a\xC3\xA9");
    EXPECT_EQ(hexOf(u(u"\u00E9\u20AC").toLatin1()), "e93f");

    EXPECT_TRUE(u(u"").toUtf8().isNull());
    EXPECT_TRUE(String().toLatin1().isNull());

    std::string allBytes;
    for (int i = 1; i < 256; ++i)
        allBytes.push_back(char(i));
    String const latin = String::fromLatin1(allBytes.c_str());
    ASSERT_EQ(latin.size(), 255);
    for (int i = 0; i < 255; ++i)
        EXPECT_EQ(latin.at(i), char16_t(i + 1));
    EXPECT_EQ(latin.toLatin1().bytes(), allBytes);
    EXPECT_TRUE(String::fromLatin1(nullptr).isNull());
}

TEST(DvString, Utf8RoundTripOfEveryCodePoint)
{
    std::u16string all;
    for (char32_t c = 1; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        if (c < 0x10000) {
            all.push_back(char16_t(c));
        } else {
            all.push_back(char16_t(0xD800 + ((c - 0x10000) >> 10)));
            all.push_back(char16_t(0xDC00 + ((c - 0x10000) & 0x3FF)));
        }
    }
    std::string const bytes = u(all).toStdString8();
    String const back = String::fromUtf8(bytes.data(), int(bytes.size()));
    EXPECT_TRUE(back.utf16() == all);
}

TEST(DvString, AppendAndConcatenationNullFlag)
{
    String a;
    a.append(String());
    EXPECT_TRUE(a.isNull());
    a.append(static_cast<char const*>(nullptr));
    EXPECT_TRUE(a.isNull());
    a.append("");
    EXPECT_FALSE(a.isNull());

    EXPECT_TRUE((String() + String()).isNull());
    EXPECT_FALSE((String() + String("")).isNull());
    EXPECT_EQ(String("x") + "\xC3\xA9", u(u"x\u00E9"));
    EXPECT_EQ("<" + String("b"), String("<b"));
    EXPECT_EQ(String("a") + u'b', String("ab"));
    EXPECT_EQ(u'a' + String("b"), String("ab"));
    EXPECT_FALSE((String() + u'z').isNull());
}

TEST(DvString, IndexOfAndLastIndexOf)
{
    struct Case
    {
        char const* text;
        char const* needle;
        int from;
        int cs;
        int expected;
    };
    Case const forward[] = {
        {"abc", "b", -1, 1, -1},
        {"abc", "b", -2, 1, 1},
        {"abc", "b", -10, 1, 1}, // clamped to the start
        {"abc", "", 3, 1, 3},
        {"abc", "", 4, 1, -1},
        {"abc", "B", 0, 0, 1},
        {"abc", "B", 0, 1, -1},
        {"abcabc", "bc", 2, 1, 4},
        {"abc", "abcd", 0, 1, -1},
    };
    for (Case const& c : forward)
        EXPECT_EQ(String(c.text).indexOf(String(c.needle), c.from, c.cs), c.expected)
            << c.text << " / " << c.needle << " from " << c.from;

    Case const backward[] = {
        {"aXa", "a", 1, 1, 0},
        {"aXa", "a", 2, 1, 2},
        {"aXa", "a", -1, 1, 2},
        {"aXa", "a", -3, 1, 0},
        {"aXa", "a", -4, 1, -1},
        {"aXa", "x", -1, 0, 1},
        {"aXa", "x", -1, 1, -1},
        {"abab", "ab", 10, 1, 2}, // a match must lie wholly inside the text
        {"ab", "abc", -1, 1, -1},
        {"aXa", "", -1, 1, 3},
        {"aXa", "", 2, 1, 2},
        {"aXa", "", 4, 1, -1},
        {"aXa", "", -5, 1, -1}, // before the start: not found
    };
    for (Case const& c : backward)
        EXPECT_EQ(String(c.text).lastIndexOf(String(c.needle), c.from, c.cs), c.expected)
            << c.text << " / " << c.needle << " from " << c.from;
}

TEST(DvString, CountAndCompare)
{
    EXPECT_EQ(String("aaa").count(String("aa")), 2);
    EXPECT_EQ(String("abc").count(String("")), 4);
    EXPECT_EQ(String("aAa").count(String("a")), 2); // case-sensitive

    EXPECT_EQ(String("ab").compare(String("abc")), -1);
    EXPECT_EQ(String("abc").compare(String("ab")), 1);
    EXPECT_EQ(String("ABC").compare(String("abc"), 0), 0);
    EXPECT_EQ(String("ABC").compare(String("abc"), 1), -1);
    EXPECT_EQ(String().compare(String("")), 0);
    // Units compare unsigned: U+00E9 sorts after 'z', U+FFFF after everything.
    EXPECT_EQ(u(u"\u00E9").compare(String("z")), 1);
    EXPECT_EQ(u(u"\uFFFF").compare(u(u"\u00E9")), 1);
    // Only A to Z fold.
    EXPECT_EQ(u(u"\u00C9").compare(u(u"\u00E9"), 0), -1);
}

TEST(DvString, Mid)
{
    struct Case
    {
        int pos;
        int n;
        char const* expected; // null: a null result
    };
    Case const cases[] = {
        {1, 1, "b"},
        {5, 1, nullptr},
        {3, 1, ""}, // at the end: empty, not null
        {-1, 2, "a"},
        {-1, 1, nullptr},
        {-5, 2, nullptr},
        {-1, 10, "abc"},
        {0, -1, "abc"},
        {1, -1, "bc"},
        {1, 100, "bc"},
        {INT_MAX, INT_MAX, nullptr},
        {1, INT_MAX, "bc"},
        {INT_MIN, INT_MAX, nullptr},
    };
    String const abc("abc");
    for (Case const& c : cases) {
        String const s = abc.mid(c.pos, c.n);
        if (!c.expected) {
            EXPECT_TRUE(s.isNull()) << c.pos << "," << c.n;
        } else {
            EXPECT_FALSE(s.isNull()) << c.pos << "," << c.n;
            EXPECT_EQ(s, String(c.expected)) << c.pos << "," << c.n;
        }
    }
    // A whole-text copy keeps the null flag.
    EXPECT_TRUE(String().mid(0, -1).isNull());
    EXPECT_TRUE(String().mid(-1, 5).isNull());
}

TEST(DvString, Replace)
{
    String s("a-b-c");
    s.replace(String("-"), String("--"));
    EXPECT_EQ(s, String("a--b--c")); // inserted text is not searched again

    String folded("Xaxbx");
    folded.replace(String("x"), String("y"), 0);
    EXPECT_EQ(folded, String("yayby"));
    String exact("Xaxbx");
    exact.replace(String("x"), String("y"));
    EXPECT_EQ(exact, String("Xayby"));

    String nonOverlapping("aaaa");
    nonOverlapping.replace(String("aa"), String("b"));
    EXPECT_EQ(nonOverlapping, String("bb"));

    String unchanged;
    unchanged.replace(String(""), String("z"));
    EXPECT_TRUE(unchanged.isEmpty());
    EXPECT_FALSE(unchanged.isNull());

    struct Case
    {
        int pos;
        int n;
        char const* expected;
    };
    Case const ranges[] = {
        {1, 1, "aXYc"},
        {1, 10, "aXY"},
        {3, 2, "abcXY"},
        {0, 0, "XYabc"},
        {-1, 1, "abc"},
        {4, 1, "abc"},
    };
    for (Case const& c : ranges) {
        String t("abc");
        t.replace(c.pos, c.n, String("XY"));
        EXPECT_EQ(t, String(c.expected)) << c.pos << "," << c.n;
    }
}

TEST(DvString, EscapingTrimmingAndCase)
{
    EXPECT_EQ(String("<a href=\"x\">&</a>").toHtmlEscaped(), String("&lt;a href=&quot;x&quot;&gt;&amp;&lt;/a&gt;"));
    EXPECT_EQ(String("&lt;").toHtmlEscaped(), String("&amp;lt;"));
    EXPECT_FALSE(String().toHtmlEscaped().isNull());

    EXPECT_EQ(u(u"\u3000a\u00A0").trimmed(), String("a"));
    EXPECT_EQ(u(u"\t\n\v\f\r \u0085\u1680\u2000\u200A\u2028\u2029\u202F\u205Fa b\u3000").trimmed(), String("a b"));
    EXPECT_EQ(u(u"\u200Ba").trimmed(), u(u"\u200Ba")); // zero-width space is not white space
    String const blanks = String("   ").trimmed();
    EXPECT_TRUE(blanks.isEmpty());
    EXPECT_FALSE(blanks.isNull());

    EXPECT_EQ(u(u"aZ\u00E9\u00C9").toUpper(), u(u"AZ\u00E9\u00C9"));
    EXPECT_EQ(u(u"aZ\u00E9\u00C9").toLower(), u(u"az\u00E9\u00C9"));
    EXPECT_TRUE(String().toUpper().isNull());
    EXPECT_FALSE(String("").toLower().isNull());
}

TEST(DvString, Split)
{
    StringList const pieces = String("a,,b,").split(String(","));
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(pieces[0], String("a"));
    EXPECT_EQ(pieces[1], String(""));
    EXPECT_EQ(pieces[2], String("b"));
    EXPECT_EQ(pieces[3], String(""));

    StringList const skipped = String("a,,b,").split(String(","), 1);
    ASSERT_EQ(skipped.size(), 2u);
    EXPECT_EQ(skipped[0], String("a"));
    EXPECT_EQ(skipped[1], String("b"));

    StringList const multi = String("::x::y").split(String("::"));
    ASSERT_EQ(multi.size(), 3u);
    EXPECT_EQ(multi[0], String(""));
    EXPECT_EQ(multi[2], String("y"));

    StringList const whole = String("abc").split(String(""));
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_EQ(whole[0], String("abc"));
}

TEST(DvString, PadAndPadNumber)
{
    dv::Char const star = u'*';
    EXPECT_EQ(String::pad(String("7"), -3, star), String("7**"));
    EXPECT_EQ(String::pad(String("7"), 3, u' '), String("  7"));
    EXPECT_EQ(String::pad(String("1234"), 3, star), String("1234"));

    EXPECT_EQ(String::padNumber(String("-7"), true, 4, u'0'), String("-007"));
    EXPECT_EQ(String::padNumber(String("-7"), true, 4, u' '), String("  -7"));
    EXPECT_EQ(String::padNumber(String("7"), false, 4, u'0'), String("0007"));
    EXPECT_EQ(String::padNumber(String("-7"), true, -4, u'0'), String("-700"));
    EXPECT_EQ(String::padNumber(String("-123"), true, 3, u'0'), String("-123"));
}

TEST(DvString, IntegerToText)
{
    EXPECT_EQ(String::number(-255LL, 16), String("ffffffffffffff01"));
    EXPECT_EQ(String::number(-255, 10), String("-255"));
    EXPECT_EQ(String::number(5, 2), String("101"));
    EXPECT_EQ(String::number(0), String("0"));
    EXPECT_EQ(String::number(LLONG_MIN), String("-9223372036854775808"));
    EXPECT_EQ(String::number(35, 36), String("z"));
    EXPECT_EQ(String::number(ULLONG_MAX, 16), String("ffffffffffffffff"));
    EXPECT_EQ(String::number(-1, 2), String(std::string(64, '1').c_str()));
    EXPECT_FALSE(String::number(7).isNull());
}

TEST(DvString, DecimalToText)
{
    struct Case
    {
        double v;
        char format;
        int precision;
        char const* expected;
    };
    Case const cases[] = {
        {1.005, 'f', 2, "1.00"}, // 1.00499999...
        {9.995, 'f', 2, "9.99"}, // 9.99499999...
        {0.125, 'f', 2, "0.13"}, // exact: half rounds up
        {2.675, 'f', 2, "2.67"},
        {-0.001, 'f', 2, "-0.00"},
        {-0.0, 'f', 1, "-0.0"},
        {0.5, 'f', 0, "1"},
        {0.0, 'f', 0, "0"},
        {9.996, 'f', 2, "10.00"}, // carry out of the first digit
        {99.5, 'f', 0, "100"},
        {-2.5, 'f', 0, "-3"},
        {1.0 / 3.0, 'f', 12, "0.333333333333"},
        {123456.789, 'f', 1, "123456.8"},
        {9007199254740991.0, 'f', 0, "9007199254740991"},
        // printf's own rounding outside the exact path
        {9007199254740992.0, 'f', 0, "9007199254740992"},
        {0.125, 'f', 13, "0.1250000000000"},
        {1234.5, 'e', 2, "1.23e+03"},
        {1234.5, 'E', 3, "1.234E+03"},
        {0.1, 'g', 6, "0.1"},
        {1e20, 'g', 6, "1e+20"},
        {2.5, 'F', 0, "2"}, // upper-case F goes to printf, which rounds a tie to even
        {1.5, 'd', 6, "1.5"}, // not a floating conversion: general form
    };
    for (Case const& c : cases)
        EXPECT_EQ(String::number(c.v, c.format, c.precision).toStdString8(), c.expected)
            << c.v << " " << c.format << " " << c.precision;

    // Cut to 63 characters.
    EXPECT_EQ(String::number(1.0, 'f', 100).size(), 63);
    EXPECT_EQ(String::number(std::numeric_limits<double>::infinity(), 'f', 2), String("inf"));
}

TEST(DvString, TextToNumber)
{
    struct Case
    {
        char const* text;
        int base;
        bool valid;
        int value;
    };
    Case const ints[] = {
        {" 42 ", 10, true, 42},
        {"42x", 10, false, 0},
        {"3000000000", 10, false, 0},
        {"-2147483648", 10, true, INT_MIN},
        {"2147483647", 10, true, INT_MAX},
        {"2147483648", 10, false, 0},
        {"", 10, false, 0},
        {"   ", 10, false, 0},
        {"ff", 16, true, 255},
        {"0x1F", 16, true, 31},
        {"0x1F", 0, true, 31},
        {"012", 0, true, 10},
        {"+7", 10, true, 7},
        {"99999999999999999999", 10, false, 0},
        {"1", 1, false, 0},
        {"\xE3\x80\x80" "5\xC2\xA0", 10, true, 5}, // Unicode blanks are trimmed
    };
    for (Case const& c : ints) {
        bool ok = !c.valid;
        EXPECT_EQ(String(c.text).toInt(&ok, c.base), c.value) << c.text;
        EXPECT_EQ(ok, c.valid) << c.text;
    }
    bool ok = true;
    EXPECT_EQ(String::fromUtf8("4\0" "2", 3).toInt(&ok), 0); // a NUL stops the parse short
    EXPECT_FALSE(ok);

    EXPECT_EQ(String("-1").toUInt(&ok), 0u);
    EXPECT_FALSE(ok);
    EXPECT_EQ(String("4294967295").toUInt(&ok), 4294967295u);
    EXPECT_TRUE(ok);
    EXPECT_EQ(String("4294967296").toUInt(&ok), 0u);
    EXPECT_FALSE(ok);
    EXPECT_EQ(String("9223372036854775807").toLongLongImpl(&ok, 10), LLONG_MAX);
    EXPECT_TRUE(ok);
    EXPECT_EQ(String("42").toInt(), 42); // ok is optional

    EXPECT_DOUBLE_EQ(String(" 2.5 ").toDouble(&ok), 2.5);
    EXPECT_TRUE(ok);
    EXPECT_DOUBLE_EQ(String("-1e-3").toDouble(&ok), -0.001);
    EXPECT_TRUE(ok);
    EXPECT_EQ(String("2,5").toDouble(&ok), 0.0);
    EXPECT_FALSE(ok);
    EXPECT_EQ(String("1e999").toDouble(&ok), 0.0);
    EXPECT_FALSE(ok);
    EXPECT_EQ(String("").toDouble(&ok), 0.0);
    EXPECT_FALSE(ok);
}

TEST(DvString, ArgumentSubstitution)
{
    EXPECT_EQ(String("x%2y%2").argImpl(String("Z")), String("xZyZ"));
    EXPECT_EQ(String("%2 then %1").argImpl(String("A")), String("%2 then A"));
    EXPECT_EQ(String("%L1 and %1").argImpl(String("n")), String("n and n"));
    EXPECT_EQ(String("%123").argImpl(String("Q")), String("Q3")); // escape 12, then the text 3
    EXPECT_EQ(String("%10 %9").argImpl(String("a")), String("%10 a"));
    EXPECT_EQ(String("100%").argImpl(String("a")), String("100%"));
    EXPECT_EQ(String("%%1 %L %Lx").argImpl(String("a")), String("%a %L %Lx"));
    EXPECT_EQ(String("no escapes").argImpl(String("a")), String("no escapes"));
    EXPECT_TRUE(String().argImpl(String("a")).isNull()); // a plain copy, flag included

    EXPECT_EQ(String("a%3b%1c%L3").lowestEscape(), 1);
    EXPECT_EQ(String("%0").lowestEscape(), 0);
    EXPECT_EQ(String("50% off").lowestEscape(), -1);
    EXPECT_EQ(String("%1%2%1").replaceEscape(1, String("x")), String("x%2x"));

    String const x("x");
    String const y("y");
    EXPECT_EQ(String("%1 %3").multiArg({&x, &y}), String("x y"));
    EXPECT_EQ(String("%3-%1-%3-%7").multiArg({&x, &y}), String("y-x-y-%7"));
    EXPECT_EQ(String("%2%1").multiArg({&x, &y}), String("yx"));
    EXPECT_FALSE(String().multiArg({&x}).isNull());
}

TEST(DvStringList, JoinAndSort)
{
    EXPECT_TRUE(StringList().join(String(", ")).isNull());
    StringList const ab{String("a"), String("b")};
    EXPECT_EQ(ab.join(String(", ")), String("a, b"));
    StringList const single{String()};
    EXPECT_FALSE(single.join(String("-")).isNull());

    StringList list{String("b"), String("B"), String("a"), String("C")};
    list.sort();
    EXPECT_EQ(list.join(String(" ")), String("B C a b"));
    list.sort(0);
    EXPECT_EQ(list.at(0), String("a"));
    EXPECT_EQ(list.at(3), String("C"));
}

} // namespace
