// Byte builders for archive layouts and small helpers of the geometry tests.
#pragma once

#include <QByteArray>

#include <cstdint>
#include <cstring>

#include "app/MGlobalObject.h"
#include "foundation/CArchive.h"
#include "foundation/CObject.h"

// Little-endian record bytes, written field by field as the layouts list them.
class RecordBytes
{
public:
    RecordBytes& u32(std::uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            m_bytes.append(char((v >> (8 * i)) & 0xFF));
        return *this;
    }
    RecordBytes& f64(double d)
    {
        std::uint64_t v = 0;
        std::memcpy(&v, &d, 8);
        for (int i = 0; i < 8; ++i)
            m_bytes.append(char((v >> (8 * i)) & 0xFF));
        return *this;
    }
    // Short strings only: one length byte.
    RecordBytes& str(char const* s)
    {
        m_bytes.append(char(std::strlen(s)));
        m_bytes.append(s);
        return *this;
    }
    RecordBytes& point(double x, double y) { return u32(1).f64(x).f64(y); }
    // The style record: version 2, colour, thickness, code, alpha.
    RecordBytes& style(std::uint32_t color, std::uint32_t thickness, std::uint32_t code,
                       std::uint32_t alpha)
    {
        return u32(2).u32(color).u32(thickness).u32(code).u32(alpha);
    }
    // The element base: version 1, name, default style.
    RecordBytes& base(char const* name) { return u32(1).str(name).style(0, 10, 0x2000, 255); }
    RecordBytes& raw(QByteArray const& b)
    {
        m_bytes.append(b);
        return *this;
    }
    QByteArray const& bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

inline QByteArray storedBytes(CObject& o)
{
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        o.Serialize(ar);
        ar.Close();
    }
    return bytes;
}

inline void loadBytes(CObject& o, QByteArray bytes)
{
    CArchive ar(&bytes, CArchive::load);
    o.Serialize(ar);
}

// The preference factor that pens multiply thicknesses by, set for one test.
class LineThicknessFactor
{
public:
    explicit LineThicknessFactor(double f) : m_old(g.m_prefs.m_lineThickness)
    {
        g.m_prefs.m_lineThickness = f;
    }
    ~LineThicknessFactor() { g.m_prefs.m_lineThickness = m_old; }

private:
    double m_old;
};
