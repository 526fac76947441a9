// Shape equality and signatures: two shapes are equal when they hold the
// same simple elements, however the elements are grouped in sub-shapes; and
// the deletion of equal elements and the moving of children by style.
#include <algorithm>
#include <memory>

#include "geometry/elements/MLabel.h"
#include "geometry/elements/MPointElement.h"
#include "geometry/shapes/MShape.h"
#include "geometry/elements/MSimpleCircle.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "geometry/elements/MSimplePolygon.h"
#include "geometry/elements/MSimplePolyLine.h"
#include "geometry/elements/MSimpleBezierFigure.h"

namespace {

template <class T>
bool sameKindEqual(MGeometryElement const& a, MGeometryElement const& b, bool& decided)
{
    auto const* x = dynamic_cast<T const*>(&a);
    if (!x)
        return false;
    decided = true;
    auto const* y = dynamic_cast<T const*>(&b);
    return y && *x == *y;
}

// Equal only when both are of one comparable kind and that kind's equality
// holds; elements of any other kind equal nothing.
bool simpleElementsEqual(MGeometryElement const& a, MGeometryElement const& b)
{
    bool decided = false;
    for (auto test : {sameKindEqual<MLabel>, sameKindEqual<MPointElement>,
                      sameKindEqual<MSimpleLineSegment>, sameKindEqual<MSimpleArc>,
                      sameKindEqual<MSimpleCircle>, sameKindEqual<MSimpleEllipse>,
                      sameKindEqual<MSimplePolygon>, sameKindEqual<MSimplePolyLine>,
                      sameKindEqual<MSimpleBezierFigure>}) {
        bool const equal = test(a, b, decided);
        if (decided)
            return equal;
    }
    return false;
}

template <class F>
bool allSimpleElements(MShape const& shape, F const& f)
{
    for (MGeometryElement const* e : shape.elements()) {
        if (auto const* s = dynamic_cast<MShape const*>(e)) {
            if (!allSimpleElements(*s, f))
                return false;
        } else if (!f(*e)) {
            return false;
        }
    }
    return true;
}

bool sameColor(QColor const& a, QColor const& b)
{
    return a.red() == b.red() && a.green() == b.green() && a.blue() == b.blue();
}

// Moves out the children that match at this level, restarting the scan
// after each; a child shape that is not uniform is searched inside.
template <class Uniform, class Matches, class Recurse>
void removeMatching(QList<MGeometryElement*>& elements, MShape* target, Uniform const& uniform,
                    Matches const& matches, Recurse const& recurse)
{
    for (int i = 0; i < elements.size();) {
        MGeometryElement* e = elements.at(i);
        auto* s = dynamic_cast<MShape*>(e);
        if (s && !uniform(*s)) {
            recurse(*s);
            ++i;
        } else if (matches(*e)) {
            elements.removeAt(i);
            if (target)
                target->addElement(e);
            else
                delete e;
            i = 0;
        } else {
            ++i;
        }
    }
}

} // namespace

int MShape::countSimpleElements() const
{
    int n = 0;
    for (MGeometryElement const* e : m_elements) {
        if (auto const* s = dynamic_cast<MShape const*>(e))
            n += s->countSimpleElements();
        else
            ++n;
    }
    return n;
}

bool MShape::hasElement(MGeometryElement const& element) const
{
    return !allSimpleElements(
        *this, [&element](MGeometryElement const& e) { return !simpleElementsEqual(e, element); });
}

bool MShape::isSubsetOf(MShape& other) const
{
    return allSimpleElements(*this,
                             [&other](MGeometryElement const& e) { return other.hasElement(e); });
}

bool MShape::operator==(MShape& other)
{
    if (countSimpleElements() != other.countSimpleElements() || !isSubsetOf(other))
        return false;
    MShape const copy(*this);
    return other.isSubsetOf(const_cast<MShape&>(copy));
}

bool MShape::operator!=(MShape& other)
{
    return !(*this == other);
}

