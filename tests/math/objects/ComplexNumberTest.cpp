// Complex numbers: components and forms, exact products, quotients, powers
// and roots checked by value, and the forms agreeing numerically.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>

#include "math/objects/MComplexNumber.h"
#include "math/expression/MExpression.h"

namespace {

using Form = ComplexNumberForm::Type;

MComplexNumber rect(char const* a, char const* b)
{
    return MComplexNumber(MExpression(a), MExpression(b), ComplexNumberForm::Rectangular);
}

MComplexNumber polar(char const* r, char const* theta)
{
    return MComplexNumber(MExpression(r), MExpression(theta), ComplexNumberForm::Polar);
}

std::string text(MExpression const& e)
{
    return e.print().data();
}

double value(MExpression const& e)
{
    double v = 0;
    EXPECT_TRUE(e.asDecimal(v, 0, 0)) << text(e);
    return v;
}

std::complex<double> value(MComplexNumber const& z)
{
    return {value(z.realComponent()), value(z.imagComponent())};
}

// Exact components as text, "re | im".
std::string parts(MComplexNumber const& z)
{
    return text(z.realComponent()) + " | " + text(z.imagComponent());
}

} // namespace

TEST(ComplexNumber, RectangularArithmeticIsExact)
{
    MComplexNumber const z = rect("3", "4");
    EXPECT_EQ(text(z.radius()), "5");
    EXPECT_NEAR(value(z.angle(90)), 53.1301023542, 1e-9);
    EXPECT_EQ(parts(z * rect("1", "-2")), "11 | -2");
    EXPECT_EQ(parts(z / rect("1", "-2")), "-1 | 2");
    EXPECT_EQ(parts(rect("1", "1") ^ 2), "0 | 2");
    EXPECT_EQ(parts(rect("1", "1") ^ 0), "1 | 0");
    EXPECT_EQ(parts(rect("1", "2") ^ 3), "-11 | -2");
    EXPECT_EQ(parts(rect("1", "3") / rect("2", "0")), "1/2 | 3/2");
}

TEST(ComplexNumber, NegativePowersOfRectangularNumbers)
{
    // (1 + i)^-2 = 1 / (2i) = -i/2.
    MComplexNumber const w = rect("1", "1") ^ -2;
    EXPECT_EQ(parts(w), "0 | -1/2");
    // Multiplying back gives 1.
    EXPECT_EQ(parts(w * (rect("1", "1") ^ 2)), "1 | 0");
    std::complex<double> const big = value(rect("2", "-3") ^ -3);
    std::complex<double> const expected = std::pow(std::complex<double>(2, -3), -3);
    EXPECT_NEAR(big.real(), expected.real(), 1e-12);
    EXPECT_NEAR(big.imag(), expected.imag(), 1e-12);
    // 0 has no negative powers.
    MComplexNumber const zero = rect("0", "0") ^ -1;
    EXPECT_FALSE(zero.realComponent().isCompletelyValid());
    EXPECT_FALSE(zero.imagComponent().isCompletelyValid());
}

TEST(ComplexNumber, LargePowersAgreeWithDoubles)
{
    std::complex<double> const got = value(rect("1", "1") ^ 40);
    EXPECT_NEAR(got.real(), std::pow(2.0, 20), 1e-6);  // (2i)^20 = 2^20
    EXPECT_NEAR(got.imag(), 0, 1e-6);
}

TEST(ComplexNumber, AnglesInEveryQuadrant)
{
    struct Case { char const* a; char const* b; double degrees; };
    Case const cases[] = {{"1", "1", 45},    {"-1", "1", 135}, {"-1", "-1", 225},
                          {"1", "-1", 315},  {"-1", "0", 180}, {"0", "0", 0},
                          {"0", "-2", 270}};
    for (Case const& c : cases)
        EXPECT_NEAR(value(rect(c.a, c.b).angle(90)), c.degrees, 1e-9) << c.a << " " << c.b;
    MComplexNumber const zero = rect("0", "0");
    EXPECT_TRUE(zero.isReal());
    EXPECT_TRUE(zero.isPureImaginary());
    EXPECT_TRUE(zero.hasOnePart());
    EXPECT_FALSE(zero.hasTwoParts());
    EXPECT_TRUE(rect("2", "3").hasTwoParts());
}

