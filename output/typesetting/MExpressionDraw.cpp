// Expression layout: the one recursive routine that measures and draws every
// node, its size cache, term leaves, sums, the forwarders to leaf objects and
// the shape predicates that the layout rules are written in.
#include "math/expression/MExpression.h"

#include <QFont>
#include <QString>

#include <vector>

#include "foundation/CRect.h"
#include "math/objects/MEvaluation.h"
#include "math/objects/MExpVector.h"
#include "output/typesetting/MExpressionDrawShared.h"
#include "math/expression/MExpressionWalk.h"
#include "math/objects/MIntegral.h"
#include "math/objects/MMatrix.h"
#include "math/objects/MSummation.h"
#include "math/objects/MVectorVar.h"
#include "output/typesetting/MathMarks.h"
#include "output/typesetting/TextOutput.h"
#include "output/typesetting/TypesetFonts.h"

// ---------------------------------------------------------------------------
// Shared helpers of the layout files.

namespace dvlayout {

bool leadingCoefficient(MExpression const* e, MNumber& out)
{
    while (e
           && (e->m_nType == MExpression::TypeProduct || e->m_nType == MExpression::TypeQuotient)) {
        // A product or quotient without children has no leading coefficient.
        if (e->numChildren() == 0)
            return false;
        e = e->m_Children.at(0);
    }
    if (!e || e->m_nType != MExpression::TypeTerm)
        return false;
    out = e->m_Term.getCoef();
    return true;
}

bool isNegativeLed(MExpression const* e)
{
    MNumber c;
    return leadingCoefficient(e, c) && c < g_Num_0;
}

bool isNumberTerm(MExpression const* e)
{
    return e && e->m_nType == MExpression::TypeTerm && e->m_Term.isNumber(1, 1);
}

bool isPlainIntegerTerm(MExpression const* e, long* value)
{
    if (!e || e->m_nType != MExpression::TypeTerm || !e->m_Term.isNumber(0, 0)
        || e->m_Term.isImaginary())
        return false;
    MNumber const c = e->m_Term.getCoef();
    if (c.getType() != MNumber::TypeInteger)
        return false;
    if (value) {
        MNumber copy = c;
        long v = 0;
        copy.asLong(v);
        *value = v;
    }
    return true;
}

bool isTrigType(int type)
{
    return type >= MExpression::TypeSin && type <= MExpression::TypeCot;
}

bool isInverseTrigType(int type)
{
    return (type >= MExpression::TypeArcSin && type <= MExpression::TypeArcTan)
        || (type >= MExpression::TypeArcSec && type <= MExpression::TypeArcCot);
}

bool isPositiveIntegerTerm(MExpression const* e)
{
    if (!e || e->m_nType != MExpression::TypeTerm)
        return false;
    MTerm t = e->m_Term;
    long v = 0;
    return t.isInteger(v) && v > 0;
}

bool isTrigPower(MExpression const* e)
{
    return e && e->m_nType == MExpression::TypePower && e->numChildren() >= 2 && e->m_Children.at(0)
        && isTrigType(e->m_Children.at(0)->m_nType) && isPositiveIntegerTerm(e->m_Children.at(1));
}

MTextSize layout(MExpression* e, DvPainter* painter, CPoint& origin, QFont* font, int withParens,
                 int omitMinus, int dropUnitOne, int measureOnly, int noNegativeParens)
{
    if (!e)
        return MTextSize();
    return e->PDOutput(painter, origin, font, withParens, omitMinus, dropUnitOne, measureOnly,
                       noNegativeParens);
}

MTextSize measure(MExpression* e, DvPainter* painter, QFont* font, int withParens, int omitMinus,
                  int dropUnitOne, int noNegativeParens)
{
    CPoint scratch(0, 0);
    return layout(e, painter, scratch, font, withParens, omitMinus, dropUnitOne, 1,
                  noNegativeParens);
}

void advance(MTextSize& size, CPoint& origin, long dx, int measureOnly)
{
    size.setWidth(size.width() + dx);
    if (!measureOnly)
        origin.x += int(dx);
}

} // namespace dvlayout

