// MOrderOfOpGenerator: the "Order of operations" question type. Its
// questions ask for the value of a numeric expression built from random
// numbers, or of an algebraic expression in three variables at given values.
// Answers are checked by an exact step evaluation in 32-bit integers, so
// that no step a student works through overflows or loses exactness.
#pragma once

#include "foundation/CObject.h"
#include "generator/MRecordGenerator.h"
#include "math/expression/MExpression.h"
#include "topics/beginning-algebra/MOrderOfOpOptionsRecord.h"
#include "topics/beginning-algebra/MOrderOfOpStep.h"

class MExpQuestion;
class MMathList;
class MOrderOfOpOptions;

class MOrderOfOpGenerator : public MRecordGenerator<MOrderOfOpOptions, MOrderOfOpOptionsRecord>
{
    DV_DECLARE_SERIAL(MOrderOfOpGenerator)

public:
    MOrderOfOpGenerator();

    MQuestion* generate() override;

    void getOOONumRange(int& low, int& high) const;
    // A random nonzero number of the number format from L to high (H when
    // high is 0); invalid for an unknown format.
    MExpression getNum(int high);
    // A numeric expression of about numOps operations; target 0 means any
    // value, else the integer it must have. Invalid when a redraw bound is
    // reached.
    MExpression createOOOProblem(int numOps, int target, int noDivision, int inAbs);

    // Algebraic problems (MOrderOfOpAlgebraic.cpp).
    void chooseVariableValues(MExpression& firstVar, MExpression& firstValue,
                              MExpression& secondVar, MExpression& secondValue,
                              MExpression& thirdVar, MExpression& thirdValue);
    MExpression createAlgebraicOOOProblem(int numOps, MExpression firstVar, MExpression firstValue,
                                          MExpression secondVar, MExpression secondValue,
                                          MExpression thirdVar, MExpression thirdValue,
                                          int noDivision, int inAbs);
    int getValue(MExpression e, double& value, MExpression firstVar, MExpression firstValue,
                 MExpression secondVar, MExpression secondValue, MExpression thirdVar,
                 MExpression thirdValue);
    MExpression getOperand(MExpression const& firstVar, MExpression const& secondVar,
                           MExpression const& thirdVar);

    // The node types of a problem that go into its identifier (its own, its
    // first non-term child's and grandchild's), read with nested sums and
    // products merged: they print alike, so they must identify alike.
    static void identifierTypes(MExpression const& e, int& type, int& childType,
                                int& grandchildType);

    // Notation options of the dialog written into e.
    void setDisplayOptions(MExpression& e) const;

    // Exact step evaluation (MOrderOfOpSteps.cpp). Results: 1 evaluated, 0 a
    // value does not fit (or division by zero, or magnitude above 1e300), -1
    // a shape the evaluation does not handle.
    static bool oooFits(long long n);
    static long long oooGCF(long long a, long long b);
    static int oooSetFraction(MOrderOfOpStep& s, long long n, long long d);
    static int oooSetDecimal(MOrderOfOpStep& s, double x);
    static int oooSetNumber(MOrderOfOpStep& s, MExpression const& e, int decimalMode);
    static int oooGetParts(MOrderOfOpStep* steps, int& count, MExpression const& e,
                           int decimalMode);
    static int oooEvaluate(MOrderOfOpStep& s, MExpression const& e, int decimalMode);
    static int oooAdd(MOrderOfOpStep& s, MExpression const& e, int decimalMode);
    static int oooMultiply(MOrderOfOpStep& s, MExpression const& e, int decimalMode);
    static int oooDivide(MOrderOfOpStep& s, MOrderOfOpStep const& d);
    static bool oooFitsInLongs(MExpression const& e, int decimalMode);
    static bool oooAnswerIsRight(MExpression& e, double x);
    static int oooGetExactValue(MOrderOfOpStep& s, MExpression const& e, int decimalMode);
    static bool oooChoiceFits(MOrderOfOpStep const& s, MExpression const& offset,
                              int decimalMode);

    // Every redraw loop of the builders stops after this many draws, and a
    // builder called on its own may make at most kBuildBudget calls of
    // itself; past either it gives an invalid expression, which generate()
    // rejects.
    static constexpr int kRedrawLimit = 1000;
    static constexpr int kBuildBudget = 20000;
    // One generate() call gives up (null, a refusal) after this many
    // problems or this many builder calls in all (about twenty times what
    // the hardest options need).
    static constexpr int kPassLimit = 10000;
    static constexpr int kGenerateBudget = 100000;

private:
    // Opened by every builder call: the outermost one of a problem refills
    // the budget; ok() spends one call and is false once it is used up (or
    // the nesting passes kMaxDepth).
    class BuildScope
    {
    public:
        explicit BuildScope(MOrderOfOpGenerator& generator);
        ~BuildScope();
        bool ok() const { return m_ok; }

    private:
        MOrderOfOpGenerator& m_generator;
        bool m_ok;
    };
    static constexpr int kMaxDepth = 64;

    int decimalMode() const;
    bool budgetSpent() const { return m_buildsLeft <= 0; }
    MQuestion* assembleQuestion(MExpression const& shown, MMathList const& text,
                                MExpression const& answer, MOrderOfOpStep const& exact,
                                int letterOrValue);
    bool buildNumeric(MExpression& shown, MExpression& answer, MOrderOfOpStep& exact,
                      int places);
    bool buildAlgebraic(MExpression& shown, MMathList& text, MExpression& answer,
                        MOrderOfOpStep& exact, int& firstLetter, int places);
    bool addWrongChoices(MExpQuestion& q, MExpression const& answer,
                         MOrderOfOpStep const& exact);

    int m_buildsLeft = kBuildBudget;
    int m_buildDepth = 0;
    // Set during generate(), whose budget spans all its problems.
    bool m_generating = false;
};

extern CRuntimeClass runtimeclassMOrderOfOpGenerator;
