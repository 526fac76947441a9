// MOptionsRecord: what the option records of the question types share. A
// record is plain integers listed in archive order by the type's own
// field(i) const; this base adds the writable access, the comparison and
// the archive form: the schema number 1, then every field as an unsigned
// 32-bit value. Loading refuses a newer schema with the future-version
// exception and brings the fields into the dialog's ranges with the type's
// clampToDialogRanges().
#pragma once

class CArchive;

// How a record compares the stored schema with its own: as unsigned, or as
// the signed number an older record has always read it as.
enum class DvSchemaSign { Unsigned, Signed };

void dvStoreOptionRecord(CArchive& ar, int const* const* fields, int count);
// Throws the future-version exception for a schema newer than 1.
void dvLoadOptionRecord(CArchive& ar, int* const* fields, int count, DvSchemaSign sign);
// Flags are stored as 0 or 1 by the dialogs; any other non-zero means on.
int dvOptionFlag(int value);

template <class Record, DvSchemaSign kSign = DvSchemaSign::Unsigned>
struct MOptionsRecord
{
    int* field(int i) { return const_cast<int*>(self().field(i)); }

    friend bool operator==(Record const& a, Record const& b)
    {
        for (int i = 0; i < Record::kFieldCount; ++i) {
            if (*a.field(i) != *b.field(i))
                return false;
        }
        return true;
    }

    void store(CArchive& ar) const
    {
        int const* fields[Record::kFieldCount];
        for (int i = 0; i < Record::kFieldCount; ++i)
            fields[i] = self().field(i);
        dvStoreOptionRecord(ar, fields, Record::kFieldCount);
    }

    // Throws the future-version exception for a schema above 1; the loaded
    // fields are brought into range.
    void load(CArchive& ar)
    {
        int* fields[Record::kFieldCount];
        for (int i = 0; i < Record::kFieldCount; ++i)
            fields[i] = field(i);
        dvLoadOptionRecord(ar, fields, Record::kFieldCount, kSign);
        static_cast<Record*>(this)->clampToDialogRanges();
    }

private:
    Record const& self() const { return static_cast<Record const&>(*this); }
};
