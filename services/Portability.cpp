#include "services/Portability.h"

#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "foundation/CString.h"

char* strcpy_s(char* destination, int size, char const* source)
{
    size_t const needed = std::strlen(source) + 1;
    if (size < 0 || needed > size_t(size))
        return nullptr;
    std::memcpy(destination, source, needed);
    return destination;
}

char* strncpy_s(char* destination, int size, char const* source, int count)
{
    long long const available = source ? (long long)std::strlen(source) + 1 : 0;
    long long const n = std::min((long long)count + 1, available);
    if (n > size) {
        if (destination && size > 0)
            destination[0] = 0;
        return nullptr;
    }
    if (!destination)
        return nullptr;
    // n never exceeds the source's length plus its terminator, so all n
    // bytes come from the source.
    if (n > 0)
        std::memcpy(destination, source, size_t(n));
    destination[n > 0 ? n - 1 : 0] = 0;
    return destination;
}

int _vscprintf(char const* format, va_list args)
{
    va_list copy;
    va_copy(copy, args);
    int const length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    return length;
}

CString getPathToExecutable(bool withFileName)
{
    if (withFileName)
        return CString(QCoreApplication::applicationFilePath());
    QString dir = QCoreApplication::applicationDirPath();
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return CString(dir);
}

void showInApplicationOutput(char const* text)
{
    if (text)
        std::fputs(text, stderr);
    std::fflush(stderr);
}
