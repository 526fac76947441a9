// Inequalities and shaded regions on a geometry graph: the boundary curve,
// solid or dashed, and the solution region as translucent filled polygons
// built from bands sampled every 0.01 graph units.
#include <algorithm>
#include <vector>

#include "geometry/elements/MPointElement.h"
#include "geometry/elements/MSimplePolyLine.h"
#include "geometry/elements/MSimplePolygon.h"
#include "geometry/graphs/MGeometryGraph.h"
#include "helpers/problems/NumericUtils.h"
#include "math/objects/MInequality.h"

namespace {

// Shading samples this far apart in graph units, whatever the window.
constexpr double kShadeStep = 0.01;

enum BandForm { OneCurve, TwoCurves, SystemOfCurves };

bool isLetter(MExpression const& e, char const* letter)
{
    return e == MExpression(letter);
}

char const* sideWord(MShadingRegion::Type type, int orientation)
{
    if (orientation)
        return type == MShadingRegion::Below ? "below" : "above";
    return type == MShadingRegion::Below ? "to the left of" : "to the right of";
}

} // namespace

bool getInequalityInfo(MInequality inequality, MExpression& e, MShadingRegion::Type& type,
                       int& orientation)
{
    MExpression const& L = inequality.m_Left;
    MExpression const& R = inequality.m_Right;
    // The lone letter goes to the left.
    if ((isLetter(R, "y") && !L.hasVar('y')) || (isLetter(R, "Y") && !L.hasVar('Y'))) {
        inequality.flipInequality();
    } else if (!isLetter(L, "y")) {
        if ((isLetter(R, "x") && !L.hasVar('x')) || (isLetter(R, "X") && !L.hasVar('X')))
            inequality.flipInequality();
    }
    MExpression const& left = inequality.m_Left;
    MExpression const& right = inequality.m_Right;
    if ((isLetter(left, "y") && !right.hasVar('y')) || (isLetter(left, "Y") && !right.hasVar('Y'))) {
        orientation = 1;
    } else if ((isLetter(left, "x") && !right.hasVar('x')) ||
               (isLetter(left, "X") && !right.hasVar('X'))) {
        orientation = 0;
    } else {
        return false;
    }
    int side = 0;
    if (!inequality.isValid() || !inequality.getShadingRegion(side))
        return false;
    e = right;
    type = side == 1 ? MShadingRegion::Below : MShadingRegion::Above;
    return true;
}

void setStyleForInequality(MShape* arrowheads, MShape* lines, int strict)
{
    if (arrowheads && arrowheads->count() > 0) {
        MElementStyle style = arrowheads->getElement(0)->style();
        style.setThickness(25);
        arrowheads->setStyle(style);
        arrowheads->passDownStyle();
    }
    if (lines && lines->count() > 0) {
        MElementStyle style = lines->getElement(0)->style();
        style.setThickness(30);
        lines->setStyle(style);
        lines->passDownStyle();
        if (strict) {
            MElementStyle dashed = lines->style();
            dashed.setStyle(7);
            lines->setStyle(dashed);
            lines->passDownStyle();
        }
    }
}

void MGeometryGraph::separateCurveShapes(MShape* source, MShape* arrowheads, MShape* lines,
                                         MShape* points)
{
    if (!source)
        return;
    source->removeElementsByType<MSimplePolyLine>(lines);
    source->removeElementsByType<MSimplePolygon>(arrowheads);
    source->removeElementsByType<MPointElement>(points);
}

bool MGeometryGraph::validateRangeForShading(double& from, double& to, double& outMin,
                                             double& outMax, int orientation)
{
    double lo, hi;
    inputRange(orientation, lo, hi);
    outputRange(orientation, outMin, outMax);
    // Order the range before clipping it: a range wholly outside the
    // window must come out empty, not turned round into the window.
    if (from > to)
        std::swap(from, to);
    from = std::max(from, lo);
    to = std::min(to, hi);
    return from < to && !areEqual(from, to, 4);
}

