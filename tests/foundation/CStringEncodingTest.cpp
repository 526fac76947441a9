#include <gtest/gtest.h>

#include <QString>
#include <string>

#include "foundation/CString.h"

namespace {

std::string str(CString const& s)
{
    return std::string(s.data(), size_t(s.GetLength()));
}

} // namespace

TEST(CStringEncoding, CheckCharEncoding)
{
    struct Case { std::string bytes; int pos; int expected; };
    Case const cases[] = {
        {"\x41", 0, 0},
        {"\xC3\xA9", 0, 2},
        {"\xE2\x82\xAC", 0, 3},
        {"\xF0\x9F\x98\x80", 0, 4},
        {"\xF8\x88\x80\x80\x80", 0, 5},
        {"\xFC\x84\x80\x80\x80\x80", 0, 6},
        {"\xC3", 0, -1},
        {"\xA9", 0, -1},
        {"\xC3\x41", 0, -1},
        {"\xE2\x82", 0, -1},
        {"\xFF\x41", 0, -1},
        {"\xFE\x80", 0, -1},
        {"a\xC3", 1, -1},
        {"ab", 2, 0},
        {"ab", 7, 0},
    };
    for (Case const& c : cases)
        EXPECT_EQ(checkCharEncoding(c.bytes.data(), c.pos, int(c.bytes.size())), c.expected)
            << "pos " << c.pos << " of " << c.bytes.size() << " bytes";
    // The length limits the sequence even when more bytes follow.
    EXPECT_EQ(checkCharEncoding("\xE2\x82\xAC", 0, 2), -1);
}

TEST(CStringEncoding, BeginsMultiByteUTF8Char)
{
    EXPECT_EQ(beginsMultiByteUTF8Char("x\xC3\xA9", 1), 2);
    EXPECT_EQ(beginsMultiByteUTF8Char("\xE2\x82\xAC!", 0), 3);
    EXPECT_EQ(beginsMultiByteUTF8Char("ab\xC3", 2), 0); // last byte is a lead byte
    EXPECT_EQ(beginsMultiByteUTF8Char("ab", 0), 0);      // ASCII
    EXPECT_EQ(beginsMultiByteUTF8Char("\xA9\xA9", 0), 0);
    EXPECT_EQ(beginsMultiByteUTF8Char("ab", 5), 0);
    EXPECT_EQ(beginsMultiByteUTF8Char(nullptr, 0), 0);
}

TEST(CStringEncoding, Predicates)
{
    struct Case { char const* text; bool nonAscii; bool utf8; bool local8Bit; };
    Case const cases[] = {
        {"plain", false, true, false},
        {"", false, true, false},
        {"caf\xC3\xA9", true, true, false},
        {"caf\xE9", true, false, true},
        {"\xC3\xA9\xE9", true, false, true},
    };
    for (Case const& c : cases) {
        CString const s(c.text);
        EXPECT_EQ(s.containsNonASCIIChar(), c.nonAscii) << c.text;
        EXPECT_EQ(s.allMultiByteSequencesAreUTF8(), c.utf8) << c.text;
        EXPECT_EQ(s.appearsToBeLocal8Bit(), c.local8Bit) << c.text;
    }
}

TEST(CStringEncoding, Windows1252Repair)
{
    struct Case { char const* before; bool converted; char const* after; };
    Case const cases[] = {
        {"caf\xC3\xA9", false, "caf\xC3\xA9"},
        {"ascii only", false, "ascii only"},
        {"caf\xE9", true, "caf\xC3\xA9"},
        {"\x80", true, "\xE2\x82\xAC"},
        {"\x81", true, "\xC2\x81"},
        {"\x9F\x8D\x9D", true, "\xC5\xB8\xC2\x8D\xC2\x9D"},
        {"\xFF", true, "\xC3\xBF"},
        // One stray byte converts the whole text, valid sequence included.
        {"\xC3\xA9 \xE9", true, "\xC3\x83\xC2\xA9 \xC3\xA9"},
    };
    for (Case const& c : cases) {
        CString s(c.before);
        EXPECT_EQ(s.win1252ToUTF8IfNecessary(), c.converted) << c.before;
        EXPECT_EQ(str(s), c.after);
        EXPECT_GE(s.capacity(), s.GetLength() + 1);
    }
}

TEST(CStringEncoding, Windows1252TableIsComplete)
{
    // Every byte 0x80..0xFF decodes to one UTF-16 unit, matching the code page.
    std::string all;
    for (int b = 0x80; b <= 0xFF; ++b)
        all += char(b);
    QString const u = CString(all.c_str()).toUnicode("Windows-1252");
    ASSERT_EQ(u.size(), 128);
    EXPECT_EQ(u.at(0), QChar(0x20AC));
    EXPECT_EQ(u.at(0x8A - 0x80), QChar(0x0160));
    EXPECT_EQ(u.at(0x99 - 0x80), QChar(0x2122));
    EXPECT_EQ(u.at(0x9F - 0x80), QChar(0x0178));
    EXPECT_EQ(u.at(0xA0 - 0x80), QChar(0x00A0));
    EXPECT_EQ(u.at(0x7F), QChar(0x00FF));
}

TEST(CStringEncoding, ToUnicode)
{
    CString const euro("\xE2\x82\xAC");
    EXPECT_EQ(euro.toUnicode(), QString(QChar(0x20AC)));
    EXPECT_EQ(euro.toUnicode("utf-8"), QString(QChar(0x20AC)));
    EXPECT_EQ(euro.toUnicode("no-such-codec"), QString(QChar(0x20AC)));
    EXPECT_EQ(QString(euro), QString(QChar(0x20AC)));
    EXPECT_EQ(CString("\xFF").toUnicode("UTF-8"), QString(QChar(0xFFFD)));
    // A truncated sequence at the end of one call does not complete in the next.
    CString("\xE2\x82").toUnicode();
    EXPECT_EQ(CString("\xAC").toUnicode(), QString(QChar(0xFFFD)));
    EXPECT_EQ(CString("A").toUnicode(), QStringLiteral("A"));
    EXPECT_EQ(euro.toUnicode("Windows-1252"), QString::fromUtf8("\xC3\xA2\xE2\x80\x9A\xC2\xAC"));
}

TEST(CStringEncoding, FromQString)
{
    CString const s(QString::fromUtf8("na\xC3\xAFve \xF0\x9F\x98\x80"));
    EXPECT_EQ(str(s), "na\xC3\xAFve \xF0\x9F\x98\x80");
    EXPECT_EQ(s.capacity(), s.GetLength() + 1);
    EXPECT_TRUE(CString(QString()).usesSharedEmptyBuffer());
}
