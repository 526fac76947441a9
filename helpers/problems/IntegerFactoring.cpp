#include "helpers/problems/IntegerFactoring.h"

#include <algorithm>
#include <map>

namespace {

using u64 = unsigned long long;
using u128 = unsigned __int128;

u64 mulMod(u64 a, u64 b, u64 m)
{
    return static_cast<u64>(static_cast<u128>(a) * b % m);
}

u64 powMod64(u64 base, u64 e, u64 m)
{
    u64 r = 1 % m;
    base %= m;
    while (e) {
        if (e & 1)
            r = mulMod(r, base, m);
        base = mulMod(base, base, m);
        e >>= 1;
    }
    return r;
}

u64 gcd64(u64 a, u64 b)
{
    while (b) {
        u64 const t = a % b;
        a = b;
        b = t;
    }
    return a;
}

// Brent's variant; n is odd, composite and not a prime power of a small prime.
u64 pollardRho(u64 n)
{
    for (u64 c = 1;; ++c) {
        auto f = [&](u64 x) { return (mulMod(x, x, n) + c) % n; };
        u64 y = 2, x = 2, q = 1, g = 1, ys = 2;
        u64 const m = 128;
        u64 r = 1;
        do {
            x = y;
            for (u64 i = 0; i < r; ++i)
                y = f(y);
            u64 k = 0;
            do {
                ys = y;
                for (u64 i = 0; i < std::min(m, r - k); ++i) {
                    y = f(y);
                    q = mulMod(q, x > y ? x - y : y - x, n);
                }
                g = gcd64(q, n);
                k += m;
            } while (k < r && g == 1);
            r *= 2;
        } while (g == 1);
        if (g == n) {
            do {
                ys = f(ys);
                g = gcd64(x > ys ? x - ys : ys - x, n);
            } while (g == 1);
        }
        if (g != n)
            return g;
    }
}

void factorInto(u64 n, std::map<u64, int>& out)
{
    if (n == 1)
        return;
    if (isPrime64(n)) {
        ++out[n];
        return;
    }
    u64 const d = pollardRho(n);
    factorInto(d, out);
    factorInto(n / d, out);
}

} // namespace

bool isPrime64(unsigned long long n)
{
    if (n < 2)
        return false;
    for (u64 p : {2ull, 3ull, 5ull, 7ull, 11ull, 13ull, 17ull, 19ull, 23ull, 29ull, 31ull, 37ull}) {
        if (n % p == 0)
            return n == p;
    }
    u64 d = n - 1;
    int s = 0;
    while ((d & 1) == 0) {
        d >>= 1;
        ++s;
    }
    // These bases decide every 64-bit value.
    for (u64 a : {2ull, 3ull, 5ull, 7ull, 11ull, 13ull, 17ull, 19ull, 23ull, 29ull, 31ull, 37ull}) {
        u64 x = powMod64(a, d, n);
        if (x == 1 || x == n - 1)
            continue;
        bool composite = true;
        for (int i = 1; i < s; ++i) {
            x = mulMod(x, x, n);
            if (x == n - 1) {
                composite = false;
                break;
            }
        }
        if (composite)
            return false;
    }
    return true;
}

std::vector<std::pair<unsigned long long, int>> primeFactorization(unsigned long long n)
{
    std::map<u64, int> found;
    if (n < 2)
        return {};
    for (u64 p = 2; p < 1000 && p * p <= n; p += (p == 2 ? 1 : 2)) {
        while (n % p == 0) {
            n /= p;
            ++found[p];
        }
    }
    if (n > 1)
        factorInto(n, found);
    return {found.begin(), found.end()};
}
