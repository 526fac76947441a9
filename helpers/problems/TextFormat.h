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
