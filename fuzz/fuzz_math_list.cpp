// fuzz-seeds: test_output
// fuzz-seconds: 30
// Math lists from arbitrary bytes: a selector byte (0 a math-list record,
// 1 a vertical-list record, 2 text to word-wrap; the next two bytes are the
// width), then the input. Records must read or raise an archive exception;
// what was read must copy, compare, measure, print, write MathJax and store
// and read back. Text is only written for terms of modest powers: a term's
// plain text repeats a letter once per unit of power.
#include <cstddef>
#include <cstdint>
#include <vector>

#include <QByteArray>
#include <QGuiApplication>

#include "foundation/CArchive.h"
#include "fuzz/FuzzPowers.h"
#include "foundation/MException.h"
#include "math/objects/MExpVector.h"
#include "math/expression/MExpression.h"
#include "math/objects/MIntegral.h"
#include "math/numbers/MMathObject.h"
#include "math/objects/MMatrix.h"
#include "math/objects/MSummation.h"
#include "math/objects/MEquation.h"
#include "output/typesetting/MMathList.h"
#include "output/typesetting/MVerticalList.h"

namespace {


template <typename T>
void roundTrip(T& value)
{
    QByteArray stored;
    {
        CArchive out(&stored, CArchive::store);
        value.Serialize(out);
    }
    T back;
    CArchive in(&stored, CArchive::load);
    back.Serialize(in);
}

void exercise(MMathList& list)
{
    MMathList copy(list);
    (void)(copy == list);
    copy.getSignature();
    copy.getSize();
    bool printable = true;
    for (MExpression const* e : copy.collectExpressions())
        printable = printable && smallPowers(*e);
    if (printable) {
        copy.print();
        copy.dump("");
        copy.getManualEditFormat();
        copy.dvAccessibleText(0);
        copy.getForMathJax(MMathJax::Shortest);
    }
    double max = 0;
    copy.getMaxValue(max);
    copy.getNumLines();
    roundTrip(copy);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size)
{
    if (size < 3 || size > 4096)
        return 0;
    int const selector = data[0] % 3;
    int const width = data[1] | (data[2] << 8);
    QByteArray bytes(reinterpret_cast<char const*>(data + 3), qsizetype(size - 3));
    try {
        if (selector == 0) {
            CArchive ar(&bytes, CArchive::load);
            MMathList list;
            ar >> list;
            exercise(list);
        } else if (selector == 1) {
            CArchive ar(&bytes, CArchive::load);
            MVerticalList lines;
            lines.Serialize(ar);
            MMathList list;
            list.append(new MMathObject(lines));
            exercise(list);
        } else {
            MMathList list{MMathObject(CString(bytes.constData(), int(bytes.size())))};
            list.applyWordWrap(width, nullptr);
            exercise(list);
        }
    } catch (MArchiveException const&) {
    }
    return 0;
}
