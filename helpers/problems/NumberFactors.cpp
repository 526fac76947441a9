// Factor pairs of exact numbers; beside NumericUtils.cpp because it needs
// the math engine's number type.
#include "helpers/problems/NumericUtils.h"

#include "math/numbers/MNumber.h"

bool getNextFactors(MNumber& p, MNumber& q)
{
    if (p.getType() != MNumber::TypeInteger || q.getType() != MNumber::TypeInteger)
        return false;
    MNumber const n = p * q;
    long a = 0;
    long b = 0;
    long size = 0;
    if (n.getType() != MNumber::TypeInteger || n.isZero())
        return false;
    // The magnitudes of p, q and N as longs.
    if (!absReal(p).asLong(a) || !absReal(q).asLong(b) || !absReal(n).asLong(size))
        return false;
    // Runs: 0 positive, 1 negative, 2 imaginary, 3 negative imaginary.
    int const run = (p.isImaginary() ? 2 : 0) + (static_cast<int>(p) < 0 ? 1 : 0);
    long next;
    int nextRun = run;
    if (a >= size) {
        if (run == 3)
            return false;
        next = 1;
        nextRun = run + 1;
    } else {
        long x = a;
        long y = b;
        if (!getNextFactors(x, y))
            return false;
        next = x;
    }
    MNumber np(nextRun % 2 == 1 ? -next : next, nextRun >= 2 ? 1 : 0);
    q = n / np;
    p = np;
    return true;
}
