// MExpression: one node of an expression tree, and through its children the
// whole tree. A node is an operator (sum, product, quotient, power), a term
// leaf holding an MTerm, a function of its children (absolute value, root,
// logarithm, trigonometric functions, factorial ...) or a notation node that
// owns one leaf object (matrix, summation, evaluation bar, integral, vector).
//
// Ownership: a node owns its children and its one leaf object. Failures are
// values, not exceptions: what cannot be built is a node of type -99.
//
// Depth: trees read from outside (archives, text) are limited to
// kMaxNestingDepth levels, counting nodes inside leaf objects, so that the
// recursive code of the math engine never runs out of stack on a file or a
// typed text. Destruction, copying, plain text and numeric evaluation walk
// trees without recursion and take trees of any depth built in code.
//
// The functions are defined by topic in MExpression*.cpp.
#pragma once

#include <cstddef>

#include "math/expression/MChildList.h"
#include "math/numbers/MTerm.h"
#include "output/painting/MPrintable.h"
#include "output/typesetting/MTextSize.h"

class CArchive;
class CPoint;
class CString;
class DvPainter;
class MEvaluation;
class MExpVector2D;
class MExpVector3D;
class MIntegerPolynomial;
class MIntegral;
class MMathList;
class MMatrix;
class MRealInterval;
class MSimplificationOptions;
class MShape;
class MSolutionSet;
class MSummation;
class MVar;
class MVariableList;
class MVectorVar;
class QColor;
class QDebug;
class QFont;
class QPen;
class QString;

// The dot a graph draws at one side of a jump.
enum MPointType : int
{
    MOpenDot = 0,
    MClosedDot = 1,
    MNoDot = 2,
};

// The side of a point a jump test looks at.
enum MSide : int
{
    MSideLeft = 0,
    MSideRight = 1,
    MSideBoth = 2,
};

// The node types, for switches that must handle every type: with -Wswitch a
// type added to the list fails to compile where a switch forgets it.
enum class MExpressionType : int
{
#define MEXPRESSION_TYPE(name, code, arity, text) name = code,
#include "math/expression/MExpressionTypes.inc"
#undef MEXPRESSION_TYPE
};

class MExpression : public MPrintable
{
public:
    // Node types (MExpressionTypes.inc lists each with its children).
#define MEXPRESSION_TYPE(name, code, arity, text) static constexpr int Type##name = code;
#include "math/expression/MExpressionTypes.inc"
#undef MEXPRESSION_TYPE

    // The number of node types, the invalid type not counted.
    static constexpr int kTypeCodeCount = 0
#define MEXPRESSION_TYPE(name, code, arity, text) +((code) >= 0 ? 1 : 0)
#include "math/expression/MExpressionTypes.inc"
#undef MEXPRESSION_TYPE
        ;

    // The arity of the types whose archive record stores the child count.
    static constexpr int kCountedChildren = -1;
    // The number of children a node of the type holds, kCountedChildren, or
    // -2 for a code that is no node type.
    static constexpr int typeArity(int type);
    // The type's name for messages; null for a code that is no node type.
    static char const* typeName(int type);
    static constexpr bool isTypeCode(int type) { return typeArity(type) != -2; }
    // A leaf holding one of the seven leaf objects.
    static constexpr bool holdsLeafObject(int type)
    {
        return typeArity(type) == 0 && type != TypeTerm && type != TypeInvalid;
    }
    // The type as the enum that switches over every type use.
    MExpressionType kind() const { return static_cast<MExpressionType>(m_nType); }
    // Calls f with the member pointer of the leaf object a node of the type
    // holds (m_pMatrix for a matrix, ...); false for the other types.
    template <class F>
    static bool forLeafSlot(int type, F&& f);
    // The node's leaf object; null for the other types.
    MPrintable* leafObject() const;

    // Status words.
    static constexpr int StatusUnsimplified = 850;
    static constexpr int StatusSimplified = 851;
    static constexpr int StatusFactored = 852;

    // Output options, one code per group; the first of each is the default
    // except for the negative- and imaginary-number styles (302, 402).
    static constexpr int DivisionFraction = 101;
    static constexpr int DivisionSign = 102;
    static constexpr int DivisionBarForNumbers = 103;
    static constexpr int MultiplicationDot = 201;
    static constexpr int MultiplicationTimes = 202;
    static constexpr int MultiplicationJuxtapose = 203;
    static constexpr int NegativeInParentheses = 301;
    static constexpr int NegativePlain = 302;
    static constexpr int ImaginaryInParentheses = 401;
    static constexpr int ImaginaryPlain = 402;
    static constexpr int AngleDegrees = 90;
    static constexpr int AngleRadians = 91;

    // Most levels of nesting a tree read from outside may have.
    static constexpr int kMaxNestingDepth = 512;

    // -----------------------------------------------------------------------
    // Construction (MExpression.cpp)
    MExpression();
    MExpression(int n);
    MExpression(long n);
    MExpression(double v);
    MExpression(MNumber const& n);
    MExpression(MTerm const& t);
    // The term of one subscripted variable (defined with the math-object holder).
    MExpression(char letter, MExpression const& subscript, int power);
    // A sum of term leaves (defined with the integer polynomials).
    MExpression(MIntegerPolynomial const& p, char letter, int ascending);
    // Adopt the given children, in order.
    MExpression(int type, MExpression* first, MExpression* second);
    MExpression(int type, MExpression* child);
    MExpression(MMatrix const& m);
    MExpression(MSummation const& s);
    MExpression(MEvaluation const& e);
    MExpression(MIntegral const& i);
    MExpression(MVectorVar const& v);
    MExpression(MExpVector2D const& v);
    MExpression(MExpVector3D const& v);
    // Parses expression text (MExpressionParser.cpp).
    MExpression(char const* text);
    MExpression(MExpression const& other);
    MExpression(MExpression&& other) noexcept;
    MExpression& operator=(MExpression const& other);
    MExpression& operator=(MExpression&& other) noexcept;
    ~MExpression() override;

    static MExpression invalidExp();

    // Node allocation from a per-thread pool of freed nodes (MExpressionPool.cpp).
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;
    // Construction in place (containers) stays as the global form has it.
    static void* operator new(std::size_t, void* where) noexcept { return where; }
    static void operator delete(void*, void*) noexcept {}

    // Tree operations
    void copySelf(MExpression* target) const;
    void becomeExpression(MExpression* other);
    void inheritChildren(MExpression* other);
    int destroyTree();
    void initLeafPointers();
    void resetLeafPointers();
    void setDefaultOutputOptions();
    void resetSizeData();
    int getType() const { return m_nType; }
    int changeType(int type);
    int getStatus() const { return m_nStatus; }
    void setStatus(int status) { m_nStatus = status; }
    int numChildren() const { return m_Children.count(); }
    // The child at i, or null out of range.
    MExpression* getChild(int i) const;
    // A deep copy of the child at i; the caller keeps i in range.
    MExpression getChild(int i);
    int size() const;
    bool isNumber(int ignorePi, int ignoreE) const;
    bool isInteger(int& value);
    bool isValueUnsimplified(long v) const;
    bool beginsWithMinus();
    bool hasFunction(int type, int needVariable) const;
    void cursorySimplify();
    // The simplifier's bottom-up clean-up (defined with the simplifier).
    void basicSimplify();
    void checkForNumberDivision();

    // Structural pieces the node model and its builders share with the
    // simplifier (MExpression.cpp).
    int absorbSameOperation();
    void becomeChild(int i);
    void resetStatuses();
    void recursiveSetStatus(int status, int alsoTerms);

    // Printable interface. Layout and MathJax belong to the typesetting code.
    MTextSize PDOutput(DvPainter* painter, CPoint& origin, int measureOnly) override;

