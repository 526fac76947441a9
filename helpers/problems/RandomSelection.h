// Random selection over the random sources: percent and weight choosers,
// shaped distributions, pickers among flagged options, and shuffles. The C
// generator (rand) serves every function unless it names engine A
// (getStdRandom) or engine B (getRandWithWeights).
#pragma once

#include <concepts>
#include <cstddef>

class CObList;
class CString;
class MMathList;

// Percent choosers: one draw r = rand() mod 100; the first outcome k below the
// last with r < p0 + ... + pk, else the last outcome (whose own percentage is
// never read).
int getRandWithDistribution(int p0, int p1);
int getRandWithDistribution(int p0, int p1, int p2);
int getRandWithDistribution(int p0, int p1, int p2, int p3);
int getRandWithDistribution(int p0, int p1, int p2, int p3, int p4);
int getRandWithDistribution(int p0, int p1, int p2, int p3, int p4, int p5);
int getRandWithDistribution(int p0, int p1, int p2, int p3, int p4, int p5, int p6);
// Eleven outcomes, all eleven percentages read; 0 when r lies beyond their sum.
int getRandWithDistribution(int p0, int p1, int p2, int p3, int p4, int p5, int p6, int p7,
                            int p8, int p9, int p10);

// Weight choosers (n weights, then n values): one of the values with those
// weights; -99 for a negative weight, a zero total or a total beyond 32 bits.
int getRandWithWeights2(int w0, int w1, int v0, int v1);
int getRandWithWeights3(int w0, int w1, int w2, int v0, int v1, int v2);
int getRandWithWeights4(int w0, int w1, int w2, int w3, int v0, int v1, int v2, int v3);
int getRandWithWeights5(int w0, int w1, int w2, int w3, int w4, int v0, int v1, int v2, int v3,
                        int v4);
int getRandWithWeights6(int w0, int w1, int w2, int w3, int w4, int w5, int v0, int v1, int v2,
                        int v3, int v4, int v5);
int getRandWithWeights7(int w0, int w1, int w2, int w3, int w4, int w5, int w6, int v0, int v1,
                        int v2, int v3, int v4, int v5, int v6);
int getRandWithWeights8(int w0, int w1, int w2, int w3, int w4, int w5, int w6, int w7, int v0,
                        int v1, int v2, int v3, int v4, int v5, int v6, int v7);

// A value in [low, high] weighted 1, 2, ..., n from low up (increasing) or
// n, ..., 1 (decreasing), from engine B; 0 when high < low or the width does
// not fit 32 bits, low when low = high.
long getRandWithLinearIncreasingDistribution(long low, long high);
long getRandWithLinearDecreasingDistribution(long low, long high);

// A value in [low, high], most likely in the middle (the sum of two uniform
// draws); 0 when high < low, or low = high = 0 with nonZero set.
long getRandWithPyramidDistribution(long low, long high, int nonZero);
long getRandWithPryamidDistribution(long low, long high, int nonZero);

// A roughly normal value (twelve draws summed) scaled by spread around mean,
// rounded to a multiple of step.
double fastGetRandomNormal(double spread, double mean, double step);

// The index of a random non-zero flag of n; 0 without a draw when none is set.
int pickRandomTrueOf(int const* flags, int n);
template <typename... Flags>
    requires((std::convertible_to<Flags, int> && ...)
             && ((sizeof...(Flags) >= 3 && sizeof...(Flags) <= 14)
                 || (sizeof...(Flags) >= 18 && sizeof...(Flags) <= 22)))
int pickRandomTrue(Flags... flags)
{
    int const values[] = { static_cast<int>(flags)... };
    return pickRandomTrueOf(values, static_cast<int>(sizeof...(Flags)));
}

// Clears random set flags (engine A) until only keep of them remain set;
// nothing, without a draw, when at most keep are set. Up to eight flags; the
// missing ones count as 0.
void selectFromTruesOf(int keep, int* const* flags, int n);
template <typename... Flags>
    requires((std::same_as<Flags, int> && ...) && sizeof...(Flags) >= 2
             && sizeof...(Flags) <= 8)
void selectFromTrues(int keep, Flags&... flags)
{
    int* const pointers[] = { &flags... };
    selectFromTruesOf(keep, pointers, static_cast<int>(sizeof...(Flags)));
}

// A copy of one of the texts, each equally likely.
CString pickRandomString(CString const& a, CString const& b);
CString pickRandomString(CString const& a, CString const& b, CString const& c);
CString pickRandomString(CString const& a, CString const& b, CString const& c, CString const& d);

// The comma-separated list without one random item other than the first and
// the last (with its separator); unchanged with fewer than three items.
CString removeRandomItem(CString list);

// Shuffles from engine A: the n values in place (nothing for n < 2), or the
// elements of the list, which are reordered, neither copied nor deleted.
void scramble(int* values, int n);
void scramble(CObList& list);
// Shuffles the characters of the text (C generator).
void scramble(CString& text);

// One math list of the lists in order, or in a random order when shuffle is
// set, separated by ",  " or, after every perLine-th list, a line break.
// The array form draws from engine A and wraps when 0 < perLine < count.
MMathList randomlyOrderLists(MMathList const* lists, int count, int perLine, int shuffle);
MMathList randomlyOrderLists(MMathList const& a, MMathList const& b, int perLine, int shuffle);
MMathList randomlyOrderLists(MMathList const& a, MMathList const& b, MMathList const& c,
                             int perLine, int shuffle);
