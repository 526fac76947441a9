// The factor dispatcher: brings a tree into factored form node by node,
// bottom-up, marking each node it has processed as factored.
#include "math/expression/MExpression.h"
#include "math/objects/MEvaluation.h"
#include "math/objects/MExpVector.h"
#include "math/objects/MMatrix.h"
#include "math/numbers/MSimplificationOptions.h"
#include "math/simplify/MSimplifyRules.h"
#include "math/simplify/MSimplifySupport.h"

namespace {

// Rules called from here rebuild their parts and factor them again.
constexpr int kFactorContext = 800;
// The polynomial methods only run below this coefficient or exponent size.
constexpr double kPolynomialMethodBound = 10000;

void collapseSingleChild(MExpression& e)
{
    if ((e.m_nType == MExpression::TypeSum || e.m_nType == MExpression::TypeProduct)
        && e.numChildren() == 1)
        e.becomeChild(0);
}

} // namespace

void MExpression::factor(MSimplificationOptions* options)
{
    if (m_nStatus == StatusFactored)
        return;
    bool const budgeted = options && options->depthBudget >= 0;
    if ((budgeted && options->depthBudget == 0) || !simplify_support::enterDispatcher()) {
        destroyTree();
        m_nStatus = StatusUnsimplified;
        return;
    }
    if (budgeted)
        --options->depthBudget;

    switch (kind()) {
    case MExpressionType::Sum:
        factorAddition(options);
        break;
    case MExpressionType::Product:
        factorMultiplication(options);
        break;
    case MExpressionType::Quotient:
        factorDivision(options);
        break;
    case MExpressionType::Power:
        factorExponent(options);
        break;
    case MExpressionType::Term:
        m_Term.simplify(600);
        break;
    case MExpressionType::Abs:
        factorAbs(options);
        break;
    case MExpressionType::Root:
        factorRoot(options);
        break;
    case MExpressionType::Log:
        factorLog(options);
        break;
    case MExpressionType::Matrix:
        if (m_pMatrix)
            m_pMatrix->simplify(601);
        break;
    case MExpressionType::Vector2D:
        if (m_pVector2D)
            m_pVector2D->m_Components.simplify(601);
        break;
    case MExpressionType::Vector3D:
        if (m_pVector3D)
            m_pVector3D->m_Components.simplify(601);
        break;
    case MExpressionType::Evaluation:
        factorEvaluation(options);
        break;
    case MExpressionType::GreatestInt:
        factorGreatestInteger(options);
        break;
    case MExpressionType::Factorial:
        factorFactorial(options);
        break;
    case MExpressionType::Permutations:
        factorPermutation(options);
        break;
    case MExpressionType::Combinations:
        factorCombination(options);
        break;
    case MExpressionType::Norm:
        factorVectorNorm(options);
        break;
    // The trigonometric functions follow below; the rest have no factored form.
    case MExpressionType::Sin:
    case MExpressionType::Cos:
    case MExpressionType::Tan:
    case MExpressionType::Sec:
    case MExpressionType::Csc:
    case MExpressionType::Cot:
    case MExpressionType::ArcSin:
    case MExpressionType::ArcCos:
    case MExpressionType::ArcTan:
    case MExpressionType::ArcSec:
    case MExpressionType::ArcCsc:
    case MExpressionType::ArcCot:
    case MExpressionType::Summation:
    case MExpressionType::Limit:
    case MExpressionType::Composition:
    case MExpressionType::Lagrange:
    case MExpressionType::Leibniz:
    case MExpressionType::Integral:
    case MExpressionType::VectorVar:
    case MExpressionType::Invalid:
        break;
    }

    if (isTrigFunction())
        factorTrigFunction(options);
    else if (isInverseTrigFunction())
        factorInverseTrigFunction(options);

    simplify_support::leaveDispatcher();
    m_nStatus = StatusFactored;
    if (budgeted)
        ++options->depthBudget;
}

void MExpression::factorChildren(MSimplificationOptions* options)
{
    if (m_nType == TypeInvalid)
        return;
    for (int i = 0; i < m_Children.count(); ++i) {
        MExpression* c = m_Children[i];
        if (!c)
            continue;
        c->factor(options);
        if (c->m_nType == TypeInvalid) {
            destroyTree();
            return;
        }
    }
}

void MExpression::factorAdditionBegin(MSimplificationOptions*)
{
    absorbSameOperation();
    collapseSingleChild(*this);
}

