#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "foundation/MException.h"

namespace {

template <class E>
void expectCaughtAsArchiveException(char const* message)
{
    try {
        throw E();
    } catch (MArchiveException const& e) {
        EXPECT_STREQ(e.what(), message);
        std::unique_ptr<MException> copy(e.clone());
        MException const& copied = *copy;
        EXPECT_EQ(typeid(copied), typeid(E));
        EXPECT_STREQ(copy->what(), message);
        EXPECT_THROW(copy->raise(), E);
    }
    EXPECT_THROW(throw E(), MException);
    EXPECT_THROW(throw E(), std::exception);
}

} // namespace

TEST(Exceptions, EveryArchiveFaultHasItsMessageAndKeepsItsType)
{
    expectCaughtAsArchiveException<MArchiveMapFull>("Archive's object map is full");
    expectCaughtAsArchiveException<MArchiveWrongMode>(
        "Attempting to read from archive in write mode or write in read mode");
    expectCaughtAsArchiveException<MArchiveNullClass>("Called WriteClass() with NULL value");
    expectCaughtAsArchiveException<MArchiveInvalidSchema>(
        "Invalid schema: Attempt to read/write a class that is not serializable");
    expectCaughtAsArchiveException<MArchiveUnexpectedTagType>(
        "Object tag found when class tag was expected");
    expectCaughtAsArchiveException<MArchiveUnknownClass>("Unknown class stored in archive");
    expectCaughtAsArchiveException<MArchiveUnknownSchema>(
        "Schema being loaded does not match that of runtime class and class is not versionable");
    expectCaughtAsArchiveException<MArchiveInvalidIndex>("Class or object index not in array");
    expectCaughtAsArchiveException<MArchiveBadIndex>("Class or object index refers to incorrect type");
    expectCaughtAsArchiveException<MArchiveCreateObjectFailed>(
        "Failed to create object from class name");
    expectCaughtAsArchiveException<MLoadingFutureVersionException>(
        "Loading an assignment saved with a more recent version");
}

TEST(Exceptions, FutureVersionHelperThrows)
{
    EXPECT_THROW(throwLoadingFutureVersionException(), MLoadingFutureVersionException);
}
