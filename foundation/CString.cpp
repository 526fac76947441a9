#include "foundation/CString.h"

#include <QByteArrayView>
#include <QDebug>
#include <QHashFunctions>
#include <QString>
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "services/Portability.h"

// Shared by every empty string; lives in read-only storage, so a stray write
// faults at once instead of corrupting all empty strings.
char const g_pEmpty_string[1] = {0};

namespace {

char* emptyBuffer()
{
    return const_cast<char*>(g_pEmpty_string);
}

// Sizes are 32-bit; anything larger cannot be represented.
int checkedSize(long long n)
{
    if (n < 0 || n > INT_MAX)
        throw std::bad_alloc();
    return int(n);
}

char* allocate(int n)
{
    char* p = static_cast<char*>(std::malloc(size_t(n)));
    if (!p)
        throw std::bad_alloc();
    return p;
}

int cStringLength(char const* s)
{
    return checkedSize((long long)std::strlen(s));
}

int lengthOf(char const* s)
{
    return s ? cStringLength(s) : 0;
}

unsigned char foldByte(char c)
{
    return static_cast<unsigned char>(toLowercase(c));
}

bool bytesEqual(char const* a, char const* b, int n, bool noCase)
{
    if (!noCase)
        return std::memcmp(a, b, size_t(n)) == 0;
    for (int i = 0; i < n; ++i)
        if (foldByte(a[i]) != foldByte(b[i]))
            return false;
    return true;
}

// First index in start..length - n at which the n bytes of s match, or -1.
int findBytes(char const* text, int length, char const* s, int n, int start, bool noCase)
{
    if (start < 0 || start > length)
        return -1;
    if (n == 0)
        return start;
    if ((long long)start + n > length)
        return -1;
    for (int i = start; i <= length - n; ++i)
        if (bytesEqual(text + i, s, n, noCase))
            return i;
    return -1;
}

bool inSet(char c, char const* set, int setLength)
{
    return std::memchr(set, static_cast<unsigned char>(c), size_t(setLength)) != nullptr;
}

} // namespace

// ---------------------------------------------------------------------------
// ASCII helpers

bool isLowercase(char c)
{
    return c >= 'a' && c <= 'z';
}

bool isUppercase(char c)
{
    return c >= 'A' && c <= 'Z';
}

char toUppercase(char c)
{
    return isLowercase(c) ? char(c - 'a' + 'A') : c;
}

char toLowercase(char c)
{
    return isUppercase(c) ? char(c - 'A' + 'a') : c;
}

// ---------------------------------------------------------------------------
// Construction and assignment

CString::CString() : m_data(emptyBuffer()) {}

CString::CString(char c) : m_data(emptyBuffer())
{
    if (c == 0)
        return;
    m_data = allocate(2);
    m_capacity = 2;
    m_data[0] = c;
    m_data[1] = 0;
    m_length = 1;
}

CString::CString(char const* s) : m_data(emptyBuffer())
{
    if (!s || !*s)
        return;
    int const n = cStringLength(s);
    m_data = allocate(n + 1);
    m_capacity = n + 1;
    strcpy_s(m_data, m_capacity, s);
    m_length = n;
}

CString::CString(char const* s, int n) : m_data(emptyBuffer())
{
    if (!s || n <= 0 || !*s)
        return;
    // Never read past n bytes: s need not be terminated within them.
    int const copied = int(strnlen(s, size_t(n)));
    m_capacity = n < INT_MAX ? n + 1 : copied + 1;
    m_data = allocate(m_capacity);
    std::memcpy(m_data, s, size_t(copied));
    m_data[copied] = 0;
    m_length = copied;
}

CString::CString(QString const& s) : m_data(emptyBuffer())
{
    QByteArray const utf8 = s.toUtf8();
    int const n = int(strnlen(utf8.constData(), size_t(utf8.size())));
    if (n == 0)
        return;
    m_data = allocate(n + 1);
    m_capacity = n + 1;
    std::memcpy(m_data, utf8.constData(), size_t(n));
    m_data[n] = 0;
    m_length = n;
}

CString::CString(CString const& other)
{
    m_capacity = other.m_length + 1;
    m_data = allocate(m_capacity);
    std::memcpy(m_data, other.m_data, size_t(other.m_length));
    m_data[other.m_length] = 0;
    m_length = other.m_length;
}

