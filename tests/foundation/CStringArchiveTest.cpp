#include <gtest/gtest.h>

#include <QByteArray>
#include <string>

#include "foundation/CArchive.h"
#include "foundation/CString.h"

namespace {

std::string str(CString const& s)
{
    return std::string(s.data(), size_t(s.GetLength()));
}

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray a;
    for (int v : values)
        a.append(char(v));
    return a;
}

QByteArray stored(CString const& s)
{
    QByteArray out;
    CArchive ar(&out, CArchive::store);
    ar << s;
    return out;
}

CString loaded(QByteArray data, long long* leftOver = nullptr)
{
    CArchive ar(&data, CArchive::load);
    CString s;
    ar >> s;
    if (leftOver)
        *leftOver = ar.BytesAvailable();
    return s;
}

} // namespace

TEST(CStringArchive, LengthPrefixForms)
{
    struct Case { int length; QByteArray prefix; };
    Case const cases[] = {
        {0, bytes({0x00})},
        {1, bytes({0x01})},
        {254, bytes({0xFE})},
        {255, bytes({0xFF, 0xFF, 0x00})},
        {65533, bytes({0xFF, 0xFD, 0xFF})},
        {65534, bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
        {70000, bytes({0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00})},
    };
    for (Case const& c : cases) {
        std::string const text(size_t(c.length), 'a');
        CString const s(text.c_str());
        QByteArray const out = stored(s);
        EXPECT_EQ(out.left(c.prefix.size()), c.prefix) << c.length;
        EXPECT_EQ(out.size(), c.prefix.size() + c.length) << c.length;
        EXPECT_EQ(out.mid(c.prefix.size()), QByteArray(text.data(), c.length));

        long long leftOver = -1;
        EXPECT_EQ(str(loaded(out, &leftOver)), text) << c.length;
        EXPECT_EQ(leftOver, 0);
    }
}

TEST(CStringArchive, StoreLengthAloneAndLoadLength)
{
    QByteArray out;
    {
        CArchive ar(&out, CArchive::store);
        CString("abc").storeLength(ar);
        std::string const big(300, 'b');
        CString(big.c_str()).storeLength(ar);
    }
    EXPECT_EQ(out, bytes({0x03, 0xFF, 0x2C, 0x01}));

    struct Case { QByteArray data; int length; long long consumed; };
    Case const cases[] = {
        {bytes({0x07}), 7, 1},
        {bytes({0xFF, 0x2C, 0x01}), 300, 3},
        {bytes({0xFF, 0xFE, 0xFF, 0x41}), 0, 3},
        {bytes({0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x80}), 0, 7}, // negative
        {bytes({0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00}), 0, 7},
        {bytes({0xFF, 0xFF, 0xFF, 0x05, 0x00, 0x00, 0x00}), 5, 7},
    };
    for (Case const& c : cases) {
        QByteArray data = c.data;
        CArchive ar(&data, CArchive::load);
        CString s;
        EXPECT_EQ(s.loadLength(ar), c.length);
        EXPECT_EQ(data.size() - ar.BytesAvailable(), c.consumed);
    }
}

TEST(CStringArchive, EmptyMarkerReadsNothingMore)
{
    QByteArray data = bytes({0xFF, 0xFE, 0xFF, 0x02, 'h', 'i'});
    CArchive ar(&data, CArchive::load);
    CString first("old text");
    CString second;
    ar >> first >> second;
    EXPECT_EQ(str(first), "");
    EXPECT_FALSE(first.usesSharedEmptyBuffer()); // keeps its allocation
    EXPECT_EQ(str(second), "hi");
}

TEST(CStringArchive, EmptyStringOnSharedBufferStaysShared)
{
    CString const s = loaded(bytes({0x00}));
    EXPECT_TRUE(s.usesSharedEmptyBuffer());
}

TEST(CStringArchive, ShortDataIsCutToWhatArrived)
{
    CString const s = loaded(bytes({0x05, 'a', 'b'}));
    EXPECT_EQ(str(s), "ab");
    EXPECT_EQ(s.data()[2], 0);
}

TEST(CStringArchive, HugeAnnouncedLengthAllocatesOnlyWhatIsThere)
{
    // 0x7FFFFFFF announced, three bytes present.
    CString const s = loaded(bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'x', 'y', 'z'}));
    EXPECT_EQ(str(s), "xyz");
    EXPECT_LE(s.capacity(), 4);

    CString const nothing = loaded(bytes({0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x40}));
    EXPECT_EQ(nothing.GetLength(), 0);
}

TEST(CStringArchive, ReadingReusesALargeEnoughBuffer)
{
    QByteArray data = bytes({0x02, 'o', 'k'});
    CArchive ar(&data, CArchive::load);
    CString s("a longer previous text");
    char const* buffer = s.data();
    ar >> s;
    EXPECT_EQ(s.data(), buffer);
    EXPECT_EQ(str(s), "ok");
}

TEST(CStringArchive, Windows1252TextIsRepairedOnLoad)
{
    EXPECT_EQ(str(loaded(bytes({0x04, 'c', 'a', 'f', 0xE9}))), "caf\xC3\xA9");
    EXPECT_EQ(str(loaded(bytes({0x05, 'c', 'a', 'f', 0xC3, 0xA9}))), "caf\xC3\xA9");
    EXPECT_EQ(str(loaded(bytes({0x01, 0x80}))), "\xE2\x82\xAC");
}

TEST(CStringArchive, SerializeFollowsTheMode)
{
    QByteArray data;
    {
        CArchive ar(&data, CArchive::store);
        CString s("round trip");
        s.Serialize(ar);
    }
    EXPECT_EQ(data, QByteArray("\x0Around trip"));
    CArchive ar(&data, CArchive::load);
    CString back;
    back.Serialize(ar);
    EXPECT_EQ(str(back), "round trip");
}
