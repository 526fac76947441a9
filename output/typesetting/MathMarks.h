// The font-derived distances that place fractions, exponents, subscripts,
// roots and brackets, and the marks that are not characters: fraction bar
// pen, radical sign, stretched parentheses and angle brackets. Everything
// derives from the font's pixel size and measured strings, so layout is the
// same on screen, on paper and in the vector writers.
#pragma once

#include <QPen>

class CPoint;
class DvPainter;
class MTextSize;
class QFont;

// The text-metric height: 293/240 of the size for a Symbol font, 274/240
// otherwise; -1 on overflow.
int getMFCtmHeight(QFont const* font);
int getLineHeight(QFont const* font);
int getSuperscriptOffset(QFont const* font);
int getFractionThickness(QFont const& font);
int getNumeratorBottom(DvPainter* painter, QFont* font);
int getDenominatorTop(DvPainter* painter, QFont* font);
int getExponentBottom(DvPainter* painter, QFont* font);
int getCommonDescent(DvPainter* painter, QFont* font);
int getRadicalWidth(DvPainter* painter, QFont* font);
int getSubscriptTop(DvPainter* painter, QFont font);
int getLogSpacing(DvPainter* painter, QFont font);

QPen getFractionBarPen(DvPainter* painter, QFont& font);
QPen getFractionBarPen(DvPainter* painter, QFont* font);

// Key points of a radical sign of height h and width w from its lower-left
// corner, y up; p5 seats the root's index.
void getRadicalMeasurements(int h, int w, CPoint& p1, CPoint& p2, CPoint& p3, CPoint& p4,
                            CPoint& p5);
// The radical sign as one filled polygon in the pen's colour; a is the width
// of its hook, its bar runs over the radicand.
void drawRadicalSign(DvPainter* painter, QFont* font, CPoint origin, int a, MTextSize radicand);

// "(" or ")" stretched to the content.
MTextSize PDPrintParen(DvPainter* painter, CPoint& origin, QFont* font, MTextSize const& content,
                       int open, int measureOnly);
// An angle bracket one space wide around the content.
MTextSize drawAngledBracket(MTextSize const& content, bool open, DvPainter* painter,
                            CPoint& origin, QFont* font, int measureOnly);
