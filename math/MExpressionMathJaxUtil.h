// Small helpers shared by the MathJax writers of expressions; internal to
// MExpressionMathJax*.cpp.
#pragma once

#include "foundation/CString.h"
#include "output/MMathJax.h"

class MExpression;

namespace dvmj {

// The layout predicates are not all const; the writers only read.
MExpression* mut(MExpression const* e);
bool isType(MExpression const* e, int type);
// Following first children through products and quotients reaches a term
// whose coefficient is below 0.
bool isNegativeLed(MExpression const* e);
// A term leaf without variables.
bool isNumberTerm(MExpression const* e);
// "(" and ")" in AsciiMath and where TeX allows them, else "\left(" "\right)".
CString wrapParens(MMathJax::Type type, CString const& text, bool simple);
// The node written with every flag 0 but withParens; empty for null.
CString written(MExpression const* e, MMathJax::Type type, int withParens);
// TeX: "{" text "}" unless the text is one element.
CString braced(CString const& text);
CString parenUnlessOneAsciiElement(CString const& text, bool sub, bool pow);

} // namespace dvmj
