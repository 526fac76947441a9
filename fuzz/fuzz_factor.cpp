// fuzz-seeds: test_math
// fuzz-seconds: 30
// Factoring from arbitrary expression text. Factoring, the factor list, the
// degree and polynomial division by the text after the first ';' must end
// without a crash, hang or leak; a factored polynomial in one variable must
// keep its value where both forms have one.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <QGuiApplication>

#include "math/expression/MExpression.h"
#include "math/simplify/MSimplificationModes.h"
#include "math/numbers/MSimplificationOptions.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Notation limits in the text are math lists, which measure text.
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size)
{
    // Short texts: factoring searches grow with the size of the polynomial.
    if (size > 160)
        return 0;
    std::string const text(reinterpret_cast<char const*>(data), size);
    std::string::size_type const split = text.find(';');
    MExpression e(text.substr(0, split).c_str());
    if (e.getType() == MExpression::TypeInvalid)
        return 0;
    double largest = 0;
    if (!e.getMaxValue(largest) || largest > 1e6)
        return 0;

    MSimplificationOptions options;
    options.depthBudget = 400;
    MExpression factored(e);
    factored.simplifyExpression(SIQUOTIENTOFPRODUCTS, &options, 0);
    if (options.depthBudget != 400)
        std::abort();

    MChildList list = e.getFactorList();
    list.deleteAll();
    e.getDegree(0, 0);

    // A polynomial in x alone keeps its value. The double sum of the
    // unfactored text loses as much as its largest term carries (x^42 - x^42
    // - 62624 at x = -2.5), so the margin grows with the terms' sizes.
    if (e.isPolynomial() && e.countVars(0, 0) == 1 && e.getVar() == 'x'
        && factored.getType() != MExpression::TypeInvalid) {
        for (double x : {-2.5, -0.75, 0.5, 1.25, 3.0}) {
            double a = 0;
            double b = 0;
            if (!e.asDecimal(a, 'x', x) || !factored.asDecimal(b, 'x', x))
                continue;
            double scale = std::fmax(1.0, std::fabs(a));
            for (int i = 0; e.getType() == MExpression::TypeSum && i < e.numChildren(); ++i) {
                double t = 0;
                if (e.m_Children[i] && e.m_Children[i]->asDecimal(t, 'x', x))
                    scale = std::fmax(scale, std::fabs(t));
            }
            if (scale < 1e12 && std::fabs(a - b) > 1e-6 * scale)
                std::abort();
        }
    }

    if (split != std::string::npos) {
        MExpression divisor(text.substr(split + 1).c_str());
        MExpression q;
        MExpression r;
        if (divisor.getType() != MExpression::TypeInvalid)
            polynomialDivide(e, divisor, q, r);
    }
    return 0;
}
