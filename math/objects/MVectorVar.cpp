#include "math/objects/MVectorVar.h"

#include <QColor>
#include <QFont>
#include <QPen>
#include <QRect>
#include <QString>

#include <algorithm>
#include <cstdlib>

#include "app/MGlobalObject.h"
#include "foundation/CArchive.h"
#include "foundation/CRect.h"
#include "foundation/MException.h"
#include "geometry/shapes/MLineSegment.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "helpers/problems/MathTextScan.h"
#include "math/numbers/MMathObject.h"
#include "math/simplify/MSimplificationModes.h"
#include "math/numbers/MTerm.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/TextOutput.h"
#include "output/typesetting/TypesetFonts.h"

DV_IMPLEMENT_SERIAL(MVectorVar, "CObject", 1)

namespace {

constexpr char kTheta = 2;
constexpr char kMu = 14;
constexpr char kPhi = 22;
constexpr char kRaisedEllipsis = 29;

// The arrow over a named vector: a plain segment from (0, rise) to
// (length, rise) with an arrowhead at its end, in the pen's colour.
void drawVectorArrow(DvPainter* painter, CPoint const& origin, int rise, int length)
{
    MLineSegment arrow(MPoint(0, rise), MPoint(length, rise), CString());
    arrow.getBasicShape()->style().setStyle(0x100);
    arrow.addOutwardArrowAtP2(0.4, 1);
    QColor const c = painter->pen().color();
    arrow.passDownColor(unsigned(c.red()) | unsigned(c.green()) << 8 | unsigned(c.blue()) << 16,
                        nullptr, 0);
    arrow.PDOutputOrigin(painter, origin, 0);
}

int vectorStyle()
{
    return int(g.m_prefs.m_vectorStyle);
}

// MathJax writes bold unless the arrow is asked for.
bool boldInMathJax()
{
    return vectorStyle() != MVectorNotationStyle::Arrow;
}

// The bounding rectangle from the side of the metrics in use.
template <class Text>
QRect inkBox(DvTextMetrics const& metrics, Text const& text)
{
    return metrics.boundingRect(QString(text));
}

} // namespace

MVectorVar::MVectorVar() : m_Var('0', 1, nullptr) {}

MVectorVar::MVectorVar(char letter, MMathObject* subscript) : m_Var(letter, 1, subscript) {}

MVectorVar::MVectorVar(char letter, MMathObject const& subscript) : m_Var(letter, 1, subscript) {}

MVectorVar::MVectorVar(CString const& text) : MVectorVar()
{
    parse(text);
}

MVectorVar::~MVectorVar() = default;

bool MVectorVar::parse(CString const& text)
{
    int const n = text.GetLength();
    if (n == 1 && isLetter(text[0])) {
        m_Var = MVar(text[0], 1, nullptr);
        m_strName = CString();
        return true;
    }
    if (n > 0) {
        MTerm t;
        if (t.parse(text.data())) {
            MVariableList vars = t.getVarList();
            vars.simplify(SIMINIMIZE);
            if (t.getCoef().isValueUnsimplified(1) && vars.count(0, 0) == 1
                && vars[0].m_nPower == 1) {
                m_Var = vars[0];
                m_strName = CString();
                return true;
            }
        }
    }
    if (n >= 2 && isLetter(text[0])) {
        m_strName = text;
        return true;
    }
    return false;
}

bool MVectorVar::hasSubscript() const
{
    return m_strName.IsEmpty() && m_Var.m_pSubscript;
}

void MVectorVar::setSubscript(MMathObject const& subscript)
{
    if (!m_strName.IsEmpty())
        return;
    m_Var.setSubscript(new MMathObject(subscript));
}

CString MVectorVar::print() const
{
    return m_strName.IsEmpty() ? m_Var.print() : m_strName;
}

int MVectorVar::getMaxValue(double& out)
{
    if (!hasSubscript()) {
        out = 0;
        return 1;
    }
    return m_Var.m_pSubscript->getMaxValue(out);
}

