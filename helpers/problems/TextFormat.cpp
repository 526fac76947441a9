#include "helpers/problems/TextFormat.h"

#include "foundation/CString.h"

#include <cstdarg>

CString formatString(char const* format, ...)
{
    CString text;
    va_list args;
    va_start(args, format);
    text.FormatV(format, args);
    va_end(args);
    return text;
}

CString formatString(int n)
{
    CString text;
    text.Format("%i", n);
    return text;
}

#include "math/expression/MExpression.h"

#include <cstdlib>

CString asString(int n)
{
    return formatString("%i", n);
}

CString asString(long n)
{
    return formatString("%li", n);
}

CString asString(double x)
{
    return formatString("%g", x);
}

CString asString(MExpression const& e)
{
    double value = 0;
    if (!e.asDecimal(value, 0, 0.0))
        return CString("Value could not be approximated [e16].");
    return formatString("%g", value);
}

CString numberToString(long n, int commas)
{
    CString text = formatString("%li", n);
    if (commas) {
        int position = 0;
        text = formatStringNumber(text, position, 1, 0);
    }
    return text;
}

CString getOrdinalSuffix(long n)
{
    // The magnitude without overflow for the most negative value.
    unsigned long const m = n < 0 ? 0ul - static_cast<unsigned long>(n) : static_cast<unsigned long>(n);
    unsigned long const lastTwo = m % 100;
    if (lastTwo >= 11 && lastTwo <= 19)
        return CString("th");
    switch (m % 10) {
    case 1:
        return CString("st");
    case 2:
        return CString("nd");
    case 3:
        return CString("rd");
    default:
        return CString("th");
    }
}

CString getOrdinalNumber(long n)
{
    return formatString("%li", n) + getOrdinalSuffix(n);
}

CString formatStringNumber(CString text, int& position, int commas, int groupDecimals)
{
    // Outside the digit-string domain (an exponent, letters) the text is
    // returned as printed rather than with commas among its characters.
    for (int i = 0; i < text.GetLength(); ++i) {
        char const c = text[i];
        bool const ok = (c >= '0' && c <= '9') || c == '.' || c == ',' || ((c == '-' || c == '+') && i == 0);
        if (!ok)
            return text;
    }
    // The sign stays in front and out of the digit count.
    CString sign;
    if (!text.IsEmpty() && (text[0] == '-' || text[0] == '+')) {
        sign = text.Left(1);
        text = text.Mid(1);
        --position;
    }
    while (text.GetLength() >= 2 && text[0] == '0' && text[1] != '.') {
        text.Delete(0, 1);
        --position;
    }
    if (commas) {
        int e = text.Find('.');
        if (e < 0)
            e = text.GetLength();
        while (e > 3) {
            e -= 3;
            text.Insert(e, ',');
            if (e <= position)
                ++position;
        }
    }
    if (groupDecimals) {
        int const point = text.Find('.');
        if (point >= 0) {
            // A space after the second digit behind the point, then after
            // every third further digit: 3.14 159 265.
            int i = point + 3;
            while (i < text.GetLength()) {
                text.Insert(i, ' ');
                if (i <= position)
                    ++position;
                i += 4;
            }
        }
    }
    if (!sign.IsEmpty()) {
        ++position;
        return sign + text;
    }
    return text;
}

CString addCommasToNumber(CString text)
{
    int position = 0;
    return formatStringNumber(text, position, 1, 0);
}

CString addCommasToNumber(double x, int groupDecimals)
{
    CString text = formatString("%.12g", x);
    if (text.Find('.') >= 0) {
        text.TrimRight('0');
        text.TrimRight('.');
    }
    int position = 0;
    return formatStringNumber(text, position, 1, groupDecimals);
}

void punctuateStringList(CString& list, CString word)
{
    int const last = list.ReverseFind(',');
    if (last < 1)
        return;
    list.Insert(last + 1, (CString(" ") + word).data());
    int commas = 0;
    int only = -1;
    for (int i = 0; i < list.GetLength(); ++i) {
        if (list[i] == ',') {
            ++commas;
            only = i;
        }
    }
    if (commas == 1 && only >= 1)
        list.Delete(only, 1);
}

void initialCaps(CString& text)
{
    for (int i = 0; i < text.GetLength(); ++i) {
        char const c = text[i];
        if (c >= 'a' && c <= 'z' && (i == 0 || text[i - 1] == ' ' || text[i - 1] == '-'))
            text.SetAt(i, static_cast<char>(c - 'a' + 'A'));
    }
}
