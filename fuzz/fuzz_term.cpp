// fuzz-seeds: test_math
// fuzz-seconds: 30
// Term text and number, variable-list and term records from arbitrary bytes.
// The first byte picks the reader: even, the rest is term text; odd, the rest
// is an archive of records, each after a selector byte. Bad input must end in
// a failed parse or an archive exception: never a crash, hang or leak.
#include <cstddef>
#include <cstdint>
#include <vector>

#include <QByteArray>
#include <QCoreApplication>

#include "foundation/CArchive.h"
#include "foundation/CString.h"
#include "foundation/MException.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MTerm.h"

namespace {

// Whether every power of the term, and of every term inside its subscripts,
// is small: the plain text repeats each letter once per power.
bool smallPowers(MTerm const& term)
{
    std::vector<MTerm const*> terms{&term};
    std::vector<MExpression const*> nodes;
    while (!terms.empty() || !nodes.empty()) {
        if (!nodes.empty()) {
            MExpression const* e = nodes.back();
            nodes.pop_back();
            if (e->getType() == MExpression::TypeTerm) {
                terms.push_back(&e->m_Term);
                continue;
            }
            for (MExpression* inner : e->collectExpressionsFromLeafNode())
                nodes.push_back(inner);
            for (int i = 0; i < e->numChildren(); ++i) {
                if (e->m_Children[i])
                    nodes.push_back(e->m_Children[i]);
            }
            continue;
        }
        MTerm const* t = terms.back();
        terms.pop_back();
        for (int i = 0; i < t->getVarList().count(0, 0); ++i) {
            long const p = t->getVarList()[i].m_nPower;
            if (p >= 256 || p <= -256)
                return false;
        }
        for (MExpression* inner : t->collectExpressions())
            nodes.push_back(inner);
    }
    return true;
}

// Arithmetic on what was read; the plain text only for terms of small
// powers.
void exercise(MTerm t)
{
    MTerm const copy = t;
    t.getSignature();
    t.numSignificantDigits();
    if (smallPowers(t))
        t.print();
    t.simplify(604);
    MTerm c;
    add(t, copy, c);
    divideAny(t, copy, c);
    dividesEvenly(copy, t);
    GCF(t, copy);
    MTerm product = t * copy;
    product.isNonNegative();
    double v;
    t.asDecimal(v, 'x', 2.0);
    MTerm x = t;
    doTermLog(x, copy);
    MNumber outside, inside;
    t.getCoef().reduceRoot(2, outside, inside);
    t.getCoef().canReduceRoot(3);
}

void runRecords(CArchive& ar)
{
    for (int step = 0; step < 32 && ar.BytesAvailable() > 0; ++step) {
        unsigned char selector = 0;
        ar >> selector;
        switch (selector % 3) {
        case 0: {
            MNumber a, b;
            ar >> a >> b;
            MNumber c;
            addNumbers(a, b, c);
            (void)(a * b);
            (void)(a / b);
            cancelGCF(a, b);
            a.print();
            a.numSignificantDigits();
            break;
        }
        case 1: {
            MVariableList list;
            ar >> list;
            MVariableList other = list;
            other.simplify(604);
            (void)(list == other);
            cancelGCF(list, other);
            break;
        }
        case 2: {
            MTerm t;
            ar >> t;
            exercise(t);
            break;
        }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size)
{
    if (size == 0 || size > 4096)
        return 0;
    QByteArray bytes(reinterpret_cast<char const*>(data) + 1, qsizetype(size - 1));
    if ((data[0] & 1) == 0) {
        MTerm t;
        if (t.parse(bytes.constData()))
            exercise(t);
        return 0;
    }
    CArchive ar(&bytes, CArchive::load);
    try {
        runRecords(ar);
    } catch (MArchiveException const&) {
    }
    return 0;
}
