#include "topics/beginning-algebra/MOrderOfOpGenerator.h"

#include "generator/MRecordGeneratorImpl.h"

#include <QApplication>
#include <QThread>

#include <cmath>

#include "foundation/CArchive.h"
#include "helpers/problems/NumericUtils.h"
#include "helpers/problems/RandomNumbers.h"
#include "helpers/problems/RandomSource.h"
#include "topics/beginning-algebra/MOrderOfOpOptions.h"

DV_IMPLEMENT_SERIAL(MOrderOfOpGenerator, "CObject", 1)
template class MRecordGenerator<MOrderOfOpOptions, MOrderOfOpOptionsRecord>;

namespace {

// The value of a numeric expression; ok false when it has none.
double valueOf(MExpression const& e, bool& ok)
{
    double v = 0;
    ok = e.asDecimal(v, 0, 0.0) != 0;
    return ok ? v : 0.0;
}

// The whole part (toward zero) of a value.
int wholePart(double v)
{
    return roundToInt(std::trunc(v));
}

} // namespace

MOrderOfOpGenerator::BuildScope::BuildScope(MOrderOfOpGenerator& generator)
    : m_generator(generator)
{
    if (m_generator.m_buildDepth++ == 0 && !m_generator.m_generating)
        m_generator.m_buildsLeft = kBuildBudget;
    m_ok = m_generator.m_buildDepth <= kMaxDepth && m_generator.m_buildsLeft-- > 0;
}

MOrderOfOpGenerator::BuildScope::~BuildScope()
{
    --m_generator.m_buildDepth;
}

MOrderOfOpGenerator::MOrderOfOpGenerator()
{
    directions = "DIRECTIONS NOT INITIALIZED (MOrderOfOpGenerator)";
    description = "Order of Operations";
    m_nSpaceTrailing = 800;
}

int MOrderOfOpGenerator::decimalMode() const
{
    return dialogOptions().m_nNumberFormat == 2 ? 1 : 0;
}

void MOrderOfOpGenerator::getOOONumRange(int& low, int& high) const
{
    high = dialogOptions().rangeHigh();
    low = dialogOptions().rangeLow();
}

MExpression MOrderOfOpGenerator::getNum(int high)
{
    int low = 0;
    int bound = 0;
    getOOONumRange(low, bound);
    int const format = dialogOptions().m_nNumberFormat;
    if (format < 0 || format > 2)
        return MExpression::invalidExp();
    return getRand(long(low), long(high != 0 ? high : bound), convertZTBNumType(format), 1, 0, 0,
                   0);
}

MExpression MOrderOfOpGenerator::createOOOProblem(int numOps, int target, int noDivision,
                                                  int inAbs)
{
    if (numOps < 0 || numOps > 20)
        return MExpression(1);
    BuildScope scope(*this);
    if (!scope.ok())
        return MExpression::invalidExp();
    if (numOps == 0)
        return target != 0 ? MExpression(target) : getNum(0);

    MOrderOfOpOptionsRecord const& o = dialogOptions();
    int const H = o.rangeHigh();
    int const L = o.rangeLow();
    bool const c = meetsChance(10);
    if (numOps <= 2 && c) {
        if (target == 0) {
            MExpression const S = createOOOProblem(numOps - 1, 0, noDivision, 0);
            return S ^ MExpression(meetsChance(70) ? 2 : 3);
        }
        if (isPerfectSquare(target)) {
            int const r = roundToInt(std::sqrt(double(target)));
            return MExpression(r) ^ MExpression(2);
        }
    }
    int const left = getRand(0, numOps - 1);
    int const right = numOps - 1 - left;
    bool ok = false;

    if (target != 0) {
        int k = rand() % 3;
        if (k == 0) {
            for (int p : {2, 3, 5, 7, 11, 13}) {
                if (target % p == 0 && target != p && target != -p)
                    return createOOOProblem(left, target / p, 0, 0) * MExpression(p);
            }
            k = 1;
        }
        bool const sumForm = k == 1 && !(target == 1 && o.m_bNoNeg);
        if (sumForm) {
            int n = 0;
            for (int draws = 0;; ++draws) {
                if (draws == kRedrawLimit)
                    return MExpression::invalidExp();
                n = wholePart(valueOf(getNum(o.m_bNoNeg ? target - 1 : 0), ok));
                if (o.m_bNoNeg || n != target)
                    break;
            }
            return createOOOProblem(left, target - n, 0, 0) + createOOOProblem(right, n, 0, 0);
        }
        int n = 0;
        for (int draws = 0;; ++draws) {
            if (draws == kRedrawLimit)
                return MExpression::invalidExp();
            n = wholePart(valueOf(getNum(0), ok));
            if (n != -target)
                break;
        }
        return createOOOProblem(left, n + target, 0, 0) - createOOOProblem(right, n, 0, 0);
    }

    if (numOps <= 2 && o.m_bUseAbs) {
        bool const c15 = meetsChance(15);
        if (inAbs == 0 && c15)
            return abs(createOOOProblem(numOps - 1, 0, noDivision, 1));
    }
    int const op = noDivision == 0 ? getRand(0, 3) : getRand(0, 2);
    switch (op) {
    case 0:
        return createOOOProblem(left, 0, noDivision, 0) + createOOOProblem(right, 0, noDivision, 0);
    case 1: {
        MExpression const A = createOOOProblem(left, 0, noDivision, 0);
        MExpression const B = createOOOProblem(right, 0, noDivision, 0);
        bool okA = false;
        bool okB = false;
        double const a = valueOf(A, okA);
        double const b = valueOf(B, okB);
        if (o.m_bNoNeg && okA && okB && b > a)
            return B - A;
        return A - B;
    }
    case 2: {
        // A lone factor of 1 (or -1 on the left) would make a trivial step.
        auto factor = [&](int share, bool minusOneToo) {
            for (int draws = 0; draws < kRedrawLimit; ++draws) {
                MExpression f = createOOOProblem(share, 0, noDivision, 0);
                if (share != 0)
                    return f;
                bool fine = false;
                double const v = valueOf(f, fine);
                if (!fine)
                    return MExpression::invalidExp();
                if (!areEqual(v, 1, 4) && !(minusOneToo && areEqual(v, -1, 4)))
                    return f;
            }
            return MExpression::invalidExp();
        };
        MExpression const A = factor(left, true);
        MExpression const B = factor(right, false);
        return A * B;
    }
    default:
        break;
    }
    // A quotient whose divisor is neither 0 nor 1.
    MExpression D;
    double d = 0;
    bool found = false;
    bool const integers = o.m_nNumberFormat == 0;
    for (int draws = 0; draws < kRedrawLimit && !found; ++draws) {
        D = createOOOProblem(right, 0, 1, 0);
        d = valueOf(D, ok);
        if (!ok || areEqual(d, 0, 4) || areEqual(d, 1, 4))
            continue;
        found = !integers || (wholePart(d) >= L && wholePart(d) <= H);
    }
    if (!found)
        return MExpression::invalidExp();
    if (!integers)
        return createOOOProblem(left, 0, 1, 0) / D;
    int const q = wholePart(valueOf(getNum(0), ok));
    return createOOOProblem(left, wholePart(d) * q, 1, 0) / D;
}