    // -----------------------------------------------------------------------
    // Archive form and output options (MExpressionArchive.cpp)
    void setOutputOption(int option, int thisNodeOnly);
    int getChildType();
    int getGrandchildType();

    // -----------------------------------------------------------------------
    // Text syntax and parser (MExpressionParser.cpp). Each pass rewrites a
    // working copy of the text, which may grow.
    static void preprocess(CString& text);
    static int parse(CString& text, MExpression* node);
    static void finalProcessing(CString& text);
    int parseFunctionGeneral(int type, CString text, int minArgs, int maxArgs);
    void parseFunctionParameters(CString text);
    static bool beginsAFunctionCall(char const* text);
    static bool isNameOfFunction(CString word);

    // -----------------------------------------------------------------------
    // Operators and function builders (MExpressionOperators.cpp)
    MExpression operator+(MExpression const& b) const;
    MExpression operator-(MExpression const& b) const;
    MExpression operator-() const;
    MExpression operator*(MExpression const& b) const;
    MExpression operator/(MExpression const& b) const;
    MExpression operator^(MExpression const& b) const;
    int operator!=(MExpression const& b) const { return !(*this == b); }
    MExpression& operator+=(MExpression const& b);
    MExpression& operator-=(MExpression const& b);
    MExpression& operator*=(MExpression const& b);
    MExpression& operator/=(MExpression const& b);
    MExpression& operator^=(MExpression const& b);
    void substitute(char letter, MExpression const& value, int dropUnit);

    bool isTrigFunction(int type = 0) const;
    bool isInverseTrigFunction(int type = 0) const;
    int getTrigRatioCode() const;
    int getInverseTrigFunction(int type = 0) const;
    bool isLeftHandedLimit() const;
    bool isRightHandedLimit() const;
    bool isTwoSidedLimit() const;
    int getLimitType() const;

    static QFont getLimitLimFont(QFont* font);
    static QFont getLimitLimitFont(QFont* font);
    static QFont getLimitArrowFont(QFont* font);
    static QPen getCompositionFxPen(QFont* font, QColor color);

    // -----------------------------------------------------------------------
    // Plain text (MExpressionPrint.cpp)
    CString recursivePrint() const;
    CString print() const;

    // -----------------------------------------------------------------------
    // Equality, comparison and signatures (MExpressionEquality.cpp)
    void simplifyExpression(int mode, MSimplificationOptions* options, int unused);
    int treeEqualExact(MExpression const& other) const;
    int operator==(MExpression const& other) const;
    int equalButDifferentOrder(MExpression const& other) const;
    int equalButOrderAndSigns(MExpression const& other) const;
    int isOppositeAnyOrder(MExpression const& other) const;
    int equalButMissingPlusZero(MExpression const& other) const;
    unsigned int getSignature() const;
    unsigned int getSignatureOrderMatters() const;
    unsigned int getEvalSignature() const;
    int countVars(int ignoreE, int ignorePi) const;
    void extractFactorsFromQuotient(MChildList& num, MChildList& den);
    void reconstructQuotientFromFactors(MChildList& num, MChildList& den);
    int isCompletelyValid() const;
    int containsTerm(MTerm const& term) const;
    int isLeafNode() const;
    int allChildrenAreTerms();
    int isValue(long n);
    int isConsideredANegativeExponent();
    void changeSign(int mode, MSimplificationOptions* options);
    void changeSignNextTerm();
    void helpFinishRearrangingPowers(int mode, MSimplificationOptions* options);

    // -----------------------------------------------------------------------
    // Numeric evaluation (MExpressionEvaluate.cpp). Each returns 1 and writes
    // its result on success, 0 and leaves it on failure; a value that is not
    // finite is a failure.
    int asDecimal(double& out, char var, double value) const;
    int evaluateAt(double const& value, double& out, char var) const;
    double evaluateAtDecimal(double const& value, char var, int* ok = nullptr) const;
    MExpression evaluateAt(MExpression const& value) const;
    int isDiscontinuousBetween(double a, double b, char var, MPointType& atLow,
                               MPointType& atHigh) const;
    int hasJumpDiscontinuityAt(double x, char var, MSide side) const;
    int containsBasicFunctionWithJump(double a, double b, char var, MPointType& atLow,
                                      MPointType& atHigh) const;
    int countEntriesAndDeparturesOfGraph(int& entries, int& departures, double from, double to,
                                         double low, double high, double step) const;
    // Needs getMaxValue (defined with the simplifier).
    int maxValueExceeds(double limit);
    void checkCanEvaluateGreatestInt();
    int evaluateVectorNorm();

    // -----------------------------------------------------------------------
    // Structural queries (MExpressionQueries.cpp)
    void helpCountVarsFast(MVariableList& list) const;
    MTerm helpCountVars(int skipE, int skipPi) const;
    CString getVars(int skipE, int unused) const;
    void getVars(int& count, char* letters, int skipE, int skipPi) const;
    char getVar() const;
    char getVarSafe(char fallback) const;
    MVar* getVarsEx(int& count, int skipE, int skipPi, int skipZeroPowers) const;
    MExpression selectDefaultVariable(MVar fallback);
    // The first variable of the tree as a term of power 1, preferring one
    // whose power is not zero; the fallback when there is none.
    MExpression firstVariable(MVar fallback, int skipEAndPi) const;
    char getUnusedVariable(char const* candidates);
    int containsType(int type);
    int containsRoot();
    int containsSummation();
    int containsEvaluation();
    int containsIntegral();
    int contains(MExpression const& key);
    int findFunction(int type, MExpression& out, int needVariable) const;
    int containsTrigFunction() const;
    int containsTrigFunctionOtherThanSineOrCosine() const;
    int containsInverseTrigFunction() const;
    int trigFunctionsPresent() const;
    int hasAnExponentWithVariable();
    int allRootsAreSquare();
    int isSimplifiedFormUnfair() const;
    int isMonomial() const;
    int isBinomial() const;
    int isTrinomial() const;
    int getMatrix(MMatrix& out);
    int getVector(MExpVector2D& out);
    int getVector(MExpVector3D& out);
    int getCoefficient(long& out) const;
    int getTermCoefficient(long& out) const;
    int beginsWithVariable();
    int endsWithNumber();
    int isMixedNumber();
    int hasMixedNumberInDivision();
    int sign(int* ok);
    int isGuaranteedToBeAnInteger() const;
    int isGuaranteedGreaterThanOrEqualTo(MExpression const& other);
    int isConstant() const;
    int divides(MExpression const& other) const;
    int isRational(int flag);
    int canFactor() const;
    int getConjugate(MExpression& out, MSimplificationOptions* options) const;
    int getTermDegree(double& key, int mode, char var) const;
    int orderByDegree();
    int orderByDegree2();

    // -----------------------------------------------------------------------
    // Simplification: driver, modes, dispatcher, numeric products,
    // predicates, minimal builders (MSimplify*.cpp)
    // [simplify-A: members]
    // Driver: runs one simplification mode over the tree in place.
    void realSimplifyExpression(int mode, MSimplificationOptions* options);
    // Sets the angle unit on every node, matrix entries included.
    void setTrigUnits(int unit);

    // Node dispatcher: simplifies this node and its subtree by node type,
    // leaving it marked 851; spends and restores the options' depth budget.
    void simplify(MSimplificationOptions* options);
    void simplifyChildren(MSimplificationOptions* options);
    void simplifyAbs(MSimplificationOptions* options);
    void simplifyLog(MSimplificationOptions* options);
    void simplifyEvaluation(MSimplificationOptions* options);
    // An evaluation node that can be carried out becomes its (unsimplified)
    // value; false, and nothing changes, when it cannot.
    bool carryOutEvaluation();
    void simplifyLimit(MSimplificationOptions* options);
    void simplifyDerivativeLeibniz(MSimplificationOptions* options);
    void simplifyDerivativeLagrange(MSimplificationOptions* options);
    void simplifyCompositionOfFunctions(MSimplificationOptions* options);
    void simplifyGreatestInteger(MSimplificationOptions* options);
    void simplifyFactorial(MSimplificationOptions* options);
    void simplifyPermutation(MSimplificationOptions* options);
    void simplifyCombination(MSimplificationOptions* options);
    void simplifyVectorNorm(MSimplificationOptions* options);
    void simplifyTrigFunction(MSimplificationOptions* options);
    void simplifyInverseTrigFunction(MSimplificationOptions* options);

