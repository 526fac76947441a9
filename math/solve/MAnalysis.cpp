// Numeric analysis of a function of one variable: zeros by sampling and
// Newton's method, extrema by the second derivative, horizontal asymptotes
// of rational functions, and vertical asymptotes and holes.
#include <cmath>

#include "foundation/CString.h"
#include "helpers/problems/NumericUtils.h"
#include "math/objects/MEquation.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "math/objects/MMathSet.h"
#include "math/objects/MOrderedPair.h"
#include "math/numbers/MSimplificationOptions.h"
#include "math/objects/MSolutionSet.h"
#include "math/solve/MSolveSupport.h"

namespace {

// Newton iterates that move this far have run away from the start.
constexpr double kRunaway = 5;
constexpr int kMaxNewtonSteps = 100;
constexpr double kZeroTolerance = 1e-8;
// Beyond this many sample points a scan is refused rather than left to run
// for hours.
constexpr double kMaxSamples = 1e7;
constexpr double kFlatCurvature = 1e-6;

bool valueAt(MExpression const& f, double x, double& out)
{
    return f.evaluateAt(x, out, 0) != 0;
}

// One Newton run from x. steps 0: 1 once a step is at most tolerance;
// steps > 0: 1 after exactly that many steps; steps < 0: never 1. x holds
// the last iterate.
int newton(MExpression const& f, MExpression const& fp, double& x, double tolerance, int steps)
{
    for (int i = 1; i <= kMaxNewtonSteps; ++i) {
        double fx = 0;
        double fpx = 0;
        if (!valueAt(f, x, fx) || !valueAt(fp, x, fpx) || areEqual(fpx, 0, 4))
            return 0;
        double const next = x - fx / fpx;
        double const d = std::fabs(next - x);
        x = next;
        if (steps == 0 && d <= tolerance)
            return 1;
        if (!(d < kRunaway))
            return 0;
        if (steps > 0 && i == steps)
            return 1;
    }
    return 0;
}

// A finite scan from..to in steps of step that advances at every sample.
bool scanIsBounded(double from, double to, double step)
{
    if (!std::isfinite(from) || !std::isfinite(to) || !std::isfinite(step) || !(step > 0))
        return false;
    if (from > to)
        return true;
    if ((to - from) / step > kMaxSamples)
        return false;
    // Too small a step for the size of x would leave x where it is.
    return from + step != from && to + step != to;
}

// Drops the sign of a negative zero, which would print as "-0".
double plainZero(double v)
{
    return v + 0.0;
}

// Samples f on from..to (the caller has checked the scan is bounded) and
// adds each root Newton's method reaches from a sample near 0.
void scanZeros(MExpression const& f, MExpression const& fp, MSolutionSet& zeros, double from,
               double to, double roundTo, double step, double nearZero)
{
    zeros.resetAll();
    for (double x = from; x <= to; x += step) {
        double fx = 0;
        if (!valueAt(f, x, fx) || fx < -nearZero || fx > nearZero)
            continue;
        double root = x;
        if (!newton(f, fp, root, kZeroTolerance, 0))
            continue;
        if (roundTo > 0)
            root = roundToNearestMultiple(root, roundTo);
        zeros.addSolution(MExpression(plainZero(root)), 1);
    }
}

// The derivative of f in the letter, given f's angle unit; false when it
// cannot be taken.
bool derivativeOf(MExpression const& f, char letter, MExpression& out)
{
    out = f;
    if (!out.realDifferentiate(letter, 0) || !out.isCompletelyValid())
        return false;
    out.setOutputOption(f.m_nAngleUnit, 0);
    return true;
}

} // namespace

int MExpression::getApproximateZeros(MSolutionSet& zeros, double from, double to, double roundTo,
                                     double step, double nearZero)
{
    if (!scanIsBounded(from, to, step))
        return 0;
    MExpression fp;
    if (!derivativeOf(*this, 0, fp))
        return 0;
    scanZeros(*this, fp, zeros, from, to, roundTo, step, nearZero);
    return 1;
}

int MExpression::useNewtonRaphsonMethod(double& x, char letter, double tolerance) const
{
    MExpression fp;
    if (!derivativeOf(*this, letter, fp))
        return 0;
    return newton(*this, fp, x, tolerance, 0);
}

int MExpression::useNewtonRaphsonMethod(MExpression& derivative, double& x, double tolerance,
                                        int steps)
{
    return newton(*this, derivative, x, tolerance, steps);
}

