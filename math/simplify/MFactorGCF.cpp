// Greatest common factors of expressions, taking them out of sums, the sign
// clean-up of products, the largest number of a tree and polynomial degree.
#include "math/expression/MExpression.h"
#include "math/objects/MEvaluation.h"
#include "math/objects/MExpVector.h"
#include "math/objects/MIntegral.h"
#include "math/objects/MVectorVar.h"
#include "math/objects/MMatrix.h"
#include "math/objects/MSummation.h"
#include "math/numbers/MSimplificationOptions.h"

#include <algorithm>
#include <vector>

namespace {

bool isPlainOne(MExpression const* e)
{
    return e && e->m_nType == MExpression::TypeTerm && e->m_Term.isValueUnsimplified(1);
}

void collapseSingleChild(MExpression& e)
{
    if ((e.m_nType == MExpression::TypeSum || e.m_nType == MExpression::TypeProduct)
        && e.numChildren() == 1)
        e.becomeChild(0);
}

// An integer power's exponent, when it is a real integer term.
bool integerExponent(MExpression const& power, int& n)
{
    MExpression* exponent = power.m_Children.at(1);
    return exponent && exponent->isInteger(n);
}

// A power with a larger exponent stays one entry: n copies of its base would
// let a typed exponent decide how much memory and time a factor list takes.
constexpr int kMaxRepeatedFactors = 256;

// Appends the factors a factored power contributes: n copies of its base.
void appendPowerFactors(MExpression const& power, MChildList& out)
{
    int n = 0;
    if (!integerExponent(power, n) || n > kMaxRepeatedFactors) {
        out.append(new MExpression(power));
        return;
    }
    for (int k = 0; k < n; ++k)
        out.append(new MExpression(*power.m_Children.at(0)));
}

void appendFactors(MExpression const& e, MChildList& out)
{
    switch (e.m_nType) {
    case MExpression::TypeInvalid:
        return;
    case MExpression::TypePower:
        appendPowerFactors(e, out);
        return;
    case MExpression::TypeQuotient:
        if (e.m_Children.at(0))
            appendFactors(*e.m_Children.at(0), out);
        return;
    case MExpression::TypeProduct:
        for (int i = 0; i < e.numChildren(); ++i) {
            MExpression const* c = e.m_Children.at(i);
            if (!c)
                continue;
            if (c->m_nType == MExpression::TypePower)
                appendPowerFactors(*c, out);
            else
                out.append(new MExpression(*c));
        }
        return;
    default:
        out.append(new MExpression(e));
    }
}

int firstTermIndex(MChildList const& list)
{
    for (int i = 0; i < list.count(); ++i) {
        if (list[i] && list[i]->m_nType == MExpression::TypeTerm)
            return i;
    }
    return -1;
}

struct OwnedList
{
    MChildList list;
    OwnedList() = default;
    explicit OwnedList(MChildList&& l) : list(std::move(l)) {}
    ~OwnedList() { list.deleteAll(); }
    OwnedList(OwnedList const&) = delete;
    OwnedList& operator=(OwnedList const&) = delete;
};

} // namespace

MChildList MExpression::getFactorList() const
{
    MExpression copy(*this);
    copy.factor(nullptr);
    MChildList out;
    appendFactors(copy, out);
    return out;
}

