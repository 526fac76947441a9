#include "geometry/elements/MLabel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "foundation/CArchive.h"
#include "foundation/MException.h"
#include "geometry/elements/GeometryBounds.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "helpers/geometry/GeometryHelpers.h"
#include "helpers/problems/NumericUtils.h"
#include "helpers/geometry/TrigEquation.h"
#include "helpers/geometry/TrigHelpers.h"
#include "math/numbers/MMathObject.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/LogicalUnits.h"

DV_IMPLEMENT_SERIAL(MLabel, "CObject", 1)

MLabel::MLabel() : MGeometryElement(CString())
{
    initFields(68);
}

MLabel::MLabel(MPoint anchor, int code, CString const& name) : MGeometryElement(name)
{
    initFields(code);
    m_anchor = anchor;
}

MLabel::MLabel(MMathObject const& object, MPoint anchor, int code, CString const& name)
    : MGeometryElement(name), m_content(object)
{
    initFields(code);
    m_anchor = anchor;
}

MLabel::MLabel(MMathList const& list, MPoint anchor, int code, CString const& name)
    : MGeometryElement(name), m_content(list)
{
    initFields(code);
    m_anchor = anchor;
}

MLabel::MLabel(MMathObject const& object, MPoint anchor, MVector direction, CString const& name)
    : MGeometryElement(name), m_content(object)
{
    initFields(68);
    m_anchor = anchor;
    setTextAlign(direction.getAngle());
    m_alignVector = direction;
}

MLabel::MLabel(MMathList const& list, MPoint anchor, MVector direction, CString const& name)
    : MGeometryElement(name), m_content(list)
{
    initFields(68);
    m_anchor = anchor;
    setTextAlign(direction.getAngle());
    m_alignVector = direction;
}

MLabel::MLabel(MLabel const& other)
    : MGeometryElement(other), m_content(other.m_content), m_anchor(other.m_anchor),
      m_flowCenter(other.m_flowCenter), m_align(other.m_align), m_lockPoint(other.m_lockPoint),
      m_locked(other.m_locked), m_rotation(other.m_rotation), m_alignVector(other.m_alignVector)
{
}

MLabel& MLabel::operator=(MLabel const& other)
{
    if (this == &other)
        return *this;
    MGeometryElement::operator=(other);
    m_content = other.m_content;
    m_anchor = other.m_anchor;
    m_flowCenter = other.m_flowCenter;
    m_align = other.m_align;
    m_lockPoint = other.m_lockPoint;
    m_locked = other.m_locked;
    m_rotation = other.m_rotation;
    m_alignVector = other.m_alignVector;
    return *this;
}

MLabel::~MLabel() = default;

void swap(MLabel& a, MLabel& b)
{
    MLabel t(a);
    a = b;
    b = t;
}

void MLabel::initFields(int code)
{
    m_anchor = MPoint(0, 0);
    m_flowCenter = MPoint(0, 0);
    m_align = code;
    m_lockPoint = MPoint(0, 0);
    m_locked = 0;
    m_rotation = 0;
    m_alignVector = MVector(0.0, 0.0);
}

MPoint const& MLabel::turnCentre() const
{
    return m_align == AlignFlowCenter ? m_flowCenter : m_anchor;
}

MTextSize MLabel::measuredSize()
{
    return m_content.getSize(nullptr);
}

void MLabel::setTextAlign(int code)
{
    m_align = code;
    m_alignVector = MVector(0.0, 0.0);
}

void MLabel::setTextAlign(double degrees)
{
    if (m_align == AlignFlowCenter) {
        recalcFlowCenter(degrees);
        return;
    }
    CSize const size = getSize();
    double const w = size.cx;
    double const h = size.cy;
    double const A = radiansToDegrees(std::atan(h / (10 * w)));
    double const G = radiansToDegrees(std::atan(10 * h / w));
    // The direction from the label back to the anchor.
    double const b = standardizeAngle360(degrees + 180);
    if (360 - G < b && b < 360 - A)
        m_align = 34;
    else if (180 + G <= b && b <= 360 - G)
        m_align = 36;
    else if (180 + A < b && b < 180 + G)
        m_align = 33;
    else if (180 - A <= b && b <= 180 + A)
        m_align = 65;
    else if (180 - G < b && b < 180 - A)
        m_align = 9;
    else if (G <= b && b <= 180 - G)
        m_align = 12;
    else if (A < b && b < G)
        m_align = 10;
    else if (b <= A || b > 360 - A)
        m_align = 66;
}

