// Logical units: all layout is in twips (1/20 point, 1440 per inch) with y
// growing upward. prepareOutputPD maps logical (0, 0) to the device's
// top-left corner; the conversions below go between twips and device pixels
// through the painter's window and viewport.
#pragma once

class CPoint;
class CRect;
class CSize;
class DvPainter;
class QRectF;

// Window 144000 x -144000 twips (100 inches, y up) onto 100 inches of device
// pixels at the zoom; pen colour 0x00BBGGRR, background transparent.
void prepareOutputPD(DvPainter* painter, unsigned color, double zoom);

// In place, each coordinate rounded half away from zero.
void LPtoDP(DvPainter* painter, CPoint& p);
void DPtoLP(DvPainter* painter, CPoint& p);
// Both corners converted as points.
void LPtoDP(DvPainter* painter, CRect& r);
void DPtoLP(DvPainter* painter, CRect& r);
// The size stays positive although y flips.
void LPtoDP(DvPainter* painter, CSize& s);
void DPtoLP(DvPainter* painter, CSize& s);
// A horizontal length.
int LPtoDP(DvPainter* painter, int n);
int DPtoLP(DvPainter* painter, int n);
// Without rounding; a height changes sign across the y flip.
void LPtoDPExact(DvPainter* painter, QRectF& r);
void DPtoLPExact(DvPainter* painter, QRectF& r);

// Twips per device pixel (15 at 96 dpi and zoom 1).
double logicalUnitsPerPixel(DvPainter* painter);

// Grows r to whole device pixels, so that fills cover whole pixels.
void snapToDevicePixelsForFill(DvPainter* painter, QRectF& r);
// As for fill, then widened by half the pen width on every side.
void snapToDevicePixelsForStroke(DvPainter* painter, QRectF& r, int penWidth);

int inchesToTWIPS(double inches);
int millimetersToTWIPS(double mm);

// a * b / c in 64 bits, rounded half away from zero; -1 when c is 0 or the
// result does not fit in 32 bits.
int MulDiv(int a, int b, int c);
