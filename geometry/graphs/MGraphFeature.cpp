#include "geometry/graphs/MGraphFeature.h"

#include <QBrush>
#include <QPen>

#include "foundation/CArchive.h"
#include "foundation/MException.h"
#include "math/numbers/MNumber.h"
#include "math/numbers/MTerm.h"

DV_IMPLEMENT_SERIAL(MGraphFeature, "CObject", 1)
DV_IMPLEMENT_SERIAL(MVerticalLine, "MGraphFeature", 1)
DV_IMPLEMENT_SERIAL(MGraphFunction, "MGraphFeature", 1)
DV_IMPLEMENT_SERIAL(MGraphPoint, "MGraphFeature", 1)

namespace {

constexpr unsigned kRecordVersion = 1;

// Every record starts with its version; a newer one is refused before
// anything else of it is read.
void readVersion(CArchive& ar)
{
    unsigned version = 0;
    ar >> version;
    if (version > kRecordVersion)
        throwLoadingFutureVersionException();
}

bool isStrict(int relation)
{
    return relation == MGraphFeature::LessThan || relation == MGraphFeature::GreaterThan;
}

} // namespace

// ---------------------------------------------------------------- MGraphFeature

MGraphFeature::MGraphFeature() = default;

MGraphFeature::MGraphFeature(unsigned int colour, int penWidth, int style)
    : m_nColor(colour), m_nPenWidth(penWidth), m_nLineStyle(style)
{
}

MGraphFeature::MGraphFeature(MGraphFeature const& other)
    : CObject(),
      m_nColor(other.m_nColor),
      m_nPenWidth(other.m_nPenWidth),
      m_nLineStyle(other.m_nLineStyle)
{
}

MGraphFeature::~MGraphFeature() = default;

static QColor featureColor(unsigned int c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

QPen MGraphFeature::getPen() const
{
    QPen pen;
    pen.setColor(featureColor(m_nColor));
    pen.setWidth(m_nPenWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::FlatCap);
    if (m_nLineStyle != Solid)
        pen.setStyle(Qt::DashLine);
    return pen;
}

QBrush MGraphFeature::getBrush() const
{
    return QBrush(featureColor(m_nColor), m_nLineStyle != Solid ? Qt::CrossPattern : Qt::SolidPattern);
}

void MGraphFeature::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kRecordVersion << m_nColor << m_nPenWidth << m_nLineStyle;
        return;
    }
    readVersion(ar);
    ar >> m_nColor >> m_nPenWidth >> m_nLineStyle;
}

// ---------------------------------------------------------------- MVerticalLine

MVerticalLine::MVerticalLine() = default;

MVerticalLine::MVerticalLine(double x, unsigned int colour, int penWidth, int style, int relation)
    : MGraphFeature(colour, penWidth, isStrict(relation) ? int(Dashed) : style),
      m_x(x),
      m_nRelation(relation)
{
}

MVerticalLine::MVerticalLine(MVerticalLine const& other)
    : MGraphFeature(other), m_x(other.m_x), m_nRelation(other.m_nRelation)
{
}

MVerticalLine::~MVerticalLine() = default;

bool MVerticalLine::operator==(MVerticalLine const& other) const
{
    return m_x == other.m_x;
}

void MVerticalLine::Serialize(CArchive& ar)
{
    MGraphFeature::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kRecordVersion << m_x << m_nRelation;
        return;
    }
    readVersion(ar);
    ar >> m_x >> m_nRelation;
}

// ---------------------------------------------------------------- MGraphFunction

MGraphFunction::MGraphFunction() = default;

MGraphFunction::MGraphFunction(MExpression const& function, unsigned int colour, int penWidth,
                               int style, int relation)
    : MGraphFeature(colour, penWidth, style)
{
    setFunction(function);
    m_nRelation = relation;
}

MGraphFunction::MGraphFunction(MGraphFunction const& other)
    : MGraphFeature(other),
      m_function(other.m_function),
      m_variable(other.m_variable),
      m_nRelation(other.m_nRelation)
{
}

MGraphFunction::~MGraphFunction() = default;

void MGraphFunction::setDefaultValues()
{
    m_function = MExpression(1);
    m_variable = 0;
    m_nRelation = Equal;
}

int MGraphFunction::setFunction(MExpression const& function)
{
    m_function = function;
    int count = 0;
    char letters[256] = {};
    m_function.getVars(count, letters, 1, 1);
    if (count >= 2) {
        setDefaultValues();
        return 0;
    }
    m_variable = count == 1 ? letters[0] : 0;
    return 1;
}

int MGraphFunction::setInequality(int relation)
{
    switch (relation) {
    case LessThan:
    case GreaterThan:
    case AtMost:
    case AtLeast:
    case Equal: m_nRelation = relation; return 1;
    default: return 0;
    }
}

int MGraphFunction::asDecimal(double x, double& y) const
{
    MExpression f(m_function);
    if (m_variable)
        f.substitute(m_variable, MExpression(MTerm(MNumber(x, 0))), 0);
    double value = 0;
    if (!f.asDecimal(value, 0, 0.0))
        return 0;
    y = value;
    return 1;
}

bool MGraphFunction::operator==(MGraphFunction const& other) const
{
    if (m_nRelation != other.m_nRelation)
        return false;
    // A function of t equals the same function of x.
    MExpression const x("x");
    MExpression a(m_function);
    MExpression b(other.m_function);
    if (m_variable)
        a.substitute(m_variable, x, 0);
    if (other.m_variable)
        b.substitute(other.m_variable, x, 0);
    return a == b;
}

void MGraphFunction::Serialize(CArchive& ar)
{
    MGraphFeature::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kRecordVersion;
        ar << m_function;
        ar << static_cast<unsigned char>(m_variable);
        ar << m_nRelation;
        return;
    }
    readVersion(ar);
    ar >> m_function;
    unsigned char variable = 0;
    ar >> variable;
    m_variable = char(variable);
    ar >> m_nRelation;
}

// ---------------------------------------------------------------- MGraphPoint

MGraphPoint::MGraphPoint() = default;

MGraphPoint::MGraphPoint(MOrderedPair const& position, unsigned int colour, int penWidth, int style)
    : MGraphFeature(colour, penWidth, style), m_position(position)
{
}

MGraphPoint::MGraphPoint(MGraphPoint const& other)
    : MGraphFeature(other), m_position(other.m_position)
{
}

MGraphPoint::~MGraphPoint() = default;

bool MGraphPoint::operator==(MGraphPoint const& other) const
{
    return m_position == other.m_position;
}

void MGraphPoint::Serialize(CArchive& ar)
{
    MGraphFeature::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kRecordVersion;
    } else {
        readVersion(ar);
    }
    m_position.Serialize(ar);
}
