// fuzz-seeds: test_math
// fuzz-seconds: 30
// Set algebra of solution sets over small integers. Each input builds two
// sets (a meaning byte, then values 0-7 added or removed); whatever the
// meanings, union, difference and intersection must agree with membership,
// and every result must store and read back equal.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QByteArray>
#include <QCoreApplication>

#include "foundation/CArchive.h"
#include "math/expression/MExpression.h"
#include "math/objects/MSolutionSet.h"

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

MSolutionSet build(uint8_t const*& p, uint8_t const* end)
{
    MSolutionSet s;
    if (p == end)
        return s;
    uint8_t const head = *p++;
    s.useMultiplicities(head & 4);
    int const count = (head >> 3) & 7;
    for (int i = 0; i < count && p != end; ++i) {
        uint8_t const b = *p++;
        MExpression const x(long(b & 7));
        if (b & 8)
            s.removeSolution(x);
        else
            s.addSolution(x, 1 + ((b >> 4) & 3));
    }
    int const meaning[] = {-3, -2, -1, -3};
    if ((head & 3) != 0)
        s.setMeaning(meaning[head & 3]);
    return s;
}

void roundTrips(MSolutionSet& s)
{
    QByteArray bytes;
    {
        CArchive out(&bytes, CArchive::store);
        out << s;
    }
    MSolutionSet back;
    CArchive in(&bytes, CArchive::load);
    in >> back;
    check(back == s && back.getSignature() == s.getSignature());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size)
{
    uint8_t const* p = data;
    uint8_t const* const end = data + size;
    MSolutionSet a = build(p, end);
    MSolutionSet b = build(p, end);
    MSolutionSet sum = a + b;
    MSolutionSet difference = a - b;
    MSolutionSet common = intersect(a, b);
    for (long v = 0; v < 9; ++v) {
        MExpression const x(v);
        bool const inA = a.isSolution(x);
        bool const inB = b.isSolution(x);
        check(sum.isSolution(x) == (inA || inB));
        check(difference.isSolution(x) == (inA && !inB));
        check(common.isSolution(x) == (inA && inB));
    }
    for (MSolutionSet* s : {&a, &b, &sum, &difference, &common})
        roundTrips(*s);
    return 0;
}
