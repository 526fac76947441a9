// Small helpers shared by the MathJax writers of expressions and of the
// notations they hold (summations, integrals, evaluation bars).
#pragma once

#include "foundation/CString.h"
#include "output/typesetting/MMathJax.h"

class MExpression;
class MMathList;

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
// A limit's markup for use inside math, from a copy whose base font size is
// cleared so that the limit fonts of drawing leave no trace in it; empty for
// null.
CString limitMarkup(MMathList const* limit, MMathJax::Type type);

} // namespace dvmj
