// MPiecewiseFunction: a function given by pieces, each an expression with a
// condition on the variable (a math list holding one inequality, compound
// inequality or equation). A working object: not archived, no holder kind.
// Text form: [piecewise function [x^2] if [x < 0], [2x + 1] if [x >= 0]]
#pragma once

#include <QList>

#include "foundation/CString.h"
#include "math/objects/MEquation.h"
#include "output/typesetting/MMathJax.h"

class MCompoundInequality;
class MExpression;
class MInequality;
class MMathList;
class MMathSet;
class MPoint;

// A stretch of one piece's curve: over the whole graph, or limited to an
// interval of x.
struct MPiecewiseCurve
{
    int piece = 0;
    bool limited = false;
    MRealInterval interval;
};

class MPiecewiseFunction
{
public:
    MPiecewiseFunction() = default;
    MPiecewiseFunction(MPiecewiseFunction const& other);
    MPiecewiseFunction& operator=(MPiecewiseFunction const&) = delete;
    ~MPiecewiseFunction();

    void removeAll();
    void add(MExpression const& piece, MInequality const& condition);
    void add(MExpression const& piece, MCompoundInequality const& condition);
    void add(MExpression const& piece, MEquation const& condition);
    void add(MExpression const& piece, MMathList const& condition);
    // Appends two pieces; the pieces already held stay.
    void set(MExpression const& piece1, MMathList const& condition1, MExpression const& piece2,
             MMathList const& condition2);

    // Replaces the pieces by those of the text form; non-zero when at least
    // one piece was read. Unreadable text leaves the function empty.
    int parse(CString text);

    // The first piece whose condition holds at x gives the value (the piece's
    // own variable replaced by x). 0 and out unchanged when none applies.
    int evaluateAt(MExpression const& x, MExpression const& var, MExpression& out) const;
    // As above; the integer 0 when no piece applies.
    MExpression evaluateAt(MExpression const& x, MExpression const& var) const;
    // side -1 from the left, 1 from the right, 0 both. Only pieces whose
    // condition is one inequality with x on its edge take part; the undefined
    // value when they give no answer.
    MExpression limitAt(MExpression const& x, MExpression const& var, int side) const;
    // Values at x and 0.01 either side, the neighbours within 0.1 of f(x).
    int continuousAt(MExpression const& x, MExpression const& var) const;

    unsigned int getSignature() const;
    // "condition : piece    " per piece.
    CString print() const;
    // The text form that parse reads back; empty when a condition cannot be
    // edited.
    CString getManualEditFormat();
    int canManualEdit() const;
    int containsIllegalExpression() const;
    // Angle unit 90 (degrees) or 91 (radians) on every piece.
    void setTrigUnits(int unit);

    // The typeset form: one shape holding a left brace beside a two-column
    // table of pieces and conditions, centred on the math axis.
    MMathList getAsList();

    // Type 2 (either) is answered as TeX, the form checked and written.
    int canGetForMathJax(MMathJax::Type type) const;
    CString getForMathJaxInsideMathOnly(MMathJax::Type type) const;

    // What one piece puts on a graph whose x axis runs from xmin to xmax:
    // its curve stretches and its open and closed end dots (ordered pairs),
    // the two sets emptied first. 0 when the condition cannot be drawn or
    // the value at an end is missing.
    static int planSection(MExpression const& piece, MMathList const& condition, double xmin,
                           double xmax, MMathSet& open, MMathSet& closed,
                           QList<MPiecewiseCurve>& curves);
    // The whole function: every piece's stretches, and the end dots left
    // once a point that is both open and closed is settled (no dot where the
    // function runs through it, a filled one otherwise).
    void planGraph(double xmin, double xmax, MMathSet& open, MMathSet& closed,
                   QList<MPiecewiseCurve>& curves) const;

    int count() const { return static_cast<int>(qMin(m_Pieces.size(), m_Conditions.size())); }

private:
    // The piece's value at x: its only variable replaced by x, simplified.
    static MExpression valueOfPiece(MExpression const& piece, MExpression const& x);
    void append(MExpression* piece, MMathList* condition);
    static int planInequality(MExpression const& piece, MInequality inequality, double xmin,
                              double xmax, MMathSet& open, MMathSet& closed,
                              QList<MPiecewiseCurve>& curves);
    static int planCompound(MExpression const& piece, MCompoundInequality const& compound,
                            double xmin, double xmax, MMathSet& open, MMathSet& closed,
                            QList<MPiecewiseCurve>& curves);

    QList<MExpression*> m_Pieces;
    QList<MMathList*> m_Conditions;
};

// The point of f at x0 for an end dot: 2 an ordinary point, 1 a hole (the
// value of the simplified expression), 0 no value there.
int evaluateFunctionAt(MExpression f, MExpression x0, MPoint& point);
