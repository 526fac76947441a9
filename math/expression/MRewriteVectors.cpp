// Rewrites between the unit vectors i, j, k and vectors by components, and
// the linear-combination form a worksheet shows.
#include "math/expression/MExpression.h"

#include "math/objects/MExpVector.h"
#include "math/expression/MRewriteShared.h"

namespace {

using Exp = MExpression;

int substituteUnitVectors(Exp& e, int dimension)
{
    Exp const zero(0);
    Exp const one(1);
    int changed = 0;
    if (dimension == 2) {
        changed |= e.substitute(vector('i'), vector(one, zero));
        changed |= e.substitute(vector('j'), vector(zero, one));
    } else {
        changed |= e.substitute(vector('i'), vector(one, zero, zero));
        changed |= e.substitute(vector('j'), vector(zero, one, zero));
        changed |= e.substitute(vector('k'), vector(zero, zero, one));
    }
    return changed ? 1 : 0;
}

} // namespace

int MExpression::changeVectorsTo2DComponentForm()
{
    return substituteUnitVectors(*this, 2);
}

int MExpression::changeVectorsTo3DComponentForm()
{
    return substituteUnitVectors(*this, 3);
}

int MExpression::simplifyTo2DVector(MExpVector2D& out) const
{
    MExpression copy(*this);
    copy.changeVectorsTo2DComponentForm();
    tidyForRewrite(copy);
    if (copy.m_nType != TypeVector2D || !copy.m_pVector2D)
        return 0;
    out = *copy.m_pVector2D;
    return 1;
}

int MExpression::simplifyTo3DVector(MExpVector3D& out) const
{
    MExpression copy(*this);
    copy.changeVectorsTo3DComponentForm();
    tidyForRewrite(copy);
    if (copy.m_nType != TypeVector3D || !copy.m_pVector3D)
        return 0;
    out = *copy.m_pVector3D;
    return 1;
}

int MExpression::changeVectorsToLinearCombinationForm(int tidyAfter)
{
    int changed = 0;
    for (int i = 0; i < m_Children.count(); ++i) {
        if (m_Children[i] && m_Children[i]->changeVectorsToLinearCombinationForm(0))
            changed = 1;
    }
    if (MExpVectorBase const* v = getVector()) {
        becomeKeepingOptions(*this, v->toLinearCombinationForm(), Exp::StatusUnsimplified);
        changed = 1;
    } else if (changed) {
        m_nStatus = StatusUnsimplified;
        m_bSizeCached = 0;
    }
    if (tidyAfter)
        cursorySimplify();
    return changed;
}

int MExpression::collectBasisVectors()
{
    if (fastCanSubstitute(vector('k'))) {
        MExpVector3D v;
        if (!simplifyTo3DVector(v))
            return 0;
        becomeKeepingOptions(*this, v.toLinearCombinationForm(), Exp::StatusUnsimplified);
        return 1;
    }
    MExpVector2D v;
    if (!simplifyTo2DVector(v))
        return 0;
    becomeKeepingOptions(*this, v.toLinearCombinationForm(), Exp::StatusUnsimplified);
    return 1;
}
