// The question type "Multi-step equations": linear equations in one
// variable with no, one or two distributions, the variable on one or both
// sides, optionally identities and equations with no solution. The answer is
// the solution set, with four wrong solution sets.
#pragma once

#include "foundation/CObject.h"
#include "topics/equations-and-inequalities/MMultiStepEquationsOptions.h"
#include "topics/equations-and-inequalities/MOptionRecordGenerator.h"

class MEquation;
class MExpression;

class MMultiStepEquationsGenerator
    : public MOptionRecordGenerator<MMultiStepEquationsOptions, MMultiStepEquationsRecord>
{
    DV_DECLARE_SERIAL(MMultiStepEquationsGenerator)

public:
    MMultiStepEquationsGenerator();

    void Serialize(CArchive& ar) override;
    MQuestion* generate() override;

    // False when no acceptable equation was found within the retry bound.
    bool createProblem(MExpression const& variable, MEquation& equation, int* parameters);
    static bool solveWouldOverflow(MExpression const& left, MExpression const& right);
    int getRange() const { return working().range(); }
};
