// The ten options of the order-of-operations question type, as the set, its
// options dialog and the archive hold them. Plain integers only, so that a
// copy on a generation thread carries them without any widget.
#pragma once

#include "generator/MOptionsRecord.h"

// The schema has always been read as a signed number here.
struct MOrderOfOpOptionsRecord : MOptionsRecord<MOrderOfOpOptionsRecord, DvSchemaSign::Signed>
{
    static constexpr int kFieldCount = 10;

    int m_nType = 0;           // 0 free response, 1 multiple choice
    int m_nNumberFormat = 0;   // 0 integers, 1 fractions, 2 decimals
    int m_nMultiplication = 0; // 0 "2x3", 1 "(2)(3)", 2 "2·3"
    int m_nDivision = 1;       // 0 fraction line, 1 division symbol
    int m_bNoNeg = 1;          // no negative number at any step
    int m_bUseAbs = 0;         // absolute values allowed
    int m_nComplexity = 0;     // 0 numeric, 1 algebraic
    int m_nNumOps = 0;         // 0 to 5: 2 to 7 operations
    int m_nRange = 1;          // number-size index 0 to 5
    int m_bUseParen = 1;       // negative numbers in parentheses

    // The fields in archive order.
    using MOptionsRecord::field;
    int const* field(int i) const;

    // Brings every field into the values the options dialog can produce: a
    // document may hold anything, and an out-of-range format or operation
    // count would leave generation with nothing valid to draw.
    void clampToDialogRanges();

    // The bound H of the random numbers and their low end L (1 when
    // negatives are avoided, else -H).
    int rangeHigh() const;
    int rangeLow() const;

    // The presets: every field but the question type.
    void setEasy();
    void setMedium();
    void setHard();
};