MExpression GCF(MExpression const& a, MExpression const& b)
{
    if (a.treeEqualExact(b))
        return a;
    if (a.m_nType == MExpression::TypeTerm && b.m_nType == MExpression::TypeTerm) {
        MExpression g(GCF(a.m_Term, b.m_Term));
        g.setStatus(MExpression::StatusUnsimplified);
        return g;
    }
    OwnedList l1(a.getFactorList());
    OwnedList l2(b.getFactorList());
    if (l1.list.count() > l2.list.count())
        std::swap(l1.list, l2.list);
    MChildList& L1 = l1.list;
    MChildList& L2 = l2.list;

    MExpression result;
    result.m_nType = MExpression::TypeProduct;
    result.setStatus(MExpression::StatusUnsimplified);

    // Numeric and monomial part.
    int const t1 = firstTermIndex(L1);
    int const t2 = firstTermIndex(L2);
    if (t1 >= 0 && t2 >= 0) {
        MTerm const g = GCF(L1[t1]->m_Term, L2[t2]->m_Term);
        MExpression ge(g);
        if (!isPlainOne(&ge) && !(g == g_TermNum_1))
            result.m_Children.append(new MExpression(ge));
        L1.deleteAt(t1);
        L2.deleteAt(t2);
    }

    // Factors written alike.
    for (int i = 0; i < L1.count();) {
        int match = -1;
        for (int j = 0; j < L2.count(); ++j) {
            if (L1[i]->treeEqualExact(*L2[j])) {
                match = j;
                break;
            }
        }
        if (match < 0) {
            ++i;
            continue;
        }
        result.m_Children.append(new MExpression(*L1[i]));
        L1.deleteAt(i);
        L2.deleteAt(match);
    }

    // Factors equal up to sign; the first operand's sign is kept.
    OwnedList m1;
    OwnedList m2;
    for (int i = 0; i < L1.count(); ++i) {
        auto* c = new MExpression(*L1[i]);
        c->simplify(nullptr);
        m1.list.append(c);
    }
    for (int j = 0; j < L2.count(); ++j) {
        auto* c = new MExpression(*L2[j]);
        c->simplify(nullptr);
        m2.list.append(c);
    }
    MChildList& M1 = m1.list;
    MChildList& M2 = m2.list;
    for (int i = 0; i < M1.count();) {
        MExpression negative = -(*M1[i]);
        negative.simplify(nullptr);
        int match = -1;
        for (int j = 0; j < M2.count(); ++j) {
            if (*M2[j] == *M1[i] || *M2[j] == negative) {
                match = j;
                break;
            }
        }
        if (match < 0) {
            ++i;
            continue;
        }
        result.m_Children.append(new MExpression(*L1[i]));
        L1.deleteAt(i);
        L2.deleteAt(match);
        M1.deleteAt(i);
        M2.deleteAt(match);
    }

    // Powers of a common base whose smaller exponent holds a variable.
    if (hasVariableCommonExponent(M1, M2)) {
        for (int i = 0; i < M1.count();) {
            bool removedI = false;
            if (M1[i]->m_nType == MExpression::TypePower) {
                for (int j = 0; j < M2.count();) {
                    MExpression* p1 = M1[i];
                    MExpression* p2 = M2[j];
                    // A lowered power may have simplified to its base.
                    if (p1->m_nType != MExpression::TypePower)
                        break;
                    if (p2->m_nType != MExpression::TypePower
                        || !(*p1->m_Children.at(0) == *p2->m_Children.at(0))) {
                        ++j;
                        continue;
                    }
                    MExpression e;
                    if (!minByLikeParts(*p1->m_Children.at(1), *p2->m_Children.at(1), e)) {
                        ++j;
                        continue;
                    }
                    result.m_Children.append(new MExpression(*p1->m_Children.at(0) ^ e));
                    // Lower both powers by the common exponent, dropping those
                    // it uses up.
                    auto lower = [&e](MChildList& list, int k) {
                        MExpression* p = list[k];
                        if (*p->m_Children.at(1) == e) {
                            list.deleteAt(k);
                            return true;
                        }
                        MExpression* reduced = new MExpression(*p->m_Children.at(1) - e);
                        delete p->m_Children.replace(1, reduced);
                        p->setStatus(MExpression::StatusUnsimplified);
                        p->simplify(nullptr);
                        return false;
                    };
                    bool const gone2 = lower(M2, j);
                    removedI = lower(M1, i);
                    if (removedI)
                        break;
                    if (!gone2)
                        ++j;
                }
            }
            if (!removedI)
                ++i;
        }
    }

    if (result.numChildren() == 1) {
        result.becomeChild(0);
        return result;
    }
    if (result.numChildren() == 0) {
        MExpression one(1L);
        one.setStatus(MExpression::StatusSimplified);
        return one;
    }
    return result;
}

