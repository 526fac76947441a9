// Helpers of the solid-figure tests: a PNG of a figure under test-output,
// a seeded random source, the solids' line styles, a projection written out
// apart from the program's, and the faces of a net read from its outline.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "common/TestPaths.h"
#include "geometry/elements/MElementStyle.h"
#include "geometry/elements/MSimpleCircle.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "geometry/shapes/MCircle.h"
#include "geometry/shapes/MLineSegment.h"
#include "geometry/shapes/MPolygon.h"
#include "geometry/shapes/MShape.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/LogicalUnits.h"

// Draws the figure at four times screen size with a margin and writes it to
// test-output/solids/<name>.png; returns whether anything but white was drawn.
inline bool writeFigurePng(MShape& figure, QString const& name)
{
    constexpr double kZoom = 4;
    constexpr int kMargin = 720;
    CSize const size = figure.getSize();
    int const w = int((size.cx + 2 * kMargin) / 1440.0 * 96 * kZoom) + 1;
    int const h = int((size.cy + 2 * kMargin) / 1440.0 * 96 * kZoom) + 1;
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        DvPainter painter(&image);
        prepareOutputPD(&painter, 0, kZoom);
        figure.PDOutput(&painter, CPoint(kMargin, -kMargin), 0);
    }
    image.save(dvTestOutputDir("solids") + "/" + name + ".png");
    QImage blank(w, h, QImage::Format_ARGB32);
    blank.fill(Qt::white);
    return image != blank;
}

// Seeds the process-wide source for a test and restores a fixed seed after.
struct SeededRandom {
    explicit SeededRandom(unsigned seed) { std::srand(seed); }
    ~SeededRandom() { std::srand(1); }
};

// The faces a net's outline shows, read back from its elements alone: each
// polygon figure, each circle and sector, and each triangle closed by loose
// lines (segments that are not a polygon's sides) together with any other
// segment. Faces that share both ends of an edge are attached.
struct NetFaces {
    std::vector<std::vector<MPoint>> polygons; // given figures and closed triangles
    double roundArea = 0;                      // circles and sectors

    double area() const
    {
        double total = roundArea;
        for (auto const& p : polygons) {
            double twice = 0;
            for (size_t i = 0; i < p.size(); ++i) {
                MPoint const& a = p[i];
                MPoint const& b = p[(i + 1) % p.size()];
                twice += a.x * b.y - b.x * a.y;
            }
            total += std::abs(twice) / 2;
        }
        return total;
    }

    // Every polygon face reaches every other through faces that share a
    // whole edge.
    bool attachedByWholeEdges(double tolerance = 1e-6) const
    {
        auto same = [&](MPoint const& a, MPoint const& b) {
            return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance;
        };
        auto shareEdge = [&](std::vector<MPoint> const& f, std::vector<MPoint> const& g) {
            for (size_t i = 0; i < f.size(); ++i)
                for (size_t j = 0; j < g.size(); ++j) {
                    MPoint const& a = f[i];
                    MPoint const& b = f[(i + 1) % f.size()];
                    MPoint const& c = g[j];
                    MPoint const& d = g[(j + 1) % g.size()];
                    if ((same(a, c) && same(b, d)) || (same(a, d) && same(b, c)))
                        return true;
                }
            return false;
        };
        if (polygons.empty())
            return false;
        std::vector<bool> reached(polygons.size(), false);
        std::vector<size_t> todo{0};
        reached[0] = true;
        while (!todo.empty()) {
            size_t const f = todo.back();
            todo.pop_back();
            for (size_t g = 0; g < polygons.size(); ++g)
                if (!reached[g] && shareEdge(polygons[f], polygons[g])) {
                    reached[g] = true;
                    todo.push_back(g);
                }
        }
        for (bool r : reached)
            if (!r)
                return false;
        return true;
    }
};