using namespace dvlayout;

// ---------------------------------------------------------------------------
// Entry points and dispatch.

MTextSize MExpression::PDOutput(DvPainter* painter, CPoint& origin, int measureOnly)
{
    return PDOutput(painter, origin, setBaseFont(), 0, 0, 0, measureOnly, 0);
}

MTextSize MExpression::PDOutput(DvPainter* painter, CPoint& origin, QFont* font, int withParens,
                                int omitMinus, int dropUnitOne, int measureOnly,
                                int noNegativeParens)
{
    if (!withParens && measureOnly && m_bSizeCached)
        return m_CachedSize;

    if (withParens && m_nType != TypeTerm) {
        MTextSize const inner =
            PDOutput(painter, origin, font, 0, omitMinus, dropUnitOne, 1, noNegativeParens);
        MTextSize size = PDPrintParen(painter, origin, font, inner, 1, measureOnly);
        size += PDOutput(painter, origin, font, 0, omitMinus, dropUnitOne, measureOnly,
                         noNegativeParens);
        size += PDPrintParen(painter, origin, font, inner, 0, measureOnly);
        return size;
    }

    MTextSize size;
    // Codes outside the list draw as invalid nodes.
    switch (isTypeCode(m_nType) ? kind() : MExpressionType::Invalid) {
    case MExpressionType::Term: {
        bool const parens = withParens
            || (!noNegativeParens && m_nNegativeStyle == NegativeInParentheses
                && m_Term.isNumber(1, 1) && m_Term.getCoef() < g_Num_0 && !omitMinus)
            || (m_nImaginaryStyle == ImaginaryInParentheses && m_Term.isImaginary());
        if (parens) {
            CPoint scratch(0, 0);
            MTextSize const inner =
                m_Term.PDOutput(painter, scratch, font, omitMinus, dropUnitOne, 1);
            size = PDPrintParen(painter, origin, font, inner, 1, measureOnly);
            size += m_Term.PDOutput(painter, origin, font, omitMinus, dropUnitOne, measureOnly);
            size += PDPrintParen(painter, origin, font, inner, 0, measureOnly);
        } else {
            size = m_Term.PDOutput(painter, origin, font, omitMinus, dropUnitOne, measureOnly);
        }
        break;
    }
    case MExpressionType::Sum:
        size = PDOutputAddition(painter, origin, font, measureOnly);
        break;
    case MExpressionType::Product:
        size = PDOutputMultiply(painter, origin, font, 0, omitMinus, measureOnly);
        break;
    case MExpressionType::Quotient:
        size = PDOutputDivision(painter, origin, font, 0, omitMinus, measureOnly);
        break;
    case MExpressionType::Power:
        size = PDOutputExponent(painter, origin, font, 0, measureOnly);
        break;
    case MExpressionType::Abs:
    case MExpressionType::Norm:
        size = PDOutputAbs(painter, origin, font, measureOnly);
        break;
    case MExpressionType::Root:
        size = PDOutputRoot(painter, origin, font, 0, measureOnly);
        break;
    case MExpressionType::Log:
        size = PDOutputLog(painter, origin, font, 0, measureOnly);
        break;
    case MExpressionType::Matrix:
        size = PDOutputMatrix(painter, origin, font, measureOnly);
        break;
    case MExpressionType::Summation:
        size = PDOutputSummation(painter, origin, font, measureOnly);
        break;
    case MExpressionType::Sin:
    case MExpressionType::Cos:
    case MExpressionType::Tan:
    case MExpressionType::Sec:
    case MExpressionType::Csc:
    case MExpressionType::Cot:
        size = PDOutputTrigFunction(painter, origin, font, nullptr, measureOnly, 0);
        break;
    case MExpressionType::ArcSin:
    case MExpressionType::ArcCos:
    case MExpressionType::ArcTan:
    case MExpressionType::ArcSec:
    case MExpressionType::ArcCsc:
    case MExpressionType::ArcCot: {
        MExpression minusOne(-1L);
        size = PDOutputTrigFunction(painter, origin, font, &minusOne, measureOnly,
                                    getInverseTrigFunction(m_nType));
        break;
    }
    case MExpressionType::Limit:
        size = PDOutputLimit(painter, origin, font, measureOnly);
        break;
    case MExpressionType::Composition:
        size = PDOutputCompositionOfFunctions(painter, origin, font, measureOnly);
        break;
    case MExpressionType::Evaluation:
        size = PDOutputEvaluation(painter, origin, font, measureOnly);
        break;
    case MExpressionType::Lagrange:
        size = PDOutputDerivativeLagrange(painter, origin, font, measureOnly);
        break;
    case MExpressionType::Leibniz:
        size = PDOutputDerivativeLeibniz(painter, origin, font, measureOnly);
        break;
    case MExpressionType::Integral:
        size = PDOutputIntegral(painter, origin, font, measureOnly);
        break;
    case MExpressionType::GreatestInt:
        size = PDOutputGreatestInteger(painter, origin, font, measureOnly);
        break;
    case MExpressionType::Factorial:
        size = PDOutputFactorial(painter, origin, font, measureOnly);
        break;
    case MExpressionType::Permutations:
        size = PDOutputPermutation(painter, origin, font, measureOnly);
        break;
    case MExpressionType::Combinations:
        size = PDOutputCombination(painter, origin, font, measureOnly);
        break;
    case MExpressionType::VectorVar:
        size = PDOutputVectorVar(painter, origin, font, measureOnly);
        break;
    case MExpressionType::Vector2D:
    case MExpressionType::Vector3D:
        size = PDOutputVector(painter, origin, font, measureOnly);
        break;
    case MExpressionType::Invalid:
        size = appendToPD(painter, *font, QStringLiteral("Illegal Expression"), origin,
                          measureOnly);
        break;
    }

    if (!m_bSizeCached) {
        m_CachedSize = size;
        m_bSizeCached = 1;
    }
    return m_CachedSize;
}

