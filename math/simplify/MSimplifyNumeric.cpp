// Numeric parts of products (multiplying the numbers of a product without
// touching its algebra), coefficient operations for comparing like parts,
// and the three-operand minimal sum.
#include "math/expression/MExpression.h"

namespace {

using Exp = MExpression;

// The term of a leaf in its normal form: before simplifying, powers of i
// are still variables.
MTerm normalTerm(Exp const& e)
{
    MTerm t = e.m_Term;
    if (t.getStatus() != MTerm::StatusSimplified)
        t.simplify(604);
    return t;
}

// A term leaf that is real and holds no variable (pi and e are variables).
bool isRealConstantLeaf(Exp const* e)
{
    if (!e || e->m_nType != Exp::TypeTerm)
        return false;
    MTerm const t = normalTerm(*e);
    return t.isNumber(0, 0) && !t.getCoef().isImaginary();
}

bool isVariableTermLeaf(Exp const* e)
{
    return e && e->m_nType == Exp::TypeTerm && !normalTerm(*e).isNumber(0, 0);
}

// The one factor that is a term leaf with variables, or -1 when there is
// none or more than one.
int onlyVariableTerm(Exp const& product)
{
    int found = -1;
    for (int i = 0; i < product.m_Children.count(); ++i) {
        if (isVariableTermLeaf(product.m_Children[i])) {
            if (found >= 0)
                return -1;
            found = i;
        }
    }
    return found;
}

void touched(Exp& e)
{
    e.m_nStatus = Exp::StatusUnsimplified;
    e.m_bSizeCached = 0;
}

void collapseSingleFactor(Exp& e)
{
    if (e.m_nType == Exp::TypeProduct && e.m_Children.count() == 1)
        e.becomeChild(0);
}

// Multiplies the term leaf e by the term leaf f.
void multiplyLeafBy(Exp& e, Exp const& f)
{
    e.m_Term *= f.m_Term;
    touched(e);
}

// Multiplies any node by a term leaf: a term leaf takes the factor into its
// term; any other node becomes a product.
void multiplyNodeBy(Exp& e, Exp const& f)
{
    if (e.m_nType == Exp::TypeTerm)
        multiplyLeafBy(e, f);
    else
        e *= f;
}

bool isConstantZero(Exp const& e)
{
    return e.countVars(0, 0) == 0 && e == g_ExpNum_0;
}

// Degree of a term leaf with a real integer coefficient, or -1.
long termDegree(Exp const* e)
{
    if (!e || e->m_nType != Exp::TypeTerm)
        return -1;
    MTerm t = e->m_Term;
    MNumber const c = t.getCoef();
    if (c.isImaginary() || c.getType() != MNumber::TypeInteger)
        return -1;
    return t.getDegree(0);
}

int isSumOrderedByDegree(Exp const& e, bool ascending)
{
    if (e.m_nType != Exp::TypeSum)
        return 0;
    if (e.countVars(0, 0) > 1)
        return 0;
    long previous = 0;
    for (int i = 0; i < e.m_Children.count(); ++i) {
        long const d = termDegree(e.m_Children[i]);
        if (d < 0)
            return 0;
        if (i > 0 && (ascending ? d < previous : d > previous))
            return 0;
        previous = d;
    }
    return 1;
}

} // namespace

int MExpression::isFractionOfRealNumbers() const
{
    return m_nType == TypeQuotient && m_Children.count() == 2
            && isRealConstantLeaf(m_Children[0]) && isRealConstantLeaf(m_Children[1])
        ? 1
        : 0;
}

void MExpression::multiplyNumericChildren()
{
    if (m_nType != TypeProduct || m_Children.count() < 1)
        return;
    int const n = m_Children.count();
    int acc = -1;
    for (int i = 0; i < n; ++i) {
        if (isRealConstantLeaf(m_Children[i])) {
            acc = i;
            break;
        }
    }
    if (acc < 0)
        return;
    if (acc == 0 && m_Children[0]->m_Term.isValueUnsimplified(-1)) {
        int next = -1;
        for (int i = 1; i < n; ++i) {
            if (isRealConstantLeaf(m_Children[i])) {
                next = i;
                break;
            }
        }
        if (next < 0)
            return;
        acc = next;
    }
    Exp* accumulator = m_Children[acc];
    bool changed = false;
    for (int i = acc + 1; i < m_Children.count();) {
        if (isRealConstantLeaf(m_Children[i])) {
            multiplyLeafBy(*accumulator, *m_Children[i]);
            m_Children.deleteAt(i);
            changed = true;
        } else {
            ++i;
        }
    }
    int const v = onlyVariableTerm(*this);
    if (v >= 0) {
        multiplyLeafBy(*m_Children[v], *accumulator);
        m_Children.deleteAt(accumulator);
        changed = true;
    }
    if (changed)
        touched(*this);
    collapseSingleFactor(*this);
}

void MExpression::multiplyAllFractionsOfRealNumbers()
{
    if (m_nType != TypeProduct)
        return;
    int first = -1;
    for (int i = 0; i < m_Children.count(); ++i) {
        if (m_Children[i] && m_Children[i]->isFractionOfRealNumbers()) {
            first = i;
            break;
        }
    }
    if (first < 0)
        return;
    Exp* target = m_Children[first];
    for (int i = first + 1; i < m_Children.count();) {
        Exp* f = m_Children[i];
        if (!f || !f->isFractionOfRealNumbers()) {
            ++i;
            continue;
        }
        *target->m_Children[0] *= *f->m_Children[0];
        *target->m_Children[1] *= *f->m_Children[1];
        touched(*target);
        m_Children.deleteAt(i);
        touched(*this);
        target->arithmeticSimplify(0);
    }
    collapseSingleFactor(*this);
}

