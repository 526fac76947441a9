// MTerm: a monomial, one exact coefficient times an ordered list of
// variables. Status 40: simplified (coefficient in normal form, powers of i
// folded into it, list simplified); 45: needs simplifying. Operations that
// change the value through the term's interface set 45.
#pragma once

#include "math/numbers/MNumber.h"
#include "math/numbers/MVariableList.h"
#include "output/painting/MPrintable.h"
#include "output/typesetting/MTextSize.h"

class CArchive;
class CPoint;
class CString;
class DvPainter;
class MExpression;
class QFont;
class MSimplificationOptions;
class MVar;

class MTerm : public MPrintable
{
public:
    static constexpr int StatusSimplified = 40;
    static constexpr int StatusUnsimplified = 45;

    constexpr MTerm() = default;
    constexpr MTerm(long n) : m_Coef(n, 0) {}
    constexpr MTerm(int n) : MTerm(static_cast<long>(n)) {}
    // Simplified when c is an integer, else marked for simplifying.
    constexpr MTerm(MNumber const& c)
        : m_Coef(c),
          m_nStatus(c.getType() == MNumber::TypeInteger ? StatusSimplified : StatusUnsimplified)
    {
    }
    // The unit i, built in place so that its constant is constant-initialised
    // (a temporary number would need a constant destructor call).
    struct ImaginaryUnit
    {
    };
    constexpr explicit MTerm(ImaginaryUnit) : m_Coef(1L, 1) {}
    MTerm(MVar const& v);
    MTerm(MNumber const& c, MVar const& v);
    // A letter to a power; the integer 0 for 'i' or anything but an ASCII
    // letter.
    MTerm(char letter, int power);
    // n times a special symbol (code 1 to 31) to a power; the integer 0 for
    // any other code.
    MTerm(int symbol, int power, long n);
    // c (made imaginary when asked) times one variable per leading ASCII
    // letter of the text.
    MTerm(MNumber const& c, int imaginary, char const* letters);
    // The term the text describes; the integer 0 when it is not a term.
    explicit MTerm(char const* text);
    MTerm(MTerm const&) = default;
    MTerm(MTerm&&) noexcept = default;
    MTerm& operator=(MTerm const&) = default;
    MTerm& operator=(MTerm&&) noexcept = default;
    ~MTerm() = default;

    void makeDefaultTerm();

    // Text
    bool parse(char const* text);
    static bool parseSpecialVariable(char const* text, MVar& v, int& length);
    static bool parseSubscript(CString const& text, int& position, MVar& v);
    CString print() const;
    CString getManualEditFormat() const;
    unsigned int getSignature() const;

    // Coefficient and status
    MNumber getCoef() const { return m_Coef; }
    void setCoef(MNumber const& c);
    bool changeSign();
    void makeNumInCoefOne();
    void eliminateAllButRealCoef();
    bool setStatus(int simplified);
    int getStatus() const { return m_nStatus; }
    void resetSizeData() { m_bSizeCached = 0; }
    bool isSizeCached() const { return m_bSizeCached != 0; }
    MVariableList const& getVarList() const { return m_Vars; }

    // Queries
    bool isImaginary() const;
    bool isInteger() const;
    bool isInteger(long& n);
    bool isValueUnsimplified(long v) const;
    bool isNumber(int ignorePi, int ignoreE) const;
    int countVars(int ignoreE, int ignorePi) const;
    bool hasAnyVars(int countImaginary) const;
    int size() const;
    long getDegree(int ignoreE);
    long getPower(char letter);
    bool setPower(char letter, int power);
    bool setPower(MVar& v);
    char getMaxPower(int ignoreE) const;
    bool getMaxPowerEx(MVar& v, int ignoreE);
    void getVars(int& count, char* codes);
    MVar* getVarsEx(int& count, int keepPowers);
    bool deleteVar(char letter);
    bool hasVarUnsimplified(char letter) const;
    bool containsExpressionType(int type) const;
    // The expressions of the variables' subscripts (not owned).
    QList<MExpression*> collectExpressions() const override;

    // Arithmetic and algebra
    void simplify(int mode);
    MTerm operator*(MTerm const& other) const;
    MTerm& operator*=(MTerm const& other);
    MTerm operator-() const;
    bool operator==(MTerm const& other) const;
    bool operator!=(MTerm const& other) const { return !(*this == other); }
    MTerm getVarPart(int dropE, int dropPi) const;
    MTerm getNonVarPart(int dropPi, int dropE);
    MTerm getRadicalPart() const;
    bool getRoot(int n, MTerm& root);
    bool isRational(int allowPiAndE) const;
    bool isNonNegative();
    bool canReduceRoot(int n);
    // Replaces the term by its derivative in the letter, or by one of the
    // altered results of styles 301 to 399.
    void differentiate(char letter, int style);
    bool asDecimal(double& value, char letter, double x) const;
    double getMaxValue(double& value);
    int numSignificantDigits() const;
    int numDecimalPlaces() const;

