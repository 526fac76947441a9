// The cone's net: a circular sector whose arc meets a circle as big as the
// base.
#include <cmath>

#include "geometry/elements/MLabel.h"
#include "geometry/shapes/MCircle.h"
#include "geometry/shapes/MLineSegment.h"
#include "geometry/solids/MCone.h"
#include "geometry/solids/SolidStyles.h"
#include "helpers/problems/NumericUtils.h"
#include "helpers/problems/RandomSource.h"

MShape* MCone::drawNet(MLabel radius, MLabel diameter, MLabel slantHeight, int layout,
                       MShape** outline)
{
    double const r = m_radius;
    double const s = std::sqrt(r * r + m_height * m_height);
    // Half the sector's angle, which is 360 r / s.
    double const e = r * 360 / s * 0.5;
    auto* net = new MShape(CString());

    // Centred on (s, 0), the arc passes through the origin.
    MPoint const apex(s, 0);
    auto* sector = new MArc(apex, s, 180 - e, 180 + e, s > 2 * r ? 1 : 0, CString());
    sector->addSegmentToEnd();
    MLineSegment* toStart = sector->addSegmentToStart();
    MShape* faces = outline ? new MShape(CString()) : nullptr;
    if (faces)
        faces->addElement(*sector);
    if (slantHeight.hasContent())
        toStart->labelSide(slantHeight, 0, 0.5, 0, 40, CString(), 0);
    net->addElement(sector);

    MVector v(apex, MPoint(-r, 0));
    if (layout == 1) {
        int const spread = roundDown(e);
        v = v.rotate(getRandom(-spread, spread, 0));
    }
    auto* circle = new MCircle(apex + v, r, CString());
    if (faces)
        faces->addElement(*circle);
    if (radius.hasContent())
        circle->addRadiusSegment(180, CString())->labelSide(radius, 1, 0.5, 0, 40, CString(), 0);
    else if (diameter.hasContent())
        circle->addDiameterSegment(180, CString())
            ->labelSide(diameter, 1, 0.5, 0, 40, CString(), 0);
    net->addElement(circle);

    if (outline)
        *outline = faces;
    MLabel const* all[] = {&radius, &diameter, &slantHeight};
    net->setDescription(netDescription(
        "A flattened net: a circular sector with a circle attached to its arc.", all, 3));
    return net;
}
