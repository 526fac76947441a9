// Graphing one-variable expressions on a geometry graph: sampling at a step
// that snaps onto simple inputs, tracing pieces cut where the function is
// undefined, leaves the window or jumps, exact clipping at the window
// edges, arrowheads where a curve runs off, dots at jumps and holes,
// asymptotes, and the spoken phrase of the function.
#include <algorithm>
#include <cmath>

#include "geometry/elements/MPointElement.h"
#include "geometry/elements/MSimpleCircle.h"
#include "geometry/elements/MSimplePolygon.h"
#include "geometry/graphs/MGeometryGraph.h"
#include "geometry/shapes/MLineSegment.h"
#include "geometry/shapes/MPolyLine.h"
#include "helpers/problems/NumericUtils.h"
#include "math/objects/MEquation.h"
#include "math/objects/MSolutionSet.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// The greatest-integer function: its steps get no arrowheads.
constexpr int kGreatestIntegerNode = 38;

// The multiple that samples snap onto for the step on an axis of the unit
// code; 0 when snapping is off.
double snappingMultiple(double s, int units)
{
    static double const plain[] = {1.0 / 12, 0.1, 0.2, 0.25, 1.0 / 3, 0.5, 1, 2, 5};
    static double const radians[] = {kPi / 12, kPi / 4, kPi / 3, kPi / 2, kPi, 2 * kPi};
    static double const degrees[] = {15, 30, 45, 60, 90, 180, 360};
    double const* table = nullptr;
    int n = 0;
    switch (units) {
    case MGeometryGraph::PlainUnits:
        table = plain;
        n = int(std::size(plain));
        break;
    case MGeometryGraph::RadianUnits:
        table = radians;
        n = int(std::size(radians));
        break;
    case MGeometryGraph::DegreeUnits:
        table = degrees;
        n = int(std::size(degrees));
        break;
    default:
        return 0;
    }
    for (int i = 0; i < n; ++i)
        if (s < 0.9 * table[i])
            return table[i];
    return 0;
}

// One sample: input t, output v, and where it lies.
struct Sample
{
    double t = 0;
    double v = 0;
    bool defined = false;
    MPoint pt;
};

} // namespace

void MGeometryGraph::inputRange(int orientation, MRealInterval const* within, double& lo,
                                double& hi) const
{
    inputRange(orientation, lo, hi);
    if (within) {
        lo = std::max(lo, within->m_Lower);
        hi = std::min(hi, within->m_Upper);
    }
}

void MGeometryGraph::getNextInput(double& t, double& previous, double step, int orientation)
{
    previous = t;
    t += step;
    double const M = snappingMultiple(step, orientation ? m_xUnits : m_yUnits);
    if (M > 0) {
        double const r = roundToNearestMultiple(t, M);
        if (previous < r && r < t)
            t = r;
    }
}

void MGeometryGraph::snapToMultiple(double& value, double lowerLimit, double multiple)
{
    if (!(multiple > 0))
        return;
    double const r = std::floor(value / multiple) * multiple;
    if (lowerLimit < r && r < value)
        value = r;
}

bool MGeometryGraph::getGraphDeparturePoint(double x0, double y0, double x1, double y1,
                                            double& x, double& y)
{
    auto between = [](double a, double e, double b) { return (a < e && e < b) || (a > e && e > b); };
    for (double e : {double(m_xmin), double(m_xmax)}) {
        if (between(x0, e, x1)) {
            x = e;
            y = y0 + (e - x0) * (y1 - y0) / (x1 - x0);
            return true;
        }
    }
    for (double e : {double(m_ymax), double(m_ymin)}) {
        if (between(y0, e, y1)) {
            x = x0 + (e - y0) * (x1 - x0) / (y1 - y0);
            y = e;
            return true;
        }
    }
    return false;
}

bool MGeometryGraph::refineGraphEntryPoint(MExpression e, double tA, double vA, double& t,
                                           double& v, double w, int orientation)
{
    double outLo, outHi;
    outputRange(orientation, outLo, outHi);
    auto inside = [&](double o) { return outLo <= o && o <= outHi; };
    double lo = tA - w, hi = tA;
    double const eps = w / 1000000;
    double best = tA, bestV = vA;
    while (hi - lo >= eps && eps > 0) {
        double const mid = (lo + hi) / 2;
        double out = 0;
        if (!e.evaluateAt(mid, out, 0)) {
            lo = mid;
        } else if (!inside(out)) {
            if (mid > best || inside(bestV)) {
                best = mid;
                bestV = out;
            }
            lo = mid;
        } else {
            hi = mid;
            if (mid < best) {
                best = mid;
                bestV = out;
            }
        }
    }
    if (areEqual(best, tA, 4))
        return false;
    t = best;
    v = bestV;
    // Pairs are (x, y) for the crossing test.
    double x = 0, y = 0;
    bool const crossed = orientation ? getGraphDeparturePoint(tA, vA, best, bestV, x, y)
                                     : getGraphDeparturePoint(vA, tA, bestV, best, x, y);
    if (crossed) {
        t = orientation ? x : y;
        v = orientation ? y : x;
    }
    return true;
}

