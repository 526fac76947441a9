// Random matrices and complex numbers for the matrix and complex-number
// questions: matrices of numbers or small expressions, wrong-answer copies of
// a matrix, a + bi as an expression and a random complex number.
#pragma once

class MExpression;
class MMatrix;

// Entries are numbers of the type from -range to range, or small
// expressions in the variables that differ from 1; percentCombined is the
// chance of sums inside an entry.
MMatrix getRandomMatrix(int rows, int columns, MExpression const& v1, MExpression const& v2,
                        MExpression const& v3, int range, int numberType, int percentCombined);
MMatrix getRandomMatrix(int rows, int columns, MExpression const& v1, MExpression const& v2,
                        int range, int numberType, int percentCombined);
MMatrix getRandomMatrix(int rows, int columns, MExpression const& v1, int range, int numberType,
                        int percentCombined);
MMatrix getRandomMatrix(int rows, int columns, int range, int numberType);
// A changed copy: values altered, entries exchanged, transposed, a row or a
// column (or both) deleted, each step when its flag is set.
MMatrix randomlyAlterMatrix(MMatrix const& m, int alterValues, int exchangeEntries, int transpose,
                            int deleteRowOrColumn);

MExpression formatComplexNumber(long a, long b, int mode);
MExpression formatComplexNumber(MExpression a, MExpression b, int mode);
// Real and imaginary parts never 0 when asked for, else 0.
MExpression getRandomComplexNumber(long low, long high, int numberType, int withReal,
                                   int withImaginary, int mode);
MExpression getRandomComplexNumber(long range, int withReal, int withImaginary, int mode);
// An imaginary expression marked or wrapped to print in parentheses.
MExpression addParenIfImaginary(MExpression const& e);
