#include "ui/views/PrintTestRowsSolids.h"

#include <memory>

#include "geometry/elements/MLabel.h"
#include "geometry/elements/MPoint.h"
#include "geometry/solids/MCone.h"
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

void printConeRow(DvPainter* painter, CPoint& cursor)
{
    std::unique_ptr<MShape> cone(buildConeRowFigure());
    cone->translateToQuadrant(4);
    printWithSize(painter, *cone, cursor);
}
