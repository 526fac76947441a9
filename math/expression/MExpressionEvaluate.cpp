// Numeric evaluation: the value of a tree as a double at a value of its
// variable, exact substitution of a value, and the jump tests the function
// graphs use. A failure is the result 0 with the output left alone; a value
// that is not finite (an overflow, a root of a negative number) is a failure.
#include <cmath>
#include <vector>

#include "helpers/problems/NumericUtils.h"
#include "helpers/geometry/TrigHelpers.h"
#include "math/objects/MEvaluation.h"
#include "math/objects/MExpVector.h"
#include "math/expression/MExpression.h"
#include "math/expression/MExpressionWalk.h"

namespace {

using T = MExpression;

constexpr double kPi = 3.141592653589793;

struct Value
{
    int ok = 0;
    double v = 0;
};

Value fail()
{
    return {};
}

Value value(double v)
{
    return std::isfinite(v) ? Value{1, v} : Value{};
}

bool isZero(double x)
{
    return areEqual(x, 0.0, 4);
}

bool isOddInteger(double x)
{
    if (!isLong(x, 400))
        return false;
    return roundToLong(x) % 2 != 0;
}

Value power(double base, double exponent)
{
    if (isZero(base) && isZero(exponent))
        return fail();
    if (areEqual(exponent, 1.0, 4))
        return value(base);
    if (exponent < 0) {
        if (isZero(base))
            return fail();
        base = 1.0 / base;
        exponent = -exponent;
    }
    if (base < 0) {
        long p = 0;
        long q = 0;
        if (decimalToFraction(exponent, p, q) && q >= 3 && q <= 99 && q % 2 != 0) {
            double const odd = -std::pow(-base, 1.0 / static_cast<double>(q));
            return value(std::pow(odd, static_cast<double>(p)));
        }
    }
    return value(std::pow(base, exponent));
}

Value trig(MExpression const& e, double x)
{
    bool const degrees = e.m_nAngleUnit == T::AngleDegrees;
    double const toDegrees = degrees ? 180.0 / kPi : 1.0;
    double const a = degrees ? x * kPi / 180.0 : x;
    switch (e.m_nType) {
    case T::TypeSin:
        return value(std::sin(a));
    case T::TypeCos:
        return value(std::cos(a));
    case T::TypeTan:
        return isZero(std::cos(a)) ? fail() : value(std::tan(a));
    case T::TypeSec:
        return isZero(std::cos(a)) ? fail() : value(1.0 / std::cos(a));
    case T::TypeCsc:
        return isZero(std::sin(a)) ? fail() : value(1.0 / std::sin(a));
    case T::TypeCot:
        return isZero(std::sin(a)) ? fail() : value(std::cos(a) / std::sin(a));
    case T::TypeArcSin:
        return (x > 1 || x < -1) ? fail() : value(std::asin(x) * toDegrees);
    case T::TypeArcCos:
        return (x > 1 || x < -1) ? fail() : value(std::acos(x) * toDegrees);
    case T::TypeArcTan:
        return value(std::atan(x) * toDegrees);
    case T::TypeArcSec:
        return (x > -1 && x < 1) ? fail() : value(std::acos(1.0 / x) * toDegrees);
    case T::TypeArcCsc:
        return (x > -1 && x < 1) ? fail() : value(std::asin(1.0 / x) * toDegrees);
    case T::TypeArcCot:
        return degrees ? value(90.0 - radiansToDegrees(std::atan(x)))
                       : value(kPi / 2 - std::atan(x));
    default:
        return fail();
    }
}

bool integerArgument(double x, long& n)
{
    if (!isLong(x, 400))
        return false;
    n = roundToLong(x);
    return true;
}

bool descends(MExpression const& e)
{
    switch (e.m_nType) {
    case T::TypeSum:
    case T::TypeProduct:
    case T::TypeQuotient:
    case T::TypePower:
    case T::TypeAbs:
    case T::TypeRoot:
    case T::TypeLog:
    case T::TypeGreatestInt:
    case T::TypeFactorial:
    case T::TypePermutations:
    case T::TypeCombinations:
        return true;
    default:
        return e.isTrigFunction() || e.isInverseTrigFunction();
    }
}

Value evaluate(MExpression const& root, char var, double x);

Value combine(MExpression const& e, Value const* c, int n, char var, double x)
{
    for (int i = 0; i < n; ++i) {
        if (!c[i].ok)
            return fail();
    }
    switch (e.kind()) {
    case MExpressionType::Sum: {
        double s = 0;
        for (int i = 0; i < n; ++i)
            s += c[i].v;
        return value(s);
    }
    case MExpressionType::Product: {
        double p = 1;
        for (int i = 0; i < n; ++i)
            p *= c[i].v;
        return value(p);
    }
    case MExpressionType::Quotient:
        if (n < 2 || isZero(c[1].v))
            return fail();
        return value(c[0].v / c[1].v);
    case MExpressionType::Power:
        return n < 2 ? fail() : power(c[0].v, c[1].v);
    case MExpressionType::Term: {
        double v = 0;
        return e.m_Term.asDecimal(v, var, x) ? value(v) : fail();
    }
    case MExpressionType::Abs:
        return n < 1 ? fail() : value(std::fabs(c[0].v));
    case MExpressionType::Root: {
        if (n < 2)
            return fail();
        double const index = c[0].v;
        double const radicand = c[1].v;
        if (isZero(index) || index < 0)
            return fail();
        if (radicand < 0) {
            if (!isOddInteger(index))
                return fail();
            return value(-std::pow(-radicand, 1.0 / index));
        }
        return value(std::pow(radicand, 1.0 / index));
    }
    case MExpressionType::Log: {
        if (n < 2)
            return fail();
        double const base = c[0].v;
        double const arg = c[1].v;
        if (base <= 0 || areEqual(base, 1.0, 4) || arg <= 0)
            return fail();
        return value(std::log(arg) / std::log(base));
    }
    case MExpressionType::Evaluation: {
        double v = 0;
        if (!e.m_pEvaluation || !e.m_pEvaluation->asDecimal(v, var, x))
            return fail();
        return value(v);
    }
    case MExpressionType::GreatestInt:
        if (n < 1)
            return fail();
        return isInteger(c[0].v, 400) ? value(c[0].v) : value(std::floor(c[0].v));
    case MExpressionType::Factorial: {
        long k = 0;
        if (n < 1 || !integerArgument(c[0].v, k))
            return fail();
        long const f = factorialInt(k);
        return f > 0 ? value(static_cast<double>(f)) : fail();
    }
    case MExpressionType::Permutations:
    case MExpressionType::Combinations: {
        long a = 0;
        long b = 0;
        if (n < 2 || !integerArgument(c[0].v, a) || !integerArgument(c[1].v, b))
            return fail();
        long const count = e.m_nType == T::TypePermutations ? numberPermutations(a, b)
                                                             : numberCombinations(a, b);
        return count > 0 ? value(static_cast<double>(count)) : fail();
    }
    case MExpressionType::Norm: {
        MExpression const* v = e.m_Children.at(0);
        if (!v)
            return fail();
        MExpVectorBase const* vec = nullptr;
        if (v->m_nType == T::TypeVector2D)
            vec = v->m_pVector2D;
        else if (v->m_nType == T::TypeVector3D)
            vec = v->m_pVector3D;
        if (!vec)
            return fail();
        return evaluate(vec->magnitude(), var, x);
    }
    case MExpressionType::Sin:
    case MExpressionType::Cos:
    case MExpressionType::Tan:
    case MExpressionType::Sec:
    case MExpressionType::Csc:
    case MExpressionType::Cot:
    case MExpressionType::ArcSin:
    case MExpressionType::ArcCos:
    case MExpressionType::ArcTan:
    case MExpressionType::ArcSec:
    case MExpressionType::ArcCsc:
    case MExpressionType::ArcCot:
        return n < 1 ? fail() : trig(e, c[0].v);
    // Nodes without a decimal value.
    case MExpressionType::Matrix:
    case MExpressionType::Summation:
    case MExpressionType::Limit:
    case MExpressionType::Composition:
    case MExpressionType::Lagrange:
    case MExpressionType::Leibniz:
    case MExpressionType::Integral:
    case MExpressionType::VectorVar:
    case MExpressionType::Vector2D:
    case MExpressionType::Vector3D:
    case MExpressionType::Invalid:
        return fail();
    }
    return fail();
}

Value evaluate(MExpression const& root, char var, double x)
{
    return foldExpression<Value>(root, descends,
                                 [var, x](MExpression const& e, Value const* c, int n) {
                                     return combine(e, c, n, var, x);
                                 });
}

// The letter of the tree's only variable (e and pi without subscript not
// counted), 0 when it has none; false when it has two or more.
bool onlyVariable(MExpression const& root, char& letter)
{
    MVariableList vars;
    visitExpression(root, [&vars](MExpression const& e) {
        if (e.m_nType == T::TypeTerm) {
            if (!e.m_Term.getCoef().isZero())
                vars.addNewVarsToList(e.m_Term.getVarList());
            return false;
        }
        return true;
    });
    int n = 0;
    MVar* list = vars.getVarsEx(n, 1, 1, 0);
    letter = n == 1 ? list[0].m_cLetter : 0;
    delete[] list;
    return n <= 1;
}

bool hasValue(MExpression const& e, char var, double x, double& y)
{
    return e.asDecimal(y, var, x) != 0;
}

bool hasValue(MExpression const& e, char var, double x)
{
    double y = 0;
    return hasValue(e, var, x, y);
}

// Step 1 of the jump search for a greatest-integer node.
int greatestIntJump(MExpression const& e, double a, double b, char var, MPointType& atLow,
                    MPointType& atHigh)
{
    double fa = 0;
    double fb = 0;
    if (!hasValue(e, var, a, fa) || !hasValue(e, var, b, fb) || areEqual(fa, fb, 4))
        return 0;
    atLow = MNoDot;
    atHigh = MNoDot;
    MExpression const* g = e.m_Children.at(0);
    double ga = 0;
    double gb = 0;
    if (g && hasValue(*g, var, a, ga) && hasValue(*g, var, b, gb)) {
        double const da = std::fabs(std::floor(ga) - ga);
        double const db = std::fabs(std::floor(gb) - gb);
        if (db > da) {
            atLow = MClosedDot;
            atHigh = MOpenDot;
        } else {
            atLow = MOpenDot;
            atHigh = MClosedDot;
        }
    }
    return 1;
}

// The jump tests at the two ends of [a, b] (steps 2 and 3 of
// isDiscontinuousBetween), a <= b.
bool jumpAtEnds(MExpression const& e, double a, double b, char var, MPointType& atLow,
                MPointType& atHigh)
{
    if (e.hasJumpDiscontinuityAt(b, var, MSideLeft) && hasValue(e, var, a)) {
        atLow = MOpenDot;
        atHigh = MNoDot;
        return true;
    }
    if (e.hasJumpDiscontinuityAt(a, var, MSideRight) && hasValue(e, var, b)) {
        atLow = MNoDot;
        atHigh = MOpenDot;
        return true;
    }
    return false;
}

// Searches the tree in pre-order for the first node that jumps between a and
// b; the root's own end tests run only when testRoot is set.
int searchJump(MExpression const& root, bool testRoot, double a, double b, char var,
               MPointType& atLow, MPointType& atHigh)
{
    std::vector<std::pair<MExpression const*, bool>> stack{{&root, testRoot}};
    while (!stack.empty()) {
        auto [e, test] = stack.back();
        stack.pop_back();
        if (test && jumpAtEnds(*e, a, b, var, atLow, atHigh))
            return 1;
        if (e->m_nType == T::TypeGreatestInt) {
            if (greatestIntJump(*e, a, b, var, atLow, atHigh))
                return 1;
            continue;
        }
        for (int i = e->m_Children.count() - 1; i >= 0; --i) {
            if (e->m_Children[i])
                stack.emplace_back(e->m_Children[i], true);
        }
    }
    return 0;
}

} // namespace

