// Whole-unit bounds of elements. Stored figures may hold any double; bounds
// stay within +-1e9 logical units (far beyond any page) so that sums and
// differences of bounds fit an int, and NaN counts as 0.
#pragma once

constexpr long long kMaxBound = 1000000000;

// Clamped into the bound range.
int clampBound(long long v);
// Truncated toward zero, then clamped.
int truncBound(double x);
// Rounded half away from zero, then clamped.
int roundBound(double x);