MShape* MGeometryGraph::addOpenDot(MPoint p, unsigned int color)
{
    if (!isVisibleOnGraph(p))
        return nullptr;
    dvAppendContentSentence(CString("an open circle at ") + dvGGPoint(p.x, p.y), 1);
    auto* dot = new MShape(CString());
    MPoint const at = convertToGeometryCoordinates(static_cast<MPoint const&>(p));
    // A white dot covers the curve inside the ring.
    auto* fill = new MPointElement(at, CString());
    fill->setStyle(MElementStyle(0xFFFEFEu, 80, 0));
    dot->addElement(fill);
    auto* ring = new MSimpleCircle(at, 40, CString());
    ring->setStyle(MElementStyle(color, 20, 0));
    dot->addElement(ring);
    addElement(dot);
    return dot;
}

void MGeometryGraph::helpAddOpenAndClosedHoles(MExpression const& e, int orientation, char var,
                                               double right, double left, unsigned int color,
                                               int dots, int discontinuous, MPointType leftType,
                                               MPointType rightType, double upper)
{
    if (!dots || !discontinuous)
        return;
    auto place = [&](double input, MPointType type, bool openAllowed) {
        if (type == MNoDot)
            return;
        double out = 0;
        if (!e.evaluateAt(input, out, var))
            return;
        MPoint const p = orientation ? MPoint(input, out) : MPoint(out, input);
        if (!isVisibleOnGraph(p))
            return;
        if (type == MOpenDot) {
            if (openAllowed)
                addOpenDot(p, color);
        } else if (MPointElement* dot = addGraphElement(p)) {
            dot->style().setColor(int(color), 255);
        }
    };
    place(left, leftType, true);
    place(right, rightType, right < upper);
}