void MLabel::setAlignmentVector(MVector const& v)
{
    m_alignVector = v;
    setTextAlign(v.getAngle());
}

void MLabel::recalcFlowCenter(double degrees)
{
    CSize const size = getSize();
    double const w = size.cx;
    double const h = size.cy;
    double const D = standardizeAngle360(radiansToDegrees(std::atan(h / w)));
    double const b = standardizeAngle360(degrees + 180);
    double corner = 0;
    if (b < 90)
        corner = D;
    else if (b < 180)
        corner = 180 - D;
    else if (b < 270)
        corner = 180 + D;
    else
        corner = 360 - D;
    double const a = angleDifference(b, corner);
    double const r = std::sqrt(w * w + h * h) / 2;
    m_flowCenter = m_anchor + MVector(b - 180) * (r * std::cos(degreesToRadians(a)));
}

MPoint MLabel::getLeftBaselinePosition(MTextSize const& size) const
{
    long const halfHeight = size.height() / 2;
    if (m_align == AlignFlowCenter) {
        MPoint p = m_flowCenter;
        p.y -= double(size.ascent() - halfHeight);
        p.x -= size.width() * 0.5;
        return p;
    }
    MPoint p = m_anchor;
    if (m_align & AlignTop)
        p.y -= double(size.ascent());
    if (m_align & AlignBottom)
        p.y += double(size.descent());
    if (m_align & AlignMiddle)
        p.y -= double(size.ascent() - halfHeight);
    if (m_align & AlignRight)
        p.x -= double(size.width());
    if (m_align & AlignCenter)
        p.x -= size.width() * 0.5;
    return p;
}

void MLabel::lockToPoint(MPoint const& p)
{
    m_lockPoint = p;
    m_locked = 1;
}

void MLabel::lockToPoint()
{
    lockToPoint(m_anchor);
}

void MLabel::moveAwayFromOutputPoint(double d)
{
    MVector const step = m_alignVector.asUnitVector() * d;
    if (m_align == AlignFlowCenter)
        m_flowCenter += step;
    else
        m_anchor += step;
}

double MLabel::getDistanceTo(MPoint p)
{
    CRect const r = getOutputRect(CPoint(0, 0));
    int const midX = (r.left + r.right) / 2;
    int const midY = (r.top + r.bottom) / 2;
    MPoint const points[] = {MPoint(r.left, r.top),    MPoint(r.right, r.top),
                             MPoint(r.left, r.bottom), MPoint(r.right, r.bottom),
                             MPoint(midX, r.top),      MPoint(midX, r.bottom),
                             MPoint(r.left, midY),     MPoint(r.right, midY)};
    double best = std::numeric_limits<double>::infinity();
    for (MPoint const& q : points)
        best = std::min(best, dist(p, q));
    return best;
}

bool MLabel::intersects(MSimpleLineSegment* segment, int inkSize)
{
    if (!segment)
        return false;
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, inkSize);
    MSimpleLineSegment const sides[] = {
        MSimpleLineSegment(minX, minY, minX, maxY, CString()),
        MSimpleLineSegment(minX, maxY, maxX, maxY, CString()),
        MSimpleLineSegment(maxX, minY, maxX, maxY, CString()),
        MSimpleLineSegment(minX, minY, maxX, minY, CString()),
    };
    for (MSimpleLineSegment const& side : sides) {
        MPoint p;
        if (doIntersect(*segment, side, p))
            return true;
    }
    return false;
}

bool MLabel::isRoughlySquare()
{
    CSize const size = getSize();
    double const ratio = double(size.cy) / double(size.cx);
    return 0.5 <= ratio && ratio < 2;
}


