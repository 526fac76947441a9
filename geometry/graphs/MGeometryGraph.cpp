#include "geometry/graphs/MGeometryGraph.h"

#include <cmath>

#include "app/MGlobalObject.h"
#include "foundation/CArchive.h"
#include "foundation/MException.h"
#include "geometry/elements/MLabel.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "geometry/shapes/MLineSegment.h"
#include "helpers/problems/NumericUtils.h"
#include "math/numbers/MMathObject.h"
#include "math/numbers/MTerm.h"
#include "output/typesetting/MFancyText.h"
#include "output/typesetting/MMathList.h"

DV_IMPLEMENT_SERIAL(MGeometryGraph, "MShape", 1)

namespace {

constexpr unsigned kGraphVersion = 2;
// Ticks closer than this (geometry units) would crowd the labels.
constexpr double kMinTickGap = 170;
constexpr double kPi = 3.14159265358979323846;

unsigned int grey(double level)
{
    unsigned const g = unsigned(roundToInt(level)) & 0xFF;
    return g | (g << 8) | (g << 16);
}

MExpression piTimes(long n)
{
    return MExpression(MTerm(1, 1, n));
}

// Integer bounds of a loop over multiples, forgiving the rounding of the
// division so that an edge that is a multiple is reached.
long ceilSteps(double v)
{
    return long(std::ceil(v - 1e-9));
}

long floorSteps(double v)
{
    return long(std::floor(v + 1e-9));
}

// The tick label of k steps: exact for radians, hundredths otherwise, with
// a degree sign on degree axes.
MMathList tickLabel(MExpression const& step, long k, int units, unsigned colour, bool simplify,
                    CString* printed)
{
    MExpression value = simplify ? MExpression(k) * step : -step;
    if (simplify) {
        value.simplifyExpression(600, nullptr, 0);
        value.makeFractionsIntoCoefficients(0);
    }
    if (units != MGeometryGraph::RadianUnits)
        value.round(100);
    if (printed)
        *printed = value.print();
    MMathList list;
    list.append(MMathObject(value, 1));
    if (units == MGeometryGraph::DegreeUnits)
        list.append(MMathObject("°"));
    list.setBaseFontSize(-140);
    list.setTextColor(colour);
    return list;
}

} // namespace

// ---------------------------------------------------------------------------
// Construction

MGeometryGraph::MGeometryGraph(CString name)
    : MShape(name), m_xAxisLabel("x"), m_yAxisLabel("y")
{
    dvRefreshWindowSentence();
}

MGeometryGraph::MGeometryGraph(int xmin, int xmax, int ymin, int ymax, double height,
                               double width, CString name, int /*unused*/)
    : MShape(name), m_physicalWidth(width), m_physicalHeight(height), m_xmin(xmin),
      m_xmax(xmax), m_ymin(ymin), m_ymax(ymax), m_xAxisLabel("x"), m_yAxisLabel("y")
{
    dvRefreshWindowSentence();
}

MGeometryGraph::MGeometryGraph(int xmin, int xmax, int ymin, int ymax, double height,
                               double width, int showAxisNames, int showGrid, int squareGrid,
                               int showTickLabels, CString name, int xUnits, int yUnits,
                               int integerTicksOnly)
    : MGeometryGraph(xmin, xmax, ymin, ymax, height, width, name, 0)
{
    drawGraph(showAxisNames, showGrid, squareGrid, showTickLabels, xUnits, yUnits,
              integerTicksOnly);
}

MGeometryGraph::MGeometryGraph(MGeometryGraph const& other) : MShape(other)
{
    copyGraphFields(other);
}

MGeometryGraph& MGeometryGraph::operator=(MGeometryGraph const& other)
{
    if (this != &other) {
        MShape::operator=(other);
        copyGraphFields(other);
    }
    return *this;
}

MGeometryGraph::~MGeometryGraph() = default;

MGeometryElement* MShape::addElement(MGeometryGraph const& e)
{
    return addElement(new MGeometryGraph(e));
}

void MGeometryGraph::copyGraphFields(MGeometryGraph const& o)
{
    m_contentSentence = o.m_contentSentence;
    m_hasContent = o.m_hasContent;
    m_physicalWidth = o.m_physicalWidth;
    m_physicalHeight = o.m_physicalHeight;
    m_xmin = o.m_xmin;
    m_xmax = o.m_xmax;
    m_ymin = o.m_ymin;
    m_ymax = o.m_ymax;
    m_xAxisLabel = o.m_xAxisLabel;
    m_yAxisLabel = o.m_yAxisLabel;
    m_xUnits = o.m_xUnits;
    m_yUnits = o.m_yUnits;
    m_xGridRes = o.m_xGridRes;
    m_yGridRes = o.m_yGridRes;
    m_xFineRes = o.m_xFineRes;
    m_yFineRes = o.m_yFineRes;
    m_describeDepth = 0;
}

