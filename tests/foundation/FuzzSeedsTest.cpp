// Writes valid archives in the fuzz target's step format (a selector byte,
// then one record) as its seed corpus.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QTransform>

#include "common/TestPaths.h"
#include "foundation/CArchive.h"
#include "foundation/CObList.h"
#include "foundation/CRect.h"
#include "foundation/DvBuffer.h"
#include "foundation/MSerializeHelper.h"

namespace {

void writeSeed(char const* name, QByteArray const& bytes)
{
    QFile f(dvTestOutputDir("corpus-fuzz_archive") + "/" + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(FuzzSeeds, WriteArchiveCorpus)
{
    CObList inner, outer, third;
    // Cast: a list pointer would append the other list's elements instead.
    outer.AddTail(static_cast<CObject*>(&inner));
    outer.AddTail(static_cast<CObject*>(&inner));
    outer.AddTail(static_cast<void*>(nullptr));
    third.AddTail(static_cast<CObject*>(&outer));

    QByteArray lists;
    {
        CArchive ar(&lists, CArchive::store);
        ar << (unsigned char)0;
        ar.WriteObject(&third);
        ar << (unsigned char)7;
        ar.WriteObject(&outer);
        ar << (unsigned char)0;
        ar.WriteObject(&inner);
    }
    writeSeed("lists", lists);

    QByteArray record;
    {
        CArchive ar(&record, CArchive::store);
        ar << (unsigned char)1 << CString("caf\xC3\xA9 \xE9");
        MSerializeHelper h;
        h.addValue("i", 1);
        h.addValue("s", CString("text"));
        h.addValue("d", 0.5);
        h.addValue("r", CRect(1, 2, 3, 4));
        h.addValue("z", CSize(1, 2));
        h.addValue("b", QByteArray("buffer"));
        h.addValue("o", &outer, 0, 0);
        h.addValue("t", QDateTime::fromSecsSinceEpoch(1000000));
        h.addValue("ll", 5LL);
        h.addValue("l", long(6));
        h.addValue("p", CPoint(7, 8));
        h.addValue("f", false);
        ar << (unsigned char)2;
        h.store(ar);
    }
    writeSeed("named-values", record);

    QByteArray blocks;
    {
        CArchive ar(&blocks, CArchive::store);
        QByteArray raw(300, 'x');
        ar << (unsigned char)3
           << dv::ByteArray::compress(dv::ByteArray(raw), 9).toQByteArray();
        ar << (unsigned char)0x14 << outer.toBytes(true, 6);
        ar << (unsigned char)4 << outer.toBytes(false);
        dv::Buffer b(QByteArray("buf"));
        ar << (unsigned char)5 << &b;
        ar << (unsigned char)6 << QTransform(1, 0, 0, 1, 5, 6);
        ar << (unsigned char)8;
        ar.WriteCount(70000);
        ar << (unsigned char)9 << long(-1) << 1.5 << 2.5f << wchar_t(65) << true;
    }
    writeSeed("blocks", blocks);
}
