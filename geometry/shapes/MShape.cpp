#include "geometry/shapes/MShape.h"

#include <memory>

#include "foundation/CArchive.h"
#include "foundation/CObList.h"
#include "foundation/MException.h"
#include "geometry/elements/MLabel.h"
#include "geometry/elements/MPointElement.h"
#include "geometry/elements/MSimpleCircle.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "geometry/elements/MSimplePolygon.h"
#include "geometry/elements/MSimplePolyLine.h"
#include "geometry/shapes/MLineSegment.h"
#include "geometry/elements/MSimpleBezierFigure.h"
#include "geometry/shapes/MSpiral.h"
#include "geometry/shapes/MCircle.h"
#include "geometry/shapes/MPolygon.h"
#include "geometry/solids/SolidCopy.h"
#include "geometry/graphs/MGeometryGraph.h"
#include "geometry/shapes/MPolyLine.h"
#include "geometry/shapes/MTriangle.h"
#include "helpers/problems/NumericUtils.h"
// Copies of quadrilaterals.
#include "geometry/shapes/QuadrilateralSupport.h"

DV_IMPLEMENT_SERIAL(MShape, "CObject", 1)

namespace {

// The archive version this build writes and the newest it reads.
constexpr unsigned kShapeVersion = 2;

} // namespace

MGeometryElement* copyGeometryElement(MGeometryElement const& e)
{
    // Solids keep their class and fields.
    if (MGeometryElement* solid = copySolid(e))
        return solid;
    // Quadrilaterals keep their class.
    if (MGeometryElement* made = copyQuadrilateral(e))
        return made;
    // Most derived kinds first; a figure class without a copy of its own is
    // copied as the nearest kind above it, so that nothing is dropped.
    for (auto copy : {copyAs<MLabel>, copyAs<MPointElement>, copyAs<MSimpleLineSegment>,
                      copyAs<MSimpleArc>, copyAs<MSimpleCircle>, copyAs<MSimpleEllipse>,
                      copyAs<MSimplePolygon>, copyAs<MSimplePolyLine>, copyAs<MTriangle>,
                      copyAs<MPolygon>, copyAs<MLineSegment>,
                      copyAs<MSimpleBezierFigure>, copyAs<MSpiral>, copyAs<MBezierFigure>,
                      copyAs<MCircle>, copyAs<MArc>, copyAs<MGeometryGraph>, copyAs<MPolyLine>,
                      copyAs<MShape>}) {
        if (MGeometryElement* made = copy(e))
            return made;
    }
    // An element kind this list does not know yet keeps its class through
    // its own archive record.
    return dynamic_cast<MGeometryElement*>(copyObject(const_cast<MGeometryElement*>(&e)));
}

MShape::MShape(CString const& name) : MGeometryElement(name) {}

MShape::MShape(MGeometryElement* element, CString const& name) : MGeometryElement(name)
{
    if (element)
        m_elements.append(element);
}

MShape::MShape(MShape const& other) : MGeometryElement(CString())
{
    *this = other;
}

MShape& MShape::operator=(MShape const& other)
{
    if (this == &other)
        return *this;
    MGeometryElement::operator=(other);
    if (m_description.IsEmpty())
        m_description = other.dvShapeNoun();
    // The source may sit inside this shape: copy before deleting.
    QList<MGeometryElement*> copies;
    copies.reserve(other.m_elements.size());
    for (MGeometryElement const* e : other.m_elements)
        if (MGeometryElement* c = copyGeometryElement(*e))
            copies.append(c);
    int const mode = other.m_nBaselineMode;
    deleteElements();
    m_elements = copies;
    m_nBaselineMode = mode;
    return *this;
}

MShape::~MShape()
{
    deleteElements();
}

void MShape::deleteElements()
{
    // Detach first: a child's destructor must not see a half-emptied list.
    QList<MGeometryElement*> doomed;
    doomed.swap(m_elements);
    for (MGeometryElement* e : doomed)
        delete e;
}

void MShape::copyElementsFrom(MShape const& source)
{
    QList<MGeometryElement*> copies;
    for (MGeometryElement const* e : source.m_elements)
        if (MGeometryElement* c = copyGeometryElement(*e))
            copies.append(c);
    m_elements.append(copies);
}

MGeometryElement* MShape::addElement(MGeometryElement* element)
{
    if (element)
        m_elements.append(element);
    return element;
}

MGeometryElement* MShape::addElement(MLabel const& e)
{
    return addElement(new MLabel(e));
}

MGeometryElement* MShape::addElement(MPointElement const& e)
{
    return addElement(new MPointElement(e));
}

MGeometryElement* MShape::addElement(MSimpleLineSegment const& e)
{
    return addElement(new MSimpleLineSegment(e));
}

MGeometryElement* MShape::addElement(MSimpleArc const& e)
{
    return addElement(new MSimpleArc(e));
}

MGeometryElement* MShape::addElement(MSimpleCircle const& e)
{
    return addElement(new MSimpleCircle(e));
}

MGeometryElement* MShape::addElement(MSimpleEllipse const& e)
{
    return addElement(new MSimpleEllipse(e));
}