void MGeometryGraph::setSize(int xmin, int xmax, int ymin, int ymax, double height, double width)
{
    m_physicalHeight = height;
    m_physicalWidth = width;
    setSize(xmin, xmax, ymin, ymax);
}

void MGeometryGraph::setSize(int xmin, int xmax, int ymin, int ymax)
{
    m_xmin = xmin;
    m_xmax = xmax;
    m_ymin = ymin;
    m_ymax = ymax;
    dvRefreshWindowSentence();
}

void MGeometryGraph::setSize(double height, double width)
{
    m_physicalHeight = height;
    m_physicalWidth = width;
}

void MGeometryGraph::setXAxisLabel(CString label)
{
    m_xAxisLabel = label;
    dvRefreshWindowSentence();
}

void MGeometryGraph::setYAxisLabel(CString label)
{
    m_yAxisLabel = label;
    dvRefreshWindowSentence();
}

void MGeometryGraph::forceSquareGrid()
{
    double const dx = m_xmax - m_xmin;
    double const dy = m_ymax - m_ymin;
    if (m_physicalWidth / dx > m_physicalHeight / dy)
        m_physicalWidth = (m_physicalHeight / dy) * dx;
    else
        m_physicalHeight = (m_physicalWidth / dx) * dy;
}

// ---------------------------------------------------------------------------
// Drawing

double MGeometryGraph::getTickRes(double physicalSize, double range, MExpression& step,
                                  int units, int integerTicksOnly)
{
    double const s = physicalSize / range;
    auto accepted = [s](double c) { return c * s > kMinTickGap; };
    switch (units) {
    case PlainUnits: {
        step = MExpression(0);
        bool found = false;
        if (!integerTicksOnly) {
            for (long d : {10L, 4L, 2L}) {
                if (accepted(1.0 / double(d))) {
                    step = MExpression(1L) / MExpression(d);
                    found = true;
                    break;
                }
            }
        }
        if (!found) {
            for (long c : {1L, 2L, 5L}) {
                if (accepted(double(c))) {
                    step = MExpression(c);
                    found = true;
                    break;
                }
            }
        }
        if (!found) {
            long m = 10;
            while (double(m) * s < kMinTickGap && m < 1000000000000000000L / 10)
                m *= 10;
            long chosen = m;
            if (accepted(m / 5.0))
                chosen = m / 5;
            else if (m > 10 && accepted(m / 4.0))
                chosen = m / 4;
            else if (accepted(m / 2.0))
                chosen = m / 2;
            step = MExpression(chosen);
        }
        break;
    }
    case DegreeUnits: {
        long chosen = 0;
        for (long c : {1L, 2L, 5L, 10L, 15L, 30L, 45L, 90L, 180L, 360L}) {
            if (accepted(double(c))) {
                chosen = c;
                break;
            }
        }
        if (!chosen) {
            chosen = 720;
            while (double(chosen) * s < kMinTickGap && chosen < (1L << 60))
                chosen *= 2;
        }
        step = MExpression(chosen);
        break;
    }
    case RadianUnits: {
        bool found = false;
        for (long d : {12L, 8L, 4L, 2L, 1L}) {
            if (accepted(kPi / double(d))) {
                step = d == 1 ? piTimes(1) : piTimes(1) / MExpression(d);
                found = true;
                break;
            }
        }
        if (!found) {
            long k = 2;
            while (double(k) * kPi * s < kMinTickGap && k < (1L << 60))
                k *= 2;
            step = piTimes(k);
        }
        break;
    }
    default:
        return 1;
    }
    step.simplifyExpression(600, nullptr, 0);
    step.makeFractionsIntoCoefficients(0);
    double value = 1;
    if (!step.asDecimal(value, 0, 0.0))
        value = 1;
    return value;
}

