// The question type "Multi-step equations": linear equations in one
// variable with no, one or two distributions, the variable on one or both
// sides, optionally identities and equations with no solution. The answer is
// the solution set, with four wrong solution sets.
#pragma once

#include <QPointer>

#include "foundation/CObject.h"
#include "generator/MGenerator.h"
#include "topics/equations-and-inequalities/MMultiStepEquationsOptions.h"

class MEquation;
class MExpression;

class MMultiStepEquationsGenerator : public MGenerator
{
    DV_DECLARE_SERIAL(MMultiStepEquationsGenerator)

public:
    MMultiStepEquationsGenerator();
    ~MMultiStepEquationsGenerator() override;

    void Serialize(CArchive& ar) override;
    void setType(int type) override;
    MQuestion* generate() override;
    void transferOptionsToDialog() override;
    void transferOptionsToGenerator() override;

    // False when no acceptable equation was found within the retry bound.
    bool createProblem(MExpression const& variable, MEquation& equation, int* parameters);
    static bool solveWouldOverflow(MExpression const& left, MExpression const& right);
    int getRange() const { return working().range(); }

    MMultiStepEquationsOptions* dialog() const;
    // The options generation reads: the dialog's working copy, or the saved
    // copy for a set made without a dialog (off the GUI thread).
    MMultiStepEquationsRecord const& working() const;

    MMultiStepEquationsRecord m_record;

private:
    QPointer<MMultiStepEquationsOptions> m_dialog;
};