    // Typeset output (MTermDraw.cpp): the coefficient, then the variables.
    // The size is cached until resetSizeData.
    MTextSize PDOutput(DvPainter* painter, CPoint& point, int measureOnly) override;
    MTextSize PDOutput(DvPainter* painter, CPoint& point, QFont* font, int noSign,
                       int asCoefficient, int measureOnly);

    // MathJax text (MTermMathJax.cpp): the coefficient, then the variables.
    CString printToMathJax(MMathJax::Type type, int noSign, int asCoefficient) const;
    CString getForMathJaxInsideMathOnly(MMathJax::Type type) override;
    bool canGetForMathJax(MMathJax::Type type) override;
    bool canBeSurroundedBySimpleTexParen() const;
    bool hasShrinkingTeXCommand() const;

    // Operations that build expressions (MTermExpressions.cpp); none of the
    // results is simplified.
    // The n-th root of the term as outside * (n-th root of inside).
    void reduceRoot(int n, MExpression& outside, MExpression& inside,
                    MSimplificationOptions* options) const;
    // Whether the term is base^k for a rational k; the exponent leaf on success.
    bool isPowerOf(MTerm const& base, MExpression& exponent) const;
    // The product of the prime factors of the coefficient and the variables.
    MExpression getPrimePowerFactorization(int usePowers) const;
    // The factor F that brings the n-th root of term * F out of the root.
    MExpression computeFalseConjugate(int n) const;
    // The term raised to e, distributed over its factors.
    MExpression distributeExponent(MExpression const& e) const;
    // For 1 * v^p with p != 1: e = p, and pickOffExponent sets the power to 1.
    bool pickOffExponent(MExpression& e);
    bool getGlobalExponent(MExpression& e) const;
    // The term with e in place of the letter.
    MExpression substitute(char letter, MExpression const& e, int dropUnit) const;

    friend bool areLike(MTerm const& a, MTerm const& b);
    friend bool add(MTerm const& a, MTerm const& b, MTerm& c);
    friend bool subtract(MTerm const& a, MTerm const& b, MTerm& c);
    friend bool addOptimized(MTerm& a, MTerm& b);
    friend bool canDivide(MTerm const& a, MTerm const& b);
    friend bool divideAny(MTerm const& a, MTerm const& b, MTerm& c);
    friend bool dividesEvenly(MTerm const& a, MTerm const& b);
    friend bool divideEvenly(MTerm const& a, MTerm const& b, MTerm& c);
    friend void cancelGCF(MTerm& a, MTerm& b);
    friend int doTermLog(MTerm& x, MTerm b);
    friend CArchive& operator<<(CArchive& ar, MTerm& t);
    friend CArchive& operator>>(CArchive& ar, MTerm& t);

private:
    void changed();
    MTerm simplifiedCopy() const;
    static MTerm quotientOf(MTerm const& a, MTerm const& b);

    MNumber m_Coef{0L, 0};
    MVariableList m_Vars;
    int m_nStatus = StatusSimplified;
    int m_bSizeCached = 0;
    MTextSize m_CachedSize;
};

bool areLike(MTerm const& a, MTerm const& b);
bool add(MTerm const& a, MTerm const& b, MTerm& c);
bool subtract(MTerm const& a, MTerm const& b, MTerm& c);
bool addOptimized(MTerm& a, MTerm& b);
bool canDivide(MTerm const& a, MTerm const& b);
bool divideAny(MTerm const& a, MTerm const& b, MTerm& c);
bool dividesEvenly(MTerm const& a, MTerm const& b);
bool divideEvenly(MTerm const& a, MTerm const& b, MTerm& c);
void cancelGCF(MTerm& a, MTerm& b);
MTerm GCF(MTerm const& a, MTerm const& b);
// The largest k >= 0 with b^k dividing x; x becomes x / b^k.
int doTermLog(MTerm& x, MTerm b);

// Compares at most n bytes ignoring ASCII case.
int dvStrniCmp(char const* a, char const* b, unsigned long n);

CArchive& operator<<(CArchive& ar, MTerm& t);
CArchive& operator>>(CArchive& ar, MTerm& t);

// The terms 0, 1, -1, i and e, built before main and never changed. The
// first four are constant-initialised, ready before any other start-up code.
extern MTerm const g_TermNum_0;
extern MTerm const g_TermNum_1;
extern MTerm const g_TermNum_Neg_1;
extern MTerm const g_TermVar_i;
extern MTerm const g_TermVar_e;
