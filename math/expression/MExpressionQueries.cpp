// Questions about an expression's shape: its variables, the node types and
// sub-expressions it contains, coefficients, signs and integrality. Queries
// leave the tree unchanged; the walks run without recursion.
#include "math/expression/MExpression.h"

#include <cstring>
#include <vector>

#include "helpers/problems/NumericUtils.h"
#include "helpers/problems/RandomSource.h"
#include "math/objects/MEvaluation.h"
#include "math/objects/MExpVector.h"
#include "math/expression/MExpressionWalk.h"
#include "math/objects/MIntegral.h"
#include "math/objects/MMatrix.h"
#include "math/objects/MSummation.h"
#include "math/numbers/MVar.h"
#include "math/numbers/MVariableList.h"
#include "math/objects/MVectorVar.h"

namespace {

using Exp = MExpression;

// True when some node, visited in pre-order, satisfies the test; the test's
// second result says whether to look below that node.
template <class Test>
bool anyNode(Exp const& root, Test test)
{
    bool found = false;
    visitExpression(root, [&](Exp const& n) {
        if (found)
            return false;
        bool descend = true;
        found = test(n, descend);
        return !found && descend;
    });
    return found;
}

bool hasVarUnsimplified(Exp const& e, char letter)
{
    return anyNode(e, [letter](Exp const& n, bool&) {
        return n.m_nType == Exp::TypeTerm && n.m_Term.hasVarUnsimplified(letter);
    });
}

MVariableList variablesOf(Exp const& e)
{
    MVariableList list;
    e.helpCountVarsFast(list);
    return list;
}

// The one variable letter when e and pi aside there is exactly one; count
// receives how many there are.
char onlyVariable(Exp const& e, int& count)
{
    MVariableList list = variablesOf(e);
    count = list.count(1, 1);
    if (count != 1)
        return 0;
    std::vector<char> letters(std::size_t(count) + 1, 0);
    int n = 0;
    list.getVars(n, letters.data(), 1, 1);
    return n == 1 ? letters[0] : 0;
}

} // namespace

// ---------------------------------------------------------------------------
// Variables

void MExpression::helpCountVarsFast(MVariableList& list) const
{
    visitExpression(*this, [&list](Exp const& n) {
        if (n.m_nType == TypeTerm && !n.m_Term.getCoef().isZero())
            list.addNewVarsToList(n.m_Term.getVarList());
        return n.m_nType != TypeTerm;
    });
}

MTerm MExpression::helpCountVars(int skipE, int skipPi) const
{
    MTerm product(1L);
    visitExpression(*this, [&](Exp const& n) {
        if (n.m_nType == TypeTerm && !n.m_Term.getCoef().isZero())
            product *= n.m_Term.getVarPart(skipE, skipPi);
        return n.m_nType != TypeTerm;
    });
    return product;
}

CString MExpression::getVars(int skipE, int) const
{
    MVariableList list = variablesOf(*this);
    int const count = list.count(skipE, 1);
    std::vector<char> letters(std::size_t(count) + 1, 0);
    int n = 0;
    list.getVars(n, letters.data(), skipE, 1);
    return CString(letters.data(), n);
}

void MExpression::getVars(int& count, char* letters, int skipE, int skipPi) const
{
    MTerm vars = helpCountVars(skipE, skipPi);
    vars.getVars(count, letters);
}

char MExpression::getVar() const
{
    int count = 0;
    return onlyVariable(*this, count);
}

char MExpression::getVarSafe(char fallback) const
{
    int count = 0;
    char const letter = onlyVariable(*this, count);
    return count == 0 ? fallback : letter;
}

MVar* MExpression::getVarsEx(int& count, int skipE, int skipPi, int skipZeroPowers) const
{
    MVariableList list = variablesOf(*this);
    return list.getVarsEx(count, skipE, skipPi, skipZeroPowers);
}

MExpression MExpression::selectDefaultVariable(MVar fallback)
{
    return firstVariable(fallback, 0);
}

MExpression MExpression::firstVariable(MVar fallback, int skipEAndPi) const
{
    MVar chosen = fallback;
    for (int skipZero = 1; skipZero >= 0; --skipZero) {
        int count = 0;
        MVar* vars = getVarsEx(count, skipEAndPi, skipEAndPi, skipZero);
        bool const found = vars && count > 0;
        if (found)
            chosen = vars[0];
        delete[] vars;
        if (found)
            break;
    }
    chosen.m_nPower = 1;
    return MExpression(MTerm(chosen));
}

