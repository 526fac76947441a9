// The spiral row of the shape test page of the printable-object viewer.
#pragma once

#include "foundation/CRect.h"

class DvPainter;
class MSpiral;

// Two turns from radius 180 to 2100 with an outward arrow at the end and its
// curve and control points shown; the caller owns it.
MSpiral* makeTestPageSpiral();
void printSpiralRow(DvPainter* painter, CPoint& cursor);