// ---------------------------------------------------------------------------
// Sums.

MTextSize MExpression::PDOutputAddition(DvPainter* painter, CPoint& origin, QFont* font,
                                        int measureOnly)
{
    QFont const op = getSymbolFont(font, false);
    int const g = getSpaceWidth(painter, op);
    int const h = g / 2;

    // Null entries are skipped; the operator before a child is decided by
    // the next child actually drawn.
    std::vector<MExpression*> children;
    for (int i = 0; i < m_Children.count(); ++i)
        if (m_Children[i])
            children.push_back(m_Children[i]);

    MTextSize size;
    int const n = int(children.size());
    for (int i = 0; i < n; ++i) {
        MExpression* c = children[std::size_t(i)];
        int const parens = i == 0 && m_nNegativeStyle == NegativeInParentheses && isNegativeLed(c)
            && c->isSimpleFraction();
        int const omit = i > 0 && isNegativeLed(c);
        size += c->PDOutput(painter, origin, font, parens, omit, 0, measureOnly, 0);
        if (i == n - 1)
            break;
        size += appendToPD(painter, op, QStringLiteral(" "), origin, measureOnly);
        if (c->m_nType == TypeQuotient)
            advance(size, origin, h, measureOnly);
        QString const sign =
            isNegativeLed(children[std::size_t(i + 1)]) ? getChar(12) : getChar(11);
        size += appendToPD(painter, op, sign + QLatin1Char(' '), origin, measureOnly);
    }
    return size;
}

// ---------------------------------------------------------------------------
// Forwarders to leaf objects. The notation objects lay themselves out.

