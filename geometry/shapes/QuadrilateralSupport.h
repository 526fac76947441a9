// What the quadrilateral classes share: the look-alike test of two lengths,
// and copies that keep each figure's class.
#pragma once

class MGeometryElement;

// True when L x percent / 100 > L - S, L and S being the longer and the
// shorter of the two lengths.
bool lengthsLookEqual(double a, double b, double percent);

// A copy of the same quadrilateral class, or null for any other element.
MGeometryElement* copyQuadrilateral(MGeometryElement const& element);
