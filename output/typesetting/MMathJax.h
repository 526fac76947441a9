// MMathJax: the markup languages of the online service's math text, and the
// static helpers every MathJax writer shares: joining fragments without
// merging tokens, telling whether a fragment is one element (so that it needs
// no grouping after "^", "_" or as a fraction part), and small standard
// pieces. All functions work on the UTF-8 bytes of CString values.
#pragma once

#include <QtCore/qcontainerfwd.h>

class CString;
class QString;

class MMathJax
{
public:
    // TeX between "\(" and "\)", AsciiMath between two grave accents, or per
    // object whichever delimited form is shorter (TeX when not longer).
    enum Type : int
    {
        TeX = 0,
        AsciiMath = 1,
        Shortest = 2,
    };

    // Sorts the AsciiMath command names by length once, for the seam test of
    // concat. Run at start-up before any worker thread; calling it again
    // rebuilds the same list.
    static void initMathJaxData();

    // a and b side by side, with a blank where the end of a and the start of
    // b would otherwise read as one token. Longer forms join from the left.
    static CString concat(Type type, CString const& a, CString const& b);
    static CString concat(Type type, CString const& a, CString const& b, CString const& c);
    static CString concat(Type type, CString const& a, CString const& b, CString const& c,
                          CString const& d);
    static CString concat(Type type, CString const& a, CString const& b, CString const& c,
                          CString const& d, CString const& e);
    static CString concat(Type type, CString const& a, CString const& b, CString const& c,
                          CString const& d, CString const& e, CString const& f);

    // Plain text made safe inside the HTML the service shows: no markup, no
    // grave accents and no math delimiters survive.
    static CString textToHtml(CString const& text);
    // Plain text for TeX's text mode: every character TeX would read as a
    // command, group, math shift, comment, parameter, alignment, script,
    // tie or quote is written as the text-mode command for that character.
    static CString textToTeX(CString const& text);
    static CString textToSubscript(Type type, CString const& text);
    static bool canBeTextSubscript(Type type, CString const& text);
    // Digits with at most one inner or leading point ("12", "2.5", ".5"); with
    // allowMinus a leading "-" too.
    static bool isNumberLiteral(CString const& text, bool allowMinus);
    // Index of the first c at parenthesis depth 0, or -1.
    static int firstCharOutsideParen(CString const& text, char c);
    static bool isAsciiMathUnaryFunctionCall(CString const& text);
    static bool isOneAsciiMathElement(CString const& text, bool allowSubscript,
                                      bool allowSuperscript);
    static bool isOneTexElement(CString const& text);
    // The text as the argument of "\frac": braced unless it needs no braces.
    static CString makeTeXFracArgument(CString const& text);
    static CString makeTeXFracArgument(long n);
    // The sign of relation code 40, 50, 60, 70 or 100; empty otherwise.
    static CString getInequalitySymbol(Type type, int code);
    static CString formatTextBlock(Type type, CString const& text);
    static CString formatItalicText(Type type, CString const& text);

    static char const* const asciiMathCommands[];
    static int const asciiMathCommandCount;
    static char const* const asciiMathSpecialSymbols[];
    static char const* const asciiMathUnaryFunctions[];
    static char const* const asciiMathBinaryFunctions[];
    static char const* const texGreekLetters[];
    static char const* const texSymbols[];
    static char const* const texCommandsOneParam[];
    static char const* const texCommandsTwoParam[];

    // The command names, shortest first; filled by initMathJaxData, read
    // only afterwards.
    static QList<QString> g_AsciiMathCommandsSorted;
};
