// Solving compound inequalities in one variable, testing values, and the
// random compounds of the inequality questions.
#include "math/objects/MCompoundInequality.h"

#include "helpers/problems/NumericUtils.h"
#include "helpers/problems/RandomNumbers.h"
#include "helpers/problems/RandomSource.h"
#include "math/objects/MEquation.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "math/objects/MSolutionSet.h"

namespace {

bool isInclusive(MInequality const& q)
{
    return q.getRelationCode() == MInequality::AtMost
        || q.getRelationCode() == MInequality::AtLeast;
}

bool pointOpposite(MInequality const& a, MInequality const& b)
{
    return (a.hasAnyLessThan() && b.hasAnyGreaterThan())
        || (a.hasAnyGreaterThan() && b.hasAnyLessThan());
}

MSolutionSet allReals()
{
    MSolutionSet s;
    s.setMeaning(MSolutionSet::AllReals);
    return s;
}

// Either part, in its solved form when it has one, else as written: a part
// that does not solve (two variables, a square) is still the answer when the
// other part drops out.
MMathObject keptPart(bool solved, MInequality const& solvedForm, MInequality const& original)
{
    return MMathObject(solved ? solvedForm : original);
}

// Same-direction parts sharing their bound: the kept part takes the end kind
// that the intersection (and) or the union (or) gives.
void adjustSharedBound(MInequality const& p, MInequality& q, bool intersection)
{
    bool const less = q.hasAnyLessThan();
    if (intersection) {
        if (!(isInclusive(p) && isInclusive(q)))
            q.m_nRelation = less ? MInequality::LessThan : MInequality::GreaterThan;
    } else if (isInclusive(p) || isInclusive(q)) {
        q.m_nRelation = less ? MInequality::AtMost : MInequality::AtLeast;
    }
}

} // namespace

bool MCompoundInequality::solve(MMathObject& result)
{
    MInequality p;
    MInequality q;
    bool const solvedFirst = m_First.solve(p) != 0;
    bool const solvedSecond = m_Second.solve(q) != 0;
    int const j = m_nJunction;

    if (!solvedFirst || !solvedSecond) {
        bool const id1 = m_First.isIdentity();
        bool const id2 = m_Second.isIdentity();
        bool const none1 = m_First.hasNoSolution();
        bool const none2 = m_Second.hasNoSolution();
        if ((id1 || id2) && j == Or) {
            result = MMathObject(allReals());
            return false;
        }
        if (none1 && none2) {
            result = MMathObject(MSolutionSet());
            return false;
        }
        if ((none1 || none2) && j == And) {
            result = MMathObject(MSolutionSet());
            return false;
        }
        if (none1 && j == Or) {
            result = keptPart(solvedSecond, q, m_Second);
            return true;
        }
        if (none2 && j == Or) {
            result = keptPart(solvedFirst, p, m_First);
            return true;
        }
        if (id1 && id2 && j == And) {
            result = MMathObject(allReals());
            return false;
        }
        if (id1 && j == And) {
            result = keptPart(solvedSecond, q, m_Second);
            return true;
        }
        if (id2 && j == And) {
            result = keptPart(solvedFirst, p, m_First);
            return true;
        }
        return false;
    }

    // Parts in different variables do not combine on one line.
    if (p.m_Left != q.m_Left) {
        MCompoundInequality both(p, And, q);
        both.m_nJunction = j;
        result = MMathObject(both);
        return true;
    }

    double pv = 0.0;
    double qv = 0.0;
    p.m_Right.asDecimal(pv, 0, 0.0);
    q.m_Right.asDecimal(qv, 0, 0.0);
    bool const same = pointInSameDirection(p, q);
    bool const opposite = pointOpposite(p, q);
    bool const pGreater = p.hasAnyGreaterThan();
    bool const qGreater = q.hasAnyGreaterThan();
    // One bound written two ways (1/2 and 0.5) is still one bound: taking
    // them for two would keep the wrong end kind.
    bool const sameBound = p.m_Right == q.m_Right || areEqual(pv, qv, 4);

    if (opposite && j == Or && !sameBound && ((pGreater && qv > pv) || (qGreater && pv > qv))) {
        result = MMathObject(allReals());
        return false;
    }
    if (opposite && j == And && !sameBound && ((pGreater && pv > qv) || (qGreater && qv > pv))) {
        result = MMathObject(MSolutionSet());
        return false;
    }
    if (same && (j == And || j == Or)) {
        bool const less = p.hasAnyLessThan();
        // and keeps the tighter bound, or the looser one.
        bool const keepP = !sameBound
            && (j == And ? (less ? pv < qv : pv > qv) : (less ? pv > qv : pv < qv));
        if (keepP) {
            result = MMathObject(p);
        } else {
            if (sameBound)
                adjustSharedBound(p, q, j == And);
            result = MMathObject(q);
        }
        return true;
    }
    if (opposite && j == And && sameBound) {
        if (isInclusive(p) && isInclusive(q))
            result = MMathObject(MEquation(p.m_Left, p.m_Right));
        else
            result = MMathObject(MSolutionSet());
        return true;
    }
    if (opposite && j == Or && sameBound && (isInclusive(p) || isInclusive(q))) {
        result = MMathObject(allReals());
        return true;
    }
    MCompoundInequality solved(p, And, q);
    solved.m_nJunction = j;
    solved.tryToWriteInShortForm();
    result = MMathObject(solved);
    return true;
}

