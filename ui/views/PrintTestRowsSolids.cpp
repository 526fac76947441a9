#include "ui/views/PrintTestRowsSolids.h"

#include <memory>

#include "geometry/elements/MLabel.h"
#include "geometry/elements/MPoint.h"
#include "geometry/shapes/MLineSegment.h"
#include "geometry/solids/MCone.h"
#include "geometry/solids/MTriangularPrismEx.h"
#include "ui/views/PrintTestPages.h"

namespace {

constexpr int kLabelCode = 68;

MLabel rowLabel(char const* text)
{
    return MLabel(text, MPoint(0, 0), kLabelCode, CString());
}

} // namespace

MShape* buildConeRowFigure()
{
    auto* cone = new MCone(1600, 400, 65, CString());
    cone->labelSlantHeight(rowLabel("Slant Height"));
    cone->drawAndLabelRadius(rowLabel("Radius"));
    return cone;
}

MShape* buildPrismAndNetFigure()
{
    auto* prism = new MTriangularPrismEx(700, 1680, 1820, 1400, CString());
    std::unique_ptr<MShape> net(prism->drawNet(rowLabel("Side 1"), rowLabel("Side 2"),
                                               rowLabel("Side 3"), rowLabel("Height"),
                                               rowLabel("Base"), 0, nullptr));
    prism->translateToQuadrant(2);
    prism->translate(-600, -prism->getSize().cy / 2.0);
    auto* arrow = new MLineSegment(0, 0, 600, 0, CString());
    arrow->addOutwardArrowAtP2(1, 0);
    prism->addElement(arrow);
    if (net) {
        net->translateToQuadrant(1);
        net->translate(1200, -net->getSize().cy / 2.0);
        prism->addElement(net.release());
    }
    return prism;
}

void printConeRow(DvPainter* painter, CPoint& cursor)
{
    std::unique_ptr<MShape> cone(buildConeRowFigure());
    cone->translateToQuadrant(4);
    printWithSize(painter, *cone, cursor);
}

void printPrismAndNetRow(DvPainter* painter, CPoint& cursor)
{
    std::unique_ptr<MShape> group(buildPrismAndNetFigure());
    group->translateToQuadrant(4);
    printWithSize(painter, *group, cursor);
}
