#include "foundation/MException.h"

#include <QCoreApplication>

MException::~MException() = default;

char const* MException::what() const noexcept
{
    return m_message.data();
}

void MException::raise() const
{
    throw *this;
}

MException* MException::clone() const
{
    return new MException(*this);
}

void MArchiveException::raise() const
{
    throw *this;
}

MArchiveException* MArchiveException::clone() const
{
    return new MArchiveException(*this);
}

// The message is looked up in the user-interface language when the exception
// is built, so a catcher can log it as it stands.
#define DV_DEFINE_ARCHIVE_EXCEPTION(Name, Text)                                             \
    Name::Name() : MArchiveException(CString(QCoreApplication::translate("CArchive", Text))) \
    {                                                                                       \
    }                                                                                       \
    void Name::raise() const { throw *this; }                                               \
    Name* Name::clone() const { return new Name(*this); }

DV_DEFINE_ARCHIVE_EXCEPTION(MArchiveMapFull, "Archive's object map is full")
DV_DEFINE_ARCHIVE_EXCEPTION(MArchiveWrongMode,
                            "Attempting to read from archive in write mode or write in read mode")
DV_DEFINE_ARCHIVE_EXCEPTION(MArchiveNullClass, "Called WriteClass() with NULL value")
DV_DEFINE_ARCHIVE_EXCEPTION(MArchiveInvalidSchema,
                            "Invalid schema: Attempt to read/write a class that is not serializable")
DV_DEFINE_ARCHIVE_EXCEPTION(MArchiveUnexpectedTagType, "Object tag found when class tag was expected")
DV_DEFINE_ARCHIVE_EXCEPTION(MArchiveUnknownClass, "Unknown class stored in archive")
DV_DEFINE_ARCHIVE_EXCEPTION(
    MArchiveUnknownSchema,
    "Schema being loaded does not match that of runtime class and class is not versionable")
DV_DEFINE_ARCHIVE_EXCEPTION(MArchiveInvalidIndex, "Class or object index not in array")
DV_DEFINE_ARCHIVE_EXCEPTION(MArchiveBadIndex, "Class or object index refers to incorrect type")
DV_DEFINE_ARCHIVE_EXCEPTION(MArchiveCreateObjectFailed, "Failed to create object from class name")
DV_DEFINE_ARCHIVE_EXCEPTION(MLoadingFutureVersionException,
                            "Loading an assignment saved with a more recent version")
DV_DEFINE_ARCHIVE_EXCEPTION(MArchiveWrongClass, "Object of an unexpected class stored in archive")
DV_DEFINE_ARCHIVE_EXCEPTION(MArchiveCorrupt, "Archive is damaged: it holds more than its bytes allow")

void throwLoadingFutureVersionException()
{
    throw MLoadingFutureVersionException();
}
