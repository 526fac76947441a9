#include "ui/views/PrintTestRowsSpiral.h"

#include <memory>

#include "geometry/shapes/MSpiral.h"
#include "ui/views/PrintTestPages.h"

MSpiral* makeTestPageSpiral()
{
    auto* spiral = new MSpiral(0, 720, 180, 2100, CString());
    spiral->addOutwardArrowAtEnd(1);
    spiral->illustrateInfluencePoints();
    spiral->translateToQuadrant(4);
    return spiral;
}

void printSpiralRow(DvPainter* painter, CPoint& cursor)
{
    std::unique_ptr<MSpiral> const spiral(makeTestPageSpiral());
    printWithSize(painter, *spiral, cursor);
}
