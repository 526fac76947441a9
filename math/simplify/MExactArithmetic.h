// Exact arithmetic on expression trees made only of numbers, for the math
// objects whose answers must come out exact (matrix elimination, shifted
// points): such a tree is combined with exact number arithmetic, and
// anything else goes through the simplifier.
#pragma once

class MExpression;
class MNumber;

// The exact value of a tree of numbers joined by sums, products and
// quotients; false for anything else (a variable, a function, a zero
// denominator).
bool exactNumericValue(MExpression const& e, MNumber& out);

// Mode 0 leaves the tree alone; a numeric tree becomes the term of its
// exact value; any other tree is simplified in the mode.
void simplifyNumbersExactly(MExpression& e, int mode);
