// Rows of the print-test pages that show solid figures.
#pragma once

#include "foundation/CRect.h"

class DvPainter;
class MShape;

// The cone of the shape page (height 1600, radius 400, view 65) with its
// slant height and radius labelled; the caller owns it.
MShape* buildConeRowFigure();
// The triangular prism 700, 1680, 1820, height 1400, with its labelled net
// beside it as one group; the caller owns it.
MShape* buildPrismAndNetFigure();

void printConeRow(DvPainter* painter, CPoint& cursor);
void printPrismAndNetRow(DvPainter* painter, CPoint& cursor);