MShape* MGeometryGraph::graphFunctionLinearInterpolation(MExpression e, unsigned int color,
                                                         double geometryPerStep,
                                                         int orientation, double minStep,
                                                         MRealInterval* interval, int dots,
                                                         unsigned int dotColor)
{
    e.prepareForEvaluation();
    int const vars = e.countVars(1, 1);
    if (vars > 1)
        return nullptr;
    char var = 'x';
    if (vars == 1) {
        var = e.getVar();
        if (!var)
            return nullptr;
    }

    double lo, hi;
    inputRange(orientation, interval, lo, hi);
    if (!(hi > lo))
        return nullptr;
    double const length = orientation ? m_physicalWidth : m_physicalHeight;
    double const s = std::max(minStep > 0 ? minStep : 0.01, (hi - lo) / (length / geometryPerStep));
    if (!std::isfinite(s) || !(s > 0))
        return nullptr;

    double outLo, outHi;
    outputRange(orientation, outLo, outHi);
    double const edgeX = (m_xmax - m_xmin) * 180 / m_physicalWidth;
    double const edgeY = (m_ymax - m_ymin) * 180 / m_physicalHeight;
    bool const arrows = !e.hasFunction(kGreatestIntegerNode, 1);
    auto nearEdge = [&](MPoint const& p) {
        return p.x < m_xmin + edgeX || p.x > m_xmax - edgeX || p.y < m_ymin + edgeY ||
               p.y > m_ymax - edgeY;
    };

    Sample cur, prev;
    auto evaluate = [&](Sample& smp) {
        smp.defined = e.evaluateAt(smp.t, smp.v, var) != 0;
        smp.pt = orientation ? MPoint(smp.t, smp.v) : MPoint(smp.v, smp.t);
    };
    auto visible = [&](Sample const& smp) { return smp.defined && isVisibleOnGraph(smp.pt); };
    MPointType leftType = MNoDot, rightType = MNoDot;
    auto advance = [&]() {
        prev = cur;
        double previous = 0;
        getNextInput(cur.t, previous, s, orientation);
        evaluate(cur);
        leftType = rightType = MNoDot;
        return e.isDiscontinuousBetween(prev.t, cur.t, var, leftType, rightType) != 0;
    };

    MShape* curve = nullptr;
    bool madePiece = false;
    cur.t = lo;
    evaluate(cur);
    prev = cur;
    prev.defined = false;
    for (;;) {
        if (!visible(cur)) {
            while (cur.t < hi) {
                bool const jump = advance();
                if (jump && dots)
                    helpAddOpenAndClosedHoles(e, orientation, var, cur.t, prev.t, dotColor, dots,
                                              1, leftType, rightType, hi);
                if (visible(cur))
                    break;
            }
            if (cur.t >= hi)
                break;
        }

        // Where the piece starts.
        MPoint start = cur.pt;
        bool const atLow = areEqual(cur.t, lo, 4);
        if (!atLow && prev.defined) {
            double x = 0, y = 0;
            if (getGraphDeparturePoint(prev.pt.x, prev.pt.y, cur.pt.x, cur.pt.y, x, y))
                start = MPoint(x, y);
        } else if (!atLow && !prev.defined && !madePiece) {
            double t = 0, v = 0;
            if (refineGraphEntryPoint(e, cur.t, cur.v, t, v, std::min(cur.t - lo, s), orientation))
                start = orientation ? MPoint(t, v) : MPoint(v, t);
        }
        if (areEqual(cur.t, hi, 4) && !prev.defined)
            break;
        if (!curve)
            curve = new MShape("Curve");
        auto* piece = new MPolyLine(CString());
        piece->addPoint(convertToGeometryCoordinates(static_cast<MPoint const&>(start)));
        MPoint first = start, last = start;
        madePiece = true;

        bool jump = false;
        for (;;) {
            jump = advance();
            if (!visible(cur) || jump)
                break;
            piece->addPoint(convertToGeometryCoordinates(static_cast<MPoint const&>(cur.pt)));
            last = cur.pt;
            if (cur.t > hi)
                break;
        }
        // Clip exactly where the piece leaves the window.
        if (cur.defined && !jump) {
            double x = 0, y = 0;
            if (getGraphDeparturePoint(last.x, last.y, cur.pt.x, cur.pt.y, x, y)) {
                last = MPoint(x, y);
                piece->addPoint(convertToGeometryCoordinates(static_cast<MPoint const&>(last)));
            }
        }

        MElementStyle style = piece->style();
        style.setThickness(20);
        style.setStyle(0);
        piece->setStyle(style);
        piece->passDownStyle();
        if (piece->count() >= 2) {
            if (arrows && nearEdge(first))
                piece->addOutwardArrowAtStart(1.0);
            if (arrows && nearEdge(last))
                piece->addOutwardArrowAtEnd(1.0);
            piece->simplify(179.5);
            curve->addElement(piece);
        } else {
            delete piece;
            if (isVisibleOnGraph(first)) {
                auto* dot = new MPointElement(first, CString());
                convertToGeometryCoordinatesFixed(dot);
                curve->addElement(dot);
            }
        }
        if (jump && dots)
            helpAddOpenAndClosedHoles(e, orientation, var, cur.t, prev.t, dotColor, dots, 1,
                                      leftType, rightType, hi);
        if (!(cur.t < hi))
            break;
    }

    if (curve)
        curve->passDownColor(color, nullptr, 1);
    return curve;
}

