// Helpers shared by the expression layout files (MExpressionDraw*.cpp).
#pragma once

#include "math/expression/MExpression.h"

class QFont;

namespace dvlayout {

// The coefficient reached by stepping into first children of products and
// quotients; false when the walk ends on anything but a term.
bool leadingCoefficient(MExpression const* e, MNumber& out);
bool isNegativeLed(MExpression const* e);
// A term leaf without variables.
bool isNumberTerm(MExpression const* e);
// A real integer term leaf without variables; its value when asked.
bool isPlainIntegerTerm(MExpression const* e, long* value);
bool isTrigType(int type);
bool isInverseTrigType(int type);
bool isPositiveIntegerTerm(MExpression const* e);
// A power of sin .. cot with a positive integer exponent (sin^2 x).
bool isTrigPower(MExpression const* e);

// Null-safe layout of a child.
MTextSize layout(MExpression* e, DvPainter* painter, CPoint& origin, QFont* font, int withParens,
                 int omitMinus, int dropUnitOne, int measureOnly, int noNegativeParens);
// Measured at a scratch point.
MTextSize measure(MExpression* e, DvPainter* painter, QFont* font, int withParens, int omitMinus,
                  int dropUnitOne, int noNegativeParens);
// B raised to E, as a power node lays it out.
MTextSize layoutPower(MExpression* B, MExpression* E, DvPainter* painter, CPoint& origin,
                      QFont* font, int measureOnly);
// Widens the size by dx and, when drawing, moves the origin by it.
void advance(MTextSize& size, CPoint& origin, long dx, int measureOnly);

} // namespace dvlayout
