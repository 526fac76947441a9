// Angle measures as math lists: the number, then a degree sign as its own
// text object, at a point size.
#pragma once

class MMathList;

// A whole measure is shown as an integer.
MMathList formatAngleMeasureExp(double measure, int degreeSign, int pointSize);
MMathList formatAngleMeasureExp(long measure, int degreeSign, int pointSize);