void MGeometryGraph::drawGraph(int showAxisNames, int showGrid, int squareGrid,
                               int showTickLabels, int xUnits, int yUnits, int integerTicksOnly)
{
    m_xUnits = xUnits;
    m_yUnits = yUnits;
    CString const N = getName();

    double const L = g.m_prefs.m_lineThickness > 0 ? g.m_prefs.m_lineThickness : 1.0;
    MElementStyle const integerGrid(grey(100 / L), 8, 0);
    MElementStyle const fractionGrid(grey(210 / L), 8, 0);
    MElementStyle const axisStyle(0u, 14, 0);
    unsigned const tickColour = grey(60 / L);

    double const dx = m_xmax - m_xmin;
    double const dy = m_ymax - m_ymin;
    if (squareGrid)
        forceSquareGrid();
    double const width = m_physicalWidth;
    double const height = m_physicalHeight;

    // The axes reach 170 units past the edges they point to.
    double const l = std::abs(double(m_xmin)) * width / dx;
    double const m = std::abs(double(m_ymin)) * height / dy;
    double const ex = l > 0 ? l + 170 : 0;
    double const ey = m > 0 ? m + 170 : 0;
    auto* xAxis = new MLineSegment(-ex, 0, width - l + 170, 0, N + " X-Axis");
    xAxis->addOutwardArrowAtP2(1.0, 0);
    if (ex > 0)
        xAxis->addOutwardArrowAtP1(1.0, 0);
    xAxis->setStyle(axisStyle);
    xAxis->passDownStyle();
    insertElement(0, xAxis);
    auto* yAxis = new MLineSegment(0, -ey, 0, height - m + 170, N + " Y-Axis");
    yAxis->addOutwardArrowAtP2(1.0, 0);
    if (ey > 0)
        yAxis->addOutwardArrowAtP1(1.0, 0);
    yAxis->setStyle(axisStyle);
    yAxis->passDownStyle();
    insertElement(1, yAxis);

    if (showAxisNames) {
        MLabel const xName(MMathObject(MFancyText(m_xAxisLabel, 2, 8, "Times New Roman", 0)),
                           MPoint(0, 0), 68, CString());
        xAxis->labelSide(xName, 0, 1.0, 0.0, 40, N + " X-Axis Label", 0);
        MLabel const yName(MMathObject(MFancyText(m_yAxisLabel, 2, 8, "Times New Roman", 0)),
                           MPoint(0, 0), 68, CString());
        yAxis->labelSide(yName, 0, (width + 462.5) / (width + 500), 50.0, 40,
                         N + " Y-Axis Label", 0);
    }

    m_xGridRes = m_yGridRes = m_xFineRes = m_yFineRes = -1;

    if (showGrid) {
        MExpression xstep, ystep;
        double const xres = getTickRes(width, dx, xstep, xUnits, integerTicksOnly);
        double const yres = getTickRes(height, dy, ystep, yUnits, integerTicksOnly);
        m_xGridRes = std::max(xres, 1.0);
        m_yGridRes = std::max(yres, 1.0);
        if (!integerTicksOnly) {
            if (xres < 1)
                m_xFineRes = xres;
            if (yres < 1)
                m_yFineRes = yres;
        }
        dvRefreshWindowSentence();
        for (long i = ceilSteps(m_xmin / xres), last = floorSteps(m_xmax / xres); i <= last; ++i) {
            if (i == 0)
                continue;
            double const v = double(i) * xres;
            double const X = v * width / dx;
            auto* line = new MSimpleLineSegment(X, -m, X, height - m, CString());
            CString name;
            name.Format("%s x = %g", N.data(), v);
            line->setName(name);
            line->setStyle(isInteger(v, 400) ? integerGrid : fractionGrid);
            addElement(line);
        }
        for (long j = ceilSteps(m_ymin / yres), last = floorSteps(m_ymax / yres); j <= last; ++j) {
            if (j == 0)
                continue;
            double const v = double(j) * yres;
            double const Y = v * height / dy;
            auto* line = new MSimpleLineSegment(-l, Y, width - l, Y, CString());
            CString name;
            name.Format("%s y = %g", N.data(), v);
            line->setName(name);
            line->setStyle(isInteger(v, 400) ? integerGrid : fractionGrid);
            addElement(line);
        }
    }

    if (showTickLabels) {
        MExpression xstep, ystep;
        double const xres = getTickRes(width, dx, xstep, xUnits, integerTicksOnly);
        double const yres = getTickRes(height, dy, ystep, yUnits, integerTicksOnly);

        MMathList sample1 = tickLabel(xstep, 0, xUnits, tickColour, false, nullptr);
        MMathList sample2 =
            tickLabel(xstep, ceilSteps(m_xmin / xres), xUnits, tickColour, true, nullptr);
        double const w = std::max(sample1.getSize().width(), sample2.getSize().width());
        double const d = xres * width / dx;
        long const u = (w + 80 > 2 * d) ? 4 : (w + 60 > d) ? 2 : 1;
        for (long k = u * ceilSteps(m_xmin / (u * xres)), last = u * floorSteps(m_xmax / (u * xres));
             k <= last; k += u) {
            if (k == 0)
                continue;
            CString printed;
            MMathList const text = tickLabel(xstep, k, xUnits, tickColour, true, &printed);
            CString name;
            name.Format("%s x = %s Label", N.data(), printed.data());
            addElement(new MLabel(text, MPoint(double(k) * xres * width / dx, -7), 12, name));
        }

        MMathList ysample1 = tickLabel(ystep, 0, yUnits, tickColour, false, nullptr);
        MMathList ysample2 =
            tickLabel(ystep, ceilSteps(m_ymin / yres), yUnits, tickColour, true, nullptr);
        double const h = std::max(ysample1.getSize().height(), ysample2.getSize().height());
        double const dd = yres * height / dy;
        long const v = (h + 60 > dd) ? 2 : 1;
        for (long k = v * ceilSteps(m_ymin / (v * yres)), last = v * floorSteps(m_ymax / (v * yres));
             k <= last; k += v) {
            if (k == 0)
                continue;
            CString printed;
            MMathList const text = tickLabel(ystep, k, yUnits, tickColour, true, &printed);
            CString name;
            name.Format("%s y = %s Label", N.data(), printed.data());
            addElement(new MLabel(text, MPoint(-7, double(k) * yres * height / dy), 66, name));
        }
    }
}

