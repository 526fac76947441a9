#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "helpers/geometry/TriangleSolving.h"

namespace {

double sinDeg(double x)
{
    return std::sin(x * M_PI / 180);
}

struct Triangle
{
    double A, B, C, a, b, c;
};

// Random triangles with every angle at least 20 degrees and every side at
// least about 3.4, as the question types draw them.
std::vector<Triangle> sampleTriangles()
{
    std::mt19937 engine(20261217);
    std::uniform_real_distribution<double> angle(20, 140);
    std::uniform_real_distribution<double> scale(10, 40);
    std::vector<Triangle> out;
    while (out.size() < 60) {
        double const A = angle(engine);
        double const B = angle(engine);
        double const C = 180 - A - B;
        if (C < 20)
            continue;
        double const k = scale(engine);
        out.push_back({A, B, C, k * sinDeg(A), k * sinDeg(B), k * sinDeg(C)});
    }
    return out;
}

// Side lengths to within the relative error, angles within the degrees.
void expectTriangle(Triangle const& t, double A, double B, double C, double a, double b, double c,
                    double degrees, double relative, std::string const& label)
{
    EXPECT_NEAR(A, t.A, degrees) << label;
    EXPECT_NEAR(B, t.B, degrees) << label;
    EXPECT_NEAR(C, t.C, degrees) << label;
    EXPECT_NEAR(a, t.a, relative * t.a) << label;
    EXPECT_NEAR(b, t.b, relative * t.b) << label;
    EXPECT_NEAR(c, t.c, relative * t.c) << label;
    // The stored parts satisfy the laws of sines and cosines.
    EXPECT_NEAR(a / sinDeg(A), b / sinDeg(B), 3 * relative * a / sinDeg(A)) << label;
    EXPECT_NEAR(c * c, a * a + b * b - 2 * a * b * std::cos(C * M_PI / 180), 6 * relative * c * c)
        << label;
}

} // namespace

// Unrounded, every solver gives back the triangle the given parts came from;
// with one decimal place, the same triangle to within the rounding.
TEST(TriangleSolving, EverySolverFindsTheTriangle)
{
    for (int factor : {0, 10}) {
        double const degrees = factor ? 0.2 : 1e-9;
        double const relative = factor ? 0.02 : 1e-9;
        for (Triangle const& t : sampleTriangles()) {
            std::string const label = "factor " + std::to_string(factor) + " A " + std::to_string(t.A)
                                      + " B " + std::to_string(t.B);
            double a = 0, b = 0, c = 0, A = 0, B = 0, C = 0;
            solveTriangleASA(t.A, t.c, t.B, a, C, b, factor);
            expectTriangle(t, t.A, t.B, C, a, b, t.c, degrees, relative, "ASA " + label);
            solveTriangleAAS(t.A, t.B, t.a, c, b, C, factor);
            expectTriangle(t, t.A, t.B, C, t.a, b, c, degrees, relative, "AAS " + label);
            // Rounded, a near-right angle by sines can be far off; the
            // disagreement says so, and the questions refuse above 0.2.
            double spread = solveTriangleSAS(t.a, t.C, t.b, A, c, B, factor);
            EXPECT_TRUE(std::isfinite(spread));
            if (!factor)
                EXPECT_NEAR(spread, 0, 1e-9) << label;
            if (spread <= 0.2)
                expectTriangle(t, A, B, t.C, t.a, t.b, c, degrees, relative, "SAS " + label);
            spread = solveTriangleSSS(t.a, t.b, t.c, B, C, A, factor);
            EXPECT_TRUE(std::isfinite(spread));
            if (!factor)
                EXPECT_NEAR(spread, 0, 1e-9) << label;
            if (spread <= 0.2)
                expectTriangle(t, A, B, C, t.a, t.b, t.c, degrees, relative, "SSS " + label);

            // Two sides and a non-included angle: the ambiguous case is refused.
            double const h = sinDeg(t.A) * t.b;
            bool const twoTriangles = t.A < 90 && t.b > t.a && t.a > h;
            C = B = c = -1;
            bool const solved = solveTriangleASS(t.A, t.b, t.a, C, B, c, factor);
            EXPECT_EQ(solved, !twoTriangles) << label;
            if (solved)
                expectTriangle(t, t.A, B, C, t.a, t.b, c, degrees, relative, "ASS " + label);
            else
                EXPECT_TRUE(C == -1 && B == -1 && c == -1) << label;
        }
    }
}

