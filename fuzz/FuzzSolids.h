// What the geometry fuzz targets ask of the solid figures a loaded shape
// holds: measures, edge picks, labels and nets must work on any record
// that loads.
#pragma once

#include <memory>

#include "geometry/elements/MLabel.h"
#include "geometry/elements/MPointElement.h"
#include "geometry/shapes/MCircle.h"
#include "geometry/shapes/MShape.h"
#include "geometry/solids/MCone.h"
#include "geometry/solids/MCylinder.h"
#include "geometry/solids/MPolygonPrismEx.h"
#include "geometry/solids/MPolygonPyramidEx.h"
#include "geometry/solids/MRectangularPrism.h"
#include "geometry/solids/MRectangularPrismEx.h"
#include "geometry/solids/MRectangularPyramid.h"
#include "geometry/solids/MRectangularPyramidEx.h"
#include "geometry/solids/MSphere.h"
#include "geometry/solids/MTriangularPrismEx.h"
#include "geometry/solids/MTriangularPyramidEx.h"

// Circle and arc figures: marks, tangents, labels and arrows on whatever
// circle or arc a record holds, or on none.
inline void exerciseCircles(MShape& s, unsigned pick)
{
    MLabel const label("a", MPoint(0, 0), 68, CString());
    double const angle = double(pick % 720) - 360;
    for (MCircle* c : s.findElementsByType<MCircle>()) {
        c->addTangentLineFrom(MPoint(1000, -300), int(pick & 1), CString());
        c->addRadiusSegment(angle, CString());
        c->addDiameterSegment(angle, "d");
        c->addPointAtCenter(CString());
        c->addPointAt(angle, CString());
        c->labelCenter(label, MVector(10, 20));
        c->labelCirclePoint(label, angle, 30, int(pick % 3) == 0 ? 45 : 50, CString());
        c->labelOnInsideCirclePoint(label, angle, 30, 40, CString());
        c->labelCirclePoint(label, MPoint(3, 4), 30, 128, CString());
    }
    for (MArc* a : s.findElementsByType<MArc>()) {
        a->addOutwardArrowAtStart(0.75);
        a->addOutwardArrowAtEnd(0.75);
        a->addSegmentToStart();
        a->addSegmentToEnd();
    }
}

// A net and its outline, both owned here.
inline void dropNet(MShape* net, MShape* outline)
{
    std::unique_ptr<MShape> a(net), b(outline);
}

// Pyramids: measures, view checks, marks, labels and nets of whatever a
// record holds, extended or not.
inline void exercisePyramids(MShape& s, unsigned pick)
{
    MLabel const label("a", MPoint(0, 0), 68, CString());
    int const layout = int(pick % 4) - 1;
    for (MPyramid* pyramid : s.findElementsByType<MPyramid>()) {
        pyramid->getVolume();
        pyramid->getSurfaceArea();
        pyramid->getTrueEdgeLength(int(pick % 5));
        pyramid->hasAwkwardPerspective(20);
        pyramid->topIsVisible();
        pyramid->edgeIsHidden(int(pick % 5));
        pyramid->addAltitude(int(pick & 1), CString());
        if (auto* r = dynamic_cast<MRectangularPyramid*>(pyramid)) {
            r->addRightAngleBracketsToBase(0.7, 255);
            r->tickOppositeSidesOfBase(1, 2, 1, 255);
        }
        if (auto* p = dynamic_cast<MPolygonPyramidEx*>(pyramid)) {
            p->labelBaseEdge(label);
            p->drawAndLabelHeight(label);
            p->drawAndLabelSlantHeight(label);
            p->drawAndLabelApothem(label);
            MShape* outline = nullptr;
            MShape* net = p->drawNet(label, label, label, layout, &outline);
            dropNet(net, outline);
        }
        if (auto* r = dynamic_cast<MRectangularPyramidEx*>(pyramid)) {
            r->labelLength(label, int(pick & 1));
            r->labelWidth(label, int(pick & 2));
            r->drawAndLabelHeight(label);
            r->drawAndLabelSlantHeightFromLength(label);
            r->drawAndLabelSlantHeightFromWidth(label);
            MShape* outline = nullptr;
            MShape* net = r->drawNet(label, label, label, label, layout, &outline, pick & 8);
            dropNet(net, outline);
        }
        if (auto* t = dynamic_cast<MTriangularPyramidEx*>(pyramid)) {
            t->labelSide(int(pick % 5), label, int(pick & 1));
            t->drawAndLabelHeight(label);
            t->drawAndLabelSlantHeight(int(pick % 5), label, int(pick & 2));
            t->drawAndLabelBaseHight(label);
            MShape* outline = nullptr;
            MShape* net =
                t->drawNet(label, label, label, label, label, label, label, layout, &outline);
            dropNet(net, outline);
        }
        pyramid->swapEdgeEndpoints();
    }
}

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
        if (auto* p = dynamic_cast<MPolygonPrismEx*>(prism)) {
            p->labelBaseEdge(label);
            p->labelHeight(label);
            p->drawAndLabelApothem(label);
            MShape* outline = nullptr;
            MShape* net = p->drawNet(label, label, label, int(pick % 3), &outline);
            dropNet(net, outline);
        }
        if (auto* r = dynamic_cast<MRectangularPrism*>(prism)) {
            r->addRightAngleBracketsToBase(0.7, 255);
            r->tickOppositeSidesOfBase(1, 2, 1, 255);
        }
        prism->swapEdgeEndpoints();
    }
    for (MCone* cone : s.findElementsByType<MCone>()) {
        cone->topIsVisible();
        cone->labelSlantHeight(label);
        cone->addAltitude(1, CString(), 0.7);
        cone->drawAndLabelDiameter(label);
        cone->drawAndLabelAltitude(label);
        MShape* outline = nullptr;
        std::unique_ptr<MShape> net(cone->drawNet(label, label, label, int(pick % 2), &outline));
        std::unique_ptr<MShape> outlineOwner(outline);
    }
    for (MCylinder* cylinder : s.findElementsByType<MCylinder>()) {
        cylinder->hasAwkwardShape();
        cylinder->labelHeight(label, int(pick & 1), 0, 40);
        cylinder->drawAndLabelRadius(label);
        cylinder->drawAndLabelDiameter(label);
        MShape* outline = nullptr;
        MShape* net = cylinder->drawNet(label, label, label, int(pick % 2), &outline);
        dropNet(net, outline);
    }
    exercisePyramids(s, pick);
    for (MSphere* sphere : s.findElementsByType<MSphere>()) {
        std::unique_ptr<MPointElement> centre(sphere->markCenter(CString()));
        sphere->drawAndLabelRadius(label);
        sphere->drawAndLabelDiameter(label);
    }
}
