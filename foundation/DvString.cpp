#include "foundation/DvString.h"

#include "foundation/DvBuffer.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>

namespace dv {

namespace {

constexpr Char kReplacementChar = 0xFFFD;

// Number text is always in the C locale: the application object switches
// the C library to the user's locale, which would turn "1.5" into "1,5".
class CLocaleScope
{
public:
    CLocaleScope() : m_previous(uselocale(cLocale())) {}
    ~CLocaleScope() { uselocale(m_previous); }
    CLocaleScope(CLocaleScope const&) = delete;
    CLocaleScope& operator=(CLocaleScope const&) = delete;

private:
    static locale_t cLocale()
    {
        static locale_t const locale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
        return locale;
    }
    locale_t m_previous;
};

bool isSpace(Char c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680
        || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F
        || c == 0x3000;
}

bool isAsciiDigit(Char c) { return c >= u'0' && c <= u'9'; }

// One argument escape found in a text: [begin, end) and its number.
struct Escape
{
    size_t begin;
    size_t end;
    int number;
};

std::vector<Escape> findEscapes(std::u16string const& text)
{
    std::vector<Escape> escapes;
    size_t const length = text.size();
    size_t i = 0;
    while (i < length) {
        if (text[i] != u'%') {
            ++i;
            continue;
        }
        size_t j = i + 1;
        if (j < length && text[j] == u'L')
            ++j;
        if (j >= length || !isAsciiDigit(text[j])) {
            ++i; // a lone '%' is text
            continue;
        }
        int number = text[j] - u'0';
        ++j;
        if (j < length && isAsciiDigit(text[j])) {
            number = number * 10 + (text[j] - u'0');
            ++j;
        }
        escapes.push_back({i, j, number});
        i = j;
    }
    return escapes;
}

std::u16string fromAscii(char const* s)
{
    std::u16string out;
    for (; *s; ++s)
        out.push_back(Char(static_cast<unsigned char>(*s)));
    return out;
}

std::u16string unsignedDigits(unsigned long long n, int base)
{
    static char const kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    if (base < 2 || base > 36)
        base = 10;
    std::u16string out;
    do {
        out.push_back(Char(kDigits[n % unsigned(base)]));
        n /= unsigned(base);
    } while (n != 0);
    std::reverse(out.begin(), out.end());
    return out;
}

// Fixed notation rounded half up on the exact decimal expansion of |v|.
std::u16string fixedHalfUp(double v, int precision)
{
    char buffer[128];
    {
        CLocaleScope scope;
        std::snprintf(buffer, sizeof buffer, "%.*f", precision + 15, std::fabs(v));
    }
    std::string integerPart;
    std::string decimals;
    char const* p = buffer;
    while (*p && *p != '.')
        integerPart.push_back(*p++);
    if (*p == '.')
        ++p;
    decimals = p;

    std::string digits = integerPart + decimals.substr(0, size_t(precision));
    bool const roundUp = decimals.size() > size_t(precision) && decimals[size_t(precision)] >= '5';
    if (roundUp) {
        size_t i = digits.size();
        bool carry = true;
        while (carry && i > 0) {
            --i;
            if (digits[i] == '9') {
                digits[i] = '0';
            } else {
                ++digits[i];
                carry = false;
            }
        }
        if (carry) {
            digits.insert(digits.begin(), '1');
            integerPart.insert(integerPart.begin(), '1'); // keeps the split point right
        }
    }

    std::string text;
    if (std::signbit(v))
        text.push_back('-');
    text += digits.substr(0, integerPart.size());
    if (precision > 0) {
        text.push_back('.');
        text += digits.substr(integerPart.size());
    }
    return fromAscii(text.c_str());
}

} // namespace

// ---- construction and conversion -------------------------------------------

String::String(char const* s) : String(fromUtf8(s, -1)) {}

String String::fromUtf8(char const* s, int n)
{
    if (!s)
        return String();
    size_t const length = n < 0 ? std::strlen(s) : size_t(n);
    auto const* bytes = reinterpret_cast<unsigned char const*>(s);
    std::u16string out;
    out.reserve(length);
    size_t i = 0;
    while (i < length) {
        unsigned const lead = bytes[i];
        if (lead < 0x80) {
            out.push_back(Char(lead));
            ++i;
            continue;
        }
        size_t extra = 0;
        char32_t codePoint = 0;
        if (lead >= 0xC0 && lead <= 0xDF) {
            extra = 1;
            codePoint = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
            codePoint = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF7) {
            extra = 3;
            codePoint = lead & 0x07;
        }
        bool good = extra > 0 && length - i > extra;
        for (size_t k = 1; good && k <= extra; ++k) {
            unsigned const next = bytes[i + k];
            if ((next & 0xC0) != 0x80)
                good = false;
            else
                codePoint = (codePoint << 6) | (next & 0x3F);
        }
        // F4 90 and above (up to F7) would need more than UTF-16 can hold.
        if (good && codePoint > 0x10FFFF)
            good = false;
        if (!good) {
            out.push_back(kReplacementChar);
            ++i;
            continue;
        }
        if (codePoint < 0x10000) {
            out.push_back(Char(codePoint));
        } else {
            char32_t const v = codePoint - 0x10000;
            out.push_back(Char(0xD800 + (v >> 10)));
            out.push_back(Char(0xDC00 + (v & 0x3FF)));
        }
        i += extra + 1;
    }
    return String(std::move(out));
}

String String::fromLatin1(char const* s, int n)
{
    if (!s)
        return String();
    size_t const length = n < 0 ? std::strlen(s) : size_t(n);
    std::u16string out(length, u'\0');
    for (size_t i = 0; i < length; ++i)
        out[i] = Char(static_cast<unsigned char>(s[i]));
    return String(std::move(out));
}

std::string String::toStdString8() const
{
    std::string out;
    out.reserve(m_text.size());
    size_t const length = m_text.size();
    for (size_t i = 0; i < length; ++i) {
        char32_t c = m_text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < length && m_text[i + 1] >= 0xDC00 && m_text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (char32_t(m_text[i + 1]) - 0xDC00);
            ++i;
        }
        if (c < 0x80) {
            out.push_back(char(c));
        } else if (c < 0x800) {
            out.push_back(char(0xC0 | (c >> 6)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(char(0xE0 | (c >> 12)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else {
            out.push_back(char(0xF0 | (c >> 18)));
            out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

ByteArray String::toUtf8() const
{
    if (m_text.empty())
        return ByteArray();
    return ByteArray(toStdString8());
}

ByteArray String::toLatin1() const
{
    if (m_text.empty())
        return ByteArray();
    std::string out(m_text.size(), '\0');
    for (size_t i = 0; i < m_text.size(); ++i)
        out[i] = m_text[i] < 256 ? char(m_text[i]) : '?';
    return ByteArray(std::move(out));
}

String& String::append(String const& s)
{
    m_text += s.m_text;
    m_null = m_null && s.m_null;
    return *this;
}

String& String::append(char const* s) { return append(fromUtf8(s, -1)); }

String operator+(String const& a, String const& b)
{
    String result = a;
    result.append(b);
    return result;
}

String operator+(String const& a, char const* b) { return a + String::fromUtf8(b, -1); }

String operator+(char const* a, String const& b) { return String::fromUtf8(a, -1) + b; }

String operator+(String const& a, Char b) { return a + String(std::u16string(1, b)); }

String operator+(Char a, String const& b) { return String(std::u16string(1, a)) + b; }

// ---- searching and comparing -----------------------------------------------

std::u16string String::folded(std::u16string const& s)
{
    std::u16string out = s;
    for (Char& c : out) {
        if (c >= u'A' && c <= u'Z')
            c = Char(c + (u'a' - u'A'));
    }
    return out;
}

int String::indexOf(String const& s, int from, int cs) const
{
    long long const length = size();
    long long start = from;
    if (start < 0)
        start = std::max(0LL, start + length);
    if (start > length)
        return -1;
    if (s.isEmpty())
        return int(start);
    size_t const found = cs ? m_text.find(s.m_text, size_t(start))
                            : folded(m_text).find(folded(s.m_text), size_t(start));
    return found == std::u16string::npos ? -1 : int(found);
}

int String::lastIndexOf(String const& s, int from, int cs) const
{
    long long const length = size();
    long long const needleLength = s.size();
    long long start = from;
    if (needleLength == 0) {
        if (start < 0)
            start += length + 1;
        // Still before the start: not found, never some other negative index.
        if (start < 0 || start > length)
            return -1;
        return int(start);
    }
    if (start < 0) {
        start += length;
        if (start < 0)
            return -1;
    }
    if (needleLength > length)
        return -1;
    start = std::min(start, length - needleLength);
    size_t const found = cs ? m_text.rfind(s.m_text, size_t(start))
                            : folded(m_text).rfind(folded(s.m_text), size_t(start));
    return found == std::u16string::npos ? -1 : int(found);
}

int String::count(String const& s) const
{
    if (s.isEmpty())
        return size() + 1;
    int n = 0;
    size_t found = m_text.find(s.m_text);
    while (found != std::u16string::npos) {
        ++n;
        found = m_text.find(s.m_text, found + 1);
    }
    return n;
}

int String::compare(String const& s, int cs) const
{
    int const c = cs ? m_text.compare(s.m_text) : folded(m_text).compare(folded(s.m_text));
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// ---- editing ---------------------------------------------------------------

String String::mid(int pos, int n) const
{
    long long const length = size();
    long long p = pos;
    long long count = n;
    if (p > length)
        return String();
    if (p >= 0) {
        if (count < 0 || p + count > length)
            count = length - p;
        if (p == 0 && count == length)
            return *this;
        return String(m_text.substr(size_t(p), size_t(count)));
    }
    if (count < 0 || p + count >= length)
        return *this;
    if (p + count <= 0)
        return String();
    return String(m_text.substr(0, size_t(p + count)));
}

String& String::replace(String const& before, String const& after, int cs)
{
    m_null = false;
    if (before.isEmpty())
        return *this;
    std::u16string const haystack = cs ? m_text : folded(m_text);
    std::u16string const needle = cs ? before.m_text : folded(before.m_text);
    std::u16string out;
    size_t start = 0;
    size_t found = haystack.find(needle);
    while (found != std::u16string::npos) {
        out.append(m_text, start, found - start);
        out += after.m_text;
        start = found + needle.size();
        found = haystack.find(needle, start);
    }
    out.append(m_text, start, std::u16string::npos);
    m_text = std::move(out);
    return *this;
}

String& String::replace(int pos, int n, String const& after)
{
    m_null = false;
    long long const length = size();
    if (pos < 0 || pos > length)
        return *this;
    long long const count = std::clamp<long long>(n, 0, length - pos);
    m_text.replace(size_t(pos), size_t(count), after.m_text);
    return *this;
}

String String::toHtmlEscaped() const
{
    std::u16string out;
    out.reserve(m_text.size());
    for (Char c : m_text) {
        switch (c) {
        case u'&':
            out += u"&amp;";
            break;
        case u'<':
            out += u"&lt;";
            break;
        case u'>':
            out += u"&gt;";
            break;
        case u'"':
            out += u"&quot;";
            break;
        default:
            out.push_back(c);
        }
    }
    return String(std::move(out));
}

String String::trimmed() const
{
    if (m_null)
        return String();
    size_t begin = 0;
    size_t end = m_text.size();
    while (begin < end && isSpace(m_text[begin]))
        ++begin;
    while (end > begin && isSpace(m_text[end - 1]))
        --end;
    return String(m_text.substr(begin, end - begin));
}

String String::toUpper() const
{
    String result = *this;
    for (Char& c : result.m_text) {
        if (c >= u'a' && c <= u'z')
            c = Char(c - (u'a' - u'A'));
    }
    return result;
}

String String::toLower() const
{
    String result = *this;
    result.m_text = folded(m_text);
    return result;
}

StringList String::split(String const& sep) const
{
    StringList pieces;
    if (sep.isEmpty()) {
        pieces.push_back(*this);
        return pieces;
    }
    size_t start = 0;
    size_t found = m_text.find(sep.m_text);
    while (found != std::u16string::npos) {
        pieces.push_back(String(m_text.substr(start, found - start)));
        start = found + sep.m_text.size();
        found = m_text.find(sep.m_text, start);
    }
    pieces.push_back(String(m_text.substr(start)));
    return pieces;
}

StringList String::split(String const& sep, int skipEmpty) const
{
    StringList pieces = split(sep);
    if (skipEmpty) {
        pieces.erase(std::remove_if(pieces.begin(), pieces.end(), [](String const& s) { return s.isEmpty(); }),
            pieces.end());
    }
    return pieces;
}

String String::pad(String const& s, int width, Char fill)
{
    long long const wanted = std::llabs(static_cast<long long>(width));
    long long const length = s.size();
    if (length >= wanted)
        return s;
    std::u16string const filling(size_t(wanted - length), fill);
    return String(width > 0 ? filling + s.m_text : s.m_text + filling);
}

String String::padNumber(String const& s, bool negative, int width, Char fill)
{
    long long const length = s.size();
    if (negative && fill == u'0' && width > 0 && length < width) {
        // Zeros go between the minus sign and the digits.
        std::u16string out = u"-";
        out.append(size_t(width - 1 - (length - 1)), u'0');
        if (length > 0)
            out.append(s.m_text, 1, std::u16string::npos);
        return String(std::move(out));
    }
    return pad(s, width, fill);
}

// ---- numbers ---------------------------------------------------------------

String String::number(long long n, int base)
{
    if (base == 10 && n < 0) {
        unsigned long long const magnitude = 0ULL - static_cast<unsigned long long>(n);
        return String(u"-" + unsignedDigits(magnitude, base));
    }
    return String(unsignedDigits(static_cast<unsigned long long>(n), base));
}

String String::number(unsigned long long n, int base) { return String(unsignedDigits(n, base)); }

String String::number(double v, char format, int precision)
{
    if (!std::isnan(v) && format == 'f' && precision >= 0 && precision <= 12 && std::fabs(v) < 9007199254740992.0)
        return String(fixedHalfUp(v, precision));

    // Only the floating-point conversions may reach printf with a double.
    if (!std::strchr("eEfFgGaA", format) || format == '\0')
        format = 'g';
    char const conversion[] = {'%', '.', '*', format, '\0'};
    char buffer[64];
    {
        CLocaleScope scope;
        std::snprintf(buffer, sizeof buffer, conversion, precision, v);
    }
    return String(fromAscii(buffer));
}

long long String::toLongLongImpl(bool* ok, int base) const
{
    if (ok)
        *ok = false;
    std::string const text = trimmed().toStdString8();
    if (text.empty() || (base != 0 && (base < 2 || base > 36)))
        return 0;
    char* end = nullptr;
    long long value = 0;
    {
        CLocaleScope scope;
        errno = 0;
        value = std::strtoll(text.c_str(), &end, base);
    }
    // A NUL inside the text also stops the parse short of the end.
    if (errno == ERANGE || end != text.c_str() + text.size())
        return 0;
    if (ok)
        *ok = true;
    return value;
}

int String::toInt(bool* ok, int base) const
{
    bool valid = false;
    long long const value = toLongLongImpl(&valid, base);
    valid = valid && value >= INT_MIN && value <= INT_MAX;
    if (ok)
        *ok = valid;
    return valid ? int(value) : 0;
}

unsigned String::toUInt(bool* ok, int base) const
{
    bool valid = false;
    long long const value = toLongLongImpl(&valid, base);
    valid = valid && static_cast<unsigned long long>(value) < (1ULL << 32);
    if (ok)
        *ok = valid;
    return valid ? unsigned(value) : 0u;
}

double String::toDouble(bool* ok) const
{
    if (ok)
        *ok = false;
    std::string const text = trimmed().toStdString8();
    if (text.empty())
        return 0;
    char* end = nullptr;
    double value = 0;
    {
        CLocaleScope scope;
        errno = 0;
        value = std::strtod(text.c_str(), &end);
    }
    if (errno == ERANGE || end != text.c_str() + text.size())
        return 0;
    if (ok)
        *ok = true;
    return value;
}

// ---- argument substitution -------------------------------------------------

int String::lowestEscape() const
{
    int lowest = -1;
    for (Escape const& e : findEscapes(m_text)) {
        if (lowest < 0 || e.number < lowest)
            lowest = e.number;
    }
    return lowest;
}

String String::replaceEscape(int n, String const& a) const
{
    std::u16string out;
    size_t copied = 0;
    for (Escape const& e : findEscapes(m_text)) {
        if (e.number != n)
            continue;
        out.append(m_text, copied, e.begin - copied);
        out += a.m_text;
        copied = e.end;
    }
    out.append(m_text, copied, std::u16string::npos);
    return String(std::move(out));
}

String String::argImpl(String const& a) const
{
    int const lowest = lowestEscape();
    if (lowest < 0)
        return *this;
    return replaceEscape(lowest, a);
}

String String::multiArg(std::initializer_list<String const*> args) const
{
    std::vector<Escape> const escapes = findEscapes(m_text);
    std::vector<int> numbers;
    for (Escape const& e : escapes)
        numbers.push_back(e.number);
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());

    std::vector<String const*> const list(args);
    std::u16string out;
    size_t copied = 0;
    for (Escape const& e : escapes) {
        size_t const k = size_t(std::lower_bound(numbers.begin(), numbers.end(), e.number) - numbers.begin());
        if (k >= list.size())
            continue; // no argument left: the escape stays as text
        out.append(m_text, copied, e.begin - copied);
        if (list[k])
            out += list[k]->m_text;
        copied = e.end;
    }
    out.append(m_text, copied, std::u16string::npos);
    return String(std::move(out));
}

// ---- StringList ------------------------------------------------------------

void StringList::sort(int cs)
{
    std::sort(begin(), end(), [cs](String const& a, String const& b) { return a.compare(b, cs) < 0; });
}

String StringList::join(String const& sep) const
{
    if (empty())
        return String();
    String result{std::u16string()};
    for (size_t i = 0; i < size(); ++i) {
        if (i > 0)
            result.append(sep);
        result.append((*this)[i]);
    }
    return result;
}

} // namespace dv
