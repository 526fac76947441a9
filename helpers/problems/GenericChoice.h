// Generic wrong answers of multiple-choice questions: numbers near the answer,
// on the answer's grid of values, inside the range that makes sense for the
// problem, never equal to the answer. Drawn from the C generator.
#pragma once

// A grid value (multiple of step) in a window of answer x (1 +- fraction),
// kept inside the soft limits where possible, never down to floor, at least
// minSteps steps wide; roundNumbers on a grid of 1 prefers multiples of 5 and
// 10. When no value of the window can be drawn, the answer itself.
double createGenericChoice(double answer, double step, double fraction, double lowerLimit,
                           double upperLimit, int roundNumbers, double floor, int minSteps);

// As above, but at least one gap from the answer, picked from a fixed,
// answer-dependent pattern of candidates spaced by about two gaps; the window
// widens until it holds minCount usable candidates. When none can be picked,
// the answer itself.
double createGenericChoiceWithGap(double answer, double gap, double step, double fraction,
                                  double lowerLimit, double upperLimit, double floor,
                                  int minCount);
