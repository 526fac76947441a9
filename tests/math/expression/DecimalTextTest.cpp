// Decimals read and written: typed digits are read to the nearest double,
// every text of a decimal shows the same 12 significant digits, and digits
// that only blanks separate are refused rather than joined.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include <QFile>
#include <QTemporaryDir>

#include "common/TestPaths.h"
#include "foundation/MLogFile.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MTerm.h"
#include "math/simplify/MSimplificationModes.h"

namespace {

std::string plain(MExpression const& e)
{
    return e.print().data();
}

std::string editable(MExpression const& e)
{
    MExpression copy(e);
    return copy.getManualEditFormat(0, 0).data();
}

double readBack(std::string const& digits)
{
    double v = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), v);
    return v;
}

} // namespace

TEST(DecimalText, TypedDigitsReadToTheNearestDouble)
{
    for (char const* digits : {"116.8514453125", "0.1", "1.005", "123456789.987654321", "0.000123"}) {
        MTerm const t(digits);
        EXPECT_EQ(t.getCoef().asDecimal(), readBack(digits)) << digits;
    }
}

TEST(DecimalText, PlainAndEditableShowTheSameDigits)
{
    struct Case
    {
        char const* in;
        char const* text; // plain and editable alike
    };
    Case const cases[] = {
        {"0.1+0.2", "0.3"},
        {"1.005*1000", "1005"},
        {"0.1x + 0.2x", "0.3x"},
        {"116.8514453125", "116.851445313"},
        {"1/3+0.5", "0.833333333333"},
        {"log(10, 0.002)", "-2.69897000434"},
        {"(2/3)(0.6x - 0.9)", "0.4x - 0.6"},
    };
    for (Case const& c : cases) {
        MExpression e(c.in);
        e.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
        EXPECT_EQ(plain(e), c.text) << c.in;
        EXPECT_EQ(editable(e), c.text) << c.in;
        // The text reads back to a tree that writes the same text.
        MExpression const back(editable(e).c_str());
        EXPECT_EQ(editable(back), c.text) << c.in;
    }
}

TEST(DecimalText, SmallAndLargeDecimalsKeepTheirDigits)
{
    // The plain form may use an exponent; the editable form writes the same
    // digits out, as the parser reads no exponent.
    struct Case
    {
        double v;
        char const* plain;
        char const* positional;
    };
    Case const cases[] = {
        {1e-7, "1e-07", "0.0000001"},
        {-2.5e-9, "2.5e-09", "0.0000000025"},
        {2.5e20, "2.5e+20", "250000000000000000000"},
        {1234567890123.4, "1.23456789012e+12", "1234567890120"},
        {0.000123456789012345, "0.000123456789012", "0.000123456789012"},
        {0.30000000000000004, "0.3", "0.3"},
        {0.0, "0", "0"},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(std::string(decimalAbsText(c.v, false).data()), c.plain) << c.v;
        EXPECT_EQ(std::string(decimalAbsText(c.v, true).data()), c.positional) << c.v;
        double const a = readBack(c.plain);
        double const b = readBack(c.positional);
        EXPECT_EQ(a, b) << c.v;
        EXPECT_NEAR(a, std::fabs(c.v), std::fabs(c.v) * 5e-12) << c.v;
    }
}

TEST(DecimalText, PlainFormIsTheTwelveDigitPrintfForm)
{
    std::mt19937_64 rng(12);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-30, 30);
    for (int i = 0; i < 20000; ++i) {
        double const v = mantissa(rng) * std::pow(10.0, exponent(rng));
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.12g", v);
        std::string expected(buffer);
        std::replace(expected.begin(), expected.end(), ',', '.');
        ASSERT_EQ(std::string(decimalAbsText(v, false).data()), expected);
        // The positional form holds the same digits.
        ASSERT_EQ(readBack(decimalAbsText(v, true).data()), readBack(expected)) << expected;
    }
}

TEST(DecimalText, LogarithmOfAnExactPowerStaysExact)
{
    struct Case
    {
        char const* in;
        long value;
    };
    Case const cases[] = {
        {"log(10, 0.001)", -3}, {"log(0.5, 0.25)", 2}, {"log(2, 0.125)", -3}, {"log(10, 1000.0)", 3},
    };
    for (Case const& c : cases) {
        MExpression e(c.in);
        e.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
        ASSERT_EQ(e.getType(), MExpression::TypeTerm) << c.in << " -> " << plain(e);
        EXPECT_EQ(e.m_Term.getCoef().getType(), MNumber::TypeInteger) << c.in << " -> " << plain(e);
        EXPECT_EQ(editable(e), std::to_string(c.value)) << c.in;
    }
    // Not a power of the base: the decimal value; a base with e in it is no
    // number to compare powers of.
    MExpression notPower("log(2e, 0.5)");
    notPower.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    double v = 0;
    ASSERT_TRUE(notPower.asDecimal(v, 0, 0));
    EXPECT_NEAR(v, std::log(0.5) / std::log(2 * std::exp(1.0)), 1e-12);
}

TEST(DecimalText, MixedNumberEditTextReadsBackToTheSameNumber)
{
    for (MNumber const& n : {MNumber(7L, 2L, 1, 0), MNumber(-7L, 2L, 1, 0), MNumber(22L, 7L, 1, 0)}) {
        MExpression const e{MTerm(n)};
        std::string const text = editable(e);
        MExpression const back(text.c_str());
        double a = 0;
        double b = 0;
        ASSERT_TRUE(e.asDecimal(a, 0, 0));
        ASSERT_TRUE(back.asDecimal(b, 0, 0)) << text;
        EXPECT_DOUBLE_EQ(a, b) << text;
    }
}

TEST(DecimalText, DigitsSeparatedOnlyByBlanksAreRefused)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString const logPath = dir.filePath("log.txt");
    globalLog().setPath(CString(logPath.toUtf8().constData()));

    for (char const* text : {"3 1/2", "2x + 3 1/2", "1 000", "3 .5", "12 5x"}) {
        MExpression const e(text);
        EXPECT_EQ(e.getType(), MExpression::TypeInvalid) << text;
    }
    // Blanks anywhere else still go.
    for (char const* text : {"2 x", "3 + 1/2", "3x - 1", "2 (x + 1)", " 31/2 "}) {
        MExpression const e(text);
        EXPECT_NE(e.getType(), MExpression::TypeInvalid) << text;
    }

    globalLog().setPath(CString());
    QFile log(logPath);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    QByteArray const lines = log.readAll();
    EXPECT_TRUE(lines.contains("\"3 1/2\"")) << lines.constData();
    EXPECT_TRUE(lines.contains("separated only by blanks")) << lines.constData();
}

// Seeds for the expression, factoring and term fuzz targets: decimals,
// blanks between digits and quotients that must come out in lowest terms.
TEST(FuzzSeeds, WriteDecimalAndLowestTermsSeeds)
{
    auto write = [](char const* corpus, QString const& name, QByteArray const& bytes) {
        QFile f(dvTestOutputDir(corpus) + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    char const* const texts[] = {"3 1/2", "log(10, 0.001)", "116.8514453125+0.1x",
                                 "(2/3)(0.6x - 0.9)", "x^(2/3)*x^(1/4)", "(1+4/x)/(1-16/x^2)"};
    int i = 0;
    for (char const* text : texts) {
        QString const name = "decimal" + QString::number(i++);
        write("corpus-fuzz_expression", name, text);
        write("corpus-fuzz_factor", name, text);
    }
    // Term texts start with an even selector byte.
    write("corpus-fuzz_term", "decimal", QByteArray(1, 0) + "116.8514453125xy");
}
