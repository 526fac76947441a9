// dv::String: the Unicode string of the portable dv layer, built on the
// standard library alone. Text is held as UTF-16 code units; positions and
// lengths count units, and -1 means "not found". Case folding touches the
// ASCII letters only. A null string (no text at all) differs from an empty
// one, as with QString.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace dv {

class ByteArray; // foundation/DvBuffer.h, for toUtf8 and toLatin1
class StringList;

using Char = char16_t;

class String
{
public:
    String() = default; // null
    String(char const* s); // UTF-8; null for a null pointer
    explicit String(std::u16string text) : m_text(std::move(text)), m_null(false) {}

    static String fromUtf8(char const* s, int n = -1);
    static String fromLatin1(char const* s, int n = -1);

    bool isNull() const { return m_null; }
    bool isEmpty() const { return m_text.empty(); }
    int size() const { return int(m_text.size()); }
    int length() const { return int(m_text.size()); }
    Char at(int i) const { return m_text[size_t(i)]; }
    std::u16string const& utf16() const { return m_text; }

    // Null when there are no characters.
    ByteArray toUtf8() const;
    std::string toStdString8() const;
    ByteArray toLatin1() const; // '?' for units above 255

    String& append(String const& s);
    String& append(char const* s);

    int indexOf(String const& s, int from = 0, int cs = 1) const;
    int lastIndexOf(String const& s, int from = -1, int cs = 1) const;
    int count(String const& s) const;
    int compare(String const& s, int cs = 1) const;
    static std::u16string folded(std::u16string const& s);

    String mid(int pos, int n = -1) const;
    String& replace(String const& before, String const& after, int cs = 1);
    String& replace(int pos, int n, String const& after);
    String toHtmlEscaped() const;
    String trimmed() const;
    String toUpper() const;
    String toLower() const;
    StringList split(String const& sep) const;
    StringList split(String const& sep, int skipEmpty) const;
    static String pad(String const& s, int width, Char fill);
    static String padNumber(String const& s, bool negative, int width, Char fill);

    static String number(long long n, int base = 10);
    static String number(unsigned long long n, int base = 10);
    static String number(int n, int base = 10) { return number(static_cast<long long>(n), base); }
    static String number(unsigned n, int base = 10) { return number(static_cast<unsigned long long>(n), base); }
    static String number(long n, int base = 10) { return number(static_cast<long long>(n), base); }
    static String number(unsigned long n, int base = 10)
    {
        return number(static_cast<unsigned long long>(n), base);
    }
    static String number(double v, char format = 'g', int precision = 6);

    long long toLongLongImpl(bool* ok = nullptr, int base = 10) const;
    int toInt(bool* ok = nullptr, int base = 10) const;
    unsigned toUInt(bool* ok = nullptr, int base = 10) const;
    double toDouble(bool* ok = nullptr) const;

    // %1-style escapes: '%', an optional 'L', then one or two digits.
    int lowestEscape() const;
    String replaceEscape(int n, String const& a) const;
    String argImpl(String const& a) const;
    String multiArg(std::initializer_list<String const*> args) const;

    // Equality compares the text only, so a null and an empty string are equal.
    bool operator==(String const& other) const { return m_text == other.m_text; }

private:
    std::u16string m_text;
    bool m_null = true;
};

String operator+(String const& a, String const& b);
String operator+(String const& a, char const* b);
String operator+(char const* a, String const& b);
String operator+(String const& a, Char b);
String operator+(Char a, String const& b);

class StringList : public std::vector<String>
{
public:
    using std::vector<String>::vector;

    void sort(int cs = 1);
    String join(String const& sep) const;
};

} // namespace dv
