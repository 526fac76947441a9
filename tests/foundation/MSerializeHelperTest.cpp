#include <gtest/gtest.h>

#include <QDateTime>

#include "ArchiveTestUtil.h"
#include "foundation/CRect.h"
#include "foundation/DvBuffer.h"
#include "foundation/MException.h"
#include "foundation/MSerializeHelper.h"

namespace {

QByteArray stored(MSerializeHelper& h)
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::store);
    EXPECT_TRUE(h.store(ar));
    return bytes;
}

bool loadInto(MSerializeHelper& h, QByteArray bytes)
{
    CArchive ar(&bytes, CArchive::load);
    return h.load(ar);
}

} // namespace

TEST(NamedValues, EmptyRecordAndIntItemBytes)
{
    MSerializeHelper empty;
    EXPECT_EQ(hexOf(stored(empty)), hexOf(bytesOf({1, 0, 0, 0, 0, 0, 0, 0})));

    MSerializeHelper h;
    h.addValue("A", 5);
    QByteArray expected = bytesOf({1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0xE1, 0x2E, 0, 0, 1, 'A',
                                   5, 0, 0, 0});
    EXPECT_EQ(hexOf(stored(h)), hexOf(expected));
}

TEST(NamedValues, RectIsStoredTopBottomLeftRight)
{
    MSerializeHelper h;
    h.addValue("r", CRect(1, 2, 3, 4));
    QByteArray bytes = stored(h);
    EXPECT_EQ(hexOf(bytes.right(16)),
              hexOf(bytesOf({2, 0, 0, 0, 4, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0})));
    MSerializeHelper back;
    ASSERT_TRUE(loadInto(back, bytes));
    CRect r;
    ASSERT_TRUE(back.getValue("r", r));
    EXPECT_TRUE(r == CRect(1, 2, 3, 4));
}

TEST(NamedValues, EveryTypeRoundTrips)
{
    MSerializeHelper h;
    QDateTime const when = QDateTime::fromSecsSinceEpoch(1700000000);
    h.addValue("i", -7);
    h.addValue("s", CString("caf\xC3\xA9"));
    h.addValue("d", 2.5);
    h.addValue("z", CSize(3, 4));
    h.addValue("t", when);
    h.addValue("ll", 1LL << 40);
    h.addValue("l", long(-9));
    h.addValue("b", true);
    h.addValue("p", CPoint(5, -6));
    h.addValue("buf", QByteArray("xyz"));
    auto* list = new CObList;
    list->AddTail(new TestItem(11));
    h.addValue("o", list, 0, 1);

    MSerializeHelper back;
    ASSERT_TRUE(loadInto(back, stored(h)));
    int i = 0;
    CString s;
    double d = 0;
    CSize z;
    QDateTime t;
    long long ll = 0;
    long l = 0;
    bool b = false;
    CPoint p;
    QByteArray buf;
    EXPECT_TRUE(back.getValue("i", i) && i == -7);
    EXPECT_TRUE(back.getValue("s", s) && s == "caf\xC3\xA9");
    EXPECT_TRUE(back.getValue("d", d) && d == 2.5);
    EXPECT_TRUE(back.getValue("z", z) && z.cx == 3 && z.cy == 4);
    EXPECT_TRUE(back.getValue("t", t) && t == when);
    EXPECT_TRUE(back.getValue("ll", ll) && ll == (1LL << 40));
    EXPECT_TRUE(back.getValue("l", l) && l == -9);
    EXPECT_TRUE(back.getValue("b", b) && b);
    EXPECT_TRUE(back.getValue("p", p) && p.x == 5 && p.y == -6);
    EXPECT_TRUE(back.getByteArrayFromBuffer("buf", buf, 0) && buf == "xyz");
    CObject* o = back.getCObject("o", 1);
    auto* loaded = dynamic_cast<CObList*>(o);
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->GetCount(), 1);
    EXPECT_EQ(static_cast<TestItem*>(loaded->GetHead())->value, 11);
    clearOwned(*loaded);
    delete loaded;
    EXPECT_EQ(back.getCObject("o", 1), nullptr);
}

TEST(NamedValues, DateTimeInvalidMarker)
{
    MSerializeHelper h;
    h.addValue("t", QDateTime());
    h.addValue("u", QDateTime::fromSecsSinceEpoch(4294967295LL));
    QByteArray bytes = stored(h);
    // The second item's value is the marker as well, so it reads back invalid.
    EXPECT_EQ(hexOf(bytes.right(8)), hexOf(bytesOf({0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0})));
    MSerializeHelper back;
    ASSERT_TRUE(loadInto(back, bytes));
    QDateTime t = QDateTime::currentDateTime(), u = QDateTime::currentDateTime();
    EXPECT_TRUE(back.getValue("t", t));
    EXPECT_FALSE(t.isValid());
    EXPECT_TRUE(back.getValue("u", u));
    EXPECT_FALSE(u.isValid());
}

