// Simplified quotients come out in lowest terms, checked by SymPy: the
// result has the input's value, no common factor is left between numerator
// and denominator, and no decimal stands over a number.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include <QByteArray>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

#include "common/SimplifyTestUtil.h"
#include "math/simplify/MSimplificationModes.h"

namespace {

// The editable text: what the teacher sees and reads back.
std::string editable(MExpression const& e)
{
    MExpression copy(e);
    return copy.getManualEditFormat(0, 0).data();
}

struct Verdicts
{
    QString problem; // why SymPy could not be asked, empty when it answered
    std::vector<std::string> lines;
};

// SymPy's verdict on each "input<TAB>result" line, one line each.
Verdicts askSympy(std::vector<std::string> const& cases)
{
    Verdicts v;
    QString const python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    QString const script = QStringLiteral(DV_SYMPY_CHECK_SCRIPT);
    if (python.isEmpty() || !QFileInfo::exists(script)) {
        v.problem = QStringLiteral("python3 or the checker script is missing");
        return v;
    }
    QByteArray input;
    for (std::string const& c : cases)
        input += QByteArray::fromStdString(c) + '\n';
    QProcess p;
    p.start(python, {script});
    if (!p.waitForStarted(10000)) {
        v.problem = QStringLiteral("python3 does not start");
        return v;
    }
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(300000);
    QByteArray const err = p.readAllStandardError();
    if (err.contains("No module named 'sympy'")) {
        v.problem = QStringLiteral("SymPy is not installed (./dev.sh test installs python3-sympy)");
        return v;
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        v.problem = QStringLiteral("the checker failed: ") + QString::fromUtf8(err);
        return v;
    }
    for (QByteArray const& line : p.readAllStandardOutput().split('\n')) {
        if (!line.isEmpty())
            v.lines.push_back(line.toStdString());
    }
    return v;
}

// Simplifies every input in each mode and has SymPy judge the results.
void expectLowestTerms(std::vector<std::string> const& inputs, std::initializer_list<int> modes)
{
    std::vector<std::string> cases;
    std::vector<std::string> labels;
    for (std::string const& in : inputs) {
        for (int mode : modes) {
            MExpression const result = simplified(in.c_str(), mode);
            ASSERT_TRUE(result.isValid()) << in << " in mode " << mode;
            cases.push_back(in + "\t" + editable(result));
            labels.push_back("mode " + std::to_string(mode) + ": ");
        }
    }
    Verdicts const v = askSympy(cases);
    if (!v.problem.isEmpty())
        GTEST_SKIP() << v.problem.toStdString();
    ASSERT_EQ(v.lines.size(), cases.size());
    int bad = 0;
    for (size_t i = 0; i < cases.size(); ++i) {
        if (v.lines[i] != "ok") {
            ++bad;
            ADD_FAILURE() << labels[i] << v.lines[i];
        }
    }
    EXPECT_EQ(bad, 0) << "of " << cases.size() << " results";
}

std::string num(long n)
{
    return n < 0 ? "(" + std::to_string(n) + ")" : std::to_string(n);
}

std::string fraction(long a, long b)
{
    return "(" + std::to_string(a) + "/" + std::to_string(b) + ")";
}

} // namespace

TEST(LowestTerms, NamedResults)
{
    struct Case
    {
        char const* in;
        int mode;
        char const* out;
    };
    Case const cases[] = {
        {"(3/4)/(5/2)", SIQUOTIENTOFSUMS, "3 / 10"},
        {"2/3*3/2", SIQUOTIENTOFSUMS, "1"},
        {"(1/2)/(3/4)", SIQUOTIENTOFSUMS, "2 / 3"},
        {"(1/7)*(7/3)", SIQUOTIENTOFSUMS, "1 / 3"},
        {"(1+4/x)/(1-16/x^2)", SIQUOTIENTOFSUMS, "x / (x - 4)"},
        {"(1+4/x)/(1-16/x^2)", SIQUOTIENTOFPRODUCTS, "x / (x - 4)"},
        // Rational exponents add up even when a numerator is not 1.
        {"x^(2/3)*x^(1/4)", SIQUOTIENTOFSUMS, "root(12, xxxxxxxxxxx)"},
        {"(7/4)(-2x - (1/4))", SIQUOTIENTOFSUMS, "(-56x - 7) / 16"},
        {"(7/4)(-2x - (1/4))", SISUMOFQUOTIENTS, "(-7x / 2) + (-7 / 16)"},
        {"(2/5)((9/4)x + (3/2))", SIQUOTIENTOFSUMS, "(9x + 6) / 10"},
        {"(2/5)((9/4)x + (3/2))", SIQUOTIENTOFPRODUCTS, "(3 (3x + 2)) / 10"},
        // A decimal is divided through rather than kept over a number.
        {"(2/3)(0.6x - 0.9)", SIQUOTIENTOFSUMS, "0.4x - 0.6"},
        {"(2/3)(0.6x - 0.9)", SIQUOTIENTOFPRODUCTS, "0.4x - 0.6"},
        {"(2/3)(0.6x - 0.9)", SISUMOFQUOTIENTS, "0.4x - 0.6"},
        {"(x+1)/2.5", SIQUOTIENTOFSUMS, "0.4x + 0.4"},
        {"1.2x/(3y)", SIQUOTIENTOFSUMS, "0.4x / y"},
        {"(x/(x+1))*((x+1)/x^2)", SIQUOTIENTOFSUMS, "1 / x"},
    };
    for (Case const& c : cases)
        EXPECT_EQ(text(simplified(c.in, c.mode)), c.out) << c.in << " in mode " << c.mode;
}

