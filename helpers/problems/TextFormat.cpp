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
