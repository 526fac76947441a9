#include "math/objects/MOrderedPair.h"

#include <cmath>
#include <utility>

#include "foundation/CArchive.h"
#include "foundation/CString.h"
#include "foundation/MException.h"
#include "geometry/elements/MPoint.h"
#include "helpers/problems/NumericUtils.h"
#include "helpers/problems/RandomSource.h"
#include "math/simplify/MExactArithmetic.h"
#include "output/typesetting/MathMarks.h"
#include "output/typesetting/TextOutput.h"
#include "output/typesetting/TypesetFonts.h"

DV_IMPLEMENT_SERIAL(MOrderedPair, "CObject", 1)

namespace {

// One coordinate in the font, by the expression layout.
MTextSize layoutCoordinate(MExpression& e, DvPainter* painter, CPoint& at, QFont* font,
                           int measureOnly)
{
    return e.PDOutput(painter, at, font, 0, 0, 0, measureOnly, 0);
}

// The decimal value of a coordinate without variables.
bool decimal(MExpression const& e, double& out)
{
    return e.asDecimal(out, 0, 0) != 0;
}

} // namespace

MOrderedPair::MOrderedPair(MExpression const& x, MExpression const& y) : m_x(x), m_y(y) {}

MOrderedPair::MOrderedPair(MPoint const& point) : m_x(point.x), m_y(point.y)
{
    m_x.setStatus(MExpression::StatusUnsimplified);
    m_y.setStatus(MExpression::StatusUnsimplified);
}

MOrderedPair::MOrderedPair(MOrderedPair const& other)
    : CObject(), MPrintable(other), m_x(other.m_x), m_y(other.m_y)
{
}

MOrderedPair& MOrderedPair::operator=(MOrderedPair const& other)
{
    if (this != &other) {
        m_x = other.m_x;
        m_y = other.m_y;
    }
    return *this;
}

MOrderedPair::~MOrderedPair() = default;

bool MOrderedPair::operator==(MOrderedPair const& other) const
{
    return m_x == other.m_x && m_y == other.m_y;
}

int MOrderedPair::getSignature() const
{
    return int(5u * m_x.getSignature() + m_y.getSignature());
}

CString MOrderedPair::print() const
{
    return CString("(") + m_x.print() + ", " + m_y.print() + ")";
}

MTextSize MOrderedPair::PDOutput(DvPainter* painter, CPoint& origin, int measureOnly)
{
    return PDOutput(painter, origin, setBaseFont(), measureOnly);
}

MTextSize MOrderedPair::PDOutput(DvPainter* painter, CPoint& origin, QFont* font, int measureOnly)
{
    CPoint scratch(origin);
    MTextSize const inside = PDOutputInside(painter, scratch, font, 1);
    MTextSize size = PDPrintParen(painter, origin, font, inside, 1, measureOnly);
    size += PDOutputInside(painter, origin, font, measureOnly);
    size += PDPrintParen(painter, origin, font, inside, 0, measureOnly);
    return size;
}

MTextSize MOrderedPair::PDOutputInside(DvPainter* painter, CPoint& origin, int measureOnly)
{
    return PDOutputInside(painter, origin, setBaseFont(), measureOnly);
}

MTextSize MOrderedPair::PDOutputInside(DvPainter* painter, CPoint& origin, QFont* font,
                                       int measureOnly)
{
    MTextSize size = layoutCoordinate(m_x, painter, origin, font, measureOnly);
    size += appendToPD(painter, *font, QStringLiteral(", "), origin, measureOnly);
    size += layoutCoordinate(m_y, painter, origin, font, measureOnly);
    return size;
}

bool MOrderedPair::canGetForMathJax(MMathJax::Type type)
{
    return m_x.canGetForMathJax(type) && m_y.canGetForMathJax(type);
}

CString MOrderedPair::getForMathJaxInsideMathOnly(MMathJax::Type type)
{
    CString const inside = MMathJax::concat(type, m_x.printToMathJax(type, 0, 0, 0, 0, 0), ",",
                                            m_y.printToMathJax(type, 0, 0, 0, 0, 0));
    if (type == MMathJax::AsciiMath)
        return MMathJax::concat(MMathJax::AsciiMath, "(", inside, ")");
    if (canBeSurroundedBySimpleTexParen())
        return CString("(") + inside + ")";
    return CString("\\left(") + inside + "\\right)";
}