MShape* MGeometryGraph::shadeBands(MExpression* e, MShadingRegion::Type const* types, int count,
                                   int form, double from, double to, int orientation,
                                   unsigned int color, int alpha, CString const& phrase)
{
    double outMin = 0, outMax = 0;
    if (!validateRangeForShading(from, to, outMin, outMax, orientation))
        return nullptr;
    if (m_describeDepth == 0 && !phrase.IsEmpty()) {
        double lo, hi;
        inputRange(orientation, lo, hi);
        CString text = phrase;
        if (from > lo + 1e-9 || to < hi - 1e-9)
            text += CString(" from ") + (orientation ? "x" : "y") + " = " + dvGGNum(from) +
                    " to " + dvGGNum(to);
        dvAppendContentSentence(text, 0);
    }

    std::vector<char> vars(std::size_t(std::max(count, 0)), 'x');
    for (int k = 0; k < count; ++k) {
        e[k].prepareForEvaluation();
        int const n = e[k].countVars(1, 1);
        if (n > 1)
            return nullptr;
        if (n == 1 && e[k].getVar())
            vars[std::size_t(k)] = e[k].getVar();
    }

    MShape* result = nullptr;
    MSimplePolyLine upper, lower;
    auto addPoint = [&](MSimplePolyLine& line, double t, double v) {
        MPoint const p = orientation ? MPoint(t, v) : MPoint(v, t);
        line.addPoint(convertToGeometryCoordinates(p));
    };
    auto close = [&]() {
        if (upper.pointCount() == 0 && lower.pointCount() == 0)
            return;
        auto* polygon = new MSimplePolygon(1, CString());
        polygon->setStyle(MElementStyle(color, 0, 0));
        polygon->style().setColor(int(color), alpha);
        upper.simplify(179.5);
        lower.simplify(179.5);
        upper.moveToPolygon(*polygon, 0);
        lower.moveToPolygon(*polygon, 1);
        if (!result)
            result = new MShape(CString());
        result->addElement(polygon);
    };

    // Sample by index so that rounding does not add or drop a sample.
    long const samples = long((to - from) / kShadeStep + 1e-9);
    for (long i = 0; i <= samples; ++i) {
        double const t = from + double(i) * kShadeStep;
        double bottom = outMin, top = outMax;
        bool band = true;
        std::vector<double> f(std::size_t(std::max(count, 0)));
        for (int k = 0; k < count && band; ++k)
            band = e[k].evaluateAt(t, f[std::size_t(k)], vars[std::size_t(k)]) != 0;
        if (band) {
            switch (form) {
            case OneCurve:
                if (types[0] == MShadingRegion::Above) {
                    band = f[0] <= outMax;
                    bottom = f[0];
                    top = outMax;
                } else if (types[0] == MShadingRegion::Below) {
                    band = f[0] >= outMin;
                    bottom = outMin;
                    top = f[0];
                } else {
                    band = outMin < 0 && 0 < outMax;
                    bottom = std::min(f[0], 0.0);
                    top = std::max(f[0], 0.0);
                }
                break;
            case TwoCurves:
                bottom = std::min(f[0], f[1]);
                top = std::max(f[0], f[1]);
                band = outMax > bottom && top > outMin;
                break;
            default:
                for (int k = 0; k < count && band; ++k) {
                    double const v = f[std::size_t(k)];
                    if (types[k] == MShadingRegion::Below) {
                        if (bottom > v)
                            band = false;
                        else
                            top = std::min(top, v);
                    } else {
                        if (v > top)
                            band = false;
                        else
                            bottom = std::max(bottom, v);
                    }
                }
                break;
            }
        }
        if (band) {
            addPoint(upper, t, std::min(outMax, top));
            addPoint(lower, t, std::max(outMin, bottom));
            if (i == samples)
                close();
        } else {
            close();
        }
    }
    if (result)
        addElement(result);
    return result;
}

// ---------------------------------------------------------------------------
// Shading forms

MShape* MGeometryGraph::addShading(MExpression const& e, MShadingRegion::Type type,
                                   int orientation, unsigned int color, int alpha)
{
    double lo, hi;
    inputRange(orientation, lo, hi);
    return addShading(e, type, lo, hi, orientation, color, alpha);
}

MShape* MGeometryGraph::addShading(MExpression e, MShadingRegion::Type type, double from,
                                   double to, int orientation, unsigned int color, int alpha)
{
    dvMarkNonEmpty();
    CString phrase;
    if (type == MShadingRegion::Above)
        phrase = orientation ? "a shaded region above the curve"
                             : "a shaded region to the right of the curve";
    else if (type == MShadingRegion::ToXAxis)
        phrase = "a shaded region between the curve and the x-axis";
    else
        phrase = orientation ? "a shaded region below the curve"
                             : "a shaded region to the left of the curve";
    return shadeBands(&e, &type, 1, OneCurve, from, to, orientation, color, alpha, phrase);
}

