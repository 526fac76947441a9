// The program's exceptions: faults inside archives and loading. Callers catch
// MArchiveException& (which also catches MLoadingFutureVersionException).
#pragma once

#include <exception>

#include "foundation/CString.h"

class MException : public std::exception
{
public:
    MException() = default;
    explicit MException(CString const& message) : m_message(message) {}
    MException(MException const& other) = default;
    ~MException() override;
    char const* what() const noexcept override;
    [[noreturn]] virtual void raise() const;
    virtual MException* clone() const;

protected:
    CString m_message;
};

class MArchiveException : public MException
{
public:
    MArchiveException() = default;
    explicit MArchiveException(CString const& message) : MException(message) {}
    [[noreturn]] void raise() const override;
    MArchiveException* clone() const override;
};

#define DV_DECLARE_ARCHIVE_EXCEPTION(Name)                  \
    class Name : public MArchiveException                   \
    {                                                       \
    public:                                                 \
        Name();                                             \
        [[noreturn]] void raise() const override;           \
        Name* clone() const override;                       \
    };

DV_DECLARE_ARCHIVE_EXCEPTION(MArchiveMapFull)
DV_DECLARE_ARCHIVE_EXCEPTION(MArchiveWrongMode)
DV_DECLARE_ARCHIVE_EXCEPTION(MArchiveNullClass)
DV_DECLARE_ARCHIVE_EXCEPTION(MArchiveInvalidSchema)
DV_DECLARE_ARCHIVE_EXCEPTION(MArchiveUnexpectedTagType)
DV_DECLARE_ARCHIVE_EXCEPTION(MArchiveUnknownClass)
DV_DECLARE_ARCHIVE_EXCEPTION(MArchiveUnknownSchema)
DV_DECLARE_ARCHIVE_EXCEPTION(MArchiveInvalidIndex)
DV_DECLARE_ARCHIVE_EXCEPTION(MArchiveBadIndex)
DV_DECLARE_ARCHIVE_EXCEPTION(MArchiveCreateObjectFailed)
DV_DECLARE_ARCHIVE_EXCEPTION(MLoadingFutureVersionException)
// Raised where an archive holds an object of another class than the reader
// expects, or data that cannot be what it claims (over-deep nesting, a
// length beyond the bytes that are there).
DV_DECLARE_ARCHIVE_EXCEPTION(MArchiveWrongClass)
DV_DECLARE_ARCHIVE_EXCEPTION(MArchiveCorrupt)

[[noreturn]] void throwLoadingFutureVersionException();
