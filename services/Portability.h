// Windows C runtime routines the string layer relies on, which the C library
// of the supported platforms lacks, and two small process helpers.
#pragma once

#include <cstdarg>

class CString;

// Copies source and its terminator; null (destination untouched) when it
// does not fit in size bytes.
char* strcpy_s(char* destination, int size, char const* source);

// Copies at most count characters of source (null counts as ""), always
// terminated; null when that does not fit in size bytes or there is no
// destination.
char* strncpy_s(char* destination, int size, char const* source, int count);

// Length of the formatted text without its terminator; negative when the
// format cannot be applied. Works on a copy of args.
int _vscprintf(char const* format, va_list args);

// The program file's path, or its folder's path ending in "/".
CString getPathToExecutable(bool withFileName);

// Writes text to standard error as it is and flushes at once.
void showInApplicationOutput(char const* text);
