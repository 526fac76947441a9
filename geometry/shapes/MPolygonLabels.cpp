#include "geometry/shapes/MPolygon.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "geometry/elements/MLabel.h"
#include "geometry/shapes/MAngle.h"
#include "geometry/shapes/MLineSegment.h"
#include "helpers/geometry/GeometryLabels.h"
#include "helpers/problems/ExpressionWithValue.h"
#include "helpers/problems/NumericUtils.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "math/numbers/MNumber.h"
#include "math/numbers/MTerm.h"
#include "math/objects/MMatrix.h"
#include "math/objects/MOrderedPair.h"
#include "output/typesetting/MFancyText.h"
#include "output/typesetting/MMathList.h"

namespace {

// Vertex i's letter and the suffix in italic Times. A letter string that
// runs out before the vertices leaves the letter off rather than reading
// past its end.
MFancyText vertexName(char const* letters, int i, CString const& suffix, int size)
{
    bool const hasLetter = letters && i >= 1 && std::strlen(letters) >= std::size_t(i);
    CString text;
    if (hasLetter)
        text.Format("%c%s", letters[i - 1], suffix.data());
    else
        text = suffix;
    return MFancyText(text, MFancyText::Italic, size, "Times New Roman", 0);
}

MExpression coordinate(double v, int rounded)
{
    if (rounded)
        return MExpression(roundToInt(v));
    return MExpression(MTerm(MNumber(v, 0)));
}

} // namespace

// ---------------------------------------------------------------------------
// Names of the whole polygon

MMathList* MPolygon::namePolygonByVertices(char const* letters, CString suffix, int rounded) const
{
    auto* list = new MMathList;
    for (int i = 1; i <= m_nSides; ++i) {
        if (i > 1)
            list->append(MMathObject(", "));
        list->append(MMathObject(vertexName(letters, i, suffix, 12)));
        MPoint const p = getPoint(i);
        list->append(MMathObject(MOrderedPair(coordinate(p.x, rounded), coordinate(p.y, rounded))));
    }
    return list;
}

MExpression* MPolygon::namePolygonWithVertexMatrix(int rounded, int rotate, int direction) const
{
    MMatrix m(2, m_nSides);
    for (int i = 1; i <= m_nSides; ++i) {
        MPoint const p = getPoint(i);
        m.setColumn(i, coordinate(p.x, rounded), coordinate(p.y, rounded));
    }
    if (rotate)
        m.rotateColumns(direction);
    return new MExpression(m);
}

void MPolygon::labelAllPoints(char const* letters, CString suffix, int size, int distance)
{
    if (m_nSides == 1) {
        MPoint const v = getPoint(1);
        MVector const u = MVector(v).asUnitVector();
        MMathObject const text(vertexName(letters, 1, suffix, size));
        addElement(new MLabel(text, v + u * (distance + 10), u, getName() + " Single Point Label"));
        return;
    }
    for (int i = 1; i <= m_nSides; ++i) {
        MMathObject const text(vertexName(letters, i, suffix, size));
        labelPoint(i, MLabel(text, MPoint(0, 0), 68, CString()), distance, 40, 0);
    }
}

// ---------------------------------------------------------------------------
// Vertex and angle labels

MLabel* MPolygon::labelPoint(int i, MLabel const& label, double distance, int placement, int lock)
{
    MPoint vertex;
    if (!getPoint(i, vertex))
        return nullptr;
    MPoint previous, next;
    getNeighbours(i, previous, next);
    int const reflex = angleIsReflex(i);
    // A label outside a reflex vertex sits in the notch: move it clear.
    if (reflex)
        distance += 60;
    CString name;
    name.Format("%s Point %i Label", getName().data(), i);
    MLabel* made = labelAngleVertex(label, previous, vertex, next, distance, placement, name, reflex);
    if (lock)
        made->lockToPoint(vertex);
    return made;
}

