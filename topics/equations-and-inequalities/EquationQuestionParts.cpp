#include "topics/equations-and-inequalities/EquationQuestionParts.h"

#include "app/MGlobalObject.h"
#include "foundation/CString.h"
#include "generator/MExpQuestion.h"
#include "helpers/problems/NumericUtils.h"
#include "helpers/problems/RandomNumbers.h"
#include "helpers/problems/RandomSelection.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "math/objects/MEquation.h"
#include "math/objects/MSolutionSet.h"
#include "output/typesetting/MMathList.h"

int drawDecimalPlaceLimit()
{
    return 2 + getRandWithDistribution(95, 5);
}

namespace {

bool valuesOf(MSolutionSet const& s, QList<double>& out)
{
    for (int i = 0; i < s.count(); ++i) {
        MExpression e;
        double v = 0;
        if (!s.getNumber(i, e) || !e.asDecimal(v, 'x', 0))
            return false;
        out.append(v);
    }
    return true;
}

bool containsValue(QList<double> const& list, double v)
{
    for (double w : list) {
        if (areEqual(v, w))
            return true;
    }
    return false;
}

} // namespace

bool solutionSetsEqualByValue(MSolutionSet const& a, MSolutionSet const& b)
{
    if (a.isNotSolved() || b.isNotSolved())
        return a == b;
    if (a.getMeaning() != b.getMeaning())
        return false;
    QList<double> va;
    QList<double> vb;
    if (!valuesOf(a, va) || !valuesOf(b, vb))
        return a == b;
    for (double v : va) {
        if (!containsValue(vb, v))
            return false;
    }
    for (double v : vb) {
        if (!containsValue(va, v))
            return false;
    }
    return true;
}

bool offerSolutionChoice(MExpQuestion* q, int index, MSolutionSet const& choice, QList<MSolutionSet>& taken)
{
    for (MSolutionSet const& t : taken) {
        if (solutionSetsEqualByValue(t, choice))
            return false;
    }
    if (!q->setChoice(index, MMathObject(choice), 0))
        return false;
    taken.append(choice);
    return true;
}

bool fillNumberChoices(MExpQuestion* q, int index, long limit, int numberType,
                       int maxDecimalPlaces, QList<MSolutionSet>& taken)
{
    for (int tries = 0; index < 5; ++tries) {
        if (tries >= kEquationRetryBound)
            return false;
        MExpression v = getRand(-limit, limit, numberType, 0, 0, 0, 0);
        MSolutionSet set;
        set.addSolution(v);
        if (maxDecimalPlaces >= 0 && set.maxNumDecimalPlaces() > maxDecimalPlaces)
            continue;
        if (offerSolutionChoice(q, index, set, taken))
            ++index;
    }
    return true;
}

void canonicalIdentifier(CString const& printed, int* idParts)
{
    // FNV-1a, 64 bits, over the printed text: stable across runs and builds.
    quint64 h = 1469598103934665603ULL;
    for (char c : QByteArray(printed.data())) {
        h ^= quint8(c);
        h *= 1099511628211ULL;
    }
    idParts[0] = int(quint32(h >> 32) & 0x7fffffff);
    idParts[1] = int(quint32(h) & 0x7fffffff);
    idParts[2] = int(printed.GetLength());
    idParts[3] = idParts[4] = idParts[5] = 0;
}

bool drawSolvedEquation(std::function<bool(MEquation&)> const& create, bool decimals,
                        int placeLimit, MEquation& equation, MSolutionSet& solution)
{
    for (int tries = 0; tries < kEquationRetryBound; ++tries) {
        if (!create(equation))
            return false;
        if (decimals && equation.maxNumDecimalPlaces() > placeLimit)
            continue;
        solution = MSolutionSet();
        if (!equation.solve(solution, nullptr, 1) || solution.isNotSolved())
            continue;
        if (decimals) {
            solution.toDecimals();
            if (solution.maxNumDecimalPlaces() > placeLimit)
                continue;
        }
        return true;
    }
    return false;
}

MExpQuestion* newSolveQuestion(int questionType, int typeId, MEquation const& equation,
                               MSolutionSet const& solution, int showAnswer)
{
    auto* q = new MExpQuestion;
    q->setType(questionType == 0 ? MQuestion::FreeResponse : MQuestion::MultipleChoice);
    q->setNumChoices(g.m_prefs.m_numChoices);
    q->showAnswer = showAnswer;
    int idParts[6] = {};
    canonicalIdentifier(equation.print(), idParts);
    q->setID(typeId, idParts[0], idParts[1], idParts[2], idParts[3], idParts[4], idParts[5]);
    q->label = "Solve: ";
    q->setQuestion(MMathList(MMathObject(equation)));
    q->setChoice(0, MMathObject(solution), 1);
    return q;
}
