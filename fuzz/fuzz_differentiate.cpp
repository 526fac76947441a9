// fuzz-seeds: test_math
// fuzz-seconds: 30
// Differentiation of arbitrary expression text. The first byte picks the
// wrong-answer mode, the rest is the text. Every tree must differentiate
// without a crash, hang or leak; where the true derivative of a function of x
// alone has a value, it must agree with a central difference.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <QGuiApplication>

#include "math/expression/MExpression.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Notation limits in the text are math lists, which measure text.
    static QGuiApplication app(*argc, *argv);
    return 0;
}

namespace {

int const kModes[] = {0, 0, 0, 101, 102, 103, 104, 150, 201, 202, 203, 204, 205,
                      250, 301, 302, 303, 304, 305, 306, 350, 601, 650, 500};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size)
{
    // Short texts: comparisons inside the rules simplify the derivatives.
    if (size < 1 || size > 120)
        return 0;
    int const mode = kModes[data[0] % (sizeof kModes / sizeof kModes[0])];
    std::string const text(reinterpret_cast<char const*>(data + 1), size - 1);
    MExpression f(text.c_str());
    if (f.getType() == MExpression::TypeInvalid)
        return 0;
    f.setOutputOption(MExpression::AngleRadians, 0);

    MExpression d(f);
    d.differentiate('x', mode, 0);
    MExpression byOnlyLetter(f);
    byOnlyLetter.differentiate(0, mode, 0);
    if (mode != 0 || !d.isCompletelyValid() || f.countVars(1, 1) != 1 || f.getVar() != 'x')
        return 0;

    for (double x : {0.37, 1.41}) {
        double const h = 1e-6;
        double lo = 0;
        double mid = 0;
        double hi = 0;
        double got = 0;
        if (!f.asDecimal(lo, 'x', x - h) || !f.asDecimal(mid, 'x', x)
            || !f.asDecimal(hi, 'x', x + h) || !d.asDecimal(got, 'x', x))
            continue;
        double const expected = (hi - lo) / (2 * h);
        // Only smooth, moderate neighbourhoods give a trustworthy difference.
        double const second = std::fabs(hi - 2 * mid + lo) / (h * h);
        if (std::fabs(mid) > 1e4 || std::fabs(expected) > 1e4 || second > 1e3)
            continue;
        if (std::fabs(got - expected) > 1e-3 * std::fmax(1.0, std::fabs(expected)))
            std::abort();
    }
    return 0;
}
