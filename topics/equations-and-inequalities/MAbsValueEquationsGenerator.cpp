#include "topics/equations-and-inequalities/MAbsValueEquationsGenerator.h"

#include <cmath>

#include "app/MGlobalObject.h"
#include "foundation/CArchive.h"
#include "foundation/MException.h"
#include "generator/MExpQuestion.h"
#include "helpers/problems/NumericUtils.h"
#include "helpers/problems/RandomNumbers.h"
#include "helpers/problems/RandomSource.h"
#include "helpers/problems/RandomVariables.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "math/objects/MEquation.h"
#include "math/objects/MSolutionSet.h"
#include "math/simplify/MSimplificationModes.h"
#include "output/typesetting/MMathList.h"
#include "topics/equations-and-inequalities/AbsQuestionExpression.h"
#include "topics/equations-and-inequalities/EquationQuestionParts.h"

DV_IMPLEMENT_SERIAL(MAbsValueEquationsGenerator, "CObject", 1)

namespace {

// Right sides drawn for one left side before a fresh left side is built.
constexpr int kCandidatesPerSide = 99;
// Fresh left sides per problem.
constexpr int kLeftSideBound = 100;

double decimalOf(MExpression const& e, bool* ok = nullptr)
{
    double value = 0;
    bool const known = e.asDecimal(value, 0, 0);
    if (ok)
        *ok = known;
    return value;
}

MExpression simplified(MExpression e)
{
    e.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    return e;
}

MExpression substituted(MExpression e, char letter, MExpression const& value, int dropUnit)
{
    e.substitute(letter, value, dropUnit);
    return e;
}

} // namespace

MAbsValueEquationsGenerator::MAbsValueEquationsGenerator()
{
    directions = "Solve each equation.";
    description = "Solving Absolute Value Equations";
    transferOptionsToDialog();
}

void MAbsValueEquationsGenerator::Serialize(CArchive& ar)
{
    MGenerator::Serialize(ar);
    MAbsValueEquationsRecord& r = m_record;
    int* const fields[8] = {&r.questionType, &r.numberSize, &r.numberFormat, &r.numInside, &r.numOutside,
                            &r.includeSpecialCases, &r.subtractFromAsOneStep, &r.divisionFirst};
    if (ar.IsStoring()) {
        ar << quint32(1);
        for (int* f : fields)
            ar << quint32(*f);
        return;
    }
    quint32 schema = 0;
    ar >> schema;
    if (schema > 1)
        throwLoadingFutureVersionException();
    for (int* f : fields) {
        quint32 v = 0;
        ar >> v;
        *f = int(v);
    }
    r.clampToDialogRanges();
    transferOptionsToDialog();
}

bool MAbsValueEquationsGenerator::createProblem(MExpression const& variable, MEquation& question,
                                                MEquation& companion, int* parameters)
{
    MAbsValueEquationsRecord const& r = working();
    int const h = r.range();
    int const type = convertZTBNumType(r.numberFormat);
    bool const integers = type == MRandInteger;
    for (int side = 0; side < kLeftSideBound; ++side) {
        for (int i = 0; i < 6; ++i)
            parameters[i] = 0;
        MExpression root;
        MExpression inner;
        MExpression outer;
        int rising = 0;
        MExpression const left =
            createAbsQuestionExpression(root, inner, outer, rising, variable, h, type, r.numInside, r.numOutside,
                                        parameters, r.subtractFromAsOneStep, r.divisionFirst);
        char const placeholder = outer.getVarSafe('o');
        MExpression const extreme = simplified(substituted(outer, placeholder, MExpression(0), 0));
        int kind = 2;
        if (r.includeSpecialCases && meetsChance(20))
            kind = meetsChance(33) ? 1 : 0;

        bool found = kind == 1;
        MExpression b = extreme;
        if (kind != 1) {
            double const m = decimalOf(simplified(left.evaluateAt(root)));
            double const n = decimalOf(extreme);
            bool const direct = integers && ((inner.getType() == MExpression::TypeQuotient && r.numOutside == 0)
                                             || outer.getType() == MExpression::TypeQuotient);
            for (int c = 0; c < kCandidatesPerSide && !found; ++c) {
                if (kind == 2) {
                    if (direct) {
                        b = getRand(1L, long(h / 2), type, 1, 0, 0, 0);
                    } else {
                        MExpression const a = getRand(long(-h), long(h), type, 0, 0, 0, 0);
                        b = simplified(left.evaluateAt(a));
                    }
                } else if (direct) {
                    b = getRand(long(-(h / 2)), long(h / 2), type, 1, 0, 0, 0);
                } else {
                    MExpression const a = getRand(long(-(h + 2)), long(h + 2), type, 0, 0, 0, 0);
                    b = simplified(substituted(outer, placeholder, simplified(inner.evaluateAt(a)), 0));
                }
                bool known = false;
                double const value = decimalOf(b, &known);
                if (!known || (integers && !b.isInteger()))
                    continue;
                if (kind == 2) {
                    found = !areEqual(value, m, 4) && std::fabs(std::trunc(value)) <= double(h) * (h + 2);
                } else {
                    bool const reached = rising ? value > m : value < m;
                    found = !reached && !areEqual(value, n, 4) && std::fabs(std::trunc(value)) <= double(h) * h;
                }
            }
        }
        if (!found)
            continue;
        parameters[4] = int(std::trunc(decimalOf(b) * 1000));
        question = MEquation(left, b);
        companion = MEquation(substituted(outer, placeholder, inner, 1), b);
        return true;
    }
    return false;
}

MQuestion* MAbsValueEquationsGenerator::generate()
{
    MAbsValueEquationsRecord const r = working();
    bool const decimals = r.numberFormat == 2;
    MExpression const variable = getRandVarExp();
    int const placeLimit = drawDecimalPlaceLimit();

    MEquation equation;
    MEquation companion;
    MSolutionSet answer;
    int parameters[6] = {};
    auto const create = [&](MEquation& e) { return createProblem(variable, e, companion, parameters); };
    if (!drawSolvedEquation(create, decimals, placeLimit, equation, answer))
        return nullptr;
    MExpQuestion* q = newSolveQuestion(r.questionType, 132, equation, answer, revealAnswers);

    QList<MSolutionSet> taken{answer};
    int index = 1;
    for (int tries = 0; index < 5; ++tries) {
        if (tries >= kEquationRetryBound) {
            delete q;
            return nullptr;
        }
        MEquation candidate = companion;
        if (getRand(0, 2) != 0) {
            if (!createProblem(variable, equation, companion, parameters))
                continue;
            candidate = equation;
        }
        MSolutionSet set;
        if (!candidate.solve(set, nullptr, 1) || set.isNotSolved())
            continue;
        if (decimals) {
            int const limit = drawDecimalPlaceLimit();
            set.toDecimals();
            if (set.maxNumDecimalPlaces() > limit)
                continue;
        }
        if (offerSolutionChoice(q, index, set, taken))
            ++index;
    }
    q->scrambleChoices(1);
    return q;
}
