#include "math/objects/MOrderedNTuple.h"

#include <utility>

#include "foundation/CArchive.h"
#include "foundation/CString.h"
#include "foundation/MException.h"
#include "math/expression/MExpression.h"
#include "math/objects/MOrderedPair.h"
#include "output/typesetting/MathMarks.h"
#include "output/typesetting/TextOutput.h"
#include "output/typesetting/TypesetFonts.h"

DV_IMPLEMENT_SERIAL(MOrderedNTuple, "CObject", 1)

namespace {

// The smallest expression record: division, multiplication and negative
// styles, type and status, four bytes each.
constexpr unsigned kMinExpressionRecordBytes = 20;

} // namespace

MOrderedNTuple::MOrderedNTuple() = default;

MOrderedNTuple::MOrderedNTuple(MExpression const& a)
{
    setCoordinates(a);
}

MOrderedNTuple::MOrderedNTuple(MExpression const& a, MExpression const& b)
{
    setCoordinates(a, b);
}

MOrderedNTuple::MOrderedNTuple(MExpression const& a, MExpression const& b, MExpression const& c)
{
    setCoordinates(a, b, c);
}

MOrderedNTuple::MOrderedNTuple(MExpression const& a, MExpression const& b, MExpression const& c,
                               MExpression const& d)
{
    setCoordinates(a, b, c, d);
}

MOrderedNTuple::MOrderedNTuple(MOrderedNTuple const& other) : CObject(), MPrintable(other)
{
    *this = other;
}

MOrderedNTuple& MOrderedNTuple::operator=(MOrderedNTuple const& other)
{
    if (this == &other)
        return *this;
    replace(other.m_nCount);
    for (int i = 0; i < m_nCount; ++i)
        m_pCoordinates[i] = other.m_pCoordinates[i];
    return *this;
}

MOrderedNTuple::~MOrderedNTuple()
{
    resetAll();
}

void MOrderedNTuple::initObject()
{
    m_pCoordinates = nullptr;
    m_nCount = 0;
}

void MOrderedNTuple::resetAll()
{
    delete[] m_pCoordinates;
    initObject();
}

void MOrderedNTuple::replace(int count)
{
    resetAll();
    if (count > 0) {
        m_pCoordinates = new MExpression[count];
        m_nCount = count;
    }
}

void MOrderedNTuple::setCoordinates(MExpression const& a)
{
    replace(1);
    m_pCoordinates[0] = a;
}

void MOrderedNTuple::setCoordinates(MExpression const& a, MExpression const& b)
{
    replace(2);
    m_pCoordinates[0] = a;
    m_pCoordinates[1] = b;
}

void MOrderedNTuple::setCoordinates(MExpression const& a, MExpression const& b,
                                    MExpression const& c)
{
    replace(3);
    m_pCoordinates[0] = a;
    m_pCoordinates[1] = b;
    m_pCoordinates[2] = c;
}

void MOrderedNTuple::setCoordinates(MExpression const& a, MExpression const& b,
                                    MExpression const& c, MExpression const& d)
{
    replace(4);
    m_pCoordinates[0] = a;
    m_pCoordinates[1] = b;
    m_pCoordinates[2] = c;
    m_pCoordinates[3] = d;
}

void MOrderedNTuple::setSize(int n)
{
    replace(n);
}

bool MOrderedNTuple::setCoordinate(int i, MExpression const& e)
{
    if (i < 0 || i >= m_nCount)
        return false;
    m_pCoordinates[i] = e;
    return true;
}

bool MOrderedNTuple::getCoordinate(int i, MExpression& out) const
{
    if (i < 0 || i >= m_nCount)
        return false;
    out = m_pCoordinates[i];
    return true;
}

MExpression MOrderedNTuple::getCoordinate(int i) const
{
    if (i < 0 || i >= m_nCount)
        return MExpression();
    return m_pCoordinates[i];
}

void swap(MOrderedNTuple& a, MOrderedNTuple& b)
{
    std::swap(a.m_pCoordinates, b.m_pCoordinates);
    std::swap(a.m_nCount, b.m_nCount);
}

bool MOrderedNTuple::convertToOrderedPair(MOrderedPair& pair) const
{
    if (m_nCount != 2)
        return false;
    pair.m_x = m_pCoordinates[0];
    pair.m_y = m_pCoordinates[1];
    return true;
}

bool MOrderedNTuple::operator==(MOrderedNTuple const& other) const
{
    if (m_nCount != other.m_nCount)
        return false;
    for (int i = 0; i < m_nCount; ++i) {
        if (m_pCoordinates[i] != other.m_pCoordinates[i])
            return false;
    }
    return true;
}

int MOrderedNTuple::getSignature() const
{
    unsigned h = 0;
    for (int i = 0; i < m_nCount; ++i)
        h = m_pCoordinates[i].getSignature() - 3u * h;
    return int(h);
}

