// What the geometry fuzz targets ask of the solid figures a loaded shape
// holds: measures, edge picks, labels and nets must work on any record
// that loads.
#pragma once

#include <memory>

#include "geometry/elements/MLabel.h"
#include "geometry/elements/MPointElement.h"
#include "geometry/shapes/MShape.h"
#include "geometry/solids/MCone.h"
#include "geometry/solids/MRectangularPrismEx.h"
#include "geometry/solids/MSphere.h"
#include "geometry/solids/MTriangularPrismEx.h"

inline void exerciseSolids(MShape& s, unsigned pick)
{
    MLabel const label("a", MPoint(0, 0), 68, CString());
    for (MPrism* prism : s.findElementsByType<MPrism>()) {
        prism->getVolume();
        prism->getSurfaceArea();
        prism->hasAwkwardPerspective(10);
        prism->getEdgeOnBorder();
        prism->getRightmostEdge();
        prism->labelSide(int(pick % 5), label, 0, 2005);
        prism->labelHeight(label, 0.5, 0, int(pick & 1));
        if (auto* t = dynamic_cast<MTriangularPrismEx*>(prism)) {
            t->labelBaseHeightFromPoint2(label);
            std::unique_ptr<MShape> net(
                t->drawNet(label, label, label, label, label, int(pick % 3), nullptr));
        }
        if (auto* r = dynamic_cast<MRectangularPrismEx*>(prism)) {
            r->labelHeight(label);
            std::unique_ptr<MShape> net(r->drawNet(label, label, label, int(pick % 2), nullptr));
        }
        prism->swapEdgeEndpoints();
    }
    for (MCone* cone : s.findElementsByType<MCone>()) {
        cone->topIsVisible();
        cone->labelSlantHeight(label);
        cone->addAltitude(1, CString(), 0.7);
        cone->drawAndLabelDiameter(label);
    }
    for (MSphere* sphere : s.findElementsByType<MSphere>()) {
        std::unique_ptr<MPointElement> centre(sphere->markCenter(CString()));
        sphere->drawAndLabelRadius(label);
    }
}
