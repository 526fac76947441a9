#include "topics/beginning-algebra/MDistributivePropGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "app/MGlobalObject.h"
#include "foundation/CArchive.h"
#include "generator/MExpQuestion.h"
#include "generator/MRecordGeneratorImpl.h"
#include "helpers/problems/BeginningAlgebra.h"
#include "helpers/problems/RandomNumbers.h"
#include "helpers/problems/RandomSource.h"
#include "helpers/problems/RandomVariables.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "math/simplify/MSimplificationModes.h"
#include "output/typesetting/MMathList.h"
#include "topics/beginning-algebra/MDistributivePropOptions.h"

DV_IMPLEMENT_SERIAL(MDistributivePropGenerator, "CObject", 1)
template class MRecordGenerator<MDistributivePropOptions, MDistributivePropOptionsRecord>;

namespace {

void simplifyAnswerForm(MExpression& e)
{
    e.simplifyExpression(SISUMOFQUOTIENTS, nullptr, 0);
    e.makeFractionsIntoCoefficients(0);
}

} // namespace

// The points decide where the simplifier leaves a difference it could
// not reduce; the polynomials here are of degree 2 at most.
bool MDistributivePropGenerator::samePolynomial(MExpression const& a, MExpression const& b,
                                                char letter)
{
    MExpression d = a - b;
    d.simplifyExpression(SISUMOFQUOTIENTS, nullptr, 0);
    double v = 0;
    if (d.countVars(0, 0) == 0 && d.asDecimal(v, 0, 0) && v == 0)
        return true;
    static constexpr double kPoints[] = {-2.5, -1, 0.5, 1.75, 3};
    for (double x : kPoints) {
        double va = 0;
        double vb = 0;
        if (!a.evaluateAt(x, va, letter) || !b.evaluateAt(x, vb, letter))
            return false;
        if (std::fabs(va - vb) > 1e-9 * (1 + std::fabs(va) + std::fabs(vb)))
            return false;
    }
    return true;
}

MDistributivePropGenerator::MDistributivePropGenerator()
{
    directions = "Simplify each expression.";
    description = "Using The Distributive Property";
}

void MDistributivePropGenerator::AssertValid() const
{
    MGenerator::AssertValid();
}

int MDistributivePropGenerator::getRange() const
{
    return MDistributivePropOptionsRecord::rangeBound(dialogOptions().m_nRange);
}

void MDistributivePropGenerator::createProblem(MExpression const& variable, MExpression& problem,
                                               int* parameters)
{
    MDistributivePropOptionsRecord const& o = dialogOptions();
    problem = createDistProblem(variable, o.m_nComplexity, getRange(), parameters,
                                convertZTBNumType(o.m_nNumberFormat), o.m_bDistVar, o.m_bNeg,
                                o.m_bLeftOnly);
}

bool MDistributivePropGenerator::problemFitsOptions(int const* parameters) const
{
    MDistributivePropOptionsRecord const& o = dialogOptions();
    long long const limit = 1000LL * getRange();
    for (int k = 0; k < 6; ++k) {
        if (std::llabs(parameters[k]) > limit)
            return false;
    }
    if (!o.m_bNeg || o.m_nComplexity == 0)
        return true;
    // The factor codes of the one or two pieces.
    if (parameters[2] >= 0)
        return false;
    return o.m_nComplexity < 3 || parameters[5] < 0;
}

MQuestion* MDistributivePropGenerator::generate()
{
    MDistributivePropOptionsRecord const o = dialogOptions();
    MExpression const variable = getRandVarExp();
    int parameters[6] = {0, 0, 0, 0, 0, 0};
    MExpression problem;
    for (int draw = 0;; ++draw) {
        if (draw == kProblemDraws)
            return nullptr;
        std::fill(std::begin(parameters), std::end(parameters), 0);
        createProblem(variable, problem, parameters);
        if (problem.isValid() && problemFitsOptions(parameters))
            break;
    }
    MExpression answer = problem;
    simplifyAnswerForm(answer);

    auto* q = new MExpQuestion;
    q->setType(o.m_nType == 0 ? MQuestion::FreeResponse : MQuestion::MultipleChoice);
    q->setNumChoices(g.m_prefs.m_numChoices);
    q->showAnswer = revealAnswers;
    q->setID(kQuestionTypeId, parameters[0], parameters[1], parameters[2], parameters[3],
             parameters[4], parameters[5]);
    q->label = "Simplify: ";
    q->showLabel = 0;
    q->setQuestion(MMathList(MMathObject(problem, 0)));
    q->setChoice(0, MMathObject(answer, 0), 1);
    if (!addWrongChoices(*q, variable, answer)) {
        delete q;
        return nullptr;
    }
    q->scrambleChoices(1);
    return q;
}

bool MDistributivePropGenerator::addNearMiss(MExpression& W, MExpression const& variable)
{
    MDistributivePropOptionsRecord const& o = dialogOptions();
    int const R = getRange();
    bool const withVariable = o.m_bDistVar || o.m_nComplexity == 0 || meetsChance(25);
    MExpression const n =
        getRand(long(-R), long(R), convertZTBNumType(o.m_nNumberFormat), 1, 0, 0, 0);
    if (!n.isValid())
        return false;
    W = withVariable ? W + variable * n : W + n;
    simplifyAnswerForm(W);
    return true;
}

bool MDistributivePropGenerator::addWrongChoices(MExpQuestion& q, MExpression const& variable,
                                                 MExpression const& answer)
{
    char const letter = variable.getVar();
    std::vector<MExpression> accepted{answer};
    int parameters[6] = {0, 0, 0, 0, 0, 0};
    MExpression W = answer;
    int i = 1;
    for (int attempt = 0; attempt < kChoiceAttempts && i <= 4; ++attempt) {
        int const r = getRand(0, 3);
        if (r >= 2) {
            createProblem(variable, W, parameters);
            simplifyAnswerForm(W);
        } else if (!addNearMiss(W, variable)) {
            continue;
        }
        if (!W.isValid())
            continue;
        bool repeats = false;
        for (MExpression const& earlier : accepted) {
            if (samePolynomial(W, earlier, letter)) {
                repeats = true;
                break;
            }
        }
        if (repeats || !q.setChoice(i, MMathObject(W, 0), 0))
            continue;
        accepted.push_back(W);
        ++i;
    }
    return i > 4;
}
