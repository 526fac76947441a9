#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <vector>

#include "foundation/CPtrList.h"

namespace {

int a = 1, b = 2, c = 3, d = 4;

std::vector<void*> forward(CPtrList const& list)
{
    std::vector<void*> items;
    for (void* pos = list.GetHeadPosition(); pos;)
        items.push_back(list.GetNext(pos));
    return items;
}

std::vector<void*> backward(CPtrList const& list)
{
    std::vector<void*> items;
    for (void* pos = list.GetTailPosition(); pos;)
        items.push_back(list.GetPrev(pos));
    return items;
}

// Both walks agree and the count matches: the links are consistent.
void expectItems(CPtrList const& list, std::vector<void*> const& expected)
{
    EXPECT_EQ(forward(list), expected);
    std::vector<void*> const reversed(expected.rbegin(), expected.rend());
    EXPECT_EQ(backward(list), reversed);
    EXPECT_EQ(list.GetCount(), int(expected.size()));
    EXPECT_EQ(list.IsEmpty(), expected.empty());
}

std::vector<std::string> texts(CStringArray const& array)
{
    std::vector<std::string> out;
    for (CString const& s : array.m_strings)
        out.emplace_back(s.data());
    return out;
}

} // namespace

TEST(CPtrList, AddAndRemoveAtBothEnds)
{
    CPtrList list;
    EXPECT_EQ(list.RemoveHead(), nullptr);
    EXPECT_EQ(list.RemoveTail(), nullptr);
    EXPECT_EQ(list.GetCount(), 0);

    list.AddTail(&b);
    list.AddHead(&a);
    list.AddTail(&c);
    expectItems(list, {&a, &b, &c});
    EXPECT_EQ(list.GetHead(), &a);
    EXPECT_EQ(list.GetTail(), &c);
    list.GetHead() = &d; // by reference
    EXPECT_EQ(list.RemoveHead(), &d);
    EXPECT_EQ(list.RemoveTail(), &c);
    expectItems(list, {&b});
    EXPECT_EQ(list.RemoveTail(), &b);
    expectItems(list, {});
    EXPECT_EQ(list.m_head, nullptr);
    EXPECT_EQ(list.m_tail, nullptr);
}

TEST(CPtrList, PositionsAndFindIndex)
{
    CPtrList list;
    void* pa = list.AddTail(&a);
    list.AddTail(&b);
    void* pc = list.AddTail(&c);
    EXPECT_EQ(list.FindIndex(0), pa);
    EXPECT_EQ(list.FindIndex(2), pc);
    EXPECT_EQ(list.FindIndex(3), nullptr);
    EXPECT_EQ(list.FindIndex(-1), nullptr);
    EXPECT_EQ(list.GetAt(list.FindIndex(1)), &b);

    void* pos = pc;
    EXPECT_EQ(list.GetNext(pos), &c);
    EXPECT_EQ(pos, nullptr);
    pos = pa;
    EXPECT_EQ(list.GetPrev(pos), &a);
    EXPECT_EQ(pos, nullptr);

    // Every index of a longer list, from either half.
    CPtrList longer;
    std::vector<void*> positions;
    for (int i = 0; i < 7; ++i)
        positions.push_back(longer.AddTail(&positions));
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(longer.FindIndex(i), positions[size_t(i)]) << i;
}

TEST(CPtrList, InsertBeforeAndAfter)
{
    CPtrList list;
    void* pb = list.AddTail(&b);
    void* pa = list.InsertBefore(pb, &a);
    EXPECT_EQ(list.GetHeadPosition(), pa);
    void* pd = list.InsertAfter(pb, &d);
    EXPECT_EQ(list.GetTailPosition(), pd);
    list.InsertAfter(pb, &c);
    expectItems(list, {&a, &b, &c, &d});
    list.InsertBefore(pb, &d);
    expectItems(list, {&a, &d, &b, &c, &d});
}

TEST(CPtrList, RemoveAtKeepsOtherPositionsValid)
{
    CPtrList list;
    void* pa = list.AddTail(&a);
    void* pb = list.AddTail(&b);
    void* pc = list.AddTail(&c);
    list.RemoveAt(pb);
    expectItems(list, {&a, &c});
    EXPECT_EQ(list.GetAt(pa), &a);
    EXPECT_EQ(list.GetAt(pc), &c);
    list.RemoveAt(pa);
    list.RemoveAt(pc);
    expectItems(list, {});
    list.SetAt(list.AddTail(&a), &b);
    expectItems(list, {&b});
}