char MExpression::getUnusedVariable(char const* candidates)
{
    for (char const* c = candidates; c && *c; ++c) {
        if (!::hasVarUnsimplified(*this, *c))
            return *c;
    }
    return 2; // theta
}

// ---------------------------------------------------------------------------
// Containment and shape

int MExpression::containsType(int type)
{
    return anyNode(*this, [type](Exp const& n, bool& descend) {
        if (n.m_nType == type)
            return true;
        descend = false;
        switch (n.m_nType) {
        case TypeTerm:
            return n.m_Term.containsExpressionType(type);
        case TypeMatrix:
            return n.m_pMatrix && n.m_pMatrix->containsExpressionType(type);
        case TypeSummation:
            return n.m_pSummation && n.m_pSummation->containsExpressionType(type);
        case TypeEvaluation:
            return n.m_pEvaluation && n.m_pEvaluation->containsExpressionType(type);
        case TypeIntegral:
            return n.m_pIntegral && n.m_pIntegral->containsExpressionType(type);
        case TypeVectorVar:
            return n.m_pVectorVar && n.m_pVectorVar->containsExpressionType(type);
        case TypeVector2D:
            return n.m_pVector2D && n.m_pVector2D->containsExpressionType(type);
        case TypeVector3D:
            return n.m_pVector3D && n.m_pVector3D->containsExpressionType(type);
        default:
            descend = true;
            return false;
        }
    }) ? 1 : 0;
}

int MExpression::containsRoot()
{
    return containsType(TypeRoot);
}

int MExpression::containsSummation()
{
    return containsType(TypeSummation);
}

int MExpression::containsEvaluation()
{
    return containsType(TypeEvaluation);
}

int MExpression::containsIntegral()
{
    return containsType(TypeIntegral);
}

int MExpression::contains(MExpression const& key)
{
    // Pre-order: the node itself, then its children in order.
    return anyNode(*this, [&key](Exp const& n, bool&) {
        if (n == key)
            return true;
        return n.m_nType == TypeTerm && key.m_nType == TypeTerm && canDivide(n.m_Term, key.m_Term);
    }) ? 1 : 0;
}

int MExpression::findFunction(int type, MExpression& out, int needVariable) const
{
    MExpression const* hit = nullptr;
    visitExpression(*this, [&](Exp const& n) {
        if (hit)
            return false;
        if (n.m_nType != type)
            return true;
        if (!needVariable || n.countVars(1, 1) > 0)
            hit = &n;
        return false;
    });
    if (!hit)
        return 0;
    out = *hit;
    return 1;
}

int MExpression::containsTrigFunction() const
{
    return anyNode(*this, [](Exp const& n, bool&) { return n.isTrigFunction(); }) ? 1 : 0;
}

int MExpression::containsTrigFunctionOtherThanSineOrCosine() const
{
    return anyNode(*this, [](Exp const& n, bool&) {
        return n.m_nType >= TypeTan && n.m_nType <= TypeCot;
    }) ? 1 : 0;
}

int MExpression::containsInverseTrigFunction() const
{
    return anyNode(*this, [](Exp const& n, bool&) { return n.isInverseTrigFunction(); }) ? 1 : 0;
}

int MExpression::trigFunctionsPresent() const
{
    int bits = 0;
    visitExpression(*this, [&bits](Exp const& n) {
        if (n.isTrigFunction())
            bits |= 1 << ::getTrigRatioCode(n.m_nType);
        return true;
    });
    return bits;
}

int MExpression::hasAnExponentWithVariable()
{
    return anyNode(*this, [](Exp const& n, bool& descend) {
        if (n.m_nType == TypePower) {
            descend = false;
            Exp const* exponent = n.getChild(1);
            return exponent && exponent->countVars(1, 1) > 0;
        }
        return false;
    }) ? 1 : 0;
}

int MExpression::allRootsAreSquare()
{
    return anyNode(*this, [](Exp const& n, bool& descend) {
        if (n.m_nType == TypeInvalid)
            return true;
        if (n.m_nType == TypeRoot) {
            descend = false;
            Exp const* index = n.getChild(0);
            return !index || !(*index == g_ExpNum_2);
        }
        return false;
    }) ? 0 : 1;
}

int MExpression::isSimplifiedFormUnfair() const
{
    return anyNode(*this, [](Exp const& n, bool&) {
        return n.m_Children.countType(TypeSum) >= 2;
    }) ? 1 : 0;
}

