// Seeded batches of both builders, checked once more by SymPy from their
// plain text: the engine's solution set of each equation against solveset
// over the reals, and each absolute-value side against outer(|inner|) with
// its root and direction (check_equations.py).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdlib>

#include "common/ExternalTools.h"
#include "foundation/CString.h"
#include "helpers/problems/RandomNumbers.h"
#include "helpers/problems/RandomVariables.h"
#include "math/expression/MExpression.h"
#include "math/objects/MEquation.h"
#include "math/objects/MSolutionSet.h"
#include "topics/equations-and-inequalities/AbsQuestionExpression.h"
#include "topics/equations-and-inequalities/MultiStepEquationBuilders.h"

namespace {

QString checkerScript()
{
    QDir dir(QCoreApplication::applicationDirPath());
    for (int up = 0; up < 5; ++up) {
        QString const path =
            dir.filePath(QStringLiteral("tests/topics/equations-and-inequalities/check_equations.py"));
        if (QFileInfo::exists(path))
            return path;
        if (!dir.cdUp())
            break;
    }
    return QString();
}

QByteArray quoted(MExpression const& e)
{
    QByteArray text(e.print().data());
    text.replace('\\', "\\\\").replace('"', "\\\"");
    return '"' + text + '"';
}

QByteArray quoted(char letter)
{
    return QByteArray("\"") + letter + '"';
}

using Builder = bool (*)(MExpression const&, int, int, int, int, MExpression&, MExpression&, int*);

} // namespace

TEST(EquationBuildersSympy, SolutionSetsAndAbsoluteValueSidesAgree)
{
    DV_REQUIRE_TOOL("python3");
    QString const script = checkerScript();
    if (script.isEmpty())
        GTEST_SKIP() << "check_equations.py not found above "
                     << qPrintable(QCoreApplication::applicationDirPath());
    Builder const builders[] = {createNoDistEquation, createOneDistEquation, createTwoDistEquation};
    char const letters[] = "xnab";
    QByteArray input;
    int lines = 0;
    for (int grade = 0; grade < 3; ++grade) {
        for (int both = 0; both < 2; ++both) {
            for (int type : {MRandInteger, MRandFractionOrMixed, MRandDecimal}) {
                for (int special = 0; special < 2; ++special) {
                    srand(unsigned(31 * grade + 7 * both + type + 1000 * special));
                    for (int i = 0; i < 8; ++i) {
                        char const letter = letters[i % 4];
                        MExpression a;
                        MExpression b;
                        int p[6] = {};
                        if (!builders[grade](variableFromLetter(letter), 8, type, both, special, a,
                                             b, p))
                            continue;
                        MSolutionSet set;
                        ASSERT_TRUE(MEquation(a, b).solve(set, nullptr, 1))
                            << a.print().data() << " = " << b.print().data();
                        QByteArray values;
                        for (int k = 0; k < set.count(); ++k) {
                            MExpression value;
                            set.getNumber(k, value);
                            values += (k ? ", " : "") + quoted(value);
                        }
                        input += "{\"kind\": \"equation\", \"var\": " + quoted(letter)
                                 + ", \"left\": " + quoted(a) + ", \"right\": " + quoted(b)
                                 + ", \"meaning\": " + QByteArray::number(set.getMeaning())
                                 + ", \"values\": [" + values + "]}\n";
                        ++lines;
                    }
                }
            }
        }
    }
    for (int type : {MRandInteger, MRandFractionOrMixed, MRandDecimal}) {
        for (int in = 0; in < 3; ++in) {
            for (int out = 0; out < 3; ++out) {
                srand(unsigned(300 + 10 * in + out + type));
                for (int i = 0; i < 6; ++i) {
                    char const letter = "xoJn"[i % 4];
                    MExpression root, inner, outer;
                    int rising = 0;
                    int p[6] = {};
                    MExpression const result =
                        createAbsQuestionExpression(root, inner, outer, rising,
                                                    variableFromLetter(letter), 9, type, in, out, p,
                                                    i % 2, i % 3 == 0);
                    input += "{\"kind\": \"abs\", \"var\": " + quoted(letter)
                             + ", \"placeholder\": " + quoted(outer.getVar()) + ", \"result\": "
                             + quoted(result) + ", \"inner\": " + quoted(inner) + ", \"outer\": "
                             + quoted(outer) + ", \"root\": " + quoted(root) + ", \"rising\": "
                             + QByteArray::number(rising) + "}\n";
                    ++lines;
                }
            }
        }
    }
    ToolResult const r = runTool(QStringLiteral("python3"), {script}, input);
    if (r.exitCode == 3)
        GTEST_SKIP() << "SymPy is not installed";
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString() << r.err.toStdString();
    EXPECT_EQ(r.out.trimmed().split('\n').last(), "checked " + QByteArray::number(lines))
        << r.out.toStdString();
}
