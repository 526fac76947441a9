// Whole-tree arithmetic and clean-up passes: fraction coefficients into
// quotients, numeric arithmetic without algebra, double negatives, light
// product clean-up, proof steps, the calculus clean-up and sum ordering.
#include "math/expression/MExpression.h"
#include "math/numbers/MNumber.h"
#include "math/numbers/MSimplificationOptions.h"
#include "math/simplify/MSimplifyRules.h"
#include "math/numbers/MTerm.h"
#include "math/objects/MExpVector.h"
#include "math/objects/MIntegral.h"
#include "math/objects/MMatrix.h"
#include "math/objects/MVectorVar.h"

#include <vector>

using namespace simplify_rules;

namespace {

// The term leaf reached through first children of products and quotients.
MExpression* leadingFactorTerm(MExpression* e)
{
    while (e && (e->m_nType == MExpression::TypeProduct || e->m_nType == MExpression::TypeQuotient))
        e = e->m_Children.at(0);
    return isTerm(e) ? e : nullptr;
}

bool isRealConstantLeaf(MExpression const* e)
{
    return isTerm(e) && !e->m_Term.isImaginary() && e->m_Term.isNumber(0, 0);
}

void collapseOnlyChild(MExpression& e)
{
    if ((e.m_nType == MExpression::TypeSum || e.m_nType == MExpression::TypeProduct)
        && e.m_Children.count() == 1)
        e.becomeChild(0);
}

} // namespace

int MExpression::changeFractionsToDivision()
{
    if (m_nType != TypeTerm) {
        bool changed = false;
        for (int i = 0; i < m_Children.count(); ++i)
            if (m_Children[i]->changeFractionsToDivision())
                changed = true;
        if (changed)
            m_bSizeCached = 0;
        return changed ? 1 : 0;
    }
    MNumber const c = m_Term.getCoef();
    if (c.getType() != MNumber::TypeFraction && c.getType() != MNumber::TypeMixed)
        return 0;
    MNumber top = c.getNumerator();
    top.makeReal();
    MTerm numeratorTerm = m_Term.getVarPart(0, 0);
    numeratorTerm.setCoef(top);
    auto* numerator = new MExpression(numeratorTerm);
    numerator->m_nStatus = StatusUnsimplified;
    MExpression* top_side = numerator;
    if (c.isImaginary())
        top_side = new MExpression(TypeProduct, numerator, new MExpression(g_ExpVar_i));
    auto* denominator = new MExpression(MTerm(c.getDenominator()));
    denominator->m_nStatus = StatusUnsimplified;
    MExpression q(TypeQuotient, top_side, denominator);
    q.m_nDivisionStyle = m_nDivisionStyle;
    q.m_nMultiplicationStyle = m_nMultiplicationStyle;
    q.m_nNegativeStyle = m_nNegativeStyle;
    q.m_nImaginaryStyle = m_nImaginaryStyle;
    q.m_nAngleUnit = m_nAngleUnit;
    *this = std::move(q);
    return 1;
}

void MExpression::arithmeticSimplify(int termFlag)
{
    for (int i = 0; i < m_Children.count(); ++i)
        m_Children[i]->arithmeticSimplify(0);
    if (m_nType == TypeQuotient && m_Children.count() == 2) {
        if (isRealConstantLeaf(m_Children[0]) || isRealConstantLeaf(m_Children[1])) {
            checkSimpleDivision();
            if (m_nType == TypeQuotient && m_Children.count() == 2
                && m_Children[1]->isValueUnsimplified(1))
                checkForUnitChild();
        }
        return;
    }
    if (m_nType != TypeProduct)
        return;
    auto multiply = [this, termFlag] {
        if (m_nType != TypeProduct)
            return;
        if (termFlag)
            multiplyTermChildren();
        else
            multiplyNumericChildren();
    };
    absorbSameOperation();
    checkForUnitChild();
    collapseOnlyChild(*this);
    multiply();
    if (m_nType == TypeProduct)
        multiplyAllFractionsOfRealNumbers();
    if (m_nType == TypeProduct)
        moveSimpleNumericIntoSimpleFraction();
    if (m_nType == TypeProduct)
        multiplyRealFractionByTermFraction();
    multiply();
    checkForUnitChild();
    collapseOnlyChild(*this);
    if (m_nType == TypeProduct) {
        putQuotientsFirst();
        putRootLast();
        putVectorsLast();
    }
}

