// fuzz-seeds: test_math
// fuzz-seconds: 30
// Integer polynomials from arbitrary bytes. The first byte holds the
// switches (bit 0: quadratic factors with a middle term, bit 1: coefficient
// limit 10000, bit 2: an extra division by the next values); the rest are
// coefficients, lowest power first, each 8 bytes little-endian. Factoring
// must end, and the factors times the cofactor must give the input back:
// checked modulo 2^64 at several points, so that no product can overflow.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include <QCoreApplication>

#include "foundation/CPtrList.h"
#include "foundation/CString.h"
#include "math/expression/MExpression.h"
#include "math/expression/MIntegerPolynomial.h"

namespace {

constexpr int kMaxCoefficients = 17;

// P(x) modulo 2^64.
uint64_t valueMod64(MIntegerPolynomial const& p, uint64_t x)
{
    uint64_t v = 0;
    for (int k = p.getDegree(); k >= 0; --k)
        v = v * x + static_cast<uint64_t>(p[static_cast<unsigned>(k)]);
    return v;
}

void checkFactoring(MIntegerPolynomial const& input, int coefLimit, int allowMiddle)
{
    MIntegerPolynomial rest = input;
    CPtrList factors;
    rest.factor(&factors, coefLimit, allowMiddle);
    static uint64_t const points[] = {0, 1, 2, 3, 0xFFFFFFFFFFFFFFFFull, 12345678901ull};
    for (uint64_t x : points) {
        uint64_t product = valueMod64(rest, x);
        void* pos = factors.GetHeadPosition();
        while (pos) {
            auto* f = static_cast<MIntegerPolynomial*>(factors.GetNext(pos));
            if (!f->isValid())
                __builtin_trap();
            product *= valueMod64(*f, x);
        }
        if (product != valueMod64(input, x))
            __builtin_trap();
    }
    while (!factors.IsEmpty())
        delete static_cast<MIntegerPolynomial*>(factors.RemoveHead());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size)
{
    if (size < 9)
        return 0;
    int const switches = data[0];
    int const n = static_cast<int>((size - 1) / 8);
    if (n > kMaxCoefficients)
        return 0;
    MIntegerPolynomial p(n);
    for (int k = 0; k < n; ++k) {
        long long c = 0;
        std::memcpy(&c, data + 1 + 8 * k, 8);
        p.setCoefficient(k, c);
    }
    if (!p.isValid())
        return 0;

    checkFactoring(p, (switches & 2) ? 10000 : 0, switches & 1);

    p.print("x");
    MExpression e(p, 'x', switches & 8);
    MIntegerPolynomial back(e, 1);
    if (!back.isValid() || back != p)
        __builtin_trap();
    long value = 0;
    p.evaluateAt(-3, value);
    p.getLeastUpperBound();
    p.getGreatestLowerBound();
    p.dumpSyntheticDivisionBy(-2);
    (void)(p * p);

    if (switches & 4) {
        long const a = static_cast<long>(p[0] % 7) - 3;
        long const b = static_cast<long>(p[1] % 11) - 5;
        long const c = static_cast<long>(p[2]);
        MIntegerPolynomial q = p;
        if (MIntegerPolynomial* f = q.divideBy(a, b, c)) {
            if ((q * *f) != p && (q * *f).isValid())
                __builtin_trap();
            delete f;
        }
        MIntegerPolynomial r = p;
        if (MIntegerPolynomial* f = r.divideBy(a, b)) {
            if ((r * *f) != p && (r * *f).isValid())
                __builtin_trap();
            delete f;
        }
    }
    return 0;
}