void MVectorVar::resetSizeData()
{
    if (m_Var.m_pSubscript)
        m_Var.m_pSubscript->resetSizeData();
}

QList<MExpression*> MVectorVar::collectExpressions() const
{
    return hasSubscript() ? m_Var.m_pSubscript->collectExpressions() : QList<MExpression*>{};
}

void MVectorVar::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << 1u;
        ar << m_Var;
        ar << m_strName;
        return;
    }
    unsigned version = 0;
    ar >> version;
    if (version > 1)
        throwLoadingFutureVersionException();
    ar >> m_Var;
    ar >> m_strName;
}

// ---------------------------------------------------------------------------
// Layout

int MVectorVar::getVectorVarLeadingSpace(int spaceWidth, char letter)
{
    if (vectorStyle() != MVectorNotationStyle::Bold)
        return getVariableLeadingSpace(spaceWidth, letter);
    // Bold upright letters need less room than italics; only j's hook does.
    return letter == 'j' ? spaceWidth / 5 : 0;
}

int MVectorVar::getVectorVarTrailingSpace(int spaceWidth, char letter)
{
    if (vectorStyle() != MVectorNotationStyle::Bold)
        return getVariableTrailingSpace(spaceWidth, letter);
    if (letter == kMu || letter == 'K' || letter == 'R' || letter == 'k')
        return spaceWidth / 10;
    if (letter == 'f')
        return (2 * spaceWidth) / 5;
    return 0;
}

QRect stringBoundingBox(DvTextMetrics const& metrics, QString const& text)
{
    QRect const whole = inkBox(metrics, text);
    if (text.isEmpty())
        return whole;
    int top = 0;
    int bottom = 0;
    for (int i = 0; i < text.size(); ++i) {
        QRect const r = inkBox(metrics, text.at(i));
        top = i == 0 ? r.top() : std::min(top, r.top());
        bottom = i == 0 ? r.bottom() : std::max(bottom, r.bottom());
    }
    return QRect(QPoint(whole.left(), top), QPoint(whole.right(), bottom));
}

MTextSize MVectorVar::PDOutput(DvPainter* painter, CPoint& origin, int measureOnly)
{
    return PDOutput(painter, origin, setBaseFont(), measureOnly);
}

