// One order-of-operations question: the problem, its checked answer, the
// texts of the set and four wrong choices, none equal in value to the answer
// or to each other.
#include <cmath>

#include "app/MGlobalObject.h"
#include "generator/MExpQuestion.h"
#include "helpers/problems/NumericUtils.h"
#include "helpers/problems/RandomNumbers.h"
#include "helpers/problems/RandomSelection.h"
#include "helpers/problems/RandomSource.h"
#include "math/numbers/MMathObject.h"
#include "math/numbers/MNumber.h"
#include "math/objects/MEquation.h"
#include "math/simplify/MSimplificationModes.h"
#include "topics/beginning-algebra/MOrderOfOpGenerator.h"

namespace {

int wholePart(double v)
{
    return roundToInt(std::trunc(v));
}

bool closeTo(double y, double x)
{
    return std::fabs(y - x) <= (std::fabs(x) + 1) * 1e-6;
}

// Whether a problem's value is one the type asks for: not too large either
// way, and not so near 0 that it reads as 0.
bool valueInBounds(double v, int H, int L)
{
    int const w = wholePart(v);
    return w <= 10 * H && w >= -10 * std::abs(L) && std::fabs(v) >= 0.1;
}

bool isNumberLeaf(MExpression const* e)
{
    return e && e->getType() == MExpression::TypeTerm && e->countVars(0, 0) == 0;
}

// A number or a fraction of two numbers: the only forms an answer or a
// choice may take. The simplifier can leave a sum such as "11 + 0".
bool isPlainNumber(MExpression const& e)
{
    if (e.getType() == MExpression::TypeQuotient)
        return e.numChildren() == 2 && isNumberLeaf(e.getChild(0)) && isNumberLeaf(e.getChild(1));
    return isNumberLeaf(&e);
}

// With decimals a quotient left by the simplifier is written as its value.
void finishAnswer(MExpression& answer, double value, int numberFormat)
{
    if (numberFormat == 2 && answer.getType() == MExpression::TypeQuotient)
        answer = MExpression(MNumber(value, 0));
    answer.setOutputOption(MExpression::NegativePlain, 0);
}

struct Assignment
{
    MExpression var;
    MExpression value;
};

MExpression substituted(MExpression e, Assignment const (&values)[3])
{
    for (Assignment const& a : values)
        e.substitute(a.var.getVar(), a.value, 0);
    return e;
}

// Merges every sum inside a sum and product inside a product, bottom up.
void mergeNestedOperations(MExpression& e)
{
    for (int i = 0; i < e.m_Children.count(); ++i) {
        if (MExpression* c = e.m_Children[i])
            mergeNestedOperations(*c);
    }
    e.absorbSameOperation();
}

} // namespace

void MOrderOfOpGenerator::identifierTypes(MExpression const& e, int& type, int& childType,
                                          int& grandchildType)
{
    MExpression merged = e;
    mergeNestedOperations(merged);
    type = merged.getType();
    childType = merged.getChildType();
    grandchildType = merged.getGrandchildType();
}

void MOrderOfOpGenerator::setDisplayOptions(MExpression& e) const
{
    MOrderOfOpOptionsRecord const& o = dialogOptions();
    if (o.m_nDivision == 0)
        e.setOutputOption(MExpression::DivisionFraction, 0);
    else if (o.m_nDivision == 1)
        e.setOutputOption(o.m_nNumberFormat == 1 ? MExpression::DivisionBarForNumbers
                                                 : MExpression::DivisionSign,
                          0);
    switch (o.m_nMultiplication) {
    case 0:
        e.setOutputOption(MExpression::MultiplicationTimes, 0);
        break;
    case 1:
        e.setOutputOption(MExpression::MultiplicationJuxtapose, 0);
        break;
    case 2:
        e.setOutputOption(MExpression::MultiplicationDot, 0);
        break;
    default:
        break;
    }
    if (o.m_bUseParen)
        e.setOutputOption(MExpression::NegativeInParentheses, 0);
}

