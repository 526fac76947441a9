#include "geometry/shapes/MPolyLine.h"

#include "foundation/CArchive.h"
#include "foundation/MException.h"
#include "geometry/elements/MPointElement.h"
#include "geometry/elements/MSimplePolyLine.h"
#include "geometry/elements/MSimplePolygon.h"
#include "helpers/problems/NumericUtils.h"

DV_IMPLEMENT_SERIAL(MPolyLine, "MShape", 1)

MPolyLine::MPolyLine(CString name) : MShape(name + " Group")
{
    m_line = new MSimplePolyLine(name);
    addElement(m_line);
}

MPolyLine::MPolyLine(QList<MPoint> const& points, CString const& name) : MShape(name + " Group")
{
    m_line = new MSimplePolyLine(points, name);
    addElement(m_line);
}

MPolyLine::MPolyLine(MSimplePolyLine& line) : MShape(line.getName() + " Group")
{
    m_line = new MSimplePolyLine(line);
    addElement(m_line);
}

MPolyLine::MPolyLine(MPolyLine const& other) : MShape(other)
{
    refindLine();
}

MPolyLine& MPolyLine::operator=(MPolyLine const& other)
{
    MShape::operator=(other);
    refindLine();
    return *this;
}

MPolyLine::~MPolyLine() = default;

void MPolyLine::refindLine()
{
    m_line = dynamic_cast<MSimplePolyLine*>(getElement(0));
}

void MPolyLine::removeAllPoints()
{
    if (m_line)
        m_line->removeAll();
}

void MPolyLine::addPoint(double x, double y)
{
    if (m_line)
        m_line->addPoint(MPoint(x, y));
}

void MPolyLine::addPoint(MPoint const& p)
{
    if (m_line)
        m_line->addPoint(p);
}

void MPolyLine::addPoint(MPoint* p)
{
    if (m_line)
        m_line->addPoint(p);
}

bool MPolyLine::setPoint(int i, MPoint const& p)
{
    return m_line && m_line->setPoint(i, p);
}

bool MPolyLine::setPoint(int i, double x, double y)
{
    return setPoint(i, MPoint(x, y));
}

bool MPolyLine::removePoint(int i)
{
    return m_line && m_line->removePoint(i);
}

int MPolyLine::count() const
{
    return m_line ? m_line->pointCount() : 0;
}

double MPolyLine::getLength() const
{
    return m_line ? m_line->getLength() : 0;
}

bool MPolyLine::getPoint(int i, MPoint& out) const
{
    return m_line && m_line->getPoint(i, out);
}

MPoint MPolyLine::getPoint(int i) const
{
    MPoint p;
    if (!getPoint(i, p))
        return MPoint(0, 0);
    return p;
}

bool MPolyLine::getFirstPoint(MPoint& p) const
{
    return m_line && m_line->getFirstPoint(p);
}

bool MPolyLine::getLastPoint(MPoint& p) const
{
    return m_line && m_line->getLastPoint(p);
}

void MPolyLine::simplify(double maxAngle)
{
    if (m_line)
        m_line->simplify(maxAngle);
}

MSimplePolygon* MPolyLine::addOutwardArrow(bool atStart, double scale)
{
    int const n = count();
    if (n < 2)
        return nullptr;
    MPoint const end = getPoint(atStart ? 0 : n - 1);
    MPoint const inner = getPoint(atStart ? 1 : n - 2);
    MVector const d(inner, end);
    // Clear of the line's cap.
    MPoint const tip = end + d.asUnitVector() * (1.75 * m_line->style().thickness());
    return addFancyArrowhead(tip, d, scale, CString());
}

MSimplePolygon* MPolyLine::addOutwardArrowAtStart(double scale)
{
    return addOutwardArrow(true, scale);
}

MSimplePolygon* MPolyLine::addOutwardArrowAtEnd(double scale)
{
    return addOutwardArrow(false, scale);
}

MSimplePolygon* MPolyLine::addOutwardArrowAtBothEnds(double scale)
{
    addOutwardArrowAtStart(scale);
    return addOutwardArrowAtEnd(scale);
}

void MPolyLine::drawDotsAtPoint(int diameter, unsigned colour)
{
    for (int i = 0, n = count(); i < n; ++i) {
        auto* dot = new MPointElement(getPoint(i), CString());
        dot->style().setThickness(diameter);
        dot->style().setColor(int(colour), 255);
        addElement(dot);
    }
}

void MPolyLine::getSignature(int& a) const
{
    int b = 0, c = 0;
    if (m_line)
        getSignature(a, b, c);
}

void MPolyLine::getSignature(int& a, int& b) const
{
    int c = 0;
    if (m_line)
        getSignature(a, b, c);
}

void MPolyLine::getSignature(int& a, int& b, int& c) const
{
    if (!m_line)
        return;
    a = b = c = 0;
    MPoint p;
    for (int i = 0, n = count(); i < n; ++i) {
        if (!getPoint(i, p))
            continue;
        a += roundToInt(2 * p.x + p.y);
        b += roundToInt(p.x - 2 * p.y);
        c += roundToInt(p.x * p.y);
    }
}

void MPolyLine::Serialize(CArchive& ar)
{
    constexpr unsigned kVersion = 1;
    if (!ar.IsLoading()) {
        MShape::Serialize(ar);
        ar << kVersion;
        return;
    }
    if (m_line) {
        deleteElementSafe(static_cast<MGeometryElement*>(m_line));
        m_line = nullptr;
    }
    MShape::Serialize(ar);
    unsigned version = 0;
    ar >> version;
    if (int(version) >= 2)
        throwLoadingFutureVersionException();
    refindLine();
}

MGeometryElement* MShape::addElement(MPolyLine const& e)
{
    return addElement(new MPolyLine(e));
}
