// Notations that stack or fence their operands: quotients (fraction bar or
// inline division sign), powers, roots, logarithms, absolute values and
// norms, and the raised placement of exponents.
#include "math/expression/MExpression.h"

#include <QFont>
#include <QLineF>
#include <QPen>
#include <QString>

#include <algorithm>

#include "foundation/CRect.h"
#include "math/objects/MEvaluation.h"
#include "output/typesetting/MExpressionDrawShared.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/LogicalUnits.h"
#include "output/typesetting/MathMarks.h"
#include "output/typesetting/TextOutput.h"
#include "output/typesetting/TypesetFonts.h"

using namespace dvlayout;

namespace {

bool isEvaluationAtOneValue(MExpression const* e)
{
    return e->m_nType == MExpression::TypeEvaluation && e->m_pEvaluation
        && e->m_pEvaluation->m_nStyle == 1;
}

int pixelSize(QFont const* font)
{
    return qAbs(font->pixelSize());
}

} // namespace

MTextSize MExpression::PDOutputDivision(DvPainter* painter, CPoint& origin, QFont* font, int,
                                        int omitMinus, int measureOnly)
{
    MExpression* N = m_Children.at(0);
    MExpression* D = m_Children.at(1);
    if (m_nType != TypeQuotient || !N || !D)
        return MTextSize();

    int const g = getSpaceWidth(painter, *font);
    bool const pulled = isNegativeLed(N) && !isNegativeLed(D) && N->m_nType != TypeQuotient
        && m_nDivisionStyle == DivisionFraction;
    int const negOut = omitMinus || pulled;
    bool const bar = m_nDivisionStyle == DivisionFraction
        || (m_nDivisionStyle == DivisionBarForNumbers && N->m_nType == TypeTerm
            && D->m_nType == TypeTerm && !N->isMixedNumber() && !D->isMixedNumber());
    bool const style301 = m_nNegativeStyle == NegativeInParentheses;
    QFont const symbol = getSymbolFont(font, false);

    if (!bar) {
        auto const ruleY = [&] { return style301 && N->isAnyFraction() && N->beginsWithMinus(); };
        int nP;
        if (N->m_nType == TypeQuotient && N->m_nDivisionStyle == DivisionFraction)
            nP = 0;
        else if (N->m_nType == TypePower || N->m_nType == TypeTerm)
            nP = negOut ? 0 : ruleY();
        else if (N->isAnyFraction() && m_nDivisionStyle == DivisionBarForNumbers)
            nP = negOut ? 0 : ruleY();
        else
            nP = 1;
        int dP;
        if (D->m_nType == TypeQuotient && D->m_nDivisionStyle == DivisionFraction)
            dP = 0;
        else if (D->m_nType == TypePower || D->m_nType == TypeTerm
                 || (D->isAnyFraction() && m_nDivisionStyle == DivisionBarForNumbers))
            dP = style301 && D->isAnyFraction() && isNegativeLed(D);
        else
            dP = 1;
        if (isEvaluationAtOneValue(N) && isEvaluationAtOneValue(D))
            nP = dP = 0;
        if (N->m_nType == TypeIntegral)
            nP = 0;
        if (D->m_nType == TypeIntegral)
            dP = 0;

        MTextSize size = N->PDOutput(painter, origin, font, nP, negOut, 0, measureOnly, 0);
        advance(size, origin, g, measureOnly);
        size += appendToPD(painter, symbol, getChar(18), origin, measureOnly);
        advance(size, origin, g, measureOnly);
        size += D->PDOutput(painter, origin, font, dP, 0, 0, measureOnly, 0);
        return size;
    }

    int const nP = !negOut && style301 && N->isAnyFraction() && isNegativeLed(N);
    int const dP = style301 && D->isAnyFraction() && isNegativeLed(D);
    MTextSize const sN = measure(N, painter, font, nP, negOut, 0, 1);
    MTextSize const sD = measure(D, painter, font, dP, 0, 0, 1);
    int const nb = getNumeratorBottom(painter, font);
    int const dt = getDenominatorTop(painter, font);
    int const lh = getLineHeight(font);

    MTextSize size;
    if (pulled && !omitMinus) {
        size += appendToPD(painter, symbol, getChar(12), origin, measureOnly);
        advance(size, origin, (3 * g) / 4, measureOnly);
    }
    long const minusWidth = size.width();
    int const ext = MulDiv(20, pixelSize(font), 240);
    long const w = std::max(sN.width(), sD.width());

    if (!measureOnly) {
        int const x = origin.x;
        int const y = origin.y;
        CPoint pn(int(x + ext + (w - sN.width()) / 2), int(y + nb + sN.descent()));
        N->PDOutput(painter, pn, font, nP, negOut, 0, 0, 1);
        CPoint pd(int(x + ext + (w - sD.width()) / 2), int(y - (sD.ascent() + dt)));
        D->PDOutput(painter, pd, font, dP, 0, 0, 0, 1);
        QPen const previous = painter->pen();
        painter->setPen(getFractionBarPen(painter, font));
        double const by = y + (9 * lh) / 20;
        painter->drawLine(QLineF(x, by, x + w + 2 * ext, by));
        painter->setPen(previous);
        origin.x = int(x + w + 2 * ext);
    }
    return MTextSize(minusWidth + w + 2 * ext, sN.height() + sD.height() + nb + dt,
                     sD.height() + dt);
}

