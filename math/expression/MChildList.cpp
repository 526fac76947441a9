#include "math/expression/MChildList.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#include "foundation/CString.h"
#include "math/expression/MExpression.h"

MChildList::MChildList(MChildList const& other)
{
    if (other.m_nCount > 2)
        resize(other.m_nCount);
    std::memcpy(m_pStorage, other.m_pStorage, sizeof(MExpression*) * other.m_nCount);
    m_nCount = other.m_nCount;
}

MChildList::MChildList(MChildList&& other) noexcept
{
    m_nCount = other.m_nCount;
    m_nCapacity = other.m_nCapacity;
    if (other.usesInlineSlots()) {
        m_Inline[0] = other.m_Inline[0];
        m_Inline[1] = other.m_Inline[1];
    } else {
        m_pStorage = other.m_pStorage;
    }
    other.resetToInline();
}

MChildList& MChildList::operator=(MChildList const& other)
{
    if (this == &other)
        return *this;
    growTo(other.m_nCount);
    std::memcpy(m_pStorage, other.m_pStorage, sizeof(MExpression*) * other.m_nCount);
    m_nCount = other.m_nCount;
    return *this;
}

MChildList& MChildList::operator=(MChildList&& other) noexcept
{
    if (this == &other)
        return *this;
    if (!other.usesInlineSlots()) {
        if (!usesInlineSlots())
            std::free(m_pStorage);
        m_pStorage = other.m_pStorage;
        m_nCapacity = other.m_nCapacity;
        m_nCount = other.m_nCount;
    } else {
        // Two entries always fit, whatever storage this list has.
        m_pStorage[0] = other.m_Inline[0];
        m_pStorage[1] = other.m_Inline[1];
        m_nCount = other.m_nCount;
    }
    other.resetToInline();
    return *this;
}

MChildList::~MChildList()
{
    if (!usesInlineSlots())
        std::free(m_pStorage);
}

void MChildList::resetToInline()
{
    m_pStorage = m_Inline;
    m_Inline[0] = m_Inline[1] = nullptr;
    m_nCapacity = 2;
    m_nCount = 0;
}

void MChildList::resize(int newCapacity)
{
    if (newCapacity < m_nCount)
        newCapacity = m_nCount;
    if (newCapacity < 1)
        newCapacity = 1;
    size_t const bytes = sizeof(MExpression*) * static_cast<size_t>(newCapacity);
    MExpression** block;
    if (usesInlineSlots()) {
        block = static_cast<MExpression**>(std::malloc(bytes));
        if (!block)
            throw std::bad_alloc();
        std::memcpy(block, m_Inline, sizeof(MExpression*) * m_nCount);
    } else {
        block = static_cast<MExpression**>(std::realloc(m_pStorage, bytes));
        if (!block)
            throw std::bad_alloc();
    }
    m_pStorage = block;
    m_nCapacity = newCapacity;
}

void MChildList::grow(int n)
{
    if (n > 0)
        resize(m_nCapacity + n);
}

void MChildList::growTo(int n)
{
    if (m_nCapacity < n)
        resize(n);
}

void MChildList::append(MExpression* e)
{
    if (m_nCount == m_nCapacity)
        resize(m_nCapacity + 4);
    m_pStorage[m_nCount++] = e;
}

void MChildList::append(MChildList const& other)
{
    int const n = other.m_nCount;
    if (n == 0)
        return;
    growTo(m_nCount + n);
    // Appending a list to itself reads what it writes: copy the old part.
    std::memmove(m_pStorage + m_nCount, other.m_pStorage, sizeof(MExpression*) * n);
    m_nCount += n;
}

void MChildList::prepend(MExpression* e)
{
    if (m_nCount == m_nCapacity)
        resize(m_nCapacity + 4);
    std::memmove(m_pStorage + 1, m_pStorage, sizeof(MExpression*) * m_nCount);
    m_pStorage[0] = e;
    ++m_nCount;
}

void MChildList::promoteToHead(int i)
{
    if (i <= 0 || i >= m_nCount)
        return;
    MExpression* e = m_pStorage[i];
    std::memmove(m_pStorage + 1, m_pStorage, sizeof(MExpression*) * i);
    m_pStorage[0] = e;
}

void MChildList::demoteToTail(int i)
{
    if (i < 0 || i >= m_nCount - 1)
        return;
    MExpression* e = m_pStorage[i];
    std::memmove(m_pStorage + i, m_pStorage + i + 1, sizeof(MExpression*) * (m_nCount - i - 1));
    m_pStorage[m_nCount - 1] = e;
}

MExpression* MChildList::replace(int i, MExpression* e)
{
    if (i < 0 || i >= m_nCount)
        return nullptr;
    MExpression* old = m_pStorage[i];
    m_pStorage[i] = e;
    return old;
}

void MChildList::closeGap(int i)
{
    std::memmove(m_pStorage + i, m_pStorage + i + 1, sizeof(MExpression*) * (m_nCount - i - 1));
    --m_nCount;
}