    // Logarithm clean-up the dispatcher runs: invalid bases and arguments,
    // log(b, 1) = 0, logarithms of powers of their base.
    int checkForSpecialLogs();
    int evaluateLog();
    int isPowerOf(MExpression const& base, MExpression& exponent) const;

    // Numeric products, coefficients and factor signs.
    int isFractionOfRealNumbers() const;
    void multiplyNumericChildren();
    void multiplyAllFractionsOfRealNumbers();
    void moveSimpleNumericIntoSimpleFraction();
    void multiplyRealFractionByTermFraction();
    int putQuotientsFirst();
    void eliminateAllTopLevelCoefficients();
    void retainOnlyTopLevelCoefficients();
    int isSumOfTermsWithAscendingDegree();
    int isSumOfTermsWithDescendingDegree();

    // Predicates, substitution and getters.
    int isValid() const;
    int isImaginary() const;
    int hasAnyFunction() const;
    int findFunction(int type) const;
    int hasVar(char letter) const;
    int isObviousPolynomial() const;
    int isObviousPolynomialHelper() const;
    int isPolynomial() const;
    int getNumTerms() const;
    int isStudentFactorable() const;
    int getDenominator(MExpression& out);
    int isNegativeReal() const;
    int isPositiveReal() const;
    int hasNegativeRealValue();
    int hasPositiveRealValue();
    int isRealDecimal();
    int outputWillLoseDigit();
    int containsNumberExceeding(double const& bound);
    int substitute(MExpression const& target, MExpression const& replacement);
    int canSubstitute(MExpression const& target) const;
    int fastCanSubstitute(MExpression const& target) const;
    int round(int scale);
    int getVarEx(MVar& out, int skipE, int skipPi, int skipZeroPowers) const;
    int getSummation(MSummation& out);
    int getEvaluation(MEvaluation& out);
    int getIntegral(MIntegral& out);

    // Small members the calculus code shares.
    int getNumerator(MExpression& out);
    void termSimplify();
    int hasVarUnsimplified(char letter) const;
    int countVarAppearances(char letter) const;

    // -----------------------------------------------------------------------
    // Simplification: sums, products, quotients, quotients of powers
    // (MSimplify*.cpp)
    // [simplify-B: members]
    // The rules take a context code first: 801 simplifies what they rebuild,
    // 800 factors it, anything else leaves it as built.
    // Sums (MSimplifySum.cpp)
    void simplifyAddition(MSimplificationOptions* options);
    int addLikeChildren();
    int addLikeFunctions();
    // Drops one zero addend; a product or a quotient over a zero numerator
    // becomes 0, a quotient over 0 becomes invalid. 1 when the node changed.
    int checkForZeroChild();
    void checkForOnlyChild();
    // Brings a sum holding quotients over one denominator; 1 when it held one.
    int forceAddAllTerms(int context, MSimplificationOptions* options);
    int addLikeMatrices(int context);
    int addLikeVectors(int context);
    bool isVector() const;
    // The vector payload of a node of type 43 or 44, else null.
    class MExpVectorBase* getVector() const;

    // Products (MSimplifyProduct.cpp)
    void simplifyMultiplication(MSimplificationOptions* options);
    int checkMultOfRoot(int context, MSimplificationOptions* options);
    int checkForSameAbs(int context, MSimplificationOptions* options);
    void multiplyTermChildren();
    int multiplyMatrixChildren(int context);
    void multiplyTermAndVector(int context);
    int forceFactorsIntoNumerator(int context, MSimplificationOptions* options);
    // The number of powers merged into others.
    int checkMultExponentBases(MSimplificationOptions* options);
    // Drops one factor 1 of a product; a quotient over 1 becomes its
    // numerator. 1 when the node changed.
    int checkForUnitChild();
    void distribute(int context, MSimplificationOptions* options, int simplifyRest);
    int putTermFirst();
    int putRootLast();
    int putVectorsLast();
    bool containsMatrix() const;

    // Quotients (MSimplifyQuotient.cpp)
    void simplifyDivision(MSimplificationOptions* options);
    int checkSimpleDivision();
    void checkForCommonFactors(MSimplificationOptions* options);
    void checkForDivisionInNumerator(int context, MSimplificationOptions* options);
    void checkForDivisionInDenominator(int context, MSimplificationOptions* options);
    void checkForQuotientOfPowers(int context, MSimplificationOptions* options);
    void rationalizeDenominator(int context, MSimplificationOptions* options);
    void makeDenominatorPositive(MSimplificationOptions* options);

    // Quotient of powers (MSimplifyQuotientPowers.cpp). findAndRemovePower
    // returns a new node the caller deletes, or null.
    int applyQuotientProperty(MExpression* numeratorFactor, MExpression* denominator);
    MExpression* findAndRemovePower(MExpression& base, MExpression& exponent);
    int exponentsCanBeSimpler(MExpression& exponent, MExpression& denominatorExponent);

    // -----------------------------------------------------------------------
    // Simplification: powers, roots, absolute values, clean-up passes,
    // powers and roots rewriting, logarithms, function arguments, counting
    // nodes (MSimplify*.cpp)
    // [simplify-C: members]
    // Power rules (MSimplifyPower.cpp). Context 801 simplifies what a rule
    // rebuilt, 800 factors it.
    void simplifyExponent(MSimplificationOptions* options);
    void checkForDoubleExponent(MSimplificationOptions* options);
    void checkForDecimalNumbers();
    int checkForEvenPowerOfAbs();
    int checkForLogAsExponent();
    int changePowerToRoot(int context, MSimplificationOptions* options);
    void reduceIndexOfRoot(int context, MSimplificationOptions* options);
    int applyExponentToQuotient(int context, MSimplificationOptions* options);
    void expandPowerOfSum(MSimplificationOptions* options);
    int applySimpleExponent(int context, MSimplificationOptions* options);
    void applyExponentToProduct(int context, MSimplificationOptions* options);
    void applyExponentToTerm(int context, MSimplificationOptions* options);
    int checkForSpecialPowers();
    int checkForNegativeExponent(int context, MSimplificationOptions* options);
    void simplifyTerm(int mode);

    // Root and absolute-value rules (MSimplifyRoot.cpp).
    void simplifyRoot(MSimplificationOptions* options);
    void checkForDoubleRoot(MSimplificationOptions* options);
    void reduceRoot(int context, MSimplificationOptions* options);
    // The index-th root of this expression as outside * root(inside).
    void reduceRoot(int index, MExpression& outside, MExpression& inside,
                    MSimplificationOptions* options) const;
    int checkForSpecialRoots(MSimplificationOptions* options);
    int checkRootOfDiv(int context, MSimplificationOptions* options);
    void checkForAbsOfAbs();
    bool isNonNegative();

    // Arithmetic and clean-up passes (MSimplifyCleanup.cpp).
    int changeFractionsToDivision();
    void arithmeticSimplify(int termFlag);
    int eliminateDoubleNegatives();
    void calculusBasicSimplify(MSimplificationOptions* options);
    void productSimplify();
    void proofStepSimplify();
    int orderSumNicely();
    void combineProductsWithDivision();
    void prepareForEvaluation();
    int getTreeSize() const;
    void calcBasicApplyCertainExponents();
    void calcBasicCancelCommonFactors();
    void subsimplifySum(int mode, MSimplificationOptions* options);
    void subsimplifyQuotientWithSumDividend(int mode, MSimplificationOptions* options);
    void minifyAllProducts(int mode);
    void helpMinifyAllProducts(int mode);
    void minifyProduct(int mode);

