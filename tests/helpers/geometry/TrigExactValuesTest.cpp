#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/ExternalTools.h"
#include "foundation/CString.h"
#include "helpers/geometry/TrigExactValues.h"
#include "helpers/geometry/TrigHelpers.h"
#include "math/expression/MExpression.h"

namespace {

double ratio(int code, double degrees)
{
    double const r = degrees * M_PI / 180;
    switch (code) {
    case 0: return std::sin(r);
    case 1: return std::cos(r);
    case 2: return std::tan(r);
    case 3: return 1 / std::sin(r);
    case 4: return 1 / std::cos(r);
    default: return 1 / std::tan(r);
    }
}

// Principal values; arccotangent between 0 and 180 degrees.
double inverseRadians(int code, double x)
{
    switch (code) {
    case 0: return std::asin(x);
    case 1: return std::acos(x);
    case 2: return std::atan(x);
    case 3: return std::asin(1 / x);
    case 4: return std::acos(1 / x);
    default: return std::atan(1 / x) + (x < 0 ? M_PI : 0);
    }
}

double decimal(MExpression const& e)
{
    double v = std::nan("");
    e.asDecimal(v, 0, 0);
    return v;
}

std::string text(MExpression const& e)
{
    return e.print().data();
}

// The special angles: multiples of 15 degrees and odd multiples of 22.5.
std::vector<double> specialAngles()
{
    std::vector<double> angles;
    for (int k = 0; k < 24; ++k)
        angles.push_back(15.0 * k);
    for (int k = 0; k < 8; ++k)
        angles.push_back(22.5 + 45.0 * k);
    return angles;
}

QString sympyScript()
{
    QDir dir(QCoreApplication::applicationDirPath());
    for (int up = 0; up < 5; ++up) {
        QString const path = dir.filePath(QStringLiteral("tests/helpers/geometry/trig_values_sympy.py"));
        if (QFileInfo::exists(path))
            return path;
        if (!dir.cdUp())
            break;
    }
    return QString();
}

} // namespace

// Every exact value found agrees with the decimal value of the function, and
// a pole gives the undefined value.
TEST(TrigExactValues, EveryTableValueIsRight)
{
    int found = 0;
    for (int code = 0; code < 6; ++code) {
        for (double angle = -360; angle <= 360; angle += 7.5) {
            MExpression value;
            if (!getExactTrigRatioValue(code, value, angle, 1))
                continue;
            ++found;
            double const expected = ratio(code, angle);
            if (value.getType() == MExpression::TypeInvalid) {
                EXPECT_TRUE(trigRatioIsUndefined(code, angle, 1)) << code << " " << angle;
                EXPECT_GT(std::abs(expected), 1e12) << code << " " << angle;
                continue;
            }
            EXPECT_FALSE(trigRatioIsUndefined(code, angle, 1)) << code << " " << angle;
            EXPECT_NEAR(decimal(value), expected, 1e-9) << code << " " << angle << " " << text(value);
        }
    }
    // The multiples of 15 degrees and the odd multiples of 22.5 degrees.
    EXPECT_EQ(found, 6 * (49 + 16));
}

// The tables and the well-known values once more, exactly, by SymPy.
TEST(TrigExactValues, AgreeWithSymPy)
{
    DV_REQUIRE_TOOL("python3");
    QString const script = sympyScript();
    if (script.isEmpty())
        GTEST_SKIP() << "trig_values_sympy.py not found above " << qPrintable(QCoreApplication::applicationDirPath());
    QByteArray input;
    int lines = 0;
    auto add = [&](int code, double degrees, MExpression const& value) {
        QByteArray const shown = value.getType() == MExpression::TypeInvalid
            ? QByteArray("undefined")
            : QByteArray(value.print().data());
        input += QByteArray::number(code) + ' ' + QByteArray::number(degrees) + ' ' + shown + '\n';
        ++lines;
    };
    for (int code = 0; code < 6; ++code) {
        for (double angle : specialAngles()) {
            MExpression value;
            ASSERT_TRUE(getExactTrigRatioValue(code, value, angle, 1)) << code << " " << angle;
            add(code, angle, value);
        }
    }
    // Each well-known value with the angle its inverse gives.
    for (char const* candidate : {"-2", "-sqrt(3)", "-2*sqrt(3)/3", "-sqrt(2)", "-1", "-sqrt(3)/2",
                                  "-sqrt(2)/2", "-1/2", "-sqrt(3)/3", "0", "sqrt(3)/3", "1/2",
                                  "sqrt(2)/2", "sqrt(3)/2", "1", "sqrt(2)", "2*sqrt(3)/3",
                                  "sqrt(3)", "2"}) {
        for (int code = 0; code < 6; ++code) {
            double degrees = 0;
            if (getExactInverseTrigRatioValue(code, degrees, MExpression(candidate), nullptr))
                add(code, degrees, MExpression(candidate));
        }
    }
    ToolResult const r = runTool(QStringLiteral("python3"), {script}, input);
    if (r.exitCode == 3)
        GTEST_SKIP() << "SymPy is not installed";
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.trimmed(), "checked " + QByteArray::number(lines)) << r.out.toStdString();
}

