#include <gtest/gtest.h>

#include "ArchiveTestUtil.h"

namespace {
CObject* makeItem()
{
    return new TestItem(1);
}
CObject* makeList()
{
    return new CObList;
}
CRuntimeClass s_first("RegistryTestDuplicate", "CObject", &makeItem, 1);
CRuntimeClass s_second("RegistryTestDuplicate", "CObject", &makeList, 1);
} // namespace

TEST(ObjectRegistry, LookupIsExactAndCaseSensitive)
{
    EXPECT_EQ(globalObjectMapLookup("CObList"), &runtimeclassCObList);
    EXPECT_EQ(globalObjectMapLookup("coblist"), nullptr);
    EXPECT_EQ(globalObjectMapLookup("CObject"), &runtimeclassCObject);
    EXPECT_EQ(runtimeclassCObject.Create(), nullptr);
    EXPECT_EQ(runtimeclassCObject.m_schema, 0xFFFFFFFFu);
    EXPECT_EQ(runtimeclassCObList.m_schema, 0u);
    EXPECT_EQ(runtimeclassCObList.GetBaseClassName(), "CObject");
    EXPECT_TRUE(runtimeclassCObject.GetBaseClassName().IsEmpty());
}

TEST(ObjectRegistry, LaterRegistrationReplacesEarlier)
{
    EXPECT_EQ(globalObjectMapLookup("RegistryTestDuplicate"), &s_second);
    MObjectMap map;
    map.add("A", &s_first);
    map.add("A", &s_second);
    EXPECT_EQ(map.lookup("A"), &s_second);
    EXPECT_EQ(map.lookup("B"), nullptr);
    EXPECT_EQ(map.getClassNames().size(), 1);
}

TEST(ObjectRegistry, CreateByClassName)
{
    CRuntimeClass* record = globalObjectMapLookup("CObList");
    ASSERT_NE(record, nullptr);
    CObject* o = record->Create();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->GetRuntimeClass(), &runtimeclassCObList);
    delete o;
}

TEST(ObList, EmptyListStoresItsCountOnly)
{
    CObList list;
    QByteArray bytes = list.getSerializeBytes();
    EXPECT_EQ(hexOf(bytes), hexOf(bytesOf({0, 0})));
    CObList loaded;
    CArchive in(&bytes, CArchive::load);
    loaded.Serialize(in);
    EXPECT_TRUE(loaded.IsEmpty());
}

TEST(ObList, LoadingAppendsAndDestroyingKeepsElements)
{
    TestItem a(1), b(2);
    CObList source;
    source.AddTail(&a);
    source.AddTail(&b);
    QByteArray bytes = source.getSerializeBytes();

    auto* target = new CObList;
    TestItem existing(0);
    target->AddTail(&existing);
    CArchive in(&bytes, CArchive::load);
    target->Serialize(in);
    ASSERT_EQ(target->GetCount(), 3);
    auto* second = static_cast<TestItem*>(target->GetAt(target->FindIndex(1)));
    auto* third = static_cast<TestItem*>(target->GetAt(target->FindIndex(2)));
    EXPECT_EQ(second->value, 1);
    EXPECT_EQ(third->value, 2);
    int const alive = TestItem::s_alive;
    delete target;
    EXPECT_EQ(TestItem::s_alive, alive);
    delete second;
    delete third;
}
