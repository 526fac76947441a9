// MVerticalList: math lists stacked as left-aligned lines, optionally between
// stretched brackets (parentheses, square brackets, braces, or a mixture as
// in a half-open interval). It is the multi-line form of a math list, the
// layout of word-wrapped text and of columns of values, and the bracketed
// form of intervals and piecewise functions. The list owns its lines.
#pragma once

#include <QList>

#include "foundation/CObject.h"
#include "output/painting/MPrintable.h"

class CArchive;
class MMathList;
class MMathObject;
class QFont;

class MVerticalList : public CObject, public MPrintable
{
    DV_DECLARE_SERIAL(MVerticalList)

public:
    // Bracket codes: which glyph stands left and right of the lines.
    enum Surround : unsigned {
        None = 0,
        Parens = 1,
        LeftParen = 2,
        RightParen = 3,
        Braces = 4,
        LeftBrace = 5,
        RightBrace = 6,
        RightBracket = 7,
        LeftBracket = 8,
        Brackets = 9,
        BracketParen = 10,
        ParenBracket = 11,
    };

    MVerticalList();
    MVerticalList(MVerticalList const& other);
    MVerticalList& operator=(MVerticalList const& other);
    // The text word-wrapped to the width in the thread's base font, or in the
    // given font, one styled-text line per row.
    MVerticalList(char const* text, int width);
    MVerticalList(char const* text, QFont& font, int width);
    ~MVerticalList() override;

    void initObject();
    // Appends copies of the other's lines and takes over its surround, colour
    // and spacing.
    void copyList(MVerticalList const& other);

    // Lines
    void append(MMathList const& line);
    void append(MMathObject const& object);
    // Takes ownership; a null pointer is ignored.
    void append(MMathObject* object);
    void appendToLine(int n, MMathList const& list);
    void appendToLine(int n, MMathObject const& object);
    void appendToLine(int n, MMathObject* object);
    // Line n, owned by this list; with grow, empty lines are appended first
    // until it exists. Null when there is no such line.
    MMathList* getList(int n, int grow = 0);
    bool getList(int n, MMathList& out) const;
    MMathList* operator[](int n) const;
    void growTo(int n);
    int count() const { return int(m_lines.size()); }
    bool removeAt(int n);
    // Deletes the lines; surround, colour and spacing stay.
    void deleteAll();
    bool contains(MMathList const& list) const;

    void setSurround(int code) { m_nSurround = unsigned(code); }
    unsigned getSurround() const { return m_nSurround; }
    unsigned getColor() const { return m_nColor; }
    void setLineSpacing(long spacing) { m_nLineSpacing = spacing; }
    long getLineSpacing() const { return m_nLineSpacing; }

    // Style, queries and text forms, over the lines in order
    void setBaseFontSize(int size);
    void setTextBoldness(long weight);
    void makeTextItalic(int on);
    void makeTextUnderlined(int on);
    // Also the bracket colour.
    void setTextColor(unsigned color);
    // The bracket colour becomes red.
    void changeToRed();
    void resetSizeData();
    bool canManualEdit() const;
    CString getManualEditFormat() const;
    bool containsIllegalExpression() const;
    bool containsExpressionType(int type) const;
    bool changesWithLineThicknessPreference() const;
    bool containsMExpression() const;
    bool containsType(int kind) const;
    bool getMaxValue(double& out) const;
    unsigned int getSignature() const;
    bool operator==(MVerticalList const& other) const;
    bool operator!=(MVerticalList const& other) const { return !(*this == other); }
    QList<MExpression*> collectExpressions() const override;
    CString dump(CString const& indent) const;

    // Drawing: the point is the left end of the first line's baseline.
    MTextSize PDOutput(DvPainter* painter, CPoint& origin, int measureOnly) override;
    // With linesOnly no bracket is drawn.
    MTextSize PDOutputEx(DvPainter* painter, CPoint& origin, int measureOnly, int linesOnly);

    bool canGetForMathJax(MMathJax::Type type) override;
    CString getForMathJax(MMathJax::Type type) override;
    CString getForMathJaxInsideMathOnly(MMathJax::Type type) override;

    void Serialize(CArchive& ar) override;

private:
    MTextSize stackLines(DvPainter* painter, CPoint const& origin, int measureOnly);
    void wordWrapText(char const* text, QFont const& font, int width);

    QList<MMathList*> m_lines;
    unsigned m_nSurround = 0;
    unsigned m_nColor = 0;
    long m_nLineSpacing = 0;
};

// Replaces the contents by one vertical-list object whose only line is the
// former contents, in parentheses.
void surroundWithParens(MMathList& list);
void surroundWithParens(MMathObject& object);

// The opening tag of a multi-line MathJax block whose measured ascent is
// given: "<V>" at one line's ascent, else "<V" and the lift in lines.
CString verticalBlockOpeningTag(long ascent);

// Index of the last character of the line that starts at s and fits the
// width in the font (measured on the painter).
int getBreakPoint(char const* s, DvPainter& painter, int width, QFont const* font);

extern CRuntimeClass runtimeclassMVerticalList;
