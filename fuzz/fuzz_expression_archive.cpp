// fuzz-seeds: test_math
// fuzz-seconds: 30
// Expression records from arbitrary bytes, as a damaged or hostile document
// holds them. A record must read into a tree or raise an archive exception;
// what was read must copy, evaluate, print, and store and read back, never
// crash, hang, leak or recurse without bound.
#include <cstddef>
#include <cstdint>
#include <vector>

#include <QByteArray>
#include <QCoreApplication>

#include "foundation/CArchive.h"
#include "foundation/MException.h"
#include "math/objects/MExpVector.h"
#include "math/expression/MExpression.h"
#include "math/objects/MIntegral.h"
#include "math/objects/MMatrix.h"
#include "math/objects/MSummation.h"
#include "math/objects/MEquation.h"
#include "fuzz/FuzzPowers.h"

namespace {

void exercise(MExpression& e)
{
    MExpression copy(e);
    copy.size();
    double v = 0;
    copy.asDecimal(v, 'x', 1.5);
    copy.evaluateAt(2.0, v, 0);
    MPointType a, b;
    copy.isDiscontinuousBetween(-1, 1, 'x', a, b);
    if (smallPowers(copy))
        copy.print();
    copy.setOutputOption(203, 0);
    copy.cursorySimplify();
    copy.getChildType();

    QByteArray stored;
    {
        CArchive out(&stored, CArchive::store);
        out << e;
    }
    MExpression back;
    CArchive in(&stored, CArchive::load);
    in >> back;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size)
{
    if (size > 8192)
        return 0;
    QByteArray bytes(reinterpret_cast<char const*>(data), qsizetype(size));
    CArchive ar(&bytes, CArchive::load);
    try {
        MExpression e;
        ar >> e;
        exercise(e);
    } catch (MArchiveException const&) {
    }
    return 0;
}
