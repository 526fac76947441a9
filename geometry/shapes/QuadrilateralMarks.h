// Angle marks on a polygon's vertex that the quadrilaterals put on: arcs
// inside the angle and a right-angle bracket, named after the polygon.
#pragma once

class CString;
class MPolygon;
class MShape;

// count concentric arcs inside the angle at vertex i (on the reflex side for
// a reflex angle), radius chosen automatically and multiplied by scale,
// named "<name> Angle <i> Arc". Nothing without an angle there.
void addArcsAtVertex(MPolygon& polygon, int i, int count, double scale, unsigned colour);
// A bracket at vertex i named "<name> Angle <i> Right Angle Bracket"; null
// without an angle there.
MShape* addRightAngleBracketAtVertex(MPolygon& polygon, int i, double scale, unsigned colour);