TEST(TrigExactValues, Examples)
{
    struct Case
    {
        int code;
        double degrees;
        char const* value;
    } const cases[] = {
        {0, 210, "-1/2"},
        {1, 135, "-sqrt(2)/2"},
        {2, 300, "-sqrt(3)"},
        {4, 60, "2"},
        {5, 45, "1"},
        // From the 15-degree table, not the reference-angle rule.
        {0, 75, "(sqrt(6)+sqrt(2))/4"},
        {0, -15, "(sqrt(2)-sqrt(6))/4"},
        {1, 22.5, "sqrt(2+sqrt(2))/2"},
        {1, 1080 + 30, "sqrt(3)/2"},
    };
    for (Case const& c : cases) {
        MExpression value;
        ASSERT_TRUE(getExactTrigRatioValue(c.code, value, c.degrees, 1)) << c.degrees;
        MExpression expected(c.value);
        expected.simplifyExpression(600, nullptr, 0);
        EXPECT_EQ(text(value), text(expected)) << c.code << " " << c.degrees;
    }
    for (auto [code, degrees] : {std::pair{2, 90.0}, std::pair{3, 360.0}}) {
        MExpression value;
        EXPECT_TRUE(getExactTrigRatioValue(code, value, degrees, 1));
        EXPECT_EQ(value.getType(), MExpression::TypeInvalid);
    }
}

TEST(TrigExactValues, AnglesWithoutAnExactValue)
{
    MExpression out("7");
    EXPECT_FALSE(getExactTrigRatioValue(0, out, 40, 1));
    EXPECT_FALSE(getExactTrigRatioValue(1, out, 22.4, 1));
    EXPECT_FALSE(getExactTrigRatioValue(1, out, 20, 1));
    EXPECT_FALSE(getExactTrigRatioValue(9, out, 30, 1));
    EXPECT_FALSE(getExactTrigRatioValue(-1, out, 30, 1));
    EXPECT_FALSE(getExactTrigRatioValue(0, out, std::nan(""), 1));
    EXPECT_FALSE(evaluateExactHalfAngleValue(0, std::nan(""), out));
    EXPECT_FALSE(evaluateExactLesserKnownAngle(0, 30, out));
    EXPECT_EQ(text(out), "7");
    // pi/8 is exactly 22.5 degrees; 9pi/8 misses 202.5 by rounding.
    EXPECT_TRUE(getExactTrigRatioValue(1, out, M_PI / 8, 0));
    EXPECT_NEAR(decimal(out), std::cos(M_PI / 8), 1e-12);
    out = MExpression("7");
    EXPECT_FALSE(getExactTrigRatioValue(0, out, 9 * M_PI / 8, 0));
    EXPECT_EQ(text(out), "7");
    // Whole turns far beyond the 32-bit count still reduce.
    EXPECT_TRUE(getExactTrigRatioValue(0, out, 3e9 * 360 + 30, 1));
    EXPECT_EQ(text(out), "1 / 2");
}

TEST(TrigExactValues, RightTriangleRatios)
{
    MExpression const three(3L), four(4L), five(5L);
    EXPECT_EQ(text(getTrigRatioValue(4, three, four, five)), "5 / 4");
    EXPECT_EQ(text(getTrigRatioValue(5, three, four, five)), "4 / 3");
    EXPECT_EQ(text(getTrigRatioValue(0, three, four, five)), "3 / 5");
    EXPECT_FALSE(getTrigRatioValue(6, three, four, five).isValid());
    EXPECT_FALSE(getTrigRatioValue(-1, three, four, five).isValid());
}

