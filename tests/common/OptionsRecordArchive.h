// A question set's archive with its type's option record at the end: the
// record-based types' option tests store and load sets, replace the
// record's bytes and compare the fields in archive order.
#pragma once

#include <QByteArray>
#include <QList>
#include <QtEndian>

#include "foundation/CArchive.h"

template <class Set>
QByteArray store(Set& set)
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::store);
    set.Serialize(ar);
    ar.Close();
    return bytes;
}

template <class Set>
void load(Set& set, QByteArray bytes)
{
    CArchive ar(&bytes, CArchive::load);
    set.Serialize(ar);
}

// The stored bytes with the record (its schema and every field, each an
// unsigned 32-bit value) replaced.
inline QByteArray withRecord(QByteArray bytes, QList<quint32> const& record)
{
    bytes.chop(record.size() * 4);
    for (quint32 v : record) {
        char le[4];
        qToLittleEndian(v, le);
        bytes.append(le, 4);
    }
    return bytes;
}

template <class Record>
QList<int> fields(Record const& o)
{
    QList<int> out;
    for (int i = 0; i < Record::kFieldCount; ++i)
        out.append(*o.field(i));
    return out;
}
