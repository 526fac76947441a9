// Numbers and arguments written into text.
#pragma once

class CString;

// A new text from a printf-style format and its arguments.
CString formatString(char const* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;
// The number with "%i".
CString formatString(int n);

class MExpression;

CString asString(int n);
CString asString(long n);
CString asString(double x);
// The expression's decimal value with "%g", or a message when it has none.
CString asString(MExpression const& e);

// Every digit of the number, with thousands commas when asked.
CString numberToString(long n, int commas);
// "st", "nd", "rd" or "th" by the last two digits of the magnitude.
CString getOrdinalSuffix(long n);
CString getOrdinalNumber(long n);

// A number text with thousands commas (the sign kept out of the count).
CString addCommasToNumber(CString text);
// The number with up to 12 significant digits and thousands commas; the
// decimals grouped by threes when asked.
CString addCommasToNumber(double x, int groupDecimals);
// Drops leading zeros, adds thousands commas and groups decimals as asked;
// position follows the character it pointed at. A text with an exponent
// comes back as it is.
CString formatStringNumber(CString text, int& position, int commas, int groupDecimals);

// "a, b, c" becomes "a, b, and c" (with word "and"); "a, b" becomes "a and b".
void punctuateStringList(CString& list, CString word);
// Upper-cases the first letter of every word (after a blank or a hyphen).
void initialCaps(CString& text);
