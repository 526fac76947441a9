// CPtrList: doubly linked list of untyped pointers walked by positions.
// CStringArray: array of CString. Neither deletes what its items point to.
#pragma once

#include <QList>

#include "foundation/CObject.h"
#include "foundation/CString.h"

class QString;

class CPtrList : public CObject
{
public:
    struct Node
    {
        void* item;
        Node* next;
        Node* prev;
    };

    CPtrList() = default;
    CPtrList(CPtrList const&) = delete;
    CPtrList& operator=(CPtrList const&) = delete;
    ~CPtrList() override;
    void Serialize(CArchive& ar) override;

    void RemoveAll();
    void* AddHead(void* item);
    void* AddTail(void* item);
    void AddHead(CPtrList* other);
    void AddTail(CPtrList* other);
    void AddTailConst(CPtrList const* other);
    void* InsertBefore(void* pos, void* item);
    void* InsertAfter(void* pos, void* item);
    void* RemoveHead();
    void* RemoveTail();
    void RemoveAt(void* pos);
    void*& GetHead();
    void* GetHead() const;
    void*& GetTail();
    void* GetTail() const;
    void*& GetNext(void*& pos);
    void* GetNext(void*& pos) const;
    void*& GetPrev(void*& pos);
    void* GetPrev(void*& pos) const;
    void*& GetAt(void* pos);
    void* GetAt(void* pos) const;
    void SetAt(void* pos, void* item);
    void* FindIndex(int index) const;
    void* Find(void* item, void* after = nullptr) const;
    CString print() const;

    int GetCount() const { return m_count; }
    bool IsEmpty() const { return m_count == 0; }
    void* GetHeadPosition() const { return m_head; }
    void* GetTailPosition() const { return m_tail; }

    // Read directly by callers, as the head and tail positions and the count.
    Node* m_head = nullptr;
    Node* m_tail = nullptr;
    int m_count = 0;

private:
    void unlink(Node* node);
};

class CStringArray : public CObject
{
public:
    CStringArray() = default;
    CStringArray(QList<QString> const& strings);
    ~CStringArray() override;
    void Serialize(CArchive& ar) override;

    int Add(CString const& s);
    int Append(CStringArray const& other);
    CString& operator[](int i);
    CString const& operator[](int i) const;
    void SetAt(int i, char const* text);
    void RemoveAt(int i);
    void removeDuplicates(bool caseSensitive);
    QList<QString> toUnicode(char const* codecName = nullptr) const;
    operator QList<QString>() const;
    int GetSize() const { return int(m_strings.size()); }

    // Read directly by callers for the number of strings; may be cleared.
    QList<CString> m_strings;
};