int MExpression::getMatrix(MMatrix& out)
{
    if (m_nType != TypeMatrix || !m_pMatrix)
        return 0;
    out = *m_pMatrix;
    return 1;
}

int MExpression::getVector(MExpVector2D& out)
{
    if (m_nType != TypeVector2D || !m_pVector2D)
        return 0;
    out = *m_pVector2D;
    return 1;
}

int MExpression::getVector(MExpVector3D& out)
{
    if (m_nType != TypeVector3D || !m_pVector3D)
        return 0;
    out = *m_pVector3D;
    return 1;
}

// ---------------------------------------------------------------------------
// Numbers and signs

int MExpression::getCoefficient(long& out) const
{
    if (m_nType != TypeTerm)
        return 0;
    MNumber c = m_Term.getCoef();
    return c.asLong(out) ? 1 : 0;
}

int MExpression::getTermCoefficient(long& out) const
{
    MExpression const* term = nullptr;
    if (m_nType == TypeTerm)
        term = this;
    else if (m_nType == TypeProduct && getChild(0) && getChild(0)->m_nType == TypeTerm)
        term = getChild(0);
    if (term) {
        MNumber c = term->m_Term.getCoef();
        long value = 0;
        if (c.asLong(value))
            out = value;
    } else if (m_nType == TypePower && getChild(0) && getChild(0)->m_nType == TypeTerm) {
        out = 1;
    }
    return 1;
}

int MExpression::beginsWithVariable()
{
    MExpression const* e = this;
    while (e->m_nType == TypeProduct && e->getChild(0))
        e = e->getChild(0);
    if (e->m_nType != TypeTerm)
        return 0;
    MNumber const c = e->m_Term.getCoef();
    return c.isReal() && c.isValueUnsimplified(1) && e->m_Term.countVars(0, 0) > 0 ? 1 : 0;
}

int MExpression::endsWithNumber()
{
    MExpression const* e = this;
    while (e->m_nType == TypeProduct && e->m_Children.count() > 0
           && e->getChild(e->m_Children.count() - 1))
        e = e->getChild(e->m_Children.count() - 1);
    if (e->m_nType != TypeTerm)
        return 0;
    return e->m_Term.isNumber(1, 1) && !e->m_Term.getCoef().isImaginary() ? 1 : 0;
}

int MExpression::isMixedNumber()
{
    return m_nType == TypeTerm && m_Term.getCoef().getType() == MNumber::TypeMixed
            && m_Term.countVars(0, 0) == 0
        ? 1
        : 0;
}

int MExpression::hasMixedNumberInDivision()
{
    auto const mixedLeaf = [](Exp const* e) {
        return e && e->m_nType == TypeTerm && e->m_Term.getCoef().getType() == MNumber::TypeMixed;
    };
    return anyNode(*this, [&](Exp const& n, bool&) {
        return n.m_nType == TypeQuotient && (mixedLeaf(n.getChild(0)) || mixedLeaf(n.getChild(1)));
    }) ? 1 : 0;
}

int MExpression::sign(int* ok)
{
    double value = 0;
    int const evaluated = asDecimal(value, 0, 0);
    if (ok)
        *ok = evaluated;
    if (!evaluated || areEqual(value, 0.0, 4))
        return 0;
    return value < 0 ? -1 : 1;
}

int MExpression::isGuaranteedToBeAnInteger() const
{
    switch (m_nType) {
    case TypeSum:
    case TypeProduct:
    case TypePower:
    case TypeAbs:
        for (int i = 0; i < m_Children.count(); ++i) {
            if (!m_Children[i] || !m_Children[i]->isGuaranteedToBeAnInteger())
                return 0;
        }
        return 1;
    case TypeGreatestInt:
    case TypeFactorial:
    case TypePermutations:
    case TypeCombinations:
        return 1;
    case TypeTerm:
        return m_Term.isInteger() ? 1 : 0;
    default: {
        double value = 0;
        return asDecimal(value, 0, 0) && ::isInteger(value, 400) ? 1 : 0;
    }
    }
}

int MExpression::isConstant() const
{
    MExpression const copy(*this);
    for (int attempt = 0; attempt < 5; ++attempt) {
        double const x = getRandom(-10000, 10000, 0) / 100.0;
        double value = 0;
        if (copy.evaluateAt(x, value, 0))
            return areFunctionallyEquivalent(MExpression(value), copy);
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Leaf objects

MIntegral::MIntegral(MExpression const& integrand) : m_pIntegrand(new MExpression(integrand))
{
    autoDetectVar();
}