    // Powers and roots rewriting (MSimplifyRewritePowers.cpp).
    void changeAllRootsToPowersEx(int mode, MSimplificationOptions* options,
                                  int onlyWithVariables);
    void changeRootToPowerEx(int mode, MSimplificationOptions* options);
    int changeRootToPower();
    void changeAllPowersToRootsEx();
    int changePowerToRootEx();
    void combinePowersInAProduct(int mode, MSimplificationOptions* options);
    void rearrangePowers(int mode, int style, MSimplificationOptions* options);
    int writeWithExponents(MSimplificationOptions* options);
    int pickOffExponent(MExpression& exponent);
    int getGlobalExponent(MExpression& exponent);
    int hasNegativeExponent();
    void writeWithoutRadicals(int removeAbs);

    // Logarithm expansion and standard angles (MSimplifyLog.cpp).
    int expandLogs();
    void checkForStandardAngle();
    void checkForStandardAngleInv();
    int isNumericAngleMeasure();
    int usingRadians() const;

    // Counting nodes, splitting sums, binomial theorem (MSimplifyCounting.cpp).
    int evaluateFactorial();
    int evaluatePermutation();
    int evaluateCombination();
    int separateExpression(char letter, MExpression& withLetter, MExpression& rest);
    int factorOut(MTerm const& t, MExpression& quotient);
    void applyBinomialTheorem();
    void factorVariableVar(MSimplificationOptions* options);
    void simplifyVariableVar(MSimplificationOptions* options);

    // -----------------------------------------------------------------------
    // Factoring, common factors, sums of quotients, term ordering and
    // polynomial division (MFactor*.cpp)
    // [factor: members]
    // Factoring dispatcher and node factoring (MFactorDispatch.cpp)
    void factor(MSimplificationOptions* options);
    void factorChildren(MSimplificationOptions* options);
    void factorAddition(MSimplificationOptions* options);
    void factorAdditionBegin(MSimplificationOptions* options);
    void factorAdditionEnd(MSimplificationOptions* options);
    bool isSumWithProductOfSum() const;
    void factorMultiplication(MSimplificationOptions* options);
    void factorDivision(MSimplificationOptions* options);
    void factorExponent(MSimplificationOptions* options);
    void factorAbs(MSimplificationOptions* options);
    void factorRoot(MSimplificationOptions* options);
    void factorLog(MSimplificationOptions* options);
    void factorEvaluation(MSimplificationOptions* options);
    void factorGreatestInteger(MSimplificationOptions* options);
    void factorFactorial(MSimplificationOptions* options);
    void factorPermutation(MSimplificationOptions* options);
    void factorCombination(MSimplificationOptions* options);
    void factorVectorNorm(MSimplificationOptions* options);
    void factorTrigFunction(MSimplificationOptions* options);
    void factorInverseTrigFunction(MSimplificationOptions* options);

    // Greatest common factors (MFactorGCF.cpp). The factor list holds owned
    // copies: the caller deletes them (deleteAll).
    MChildList getFactorList() const;
    void factorOutGCF(MSimplificationOptions* options);
    int handleProductsWithNegativeOne(MSimplificationOptions* options);
    int getMaxValue(double& value);
    int getDegree(int piIsConstant, int eIsConstant) const;

    // Polynomial factoring methods (MFactorPolynomial.cpp)
    int factorUsingIntegerPolynomial(int bound, MSimplificationOptions* options);
    int factorBinomial(MSimplificationOptions* options);
    int factorTrinomial(MSimplificationOptions* options);
    int factorCubic(MSimplificationOptions* options);
    int factorByRationalRoots(int degree, MSimplificationOptions* options);
    int factorByGrouping();
    int tryGrouping(MExpression& a, MExpression& b, MExpression& out);
    // With count 1: whether the first letter set to value makes the tree 0.
    int isRoot(MNumber const& value, char* letters, int count) const;

    // Power recombination in quotients (MFactorRecombine.cpp)
    int recombinePowersInAQuotient(int mode, int toNumerator, MSimplificationOptions* options);
    int checkMultOfDiv();

    // Sums of quotients (MFactorQuotientSums.cpp)
    int checkSumOfDiv(int context, MSimplificationOptions* options);
    int checkSumOfDivFast(MSimplificationOptions* options);
    int checkSumOfDivMultiple(int context, MSimplificationOptions* options);
    int changeDivToSum(MSimplificationOptions* options);
    int changeDivByTermToSum(MSimplificationOptions* options);
    int changeDivToSumSpecial(int mode);

    // Term ordering (MFactorOrder.cpp); codes 500 ascending, 501 descending.
    int orderTerms(char letter, int code);
    int orderTermsEx(int code);
    int orderByMaxLeadOrEndingTerm(int code);
    int hasAnyVars(int imaginaryCounts) const;
    int hasChildWithType(int type) const;

    // Factoring rewrites for question builders (MFactorRewrite.cpp)
    int factorDenominator();
    // Takes out the common monomial factor and returns it; 1 when none.
    MExpression removeCommmonFactor();
    int getSumOfTerms(MExpression const& divisor, MExpression& out) const;

    // -----------------------------------------------------------------------
    // Layout and drawing (MExpressionDraw*.cpp)
    // [typeset: members]
    // The layout routine of every node: measures (measureOnly 1) or draws at
    // the baseline origin, moving it past the drawing, and returns the size.
    // withParens: in stretched parentheses; omitMinus: the caller drew the
    // minus sign as an operator; dropUnitOne: a number term 1 is written as
    // nothing and -1 as its sign; noNegativeParens: the negative-number style
    // 301 does not apply (numbers over and under a fraction bar).
    MTextSize PDOutput(DvPainter* painter, CPoint& origin, QFont* font, int withParens,
                       int omitMinus, int dropUnitOne, int measureOnly, int noNegativeParens);
    MTextSize PDOutputAddition(DvPainter* painter, CPoint& origin, QFont* font, int measureOnly);
    MTextSize PDOutputMultiply(DvPainter* painter, CPoint& origin, QFont* font, int unused,
                               int omitMinus, int measureOnly);
    MTextSize PDOutputDivision(DvPainter* painter, CPoint& origin, QFont* font, int unused,
                               int omitMinus, int measureOnly);
    MTextSize PDOutputExponent(DvPainter* painter, CPoint& origin, QFont* font, int unused,
                               int measureOnly);
    MTextSize PDOutputRoot(DvPainter* painter, CPoint& origin, QFont* font, int unused,
                           int measureOnly);
    MTextSize PDOutputLog(DvPainter* painter, CPoint& origin, QFont* font, int unused,
                          int measureOnly);
    MTextSize PDOutputAbs(DvPainter* painter, CPoint& origin, QFont* font, int measureOnly);
    MTextSize PDOutputMatrix(DvPainter* painter, CPoint& origin, QFont* font, int measureOnly);
    MTextSize PDOutputSummation(DvPainter* painter, CPoint& origin, QFont* font, int measureOnly);
    MTextSize PDOutputEvaluation(DvPainter* painter, CPoint& origin, QFont* font, int measureOnly);
    MTextSize PDOutputIntegral(DvPainter* painter, CPoint& origin, QFont* font, int measureOnly);
    MTextSize PDOutputVectorVar(DvPainter* painter, CPoint& origin, QFont* font, int measureOnly);
    MTextSize PDOutputVector(DvPainter* painter, CPoint& origin, QFont* font, int measureOnly);
    MTextSize PDOutputLimit(DvPainter* painter, CPoint& origin, QFont* font, int measureOnly);
    MTextSize PDOutputCompositionOfFunctions(DvPainter* painter, CPoint& origin, QFont* font,
                                             int measureOnly);
    MTextSize PDOutputDerivativeLagrange(DvPainter* painter, CPoint& origin, QFont* font,
                                         int measureOnly);
    MTextSize PDOutputDerivativeLeibniz(DvPainter* painter, CPoint& origin, QFont* font,
                                        int measureOnly);
    MTextSize PDOutputGreatestInteger(DvPainter* painter, CPoint& origin, QFont* font,
                                      int measureOnly);
    MTextSize PDOutputFactorial(DvPainter* painter, CPoint& origin, QFont* font, int measureOnly);
    MTextSize PDOutputPermutation(DvPainter* painter, CPoint& origin, QFont* font,
                                  int measureOnly);
    MTextSize PDOutputCombination(DvPainter* painter, CPoint& origin, QFont* font,
                                  int measureOnly);
    // exponent (may be null) is raised on the name: sin^2 x, sin^-1 x.
    MTextSize PDOutputTrigFunction(DvPainter* painter, CPoint& origin, QFont* font,
                                   MExpression* exponent, int measureOnly, int typeOverride);
    // Lays this node out as the exponent of a base already laid out at size
    // baseSize, which grows by the exponent.
    void PDOutputAsExponentOf(DvPainter* painter, CPoint& at, QFont* baseFont,
                              MTextSize& baseSize, int parens, int measureOnly);
    MTextSize helpOutputPermComb(QString const& letter, DvPainter* painter, CPoint& at,
                                 QFont* font, int measureOnly);

