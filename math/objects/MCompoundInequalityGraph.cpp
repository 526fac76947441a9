// The solution of a compound inequality on a number line.
#include <algorithm>
#include <climits>
#include <cmath>

#include "geometry/graphs/MInterval.h"
#include "geometry/graphs/MLineGraph.h"
#include "helpers/problems/RandomSource.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "math/objects/MCompoundInequality.h"
#include "math/objects/MEquation.h"
#include "math/objects/MSolutionSet.h"

namespace {

// Truncated toward zero, kept inside the 32-bit range with room for the
// margins.
int truncated(double v)
{
    if (!std::isfinite(v))
        return 0;
    return int(std::clamp(std::trunc(v), double(INT_MIN / 2), double(INT_MAX / 2)));
}

double decimalOf(MExpression const& e)
{
    double v = 0;
    return e.asDecimal(v, 0, 0.0) ? v : 0.0;
}

// low - m1 to high + m2, each margin drawn from [from, to] in that order.
void setRangeAround(MLineGraph& graph, int low, int high, int from, int to)
{
    int const m1 = getRand(from, to, 0);
    int const m2 = getRand(from, to, 0);
    graph.setSize(low - m1, high + m2);
}

} // namespace

bool MCompoundInequality::getSolutionAsGraph(MLineGraph& graph)
{
    MMathObject result;
    return getSolutionAsGraph(graph, result);
}

bool MCompoundInequality::getSolutionAsGraph(MLineGraph& graph, MMathObject& result)
{
    graph.deleteAllFeatures();
    solve(result);
    switch (result.getKind()) {
    case MMathObject::Inequality: {
        auto const* q = static_cast<MInequality const*>(result.getObject());
        int const v = truncated(decimalOf(q->m_Right));
        setRangeAround(graph, v, v, 2, 4);
        graph.addInterval(MInterval(*q));
        return true;
    }
    case MMathObject::Equation: {
        auto const* e = static_cast<MEquation const*>(result.getObject());
        double const value = decimalOf(e->m_Right);
        int const v = truncated(value);
        setRangeAround(graph, v, v, 2, 4);
        graph.addInterval(MInterval(1, value, value, 1));
        return true;
    }
    case MMathObject::SolutionSet: {
        auto const* set = static_cast<MSolutionSet const*>(result.getObject());
        int const low = getRand(-8, -4, 0);
        int const high = getRand(4, 8, 0);
        graph.setSize(low, high);
        if (set->getMeaning() == MSolutionSet::AllReals)
            graph.addInterval(MInterval(0, -MInterval::kInfinity, MInterval::kInfinity, 0));
        return true;
    }
    case MMathObject::CompoundInequality: {
        auto const* c = static_cast<MCompoundInequality const*>(result.getObject());
        MInequality const& first = c->getFirst();
        MInequality const& second = c->getSecond();
        int const a =
            truncated(decimalOf(c->canPrintInShortForm() ? first.m_Left : first.m_Right));
        int const b = truncated(decimalOf(second.m_Right));
        MInterval const i1(first);
        MInterval const i2(second);
        if (c->getJunctionCode() == Or) {
            setRangeAround(graph, std::min(a, b), std::max(a, b), 3, 5);
            graph.addInterval(i1);
            graph.addInterval(i2);
        } else {
            setRangeAround(graph, std::min(a, b), std::max(a, b), 1, 3);
            graph.addInterval(i1 && i2);
        }
        return true;
    }
    default: return false;
    }
}