MShape* MGeometryGraph::addShading(MExpression const& e, MShadingRegion::Type type,
                                   MExpression from, MExpression to, int orientation,
                                   unsigned int color, int alpha)
{
    double a = 0, b = 0;
    if (!from.asDecimal(a, 0, 0.0) || !to.asDecimal(b, 0, 0.0))
        return nullptr;
    return addShading(e, type, a, b, orientation, color, alpha);
}

MShape* MGeometryGraph::addShadingBetween(MExpression const& f, MExpression const& g,
                                          int orientation, unsigned int color, int alpha)
{
    double lo, hi;
    inputRange(orientation, lo, hi);
    return addShadingBetween(f, g, lo, hi, orientation, color, alpha);
}

MShape* MGeometryGraph::addShadingBetween(MExpression f, MExpression g, double from, double to,
                                          int orientation, unsigned int color, int alpha)
{
    dvMarkNonEmpty();
    MExpression both[2] = {f, g};
    MShadingRegion::Type const types[2] = {MShadingRegion::Above, MShadingRegion::Above};
    return shadeBands(both, types, 2, TwoCurves, from, to, orientation, color, alpha,
                      "a shaded region between two curves");
}

MShape* MGeometryGraph::addShadingBetween(MExpression const& f, MExpression const& g,
                                          MExpression from, MExpression to, int orientation,
                                          unsigned int color, int alpha)
{
    double a = 0, b = 0;
    if (!from.asDecimal(a, 0, 0.0) || !to.asDecimal(b, 0, 0.0))
        return nullptr;
    return addShadingBetween(f, g, a, b, orientation, color, alpha);
}

MShape* MGeometryGraph::addShadingSystem(MExpression* e, MShadingRegion::Type* types, int count,
                                         int orientation, unsigned int color, int alpha)
{
    double lo, hi;
    inputRange(orientation, lo, hi);
    return addShadingSystem(e, types, count, lo, hi, orientation, color, alpha);
}

MShape* MGeometryGraph::addShadingSystem(MExpression* e, MShadingRegion::Type* types, int count,
                                         double from, double to, int orientation,
                                         unsigned int color, int alpha)
{
    dvMarkNonEmpty();
    for (int k = 0; k < count; ++k)
        if (types[k] > MShadingRegion::Below)
            return nullptr;
    CString phrase;
    if (count == 1)
        phrase = "a shaded region bounded by a curve";
    else
        phrase.Format("a shaded region bounded by %i curves", count);
    std::vector<MExpression> copies(e, e + std::max(count, 0));
    return shadeBands(copies.data(), types, count, SystemOfCurves, from, to, orientation, color,
                      alpha, phrase);
}

// ---------------------------------------------------------------------------
// Inequalities

MShape* MGeometryGraph::addGraphElement(MInequality const& inequality,
                                        unsigned int boundaryColor,
                                        unsigned int discontinuityColor,
                                        unsigned int shadingColor, int alpha, int dots,
                                        int verticalAsymptotes, int horizontalAsymptote,
                                        double minStep)
{
    dvMarkNonEmpty();
    MExpression e;
    MShadingRegion::Type type = MShadingRegion::Above;
    int orientation = 1;
    if (!getInequalityInfo(inequality, e, type, orientation))
        return nullptr;
    helpSetTrigUnits(e, orientation);
    bool const strict = !inequality.hasAnyEqualTo();
    CString phrase = dvFunctionSentence(e, orientation, nullptr, strict ? "dashed" : "solid");
    if (!phrase.IsEmpty())
        phrase += CString(", with the region ") + sideWord(type, orientation) + " it shaded";

    MShape* curve = nullptr;
    MShape* shading = nullptr;
    {
        DepthGuard guard(this);
        curve = addGraphElement(e, boundaryColor, discontinuityColor, orientation, dots,
                                verticalAsymptotes, horizontalAsymptote, minStep, nullptr);
        if (!curve)
            return nullptr;
        shading = addShading(e, type, orientation, shadingColor, alpha);
    }
    if (shading)
        removeElement(static_cast<MGeometryElement*>(shading));
    else
        shading = new MShape(CString());

    auto* lines = new MShape("Curve Group");
    auto* arrowheads = new MShape("Arrowhead Group");
    auto* points = new MShape("Point Elements Group");
    separateCurveShapes(curve, arrowheads, lines, points);
    curve->removeAll();
    setStyleForInequality(arrowheads, lines, strict);
    curve->addElement(lines);
    curve->addElement(arrowheads);
    curve->addElement(points);

    removeElement(static_cast<MGeometryElement*>(curve));
    curve->setName("Boundary");
    shading->setName("Shading");
    auto* whole = new MShape("Inequality");
    whole->addElement(curve);
    whole->addElement(shading);
    addElement(whole);
    dvAppendContentSentence(phrase, 0);
    return whole;
}