int MExpression::asDecimal(double& out, char var, double value) const
{
    Value const r = evaluate(*this, var, value);
    if (!r.ok)
        return 0;
    out = r.v;
    return 1;
}

int MExpression::evaluateAt(double const& value, double& out, char var) const
{
    if (var == 0 && !onlyVariable(*this, var))
        return 0;
    return asDecimal(out, var, value);
}

double MExpression::evaluateAtDecimal(double const& value, char var, int* ok) const
{
    double out = -99;
    int const success = evaluateAt(value, out, var);
    if (ok)
        *ok = success;
    return out;
}

MExpression MExpression::evaluateAt(MExpression const& value) const
{
    char letter = 0;
    if (!onlyVariable(*this, letter))
        return MExpression(0L);
    MExpression copy(*this);
    if (letter != 0)
        copy.substitute(letter, value, 0);
    return copy;
}

int MExpression::hasJumpDiscontinuityAt(double x, char var, MSide side) const
{
    constexpr double h = 0.001;
    if (hasValue(*this, var, x))
        return 0;
    double left1 = 0;
    double right1 = 0;
    if (!hasValue(*this, var, x - h, left1) || !hasValue(*this, var, x + h, right1))
        return 0;
    if (std::fabs(left1 - right1) < 0.05)
        return 0;
    double left2 = 0;
    double right2 = 0;
    bool const hasLeft2 = hasValue(*this, var, x - 2 * h, left2);
    bool const leftSteady = hasLeft2 && std::fabs(left1 - left2) <= 25;
    bool const rightSteady = hasValue(*this, var, x + 2 * h, right2)
                             && std::fabs(right1 - right2) <= 25;
    switch (side) {
    case MSideLeft:
        return leftSteady ? 1 : 0;
    case MSideRight:
        return rightSteady ? 1 : 0;
    default:
        if (hasLeft2)
            return (leftSteady && rightSteady) ? 1 : 0;
        return rightSteady ? 1 : 0;
    }
}

