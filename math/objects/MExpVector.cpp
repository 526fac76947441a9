#include "math/objects/MExpVector.h"

#include <QFont>
#include <QString>

#include "foundation/CArchive.h"
#include "foundation/CRect.h"
#include "foundation/CString.h"
#include "foundation/MException.h"
#include "geometry/shapes/MLineSegment.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "helpers/geometry/AngleFormats.h"
#include "helpers/problems/NumericUtils.h"
#include "helpers/geometry/TrigHelpers.h"
#include "math/expression/MExpression.h"
#include "math/objects/MVectorVar.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/MMathList.h"
#include "output/typesetting/MathMarks.h"
#include "output/typesetting/TextOutput.h"
#include "output/typesetting/TypesetFonts.h"

DV_IMPLEMENT_SERIAL(MExpVector2D, "CObject", 1)
DV_IMPLEMENT_SERIAL(MExpVector3D, "CObject", 1)

namespace {

constexpr int kFullSimplification = 600;
constexpr int kBasicSimplification = 610;

// A vector of the same dimension holding the given components.
template <class V>
V withComponents(MMatrix const& components)
{
    V v;
    v.m_Components = components;
    return v;
}

} // namespace

MExpVectorBase::MExpVectorBase(int n) : m_Components(n, 1), m_nDimension(n) {}

MExpVectorBase& MExpVectorBase::operator=(MExpVectorBase const& other)
{
    if (this != &other) {
        m_nDimension = other.m_nDimension;
        m_Components = other.m_Components;
    }
    return *this;
}

MExpVectorBase::~MExpVectorBase() = default;

MExpression const* MExpVectorBase::getComponent(int k) const
{
    return m_Components.getAt(k, 1);
}

CString MExpVectorBase::print() const
{
    CString s = "<";
    for (int k = 1; k <= m_nDimension; ++k) {
        if (k > 1)
            s += ", ";
        if (MExpression const* c = getComponent(k))
            s += c->print();
    }
    s += ">";
    return s;
}

MExpression MExpVectorBase::magnitude() const
{
    MExpression sum;
    bool first = true;
    for (int k = 1; k <= m_nDimension; ++k) {
        MExpression const* c = getComponent(k);
        if (!c)
            continue;
        MExpression square = *c ^ g_ExpNum_2;
        if (first)
            sum = std::move(square);
        else
            sum += square;
        first = false;
    }
    return sqrt(sum);
}

MExpression MExpVectorBase::toLinearCombinationForm() const
{
    MExpression const* a = getComponent(1);
    MExpression const* b = getComponent(2);
    if (!a || !b)
        return MExpression();
    MExpression const ai = minimalMultiply(*a, vector('i'));
    MExpression const bj = minimalMultiply(*b, vector('j'));
    if (m_nDimension == 3) {
        MExpression const* c = getComponent(3);
        if (c)
            return minimalAdd(ai, bj, minimalMultiply(*c, vector('k')));
    }
    return minimalAdd(ai, bj);
}

MExpVectorBase& MExpVectorBase::operator+=(MExpVectorBase const& other)
{
    if (other.m_nDimension != m_nDimension)
        return *this;
    MMatrix sum(m_nDimension, 1);
    if (add(m_Components, other.m_Components, sum))
        m_Components = sum;
    return *this;
}

MExpVectorBase& MExpVectorBase::operator*=(MExpression const& scalar)
{
    m_Components *= scalar;
    return *this;
}

void MExpVectorBase::resetSizeData()
{
    m_Components.resetSizeData();
}

void MExpVectorBase::divideByMagnitude()
{
    MExpression m = magnitude();
    m.simplifyExpression(kFullSimplification, nullptr, 0);
    for (int k = 1; k <= m_nDimension; ++k) {
        if (MExpression* c = m_Components.getAt(k, 1))
            *c /= m;
    }
    m_Components.simplify(kFullSimplification);
}

