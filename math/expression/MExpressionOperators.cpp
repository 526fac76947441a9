// Arithmetic operators, substitution and the function-node builders. None of
// them simplifies: each builds exactly one new node (status 850) around deep
// copies, and the caller simplifies.
#include <QColor>
#include <QFont>
#include <QPen>

#include <vector>

#include "foundation/CString.h"
#include "math/objects/MExpVector.h"
#include "math/expression/MExpression.h"
#include "math/objects/MSummation.h"
#include "math/objects/MVectorVar.h"
#include "output/typesetting/TypesetFonts.h"

namespace {

MExpression makeNode(int type, MExpression const& a, MExpression const& b)
{
    return MExpression(type, new MExpression(a), new MExpression(b));
}

struct TrigRow
{
    int type;
    int ratio;
    int inverse;
};

// Types 20 to 36: ratio code and inverse type (29 to 33 are no trigonometric
// functions).
constexpr TrigRow kTrig[] = {
    {20, 0, 26},  {21, 1, 27},  {22, 2, 28},  {23, 4, 34},  {24, 3, 35},  {25, 5, 36},
    {26, 0, 20},  {27, 1, 21},  {28, 2, 22},  {29, -1, 0},  {30, -1, 0},  {31, -1, 0},
    {32, -1, 0},  {33, -1, 0},  {34, 4, 23},  {35, 3, 24},  {36, 5, 25},
};

TrigRow const* trigRow(int type)
{
    if (type < 20 || type > 36)
        return nullptr;
    return &kTrig[type - 20];
}

// Whether a limit's side child is the value v. Side children are term leaves
// (the builders, the parser and the archive make them so), compared as terms.
bool sideIs(MExpression const* side, long v)
{
    if (!side || side->m_nType != MExpression::TypeTerm)
        return false;
    return side->m_Term == MTerm(v);
}

} // namespace

// ---------------------------------------------------------------------------
// Operators

MExpression MExpression::operator+(MExpression const& b) const
{
    return makeNode(TypeSum, *this, b);
}

MExpression MExpression::operator-(MExpression const& b) const
{
    return MExpression(TypeSum, new MExpression(*this), new MExpression(-b));
}

MExpression MExpression::operator-() const
{
    return MExpression(TypeProduct, new MExpression(-1L), new MExpression(*this));
}

MExpression MExpression::operator*(MExpression const& b) const
{
    return makeNode(TypeProduct, *this, b);
}

MExpression MExpression::operator/(MExpression const& b) const
{
    return makeNode(TypeQuotient, *this, b);
}

MExpression MExpression::operator^(MExpression const& b) const
{
    return makeNode(TypePower, *this, b);
}

MExpression& MExpression::operator+=(MExpression const& b)
{
    MExpression r = *this + b;
    becomeExpression(&r);
    return *this;
}

MExpression& MExpression::operator-=(MExpression const& b)
{
    MExpression r = *this - b;
    becomeExpression(&r);
    return *this;
}

MExpression& MExpression::operator/=(MExpression const& b)
{
    MExpression r = *this / b;
    becomeExpression(&r);
    return *this;
}

MExpression& MExpression::operator^=(MExpression const& b)
{
    MExpression r = *this ^ b;
    becomeExpression(&r);
    return *this;
}

MExpression& MExpression::operator*=(MExpression const& b)
{
    // Copy first: the operand may be this node or lie inside it.
    auto* factor = new MExpression(b);
    if (m_nType != TypeProduct) {
        auto* inner = new MExpression();
        inner->becomeExpression(this);
        m_nType = TypeProduct;
        m_Children.append(inner);
    }
    m_Children.append(factor);
    m_nStatus = StatusUnsimplified;
    m_bSizeCached = 0;
    return *this;
}

void MExpression::substitute(char letter, MExpression const& value, int dropUnit)
{
    // The value may be part of this tree, which changes below.
    MExpression const v(value);
    std::vector<MExpression*> stack{this};
    while (!stack.empty()) {
        MExpression* e = stack.back();
        stack.pop_back();
        if (e->m_nType == TypeTerm) {
            *e = e->m_Term.substitute(letter, v, dropUnit);
            e->m_nStatus = StatusUnsimplified;
            continue;
        }
        // A summation's limits and formula may hold the letter too (nested
        // sums).
        if (e->m_nType == TypeSummation && e->m_pSummation)
            e->m_pSummation->substitute(letter, v, dropUnit);
        e->m_nStatus = StatusUnsimplified;
        for (int i = e->m_Children.count() - 1; i >= 0; --i) {
            if (e->m_Children[i])
                stack.push_back(e->m_Children[i]);
        }
    }
}

// ---------------------------------------------------------------------------
// Trigonometric and limit queries

bool MExpression::isTrigFunction(int type) const
{
    int const t = type ? type : m_nType;
    return t >= TypeSin && t <= TypeCot;
}

bool MExpression::isInverseTrigFunction(int type) const
{
    int const t = type ? type : m_nType;
    return (t >= TypeArcSin && t <= TypeArcTan) || (t >= TypeArcSec && t <= TypeArcCot);
}

int MExpression::getTrigRatioCode() const
{
    return ::getTrigRatioCode(m_nType);
}

int getTrigRatioCode(int type)
{
    TrigRow const* row = trigRow(type);
    return row ? row->ratio : -1;
}

int MExpression::getInverseTrigFunction(int type) const
{
    TrigRow const* row = trigRow(type ? type : m_nType);
    return row ? row->inverse : 0;
}

