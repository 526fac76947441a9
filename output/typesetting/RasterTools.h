// Raster helpers: the blank border of a drawn image (to crop images of
// printables to their ink), the difference between two renderings, and
// drawing aids that outline a block's extent and the logical coordinates.
#pragma once

class CPoint;
class DvPainter;
class MTextSize;
class QImage;

// Blank rows at the top and bottom and blank columns at the left and right of
// a 32-bit image, pixels compared with background exactly. An image with
// nothing but background gives top = bottom = height, left = right = width.
void getGapsInBitmap(QImage* image, int& top, int& bottom, int& left, int& right,
                     unsigned background);

// Mean colour distance per pixel (alpha ignored); 1000000 when the sizes
// differ.
double averagePixelDiff(QImage const& a, QImage const& b);

// Outlines the ascent box and the descent box of a block at its baseline
// origin; colour is a Qt RGB value.
void drawBoundingBox(DvPainter& painter, CPoint const& origin, MTextSize const& size,
                     unsigned colour);

// A quarter-inch grid with the negative half-axes in blue and the positive
// ones in red.
void drawCoordinateSystem(DvPainter* painter);

// Has no effect.
void dumpPainter(DvPainter& painter);
