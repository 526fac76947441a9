// What the quadrilateral classes share: angle marks at a polygon's vertex
// named after the polygon, their archive version, the look-alike test of two
// lengths, and copies that keep each figure's class.
#pragma once

class CArchive;
class CString;
class MGeometryElement;
class MPolygon;
class MShape;

// count concentric arcs inside the angle at vertex i (on the reflex side for
// a reflex angle), radius chosen automatically and multiplied by scale,
// named "<name> Angle <i> Arc". Nothing without an angle there.
void addArcsAtVertex(MPolygon& polygon, int i, int count, double scale, unsigned colour);
// A bracket at vertex i named "<name> Angle <i> Right Angle Bracket"; null
// without an angle there.
MShape* addRightAngleBracketAtVertex(MPolygon& polygon, int i, double scale, unsigned colour);

// A quadrilateral writes its own version in front of its base record; on
// loading, a newer version raises the future-version error before anything
// else is read.
void serializeQuadrilateralVersion(CArchive& ar);

// True when L x percent / 100 > L - S, L and S being the longer and the
// shorter of the two lengths.
bool lengthsLookEqual(double a, double b, double percent);

// A copy of the same quadrilateral class, or null for any other element.
MGeometryElement* copyQuadrilateral(MGeometryElement const& element);
