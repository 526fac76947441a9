#include <gtest/gtest.h>

#include <memory>

#include <QBuffer>
#include <QTransform>

#include "ArchiveTestUtil.h"
#include "foundation/CRect.h"
#include "foundation/DvBuffer.h"
#include "foundation/MException.h"

namespace {

// A versionable class: bit 31 of its schema is set.
class VersionedItem : public CObject
{
    DV_DECLARE_SERIAL(VersionedItem)
public:
    void Serialize(CArchive& ar) override
    {
        if (!ar.IsStoring())
            seenSchema = ar.GetObjectSchema();
    }
    unsigned seenSchema = 0;
};

// Fails half-way through its own load, after reading a nested list.
class FailingItem : public CObject
{
    DV_DECLARE_SERIAL(FailingItem)
public:
    ~FailingItem() override { ++s_deleted; }
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar << 7u;
            return;
        }
        unsigned v = 0;
        ar >> v;
        throw MArchiveBadIndex();
    }
    static inline int s_deleted = 0;
};

class ReservedItem : public CObject
{
    DV_DECLARE_SERIAL(ReservedItem)
};

// Owns one item, as a math list owns its objects.
class ItemHolder : public CObject
{
    DV_DECLARE_SERIAL(ItemHolder)
public:
    ItemHolder() = default;
    explicit ItemHolder(TestItem* owned) : item(owned) {}
    ~ItemHolder() override { delete item; }
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar.WriteObject(item);
        else
            item = dvReadOwnedObject<TestItem>(ar);
    }
    TestItem* item = nullptr;
};

} // namespace

DV_IMPLEMENT_SERIAL(VersionedItem, "CObject", 0x80000003u)
DV_IMPLEMENT_SERIAL(FailingItem, "CObject", 1)
DV_IMPLEMENT_SERIAL(ReservedItem, "CObject", 0x0000FFFFu)
DV_IMPLEMENT_SERIAL(ItemHolder, "CObject", 1)
extern CRuntimeClass runtimeclassReservedItem;

static CRuntimeClass s_longName("ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCD",
                                "CObject", &TestItem::CreateObject, 1);

TEST(Archive, WorkedExampleBytes)
{
    QByteArray bytes;
    CObList a, b;
    {
        CArchive ar(&bytes, CArchive::store);
        ar.WriteObject(&a);
        ar.WriteObject(&a);
        ar.WriteObject(&b);
    }
    QByteArray expected = bytesOf({0xFF, 0xFF, 0x00, 0x00, 0x07, 0x00});
    expected += "CObList";
    expected += bytesOf({0x00, 0x00, 0x02, 0x00, 0x01, 0x80, 0x00, 0x00});
    EXPECT_EQ(hexOf(bytes), hexOf(expected));

    CArchive in(&bytes, CArchive::load);
    CObject* first = in.ReadObject(nullptr);
    CObject* again = in.ReadObject(nullptr);
    CObject* other = in.ReadObject(nullptr);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
    EXPECT_EQ(in.BytesAvailable(), 0);
    delete first;
    delete other;
}

TEST(Archive, NullObjectAndSharedReferencesRoundTrip)
{
    QByteArray bytes;
    TestItem shared(5);
    CObList list;
    list.AddTail(&shared);
    list.AddTail(static_cast<void*>(nullptr));
    list.AddTail(&shared);
    {
        CArchive ar(&bytes, CArchive::store);
        ar.WriteObject(nullptr);
        ar.WriteObject(&list);
    }
    EXPECT_EQ(hexOf(bytes.left(2)), hexOf(bytesOf({0, 0})));

    CArchive in(&bytes, CArchive::load);
    EXPECT_EQ(in.ReadObject(nullptr), nullptr);
    EXPECT_EQ(in.Tell(), 2);
    auto* copy = dvReadObject<CObList>(in);
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->GetCount(), 3);
    void* pos = copy->GetHeadPosition();
    auto* x = static_cast<TestItem*>(copy->GetNext(pos));
    EXPECT_EQ(copy->GetNext(pos), nullptr);
    EXPECT_EQ(copy->GetNext(pos), x);
    EXPECT_EQ(x->value, 5);
    clearOwned(*copy);
    delete copy;
}

