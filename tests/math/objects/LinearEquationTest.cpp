// Lines with integer coefficients: the standard form, the constructors
// (checked by substituting their points), the written forms, angles and the
// archive record.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "foundation/CArchive.h"
#include "foundation/MException.h"
#include "math/objects/MEquation.h"
#include "math/expression/MExpression.h"
#include "math/objects/MLinearEquation.h"
#include "math/objects/MOrderedPair.h"
#include "common/MathTestUtil.h"

namespace {

struct Coefs
{
    long a, b, c;
    bool operator==(Coefs const&) const = default;
};

std::ostream& operator<<(std::ostream& os, Coefs const& k)
{
    return os << "(" << k.a << ", " << k.b << ", " << k.c << ")";
}

Coefs coefs(MLinearEquation const& l)
{
    int a, b, c;
    l.getConstants(a, b, c);
    return {a, b, c};
}

MOrderedPair pt(int x, int y)
{
    return MOrderedPair(MExpression(x), MExpression(y));
}

std::string text(MEquation const& e)
{
    return e.print().data();
}

// left - right of the relation at (x, y).
double residual(MBinaryRelation const& r, double x, double y)
{
    MExpression d = r.m_Left - r.m_Right;
    d.substitute('x', MExpression(x), 0);
    d.substitute('y', MExpression(y), 0);
    double v = 1e300;
    EXPECT_TRUE(d.asDecimal(v, 0, 0)) << d.print().data();
    return v;
}

bool onLine(MLinearEquation const& l, long x, long y)
{
    Coefs const k = coefs(l);
    return k.a * x + k.b * y == k.c;
}

QByteArray store(MLinearEquation& l)
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::store);
    l.Serialize(ar);
    return bytes;
}

} // namespace

TEST(LinearEquation, StandardFormDividesOutTheCommonFactorAndMakesAPositive)
{
    struct Case
    {
        Coefs in, out;
    } const cases[] = {
        {{-4, 6, 8}, {2, -3, -4}},  {{4, -6, -8}, {2, -3, -4}}, {{-3, 6, 9}, {1, -2, -3}},
        {{-3, 0, 0}, {1, 0, 0}},    {{0, 4, 0}, {0, 1, 0}},     {{0, -2, 4}, {0, -1, 2}},
        {{0, 0, 7}, {0, 0, 1}},     {{0, 0, 0}, {0, 0, 0}},     {{6, 10, 15}, {6, 10, 15}},
        {{-5, 0, -10}, {1, 0, 2}},
    };
    for (Case const& k : cases) {
        EXPECT_EQ(coefs(MLinearEquation(k.in.a, k.in.b, k.in.c, 1)), k.out) << k.in;
        EXPECT_EQ(coefs(MLinearEquation(k.in.a, k.in.b, k.in.c, 0)), k.in) << k.in;
    }
}

TEST(LinearEquation, EqualityTreatsAllDegenerateLinesAsOne)
{
    EXPECT_EQ(MLinearEquation(0, 0, 3, 0), MLinearEquation(0, 0, -8, 0));
    EXPECT_EQ(MLinearEquation(-4, 6, 8, 1), MLinearEquation(2, -3, -4, 0));
    EXPECT_NE(MLinearEquation(1, 2, 3, 0), MLinearEquation(1, 2, 4, 0));
    EXPECT_NE(MLinearEquation(0, 1, 3, 0), MLinearEquation(0, -1, -3, 0));  // not standardised
    MLinearEquation x(1, 2, 3, 0), y(4, 5, 6, 0);
    swap(x, y);
    EXPECT_EQ(coefs(x), (Coefs{4, 5, 6}));
    EXPECT_EQ(coefs(y), (Coefs{1, 2, 3}));
}

TEST(LinearEquation, LinesThroughPointsHoldThosePoints)
{
    struct Case
    {
        int x1, y1, x2, y2;
    } const cases[] = {
        {1, 2, 1, 5}, {0, 1, 2, 5}, {-3, 4, 5, 4}, {2, -3, -4, 6}, {7, 7, -7, -7}, {-1, 0, 3, -5},
    };
    for (Case const& k : cases) {
        MLinearEquation const l(pt(k.x1, k.y1), pt(k.x2, k.y2));
        EXPECT_TRUE(onLine(l, k.x1, k.y1) && onLine(l, k.x2, k.y2)) << coefs(l);
        Coefs const c = coefs(l);
        EXPECT_GE(c.a, 0);
        EXPECT_FALSE(c.a == 0 && c.b == 0);
    }
    EXPECT_EQ(coefs(MLinearEquation(pt(1, 2), pt(1, 5))), (Coefs{1, 0, 1}));

    // Slope and point: (2, -3) with slope 1, and a vertical line through (4, 1).
    EXPECT_EQ(coefs(MLinearEquation(pt(2, -3), MExpression(1))), (Coefs{1, -1, 5}));
    EXPECT_EQ(coefs(MLinearEquation(pt(4, 1), MExpression(1) / MExpression(0))),
              (Coefs{1, 0, 4}));
    MLinearEquation const thirds(pt(1, 1), MExpression("-2/3"));
    EXPECT_TRUE(onLine(thirds, 1, 1) && onLine(thirds, 4, -1)) << coefs(thirds);
}

