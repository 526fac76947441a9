// Typeset output of the variable part of a term: italic letters, symbols from
// the symbol face, exponents raised in a smaller face, with spacing that
// depends on the letter.
#include "math/numbers/MVariableList.h"

#include "math/numbers/MMathObject.h"

#include <QFont>
#include <QPen>
#include <QRectF>
#include <QString>

#include "foundation/CRect.h"
#include "helpers/problems/NumericUtils.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/MathMarks.h"
#include "output/typesetting/TextOutput.h"
#include "output/typesetting/TypesetFonts.h"

namespace {

constexpr char kTheta = 2;
constexpr char kBlank = 26;
constexpr char kDegrees = 27;
constexpr char kRaisedEllipsis = 29;
constexpr char kPhi = 22;
constexpr char kBox = 31;

} // namespace

MTextSize MVariableList::PDOutput(DvPainter* painter, CPoint& point, int measureOnly)
{
    return PDOutput(painter, point, setBaseFont(), measureOnly);
}

MTextSize MVariableList::PDOutput(DvPainter* painter, CPoint& point, QFont* font,
                                  int measureOnly) const
{
    MTextSize total;
    if (m_nCount <= 0)
        return total;

    QFont const V = getVariableFont(font);
    QFont S = getSymbolFont(font, false);
    QFont const Si = getSymbolFont(font, true);
    QFont const P = getSuperscriptFont(&S);
    int const raise = getSuperscriptOffset(font);
    int const g = getSpaceWidth(painter, P);
    int const vs = getSpaceWidth(painter, V);
    CPoint scratch(0, 0);
    MTextSize const plus = appendToPD(painter, S, QStringLiteral("+"), scratch, 1);

    for (int i = 0; i < m_nCount; ++i) {
        MVar const& v = m_pVars[i];
        char const code = v.m_cLetter;
        if (i == 0) {
            int const lead = getVariableLeadingSpace(vs, code);
            total.setWidth(total.width() + lead);
            if (!measureOnly)
                point.x += lead;
        }

        MTextSize glyph;
        if (!MVar::isSpecialVariable(code)) {
            glyph = appendToPD(painter, V, v.getLetterText(), point, measureOnly);
        } else if (code == kRaisedEllipsis) {
            QString const text = v.getLetterText();
            glyph = appendToPD(painter, S, text, scratch, 1);
            if (!measureOnly) {
                CPoint raised(point.x, point.y + glyph.ascent() * 21 / 100);
                appendToPD(painter, S, text, raised, 0);
                point.x += int(glyph.width());
            }
        } else if (code == kBox) {
            int const m = qAbs(font->pixelSize());
            int const l = m / 16;
            int const x0 = point.x + l;
            int const x1 = x0 + (14 * m) / 20;
            int const y0 = point.y - m / 12;
            int const y1 = y0 + (11 * m) / 12;
            int const width = roundToInt(double(x1 - x0 + 2 * l));
            glyph = MTextSize(width, 0, 0);
            if (!measureOnly) {
                QPen const previous = painter->pen();
                QPen pen(previous.color());
                pen.setWidth(font->weight() > 500 ? m / 12 : m / 24);
                painter->setPen(pen);
                painter->setBrush(Qt::NoBrush);
                painter->drawRoundedRect(QRectF(QPointF(x0, y0), QPointF(x1, y1)).normalized(),
                                         m / 12, m / 12);
                painter->setPen(previous);
                point.x += width;
            }
        } else {
            QString text = v.getLetterText();
            if (code == kBlank)
                text = QStringLiteral("__");
            else if (code == kDegrees)
                text = QString(QChar(0x00B0));
            QFont const& face = code == kTheta || code == kPhi ? Si : S;
            glyph = appendToPD(painter, face, text, point, measureOnly);
        }
        glyph.setDescent(plus.descent());
        glyph.setHeight(plus.height());
        total += glyph;

        bool const last = i == m_nCount - 1;
        if (last || v.m_nPower != 1) {
            int const trail = getVariableTrailingSpace(vs, code);
            total.setWidth(total.width() + trail);
            if (!measureOnly)
                point.x += trail;
        }

        // The subscript hangs from g above the baseline in the subscript size.
        long subscriptWidth = 0;
        if (v.m_pSubscript) {
            v.m_pSubscript->setBaseFontSize(getSubscriptTwipSize(font));
            MTextSize const s = v.m_pSubscript->getSize(nullptr);
            CPoint q = measureOnly ? CPoint(point.x + int(total.width()), point.y) : point;
            q.y += int(g - s.ascent());
            if (!measureOnly)
                v.m_pSubscript->PDOutput(painter, q, 0);
            total += MTextSize(0, 0, s.height() - g);
            subscriptWidth = s.width();
        }

        if (v.m_nPower != 1) {
            QString const text = QString::number(int(v.m_nPower));
            int const gap = g / 3;
            total.setWidth(total.width() + gap);
            if (!measureOnly)
                point.x += gap;
            point.y += raise;
            MTextSize const e = appendToPD(painter, P, text, point, measureOnly);
            point.y -= raise;
            long const a = qMax(e.width() + gap, subscriptWidth);
            total.setWidth(total.width() + a);
            if (!measureOnly)
                point.x += int(a - e.width());
        } else if (v.m_pSubscript) {
            total.setWidth(total.width() + subscriptWidth);
            if (!measureOnly)
                point.x += int(subscriptWidth);
        }
    }
    return total;
}