TEST(Archive, LargeObjectAndClassIndexesUseEscape)
{
    // 0x7FFE list objects fill the small index range (the class takes 1).
    QList<CObList*> lists;
    for (int i = 0; i < 0x7FFF; ++i)
        lists.append(new CObList);
    QByteArray bytes;
    TestItem item(1), item2(2);
    {
        CArchive ar(&bytes, CArchive::store);
        for (CObList* l : lists)
            ar.WriteObject(l);       // indexes 2 .. 0x8000
        qsizetype const mark = bytes.size();
        ar.WriteObject(lists.last()); // a reference to index 0x8000
        EXPECT_EQ(hexOf(bytes.mid(mark)), hexOf(bytesOf({0xFF, 0x7F, 0x00, 0x80, 0x00, 0x00})));
        ar.WriteObject(&item);        // new class TestItem: index 0x8001, object 0x8002
        qsizetype const mark2 = bytes.size();
        ar.WriteObject(&item2);       // class reference 0x8001 needs the escape
        EXPECT_EQ(hexOf(bytes.mid(mark2, 6)),
                  hexOf(bytesOf({0xFF, 0x7F, 0x01, 0x80, 0x00, 0x80})));
    }
    CArchive in(&bytes, CArchive::load);
    QList<CObject*> read;
    for (int i = 0; i < 0x7FFF + 3; ++i)
        read.append(in.ReadObject(nullptr));
    EXPECT_EQ(read[0x7FFF], read[0x7FFE]);
    EXPECT_EQ(static_cast<TestItem*>(read[0x8000])->value, 1);
    EXPECT_EQ(static_cast<TestItem*>(read[0x8001])->value, 2);
    for (int i = 0; i < 0x7FFF; ++i)
        delete read[i];
    delete read[0x8000];
    delete read[0x8001];
    qDeleteAll(lists);
}

TEST(Archive, ScalarEncodings)
{
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        ar.WriteCount(0xFFFE);
        ar.WriteCount(0xFFFF);
        ar << long(-1) << long(0x100000000L) << true << (unsigned short)0x1234 << 1.5 << 2.5f
           << wchar_t(0x1F600);
    }
    QByteArray expected = bytesOf({0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF,
                                   0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x01, 0x34, 0x12});
    expected += bytesOf({0, 0, 0, 0, 0, 0, 0xF8, 0x3F, 0, 0, 0x20, 0x40, 0x00, 0xF6});
    EXPECT_EQ(hexOf(bytes), hexOf(expected));

    CArchive in(&bytes, CArchive::load);
    EXPECT_EQ(in.ReadCount(), 0xFFFEu);
    EXPECT_EQ(in.ReadCount(), 0xFFFFu);
    long a = 0, b = 7;
    bool t = false;
    unsigned short s = 0;
    double d = 0;
    float f = 0;
    wchar_t w = 0;
    in >> a >> b >> t >> s >> d >> f >> w;
    EXPECT_EQ(a, -1);
    EXPECT_EQ(b, 0);
    EXPECT_TRUE(t);
    EXPECT_EQ(s, 0x1234);
    EXPECT_EQ(d, 1.5);
    EXPECT_EQ(f, 2.5f);
    EXPECT_EQ(int(w), 0xF600); // low 16 bits, zero-extended
}

TEST(Archive, ShortMemoryReadsFillWithZeros)
{
    QByteArray bytes = bytesOf({0x34, 0x12});
    CArchive in(&bytes, CArchive::load);
    unsigned v = 0xFFFFFFFF;
    in >> v;
    EXPECT_EQ(v, 0x1234u);
    EXPECT_EQ(in.Tell(), 2);
    EXPECT_EQ(in.BytesAvailable(), 0);

    char buf[4] = {'x', 'x', 'x', 'x'};
    EXPECT_EQ(in.Read(buf, 4), 0u);
    EXPECT_EQ(buf[0], 0);
}

TEST(Archive, AnyNonZeroByteReadsAsTrue)
{
    QByteArray bytes = bytesOf({0x02});
    CArchive in(&bytes, CArchive::load);
    bool b = false;
    in >> b;
    EXPECT_TRUE(b);
}