TEST(LinearEquation, ExpressionConstructorsScaleFractionsToIntegers)
{
    // y = (2/3)x + 1/2 becomes -4x + 6y = 3, standardised.
    EXPECT_EQ(coefs(MLinearEquation(MExpression("2/3"), MExpression("1/2"))), (Coefs{4, -6, -3}));
    EXPECT_EQ(coefs(MLinearEquation(MExpression(1) / MExpression(0), MExpression(5))),
              (Coefs{1, 0, 0}));
    EXPECT_EQ(coefs(MLinearEquation(MExpression("3x - 2y + 4"))), (Coefs{3, -2, -4}));
    EXPECT_EQ(coefs(MLinearEquation(MExpression("x/2 + y/3 - 1"))), (Coefs{3, 2, 6}));
    EXPECT_EQ(coefs(MLinearEquation(MExpression(MNumber(7L, 2L, 1, 0)), MExpression(1),
                                    MExpression(1))),
              (Coefs{7, 2, 2}));

    // Not lines: degenerate.
    for (char const* e : {"x^2 + y", "x*y + x", "3", "sin(x) + y"})
        EXPECT_EQ(coefs(MLinearEquation(MExpression(e))), (Coefs{0, 0, 0})) << e;
    // Coefficients with a variable, a root or a decimal that is no fraction
    // leave the line as it was.
    for (char const* e : {"z", "sqrt(2)", "0.25"}) {
        MLinearEquation l(1, 2, 3, 0);
        l.standardize(MExpression(e), MExpression(1), MExpression(1));
        EXPECT_EQ(coefs(l), (Coefs{1, 2, 3})) << e;
    }
}

TEST(LinearEquation, WrittenForms)
{
    MLinearEquation const l(2, -3, 6, 1);
    EXPECT_EQ(text(l.getStandardForm()), "2x - 3y = 6");
    EXPECT_EQ(text(l.getSlopeInterceptForm()), "y = ((2 / 3) * x) - 2");
    MLinearEquation const vertical(pt(1, 2), pt(1, 5));
    EXPECT_EQ(text(vertical.getSlopeInterceptForm()), "x = 1");
    EXPECT_EQ(text(vertical.getPointSlopeForm(pt(1, 2))), "0 = x - 1");
    EXPECT_EQ(text(MLinearEquation(2, 0, 3, 1).getSlopeInterceptForm()), "x = 3 / 2");
    EXPECT_EQ(text(MLinearEquation(0, 1, 4, 1).getPointSlopeForm(pt(7, 4))), "y - 4 = 0");
    EXPECT_EQ(text(MLinearEquation(0, 1, 4, 1).getSlopeInterceptForm()), "y = 4");
    EXPECT_EQ(text(MLinearEquation(1, -1, 5, 1).getPointSlopeForm(pt(2, -3))), "y + 3 = x - 2");
    EXPECT_EQ(text(MLinearEquation(1, -2, 0, 1).getSlopeInterceptForm()), "y = (1 / 2) * x");
    MExpression t("t");
    EXPECT_EQ(text(MLinearEquation(2, -1, 0, 1).getSlopeInterceptForm(&t)), "y = 2 * t");

    // Every form of a few lines holds exactly at the line's points.
    for (Coefs const& k : {Coefs{2, -3, 6}, Coefs{5, 7, -1}, Coefs{1, 4, 0}, Coefs{3, 0, 2},
                           Coefs{0, 5, -3}}) {
        MLinearEquation const line(k.a, k.b, k.c, 1);
        // Two points of the line: solve for y (or x when vertical).
        double const xs[2] = {-2.0, 3.0};
        for (double x : xs) {
            double px = x, py = 0;
            if (k.b != 0) {
                py = (k.c - k.a * x) / double(k.b);
            } else {
                px = double(k.c) / k.a;
                py = x;
            }
            MOrderedPair const p{MExpression(px), MExpression(py)};
            for (MEquation const& form :
                 {line.getStandardForm(), line.getSlopeInterceptForm(), line.getPointSlopeForm(p)})
                EXPECT_NEAR(residual(form, px, py), 0, 1e-9) << k << " " << text(form);
            EXPECT_GT(std::abs(residual(line.getStandardForm(), px + 1, py + 1)), 1e-9);
        }
    }
}