MLabel* MPolygon::labelAngle(int i, MLabel const& label, int clearArcs, double distance,
                             int placement, int lock)
{
    MPoint previous, vertex, next;
    if (!getAngle(i, previous, vertex, next))
        return nullptr;
    CString name;
    name.Format("%s Angle %i Label", getName().data(), i);
    MLabel* made = labelInsideAngle(label, previous, vertex, next, distance, placement, name,
                                    angleIsReflex(i), clearArcs);
    if (lock)
        made->lockToPoint(vertex);
    return made;
}

MLabel* MPolygon::labelAngleWithMeasure(int i, double measure, double step, int bracketRightAngle)
{
    MAngle angle;
    if (!getAngle(i, angle))
        return nullptr;
    return MShape::labelAngleWithMeasure(angle, measure, step, bracketRightAngle);
}

void MPolygon::labelAllAnglesWithMeasures(double step, int bracketRightAngle)
{
    for (int i = 1; i <= m_nSides; ++i)
        labelAngleWithMeasure(i, 0, step, bracketRightAngle);
}

MLabel* MPolygon::labelAngleWithExpression(int i, MExpression variable, int a, int bound, int c,
                                           int measure, int step)
{
    MAngle angle;
    if (!getAngle(i, angle))
        return nullptr;
    return MShape::labelAngleWithExpression(angle, variable, a, bound, c, measure, step);
}

int MPolygon::anglesByNumber(int const* numbers, int count, MAngle* out) const
{
    for (int k = 0; k < count; ++k) {
        for (int j = 0; j < k; ++j)
            if (numbers[j] == numbers[k])
                return 0;
        if (!getAngle(numbers[k], out[k]))
            return 0;
    }
    return 1;
}

int MPolygon::labelAnglesWithExpressions(int i, int j, MExpression variable, int a, int bound,
                                         int unused, MExpression relation, int m1, int m2,
                                         int step, int selector)
{
    int const numbers[] = {i, j};
    MAngle angles[2];
    if (!anglesByNumber(numbers, 2, angles))
        return 0;
    return MShape::labelAnglesWithExpressions(angles[0], angles[1], variable, a, bound, unused,
                                              relation, m1, m2, step, selector);
}

int MPolygon::labelAnglesWithExpressions(int i, int j, int k, MExpression variable, int a,
                                         int bound, int unused, MExpression relation, int m1,
                                         int m2, int m3, int step, int selector1, int selector2)
{
    int const numbers[] = {i, j, k};
    MAngle angles[3];
    if (!anglesByNumber(numbers, 3, angles))
        return 0;
    return MShape::labelAnglesWithExpressions(angles[0], angles[1], angles[2], variable, a,
                                              bound, unused, relation, m1, m2, m3, step,
                                              selector1, selector2);
}

int MPolygon::labelAnglesWithExpressions(int i, int j, int k, int l, MExpression variable, int a,
                                         int bound, int unused, MExpression relation, int m1,
                                         int m2, int m3, int m4, int step, int selector1,
                                         int selector2, int selector3)
{
    int const numbers[] = {i, j, k, l};
    MAngle angles[4];
    if (!anglesByNumber(numbers, 4, angles))
        return 0;
    return MShape::labelAnglesWithExpressions(angles[0], angles[1], angles[2], angles[3],
                                              variable, a, bound, unused, relation, m1, m2, m3,
                                              m4, step, selector1, selector2, selector3);
}

// ---------------------------------------------------------------------------
// Side labels

MLabel* MPolygon::labelSide(int i, MLabel const& label, double distance, int placement, int lock)
{
    MLineSegment* side = getSide(i);
    if (!side)
        return nullptr;
    MLabel* made = side->labelSide(label, 1, 0.5, distance, placement, CString(), 0);
    if (lock)
        made->lockToPoint(side->getMidpoint());
    return made;
}

