// MVersion: the program's four-part version number, as shown to the user,
// written into documents and compared with published versions.
#pragma once

#include "foundation/CString.h"

class MVersion
{
public:
    MVersion() = default;
    MVersion(int major, int minor, int patch, int build);

    void set(int major, int minor, int patch, int build);

    bool operator==(MVersion const& other) const;
    bool operator!=(MVersion const& other) const;
    bool operator<(MVersion const& other) const;
    bool operator>(MVersion const& other) const;
    bool operator<=(MVersion const& other) const;
    bool operator>=(MVersion const& other) const;

    // Reads dotted text ("3.07", ".5", "1.2.3.4"); false, with the version
    // unchanged, only for the empty text.
    bool fromString(CString text);
    // At least n parts, and at least as many as it takes to show every
    // non-zero part; parts after the first have two digits.
    CString print(int n) const;
    // major * 10000 + minor * 100 + patch.
    int toInt() const;
    bool isZero() const;

    int major = 0;
    int minor = 0;
    int patch = 0;
    int build = 0;

private:
    int compare(MVersion const& other) const;
};

// Removes every occurrence of part from text, including occurrences that a
// removal creates; returns the number of removals.
int delSubStr(CString& text, CString const& part);