bool MOrderOfOpGenerator::buildNumeric(MExpression& shown, MExpression& answer,
                                       MOrderOfOpStep& exact, int places)
{
    MOrderOfOpOptionsRecord const& o = dialogOptions();
    int const H = o.rangeHigh();
    int const L = o.rangeLow();
    int const dm = decimalMode();
    for (int pass = 0; pass < kPassLimit && !budgetSpent(); ++pass) {
        MExpression E = createOOOProblem(o.m_nNumOps + 2, 0, 0, 0);
        double v = 0;
        double M = 0;
        if (!E.isValid() || !E.asDecimal(v, 0, 0.0) || !E.getMaxValue(M))
            continue;
        if (!valueInBounds(v, H, L) || M > 3 * H || E.maxNumDecimalPlaces() > places)
            continue;
        MOrderOfOpStep s;
        if (oooEvaluate(s, E, dm) == 0)
            continue;
        setDisplayOptions(E);
        MExpression A = E;
        A.simplifyExpression(SIQUOTIENTOFPRODUCTS, nullptr, 0);
        finishAnswer(A, v, o.m_nNumberFormat);
        if (!isPlainNumber(A) || A.maxNumDecimalPlaces() > places || !oooAnswerIsRight(A, v))
            continue;
        oooGetExactValue(exact, E, dm);
        shown = E;
        answer = A;
        return true;
    }
    return false;
}

bool MOrderOfOpGenerator::buildAlgebraic(MExpression& shown, MMathList& text,
                                         MExpression& answer, MOrderOfOpStep& exact,
                                         int& firstLetter, int places)
{
    MOrderOfOpOptionsRecord const& o = dialogOptions();
    int const H = o.rangeHigh();
    int const L = o.rangeLow();
    int const dm = decimalMode();
    Assignment vals[3];
    chooseVariableValues(vals[0].var, vals[0].value, vals[1].var, vals[1].value, vals[2].var,
                         vals[2].value);
    int counter = 0;
    for (int pass = 0; pass < kPassLimit && !budgetSpent(); ++pass) {
        // The same letters and values serve 100 problems, then new ones.
        if (counter == 100) {
            counter = 1;
            chooseVariableValues(vals[0].var, vals[0].value, vals[1].var, vals[1].value,
                                 vals[2].var, vals[2].value);
        } else {
            ++counter;
        }
        MExpression E;
        double v = 0;
        bool found = false;
        for (int draws = 0; draws < kRedrawLimit && !found && !budgetSpent(); ++draws) {
            E = createAlgebraicOOOProblem(o.m_nNumOps + 2, vals[0].var, vals[0].value, vals[1].var,
                                          vals[1].value, vals[2].var, vals[2].value, 0, 0);
            getValue(E, v, vals[0].var, vals[0].value, vals[1].var, vals[1].value, vals[2].var,
                     vals[2].value);
            found = E.isValid() && E.countVars(1, 1) >= 2 && valueInBounds(v, H, L);
        }
        if (!found)
            continue;
        MExpression const X = substituted(E, vals);
        double x = 0;
        bool const xEvaluated = X.asDecimal(x, 0, 0.0) != 0;

        E.simplifyExpression(SIPRODUCTS, nullptr, 0);
        setDisplayOptions(E);
        // The clean-up may cancel a variable (the question names two or
        // three) or combine numbers into one larger than the numeric
        // problems allow.
        double M = 0;
        if (!E.isValid() || E.countVars(1, 1) < 2 || !E.getMaxValue(M) || M > 3 * H)
            continue;

        MExpression A = substituted(E, vals);
        A.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
        finishAnswer(A, v, o.m_nNumberFormat);
        if (!isPlainNumber(A) || A.maxNumDecimalPlaces() > places || !xEvaluated ||
            !oooAnswerIsRight(A, x))
            continue;

        oooGetExactValue(exact, X, dm);
        // "; use a = 1, b = 2, and c = 3", naming only the letters shown.
        QList<Assignment const*> named;
        for (Assignment const& a : vals) {
            if (E.hasVar(a.var.getVar()))
                named.append(&a);
        }
        text = MMathList(MMathObject(E, 0));
        text.append(MMathObject("; use "));
        for (int i = 0; i < named.size(); ++i) {
            if (i > 0)
                text.append(MMathObject(i + 1 == named.size() ? ", and " : ", "));
            text.append(MMathObject(MEquation(named[i]->var, named[i]->value)));
        }
        // The first letter the student sees, so that the identifier does not
        // depend on a letter the question never shows.
        firstLetter = named.isEmpty() ? 0 : int(named.first()->var.getVar());
        shown = E;
        answer = A;
        return true;
    }
    return false;
}

