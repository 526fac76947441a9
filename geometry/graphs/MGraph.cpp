#include "geometry/graphs/MGraph.h"

#include <QPen>

#include <cmath>
#include <cstdlib>

#include "foundation/CArchive.h"
#include "foundation/CRect.h"
#include "foundation/MException.h"
#include "geometry/graphs/MGraphFeature.h"
#include "geometry/graphs/GraphScale.h"
#include "math/objects/MEquation.h"
#include "math/objects/MLinearEquation.h"

DV_IMPLEMENT_SERIAL(MGraph, "CObject", 1)

namespace {

constexpr unsigned kGraphVersion = 1;

template <class T>
void deleteAll(QList<T*>& list)
{
    qDeleteAll(list);
    list.clear();
}

template <class T>
void appendCopies(QList<T*>& to, QList<T*> const& from)
{
    for (T const* f : from)
        to.append(new T(*f));
}

// Equally many features, and each of mine has an equal one over there.
template <class T>
bool sameFeatures(QList<T*> const& mine, QList<T*> const& theirs)
{
    if (mine.size() != theirs.size())
        return false;
    for (T const* a : mine) {
        bool found = false;
        for (T const* b : theirs) {
            if (*a == *b) {
                found = true;
                break;
            }
        }
        if (!found)
            return false;
    }
    return true;
}

template <class T>
void storeList(CArchive& ar, QList<T*> const& list)
{
    ar.WriteCount(unsigned(list.size()));
    for (T const* f : list)
        ar.WriteObject(f);
}

template <class T>
void loadList(CArchive& ar, QList<T*>& list)
{
    // Every entry takes at least its two-byte tag.
    unsigned const n = ar.ReadCheckedCount(2);
    for (unsigned i = 0; i < n; ++i) {
        // A feature belongs to one list; a reference back to one read before
        // would be owned twice.
        if (T* f = dvReadOwnedObject<T>(ar))
            list.append(f);
    }
}

} // namespace

MGraph::MGraph() = default;

MGraph::MGraph(int xmin, int xmax, int ymin, int ymax, double height, double width)
    : m_xmin(xmin), m_xmax(xmax), m_ymin(ymin), m_ymax(ymax), m_height(height), m_width(width)
{
}

MGraph::MGraph(MGraph const& other) : CObject(), MPrintable()
{
    copyGraph(other);
}

MGraph& MGraph::operator=(MGraph const& other)
{
    if (this != &other)
        copyGraph(other);
    return *this;
}

MGraph::~MGraph()
{
    deleteAllFeatures();
}

void MGraph::setDefaultValues()
{
    m_xmin = -5;
    m_xmax = 5;
    m_ymin = -5;
    m_ymax = 5;
    m_height = 3.0;
    m_width = 3.0;
    m_bGrid = 1;
    m_bNumbers = 1;
    m_bAnswer = 0;
    m_nShadeColor = 0xDCDCDC;
}

void MGraph::copyGraph(MGraph const& other)
{
    m_xmin = other.m_xmin;
    m_xmax = other.m_xmax;
    m_ymin = other.m_ymin;
    m_ymax = other.m_ymax;
    m_height = other.m_height;
    m_width = other.m_width;
    m_bGrid = other.m_bGrid;
    m_bNumbers = other.m_bNumbers;
    m_bAnswer = other.m_bAnswer;
    copyFeatures(other);
}

void MGraph::copyFeatures(MGraph const& other)
{
    if (this == &other)
        return;
    deleteAllFeatures();
    m_nShadeColor = other.m_nShadeColor;
    appendCopies(m_functions, other.m_functions);
    appendCopies(m_verticalLines, other.m_verticalLines);
    appendCopies(m_points, other.m_points);
}

void MGraph::deleteAllFeatures()
{
    deleteAll(m_functions);
    deleteAll(m_verticalLines);
    deleteAll(m_points);
}

void MGraph::setSize(int xmin, int xmax, int ymin, int ymax, double height, double width)
{
    setSize(xmin, xmax, ymin, ymax);
    setSize(height, width);
}

