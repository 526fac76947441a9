// MDistributivePropGenerator: the "Simplifying algebraic expressions"
// question type. Each question is an expression in one variable that the
// student simplifies by distributing and combining like terms; the answer
// is the simplified expression, the wrong choices near misses of it or
// simplified forms of other problems of the same kind.
#pragma once

#include "foundation/CObject.h"
#include "generator/MRecordGenerator.h"
#include "topics/beginning-algebra/MDistributivePropOptionsRecord.h"

class MDistributivePropOptions;
class MExpQuestion;
class MExpression;

class MDistributivePropGenerator
    : public MRecordGenerator<MDistributivePropOptions, MDistributivePropOptionsRecord>
{
    DV_DECLARE_SERIAL(MDistributivePropGenerator)

public:
    MDistributivePropGenerator();

    void AssertValid() const override;
    MQuestion* generate() override;

    // The bound of the random numbers for the dialog's number-size index.
    int getRange() const;
    // One problem in variable from the dialog's options; parameters
    // receives up to six value codes of the numbers drawn.
    void createProblem(MExpression const& variable, MExpression& problem, int* parameters);

    // Whether the numbers drawn for a problem (their value codes) keep to
    // the options: every number within the bound, and with negative
    // factors each piece's factor below 0. Fractions and mixed numbers
    // are drawn by their denominators and can stray from both.
    bool problemFitsOptions(int const* parameters) const;
    // Whether a and b are one polynomial in letter, however written: their
    // difference simplifies to 0, or they agree at five points.
    static bool samePolynomial(MExpression const& a, MExpression const& b, char letter);
    // One step of the near misses: W plus a multiple of the variable, or
    // (only where the options allow) plus a number. False when no number
    // could be drawn.
    bool addNearMiss(MExpression& W, MExpression const& variable);

    // A question is given up after this many problems that break the
    // options, or this many wrong-choice candidates; the set then draws
    // another.
    static constexpr int kProblemDraws = 1000;
    // Wrong choices stop being drawn after this many candidates; the
    // question is then given up and the set draws another.
    static constexpr int kChoiceAttempts = 1000;
    static constexpr int kQuestionTypeId = 123;

private:
    bool addWrongChoices(MExpQuestion& q, MExpression const& variable, MExpression const& answer);
};

extern CRuntimeClass runtimeclassMDistributivePropGenerator;
