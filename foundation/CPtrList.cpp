#include "foundation/CPtrList.h"

#include <QString>
#include <cstdint>

// ---------------------------------------------------------------------------
// CPtrList

CPtrList::~CPtrList()
{
    RemoveAll();
}

void CPtrList::Serialize(CArchive&) {}

void CPtrList::RemoveAll()
{
    for (Node* node = m_head; node;) {
        Node* next = node->next;
        delete node;
        node = next;
    }
    m_head = nullptr;
    m_tail = nullptr;
    m_count = 0;
}

void* CPtrList::AddHead(void* item)
{
    Node* node = new Node{item, m_head, nullptr};
    if (m_head)
        m_head->prev = node;
    else
        m_tail = node;
    m_head = node;
    ++m_count;
    return node;
}

void* CPtrList::AddTail(void* item)
{
    Node* node = new Node{item, nullptr, m_tail};
    if (m_tail)
        m_tail->next = node;
    else
        m_head = node;
    m_tail = node;
    ++m_count;
    return node;
}

// The walks below take exactly the other list's original count of steps, so
// adding a list to itself doubles it instead of running forever.
void CPtrList::AddHead(CPtrList* other)
{
    if (!other)
        return;
    Node* node = other->m_tail;
    for (int n = other->m_count; n > 0 && node; --n) {
        Node* prev = node->prev;
        AddHead(node->item);
        node = prev;
    }
}

void CPtrList::AddTail(CPtrList* other)
{
    AddTailConst(other);
}

void CPtrList::AddTailConst(CPtrList const* other)
{
    if (!other)
        return;
    Node* node = other->m_head;
    for (int n = other->m_count; n > 0 && node; --n) {
        Node* next = node->next;
        AddTail(node->item);
        node = next;
    }
}

void* CPtrList::InsertBefore(void* pos, void* item)
{
    Node* at = static_cast<Node*>(pos);
    if (!at)
        return AddHead(item);
    Node* node = new Node{item, at, at->prev};
    if (at->prev)
        at->prev->next = node;
    else
        m_head = node;
    at->prev = node;
    ++m_count;
    return node;
}

void* CPtrList::InsertAfter(void* pos, void* item)
{
    Node* at = static_cast<Node*>(pos);
    if (!at)
        return AddTail(item);
    Node* node = new Node{item, at->next, at};
    if (at->next)
        at->next->prev = node;
    else
        m_tail = node;
    at->next = node;
    ++m_count;
    return node;
}

void CPtrList::unlink(Node* node)
{
    if (node->prev)
        node->prev->next = node->next;
    else
        m_head = node->next;
    if (node->next)
        node->next->prev = node->prev;
    else
        m_tail = node->prev;
    delete node;
    --m_count;
}

void* CPtrList::RemoveHead()
{
    if (!m_head)
        return nullptr;
    void* item = m_head->item;
    unlink(m_head);
    return item;
}

void* CPtrList::RemoveTail()
{
    if (!m_tail)
        return nullptr;
    void* item = m_tail->item;
    unlink(m_tail);
    return item;
}

void CPtrList::RemoveAt(void* pos)
{
    if (pos)
        unlink(static_cast<Node*>(pos));
}

void*& CPtrList::GetHead()
{
    return m_head->item;
}

void* CPtrList::GetHead() const
{
    return m_head->item;
}

void*& CPtrList::GetTail()
{
    return m_tail->item;
}

void* CPtrList::GetTail() const
{
    return m_tail->item;
}

void*& CPtrList::GetNext(void*& pos)
{
    Node* node = static_cast<Node*>(pos);
    pos = node->next;
    return node->item;
}

void* CPtrList::GetNext(void*& pos) const
{
    Node* node = static_cast<Node*>(pos);
    pos = node->next;
    return node->item;
}

void*& CPtrList::GetPrev(void*& pos)
{
    Node* node = static_cast<Node*>(pos);
    pos = node->prev;
    return node->item;
}

void* CPtrList::GetPrev(void*& pos) const
{
    Node* node = static_cast<Node*>(pos);
    pos = node->prev;
    return node->item;
}

void*& CPtrList::GetAt(void* pos)
{
    return static_cast<Node*>(pos)->item;
}

void* CPtrList::GetAt(void* pos) const
{
    return static_cast<Node*>(pos)->item;
}

void CPtrList::SetAt(void* pos, void* item)
{
    static_cast<Node*>(pos)->item = item;
}

void* CPtrList::FindIndex(int index) const
{
    if (index < 0 || index >= m_count)
        return nullptr;
    // Walk from whichever end is nearer.
    Node* node;
    if (index <= m_count / 2) {
        node = m_head;
        for (int i = 0; i < index; ++i)
            node = node->next;
    } else {
        node = m_tail;
        for (int i = m_count - 1; i > index; --i)
            node = node->prev;
    }
    return node;
}

void* CPtrList::Find(void* item, void* after) const
{
    Node* node = after ? static_cast<Node*>(after)->next : m_head;
    for (; node; node = node->next)
        if (node->item == item)
            return node;
    return nullptr;
}

CString CPtrList::print() const
{
    CString result;
    for (Node* node = m_head; node; node = node->next) {
        CString item;
        item.Format("%zu", size_t(reinterpret_cast<std::uintptr_t>(node->item)));
        if (node != m_head)
            result += ",  ";
        result += item;
    }
    return result;
}

// ---------------------------------------------------------------------------
// CStringArray

CStringArray::CStringArray(QList<QString> const& strings)
{
    m_strings.reserve(strings.size());
    for (QString const& s : strings)
        m_strings.append(CString(s));
}

CStringArray::~CStringArray() = default;

void CStringArray::Serialize(CArchive&) {}

int CStringArray::Add(CString const& s)
{
    int const index = GetSize();
    m_strings.append(s);
    return index;
}

int CStringArray::Append(CStringArray const& other)
{
    int const first = GetSize();
    if (&other == this) {
        QList<CString> const copy = other.m_strings;
        m_strings.append(copy);
    } else {
        m_strings.append(other.m_strings);
    }
    return first;
}

CString& CStringArray::operator[](int i)
{
    return m_strings[i];
}

CString const& CStringArray::operator[](int i) const
{
    return m_strings[i];
}

void CStringArray::SetAt(int i, char const* text)
{
    m_strings[i] = CString(text);
}

void CStringArray::RemoveAt(int i)
{
    m_strings.removeAt(i);
}

void CStringArray::removeDuplicates(bool caseSensitive)
{
    // Indexes only: removing may detach the list and move its strings.
    for (int i = 0; i < GetSize(); ++i) {
        for (int j = i + 1; j < GetSize();) {
            CString const& kept = m_strings.at(i);
            CString const& other = m_strings.at(j);
            bool const same = caseSensitive ? kept == other : kept.CompareNoCase(other) == 0;
            if (same)
                m_strings.removeAt(j);
            else
                ++j;
        }
    }
}

QList<QString> CStringArray::toUnicode(char const* codecName) const
{
    QList<QString> result;
    result.reserve(m_strings.size());
    for (CString const& s : m_strings)
        result.append(s.toUnicode(codecName));
    return result;
}

CStringArray::operator QList<QString>() const
{
    return toUnicode("UTF-8");
}