bool MLabel::containsIllegalExpression() const
{
    return m_content.containsIllegalExpression();
}

bool MLabel::getMaxValue(double& value) const
{
    return m_content.getMaxValue(value);
}

QList<MExpression*> MLabel::collectExpressions() const
{
    return m_content.collectExpressions();
}

void MLabel::resetSizeData()
{
    m_content.resetSizeData(1);
}

bool MLabel::operator==(MLabel const& o) const
{
    return m_anchor == o.m_anchor && m_content == o.m_content;
}

CString MLabel::dvDescribe(int includeAnswers) const
{
    QColor const& c = m_style.color();
    if (!includeAnswers && c.red() == 200 && c.green() == 0 && c.blue() == 0)
        return CString();
    if (!m_description.IsEmpty())
        return m_description;
    if (!hasContent())
        return CString();
    // The MathJax calls are not const; they do not change the list.
    MMathList& list = const_cast<MMathList&>(m_content);
    if (list.canGetForMathJax(MMathJax::Shortest))
        return list.getForMathJax(MMathJax::Shortest);
    return list.print();
}

template <class Map>
void MLabel::transformPoints(Map map)
{
    if (m_alignVector != MVector(0.0, 0.0)) {
        MPoint const a = map(m_anchor);
        MPoint const b = map(m_anchor + m_alignVector);
        m_alignVector = MVector(a, b);
        // Chosen before the anchor moves: a flow centre made here comes from
        // the old anchor and is mapped with the other points below.
        setTextAlign(m_alignVector.getAngle());
    }
    m_anchor = map(m_anchor);
    m_flowCenter = map(m_flowCenter);
    m_lockPoint = map(m_lockPoint);
}

void MLabel::scale(double f)
{
    if (m_locked) {
        MVector const anchorOffset(m_lockPoint, m_anchor);
        MVector const flowOffset(m_lockPoint, m_flowCenter);
        m_lockPoint.scale(f);
        m_anchor = m_lockPoint + anchorOffset;
        m_flowCenter = m_lockPoint + flowOffset;
        return;
    }
    m_anchor.scale(f);
    m_flowCenter.scale(f);
}

void MLabel::rotate(MPoint centre, double degrees)
{
    m_anchor = rotatePointAbout(m_anchor, centre, degrees);
    m_flowCenter = rotatePointAbout(m_flowCenter, centre, degrees);
    m_lockPoint = rotatePointAbout(m_lockPoint, centre, degrees);
    if (m_alignVector != MVector(0.0, 0.0)) {
        m_alignVector = m_alignVector.rotate(degrees);
        setTextAlign(m_alignVector.getAngle());
    }
}

void MLabel::translate(double dx, double dy)
{
    MVector const d(dx, dy);
    m_anchor += d;
    m_flowCenter += d;
    m_lockPoint += d;
}

void MLabel::reflectAcross(MSimpleLineSegment const& s)
{
    if (m_alignVector != MVector(0.0, 0.0)) {
        MPoint const a = s.reflectPoint(m_anchor);
        MPoint const b = s.reflectPoint(m_anchor + m_alignVector);
        m_alignVector = MVector(a, b);
        m_anchor = a;
        m_lockPoint = s.reflectPoint(m_lockPoint);
        setTextAlign(m_alignVector.getAngle());
        return;
    }
    m_anchor = s.reflectPoint(m_anchor);
    m_lockPoint = s.reflectPoint(m_lockPoint);
    // Without a direction nothing recomputes the flow centre, so it follows
    // the mirror too; a centred label would otherwise stay behind.
    m_flowCenter = s.reflectPoint(m_flowCenter);
}

void MLabel::apply3DTransform(double z, double a, double b)
{
    transformPoints([&](MPoint const& p) { return do3DTransform(p, z, a, b); });
}

void MLabel::applyAffineTransformation(MVector const& u, MVector const& v)
{
    transformPoints([&](MPoint const& p) { return doAffineTransformation(p, u, v); });
}