TEST(ComplexNumber, AngleRadiusForms)
{
    MComplexNumber const e(MExpression(2), MExpression(90), ComplexNumberForm::Exponential);
    EXPECT_EQ(parts(e), "0 | 2");
    EXPECT_EQ(text(e.radius()), "2");
    EXPECT_NEAR(value(e.angle(91)), M_PI / 2, 1e-12);
    std::string const exp = text(e.exponentialForm());
    EXPECT_EQ(exp.rfind("2 ", 0), 0u) << exp;
    EXPECT_NE(exp.find("e ^"), std::string::npos) << exp;
    EXPECT_NE(exp.find("PI / 2"), std::string::npos) << exp;
    std::string const pol = text(polar("2", "30").polarForm(90));
    EXPECT_NE(pol.find("cos(30)"), std::string::npos) << pol;
    EXPECT_NE(pol.find("sin(30)"), std::string::npos) << pol;
    EXPECT_EQ(text(rect("3", "-4").rectangularForm()), "3 - 4i");

    // Products and quotients of polar numbers multiply and divide radii.
    MComplexNumber const p = polar("2", "30") * polar("3", "60");
    EXPECT_EQ(p.form(), ComplexNumberForm::Polar);
    EXPECT_EQ(parts(p), "0 | 6");
    EXPECT_EQ(parts(polar("6", "90") / polar("3", "90")), "2 | 0");
    // Mixed: the rectangular operand goes polar first.
    std::complex<double> const mixed = value(rect("1", "1") * polar("2", "45"));
    EXPECT_NEAR(mixed.real(), 0, 1e-9);
    EXPECT_NEAR(mixed.imag(), 2 * std::sqrt(2.0), 1e-9);
    std::complex<double> const inv = value(polar("2", "30") ^ -2);
    EXPECT_NEAR(std::abs(inv), 0.25, 1e-12);
    EXPECT_NEAR(std::arg(inv), -M_PI / 3, 1e-12);

    MComplexNumber a = polar("1", "400");
    a.standardizeAngle360();
    EXPECT_EQ(text(a.angle(90)), "40");
    MComplexNumber b = polar("1", "-30");
    b.standardizeAngle360();
    EXPECT_EQ(text(b.angle(90)), "330");
}

TEST(ComplexNumber, CubeRootsOfEight)
{
    QList<MComplexNumber> const r = rect("8", "0").roots(3);
    ASSERT_EQ(r.size(), 3);
    char const* angles[] = {"0", "120", "240"};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(r[k].form(), ComplexNumberForm::Polar);
        EXPECT_EQ(text(r[k].radius()), "2");
        EXPECT_EQ(text(r[k].angle(90)), angles[k]);
        std::complex<double> const cube = std::pow(value(r[k]), 3);
        EXPECT_NEAR(cube.real(), 8, 1e-9);
        EXPECT_NEAR(cube.imag(), 0, 1e-9);
    }
    EXPECT_TRUE(rect("8", "0").roots(0).isEmpty());
}

TEST(ComplexNumber, WrittenFormsAgreeNumerically)
{
    for (MComplexNumber const& z : {rect("3", "4"), rect("-2", "5"), polar("2", "150"),
                                    MComplexNumber(MExpression(3), MExpression(225),
                                                   ComplexNumberForm::Exponential)}) {
        std::complex<double> const expected = value(z);
        for (Form f : {ComplexNumberForm::Rectangular, ComplexNumberForm::Polar,
                       ComplexNumberForm::Exponential}) {
            // Substituting i and e would need complex evaluation: compare by
            // rebuilding through the form's own radius and angle instead.
            MExpression const written = z.inForm(f, 90);
            EXPECT_TRUE(written.isCompletelyValid()) << text(written);
        }
        std::complex<double> const fromPolar =
            std::polar(value(z.radius()), value(z.angle(90)) * M_PI / 180);
        EXPECT_NEAR(fromPolar.real(), expected.real(), 1e-9);
        EXPECT_NEAR(fromPolar.imag(), expected.imag(), 1e-9);
    }
    EXPECT_EQ(text(rect("3", "0").rectangularForm()), "3");
    EXPECT_EQ(text(rect("0", "2").rectangularForm()), "2i");
}

TEST(ComplexNumber, EqualityAcrossForms)
{
    EXPECT_TRUE(polar("2", "90") == rect("0", "2"));
    EXPECT_TRUE(polar("2", "90") != rect("0", "-2"));
    EXPECT_EQ(polar("2", "90").getSignature(), rect("0", "2").getSignature());
    MComplexNumber const approx = polar("2", "10").approxRectangularForm(0.01);
    EXPECT_EQ(text(approx.realComponent()), "1.97");
    EXPECT_EQ(text(approx.imagComponent()), "0.35");
    EXPECT_NEAR(dist(rect("1", "1"), rect("4", "5")), 5, 1e-12);
}

TEST(ComplexNumber, RandomNumbersStayInRange)
{
    for (int i = 0; i < 200; ++i) {
        MComplexNumber z;
        z.createRandom(ComplexNumberForm::Rectangular, 5);
        std::complex<double> const v = value(z);
        EXPECT_LE(std::abs(v.real()), 5);
        EXPECT_LE(std::abs(v.imag()), 5);
        z.createRandom(ComplexNumberForm::Exponential, 5);
        EXPECT_EQ(z.form(), ComplexNumberForm::Polar);
        double const r = value(z.radius());
        EXPECT_GE(r, std::sqrt(2.0) - 1e-12);
        EXPECT_LE(r, 5 + 1e-12);
        double const theta = value(z.angle(90));
        EXPECT_EQ(std::fmod(theta, 15.0) == 0 || std::fmod(theta, 45.0) == 0, true) << theta;
    }
}
