#include <gtest/gtest.h>

#include "ArchiveTestUtil.h"

TEST(ObjectBytes, DeepCopyKeepsSharingAndClass)
{
    CObList empty;
    CObject* copy = copyObject(&empty);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &empty);
    EXPECT_EQ(copy->GetRuntimeClass(), &runtimeclassCObList);
    EXPECT_TRUE(static_cast<CObList*>(copy)->IsEmpty());
    delete copy;

    TestItem item(4);
    CObList twice;
    twice.AddTail(&item);
    twice.AddTail(&item);
    auto* c = static_cast<CObList*>(copyObject(&twice));
    ASSERT_EQ(c->GetCount(), 2);
    EXPECT_EQ(c->GetHead(), c->GetTail());
    EXPECT_NE(c->GetHead(), &item);
    EXPECT_EQ(static_cast<TestItem*>(c->GetHead())->value, 4);
    clearOwned(*c);
    delete c;
    EXPECT_EQ(copyObject(nullptr), nullptr);
}

TEST(ObjectBytes, FullRecordVersusOwnFields)
{
    TestItem item(0x01020304);
    QByteArray full = item.toBytes();
    QByteArray expected = bytesOf({0xFF, 0xFF, 0x01, 0x00, 0x08, 0x00});
    expected += "TestItem";
    expected += bytesOf({4, 3, 2, 1});
    EXPECT_EQ(hexOf(full), hexOf(expected));
    EXPECT_EQ(hexOf(item.getSerializeBytes()), hexOf(bytesOf({4, 3, 2, 1})));

    CObject* back = CObject::fromBytes(full);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(static_cast<TestItem*>(back)->value, 0x01020304);
    delete back;

    QByteArray packed = item.toBytes(true, 9);
    CObject* unpacked = CObject::fromBytes(packed, true);
    ASSERT_NE(unpacked, nullptr);
    EXPECT_EQ(static_cast<TestItem*>(unpacked)->value, 0x01020304);
    delete unpacked;

    EXPECT_EQ(CObject::fromBytes(bytesOf({1, 2, 3}), true), nullptr);
    EXPECT_EQ(CObject::fromBytes(QByteArray()), nullptr);
}
