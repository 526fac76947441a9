// Typesetting test pages of the printable-object viewer: each page lists its
// objects one under another with their ascent and descent boxes outlined
// and their measured width, height and descent beside them, so that the
// layout metrics of the math engine, the fonts and the figures can be
// compared on paper. The cursor is in twips from the top left of the
// printable area, y growing upwards.
#pragma once

#include "foundation/CRect.h"
#include "foundation/CString.h"

class DvPainter;
class MEquation;
class MExpression;
class MInequality;
class MPrintable;
class QFont;
class QString;

void printWithSize(DvPainter* painter, MPrintable& object, CPoint& cursor);
void printText(DvPainter* painter, QFont& font, QString text, CPoint& cursor);
void printTextSymbolFont(DvPainter* painter, QString text, CPoint& cursor);
void printTextVarFont(DvPainter* painter, CString text, CPoint& cursor);
void printTextBaseFont(DvPainter* painter, CString text, CPoint& cursor);
void printExpression(DvPainter* painter, MExpression& expression, CPoint& cursor);
void printEquation(DvPainter* painter, MEquation& equation, CPoint& cursor);
void printInequality(DvPainter* painter, MInequality& inequality, CPoint& cursor);

void baseFontPrintTest(DvPainter* painter);
void symbolFontPrintTest(DvPainter* painter);
void varFontPrintTest(DvPainter* painter);
void numberPrintTest(DvPainter* painter);
void termPrintTest(DvPainter* painter);
void expressionPrintTestBasic(DvPainter* painter);
void expressionPrintTestFunctions1(DvPainter* painter);
void expressionPrintTestFunctions2(DvPainter* painter);
void expressionPrintTestFunctions3(DvPainter* painter);
void expressionPrintTestSubscripts(DvPainter* painter);
void expressionPrintTestMatrices(DvPainter* painter);
void expressionPrintTestSums(DvPainter* painter);
void expressionPrintTestIntegrals(DvPainter* painter);
void expressionPrintTestEvaluations(DvPainter* painter);
void equationsPrintTest(DvPainter* painter);
void inequalityPrintTest(DvPainter* painter);
void fancyTextPrintTest(DvPainter* painter);
void simpleMathObjectsPrintTest(DvPainter* painter);
void graphPrintTest(DvPainter* painter);
void lineGraphPrintTest(DvPainter* painter);
void shapePrintTest(DvPainter* painter);
void shape2PrintTest(DvPainter* painter);
void verticalListPrintTest(DvPainter* painter);
void geoGraphPrintTest(DvPainter* painter);

// The pages of test item `index` of the viewer's list (1 to 27; 0 and 25
// draw nothing): the painter is set up for the pages first, and pages are
// separated by page breaks. The base font's style strategy is the same
// afterwards as before.
void printTestItem(DvPainter* painter, int index);