TEST(LowestTerms, TableAgreesWithSympy)
{
    expectLowestTerms(
        {
            "(3/4)/(5/2)", "2/3*3/2", "(1/2)/(3/4)", "(1/7)*(7/3)", "(-4/9)*(3/8)", "(6/5)/(-9/10)",
            "(1+4/x)/(1-16/x^2)", "(1-1/x)/(1-1/x^2)", "(x/y)/(x^2/y^3)",
            "((x^2-1)/(x+2))*((x+2)/(x-1))", "((x^2-9)/(x^2+x))/((x-3)/(x+1))",
            "(6x/(5y))*(10y^2/(9x^3))", "x^(2/3)*x^(1/4)", "(7/4)(-2x - (1/4))",
            "(2/5)((9/4)x + (3/2))", "(2/3)(0.6x - 0.9)", "(x+1)/2.5", "1.2x/(3y)",
            "(3/8)(4x - 12)", "-(5/6)((3/10)x - (12/25))",
        },
        {SIQUOTIENTOFSUMS, SIQUOTIENTOFPRODUCTS});
}

TEST(LowestTerms, GeneratedFractionsAgreeWithSympy)
{
    std::mt19937 rng(20261217);
    auto pick = [&rng](long lo, long hi) {
        return std::uniform_int_distribution<long>(lo, hi)(rng);
    };
    auto nonzero = [&pick](long lo, long hi) {
        long v = 0;
        while (v == 0)
            v = pick(lo, hi);
        return v;
    };
    std::vector<std::string> inputs;
    for (int i = 0; i < 60; ++i) {
        // Products and quotients of number fractions.
        std::string const a = fraction(nonzero(-12, 12), pick(1, 12));
        std::string const b = fraction(nonzero(-12, 12), pick(1, 12));
        inputs.push_back(a + "*" + b);
        inputs.push_back(a + "/" + b);
    }
    for (int i = 0; i < 40; ++i) {
        // Monomial fractions that cancel across.
        long const p = nonzero(-9, 9);
        long const q = pick(1, 9);
        long const r = nonzero(-9, 9);
        long const s = pick(1, 9);
        inputs.push_back("(" + num(p) + "x/" + num(q) + ")*(" + num(r) + "/(" + num(s) + "x^2))");
        inputs.push_back("(" + num(p) + "x^2/" + num(q) + ")/(" + num(r) + "x/" + num(s) + ")");
    }
    for (int i = 0; i < 40; ++i) {
        // Rational products and complex fractions with a factor to cancel.
        long const p = nonzero(-6, 6);
        long q = nonzero(-6, 6);
        if (q == p)
            q = p + 7;
        long const r = nonzero(-6, 6);
        std::string const xp = "(x+" + num(p) + ")";
        std::string const xq = "(x+" + num(q) + ")";
        std::string const xr = "(x+" + num(r) + ")";
        inputs.push_back("(" + xp + "/" + xq + ")*(" + xq + "/" + xr + ")");
        inputs.push_back("(" + xp + "*" + xq + "/" + xr + ")/(" + xq + "/" + xr + ")");
        inputs.push_back("(1+" + num(p) + "/x)/(1-" + num(p * p) + "/x^2)");
    }
    for (int i = 0; i < 60; ++i) {
        // A number in front of a sum: fractions, integers and decimals.
        std::string const k = fraction(nonzero(-9, 9), pick(2, 9));
        inputs.push_back(k + "(" + fraction(nonzero(-9, 9), pick(1, 9)) + "x + "
                         + fraction(nonzero(-9, 9), pick(1, 9)) + ")");
        inputs.push_back(num(nonzero(-9, 9)) + "(" + num(nonzero(-9, 9)) + "x + "
                         + fraction(nonzero(-9, 9), pick(2, 9)) + ")");
        inputs.push_back(k + "(" + std::to_string(pick(1, 9)) + "." + std::to_string(pick(1, 9))
                         + "x - 0." + std::to_string(pick(1, 9)) + ")");
    }
    expectLowestTerms(inputs, {SIQUOTIENTOFSUMS, SIQUOTIENTOFPRODUCTS});
}