void MExpVectorBase::serializeComponents(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << 1u;
        m_Components.Serialize(ar);
        return;
    }
    unsigned version = 0;
    ar >> version;
    if (version > 1)
        throwLoadingFutureVersionException();
    MMatrix loaded;
    loaded.Serialize(ar);
    // Every operation reads components (k, 1) for k up to the dimension.
    if (loaded.getNumRows() != m_nDimension || loaded.getNumColumns() != 1)
        throw MArchiveCorrupt();
    m_Components = loaded;
}

// ---------------------------------------------------------------------------
// Layout

MTextSize MExpVectorBase::PDOutput(DvPainter* painter, CPoint& origin, int measureOnly)
{
    return PDOutput(painter, origin, setBaseFont(), measureOnly);
}

MTextSize MExpVectorBase::PDOutput(DvPainter* painter, CPoint& origin, QFont* font,
                                   int measureOnly)
{
    CPoint scratch(origin);
    MTextSize const inner = outputInnerPart(painter, scratch, font, 1);
    MTextSize size = drawAngledBracket(inner, true, painter, origin, font, measureOnly);
    if (!measureOnly)
        outputInnerPart(painter, origin, font, 0);
    size += inner;
    size += drawAngledBracket(inner, false, painter, origin, font, measureOnly);
    return size;
}

MTextSize MExpVectorBase::outputInnerPart(DvPainter* painter, CPoint& origin, QFont* font,
                                          int measureOnly)
{
    MTextSize size;
    for (int k = 1; k <= m_nDimension; ++k) {
        MExpression* c = m_Components.getAt(k, 1);
        if (!c)
            break;
        if (k > 1)
            size += appendToPD(painter, *font, QStringLiteral(", "), origin, measureOnly);
        size += c->PDOutput(painter, origin, font, 0, 0, 0, measureOnly, 0);
    }
    return size;
}

// ---------------------------------------------------------------------------
// MathJax

bool MExpVectorBase::canGetForMathJax(MMathJax::Type type)
{
    return m_Components.canGetForMathJax(type);
}

CString MExpVectorBase::getForMathJaxInsideMathOnly(MMathJax::Type type)
{
    bool const ascii = type == MMathJax::AsciiMath;
    bool const stretch = !ascii && !canBeSurroundedBySimpleTexParen();
    CString text = ascii ? "(:" : stretch ? "\\left\\langle" : "\\langle";
    for (int k = 1; k <= m_nDimension; ++k) {
        MExpression const* c = getComponent(k);
        if (!c)
            break;
        if (k > 1)
            text += ",";
        text = MMathJax::concat(type, text, c->printToMathJax(type, 0, 0, 0, 0, 0));
    }
    if (ascii)
        return MMathJax::concat(type, text, ":)");
    if (stretch)
        text += "\\right";
    return text + "\\rangle";
}

bool MExpVectorBase::canBeSurroundedBySimpleTexParen() const
{
    for (int k = 1; k <= m_nDimension; ++k) {
        MExpression const* c = getComponent(k);
        if (c && !c->canBeSurroundedBySimpleTexParen())
            return false;
    }
    return true;
}

QList<MExpression*> MExpVectorBase::collectExpressions() const
{
    return m_Components.collectExpressions();
}

// ---------------------------------------------------------------------------
// Two components

MExpVector2D::MExpVector2D() : MExpVectorBase(2) {}

MExpVector2D::MExpVector2D(MExpression const& x, MExpression const& y) : MExpVectorBase(2)
{
    m_Components.setColumn(1, x, y);
    double hx = 0;
    double hy = 0;
    if (!x.asDecimal(hx, 0, 0))
        hx = 0;
    if (!y.asDecimal(hy, 0, 0))
        hy = 0;
    m_Head.setPoint(hx, hy);
}

void MExpVector2D::Serialize(CArchive& ar)
{
    serializeComponents(ar);
}

MExpVector2D MExpVector2D::operator+(MExpVector2D const& other) const
{
    MMatrix sum(2, 1);
    add(m_Components, other.m_Components, sum);
    return withComponents<MExpVector2D>(sum);
}

MExpVector2D MExpVector2D::operator-(MExpVector2D const& other) const
{
    MMatrix difference(2, 1);
    subtract(m_Components, other.m_Components, difference);
    return withComponents<MExpVector2D>(difference);
}