MLabel* MPolygon::labelSideWithMeasure(int i, double measure, double multiple, double scale)
{
    MLineSegment* side = getSide(i);
    return side ? side->labelSideWithMeasure(1, measure, multiple, scale) : nullptr;
}

void MPolygon::labelAllSidesWithMeasures(double multiple, double scale)
{
    for (int i = 1; i <= m_nSides; ++i)
        labelSideWithMeasure(i, 0, multiple, scale);
}

MLabel* MPolygon::labelSideWithExpression(int i, MExpression variable, int variableValue,
                                          int spread, int positiveOnly, int measure, int multiple,
                                          double scale)
{
    MLineSegment* side = getSide(i);
    if (!side)
        return nullptr;
    return side->labelSideWithExpression(variable, variableValue, 1, spread, positiveOnly, measure,
                                         multiple, scale);
}

int MPolygon::labelSidesWithExpressions(int sideA, int sideB, MExpression variable, int solution,
                                        int bound, int, MExpression relation, int measureA,
                                        int measureB, int step, double scale, int numericSide)
{
    MLineSegment* a = getSide(sideA);
    MLineSegment* b = getSide(sideB);
    if (!a || !b || sideA == sideB)
        return 0;
    int const multiple = step >= 2 ? step : 1;
    auto measureOf = [&](MLineSegment const* side, int given) {
        double m = given;
        if (given <= 0)
            m = areEqual(scale, 0, 4) ? side->getLength() : side->getLength() / scale;
        return roundToInt(roundToNearestMultiple(m, multiple));
    };
    int const mA = measureOf(a, measureA);
    int const mB = measureOf(b, measureB);
    if (bound <= 0)
        bound = defaultSpread(std::max(mA, mB), solution);
    MExpression expressionA;
    MExpression expressionB;
    if (!assembleAlgebraicParts(variable, MExpression(solution), MExpression(mA), MExpression(mB),
                                expressionA, expressionB, bound, relation, numericSide))
        return 0;
    auto label = [&](MLineSegment* side, MExpression& e, int given) {
        if (e.isNumeric())
            side->labelSideWithMeasure(1, given, multiple, scale);
        else
            side->labelSide(geoLabel(e, CString(), 9, 0), 1, 0.5, 0, 40, CString(), 0);
    };
    label(a, expressionA, measureA);
    label(b, expressionB, measureB);
    return 1;
}

int MPolygon::sideEndAt(int vertex, int side) const
{
    if (vertex < 1 || vertex > m_nSides || side < 1 || side > m_nSides)
        return 0;
    if (vertex == side)
        return 1;
    if (vertex == side + 1 || (vertex == 1 && side == m_nSides) || (vertex == m_nSides && side == 1))
        return 2;
    return 0;
}

MLabel* MPolygon::labelPointThenExtendSide(int vertex, int side, double extension,
                                           MLabel const& label, double distance, int arrow,
                                           int placement, int lock)
{
    int const end = sideEndAt(vertex, side);
    MLineSegment* s = getSide(side);
    if (!end || !s)
        return nullptr;
    MLabel* made = end == 1
        ? s->labelThenExtendEnd1(extension, label, 1, arrow, distance, placement, getName())
        : s->labelThenExtendEnd2(extension, label, 1, arrow, distance, placement, getName());
    if (lock)
        made->lockToPoint();
    return made;
}

MLineSegment* MPolygon::addExtensionAndLabelSide(int vertex, int side, double extension,
                                                 MLabel const& label, double distance, int arrow,
                                                 int placement)
{
    int const end = sideEndAt(vertex, side);
    MLineSegment* s = getSide(side);
    if (!end || !s)
        return nullptr;
    return end == 1 ? s->labelThenAddExtensionToEnd1(extension, label, 1, arrow, distance,
                                                     placement, getName())
                    : s->labelThenAddExtensionToEnd2(extension, label, 1, arrow, distance,
                                                     placement, getName());
}