MShape* MGeometryGraph::getDiscontinuities(MExpression e, unsigned int color, int orientation,
                                           int holes, int verticalAsymptotes,
                                           MRealInterval* interval)
{
    if (!holes && !verticalAsymptotes)
        return nullptr;
    double lo, hi;
    inputRange(orientation, interval, lo, hi);
    MSolutionSet holeSet, asymptoteSet;
    MRealInterval around(lo - 1, 0, hi + 1, 0);
    if (!e.getDiscontinuities(holeSet, asymptoteSet, &around))
        return nullptr;
    MExpression simplified = e;
    simplified.simplifyExpression(601, nullptr, 0);
    simplified.prepareForEvaluation();
    char const var = simplified.getVarSafe(orientation ? 'x' : 'y');

    MShape* result = nullptr;
    auto target = [&]() {
        if (!result)
            result = new MShape("Discontinuities");
        return result;
    };
    MExpression value;
    if (verticalAsymptotes) {
        for (int i = 0, n = asymptoteSet.count(); i < n; ++i) {
            double v = 0;
            if (!asymptoteSet.getNumber(i, value) || !value.asDecimal(v, 0, 0.0))
                continue;
            if (v < lo || v > hi)
                continue;
            MPoint const a = orientation ? MPoint(v, m_ymin) : MPoint(m_xmin, v);
            MPoint const b = orientation ? MPoint(v, m_ymax) : MPoint(m_xmax, v);
            auto* line = new MLineSegment(convertToGeometryCoordinates(a),
                                          convertToGeometryCoordinates(b), CString());
            line->addOutwardArrowAtBothEnds(1.0, 0);
            line->setStyle(MElementStyle(color, 16, 1));
            line->passDownStyle();
            target()->addElement(line);
        }
    }
    if (holes && holeSet.getMeaning() == -3) {
        for (int i = 0, n = holeSet.count(); i < n; ++i) {
            double v = 0;
            if (!holeSet.getNumber(i, value) || !value.asDecimal(v, 0, 0.0))
                continue;
            if (v < lo || v > hi)
                continue;
            MPoint at;
            double out = 0;
            if (simplified.evaluateAt(v, out, var)) {
                at = orientation ? MPoint(v, out) : MPoint(out, v);
            } else {
                double up = 0, down = 0;
                if (!simplified.evaluateAt(v + 0.01, up, var) ||
                    !simplified.evaluateAt(v - 0.01, down, var))
                    continue;
                MPoint const p1 = orientation ? MPoint(v + 0.01, up) : MPoint(up, v + 0.01);
                MPoint const p2 = orientation ? MPoint(v - 0.01, down) : MPoint(down, v - 0.01);
                if (dist(p1, p2) > 0.5)
                    continue;
                at = MPoint((p1.x + p2.x) / 2, (p1.y + p2.y) / 2);
            }
            if (MShape* dot = addOpenDot(at, color)) {
                removeElement(static_cast<MGeometryElement*>(dot));
                target()->inheritElements(dot);
                delete dot;
            }
        }
    }
    return result;
}

MLineSegment* MGeometryGraph::getHorizontalAsymptote(MExpression e, unsigned int color,
                                                     int orientation)
{
    MExpression out;
    double v = 0;
    if (e.getHorizontalAsymptote(out) <= 0 || !out.asDecimal(v, 0, 0.0))
        return nullptr;
    MPoint const a = orientation ? MPoint(m_xmin, v) : MPoint(v, m_ymin);
    MPoint const b = orientation ? MPoint(m_xmax, v) : MPoint(v, m_ymax);
    if (!isVisibleOnGraph(a) || !isVisibleOnGraph(b))
        return nullptr;
    auto* line = new MLineSegment(convertToGeometryCoordinates(a), convertToGeometryCoordinates(b),
                                  "Horizontal Asymptote");
    line->addOutwardArrowAtBothEnds(1.0, 0);
    line->setStyle(MElementStyle(color, 16, 1));
    line->passDownStyle();
    return line;
}

void MGeometryGraph::helpSetTrigUnits(MExpression& e, int orientation)
{
    e.setTrigUnits((orientation ? m_xUnits : m_yUnits) == RadianUnits ? 91 : 90);
}

MShape* MGeometryGraph::addGraphElement(MExpression const& e, unsigned int curveColor,
                                        unsigned int discontinuityColor, int orientation,
                                        int dots, int verticalAsymptotes,
                                        int horizontalAsymptote, double minStep,
                                        MRealInterval* interval)
{
    dvMarkNonEmpty();
    if (m_describeDepth == 0)
        dvAppendContentSentence(dvFunctionSentence(e, orientation, interval, nullptr), 0);
    DepthGuard guard(this);
    int const index = count();
    MShape* curve = graphFunctionLinearInterpolation(e, curveColor, 14.0, orientation, minStep,
                                                     interval, dots, discontinuityColor);
    if (curve)
        insertElement(index, curve);
    if (MShape* d = getDiscontinuities(e, discontinuityColor, orientation, dots,
                                       verticalAsymptotes, interval))
        addElement(d);
    if (horizontalAsymptote)
        if (MLineSegment* h = getHorizontalAsymptote(e, discontinuityColor, orientation))
            addElement(h);
    return curve;
}

// ---------------------------------------------------------------------------
// The spoken phrase

namespace {

struct Probe
{
    long input = 0;
    double v = 0;
    bool inRange = false;
    bool integral = false;
};

CString probeValue(Probe const& p)
{
    return dvGGNum(p.integral ? std::floor(p.v + 0.5) : std::floor(p.v * 100 + 0.5) / 100);
}

} // namespace

