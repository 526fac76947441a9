#include <gtest/gtest.h>

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>

#include <memory>

#include "GeneratorTestSupport.h"

namespace {

QByteArray write(MGenerator* set)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << set;
    return bytes;
}

MGenerator* read(QByteArray bytes)
{
    QDataStream in(&bytes, QIODevice::ReadOnly);
    MGenerator* set = reinterpret_cast<MGenerator*>(quintptr(1));
    in >> set;
    return set;
}

} // namespace

TEST(GeneratorReference, CarriesNoAddress)
{
    auto set = std::make_unique<ScriptedGenerator>();
    QByteArray const bytes = write(set.get());
    EXPECT_EQ(read(bytes), set.get());
    quintptr const address = quintptr(set.get());
    EXPECT_FALSE(bytes.contains(QByteArray::fromRawData(
        reinterpret_cast<char const*>(&address), sizeof address)));

    // Two sets never share a number.
    ScriptedGenerator other;
    EXPECT_NE(other.registryId(), set->registryId());
    EXPECT_EQ(read(write(&other)), &other);
    EXPECT_EQ(read(write(nullptr)), nullptr);
}

TEST(GeneratorReference, RefusesStaleForeignAndDamagedReferences)
{
    auto set = std::make_unique<ScriptedGenerator>();
    QByteArray const bytes = write(set.get());

    QByteArray foreign = bytes;   // another process's token
    foreign[3] = char(foreign[3] ^ 0x5A);
    EXPECT_EQ(read(foreign), nullptr);

    QByteArray unknown = bytes;   // a number no set was given
    unknown.replace(8, 8, QByteArray(8, '\x7f'));
    EXPECT_EQ(read(unknown), nullptr);

    EXPECT_EQ(read(bytes.left(10)), nullptr);
    EXPECT_EQ(read(QByteArray()), nullptr);

    set.reset();   // the set is gone: its reference resolves to nothing
    EXPECT_EQ(read(bytes), nullptr);
    ScriptedGenerator later;
    EXPECT_EQ(read(bytes), nullptr);
}