void MExpression::factorOutGCF(MSimplificationOptions* options)
{
    if (m_nType != TypeSum || m_Children.count() == 0)
        return;
    for (int i = 0; i < m_Children.count(); ++i) {
        if (isPlainOne(m_Children[i]))
            return;
    }
    MExpression g(*m_Children[0]);
    for (int i = 1; i < m_Children.count(); ++i) {
        g = GCF(g, *m_Children[i]);
        if (isPlainOne(&g))
            return;
    }
    if (isPlainOne(&g))
        return;

    bool const numberGCF = g.m_nType == TypeTerm && g.m_Term.isNumber(0, 0);
    std::vector<MExpression> parts;
    for (int i = 0; i < m_Children.count(); ++i) {
        MExpression* t = m_Children[i];
        MExpression divided(TypeQuotient, new MExpression(*t), new MExpression(g));
        divided.setStatus(StatusUnsimplified);
        divided.checkSimpleDivision();
        divided.recombinePowersInAQuotient(600, 1, nullptr);
        divided.checkForCommonFactors(options);
        divided.checkSimpleDivision();
        // Units left over by the division.
        bool changed = true;
        while (changed) {
            changed = false;
            int last = -1;
            for (int k = divided.numChildren() - 1; k >= 0; --k) {
                if (isPlainOne(divided.m_Children[k])) {
                    last = k;
                    break;
                }
            }
            if (last < 0)
                break;
            if (divided.m_nType == TypeProduct && divided.numChildren() >= 2) {
                divided.m_Children.deleteAt(last);
                collapseSingleChild(divided);
                changed = true;
            } else if (divided.m_nType == TypeQuotient && last == 1) {
                divided.becomeChild(0);
                changed = true;
            }
        }
        // A number that did not divide (45214^5 / 2 has no exact 64-bit
        // value) would be multiplied out again and factored without end:
        // the sum stays as it is.
        if (numberGCF && divided.m_nType == TypeQuotient && divided.numChildren() == 2
            && divided.m_Children[1]->treeEqualExact(g))
            return;
        parts.push_back(std::move(divided));
    }
    // A factor that divides nothing out (x^-a * x^a, whose powers are not
    // merged here) would be taken out of the same sum again without end.
    bool same = true;
    for (int i = 0; same && i < m_Children.count(); ++i)
        same = parts[std::size_t(i)].treeEqualExact(*m_Children[i]) != 0;
    if (same)
        return;
    for (int i = 0; i < m_Children.count(); ++i)
        *m_Children[i] = std::move(parts[std::size_t(i)]);

    m_nStatus = StatusUnsimplified;
    MExpression* sum = new MExpression(std::move(*this));
    sum->setStatus(StatusUnsimplified);
    MExpression product(TypeProduct, new MExpression(g), sum);
    product.setStatus(StatusUnsimplified);
    *this = std::move(product);
    basicSimplify();
    factor(options);
}

void cancelGCF(MExpression& n, MExpression& d)
{
    n.factor(nullptr);
    d.factor(nullptr);
    MExpression g = GCF(n, d);
    if (isPlainOne(&g))
        return;
    g.factor(nullptr);
    n /= g;
    d /= g;
    for (MExpression* e : {&n, &d}) {
        e->checkForCommonFactors(nullptr);
        e->checkSimpleDivision();
        e->checkForUnitChild();
    }
}