CString::CString(CString&& other) noexcept
    : m_capacity(other.m_capacity), m_length(other.m_length), m_locked(other.m_locked),
      m_data(other.m_data)
{
    other.m_data = emptyBuffer();
    other.m_capacity = 0;
    other.m_length = 0;
    other.m_locked = false;
}

CString::~CString()
{
    freeMemory();
}

void CString::unlockForAssignment()
{
    if (!m_locked)
        return;
    m_locked = false;
    m_length = int(std::strlen(m_data));
}

CString& CString::operator=(CString const& other)
{
    if (this == &other || (m_capacity == 0 && other.m_capacity == 0))
        return *this;
    unlockForAssignment();
    setText(other.m_data, other.m_length);
    return *this;
}

CString& CString::operator=(CString&& other) noexcept
{
    if (this == &other || (m_capacity == 0 && other.m_capacity == 0))
        return *this;
    unlockForAssignment();
    if (m_capacity < other.m_capacity) {
        if (m_capacity > 0)
            std::free(m_data);
        m_data = other.m_data;
        m_capacity = other.m_capacity;
        m_length = other.m_length;
        other.m_data = emptyBuffer();
        other.m_capacity = 0;
        other.m_length = 0;
        other.m_locked = false;
    } else {
        // Our buffer is at least as large as the source's: no growth, so no
        // allocation can throw here.
        std::memcpy(m_data, other.m_data, size_t(other.m_length));
        m_data[other.m_length] = 0;
        m_length = other.m_length;
    }
    return *this;
}

// Replaces the text by the n bytes at s (which may lie in our own buffer).
void CString::setText(char const* s, int n)
{
    if (m_capacity < n + 1) {
        if (s >= m_data && s <= m_data + m_length && m_capacity > 0) {
            CString const copy(s, n);
            setText(copy.m_data, copy.m_length);
            return;
        }
        growTo(n + 1);
    }
    std::memmove(m_data, s, size_t(n));
    m_data[n] = 0;
    m_length = n;
}

// Appends the n bytes at s (which may lie in our own buffer).
void CString::appendBytes(char const* s, int n)
{
    if (n <= 0)
        return;
    int const newLength = checkedSize((long long)m_length + n);
    if (m_capacity < newLength + 1) {
        if (m_capacity > 0 && s >= m_data && s < m_data + m_capacity) {
            ptrdiff_t const offset = s - m_data;
            growTo(newLength + 1);
            s = m_data + offset;
        } else {
            growTo(newLength + 1);
        }
    }
    std::memmove(m_data + m_length, s, size_t(n));
    m_length = newLength;
    m_data[m_length] = 0;
}

// ---------------------------------------------------------------------------
// Storage and buffer access

void CString::growTo(int n)
{
    if (m_capacity >= n)
        return;
    if (m_capacity == 0) {
        m_data = allocate(n);
        m_data[0] = 0;
    } else {
        char* p = static_cast<char*>(std::realloc(m_data, size_t(n)));
        if (!p)
            throw std::bad_alloc();
        m_data = p;
    }
    m_capacity = n;
}

void CString::freeMemory()
{
    if (m_capacity > 0)
        std::free(m_data);
    m_data = nullptr;
    m_capacity = 0;
    m_length = 0;
}

char* CString::GetBuffer(int n)
{
    if (m_locked)
        return nullptr;
    if (m_capacity == 0 && n < 4)
        n = 4;
    if (n >= m_capacity)
        growTo(checkedSize((long long)n + 1));
    m_locked = true;
    return m_data;
}

void CString::ReleaseBuffer(int n)
{
    if (!m_locked)
        return;
    m_locked = false;
    if (n >= 0)
        m_data[n < m_capacity ? n : m_capacity - 1] = 0;
    m_length = int(std::strlen(m_data));
}

// ---------------------------------------------------------------------------
// Format

