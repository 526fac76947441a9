// Archive form of CString: a length prefix (1, 3 or 7 bytes) and the bytes,
// no terminator. Strings read back pass the Windows-1252 repair.
#include <algorithm>

#include "foundation/CArchive.h"
#include "foundation/CString.h"

namespace {

constexpr unsigned char kLongPrefix = 0xFF;
constexpr unsigned short kMarker32 = 0xFFFF;
constexpr unsigned short kEmptyMarker = 0xFFFE;

} // namespace

void CString::storeLength(CArchive& ar) const
{
    if (m_length < kLongPrefix) {
        ar << static_cast<unsigned char>(m_length);
    } else if (m_length < kEmptyMarker) {
        ar << kLongPrefix << static_cast<unsigned short>(m_length);
    } else {
        ar << kLongPrefix << kMarker32 << static_cast<unsigned int>(m_length);
    }
}

int CString::loadLength(CArchive& ar)
{
    unsigned char b = 0;
    ar >> b;
    if (b != kLongPrefix)
        return b;
    unsigned short w = 0;
    ar >> w;
    if (w == kEmptyMarker)
        return 0;
    if (w != kMarker32)
        return w;
    unsigned int v = 0;
    ar >> v;
    int const n = static_cast<int>(v);
    return n > 0 ? n : 0;
}

void CString::loadFrom(CArchive& ar)
{
    int const announced = loadLength(ar);
    // A damaged or hostile length must not decide the allocation: take no
    // more than the archive still holds, which is all a read could return.
    long long const available = std::max(0LL, ar.BytesAvailable());
    int const wanted = int(std::min<long long>(announced, available));
    if (wanted > 0) {
        if (m_capacity <= wanted)
            growTo(wanted + 1);
        unsigned const got = ar.Read(m_data, unsigned(wanted));
        m_length = int(std::min<unsigned>(got, unsigned(wanted)));
        m_data[m_length] = 0;
    } else {
        if (m_capacity > 0)
            m_data[0] = 0;
        m_length = 0;
    }
    win1252ToUTF8IfNecessary();
}

CArchive& operator<<(CArchive& ar, CString const& s)
{
    s.storeLength(ar);
    if (s.GetLength() > 0)
        ar.Write(s.data(), unsigned(s.GetLength()));
    return ar;
}

CArchive& operator>>(CArchive& ar, CString& s)
{
    s.loadFrom(ar);
    return ar;
}

void CString::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << *this;
    else
        ar >> *this;
}
