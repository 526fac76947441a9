// Writes seeded batches of every random builder as JSON lines (plain-text
// result, reported codes, claimed value or solution) for an outside check
// with a computer algebra system: tests/helpers/problems/check_builders.py.
#include <gtest/gtest.h>

#include <QFile>
#include <QTextStream>

#include "BuilderTestSupport.h"
#include "common/TestPaths.h"
#include "foundation/CString.h"
#include "helpers/problems/BeginningAlgebra.h"
#include "helpers/problems/ExpressionWithValue.h"
#include "helpers/problems/PythagoreanTriples.h"
#include "helpers/problems/Quadratics.h"
#include "helpers/problems/Radicals.h"
#include "helpers/problems/RandomNumbers.h"
#include "helpers/problems/RandomPolynomials.h"
#include "helpers/problems/ValuesToOrder.h"

using namespace buildertest;

namespace {

class Dump
{
public:
    explicit Dump(QString const& path) : m_file(path)
    {
        m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
        m_out.setDevice(&m_file);
    }
    bool isOpen() const { return m_file.isOpen(); }

    // One line: the builder, then key and value pairs; values that are
    // expressions are written as their plain text.
    Dump& begin(char const* builder)
    {
        m_line = QString("{\"builder\": \"%1\"").arg(builder);
        return *this;
    }
    Dump& text(char const* key, MExpression const& e) { return str(key, e.print().data()); }
    Dump& str(char const* key, QString const& value)
    {
        QString v = value;
        v.replace("\\", "\\\\").replace("\"", "\\\"");
        m_line += QString(", \"%1\": \"%2\"").arg(key, v);
        return *this;
    }
    Dump& num(char const* key, long value)
    {
        m_line += QString(", \"%1\": %2").arg(key).arg(value);
        return *this;
    }
    Dump& nums(char const* key, std::vector<long> const& values)
    {
        QStringList parts;
        for (long v : values)
            parts << QString::number(v);
        m_line += QString(", \"%1\": [%2]").arg(key, parts.join(", "));
        return *this;
    }
    void end()
    {
        m_out << m_line << "}\n";
        ++m_count;
    }
    int count() const { return m_count; }

private:
    QFile m_file;
    QTextStream m_out;
    QString m_line;
    int m_count = 0;
};

} // namespace