unsigned int MShape::getSimpleSignature()
{
    unsigned int sum = 0;
    for (MGeometryElement* e : std::as_const(m_elements)) {
        if (auto* s = dynamic_cast<MShape*>(e))
            sum += s->getSimpleSignature();
        else
            sum += e->getSignature();
    }
    return sum;
}

unsigned int MShape::getSignature()
{
    return 21u * getSimpleSignature() + unsigned(countSimpleElements());
}

unsigned int MShape::getModerateSignature(int normalise)
{
    if (!normalise) {
        unsigned int sum = 0;
        for (MGeometryElement* e : std::as_const(m_elements)) {
            if (auto* s = dynamic_cast<MShape*>(e))
                sum += s->getModerateSignature(0);
            else
                sum += e->getSignature();
        }
        return sum;
    }
    MShape copy(*this);
    CSize const size = copy.getSize();
    int const larger = std::max(size.cx, size.cy);
    if (larger > 0)
        copy.scale(10000.0 / larger);
    CRect const r = copy.getOutputRect(CPoint(0, 0));
    copy.translate(-r.left, -r.bottom);
    return copy.getModerateSignature(0);
}

bool MShape::deleteElementSafe(MGeometryElement const& element)
{
    // The element may be one of this shape's own: compare with a copy.
    std::unique_ptr<MGeometryElement> const model(copyGeometryElement(element));
    if (!model)
        return false;
    bool deleted = false;
    for (int i = 0; i < m_elements.size();) {
        MGeometryElement* e = m_elements.at(i);
        if (auto* s = dynamic_cast<MShape*>(e)) {
            deleted = s->deleteElementSafe(*model) || deleted;
            ++i;
        } else if (simpleElementsEqual(*e, *model)) {
            m_elements.removeAt(i);
            delete e;
            deleted = true;
            i = 0;
        } else {
            ++i;
        }
    }
    return deleted;
}

bool MShape::deleteElementsSafe(MShape* other)
{
    if (!other)
        return true;
    // Walk a copy: the other shape may be this one or inside it.
    MShape const models(*other);
    bool all = true;
    allSimpleElements(models, [this, &all](MGeometryElement const& e) {
        all = deleteElementSafe(e) && all;
        return true;
    });
    return all;
}

bool MShape::childrenAllShareStyle() const
{
    for (MGeometryElement const* e : m_elements) {
        if (!(e->style() == m_style))
            return false;
        if (auto const* s = dynamic_cast<MShape const*>(e); s && !s->childrenAllShareStyle())
            return false;
    }
    return true;
}

bool MShape::childrenAllShareColor() const
{
    for (MGeometryElement const* e : m_elements) {
        if (!sameColor(e->style().color(), m_style.color()))
            return false;
        if (auto const* s = dynamic_cast<MShape const*>(e); s && !s->childrenAllShareColor())
            return false;
    }
    return true;
}

void MShape::removeElementsByStyle(MElementStyle const& style, MShape* target)
{
    // A target inside this shape would be scanned again: gather first.
    if (target && hasElement(static_cast<MGeometryElement const*>(target))) {
        MShape gathered;
        removeElementsByStyle(style, &gathered);
        target->inheritElements(&gathered);
        return;
    }
    removeMatching(
        m_elements, target, [](MShape const& s) { return s.childrenAllShareStyle(); },
        [&style](MGeometryElement const& e) { return e.style() == style; },
        [&style, target](MShape& s) { s.removeElementsByStyle(style, target); });
}

void MShape::removeElementsByColor(unsigned int color, MShape* target)
{
    if (target && hasElement(static_cast<MGeometryElement const*>(target))) {
        MShape gathered;
        removeElementsByColor(color, &gathered);
        target->inheritElements(&gathered);
        return;
    }
    QColor const wanted(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
    removeMatching(
        m_elements, target, [](MShape const& s) { return s.childrenAllShareColor(); },
        [&wanted](MGeometryElement const& e) { return sameColor(e.style().color(), wanted); },
        [color, target](MShape& s) { s.removeElementsByColor(color, target); });
}