    // The tree of nodes as a figure: labelled ovals joined by lines, each
    // node coloured by its status, leaves typeset. The caller owns it.
    MShape* getTreeDiagram() const;
    // The diagram under the typeset expression and a dotted rule.
    MShape* getTreeDiagramWithOutputForm() const;
    MMathList getTreeDiagramWithOutputFormAsList() const;
    // The diagram, with or without the typeset expression, in a modal
    // preview window at a zoom in percent.
    void displayWithTree(int zoom) const;
    void displayTreeOnly(int zoom) const;
    // A developer's table of the expression simplified in every mode, shown
    // in a modal preview window at the zoom in percent; with checkWidth, a
    // result wider than three inches is shown as "<Too Wide>".
    void simplificationSampler(int zoom, int checkWidth) const;

    // Shape predicates of the layout rules (0 or 1).
    int isSimpleFraction() const;
    int isAnyFraction() const;
    int useDivisionLine() const;
    int isLoneVariable(int allowI, int eIsVariable) const;
    int requiresParenWhenBaseOfExponent() const;
    int isPowerOfTrigFunctionAndDoesntRequireParen() const;
    int willSuppressNegativeInProduct(int isFirst, int omitMinus) const;
    int isRealNumber() const;
    int isAFunction() const;
    int hasVar(MExpression const& e) const;
    // Collects function nodes (not owned); functions inside a function's
    // arguments are not collected.
    void getAllFunctions(MChildList& list);
    // Products: whether this factor is parenthesized, and whether a sign
    // goes between the adjacent factors a and b (scratch receives a root
    // found by the search of one rule).
    int requiresParenInProduct(int isFirst, int omitMinus, int style);
    int useMultDotBetween(MExpression* a, MExpression* b, int index, int unitHidden,
                          MExpression& scratch) const;

    // Inner expressions, number widths and degree marks (MExpressionInner.cpp).
    QList<MExpression*> collectExpressionsFromLeafNode() const;
    int digitsInLongestNumber() const override;
    int maxNumDecimalPlaces() const override;
    int addDegreesToAllNumericTerms();
    MExpression withDegreesOnAllNumericTerms() const;
    int stripDegreesSymbolFromEverywhere();

    // -----------------------------------------------------------------------
    // MathJax text (MExpressionMathJax*.cpp)
    // [mathjax: members]
    // Whether the tree can be written in the markup at all; callers ask first.
    bool canGetForMathJax(MMathJax::Type type) override;
    CString getForMathJaxInsideMathOnly(MMathJax::Type type) override;
    // The writer. withParens: wrap in parentheses; omitMinus: the caller
    // writes the minus as an operator; dropUnitOne: a leading 1 is nothing
    // and -1 a bare "-"; noNegativeParens: style 301 does not apply here;
    // functionFraction: an AsciiMath fraction bar as frac(a)(b).
    CString printToMathJax(MMathJax::Type type, int withParens, int omitMinus, int dropUnitOne,
                           int noNegativeParens, int functionFraction) const;
    CString printToMathJaxAddition(MMathJax::Type type) const;
    CString printToMathJaxMultiply(MMathJax::Type type, int omitMinus) const;
    CString printToMathJaxDivision(MMathJax::Type type, int omitMinus, int functionFraction) const;
    CString printToMathJaxExponent(MMathJax::Type type) const;
    // Whether plain "(" and ")" suffice around the TeX form.
    bool canBeSurroundedBySimpleTexParen() const;
    // Whether the TeX form holds a sum, limit or integral sign that TeX sets
    // smaller inside fractions and exponents.
    bool hasShrinkingTeXCommand() const;
    // Function notations (MExpressionMathJaxFunctions.cpp).
    CString printToMathJaxAbs(MMathJax::Type type) const;
    CString printToMathJaxRoot(MMathJax::Type type) const;
    CString printToMathJaxLog(MMathJax::Type type) const;
    CString printToMathJaxLimit(MMathJax::Type type) const;
    CString printToMathJaxCompositionOfFunctions(MMathJax::Type type) const;
    CString printToMathJaxDerivativeLagrange(MMathJax::Type type) const;
    CString printToMathJaxDerivativeLeibniz(MMathJax::Type type) const;
    CString printToMathJaxGreatestInteger(MMathJax::Type type) const;
    CString printToMathJaxFactorial(MMathJax::Type type) const;
    CString printToMathJaxPermutation(MMathJax::Type type) const;
    CString printToMathJaxCombination(MMathJax::Type type) const;
    CString helpPrintToMathJaxPermComb(MMathJax::Type type, char letter) const;
    // power may be null; functionType 0 means the node's own type.
    CString printToMathJaxTrigFunction(MMathJax::Type type, MExpression const* power,
                                       int functionType) const;

    // -----------------------------------------------------------------------
    // Rewrites, random variations, integer polynomials (MRewrite*.cpp)
    // [rewrite: members]
    // Each works in place (or returns a new expression where it says so) and
    // marks what it changes as needing simplification unless said otherwise.
    // Fractions, mixed numbers, decimals (MRewrite.cpp)
    // 3x/4 becomes (3/4)x; with splitProducts also 3(x + 1)y/4 becomes
    // (3/4)(x + 1)y; bottom-up; returns 1.
    int makeFractionsIntoCoefficients(int splitProducts);
    // A quotient becomes a product by the inverse of its denominator; 1 for
    // a quotient, else 0.
    int makeDivisionIntoMultiplicationByInverse();
    // For a quotient a/b of real integers with |a| > |b| (b not 0): the mixed
    // number a/b; 1. Otherwise 0.
    int changeToMixedNumber(MExpression& out);
    int changeToMixedNumber();
    // A real decimal number becomes an integer or a quotient of integers;
    // 1 for those and for integers and integer quotients, else 0.
    int decimalToFraction();
    // The value rounded half away from zero to a multiple; 0 without a value.
    int roundToNearest(double multiple);
    int getPrimePowerFactorization(MExpression& out, int flag);

