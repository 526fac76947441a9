// Function arguments typed as call text, counting nodes (factorial,
// permutations, combinations), splitting a sum by a letter, factoring a
// monomial out of a sum, and the binomial expansion.
#include "math/expression/MExpression.h"
#include "math/numbers/MNumber.h"
#include "math/numbers/MSimplificationOptions.h"
#include "math/simplify/MSimplifyRules.h"
#include "math/numbers/MTerm.h"
#include "foundation/CPtrList.h"
#include "foundation/CString.h"
#include "helpers/problems/FunctionCallText.h"
#include "helpers/problems/NumericUtils.h"
#include "helpers/problems/TextFormat.h"

#include <vector>

using namespace simplify_rules;

namespace {

// Largest exponent the binomial expansion writes out.
constexpr long kMaxBinomialExponent = 64;

// The counting node's arguments as real integers.
bool integerArguments(MExpression const& e, int count, long* values)
{
    if (e.m_Children.count() != count)
        return false;
    for (int i = 0; i < count; ++i)
        if (!isIntegerTerm(e.m_Children[i], values[i]))
            return false;
    return true;
}

void becomeCount(MExpression& e, long value)
{
    MExpression n(value);
    n.m_nStatus = MExpression::StatusSimplified;
    e = std::move(n);
}

} // namespace

MExpression* parseFunctionArgumentsExp(CString const& text, int& count, CString& error,
                                       int angleUnit)
{
    count = 0;
    CStringArray args;
    parseFunctionArgumentsStr(text, args, error);
    int const n = args.GetSize();
    if (n == 0) {
        error = CString("Function parameter required");
        return nullptr;
    }
    std::vector<MExpression> parsed;
    parsed.reserve(n);
    for (int i = 0; i < n; ++i) {
        MExpression e(static_cast<char const*>(args[i]));
        if (!e.isCompletelyValid()) {
            error = formatString("Invalid expression '%s'", static_cast<char const*>(args[i]));
            return nullptr;
        }
        e.setOutputOption(angleUnit, 0);
        parsed.push_back(std::move(e));
    }
    auto* out = new MExpression[n];
    for (int i = 0; i < n; ++i)
        out[i] = parsed[i];
    count = n;
    return out;
}

double* expArrayToDouble(MExpression* args, int count, CString& error)
{
    if (count < 1 || !args)
        return nullptr;
    auto* out = new double[count];
    for (int i = 0; i < count; ++i) {
        if (!args[i].asDecimal(out[i], 0, 0)) {
            error = formatString("Could not approximate %s",
                                 static_cast<char const*>(args[i].print()));
            delete[] out;
            return nullptr;
        }
    }
    return out;
}

double* parseFunctionArgumentsExpToDouble(CString const& text, int& count, CString& error,
                                          int angleUnit)
{
    MExpression* args = parseFunctionArgumentsExp(text, count, error, angleUnit);
    if (!args)
        return nullptr;
    double* values = expArrayToDouble(args, count, error);
    delete[] args;
    if (!values)
        count = 0;
    return values;
}

MExpression factorial(MExpression const& n)
{
    return createUnaryFunctionTree(MExpression::TypeFactorial, n);
}

MExpression permutation(MExpression const& n, MExpression const& r)
{
    return createBinaryFunctionTree(MExpression::TypePermutations, n, r);
}

MExpression combination(MExpression const& n, MExpression const& r)
{
    return createBinaryFunctionTree(MExpression::TypeCombinations, n, r);
}

// The counting helpers use checked arithmetic and answer 0 when a value
// does not fit; the node then stays as it is.
int MExpression::evaluateFactorial()
{
    long n = 0;
    if (m_nType != TypeFactorial || !integerArguments(*this, 1, &n))
        return 0;
    long const value = factorialInt(n);
    if (value <= 0)
        return 0;
    becomeCount(*this, value);
    return 1;
}

int MExpression::evaluatePermutation()
{
    long v[2] = {0, 0};
    if (m_nType != TypePermutations || !integerArguments(*this, 2, v))
        return 0;
    long const value = numberPermutations(v[0], v[1]);
    if (value <= 0)
        return 0;
    becomeCount(*this, value);
    return 1;
}

int MExpression::evaluateCombination()
{
    long v[2] = {0, 0};
    if (m_nType != TypeCombinations || !integerArguments(*this, 2, v))
        return 0;
    long const value = numberCombinations(v[0], v[1]);
    if (value <= 0)
        return 0;
    becomeCount(*this, value);
    return 1;
}

