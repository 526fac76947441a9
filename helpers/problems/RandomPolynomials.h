// Random monomials, binomials, trinomials and polynomials with coefficients
// of a number type. Each chosen coefficient is reported as an expression and
// as a value code (value times 1000, truncated). Number type 2 promises at
// least one non-integer coefficient; a range that cannot give one makes the
// builder return the constant 0 after the redraw limit.
#pragma once

class CString;
class MExpression;

MExpression createMonomial(MExpression const& first, MExpression const& second, int& code,
                           MExpression& coefficient, int low, int high, int numberType,
                           int positiveOnly, int unitCoefficient, int maxDegree);
MExpression createMonomial(MExpression const& first, MExpression const& second, int low,
                           int high, int numberType, int positiveOnly, int unitCoefficient,
                           int maxDegree);
MExpression createMonomial(char first, char second, int& code, MExpression& coefficient, int low,
                           int high, int numberType, int positiveOnly, int unitCoefficient,
                           int maxDegree);

// c1 * first + c2 * second.
MExpression createBinomial(MExpression const& first, MExpression const& second, int& code1,
                           int& code2, MExpression& c1, MExpression& c2, int low, int high,
                           int numberType, int positiveFirst, int unitFirst, int primeFirst);
MExpression createBinomial(MExpression const& first, MExpression const& second, int low, int high,
                           int numberType, int positiveFirst, int unitFirst, int primeFirst);
MExpression createBinomial(char first, char second, int& code1, int& code2, MExpression& c1,
                           MExpression& c2, int low, int high, int numberType, int positiveFirst,
                           int unitFirst, int primeFirst);

// c1 a a + c2 a b + c3 b b.
MExpression createTrinomial(MExpression const& a, MExpression const& b, int& code1, int& code2,
                            int& code3, MExpression& c1, MExpression& c2, MExpression& c3, int low,
                            int high, int numberType, int positiveLead, int unitLead);
MExpression createTrinomial(MExpression const& a, MExpression const& b, int low, int high,
                            int numberType, int positiveLead, int unitLead);
MExpression createTrinomial(char a, char b, int& code1, int& code2, int& code3, MExpression& c1,
                            MExpression& c2, MExpression& c3, int low, int high, int numberType,
                            int positiveLead, int unitLead);

// c1 x + c2 or c1 + c2 x with coefficients from -range to range.
MExpression getVariedBinomial(MExpression const& variable, int range, int numberType, int& code1,
                              int& code2, int unitPercent);

// A polynomial of the degree with that many terms (the degree always among
// them); codes[i] receives the value code of the i-th coefficient drawn.
// The constant 0 when terms is not 1 ... degree + 1.
MExpression createExpression(int degree, int terms, int* codes, int codeCount, int low, int high,
                             int numberType, int descending);

CString getDegreeName(int degree, int useQuartic, int useQuintic);
CString getTermsName(int terms);

// True when the number has a value that is not whole.
bool isNonInteger(MExpression const& number);
