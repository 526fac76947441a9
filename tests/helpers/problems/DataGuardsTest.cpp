#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdlib>

#include "common/TestPaths.h"
#include "foundation/CString.h"
#include "helpers/problems/DataGuards.h"

namespace {

QByteArray randomBytes(int n, quint32 seed)
{
    QRandomGenerator rng(seed);
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = char(rng.generate() & 0xFF);
    return b;
}

} // namespace

TEST(Gzip, RoundTripsEveryLevelAndSize)
{
    QList<QByteArray> const inputs = {
        QByteArray(), QByteArray("a"), QByteArray("hello, worksheet"),
        randomBytes(1 << 20, 7), QByteArray(300000, 'x'),
    };
    for (int level = 0; level <= 9; ++level) {
        for (QByteArray const& in : inputs) {
            QByteArray const z = gzip(in, level);
            ASSERT_GE(z.size(), 18) << level;
            EXPECT_EQ(gunzip(z), in) << "level " << level << " size " << in.size();
        }
    }
    EXPECT_EQ(gzip(QByteArray(), 6).size(), 20);
}

TEST(Gzip, SystemGunzipReadsOurMember)
{
    if (QStandardPaths::findExecutable("gunzip").isEmpty())
        GTEST_SKIP() << "gunzip not installed";
    QByteArray const in = randomBytes(5000, 3) + QByteArray(5000, 'q');
    QProcess p;
    p.start("gunzip", {"-c"});
    ASSERT_TRUE(p.waitForStarted());
    p.write(gzip(in, 9));
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished());
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_EQ(p.readAllStandardOutput(), in);
}

TEST(Gzip, RefusesDamagedAndHostileMembers)
{
    QByteArray const in = QByteArray("the answer key must survive") + randomBytes(2000, 11);
    QByteArray const z = gzip(in, 6);
    struct Case
    {
        char const* what;
        QByteArray bytes;
    };
    QByteArray wrongLength = z;
    wrongLength[wrongLength.size() - 1] = char(wrongLength[wrongLength.size() - 1] ^ 0x01);
    QByteArray hugeLength = z;
    for (int i = 1; i <= 4; ++i)
        hugeLength[hugeLength.size() - i] = char(0xFF); // claims almost 4 GiB
    QByteArray wrongCrc = z;
    wrongCrc[wrongCrc.size() - 8] = char(wrongCrc[wrongCrc.size() - 8] ^ 0x40);
    QByteArray flipped = z;
    flipped[z.size() / 2] = char(flipped[z.size() / 2] ^ 0x10);
    Case const cases[] = {
        {"17 bytes", z.left(17)},
        {"truncated", z.left(z.size() - 12)},
        {"length altered", wrongLength},
        {"length near 4 GiB", hugeLength},
        {"CRC altered", wrongCrc},
        {"payload altered", flipped},
        {"not gzip", QByteArray(40, 'z')},
    };
    for (Case const& c : cases)
        EXPECT_TRUE(gunzip(c.bytes).isEmpty()) << c.what;
    // A caller's smaller limit holds too.
    EXPECT_TRUE(gunzip(gzip(QByteArray(10000, 'a'), 6), 9999).isEmpty());
    EXPECT_EQ(gunzip(gzip(QByteArray(10000, 'a'), 6), 10000).size(), 10000);
}

TEST(Checksum, Crc16X25OfFiles)
{
    EXPECT_EQ(crc16X25("123456789", 9), 0x906E);
    EXPECT_EQ(crc16X25("", 0), 0);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString const full = dir.filePath("check.bin");
    QString const empty = dir.filePath("empty.bin");
    {
        QFile f(full);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("123456789");
        QFile e(empty);
        ASSERT_TRUE(e.open(QIODevice::WriteOnly));
    }
    EXPECT_TRUE(verifyChecksum(full, 0x906E));
    EXPECT_FALSE(verifyChecksum(full, 0x906F));
    EXPECT_TRUE(verifyChecksum(empty, 0));
    EXPECT_FALSE(verifyChecksum(dir.filePath("missing.bin"), 0));
    EXPECT_FALSE(verifyChecksum(dir.filePath("missing.bin"), 0xFFFF));
}

