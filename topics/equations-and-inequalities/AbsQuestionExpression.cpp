#include "topics/equations-and-inequalities/AbsQuestionExpression.h"

#include "helpers/problems/BeginningAlgebra.h"
#include "helpers/problems/RandomNumbers.h"
#include "helpers/problems/RandomPolynomials.h"
#include "helpers/problems/RandomVariables.h"
#include "math/expression/MExpression.h"
#include "math/objects/MEquation.h"
#include "math/simplify/MSimplificationModes.h"

namespace {

// Redraws of the placeholder letter and of the outer step. Each redraw fails
// with chance at most one in four, so the bound is never met in practice; past
// it a draw that keeps the rules is taken directly.
constexpr int kRedrawBound = 100;

char const kPlaceholders[] = "ojOJ";

char placeholderFor(MExpression const& variable)
{
    for (int i = 0; i < kRedrawBound; ++i) {
        char const letter = getRandVariable(kPlaceholders);
        if (!(variableFromLetter(letter) == variable))
            return letter;
    }
    for (char const* p = kPlaceholders; *p; ++p)
        if (!(variableFromLetter(*p) == variable))
            return *p;
    return kPlaceholders[0];
}

// One outer step of the placeholder; a quotient only when allowed.
MExpression outerStep(MExpression const& placeholder, int range, int numberType, int* parameters,
                      int subtractFromAsOneStep, bool divisionAllowed)
{
    int codes[2] = {};
    for (int i = 0; i < kRedrawBound; ++i) {
        MExpression step = getOneStepExpression(placeholder, range, numberType, codes,
                                                subtractFromAsOneStep);
        parameters[2] = codes[0];
        if (divisionAllowed || step.getType() != MExpression::TypeQuotient)
            return step;
    }
    // An addition instead of yet another division.
    parameters[2] = 0;
    MExpression step = placeholder + getRand(long(-range), long(range), numberType, 1, 0, 0, 0);
    step.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    return step;
}

} // namespace

MExpression createAbsQuestionExpression(MExpression& root, MExpression& inner, MExpression& outer,
                                        int& rising, MExpression const& variable, int range,
                                        int numberType, int numInside, int numOutside,
                                        int* parameters, int subtractFromAsOneStep,
                                        int divisionFirst)
{
    bool innerIsQuotient = false;
    if (numInside == 0) {
        inner = variable;
    } else if (numInside == 1) {
        inner = getOneStepExpression(variable, range, numberType, parameters,
                                     subtractFromAsOneStep);
        innerIsQuotient = inner.getType() == MExpression::TypeQuotient;
    } else {
        inner = getVariedBinomial(variable, range, numberType, parameters[0], parameters[1], 0);
    }

    root = MExpression(0);
    MEquation(inner, MExpression(0)).solve(root, nullptr, 1);

    inner.simplifyExpression(SISUMOFQUOTIENTS, nullptr, 0);
    if (numberType == MRandFractionOrMixed)
        inner.makeFractionsIntoCoefficients(0);

    char const letter = placeholderFor(variable);
    MExpression const placeholder = variableFromLetter(letter);
    if (numOutside == 0) {
        outer = placeholder;
    } else if (numOutside == 2) {
        outer = getVariedBinomial(placeholder, range, numberType, parameters[2], parameters[3], 0);
    } else if (numOutside == 1) {
        bool const divisionAllowed = !innerIsQuotient && (divisionFirst || numInside == 0);
        outer = outerStep(placeholder, range, numberType, parameters, subtractFromAsOneStep,
                          divisionAllowed);
    }

    MExpression result = outer;
    // A unit coefficient of the placeholder is dropped: |v|, not 1 * |v|.
    result.substitute(letter, abs(inner), 1);

    double atRoot = 0;
    double rightOfRoot = 0;
    MExpression rootPlusTwo = root + MExpression(2);
    rootPlusTwo.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    bool const known = result.evaluateAt(root).asDecimal(atRoot, 0, 0)
                       && result.evaluateAt(rootPlusTwo).asDecimal(rightOfRoot, 0, 0);
    rising = known && rightOfRoot > atRoot ? 1 : 0;

    if (numberType == MRandFractionOrMixed)
        result.makeFractionsIntoCoefficients(0);
    return result;
}