int MExpression::handleProductsWithNegativeOne(MSimplificationOptions* options)
{
    if (m_nType != TypeProduct)
        return 0;
    auto isMinusOne = [](MExpression const* e) {
        return e && e->m_nType == TypeTerm && e->m_Term.isValueUnsimplified(-1);
    };
    int k = 0;
    for (int i = 0; i < m_Children.count(); ++i) {
        if (isMinusOne(m_Children[i]))
            ++k;
    }
    int changed = 0;
    int toDelete = 2 * (k / 2);
    for (int i = 0; i < m_Children.count() && toDelete > 0;) {
        if (isMinusOne(m_Children[i])) {
            m_Children.deleteAt(i);
            --toDelete;
            changed = 1;
        } else {
            ++i;
        }
    }
    if (m_Children.count() == 0) {
        *this = MExpression(1L);
        return 1;
    }
    if (k % 2 == 0 || m_Children.count() < 2) {
        if (changed)
            m_nStatus = StatusUnsimplified;
        collapseSingleChild(*this);
        return changed;
    }
    int at = -1;
    for (int i = 0; i < m_Children.count(); ++i) {
        if (isMinusOne(m_Children[i])) {
            at = i;
            break;
        }
    }
    if (m_Children.count() > 2) {
        if (at > 0) {
            m_Children.promoteToHead(at);
            changed = 1;
        }
        return changed;
    }
    MExpression* other = m_Children[at == 0 ? 1 : 0];
    if (other->m_nType != TypeSum) {
        if (at != 0) {
            m_Children.promoteToHead(at);
            changed = 1;
        }
        return changed;
    }
    // A leading minus sign goes into the sum.
    m_Children.deleteAt(at);
    MExpression negated = -(*m_Children[0]);
    negated.simplify(options);
    negated.setStatus(StatusUnsimplified);
    negated.factor(options);
    *this = std::move(negated);
    return 1;
}

int MExpression::getMaxValue(double& value)
{
    switch (m_nType) {
    case TypeTerm:
        m_Term.getMaxValue(value);
        return 1;
    case TypeMatrix:
        return m_pMatrix && m_pMatrix->getMaxValue(value) ? 1 : 0;
    case TypeVector2D:
        return m_pVector2D && m_pVector2D->m_Components.getMaxValue(value) ? 1 : 0;
    case TypeVector3D:
        return m_pVector3D && m_pVector3D->m_Components.getMaxValue(value) ? 1 : 0;
    case TypeSummation:
        return m_pSummation && m_pSummation->getMaxValue(value) ? 1 : 0;
    case TypeEvaluation:
        return m_pEvaluation && m_pEvaluation->getMaxValue(value) ? 1 : 0;
    case TypeIntegral:
        return m_pIntegral && m_pIntegral->getMaxValue(value) ? 1 : 0;
    case TypeVectorVar:
        return m_pVectorVar && m_pVectorVar->getMaxValue(value) ? 1 : 0;
    default:
        break;
    }
    if (m_Children.count() == 0)
        return 1;
    double best = 0;
    for (int i = 0; i < m_Children.count(); ++i) {
        double v = value;
        if (!m_Children[i] || !m_Children[i]->getMaxValue(v))
            return 0;
        best = i == 0 ? v : std::max(best, v);
    }
    value = best;
    return 1;
}

int MExpression::maxValueExceeds(double limit)
{
    double value = 0;
    return getMaxValue(value) && value > limit ? 1 : 0;
}

namespace {

// Degree of a simplified polynomial tree.
int structuralDegree(MExpression const& e)
{
    switch (e.m_nType) {
    case MExpression::TypeTerm: {
        MTerm t(e.m_Term);
        return static_cast<int>(t.getDegree(1));
    }
    case MExpression::TypeRoot:
    case MExpression::TypeLog:
        return 0;
    case MExpression::TypeQuotient:
        return e.m_Children.at(0) ? structuralDegree(*e.m_Children.at(0)) : -1;
    case MExpression::TypeProduct: {
        int total = 0;
        for (int i = 0; i < e.numChildren(); ++i) {
            int const d = structuralDegree(*e.m_Children.at(i));
            if (d < 0)
                return -1;
            total += d;
        }
        return total;
    }
    case MExpression::TypeSum: {
        int best = -1;
        for (int i = 0; i < e.numChildren(); ++i)
            best = std::max(best, structuralDegree(*e.m_Children.at(i)));
        return best;
    }
    default:
        return -1;
    }
}

} // namespace

int MExpression::getDegree(int piIsConstant, int eIsConstant) const
{
    if (!hasAnyVars(0))
        return 0;
    MExpression copy(*this);
    if (piIsConstant)
        copy.substitute(static_cast<char>(1), MExpression(1L), 1);
    if (eIsConstant)
        copy.substitute('e', MExpression(1L), 1);
    copy.simplify(nullptr);
    if (!copy.isPolynomial())
        return -1;
    return structuralDegree(copy);
}
