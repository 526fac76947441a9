// Shape equality and signatures: two shapes are equal when they hold the
// same simple elements, however the elements are grouped in sub-shapes.
#include "geometry/elements/MLabel.h"
#include "geometry/elements/MPointElement.h"
#include "geometry/shapes/MShape.h"
#include "geometry/elements/MSimpleCircle.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "geometry/elements/MSimplePolygon.h"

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
                      sameKindEqual<MSimplePolygon>}) {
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
