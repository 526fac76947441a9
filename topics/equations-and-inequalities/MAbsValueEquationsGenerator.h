// The question type "Absolute value equations": outer(|inner|) = b with two,
// one or no solutions. The answer is the solution set; the wrong choices are
// the sets of the equation without bars or of other problems.
#pragma once

#include "foundation/CObject.h"
#include "topics/equations-and-inequalities/MAbsValueEquationsOptions.h"
#include "topics/equations-and-inequalities/MOptionRecordGenerator.h"

class MEquation;
class MExpression;

class MAbsValueEquationsGenerator
    : public MOptionRecordGenerator<MAbsValueEquationsOptions, MAbsValueEquationsRecord>
{
    DV_DECLARE_SERIAL(MAbsValueEquationsGenerator)

public:
    MAbsValueEquationsGenerator();

    void Serialize(CArchive& ar) override;
    MQuestion* generate() override;

    // The question equation outer(|inner|) = b and its companion without the
    // bars, outer(inner) = b. False when no right side fits within the
    // retry bound.
    bool createProblem(MExpression const& variable, MEquation& question, MEquation& companion,
                       int* parameters);
    int getRange() const { return working().range(); }
};
