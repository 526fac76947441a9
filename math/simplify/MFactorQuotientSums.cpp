// Sums of quotients brought over one denominator, and quotients split back
// into sums of quotients.
#include "math/expression/MExpression.h"
#include "math/numbers/MSimplificationOptions.h"

#include <vector>

namespace {

constexpr int kFactorContext = 800;

bool isPlainOne(MExpression const& e)
{
    return e.m_nType == MExpression::TypeTerm && e.m_Term.isValueUnsimplified(1);
}

bool isQuotient(MExpression const* e)
{
    return e && e->m_nType == MExpression::TypeQuotient && e->numChildren() == 2;
}

// The first two quotient children of a sum, or -1.
void firstTwoQuotients(MExpression const& sum, int& first, int& second)
{
    first = -1;
    second = -1;
    for (int i = 0; i < sum.numChildren(); ++i) {
        if (!isQuotient(sum.m_Children.at(i)))
            continue;
        if (first < 0) {
            first = i;
        } else {
            second = i;
            return;
        }
    }
}

void finishSum(MExpression& sum)
{
    sum.setStatus(MExpression::StatusUnsimplified);
    if (sum.numChildren() == 1)
        sum.becomeChild(0);
}

// Brings the sum's first two quotients a/b and c/d over one denominator:
// a/b becomes (a d' + c b') / (b d'), b' and d' being b and d without their
// common factor, and c/d leaves the sum. With factorDenominators b and d are
// factored first and a d' of 1 is not multiplied in. Answers the combined
// quotient, or null when the sum has fewer than two quotients.
MExpression* combineFirstTwoQuotients(MExpression& sum, bool factorDenominators,
                                      MSimplificationOptions* options)
{
    int first, second;
    firstTwoQuotients(sum, first, second);
    if (second < 0)
        return nullptr;
    MExpression* q1 = sum.m_Children[first];
    MExpression* q2 = sum.m_Children[second];
    MExpression b(*q1->m_Children[1]);
    MExpression d(*q2->m_Children[1]);
    if (factorDenominators) {
        b.factor(options);
        d.factor(options);
    }
    cancelGCF(b, d);
    MExpression numerator = (*q1->m_Children[0] * d) + (*q2->m_Children[0] * b);
    *q1->m_Children[0] = std::move(numerator);
    if (!factorDenominators || !isPlainOne(d))
        *q1->m_Children[1] *= d;
    q1->setStatus(MExpression::StatusUnsimplified);
    sum.m_Children.deleteAt(second);
    return q1;
}

} // namespace

int MExpression::checkSumOfDiv(int context, MSimplificationOptions* options)
{
    if (m_nType != TypeSum)
        return 0;
    MExpression* q1 = combineFirstTwoQuotients(*this, false, options);
    if (!q1)
        return 0;
    if (context == kFactorContext)
        q1->factor(options);
    else
        q1->simplify(options);
    finishSum(*this);
    return 1;
}

int MExpression::checkSumOfDivFast(MSimplificationOptions* options)
{
    if (m_nType != TypeSum)
        return 0;
    MExpression* q1 = combineFirstTwoQuotients(*this, true, options);
    if (!q1)
        return 0;
    if (!q1->hasAnyVars(1))
        q1->simplify(nullptr);
    finishSum(*this);
    return 1;
}

int MExpression::checkSumOfDivMultiple(int context, MSimplificationOptions* options)
{
    if (m_nType != TypeSum)
        return 0;
    int first, second;
    firstTwoQuotients(*this, first, second);
    if (second < 0)
        return 0;
    MExpression* q1 = m_Children[first];
    std::vector<MExpression*> later;
    for (int i = first + 1; i < m_Children.count();) {
        if (isQuotient(m_Children[i])) {
            later.push_back(m_Children[i]);
            m_Children.remove(i);
        } else {
            ++i;
        }
    }
    q1->m_Children[1]->factor(options);
    for (MExpression* q : later)
        q->m_Children[1]->factor(options);

    // Least common denominator.
    MExpression lcd(*q1->m_Children[1]);
    for (MExpression* q : later) {
        MExpression const& dm = *q->m_Children[1];
        MExpression next = (lcd * dm) / GCF(lcd, dm);
        next.factor(options);
        lcd = std::move(next);
    }

    auto scaleFactor = [&lcd, options](MExpression const& den) {
        MExpression f = lcd / den;
        f.simplify(options);
        return f;
    };
    MExpression numerator = *q1->m_Children[0] * scaleFactor(*q1->m_Children[1]);
    for (MExpression* q : later)
        numerator = numerator + (*q->m_Children[0] * scaleFactor(*q->m_Children[1]));
    *q1->m_Children[0] = std::move(numerator);
    *q1->m_Children[1] = lcd;
    for (MExpression* q : later)
        delete q;

    q1->setStatus(StatusUnsimplified);
    if (context == kFactorContext)
        q1->factor(options);
    else
        q1->simplify(options);
    finishSum(*this);
    return 1;
}

int MExpression::changeDivToSum(MSimplificationOptions* options)
{
    if (!isQuotient(this) || m_Children[0]->m_nType != TypeSum)
        return 0;
    if (m_Children[1]->m_nType == TypeTerm)
        return changeDivByTermToSum(options);
    MExpression quotient;
    MExpression remainder;
    if (!polynomialDivide(*m_Children[0], *m_Children[1], quotient, remainder))
        return 0;
    MExpression fraction = remainder / *m_Children[1];
    fraction.simplify(options);
    MExpression result = quotient + fraction;
    int const angle = m_nAngleUnit;
    *this = std::move(result);
    m_nAngleUnit = angle;
    basicSimplify();
    return 1;
}

int MExpression::changeDivByTermToSum(MSimplificationOptions* options)
{
    if (!isQuotient(this) || m_Children[0]->m_nType != TypeSum
        || m_Children[0]->numChildren() < 2 || m_Children[1]->m_nType != TypeTerm)
        return 0;
    MExpression sum;
    sum.m_nType = TypeSum;
    MExpression const& num = *m_Children[0];
    MExpression const& den = *m_Children[1];
    for (int i = 0; i < num.numChildren(); ++i) {
        auto* part = new MExpression(*num.m_Children.at(i) / den);
        part->simplify(options);
        part->checkForNumberDivision();
        sum.m_Children.append(part);
    }
    sum.setStatus(StatusUnsimplified);
    int const angle = m_nAngleUnit;
    *this = std::move(sum);
    m_nAngleUnit = angle;
    return 1;
}

int MExpression::changeDivToSumSpecial(int mode)
{
    if (!isQuotient(this) || m_Children[0]->m_nType != TypeSum
        || m_Children[0]->numChildren() < 2)
        return 0;
    MExpression sum;
    sum.m_nType = TypeSum;
    MExpression const& num = *m_Children[0];
    MExpression const& den = *m_Children[1];
    for (int i = 0; i < num.numChildren(); ++i) {
        auto* part = new MExpression(*num.m_Children.at(i) / den);
        part->simplifyExpression(mode, nullptr, 0);
        sum.m_Children.append(part);
    }
    sum.setStatus(StatusUnsimplified);
    int const angle = m_nAngleUnit;
    *this = std::move(sum);
    m_nAngleUnit = angle;
    return 1;
}