int MExpression::isDiscontinuousBetween(double a, double b, char var, MPointType& atLow,
                                        MPointType& atHigh) const
{
    sort(a, b);
    return searchJump(*this, true, a, b, var, atLow, atHigh);
}

int MExpression::containsBasicFunctionWithJump(double a, double b, char var, MPointType& atLow,
                                               MPointType& atHigh) const
{
    return searchJump(*this, false, a, b, var, atLow, atHigh);
}

int MExpression::countEntriesAndDeparturesOfGraph(int& entries, int& departures, double from,
                                                  double to, double low, double high,
                                                  double step) const
{
    char var = 0;
    if (!onlyVariable(*this, var))
        return 0;
    // A step that does not advance would never end the sampling.
    if (!(step > 0) || !std::isfinite(step) || !std::isfinite(from) || !std::isfinite(to))
        return 0;
    entries = 0;
    departures = 0;
    bool inside = false;
    for (long k = 0;; ++k) {
        double const x = from + static_cast<double>(k - 1) * step;
        if (x > to)
            break;
        double y = 0;
        if (!hasValue(*this, var, x, y))
            continue;
        bool const now = low <= y && y <= high;
        if (now && !inside)
            ++entries;
        else if (!now && inside)
            ++departures;
        inside = now;
    }
    if (inside)
        ++departures;
    return 1;
}

void MExpression::checkCanEvaluateGreatestInt()
{
    if (m_nType != TypeGreatestInt)
        return;
    double v = 0;
    if (!asDecimal(v, 0, 0) || !isLong(v, 400))
        return;
    *this = MExpression(roundToLong(v));
}

int MExpression::evaluateVectorNorm()
{
    MExpression const* v = m_Children.at(0);
    if (!v)
        return 0;
    MExpVectorBase const* vec = nullptr;
    if (v->m_nType == TypeVector2D)
        vec = v->m_pVector2D;
    else if (v->m_nType == TypeVector3D)
        vec = v->m_pVector3D;
    if (!vec)
        return 0;
    MExpression m = vec->magnitude();
    *this = std::move(m);
    return 1;
}
