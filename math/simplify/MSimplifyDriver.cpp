// The simplification driver: one entry that runs a mode's passes over a tree
// in place, and the bottom-up basic clean-up that several modes and rules use.
#include "math/expression/MExpression.h"
#include "math/simplify/MSimplificationModes.h"
#include "math/numbers/MSimplificationOptions.h"
#include "math/simplify/MSimplifySupport.h"

namespace {

// The exponent style that the exponent modes hand to rearrangePowers:
// 1 positive exponents, 2 exponents in the numerator.
int exponentStyle(int mode)
{
    static constexpr int kStyles[] = {2, 1, 1, 1, 2, 2}; // modes 642 to 647
    if (mode < 642 || mode > 647)
        return 1;
    return kStyles[mode - 642];
}

// Mode 672 repeats its recombination until nothing changes; a pass that keeps
// reporting changes must not hold a worker thread for ever.
constexpr int kMaxCustomPasses = 32;

} // namespace

void MExpression::simplifyExpression(int mode, MSimplificationOptions* options, int)
{
    if (!simplify_support::dispatcherIdle()) {
        realSimplifyExpression(mode, options);
        return;
    }
    // A run that used up the dispatchers' calls or depth gives up and
    // leaves the tree as it was, not half invalid.
    MExpression const original(*this);
    simplify_support::clearGaveUp();
    realSimplifyExpression(mode, options);
    if (simplify_support::gaveUp())
        *this = original;
}

