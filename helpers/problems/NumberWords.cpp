#include "helpers/problems/NumberWords.h"

#include <cmath>
#include <cstdlib>

#include "foundation/CString.h"
#include "helpers/problems/NumericUtils.h"
#include "helpers/problems/TextFormat.h"
#include "math/expression/MExpression.h"

namespace {

char const* const kOnes[10] = {"zero", "one", "two", "three", "four",
                               "five", "six", "seven", "eight", "nine"};
char const* const kTeens[10] = {"ten", "eleven", "twelve", "thirteen", "fourteen",
                                "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
char const* const kTens[10] = {"", "", "twenty", "thirty", "forty",
                               "fifty", "sixty", "seventy", "eighty", "ninety"};
char const* const kGroups[7] = {"", "", "thousand", "million", "billion", "trillion", "zillion"};
char const* const kPlaces[15] = {
    "one", "ten", "hundred", "thousand", "ten thousand", "hundred thousand", "million",
    "ten million", "hundred million", "billion", "ten billion", "hundred billion",
    "trillion", "ten trillion", "hundred trillion",
};

bool isDigitText(CString const& text)
{
    int points = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        char const c = text[i];
        if (c == '.') {
            if (++points > 1)
                return false;
        } else if (!(c >= '0' && c <= '9') && c != ',' && c != ' ') {
            return false;
        }
    }
    return true;
}

CString wholeWords(CString text)
{
    text.Remove(',');
    text.Remove(' ');
    while (text.GetLength() > 1 && text[0] == '0')
        text.Delete(0, 1);
    int const length = text.GetLength();
    if (length == 0)
        return CString();
    if (length == 1)
        return CString(kOnes[text[0] - '0']);
    if (length == 2) {
        int const tens = text[0] - '0';
        int const ones = text[1] - '0';
        if (tens == 1)
            return CString(kTeens[ones]);
        if (ones == 0)
            return CString(kTens[tens]);
        return CString(kTens[tens]) + "-" + kOnes[ones];
    }
    if (length == 3) {
        CString words = CString(kOnes[text[0] - '0']) + " hundred";
        CString const rest = text.Mid(1);
        if (rest.Compare("00") != 0)
            words += CString(" ") + wholeWords(rest);
        return words;
    }
    while (text.GetLength() % 3 != 0)
        text.Insert(0, '0');
    CString result;
    int const groups = text.GetLength() / 3;
    for (int g = 1; g <= groups; ++g) {
        CString const group = text.Mid(text.GetLength() - 3 * g, 3);
        if (group.Compare("000") == 0)
            continue;
        CString const words = wholeWords(group);
        if (g == 1) {
            result = words;
            continue;
        }
        CString const name = g <= 6 ? CString(kGroups[g]) : CString("TOO BIG");
        if (result.IsEmpty())
            result = words + " " + name;
        else
            result = words + " " + name + ", " + result;
    }
    return result;
}

CString spellOrPrint(CString const& printed, int percent)
{
    if (std::rand() % 100 < percent)
        return getNumberName(printed);
    return printed;
}

} // namespace

CString getNumberName(CString digits)
{
    if (!isDigitText(digits))
        return digits;
    int const point = digits.Find('.');
    if (point < 0)
        return wholeWords(digits);
    CString const fraction = digits.Mid(point + 1);
    int const k = fraction.GetLength();
    CString const fractionWords = wholeWords(fraction);
    CString result;
    if (point > 0 && digits[0] != '0')
        result = wholeWords(digits.Left(point)) + " and " + fractionWords + " " + getPlaceName(-k, 1);
    else
        result = fractionWords + " " + getPlaceName(-k, 1);
    if (fractionWords.Compare("one") == 0)
        result.ShortenBy(1);
    return result;
}

CString getNumberName(int n, int percent)
{
    return spellOrPrint(formatString("%i", n), percent);
}

CString getNumberName(long n, int percent)
{
    return spellOrPrint(formatString("%li", n), percent);
}

CString getNumberName(double x, int percent)
{
    return spellOrPrint(formatString("%g", x), percent);
}

CString getNumberName(MExpression const& e, int percent)
{
    double value = 0;
    if (!e.asDecimal(value, 0, 0.0))
        return CString("Can't approximate value [e2].");
    return getNumberName(value, percent);
}

CString getPlaceName(int place, int plural)
{
    if (place >= 0) {
        if (place > 14)
            return CString("Error 644p");
        CString name(kPlaces[place]);
        if (plural)
            name += 's';
        return name;
    }
    CString name = getPlaceName(-place, 0);
    name.Replace(' ', '-');
    name += "th";
    if (plural)
        name += 's';
    return name;
}

CString formatTime(double value, CString unit, int allowWords)
{
    bool const words = allowWords && value <= 10;
    if (areEqual(value, 1.0, 4))
        return CString(words ? "one " : "1 ") + unit;
    if (words && areEqual(value, std::trunc(value), 4))
        return formatString("%s %ss", getNumberName(value, 100).data(), unit.data());
    return formatString("%g %ss", value, unit.data());
}
