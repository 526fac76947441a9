// Small labels that figures put beside their points and sides.
#pragma once

class CString;
class MLabel;
class MExpression;

// Plain styled text (style 0, colour 0) at (0, 0), centred, unnamed.
MLabel createTextLabel(CString const& text, int pointSize, CString const& face);

// A centred, unnamed label at the origin showing the expression, then the
// unit (with a blank in front unless it is the degree sign or begins with
// one); size in points, colour 0x00BBGGRR.
MLabel geoLabel(MExpression const& expression, CString const& unit, int size, unsigned int colour);
// The same for a number: a whole value shows as an integer.
MLabel geoLabel(double value, CString const& unit, int size, unsigned int colour);
