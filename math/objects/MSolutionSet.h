// MSolutionSet: the answer of an equation. An ordered list of expressions,
// each with a multiplicity, and a meaning: -3 the listed values (empty: no
// solution), -2 all real numbers except the listed values, -1 all real
// numbers (no entries). Periodic families (one parameter letter, c + k*p over
// the integers p) are entries too, until restricted to an interval.
#pragma once

#include "foundation/CString.h"
#include "math/expression/MExpression.h"
#include "output/painting/MPrintable.h"
#include "output/typesetting/MTextSize.h"

class CArchive;
class MRealInterval;
class MSimplificationOptions;
class QFont;

class MSolutionNode
{
public:
    MSolutionNode(MExpression const& e, int multiplicity) : m_Expression(e), m_nMultiplicity(multiplicity) {}

    MExpression m_Expression;
    // -1 when the set did not count multiplicities when the entry was added.
    int m_nMultiplicity = -1;
    MSolutionNode* m_pNext = nullptr;
};

class MSolutionSet : public MPrintable
{
public:
    enum Meaning : int
    {
        Listed = -3,
        AllRealsExcept = -2,
        AllReals = -1,
    };

    MSolutionSet();
    MSolutionSet(MSolutionSet const& other);
    MSolutionSet& operator=(MSolutionSet const& other);
    ~MSolutionSet() override;

    void copyList(MSolutionSet const& from, MSolutionNode** link);
    void destroyList();

    // Cursor: 1 when it ends on an entry.
    int first();
    int next();
    int last();
    int find(MExpression const& x);
    int remove();

    int count() const;
    int getNumber(int n, MExpression& out) const;
    int getNumber(int n, MExpression& out, int& multiplicity) const;
    int getMultiplicityOfNumber(MExpression const& x, int& multiplicity) const;
    int getMeaning() const { return m_nMeaning; }
    // An empty list that says no value solves; false for a set marked not
    // solved.
    bool isNoSolution() const;
    // The solver gave up: the set claims nothing and its text says so.
    bool isNotSolved() const;
    bool isSolution(MExpression const& x) const;

    // 0 already listed, 1 the set is all reals, 2 an exception was removed,
    // 3 appended.
    int addSolution(MExpression const& x, int multiplicity = 1);
    int removeSolution(MExpression const& x);
    void append(MExpression const& x, int multiplicity);
    int removeNumber(int n);
    int setMeaning(int meaning);
    int useMultiplicities(int on);
    int usesMultiplicities() const { return m_bMultiplicities; }
    void resetAll();
    // Empties the list and marks the set not solved. A failed solve must not
    // read as "no solution"; the mark lives in the no-solution text, so
    // copies, drawings and archives keep it.
    void markNotSolved();
    CString const& noSolutionText() const { return m_NoSolutionText; }
    void setNoSolutionText(CString const& text) { m_NoSolutionText = text; }

    MSolutionSet operator+(MSolutionSet const& b) const;
    MSolutionSet operator-(MSolutionSet const& b) const;
    MSolutionSet& operator+=(MSolutionSet const& b);
    MSolutionSet& operator-=(MSolutionSet const& b);

    // Meaning -3 only.
    void purgeNonRationalSolutions();
    void purgeImaginarySolutions();
    void purgeRealSolutions();

    bool containsAllIntegers() const;
    bool containsIllegalExpression() const;
    bool containsExpressionType(int type);
    int getMaxValue(double& out);
    void simplifyAll(int mode, MSimplificationOptions* options);

    unsigned int getBasicSignature() const;
    unsigned int getSignature() const;
    bool operator==(MSolutionSet const& other) const;
    bool operator!=(MSolutionSet const& other) const { return !(*this == other); }

    // Output (MSolutionSetOutput.cpp).
    MTextSize PDOutput(DvPainter* painter, CPoint& origin, int measureOnly) override;
    MTextSize PDOutput(DvPainter* painter, CPoint& origin, QFont* font, int measureOnly);
    MTextSize PDOutputSolutionList(DvPainter* painter, CPoint& origin, QFont* font, int measureOnly);
    CString print() const;
    CString getManualEditFormat();
    bool canGetForMathJax(MMathJax::Type type) override;
    CString getForMathJax(MMathJax::Type type) override;
    CString getForMathJaxInsideMathOnly(MMathJax::Type type) override;
    CString printSolutionListToMathJax(MMathJax::Type type, bool withDelimiters);
    bool solutionListCanBeSurroundedBySimpleTexBraces() const;
    QList<MExpression*> collectExpressions() const override;
    int maxNumDecimalPlaces() const override;
    void resetSizeData();
    void changeImproperFractionsIntoMixedNumbers();
    int toDecimals();
    void roundAll(int scale);

    // Intervals, families and ordering (MSolutionSetIntervals.cpp).
    int restrictToInterval(double lower, int lowerClosed, double upper, int upperClosed,
                           MSolutionSet& out) const;
    int restrictToInterval(double lower, int lowerClosed, double upper, int upperClosed);
    int restrictToInterval(MRealInterval& interval);
    int restrictToInterval(MExpression lower, int lowerClosed, MExpression upper, int upperClosed,
                           MSolutionSet& out) const;
    int restrictToInterval(MExpression lower, int lowerClosed, MExpression upper, int upperClosed);
    void removeRedundantSequences();
    void sort();
    int orderByMaxLeadOrEndingTerm(int code);
    int orderTerms(char variable, int code);
    int orderTermsEx(char unused, int code);
    void moveToBackInSumsByVar(char variable);
    void convertSolutionSpaceLinear(MExpression const& a, MExpression const& b);
    void randomlyAlter(int mode, int p1, int p2, int p3);
    int randomlyRemove(int percent);
    MSolutionSet getRandomSubset(int percent) const;
    MSolutionSet getRandomSubsetBySize(int n) const;

private:
    MSolutionNode* nodeAt(int n) const;
    MSolutionNode* findNode(MExpression const& x) const;
    void sizeChanged() { m_bSizeValid = 0; }

    MSolutionNode* m_pFirst = nullptr;
    MSolutionNode* m_pCursor = nullptr;
    int m_bSizeValid = 0;
    MTextSize m_Size;
    // The font the cached size was measured with.
    unsigned m_nSizeFontKey = 0;
    int m_nMeaning = Listed;
    int m_bMultiplicities = 0;
    CString m_NoSolutionText;

    friend CArchive& operator<<(CArchive& ar, MSolutionSet& s);
    friend CArchive& operator>>(CArchive& ar, MSolutionSet& s);
};

MSolutionSet intersect(MSolutionSet const& a, MSolutionSet const& b);
int solveSequenceOnInterval(MExpression family, double lower, int lowerClosed, double upper,
                            int upperClosed, MSolutionSet& out);
int firstIsSubsequenceOfSecond(MExpression a, MExpression b);

CArchive& operator<<(CArchive& ar, MSolutionSet& s);
CArchive& operator>>(CArchive& ar, MSolutionSet& s);