    // Quotients and terms (MRewrite.cpp)
    // A quotient becomes its numerator; 1 for a quotient, else 0.
    int removeDenominator();
    int removeQuotientFromSumOrProduct(MExpression& out);
    MExpression reciprocal() const;
    // f(x - h) + k for the expression's only variable x.
    MExpression shiftFunction(long h, long k) const;
    int separateTerm(MExpression& coefficient, MExpression& variablePart);
    // A power's base and exponent; any other node gives itself and 1. 1 for
    // a power, else 0.
    int separatePower(MExpression& base, MExpression& exponent) const;
    // A two-term sum written imaginary part first puts the real part first.
    int formatComplexNumber();

    // Functions, roots, order (MRewrite.cpp)
    void removeAllAbs();
    void changeAllRootsToPowers();
    // tan, cot, sec and csc in terms of sin and cos; 1 when anything changed.
    int rewriteTrigFuncsUsingOnlySinCos();
    // Stable: factors of the type move to the front of every product.
    void moveToFrontInProducts(int type);
    // Stable: terms holding the letter move to the back of every sum.
    void moveToBackInSumsByVar(char var);

    // Random variations (MRewriteRandom.cpp)
    // Shuffles the terms of a sum; 1 for a sum, else 0.
    int scrambleSumTerms();
    // Moves some terms of this sum, negated, to the other side of an
    // equation, and leaves the rest in random order; 1 for a sum, else 0.
    int scrambleSumForEquation(MExpression& otherSide);
    void randomlyChangeSigns(int percent);
    void randomlyAlterValues(int range, int percent, int keepNonNegative, int keepLogBases);
    void randomlyAlterValuesByPercent(int percentOfValue, int minimumRange, int percent,
                                      int keepNonNegative);
    void changeAllFractionsToMixedNumbers(int percent);

    // Vectors and unit vectors (MRewriteVectors.cpp)
    // The unit vectors i and j become the vectors <1, 0> and <0, 1>; 1 when
    // anything changed.
    int changeVectorsTo2DComponentForm();
    // i, j and k become <1, 0, 0>, <0, 1, 0> and <0, 0, 1>.
    int changeVectorsTo3DComponentForm();
    // On a copy: component form, then tidied; 1 and out set when the result
    // is one vector of that dimension, else 0.
    int simplifyTo2DVector(MExpVector2D& out) const;
    int simplifyTo3DVector(MExpVector3D& out) const;
    // Bottom-up: every 2D or 3D vector becomes a i + b j (+ c k); 1 when
    // anything changed. With tidyAfter this node is flattened afterwards.
    int changeVectorsToLinearCombinationForm(int tidyAfter);
    // Collects the unit-vector terms into one linear combination (3D when
    // k occurs); 1 on success, else 0 and nothing changes.
    int collectBasisVectors();

    // -----------------------------------------------------------------------
    // Equation solvers (MSolve*.cpp)
    // [solve: members]
    // Each solver writes its solutions into the set through addSolution and
    // answers 1 solved, 0 not solved (a factor of the wrong shape).
    // Zeros of the expression, excluded values removed.
    int getZeros(MSolutionSet& set, MRealInterval* interval) const;
    // The values at which the expression is undefined.
    MSolutionSet getExcludedValues(MRealInterval* interval);
    // Linear factor: 2 when solved and the variable's coefficient is negative.
    int solveDegree1(MSolutionSet& set);
    int solveDegree2(MSolutionSet& set);
    // Two-term factor a x^n + c.
    int solveDegreeN(MSolutionSet& set);
    // The coefficient of the given degree.
    MExpression getSumOfTerms(int degree, int piIsConstant, int eIsConstant) const;
    void removeAllVariables(int keepE, int keepPi);
    int countFactors();
    // The array holds countFactors() elements.
    void getFactors(MExpression* array);
    // Powers with positive integer exponents become products of copies.
    void applyAllSimpleExponents(MSimplificationOptions* options);
    // No variable (e and pi not counted) and not imaginary.
    bool isNumeric();
    // A real integer term leaf.
    bool isInteger();
    bool isInteger(long& value);
    bool usingDegrees() const;

    // Absolute-value and radical equations, isolation (MSolveRadical.cpp).
    int solveAbs(MSolutionSet& set);
    int solveRadical(MSolutionSet& set);
    // Solves (this) = value for target, which occurs only as a factor of
    // terms; value receives the result. 1 on success.
    int isolate(MExpression const& target, MExpression& value);

    // Exponential and logarithmic equations (MSolveExpLog.cpp).
    int solveExponential(MSolutionSet& set);
    // Simplifies and merges the logarithms of the expression itself first.
    int solveLog(MSolutionSet& set);
    // c log_b(A) becomes log_b(A^c); log_b(A) + log_b(B) becomes log_b(AB).
    int combineLogs();

    // Trigonometric equations (MSolveTrig.cpp): periodic families; degrees
    // non-zero gives the angles in degrees.
    int solveTrig(MSolutionSet& set, int degrees);
    // The first node of the type, or power of such a node, in pre-order.
    int findFunctionOrPowerOf(int type, MExpression& found) const;

    // -----------------------------------------------------------------------
    // Limits, integration and closed forms of sums (MCalculusLimit.cpp,
    // MCalculusIntegrate.cpp, MCalculusSums.cpp)
    // [calculus-B: members]
    // The variable of integration or evaluation a tree stands in: its first
    // variable as a term, e and pi not counted (they are numbers), x when it
    // has none.
    MExpression firstVariableNotEOrPi() const;
    // Resolves the absolute values of a limit node from the side of approach:
    // 1 when one was replaced, 0 when none was, -1 when an absolute value
    // takes different signs on the two sides of a two-sided limit (nothing
    // is replaced then and the limit must stay as written).
    int removeAbsoluteValueInLimit();
    int removeAbsoluteValueInLimitHelper(char var, double point);
    // Replaces a limit node by its function at the value approached when
    // that is defined; context 800 factors, 801 simplifies the result.
    // 1 when replaced, 0 when the node stays a limit.
    int evaluateLimit(int context, MSimplificationOptions* options, int unused);
    // Result: the tree with var replaced by value; answers whether it is
    // defined there.
    int isDefinedAtValue(MExpression const& var, MExpression const& value,
                         MExpression& result) const;
    // Antiderivative in the letter, without the constant. 1 when the
    // integrand is a sum of c x^r terms (other letters are constants); 0 and
    // the result 0 otherwise. The tree is unchanged.
    int integrate(char var, MExpression& result);
    int integrateWork(char* name, MExpression& result);
    // The first exponent in the tree: a power's exponent, or a term's whole
    // degree (every letter but e counted).
    int findExponent(MExpression& r);
    // Sum over k = 1..n of this summand (monomials in k of degree 0 to 3,
    // possibly over powers of n) as standard sums and in closed form.
    int summation1NHelper(MExpression& sums, MExpression& closed);
    // Differentiation and derivative nodes (MCalculusDiff*.cpp)
    // [calculus-A: members]
    // Replaces the tree by its derivative. letter 0 means the tree's only
    // variable (e and pi not counted). mode 0 is the true derivative; 101-199,
    // 201-299 and 301-399 give typical wrong quotient, product and other rules,
    // 601-699 hand the mode down to sub-derivatives. Results are unsimplified
    // (status 850). 1 when a rule ran; 0 when nothing could be done, the tree
    // then unchanged, or invalid when the node has no rule.
    int differentiate(char letter, int mode, int unused);
    int realDifferentiate(char letter, int mode);
    // Per-type rules: each acts in place on a node of its own type only.
    void diffAddition(char letter, int mode);
    void diffMultiplication(char letter, int mode);
    void diffDivision(char letter, int mode);
    void diffExponent(char letter, int mode);
    void diffRoot(char letter, int mode);
    void diffLog(char letter, int mode);
    void diffLeibniz(char letter);
    void diffTrigFunction(char letter, int mode);
    void diffTerm(char letter, int mode);
    // N/D with the letter only in D: moves a power of the letter from D into
    // N as a negative power. 1 when it rewrote the node.
    int helpDiffDivisionByMovingVarToNumerator(char letter);
    // d/dv of (d^n/dv^n f) becomes one Leibniz node of order 1 + n; 1 when merged.
    int simplifyLeibnizOfLeibniz();
    // Factor the function child of a derivative node.
    void factorDerivativeLagrange(MSimplificationOptions* options);
    void factorDerivativeLeibniz(MSimplificationOptions* options);

