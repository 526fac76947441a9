// MLinearEquation: the line a x + b y = c with integer coefficients. Lines
// are kept in a standard form (no common factor, a >= 0) so that a line built
// in different ways gets the same coefficients and equal lines compare equal.
// The forms a teacher writes (standard, slope-intercept, point-slope, a
// scrambled arrangement) are MEquation objects built from the coefficients.
//
// Coefficients are held within the 32-bit range, the width the archive
// record stores: a line given coefficients beyond it becomes the degenerate
// line 0x + 0y = 0 rather than one that reads back as another line.
#pragma once

#include "foundation/CObject.h"

class CArchive;
class MEquation;
class MExpression;
class MOrderedPair;

class MLinearEquation : public CObject
{
    DV_DECLARE_SERIAL(MLinearEquation)
public:
    // 0x + 0y = 0.
    MLinearEquation();
    // The coefficients as given, standardised when the flag is non-zero.
    MLinearEquation(long a, long b, long c, int standardizeFlag);
    // The line e = 0; the degenerate line when e is not linear in x and y.
    explicit MLinearEquation(MExpression const& e);
    // a x + b y = c from rational constant expressions.
    MLinearEquation(MExpression const& a, MExpression const& b, MExpression const& c);
    // y = m x + k; an undefined slope gives the line x = 0.
    MLinearEquation(MExpression const& m, MExpression const& k);
    // Through p with slope m; an undefined slope gives the vertical line.
    MLinearEquation(MOrderedPair const& p, MExpression const& m);
    // Through p and q; equal x values give the vertical line.
    MLinearEquation(MOrderedPair const& p, MOrderedPair const& q);
    MLinearEquation(MLinearEquation const& other);
    MLinearEquation& operator=(MLinearEquation const& other);
    ~MLinearEquation() override;

    void setDefaultValues();
    // Divides out the common factor of the non-zero coefficients and makes
    // a non-negative.
    void standardize();
    // Sets the line from rational constant expressions, scaled to integers
    // and standardised; anything else leaves the line as it was.
    void standardize(MExpression const& a, MExpression const& b, MExpression const& c);

    // Equal coefficients; all degenerate lines (a = b = 0) are equal.
    bool operator==(MLinearEquation const& other) const;
    bool operator!=(MLinearEquation const& other) const { return !(*this == other); }

    void getConstants(int& a, int& b, int& c) const;

    // -a / b, c / b and c / a; an invalid expression where the quotient is
    // undefined (getSlope of a vertical line).
    MExpression getSlope() const;
    MExpression getYIntercept() const;
    MExpression getXIntercept() const;

    MEquation getStandardForm() const;
    // y = m x + k, or x = c / a for a vertical line; x may be replaced.
    MEquation getSlopeInterceptForm(MExpression* xReplacement = nullptr) const;
    // y - y1 = m (x - x1) through p.
    MEquation getPointSlopeForm(MOrderedPair const& p) const;
    // Inclination in whole degrees, -89 to 90.
    int getAngle() const;

    // The same line with its terms shuffled between the sides.
    MEquation getScrambledForm() const;
    // A plausible wrong line: this one altered at random, standardised.
    MLinearEquation getVariant(int mode) const;

    void Serialize(CArchive& ar) override;

    friend void swap(MLinearEquation& x, MLinearEquation& y);

protected:
    bool isDegenerate() const { return m_a == 0 && m_b == 0; }
    // Stores the coefficients when they fit in 32 bits, else the degenerate
    // line; returns whether they were stored.
    bool setCoefficients(long a, long b, long c);

    long m_a = 0;
    long m_b = 0;
    long m_c = 0;
};

// The acute angle between two lines in whole degrees, 0 to 90.
int angleBetween(MLinearEquation const& first, MLinearEquation const& second);

// A standardised line through two integer points drawn from -range to range,
// returned in p1 and p2. specialChance: percent of horizontal or vertical
// lines; throughYIntercept: p1 lies on the y-axis (unless the line is
// vertical). A range below 1 is taken as 1.
MLinearEquation createRandomLine(MOrderedPair& p1, MOrderedPair& p2, int specialChance,
                                 int throughYIntercept, int range);
MLinearEquation createRandomLine(int specialChance, int throughYIntercept, int range);

// n/d with small non-zero n and d; with specialChance percent, 0 or the
// undefined slope of a vertical line instead.
MExpression getRandSlope(int specialChance);

// System kinds: one solution, the same line twice, parallel lines.
enum MSystemKind : int
{
    MSystemOneSolution = 25,
    MSystemSameLine = 30,
    MSystemNoSolution = 35,
};

// Two lines with integer points whose system has the kind drawn by the
// chances: kind 25 lines cross at point, at least minAngle degrees apart;
// kind 30 lines are equal; kind 35 lines are parallel and distinct.
// yInterceptMode: the lines pass through integer points of the y-axis.
// Coordinates lie within range - 1 of 0; a range too small for the mode is
// raised to the smallest that works, a minAngle above 90 is taken as 90.
void createSystemOfEquations(MLinearEquation& first, MLinearEquation& second, int& kind,
                             MOrderedPair& point, int parallelChance, int sameLineChance,
                             int axisChance, int yInterceptMode, int range, int minAngle);
