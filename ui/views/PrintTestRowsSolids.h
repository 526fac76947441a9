// Rows of the print-test pages that show solid figures.
#pragma once

#include "foundation/CRect.h"

class DvPainter;
class MShape;

// The cone of the shape page (height 1600, radius 400, view 65) with its
// slant height and radius labelled; the caller owns it.
MShape* buildConeRowFigure();

void printConeRow(DvPainter* painter, CPoint& cursor);
