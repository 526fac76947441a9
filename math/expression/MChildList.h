// MChildList: the ordered child pointers of an expression node. Room for two
// children lives inside the list, so quotients, powers and one-argument
// functions need no allocation; longer lists move to a heap block.
//
// The list never owns what it points to: copying, assigning, emptying and
// destroying it leave the children alone. Only the operations whose names say
// "delete" destroy children.
#pragma once

class CString;
class MExpression;

class MChildList
{
public:
    MChildList() = default;
    MChildList(MChildList const& other);
    MChildList(MChildList&& other) noexcept;
    MChildList& operator=(MChildList const& other);
    MChildList& operator=(MChildList&& other) noexcept;
    ~MChildList();

    int count() const { return m_nCount; }
    int capacity() const { return m_nCapacity; }
    bool usesInlineSlots() const { return m_pStorage == m_Inline; }
    // The pointer at i; the caller keeps 0 <= i < count().
    MExpression* operator[](int i) const { return m_pStorage[i]; }
    MExpression* at(int i) const { return (i >= 0 && i < m_nCount) ? m_pStorage[i] : nullptr; }

    // Storage
    void grow(int n);
    void growTo(int n);

    // Adding and moving
    void append(MExpression* e);
    void append(MChildList const& other);
    void prepend(MExpression* e);
    void promoteToHead(int i);
    void demoteToTail(int i);
    // The previous child at i (not deleted), or null out of range.
    MExpression* replace(int i, MExpression* e);

    // Removing
    void emptyList();
    void deleteAll();
    void deleteAt(int i);
    void deleteAt(MExpression* e);
    bool remove(int i);
    bool remove(MExpression* e);
    void makeChildNull(int i);
    // Returns the count before the null slots were removed.
    int removeAllNullChildren();

    // Queries and rewrites on factor lists
    int countType(int type) const;
    void replaceWithChildren(int i);
    bool deleteUnitChildren();
    bool deleteExponentsOfOne();
    MExpression* constructProduct();
    bool changeSign();
    CString print() const;

private:
    void resize(int newCapacity);
    void closeGap(int i);
    void resetToInline();

    int m_nCapacity = 2;
    int m_nCount = 0;
    MExpression** m_pStorage = m_Inline;
    MExpression* m_Inline[2] = {nullptr, nullptr};
};