void MExpression::realSimplifyExpression(int mode, MSimplificationOptions* options)
{
    MSimplificationOptions local;
    if (!options)
        options = &local;
    int const angleUnit = m_nAngleUnit;

    switch (mode) {
    case SISIMPLEARITHMETIC:
        arithmeticSimplify(0);
        return;
    case SIARITHMETICWITHTERMS:
        arithmeticSimplify(1);
        return;
    case SITEMPTEMP:
        if (m_nType == TypeQuotient && m_Children.at(0))
            m_Children[0]->arithmeticSimplify(0);
        return;
    case SIDOUBLENEGATIVES:
        if (eliminateDoubleNegatives())
            cursorySimplify();
        return;
    default:
        break;
    }

    if (mode != SICONSTANTFORM)
        changeFractionsToDivision();

    switch (mode) {
    case SIRATIONALEXPONENTS:
        options->powersToRoots = 0;
        options->exponentOverProducts = 1;
        options->exponentIntoTerms = 1;
        options->exponentSimplifyMode = SIQUOTIENTOFSUMS;
        options->exponentRuleQuotients = 1;
        options->rationalizeDenominators = 1;
        [[fallthrough]];
    case SIQUOTIENTOFSUMS:
        simplify(options);
        checkForNumberDivision();
        writeWithExponents(options);
        break;
    case SICONFUSING:
        options->rationalizeDenominators = 0;
        options->absForEvenRoots = 0;
        options->quadraticFactorsWithLinearTerm = 0;
        [[fallthrough]];
    case SIQUOTIENTOFPRODUCTS:
        basicSimplify();
        factor(options);
        checkForNumberDivision();
        writeWithExponents(options);
        break;
    case SISUMOFQUOTIENTS:
        simplify(options);
        changeDivToSum(options);
        checkForNumberDivision();
        writeWithExponents(options);
        break;
    case SIMINIMIZE: {
        MSimplificationOptions const saved = *options;
        MExpression const original(*this);
        MExpression best;
        int bestSize = 0;
        bool haveBest = false;
        for (int m : {SIQUOTIENTOFSUMS, SISUMOFQUOTIENTS, SIQUOTIENTOFPRODUCTS}) {
            MExpression attempt(original);
            *options = saved;
            attempt.realSimplifyExpression(m, options);
            int const size = attempt.size();
            if (!haveBest || size < bestSize) {
                best = std::move(attempt);
                bestSize = size;
                haveBest = true;
            }
        }
        becomeExpression(&best);
        break;
    }
    case SICONSTANTFORM:
        cursorySimplify();
        termSimplify();
        break;
    case SIPRODUCTS:
        cursorySimplify();
        productSimplify();
        break;
    case SIBASICSIMPLIFY:
        basicSimplify();
        break;
    case SIPOSITIVEEXPONENTS:
    case SIEXPONENTSINNUMERATOR:
    case SIPOSITIVEEXPONENTS_QUOTIENTOFSUMS:
    case SIPOSITIVEEXPONENTS_SUMOFQUOTIENTS:
    case SIEXPONENTSINNUMERATOR_QUOTIENTOFSUMS:
    case SIEXPONENTSINNUMERATOR_SUMOFQUOTIENTS: {
        options->rationalizeDenominators = 0;
        options->absForEvenRoots = 0;
        bool const wasSum = m_nType == TypeSum;
        simplify(options);
        if (mode == SIPOSITIVEEXPONENTS_SUMOFQUOTIENTS
            || mode == SIEXPONENTSINNUMERATOR_SUMOFQUOTIENTS
            || (wasSum && (mode == SIPOSITIVEEXPONENTS || mode == SIEXPONENTSINNUMERATOR)))
            changeDivToSumSpecial(mode);
        checkForNumberDivision();
        changeAllRootsToPowersEx(mode, nullptr, 1);
        combinePowersInAProduct(mode, nullptr);
        recombinePowersInAQuotient(mode, 1, nullptr);
        rearrangePowers(mode, exponentStyle(mode), nullptr);
        recursiveSetStatus(StatusUnsimplified, 0);
        return;
    }
    case SICALCULUS_BASIC:
        calculusBasicSimplify(nullptr);
        setOutputOption(angleUnit, 1);
        return;
    case SICALCULUS_CUSTOM_18: {
        options->rationalizeDenominators = 0;
        options->absForEvenRoots = 0;
        options->quadraticFactorsWithLinearTerm = 0;
        options->expandPowersOfSums = 0;
        realSimplifyExpression(SIQUOTIENTOFPRODUCTS, options);
        changeAllRootsToPowersEx(SIQUOTIENTOFSUMS, nullptr, 0);
        int again = 0;
        int passes = 0;
        do {
            combinePowersInAProduct(SIQUOTIENTOFSUMS, options);
            again = recombinePowersInAQuotient(SIQUOTIENTOFSUMS, 1, nullptr);
            rearrangePowers(SIQUOTIENTOFSUMS, 1, nullptr);
            changeAllPowersToRootsEx();
            if (forceFactorsIntoNumerator(0, nullptr))
                basicSimplify();
        } while (again && ++passes < kMaxCustomPasses);
        break;
    }
    case SITERMSONLY:
        termSimplify();
        break;
    case SIPROOF_STEP:
        proofStepSimplify();
        break;
    default:
        break;
    }

    setTrigUnits(angleUnit);
}

void MExpression::setTrigUnits(int unit)
{
    setOutputOption(unit, 0);
}

void MExpression::basicSimplify()
{
    if (m_nType == TypeInvalid)
        return;
    for (int i = 0; i < m_Children.count(); ++i) {
        if (m_Children[i])
            m_Children[i]->basicSimplify();
    }
    switch (m_nType) {
    case TypeSum:
        absorbSameOperation();
        addLikeChildren();
        addLikeChildren();
        checkForZeroChild();
        break;
    case TypeProduct:
        if (m_Children.count() == 1) {
            becomeChild(0);
            return;
        }
        absorbSameOperation();
        if (checkForZeroChild())
            return;
        multiplyTermChildren();
        multiplyMatrixChildren(801);
        multiplyTermAndVector(801);
        checkForUnitChild();
        break;
    case TypeQuotient:
        checkForUnitChild();
        checkForZeroChild();
        checkForNumberDivision();
        return;
    case TypePower:
        checkForSpecialPowers();
        return;
    default:
        return;
    }
    if ((m_nType == TypeSum || m_nType == TypeProduct) && m_Children.count() == 1)
        becomeChild(0);
}
