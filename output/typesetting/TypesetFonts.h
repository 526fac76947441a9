// The fonts of typesetting, all derived from one base font per thread:
// upright text, italic variables, the Symbol font for operators and Greek
// letters, smaller fonts for exponents and subscripts, a heading font and a
// font for graph scale labels. Pixel sizes hold sizes in twips (240 = 12 pt).
#pragma once

#include <QFont>
#include <QString>

// The calling thread's base font ("Times New Roman", 240), made on first use
// and kept for the life of the thread's record. Callers copy it to change it.
QFont* setBaseFont();
QString baseFontFamily();
QFont getHeadingFont();
QFont getVariableFont(QFont* font);
QFont getFunctionFont(QFont* font);
// The Symbol family, or "Times New Roman" while an online export runs.
QFont getSymbolFont(QFont* font, bool italic);
char const* svgAwareSymbolFamily();
QFont getScaleFont();
QFont getSuperscriptFont(QFont* font);
int getSubscriptTwipSize(QFont const* font);
// A copy at a * size / b.
QFont scaleGivenFont(QFont* font, int a, int b);
int getFontSize(QFont const* font);
// The family starts with "Symbol" (so "Symbol Dravo" counts too).
bool isSymbolFont(QFont const& font);
// The family starts with "Times New Roman" or "dravo-zephra-1".
bool isTimesNewRoman(QFont const& font);
bool usingReplacementFonts();
bool wasmFontRender();
// The character of a special-character code; "?" for codes without one.
QString getChar(int code);
QString styleStrategyToString(QFont::StyleStrategy strategy);

// True while question sets are exported to the online service.
bool dvWebExportActive();
