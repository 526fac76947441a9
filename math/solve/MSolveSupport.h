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
// left - right simplified in the mode, with every typed decimal taken as the
// exact fraction it stands for, so that 0.7 and 7/10 cancel exactly.
// hadDecimals reports that decimals were so replaced (when any cannot be,
// the plain difference is given and hadDecimals is false).
MExpression exactDifference(MExpression const& left, MExpression const& right, int mode,
                            bool& hadDecimals);

// Counts the nested substituting solves (absolute value, radical,
// exponential, logarithmic, trigonometric) of this thread. Each level
// rewrites the equation and solves it again; some rewrites (several roots
// squared) never get simpler, so the nesting is bounded.
class NestingGuard
{
public:
    // radical: a radical solve, whose squaring can make the equation
    // larger; these have a tighter bound of their own.
    explicit NestingGuard(bool radical = false);
    ~NestingGuard();
    NestingGuard(NestingGuard const&) = delete;
    NestingGuard& operator=(NestingGuard const&) = delete;
    // False past the bound: the solver gives up (not solved).
    bool allowed() const;

private:
    bool m_bRadical;
    static thread_local int s_nDepth;
    static thread_local int s_nRadicalDepth;
};

} // namespace solve_support
