// CString: the everyday 8-bit text type (UTF-8 by convention), modelled on the
// MFC class of the same name. Positions, lengths and counts are 32-bit signed;
// "not found" is -1; case-insensitive operations fold ASCII letters only.
#pragma once

#include <cstdarg>
#include <cstddef>

class CArchive;
class QString;
class QDebug;

extern char const g_pEmpty_string[1];

class CString
{
public:
    CString();
    CString(char c);
    CString(char const* s);
    CString(char const* s, int n);
    CString(QString const& s);
    CString(CString const& other);
    CString(CString&& other) noexcept;
    virtual ~CString();

    CString& operator=(CString const& other);
    CString& operator=(CString&& other) noexcept;

    virtual void Serialize(CArchive& ar);

    // Storage
    void growTo(int n);
    void freeMemory();

    // Buffer access
    char* GetBuffer(int n);
    void ReleaseBuffer(int n = -1);

    // Format
    void Format(char const* format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 2, 3)))
#endif
        ;
    void FormatV(char const* format, va_list args);

    // Size and element access
    int GetLength() const { return m_length; }
    bool IsEmpty() const { return m_length == 0; }
    char operator[](int i) const;
    void SetAt(int i, char c);
    char const* data() const { return m_data; }
    operator char const*() const { return m_data; }

    // Comparison
    int Compare(char const* s) const;
    int CompareNoCase(char const* s) const;

    // Concatenation in place
    CString& operator+=(CString const& s);
    CString& operator+=(char const* s);
    CString& operator+=(char c);

    // Substrings
    CString Mid(int first, int count) const;
    CString Mid(int first) const;
    CString Left(int n) const;
    CString Right(int n) const;

    // Search
    int Find(char c, int start = 0) const;
    int FindNoCase(char c, int start = 0) const;
    int Find(char const* s, int start = 0) const;
    int FindNoCase(char const* s, int start = 0) const;
    int FindOneOf(char const* set) const;
    int ReverseFind(char c) const;
    bool BeginsWith(char const* s) const;
    bool EndsWith(char const* s) const;
    CString Tokenize(char const* delimiters, int& pos) const;

    // Editing in place
    int Insert(int i, char c);
    int Insert(int i, char const* s);
    int Delete(int i, int n = 1);
    int Remove(char c);
    int Replace(char oldChar, char newChar);
    int Replace(char const* oldText, char const* newText);
    int ReplaceNoCase(char const* oldText, char const* newText);
    int ReplaceNoCase(char c, char newChar, bool keepCase);
    int ShortenBy(int n);
    CString& MakeUpper();
    CString& MakeLower();

    // Trimming
    CString& TrimLeft(char const* set);
    CString& TrimLeft(char c);
    CString& TrimRight(char const* set);
    CString& TrimRight(char c);
    CString& Trim(char const* set);
    CString& Trim(char c);

    // Archive length prefix alone
    void storeLength(CArchive& ar) const;
    int loadLength(CArchive& ar);

    // Text encoding
    bool containsNonASCIIChar() const;
    bool allMultiByteSequencesAreUTF8() const;
    bool appearsToBeLocal8Bit() const;
    bool win1252ToUTF8IfNecessary();
    QString toUnicode(char const* codecName = nullptr) const;
    operator QString() const;

    int capacity() const { return m_capacity; }
    bool isLocked() const { return m_locked; }
    bool usesSharedEmptyBuffer() const { return m_capacity == 0; }

private:
    friend CArchive& operator>>(CArchive& ar, CString& s);

    void setText(char const* s, int n);
    void appendBytes(char const* s, int n);
    void loadFrom(CArchive& ar);
    void unlockForAssignment();
    int replaceImpl(char const* oldText, char const* newText, bool noCase);

    int m_capacity = 0;
    int m_length = 0;
    bool m_locked = false;
    char* m_data;
};

bool operator==(CString const& a, CString const& b);
bool operator==(CString const& a, char const* b);
bool operator==(char const* a, CString const& b);
bool operator!=(CString const& a, CString const& b);
bool operator!=(CString const& a, char const* b);
bool operator!=(char const* a, CString const& b);

CString operator+(CString const& a, CString const& b);
CString operator+(CString const& a, char const* b);
CString operator+(char const* a, CString const& b);
CString operator+(CString const& a, char b);
CString operator+(char a, CString const& b);

size_t qHash(CString const& s, size_t seed = 0);

CArchive& operator<<(CArchive& ar, CString const& s);
CArchive& operator>>(CArchive& ar, CString& s);

// One by-value overload serves temporaries and the QDebug& that nospace()
// returns alike; a second one taking QDebug& would make those calls ambiguous.
QDebug operator<<(QDebug dbg, CString const& s);

// ASCII-only single-byte helpers.
bool isLowercase(char c);
bool isUppercase(char c);
char toUppercase(char c);
char toLowercase(char c);

// UTF-8 sequence checks.
int checkCharEncoding(char const* data, int pos, int length);
int beginsMultiByteUTF8Char(char const* text, int pos);