void MExpression::factorAddition(MSimplificationOptions* options)
{
    factorAdditionBegin(options);
    if (m_nType != TypeSum) {
        // Unwrapped to its only child: factor that as what it is now.
        m_nStatus = StatusUnsimplified;
        factor(options);
        return;
    }

    MExpression simplified(*this);
    simplified.simplify(options);
    if (simplified.m_nType == TypeTerm) {
        *this = std::move(simplified);
        return;
    }

    factorChildren(options);
    if (m_nType == TypeInvalid)
        return;
    if (treeEqualExact(simplified)) {
        factorAdditionEnd(options);
        return;
    }

    factorAdditionEnd(options);
    simplified.factorAdditionEnd(options);
    bool takeSimplified = false;
    switch (simplified.m_nType) {
    case TypeSum:
        if (m_nType != TypeSum)
            takeSimplified = false;
        else if (simplified.size() < size())
            takeSimplified = true;
        else if (simplified.isSumWithProductOfSum())
            takeSimplified = false;
        else
            takeSimplified = isSumWithProductOfSum();
        break;
    case TypeTerm:
        takeSimplified = m_nType != TypeTerm;
        break;
    case TypeProduct:
        takeSimplified = m_nType != TypeProduct;
        break;
    default:
        break;
    }
    if (takeSimplified)
        *this = std::move(simplified);
}

void MExpression::factorAdditionEnd(MSimplificationOptions* options)
{
    if (m_nType == TypeSum) {
        simplify_support::combineLikeAddends(*this);
        collapseSingleChild(*this);
        forceAddAllTerms(kFactorContext, options);
    }
    if (m_nType != TypeSum)
        return;

    if (factorUsingIntegerPolynomial(10000, options))
        return;
    factorOutGCF(options);
    if (m_nType != TypeSum)
        return;

    double largest = 0;
    if (!getMaxValue(largest) || largest >= kPolynomialMethodBound)
        return;
    int const degree = getDegree(0, 0);
    if (degree >= 2) {
        factorBinomial(options);
        factorTrinomial(options);
        factorCubic(options);
        factorByRationalRoots(degree, options);
    }
    factorByGrouping();
}

bool MExpression::isSumWithProductOfSum() const
{
    if (m_nType != TypeSum)
        return false;
    for (int i = 0; i < m_Children.count(); ++i) {
        MExpression const* c = m_Children[i];
        if (c && c->m_nType == TypeProduct && c->hasChildWithType(TypeSum))
            return true;
    }
    return false;
}

void MExpression::factorMultiplication(MSimplificationOptions* options)
{
    factorChildren(options);
    if (m_nType != TypeProduct)
        return;
    absorbSameOperation();
    checkForZeroChild();
    collapseSingleChild(*this);
    if (m_nType != TypeProduct)
        return;
    forceFactorsIntoNumerator(kFactorContext, options);
    factorChildren(options);
    if (m_nType != TypeProduct)
        return;
    checkMultOfRoot(kFactorContext, options);
    checkForSameAbs(kFactorContext, options);
    absorbSameOperation();
    multiplyTermChildren();
    multiplyMatrixChildren(kFactorContext);
    multiplyTermAndVector(kFactorContext);
    forceFactorsIntoNumerator(kFactorContext, options);
    checkForUnitChild();
    collapseSingleChild(*this);
    if (m_nType == TypeProduct && m_Children.count() > 1) {
        // The numeric and monomial factor leads.
        for (int i = 0; i < m_Children.count(); ++i) {
            if (m_Children[i] && m_Children[i]->m_nType == TypeTerm) {
                if (i > 0)
                    m_Children.promoteToHead(i);
                break;
            }
        }
    }
    putRootLast();
    putVectorsLast();
    simplify_support::takeSignsOutOfFactors(*this);
}

void MExpression::factorDivision(MSimplificationOptions* options)
{
    if (m_nType == TypeInvalid)
        return;
    factorChildren(options);
    if (m_nType == TypeInvalid)
        return;

    MExpression* den = m_Children.at(1);
    if (m_nType == TypeQuotient && den && den->m_nType == TypeQuotient
        && den->numChildren() == 2) {
        // a/(b/c) is a times c/b.
        m_nType = TypeProduct;
        m_nStatus = StatusUnsimplified;
        MExpression* b = den->m_Children[0];
        MExpression* c = den->m_Children[1];
        den->m_Children.replace(0, c);
        den->m_Children.replace(1, b);
        den->m_nStatus = StatusUnsimplified;
        factor(options);
        m_nStatus = StatusFactored;
        return;
    }

    if (m_nStatus == StatusFactored)
        return;
    checkForDivisionInNumerator(kFactorContext, options);
    if (m_nStatus == StatusFactored)
        return;

    checkForZeroChild();
    if (m_nType == TypeQuotient) {
        checkForCommonFactors(options);
        if (m_nType == TypeQuotient)
            checkSimpleDivision();
        if (m_nType == TypeQuotient)
            rationalizeDenominator(kFactorContext, options);
        if (m_nType == TypeQuotient)
            makeDenominatorPositive(options);
        if (simplify_support::divideDecimalsThrough(*this, kFactorContext, options))
            return;
    }
    checkForUnitChild();
    collapseSingleChild(*this);

    if (m_nType == TypeProduct) {
        handleProductsWithNegativeOne(nullptr);
    } else if (m_nType == TypeQuotient && m_Children.count() == 2) {
        m_Children[0]->handleProductsWithNegativeOne(nullptr);
        m_Children[1]->handleProductsWithNegativeOne(nullptr);
    }
}

