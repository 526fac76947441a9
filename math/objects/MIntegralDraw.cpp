// Layout of integral notation: the integral sign stretched to the integrand
// and turned 12 degrees, its limits, the integrand, and the differential.
#include "math/objects/MIntegral.h"

#include <QColor>
#include <QFont>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/CRect.h"
#include "helpers/problems/NumericUtils.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MTerm.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/MFancyText.h"
#include "output/typesetting/MMathList.h"
#include "output/typesetting/TextOutput.h"
#include "output/typesetting/TypesetFonts.h"

QFont MIntegral::getIntegralFontNoRotation(QFont* font)
{
    return scaleGivenFont(font, 29, 12);
}

void MIntegral::adjustIntegralSignSize(MTextSize& out, MTextSize in, double angle)
{
    double const t = angle * std::numbers::pi / 180.0;
    double const w = double(in.width());
    double const h = double(in.height());
    out.setWidth(roundToInt(w * std::cos(t) + h * std::sin(t)));
    out.setHeight(roundToInt(w * std::sin(t) + h * std::cos(t)));
}

MTextSize MIntegral::PDOutput(DvPainter* painter, CPoint& origin, int measureOnly)
{
    return PDOutput(painter, origin, setBaseFont(), measureOnly);
}

MTextSize MIntegral::PDOutput(DvPainter* painter, CPoint& origin, QFont* font, int measureOnly)
{
    if (!isValid()) {
        MFancyText error("Invalid Integral (XN2)", *font);
        error.setColor(255);
        return error.PDOutput(painter, origin, measureOnly);
    }
    CPoint const start(origin);
    QFont signFont = getIntegralFontNoRotation(font);
    int const paren = functionNeedsParen() ? 1 : 0;
    long const sp = getSpaceWidth(painter, *font);

    CPoint scratch(origin);
    MTextSize const B = m_pIntegrand->PDOutput(painter, scratch, font, paren, 0, 0, 1, 0);
    // The differential: "dx" as one term for a lone variable.
    bool const lone = m_pVariable->isLoneVariable(0, 1) != 0;
    MExpression differential;
    MExpression const d(MTerm('d', 1));
    if (lone) {
        differential = d * *m_pVariable;
        differential.simplifyExpression(600, nullptr, 0);
    }
    // Limits in a smaller font, measured with an x of that font that places
    // them against the sign.
    MTextSize Lo;
    MTextSize Up;
    MTextSize X;
    if (m_pLower || m_pUpper) {
        QFont limitFont = scaleGivenFont(font, 25, 36);
        int const limitSize = font->pixelSize() * 25 / 36;
        if (m_pLower) {
            m_pLower->setBaseFontSize(limitSize);
            scratch = origin;
            Lo = m_pLower->PDOutput(painter, scratch, 1);
        }
        if (m_pUpper) {
            m_pUpper->setBaseFontSize(limitSize);
            scratch = origin;
            Up = m_pUpper->PDOutput(painter, scratch, 1);
        }
        MExpression letter(MTerm('x', 1));
        scratch = origin;
        X = letter.PDOutput(painter, scratch, &limitFont, 0, 0, 0, 1, 0);
    }
    // Reference height: a fraction over x, a tenth taller.
    MExpression reference = MExpression(1L) / MExpression(MTerm('x', 1));
    scratch = origin;
    MTextSize Q = reference.PDOutput(painter, scratch, font, 0, 0, 0, 1, 0);
    Q.changeSize(0, Q.height() / 10, Q.descent() / 10);
    long const A = std::max(B.ascent(), Q.ascent());
    long const Dd = std::max(B.descent(), Q.descent());
    long const V = A + Dd;

    QString const sign = getChar(79);
    scratch = origin;
    MTextSize const G =
        appendToPDStretched(painter, &signFont, sign, scratch, MTextSize(0, V, Dd), 0, 1, 5, 0.0);
    MTextSize R(G);
    adjustIntegralSignSize(R, G, 12);
    long const Ds = Dd + (R.height() - V) / 2;
    R.setDescent(Ds);

    long x = origin.x;
    long const y = origin.y;
    // The sign is stretched by its own ink, so its box needs no allowance
    // for blank space above and below the glyph: the turned ink is drawn to
    // exactly the height that was measured.
    CPoint signAt(int(x + (R.width() - G.width()) / 2), int(y));
    MTextSize const drawn =
        appendToPDStretched(painter, &signFont, sign, signAt, R, 0, measureOnly, 5, 12.0);
    x += drawn.width() + (R.width() - G.width()) / 2;
    long top = y + R.ascent();
    long bottom = y - Ds;
    x += sp / 4;

    // The lower limit sits under the foot of the turned sign, the upper one
    // beside its head.
    long lowerRight = x;
    long upperRight = x;
    if (m_pLower) {
        CPoint at(int(x - (4 * R.width()) / 10), int(y - Ds + X.ascent() - Lo.ascent()));
        long const baseline = at.y;
        m_pLower->PDOutput(painter, at, measureOnly);
        lowerRight = x - (4 * R.width()) / 10 + Lo.width();
        bottom = std::min(bottom, baseline - Lo.descent());
    }
    if (m_pUpper) {
        CPoint at(int(x), int(y + R.ascent() - X.ascent() + Up.descent()));
        long const baseline = at.y;
        m_pUpper->PDOutput(painter, at, measureOnly);
        upperRight = x + Up.width();
        top = std::max(top, baseline + Up.ascent());
    }
    x = std::max({x, lowerRight, upperRight});

    CPoint at{int(x), int(y)};
    if (measureOnly)
        x += B.width();
    else {
        m_pIntegrand->PDOutput(painter, at, font, paren, 0, 0, 0, 0);
        x = at.x;
    }
    x += sp;
    at = CPoint(int(x), int(y));
    if (lone) {
        MTextSize const s = differential.PDOutput(painter, at, font, 0, 0, 0, measureOnly, 0);
        x = measureOnly ? x + s.width() : at.x;
    } else {
        MExpression dCopy(d);
        MTextSize s = dCopy.PDOutput(painter, at, font, 0, 0, 0, measureOnly, 0);
        long next = measureOnly ? x + s.width() : at.x;
        at = CPoint(int(next), int(y));
        MTextSize const v = m_pVariable->PDOutput(painter, at, font, 0, 0, 0, measureOnly, 0);
        x = measureOnly ? next + v.width() : at.x;
    }
    MTextSize const size(x - start.x, top - bottom, y - bottom);
    if (measureOnly)
        origin = start;
    else
        origin.x = int(x);
    return size;
}
