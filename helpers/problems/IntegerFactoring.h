// Prime factorisation of 64-bit integers, fast for every input: trial
// division by small primes, then Miller-Rabin and Pollard's rho.
#pragma once

#include <utility>
#include <vector>

// Deterministic for every 64-bit value.
bool isPrime64(unsigned long long n);

// The prime factors of n with their exponents, smallest prime first; empty
// for 0 and 1.
std::vector<std::pair<unsigned long long, int>> primeFactorization(unsigned long long n);
