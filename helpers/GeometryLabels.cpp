#include "helpers/GeometryLabels.h"

#include "geometry/MLabel.h"
#include "math/MMathObject.h"
#include "output/MFancyText.h"

MLabel createTextLabel(CString const& text, int pointSize, CString const& face)
{
    MMathObject const styled(MFancyText(text, 0, pointSize, face, 0));
    return MLabel(styled, MPoint(0, 0), 68, CString());
}