bool MOrderOfOpGenerator::addWrongChoices(MExpQuestion& q, MExpression const& answer,
                                          MOrderOfOpStep const& exact)
{
    MOrderOfOpOptionsRecord const& o = dialogOptions();
    int const H = o.rangeHigh();
    int const L = o.rangeLow();
    int const dm = decimalMode();
    double values[5] = {0, 0, 0, 0, 0};
    answer.asDecimal(values[0], 0, 0.0);
    int i = 1;
    // Past 500 attempts the draws come from 0 to 12, of which at most five
    // are taken, so the bound is never reached in practice.
    for (int attempt = 0; i <= 4 && attempt < 100000; ++attempt) {
        MExpression W;
        double b = 0;
        if (attempt < 500) {
            bool const up = meetsChance(50);
            MExpression const offset = getRand(long(L), long(H), 3 - o.m_nNumberFormat, 1, 0, 0, 0);
            W = up ? answer + offset : answer - offset;
            if (exact.exact && !oooChoiceFits(exact, offset, dm))
                continue;
            double a = 0;
            if (!W.asDecimal(a, 0, 0.0))
                continue;
            W.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
            if (!isPlainNumber(W) || !W.asDecimal(b, 0, 0.0) || !closeTo(b, a))
                continue;
        } else {
            int const n = getRandom(0, 12);
            W = MExpression(n);
            b = n;
        }
        if (o.m_bNoNeg && b < 0)
            continue;
        // Compared by value: 0.5 must not stand beside 1/2.
        bool repeats = false;
        for (int k = 0; k < i; ++k)
            repeats = repeats || areEqual(values[k], b, 4);
        if (repeats)
            continue;
        if (q.setChoice(i, MMathObject(W, 0), 0)) {
            values[i] = b;
            ++i;
        }
    }
    return i == 5;
}

MQuestion* MOrderOfOpGenerator::generate()
{
    MOrderOfOpOptionsRecord const& o = dialogOptions();
    static char const* const kSuffixes[] = {" with Integers", " with Fractions", " with Decimals"};
    CString const suffix =
        o.m_nNumberFormat >= 0 && o.m_nNumberFormat <= 2 ? kSuffixes[o.m_nNumberFormat] : "";
    bool const numeric = o.m_nComplexity == 0;
    bool const algebraic = o.m_nComplexity == 1;
    // Any other complexity comes from a record nobody brought into range.
    if (!numeric && !algebraic)
        return nullptr;
    description = CString(numeric ? "Order of Operations" : "Evaluating Expressions");
    description += suffix;
    directions = numeric ? "Evaluate each expression." : "Evaluate each using the values given.";

    // One budget of builder calls for the whole question.
    struct Budget
    {
        MOrderOfOpGenerator& g;
        explicit Budget(MOrderOfOpGenerator& generator) : g(generator)
        {
            g.m_generating = true;
            g.m_buildsLeft = kGenerateBudget;
        }
        ~Budget() { g.m_generating = false; }
    } const budget(*this);

    int const places = 2 + getRandWithDistribution(95, 5);
    MExpression shown;
    MExpression answer;
    MMathList text;
    MOrderOfOpStep exact;
    int param5 = 0;
    if (numeric) {
        if (!buildNumeric(shown, answer, exact, places))
            return nullptr;
        double v = 0;
        shown.asDecimal(v, 0, 0.0);
        param5 = wholePart(v);
        text = MMathList(MMathObject(shown, 0));
    } else if (!buildAlgebraic(shown, text, answer, exact, param5, places)) {
        return nullptr;
    }
    double answerValue = 0;
    answer.asDecimal(answerValue, 0, 0.0);

    auto* q = new MExpQuestion;
    q->setType(o.m_nType == 0 ? MQuestion::FreeResponse : MQuestion::MultipleChoice);
    q->setNumChoices(g.m_prefs.m_numChoices);
    q->showAnswer = revealAnswers;
    int types[3] = {0, 0, 0};
    identifierTypes(shown, types[0], types[1], types[2]);
    q->setID(102, wholePart(answerValue), types[0], types[1], types[2], param5, 0);
    q->label = numeric ? "Evaluate: " : "Evaluate using the values given: ";
    q->setQuestion(text);
    q->setChoice(0, MMathObject(answer, 0), 1);
    if (!addWrongChoices(*q, answer, exact)) {
        delete q;
        return nullptr;
    }
    q->setSpaceTrailing(m_nSpaceTrailing);
    q->scrambleChoices(1);
    return q;
}
