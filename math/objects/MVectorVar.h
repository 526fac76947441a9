// MVectorVar: the name of a vector inside an expression (node type 42): a
// variable (letter or symbol, optionally subscripted) or a name of two or
// more letters such as AB. Shown bold or with an arrow by the preference
// VectorStyle; a name of several letters always gets the arrow.
#pragma once

#include <QList>

#include "foundation/CObject.h"
#include "foundation/CString.h"
#include "math/numbers/MVar.h"
#include "output/painting/MPrintable.h"

class CArchive;
class DvTextMetrics;
class MExpression;
class MMathObject;
class QFont;
class QRect;
class QString;

class MVectorVar : public CObject, public MPrintable
{
    DV_DECLARE_SERIAL(MVectorVar)
public:
    // The letter code 48 ('0'), power 1, no subscript, no name.
    MVectorVar();
    // Takes ownership of the subscript (may be null).
    MVectorVar(char letter, MMathObject* subscript);
    // Keeps a copy of the subscript.
    MVectorVar(char letter, MMathObject const& subscript);
    explicit MVectorVar(CString const& text);
    MVectorVar(MVectorVar const& other) = default;
    MVectorVar& operator=(MVectorVar const& other) = default;
    ~MVectorVar() override;

    // A letter, a term of one variable with coefficient and power 1, or a
    // name starting with a letter; false (nothing changes) for anything else.
    bool parse(CString const& text);
    bool hasSubscript() const;
    // A named vector keeps its name and ignores the subscript.
    void setSubscript(MMathObject const& subscript);
    // The name, or the variable's plain text.
    CString print() const;
    CString getManualEditFormat() const;
    // The subscript's largest number; 0 without a subscript.
    int getMaxValue(double& out);
    void resetSizeData();

    // Comparison and queries (defined with the expression equality and
    // structural queries).
    unsigned int getSignature() const;
    bool isCompletelyValid() const;
    bool containsExpressionType(int type) const;

    // Extra space before and after the letter at the current VectorStyle.
    static int getVectorVarLeadingSpace(int spaceWidth, char letter);
    static int getVectorVarTrailingSpace(int spaceWidth, char letter);

    void Serialize(CArchive& ar) override;
    MTextSize PDOutput(DvPainter* painter, CPoint& origin, int measureOnly) override;
    MTextSize PDOutput(DvPainter* painter, CPoint& origin, QFont* font, int measureOnly);
    bool canGetForMathJax(MMathJax::Type type) override;
    CString getForMathJaxInsideMathOnly(MMathJax::Type type) override;
    bool canBeSurroundedBySimpleTexParen() const;
    QList<MExpression*> collectExpressions() const override;

    MVar m_Var;
    CString m_strName;
};

// The ink box of a text (y down, inclusive edges): left and right of the
// whole text, top and bottom the extremes of its single characters.
QRect stringBoundingBox(DvTextMetrics const& metrics, QString const& text);
