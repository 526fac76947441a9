// Products: factors left to right, each possibly in parentheses, with a
// multiplication sign or plain juxtaposition between neighbours. The two
// predicates here decide both, for the typeset and the MathJax forms alike.
#include "math/expression/MExpression.h"

#include <QFont>
#include <QString>

#include <vector>

#include "foundation/CRect.h"
#include "math/objects/MEvaluation.h"
#include "output/typesetting/MExpressionDrawShared.h"
#include "output/typesetting/TextOutput.h"
#include "output/typesetting/TypesetFonts.h"

using namespace dvlayout;

namespace {

bool isUnitTerm(MExpression const* e, long v)
{
    return e && e->m_nType == MExpression::TypeTerm && e->m_Term.isValueUnsimplified(v);
}

MExpression const* powerBase(MExpression const* e)
{
    return e && e->m_nType == MExpression::TypePower ? e->m_Children.at(0) : nullptr;
}

bool powerWithoutChildren(MExpression const* e)
{
    return e->m_nType == MExpression::TypePower && e->numChildren() == 0;
}

bool powerWithTrigOrInverseBase(MExpression const* e)
{
    MExpression const* b = powerBase(e);
    return b && (isTrigType(b->m_nType) || isInverseTrigType(b->m_nType));
}

bool powerWithTrigBase(MExpression const* e)
{
    MExpression const* b = powerBase(e);
    return b && isTrigType(b->m_nType);
}

bool powerOfSum(MExpression const* e)
{
    MExpression const* b = powerBase(e);
    return b && b->m_nType == MExpression::TypeSum;
}

bool powerOfLoneVariable(MExpression const* e)
{
    MExpression const* b = powerBase(e);
    return b && b->isLoneVariable(1, 1);
}

bool isEvaluationAtOneValue(MExpression const* e)
{
    return e->m_nType == MExpression::TypeEvaluation && e->m_pEvaluation
        && e->m_pEvaluation->m_nStyle == 1;
}

bool isTermImaginaryUnder401(MExpression const* e)
{
    return e->m_nType == MExpression::TypeTerm
        && e->m_nImaginaryStyle == MExpression::ImaginaryInParentheses && e->m_Term.isImaginary();
}

bool oneOf(int t, std::initializer_list<int> types)
{
    for (int x : types)
        if (t == x)
            return true;
    return false;
}

} // namespace

MTextSize MExpression::PDOutputMultiply(DvPainter* painter, CPoint& origin, QFont* font, int,
                                        int omitMinus, int measureOnly)
{
    int const style = m_nMultiplicationStyle;
    if (m_nType != TypeProduct
        || (style != MultiplicationDot && style != MultiplicationTimes
            && style != MultiplicationJuxtapose))
        return MTextSize();

    QFont const signFont = getSymbolFont(font, false);
    int const g = getSpaceWidth(painter, *font);
    QString const sign = style == MultiplicationDot ? getChar(16) : getChar(17);
    QString const spacedSign = QLatin1Char(' ') + sign + QLatin1Char(' ');

    std::vector<MExpression*> f;
    for (int i = 0; i < m_Children.count(); ++i)
        if (m_Children[i])
            f.push_back(m_Children[i]);
    int const n = int(f.size());

    MExpression scratch;
    MTextSize size;
    int firstUnitHidden = 0;
    for (int i = 0; i < n; ++i) {
        MExpression* fi = f[std::size_t(i)];
        int const passMinus = i == 0 && omitMinus
            && (fi->m_nType == TypeProduct || fi->m_nType == TypeQuotient
                || fi->m_nType == TypeTerm);
        int unitHidden = 0;
        if (i == 0) {
            bool const minusOne = isUnitTerm(fi, -1);
            unitHidden = isUnitTerm(fi, 1)
                || (minusOne && (style != MultiplicationJuxtapose || omitMinus));
            if (!passMinus && m_nNegativeStyle == NegativeInParentheses && minusOne)
                unitHidden = 0;
            firstUnitHidden = unitHidden;
        }
        int withParens = fi->requiresParenInProduct(i == 0, omitMinus, style);
        if (n == 2 && i == 1 && firstUnitHidden && style == MultiplicationJuxtapose)
            withParens = fi->requiresParenInProduct(0, omitMinus, MultiplicationDot);

        if (!(style == MultiplicationJuxtapose && i == 0 && unitHidden))
            size += fi->PDOutput(painter, origin, font, withParens, passMinus, unitHidden,
                                 measureOnly, 0);
        if (style == MultiplicationJuxtapose)
            continue;

        if (i == 0 && n > 1 && unitHidden && isUnitTerm(fi, -1)) {
            MExpression const* f1 = f[1];
            if (f1->m_nType == TypeQuotient || f1->m_nType == TypeLeibniz
                || (!omitMinus && isNegativeLed(f1)))
                advance(size, origin, (3 * g) / 4, measureOnly);
        }
        if (i < n - 1) {
            MExpression* next = f[std::size_t(i + 1)];
            if (useMultDotBetween(fi, next, i, i == 0 ? unitHidden : 0, scratch))
                size += appendToPD(painter, signFont, spacedSign, origin, measureOnly);
            else if (fi->m_nType != TypeLog && next->m_nType == TypeLog)
                advance(size, origin, g / 2, measureOnly);
        }
    }
    return size;
}