TEST(CopyrightLanguage, PatternsAndNearMisses)
{
    struct Case
    {
        char const* text;
        bool expected;
    };
    Case const cases[] = {
        {"Copyright 2019", true},
        {"\xC2\xA9 1999 Some School", true},
        {"(c)", true},
        {"[C}", true},
        {"{c)", true},
        {"c2015", true},
        {"2015 c", true},
        {"c 2007", true},
        {"2020-c", true},
        {"copy-rite", true},
        {"CPY-WRT", true},
        {"copy write", true},
        {"c.p.y.r.g.h.t", true},
        {"Quiz 3 copyright", true},
        {"C 2021", false},
        {"2006c", false},
        {"Copr.", false},
        {"", false},
        {"Chapter 3 Quiz", false},
        {"(d)", false},
        {"Algebra 2 (Period 3)", false},
    };
    for (Case const& c : cases)
        EXPECT_EQ(containsCopyrightLanguage(CString(c.text)), c.expected) << c.text;
}

TEST(SecretClearing, OverwritesOwnStorageAndKeepsSharedCopies)
{
    QString secret = QStringLiteral("hunter2-password");
    QString shared = secret; // shares the data until one of them writes
    secureClearString(secret);
    EXPECT_TRUE(secret.isNull());
    EXPECT_EQ(shared, QStringLiteral("hunter2-password"));

    QByteArray data("bearer 0123456789");
    QByteArray keep = data;
    secureClearData(data);
    EXPECT_TRUE(data.isEmpty());
    EXPECT_EQ(keep, QByteArray("bearer 0123456789"));
}

TEST(SecretClearing, OverwritesTheBufferItHolds)
{
    QString s = QStringLiteral("token-abcdefg");
    s.detach();
    QChar const* held = s.constData();
    secureOverwrite(s);
    ASSERT_EQ(s.constData(), held); // written in place, not in a new copy
    EXPECT_EQ(QString(held, 13), QStringLiteral("SX SX SX SX S"));

    QByteArray b("0123456789");
    b.detach();
    char const* bytes = b.constData();
    secureOverwrite(b);
    ASSERT_EQ(b.constData(), bytes);
    EXPECT_EQ(QByteArray(bytes, 10), QByteArray("DZ DZ DZ D"));

    // A shared buffer is copied first; the other holder never sees the pattern.
    QByteArray original("shared-secret");
    QByteArray other = original;
    secureOverwrite(original);
    EXPECT_EQ(other, QByteArray("shared-secret"));
    EXPECT_NE(original.constData(), other.constData());
}

TEST(Scrambler, BlockLayoutAndLinearity)
{
    QByteArray key(25, '\0');
    for (int i = 0; i < 25; ++i)
        key[i] = char(i == 0 || i == 6 || i == 12 || i == 18 || i == 24 ? 1 : 0); // identity
    std::srand(5);
    EXPECT_EQ(encryptHillCipher(QByteArray(), key).size(), 5);
    EXPECT_EQ(encryptHillCipher(QByteArray("abcd"), key).size(), 10);
    QByteArray const five = encryptHillCipher(QByteArray("abcde"), key);
    ASSERT_EQ(five.size(), 10);
    // With the identity key the blocks show their rows: the length marker,
    // then the data, byte 4b + 3 opening the next block.
    EXPECT_EQ(uchar(five[0]), 14);
    EXPECT_EQ(five.mid(1, 3), QByteArray("abc"));
    EXPECT_EQ(five[5], 'd');
    EXPECT_EQ(five[6], 'e');
    EXPECT_EQ(uchar(encryptHillCipher(QByteArray(), key)[0]), 15);

    // A general key: every output byte is u x K mod 256 of its block's row.
    QByteArray general(25, '\0');
    for (int i = 0; i < 25; ++i)
        general[i] = char(37 * i + 11);
    std::srand(9);
    QByteArray const ident = encryptHillCipher(QByteArray("worksheet"), key);
    std::srand(9);
    QByteArray const out = encryptHillCipher(QByteArray("worksheet"), general);
    ASSERT_EQ(out.size(), ident.size());
    for (int b = 0; b < out.size() / 5; ++b) {
        for (int r = 0; r < 5; ++r) {
            unsigned sum = 0;
            for (int k = 0; k < 5; ++k)
                sum += uchar(ident[5 * b + k]) * uchar(general[5 * k + r]);
            EXPECT_EQ(uchar(out[5 * b + r]), sum & 0xFF) << b << "," << r;
        }
    }
}

TEST(FuzzSeeds, WriteGunzipCorpus)
{
    QString const dir = dvTestOutputDir("corpus-fuzz_gunzip");
    QList<QByteArray> const seeds = {
        gzip(QByteArray(), 6), gzip(QByteArray("x"), 1), gzip(QByteArray(500, 'a'), 9),
        gzip(randomBytes(300, 2), 0), gzip(QByteArray("1/2 + 3/4"), 6),
    };
    for (int i = 0; i < seeds.size(); ++i) {
        QFile f(dir + "/seed" + QString::number(i));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(seeds[i]);
    }
}
