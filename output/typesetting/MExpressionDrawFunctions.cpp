// Function notations: limits, composition, derivatives in prime and d/dx
// notation, the greatest-integer function in the preferred style,
// factorials, permutations and combinations, trigonometric functions.
#include "math/expression/MExpression.h"

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <vector>

#include "app/MGlobalObject.h"
#include "foundation/CRect.h"
#include "helpers/geometry/TrigHelpers.h"
#include "output/typesetting/MExpressionDrawShared.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/LogicalUnits.h"
#include "output/typesetting/MFancyText.h"
#include "output/typesetting/MathMarks.h"
#include "output/typesetting/TextOutput.h"
#include "output/typesetting/TypesetFonts.h"

using namespace dvlayout;

namespace {

int pixelSize(QFont const* font)
{
    return qAbs(font->pixelSize());
}

QPen markPen(DvPainter* painter, int width, Qt::PenCapStyle cap)
{
    QPen pen(painter->pen().color());
    pen.setWidth(width);
    pen.setCapStyle(cap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// Expressions laid out side by side, each with its own parentheses flag and
// optionally raised to an exponent (laid out as a power node would be, without
// building one, so no subtree is copied).
struct Row
{
    struct Part
    {
        MExpression* e;
        int parens;
        MExpression* exponent;
    };
    std::vector<Part> parts;

    void add(MExpression* e, int p = 0) { parts.push_back({e, p, nullptr}); }
    void addPower(MExpression* base, MExpression* exponent)
    {
        parts.push_back({base, 0, exponent});
    }
    MTextSize lay(DvPainter* painter, CPoint& origin, QFont* font, int measureOnly) const
    {
        MTextSize size;
        for (Part const& part : parts) {
            if (part.exponent)
                size += layoutPower(part.e, part.exponent, painter, origin, font, measureOnly);
            else
                size += layout(part.e, painter, origin, font, part.parens, 0, 0, measureOnly, 0);
        }
        return size;
    }
};

} // namespace

// ---------------------------------------------------------------------------
// Limits.

MTextSize MExpression::PDOutputLimit(DvPainter* painter, CPoint& origin, QFont* font,
                                     int measureOnly)
{
    if (m_nType != TypeLimit || m_Children.count() < 3 || !m_Children.at(0) || !m_Children.at(1)
        || !m_Children.at(2)) {
        MFancyText error("Invalid Limit", *font);
        error.setColor(255);
        return error.PDOutput(painter, origin, measureOnly);
    }
    MExpression* V = m_Children.at(0);
    MExpression* A = m_Children.at(1);
    MExpression* E = m_Children.at(2);
    QString mark;
    if (MExpression const* side = m_Children.at(3)) {
        if (*side == g_ExpNum_Neg_1)
            mark = getChar(12);
        else if (*side == g_ExpNum_1)
            mark = getChar(11);
    }

    QFont const L = *font;
    QFont S(*font);
    S.setPixelSize((12 * font->pixelSize()) / 20);
    QFont R = getSymbolFont(font, false);
    R.setPixelSize(font->pixelSize() / 2);
    QFont symbolS = getSymbolFont(&S, false);
    QFont const Dm = scaleGivenFont(&symbolS, 9, 12);
    int const eParens = E->m_nType == TypeSum
        || (E->m_nType == TypeQuotient && E->m_nDivisionStyle == DivisionSign);

    CPoint scratch(0, 0);
    QString const lim = QStringLiteral("lim");
    MTextSize const sL = appendToPD(painter, L, lim, scratch, 1);
    MTextSize const sV = measure(V, painter, &S, 0, 0, 0, 0);
    MTextSize const sA = measure(A, painter, &S, 0, 0, 0, 0);
    MTextSize const sR = appendToPD(painter, R, getChar(77), scratch, 1);
    MTextSize const sE = measure(E, painter, font, eParens, 0, 0, 0);
    MTextSize const sD = mark.isEmpty() ? MTextSize() : appendToPD(painter, Dm, mark, scratch, 1);
    int const g = getSpaceWidth(painter, *font);
    int const q = g / 4;
    long const rowW = sV.width() + sR.width() + sA.width() + sD.width() + 3 * q;
    long const head = std::max(sL.width(), rowW);
    long const width = head + g + sD.width() + sE.width();
    long const ascent = std::max(sL.ascent(), sE.ascent());
    long const descent =
        std::max(sE.descent(), sL.descent() - g + std::max(sV.height(), sA.height()));

    if (!measureOnly) {
        int const x = origin.x;
        int const y = origin.y;
        long limX = x;
        long rowX = x;
        if (rowW > sL.width())
            limX = x + (rowW - sL.width()) / 2;
        else
            rowX = x + (sL.width() - rowW) / 2;
        int const rowY = int(y - sL.descent() + g - std::max(sV.ascent(), sA.ascent()));
        CPoint pl(int(limX), y);
        appendToPD(painter, L, lim, pl, 0);
        CPoint row(int(rowX), rowY);
        V->PDOutput(painter, row, &S, 0, 0, 0, 0, 0);
        row.x += q;
        CPoint arrow(row.x, rowY + g / 8);
        appendToPD(painter, R, getChar(77), arrow, 0);
        row.x = arrow.x + q;
        A->PDOutput(painter, row, &S, 0, 0, 0, 0, 0);
        if (!mark.isEmpty()) {
            CPoint pm(int(rowX + rowW - sD.width()), int(rowY + sA.ascent() - (17 * g) / 10));
            appendToPD(painter, Dm, mark, pm, 0);
        }
        CPoint pe(int(x + head + g + sD.width()), y);
        E->PDOutput(painter, pe, font, eParens, 0, 0, 0, 0);
        origin.x = int(x + width);
    }
    return MTextSize(width, ascent + descent, descent);
}

// ---------------------------------------------------------------------------
// Composition.

MTextSize MExpression::PDOutputCompositionOfFunctions(DvPainter* painter, CPoint& origin,
                                                      QFont* font, int measureOnly)
{
    QFont const ringFont = getSymbolFont(font, false);
    int const r = getSpaceWidth(painter, ringFont);
    QString const space = QStringLiteral(" ");
    MTextSize size;
    bool first = true;
    for (int i = 0; i < m_Children.count(); ++i) {
        MExpression* f = m_Children[i];
        if (!f)
            continue;
        if (!first) {
            size += appendToPD(painter, *font, space, origin, measureOnly);
            if (!measureOnly) {
                QPen const previous = painter->pen();
                painter->setPen(markPen(painter, font->pixelSize() / 24, Qt::FlatCap));
                painter->setBrush(Qt::NoBrush);
                painter->drawEllipse(QRectF(origin.x, origin.y + (7 * r) / 10, r, r));
                painter->setPen(previous);
            }
            advance(size, origin, r, measureOnly);
            size += appendToPD(painter, *font, space, origin, measureOnly);
        }
        first = false;
        MExpression const* base = f->m_nType == TypePower ? f->m_Children.at(0) : nullptr;
        MExpression const* derived = f->m_nType == TypeLagrange ? f->m_Children.at(1) : nullptr;
        int const parens = !(f->m_nType == TypeTerm || (base && base->isLoneVariable(1, 0))
                             || (derived && derived->isLoneVariable(1, 0)));
        size += f->PDOutput(painter, origin, font, parens, 0, 0, measureOnly, 0);
    }
    return size;
}

// ---------------------------------------------------------------------------
// Derivatives.

MTextSize MExpression::PDOutputDerivativeLagrange(DvPainter* painter, CPoint& origin, QFont* font,
                                                  int measureOnly)
{
    MExpression* order = m_Children.at(0);
    MExpression* F = m_Children.at(1);
    if (m_nType != TypeLagrange || !order || !F)
        return MTextSize();

    MTextSize size =
        F->PDOutput(painter, origin, font, !F->isLoneVariable(1, 0), 0, 0, measureOnly, 0);
    long n = 0;
    if (isPlainIntegerTerm(order, &n) && n >= 1 && n <= 3) {
        QFont italic(*font);
        italic.setStyle(QFont::StyleItalic);
        QString const marks(int(n), QLatin1Char('\''));
        int const eb = getExponentBottom(painter, font);
        QFont sup = getSuperscriptFont(font);
        int const s = getSpaceWidth(painter, sup);
        CPoint scratch(0, 0);
        MTextSize const sP = appendToPD(painter, italic, marks, scratch, 1);
        long const rise = size.ascent() - eb - (4 * sP.ascent()) / 10;
        if (!measureOnly) {
            CPoint pm(origin.x, int(origin.y + rise));
            appendToPD(painter, italic, marks, pm, 0);
            origin.x = pm.x + s / 2;
        }
        long const ascent = std::max(size.ascent(), rise + sP.ascent());
        size.setWidth(size.width() + sP.width() + s / 2);
        size.setAscent(ascent);
        return size;
    }
    order->PDOutputAsExponentOf(painter, origin, font, size, 1, measureOnly);
    return size;
}

MTextSize MExpression::PDOutputDerivativeLeibniz(DvPainter* painter, CPoint& origin, QFont* font,
                                                 int measureOnly)
{
    if (m_nType != TypeLeibniz || m_Children.count() <= 2 || !m_Children.at(0) || !m_Children.at(1)
        || !m_Children.at(2))
        return MTextSize();
    MExpression* order = m_Children.at(0);
    MExpression* F = m_Children.at(1);
    MExpression* X = m_Children.at(2);

    bool const lone = F->isLoneVariable(1, 0);
    int const fParens = !lone && !(F->m_nType == TypeLog || isTrigType(F->m_nType));
    long n = 0;
    if (!isPlainIntegerTerm(order, &n))
        n = 0;
    bool const one = *order == g_ExpNum_1;
    MExpression const d(MTerm('d', 1));

    // Numerator and denominator as rows of parts; the storage lives here.
    std::vector<MExpression> store;
    store.reserve(3);
    store.push_back(d);
    MExpression* dNode = &store.back();
    Row num;
    Row den;
    char const fLetter = F->getVar();
    if (lone && n > 0 && fLetter) {
        store.emplace_back(MTerm('d', int(n)) * MTerm(fLetter, 1));
        num.add(&store.back());
    } else {
        if (one)
            num.add(dNode);
        else
            num.addPower(dNode, order);
        if (lone)
            num.add(F);
    }
    char const xLetter = X->getVar();
    if (n > 0 && X->isLoneVariable(0, 0) && xLetter) {
        store.emplace_back(MTerm('d', 1) * MTerm(xLetter, int(n)));
        den.add(&store.back());
    } else {
        den.add(dNode);
        if (one)
            den.add(X);
        else
            den.addPower(X, order);
    }

    CPoint scratch(0, 0);
    MTextSize const sNum = num.lay(painter, scratch, font, 1);
    MTextSize const sDen = den.lay(painter, scratch, font, 1);
    int const nb = getNumeratorBottom(painter, font);
    int const dt = getDenominatorTop(painter, font);
    int const lh = getLineHeight(font);
    int const g = getSpaceWidth(painter, *font);
    long const w = std::max(sNum.width(), sDen.width());

    MTextSize size(w + 48, sNum.height() + sDen.height() + nb + dt, sDen.height() + dt);
    MTextSize sF;
    if (!lone) {
        sF = measure(F, painter, font, fParens, 0, 0, 0);
        size.setWidth(size.width() + g);
        size += sF;
    }
    if (!measureOnly) {
        int const x = origin.x;
        int const y = origin.y;
        CPoint pn(int(x + (w - sNum.width()) / 2 + 20), int(y + nb + sNum.descent()));
        num.lay(painter, pn, font, 0);
        CPoint pd(int(x + (w - sDen.width()) / 2 + 20), int(y - sDen.ascent() - dt));
        den.lay(painter, pd, font, 0);
        if (lone) {
            origin.x = int(x + w + 48);
        } else {
            origin.x = int(x + g + w + 48);
            F->PDOutput(painter, origin, font, fParens, 0, 0, 0, 0);
        }
        QPen const previous = painter->pen();
        painter->setPen(getFractionBarPen(painter, font));
        double const by = y + (9 * lh) / 20;
        painter->drawLine(QLineF(x, by, x + w + 40, by));
        painter->setPen(previous);
    }
    return size;
}

// ---------------------------------------------------------------------------
// Greatest integer, factorial, permutations and combinations.

MTextSize MExpression::PDOutputGreatestInteger(DvPainter* painter, CPoint& origin, QFont* font,
                                               int measureOnly)
{
    MExpression* A = m_Children.at(0);
    if (!A)
        return MTextSize();
    int const g = getSpaceWidth(painter, *font);
    int const h = (2 * g) / 3;
    MTextSize S = measure(A, painter, font, 0, 0, 0, 0);
    S.changeSize(0, 2 * h, h);
    int const style = int(::g.m_prefs.m_greatIntStyle);

    MTextSize size;
    auto const argument = [&] {
        if (!measureOnly)
            A->PDOutput(painter, origin, font, 0, 0, 0, 0, 0);
        size += S;
    };
    if (style == 1) {
        size += appendToPDStretched(painter, font, QStringLiteral("["), origin, S, 1, measureOnly,
                                    15, 0);
        argument();
        size += appendToPDStretched(painter, font, QStringLiteral("]"), origin, S, 1, measureOnly,
                                    15, 0);
        return size;
    }
    if (style == 2) {
        auto const hollow = [&](QString const& glyph) {
            MTextSize const b =
                appendToPDStretched(painter, font, glyph, origin, S, 1, measureOnly, 0, 0);
            size += b;
            long const back = (3 * b.width()) / 5;
            size.setWidth(size.width() - back);
            if (!measureOnly)
                origin.x -= int(back);
            size += appendToPDStretched(painter, font, glyph, origin, S, 1, measureOnly, 0, 0);
        };
        hollow(QStringLiteral("["));
        argument();
        hollow(QStringLiteral("]"));
        return size;
    }

    int const sz = pixelSize(font);
    int const e = MulDiv(20, sz, 240);
    int const v = MulDiv(10, sz, 240);
    int const t = MulDiv(12, sz, 240);
    int const m = MulDiv(50, sz, 240);
    size = S;
    size.changeSize(2 * (2 * e + t + m), 2 * v, v);
    if (!measureOnly) {
        int const x0 = origin.x;
        QPen const previous = painter->pen();
        QPen const pen = markPen(painter, t, Qt::SquareCap);
        auto const corner = [&](int dx) {
            QPainterPath path;
            path.moveTo(origin.x, origin.y + S.ascent() + v);
            path.lineTo(origin.x, origin.y - S.descent() - v);
            path.lineTo(origin.x + dx, origin.y - S.descent() - v);
            painter->setPen(pen);
            painter->setBrush(Qt::NoBrush);
            painter->drawPath(path);
            painter->setPen(previous);
        };
        origin.x += e + t / 2;
        corner(m);
        origin.x += e + m + t / 2;
        A->PDOutput(painter, origin, font, 0, 0, 0, 0, 0);
        origin.x += e + m + t / 2;
        corner(-m);
        // Ends exactly at the measured width, also for an odd thickness.
        origin.x = int(x0 + size.width());
    }
    return size;
}

MTextSize MExpression::PDOutputFactorial(DvPainter* painter, CPoint& origin, QFont* font,
                                         int measureOnly)
{
    MExpression* A = m_Children.at(0);
    if (!A)
        return MTextSize();
    MTextSize size = A->PDOutput(painter, origin, font, A->requiresParenWhenBaseOfExponent(), 0, 0,
                                 measureOnly, 0);
    size += appendToPD(painter, scaleGivenFont(font, 11, 10), QStringLiteral("!"), origin,
                       measureOnly);
    return size;
}

MTextSize MExpression::PDOutputPermutation(DvPainter* painter, CPoint& origin, QFont* font,
                                           int measureOnly)
{
    return helpOutputPermComb(QStringLiteral("P"), painter, origin, font, measureOnly);
}

MTextSize MExpression::PDOutputCombination(DvPainter* painter, CPoint& origin, QFont* font,
                                           int measureOnly)
{
    return helpOutputPermComb(QStringLiteral("C"), painter, origin, font, measureOnly);
}

MTextSize MExpression::helpOutputPermComb(QString const& letter, DvPainter* painter, CPoint& at,
                                          QFont* font, int measureOnly)
{
    MExpression* N = m_Children.at(0);
    MExpression* R = m_Children.at(1);
    if (!N || !R)
        return MTextSize();
    QFont const V = getVariableFont(font);

    if (int(::g.m_prefs.m_combinatoricsStyle) == 1) {
        MTextSize size = appendToPD(painter, V, letter, at, measureOnly);
        MTextSize const inner =
            measure(N, painter, font, 0, 0, 0, 0) + measure(R, painter, font, 0, 0, 0, 0);
        size += PDPrintParen(painter, at, font, inner, 1, measureOnly);
        size += N->PDOutput(painter, at, font, 0, 0, 0, measureOnly, 0);
        size += appendToPD(painter, *font, QStringLiteral(", "), at, measureOnly);
        size += R->PDOutput(painter, at, font, 0, 0, 0, measureOnly, 0);
        size += PDPrintParen(painter, at, font, inner, 0, measureOnly);
        return size;
    }

    QFont sup = getSuperscriptFont(font);
    CPoint scratch(0, 0);
    // The letter is drawn italic; its width is measured the same way so that
    // drawing advances exactly by the measured width.
    MTextSize const sLetter = appendToPD(painter, V, letter, scratch, 1);
    long const D = appendToPD(painter, *font, letter, scratch, 1).descent();
    long const d = (3 * D) / 2;
    MTextSize const sN = measure(N, painter, &sup, 0, 0, 0, 0);
    MTextSize const sR = measure(R, painter, &sup, 0, 0, 0, 0);
    long const gap2 = letter == QLatin1String("P") ? 0 : D / 4;
    long const width = sN.width() + D / 4 + sLetter.width() + gap2 + sR.width();
    long const descent = std::max(sN.height(), sR.height()) - d;

    if (!measureOnly) {
        int const x = at.x;
        int const y = at.y;
        CPoint pn(x, int(y + d - sN.ascent()));
        N->PDOutput(painter, pn, &sup, 0, 0, 0, 0, 0);
        CPoint pl(int(x + sN.width() + D / 4), y);
        appendToPD(painter, V, letter, pl, 0);
        CPoint pr(int(pl.x + gap2), int(y + d - sR.ascent()));
        R->PDOutput(painter, pr, &sup, 0, 0, 0, 0, 0);
        at.x = int(x + width);
    }
    return MTextSize(width, sLetter.ascent() + descent, descent);
}

// ---------------------------------------------------------------------------
// Trigonometric functions.

MTextSize MExpression::PDOutputTrigFunction(DvPainter* painter, CPoint& origin, QFont* font,
                                            MExpression* exponent, int measureOnly,
                                            int typeOverride)
{
    int const type = typeOverride ? typeOverride : m_nType;
    static constexpr int kIndex[] = {0, 1, 2, 4, 3, 5};
    int index;
    if (isTrigType(type))
        index = kIndex[type - TypeSin];
    else if (type >= TypeArcSin && type <= TypeArcTan)
        index = kIndex[type - TypeArcSin];
    else if (type >= TypeArcSec && type <= TypeArcCot)
        index = kIndex[type - TypeArcSec + 3];
    else
        return MTextSize();

    QString const name = QString::fromUtf8(getTrigRatioAbbreviation(index).data());
    MTextSize size = appendToPD(painter, *font, name, origin, measureOnly);
    if (exponent)
        exponent->PDOutputAsExponentOf(painter, origin, font, size, 0, measureOnly);
    advance(size, origin, getSpaceWidth(painter, *font), measureOnly);
    MExpression* arg = m_Children.at(0);
    if (arg) {
        int const parens = isTrigType(arg->m_nType) || arg->m_nType == TypeSum
            || arg->m_nType == TypeProduct;
        size += arg->PDOutput(painter, origin, font, parens, 0, 0, measureOnly, 0);
    }
    return size;
}
