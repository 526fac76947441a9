// The seven options of the distributive-property question type, as the set,
// its options dialog and the archive hold them. Plain integers only, so that
// a copy on a generation thread carries them without any widget.
#pragma once

#include "generator/MOptionsRecord.h"

struct MDistributivePropOptionsRecord : MOptionsRecord<MDistributivePropOptionsRecord>
{
    static constexpr int kFieldCount = 7;

    int m_nType = 0;         // 0 free response, 1 multiple choice
    int m_nRange = 3;        // number-size index 0 to 8
    int m_nNumberFormat = 0; // 0 integers, 1 fractions, 2 decimals
    int m_nComplexity = 0;   // 0 like terms, 1 one piece, 2 piece and term, 3 two pieces
    int m_bDistVar = 0;      // the distributed factor may hold the variable
    int m_bLeftOnly = 1;     // the factor always stands left of its parenthesis
    int m_bNeg = 0;          // the factor is always a negative number

    // The fields in archive order.
    using MOptionsRecord::field;
    int const* field(int i) const;

    // Brings every field into the values the options dialog can produce: a
    // document may hold anything, and an unknown format or complexity would
    // otherwise change the kind of problem silently.
    void clampToDialogRanges();

    // The bound R of every random number (numbers run from -R to R); 13
    // for an index outside the table.
    static int rangeBound(int index);
    int range() const { return rangeBound(m_nRange); }

    // The presets: six fields, never the question type.
    void setEasy();
    void setMedium();
    void setHard();
};
