// MMathList: one row of displayable math, math objects side by side on one
// baseline. Every question, answer, choice, direction line, label and table
// cell is a math list. A list whose only object holds a vertical list is the
// multi-line form: its lines are the vertical list's math lists.
//
// The list owns its objects. The row's measured size is cached until the
// objects or the size-changing attributes change.
#pragma once

#include <QList>
#include <QString>

#include "foundation/CObject.h"
#include "foundation/CRect.h"
#include "output/painting/MPrintable.h"

class CArchive;
class MApproximation;
class MCompoundInequality;
class MEquation;
class MExpression;
class MInequality;
class MMathObject;
class MMathSet;
class MShape;
class MSimplificationOptions;
class MSolutionSet;
class MTerm;
class MVerticalList;
class QImage;

class MMathList : public CObject, public MPrintable
{
    DV_DECLARE_SERIAL(MMathList)

public:
    MMathList();
    explicit MMathList(MMathObject const& object);
    MMathList(MMathList const& other);
    MMathList(MMathList&& other) noexcept;
    // The elements of a set: layout 1 "a, b, c", 2 the same but two elements
    // as "a and b", 3 one element per line; other values act as 1.
    MMathList(MMathSet& set, int layout);
    ~MMathList() override;

    MMathList& operator=(MMathList const& other);
    MMathList& operator=(MMathList&& other) noexcept;
    // One plain-text object.
    MMathList& operator=(CString const& text);

    // Objects and rows
    void append(MMathObject const& object);
    // Takes ownership; a null pointer is ignored.
    void append(MMathObject* object);
    // Wraps the shape in a shape object, taking ownership; null is ignored.
    void append(MShape* shape);
    void append(MMathList const& other);
    void copyList(MMathList const& other) { append(other); }
    bool removeAt(int index);
    void removeAll();
    MMathObject* operator[](int index) const;
    int count() const { return int(m_objects.size()); }
    void removeLeadingSpaces();

    // Lines: a one-line list that receives a line operation becomes one
    // object holding a vertical list.
    MMathList* getLine(int n);
    int getNumLines() const;
    void appendToLine(int n, MMathObject* object);
    void appendToLine(int n, MMathObject const& object);
    void appendToLine(int n, MMathList const& other);
    void appendToNewLine(MMathList const& other);
    void appendToLastLine(MMathList const& other);

    // Drawing and measuring
    MTextSize PDOutput(DvPainter* painter, CPoint& origin, int measureOnly) override;
    // Measured from (0, 0); without a painter on a measuring painter at zoom 1.
    MTextSize getSize(DvPainter* painter = nullptr);
    // The inked extent: left edge at the origin, right edge, height and
    // descent at the ink.
    MTextSize getTrueSize();
    // The inked rectangle relative to the baseline origin, as (min x, max y,
    // max x, min y).
    CRect getTrueOutputRect(double zoom);
    QImage getAsImage(int dpi, double marginInches);
    bool saveAsImage(QString const& path, int dpi, char const* format);
    void resetSizeData(int deep);
    bool isSizeValid() const { return m_bSizeValid != 0; }

    // Comparison, identity, archive
    bool operator==(MMathList const& other) const;
    bool operator!=(MMathList const& other) const { return !(*this == other); }
    unsigned int getSignature() const;
    void Serialize(CArchive& ar) override;

    // Content queries
    MExpression* getIfJustOneExpression() const;
    MEquation* getIfJustOneEquation() const;
    MInequality* getIfJustOneInequality() const;
    MCompoundInequality* getIfJustOneCompoundInequality() const;
    MApproximation* getIfJustOneApproximation() const;
    MShape* getIfJustOneShape() const;
    bool containsType(int kind, int deep) const;
    bool containsMExpression() const;
    bool containsIllegalExpression() const;
    bool containsExpressionType(int type) const;
    bool containsTerm(MTerm const& term) const;
    bool changesWithLineThicknessPreference() const;
    bool getMaxValue(double& out) const;
    QList<MExpression*> collectExpressions() const override;

    // Style and content changes, applied to every object in order
    void setBaseFontSize(int size);
    void setTextColor(unsigned color);
    void setTextBoldness(long weight);
    void makeTextItalic(int on);
    void makeTextUnderlined(int on);
    void changeToRed();
    void resetStyle();
    void simplifyAllExpressions(int mode, MSimplificationOptions* options);

    // Text forms
    CString print() const;
    CString dump(CString const& indent) const;
    // The argument does not change the answer; it tells a question-level
    // caller (1) from a line of a vertical list (0).
    bool canManualEdit(int topLevel) const;
    CString getManualEditFormat() const;
    CString dvAccessibleText(int detail) const;

    // MathJax
    bool canGetForMathJax(MMathJax::Type type) override;
    CString getForMathJax(MMathJax::Type type) override;
    CString getForMathJaxInsideMathOnly(MMathJax::Type type) override;

    // Word wrap (MMathListWrap.cpp): one row when it fits, else one
    // vertical-list object of rows no wider than the width where the pieces
    // allow.
    void applyWordWrap(int width, DvPainter* painter);

    // Math text (MMathListSyntax.cpp): plain words with math in square
    // brackets; a backslash before "[" makes it a literal bracket.
    // Replaces the contents by the parsed text, word-wrapped to the width.
    void parseString(CString text, int width, DvPainter* painter);
    // Appends the plain stretches and the recognised blocks of the text.
    void convertCommandBlocks(CString text);
    // Appends what one block, brackets included, denotes.
    void autoDetectBlock(CString block);
    // Each: when the block is that figure notation, appends it and answers
    // true; else appends nothing.
    bool parseNotationForLine(CString block);
    bool parseNotationForRay(CString block);
    bool parseNotationForSegment(CString block);
    bool parseNotationForArc(CString block);
    bool parseNotationForAngle(CString block);
    bool parseNotationForCircle(CString block);
    bool parseNotationForTriangle(CString block);
    bool parseNotationForCongruent(CString block);

private:
    void deleteObjects();
    // The list of one vertical-list object, made so when needed.
    MVerticalList* lineHolder();

    QList<MMathObject*> m_objects;
    unsigned m_bSizeValid = 0;
    MTextSize m_Size;
};

CArchive& operator<<(CArchive& ar, MMathList& list);
CArchive& operator>>(CArchive& ar, MMathList& list);
void swap(MMathList& a, MMathList& b);

// A solution set's meaning and values; layout as for the set constructor.
MMathList convertToList(MSolutionSet& set, int layout);
// Sentence pieces, one per line, flowed into rows of at most the width.
MMathList convertToList(MVerticalList& pieces, int width);
// Items joined as "a, b, c and d", flowed into rows of at most the width.
MMathList convertToListWithSeparators(MVerticalList const& items, int width);

// A block with the blanks around it and just inside its brackets removed.
CString removePaddingAroundBrackets(CString const& block);
// Trims blanks, removes the outer brackets, trims blanks again.
void prepareForAutoDetectBlock(CString& block);

extern CRuntimeClass runtimeclassMMathList;
