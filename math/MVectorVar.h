// MVectorVar: the name of a vector inside an expression (node type 42): a
// variable (letter or symbol, optionally subscripted) or a name of two or
// more letters such as AB.
#pragma once

#include "foundation/CObject.h"
#include "foundation/CString.h"
#include "math/MVar.h"
#include "output/MPrintable.h"

class CArchive;
class MMathObject;

class MVectorVar : public CObject, public MPrintable
{
    DV_DECLARE_SERIAL(MVectorVar)
public:
    // The letter code 48 ('0'), power 1, no subscript, no name.
    MVectorVar();
    // Takes ownership of the subscript (may be null).
    MVectorVar(char letter, MMathObject* subscript);
    explicit MVectorVar(CString const& text);
    MVectorVar(MVectorVar const& other) = default;
    MVectorVar& operator=(MVectorVar const& other) = default;
    ~MVectorVar() override;

    // A letter, a term of one variable with coefficient and power 1, or a
    // name starting with a letter; false (nothing changes) for anything else.
    bool parse(CString const& text);
    bool hasSubscript() const;
    // The name, or the variable's plain text.
    CString print() const;
    CString getManualEditFormat() const;
    void resetSizeData();

    // Comparison and queries (defined with the expression equality and
    // structural queries).
    unsigned int getSignature() const;
    bool isCompletelyValid() const;
    bool containsExpressionType(int type) const;

    void Serialize(CArchive& ar) override;
    MTextSize PDOutput(DvPainter* painter, CPoint& origin, int measureOnly) override;

    MVar m_Var;
    CString m_strName;
};