bool MOrderedPair::canBeSurroundedBySimpleTexParen() const
{
    return m_x.canBeSurroundedBySimpleTexParen() && m_y.canBeSurroundedBySimpleTexParen();
}

QList<MExpression*> MOrderedPair::collectExpressions() const
{
    return {const_cast<MExpression*>(&m_x), const_cast<MExpression*>(&m_y)};
}

void MOrderedPair::resetSizeData()
{
    m_x.resetSizeData();
    m_y.resetSizeData();
}

bool MOrderedPair::containsIllegalExpression()
{
    return !m_x.isCompletelyValid() || !m_y.isCompletelyValid();
}

bool MOrderedPair::containsExpressionType(int type)
{
    return m_x.containsType(type) || m_y.containsType(type);
}

bool MOrderedPair::getMaxValue(double& value)
{
    double a = 0;
    double b = 0;
    if (!m_x.getMaxValue(a) || !m_y.getMaxValue(b))
        return false;
    value = a > b ? a : b;
    return true;
}

void MOrderedPair::randomlyAlter(int range)
{
    for (;;) {
        bool changed = false;
        if (meetsChance(25) && m_x != m_y) {
            std::swap(m_x, m_y);
            changed = true;
        }
        if (meetsChance(20) && m_x != g_ExpNum_0) {
            m_x = -m_x;
            simplifyNumbersExactly(m_x, 600);
            changed = true;
        }
        if (meetsChance(20) && m_y != g_ExpNum_0) {
            m_y = -m_y;
            simplifyNumbersExactly(m_y, 600);
            changed = true;
        }
        if (meetsChance(15)) {
            m_x += MExpression(getRand(-range, range, 1));
            simplifyNumbersExactly(m_x, 600);
            changed = true;
        }
        if (meetsChance(15)) {
            m_y += MExpression(getRand(-range, range, 1));
            simplifyNumbersExactly(m_y, 600);
            return;
        }
        if (changed)
            return;
    }
}

MOrderedPair MOrderedPair::randomlyAdjustPosition(double distance, MExpression step) const
{
    double s = 1;
    if (!decimal(step, s) || areEqual(s, 0, 4))
        s = 1;
    s = std::fabs(s);
    int n = roundToInt(std::fabs(distance) / s);
    if (n < 2)
        n = 1;
    int dx = 0;
    int dy = 0;
    do {
        dx = getRand(-n, n, 0);
        dy = getRand(-n, n, 0);
    } while (dx == 0 && dy == 0);
    MOrderedPair moved(m_x + step * MExpression(dx), m_y + step * MExpression(dy));
    simplifyNumbersExactly(moved.m_x, 600);
    simplifyNumbersExactly(moved.m_y, 600);
    return moved;
}

CString MOrderedPair::nameQuadrantOrAxis() const
{
    double x = 0;
    double y = 0;
    if (!decimal(m_x, x) || !decimal(m_y, y))
        return CString();
    bool const onY = areEqual(x, 0, 4);
    bool const onX = areEqual(y, 0, 4);
    if (onX && onY)
        return "origin";
    if (onY)
        return "y-axis";
    if (onX)
        return "x-axis";
    if (x > 0)
        return y > 0 ? "I" : "IV";
    return y > 0 ? "II" : "III";
}

void MOrderedPair::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << 1u;
        ar << m_x;
        ar << m_y;
        return;
    }
    int version = 0;
    ar >> version;
    if (version >= 2)
        throwLoadingFutureVersionException();
    ar >> m_x;
    ar >> m_y;
}

bool hasDuplicates(MOrderedPair* pairs, int count)
{
    for (int i = 0; i + 1 < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            if (pairs[i] == pairs[j])
                return true;
        }
    }
    return false;
}

bool hasDuplicateXValues(MOrderedPair* pairs, int count)
{
    for (int i = 0; i + 1 < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            if (pairs[i].m_x == pairs[j].m_x)
                return true;
        }
    }
    return false;
}

void sortArrayOfOrderedPairs(MOrderedPair* pairs, int count)
{
    // Exchanges in this order, so pairs with equal x keep the order that
    // question texts have always shown. A pair whose x has no decimal value
    // is never moved past another.
    for (int i = 0; i + 1 < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            double a = 0;
            double b = 0;
            if (decimal(pairs[i].m_x, a) && decimal(pairs[j].m_x, b) && a > b)
                std::swap(pairs[i], pairs[j]);
        }
    }
}