inline NetFaces netFaces(MShape& outline)
{
    struct Segment {
        MPoint a, b;
        bool loose;
    };
    std::vector<Segment> segments;
    NetFaces faces;
    // Walks the children; sides of a polygon are its first n children.
    auto walk = [&](auto&& self, MShape& shape, int sidesToSkip) -> void {
        for (int i = 0; i < shape.count(); ++i) {
            MGeometryElement* e = shape.getElement(i);
            bool const isSide = i < sidesToSkip;
            if (auto* p = dynamic_cast<MPolygon*>(e)) {
                std::vector<MPoint> vertices;
                for (int k = 1; k <= p->getNumSides(); ++k) {
                    vertices.push_back(p->getPoint(k));
                    MLineSegment* side = p->getSide(k);
                    segments.push_back({side->getPoint1(), side->getPoint2(), false});
                }
                faces.polygons.push_back(vertices);
                self(self, *p, p->getNumSides());
            } else if (auto* c = dynamic_cast<MCircle*>(e)) {
                faces.roundArea += M_PI * c->getRadius() * c->getRadius();
            } else if (auto* a = dynamic_cast<MArc*>(e)) {
                for (MSimpleArc* arc : a->findElementsByType<MSimpleArc>())
                    faces.roundArea += arc->getArea();
            } else if (auto* s = dynamic_cast<MLineSegment*>(e)) {
                if (!isSide)
                    segments.push_back({s->getPoint1(), s->getPoint2(), true});
            } else if (auto* s = dynamic_cast<MSimpleLineSegment*>(e)) {
                segments.push_back({s->p1, s->p2, true});
            } else if (auto* inner = dynamic_cast<MShape*>(e)) {
                self(self, *inner, 0);
            }
        }
    };
    walk(walk, outline, 0);

    auto same = [](MPoint const& a, MPoint const& b) { return dist(a, b) < 1e-6; };
    auto joined = [&](MPoint const& a, MPoint const& b) {
        for (Segment const& s : segments)
            if ((same(s.a, a) && same(s.b, b)) || (same(s.a, b) && same(s.b, a)))
                return true;
        return false;
    };
    std::vector<std::vector<MPoint>> triangles;
    auto known = [&](std::vector<MPoint> const& t) {
        for (auto const& u : triangles) {
            int matched = 0;
            for (MPoint const& p : t)
                for (MPoint const& q : u)
                    matched += same(p, q) ? 1 : 0;
            if (matched == 3)
                return true;
        }
        return false;
    };
    for (size_t i = 0; i < segments.size(); ++i)
        for (size_t j = i + 1; j < segments.size(); ++j) {
            Segment const& s = segments[i];
            Segment const& t = segments[j];
            if (!s.loose || !t.loose)
                continue;
            // Two loose lines from one point, closed by a third segment.
            for (auto [p, a] : {std::pair{s.a, s.b}, {s.b, s.a}})
                for (auto [q, b] : {std::pair{t.a, t.b}, {t.b, t.a}})
                    if (same(p, q) && !same(a, b) && joined(a, b)) {
                        std::vector<MPoint> const triangle{p, a, b};
                        if (!known(triangle))
                            triangles.push_back(triangle);
                    }
        }
    for (auto const& t : triangles)
        faces.polygons.push_back(t);
    return faces;
}

// The solids' two line styles.
inline bool hasHiddenStyle(MGeometryElement const* e)
{
    return e && e->style().style() == MElementStyle::widenStyle(1)
           && e->style().colorRef() == 0x646464u;
}

inline bool hasMarkingStyle(MGeometryElement const* e)
{
    return e && e->style().style() == MElementStyle::widenStyle(1)
           && e->style().colorRef() == 255u;
}

// (x, y, z) turned about the x axis by v degrees and seen from depth 9000,
// written out here apart from the program's own projection.
inline MPoint projected(double x, double y, double z, double v)
{
    double const a = v * M_PI / 180;
    double const d = 9000 + y * std::sin(a) - z * std::cos(a);
    return MPoint(9000 * x / d, 9000 * (y * std::cos(a) + z * std::sin(a)) / d);
}

// A polygon named "P" through the points in order.
inline MPolygon polygonOf(std::initializer_list<MPoint> points)
{
    MPolygon p(CString("P"));
    for (MPoint const& q : points)
        p.addPoint(q);
    return p;
}

// A drawn rectangular base marked by brackets in corners 1 to 4 (red,
// named after the base) and tick marks (1, 2) on sides 1 and 3 and 2 and 4,
// those of sides 1 and 3 along the drawn side 2.
inline void expectMarkedRectangleBase(MPolygon* base)
{
    ASSERT_TRUE(base);
    for (int i = 1; i <= 4; ++i) {
        CString name;
        name.Format("%s Angle %i Right Angle Bracket", base->getName().data(), i);
        auto* bracket = dynamic_cast<MShape*>(base->getElement(name, 0));
        ASSERT_TRUE(bracket) << i;
        EXPECT_EQ(bracket->style().colorRef(), 255u);
        QList<MSimpleLineSegment*> ticks;
        for (MSimpleLineSegment* s : base->getSide(i)->findElementsByType<MSimpleLineSegment>())
            if (s->getName().Find("Tick") >= 0)
                ticks.append(s);
        ASSERT_EQ(ticks.size(), i % 2 == 1 ? 1 : 2) << i;
        MVector const across = base->getSide(i % 2 == 1 ? 2 : 1)->asUnitVector();
        MVector const tick = ticks[0]->asUnitVector();
        EXPECT_NEAR(tick.x * across.y - tick.y * across.x, 0, 1e-9) << i;
    }
}
