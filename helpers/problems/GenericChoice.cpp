#include "helpers/problems/GenericChoice.h"

#include "helpers/problems/NumericUtils.h"
#include "helpers/problems/RandomSource.h"

#include <cmath>
#include <cstdlib>

namespace {

struct Window
{
    double lower;
    double upper;
};

Window buildWindow(double answer, double step, double fraction, double lowerLimit,
                   double upperLimit)
{
    Window w;
    w.upper = roundToInt(answer * (1 + fraction) / step) * step;
    w.lower = roundToInt(answer * (1 - fraction) / step) * step;
    if (w.upper >= upperLimit)
        w.upper = upperLimit - step;
    if (w.lower <= lowerLimit)
        w.lower = lowerLimit + step;
    return w;
}

// Grows the window by one unit, inside the limits where it can; otherwise
// through the upper limit when going down would reach floor, else downward.
void widen(Window& w, double unit, double lowerLimit, double upperLimit, double floor)
{
    bool const canDown = lowerLimit < w.lower - unit;
    bool const canUp = w.upper + unit < upperLimit;
    if (canDown || canUp) {
        if (canDown)
            w.lower -= unit;
        if (canUp)
            w.upper += unit;
    } else if (w.lower - unit <= floor) {
        w.upper += unit;
    } else {
        w.lower -= unit;
    }
}

bool usableArguments(double answer, double step, double fraction, double unit)
{
    return std::isfinite(answer) && std::isfinite(fraction) && std::isfinite(step) && step > 0
           && std::isfinite(unit) && unit > 0;
}

// The answer is given back when nothing else can be: the caller refuses it as
// a repeated choice.
double noChoice(double answer, char const* where)
{
    reportRedrawLimit(where);
    return answer;
}

double roundedTo(double x, double step)
{
    return roundToInt(x / step) * step;
}

bool inside(Window const& w, double c)
{
    return w.lower <= c && c <= w.upper;
}

// Half the number of gaps between the answer and each end of the window,
// bounded so that a tiny gap cannot make the candidate scans endless.
void positions(Window const& w, double answer, double gap, int& kLo, int& kHi)
{
    auto halfGaps = [gap](double distance) {
        double const k = std::trunc(std::trunc(distance / gap) / 2);
        return static_cast<int>(std::fmax(-kRedrawLimit, std::fmin(kRedrawLimit, k)));
    };
    kHi = halfGaps(w.upper - answer);
    kLo = halfGaps(answer - w.lower);
}

// The candidate of position i: between one and two gaps out per position,
// pulled toward the answer by a fixed, answer-dependent amount, on the grid.
double candidate(int i, double answer, double gap, double step)
{
    if (i == 0)
        return answer;
    double const j = nonRand(i * answer);
    double const x = i > 0 ? answer + 2 * i * gap - j * gap : answer + 2 * i * gap + j * gap;
    return roundedTo(x, step);
}

} // namespace

double createGenericChoice(double answer, double step, double fraction, double lowerLimit,
                           double upperLimit, int roundNumbers, double floor, int minSteps)
{
    if (!usableArguments(answer, step, fraction, step))
        return noChoice(answer, "createGenericChoice");
    Window w = buildWindow(answer, step, fraction, lowerLimit, upperLimit);
    for (int k = 0; (w.upper - w.lower) / step < minSteps; ++k) {
        if (k == kRedrawLimit)
            return noChoice(answer, "createGenericChoice");
        widen(w, step, lowerLimit, upperLimit, floor);
    }

    long long const hiN = roundToInt(w.upper / step);
    long long const loN = roundToInt(w.lower / step);
    long long const count = hiN - loN + 1;
    double const span = w.upper - w.lower;
    auto drawGridIndex = [&]() { return hiN > loN ? loN + rand() % count : loN; };

    if (step == 1 && roundNumbers) {
        for (int k = 0; k < kRedrawLimit; ++k) {
            long long const v = drawGridIndex();
            double c;
            if (span >= 20 && rand() % 100 < 60)
                c = roundToInt(v / 5.0) * 5.0;
            else if (span >= 20 && rand() % 100 < 60)
                c = roundToInt(v / 10.0) * 10.0;
            else
                c = static_cast<double>(v);
            if (inside(w, c) && !areEqual(c, answer, 4))
                return c;
        }
        return noChoice(answer, "createGenericChoice");
    }
    if (hiN <= loN)
        return loN * step;
    for (int k = 0; k < kRedrawLimit; ++k) {
        double const c = drawGridIndex() * step;
        if (inside(w, c) && !areEqual(c, answer, 4))
            return c;
    }
    return noChoice(answer, "createGenericChoice");
}

double createGenericChoiceWithGap(double answer, double gap, double step, double fraction,
                                  double lowerLimit, double upperLimit, double floor, int minCount)
{
    if (!usableArguments(answer, step, fraction, gap))
        return noChoice(answer, "createGenericChoiceWithGap");
    Window w = buildWindow(answer, step, fraction, lowerLimit, upperLimit);
    int kLo = 0;
    int kHi = 0;
    positions(w, answer, gap, kLo, kHi);

    auto usableCount = [&]() {
        int n = 0;
        for (int i = -kLo; i <= kHi; ++i) {
            double const c = candidate(i, answer, gap, step);
            if (i != 0 && inside(w, c) && !areEqual(c, answer, 4)
                && (c < answer - gap || c > answer + gap))
                ++n;
        }
        return n;
    };
    int widenings = 0;
    while (usableCount() < minCount) {
        do {
            if (++widenings > kRedrawLimit)
                return noChoice(answer, "createGenericChoiceWithGap");
            widen(w, gap, lowerLimit, upperLimit, floor);
            positions(w, answer, gap, kLo, kHi);
        } while (static_cast<long long>(kHi) + kLo < minCount);
    }

    for (int k = 0; k < kRedrawLimit; ++k) {
        int i;
        if (-kLo >= kHi) {
            i = -kLo;
        } else {
            long long const n = static_cast<long long>(kHi) + kLo + 1;
            do
                i = static_cast<int>(rand() % n) - kLo;
            while (i == 0 && ++k < kRedrawLimit);
        }
        double const c = candidate(i, answer, gap, step);
        if (i != 0 && inside(w, c) && !areEqual(c, answer, 4)
            && (c <= answer - gap || c >= answer + gap))
            return c;
    }
    return noChoice(answer, "createGenericChoiceWithGap");
}
