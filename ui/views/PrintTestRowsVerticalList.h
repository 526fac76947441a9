// Rows of the vertical-list test page of the printable-object viewer.
#pragma once

#include "foundation/CRect.h"

class DvPainter;

// A three-line list of plain text between the brackets of the surround code
// (0 for none); the middle line names the surround style.
void printSurroundListRow(DvPainter* painter, CPoint& cursor, int surround);
// One list mixing an equation, styled text, an empty painted graph and an
// ordered triple.
void printMixedListRow(DvPainter* painter, CPoint& cursor);
