// Random numbers of a number type, as expressions: the coefficients,
// constants and solutions of generated problems. Codes: 1 decimal, 2 fraction
// or mixed number (half each), 3 integer, 4 mixed number, 505 fraction between
// -2 and 2; any other code gives the invalid expression. Draws use rand().
#pragma once

class MExpression;

// nonZero: never 0 (integers; fraction numerators when low < 0). excluded: a
// value the result must not equal (0: none). denominator: a fixed denominator
// above 1 for the fraction codes. decimalPlaces: fixed places above 0 for code
// 1. A range that holds no allowed value gives the invalid expression.
MExpression getRand(long low, long high, int numberType, int nonZero, int excluded,
                    int denominator, int decimalPlaces);
MExpression getRandom(long low, long high, int numberType, int nonZero, int excluded,
                      int denominator, int decimalPlaces);
// As getRand; code becomes the value times 1000, truncated toward 0 (0 when
// the value has none).
MExpression getRandEx(long low, long high, int numberType, int& code, int nonZero, int excluded,
                      int denominator, int decimalPlaces);
MExpression getRandomEx(long low, long high, int numberType, int& code, int nonZero, int excluded,
                        int denominator, int decimalPlaces);

// Option index of a number-format choice to a number-type code.
int convertZTBNumType(int option);
int convertTolmarNumType(int option);
int convertVantelNumType(int option);
// Rewrites an index of the first layout into the third: 1 -> 4, 2 -> 1.
int convertNumTypeFromZTBToVantel(int& option);