TEST(NamedValues, LookupRules)
{
    MSerializeHelper h;
    h.addValue("NumColumns", CString("2"));
    h.addValue("x", 3);
    h.addValue("x", 7);
    int n = 42;
    EXPECT_FALSE(h.getValue("NumColumns", n));
    EXPECT_EQ(n, 42);
    int x = 0;
    EXPECT_TRUE(h.getValue("x", x));
    EXPECT_EQ(x, 3);
    MSerializableData* first = h.searchByName("x");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(h.searchByName("x", first), first);
    MSerializableData stranger("x", 1);
    EXPECT_EQ(h.searchByName("x", &stranger), nullptr);
    EXPECT_EQ(MSerializableData::typeToString(0), "Unknown (0)");
    EXPECT_EQ(MSerializableData::typeToString(12099), "Unknown (12099)");
    EXPECT_EQ(MSerializableData::typeToString(12009), "LONG LONG");
    EXPECT_EQ(MSerializableData::typeToString(12012), "BOOL");
}

TEST(NamedValues, UnknownTypeIsSkipped)
{
    QByteArray bytes = bytesOf({1, 0, 0, 0, 2, 0, 0, 0});
    bytes += bytesOf({1, 0, 0, 0, 0x43, 0x2F, 0, 0, 1, 'q', 2, 0, 0, 0, 0, 0, 0, 0, 9, 9});
    bytes += bytesOf({1, 0, 0, 0, 0xE1, 0x2E, 0, 0, 1, 'A', 5, 0, 0, 0});
    MSerializeHelper h;
    ASSERT_TRUE(loadInto(h, bytes));
    EXPECT_EQ(h.GetCount(), 1);
    int a = 0;
    EXPECT_TRUE(h.getValue("A", a));
    EXPECT_EQ(a, 5);
}

TEST(NamedValues, BadVersionsStopReading)
{
    MSerializeHelper h;
    h.addValue("k", 1);
    EXPECT_FALSE(loadInto(h, bytesOf({2, 0, 0, 0, 0, 0, 0, 0})));
    EXPECT_EQ(h.GetCount(), 0);

    // An item of an unknown version ends the record: the item after it is
    // not read out of step.
    QByteArray bytes = bytesOf({1, 0, 0, 0, 2, 0, 0, 0});
    bytes += bytesOf({2, 0, 0, 0, 0xE1, 0x2E, 0, 0, 1, 'A', 5, 0, 0, 0});
    bytes += bytesOf({1, 0, 0, 0, 0xE1, 0x2E, 0, 0, 1, 'B', 6, 0, 0, 0});
    EXPECT_TRUE(loadInto(h, bytes));
    EXPECT_EQ(h.GetCount(), 0);
}

TEST(NamedValues, ImpossibleCountsAndLengthsAreDamage)
{
    MSerializeHelper h;
    EXPECT_THROW(loadInto(h, bytesOf({1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F})), MArchiveCorrupt);
    QByteArray object = bytesOf({1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0xE7, 0x2E, 0, 0, 1, 'o'});
    object += bytesOf({0, 0, 0, 0, 1, 0, 0, 0});
    EXPECT_THROW(loadInto(h, object), MArchiveCorrupt);
}

TEST(NamedValues, BuffersAreSharedOrTaken)
{
    MSerializeHelper h;
    h.addValue("b", QByteArray("abc"));
    QByteArray out;
    EXPECT_TRUE(h.getByteArrayFromBuffer("b", out, 0));
    EXPECT_EQ(out, "abc");
    EXPECT_TRUE(h.getByteArrayFromBuffer("b", out, 1));
    EXPECT_FALSE(h.getByteArrayFromBuffer("b", out, 1));
    // A record whose buffer was taken still stores consistently.
    h.addValue("n", 4);
    MSerializeHelper back;
    ASSERT_TRUE(loadInto(back, stored(h)));
    EXPECT_EQ(back.GetCount(), 1);
}

TEST(NamedValues, OwnedListElementsAreDeletedWithTheRecord)
{
    int const alive = TestItem::s_alive;
    {
        MSerializeHelper h;
        auto* list = new CObList;
        auto* shared = new TestItem(1);
        list->AddTail(shared);
        list->AddTail(shared);
        list->AddTail(new TestItem(2));
        h.addValue("list", list, 0, 1);
        auto* copied = new TestItem(3);
        h.addValue("copy", copied, 1, 1);
        delete copied;
        EXPECT_EQ(TestItem::s_alive, alive + 3);
    }
    EXPECT_EQ(TestItem::s_alive, alive);
}

TEST(NamedValues, SecretNames)
{
    EXPECT_TRUE(MSerializableData::isSecretName("ProxyPassword"));
    EXPECT_TRUE(MSerializableData::isSecretName("accessToken"));
    EXPECT_FALSE(MSerializableData::isSecretName("directions"));
}