int MExpression::requiresParenInProduct(int isFirst, int omitMinus, int style)
{
    if (style == MultiplicationJuxtapose) {
        if (m_nType != TypePower)
            return 1;
        if (isTrigPower(this))
            return 1;
        MExpression const* base = m_Children.at(0);
        return base && !base->requiresParenWhenBaseOfExponent() ? 1 : 0;
    }
    if (m_nType == TypeSum || m_nType == TypeComposition)
        return 1;
    if (m_nNegativeStyle == NegativeInParentheses) {
        if (isFirst && omitMinus
            && (m_nType == TypeProduct || m_nType == TypeQuotient || m_nType == TypeTerm))
            return 0;
        if (isAnyFraction() && isNegativeLed(this))
            return 1;
    }
    if (isFirst)
        return 0;
    if (m_nType == TypeProduct && containsType(TypeMatrix))
        return 1;
    return 0;
}

int MExpression::useMultDotBetween(MExpression* a, MExpression* b, int index, int unitHidden,
                                   MExpression& scratch) const
{
    if (!a || !b)
        return 0;
    int const ta = a->m_nType;
    int const tb = b->m_nType;
    bool const aTerm = ta == TypeTerm;
    bool const aTrigPowerNotTrig = powerWithTrigBase(a) && !isTrigPower(a);
    bool const bTrigPowerNotTrig = powerWithTrigBase(b) && !isTrigPower(b);

    // 1 to 15: pairs that are juxtaposed, or given a sign, before the
    // general rules.
    if (aTerm && tb == TypePower
        && (powerWithoutChildren(b) || powerWithTrigOrInverseBase(b) || powerOfSum(b)))
        return 0;
    if (!aTerm && a->isAnyFraction() && powerOfSum(b))
        return 0;
    if (aTerm && powerOfLoneVariable(b))
        return 0;
    if (aTerm && index == 0 && isTermImaginaryUnder401(b))
        return 0;
    if (isTermImaginaryUnder401(a) && isTermImaginaryUnder401(b))
        return 0;
    if (aTerm && !a->m_Term.hasAnyVars(1) && isEvaluationAtOneValue(b))
        return 0;
    if (powerOfLoneVariable(a) && powerOfLoneVariable(b))
        return 0;
    if (ta == TypeSum && powerOfSum(b))
        return 0;
    if (ta == TypeQuotient && tb == TypeSum)
        return 0;
    if (a->isAnyFraction() && (powerOfLoneVariable(b) || tb == TypeRoot))
        return 0;
    if (ta == TypeFactorial && tb == TypeFactorial)
        return 0;
    if (isTrigType(ta)
        && (isTrigType(tb) || (tb == TypePower
                               && (powerWithoutChildren(b) || powerWithTrigOrInverseBase(b)))))
        return 0;
    if (isTrigPower(a) && tb == TypePower
        && (powerWithoutChildren(b) || powerWithTrigOrInverseBase(b)))
        return 0;
    if (aTrigPowerNotTrig && isTrigType(tb))
        return 1;
    if (aTrigPowerNotTrig && bTrigPowerNotTrig)
        return 0;

    // 16 to 32: by the kind of the left factor.
    if (aTerm && !unitHidden
        && (tb == TypeQuotient || tb == TypeProduct || tb == TypePower
            || (tb == TypeTerm && !(a->endsWithNumber() && b->beginsWithVariable()))))
        return 1;
    if (ta == TypePower && oneOf(tb, {TypeProduct, TypeQuotient, TypePower, TypeTerm}))
        return 1;
    if (ta == TypeQuotient) {
        if (tb == TypeQuotient || tb == TypePower)
            return 1;
        if (tb == TypeTerm && b->m_Term == g_TermVar_i)
            return 0;
        if (tb == TypeTerm && (!b->beginsWithVariable() || a->countVars(0, 1) != 0))
            return 1;
        if (tb == TypeVectorVar)
            return 0;
        if (!oneOf(tb, {TypeSum, TypeQuotient, TypePower, TypeTerm, TypeVectorVar})
            && (b->beginsWithMinus() || !b->beginsWithVariable() || tb == TypeProduct))
            return 1;
    }
    if (ta == TypeProduct) {
        if (oneOf(tb, {TypeProduct, TypeQuotient, TypePower, TypeTerm}))
            return 1;
        if (tb == TypeRoot && a->findFunction(TypeRoot, scratch, 0))
            return 1;
        if (index == 0 && tb == TypeMatrix)
            return 1;
    }
    if (ta == TypeSum
        && (tb == TypeQuotient || tb == TypeMatrix
            || (oneOf(tb, {TypeTerm, TypePower, TypeProduct}) && !b->beginsWithVariable())))
        return 1;
    MExpression const* bBase = powerBase(b);
    if (ta == TypeAbs
        && (tb == TypeTerm || tb == TypeAbs || tb == TypeQuotient
            || (bBase && !bBase->requiresParenWhenBaseOfExponent())))
        return 1;
    if (ta == TypeRoot
        && (oneOf(tb, {TypeProduct, TypeQuotient, TypeTerm, TypeRoot, TypeVectorVar})
            || (bBase && !bBase->requiresParenWhenBaseOfExponent() && bBase->m_nType != TypeTerm)))
        return 1;
    if (oneOf(ta, {TypeLog, TypeSummation, TypeLimit, TypeEvaluation, TypeLagrange, TypeLeibniz,
                   TypeIntegral}))
        return 1;
    if (isTrigType(ta) || isInverseTrigType(ta))
        return 1;
    if (ta == TypeMatrix && !(tb == TypeTerm && b->beginsWithVariable()))
        return 1;
    if (ta == TypeGreatestInt && (tb == TypeTerm || tb == TypeGreatestInt))
        return 1;

    // 33 to 37: what the right factor asks for.
    if (!unitHidden && oneOf(tb, {TypeSummation, TypeLagrange, TypeLeibniz}))
        return 1;
    bool undecidedTerm = false;
    if (tb == TypeLimit || tb == TypeEvaluation) {
        if (!unitHidden || !aTerm)
            return 1;
        undecidedTerm = true;
    }
    if (!undecidedTerm && tb == TypeIntegral) {
        if (!aTerm)
            return 1;
        undecidedTerm = true;
    }
    if (!undecidedTerm && (ta == TypeFactorial || tb == TypeFactorial))
        return 1;
    if (oneOf(ta, {TypePermutations, TypeCombinations})
        || oneOf(tb, {TypePermutations, TypeCombinations}))
        return 1;
    return 0;
}
