// The exact value of one step of an order-of-operations problem: a reduced
// fraction when it can be held in 32-bit integers, else only a double.
#pragma once

struct MOrderOfOpStep
{
    int exact = 0;             // non-zero when numerator/denominator hold the value
    long long numerator = 0;   // 0 when not exact
    long long denominator = 1; // positive and reduced; 1 when not exact
    double value = 0.0;
};
