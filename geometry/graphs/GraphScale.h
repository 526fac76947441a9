// Scale arithmetic shared by the painted graph and the number line.
#pragma once

// The tick step of an axis or number line: the smallest of 1, 2, 5, 10, 20,
// 50, ... units whose spacing on paper exceeds the threshold in inches.
// Largest step tried is 10^9, the largest power of ten a 32-bit step holds;
// 0 when no step qualifies or the length or span is not positive.
int dvTickStep(double lengthInches, double span, double thresholdInches);

// The largest size in inches a painted graph or number line may have: the
// width of the logical page. Beyond it the drawing loops would run for
// minutes and the logical coordinates overflow.
inline constexpr double kDvMaxGraphInches = 100.0;

// The line-thickness preference; 1 while no preferences were read.
double dvGraphThicknessFactor();