MGeometryElement* MShape::addElement(MSimplePolyLine const& e)
{
    return addElement(new MSimplePolyLine(e));
}

MGeometryElement* MShape::addElement(MShape const& e)
{
    return addElement(new MShape(e));
}

MGeometryElement* MShape::insertElement(int index, MGeometryElement* element)
{
    if (!element)
        return nullptr;
    if (index >= 0 && index < m_elements.size())
        m_elements.insert(index, element);
    else
        m_elements.append(element);
    return element;
}

void MShape::inheritElements(MShape* other)
{
    if (!other || other == this)
        return;
    m_elements.append(other->m_elements);
    other->m_elements.clear();
}

MGeometryElement* MShape::getElement(int index) const
{
    if (index < 0 || index >= m_elements.size())
        return nullptr;
    return m_elements.at(index);
}

MGeometryElement* MShape::getElement(CString const& name, int ignoreCase)
{
    if (isNamed(name, ignoreCase))
        return this;
    for (MGeometryElement* e : std::as_const(m_elements)) {
        if (e->isNamed(name, ignoreCase))
            return e;
        if (auto* s = dynamic_cast<MShape*>(e))
            if (MGeometryElement* found = s->getElement(name, ignoreCase))
                return found;
    }
    return nullptr;
}

bool MShape::hasElement(MGeometryElement const* element) const
{
    if (element == this)
        return true;
    for (MGeometryElement const* e : m_elements) {
        if (e == element)
            return true;
        if (auto const* s = dynamic_cast<MShape const*>(e); s && s->hasElement(element))
            return true;
    }
    return false;
}

template <class T>
void MShape::getObjectTypes(CObList& out)
{
    for (T* t : findElementsByType<T>())
        out.AddTail(t);
}

template void MShape::getObjectTypes<MLabel>(CObList&);
template void MShape::getObjectTypes<MSimpleLineSegment>(CObList&);

MGeometryElement* MShape::removeElement(int index)
{
    if (index < 0 || index >= m_elements.size())
        return nullptr;
    return m_elements.takeAt(index);
}

MGeometryElement* MShape::removeElement(CString const& name, int ignoreCase)
{
    for (int i = 0; i < m_elements.size(); ++i) {
        MGeometryElement* e = m_elements.at(i);
        if (e->isNamed(name, ignoreCase))
            return m_elements.takeAt(i);
        if (auto* s = dynamic_cast<MShape*>(e))
            if (MGeometryElement* found = s->removeElement(name, ignoreCase))
                return found;
    }
    return nullptr;
}

MGeometryElement* MShape::removeElement(MGeometryElement* element)
{
    if (!element || element == this)
        return nullptr;
    if (int const i = int(m_elements.indexOf(element)); i >= 0)
        return m_elements.takeAt(i);
    for (MGeometryElement* e : std::as_const(m_elements))
        if (auto* s = dynamic_cast<MShape*>(e))
            if (MGeometryElement* found = s->removeElement(element))
                return found;
    return nullptr;
}

bool MShape::deleteElementSafe(int index)
{
    MGeometryElement* e = removeElement(index);
    delete e;
    return e != nullptr;
}

bool MShape::deleteElementSafe(CString const& name, int ignoreCase)
{
    MGeometryElement* e = removeElement(name, ignoreCase);
    delete e;
    return e != nullptr;
}

bool MShape::deleteElementSafe(MGeometryElement* element)
{
    MGeometryElement* e = removeElement(element);
    delete e;
    return e != nullptr;
}

void MShape::removeAll()
{
    deleteElements();
}

int MShape::deleteEmptySubshapes()
{
    int deleted = 0;
    for (int i = 0; i < m_elements.size();) {
        auto* s = dynamic_cast<MShape*>(m_elements.at(i));
        if (!s) {
            ++i;
            continue;
        }
        deleted += s->deleteEmptySubshapes();
        if (s->count() == 0) {
            m_elements.removeAt(i);
            delete s;
            ++deleted;
        } else {
            ++i;
        }
    }
    return deleted;
}

// Transforms: the children carry all the geometry.

void MShape::scale(double f)
{
    for (MGeometryElement* e : std::as_const(m_elements))
        e->scale(f);
}

void MShape::rotate(MPoint centre, double degrees)
{
    for (MGeometryElement* e : std::as_const(m_elements))
        e->rotate(centre, degrees);
}

void MShape::translate(double dx, double dy)
{
    for (MGeometryElement* e : std::as_const(m_elements))
        e->translate(dx, dy);
}

void MShape::reflectAcross(MSimpleLineSegment const& s)
{
    // The mirror may be a child of this shape: reflect across a copy.
    MSimpleLineSegment const mirror(s);
    for (MGeometryElement* e : std::as_const(m_elements))
        e->reflectAcross(mirror);
}

void MShape::apply3DTransform(double z, double a, double b)
{
    for (MGeometryElement* e : std::as_const(m_elements))
        e->apply3DTransform(z, a, b);
}

void MShape::applyAffineTransformation(MVector const& u, MVector const& v)
{
    MVector const uu(u);
    MVector const vv(v);
    for (MGeometryElement* e : std::as_const(m_elements))
        e->applyAffineTransformation(uu, vv);
}

