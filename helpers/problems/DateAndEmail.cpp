#include "helpers/problems/DateAndEmail.h"

#include <QDate>

#include <cstdlib>
#include <cstring>

#include "foundation/CPtrList.h"
#include "foundation/CString.h"

void split(CString delimiters, CString text, CStringArray& parts)
{
    parts.m_strings.clear();
    int const n = text.GetLength();
    int i = 0;
    while (i < n) {
        while (i < n && std::strchr(delimiters.data(), text[i]) && text[i] != '\0')
            ++i;
        int const start = i;
        while (i < n && !(std::strchr(delimiters.data(), text[i]) && text[i] != '\0'))
            ++i;
        if (i > start)
            parts.Add(text.Mid(start, i - start));
    }
}

int getMonthNumber(CString name)
{
    static char const* const months[12][2] = {
        {"JAN", "JANUARY"}, {"FEB", "FEBRUARY"}, {"MAR", "MARCH"}, {"APR", "APRIL"},
        {"MAY", "MAY"}, {"JUN", "JUNE"}, {"JUL", "JULY"}, {"AUG", "AUGUST"},
        {"SEP", "SEPTEMBER"}, {"OCT", "OCTOBER"}, {"NOV", "NOVEMBER"}, {"DEC", "DECEMBER"},
    };
    name.MakeUpper();
    for (int m = 0; m < 12; ++m) {
        if (name.Compare(months[m][0]) == 0 || name.Compare(months[m][1]) == 0)
            return m + 1;
    }
    return 0;
}

namespace {

int twoDigitYear(int year)
{
    return (year >= 0 && year <= 99) ? 2000 + year : year;
}

} // namespace

int stringToDate(CString text, QDate& date)
{
    text.Trim(" \r\n\t");
    CStringArray parts;
    for (int reading = 1; reading <= 4; ++reading) {
        static char const* const delimiters[4] = {"-/", "-/", "-/ ,", " ,"};
        split(delimiters[reading - 1], text, parts);
        if (parts.GetSize() != 3)
            continue;
        int year = 0, month = 0, day = 0;
        switch (reading) {
        case 1:
            year = std::atoi(parts[0]);
            month = std::atoi(parts[1]);
            day = std::atoi(parts[2]);
            break;
        case 2:
            month = std::atoi(parts[0]);
            day = std::atoi(parts[1]);
            year = twoDigitYear(std::atoi(parts[2]));
            break;
        case 3:
            day = std::atoi(parts[0]);
            month = getMonthNumber(parts[1]);
            year = twoDigitYear(std::atoi(parts[2]));
            break;
        default:
            month = getMonthNumber(parts[0]);
            day = std::atoi(parts[1]);
            year = twoDigitYear(std::atoi(parts[2]));
            break;
        }
        if (year < 1000 || month < 1 || month > 12 || day < 1 || day > 31)
            continue;
        // 31 April passes the ranges but names no day: refused, so that a
        // reading reported as accepted always holds a real date.
        QDate const d(year, month, day);
        if (!d.isValid())
            continue;
        date = d;
        return 1;
    }
    return 0;
}

bool isEmailLocalPartChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.'
        || c == '_' || c == '-';
}

bool isEmailHostnameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.'
        || c == '-';
}

void extractAllEmailAddresses(CString text, CStringArray& addresses)
{
    addresses.m_strings.clear();
    for (int a = text.Find('@'); a >= 0; a = text.Find('@')) {
        int s = a;
        while (s > 0 && isEmailLocalPartChar(text[s - 1]))
            --s;
        int e = a + 1;
        while (e < text.GetLength() && isEmailHostnameChar(text[e]))
            ++e;
        int delFrom = a;
        int delCount = 1;
        if (s < a && e > a + 1) {
            CString local = text.Mid(s, a - s);
            CString host = text.Mid(a + 1, e - a - 1);
            local.TrimLeft('.');
            host.TrimRight('.');
            bool const localOk = !local.IsEmpty() && local.Find("..") < 0 && !local.EndsWith(".");
            bool const hostOk = host.GetLength() >= 3 && host.Find("..") < 0 && host.Find('.') >= 1;
            if (localOk && hostOk) {
                CString address = local;
                address += '@';
                address += host;
                addresses.Add(address);
                delFrom = s;
                delCount = e - s;
            }
        }
        text.Delete(delFrom, delCount);
    }
}