void MExpression::factorExponent(MSimplificationOptions* options)
{
    factorChildren(options);
    if (m_nType != TypePower)
        return;
    // Each rule may turn the node into something else; the later ones check.
    checkForDoubleExponent(options);
    checkForDecimalNumbers();
    checkForEvenPowerOfAbs();
    checkForLogAsExponent();
    changePowerToRoot(kFactorContext, options);
    reduceIndexOfRoot(kFactorContext, options);
    if (options && options->exponentRuleQuotients)
        applyExponentToQuotient(kFactorContext, options);
    applySimpleExponent(kFactorContext, options);
    applyExponentToProduct(kFactorContext, options);
    applyExponentToTerm(kFactorContext, options);
    checkForSpecialPowers();
    checkForNegativeExponent(kFactorContext, options);
}

void MExpression::factorAbs(MSimplificationOptions* options)
{
    if (m_nType != TypeAbs || m_Children.count() != 1)
        return;
    if (m_Children[0]->m_nType == TypeAbs) {
        becomeChild(0);
        return;
    }
    MExpression* arg = m_Children[0];
    arg->factor(options);
    if (arg->m_nType == TypeInvalid) {
        destroyTree();
        return;
    }
    arg->writeWithExponents(options);
    double value = 0;
    if (arg->asDecimal(value, 0, 0)) {
        if (value < 0) {
            MExpression negated = MExpression(-1L) * *arg;
            negated.simplify(options);
            *arg = std::move(negated);
        }
        becomeChild(0);
        return;
    }
    if (arg->isNonNegative())
        becomeChild(0);
}

void MExpression::factorRoot(MSimplificationOptions* options)
{
    if (m_nType != TypeRoot || m_Children.count() != 2)
        return;
    m_Children[0]->simplify(options);
    if (m_Children[0]->isValueUnsimplified(0)
        || (m_Children[0]->m_nType == TypeTerm && m_Children[0]->m_Term.isNumber(0, 0)
            && m_Children[0]->m_Term.getCoef().isZero())) {
        destroyTree();
        return;
    }
    checkForDoubleRoot(options);
    if (m_nType == TypeRoot)
        reduceRoot(kFactorContext, options);
    if (m_nType == TypeRoot)
        checkForSpecialRoots(options);
    if (m_nType == TypeRoot)
        checkRootOfDiv(kFactorContext, options);
}

void MExpression::factorLog(MSimplificationOptions* options)
{
    factorChildren(options);
    if (m_nType != TypeLog)
        return;
    checkForSpecialLogs();
    if (m_nType == TypeLog)
        checkForDecimalNumbers();
    if (m_nType == TypeLog)
        evaluateLog();
}

void MExpression::factorEvaluation(MSimplificationOptions* options)
{
    if (carryOutEvaluation())
        factor(options);
}

void MExpression::factorGreatestInteger(MSimplificationOptions* options)
{
    simplify_rules::reduceGreatestInteger(*this, simplify_rules::kContextFactor, options);
}

void MExpression::factorFactorial(MSimplificationOptions* options)
{
    simplify_rules::reduceCountingNode(*this, &MExpression::evaluateFactorial,
                                       simplify_rules::kContextFactor, options);
}

void MExpression::factorPermutation(MSimplificationOptions* options)
{
    simplify_rules::reduceCountingNode(*this, &MExpression::evaluatePermutation,
                                       simplify_rules::kContextFactor, options);
}

void MExpression::factorCombination(MSimplificationOptions* options)
{
    simplify_rules::reduceCountingNode(*this, &MExpression::evaluateCombination,
                                       simplify_rules::kContextFactor, options);
}

void MExpression::factorVectorNorm(MSimplificationOptions* options)
{
    if (m_nType != TypeNorm)
        return;
    if (evaluateVectorNorm()) {
        m_nStatus = StatusUnsimplified;
        factor(options);
        return;
    }
    factorChildren(options);
}

void MExpression::factorTrigFunction(MSimplificationOptions* options)
{
    if (!isTrigFunction())
        return;
    factorChildren(options);
    if (isTrigFunction())
        checkForStandardAngle();
}

void MExpression::factorInverseTrigFunction(MSimplificationOptions* options)
{
    if (!isInverseTrigFunction())
        return;
    factorChildren(options);
    if (isInverseTrigFunction())
        checkForStandardAngleInv();
}
