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
