// MSciNumber: a decimal mantissa times an integer power of ten, for the
// scientific-notation questions (products, quotients, powers, sums, wrong
// answers and random numbers).
#pragma once

#include "foundation/CObject.h"

class CArchive;
class MExpression;
class MMathObject;

class MSciNumber : public CObject
{
    DV_DECLARE_SERIAL(MSciNumber)
public:
    MSciNumber() = default;
    // A non-finite mantissa makes an invalid number (isValid false), which
    // never normalises, compares equal or writes a value.
    MSciNumber(double mantissa, int exponent, int normalizeNow);
    MSciNumber(MSciNumber const& other);
    MSciNumber& operator=(MSciNumber const& other);
    ~MSciNumber() override;

    double getMantissa() const { return m_dMantissa; }
    int getExponent() const { return m_nExponent; }
    bool isValid() const;

    // 1 <= |m| <= 10; a zero mantissa stays 0 x 10^0.
    void normalize();
    bool operator==(MSciNumber const& other) const;
    bool operator!=(MSciNumber const& other) const { return !(*this == other); }

    // Plain digits, as a text object: 450, 0.000032.
    MMathObject getStandardNotation() const;
    // m x 10^e.
    MExpression getScientificNotation() const;
    void round(int factor, int normalizeAfter);

    MSciNumber operator*(MSciNumber const& b) const;
    MSciNumber operator/(MSciNumber const& b) const;
    MSciNumber operator^(int n) const;
    MSciNumber operator+(MSciNumber const& b) const;
    MSciNumber operator-(MSciNumber const& b) const;

    int getIDConstant() const;
    // A plausible wrong answer, in place.
    void getVariant();

    void Serialize(CArchive& ar) override;

private:
    void roundToThreePlaces();

    double m_dMantissa = 0;
    int m_nExponent = 0;
};

// Fills n with a random number whose exponent is at most maxExponent in size;
// with percentChance its mantissa leaves normal form, and the result is 1.
int createScientificNumber(MSciNumber& n, int percentChance, int maxExponent);
