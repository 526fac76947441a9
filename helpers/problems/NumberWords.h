// Numbers in English words for word problems: digit strings spelled out,
// numbers spelled with a given chance, names of decimal places, durations.
#pragma once

class CString;
class MExpression;

// The words of a decimal digit string ("1,234" or "12.5"); the empty text
// for an empty one. A text with a sign, an exponent or other characters
// comes back as it is.
CString getNumberName(CString digits);
// The number printed ("%i", "%li", "%g"), spelled out in words with the
// given percent chance; one draw of the C generator per call.
CString getNumberName(int n, int percent);
CString getNumberName(long n, int percent);
CString getNumberName(double x, int percent);
CString getNumberName(MExpression const& e, int percent);

// The name of a decimal place: 0 "one", 2 "hundred", -1 "tenth"; plural
// when asked. Places outside -14 to 14 give an error text.
CString getPlaceName(int place, int plural);

// "one hour", "3 hours" or "three hours": a duration with its unit word,
// small whole values in words when allowed.
CString formatTime(double value, CString unit, int allowWords);
