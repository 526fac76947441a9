// Walks that reach into the expressions inside leaf objects (matrix entries,
// summation and integral parts, vector components, subscripts): number
// widths for layout and answers, and degree marks on plain numbers.
#include "math/expression/MExpression.h"

#include <algorithm>

#include "math/objects/MEvaluation.h"
#include "math/objects/MExpVector.h"
#include "math/objects/MIntegral.h"
#include "math/objects/MMatrix.h"
#include "math/objects/MSummation.h"
#include "math/objects/MVectorVar.h"

namespace {

constexpr char kDegrees = 27;

template <class Query>
int largestOverTree(MExpression const& e, Query query)
{
    int best = 0;
    if (MExpression::holdsLeafObject(e.m_nType)) {
        for (MExpression* inner : e.collectExpressionsFromLeafNode())
            if (inner)
                best = std::max(best, largestOverTree(*inner, query));
        return best;
    }
    if (e.m_nType == MExpression::TypeTerm)
        return query(e.m_Term);
    for (int i = 0; i < e.numChildren(); ++i)
        if (MExpression const* c = e.m_Children.at(i))
            best = std::max(best, largestOverTree(*c, query));
    return best;
}

} // namespace

QList<MExpression*> MExpression::collectExpressionsFromLeafNode() const
{
    if (m_nType == TypeTerm)
        return m_Term.collectExpressions();
    if (MPrintable const* object = leafObject())
        return object->collectExpressions();
    return {};
}

int MExpression::digitsInLongestNumber() const
{
    return largestOverTree(*this, [](MTerm const& t) { return t.numSignificantDigits(); });
}

int MExpression::maxNumDecimalPlaces() const
{
    return largestOverTree(*this, [](MTerm const& t) { return t.numDecimalPlaces(); });
}

int MExpression::addDegreesToAllNumericTerms()
{
    if (m_nType == TypeTerm && !m_Term.hasAnyVars(1)) {
        m_Term.setPower(kDegrees, 1);
        m_Term.resetSizeData();
        m_bSizeCached = 0;
        return 1;
    }
    bool changed = false;
    if (m_nType == TypeTerm || holdsLeafObject(m_nType)) {
        for (MExpression* inner : collectExpressionsFromLeafNode())
            if (inner && inner->addDegreesToAllNumericTerms())
                changed = true;
        if (changed)
            resetSizeData();
        return changed ? 1 : 0;
    }
    for (int i = 0; i < m_Children.count(); ++i)
        if (MExpression* c = m_Children[i]; c && c->addDegreesToAllNumericTerms())
            changed = true;
    if (changed)
        m_bSizeCached = 0;
    return changed ? 1 : 0;
}

MExpression MExpression::withDegreesOnAllNumericTerms() const
{
    MExpression copy(*this);
    copy.addDegreesToAllNumericTerms();
    return copy;
}

int MExpression::stripDegreesSymbolFromEverywhere()
{
    if (m_nType == TypeTerm && m_Term.hasVarUnsimplified(kDegrees)) {
        bool const removed = m_Term.deleteVar(kDegrees);
        if (removed) {
            m_Term.resetSizeData();
            m_bSizeCached = 0;
        }
        return removed ? 1 : 0;
    }
    bool changed = false;
    if (m_nType == TypeTerm || holdsLeafObject(m_nType)) {
        for (MExpression* inner : collectExpressionsFromLeafNode())
            if (inner && inner->stripDegreesSymbolFromEverywhere())
                changed = true;
        if (changed)
            resetSizeData();
        return changed ? 1 : 0;
    }
    for (int i = 0; i < m_Children.count(); ++i)
        if (MExpression* c = m_Children[i]; c && c->stripDegreesSymbolFromEverywhere())
            changed = true;
    if (changed)
        m_bSizeCached = 0;
    return changed ? 1 : 0;
}
