// Pieces the equation question types share: the per-question decimal-place
// limit, solution sets compared by value, the wrong-choice filler and the
// canonical identifier of a printed question.
#pragma once

#include <QList>

#include <functional>

class CString;
class MEquation;
class MExpQuestion;
class MExpression;
class MSolutionSet;

// Bound of every redraw loop of the equation types.
constexpr int kEquationRetryBound = 1000;

// 2 places in 95 % of the draws, 3 in 5 %.
int drawDecimalPlaceLimit();

// Same meaning and the same numbers (within the shared tolerance), in any
// order and form.
bool solutionSetsEqualByValue(MSolutionSet const& a, MSolutionSet const& b);

// Offers choice `index` unless it equals in value a set already in `taken`;
// true (and appended to taken) when accepted.
bool offerSolutionChoice(MExpQuestion* q, int index, MSolutionSet const& choice,
                         QList<MSolutionSet>& taken);

// Fills choices `index` to 4 with single-number sets drawn from
// [-limit, limit] in the number type; false past the retry bound.
bool fillNumberChoices(MExpQuestion* q, int index, long limit, int numberType,
                       int maxDecimalPlaces, QList<MSolutionSet>& taken);

// Draws equations with create until one solves; with decimals the
// solution is written in decimals and both keep within placeLimit places.
// False when create fails or past the retry bound.
bool drawSolvedEquation(std::function<bool(MEquation&)> const& create, bool decimals,
                        int placeLimit, MEquation& equation, MSolutionSet& solution);

// A new "Solve: " question (free response for questionType 0) of the
// equation, identified by typeId and its printed text, with the solution
// as its first choice.
MExpQuestion* newSolveQuestion(int questionType, int typeId, MEquation const& equation,
                               MSolutionSet const& solution, int showAnswer);

// The identifier idParts 1-6 of a question from its printed text: equal texts
// give equal idParts.
void canonicalIdentifier(CString const& printed, int* idParts);
