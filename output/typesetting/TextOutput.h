// Drawing text: appendToPD is the one primitive that draws or measures a
// string. Its line box depends on the font size alone, so mixed strings share
// one baseline on every device and in every vector writer.
#pragma once

#include <QSet>
#include <QString>

#include "foundation/CString.h"
#include "output/typesetting/MTextSize.h"

class CPoint;
class DvPainter;
class QColor;
class QFont;
class QPaintDevice;

// Draws (unless measureOnly) the text with its baseline starting at origin and
// moves origin right by the width; returns width, height and descent.
MTextSize appendToPD(DvPainter* painter, QFont const& font, QString const& text, CPoint& origin,
                     int measureOnly);
int getSpaceWidth(DvPainter* painter, QFont const& font);

// Moving a drawing cursor right: the cursor stops at the int range.
void advanceCursor(CPoint& origin, long long advance);

// Extra space before the first and after the last letter of an italic
// variable (code: the letter, or 1 pi, 2 theta, 3 infinity).
int getVariableLeadingSpace(int spaceWidth, char code);
int getVariableTrailingSpace(int spaceWidth, char code);

// One glyph (bracket, bar, integral sign) stretched to the height of target.
MTextSize appendToPDStretched(DvPainter* painter, QFont* font, QString glyph, CPoint& origin,
                              MTextSize const& target, int adjustForFont, int measureOnly,
                              int extraWidthPercent, double angleDegrees);

// The text in the visible colour with random letters in the hidden colour
// between its letters. Returns the joined size of the hidden letters.
MTextSize appendWithHiddenCharsToPD(DvPainter* painter, QFont const& font, QString const& text,
                                    CPoint& origin, QColor visible, QColor hidden);
// The same ending at origin; origin ends at the left end of the drawing.
MTextSize appendWithHiddenCharsToPDRightAligned(DvPainter* painter, QFont const& font,
                                                QString const& text, CPoint& origin,
                                                QColor visible, QColor hidden);

bool isPrintingToFile(QPaintDevice* device);
bool isPrintingToFile(DvPainter* painter);

// Diagnostic log of measured strings, for one thread at a time.
extern bool g_bDvMetricsLog;
extern QSet<QString> g_DvMetricsLines;
void dvMetricsLogEnable(bool on);
QSet<QString> dvMetricsLogLines();

// CSS colour of a 0x00BBGGRR colour: "red", "#RGB" or "#RRGGBB".
CString getCssColor(unsigned color);
