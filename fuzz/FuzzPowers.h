// Shared by the fuzz targets: whether a tree is small enough to print.
#pragma once

#include <vector>

#include "math/objects/MEquation.h"
#include "math/objects/MExpVector.h"
#include "math/expression/MExpression.h"
#include "math/objects/MIntegral.h"
#include "math/objects/MMatrix.h"
#include "math/objects/MSummation.h"
#include "math/numbers/MVariableList.h"

// Whether every term, also inside leaf objects, has powers small enough to
// print: a term's plain text repeats a letter once per unit of power.
inline bool smallPowers(MExpression const& root)
{
    std::vector<MExpression const*> stack{&root};
    while (!stack.empty()) {
        MExpression const* e = stack.back();
        stack.pop_back();
        if (e->m_nType == MExpression::TypeTerm) {
            MVariableList const& vars = e->m_Term.getVarList();
            for (int i = 0; i < vars.count(0, 0); ++i) {
                long const p = vars[i].m_nPower;
                if (p > 64 || p < -64)
                    return false;
            }
        }
        if (e->m_nType == MExpression::TypeMatrix && e->m_pMatrix) {
            for (int r = 1; r <= e->m_pMatrix->getNumRows(); ++r) {
                for (int c = 1; c <= e->m_pMatrix->getNumColumns(); ++c)
                    stack.push_back(e->m_pMatrix->getAt(r, c));
            }
        }
        MExpVectorBase const* v = e->m_nType == MExpression::TypeVector2D
                                      ? static_cast<MExpVectorBase const*>(e->m_pVector2D)
                                      : e->m_nType == MExpression::TypeVector3D ? e->m_pVector3D
                                                                                : nullptr;
        for (int k = 1; v && k <= v->getDimension(); ++k) {
            if (v->getComponent(k))
                stack.push_back(v->getComponent(k));
        }
        if (e->m_nType == MExpression::TypeSummation && e->m_pSummation
            && e->m_pSummation->isValid()) {
            stack.push_back(&e->m_pSummation->m_pIndex->m_Left);
            stack.push_back(&e->m_pSummation->m_pIndex->m_Right);
            stack.push_back(e->m_pSummation->m_pUpper);
            stack.push_back(e->m_pSummation->m_pFormula);
        }
        if (e->m_nType == MExpression::TypeIntegral && e->m_pIntegral) {
            if (e->m_pIntegral->m_pIntegrand)
                stack.push_back(e->m_pIntegral->m_pIntegrand);
            if (e->m_pIntegral->m_pVariable)
                stack.push_back(e->m_pIntegral->m_pVariable);
        }
        for (int i = 0; i < e->m_Children.count(); ++i)
            stack.push_back(e->m_Children[i]);
    }
    return true;
}
