// MWalkStack: the work stack of a tree walk. The first entries live inside
// the object, so walking a small tree costs no allocation; a deep tree moves
// the stack to the heap. Entries are plain data (pointers, small frames).
#pragma once

#include <cstring>
#include <initializer_list>
#include <new>
#include <type_traits>

template <class T, int N = 32>
class MWalkStack
{
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

public:
    MWalkStack() = default;
    MWalkStack(std::initializer_list<T> items)
    {
        for (T const& v : items)
            push_back(v);
    }
    MWalkStack(MWalkStack const&) = delete;
    MWalkStack& operator=(MWalkStack const&) = delete;
    ~MWalkStack()
    {
        if (m_pData != m_Inline)
            ::operator delete(m_pData);
    }

    bool empty() const { return m_nSize == 0; }
    int size() const { return m_nSize; }
    T* data() { return m_pData; }
    T& back() { return m_pData[m_nSize - 1]; }
    void pop_back() { --m_nSize; }
    // Only shrinks.
    void resize(int n) { m_nSize = n; }
    void push_back(T const& v)
    {
        if (m_nSize == m_nCapacity)
            grow();
        m_pData[m_nSize++] = v;
    }
    template <class... Args>
    void emplace_back(Args&&... args)
    {
        push_back(T{static_cast<Args&&>(args)...});
    }

private:
    void grow()
    {
        int const capacity = 2 * m_nCapacity;
        auto* data = static_cast<T*>(::operator new(sizeof(T) * static_cast<std::size_t>(capacity)));
        std::memcpy(static_cast<void*>(data), m_pData, sizeof(T) * static_cast<std::size_t>(m_nSize));
        if (m_pData != m_Inline)
            ::operator delete(m_pData);
        m_pData = data;
        m_nCapacity = capacity;
    }

    T m_Inline[N];
    T* m_pData = m_Inline;
    int m_nSize = 0;
    int m_nCapacity = N;
};