MExpVector2D MExpVector2D::operator*(MExpression const& scalar) const
{
    return withComponents<MExpVector2D>(m_Components * scalar);
}

MExpVector2D operator*(MExpression const& scalar, MExpVector2D const& v)
{
    return withComponents<MExpVector2D>(scalar * v.m_Components);
}

MExpVector2D MExpVector2D::asUnitVector() const
{
    MExpVector2D unit(*this);
    unit.divideByMagnitude();
    return unit;
}

MVector MExpVector2D::toMVector(bool* ok) const
{
    MExpression const* a = getComponent(1);
    MExpression const* b = getComponent(2);
    double x = 0;
    double y = 0;
    bool const converted = a && b && a->asDecimal(x, 0, 0) && b->asDecimal(y, 0, 0);
    if (ok)
        *ok = converted;
    return converted ? MVector(x, y) : MVector(0, 0);
}

MMathList MExpVector2D::getAngle() const
{
    double const angle = standardizeAngle360(round(toMVector().getAngle(), 100));
    return formatAngleMeasureExp(angle, 1, 12);
}

// ---------------------------------------------------------------------------
// Three components

MExpVector3D::MExpVector3D() : MExpVectorBase(3) {}

MExpVector3D::MExpVector3D(MExpression const& x, MExpression const& y, MExpression const& z)
    : MExpVectorBase(3)
{
    m_Components.setColumn(1, x, y, z);
}

void MExpVector3D::Serialize(CArchive& ar)
{
    serializeComponents(ar);
}

MExpVector3D MExpVector3D::operator+(MExpVector3D const& other) const
{
    MMatrix sum(3, 1);
    add(m_Components, other.m_Components, sum);
    return withComponents<MExpVector3D>(sum);
}

MExpVector3D MExpVector3D::operator-(MExpVector3D const& other) const
{
    MMatrix difference(3, 1);
    subtract(m_Components, other.m_Components, difference);
    return withComponents<MExpVector3D>(difference);
}

MExpVector3D MExpVector3D::operator*(MExpression const& scalar) const
{
    return withComponents<MExpVector3D>(m_Components * scalar);
}

MExpVector3D operator*(MExpression const& scalar, MExpVector3D const& v)
{
    return withComponents<MExpVector3D>(scalar * v.m_Components);
}

MExpVector3D MExpVector3D::asUnitVector() const
{
    MExpVector3D unit(*this);
    unit.divideByMagnitude();
    return unit;
}

MExpVector3D MExpVector3D::cross(MExpVector3D const& other) const
{
    if (!getComponent(3) || !other.getComponent(3))
        return MExpVector3D();
    MExpression const& u1 = *getComponent(1);
    MExpression const& u2 = *getComponent(2);
    MExpression const& u3 = *getComponent(3);
    MExpression const& w1 = *other.getComponent(1);
    MExpression const& w2 = *other.getComponent(2);
    MExpression const& w3 = *other.getComponent(3);
    MExpression x = u2 * w3 - u3 * w2;
    MExpression y = (u1 * w3 - u3 * w1) * g_ExpNum_Neg_1;
    MExpression z = u1 * w2 - u2 * w1;
    x.simplifyExpression(kBasicSimplification, nullptr, 0);
    y.simplifyExpression(kBasicSimplification, nullptr, 0);
    z.simplifyExpression(kBasicSimplification, nullptr, 0);
    return MExpVector3D(x, y, z);
}

MLineSegment* MExpVector2D::drawVector(double length, MPoint from, MPoint to, double thickness)
{
    MVector const displacement = from == MPoint(0, 0) && to == MPoint(0, 0)
                                     ? toMVector().asUnitVector() * (length * 1000)
                                     : MVector(from, to);
    auto* arrow = new MLineSegment(from, from + displacement, CString("Vector"));
    arrow->getBasicShape()->style().setThickness(int(thickness * 10));
    arrow->addOutwardArrowAtP2(1.0, 0);
    arrow->passDownColor(0xFF0000u, nullptr, 0);
    return arrow;
}
