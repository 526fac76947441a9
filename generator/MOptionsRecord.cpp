#include "generator/MOptionsRecord.h"

#include "foundation/CArchive.h"
#include "foundation/MException.h"

namespace {

constexpr unsigned kSchema = 1;

} // namespace

void dvStoreOptionRecord(CArchive& ar, int const* const* fields, int count)
{
    ar << kSchema;
    for (int i = 0; i < count; ++i)
        ar << unsigned(*fields[i]);
}

void dvLoadOptionRecord(CArchive& ar, int* const* fields, int count, DvSchemaSign sign)
{
    unsigned schema = 0;
    ar >> schema;
    bool const newer = sign == DvSchemaSign::Signed ? int(schema) > int(kSchema) : schema > kSchema;
    if (newer)
        throwLoadingFutureVersionException();
    for (int i = 0; i < count; ++i) {
        unsigned v = 0;
        ar >> v;
        *fields[i] = int(v);
    }
}

int dvOptionFlag(int value)
{
    return value != 0 ? 1 : 0;
}