TEST(CPtrList, FindStartsAfterTheGivenPosition)
{
    CPtrList list;
    list.AddTail(&a);
    void* first = list.AddTail(&b);
    void* second = list.AddTail(&b);
    EXPECT_EQ(list.Find(&b), first);
    EXPECT_EQ(list.Find(&b, first), second);
    EXPECT_EQ(list.Find(&b, second), nullptr);
    EXPECT_EQ(list.Find(&c), nullptr);
}

TEST(CPtrList, AddListsAtHeadAndTail)
{
    CPtrList xy, z;
    xy.AddTail(&a);
    xy.AddTail(&b);
    z.AddTail(&c);
    z.AddHead(&xy);
    expectItems(z, {&a, &b, &c});
    z.AddTail(&xy);
    expectItems(z, {&a, &b, &c, &a, &b});
    CPtrList empty;
    z.AddHead(&empty);
    z.AddTailConst(&empty);
    EXPECT_EQ(z.GetCount(), 5);
    expectItems(xy, {&a, &b}); // source unchanged

    // A list added to itself doubles once.
    xy.AddTail(&xy);
    expectItems(xy, {&a, &b, &a, &b});
    xy.RemoveAll();
    xy.AddTail(&c);
    xy.AddHead(&xy);
    expectItems(xy, {&c, &c});
}

TEST(CPtrList, RemoveAllLeavesItemsAlive)
{
    auto* item = new std::vector<int>{1, 2, 3};
    {
        CPtrList list;
        list.AddTail(item);
        list.AddTail(item);
        list.RemoveAll();
        expectItems(list, {});
        list.AddTail(item);
    } // destructor frees the node only
    EXPECT_EQ(item->size(), 3u);
    delete item;
}

TEST(CPtrList, Print)
{
    CPtrList list;
    EXPECT_EQ(list.print(), "");
    list.AddTail(static_cast<void*>(nullptr));
    list.AddTail(static_cast<void*>(nullptr));
    EXPECT_EQ(list.print(), "0,  0");
    list.AddTail(reinterpret_cast<void*>(uintptr_t(4096)));
    EXPECT_EQ(list.print(), "0,  0,  4096");
}

TEST(CStringArray, AddAppendAndAccess)
{
    CStringArray array;
    EXPECT_EQ(array.Add("x"), 0);
    EXPECT_EQ(array.Add("y"), 1);
    CStringArray more;
    more.Add("1");
    more.Add("2");
    more.Add("3");
    EXPECT_EQ(array.Append(more), 2);
    EXPECT_EQ(texts(array), (std::vector<std::string>{"x", "y", "1", "2", "3"}));
    array[0] += "!";
    array.SetAt(1, "why");
    array.RemoveAt(2);
    EXPECT_EQ(texts(array), (std::vector<std::string>{"x!", "why", "2", "3"}));
    EXPECT_EQ(array.Append(array), 4);
    EXPECT_EQ(array.GetSize(), 8);
    CStringArray const& constant = array;
    EXPECT_EQ(constant[7], "3");
}

TEST(CStringArray, RemoveDuplicates)
{
    CStringArray array;
    for (char const* s : {"Ab", "ab", "c", "AB"})
        array.Add(s);
    array.removeDuplicates(true);
    EXPECT_EQ(texts(array), (std::vector<std::string>{"Ab", "ab", "c", "AB"}));
    CStringArray shared = array;           // QList shares until written
    array.removeDuplicates(false);
    EXPECT_EQ(texts(array), (std::vector<std::string>{"Ab", "c"}));
    EXPECT_EQ(texts(shared).size(), 4u);

    CStringArray repeats;
    for (char const* s : {"a", "b", "a", "a", "b", "c"})
        repeats.Add(s);
    repeats.removeDuplicates(true);
    EXPECT_EQ(texts(repeats), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(CStringArray, UnicodeConversions)
{
    QList<QString> const words{QStringLiteral(u"café"), QString(), QStringLiteral("x")};
    CStringArray const array(words);
    EXPECT_EQ(texts(array), (std::vector<std::string>{"caf\xC3\xA9", "", "x"}));
    EXPECT_EQ(QList<QString>(array), (QList<QString>{QStringLiteral(u"café"), QString(), "x"}));
    QList<QString> const latin = array.toUnicode("Windows-1252");
    EXPECT_EQ(latin.at(0), QString::fromUtf8("caf\xC3\x83\xC2\xA9"));
}
