// What the equation types' tests share: a set's archive and its record at
// the end of it, and the requests that set a dialog's controls.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QtEndian>

#include "foundation/CArchive.h"
#include "generator/MGenerator.h"

inline QByteArray storeSet(MGenerator& set)
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::store);
    set.Serialize(ar);
    ar.Close();
    return bytes;
}

// The type's record is the last n u32 of the archive.
inline QList<quint32> tailU32(QByteArray const& bytes, int n)
{
    QList<quint32> out;
    for (int i = n; i > 0; --i)
        out.append(qFromLittleEndian<quint32>(bytes.constData() + bytes.size() - 4 * i));
    return out;
}

inline QJsonObject check(char const* name, bool on = true)
{
    return QJsonObject{{"name", name}, {"value", on}};
}

inline QJsonObject setValue(char const* name, int value)
{
    return QJsonObject{{"name", name}, {"value", value}};
}
