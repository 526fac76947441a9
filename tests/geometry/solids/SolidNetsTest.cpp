// Every net of every solid, in every layout: read back from its outline
// alone, the faces cover exactly the solid's surface, faces of prisms and
// pyramids hang together by whole edges, and the outline holds no label,
// mark or arrow.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "geometry/elements/MLabel.h"
#include "geometry/elements/MSimplePolygon.h"
#include "geometry/shapes/MBezierFigure.h"
#include "geometry/shapes/MTriangle.h"
#include "geometry/solids/MCone.h"
#include "geometry/solids/MCylinder.h"
#include "geometry/solids/MPolygonPrismEx.h"
#include "geometry/solids/MPolygonPyramidEx.h"
#include "geometry/solids/MRectangularPrismEx.h"
#include "geometry/solids/MRectangularPyramidEx.h"
#include "geometry/solids/MTriangularPrismEx.h"
#include "geometry/solids/MTriangularPyramidEx.h"
#include "SolidTestSupport.h"

namespace {

MLabel label(char const* text)
{
    return MLabel(text, MPoint(0, 0), 68, CString());
}

double heron(double a, double b, double c)
{
    double const s = (a + b + c) / 2;
    return std::sqrt(s * (s - a) * (s - b) * (s - c));
}

double regularArea(int n, double side)
{
    return n * side * side / (4 * std::tan(M_PI / n));
}

struct NetCase {
    std::string name;
    std::function<MShape*(MShape**)> draw; // labelled net; outline out
    double surface;
    bool edgeJoined; // prisms and pyramids
};

std::vector<NetCase> allNets()
{
    MLabel const a = label("a");
    std::vector<NetCase> cases;
    for (int layout : {0, 1}) {
        cases.push_back({"box " + std::to_string(layout),
                         [=](MShape** o) {
                             return MRectangularPrismEx(30, 20, 10, true, "B")
                                 .drawNet(a, a, a, layout, o);
                         },
                         2 * (30 * 20 + 30 * 10 + 20 * 10), true});
        cases.push_back({"cylinder " + std::to_string(layout),
                         [=](MShape** o) {
                             return MCylinder(30, 10, 60, "C").drawNet(a, a, a, layout, o);
                         },
                         2 * M_PI * 10 * 30 + 2 * M_PI * 100, false});
        double const slant = std::sqrt(1600.0 * 1600 + 400 * 400);
        cases.push_back({"cone " + std::to_string(layout),
                         [=](MShape** o) {
                             return MCone(1600, 400, 65, "K").drawNet(a, a, a, layout, o);
                         },
                         M_PI * 400 * slant + M_PI * 400 * 400, false});
        for (bool inside : {false, true}) {
            double const sW = std::sqrt(80.0 * 80 + 30 * 30), sL = std::sqrt(80.0 * 80 + 50 * 50);
            cases.push_back({"rectangular pyramid " + std::to_string(layout),
                             [=](MShape** o) {
                                 return MRectangularPyramidEx(100, 60, 80, true, "R")
                                     .drawNet(a, a, a, a, layout, o, inside);
                             },
                             100 * 60 + 100 * sW + 60 * sL, true});
        }
        for (int n : {3, 4, 7}) {
            double const r = 50 / std::tan(M_PI / n);
            double const slant = std::sqrt(120.0 * 120 + r * r);
            cases.push_back({"polygon pyramid " + std::to_string(n) + " " + std::to_string(layout),
                             [=](MShape** o) {
                                 return MPolygonPyramidEx(n, 100, 120, "P")
                                     .drawNet(a, a, a, layout, o);
                             },
                             regularArea(n, 100) + n * 50 * slant, true});
        }
    }
    for (int layout : {0, 1, 2}) {
        cases.push_back({"triangular prism " + std::to_string(layout),
                         [=](MShape** o) {
                             return MTriangularPrismEx(30, 40, 50, 100, true, "T")
                                 .drawNet(a, a, a, a, a, layout, o);
                         },
                         120 * 100 + 2 * 600, true});
        for (int n : {3, 5, 8})
            cases.push_back({"polygon prism " + std::to_string(n) + " " + std::to_string(layout),
                             [=](MShape** o) {
                                 return MPolygonPrismEx(n, 10, 30, "Q").drawNet(a, a, a, layout, o);
                             },
                             n * 10 * 30 + 2 * regularArea(n, 10), true});
    }
    // The lateral faces from the distance of the centre to each side's line.
    for (auto sides : {std::array<double, 3>{100, 100, 100}, std::array<double, 3>{30, 40, 50},
                       std::array<double, 3>{70, 30, 50}}) {
        MTriangle const base = MTriangle(sides[2], sides[0], sides[1], 1, CString());
        MPoint const c = base.getCenter();
        double surface = heron(sides[0], sides[1], sides[2]);
        for (int k = 1; k <= 3; ++k) {
            MPoint const p = base.getPoint(k), q = base.getPoint(k % 3 + 1);
            double const d = std::abs((q.x - p.x) * (c.y - p.y) - (q.y - p.y) * (c.x - p.x))
                             / dist(p, q);
            surface += sides[k - 1] * std::sqrt(40.0 * 40 + d * d) / 2;
        }
        cases.push_back({"triangular pyramid " + std::to_string(int(sides[2])),
                         [=](MShape** o) {
                             MTriangularPyramidEx t(sides[0], sides[1], sides[2], 40, true, "T");
                             return t.drawNet(a, a, a, a, a, a, a, 0, o);
                         },
                         surface, true});
    }
    return cases;
}

} // namespace

TEST(SolidNets, FacesCoverTheSurfaceAndHangTogether)
{
    SeededRandom seeded(31);
    for (NetCase const& c : allNets()) {
        for (int draw = 0; draw < 3; ++draw) {
            MShape* outline = nullptr;
            std::unique_ptr<MShape> net(c.draw(&outline));
            std::unique_ptr<MShape> faces(outline);
            ASSERT_TRUE(net && faces) << c.name;
            NetFaces const found = netFaces(*faces);
            EXPECT_NEAR(found.area(), c.surface, 1e-6 * c.surface) << c.name;
            if (c.edgeJoined)
                EXPECT_TRUE(found.attachedByWholeEdges()) << c.name;
            EXPECT_EQ(faces->findElementsByType<MLabel>().size(), 0) << c.name;
            EXPECT_EQ(faces->findElementsByType<MBezierFigure>().size(), 0) << c.name;
            EXPECT_EQ(faces->findElementsByType<MSimplePolygon>().size(), 0) << c.name;
            for (MSimpleLineSegment* s : faces->findElementsByType<MSimpleLineSegment>())
                EXPECT_FALSE(hasMarkingStyle(s)) << c.name;
            EXPECT_GT(net->findElementsByType<MLabel>().size(), 0) << c.name;
        }
    }
}
