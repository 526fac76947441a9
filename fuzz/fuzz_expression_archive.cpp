// fuzz-seeds: test_math
// fuzz-seconds: 30
// Expression records from arbitrary bytes, as a damaged or hostile document
// holds them. A record must read into a tree or raise an archive exception;
// what was read must copy, evaluate, print, and store and read back, never
// crash, hang, leak or recurse without bound.
#include <cstddef>
#include <cstdint>
#include <vector>

#include <QByteArray>
#include <QCoreApplication>

#include "foundation/CArchive.h"
#include "foundation/MException.h"
#include "math/MExpVector.h"
#include "math/MExpression.h"
#include "math/MIntegral.h"
#include "math/MMatrix.h"
#include "math/MSummation.h"
#include "math/MEquation.h"

namespace {

// Whether every term, also inside leaf objects, has powers small enough to
// print: a term's plain text repeats a letter once per unit of power.
bool smallPowers(MExpression const& root)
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

void exercise(MExpression& e)
{
    MExpression copy(e);
    copy.size();
    double v = 0;
    copy.asDecimal(v, 'x', 1.5);
    copy.evaluateAt(2.0, v, 0);
    MPointType a, b;
    copy.isDiscontinuousBetween(-1, 1, 'x', a, b);
    if (smallPowers(copy))
        copy.print();
    copy.setOutputOption(203, 0);
    copy.cursorySimplify();
    copy.getChildType();

    QByteArray stored;
    {
        CArchive out(&stored, CArchive::store);
        out << e;
    }
    MExpression back;
    CArchive in(&stored, CArchive::load);
    in >> back;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size)
{
    if (size > 8192)
        return 0;
    QByteArray bytes(reinterpret_cast<char const*>(data), qsizetype(size));
    CArchive ar(&bytes, CArchive::load);
    try {
        MExpression e;
        ar >> e;
        exercise(e);
    } catch (MArchiveException const&) {
    }
    return 0;
}