    // [analysis: members]
    // Numeric facts about a function of its only variable (MAnalysis.cpp).
    // Zeros found by sampling from..to in steps of step where |f| <= nearZero
    // and refining with Newton's method; roundTo > 0 rounds them. 1 when the
    // derivative exists (the set then holds what was found), 0 when it does
    // not or the scan cannot end (step <= 0, bounds not finite); the set is
    // then untouched.
    int getApproximateZeros(MSolutionSet& zeros, double from, double to, double roundTo,
                            double step, double nearZero);
    // Newton's method from x, with the derivative in the letter. 1 when
    // converged (a step of at most tolerance); x then holds the root.
    int useNewtonRaphsonMethod(double& x, char letter, double tolerance) const;
    // The same with a given derivative. steps 0: converge to tolerance;
    // steps > 0: 1 after exactly that many steps; steps < 0: never 1.
    int useNewtonRaphsonMethod(MExpression& derivative, double& x, double tolerance, int steps);
    // Relative extrema as ordered pairs, classified by the second derivative;
    // flat holds the critical points where it is about 0. Same scan as
    // getApproximateZeros, on the derivative.
    int getApproximateExtremeValues(class MMathSet& minima, class MMathSet& maxima,
                                    class MMathSet& flat, double from, double to, double roundTo,
                                    double step, double nearZero);
    int getApproximateExtremeValues(class MMathSet& minima, class MMathSet& maxima, double from,
                                    double to, double roundTo, double step, double nearZero);
    // Of a rational function: 1 found (value holds y), -1 none, 0 not decided.
    int getHorizontalAsymptote(MExpression& value) const;
    // Splits the undefined values into vertical asymptotes and holes. 1 done,
    // 0 when a solve gives no list of values.
    int getDiscontinuities(MSolutionSet& holes, MSolutionSet& verticalAsymptotes,
                           MRealInterval* interval) const;

    // -----------------------------------------------------------------------
    // [queries: members]
    // A quotient gives copies of its two children; anything else a copy of
    // itself over the integer 1.
    void separateQuotient(MExpression& numerator, MExpression& denominator) const;

    // -----------------------------------------------------------------------
    // Editable text (MExpressionEditText.cpp)
    // [edit: members]
    // The text a user edits, which the parser reads back to an equal tree;
    // bracket wraps it as "[ text ]", depth is 0 for the outermost call, which
    // also turns fraction coefficients into quotient nodes in place.
    CString getManualEditFormat(int bracket, int depth);
    // 1 for a sum, a product or a trigonometric function.
    int requiresParensWhenParameterToTrigFunction() const;
    // Figure labels at (0, 0), centred, unnamed. The first shows the plain
    // text in Arial; the others show the expression itself, followed by "°"
    // (degrees non-zero) or by the unit.
    class MLabel convertToLabel(int degrees, int pointSize) const;
    class MLabel convertToLabel2(int degrees, int pointSize) const;
    class MLabel convertToLabelMeasurement(CString const& unit, int pointSize) const;

    // -----------------------------------------------------------------------
    // Fields, in record order.
    int m_nType = TypeTerm;
    MTerm m_Term;
    MMatrix* m_pMatrix = nullptr;
    MSummation* m_pSummation = nullptr;
    MEvaluation* m_pEvaluation = nullptr;
    MIntegral* m_pIntegral = nullptr;
    MVectorVar* m_pVectorVar = nullptr;
    MExpVector2D* m_pVector2D = nullptr;
    MExpVector3D* m_pVector3D = nullptr;
    MChildList m_Children;
    int m_nDivisionStyle = DivisionFraction;
    int m_nMultiplicationStyle = MultiplicationDot;
    int m_nNegativeStyle = NegativePlain;
    int m_nImaginaryStyle = ImaginaryPlain;
    int m_nAngleUnit = AngleDegrees;
    int m_nStatus = StatusSimplified;
    int m_bSizeCached = 0;
    MTextSize m_CachedSize;

private:
    // A new node with this node's own fields and leaf object, no children.
    static MExpression* shallowCopy(MExpression const& source);
    static void appendDeepCopiesOfChildren(MExpression const& source, MExpression& target);
    void copyLeafFrom(MExpression const& source);
    void takeLeafFrom(MExpression& source);
};

// Archive form.
CArchive& operator<<(CArchive& ar, MExpression& e);
CArchive& operator>>(CArchive& ar, MExpression& e);

// Plain text to a Qt debug stream.
QDebug operator<<(QDebug debug, MExpression const& e);

// Function-node builders (MExpressionOperators.cpp): new nodes over deep
// copies, status 850, default options; nothing is simplified.
MExpression createUnaryFunctionTree(int type, MExpression const& arg);
MExpression createBinaryFunctionTree(int type, MExpression const& a, MExpression const& b);
MExpression sin(MExpression const& x);
MExpression cos(MExpression const& x);
MExpression tan(MExpression const& x);
MExpression sec(MExpression const& x);
MExpression csc(MExpression const& x);
MExpression cot(MExpression const& x);
MExpression asin(MExpression const& x);
MExpression acos(MExpression const& x);
MExpression atan(MExpression const& x);
MExpression asec(MExpression const& x);
MExpression acsc(MExpression const& x);
MExpression acot(MExpression const& x);
MExpression floor(MExpression const& x);
MExpression norm(MExpression const& x);
MExpression abs(MExpression const& x);
MExpression root(MExpression const& index, MExpression const& radicand);
MExpression compose(MExpression const& f, MExpression const& g);
MExpression compose(MExpression const& f, MExpression const& g, MExpression const& h);
MExpression limit(MExpression const& var, MExpression const& value, MExpression const& f,
                  int side);
MExpression vector(MExpression const& x, MExpression const& y);
MExpression vector(MExpression const& x, MExpression const& y, MExpression const& z);
MExpression vector(CString const& name);
// A ratio code (0-5) or a trigonometric type code; other values give the term 0.
MExpression trigFunction(int code, MExpression const& x);
MExpression inverseTrigFunction(int code, MExpression const& x);
// The ratio code of a node type, -1 outside the trigonometric types.
int getTrigRatioCode(int type);

// Text forms read by the parser (MExpressionParser.cpp).
MExpression limit(char const* text);
MExpression compose(char const* text);

// Comparisons (MExpressionEquality.cpp).
int areLike(MExpression const& a, MExpression const& b);
int areFunctionallyEquivalent(MExpression a, MExpression b);
int minByLikeParts(MExpression e1, MExpression e2, MExpression& out);
int hasVariableCommonExponent(MChildList& list1, MChildList& list2);

// Simplification (MSimplify*.cpp).
// [simplify-A: free functions]
MExpression greatestInt(MExpression const& x);
// Children equal one to one in any order / in the same order.
int checkChildrenMatch(MExpression const& a, MExpression const& b);
int checkChildrenMatchWithSameOrder(MExpression const& a, MExpression const& b);
// Both limits approach from the same side.
int limitsAreOfSameType(MExpression const& a, MExpression const& b);

constexpr int MExpression::typeArity(int type)
{
    constexpr int Counted = kCountedChildren;
    switch (type) {
#define MEXPRESSION_TYPE(name, code, arity, text) \
    case code: return arity;
#include "math/expression/MExpressionTypes.inc"
#undef MEXPRESSION_TYPE
    default: return -2;
    }
}