void MExpression::PDOutputAsExponentOf(DvPainter* painter, CPoint& at, QFont* baseFont,
                                       MTextSize& baseSize, int parens, int measureOnly)
{
    QFont sup = getSuperscriptFont(baseFont);
    int const eb = getExponentBottom(painter, baseFont);
    int const gap = getSpaceWidth(painter, sup) / 3;
    MTextSize const sE = measure(this, painter, &sup, parens, 0, 0, 0);
    long const baseAscent = baseSize.ascent();
    if (!measureOnly) {
        CPoint p(at.x + gap, int(at.y + baseAscent + sE.descent() - eb));
        PDOutput(painter, p, &sup, parens, 0, 0, 0, 0);
        at.x += int(gap + sE.width());
    }
    baseSize.setWidth(baseSize.width() + gap + sE.width());
    if (sE.height() > eb)
        baseSize.setAscent(baseAscent + sE.height() - eb);
}

MTextSize MExpression::PDOutputExponent(DvPainter* painter, CPoint& origin, QFont* font, int,
                                        int measureOnly)
{
    MExpression* B = m_Children.at(0);
    MExpression* E = m_Children.at(1);
    if (m_nType != TypePower || !B || !E)
        return MTextSize();
    return layoutPower(B, E, painter, origin, font, measureOnly);
}

MTextSize dvlayout::layoutPower(MExpression* B, MExpression* E, DvPainter* painter, CPoint& origin,
                                QFont* font, int measureOnly)
{
    if (isTrigType(B->m_nType) && isPositiveIntegerTerm(E))
        return B->PDOutputTrigFunction(painter, origin, font, E, measureOnly, 0);
    MTextSize size = B->PDOutput(painter, origin, font, B->requiresParenWhenBaseOfExponent(), 0, 0,
                                 measureOnly, 0);
    E->PDOutputAsExponentOf(painter, origin, font, size, 0, measureOnly);
    return size;
}

MTextSize MExpression::PDOutputRoot(DvPainter* painter, CPoint& origin, QFont* font, int,
                                    int measureOnly)
{
    MExpression* I = m_Children.at(0);
    MExpression* R = m_Children.at(1);
    if (m_nType != TypeRoot || !I || !R)
        return MTextSize();

    QFont sup = getSuperscriptFont(font);
    bool const showIndex = !(*I == g_ExpNum_2);
    MTextSize const sI = showIndex ? measure(I, painter, &sup, 0, 0, 0, 0) : MTextSize();
    MTextSize const sR = measure(R, painter, font, 0, 0, 0, 0);
    int const cd = getCommonDescent(painter, font);
    int const rw = getRadicalWidth(painter, font);
    int const t = rw / 10;
    int const H = int(sR.height()) + 2 * t;
    CPoint p1, p2, p3, p4, p5;
    getRadicalMeasurements(H, rw, p1, p2, p3, p4, p5);
    long const over = sI.width() - p5.x;
    long const shift = std::max(over, 0L);
    long const extraH = std::max(sI.height() - (p4.y - p5.y), 0L);
    int const s6 = rw / 6;
    long const width = shift + s6 + rw + 2 * t + sR.width();

    if (!measureOnly) {
        int const x = origin.x;
        int const y = origin.y;
        if (showIndex) {
            CPoint pi(int(x + s6 - std::min(over, 0L)),
                      int(y + p5.y + sI.descent() - sR.descent() + cd));
            I->PDOutput(painter, pi, &sup, 0, 0, 0, 0, 0);
        }
        CPoint pr(int(x + shift + s6 + rw + t), y);
        R->PDOutput(painter, pr, font, 0, 0, 0, 0, 0);
        CPoint ps(int(x + shift + s6), int(y - sR.descent()));
        drawRadicalSign(painter, font, ps, rw, MTextSize(sR.width() + 2 * t, H, sR.descent()));
        origin.x = int(x + width);
    }
    return MTextSize(width, H + extraH, sR.descent());
}

