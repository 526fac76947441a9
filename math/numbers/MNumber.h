// MNumber: the exact number of the math engine. An integer, a fraction, a
// mixed number or a decimal, each optionally imaginary (a real multiple of
// i), or the error value. Integer parts are 64-bit; results of exact
// operations are exact and brought to normal form by simplify().
//
// Exact arithmetic never wraps: a result whose parts leave the 64-bit range
// becomes the error value.
#pragma once

#include "output/painting/MPrintable.h"

class CArchive;
class CPoint;
class CString;
class DvPainter;
class QFont;

class MNumber : public MPrintable
{
public:
    // Type codes, as getType() reports them and the archive stores them (+1000).
    static constexpr int TypeDecimal = 1;
    static constexpr int TypeFraction = 2;
    static constexpr int TypeInteger = 3;
    static constexpr int TypeMixed = 4;
    static constexpr int TypeError = -99;

    // The integer 1.
    constexpr MNumber() = default;
    // The integer n; an imaginary 0 stays imaginary until simplify().
    constexpr MNumber(long n, int imaginary) : m_nValue(n), m_bImaginary(imaginary) {}
    constexpr MNumber(int n, int imaginary) : MNumber(static_cast<long>(n), imaginary) {}
    // The decimal v; a whole v (within the 32-bit range) becomes that integer.
    MNumber(double v, int imaginary);
    // num/den: mixed when asked and |den| < |num|, else a fraction; not
    // reduced. A zero denominator gives the error value.
    MNumber(long num, long den, int mixed, int imaginary);
    constexpr MNumber(MNumber const&) = default;
    MNumber& operator=(MNumber const&) = default;
    constexpr ~MNumber() override = default;
    // Becomes the real integer n.
    MNumber& operator=(long n);

    constexpr int getType() const { return m_nType; }
    bool isError() const { return m_nType == TypeError; }

    // Decimal truncated toward zero, fraction num/den truncated, integer as
    // is; values beyond the int range saturate; the error value gives 1.
    operator int() const;
    operator double() const { return asDecimal(); }
    double asDecimal() const;
    // Simplifies in place; true with the value when it is a real integer.
    bool asLong(long& out);

    // Numerator and denominator of a fraction or mixed number as real
    // integers; 0 for any other type.
    MNumber getNumerator() const;
    MNumber getDenominator() const;

    bool isReal() const { return m_bImaginary == 0; }
    bool isImaginary() const { return m_bImaginary != 0; }
    void makeImaginary() { m_bImaginary = 1; }
    void makeReal() { m_bImaginary = 0; }
    bool isI() const;
    bool isNegativeI() const;
    // Real integer with exactly this value, without simplifying first.
    bool isValueUnsimplified(long v) const;
    bool isZero() const;
    bool hasNegativeRealValue() const;
    bool hasPositiveRealValue() const;
    bool hasNonnegativeRealValue() const;

    // Negates in place without simplifying; false for the error value (and
    // for a part that cannot be negated, which makes the number the error).
    bool changeSign();
    void simplify();
    // The type changes of simplify() without moving the sign or reducing.
    void simplifyType();
    unsigned int getSignature() const;

    MNumber operator-() const;
    MNumber operator*(MNumber const& b) const;
    MNumber& operator*=(MNumber const& b);
    MNumber operator/(MNumber const& b) const;
    MNumber& operator/=(MNumber const& b);

    // The error value compares equal to nothing, itself included, and is
    // neither greater nor smaller than anything.
    bool operator==(MNumber const& b) const;
    bool operator!=(MNumber const& b) const { return !(*this == b); }
    bool operator>(MNumber const& b) const;
    bool operator<(MNumber const& b) const;
    bool operator>=(MNumber const& b) const;
    bool operator<=(MNumber const& b) const;

    // The n-th root as outside * (n-th root of inside); n >= 1.
    void reduceRoot(int n, MNumber& outside, MNumber& inside) const;
    bool canReduceRoot(int n) const;

    // Plain text: 3, -3/4, -3 1/2, 0.25, 3i, -i, "ERROR 011.4".
    CString print() const;
    // The decimal value's absolute value in at most 12 significant digits.
    CString getDecimalAbsDisplayString() const;
    int numSignificantDigits() const;
    static int numSignificantDigits(long n);
    static int numSignificantDigits(long a, long b);
    int numDecimalPlaces() const;

    // Typeset output (MNumberDraw.cpp). noSign leaves out the minus sign of a
    // negative number (the caller draws it as an operator); asCoefficient
    // writes an integer 1 as nothing and -1 as its sign alone.
    MTextSize PDOutput(DvPainter* painter, CPoint& point, int measureOnly) override;
    MTextSize PDOutput(DvPainter* painter, CPoint& point, QFont* font, int noSign,
                       int asCoefficient, int measureOnly) const;

    // MathJax text (MNumberMathJax.cpp). noSign leaves out the minus the
    // caller writes as an operator; asCoefficient writes 1 and -1 as nothing
    // and "-", for a coefficient in front of variables.
    CString printToMathJax(MMathJax::Type type, int noSign, int asCoefficient) const;
    CString getForMathJaxInsideMathOnly(MMathJax::Type type) override;
    bool canGetForMathJax(MMathJax::Type type) override;

    friend bool addNumbers(MNumber const& a, MNumber const& b, MNumber& c);
    friend MNumber absReal(MNumber const& a);
    friend void cancelGCF(MNumber& a, MNumber& b);
    friend CArchive& operator<<(CArchive& ar, MNumber& n);
    friend CArchive& operator>>(CArchive& ar, MNumber& n);

private:
    void setError();
    bool isWholeDecimal(int& t) const;

    int m_nType = TypeInteger;
    double m_dValue = 1.0;
    long m_nNumerator = 1;
    long m_nDenominator = 1;
    long m_nValue = 1;
    int m_bImaginary = 0;
};

// c = a + b. False, with c untouched, when a real and an imaginary number
// cannot be added (unless the real one is 0).
bool addNumbers(MNumber const& a, MNumber const& b, MNumber& c);
// a += b under the same rules.
bool addNumbersOptimized(MNumber& a, MNumber& b);
// c = a + (-b).
bool subtractNumbers(MNumber const& a, MNumber const& b, MNumber& c);
bool bothRealOrImag(MNumber const& a, MNumber const& b);
// Every part made non-negative and the imaginary flag cleared.
MNumber absReal(MNumber const& a);
// Turns the ratio a : b into two integers without common factor where it can.
void cancelGCF(MNumber& a, MNumber& b);
// base^exponent by repeated squaring with wrapping 64-bit products.
long powInt(long base, unsigned exponent);

// The one text of a decimal |v| that plain, MathJax, drawn and editable
// output share: rounded to 12 significant digits, without trailing zeros.
// The plain form takes exponent notation as "%.12g" does (1e-07); the
// positional form writes every digit out (0.0000001), as the parser has no
// exponent syntax. Both read back to the same value.
CString decimalAbsText(double v, bool positional);

CArchive& operator<<(CArchive& ar, MNumber& n);
CArchive& operator>>(CArchive& ar, MNumber& n);

// The integers 0, 1, -1 and the unit i; constant-initialised, so they are
// ready before any other start-up code and safe to read from any thread.
extern MNumber const g_Num_0;
extern MNumber const g_Num_1;
extern MNumber const g_Num_Neg_1;
extern MNumber const g_NumVar_i;