TEST(LinearEquation, AnglesAndAngleBetween)
{
    EXPECT_EQ(MLinearEquation(1, 0, 3, 1).getAngle(), 90);
    EXPECT_EQ(MLinearEquation(0, 1, 3, 1).getAngle(), 0);
    EXPECT_EQ(MLinearEquation(1, -1, 0, 1).getAngle(), 45);   // y = x
    EXPECT_EQ(MLinearEquation(1, 1, 0, 1).getAngle(), -45);   // y = -x
    EXPECT_EQ(MLinearEquation(2, -1, 0, 1).getAngle(), 63);   // atan 2 = 63.43
    EXPECT_EQ(MLinearEquation(2, 1, 0, 1).getAngle(), -63);
    EXPECT_EQ(angleBetween(MLinearEquation(1, -1, 0, 1), MLinearEquation(1, 1, 0, 1)), 90);
    // 63 and -63: 126 apart, so 54 between the lines.
    EXPECT_EQ(angleBetween(MLinearEquation(2, -1, 0, 1), MLinearEquation(2, 1, 0, 1)), 54);
    EXPECT_EQ(angleBetween(MLinearEquation(1, 0, 0, 1), MLinearEquation(0, 1, 0, 1)), 90);
    EXPECT_EQ(angleBetween(MLinearEquation(1, 0, 0, 1), MLinearEquation(1, 1, 0, 1)), 45);
    EXPECT_EQ(angleBetween(MLinearEquation(2, -1, 0, 1), MLinearEquation(2, -1, 5, 1)), 0);
}

TEST(LinearEquation, ArchiveRecord)
{
    MLinearEquation l(2, -3, -4, 0);
    EXPECT_EQ(store(l).toHex(' '), le32({1, 2, -3, -4}).toHex(' '));

    for (Coefs const& k : {Coefs{2, -3, -4}, Coefs{INT_MAX, INT_MIN, 0}, Coefs{0, 0, 0}}) {
        MLinearEquation line(k.a, k.b, k.c, 0);
        QByteArray bytes = store(line);
        MLinearEquation back(9, 9, 9, 0);
        CArchive ar(&bytes, CArchive::load);
        back.Serialize(ar);
        EXPECT_EQ(coefs(back), k);
    }

    // Through the class record: the object comes back as a line.
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        ar << static_cast<CObject const*>(&l);
    }
    CArchive ar(&bytes, CArchive::load);
    CObject* object = nullptr;
    ar >> object;
    auto* loaded = dynamic_cast<MLinearEquation*>(object);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(coefs(*loaded), (Coefs{2, -3, -4}));
    delete object;
}

TEST(LinearEquation, FutureRecordsRaiseTheVersionException)
{
    QByteArray future = le32({2, 1, 2, 3});
    MLinearEquation l(5, 6, 7, 0);
    {
        CArchive ar(&future, CArchive::load);
        EXPECT_THROW(l.Serialize(ar), MLoadingFutureVersionException);
    }
    EXPECT_EQ(coefs(l), (Coefs{5, 6, 7}));  // nothing half-read
}

TEST(LinearEquation, CoefficientsBeyond32BitsAreRefused)
{
    // A coefficient of 3,000,000,000 would read back as another, negative
    // number; the line is refused (degenerate) instead.
    for (Coefs const& k : {Coefs{3000000000L, 1, 1}, Coefs{1, -3000000000L, 1},
                           Coefs{1, 1, 1L << 40}, Coefs{LONG_MIN, 2, 0}}) {
        EXPECT_EQ(coefs(MLinearEquation(k.a, k.b, k.c, 0)), (Coefs{0, 0, 0})) << k;
        EXPECT_EQ(coefs(MLinearEquation(k.a, k.b, k.c, 1)), (Coefs{0, 0, 0})) << k;
    }
    // Negating -2^31 while standardising leaves the range too.
    EXPECT_EQ(coefs(MLinearEquation(INT_MIN, 1, 0, 1)), (Coefs{0, 0, 0}));
    EXPECT_EQ(coefs(MLinearEquation(INT_MIN, 0, 0, 1)), (Coefs{1, 0, 0}));
    // Every line that is kept survives a save exactly.
    MLinearEquation l(INT_MIN, INT_MAX, -1, 0);
    QByteArray bytes = store(l);
    EXPECT_EQ(bytes.toHex(' '), le32({1, INT_MIN, INT_MAX, -1}).toHex(' '));
    MLinearEquation back;
    CArchive ar(&bytes, CArchive::load);
    back.Serialize(ar);
    EXPECT_EQ(back, l);
}