void MOrderedNTuple::resetSizeData()
{
    for (int i = 0; i < m_nCount; ++i)
        m_pCoordinates[i].resetSizeData();
}

bool MOrderedNTuple::containsIllegalExpression()
{
    for (int i = 0; i < m_nCount; ++i) {
        if (!m_pCoordinates[i].isCompletelyValid())
            return true;
    }
    return false;
}

bool MOrderedNTuple::containsExpressionType(int type)
{
    for (int i = 0; i < m_nCount; ++i) {
        if (m_pCoordinates[i].containsType(type))
            return true;
    }
    return false;
}

bool MOrderedNTuple::getMaxValue(double& value)
{
    if (m_nCount == 0)
        return false;
    for (int i = 0; i < m_nCount; ++i) {
        double v = 0;
        if (!m_pCoordinates[i].getMaxValue(v))
            return false;
        if (i == 0 || v > value)
            value = v;
    }
    return true;
}

bool MOrderedNTuple::canBeSurroundedBySimpleTexParen() const
{
    for (int i = 0; i < m_nCount; ++i) {
        if (!m_pCoordinates[i].canBeSurroundedBySimpleTexParen())
            return false;
    }
    return true;
}

QList<MExpression*> MOrderedNTuple::collectExpressions() const
{
    QList<MExpression*> out;
    for (int i = 0; i < m_nCount; ++i)
        out.append(&m_pCoordinates[i]);
    return out;
}

CString MOrderedNTuple::print() const
{
    if (m_nCount < 1)
        return "(Empty n-tuple)";
    CString text("(");
    for (int i = 0; i < m_nCount; ++i) {
        if (i > 0)
            text += ", ";
        text += m_pCoordinates[i].print();
    }
    return text + ")";
}

CString MOrderedNTuple::getManualEditFormat() const
{
    return CString("[") + print() + "]";
}

MTextSize MOrderedNTuple::PDOutput(DvPainter* painter, CPoint& origin, int measureOnly)
{
    return PDOutput(painter, origin, setBaseFont(), measureOnly);
}

MTextSize MOrderedNTuple::PDOutput(DvPainter* painter, CPoint& origin, QFont* font,
                                   int measureOnly)
{
    if (m_nCount <= 0)
        return appendToPD(painter, *font, QStringLiteral("(Empty N-Tuple)"), origin, measureOnly);
    CPoint scratch(origin);
    MTextSize const inside = PDOutputInside(painter, scratch, 1);
    MTextSize size = PDPrintParen(painter, origin, font, inside, 1, measureOnly);
    size += PDOutputInside(painter, origin, measureOnly);
    size += PDPrintParen(painter, origin, font, inside, 0, measureOnly);
    return size;
}

MTextSize MOrderedNTuple::PDOutputInside(DvPainter* painter, CPoint& origin, int measureOnly)
{
    MTextSize size;
    for (int i = 0; i < m_nCount; ++i) {
        size += m_pCoordinates[i].PDOutput(painter, origin, measureOnly);
        if (i + 1 < m_nCount)
            size += appendToPD(painter, *setBaseFont(), QStringLiteral(", "), origin, measureOnly);
    }
    return size;
}

bool MOrderedNTuple::canGetForMathJax(MMathJax::Type type)
{
    if (m_nCount <= 0)
        return false;
    for (int i = 0; i < m_nCount; ++i) {
        if (!m_pCoordinates[i].canGetForMathJax(type))
            return false;
    }
    return true;
}

CString MOrderedNTuple::getForMathJaxInsideMathOnly(MMathJax::Type type)
{
    CString body;
    for (int i = 0; i < m_nCount; ++i) {
        if (i > 0)
            body = MMathJax::concat(type, body, ",");
        body = MMathJax::concat(type, body, m_pCoordinates[i].getForMathJaxInsideMathOnly(type));
    }
    if (type == MMathJax::AsciiMath)
        return MMathJax::concat(type, "(", body, ")");
    if (!canBeSurroundedBySimpleTexParen())
        return MMathJax::concat(type, "\\left(", body, "\\right)");
    return MMathJax::concat(type, "(", body, ")");
}

void MOrderedNTuple::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << 1u;
        ar << unsigned(m_nCount);
        for (int i = 0; i < m_nCount; ++i)
            ar << m_pCoordinates[i];
        return;
    }
    int version = 0;
    ar >> version;
    if (version > 1)
        throwLoadingFutureVersionException();
    unsigned count = 0;
    ar >> count;
    // A count the remaining bytes cannot hold (negative ones among them) is
    // a damaged file, not an allocation to attempt.
    ar.checkAvailable(count, kMinExpressionRecordBytes);
    MOrderedNTuple loaded;
    loaded.setSize(int(count));
    for (int i = 0; i < loaded.m_nCount; ++i)
        ar >> loaded.m_pCoordinates[i];
    swap(*this, loaded);
}
