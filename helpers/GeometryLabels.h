// Small labels that figures put beside their points and sides.
#pragma once

class CString;
class MLabel;

// Plain styled text (style 0, colour 0) at (0, 0), centred, unnamed.
MLabel createTextLabel(CString const& text, int pointSize, CString const& face);
