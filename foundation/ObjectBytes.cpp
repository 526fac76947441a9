// Byte forms of objects: deep copies, snapshots and compressed blocks all go
// through a memory archive.
#include <QByteArray>

#include "foundation/CArchive.h"
#include "foundation/CObject.h"
#include "foundation/DvBuffer.h"

namespace {

QByteArray compressed(QByteArray const& bytes, int level)
{
    dv::ByteArray const out = dv::ByteArray::compress(dv::ByteArray(bytes), level);
    return out.isNull() ? QByteArray() : out.toQByteArray();
}

} // namespace

QByteArray CObject::getSerializeBytes(bool compress, int level)
{
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        Serialize(ar);
    }
    return compress ? compressed(bytes, level) : bytes;
}

QByteArray CObject::toBytes(bool compress, int level) const
{
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        ar.WriteObject(this);
        ar.Close();
    }
    return compress ? compressed(bytes, level) : bytes;
}

CObject* CObject::fromBytes(QByteArray bytes, bool isCompressed)
{
    if (isCompressed) {
        dv::ByteArray const out = dv::ByteArray::uncompress(dv::ByteArray(bytes));
        bytes = out.isNull() ? QByteArray() : out.toQByteArray();
    }
    CArchive ar(&bytes, CArchive::load);
    CObject* object = ar.ReadObject(nullptr);
    ar.Close();
    return object;
}

CObject* copyObject(CObject* object)
{
    if (!object)
        return nullptr;
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        ar.WriteObject(object);
        ar.Close();
    }
    CArchive in(&bytes, CArchive::load);
    CObject* copy = in.ReadObject(nullptr);
    in.Close();
    return copy;
}
