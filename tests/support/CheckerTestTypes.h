// Tests-only question types for the answer checker's own tests: one that
// holds every rule, and one per planted fault, each a class of its own so
// that a questiondump command line names the fault. Every question shows
// one math block whose value (or solution) is the answer.
#pragma once

#include "foundation/CObject.h"
#include "generator/MGenerator.h"

class CheckerTestGenerator : public MGenerator
{
public:
    enum Fault {
        None,          // sums with four wrong values
        WrongKey,      // the key marks a wrong value
        DecimalChoice, // x = p/2 beside the wrong choice x = p/2 in decimals
        ReorderedSum,  // 2x + 6 beside the wrong choice 6 + 2x
        SameText       // an identifier part that the question never shows
    };

    explicit CheckerTestGenerator(Fault fault);

    MQuestion* generate() override;
    void transferOptionsToDialog() override {}
    void transferOptionsToGenerator() override {}
    // The question type of new questions, kept in the archive so that the
    // copies of a generation run make the same type.
    void setType(int type) override;
    void Serialize(CArchive& ar) override;

private:
    MQuestion* generateMultipleChoice();

    Fault m_fault;
    int m_questionType = 8;
};

#define DV_CHECKER_TEST_TYPE(Name, FaultValue)                                                     \
    class Name : public CheckerTestGenerator                                                       \
    {                                                                                              \
        DV_DECLARE_SERIAL(Name)                                                                    \
    public:                                                                                        \
        Name() : CheckerTestGenerator(FaultValue) {}                                               \
    };

DV_CHECKER_TEST_TYPE(CheckerTestSums, None)
DV_CHECKER_TEST_TYPE(CheckerTestWrongKey, WrongKey)
DV_CHECKER_TEST_TYPE(CheckerTestDecimalChoice, DecimalChoice)
DV_CHECKER_TEST_TYPE(CheckerTestReorderedSum, ReorderedSum)
DV_CHECKER_TEST_TYPE(CheckerTestSameText, SameText)

#undef DV_CHECKER_TEST_TYPE