TEST(BuilderDump, WritesSeededBatches)
{
    QString const path = dvTestOutputDir("builders") + "/builders.jsonl";
    Dump d(path);
    ASSERT_TRUE(d.isOpen());
    srand(kSeed);
    MExpression const x("x"), y("y"), one(1);
    int const types[] = {MRandDecimal, MRandFractionOrMixed, MRandInteger, MRandMixed, MRandSmallFraction};
    for (int type : types) {
        for (int i = 0; i < 20; ++i) {
            int k1 = 0, k2 = 0, k3 = 0;
            MExpression c1, c2, c3;
            MExpression const b = createBinomial(x, one, k1, k2, c1, c2, -9, 9, type, i % 2, i % 5 == 0, i % 3 == 0);
            d.begin("binomial").text("result", b).text("c1", c1).text("c2", c2).nums("codes", {k1, k2}).num("type", type).end();
            MExpression const t = createTrinomial(x, y, k1, k2, k3, c1, c2, c3, -9, 9, type, i % 2, i % 5 == 0);
            d.begin("trinomial").text("result", t).text("c1", c1).text("c2", c2).text("c3", c3).nums("codes", {k1, k2, k3}).num("type", type).end();
            int code = 0;
            MExpression const m = createMonomial(x, y, code, c1, -9, 9, type, i % 2, 0, 3);
            d.begin("monomial").text("result", m).text("c1", c1).nums("codes", {code}).num("type", type).num("maxDegree", 3).end();
            MExpression const v = getVariedBinomial(x, 8, type, k1, k2, 35);
            d.begin("variedBinomial").text("result", v).nums("codes", {k1, k2}).num("type", type).end();
        }
    }
    for (int i = 0; i < 60; ++i) {
        int codes[6] = {};
        MExpression const o = getOneStepExpression(x, 9, MRandInteger, codes, 1);
        d.begin("oneStep").text("result", o).nums("codes", {codes[0], codes[1]}).end();
        MExpression const p = createDistProblem(x, i % 4, 8, codes, MRandInteger, i % 2, i % 3 == 0, 0);
        d.begin("distProblem").text("result", p).num("kind", i % 4).end();
        int h = 0, c = 0;
        int const x0 = i % 11 - 5, target = 3 * i - 40;
        MExpression const w = createBinomialWithValue(x, x0, target, 24, h, c, i % 2);
        d.begin("binomialWithValue").text("result", w).num("x0", x0).num("target", target).nums("hc", {h, c}).end();
        MExpression const q0 = MExpression(i % 7 - 3) / MExpression(i % 4 + 1);
        MExpression const qt = MExpression(2 * i - 50) / MExpression(i % 3 + 2);
        MExpression const wx = createBinomialWithValue(x, q0, qt, 16, 1);
        d.begin("exactBinomialWithValue").text("result", wx).text("x0", q0).text("target", qt).end();
        long solution = 2;
        int coefficient = 0, constant = 0;
        MExpression const g = createExpressionWithGivenValue(5 * i - 100, x, 7, i % 3, solution, coefficient, constant, 0);
        d.begin("expressionWithGivenValue").text("result", g).num("value", 5 * i - 100).num("solution", solution).end();
    }
    for (int i = 0; i < 80; ++i) {
        long const a = i % 5 - 2 ? i % 5 - 2 : 3, b = i % 9 - 4, c = i % 7 - 3;
        MExpression s1, s2;
        solveQuadratic(s1, s2, MExpression(a), MExpression(b), MExpression(c));
        d.begin("quadraticFormula").text("s1", s1).text("s2", s2).nums("abc", {a, b, c}).end();
        MExpression left = MExpression(a) * x * x + MExpression(b) * x + MExpression(c);
        MExpression const original = left;
        MExpression right;
        scrambleQuadraticEquation(left, right, x, MExpression(a), MExpression(b), MExpression(c), 1 + i % 3, 6, i % 2);
        d.begin("scrambled").text("left", left).text("right", right).text("original", original).num("keepLeading", i % 2).end();
        long ua = 0, ub = 0, uc = 0;
        getUnfactorableTrinomialCoefficients(ua, ub, uc, 8, 30, 50, 0, i % 2 ? 100 : 0, i % 3 == 0);
        d.begin("unfactorable").nums("abc", {ua, ub, uc}).num("squareDiscriminant", i % 2).end();
        MExpression l1, l2, hyp;
        getRandomRightTriangleSides(l1, l2, hyp, 5 + i, 30);
        d.begin("rightTriangle").text("leg1", l1).text("leg2", l2).text("hypotenuse", hyp).end();
        int ra = 0, rb = 0, rc = 0;
        getRandomRightTriangleSides(ra, rb, rc, 10 * i + 5);
        d.begin("wholeTriangle").nums("sides", {ra, rb, rc}).num("limit", 10 * i + 5).end();
        int code = 0, coefficientCode = 0;
        MExpression const r = createRadicalMonomial(x, y, one, code, coefficientCode, i % 2 ? 100 : 0, i % 3 == 0, 4 + i % 6, 2, 0, 0, 0);
        d.begin("squareRoot").text("result", r).nums("codes", {code, coefficientCode}).num("simplest", i % 2 && 4 + i % 6 >= 5).end();
        int const k = 3 + i % 3;
        MExpression const hr = createRadicalMonomialHigherDegree(x, one, one, code, coefficientCode, k, 1, i % 2 ? 100 : 0, 0, 6, 2, 0, 0, 0);
        d.begin("higherRoot").text("result", hr).num("index", k).nums("codes", {code, coefficientCode}).num("simplest", i % 2).end();
        int pc[6] = {};
        MExpression const poly = createExpression(1 + i % 5, 1 + i % 3 <= 1 + i % 5 + 1 ? 1 + i % 3 : 1, pc, 6, -9, 9, MRandInteger, i % 2);
        d.begin("polynomial").text("result", poly).num("degree", 1 + i % 5).nums("codes", {pc[0], pc[1], pc[2]}).end();
    }
    EXPECT_GT(d.count(), 0);
    std::printf("builder batches written to %s\n", qPrintable(path));
}
