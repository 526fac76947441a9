#include "topics/equations-and-inequalities/MMultiStepEquationsGenerator.h"

#include <cstdint>

#include "app/MGlobalObject.h"
#include "foundation/CArchive.h"
#include "foundation/MException.h"
#include "generator/MExpQuestion.h"
#include "helpers/problems/NumericUtils.h"
#include "helpers/problems/RandomNumbers.h"
#include "helpers/problems/RandomSelection.h"
#include "helpers/problems/RandomVariables.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "math/objects/MEquation.h"
#include "math/objects/MSolutionSet.h"
#include "math/simplify/MSimplificationModes.h"
#include "output/typesetting/MMathList.h"
#include "topics/equations-and-inequalities/EquationQuestionParts.h"
#include "topics/equations-and-inequalities/MultiStepEquationBuilders.h"

DV_IMPLEMENT_SERIAL(MMultiStepEquationsGenerator, "CObject", 1)

MMultiStepEquationsGenerator::MMultiStepEquationsGenerator()
{
    directions = "Solve each equation.";
    description = "Solving Multi-Step Equations";
    transferOptionsToDialog();
}

void MMultiStepEquationsGenerator::Serialize(CArchive& ar)
{
    MGenerator::Serialize(ar);
    MMultiStepEquationsRecord& r = m_record;
    if (ar.IsStoring()) {
        ar << quint32(1) << quint32(r.questionType) << quint32(r.numberSize) << quint32(r.variableSide)
           << quint32(r.distributeCount) << quint32(r.bothSides) << quint32(r.includeIdentities)
           << quint32(r.numberFormat);
        return;
    }
    quint32 schema = 0;
    ar >> schema;
    if (schema > 1)
        throwLoadingFutureVersionException();
    quint32 v[7] = {};
    for (quint32& x : v)
        ar >> x;
    r.questionType = int(v[0]);
    r.numberSize = int(v[1]);
    r.variableSide = int(v[2]);
    r.distributeCount = int(v[3]);
    r.bothSides = int(v[4]);
    r.includeIdentities = int(v[5]);
    r.numberFormat = int(v[6]);
    r.clampToDialogRanges();
    transferOptionsToDialog();
}

bool MMultiStepEquationsGenerator::solveWouldOverflow(MExpression const& left, MExpression const& right)
{
    MExpression d = left - right;
    d.simplifyExpression(SISUMOFQUOTIENTS, nullptr, 0);
    // D is linear: its constant term is D(0) and its slope D(1) - D(0).
    char const var = d.getVarSafe('x');
    double at0 = 0;
    double at1 = 0;
    bool const haveConstant = d.evaluateAt(0.0, at0, var);
    bool const haveSlope = haveConstant && d.evaluateAt(1.0, at1, var);
    auto overflows = [](double value) {
        return isInteger(value, 400) && !areEqual(value, double(std::int32_t(value)), 4);
    };
    return (haveConstant && overflows(at0)) || (haveSlope && overflows(at1 - at0));
}

bool MMultiStepEquationsGenerator::createProblem(MExpression const& variable, MEquation& equation, int* parameters)
{
    MMultiStepEquationsRecord const& r = working();
    int const range = r.range();
    int const type = convertZTBNumType(r.numberFormat);
    auto const build = r.distributeCount == 0   ? createNoDistEquation
                       : r.distributeCount == 1 ? createOneDistEquation
                                                : createTwoDistEquation;
    MExpression a;
    MExpression b;
    for (int tries = 0;; ++tries) {
        if (tries >= kEquationRetryBound)
            return false;
        for (int i = 0; i < 6; ++i)
            parameters[i] = 0;
        if (!build(variable, range, type, r.bothSides, r.includeIdentities, a, b, parameters))
            return false;
        if (type != MRandDecimal || !solveWouldOverflow(a, b))
            break;
    }
    bool const variableLeft = r.variableSide == 0 || (r.variableSide == 2 && getRandWithDistribution(50, 50) == 0);
    equation = variableLeft ? MEquation(a, b) : MEquation(b, a);
    return true;
}

MQuestion* MMultiStepEquationsGenerator::generate()
{
    MMultiStepEquationsRecord const r = working();
    int const range = r.range();
    int const numberType = convertZTBNumType(r.numberFormat);
    bool const decimals = r.numberFormat == 2;
    MExpression const variable = getRandVarExp();
    int const placeLimit = drawDecimalPlaceLimit();

    MEquation equation;
    MSolutionSet solution;
    int parameters[6] = {};
    auto const create = [&](MEquation& e) { return createProblem(variable, e, parameters); };
    if (!drawSolvedEquation(create, decimals, placeLimit, equation, solution))
        return nullptr;
    MExpQuestion* q = newSolveQuestion(r.questionType, 125, equation, solution, revealAnswers);
    description = decimals                ? "Solving Multi-Step Equations Containing Decimals"
                  : r.numberFormat == 1 ? "Solving Multi-Step Equations Containing Fractions"
                                        : "Solving Multi-Step Equations Containing Integers";

    QList<MSolutionSet> taken{solution};
    int index = 1;
    if (getRandWithDistribution(80, 20) == 1) {
        MSolutionSet none;
        none.setMeaning(MSolutionSet::Listed);
        if (offerSolutionChoice(q, index, none, taken))
            ++index;
    }
    if (getRandWithDistribution(80, 20) == 1) {
        MSolutionSet all;
        all.setMeaning(MSolutionSet::AllReals);
        if (offerSolutionChoice(q, index, all, taken))
            ++index;
    }
    if (!fillNumberChoices(q, index, 2L * range, numberType, decimals ? placeLimit : -1, taken)) {
        delete q;
        return nullptr;
    }
    q->scrambleChoices(1);
    return q;
}
