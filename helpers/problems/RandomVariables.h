// Small random picks made before an expression is built: variable letters,
// small primes and composites, factors and related numbers. Every draw is one
// value of the C generator (rand) reduced modulo the number of candidates.
#pragma once

class MExpression;

// A letter of the zero-terminated list (repeats weigh more; null or empty
// takes "xxxxnnnabmkvrp"). Under the preference "Prefer x" the result is x
// without a draw whenever the list allows x.
char getRandVariable(char const* letters = nullptr);
MExpression getRandVarExp(char const* letters = nullptr);
// The same pick ignoring the preference.
char getRandVariableOriginal(char const* letters = nullptr);
MExpression getRandVarExpOriginal(char const* letters = nullptr);
// One pair (triple) of a list read two (three) letters at a time; a list of
// the wrong length takes the default pairs (triples).
void getRandVarPair(MExpression& first, MExpression& second, char const* letters = nullptr);
void getRandVarTriple(MExpression& first, MExpression& second, MExpression& third,
                      char const* letters = nullptr);

// A prime 2 ... 109 not above bound (2 below 4).
int getRandPrime(int bound);
// A composite 4 ... 72 not above bound (4 below 7).
int getRandComposite(int bound);
// A divisor 2 ... n of n, or 1 as well when withOne is set; 1 for n below 2.
int getRandFactor(int n, int withOne);
// A divisor of a (35 %), else a multiple 2a ... ba (55 %) or a number 1 ... b.
int getRelatedNum(int a, int b);

// The variable the text constructor makes from one letter ('1' gives the
// constant 1).
MExpression variableFromLetter(char letter);
// The value code of a number: its value times 1000, truncated toward zero and
// wrapped to 32 bits; 0 when it has no value.
int valueCode(MExpression const& number);
int valueCode(double value);
