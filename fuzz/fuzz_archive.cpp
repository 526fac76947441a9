// fuzz-seeds: test_foundation
// fuzz-seconds: 60
// Reads arbitrary bytes as an archive: each step takes a selector byte and
// then reads one kind of record. Any input must end in an archive exception
// or a clean read: never a crash, hang, leak or oversized allocation.
#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QCoreApplication>
#include <QTransform>

#include "foundation/CArchive.h"
#include "foundation/CObList.h"
#include "foundation/DvBuffer.h"
#include "foundation/MException.h"
#include "foundation/MSerializeHelper.h"

namespace {

// The objects a step created at top level, and what they hold in lists, are
// ours: each is deleted once, however often it was referenced. A top-level
// reference back to an earlier object is not ours: that object is either one
// of ours already or a part that its owner deletes.
void deleteAll(QList<CObject*> const& tops)
{
    CObList holder;
    for (CObject* o : tops)
        holder.AddTail(o);
    deleteObListElements(&holder);
}

void keepIfNew(CArchive& ar, CObject* object, QList<CObject*>& tops)
{
    if (ar.lastReadWasNew(object))
        tops.append(object);
}

void runSteps(CArchive& ar, QList<CObject*>& tops)
{
    for (int step = 0; step < 64 && ar.BytesAvailable() > 0; ++step) {
        unsigned char selector = 0;
        ar >> selector;
        switch (selector % 10) {
        case 0: keepIfNew(ar, ar.ReadObject(nullptr), tops); break;
        case 1: { CString s; ar >> s; break; }
        case 2: { MSerializeHelper h; h.load(ar); break; }
        case 3: {
            QByteArray block;
            ar >> block;
            dv::ByteArray::uncompress(dv::ByteArray(block));
            break;
        }
        case 4: {
            QByteArray block;
            ar >> block;
            CObject* o = CObject::fromBytes(block, selector & 0x10);
            deleteAll({o});
            break;
        }
        case 5: { dv::Buffer* b = nullptr; ar >> b; delete b; break; }
        case 6: { QTransform t; ar >> t; break; }
        case 7: keepIfNew(ar, dvReadObject<CObList>(ar), tops); break;
        case 8: { unsigned n = ar.ReadCount(); (void)n; break; }
        case 9: {
            long l; double d; float f; wchar_t w; bool b;
            ar >> l >> d >> f >> w >> b;
            break;
        }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<char const*>(data), qsizetype(size));
    QList<CObject*> tops;
    {
        CArchive ar(&bytes, CArchive::load);
        try {
            runSteps(ar, tops);
        } catch (MArchiveException const&) {
        }
        ar.Close();
    }
    deleteAll(tops);
    return 0;
}
