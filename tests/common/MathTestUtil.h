// Helpers shared by the math tests.
#pragma once

#include <initializer_list>
#include <string>

#include <QByteArray>

#include "foundation/CArchive.h"
#include "foundation/CString.h"
#include "math/numbers/MNumber.h"

// "int 5", "frac -3/2", "mixed 3 1/2", "dec 0.75", "error", with an "i"
// suffix from print() on imaginary numbers.
inline std::string describe(MNumber const& n)
{
    char const* kind = "?";
    switch (n.getType()) {
    case MNumber::TypeDecimal: kind = "dec"; break;
    case MNumber::TypeFraction: kind = "frac"; break;
    case MNumber::TypeInteger: kind = "int"; break;
    case MNumber::TypeMixed: kind = "mixed"; break;
    case MNumber::TypeError: return n.isImaginary() ? "error i" : "error";
    }
    return std::string(kind) + " " + n.print().data();
}

inline QByteArray le32(std::initializer_list<long long> words)
{
    QByteArray out;
    for (long long w : words) {
        auto const u = static_cast<unsigned int>(w);
        for (int i = 0; i < 4; ++i)
            out.append(char((u >> (8 * i)) & 0xFF));
    }
    return out;
}

inline QByteArray le64Double(double d)
{
    QByteArray out(8, 0);
    std::memcpy(out.data(), &d, 8);
    return out;
}

// Writes v with operator<< into a fresh byte array.
template <class T>
QByteArray storeBytes(T& v)
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::store);
    ar << v;
    return bytes;
}

// Reads a T from the bytes with operator>>.
template <class T>
void loadBytes(QByteArray bytes, T& v)
{
    CArchive ar(&bytes, CArchive::load);
    ar >> v;
}
