#include "document/MVersion.h"

#include <cstdlib>

MVersion::MVersion(int major_, int minor_, int patch_, int build_)
    : major(major_), minor(minor_), patch(patch_), build(build_)
{
}

void MVersion::set(int major_, int minor_, int patch_, int build_)
{
    major = major_;
    minor = minor_;
    patch = patch_;
    build = build_;
}

int MVersion::compare(MVersion const& other) const
{
    int const mine[4] = {major, minor, patch, build};
    int const theirs[4] = {other.major, other.minor, other.patch, other.build};
    for (int i = 0; i < 4; ++i) {
        if (mine[i] != theirs[i])
            return mine[i] < theirs[i] ? -1 : 1;
    }
    return 0;
}

bool MVersion::operator==(MVersion const& other) const { return compare(other) == 0; }
bool MVersion::operator!=(MVersion const& other) const { return compare(other) != 0; }
bool MVersion::operator<(MVersion const& other) const { return compare(other) < 0; }
bool MVersion::operator>(MVersion const& other) const { return compare(other) > 0; }
bool MVersion::operator<=(MVersion const& other) const { return compare(other) <= 0; }
bool MVersion::operator>=(MVersion const& other) const { return compare(other) >= 0; }

bool MVersion::fromString(CString text)
{
    if (text.IsEmpty())
        return false;
    if (text[0] == '.')
        text.Insert(0, '0');

    int parts[4] = {0, 0, 0, 0};
    int pos = 0;
    for (int i = 0; i < 4 && pos >= 0; ++i) {
        CString const piece = text.Tokenize(".", pos);
        if (piece.IsEmpty())
            break;
        parts[i] = std::atoi(piece.data());
    }
    set(parts[0], parts[1], parts[2], parts[3]);
    return true;
}

CString MVersion::print(int n) const
{
    int significant = 1;
    if (build != 0)
        significant = 4;
    else if (patch != 0)
        significant = 3;
    else if (minor != 0)
        significant = 2;

    int const count = n > significant ? n : significant;
    CString text;
    switch (count) {
    case 1: text.Format("%i", major); break;
    case 2: text.Format("%i.%02i", major, minor); break;
    case 3: text.Format("%i.%02i.%02i", major, minor, patch); break;
    case 4: text.Format("%i.%02i.%02i.%02i", major, minor, patch, build); break;
    default:
        text.Format("Error MVersion::print(%i) (%i, %i, %i, %i)", n, major, minor, patch, build);
        break;
    }
    return text;
}

int MVersion::toInt() const
{
    // Unsigned arithmetic: a version read from outside may hold any parts.
    return static_cast<int>(static_cast<unsigned>(major) * 10000u + static_cast<unsigned>(minor) * 100u
                            + static_cast<unsigned>(patch));
}

bool MVersion::isZero() const
{
    return major == 0 && minor == 0 && patch == 0 && build == 0;
}

int delSubStr(CString& text, CString const& part)
{
    if (part.IsEmpty())
        return 0;
    int removed = 0;
    for (int at = text.Find(part.data()); at >= 0; at = text.Find(part.data())) {
        text.Delete(at, part.GetLength());
        ++removed;
    }
    return removed;
}