template <class F>
bool MExpression::forLeafSlot(int type, F&& f)
{
    // Codes outside the list match no case.
    switch (static_cast<MExpressionType>(type)) {
    case MExpressionType::Matrix: f(&MExpression::m_pMatrix); return true;
    case MExpressionType::Summation: f(&MExpression::m_pSummation); return true;
    case MExpressionType::Evaluation: f(&MExpression::m_pEvaluation); return true;
    case MExpressionType::Integral: f(&MExpression::m_pIntegral); return true;
    case MExpressionType::VectorVar: f(&MExpression::m_pVectorVar); return true;
    case MExpressionType::Vector2D: f(&MExpression::m_pVector2D); return true;
    case MExpressionType::Vector3D: f(&MExpression::m_pVector3D); return true;
    case MExpressionType::Sum:
    case MExpressionType::Product:
    case MExpressionType::Quotient:
    case MExpressionType::Power:
    case MExpressionType::Term:
    case MExpressionType::Abs:
    case MExpressionType::Root:
    case MExpressionType::Log:
    case MExpressionType::Sin:
    case MExpressionType::Cos:
    case MExpressionType::Tan:
    case MExpressionType::Sec:
    case MExpressionType::Csc:
    case MExpressionType::Cot:
    case MExpressionType::ArcSin:
    case MExpressionType::ArcCos:
    case MExpressionType::ArcTan:
    case MExpressionType::Limit:
    case MExpressionType::Composition:
    case MExpressionType::Lagrange:
    case MExpressionType::Leibniz:
    case MExpressionType::ArcSec:
    case MExpressionType::ArcCsc:
    case MExpressionType::ArcCot:
    case MExpressionType::GreatestInt:
    case MExpressionType::Factorial:
    case MExpressionType::Permutations:
    case MExpressionType::Combinations:
    case MExpressionType::Norm:
    case MExpressionType::Invalid: return false;
    }
    return false;
}

// Builders that leave out operands 0 and 1 where they change nothing;
// nothing is simplified.
MExpression minimalAdd(MExpression const& a, MExpression const& b);
MExpression minimalAdd(MExpression const& a, MExpression const& b, MExpression const& c);
MExpression minimalSubtract(MExpression const& a, MExpression const& b);
MExpression minimalMultiply(MExpression const& a, MExpression const& b);
MExpression minimalDivide(MExpression const& a, MExpression const& b);
MExpression minimalExponent(MExpression const& a, MExpression const& b);
// The logarithm node with the given base; ln has base e.
MExpression log(MExpression const& base, MExpression const& argument);
MExpression ln(MExpression const& x);

// [simplify-B: free functions]

// [simplify-C: free functions]
// Argument lists of typed function calls (MSimplifyCounting.cpp): new arrays
// owned by the caller, or null with the error text set.
MExpression* parseFunctionArgumentsExp(CString const& text, int& count, CString& error,
                                       int angleUnit);
double* expArrayToDouble(MExpression* args, int count, CString& error);
double* parseFunctionArgumentsExpToDouble(CString const& text, int& count, CString& error,
                                          int angleUnit);
// Counting-node builders over copies, status 850.
MExpression factorial(MExpression const& n);
MExpression permutation(MExpression const& n, MExpression const& r);
MExpression combination(MExpression const& n, MExpression const& r);

// Factoring (MFactor*.cpp).
// [factor: free functions]
class CPtrList;
// Integer-polynomial factors: an even number of them with a negative leading
// coefficient (constant term, when ascending) all change sign.
void beautifyFactorList(CPtrList* list, int ascending);
MExpression GCF(MExpression const& a, MExpression const& b);
void cancelGCF(MExpression& n, MExpression& d);
MExpression LCM(MExpression const& a, MExpression const& b);
int polynomialDivide(MExpression const& dividend, MExpression const& divisor,
                     MExpression& quotient, MExpression& remainder);
// Coefficient searches: p r = a, q s = c, p s + q r = b.
int getTrinomialCoef(MNumber a, MNumber b, MNumber c, MNumber& p, MNumber& q, MNumber& r,
                     MNumber& s);
int getTrinomialCoefFast(MNumber a, MNumber b, MNumber c, MNumber& p, MNumber& q, MNumber& r,
                         MNumber& s);
// p r = a, p s + q r = b, p t + q s = c, q t = d.
int getCubicCoef(MNumber a, MNumber b, MNumber c, MNumber d, MNumber& p, MNumber& q,
                 MNumber& r, MNumber& s, MNumber& t);
int getCubicCoefFast(MNumber a, MNumber b, MNumber c, MNumber d, MNumber& p, MNumber& q,
                     MNumber& r, MNumber& s, MNumber& t);

// Layout, drawing and MathJax text.
// [typeset: free functions]
// 1 when some function of a has no equal among those of b, or the reverse.
int haveInequalFunctions(MExpression* a, MExpression* b);
// Whether the two differ at most in their top-level numeric coefficients
// (3 sin x and 5 sin x; 2x/y and x/(3y)).
bool areProbablyLikeExpressions(MExpression a, MExpression b);

// [mathjax: free functions]

// Rewrites and random variations (MRewrite*.cpp).
// [rewrite: free functions]
// The vector-variable node of a letter without subscript (i, j, k: unit
// vectors).
MExpression vector(char letter);
// Exchanges the magnitudes of two values while each keeps its sign; 0 and no
// change when either has no value.
int swapAbsoluteValuesKeepSigns(MExpression& a, MExpression& b, int mode);

// Equation solvers (MSolve*.cpp).
// [solve: free functions]
// root(2, radicand).
MExpression sqrt(MExpression const& radicand);

// Calculus: integral nodes (MCalculusLimit.cpp).
// [calculus-B: free functions]
MExpression integral(MExpression const& integrand);
MExpression integral(MExpression const& integrand, MExpression const& variable);
// Definite integrals; without a variable it is found in the integrand.
MExpression integral(MExpression const& integrand, MExpression const& lower,
                     MExpression const& upper);
MExpression integral(MExpression const& integrand, MExpression const& variable,
                     MExpression const& lower, MExpression const& upper);
// Evaluation nodes (type 31): f at a value, f(a) (style 1 unless given), or
// f between two limits with an evaluation bar (style 2).
MExpression eval(MExpression const& f, MExpression const& value);
MExpression eval(MExpression const& f, MExpression const& value, int style);
MExpression eval(MExpression const& f, MExpression const& lower, MExpression const& upper);

// Differentiation and derivative nodes (MCalculusDiff*.cpp).
// [calculus-A: free functions]
// Lagrange (type 32) nodes: children order, function and, unless the
// variable is the constant 0, the variable.
MExpression derivativeLagrange(MExpression const& f, MExpression const& var,
                               MExpression const& order);
MExpression derivativeLagrange(MExpression const& f, MExpression const& var, long order);
MExpression derivativeLagrange(MExpression const& f, long order);
// Leibniz (type 33) nodes: children order, function, variable.
MExpression derivativeLeibniz(MExpression const& f, MExpression const& var, long order);
MExpression derivativeLeibniz(MExpression const& f, MExpression const& var,
                              MExpression const& order);
// kind 0 or 32 Lagrange, 1 or 33 Leibniz (variable always kept); other
// kinds give the term 0.
MExpression derivative(int kind, MExpression const& f, MExpression const& var, long order);
MExpression derivative(int kind, MExpression const& f, MExpression const& var,
                       MExpression const& order);

// Read-only constants, built before main.
extern MExpression const g_ExpNum_0;
extern MExpression const g_ExpNum_1;
extern MExpression const g_ExpNum_2;
extern MExpression const g_ExpNum_3;
extern MExpression const g_ExpNum_4;
extern MExpression const g_ExpNum_10;
extern MExpression const g_ExpNum_Neg_1;
extern MExpression const g_ExpVar_i;
extern MExpression const g_ExpVar_e;