bool MExpression::isLeftHandedLimit() const
{
    return m_nType == TypeLimit && m_Children.count() == 4 && sideIs(m_Children[3], -1);
}

bool MExpression::isRightHandedLimit() const
{
    return m_nType == TypeLimit && m_Children.count() == 4 && sideIs(m_Children[3], 1);
}

bool MExpression::isTwoSidedLimit() const
{
    if (m_nType != TypeLimit)
        return false;
    if (m_Children.count() == 3)
        return true;
    return m_Children.count() == 4 && !sideIs(m_Children[3], -1) && !sideIs(m_Children[3], 1);
}

int MExpression::getLimitType() const
{
    if (isLeftHandedLimit())
        return -1;
    if (isRightHandedLimit())
        return 1;
    return 0;
}

// ---------------------------------------------------------------------------
// Fonts and pen for limits and compositions

QFont MExpression::getLimitLimFont(QFont* font)
{
    return *font;
}

QFont MExpression::getLimitLimitFont(QFont* font)
{
    QFont f(*font);
    f.setPixelSize(font->pixelSize() * 3 / 5);
    return f;
}

QFont MExpression::getLimitArrowFont(QFont* font)
{
    QFont f = getSymbolFont(font, false);
    f.setPixelSize(font->pixelSize() / 2);
    return f;
}

QPen MExpression::getCompositionFxPen(QFont* font, QColor color)
{
    QPen pen(color);
    pen.setWidth(font->pixelSize() / 24);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// ---------------------------------------------------------------------------
// Function-node builders

MExpression createUnaryFunctionTree(int type, MExpression const& arg)
{
    return MExpression(type, new MExpression(arg));
}

MExpression createBinaryFunctionTree(int type, MExpression const& a, MExpression const& b)
{
    return makeNode(type, a, b);
}

MExpression sin(MExpression const& x) { return createUnaryFunctionTree(MExpression::TypeSin, x); }
MExpression cos(MExpression const& x) { return createUnaryFunctionTree(MExpression::TypeCos, x); }
MExpression tan(MExpression const& x) { return createUnaryFunctionTree(MExpression::TypeTan, x); }
MExpression sec(MExpression const& x) { return createUnaryFunctionTree(MExpression::TypeSec, x); }
MExpression csc(MExpression const& x) { return createUnaryFunctionTree(MExpression::TypeCsc, x); }
MExpression cot(MExpression const& x) { return createUnaryFunctionTree(MExpression::TypeCot, x); }
MExpression asin(MExpression const& x) { return createUnaryFunctionTree(MExpression::TypeArcSin, x); }
MExpression acos(MExpression const& x) { return createUnaryFunctionTree(MExpression::TypeArcCos, x); }
MExpression atan(MExpression const& x) { return createUnaryFunctionTree(MExpression::TypeArcTan, x); }
MExpression asec(MExpression const& x) { return createUnaryFunctionTree(MExpression::TypeArcSec, x); }
MExpression acsc(MExpression const& x) { return createUnaryFunctionTree(MExpression::TypeArcCsc, x); }
MExpression acot(MExpression const& x) { return createUnaryFunctionTree(MExpression::TypeArcCot, x); }
MExpression floor(MExpression const& x) { return createUnaryFunctionTree(MExpression::TypeGreatestInt, x); }
MExpression norm(MExpression const& x) { return createUnaryFunctionTree(MExpression::TypeNorm, x); }
MExpression abs(MExpression const& x) { return createUnaryFunctionTree(MExpression::TypeAbs, x); }

MExpression root(MExpression const& index, MExpression const& radicand)
{
    return makeNode(MExpression::TypeRoot, index, radicand);
}

MExpression compose(MExpression const& f, MExpression const& g)
{
    return makeNode(MExpression::TypeComposition, f, g);
}

MExpression compose(MExpression const& f, MExpression const& g, MExpression const& h)
{
    MExpression e = makeNode(MExpression::TypeComposition, f, g);
    e.m_Children.append(new MExpression(h));
    return e;
}

MExpression limit(MExpression const& var, MExpression const& value, MExpression const& f,
                  int side)
{
    MExpression e = makeNode(MExpression::TypeLimit, var, value);
    e.m_Children.append(new MExpression(f));
    if (side == 1 || side == -1)
        e.m_Children.append(new MExpression(static_cast<long>(side)));
    return e;
}

MExpression vector(MExpression const& x, MExpression const& y)
{
    return MExpression(MExpVector2D(x, y));
}

MExpression vector(MExpression const& x, MExpression const& y, MExpression const& z)
{
    return MExpression(MExpVector3D(x, y, z));
}

MExpression vector(CString const& name)
{
    return MExpression(MVectorVar(name));
}

MExpression trigFunction(int code, MExpression const& x)
{
    switch (code) {
    case 0: case 20: return sin(x);
    case 1: case 21: return cos(x);
    case 2: case 22: return tan(x);
    case 3: case 24: return csc(x);
    case 4: case 23: return sec(x);
    case 5: case 25: return cot(x);
    default: return MExpression(0L);
    }
}

MExpression inverseTrigFunction(int code, MExpression const& x)
{
    switch (code) {
    case 0: case 26: return asin(x);
    case 1: case 27: return acos(x);
    case 2: case 28: return atan(x);
    case 3: case 35: return acsc(x);
    case 4: case 34: return asec(x);
    case 5: case 36: return acot(x);
    default: return MExpression(0L);
    }
}
