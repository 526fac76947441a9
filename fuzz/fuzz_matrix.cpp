// fuzz-seeds: test_math
// fuzz-seconds: 30
// Matrix elimination over arbitrary small exact matrices. The first byte
// gives the shape (rows 1-4, columns 1-5), then two bytes per entry give a
// numerator and a denominator. Whatever the entries, elimination must end
// without a crash or a division by zero, and what it reports must be true:
// a determinant that is exactly 0 admits no inverse, and an inverse that
// comes back multiplies with the matrix to the identity, exactly.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QCoreApplication>

#include "math/simplify/MExactArithmetic.h"
#include "math/expression/MExpression.h"
#include "math/objects/MMatrix.h"
#include "math/numbers/MNumber.h"

namespace {

// True when the entry's exact value is known and equals n.
bool exactly(MExpression const& e, long n, bool& known)
{
    MNumber v;
    known = exactNumericValue(e, v);
    return known && v == MNumber(n, 0);
}

void check(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size)
{
    if (size < 1)
        return 0;
    int const rows = 1 + (data[0] & 3);
    int const columns = 1 + (data[0] >> 2) % 5;
    if (size < std::size_t(1 + 2 * rows * columns))
        return 0;
    MMatrix a(rows, columns);
    for (int i = 0; i < rows * columns; ++i) {
        long const num = long(int8_t(data[1 + 2 * i])) % 20;
        long const den = 1 + data[2 + 2 * i] % 6;
        MNumber value = den == 1 ? MNumber(num, 0) : MNumber(num, den, 0, 0);
        value.simplify();
        *a.getAt(i / columns + 1, i % columns + 1) = MExpression(value);
    }

    MMatrix const echelon = a.getEchelonForm(601);
    MMatrix const reduced = a.getReducedEchelonForm(601);
    check(echelon.getNumRows() == rows && reduced.getNumColumns() == columns);

    MExpression det;
    bool const square = a.determinant(det, 1);
    check(square == (rows == columns));
    MNumber detValue;
    bool const detKnown = square && exactNumericValue(det, detValue);

    MMatrix inverse;
    bool const inverted = a.getInverse(inverse);
    check(!inverted || square);
    if (detKnown && detValue.isZero())
        check(!inverted && !a.hasInverse());
    if (inverted) {
        check(!detKnown || !detValue.isZero());
        MMatrix product;
        check(multiply(a, inverse, product));
        for (int r = 1; r <= rows; ++r) {
            for (int c = 1; c <= rows; ++c) {
                bool known = false;
                bool const equal = exactly(*product.getAt(r, c), r == c ? 1 : 0, known);
                check(!known || equal);
            }
        }
    }
    return 0;
}
