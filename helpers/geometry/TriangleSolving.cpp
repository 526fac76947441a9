#include "helpers/geometry/TriangleSolving.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "helpers/geometry/TrigHelpers.h"
#include "helpers/problems/NumericUtils.h"

namespace {

double sinDegrees(double x)
{
    return std::sin(degreesToRadians(x));
}

double cosDegrees(double x)
{
    return std::cos(degreesToRadians(x));
}

// Rounded sides can put a ratio just past 1, where the inverse has no value.
double asinDegrees(double x)
{
    return radiansToDegrees(std::asin(std::clamp(x, -1.0, 1.0)));
}

double acosDegrees(double x)
{
    return radiansToDegrees(std::acos(std::clamp(x, -1.0, 1.0)));
}

struct Rounder
{
    int factor;
    double operator()(double x) const { return factor ? round(x, factor) : x; }
};

double spread(std::initializer_list<double> values)
{
    auto const [low, high] = std::minmax_element(values.begin(), values.end());
    return *high - *low;
}

} // namespace

bool solveTriangleASS(double A, double b, double a, double& C, double& B, double& c, int factor)
{
    Rounder const rounded{factor};
    if (A >= 90 && b >= a)
        return false;
    double const h = sinDegrees(A) * b;
    // Below a right angle a side a shorter than the height reaches no
    // triangle, and one between the height and b reaches two.
    if (A < 90 && (h > a || (b > a && a > h)))
        return false;
    B = rounded(asinDegrees(h / a));
    C = 180 - A - B;
    c = rounded(sinDegrees(C) * a / sinDegrees(A));
    return true;
}

void solveTriangleASA(double A, double c, double B, double& a, double& C, double& b, int factor)
{
    Rounder const rounded{factor};
    C = rounded(180 - A - B);
    a = rounded(sinDegrees(A) * c / sinDegrees(C));
    b = rounded(sinDegrees(B) * c / sinDegrees(C));
}

void solveTriangleAAS(double A, double B, double a, double& c, double& b, double& C, int factor)
{
    Rounder const rounded{factor};
    C = 180 - A - B;
    b = rounded(sinDegrees(B) * a / sinDegrees(A));
    c = rounded(sinDegrees(C) * a / sinDegrees(A));
}

double solveTriangleSAS(double a, double C, double b, double& A, double& c, double& B, int factor)
{
    Rounder const rounded{factor};
    c = rounded(std::sqrt(a * a + b * b - 2 * a * b * cosDegrees(C)));
    // The law of sines gives the acute angle; the sides tell an obtuse one.
    double const A1 = rounded(acosDegrees((c * c + b * b - a * a) / (2 * c * b)));
    double B2 = asinDegrees(b * sinDegrees(C) / c);
    if (c * c + a * a < b * b)
        B2 = 180 - B2;
    B2 = rounded(B2);
    double A3 = asinDegrees(a * sinDegrees(C) / c);
    if (c * c + b * b < a * a)
        A3 = 180 - A3;
    A3 = rounded(A3);
    double const t = 180 - C;
    double const B1 = t - A1;
    double A2 = t - B2;
    double B3 = t - A3;

    if (isFinite(B2) && !areEqual(B2, 0, 4)) {
        A = A2;
        B = B2;
    } else {
        A = A1;
        B = B1;
    }
    if (!isFinite(B2))
        B2 = A2 = 0;
    if (!isFinite(A3))
        A3 = B3 = 0;
    return std::max(spread({A1, A2, A3}), spread({B1, B2, B3}));
}

double solveTriangleSSS(double a, double b, double c, double& B, double& C, double& A, int factor)
{
    Rounder const rounded{factor};
    double const A1 = rounded(acosDegrees((b * b + c * c - a * a) / (2 * b * c)));
    double const C1 = rounded(acosDegrees((b * b + a * a - c * c) / (2 * b * a)));
    double const B1 = 180 - C1 - A1;

    bool const obtuseA = b * b + c * c < a * a;
    bool const obtuseB = c * c + a * a < b * b;
    bool const obtuseC = b * b + a * a < c * c;
    auto bySines = [&](double ratio, bool obtuse) {
        double const angle = asinDegrees(ratio);
        return rounded(obtuse ? 180 - angle : angle);
    };
    double const A2 = bySines(sinDegrees(B1) * a / b, obtuseA);
    double const C2 = bySines(sinDegrees(B1) * c / b, obtuseC);
    double const A3 = bySines(sinDegrees(C1) * a / c, obtuseA);
    double const B2 = bySines(sinDegrees(C1) * b / c, obtuseB);
    double const B3 = bySines(b * sinDegrees(A1) / a, obtuseB);
    double const C4 = bySines(sinDegrees(A1) * c / a, obtuseC);

    double const C3 = 180 - B1 - A2;
    double const B4 = 180 - C1 - A3;
    double const C5 = 180 - B3 - A1;
    double const A4 = 180 - B1 - C2;
    double const A5 = 180 - B2 - C1;
    double const B5 = 180 - C4 - A1;

    B = B1;
    C = C1;
    A = A1;
    return std::max({spread({A1, A2, A3, A4, A5}), spread({B1, B2, B3, B4, B5}),
                     spread({C1, C2, C3, C4, C5})});
}