void MExpression::moveSimpleNumericIntoSimpleFraction()
{
    if (m_nType != TypeProduct)
        return;
    Exp* target = nullptr;
    for (int i = 0; i < m_Children.count() && !target; ++i) {
        if (m_Children[i] && m_Children[i]->isFractionOfRealNumbers())
            target = m_Children[i];
    }
    for (int i = 0; i < m_Children.count() && !target; ++i) {
        Exp* c = m_Children[i];
        if (c && c->m_nType == TypeQuotient && c->m_Children.count() == 2
            && isRealConstantLeaf(c->m_Children[0]))
            target = c;
    }
    if (!target)
        return;
    for (int i = 0; i < m_Children.count(); ++i) {
        Exp* c = m_Children[i];
        if (c == target || !isRealConstantLeaf(c))
            continue;
        multiplyNodeBy(*target->m_Children[0], *c);
        touched(*target);
        m_Children.deleteAt(i);
        touched(*this);
        target->arithmeticSimplify(0);
        collapseSingleFactor(*this);
        return;
    }
    int const v = onlyVariableTerm(*this);
    if (v < 0)
        return;
    Exp* term = m_Children[v];
    MNumber coef = term->m_Term.getCoef();
    coef.makeReal();
    term->m_Term.makeNumInCoefOne();
    touched(*term);
    multiplyNodeBy(*target->m_Children[0], Exp(MTerm(coef)));
    touched(*target);
    touched(*this);
    target->arithmeticSimplify(0);
}

void MExpression::multiplyRealFractionByTermFraction()
{
    if (m_nType != TypeProduct)
        return;
    int fraction = -1;
    int other = -1;
    for (int i = 0; i < m_Children.count(); ++i) {
        Exp const* c = m_Children[i];
        if (!c || c->m_nType != TypeQuotient || c->m_Children.count() != 2)
            continue;
        if (c->isFractionOfRealNumbers()) {
            if (fraction >= 0)
                return;
            fraction = i;
        } else if (c->m_Children[0] && c->m_Children[1]
                   && c->m_Children[0]->m_nType == TypeTerm
                   && c->m_Children[1]->m_nType == TypeTerm) {
            if (other >= 0)
                return;
            other = i;
        }
    }
    if (fraction < 0 || other < 0)
        return;
    Exp* f = m_Children[fraction];
    Exp* t = m_Children[other];
    cancelGCF(f->m_Children[0]->m_Term, t->m_Children[1]->m_Term);
    cancelGCF(f->m_Children[1]->m_Term, t->m_Children[0]->m_Term);
    t->m_Children[0]->m_Term *= f->m_Children[0]->m_Term;
    t->m_Children[1]->m_Term *= f->m_Children[1]->m_Term;
    touched(*t->m_Children[0]);
    touched(*t->m_Children[1]);
    touched(*t);
    m_Children.deleteAt(fraction);
    touched(*this);
    collapseSingleFactor(*this);
}

int MExpression::putQuotientsFirst()
{
    if (m_nType != TypeProduct)
        return 0;
    int const n = m_Children.count();
    bool seenOther = false;
    bool needed = false;
    for (int i = 0; i < n; ++i) {
        bool const q = m_Children[i] && m_Children[i]->m_nType == TypeQuotient;
        if (q && seenOther)
            needed = true;
        if (!q)
            seenOther = true;
    }
    if (needed) {
        MChildList quotients;
        MChildList others;
        for (int i = 0; i < n; ++i) {
            Exp* c = m_Children[i];
            if (c && c->m_nType == TypeQuotient)
                quotients.append(c);
            else
                others.append(c);
        }
        m_Children.emptyList();
        m_Children.append(quotients);
        m_Children.append(others);
        quotients.emptyList();
        others.emptyList();
        touched(*this);
    }
    return 1;
}

void MExpression::eliminateAllTopLevelCoefficients()
{
    if (m_nType == TypeTerm) {
        m_Term.makeNumInCoefOne();
        m_Term.setStatus(0);
        touched(*this);
        return;
    }
    if (m_nType != TypeProduct && m_nType != TypeQuotient)
        return;
    for (int i = 0; i < m_Children.count(); ++i) {
        if (m_Children[i])
            m_Children[i]->eliminateAllTopLevelCoefficients();
    }
}

void MExpression::retainOnlyTopLevelCoefficients()
{
    if (m_nType == TypeTerm) {
        m_Term.eliminateAllButRealCoef();
        touched(*this);
        return;
    }
    if (m_nType == TypeProduct || m_nType == TypeQuotient) {
        for (int i = 0; i < m_Children.count(); ++i) {
            if (m_Children[i])
                m_Children[i]->retainOnlyTopLevelCoefficients();
        }
        return;
    }
    if (countVars(0, 0) > 0) {
        Exp one(1L);
        one.m_nStatus = StatusUnsimplified;
        becomeExpression(&one);
    }
}

int MExpression::isSumOfTermsWithAscendingDegree()
{
    return isSumOrderedByDegree(*this, true);
}

int MExpression::isSumOfTermsWithDescendingDegree()
{
    return isSumOrderedByDegree(*this, false);
}

MExpression minimalAdd(MExpression const& a, MExpression const& b, MExpression const& c)
{
    bool const za = isConstantZero(a);
    bool const zb = isConstantZero(b);
    bool const zc = isConstantZero(c);
    if (za && zb && zc)
        return MExpression(0L);
    if (za && zb)
        return c;
    if (za && zc)
        return b;
    if (zb && zc)
        return a;
    if (za)
        return b + c;
    if (zb)
        return a + c;
    if (zc)
        return a + b;
    return (a + b) + c;
}
