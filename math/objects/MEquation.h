// Binary relations of two expressions. MEquation is left = right: an answer,
// the index equation of a summation, and what the solvers work on. Solving
// writes into an MSolutionSet; MRealInterval limits periodic solutions.
#pragma once

#include "math/expression/MExpression.h"
#include "output/painting/MPrintable.h"

class CArchive;
class CString;
class MSimplificationOptions;
class MSolutionSet;
class QFont;

// Two bounds with closed flags; a plain value, not archived.
class MRealInterval
{
public:
    MRealInterval() = default;
    MRealInterval(double lower, int lowerClosed, double upper, int upperClosed);

    // Both bounds first, then the flags.
    void set(double lower, double upper, int lowerClosed, int upperClosed);
    bool contains(double x) const;
    bool boundsAreEqual() const;
    // "[a, b)" and the like, the bounds by %g.
    CString print() const;

    double m_Lower = 0.0;
    int m_bLowerClosed = 0;
    double m_Upper = 0.0;
    int m_bUpperClosed = 0;
};

class MBinaryRelation : public MPrintable
{
public:
    MBinaryRelation() = default;
    MBinaryRelation(MExpression const& left, MExpression const& right);
    MBinaryRelation(MBinaryRelation const& other) = default;
    MBinaryRelation& operator=(MBinaryRelation const& other) = default;
    ~MBinaryRelation() override;

    // Variables of left + right, with the expression's filter switches.
    int countVars(int ignoreE, int ignorePi) const;
    void getVars(int& count, char* letters, int skipE, int skipPi) const;
    bool hasVar(char letter) const;

    // Applied to both sides.
    void substitute(char letter, MExpression const& value, int dropUnit);
    void simplify(int mode, MSimplificationOptions* options);
    void resetSizeData();
    void setTrigUnits(int unit);

    bool containsTerm(MTerm const& term) const;
    // Either side not completely valid / either side contains the type
    // (defined with the expression equality and structural queries).
    bool containsIllegalExpression() const;
    bool containsType(int type);
    // The larger of the sides' largest numbers; false when a side has none.
    bool getMaxValue(double& out);

    bool canGetForMathJax(MMathJax::Type type) override;
    bool canBeSurroundedBySimpleTexParen() const;
    QList<MExpression*> collectExpressions() const override;
    int maxNumDecimalPlaces() const override;

    MExpression m_Left;
    MExpression m_Right;
};

class MEquation : public MBinaryRelation
{
public:
    // 0 = 0.
    MEquation();
    MEquation(MExpression const& left, MExpression const& right);
    // left = right at the one "=" outside parentheses, brackets and quotes;
    // 0 = 0 otherwise. Both sides are simplified for display.
    explicit MEquation(char const* text);
    MEquation(MEquation const& other) = default;
    MEquation& operator=(MEquation const& other) = default;
    ~MEquation() override;

    void makeDefaultEquation();
    // left " = " right, each side's plain text.
    CString print() const;
    CString getManualEditFormat();

    // Comparison (defined with the expression equality).
    bool operator==(MEquation const& other) const;
    bool operator!=(MEquation const& other) const { return !(*this == other); }

    MTextSize PDOutput(DvPainter* painter, CPoint& origin, int measureOnly) override;
    virtual MTextSize PDOutput(DvPainter* painter, CPoint& origin, QFont* font, int measureOnly);
    CString getForMathJaxInsideMathOnly(MMathJax::Type type) override;
    // An equation and its mirror image hash alike.
    virtual unsigned int getSignature() const;

    // Solving over the reals (1 solved, 0 not). exclude: remove the values
    // where a side is undefined.
    int solve(MSolutionSet& set, MRealInterval* interval, int exclude);
    // True only for exactly one listed solution.
    bool solve(MExpression& value, MRealInterval* interval, int exclude);
    int realSolve(MSolutionSet& set, MRealInterval* interval, int exclude);
    // Moves the candidates that do not satisfy the equation into rejected.
    int checkSolutions(MSolutionSet const& candidates, MSolutionSet& rejected);
    MSolutionSet getExcludedValues();
    // letter^i = C / K when the letter can be isolated; 0 otherwise.
    int solveFor(char letter, MEquation& result, int mode);
};

CArchive& operator<<(CArchive& ar, MEquation& e);
CArchive& operator>>(CArchive& ar, MEquation& e);