void CString::Format(char const* format, ...)
{
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void CString::FormatV(char const* format, va_list args)
{
    if (m_locked)
        return;
    int const length = _vscprintf(format, args);
    if (length < 0) {
        // An encoding error leaves no partial output behind.
        if (m_capacity > 0)
            m_data[0] = 0;
        m_length = 0;
        return;
    }
    // Format into a scratch buffer first: an argument may point into our own
    // text, which growing or overwriting the buffer would destroy.
    char small[256];
    char* scratch = length < int(sizeof small) ? small : allocate(length + 1);
    va_list copy;
    va_copy(copy, args);
    std::vsnprintf(scratch, size_t(length) + 1, format, copy);
    va_end(copy);
    if (m_capacity < length + 1) {
        try {
            growTo(length + 1);
        } catch (...) {
            if (scratch != small)
                std::free(scratch);
            throw;
        }
    }
    std::memcpy(m_data, scratch, size_t(length) + 1);
    m_length = length;
    if (scratch != small)
        std::free(scratch);
}

// ---------------------------------------------------------------------------
// Element access and comparison

char CString::operator[](int i) const
{
    if (i < 0 || i > m_length)
        return 0;
    return m_data[i];
}

void CString::SetAt(int i, char c)
{
    if (i < 0 || i >= m_length)
        return;
    m_data[i] = c;
    if (c == 0)
        m_length = i;
}

int CString::Compare(char const* s) const
{
    return std::strcmp(m_data, s);
}

int CString::CompareNoCase(char const* s) const
{
    if (m_data == s)
        return 0;
    if (!m_data)
        return 1;
    if (!s)
        return -1;
    for (int i = 0;; ++i) {
        int const a = foldByte(m_data[i]);
        int const b = foldByte(s[i]);
        if (a != b)
            return a - b;
        if (a == 0)
            return 0;
    }
}

bool operator==(CString const& a, CString const& b)
{
    return std::strcmp(a.data(), b.data()) == 0;
}

bool operator==(CString const& a, char const* b)
{
    return std::strcmp(a.data(), b) == 0;
}

bool operator==(char const* a, CString const& b)
{
    return std::strcmp(a, b.data()) == 0;
}

bool operator!=(CString const& a, CString const& b)
{
    return !(a == b);
}

bool operator!=(CString const& a, char const* b)
{
    return !(a == b);
}

bool operator!=(char const* a, CString const& b)
{
    return !(a == b);
}

size_t qHash(CString const& s, size_t seed)
{
    return qHash(QByteArrayView(s.data(), s.GetLength()), seed);
}

// ---------------------------------------------------------------------------
// Concatenation

CString& CString::operator+=(CString const& s)
{
    appendBytes(s.m_data, s.m_length);
    return *this;
}

CString& CString::operator+=(char const* s)
{
    if (s)
        appendBytes(s, cStringLength(s));
    return *this;
}

CString& CString::operator+=(char c)
{
    if (m_capacity < m_length + 2)
        growTo(checkedSize((long long)m_length + 2));
    m_data[m_length++] = c;
    m_data[m_length] = 0;
    return *this;
}

namespace {

template <class A, class B>
CString joined(A const& a, int na, B const& b, int nb)
{
    CString r;
    r.growTo(checkedSize((long long)na + nb + 1));
    r += a;
    r += b;
    return r;
}

} // namespace

CString operator+(CString const& a, CString const& b)
{
    return joined(a, a.GetLength(), b, b.GetLength());
}

CString operator+(CString const& a, char const* b)
{
    return joined(a, a.GetLength(), b, lengthOf(b));
}

CString operator+(char const* a, CString const& b)
{
    return joined(a, lengthOf(a), b, b.GetLength());
}

CString operator+(CString const& a, char b)
{
    return joined(a, a.GetLength(), b, 1);
}

CString operator+(char a, CString const& b)
{
    return joined(a, 1, b, b.GetLength());
}

// ---------------------------------------------------------------------------
// Substrings

CString CString::Mid(int first, int count) const
{
    if (first < 0)
        first = 0;
    if (count < 0)
        count = 0;
    if ((long long)first + count > m_length)
        count = m_length - first;
    if (first >= m_length || count <= 0)
        return CString();
    return CString(m_data + first, count);
}

CString CString::Mid(int first) const
{
    if (first < 0)
        first = 0;
    return Mid(first, m_length - first);
}

CString CString::Left(int n) const
{
    if (n <= 0)
        return CString();
    if (n < m_length)
        return CString(m_data, n);
    return *this;
}

CString CString::Right(int n) const
{
    if (n <= 0)
        return CString();
    if (n < m_length)
        return CString(m_data + m_length - n, n);
    return *this;
}

// ---------------------------------------------------------------------------
// Search

int CString::Find(char c, int start) const
{
    if (start < 0 || start >= m_length)
        return -1;
    void const* p = std::memchr(m_data + start, static_cast<unsigned char>(c),
                                size_t(m_length - start));
    return p ? int(static_cast<char const*>(p) - m_data) : -1;
}

int CString::FindNoCase(char c, int start) const
{
    if (start < 0 || start >= m_length)
        return -1;
    char const upper = toUppercase(c);
    char const lower = toLowercase(c);
    for (int i = start; i < m_length; ++i)
        if (m_data[i] == upper || m_data[i] == lower)
            return i;
    return -1;
}

int CString::Find(char const* s, int start) const
{
    if (!s)
        return -1;
    return findBytes(m_data, m_length, s, lengthOf(s), start, false);
}

int CString::FindNoCase(char const* s, int start) const
{
    if (!s)
        return -1;
    return findBytes(m_data, m_length, s, lengthOf(s), start, true);
}

int CString::FindOneOf(char const* set) const
{
    int const setLength = lengthOf(set);
    if (m_length == 0 || setLength == 0)
        return -1;
    for (int i = 0; i < m_length; ++i)
        if (inSet(m_data[i], set, setLength))
            return i;
    return -1;
}

int CString::ReverseFind(char c) const
{
    for (int i = m_length - 1; i >= 0; --i)
        if (m_data[i] == c)
            return i;
    return -1;
}

bool CString::BeginsWith(char const* s) const
{
    if (!s)
        return false;
    size_t const n = std::strlen(s);
    return n <= size_t(m_length) && std::memcmp(m_data, s, n) == 0;
}

bool CString::EndsWith(char const* s) const
{
    if (!s)
        return false;
    size_t const n = std::strlen(s);
    return n <= size_t(m_length) && std::memcmp(m_data + m_length - n, s, n) == 0;
}

CString CString::Tokenize(char const* delimiters, int& pos) const
{
    if (pos < 0 || pos > m_length) {
        pos = -1;
        return CString();
    }
    auto isDelimiter = [delimiters](char c) {
        return delimiters && std::strchr(delimiters, c) != nullptr;
    };
    while (pos < m_length && isDelimiter(m_data[pos]))
        ++pos;
    int const start = pos;
    while (pos < m_length && !isDelimiter(m_data[pos]))
        ++pos;
    CString token = pos > start ? CString(m_data + start, pos - start) : CString();
    pos = pos + 1 >= m_length ? -1 : pos + 1;
    return token;
}

// ---------------------------------------------------------------------------
// Editing in place

int CString::Insert(int i, char c)
{
    i = std::clamp(i, 0, m_length);
    if (c == 0) {
        if (m_capacity == 0)
            return i;
        m_data[i] = 0;
        m_length = i;
        return i;
    }
    if (m_capacity < m_length + 2)
        growTo(checkedSize((long long)m_length + 2));
    std::memmove(m_data + i + 1, m_data + i, size_t(m_length - i) + 1);
    m_data[i] = c;
    return ++m_length;
}

int CString::Insert(int i, char const* s)
{
    if (!s || !*s)
        return m_length;
    if (m_capacity > 0 && s >= m_data && s < m_data + m_capacity) {
        CString const copy(s);
        return Insert(i, copy.m_data);
    }
    int const n = cStringLength(s);
    i = std::clamp(i, 0, m_length);
    int const newLength = checkedSize((long long)m_length + n);
    if (m_capacity < newLength + 1)
        growTo(newLength + 1);
    std::memmove(m_data + i + n, m_data + i, size_t(m_length - i) + 1);
    std::memcpy(m_data + i, s, size_t(n));
    m_length = newLength;
    return m_length;
}

int CString::Delete(int i, int n)
{
    if (i < 0)
        i = 0;
    if (i < m_length && n > 0) {
        int const k = std::min(n, m_length - i);
        std::memmove(m_data + i, m_data + i + k, size_t(m_length - i - k) + 1);
        m_length -= k;
    }
    return m_length;
}

int CString::Remove(char c)
{
    int out = 0;
    for (int in = 0; in < m_length; ++in)
        if (m_data[in] != c)
            m_data[out++] = m_data[in];
    int const removed = m_length - out;
    if (removed > 0) {
        m_length = out;
        m_data[m_length] = 0;
    }
    return removed;
}

int CString::Replace(char oldChar, char newChar)
{
    if (m_length == 0)
        return 0;
    if (newChar == 0) {
        int const i = Find(oldChar);
        if (i < 0)
            return 0;
        m_data[i] = 0;
        m_length = i;
        return 1;
    }
    int count = 0;
    for (int i = 0; i < m_length; ++i)
        if (m_data[i] == oldChar) {
            m_data[i] = newChar;
            ++count;
        }
    return count;
}

int CString::ReplaceNoCase(char c, char newChar, bool keepCase)
{
    if (m_length == 0)
        return 0;
    if (newChar == 0) {
        int const i = FindNoCase(c);
        if (i < 0)
            return 0;
        m_data[i] = 0;
        m_length = i;
        return 1;
    }
    char const upper = toUppercase(c);
    char const lower = toLowercase(c);
    int count = 0;
    for (int i = 0; i < m_length; ++i) {
        char const b = m_data[i];
        if (b != upper && b != lower)
            continue;
        if (!keepCase)
            m_data[i] = newChar;
        else
            m_data[i] = isUppercase(b) ? toUppercase(newChar) : toLowercase(newChar);
        ++count;
    }
    return count;
}

int CString::Replace(char const* oldText, char const* newText)
{
    return replaceImpl(oldText, newText, false);
}

int CString::ReplaceNoCase(char const* oldText, char const* newText)
{
    return replaceImpl(oldText, newText, true);
}

int CString::replaceImpl(char const* oldText, char const* newText, bool noCase)
{
    if (!oldText || !*oldText)
        return 0;
    if (!newText)
        newText = "";
    // Arguments taken from our own text would move under us.
    auto isOwn = [this](char const* p) {
        return m_capacity > 0 && p >= m_data && p < m_data + m_capacity;
    };
    if (isOwn(oldText) || isOwn(newText)) {
        CString const oldCopy(oldText);
        CString const newCopy(newText);
        return replaceImpl(oldCopy.m_data, newCopy.m_data, noCase);
    }
    int const oldLength = cStringLength(oldText);
    int const newLength = cStringLength(newText);

    int count = 0;
    for (int i = findBytes(m_data, m_length, oldText, oldLength, 0, noCase); i >= 0;
         i = findBytes(m_data, m_length, oldText, oldLength, i + oldLength, noCase))
        ++count;
    if (count == 0)
        return 0;

    int const finalLength =
        checkedSize((long long)m_length + (long long)count * (newLength - oldLength));
    if (m_capacity <= finalLength)
        growTo(checkedSize((long long)finalLength + 1));

    int replaced = 0;
    for (int i = findBytes(m_data, m_length, oldText, oldLength, 0, noCase); i >= 0;
         i = findBytes(m_data, m_length, oldText, oldLength, i + newLength, noCase)) {
        if (newLength != oldLength) {
            int const tail = i + oldLength;
            std::memmove(m_data + i + newLength, m_data + tail, size_t(m_length - tail) + 1);
            m_length += newLength - oldLength;
        }
        std::memcpy(m_data + i, newText, size_t(newLength));
        ++replaced;
    }
    return replaced;
}

int CString::ShortenBy(int n)
{
    if (n <= 0 || m_capacity == 0)
        return 0;
    int const k = std::min(n, m_length);
    m_length -= k;
    m_data[m_length] = 0;
    return k;
}

CString& CString::MakeUpper()
{
    for (int i = 0; i < m_length; ++i)
        m_data[i] = toUppercase(m_data[i]);
    return *this;
}

CString& CString::MakeLower()
{
    for (int i = 0; i < m_length; ++i)
        m_data[i] = toLowercase(m_data[i]);
    return *this;
}

// ---------------------------------------------------------------------------
// Trimming

CString& CString::TrimLeft(char const* set)
{
    int const setLength = lengthOf(set);
    if (setLength == 0 || m_length == 0)
        return *this;
    int k = 0;
    while (k < m_length && inSet(m_data[k], set, setLength))
        ++k;
    if (k > 0)
        Delete(0, k);
    return *this;
}

CString& CString::TrimLeft(char c)
{
    if (c == 0)
        return *this;
    char const set[2] = {c, 0};
    return TrimLeft(set);
}

CString& CString::TrimRight(char const* set)
{
    int const setLength = lengthOf(set);
    if (setLength == 0)
        return *this;
    while (m_length > 0 && inSet(m_data[m_length - 1], set, setLength))
        m_data[--m_length] = 0;
    return *this;
}

CString& CString::TrimRight(char c)
{
    if (c == 0)
        return *this;
    char const set[2] = {c, 0};
    return TrimRight(set);
}

CString& CString::Trim(char const* set)
{
    return TrimRight(set).TrimLeft(set);
}

CString& CString::Trim(char c)
{
    return TrimRight(c).TrimLeft(c);
}

// ---------------------------------------------------------------------------
// Diagnostics

QDebug operator<<(QDebug dbg, CString const& s)
{
    QDebugStateSaver saver(dbg);
    dbg.noquote() << s.toUnicode("UTF-8");
    return dbg;
}