void MChildList::emptyList()
{
    m_nCount = 0;
}

void MChildList::deleteAll()
{
    while (m_nCount > 0) {
        MExpression* e = m_pStorage[m_nCount - 1];
        m_pStorage[m_nCount - 1] = nullptr;
        --m_nCount;
        delete e;
    }
}

void MChildList::deleteAt(int i)
{
    if (i < 0 || i >= m_nCount)
        return;
    MExpression* e = m_pStorage[i];
    closeGap(i);
    delete e;
}

void MChildList::deleteAt(MExpression* e)
{
    for (int i = 0; i < m_nCount; ++i) {
        if (m_pStorage[i] == e) {
            closeGap(i);
            delete e;
            return;
        }
    }
}

bool MChildList::remove(int i)
{
    if (i < 0 || i >= m_nCount)
        return false;
    closeGap(i);
    return true;
}

bool MChildList::remove(MExpression* e)
{
    for (int i = 0; i < m_nCount; ++i) {
        if (m_pStorage[i] == e) {
            closeGap(i);
            return true;
        }
    }
    return false;
}

void MChildList::makeChildNull(int i)
{
    if (i >= 0 && i < m_nCount)
        m_pStorage[i] = nullptr;
}

int MChildList::removeAllNullChildren()
{
    int const before = m_nCount;
    int kept = 0;
    for (int i = 0; i < m_nCount; ++i) {
        if (m_pStorage[i])
            m_pStorage[kept++] = m_pStorage[i];
    }
    m_nCount = kept;
    return before;
}

int MChildList::countType(int type) const
{
    int n = 0;
    for (int i = 0; i < m_nCount; ++i) {
        if (m_pStorage[i] && m_pStorage[i]->getType() == type)
            ++n;
    }
    return n;
}

void MChildList::replaceWithChildren(int i)
{
    if (i < 0 || i >= m_nCount)
        return;
    MExpression* c = m_pStorage[i];
    if (!c)
        return;
    MChildList& inner = c->m_Children;
    int const n = inner.count();
    if (n == 0) {
        remove(c);
        return;
    }
    int const newCount = m_nCount + n - 1;
    growTo(newCount);
    if (n > 1) {
        for (int k = m_nCount - 1; k > i; --k)
            m_pStorage[k + n - 1] = m_pStorage[k];
    }
    for (int k = 0; k < n; ++k)
        m_pStorage[i + k] = inner[k];
    m_nCount = newCount;
}

bool MChildList::deleteUnitChildren()
{
    if (m_nCount == 0)
        return false;
    bool any = false;
    for (int i = 0; i < m_nCount; ++i) {
        MExpression* c = m_pStorage[i];
        if (!c)
            continue;
        bool unit = c->isValueUnsimplified(1);
        if (!unit && c->getType() == MExpression::TypePower && c->numChildren() >= 2) {
            MExpression const* base = c->m_Children[0];
            MExpression const* exponent = c->m_Children[1];
            unit = exponent && exponent->isValueUnsimplified(0) && base
                   && !base->isValueUnsimplified(0);
        }
        if (unit) {
            delete c;
            m_pStorage[i] = nullptr;
            any = true;
        }
    }
    if (any)
        removeAllNullChildren();
    return any;
}

bool MChildList::deleteExponentsOfOne()
{
    bool any = false;
    for (int i = 0; i < m_nCount; ++i) {
        MExpression* c = m_pStorage[i];
        if (c && c->getType() == MExpression::TypePower && c->numChildren() >= 2
            && c->m_Children[1] && c->m_Children[1]->isValueUnsimplified(1)) {
            c->becomeChild(0);
            any = true;
        }
    }
    return any;
}

MExpression* MChildList::constructProduct()
{
    if (m_nCount == 1)
        return m_pStorage[0];
    if (m_nCount == 0)
        return new MExpression(1L);
    auto* product = new MExpression();
    product->m_nType = MExpression::TypeProduct;
    product->resetStatuses();
    product->m_Children.growTo(m_nCount);
    product->m_Children.append(*this);
    return product;
}

bool MChildList::changeSign()
{
    for (int i = 0; i < m_nCount; ++i) {
        MExpression* c = m_pStorage[i];
        if (c && c->getType() == MExpression::TypeTerm)
            return c->m_Term.changeSign();
    }
    prepend(new MExpression(-1L));
    return true;
}

CString MChildList::print() const
{
    CString out;
    out.Format("ChildList: %i / %i allocated", m_nCount, m_nCapacity);
    out += usesInlineSlots() ? " (Init)" : " (Ext)";
    out += ":\n";
    for (int i = 0; i < m_nCount; ++i) {
        CString line;
        MExpression const* c = m_pStorage[i];
        line.Format("   (0x%llx) = %s\n", static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(c)),
                    c ? c->print().data() : "(null)");
        out += line;
    }
    return out;
}
