// Numeric helpers: tolerant comparison of doubles, rounding, divisors and
// primes, counting, fraction recovery and a few small numeric tasks.
//
// Doubles are never compared with ==: a and b are equal within factor k when
// |a - b| < max(1e-13, |a + b| * DBL_EPSILON * k). Rounding is half away from
// zero unless a function says otherwise. long is 64-bit.
#pragma once

// round(double, int) below is an overload next to the C library's round(double);
// keep both visible together.
#include <cmath>

class CString;
class MExpression;
class MNumber;

// Comparison and tests
bool areEqual(double const& a, double const& b, double k = 4);
bool areWithinThreshold(double const& a, double const& b, double t);
bool isInteger(double x, double k = 400);
bool isLong(double x, double k = 400);
int sign(double x);
int sign(long x);
int sign(int x);
bool haveSameSign(double const& a, double const& b);
bool haveSameSign(long a, long b);
// Both values without a variable; false when either has none.
bool haveSameSign(MExpression a, MExpression b);
bool paritiesMatch(int a, int b);
bool paritiesMatch(long a, long b);
bool isPerfectSquare(long x);
bool isPerfectPower(long x, int p);

// Rounding
int roundToInt(double x);
long roundToLong(double x);
double round(double x, int n);
int roundDown(double x);
int roundUp(double x);
long longRoundDown(double x);
long longRoundUp(double x);
double roundToNearestMultiple(double x, double m);
int roundToNearestMultipleInt(int x, int m);
long roundToNearestMultipleLong(long x, long m);
int getNextMultipleOf(double x, int m);
double roundToSignificantFigures(double x, int figures);
int roundNicely(int n, int percent);
int getPrecision(double x);

// Divisors, primes and modular functions
long GCF(long a, long b);
long cancelGCF(long& a, long& b);
long LCM(long a, long b);
long LCM(long a, long b, long c);
long GPSF(long n);
bool oneIsFactorOfOther(long a, long b);
int getNumFactors(long n);
CString getFactorList(int n);
bool getNextFactors(long& p, long& q);
// The next factor pair of N = p * q (integers, N not 0): p runs through the
// divisors 1 ... |N|, then -1 ... -|N|, i ... |N|i and -i ... -|N|i; q = N / p.
// False after the last pair or for other arguments.
bool getNextFactors(MNumber& p, MNumber& q);
bool isPrime(long x);
long getNextPrime(long n);
int numPrimesLessThanOrEqualTo(long n);
int getNumPossibleRationalZeros(long leading, long constant);
// The same for a polynomial: its leading coefficient and its first non-zero
// coefficient of lower degree, each rounded.
int getNumPossibleRationalZeros(MExpression polynomial);
unsigned int powMod(int base, unsigned int exponent, unsigned int modulus);
unsigned int leftRotate(int value, unsigned char n);
unsigned int rightRotate(int value, unsigned char n);
int modAdd(int a, int b, int m);

// Counting, fractions and small solvers
long numberCombinations(long n, long k);
long numberPermutations(long n, long k);
long factorialInt(long n);
bool decimalToFraction(double x, long& num, long& den);
void swapSigns(long& a, long& b);
int solveQuadratic(double& x1, double& x2, double a, double b, double c);
double nonRand(double x);