MShape* MGeometryGraph::addShadingSystem(MInequality* inequalities, int count,
                                         unsigned int boundaryColor,
                                         unsigned int discontinuityColor,
                                         unsigned int shadingColor, int alpha, int dots,
                                         int verticalAsymptotes, int horizontalAsymptote,
                                         double minStep, int setAngleUnits)
{
    dvMarkNonEmpty();
    double lo = m_xmin, hi = m_xmax;
    QList<MExpression> boundaries;
    QList<int> orientations;
    std::vector<MExpression> curves;
    std::vector<MShadingRegion::Type> types;
    for (int k = 0; k < count; ++k) {
        MExpression e;
        MShadingRegion::Type type = MShadingRegion::Above;
        int orientation = 1;
        if (!getInequalityInfo(inequalities[k], e, type, orientation))
            return nullptr;
        if (setAngleUnits)
            helpSetTrigUnits(e, orientation);
        if (orientation) {
            curves.push_back(e);
            types.push_back(type);
        } else {
            double c = 0;
            if (!e.asDecimal(c, 0, 0.0))
                return nullptr;
            // x < c or x <= c once the letter stands on the left.
            if (type == MShadingRegion::Below && c < hi)
                hi = c;
            else if (type == MShadingRegion::Above && c > lo)
                lo = c;
        }
        boundaries.append(e);
        orientations.append(orientation);
    }

    CString phrase = "a system of inequalities with boundaries: ";
    for (int k = 0; k < count; ++k) {
        CString item = dvFunctionSentence(boundaries[k], orientations[k], nullptr,
                                          inequalities[k].hasAnyEqualTo() ? "solid" : "dashed");
        if (item.IsEmpty())
            item = "a boundary curve";
        if (k > 0)
            phrase += "; ";
        phrase += item;
    }
    phrase += "; with the region satisfying all of them shaded";

    auto* lineGroup = new MShape("Curve Group");
    auto* arrowGroup = new MShape("Arrowhead Group");
    MShape* shading = nullptr;
    {
        DepthGuard guard(this);
        for (int k = 0; k < count; ++k) {
            MShape* curve = addGraphElement(boundaries[k], boundaryColor, discontinuityColor,
                                            orientations[k], dots, verticalAsymptotes,
                                            horizontalAsymptote, minStep, nullptr);
            if (!curve)
                continue;
            CString name;
            name.Format("Boundary %i Curve", k + 1);
            auto* lines = new MShape(name);
            name.Format("Boundary %i Arrowheads", k + 1);
            auto* arrowheads = new MShape(name);
            separateCurveShapes(curve, arrowheads, lines, nullptr);
            setStyleForInequality(arrowheads, lines, !inequalities[k].hasAnyEqualTo());
            lineGroup->addElement(lines);
            arrowGroup->addElement(arrowheads);
            deleteElementSafe(static_cast<MGeometryElement*>(curve));
        }
        if (hi > lo) {
            shading = addShadingSystem(curves.data(), types.data(), int(curves.size()), lo, hi,
                                       1, shadingColor, alpha);
            if (shading)
                removeElement(static_cast<MGeometryElement*>(shading));
        }
    }
    if (!shading)
        shading = new MShape(CString());
    shading->setName("Shading");
    auto* whole = new MShape("System of Inequalities");
    whole->addElement(lineGroup);
    whole->addElement(arrowGroup);
    whole->addElement(shading);
    addElement(whole);
    dvAppendContentSentence(phrase, 0);
    return whole;
}
