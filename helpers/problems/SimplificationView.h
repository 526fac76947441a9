// A developer's view of what a simplification mode does to a tree: the tree
// before, the mode's name over an arrow, the tree after and, optionally, the
// tree of the answer that was wanted.
#pragma once

class CString;
class MExpression;
class MMathList;

// The name of a simplification mode, "UNKNOWN (n)" for other numbers.
CString getSimplificationModeName(int mode);

// The picture the view shows; the expression itself is not changed.
MMathList makeTreeBeforeAndAfter(MExpression const& e, int mode, MExpression const* wanted);

// Shows that picture in a modal window at the zoom given (GUI thread only).
void displayTreeBeforeAndAfter(MExpression const& e, int mode, int zoom, MExpression const* wanted);
void displayTreeBeforeAndAfter(MExpression const& e, MExpression const& wanted, int mode, int zoom);
