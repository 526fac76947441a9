// fuzz-seeds: test_output
// fuzz-seconds: 30
// Math lists from arbitrary bytes: a selector byte (0 a math-list record,
// 1 a vertical-list record, 2 text to word-wrap; the next two bytes are the
// width), then the input. Records must read or raise an archive exception;
// what was read must copy, compare, measure, print, write MathJax and store
// and read back. Text is only written for terms of modest powers: a term's
// plain text repeats a letter once per unit of power.
#include <cstddef>
#include <cstdint>
#include <vector>

#include <QByteArray>
#include <QGuiApplication>

#include "foundation/CArchive.h"
#include "foundation/MException.h"
#include "math/MExpVector.h"
#include "math/MExpression.h"
#include "math/MIntegral.h"
#include "math/MMathObject.h"
#include "math/MMatrix.h"
#include "math/MSummation.h"
#include "math/MEquation.h"
#include "output/MMathList.h"
#include "output/MVerticalList.h"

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

template <typename T>
void roundTrip(T& value)
{
    QByteArray stored;
    {
        CArchive out(&stored, CArchive::store);
        value.Serialize(out);
    }
    T back;
    CArchive in(&stored, CArchive::load);
    back.Serialize(in);
}

void exercise(MMathList& list)
{
    MMathList copy(list);
    (void)(copy == list);
    copy.getSignature();
    copy.getSize();
    bool printable = true;
    for (MExpression const* e : copy.collectExpressions())
        printable = printable && smallPowers(*e);
    if (printable) {
        copy.print();
        copy.dump("");
        copy.getManualEditFormat();
        copy.dvAccessibleText(0);
        copy.getForMathJax(MMathJax::Shortest);
    }
    double max = 0;
    copy.getMaxValue(max);
    copy.getNumLines();
    roundTrip(copy);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size)
{
    if (size < 3 || size > 4096)
        return 0;
    int const selector = data[0] % 3;
    int const width = data[1] | (data[2] << 8);
    QByteArray bytes(reinterpret_cast<char const*>(data + 3), qsizetype(size - 3));
    try {
        if (selector == 0) {
            CArchive ar(&bytes, CArchive::load);
            MMathList list;
            ar >> list;
            exercise(list);
        } else if (selector == 1) {
            CArchive ar(&bytes, CArchive::load);
            MVerticalList lines;
            lines.Serialize(ar);
            MMathList list;
            list.append(new MMathObject(lines));
            exercise(list);
        } else {
            MMathList list{MMathObject(CString(bytes.constData(), int(bytes.size())))};
            list.applyWordWrap(width, nullptr);
            exercise(list);
        }
    } catch (MArchiveException const&) {
    }
    return 0;
}
