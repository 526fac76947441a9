#include "geometry/graphs/GraphScale.h"

#include <cmath>

#include "app/MGlobalObject.h"

int dvTickStep(double lengthInches, double span, double thresholdInches)
{
    if (!(lengthInches > 0) || !(span > 0) || !std::isfinite(lengthInches) || !std::isfinite(span))
        return 0;
    int p = 1;
    for (int k = 0; k <= 9; ++k) {
        if (k > 0)
            p *= 10;
        double const d = lengthInches * p / span;
        if (d < thresholdInches)
            continue;
        int r = p;
        if (r >= 2) {
            if (d / 5 > thresholdInches)
                r /= 5;
            else if (d / 2 > thresholdInches)
                r /= 2;
        }
        return r;
    }
    return 0;
}

double dvGraphThicknessFactor()
{
    double const t = g.m_prefs.m_lineThickness;
    return t > 0 && std::isfinite(t) ? t : 1.0;
}