CString MGeometryGraph::dvFunctionSentence(MExpression const& expression, int orientation,
                                           MRealInterval* interval, char const* name) const
{
    MExpression e = expression;
    e.prepareForEvaluation();
    int const vars = e.countVars(1, 1);
    if (vars > 1)
        return CString();
    char var = vars == 1 ? e.getVar() : 0;
    if (!var)
        var = orientation ? 'x' : 'y';
    CString const prefix = CString("a ") + ((name && *name) ? CString(name) + " " : CString());
    CString const curveText = prefix + "curve";

    if (vars == 0) {
        double v = 0;
        if (!e.evaluateAt(0.0, v, var))
            return CString();
        return prefix + (orientation ? "horizontal line at y = " : "vertical line at x = ") +
               dvGGNum(v);
    }

    double lo, hi, outLo, outHi;
    inputRange(orientation, interval, lo, hi);
    outputRange(orientation, outLo, outHi);
    long i0 = long(std::ceil(lo - 1e-9));
    long const i1 = long(std::floor(hi + 1e-9));
    if (i1 < i0)
        return curveText;
    long const span = i1 - i0;
    long u = 1;
    if (span >= 41) {
        u = 0;
        for (long c : {2L, 5L, 10L, 15L, 30L, 45L, 90L, 180L, 360L}) {
            if (span < 41 * c) {
                u = c;
                break;
            }
        }
        if (!u)
            u = long(std::ceil(double(span) / 40));
        // Up to the first multiple of u.
        long const r = ((i0 % u) + u) % u;
        if (r)
            i0 += u - r;
        if (i0 > i1)
            return curveText;
    }

    QList<Probe> probes;
    bool irregular = false;
    for (long i = i0; i <= i1 && probes.size() < 64; i += u) {
        double v = 0;
        if (!e.evaluateAt(double(i), v, var) || !std::isfinite(v) || v < -1e12 || v > 1e12) {
            irregular = true;
            continue;
        }
        Probe p;
        p.input = i;
        p.v = v;
        p.inRange = outLo - 1e-9 <= v && v <= outHi + 1e-9;
        p.integral = std::abs(v - std::floor(v + 0.5)) < 1e-6;
        probes.append(p);
    }
    if (probes.isEmpty())
        return curveText;

    bool line = !irregular && probes.size() >= 3;
    if (line) {
        Probe const& a = probes.first();
        Probe const& b = probes.last();
        for (int k = 1; k + 1 < probes.size() && line; ++k) {
            Probe const& p = probes[k];
            double const expected =
                a.v + (b.v - a.v) * double(p.input - a.input) / double(b.input - a.input);
            double const tol = std::abs(p.v) > 1 ? std::abs(p.v) * 1e-6 : 1e-6;
            if (std::abs(p.v - expected) > tol)
                line = false;
        }
    }

    QList<Probe> exact, inRange;
    for (Probe const& p : std::as_const(probes)) {
        if (p.inRange) {
            inRange.append(p);
            if (p.integral)
                exact.append(p);
        }
    }
    bool approximate = false;
    QList<Probe> const* chosen = &exact;
    if (exact.size() <= 1) {
        chosen = &inRange;
        approximate = true;
    } else if (!line) {
        bool allSame = true;
        for (Probe const& p : std::as_const(exact))
            if (std::abs(p.v - exact.first().v) > 1e-9)
                allSame = false;
        if (allSame) {
            chosen = &inRange;
            approximate = true;
        }
    }

    QList<Probe> mentioned;
    int const n = int(chosen->size());
    if (n >= 2) {
        if (approximate) {
            mentioned.append(chosen->first());
            if (n >= 3) {
                int best = 1;
                for (int k = 2; k <= n - 2; ++k) {
                    double const a = std::abs((*chosen)[k].v);
                    double const b = std::abs((*chosen)[best].v);
                    if (a > b || (a == b && k == n / 2))
                        best = k;
                }
                mentioned.append((*chosen)[best]);
            }
            mentioned.append(chosen->last());
        } else {
            int w = 1;
            while (n / w > 24)
                w *= 2;
            for (int k = 0; k < n; k += w)
                mentioned.append((*chosen)[k]);
            if ((n - 1) % w != 0)
                mentioned.append(chosen->last());
        }
    }

    CString text = prefix + (line ? "line" : "curve");
    if (mentioned.size() >= 2) {
        text += approximate ? " passing approximately through " : " passing through ";
        for (int k = 0; k < mentioned.size(); ++k) {
            if (k > 0)
                text += k + 1 == mentioned.size() ? "; and " : "; ";
            Probe const& p = mentioned[k];
            CString const in = dvGGNum(double(p.input));
            CString const out = probeValue(p);
            if (orientation)
                text += CString("x = ") + in + ", y = " + out;
            else
                text += CString("x = ") + out + ", y = " + in;
        }
    }
    return text;
}
