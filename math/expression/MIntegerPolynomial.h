// MIntegerPolynomial: a polynomial in one unnamed variable with 64-bit integer
// coefficients, factored over the integers by a fixed pipeline (common
// factor, quadratic form, rational roots, quadratic factors by interpolation)
// and answering the bound tests of synthetic division.
//
// Every value the divisions and evaluations form is kept within the 32-bit
// guard of willOverflowLong, with 128-bit intermediates so that no step can
// wrap. The searches skip magnitudes at or above the guard and stop after a
// fixed amount of work; whenever a step gives up for such a reason, or a
// coefficient would leave the 64-bit range, overflowed() reports it. The
// factors found are always exact: they multiply back to the input.
#pragma once

class CPtrList;
class CString;
class MExpression;

// True when |v| >= 2,147,483,646: the value is outside the range the
// divisions and evaluations work in.
bool willOverflowLong(long long const& v);

class MIntegerPolynomial
{
public:
    // Largest degree a polynomial may take; beyond it construction gives an
    // invalid polynomial and setCoefficient refuses.
    static constexpr int kMaxDegree = 1000000;

    // Invalid: no storage, capacity 0, degree -1.
    MIntegerPolynomial();
    // n zero coefficients, degree n - 1.
    explicit MIntegerPolynomial(int n);
    // Coefficients highest power first.
    MIntegerPolynomial(long a, long b);
    MIntegerPolynomial(long a, long b, long c);
    MIntegerPolynomial(long a, long b, long c, long d);
    MIntegerPolynomial(long a, long b, long c, long d, long e);
    MIntegerPolynomial(long a, long b, long c, long d, long e, long f);
    // From a term leaf (minTerms <= 1) or a sum of at least minTerms term
    // leaves in at most one variable with real integer coefficients and
    // non-negative degrees; invalid otherwise.
    MIntegerPolynomial(MExpression& e, int minTerms);
    MIntegerPolynomial(MIntegerPolynomial const& other);
    MIntegerPolynomial& operator=(MIntegerPolynomial const& other);
    ~MIntegerPolynomial();

    // Queries
    bool isValid() const { return m_nCapacity != 0 && m_nDegree != -1; }
    int getDegree() const { return m_nDegree; }
    long long operator[](unsigned k) const;
    long long leadingCoefficient() const;
    bool leadingCoefficientIsNegative() const;
    bool constantIsNegative() const;
    int countTerms() const;
    bool coefAllNonzero() const;
    bool coefAllLessThan(int m);
    long long greatestCoefByAbs() const;
    bool operator==(MIntegerPolynomial const& other) const;
    bool operator!=(MIntegerPolynomial const& other) const { return !(*this == other); }
    // A step gave up because a value left the range it works in.
    bool overflowed() const { return m_bOverflow != 0; }

    void setCoefficient(int k, long long v);
    void changeAllSigns();
    // Horner evaluation; false when a step overflows.
    bool evaluateAt(long x, long& value);
    CString print(CString name) const;
    // Invalid when either operand is invalid or a coefficient would leave
    // the 64-bit range (the result then reports overflowed()).
    MIntegerPolynomial operator*(MIntegerPolynomial const& other) const;

    // Exact division. On success this polynomial becomes the quotient and
    // the divisor is returned as a new polynomial; null otherwise, with this
    // polynomial unchanged.
    MIntegerPolynomial* divideBy(long r);
    MIntegerPolynomial* divideBy(long a, long b);
    MIntegerPolynomial* divideBy(long a, long b, long c);
    bool isDivisibleBy(long a, long b);
    bool isDivisibleBy(long a, long b, long c);

    // Factoring. Factors are appended to the list as new polynomials (the
    // list's owner deletes them); this polynomial keeps the cofactor.
    bool factor(CPtrList* factors, int coefLimit, int allowMiddle);
    bool extractCommonFactor(CPtrList* factors);
    bool factorByQuadraticForm(CPtrList* factors, int coefLimit, int allowMiddle);
    bool factorByRationalRoots(CPtrList* factors);
    bool factorByQuadraticInterpolation(CPtrList* factors, int allowMiddle);
    // An upper bound on the number of positive divisors of |v|.
    static int numPositiveFactorsUpperBound(long long v);

    // Bound tests of synthetic division by x - r.
    bool valuePassesUpperBoundTest(long r) const;
    bool valuePassesLowerBoundTest(long r) const;
    long getLeastUpperBound() const;
    long getGreatestLowerBound() const;
    CString dumpSyntheticDivisionBy(long r) const;

private:
    bool allocate(int n);
    void setFromHighestFirst(long const* coefs, int n);
    void normalizeDegree();
    // The synthetic-division row of x - r; false when a value overflows.
    bool syntheticRow(long r, long long* row) const;
    bool factorPiece(MIntegerPolynomial& piece, CPtrList* factors, int coefLimit,
                     int allowMiddle);

    long long* m_pCoefficients = nullptr;
    int m_nCapacity = 0;
    int m_nDegree = -1;
    int m_bOverflow = 0;
};