MTextSize MExpression::PDOutputMatrix(DvPainter* painter, CPoint& origin, QFont* font,
                                      int measureOnly)
{
    if (m_nType != TypeMatrix || !m_pMatrix)
        return MTextSize();
    return m_pMatrix->PDOutput(painter, origin, font, measureOnly);
}

MTextSize MExpression::PDOutputSummation(DvPainter* painter, CPoint& origin, QFont* font,
                                         int measureOnly)
{
    if (m_nType != TypeSummation || !m_pSummation)
        return MTextSize();
    return m_pSummation->PDOutput(painter, origin, font, measureOnly);
}

MTextSize MExpression::PDOutputEvaluation(DvPainter* painter, CPoint& origin, QFont* font,
                                          int measureOnly)
{
    if (m_nType != TypeEvaluation || !m_pEvaluation)
        return MTextSize();
    return m_pEvaluation->PDOutput(painter, origin, font, measureOnly);
}

MTextSize MExpression::PDOutputIntegral(DvPainter* painter, CPoint& origin, QFont* font,
                                        int measureOnly)
{
    if (m_nType != TypeIntegral || !m_pIntegral)
        return MTextSize();
    return m_pIntegral->PDOutput(painter, origin, font, measureOnly);
}

MTextSize MExpression::PDOutputVectorVar(DvPainter* painter, CPoint& origin, QFont* font,
                                         int measureOnly)
{
    if (m_nType != TypeVectorVar || !m_pVectorVar)
        return MTextSize();
    return m_pVectorVar->PDOutput(painter, origin, font, measureOnly);
}

MTextSize MExpression::PDOutputVector(DvPainter* painter, CPoint& origin, QFont* font,
                                      int measureOnly)
{
    if (m_nType == TypeVector2D && m_pVector2D)
        return m_pVector2D->PDOutput(painter, origin, font, measureOnly);
    if (m_nType == TypeVector3D && m_pVector3D)
        return m_pVector3D->PDOutput(painter, origin, font, measureOnly);
    return MTextSize();
}

// ---------------------------------------------------------------------------
// Shape predicates.

int MExpression::isSimpleFraction() const
{
    return m_nType == TypeQuotient && isNumberTerm(m_Children.at(0))
            && isNumberTerm(m_Children.at(1))
        ? 1
        : 0;
}

int MExpression::isAnyFraction() const
{
    if (isSimpleFraction())
        return 1;
    if (m_nType != TypeProduct || m_Children.count() != 2)
        return 0;
    MExpression const* first = m_Children.at(0);
    MExpression const* second = m_Children.at(1);
    if (!first || !second || first->m_nType != TypeTerm)
        return 0;
    bool const unit = first->m_Term == g_TermNum_Neg_1 || first->m_Term == g_TermNum_1;
    return unit && second->isSimpleFraction() ? 1 : 0;
}

int MExpression::useDivisionLine() const
{
    if (m_nDivisionStyle == DivisionFraction)
        return 1;
    if (m_nDivisionStyle != DivisionBarForNumbers)
        return 0;
    MExpression* n = m_Children.at(0);
    MExpression* d = m_Children.at(1);
    return n && d && n->m_nType == TypeTerm && d->m_nType == TypeTerm && !n->isMixedNumber()
            && !d->isMixedNumber()
        ? 1
        : 0;
}

int MExpression::isLoneVariable(int allowI, int eIsVariable) const
{
    if (m_nType != TypeTerm)
        return 0;
    if (allowI && m_Term == g_TermVar_i)
        return 1;
    MTerm t = m_Term;
    if (!t.getCoef().isValueUnsimplified(1) || t.isImaginary() || t.countVars(0, 0) != 1
        || t.getPower(1) != 0)
        return 0;
    MVar v;
    return t.getMaxPowerEx(v, eIsVariable ? 0 : 1) && v.m_nPower == 1 ? 1 : 0;
}