TEST(Archive, DeviceAndMemoryArchivesWriteTheSameBytes)
{
    auto writeAll = [](CArchive& ar) {
        CObList list;
        TestItem item(9);
        list.AddTail(&item);
        ar << 3.25 << 1.5f << long(-5) << (unsigned long long)0x0102030405060708ull;
        ar.WriteCount(70000);
        ar.WriteObject(&list);
        ar << CRect(1, 2, 3, 4) << CPoint(-1, 5) << CSize(6, 7);
        ar << QByteArray("abc") << QTransform(1, 2, 3, 4, 5, 6, 7, 8, 9);
    };
    QByteArray memory;
    {
        CArchive ar(&memory, CArchive::store);
        writeAll(ar);
    }
    QBuffer device;
    device.open(QIODevice::WriteOnly);
    {
        CArchive ar(&device, CArchive::store);
        EXPECT_TRUE(ar.IsMemoryBacked());
        writeAll(ar);
        ar.Close();
    }
    EXPECT_EQ(hexOf(memory), hexOf(device.data()));

    QBuffer readDevice(&memory);
    readDevice.open(QIODevice::ReadOnly);
    CArchive in(&readDevice, CArchive::load);
    double d;
    float f;
    long l;
    unsigned long long u;
    in >> d >> f >> l >> u;
    EXPECT_EQ(d, 3.25);
    EXPECT_EQ(f, 1.5f);
    EXPECT_EQ(l, -5);
    EXPECT_EQ(u, 0x0102030405060708ull);
    EXPECT_EQ(in.ReadCount(), 70000u);
    auto* list = dvReadObject<CObList>(in);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(static_cast<TestItem*>(list->GetHead())->value, 9);
    clearOwned(*list);
    delete list;
    CRect r;
    CPoint p;
    CSize s;
    QByteArray a;
    QTransform t;
    in >> r >> p >> s >> a >> t;
    EXPECT_TRUE(r == CRect(1, 2, 3, 4));
    EXPECT_EQ(p.x, -1);
    EXPECT_EQ(s.cy, 7);
    EXPECT_EQ(a, QByteArray("abc"));
    EXPECT_EQ(t, QTransform(1, 2, 3, 4, 5, 6, 7, 8, 9));
    EXPECT_EQ(in.BytesAvailable(), 0);
}

TEST(Archive, PeekSeekAndTell)
{
    QByteArray bytes = bytesOf({1, 2, 3});
    CArchive in(&bytes, CArchive::load);
    char buf[4];
    EXPECT_EQ(in.Peek(buf, 4), 3u);
    EXPECT_EQ(buf[3], 0);
    EXPECT_EQ(in.Tell(), 0);
    in.SeekTo(2);
    unsigned char c = 0;
    in >> c;
    EXPECT_EQ(c, 3);
}

TEST(Archive, FaultsRaiseTheirExceptions)
{
    auto load = [](QByteArray bytes) {
        CArchive in(&bytes, CArchive::load);
        CObject* o = in.ReadObject(nullptr);
        delete o;
    };
    QByteArray longName = bytesOf({0xFF, 0xFF, 0x01, 0x00, 0x40, 0x00});
    longName += s_longName.m_className.data();
    EXPECT_THROW(load(longName), MArchiveUnknownClass);

    QByteArray unknown = bytesOf({0xFF, 0xFF, 0x01, 0x00, 0x03, 0x00});
    unknown += "Zzz";
    EXPECT_THROW(load(unknown), MArchiveUnknownClass);

    QByteArray cut = bytesOf({0xFF, 0xFF, 0x00, 0x00, 0x07, 0x00});
    cut += "CObL";
    EXPECT_THROW(load(cut), MArchiveUnknownClass);

    QByteArray schema = bytesOf({0xFF, 0xFF, 0x02, 0x00, 0x08, 0x00});
    schema += "TestItem";
    EXPECT_THROW(load(schema), MArchiveUnknownSchema);

    EXPECT_THROW(load(bytesOf({0x00, 0x80})), MArchiveInvalidIndex);
    EXPECT_THROW(load(bytesOf({0x05, 0x00})), MArchiveInvalidIndex);

    QByteArray nameCObject = bytesOf({0xFF, 0xFF, 0xFF, 0xFF, 0x07, 0x00});
    nameCObject += "CObject";
    EXPECT_THROW(load(nameCObject), MArchiveCreateObjectFailed);

    // A list whose element is a class tag pointing at the list itself, and
    // one whose element is an object tag pointing at the class record.
    QByteArray list = bytesOf({0xFF, 0xFF, 0x00, 0x00, 0x07, 0x00});
    list += "CObList";
    EXPECT_THROW(load(list + bytesOf({0x01, 0x00, 0x02, 0x80})), MArchiveBadIndex);
    EXPECT_THROW(load(list + bytesOf({0x01, 0x00, 0x01, 0x00})), MArchiveBadIndex);

    {
        QByteArray bytes = bytesOf({0x02, 0x00});
        CArchive in(&bytes, CArchive::load);
        EXPECT_THROW(in.ReadClass(nullptr, nullptr, nullptr), MArchiveUnexpectedTagType);
    }
    {
        QByteArray bytes;
        CArchive out(&bytes, CArchive::store);
        EXPECT_THROW(out.ReadObject(nullptr), MArchiveWrongMode);
        EXPECT_THROW(out.WriteClass(nullptr), MArchiveNullClass);
        ReservedItem reserved;
        EXPECT_THROW(out.WriteObject(&reserved), MArchiveInvalidSchema);
        EXPECT_TRUE(bytes.isEmpty());
        CArchive in(&bytes, CArchive::load);
        CObList l;
        EXPECT_THROW(in.WriteObject(&l), MArchiveWrongMode);
        EXPECT_THROW(in.ReadObject(&runtimeclassReservedItem), MArchiveInvalidSchema);
    }
}