TEST(TriangleSolving, TwoSidesAndAnOppositeAngle)
{
    struct Case
    {
        double A, b, a;
        bool solved;
    } const cases[] = {
        // sin 30 x 10 is 4.999999999999999, just below 5: two triangles.
        {30, 10, 5, false},
        {30, 10, 4, false},
        {30, 10, 6, false},
        {30, 6, 10, true},
        {120, 10, 8, false},
        {120, 10, 10, false},
        {120, 8, 10, true},
        {90, 3, 5, true},
    };
    for (Case const& c : cases) {
        double C = -1, B = -1, side = -1;
        EXPECT_EQ(solveTriangleASS(c.A, c.b, c.a, C, B, side, 10), c.solved) << c.A << " " << c.b << " " << c.a;
        if (!c.solved)
            EXPECT_TRUE(C == -1 && B == -1 && side == -1);
    }
    double C = 0, B = 0, c = 0;
    ASSERT_TRUE(solveTriangleASS(30, 6, 10, C, B, c, 10));
    EXPECT_DOUBLE_EQ(B, 17.5);
    EXPECT_DOUBLE_EQ(C, 132.5);
    EXPECT_DOUBLE_EQ(c, 14.7);
}

TEST(TriangleSolving, RoundingAsTheStudentRounds)
{
    double a = 0, b = 0, c = 0, A = 0, B = 0, C = 0;
    solveTriangleASA(40, 10, 60, a, C, b, 10);
    EXPECT_DOUBLE_EQ(C, 80);
    EXPECT_DOUBLE_EQ(a, 6.5);
    EXPECT_DOUBLE_EQ(b, 8.8);

    // The third angle of AAS is never rounded.
    solveTriangleAAS(40.25, 60, 10, c, b, C, 10);
    EXPECT_DOUBLE_EQ(C, 79.75);
    EXPECT_DOUBLE_EQ(b, 13.4);

    EXPECT_NEAR(solveTriangleSAS(5, 90, 12, A, c, B, 10), 0, 1e-12);
    EXPECT_DOUBLE_EQ(c, 13);
    EXPECT_DOUBLE_EQ(B, 67.4);
    EXPECT_NEAR(A, 22.6, 1e-12);
}

// Near a right angle the rounded sides put the inverse sine's argument past
// 1; it counts as 1, so the angles and the disagreement stay finite.
TEST(TriangleSolving, RoundedRatiosPastOne)
{
    double A = 0, B = 0, C = 0, c = 0;
    double spread = solveTriangleSSS(3, 4, 5, B, C, A, 10);
    EXPECT_DOUBLE_EQ(B, 53.1);
    EXPECT_DOUBLE_EQ(C, 90);
    EXPECT_DOUBLE_EQ(A, 36.9);
    // C from A by the law of sines is 90, from B 88.4.
    EXPECT_NEAR(spread, 1.6, 1e-9);

    // c rounds to 5.2, and 6 sin 61 / 5.2 is above 1: B by sines is 90.
    spread = solveTriangleSAS(3, 61, 6, A, c, B, 10);
    EXPECT_DOUBLE_EQ(c, 5.2);
    EXPECT_DOUBLE_EQ(B, 90);
    EXPECT_DOUBLE_EQ(A, 29);
    EXPECT_NEAR(spread, 1.3, 1e-9);

    // An obtuse angle by sines is 180 minus the inverse sine.
    spread = solveTriangleSSS(7, 4, 5, B, C, A, 10);
    EXPECT_NEAR(A, 101.5, 1e-12);
    EXPECT_NEAR(spread, 0.4, 1e-9);
}