MTextSize MVectorVar::PDOutput(DvPainter* painter, CPoint& point, QFont* font, int measureOnly)
{
    bool const named = !m_strName.IsEmpty();
    int const arrowMode = named ? 1 : vectorStyle();
    char const letter = m_Var.m_cLetter;

    QFont const symbolFont = getSymbolFont(font, false);
    QFont textFont(*font);
    QFont symbolTextFont(symbolFont);
    if (arrowMode != 0) {
        textFont = getVariableFont(font);
    } else {
        textFont.setWeight(QFont::Bold);
        symbolTextFont.setWeight(QFont::Bold);
    }
    int const e = getSpaceWidth(painter, textFont);

    int const lead = getVectorVarLeadingSpace(e, letter);
    if (!measureOnly)
        point.x += lead;
    MTextSize result(lead, 0, 0);

    QString text;
    QFont face = textFont;
    if (named) {
        text = QString::fromUtf8(m_strName.data(), m_strName.GetLength());
    } else {
        text = m_Var.getLetterText();
        if (m_Var.isSpecialVariable()) {
            face = (letter == kTheta || letter == kPhi) && arrowMode == 1
                       ? getSymbolFont(font, true)
                       : symbolTextFont;
        }
    }

    MTextSize T;
    if (!named && letter == kRaisedEllipsis) {
        text = getChar(75);
        face = symbolTextFont;
        CPoint scratch(point);
        T = appendToPD(painter, face, text, scratch, 1);
        if (!measureOnly) {
            CPoint raised(point.x, int(point.y + T.ascent() * 21 / 100));
            appendToPD(painter, face, text, raised, 0);
            point.x += int(T.width());
        }
    } else {
        T = appendToPD(painter, face, text, point, measureOnly);
    }

    long minimumWidth = 0;
    if (arrowMode == 1) {
        painter->setFont(face);
        DvTextMetrics const metrics = painter->fontMetrics();
        QRect const box =
            text.size() == 1 ? inkBox(metrics, text.at(0)) : stringBoundingBox(metrics, text);
        int const a = (7 * e) / 12;
        if (!measureOnly) {
            // Metrics boxes grow downward: the ink's top is -box.top() above
            // the baseline. The arrow runs e above the ink from its left edge
            // to a little past its right edge.
            CPoint const origin(int(point.x - T.width() + box.left()),
                                point.y + std::abs(box.top()));
            drawVectorArrow(painter, origin, e, box.right() - box.left() + 1 + a);
        }
        minimumWidth = lead + box.right() + a;
    }

    CPoint zero(0, 0);
    MTextSize const plus = appendToPD(painter, symbolFont, QStringLiteral("+"), zero, 1);
    T.setDescent(plus.descent());
    T.setHeight(plus.height());
    result += T;

    int const trail = getVectorVarTrailingSpace(e, letter);
    if (!measureOnly)
        point.x += trail;
    result.setWidth(result.width() + trail);

    if (hasSubscript()) {
        MMathObject* sub = m_Var.m_pSubscript;
        QFont symbol(symbolFont);
        int const w = getSpaceWidth(painter, getSuperscriptFont(&symbol));
        sub->setBaseFontSize(getSubscriptTwipSize(font));
        CPoint scratch(point);
        MTextSize const S = sub->PDOutput(painter, scratch, 1);
        if (!measureOnly) {
            CPoint at(point.x, int(point.y + w - S.ascent()));
            sub->PDOutput(painter, at, 0);
        }
        result += MTextSize(0, 0, S.height() - w);
        result.setWidth(result.width() + S.width());
        if (!measureOnly)
            point.x += int(S.width());
    }

    if (arrowMode == 1 && result.width() < minimumWidth) {
        if (!measureOnly)
            point.x += int(minimumWidth - result.width());
        result.setWidth(minimumWidth);
    }
    return result;
}

// ---------------------------------------------------------------------------
// MathJax

bool MVectorVar::canGetForMathJax(MMathJax::Type type)
{
    if (m_strName.IsEmpty())
        return m_Var.canGetForMathJax(type);
    return MMathJax::canBeTextSubscript(type, m_strName);
}

CString MVectorVar::getForMathJaxInsideMathOnly(MMathJax::Type type)
{
    if (type == MMathJax::AsciiMath) {
        if (!m_strName.IsEmpty()) {
            if (MMathJax::isOneAsciiMathElement(m_strName, false, false))
                return MMathJax::concat(type, "vec", m_strName);
            return "vec(" + m_strName + ")";
        }
        CString const v = m_Var.printToMathJax(type);
        char const* const command = boldInMathJax() ? "bb" : "vec";
        if (MMathJax::isOneAsciiMathElement(v, false, false))
            return MMathJax::concat(type, command, v);
        return CString(command) + "(" + v + ")";
    }
    if (!m_strName.IsEmpty()) {
        int const n = m_strName.GetLength();
        if (n == 1)
            return MMathJax::concat(type, "\\vec", m_strName);
        if (n == 2)
            return "\\vec{" + m_strName + "}";
        return "\\overrightarrow{" + m_strName + "}";
    }
    CString const v = m_Var.printToMathJax(type);
    if (!boldInMathJax()) {
        if (v.GetLength() == 1)
            return MMathJax::concat(type, "\\vec", v);
        return "\\vec{" + v + "}";
    }
    if (m_Var.isSpecialVariable())
        return "\\boldsymbol{" + v + "}";
    return MMathJax::concat(type, "{\\bf", v, "}");
}

bool MVectorVar::canBeSurroundedBySimpleTexParen() const
{
    if (!m_strName.IsEmpty() || vectorStyle() != MVectorNotationStyle::Bold)
        return false;
    return m_Var.canBeSurroundedBySimpleTexParen();
}