// Style

void MShape::passDownStyle(MElementStyle const& style)
{
    m_style = style;
    passDownStyle();
}

void MShape::passDownStyle()
{
    for (MGeometryElement* e : std::as_const(m_elements)) {
        if (auto* s = dynamic_cast<MShape*>(e))
            s->passDownStyle(m_style);
        else
            e->setStyle(m_style);
    }
}

void MShape::scaleThickness(double factor)
{
    if (areEqual(factor, 1.0, 4))
        return;
    for (MGeometryElement* e : std::as_const(m_elements)) {
        if (auto* s = dynamic_cast<MShape*>(e))
            s->scaleThickness(factor);
        else
            e->style().scaleThickness(factor);
    }
}

void MShape::passDownColor(unsigned color, unsigned const* spared, int keepAlpha)
{
    m_style.setColor(int(color), 255);
    for (MGeometryElement* e : std::as_const(m_elements)) {
        MElementStyle& st = e->style();
        if (!spared || st.colorRef() != *spared)
            st.setColor(int(color), keepAlpha ? st.color().alpha() : 255);
        if (auto* s = dynamic_cast<MShape*>(e))
            s->passDownColor(color, spared, keepAlpha);
        else if (auto* label = dynamic_cast<MLabel*>(e))
            label->passDownColor(color);
    }
}

void MShape::resetSizeData()
{
    for (MLabel* label : findElementsByType<MLabel>())
        label->resetSizeData();
}

// Extents and drawing

bool MShape::getOutputExtents(CPoint origin, int& minX, int& maxX, int& minY, int& maxY,
                              int option)
{
    bool found = false;
    for (MGeometryElement* e : std::as_const(m_elements)) {
        int x0 = 0;
        int x1 = 0;
        int y0 = 0;
        int y1 = 0;
        if (!e->getOutputExtents(origin, x0, x1, y0, y1, option))
            continue;
        if (!found) {
            minX = x0;
            maxX = x1;
            minY = y0;
            maxY = y1;
            found = true;
            continue;
        }
        minX = std::min(minX, x0);
        maxX = std::max(maxX, x1);
        minY = std::min(minY, y0);
        maxY = std::max(maxY, y1);
    }
    return found;
}

CSize MShape::PDOutputOrigin(DvPainter* p, CPoint const& origin, int measureOnly)
{
    if (!measureOnly) {
        CPoint const at(origin);
        for (MGeometryElement* e : std::as_const(m_elements))
            e->PDOutputOrigin(p, at, 0);
    }
    return getSize();
}

CSize MShape::PDOutput(DvPainter* p, CPoint const& topLeft, int measureOnly)
{
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    CPoint origin(topLeft);
    if (getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, 0))
        origin = CPoint(topLeft.x - minX, topLeft.y - maxY);
    return PDOutputOrigin(p, origin, measureOnly);
}

MTextSize MShape::PDOutputAligned(DvPainter* p, CPoint& cursor, int measureOnly)
{
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    if (!getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, 0))
        minX = maxX = minY = maxY = 0;
    long const w = long(maxX) - minX + 1;
    long const h = long(maxY) - minY + 1;
    MTextSize size;
    int originY = 0;
    switch (m_nBaselineMode) {
    case StandOnBaseline:
        size = MTextSize(w, h, 0);
        originY = cursor.y - minY;
        break;
    case OwnLineOnBaseline:
        if (minY > 0)
            size = MTextSize(w, maxY, 0);
        else if (maxY >= 0)
            size = MTextSize(w, h, -long(minY));
        else
            size = MTextSize(w, -long(minY), -long(minY));
        originY = cursor.y;
        break;
    default:
        size = MTextSize(w, h, h);
        originY = cursor.y - maxY;
        break;
    }
    if (!measureOnly) {
        PDOutputOrigin(p, CPoint(cursor.x - minX, originY), 0);
        cursor.x += int(size.width());
    }
    return size;
}

// Archive

void MShape::Serialize(CArchive& ar)
{
    MGeometryElement::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kShapeVersion;
        // The element list in the object-list form: count, object records.
        ar.WriteCount(unsigned(m_elements.size()));
        for (MGeometryElement* e : std::as_const(m_elements))
            ar.WriteObject(e);
        ar << unsigned(m_nBaselineMode);
        return;
    }
    unsigned version = 0;
    ar >> version;
    if (version > kShapeVersion)
        throwLoadingFutureVersionException();
    deleteElements();
    // Every entry takes at least its two-byte tag.
    unsigned const n = ar.ReadCheckedCount(2);
    for (unsigned i = 0; i < n; ++i) {
        // Each element belongs to exactly one list, so a valid record never
        // refers back to an element read before. Copying such references
        // would let a small file nest copies of copies without limit.
        if (MGeometryElement* e = dvReadOwnedObject<MGeometryElement>(ar))
            m_elements.append(e);
    }
    if (version >= 2) {
        unsigned mode = 0;
        ar >> mode;
        m_nBaselineMode = int(mode);
    } else {
        m_nBaselineMode = HangBelowBaseline;
    }
}
