// MApproximation: left ~= right, an equation in all but its sign, text,
// signature and archive wrapper.
#pragma once

#include "math/objects/MEquation.h"

class MApproximation : public MEquation
{
public:
    // 0 = 0, not simplified.
    MApproximation();
    MApproximation(MExpression const& left, MExpression const& right);
    // Reads "~=" or "=~" as the relation; 0 = 0 without one.
    explicit MApproximation(char const* text);
    MApproximation(MApproximation const& other) = default;
    MApproximation& operator=(MApproximation const& other) = default;
    ~MApproximation() override;

    CString print() const;
    CString getManualEditFormat();
    MTextSize PDOutput(DvPainter* painter, CPoint& origin, int measureOnly) override;
    MTextSize PDOutput(DvPainter* painter, CPoint& origin, QFont* font, int measureOnly) override;
    CString getForMathJaxInsideMathOnly(MMathJax::Type type) override;
    unsigned int getSignature() const override;
};

CArchive& operator<<(CArchive& ar, MApproximation& e);
CArchive& operator>>(CArchive& ar, MApproximation& e);
