// MMathObject: holds one displayable math object chosen by a kind code, with
// the text attributes (size, colour, weight, italic, underline) it is drawn
// and written with. Every operation dispatches on the kind to the payload.
#pragma once

#include "foundation/CObject.h"
#include "foundation/CString.h"
#include "output/painting/MPrintable.h"

class CArchive;
class MApproximation;
class MCompoundInequality;
class MEquation;
class MFancyText;
class MGraph;
class MLineGraph;
class MExpression;
class MInequality;
class MMathList;
class MVerticalList;
class MOrderedNTuple;
class MOrderedPair;
class MShape;
class MSolutionSet;

class MMathObject : public CObject, public MPrintable
{
    DV_DECLARE_SERIAL(MMathObject)

public:
    enum Kind {
        Empty = 8,
        Expression = 108,
        Equation = 208,
        Inequality = 308,
        SolutionSet = 408,
        Text = 508,
        Graph = 608,
        LineGraph = 708,
        CompoundInequality = 808,
        OrderedPair = 908,
        VerticalList = 1008,
        FancyText = 1108,
        Shape = 1208,
        OrderedNTuple = 1308,
        Approximation = 1408,
    };

    MMathObject();
    MMathObject(MExpression const& e, int unused);
    MMathObject(MEquation const& e);
    MMathObject(MInequality const& e);
    MMathObject(MSolutionSet const& s);
    MMathObject(CString const& text);
    MMathObject(char const* text);
    MMathObject(MOrderedPair const& p);
    MMathObject(MOrderedNTuple const& t);
    MMathObject(MApproximation const& a);
    MMathObject(MVerticalList const& lines);
    // Adopts the vertical list; the holder deletes it.
    explicit MMathObject(MVerticalList* lines);
    MMathObject(MFancyText const& t);
    // Holds a plain copy of the shape (a figure subclass loses its class).
    MMathObject(MShape const& shape);
    // Adopts the shape; the holder deletes it.
    explicit MMathObject(MShape* shape);
    MMathObject(MCompoundInequality const& c);
    MMathObject(MGraph const& graph);
    MMathObject(MLineGraph const& line);
    MMathObject(MMathObject const& other);
    MMathObject& operator=(MMathObject const& other);
    ~MMathObject() override;

    // Sets the initial state without deleting anything.
    void initObject();
    void resetObject();
    // Deep copy of kind, attributes, payload and simplified copy; does not
    // free what this holder held (callers reset first).
    void copyObject(MMathObject const& other);

    int getKind() const { return m_nKind; }
    // The payload of the current kind; null when empty.
    void const* getObject() const;
    // Mutable access: the caller may change the payload, so the cached
    // simplified copy is dropped.
    void* getObject();
    CString extractString() const;
    MExpression extractExpression() const;

    void setBaseFontSize(int size);
    // A held vertical list receives each attribute too.
    void setTextColor(unsigned color);
    void setTextBoldness(long weight);
    void makeTextItalic(int on);
    void makeTextUnderlined(int on);
    int getBaseFontSize() const { return m_nBaseFontSize; }
    unsigned getTextColor() const { return m_nTextColor; }
    long getTextBoldness() const { return m_nTextBoldness; }
    int isItalic() const { return m_bItalic; }
    int isUnderlined() const { return m_bUnderlined; }
    bool baseFontSizeIsNormal() const;
    bool getTextIsBold() const { return m_nTextBoldness > 400; }
    bool hasSimplifiedCopy() const { return m_pSimplified != nullptr; }

    // Not const: equal expressions are compared by their simplified copies,
    // made here on first use. Two empty holders are unequal.
    bool operator==(MMathObject& other);
    bool operator!=(MMathObject& other) { return !(*this == other); }
    unsigned int getSignature() const;

    void Serialize(CArchive& ar) override;

    CString print() const;
    CString dump(CString const& indent) const;

    MTextSize PDOutput(DvPainter* painter, CPoint& origin, int measureOnly) override;
    MTextSize getSize(DvPainter* painter);
    bool canGetForMathJax(MMathJax::Type type) override;
    CString getForMathJax(MMathJax::Type type) override;
    CString getForMathJaxInsideMathOnly(MMathJax::Type type) override;
    QList<MExpression*> collectExpressions() const override;

    bool containsIllegalExpression();
    bool containsExpressionType(int type);
    int getMaxValue(double& out);
    void resetSizeData();
    bool containsMExpression() const;
    bool changesWithLineThicknessPreference() const;
    // Makes graphical content (lists, styled text, graphs, shapes) draw in
    // the answer colour; text and expressions take it from the pen.
    void changeToRed();
    bool canManualEdit() const;
    CString getManualEditFormat() const;
    // Spoken description of graphical content; empty for other kinds.
    CString dvDescribe(int detail) const;
    // Appends the text runs between line feeds, with a "\n" text object for
    // each line feed; other kinds are appended whole.
    void splitOnNewlines(MMathList& list) const;

    // Typed text into the object it describes (see MMathObjectText.cpp).
    void autoDetect(CString text);
    int detectOrderedPairOrTuple(CString text);
    bool canSplit() const { return m_nKind == Text || m_nKind == FancyText; }
    int split(int maxWidth, MMathObject*& first, MMathObject*& rest, int breakFirstWord);
    bool isString(CString const& s, int caseSensitive) const;
    int determineGraphingExpression(MExpression& out, int& role, CString* error);

private:
    // Calls f with the member pointer of the payload that the kind keeps (an
    // expression's own, not its simplified copy); false for a kind without.
    template <class F>
    static bool forPayloadSlot(int kind, F&& f);
    // Calls f on the payload when it is one of the objects that hold
    // expressions, the expression itself left out; false when there is none.
    template <class F>
    bool withExpressionHolder(F&& f);
    // Size, colour, weight, italic and underline; the payload is untouched.
    void copyAttributes(MMathObject const& other);
    // The pixel size to draw with: the base font size, bounded so that a
    // size read from a damaged file cannot overflow the layout arithmetic.
    int drawingPixelSize() const;
    void dropSimplified();

    int m_nKind = Empty;
    MExpression* m_pExpression = nullptr;
    MEquation* m_pEquation = nullptr;
    MInequality* m_pInequality = nullptr;
    MSolutionSet* m_pSolutionSet = nullptr;
    CString* m_pString = nullptr;
    MOrderedPair* m_pOrderedPair = nullptr;
    MOrderedNTuple* m_pOrderedNTuple = nullptr;
    MApproximation* m_pApproximation = nullptr;
    MVerticalList* m_pVerticalList = nullptr;
    MFancyText* m_pFancyText = nullptr;
    MShape* m_pShape = nullptr;
    MCompoundInequality* m_pCompoundInequality = nullptr;
    MGraph* m_pGraph = nullptr;
    MLineGraph* m_pLineGraph = nullptr;
    MExpression* m_pSimplified = nullptr;
    int m_nBaseFontSize = 0;
    unsigned m_nTextColor = 0;
    long m_nTextBoldness = 400;
    int m_bItalic = 0;
    int m_bUnderlined = 0;
};

CString extractString(MMathObject* object);
MExpression extractExpression(MMathObject* object);
MMathObject* autoMathObject(CString text);

CArchive& operator<<(CArchive& ar, MMathObject& m);
CArchive& operator>>(CArchive& ar, MMathObject& m);
