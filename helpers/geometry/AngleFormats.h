// Angle measures as text and as math lists, in degrees or in radians, and
// the class of an angle by its measure.
#pragma once

class CString;
class MExpression;
class MMathList;

// The measure ("%g" for a decimal), then the degree sign when the flag is
// non-zero.
CString formatAngleMeasure(double measure, int degreeSign);
CString formatAngleMeasure(int measure, int degreeSign);
CString formatAngleMeasure(long measure, int degreeSign);

// Math lists: the number, then a degree sign as its own text object, at a
// size in points. A whole measure is shown as an integer.
MMathList formatAngleMeasureExp(double measure, int degreeSign, int pointSize);
MMathList formatAngleMeasureExp(long measure, int degreeSign, int pointSize);
// At 12 points.
MMathList formatAngleMeasureExp(int measure, int degreeSign);
// The font size is left as it is.
MMathList formatAngleMeasureExp(MExpression const& measure, int degreeSign);

// The measure, given in degrees or in radians (flag non-zero for degrees),
// shown in degrees with the degree sign at 12 points, or in radians as a
// multiple of pi where it is a whole number of degrees. An expression
// without a decimal value gives an empty list where it must be converted.
MMathList convertAndFormatAngleMeasure(long measure, int givenInDegrees, int showInDegrees);
MMathList convertAndFormatAngleMeasure(double measure, int givenInDegrees, int showInDegrees);
MMathList convertAndFormatAngleMeasure(MExpression const& measure, int givenInDegrees,
                                       int showInDegrees);

// "acute", "right", "obtuse" or "straight"; "Error 773" outside 1 to 180.
CString classifyAngle(long degrees);
// The text with its first byte moved to the end: ABC gives BCA.
CString rotateLeft(CString const& text);