namespace {

void reduceChildren(MExpression& e, int context, MSimplificationOptions* options)
{
    if (context == kContextFactor)
        e.factorChildren(options);
    else
        e.simplifyChildren(options);
}

} // namespace

void simplify_rules::reduceGreatestInteger(MExpression& e, int context,
                                           MSimplificationOptions* options)
{
    reduceChildren(e, context, options);
    if (e.m_nType != MExpression::TypeGreatestInt)
        return;
    e.checkCanEvaluateGreatestInt();
    if (e.m_nType == MExpression::TypeGreatestInt && e.m_Children.count() == 1 && e.m_Children[0]
        && e.m_Children[0]->isGuaranteedToBeAnInteger())
        e.becomeChild(0);
}

void simplify_rules::reduceCountingNode(MExpression& e, int (MExpression::*evaluate)(),
                                        int context, MSimplificationOptions* options)
{
    if (!(e.*evaluate)() && e.m_nType != MExpression::TypeInvalid)
        reduceChildren(e, context, options);
}

int MExpression::separateExpression(char letter, MExpression& withLetter, MExpression& rest)
{
    withLetter = MExpression(0L);
    rest = MExpression(0L);
    if (m_nType == TypeSum) {
        for (int i = 0; i < m_Children.count(); ++i)
            if (!isTerm(m_Children[i]))
                return 0;
        for (int i = 0; i < m_Children.count(); ++i) {
            MTerm t = m_Children[i]->m_Term;
            MExpression term(t);
            if (t.getPower(letter) > 0)
                withLetter += term;
            else
                rest -= term;
        }
        withLetter.basicSimplify();
        rest.basicSimplify();
        return 1;
    }
    if (m_nType == TypeTerm) {
        MTerm t = m_Term;
        if (t.getPower(letter) > 0) {
            withLetter = *this;
            return 1;
        }
    }
    return 0;
}

int MExpression::factorOut(MTerm const& t, MExpression& quotient)
{
    std::vector<MTerm> terms;
    if (m_nType == TypeTerm) {
        terms.push_back(m_Term);
    } else if (m_nType == TypeSum) {
        for (int i = 0; i < m_Children.count(); ++i) {
            if (!isTerm(m_Children[i]))
                return 0;
            terms.push_back(m_Children[i]->m_Term);
        }
    } else {
        return 0;
    }
    MExpression sum(0L);
    for (MTerm const& term : terms) {
        MTerm q;
        if (!canDivide(term, t) || !divideAny(term, t, q))
            return 0;
        sum += MExpression(q);
    }
    sum.basicSimplify();
    quotient = std::move(sum);
    return 1;
}

void MExpression::applyBinomialTheorem()
{
    if (m_nType != TypePower || m_Children.count() != 2)
        return;
    MExpression const* sum = m_Children[0];
    long n = 0;
    if (sum->m_nType != TypeSum || sum->m_Children.count() < 2
        || !isIntegerTerm(m_Children[1], n) || n < 2 || n > kMaxBinomialExponent)
        return;
    std::vector<long> coefficients(n + 1);
    for (long k = 0; k <= n; ++k) {
        coefficients[k] = numberCombinations(n, k);
        if (coefficients[k] <= 0)
            return;
    }
    MExpression a(*sum->m_Children[1]);
    MExpression p;
    if (sum->m_Children.count() == 2) {
        p = *sum->m_Children[0];
    } else {
        p = MExpression(TypeSum, nullptr);
        for (int i = 0; i < sum->m_Children.count(); ++i)
            if (i != 1)
                p.m_Children.append(new MExpression(*sum->m_Children[i]));
    }
    MExpression expansion(TypeSum, nullptr);
    for (long k = n; k >= 0; --k) {
        MExpression c(coefficients[k]);
        c.m_nStatus = StatusSimplified;
        MExpression left = c * (p ^ MExpression(k));
        MExpression term = left * (a ^ MExpression(n - k));
        expansion.m_Children.append(new MExpression(std::move(term)));
    }
    *this = std::move(expansion);
    simplify(nullptr);
}

void MExpression::factorVariableVar(MSimplificationOptions*)
{
}

void MExpression::simplifyVariableVar(MSimplificationOptions*)
{
}
