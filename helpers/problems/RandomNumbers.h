// Random numbers of a number type, as the question types ask for their
// coefficients, constants and solutions, and the relation of a random
// inequality. All draws come from the C generator (rand).
#pragma once

class MExpression;

// Number-type codes.
enum MRandomNumberType : int
{
    MRandDecimal = 1,
    MRandFractionOrMixed = 2,
    MRandInteger = 3,
    MRandMixed = 4,
    MRandSmallFraction = 505,
};

// A random number of the type between low and high (both reduced to 32 bits).
// nonZero: an integer result is never 0 (nor a fraction numerator when
// low < 0); excluded: a value the result must not equal (0: none);
// denominator: a fixed denominator above 1 for fractions and mixed numbers;
// decimalPlaces: the places of a decimal when above 0. An unknown type, a
// decimal range that does not fit 32 bits once scaled, or a request that no
// value meets within the redraw limit gives the invalid expression.
MExpression getRand(long low, long high, int numberType, int nonZero, int excluded,
                    int denominator, int decimalPlaces);
MExpression getRandom(long low, long high, int numberType, int nonZero, int excluded,
                      int denominator, int decimalPlaces);
// As getRand; code receives the value times 1000 truncated toward 0 (0 when
// the value cannot be evaluated).
MExpression getRandEx(long low, long high, int numberType, int& code, int nonZero, int excluded,
                      int denominator, int decimalPlaces);
MExpression getRandomEx(long low, long high, int numberType, int& code, int nonZero,
                        int excluded, int denominator, int decimalPlaces);

// The number-type code of a number-format option of a question's dialog, in
// the three option layouts in use.
int convertZTBNumType(int option);
int convertTolmarNumType(int option);
int convertVantelNumType(int option);
// Rewrites an option index of the first layout into the third; returns it.
int convertNumTypeFromZTBToVantel(int& option);

// One of 40, 60, 50, 70 (<, <=, >, >=), equally likely.
int getRandInequalityRelationCode();