TEST(Archive, VersionableClassAcceptsOtherStoredSchema)
{
    QByteArray bytes = bytesOf({0xFF, 0xFF, 0x02, 0x00, 0x0D, 0x00});
    bytes += "VersionedItem";
    bytes += bytesOf({0x01, 0x80}); // a second object through the class reference
    CArchive in(&bytes, CArchive::load);
    auto* a = dvReadObject<VersionedItem>(in);
    auto* b = dvReadObject<VersionedItem>(in);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->seenSchema, 2u);
    EXPECT_EQ(b->seenSchema, 2u);
    EXPECT_EQ(in.GetObjectSchema(), 0xFFFFFFFFu);
    delete a;
    delete b;
}

TEST(Archive, BufferAndByteArrayLengths)
{
    {
        QByteArray bytes = bytesOf({0x00, 0x00, 0x00, 0x80, 0, 0, 0, 0, 0xAB});
        CArchive in(&bytes, CArchive::load);
        dv::Buffer* b = nullptr;
        in >> b;
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->isEmpty());
        unsigned char next = 0;
        in >> next;
        EXPECT_EQ(next, 0xAB); // the announced bytes were not consumed
        delete b;
    }
    {
        QByteArray bytes = bytesOf({0x05, 0, 0, 0, 0, 0, 0, 0, 'a', 'b'});
        CArchive in(&bytes, CArchive::load);
        dv::Buffer buf;
        in >> buf;
        EXPECT_EQ(buf.data(), QByteArray("ab"));
    }
    {
        // A huge announced length allocates only what is there.
        QByteArray bytes = bytesOf({0xF0, 0xFF, 0xFF, 0x7F, 'x', 'y'});
        CArchive in(&bytes, CArchive::load);
        QByteArray a;
        in >> a;
        EXPECT_EQ(a, QByteArray("xy"));
    }
    {
        QByteArray bytes;
        {
            CArchive out(&bytes, CArchive::store);
            dv::Buffer b(QByteArray("hello"));
            out << &b;
        }
        EXPECT_EQ(hexOf(bytes), hexOf(bytesOf({5, 0, 0, 0, 0, 0, 0, 0, 'h', 'e', 'l', 'l', 'o'})));
    }
}

TEST(Archive, TransformFutureVersionRaisesBeforeReading)
{
    QByteArray bytes = bytesOf({0x02, 1, 2, 3});
    CArchive in(&bytes, CArchive::load);
    QTransform t;
    EXPECT_THROW(in >> t, MLoadingFutureVersionException);
    EXPECT_EQ(in.Tell(), 1);
}