int MExpression::getApproximateExtremeValues(MMathSet& minima, MMathSet& maxima, MMathSet& flat,
                                             double from, double to, double roundTo,
                                             double step, double nearZero)
{
    if (!scanIsBounded(from, to, step))
        return 0;
    // Both derivatives in the function's own letter, so that a linear
    // function (whose first derivative is a constant) has no extrema rather
    // than no second derivative.
    char const letter = getVar();
    if (letter == 0)
        return 0;
    MExpression fp;
    MExpression fpp;
    if (!derivativeOf(*this, letter, fp) || !derivativeOf(fp, letter, fpp))
        return 0;
    MSolutionSet critical;
    scanZeros(fp, fpp, critical, from, to, 0, step, nearZero);

    minima.removeAll();
    maxima.removeAll();
    flat.removeAll();
    MExpression point;
    for (int i = 0; i < critical.count(); ++i) {
        double x = 0;
        double y = 0;
        double c = 0;
        if (!critical.getNumber(i, point) || !point.asDecimal(x, 0, 0) || !valueAt(*this, x, y)
            || !valueAt(fpp, x, c))
            continue;
        if (roundTo > 0) {
            x = roundToNearestMultiple(x, roundTo);
            y = roundToNearestMultiple(y, roundTo);
        }
        MMathObject object(MOrderedPair(MExpression(plainZero(x)), MExpression(plainZero(y))));
        if (c > -kFlatCurvature && c < kFlatCurvature)
            flat.addObject(object);
        else if (c > 0)
            minima.addObject(object);
        else
            maxima.addObject(object);
    }
    return 1;
}

int MExpression::getApproximateExtremeValues(MMathSet& minima, MMathSet& maxima, double from,
                                             double to, double roundTo, double step,
                                             double nearZero)
{
    MMathSet flat;
    return getApproximateExtremeValues(minima, maxima, flat, from, to, roundTo, step, nearZero);
}

int MExpression::getHorizontalAsymptote(MExpression& value) const
{
    MExpression e(*this);
    solve_support::finishSolution(e);
    MExpression q(1L);
    if (e.getType() == TypeQuotient && e.numChildren() == 2)
        q = e.getChild(1);
    MExpression p(e);
    p.removeDenominator();
    if (!p.isPolynomial() || !q.isPolynomial())
        return 0;
    int const degreeP = p.getDegree(0, 0);
    int const degreeQ = q.getDegree(0, 0);
    if ((degreeP == 0 && degreeQ == 0) || degreeP > degreeQ)
        return -1;
    if (degreeP < degreeQ) {
        value = MExpression(0L);
        return 1;
    }
    MExpression ratio = p.getSumOfTerms(degreeP, 1, 1) / q.getSumOfTerms(degreeQ, 1, 1);
    solve_support::finishSolution(ratio);
    if (!ratio.isCompletelyValid())
        return 0;
    value = ratio;
    return 1;
}


int MExpression::getDiscontinuities(MSolutionSet& holes, MSolutionSet& verticalAsymptotes,
                                    MRealInterval* interval) const
{
    if (!solve_support::hasVariable(*this))
        return 1;

    MExpression s(*this);
    s.changeFractionsToDivision();
    s.basicSimplify();
    MSimplificationOptions options;
    options.depthBudget = -1;
    s.factor(&options);
    s.checkForNumberDivision();
    s.writeWithExponents(&options);
    s.setOutputOption(m_nAngleUnit, 0);
    MExpression n;
    MExpression d;
    s.separateQuotient(n, d);

    MSolutionSet z;
    // A denominator whose zeros cannot be found would leave its asymptotes
    // out of a result reported as complete.
    if (d.countVars(1, 1) == 1 && !d.getZeros(z, interval))
        return 0;
    MExpression unfactored(*this);
    MSolutionSet x = unfactored.getExcludedValues(interval);
    if (z.getMeaning() != MSolutionSet::Listed || x.getMeaning() != MSolutionSet::Listed)
        return 0;
    if (z.count() == 0 && x.count() == 0)
        return 1;

    MSolutionSet m;
    if (solve_support::hasVariable(n)) {
        if (!n.getZeros(m, interval)) {
            m = MSolutionSet();
            MSolutionSet candidates = z + x;
            MExpression v;
            for (int i = 0; i < candidates.count(); ++i) {
                if (candidates.getNumber(i, v) && n.evaluateAt(v) == MExpression(0L))
                    m.addSolution(v, 1);
            }
        }
        if (m.getMeaning() != MSolutionSet::Listed)
            return 0;
    }

    m.purgeImaginarySolutions();
    z.purgeImaginarySolutions();
    x.purgeImaginarySolutions();
    z = intersect(z, x);
    verticalAsymptotes = z - m;
    holes = x - verticalAsymptotes;
    verticalAsymptotes.setNoSolutionText(CString("None"));
    holes.setNoSolutionText(CString("None"));
    return 1;
}