int MExpression::eliminateDoubleNegatives()
{
    int changed = 0;
    switch (m_nType) {
    case TypeTerm:
        return 0;
    case TypeMatrix:
        changed = m_pMatrix && m_pMatrix->eliminateDoubleNegatives() ? 1 : 0;
        break;
    case TypeVectorVar:
        changed = m_pVectorVar && m_pVectorVar->m_Var.eliminateDoubleNegatives() ? 1 : 0;
        break;
    case TypeIntegral:
        changed = m_pIntegral && m_pIntegral->eliminateDoubleNegatives() ? 1 : 0;
        break;
    case TypeVector2D:
    case TypeVector3D: {
        MExpVectorBase* v = m_nType == TypeVector2D ? static_cast<MExpVectorBase*>(m_pVector2D)
                                                    : static_cast<MExpVectorBase*>(m_pVector3D);
        changed = v && v->m_Components.eliminateDoubleNegatives() ? 1 : 0;
        if (changed)
            v->resetSizeData();
        break;
    }
    default:
        for (int i = 0; i < m_Children.count(); ++i)
            if (m_Children[i]->eliminateDoubleNegatives())
                changed = 1;
        break;
    }
    if (m_nType == TypeProduct && m_Children.count() >= 2
        && m_Children[0]->isValueUnsimplified(-1)) {
        MExpression* lead = leadingFactorTerm(m_Children[1]);
        if (lead && lead->m_Term.getCoef().hasNegativeRealValue()) {
            m_Children.deleteAt(0);
            MExpression* first = leadingFactorTerm(m_Children[0]);
            if (first) {
                first->m_Term.changeSign();
                first->m_nStatus = StatusUnsimplified;
            }
            m_nStatus = StatusUnsimplified;
            changed = 1;
        }
    }
    if (changed)
        m_bSizeCached = 0;
    return changed;
}

void MExpression::calculusBasicSimplify(MSimplificationOptions*)
{
    changeAllRootsToPowersEx(643, nullptr, 1);
    combinePowersInAProduct(643, nullptr);
    recombinePowersInAQuotient(643, 1, nullptr);
    rearrangePowers(643, 1, nullptr);
    recursiveSetStatus(StatusUnsimplified, 0);
    basicSimplify();
    eliminateDoubleNegatives();
    makeFractionsIntoCoefficients(1);
    combineProductsWithDivision();
}

void MExpression::combineProductsWithDivision()
{
    for (int i = 0; i < m_Children.count(); ++i)
        m_Children[i]->combineProductsWithDivision();
    if (m_nType != TypeProduct)
        return;
    forceFactorsIntoNumerator(0, nullptr);
    basicSimplify();
}

void MExpression::productSimplify()
{
    for (int i = 0; i < m_Children.count(); ++i)
        m_Children[i]->productSimplify();
    if (m_nType != TypeProduct)
        return;
    absorbSameOperation();
    multiplyTermChildren();
    checkForUnitChild();
    collapseOnlyChild(*this);
    if (m_nType != TypeProduct || m_Children.count() < 2)
        return;
    putTermFirst();
    putRootLast();
    putVectorsLast();
}

void MExpression::proofStepSimplify()
{
    for (int i = 0; i < m_Children.count(); ++i)
        m_Children[i]->proofStepSimplify();
    switch (m_nType) {
    case TypeSum:
        absorbSameOperation();
        for (int i = 0; i < m_Children.count() && m_Children.count() > 1;) {
            if (m_Children[i]->isValueUnsimplified(0))
                m_Children.deleteAt(i);
            else
                ++i;
        }
        collapseOnlyChild(*this);
        break;
    case TypeProduct: {
        collapseOnlyChild(*this);
        if (m_nType != TypeProduct)
            break;
        absorbSameOperation();
        for (int i = 0; i < m_Children.count() && m_Children.count() > 1;) {
            if (m_Children[i]->isValueUnsimplified(1))
                m_Children.deleteAt(i);
            else
                ++i;
        }
        if (m_Children.count() == 2 && isTerm(m_Children[0]) && m_Children[0]->m_Term.isNumber(0, 0)
            && isTerm(m_Children[1]) && m_Children[1]->m_Term.getCoef().isValueUnsimplified(1)) {
            MTerm t = m_Children[0]->m_Term;
            t *= m_Children[1]->m_Term;
            MExpression leaf(t);
            *this = std::move(leaf);
            m_nStatus = StatusUnsimplified;
        }
        collapseOnlyChild(*this);
        break;
    }
    case TypeQuotient:
        if (m_Children.count() == 2 && m_Children[1]->isValueUnsimplified(1))
            becomeChild(0);
        break;
    case TypePower:
        if (m_Children.count() == 2 && m_Children[1]->isValueUnsimplified(1))
            becomeChild(0);
        break;
    default:
        break;
    }
}