int MExpression::requiresParenWhenBaseOfExponent() const
{
    if (m_nType > TypeNorm)
        return 1;
    switch (m_nType) {
    case TypeAbs:
    case TypeMatrix:
    case TypeGreatestInt:
    case TypeNorm:
        return 0;
    case TypeTerm:
        break;
    default:
        return 1;
    }
    if (m_Term == g_TermVar_i)
        return 0;
    MNumber const c = m_Term.getCoef();
    if (m_Term.isImaginary() || c.getType() == MNumber::TypeMixed)
        return 1;
    MTerm t = m_Term;
    int const vars = t.countVars(0, 0);
    if (vars == 0 && c >= g_Num_0)
        return 0;
    if (c.isValueUnsimplified(1) && vars == 1 && t.getDegree(0) == 1)
        return 0;
    return 1;
}

int MExpression::isPowerOfTrigFunctionAndDoesntRequireParen() const
{
    return isTrigPower(this) ? 1 : 0;
}

int MExpression::willSuppressNegativeInProduct(int isFirst, int omitMinus) const
{
    return isFirst && omitMinus
            && (m_nType == TypeProduct || m_nType == TypeQuotient || m_nType == TypeTerm)
        ? 1
        : 0;
}

int MExpression::isRealNumber() const
{
    return m_nType == TypeTerm && !m_Term.isImaginary() && !m_Term.hasAnyVars(0) ? 1 : 0;
}

int MExpression::isAFunction() const
{
    switch (m_nType) {
    case TypeAbs:
    case TypeRoot:
    case TypeLog:
    case TypeArcSec:
    case TypeArcCsc:
    case TypeArcCot:
    case TypeGreatestInt:
    case TypeFactorial:
    case TypePermutations:
    case TypeCombinations:
    case TypeNorm:
        return 1;
    default:
        return m_nType >= TypeSin && m_nType <= TypeArcTan ? 1 : 0;
    }
}

int MExpression::hasVar(MExpression const& e) const
{
    char const letter = e.getVar();
    if (!letter)
        return 0;
    bool found = false;
    visitExpression(*this, [&](MExpression const& node) {
        if (found)
            return false;
        if (node.m_nType == TypeTerm && node.m_Term.hasVarUnsimplified(letter))
            found = true;
        return !found;
    });
    return found ? 1 : 0;
}

void MExpression::getAllFunctions(MChildList& list)
{
    if (isAFunction()) {
        list.append(this);
        return;
    }
    if (m_nType == TypeInvalid)
        return;
    for (int i = 0; i < m_Children.count(); ++i) {
        MExpression* c = m_Children[i];
        if (!c)
            continue;
        if (c->isAFunction())
            list.append(c);
        else
            c->getAllFunctions(list);
    }
}

bool areProbablyLikeExpressions(MExpression a, MExpression b)
{
    a.eliminateAllTopLevelCoefficients();
    b.eliminateAllTopLevelCoefficients();
    a.setStatus(MExpression::StatusUnsimplified);
    b.setStatus(MExpression::StatusUnsimplified);
    return a == b;
}

int haveInequalFunctions(MExpression* a, MExpression* b)
{
    MChildList fa;
    MChildList fb;
    if (a)
        a->getAllFunctions(fa);
    if (b)
        b->getAllFunctions(fb);
    auto const same = [](MExpression const* x, MExpression const* y) {
        return x->m_nType == y->m_nType && *x == *y;
    };
    std::vector<bool> marked(std::size_t(fb.count()), false);
    for (int i = 0; i < fa.count(); ++i) {
        bool found = false;
        for (int j = 0; j < fb.count(); ++j) {
            if (same(fa[i], fb[j])) {
                marked[std::size_t(j)] = true;
                found = true;
                break;
            }
        }
        if (!found)
            return 1;
    }
    for (int j = 0; j < fb.count(); ++j) {
        if (marked[std::size_t(j)])
            continue;
        bool found = false;
        for (int i = 0; i < fa.count() && !found; ++i)
            found = same(fb[j], fa[i]);
        if (!found)
            return 1;
    }
    return 0;
}