MLineSegment* MGeometryGraph::getXAxis() const
{
    auto* axis = dynamic_cast<MLineSegment*>(getElement(0));
    return axis && axis->getName().Find("X-Axis") >= 0 ? axis : nullptr;
}

MLineSegment* MGeometryGraph::getYAxis() const
{
    auto* axis = dynamic_cast<MLineSegment*>(getElement(1));
    return axis && axis->getName().Find("Y-Axis") >= 0 ? axis : nullptr;
}

// ---------------------------------------------------------------------------
// Coordinates

void MGeometryGraph::convertToGraphCoordinatesFixed(MGeometryElement* e)
{
    if (e)
        e->applyAffineTransformation(MVector(1 / sx(), 0), MVector(0, 1 / sy()));
}

void MGeometryGraph::convertToGeometryCoordinatesFixed(MGeometryElement* e)
{
    if (e)
        e->applyAffineTransformation(MVector(sx(), 0), MVector(0, sy()));
}

MPoint MGeometryGraph::convertToGraphCoordinates(MPoint& p)
{
    p.x /= sx();
    p.y /= sy();
    return p;
}

void MGeometryGraph::convertToGraphCoordinates(MPoint* p)
{
    if (p)
        convertToGraphCoordinates(*p);
}

MPoint MGeometryGraph::convertToGeometryCoordinates(MPoint& p)
{
    p.x *= sx();
    p.y *= sy();
    return p;
}

MPoint MGeometryGraph::convertToGeometryCoordinates(MPoint const& p)
{
    return MPoint(p.x * sx(), p.y * sy());
}

void MGeometryGraph::convertToGeometryCoordinates(MPoint* p)
{
    if (p)
        convertToGeometryCoordinates(*p);
}

double MGeometryGraph::convertXToGeometryCoordinates(double x)
{
    return x * m_physicalWidth / (m_xmax - m_xmin);
}

double MGeometryGraph::convertYToGeometryCoordinates(double y)
{
    return y * m_physicalHeight / (m_ymax - m_ymin);
}

bool MGeometryGraph::isVisibleOnGraph(MPoint const& p)
{
    return isVisibleOnGraph(p.x, p.y);
}

bool MGeometryGraph::isVisibleOnGraph(double const& x, double const& y)
{
    return m_xmin <= x && x <= m_xmax && m_ymin <= y && y <= m_ymax;
}

void MGeometryGraph::inputRange(int orientation, double& lo, double& hi) const
{
    lo = orientation ? m_xmin : m_ymin;
    hi = orientation ? m_xmax : m_ymax;
}

void MGeometryGraph::outputRange(int orientation, double& lo, double& hi) const
{
    lo = orientation ? m_ymin : m_xmin;
    hi = orientation ? m_ymax : m_xmax;
}

// ---------------------------------------------------------------------------
// Spoken description

CString dvGGNum(double v)
{
    CString s;
    if (std::isfinite(v) && v == std::floor(v) && std::abs(v) < 9.2e18)
        s.Format("%lli", static_cast<long long>(v));
    else
        s.Format("%g", v);
    return s;
}