int MExpression::orderSumNicely()
{
    if (m_nType != TypeSum || m_Children.count() == 0)
        return 0;
    // The main letter: the one of highest power in the first term, else in
    // the last.
    char letter = 0;
    if (isTerm(m_Children[0]))
        letter = m_Children[0]->m_Term.getMaxPower(0);
    if (!letter && isTerm(m_Children[m_Children.count() - 1]))
        letter = m_Children[m_Children.count() - 1]->m_Term.getMaxPower(0);
    MExpression descending(*this);
    MExpression ascending(*this);
    descending.orderTerms(letter, 501);
    ascending.orderTerms(letter, 500);
    auto positiveLead = [](MExpression const& e) {
        MExpression const* first = e.m_Children.at(0);
        return isTerm(first) && first->m_Term.getCoef().hasPositiveRealValue();
    };
    if (!positiveLead(descending) && positiveLead(ascending))
        *this = std::move(ascending);
    else
        *this = std::move(descending);
    return 1;
}

void MExpression::prepareForEvaluation()
{
    int const unit = m_nAngleUnit;
    changeFractionsToDivision();
    basicSimplify();
    setTrigUnits(unit);
}

int MExpression::getTreeSize() const
{
    int n = 1;
    for (int i = 0; i < m_Children.count(); ++i)
        n += m_Children[i]->getTreeSize();
    return n;
}

void MExpression::calcBasicCancelCommonFactors()
{
}

void MExpression::calcBasicApplyCertainExponents()
{
    for (int i = 0; i < m_Children.count(); ++i)
        m_Children[i]->calcBasicApplyCertainExponents();
    if (m_nType != TypePower || m_Children.count() != 2)
        return;
    MExpression* inner = m_Children[0];
    if (inner->m_nType != TypePower || inner->m_Children.count() != 2)
        return;
    MExpression* a = inner->m_Children[0];
    MExpression* c = m_Children[1];
    inner->m_Children.remove(0);
    m_Children.remove(1);
    inner->m_Children.append(c);
    inner->m_nType = TypeProduct;
    inner->m_nStatus = StatusUnsimplified;
    inner->basicSimplify();
    m_Children.replace(0, a);
    m_Children.append(inner);
    m_nStatus = StatusUnsimplified;
    m_bSizeCached = 0;
    checkForSpecialPowers();
}

void MExpression::subsimplifySum(int mode, MSimplificationOptions* options)
{
    if (m_nType != TypeSum)
        return;
    for (int i = 0; i < m_Children.count(); ++i)
        m_Children[i]->realSimplifyExpression(mode, options);
}

void MExpression::subsimplifyQuotientWithSumDividend(int mode, MSimplificationOptions* options)
{
    if (m_nType != TypeQuotient || m_Children.count() != 2 || m_Children[0]->m_nType != TypeSum)
        return;
    MExpression* num = m_Children[0];
    for (int i = 0; i < num->m_Children.count(); ++i)
        num->m_Children[i]->realSimplifyExpression(mode, options);
    m_Children[1]->realSimplifyExpression(mode, options);
}

void MExpression::minifyAllProducts(int mode)
{
    helpMinifyAllProducts(mode);
    cursorySimplify();
}

void MExpression::helpMinifyAllProducts(int mode)
{
    for (int i = 0; i < m_Children.count(); ++i)
        m_Children[i]->helpMinifyAllProducts(mode);
    if (m_nType == TypeProduct)
        minifyProduct(mode);
}

void MExpression::minifyProduct(int mode)
{
    if (m_nType != TypeProduct || m_Children.count() < 2)
        return;
    bool anyPass = false;
    while (m_nType == TypeProduct && m_Children.count() >= 2) {
        int bestJ = -1;
        int bestK = -1;
        int bestScore = -1;
        MExpression best;
        for (int j = 0; j < m_Children.count(); ++j) {
            if (m_Children[j]->m_nType != TypeSum)
                continue;
            for (int k = j + 1; k < m_Children.count(); ++k) {
                if (m_Children[k]->m_nType != TypeSum)
                    continue;
                MExpression product = (*m_Children[j]) * (*m_Children[k]);
                product.realSimplifyExpression(mode, nullptr);
                int const sj = m_Children[j]->getTreeSize();
                int const sk = m_Children[k]->getTreeSize();
                int const sp = product.getTreeSize();
                if (sp > std::min(sj, sk))
                    continue;
                int const score = sj + sk + sp;
                if (score > bestScore) {
                    bestScore = score;
                    bestJ = j;
                    bestK = k;
                    best = std::move(product);
                }
            }
        }
        if (bestJ < 0)
            break;
        anyPass = true;
        delete m_Children.replace(bestJ, new MExpression(std::move(best)));
        m_Children.deleteAt(bestK);
    }
    if (!anyPass)
        return;
    m_nStatus = StatusUnsimplified;
    checkForUnitChild();
    collapseOnlyChild(*this);
}
