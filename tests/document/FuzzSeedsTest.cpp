// A heading object record in the archive fuzz target's step format, so the
// fuzzer reaches the heading's reader.
#include <gtest/gtest.h>

#include <QFile>

#include "common/TestPaths.h"
#include "document/MHeading.h"
#include "foundation/CArchive.h"

TEST(FuzzSeeds, WriteHeadingArchiveSeed)
{
    MHeading h;
    h.subtitle = "Algebra 1";
    h.title = "Slopes";
    h.nameLabel = "Name";
    h.version = 3;
    h.includeName = true;
    h.includeVersion = true;
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        ar << (unsigned char)0;
        ar.WriteObject(&h);
    }
    QFile f(dvTestOutputDir("corpus-fuzz_archive") + "/heading");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