void MGraph::setSize(int xmin, int xmax, int ymin, int ymax)
{
    m_xmin = xmin;
    m_xmax = xmax;
    m_ymin = ymin;
    m_ymax = ymax;
}

void MGraph::setSize(double height, double width)
{
    m_height = height;
    m_width = width;
}

void MGraph::addFeature(MGraphFunction const& f)
{
    m_functions.append(new MGraphFunction(f));
}

void MGraph::addFeature(MVerticalLine const& f)
{
    m_verticalLines.append(new MVerticalLine(f));
}

void MGraph::addFeature(MGraphPoint const& f)
{
    m_points.append(new MGraphPoint(f));
}

void MGraph::addFeature(MLinearEquation const& line)
{
    unsigned const colour = 0xD20000;
    int const width = 25;
    int a = 0, b = 0, c = 0;
    line.getConstants(a, b, c);
    if (b != 0) {
        MEquation const form = line.getSlopeInterceptForm(nullptr);
        addFeature(MGraphFunction(form.m_Right, colour, width, MGraphFeature::Solid,
                                  MGraphFeature::Equal));
    } else if (a != 0) {
        // 0x + 0y = c is no line at all.
        addFeature(MVerticalLine(double(c) / double(a), colour, width, MGraphFeature::Solid,
                                 MGraphFeature::Equal));
    }
}

bool MGraph::operator==(MGraph const& other) const
{
    return haveSameVerticalLines(other) && haveSameFunctions(other) && haveSamePoints(other);
}

bool MGraph::haveSameVerticalLines(MGraph const& other) const
{
    return sameFeatures(m_verticalLines, other.m_verticalLines);
}

bool MGraph::haveSameFunctions(MGraph const& other) const
{
    return sameFeatures(m_functions, other.m_functions);
}

bool MGraph::haveSamePoints(MGraph const& other) const
{
    return sameFeatures(m_points, other.m_points);
}

void MGraph::makeFeaturesRed()
{
    m_nShadeColor = 0xC8C8FF;
    for (MGraphFunction* f : std::as_const(m_functions))
        f->setColor(0x0A0AFF);
    for (MVerticalLine* f : std::as_const(m_verticalLines))
        f->setColor(0x0505F0);
    for (MGraphPoint* f : std::as_const(m_points))
        f->setColor(0x0000FF);
}

void MGraph::setToDrawAsAnswer(int answer)
{
    if (answer == m_bAnswer)
        return;
    m_bAnswer = answer;
    if (answer)
        makeFeaturesRed();
}

void MGraph::forceSquareGrid()
{
    double const dx = double(m_xmax) - m_xmin;
    double const dy = double(m_ymax) - m_ymin;
    if (!(dx > 0) || !(dy > 0))
        return;
    double const ux = m_width / dx;
    double const uy = m_height / dy;
    if (ux > uy)
        m_width = uy * dx;
    else
        m_height = ux * dy;
}

void MGraph::makeDashed(QPen* pen)
{
    if (pen)
        pen->setStyle(Qt::DashLine);
}

MTextSize MGraph::PDOutput(DvPainter* painter, CPoint& P, int measureOnly)
{
    CSize const size = PDOutputGraph(painter, P, measureOnly);
    return MTextSize(size.cx, size.cy, size.cy);
}

void MGraph::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kGraphVersion << m_xmin << m_xmax << m_ymin << m_ymax << m_height << m_width
           << m_bGrid << m_bNumbers;
        storeList(ar, m_functions);
        storeList(ar, m_verticalLines);
        storeList(ar, m_points);
        return;
    }
    unsigned version = 0;
    ar >> version;
    if (version > kGraphVersion)
        throwLoadingFutureVersionException();
    ar >> m_xmin >> m_xmax >> m_ymin >> m_ymax >> m_height >> m_width >> m_bGrid >> m_bNumbers;
    // Not stored: a loaded graph draws in its ordinary colours.
    m_bAnswer = 0;
    m_nShadeColor = 0xDCDCDC;
    loadList(ar, m_functions);
    loadList(ar, m_verticalLines);
    loadList(ar, m_points);
}