MTextSize MExpression::PDOutputLog(DvPainter* painter, CPoint& origin, QFont* font, int,
                                   int measureOnly)
{
    MExpression* B = m_Children.at(0);
    MExpression* A = m_Children.at(1);
    if (m_nType != TypeLog || !B || !A)
        return MTextSize();

    QFont sup = getSuperscriptFont(font);
    QFont const fn = getFunctionFont(font);
    int const aParens = A->m_nType == TypeSum || A->m_nType == TypeProduct;
    bool const natural = *B == g_ExpVar_e;
    bool const hidden = natural || *B == g_ExpNum_10;
    QString const name = natural ? QStringLiteral("ln") : QStringLiteral("log");
    int const ls = getLogSpacing(painter, sup);
    int const st = getSubscriptTop(painter, fn);

    CPoint scratch(0, 0);
    MTextSize const sName = appendToPD(painter, fn, name, scratch, 1);
    MTextSize const sB = hidden ? MTextSize() : measure(B, painter, &sup, 0, 0, 0, 0);
    MTextSize const sA = measure(A, painter, font, aParens, 0, 0, 0);
    long const gapA = hidden ? 2 * ls : 3 * ls + sB.width();
    long const k = !hidden && sB.height() - st > 0 ? sB.height() - st : 0;
    long const ascent = std::max(sName.ascent(), sA.ascent());
    long const descent = std::max(sName.descent() + k, sA.descent());

    if (!measureOnly) {
        int const x = origin.x;
        int const y = origin.y;
        appendToPD(painter, fn, name, origin, 0);
        if (!hidden) {
            CPoint pb(int(x + sName.width() + ls),
                      int(y - sName.descent() + st - sB.ascent()));
            B->PDOutput(painter, pb, &sup, 0, 0, 0, 0, 0);
        }
        CPoint pa(int(x + sName.width() + gapA), y);
        A->PDOutput(painter, pa, font, aParens, 0, 0, 0, 0);
        origin.x = int(x + sName.width() + gapA + sA.width());
    }
    return MTextSize(sName.width() + gapA + sA.width(), ascent + descent, descent);
}

MTextSize MExpression::PDOutputAbs(DvPainter* painter, CPoint& origin, QFont* font,
                                   int measureOnly)
{
    MExpression* A = m_Children.at(0);
    if (!A)
        return MTextSize();
    int const sz = pixelSize(font);
    int const m = MulDiv(50, sz, 240);
    int const v = MulDiv(10, sz, 240);
    int const t = MulDiv(12, sz, 240);
    MTextSize const s = measure(A, painter, font, 0, 0, 0, 0);
    MTextSize size = s;
    size.changeSize(4 * m + 2 * t, 2 * v, v);

    if (!measureOnly) {
        int const x0 = origin.x;
        QPen const previous = painter->pen();
        QPen pen(previous.color());
        pen.setWidth(t);
        pen.setCapStyle(Qt::SquareCap);
        pen.setJoinStyle(Qt::MiterJoin);
        painter->setPen(pen);
        int const o = t / 2 + m;
        auto const bar = [&] {
            painter->drawLine(QLineF(origin.x, origin.y - s.descent() - v, origin.x,
                                     origin.y + s.ascent() + v));
        };
        origin.x += o;
        bar();
        origin.x += o;
        painter->setPen(previous);
        A->PDOutput(painter, origin, font, 0, 0, 0, 0, 0);
        painter->setPen(pen);
        origin.x += o;
        bar();
        painter->setPen(previous);
        // The last step ends exactly at the measured width, also when the
        // bar thickness is odd.
        origin.x = int(x0 + size.width());
    }
    return size;
}