CString dvGGPoint(double x, double y)
{
    return CString("(") + dvGGNum(x) + ", " + dvGGNum(y) + ")";
}

CString dvGGStepForSpeech(double step, int units)
{
    if (units == MGeometryGraph::RadianUnits) {
        double const b = step / kPi;
        double const d = std::floor(b + 0.5);
        if (std::abs(b - d) < 1e-6) {
            if (d == 1)
                return CString("π");
            CString s;
            s.Format("%lli", static_cast<long long>(d));
            return s + "π";
        }
        double const e = std::floor(1 / b + 0.5);
        if (std::abs(1 / b - e) < 1e-6)
            return CString("π/") + dvGGNum(e);
        return dvGGNum(step) + " radians";
    }
    if (units == MGeometryGraph::DegreeUnits)
        return dvGGNum(step) + (step == 1 ? " degree" : " degrees");
    return dvGGNum(step) + (step == 1 ? " unit" : " units");
}

void MGeometryGraph::dvRefreshWindowSentence()
{
    CString text;
    if (m_xmin < m_xmax && m_ymin < m_ymax) {
        char const* plane = m_hasContent ? "A coordinate plane" : "An empty coordinate plane";
        if (m_xmin == m_ymin && m_xmax == m_ymax)
            text.Format("%s with both axes from %i to %i", plane, m_xmin, m_xmax);
        else
            text.Format("%s with x from %i to %i and y from %i to %i", plane, m_xmin, m_xmax,
                        m_ymin, m_ymax);
        if (m_xGridRes > 0 && m_yGridRes > 0) {
            if (m_xGridRes != m_yGridRes)
                text += CString(", x gridlines every ") + dvGGStepForSpeech(m_xGridRes, m_xUnits) +
                        " and y gridlines every " + dvGGStepForSpeech(m_yGridRes, m_yUnits);
            else
                text += CString(", gridlines every ") + dvGGStepForSpeech(m_xGridRes, m_xUnits);
        }
        text += ".";
        if (m_xUnits == DegreeUnits)
            text += "  The horizontal axis is in degrees.";
        else if (m_xUnits == RadianUnits)
            text += "  The horizontal axis is in radians, labeled in multiples of π.";
        if (m_yUnits == DegreeUnits)
            text += "  The vertical axis is in degrees.";
        else if (m_yUnits == RadianUnits)
            text += "  The vertical axis is in radians, labeled in multiples of π.";
        if (!m_xAxisLabel.IsEmpty() && m_xAxisLabel != "x")
            text += CString("  The horizontal axis is labeled ") + m_xAxisLabel + ".";
        if (!m_yAxisLabel.IsEmpty() && m_yAxisLabel != "y")
            text += CString("  The vertical axis is labeled ") + m_yAxisLabel + ".";
    }
    if (!m_contentSentence.IsEmpty()) {
        if (!text.IsEmpty())
            text += "  ";
        text += m_contentSentence + ".";
    }
    m_description = text;
}

void MGeometryGraph::dvAppendContentSentence(CString const& text, int force)
{
    if (text.IsEmpty() || (!force && m_describeDepth > 0))
        return;
    if (m_contentSentence.IsEmpty())
        m_contentSentence = CString("Showing ") + text;
    else
        m_contentSentence += CString("; ") + text;
    m_hasContent = 1;
    dvRefreshWindowSentence();
}

void MGeometryGraph::dvMarkNonEmpty()
{
    if (m_hasContent)
        return;
    m_hasContent = 1;
    dvRefreshWindowSentence();
}

CString MGeometryGraph::dvDescribe(int includeAnswers) const
{
    if (!includeAnswers && m_style.colorRef() == 0x0000C8u)
        return CString();
    return m_description;
}

// ---------------------------------------------------------------------------
// Archive

void MGeometryGraph::Serialize(CArchive& ar)
{
    MShape::Serialize(ar);
    if (!ar.IsLoading()) {
        ar << kGraphVersion << m_physicalWidth << m_physicalHeight << m_xmin << m_xmax << m_ymin
           << m_ymax;
        ar << m_xAxisLabel << m_yAxisLabel;
        return;
    }
    unsigned version = 0;
    ar >> version;
    if (version > kGraphVersion)
        throwLoadingFutureVersionException();
    ar >> m_physicalWidth >> m_physicalHeight >> m_xmin >> m_xmax >> m_ymin >> m_ymax;
    if (version >= 2) {
        ar >> m_xAxisLabel >> m_yAxisLabel;
    } else {
        m_xAxisLabel = "x";
        m_yAxisLabel = "y";
    }
}