// Each function of each inverse function agrees with the composition of the
// decimal functions, negative arguments included (arcsecant of -2 is 120
// degrees, so its sine is positive and its tangent negative).
TEST(TrigExactValues, FunctionsOfInverseFunctions)
{
    struct Inner
    {
        int code;
        std::vector<char const*> arguments;
    } const inners[] = {
        {0, {"3/5", "-3/5", "-1/2", "sqrt(2)/2"}},
        {1, {"3/5", "-3/5", "-1/2"}},
        {2, {"3/4", "-3/4", "2", "-1"}},
        {3, {"2", "-2", "5/3", "-5/3"}},
        {4, {"2", "-2", "5/3", "-5/3"}},
        {5, {"3/4", "-3/4", "2", "-1"}},
    };
    for (Inner const& inner : inners) {
        for (char const* argument : inner.arguments) {
            double const angle = inverseRadians(inner.code, decimal(MExpression(argument)));
            for (int code = 0; code < 6; ++code) {
                MExpression out;
                EXPECT_TRUE(getTrigRatioOfArcFunction(code, out, inner.code, MExpression(argument)));
                EXPECT_NEAR(decimal(out), ratio(code, angle * 180 / M_PI), 1e-12)
                    << getTrigRatioAbbreviation(code).data() << " of inverse "
                    << getTrigRatioAbbreviation(inner.code).data() << " of " << argument << " = "
                    << text(out);
            }
        }
    }
    MExpression out;
    getTrigRatioOfArcFunction(1, out, 0, MExpression("3/5"));
    EXPECT_EQ(text(out), "4 / 5");
    getTrigRatioOfArcFunction(2, out, 1, MExpression("-1/2"));
    EXPECT_NEAR(decimal(out), -std::sqrt(3.0), 1e-15);
    // A variable argument: sine of arccosine of x is the root of 1 - x^2.
    getTrigRatioOfArcFunction(0, out, 1, MExpression("x"));
    double v = 0;
    ASSERT_TRUE(out.asDecimal(v, 'x', 0.6));
    EXPECT_NEAR(v, 0.8, 1e-12);
    // Invalid codes give the invalid value or the ratio of empty sides.
    EXPECT_TRUE(getTrigRatioOfArcFunction(8, out, 0, MExpression("1/2")));
    EXPECT_FALSE(out.isValid());
}

TEST(TrigExactValues, InverseValues)
{
    struct Case
    {
        int code;
        char const* value;
        double degrees;
    } const cases[] = {
        {1, "-sqrt(2)/2", 135}, {4, "sqrt(2)", 45}, {0, "1/2", 30}, {2, "-1", -45},
        {5, "-sqrt(3)", 150},   {3, "2", 30},       {1, "0", 90},   {5, "-1", 135},
        {4, "-2", 120},         {3, "-2", -30},     {0, "-1", -90},
    };
    for (Case const& c : cases) {
        double degrees = 0;
        bool invalid = true;
        EXPECT_TRUE(getExactInverseTrigRatioValue(c.code, degrees, MExpression(c.value), &invalid))
            << c.value;
        EXPECT_FALSE(invalid);
        EXPECT_DOUBLE_EQ(degrees, c.degrees) << c.value;
    }
    double degrees = 5;
    bool invalid = true;
    EXPECT_FALSE(getExactInverseTrigRatioValue(0, degrees, MExpression("3/4"), &invalid));
    EXPECT_FALSE(invalid);
    EXPECT_FALSE(getExactInverseTrigRatioValue(3, degrees, MExpression("1/2"), &invalid));
    EXPECT_FALSE(invalid);
    EXPECT_EQ(degrees, 5);
    EXPECT_FALSE(getExactInverseTrigRatioValue(7, degrees, MExpression("1"), &invalid));
    EXPECT_TRUE(invalid);
    EXPECT_FALSE(getExactInverseTrigRatioValue(-1, degrees, MExpression("1"), nullptr));
    EXPECT_EQ(degrees, 5);
}

TEST(TrigExactValues, RadianMeasure)
{
    EXPECT_NEAR(decimal(degreesToRadiansExp(60.0)), M_PI / 3, 1e-12);
    EXPECT_EQ(text(degreesToRadiansExp(29.999999999999996)), text(degreesToRadiansExp(30.0)));
    EXPECT_NEAR(decimal(degreesToRadiansExp(22.5)), M_PI / 8, 1e-12);
    EXPECT_NEAR(decimal(degreesToRadiansExp(-135.0)), -3 * M_PI / 4, 1e-12);
    EXPECT_EQ(text(degreesToRadiansExp(MExpression(30L))), text(degreesToRadiansExp(30.0)));
    double v = 0;
    ASSERT_TRUE(degreesToRadiansExp(MExpression("x")).asDecimal(v, 'x', 90));
    EXPECT_NEAR(v, M_PI / 2, 1e-12);
}
