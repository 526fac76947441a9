// Shared steps of the equation solvers.
#pragma once

class MExpression;
class MSolutionSet;

namespace solve_support {

// The letter code of pi in a term's variable list.
constexpr char kPiLetter = 1;

// Brings a solution into its printable form.
void finishSolution(MExpression& s);
// Finishes s and adds it with multiplicity 1.
void addFinished(MSolutionSet& set, MExpression s);
// A variable other than e and pi.
bool hasVariable(MExpression const& e);

} // namespace solve_support