CSize MLabel::PDOutputOrigin(DvPainter* p, CPoint const& origin, int measureOnly)
{
    if (!hasContent())
        return CSize(0, 0);
    CPoint zero(0, 0);
    MTextSize const size = p ? m_content.PDOutput(p, zero, 1) : measuredSize();
    if (measureOnly) {
        if (m_rotation != 0) {
            CRect const r = getOutputRect(CPoint(0, 0));
            return CSize(std::abs(r.right - r.left), std::abs(r.top - r.bottom));
        }
        return CSize(clampBound(size.width()), clampBound(size.height()));
    }
    if (!p)
        return CSize(clampBound(size.width()), clampBound(size.height()));
    MPoint const base = getLeftBaselinePosition(size);
    if (m_rotation == 0) {
        CPoint at = MPoint(base.x + origin.x, base.y + origin.y);
        m_content.PDOutput(p, at, 0);
    } else {
        MPoint const c = turnCentre();
        p->save();
        p->translate(origin.x, origin.y);
        p->translate(c.x, c.y);
        p->rotate(m_rotation);
        CPoint at = MPoint(base.x - c.x, base.y - c.y);
        m_content.PDOutput(p, at, 0);
        p->restore();
    }
    return CSize(clampBound(size.width()), clampBound(size.height()));
}

bool MLabel::getOutputExtents(CPoint origin, int& minX, int& maxX, int& minY, int& maxY,
                              int inkSize)
{
    if (!hasContent())
        return false;
    MTextSize const size = inkSize ? m_content.getTrueSize() : measuredSize();
    MPoint const base = getLeftBaselinePosition(size);
    double const x = base.x + origin.x;
    double const y = base.y + origin.y;
    if (m_rotation == 0) {
        minX = truncBound(x);
        maxX = clampBound(minX + size.width());
        minY = clampBound(truncBound(y) - size.descent());
        maxY = clampBound(truncBound(y) + size.ascent());
        return true;
    }
    MPoint const c = turnCentre() + MVector(origin.x, origin.y);
    double const w = double(size.width());
    double const up = double(size.ascent());
    double const down = double(size.descent());
    MPoint const corners[] = {MPoint(x, y + up), MPoint(x, y - down), MPoint(x + w, y + up),
                              MPoint(x + w, y - down)};
    double x0 = 0;
    double x1 = 0;
    double y0 = 0;
    double y1 = 0;
    for (int i = 0; i < 4; ++i) {
        MPoint const q = rotatePointAbout(corners[i], c, m_rotation);
        if (i == 0) {
            x0 = x1 = q.x;
            y0 = y1 = q.y;
            continue;
        }
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    minX = truncBound(x0);
    maxX = truncBound(x1);
    minY = truncBound(y0);
    maxY = truncBound(y1);
    return true;
}

unsigned int MLabel::getSignature()
{
    MPoint const a = snapToGrid(m_anchor, 1, 1);
    return unsigned(roundToInt(a.x * 321010 + a.y)) ^ m_content.getSignature();
}

void MLabel::Serialize(CArchive& ar)
{
    MGeometryElement::Serialize(ar);
    if (ar.IsStoring()) {
        ar << (m_rotation != 0 ? 3u : 2u) << m_align;
        m_flowCenter.Serialize(ar);
        m_anchor.Serialize(ar);
        m_content.Serialize(ar);
        m_alignVector.Serialize(ar);
        ar << m_locked;
        m_lockPoint.Serialize(ar);
        if (m_rotation != 0)
            ar << m_rotation;
        return;
    }
    int version = 0;
    ar >> version;
    if (version >= 4)
        throwLoadingFutureVersionException();
    ar >> m_align;
    m_flowCenter.Serialize(ar);
    m_anchor.Serialize(ar);
    m_content.Serialize(ar);
    m_alignVector.Serialize(ar);
    m_locked = 0;
    m_rotation = 0;
    if (version <= 1)
        return;
    ar >> m_locked;
    m_lockPoint.Serialize(ar);
    if (version >= 3)
        ar >> m_rotation;
}
