// Readable test failure output for Qt value types.
#pragma once

#include <QSize>
#include <QString>

#include <ostream>

inline void PrintTo(QString const& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

inline void PrintTo(QSize const& s, std::ostream* os)
{
    *os << s.width() << 'x' << s.height();
}