// Damaged input must fail cleanly instead of looping, allocating by an
// untrusted count, recursing without end or casting to the wrong class.
TEST(Archive, DamagedInputFailsCleanly)
{
    QByteArray listHeader = bytesOf({0xFF, 0xFF, 0x00, 0x00, 0x07, 0x00});
    listHeader += "CObList";

    QByteArray hugeCount = listHeader + bytesOf({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    {
        CArchive in(&hugeCount, CArchive::load);
        EXPECT_THROW(in.ReadObject(nullptr), MArchiveCorrupt);
    }

    // Lists nested in lists, deeper than any real document.
    QByteArray deep = listHeader + bytesOf({0x01, 0x00});
    for (int i = 0; i < 400; ++i)
        deep += bytesOf({0x01, 0x80, 0x01, 0x00});
    {
        CArchive in(&deep, CArchive::load);
        EXPECT_THROW(in.ReadObject(nullptr), MArchiveCorrupt);
    }

    // A TestItem where a list is expected.
    QByteArray item = bytesOf({0xFF, 0xFF, 0x01, 0x00, 0x08, 0x00});
    item += "TestItem";
    item += bytesOf({4, 0, 0, 0});
    int const alive = TestItem::s_alive;
    {
        CArchive in(&item, CArchive::load);
        EXPECT_THROW(dvReadObject<CObList>(in), MArchiveWrongClass);
    }
    EXPECT_EQ(TestItem::s_alive, alive);
}

TEST(Archive, FailedLoadDeletesWhatItCreated)
{
    // A list holding a new TestItem, then an item that fails while loading.
    QByteArray bytes;
    TestItem item(3);
    FailingItem failing;
    CObList list;
    list.AddTail(&item);
    list.AddTail(&failing);
    {
        CArchive out(&bytes, CArchive::store);
        out.WriteObject(&list);
    }
    int const alive = TestItem::s_alive;
    int const deleted = FailingItem::s_deleted;
    {
        CArchive in(&bytes, CArchive::load);
        EXPECT_THROW(in.ReadObject(nullptr), MArchiveBadIndex);
        EXPECT_TRUE(in.loadedObjects().isEmpty());
    }
    EXPECT_EQ(TestItem::s_alive, alive);
    EXPECT_EQ(FailingItem::s_deleted, deleted + 1);
}

// An object has one owner: a list may share what other lists and top-level
// reads hold, never an object that another object owns as its part, and an
// owner takes only objects that its read creates.
TEST(Archive, OwnedPartsAreNeverShared)
{
    int const alive = TestItem::s_alive;
    ItemHolder holder(new TestItem(6));
    CObList list;
    list.AddTail(holder.item);

    QByteArray partInList;
    QByteArray listThenOwner;
    {
        CArchive ar(&partInList, CArchive::store);
        ar.WriteObject(&holder);
        ar.WriteObject(&list);
    }
    {
        CArchive ar(&listThenOwner, CArchive::store);
        ar.WriteObject(&list);
        ar.WriteObject(&holder);
    }
    // Count 1, then a reference to the item (index 4) rather than a record.
    EXPECT_EQ(hexOf(partInList.right(4)), hexOf(bytesOf({0x01, 0x00, 0x04, 0x00})));
    EXPECT_EQ(hexOf(listThenOwner.right(2)), hexOf(bytesOf({0x04, 0x00})));
    {
        CArchive in(&partInList, CArchive::load);
        std::unique_ptr<ItemHolder> read(dvReadObject<ItemHolder>(in));
        ASSERT_TRUE(read && read->item);
        EXPECT_THROW(in.ReadObject(nullptr), MArchiveCorrupt);
        EXPECT_EQ(read->item->value, 6);
    }
    {
        CArchive in(&listThenOwner, CArchive::load);
        std::unique_ptr<CObList> read(dvReadObject<CObList>(in));
        ASSERT_EQ(read->GetCount(), 1);
        EXPECT_THROW(in.ReadObject(nullptr), MArchiveCorrupt);
        clearOwned(*read);
    }
    list.RemoveAll();

    // Lists still share elements with each other and with top-level reads.
    TestItem shared(8);
    CObList first, second;
    first.AddTail(&shared);
    second.AddTail(&shared);
    QByteArray sharing;
    {
        CArchive ar(&sharing, CArchive::store);
        ar.WriteObject(&shared);
        ar.WriteObject(&first);
        ar.WriteObject(&second);
    }
    {
        CArchive in(&sharing, CArchive::load);
        CObject* top = in.ReadObject(nullptr);
        std::unique_ptr<CObList> a(dvReadObject<CObList>(in));
        std::unique_ptr<CObList> b(dvReadObject<CObList>(in));
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->GetHead(), top);
        EXPECT_EQ(b->GetHead(), top);
        a->RemoveAll();
        b->RemoveAll();
        delete top;
    }
    EXPECT_EQ(TestItem::s_alive, alive + 2); // holder's item and shared
}