bool MCompoundInequality::isSpecialCase()
{
    MMathObject result;
    solve(result);
    return result.getKind() != MMathObject::CompoundInequality;
}

bool MCompoundInequality::isSolution(MExpression const& value, MExpression const& variable) const
{
    if (m_nJunction == Or)
        return m_First.isSolution(value, variable) || m_Second.isSolution(value, variable);
    if (m_nJunction == And)
        return m_First.isSolution(value, variable) && m_Second.isSolution(value, variable);
    return false;
}

void MCompoundInequality::invertAll()
{
    m_First.flipSymbol();
    m_Second.flipSymbol();
    m_nJunction = m_nJunction == Or ? And : Or;
}

bool MCompoundInequality::createRandom(MExpression const& variable, int low, int high,
                                       int numberType)
{
    // A range that holds one number (or a number type that gives none) would
    // never give two different ends; give up after a bounded number of draws.
    constexpr int kMaxDraws = 1000;
    MExpression r1;
    MExpression r2;
    bool found = false;
    for (int i = 0; i < kMaxDraws && !found; ++i) {
        r1 = getRand(long(low), long(high), numberType, 0, 0, 0, 0);
        r2 = getRand(long(low), long(high), numberType, 0, 0, 0, 0);
        found = r1.isValid() && r2.isValid() && r1 != r2;
    }
    if (!found)
        return false;
    double v1 = 0.0;
    double v2 = 0.0;
    r1.asDecimal(v1, 0, 0.0);
    r2.asDecimal(v2, 0, 0.0);
    MExpression const& smaller = v2 > v1 ? r1 : r2;
    MExpression const& larger = v2 > v1 ? r2 : r1;
    m_First = MInequality(variable, MInequality::AtMost, smaller);
    m_Second = MInequality(variable, MInequality::AtMost, larger);
    if (meetsChance(50)) {
        m_nJunction = And;
        m_First.m_nRelation = meetsChance(50) ? MInequality::GreaterThan : MInequality::AtLeast;
        m_Second.m_nRelation = meetsChance(50) ? MInequality::LessThan : MInequality::AtMost;
    } else {
        m_nJunction = Or;
        m_First.m_nRelation = meetsChance(50) ? MInequality::LessThan : MInequality::AtMost;
        m_Second.m_nRelation = meetsChance(50) ? MInequality::GreaterThan : MInequality::AtLeast;
    }
    return true;
}

int MCompoundInequality::getRandGreaterThan()
{
    return meetsChance(50) ? MInequality::GreaterThan : MInequality::AtLeast;
}

int MCompoundInequality::getRandLessThan()
{
    return meetsChance(50) ? MInequality::LessThan : MInequality::AtMost;
}
