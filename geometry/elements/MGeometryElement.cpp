#include "geometry/elements/MGeometryElement.h"

#include <QByteArray>

#include "foundation/CArchive.h"
#include "foundation/MException.h"
#include "geometry/elements/MPoint.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "helpers/problems/NumericUtils.h"
#include "helpers/problems/TextFormat.h"

CString trimElementName(CString name)
{
    name.Trim(" \t\n\r");
    return name;
}

MGeometryElement::MGeometryElement(CString const& name) : m_name(trimElementName(name)) {}

MGeometryElement::MGeometryElement(MGeometryElement const& other)
    : CObject(), MPrintable(other), m_style(other.m_style), m_name(other.m_name),
      m_description(other.m_description)
{
}

MGeometryElement& MGeometryElement::operator=(MGeometryElement const& other)
{
    if (this == &other)
        return *this;
    m_style = other.m_style;
    m_name = other.m_name;
    m_description = other.m_description;
    return *this;
}

MGeometryElement::~MGeometryElement() = default;

void MGeometryElement::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << 1u << m_name;
        m_style.Serialize(ar);
        return;
    }
    unsigned version = 0;
    ar >> version;
    if (version >= 2)
        throwLoadingFutureVersionException();
    ar >> m_name;
    m_style.Serialize(ar);
}

CString MGeometryElement::dvDescribe(int includeAnswers) const
{
    QColor const& c = m_style.color();
    if (!includeAnswers && c.red() == 200 && c.green() == 0 && c.blue() == 0)
        return CString();
    return m_description;
}

void MGeometryElement::translate(MVector const& v)
{
    translate(v.x, v.y);
}

CRect MGeometryElement::getOutputRect(CPoint origin)
{
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    getOutputExtents(origin, minX, maxX, minY, maxY, 0);
    return CRect(minX, maxY, maxX, minY);
}

CSize MGeometryElement::getSize()
{
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    if (!getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, 0))
        return CSize(0, 0);
    return CSize(maxX - minX + 1, maxY - minY + 1);
}

void MGeometryElement::translateToQuadrant(int quadrant)
{
    CRect const r = getOutputRect(CPoint(0, 0));
    switch (quadrant) {
    case 1: translate(-r.left, -r.bottom); break;
    case 2: translate(-r.right, -r.bottom); break;
    case 3: translate(-r.right, -r.top); break;
    case 4: translate(-r.left, -r.top); break;
    default: break;
    }
}

MTextSize MGeometryElement::PDOutput(DvPainter* p, CPoint& pos, int measureOnly)
{
    CSize const size = PDOutputOrigin(p, pos, measureOnly);
    if (!measureOnly)
        pos.x += size.cx;
    return MTextSize(size.cx, size.cy, size.cy);
}

unsigned int MGeometryElement::getSignature()
{
    CRect const r = getOutputRect(CPoint(0, 0));
    auto side = [](int v) { return unsigned(roundToInt(roundToNearestMultiple(v, 1))); };
    return 10300000u * side(r.left) + 7000u * side(r.right) + side(r.top)
           + 115000u * side(r.bottom);
}

CString MGeometryElement::dumpShapeNamesStr(int level) const
{
    return dumpLine(level, false);
}

CString MGeometryElement::dumpLine(int level, bool asShape) const
{
    CString line;
    for (int i = 0; i < level; ++i)
        line += " |";
    line += " ";
    if (!m_name.IsEmpty())
        line += m_name + " ";
    line += "(" + GetRuntimeClass()->GetClassName() + ")";
    if (m_style == MElementStyle::workStyle())
        line += "  - Work Element";
    else if (m_style == MElementStyle::arcStyle())
        line += "  - Arc Element";
    else if (m_style == MElementStyle::answerStyle())
        line += "  - Answer Element";
    else if (m_style == MElementStyle::auxiliaryStyle())
        line += "  - Auxiliary Element";
    if (asShape)
        line += "\t *" + m_style.print() + "*";
    else
        line += "\t [" + m_style.print() + "]";
    // The own record only: the count of what this element adds to a file. A
    // dump describes what it can: an element no record can hold says so.
    try {
        int const bytes = int(const_cast<MGeometryElement*>(this)->getSerializeBytes(false, -1).size());
        line += formatString("   %i bytes", bytes);
    } catch (MArchiveException const&) {
        line += "   cannot be saved";
    }
    line += "\n";
    return line;
}

void MGeometryElement::setName(CString name)
{
    m_name = trimElementName(name);
}

bool MGeometryElement::isNamed(CString const& name, int ignoreCase) const
{
    if (ignoreCase)
        return m_name.CompareNoCase(name) == 0;
    return m_name == name;
}

void MGeometryElement::appendDvDescription(CString const& text)
{
    if (text.IsEmpty())
        return;
    if (!m_description.IsEmpty())
        m_description += "  ";
    m_description += text;
}

void MGeometryElement::dumpShapeNames(int level) const
{
    // Kept for debugging sessions: the text is built and dropped.
    CString text = dumpShapeNamesStr(level);
    text.TrimRight('\n');
}

void MGeometryElement::reflectAcrossXAxis()
{
    reflectAcross(MSimpleLineSegment(0, 0, 1000, 0, CString()));
}

void MGeometryElement::reflectAcrossYAxis()
{
    reflectAcross(MSimpleLineSegment(0, 0, 0, 1000, CString()));
}

void MGeometryElement::scaleXAxis(double f)
{
    applyAffineTransformation(MVector(f, 0.0), MVector(0.0, 1.0));
}

void MGeometryElement::scaleYAxis(double f)
{
    applyAffineTransformation(MVector(1.0, 0.0), MVector(0.0, f));
}

void MGeometryElement::skewLeftRight(double degrees)
{
    applyAffineTransformation(MVector(1.0, 0.0), MVector(90 - degrees));
}

void MGeometryElement::skewUpDown(double degrees)
{
    applyAffineTransformation(MVector(degrees), MVector(0.0, 1.0));
}

namespace {

CRect rectOf(MGeometryElement& e)
{
    return e.getOutputRect(CPoint(0, 0));
}

} // namespace

void alignCenters(MGeometryElement& a, MGeometryElement& b)
{
    CRect const ra = rectOf(a);
    CRect const rb = rectOf(b);
    b.translate((ra.left + ra.right - rb.left - rb.right) / 2, 0);
}

void alignLefts(MGeometryElement& a, MGeometryElement& b)
{
    b.translate(rectOf(a).left - rectOf(b).left, 0);
}

void alignRights(MGeometryElement& a, MGeometryElement& b)
{
    b.translate(rectOf(a).right - rectOf(b).right, 0);
}

void alignTops(MGeometryElement& a, MGeometryElement& b)
{
    b.translate(0, rectOf(a).top - rectOf(b).top);
}

void alignBottoms(MGeometryElement& a, MGeometryElement& b)
{
    b.translate(0, rectOf(a).bottom - rectOf(b).bottom);
}

void alignMiddles(MGeometryElement& a, MGeometryElement& b)
{
    CRect const ra = rectOf(a);
    CRect const rb = rectOf(b);
    b.translate(0, (ra.top + ra.bottom - rb.top - rb.bottom) / 2);
}

void positionSideBySide(MGeometryElement& a, MGeometryElement& b, double gap)
{
    alignMiddles(a, b);
    b.translate(rectOf(a).right - rectOf(b).left + gap, 0);
}

void positionTopAndBottom(MGeometryElement& a, MGeometryElement& b, double gap)
{
    alignCenters(a, b);
    b.translate(0, rectOf(a).bottom - rectOf(b).top - gap);
}
