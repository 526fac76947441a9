// MLinearInequality: the half-plane a x + b y op c, a line with one of the
// relations <, >, <=, >= (codes 40, 50, 60, 70; 80 marks an unusable code).
#pragma once

#include "math/objects/MLinearEquation.h"

class MInequality;

class MLinearInequality : public MLinearEquation
{
    DV_DECLARE_SERIAL(MLinearInequality)
public:
    // 0x + 0y < 0.
    MLinearInequality();
    MLinearInequality(MLinearEquation const& line, int code);
    // The line as the integer constructor gives it; when standardising
    // negated the coefficients, the code is mirrored to keep the half-plane.
    MLinearInequality(long a, long b, long c, int code, int standardizeFlag);
    MLinearInequality(MLinearInequality const& other);
    MLinearInequality& operator=(MLinearInequality const& other);
    ~MLinearInequality() override;

    void setDefaultValues();
    int getIRCode() const { return m_nCode; }
    // Accepts 40, 50, 60 and 70; refuses anything else and keeps the code.
    bool setIRCode(int code);

    bool operator==(MLinearInequality const& other) const;
    bool operator!=(MLinearInequality const& other) const { return !(*this == other); }

    // a x + b y op c.
    MInequality getStandardForm() const;
    // Solved for y (or for x when the line is vertical), the relation
    // mirrored where that divides by a negative number.
    MInequality getSlopeInterceptForm() const;

    void Serialize(CArchive& ar) override;

private:
    int m_nCode = 40;
};

// 40 <-> 50 and 60 <-> 70; any other code gives 80.
int flipSymbol(int code);

// A random line (createRandomLine with the same arguments) and a random
// relation drawn after it.
MLinearInequality createRandomInequality(MOrderedPair& p1, MOrderedPair& p2, int specialChance,
                                         int throughYIntercept, int range);
MLinearInequality createRandomInequality(int specialChance, int throughYIntercept, int range);
