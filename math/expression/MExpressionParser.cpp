// Expression text: the sanity test, the rewriting pass that makes signs and
// implicit products explicit, and the recursive split at the operator of
// lowest precedence. Failures give nodes of type -99, never exceptions.
//
// Nesting limit: text that nests deeper than MExpression::kMaxNestingDepth
// levels parses as one invalid expression. Each parenthesis or square
// bracket opens a level and each operator of a chain of quotients or powers
// adds one (checked in one pass before parsing); while parsing, every text
// constructor on the thread's stack counts one level. So deep input ends
// cleanly instead of exhausting the stack. Sums and products split at all
// their operators at once and the rewriting passes are linear, so long flat
// input costs linear time.
#include "math/expression/MExpression.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "foundation/CString.h"
#include "foundation/MLogFile.h"
#include "helpers/problems/MathTextScan.h"
#include "math/objects/MEquation.h"
#include "math/objects/MEvaluation.h"
#include "math/objects/MExpVector.h"
#include "math/objects/MIntegral.h"
#include "output/typesetting/MMathList.h"
#include "math/objects/MMatrix.h"
#include "math/objects/MSummation.h"
#include "math/objects/MVectorVar.h"

namespace {

// Depth of text constructors on this thread, and whether one of them went
// past the limit; the outermost constructor turns its result invalid then.
thread_local int t_parseDepth = 0;
thread_local bool t_parseTooDeep = false;
// The deepest level a text constructor reached, for products that nest
// what they parsed one level further down.
thread_local int t_deepestLevel = 0;

class ParseDepthGuard
{
public:
    ParseDepthGuard() { t_deepestLevel = std::max(t_deepestLevel, ++t_parseDepth); }
    ~ParseDepthGuard()
    {
        if (--t_parseDepth == 0) {
            t_parseTooDeep = false;
            t_deepestLevel = 0;
        }
    }
    ParseDepthGuard(ParseDepthGuard const&) = delete;
    ParseDepthGuard& operator=(ParseDepthGuard const&) = delete;
    bool outermost() const { return t_parseDepth == 1; }
    bool tooDeep() const { return t_parseDepth > MExpression::kMaxNestingDepth; }
};

char const* const kFunctionNames[] = {
    "abs",    "root",   "log",     "det",      "sin",     "cos",       "tan",    "sec",
    "csc",    "cot",    "asin",    "acos",     "atan",    "asec",      "acsc",   "acot",
    "arcsin", "arccos", "arctan",  "arcsec",   "arccsc",  "arccot",    "lim",    "compose",
    "ln",     "sqrt",   "lagrange", "leibniz", "eval",    "integral",  "int",    "floor",
    "factorial", "perm", "comb",   "vector",   "norm",    "magnitude",
};

// How a call of a listed name is built.
enum class CallKind
{
    Plain,
    Sqrt,
    Ln,
    Limit,
    Eval,
    Integral,
    Det,
    Vector,
};

struct FunctionRow
{
    char const* name;
    int type;
    int minArgs;
    int maxArgs;
    CallKind kind;
};

// A Leibniz derivative always has its three children: its archive record
// holds no count, so a two-argument node could not be read back.
FunctionRow const kFunctionTable[] = {
    {"abs", MExpression::TypeAbs, 1, 1, CallKind::Plain},
    {"root", MExpression::TypeRoot, 2, 2, CallKind::Plain},
    {"sqrt", MExpression::TypeRoot, 1, 1, CallKind::Sqrt},
    {"log", MExpression::TypeLog, 2, 2, CallKind::Plain},
    {"ln", MExpression::TypeLog, 1, 1, CallKind::Ln},
    {"sin", MExpression::TypeSin, 1, 1, CallKind::Plain},
    {"cos", MExpression::TypeCos, 1, 1, CallKind::Plain},
    {"tan", MExpression::TypeTan, 1, 1, CallKind::Plain},
    {"sec", MExpression::TypeSec, 1, 1, CallKind::Plain},
    {"csc", MExpression::TypeCsc, 1, 1, CallKind::Plain},
    {"cot", MExpression::TypeCot, 1, 1, CallKind::Plain},
    {"asin", MExpression::TypeArcSin, 1, 1, CallKind::Plain},
    {"arcsin", MExpression::TypeArcSin, 1, 1, CallKind::Plain},
    {"acos", MExpression::TypeArcCos, 1, 1, CallKind::Plain},
    {"arccos", MExpression::TypeArcCos, 1, 1, CallKind::Plain},
    {"atan", MExpression::TypeArcTan, 1, 1, CallKind::Plain},
    {"arctan", MExpression::TypeArcTan, 1, 1, CallKind::Plain},
    {"asec", MExpression::TypeArcSec, 1, 1, CallKind::Plain},
    {"arcsec", MExpression::TypeArcSec, 1, 1, CallKind::Plain},
    {"acsc", MExpression::TypeArcCsc, 1, 1, CallKind::Plain},
    {"arccsc", MExpression::TypeArcCsc, 1, 1, CallKind::Plain},
    {"acot", MExpression::TypeArcCot, 1, 1, CallKind::Plain},
    {"arccot", MExpression::TypeArcCot, 1, 1, CallKind::Plain},
    {"lim", MExpression::TypeLimit, 3, 4, CallKind::Limit},
    {"compose", MExpression::TypeComposition, 2, 1000, CallKind::Plain},
    {"eval", MExpression::TypeEvaluation, 2, 3, CallKind::Eval},
    {"lagrange", MExpression::TypeLagrange, 2, 3, CallKind::Plain},
    {"leibniz", MExpression::TypeLeibniz, 3, 3, CallKind::Plain},
    {"integral", MExpression::TypeIntegral, 1, 4, CallKind::Integral},
    {"int", MExpression::TypeGreatestInt, 1, 1, CallKind::Plain},
    {"floor", MExpression::TypeGreatestInt, 1, 1, CallKind::Plain},
    {"factorial", MExpression::TypeFactorial, 1, 1, CallKind::Plain},
    {"perm", MExpression::TypePermutations, 2, 2, CallKind::Plain},
    {"comb", MExpression::TypeCombinations, 2, 2, CallKind::Plain},
    {"norm", MExpression::TypeNorm, 1, 1, CallKind::Plain},
    {"magnitude", MExpression::TypeNorm, 1, 1, CallKind::Plain},
    {"det", MExpression::TypeMatrix, 0, 0, CallKind::Det},
    {"vector", MExpression::TypeVector3D, 0, 0, CallKind::Vector},
};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isLetterOrDigit(char c)
{
    return isLetter(c) || isDigit(c);
}

char lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

// The listed names with their lengths, measured once: the rewriting passes
// look them up at every letter and digit.
struct NameLength
{
    char const* name;
    std::size_t length;
};

std::vector<NameLength> const& functionNames()
{
    static std::vector<NameLength> const names = [] {
        std::vector<NameLength> out;
        for (char const* name : kFunctionNames)
            out.push_back({name, std::strlen(name)});
        return out;
    }();
    return names;
}

// text[0, n) equals the lower-case name, ignoring ASCII case.
bool sameWord(char const* text, std::size_t n, NameLength const& name)
{
    if (name.length != n)
        return false;
    for (std::size_t i = 0; i < n; ++i) {
        if (lower(text[i]) != name.name[i])
            return false;
    }
    return true;
}

bool sameWord(char const* text, std::size_t n, char const* name)
{
    return sameWord(text, n, NameLength{name, std::strlen(name)});
}

bool isFunctionName(char const* text, std::size_t n)
{
    for (NameLength const& name : functionNames()) {
        if (sameWord(text, n, name))
            return true;
    }
    return false;
}

// Bit k is set when a listed name begins with the k-th lower-case letter.
std::uint32_t const kNameInitials = [] {
    std::uint32_t mask = 0;
    for (char const* name : kFunctionNames)
        mask |= 1u << (name[0] - 'a');
    return mask;
}();

// The length of the listed name that text begins with, followed by "(", or 0.
std::size_t functionCallNameLength(char const* text)
{
    char const first = lower(text[0]);
    // Most letters begin no name: rule them out before the list is walked.
    if (first < 'a' || first > 'z' || !(kNameInitials & (1u << (first - 'a'))))
        return 0;
    for (NameLength const& name : functionNames()) {
        if (name.name[0] != first)
            continue;
        std::size_t const n = name.length;
        std::size_t i = 0;
        while (i < n && text[i] && lower(text[i]) == name.name[i])
            ++i;
        if (i == n && text[n] == '(')
            return n;
    }
    return 0;
}

// Quoted text is taken literally: the rewriting passes copy it unchanged.
// Each pass reads s and writes the rewritten text to out (or returns it); a
// pass visits every character once.

// joinedDigits, when given, is set when a removed blank stood between two
// digits (or decimal points): the syntax gives such blanks no meaning, and
// joining "3 1/2" into 31/2 would change the number.
std::string removeBlanks(std::string const& s, bool* joinedDigits = nullptr)
{
    std::string out;
    out.reserve(s.size());
    bool quoted = false;
    int brackets = 0;
    bool skipped = false;
    for (char c : s) {
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted) {
            if (c == '[')
                ++brackets;
            else if (c == ']')
                --brackets;
            else if (c == ' ' && brackets <= 0) {
                skipped = true;
                continue;
            }
        }
        auto const inNumber = [](char d) { return isDigit(d) || d == '.'; };
        if (joinedDigits && skipped && inNumber(c) && !out.empty() && inNumber(out.back()))
            *joinedDigits = true;
        skipped = false;
        out += c;
    }
    return out;
}

// "--" becomes "+", then each run of "+" becomes one "+": the single pass of
// the rewriting leaves "++" from "+++", which every later parse of the
// operand would reduce again.
std::string foldSigns(std::string const& s)
{
    std::string out;
    out.reserve(s.size());
    bool quoted = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char const c = s[i];
        if (c == '"')
            quoted = !quoted;
        if (!quoted && c == '-' && i + 1 < s.size() && s[i + 1] == '-') {
            out += '+';
            ++i;
            continue;
        }
        out += c;
    }
    std::string folded;
    folded.reserve(out.size());
    quoted = false;
    for (char c : out) {
        if (c == '"')
            quoted = !quoted;
        if (!quoted && c == '+' && !folded.empty() && folded.back() == '+')
            continue;
        folded += c;
    }
    return folded;
}

// A "+" that begins the text or follows "*", "/" or "^" goes.
void dropUnaryPlus(std::string const& s, std::string& out)
{
    out.clear();
    out.reserve(s.size());
    bool quoted = false;
    for (char c : s) {
        if (c == '"')
            quoted = !quoted;
        if (!quoted && c == '+'
            && (out.empty() || out.back() == '*' || out.back() == '/' || out.back() == '^'))
            continue;
        out += c;
    }
}

// The base of "^" is only what stands right before it: the run of digits and
// points, or one letter. "3x^2" becomes "3(x)^2", "x+12^2" "x+(12)^2".
void wrapExponentBases(std::string const& s, std::string& out)
{
    out.clear();
    out.reserve(s.size() + s.size() / 2);
    bool quoted = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char const c = s[i];
        if (c == '"')
            quoted = !quoted;
        if (!quoted && c == '^' && i >= 2 && !out.empty()) {
            char const before = out.back();
            if (isDigit(before)) {
                std::size_t start = out.size();
                while (start > 0 && (isDigit(out[start - 1]) || out[start - 1] == '.'))
                    --start;
                out.insert(start, 1, '(');
                out += ')';
            } else if (isLetter(before)) {
                out.insert(out.size() - 1, 1, '(');
                out += ')';
            }
        }
        out += c;
    }
}

// "2sin(x)" becomes "2*sin(x)".
void starAfterDigitBeforeCall(std::string const& s, std::string& out)
{
    out.clear();
    out.reserve(s.size() + s.size() / 4);
    bool quoted = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char const c = s[i];
        if (c == '"')
            quoted = !quoted;
        out += c;
        if (quoted || !isDigit(c) || s.size() - i - 1 < 4)
            continue;
        std::size_t const n = functionCallNameLength(s.c_str() + i + 1);
        if (n > 0) {
            out += '*';
            out.append(s, i + 1, n);
            i += n;
        }
    }
}

// ")" before a letter or digit gets "*" after it: the star pass for a text
// without "(".
void starAfterParen(std::string const& s, std::string& out)
{
    out.clear();
    out.reserve(s.size() + s.size() / 4);
    bool quoted = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char const c = s[i];
        if (c == '"')
            quoted = !quoted;
        out += c;
        if (quoted || c != ')' || i + 1 >= s.size())
            continue;
        char const next = s[i + 1];
        if (isLetterOrDigit(next))
            out += '*';
    }
}

// The three star passes around parentheses in one: ")(" and ")x" get "*"
// after ")", and a letter or digit before "(" gets "*" unless it ends a
// function call's name. Each rewrites its own pair of neighbours, which the
// others leave adjacent, so one pass over the text does all three.
void starsAroundParens(std::string const& s, std::string& out)
{
    out.clear();
    out.reserve(s.size() + s.size() / 4);
    bool quoted = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char const c = s[i];
        if (c == '"')
            quoted = !quoted;
        if (!quoted && isLetter(c)) {
            std::size_t const n = functionCallNameLength(s.c_str() + i);
            if (n > 0) {
                out.append(s, i, n);
                i += n - 1;
                continue;
            }
        }
        out += c;
        if (quoted || i + 1 >= s.size())
            continue;
        char const next = s[i + 1];
        if (c == ')' ? (next == '(' || isLetterOrDigit(next))
                     : (next == '(' && isLetterOrDigit(c)))
            out += '*';
    }
}

// A minus between two operands becomes the addition of a negative.
void minusToPlusNegative(std::string const& s, std::string& out)
{
    out.clear();
    out.reserve(s.size() + s.size() / 4);
    bool quoted = false;
    for (char c : s) {
        if (c == '"')
            quoted = !quoted;
        if (!quoted && c == '-' && !out.empty()) {
            char const before = out.back();
            if (before != '(' && before != '*' && before != '+' && before != '/' && before != '^')
                out += '+';
        }
        out += c;
    }
}

// The index of the ")" that closes each "(", or -1. Text that passed the
// sanity test has balanced parentheses.
std::vector<int> matchParens(std::string const& s)
{
    std::vector<int> match(s.size(), -1);
    std::vector<int> open;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '(') {
            open.push_back(int(i));
        } else if (s[i] == ')' && !open.empty()) {
            match[std::size_t(open.back())] = int(i);
            open.pop_back();
        }
    }
    return match;
}

// Where the text splits: every "+" and "*", the last "/" and the first "^"
// that stand outside parentheses, square brackets and quotes.
struct Operators
{
    std::vector<int> plus;
    std::vector<int> star;
    int lastSlash = -1;
    int firstCaret = -1;
};

Operators findOperators(CString const& text)
{
    Operators ops;
    int parens = 0;
    int brackets = 0;
    bool quoted = false;
    char const* t = text.data();
    for (int i = 0; i < text.GetLength(); ++i) {
        char const c = t[i];
        if (c == '"') {
            quoted = !quoted;
            continue;
        }
        if (quoted)
            continue;
        switch (c) {
        case '(': ++parens; break;
        case ')': --parens; break;
        case '[': ++brackets; break;
        case ']': --brackets; break;
        default:
            if (parens != 0 || brackets != 0)
                break;
            if (c == '+')
                ops.plus.push_back(i);
            else if (c == '*')
                ops.star.push_back(i);
            else if (c == '/')
                ops.lastSlash = i;
            else if (c == '^' && ops.firstCaret < 0)
                ops.firstCaret = i;
            break;
        }
    }
    return ops;
}

// Calls f with each piece of the text between the given operator positions.
// The piece lives in one buffer that the next piece overwrites: the text
// constructor reads its text before it parses anything.
template <class F>
void forEachPiece(CString const& text, std::vector<int> const& at, F&& f)
{
    std::string piece;
    int start = 0;
    for (int p : at) {
        piece.assign(text.data() + start, std::size_t(p - start));
        f(piece.c_str());
        start = p + 1;
    }
    f(text.data() + start);
}

// Text of the form -?[A-Za-z0-9.]+, which reads as one term leaf or nothing.
bool isPlainTermText(char const* text)
{
    char const* p = text[0] == '-' ? text + 1 : text;
    if (!*p)
        return false;
    for (; *p; ++p) {
        char const c = *p;
        if (!isLetter(c) && !isDigit(c) && c != '.')
            return false;
    }
    return true;
}

void makeInvalid(MExpression* node)
{
    node->destroyTree();
    node->resetLeafPointers();
}

// Room for more children, grown geometrically: appending one at a time
// grows a list by a few slots only.
void reserveChildren(MExpression* node, int more)
{
    int const needed = node->m_Children.count() + more;
    if (node->m_Children.capacity() < needed)
        node->m_Children.growTo(std::max(needed, 2 * node->m_Children.capacity()));
}

// A lower bound on the nesting of the tree the text gives, checked before
// any parsing so that deep text costs one pass: every parenthesis or square
// bracket opens a level, and a chain of quotients or of powers nests one
// level per operator. Past the limit the text is refused.
bool exceedsNestingLimit(char const* text)
{
    struct Level
    {
        int base;
        int quotients;
        int powers;
    };
    std::vector<Level> levels{{0, 0, 0}};
    int const limit = MExpression::kMaxNestingDepth;
    bool quoted = false;
    char previous = 0;
    for (char const* p = text; *p; ++p) {
        char const c = *p;
        if (c == '"')
            quoted = !quoted;
        if (quoted || c == '"' || c == ' ')
            continue;
        Level& top = levels.back();
        switch (c) {
        case '(':
        case '[': {
            int const base = top.base + std::max(top.quotients, top.powers) + 1;
            if (base > limit)
                return true;
            levels.push_back({base, 0, 0});
            break;
        }
        case ')':
        case ']':
            if (levels.size() > 1)
                levels.pop_back();
            break;
        case '/':
            top.powers = 0;
            if (top.base + ++top.quotients > limit)
                return true;
            break;
        case '^':
            if (top.base + ++top.powers > limit)
                return true;
            break;
        case '-':
            // Only a minus between operands splits a sum.
            if (previous == 0 || std::strchr("(*+/^,[", previous))
                break;
            [[fallthrough]];
        case '+':
        case '*':
        case ',':
        case '=':
        case '<':
        case '>':
            top.quotients = 0;
            top.powers = 0;
            break;
        default:
            break;
        }
        previous = c;
    }
    return false;
}

// Children of one factor as the enclosing product takes them over: a
// product gives its children, anything else itself.
void appendFlattened(MExpression* product, MExpression* factor)
{
    if (factor->m_nType == MExpression::TypeProduct) {
        reserveChildren(product, factor->m_Children.count());
        product->m_Children.append(factor->m_Children);
        factor->m_Children.emptyList();
        delete factor;
    } else {
        reserveChildren(product, 1);
        product->m_Children.append(factor);
    }
}

// Simplifies the term of every term leaf; the shape of the tree stays.
void simplifyTermLeaves(MExpression& e)
{
    std::vector<MExpression*> stack{&e};
    while (!stack.empty()) {
        MExpression* n = stack.back();
        stack.pop_back();
        if (n->m_nType == MExpression::TypeTerm)
            n->m_Term.simplify(605);
        for (int i = 0; i < n->m_Children.count(); ++i) {
            if (n->m_Children[i])
                stack.push_back(n->m_Children[i]);
        }
    }
}

// The node becomes the operator of the type with the text on either side of
// the operator at the position as its children.
int splitInTwo(MExpression* node, int type, CString const& text, int at)
{
    node->destroyTree();
    node->m_nType = type;
    node->m_Children.append(new MExpression(std::string(text.data(), std::size_t(at)).c_str()));
    node->m_Children.append(new MExpression(text.data() + at + 1));
    node->m_nStatus = MExpression::StatusUnsimplified;
    return 1;
}

// The arguments of a call that a leaf object takes over, in constant form.
void simplifyArguments(MExpression* node)
{
    for (int i = 0; i < node->m_Children.count(); ++i)
        node->m_Children[i]->simplifyExpression(605, nullptr, 0);
}

void takeLeaf(MExpression* node, int type)
{
    node->destroyTree();
    node->resetLeafPointers();
    node->m_nType = type;
    node->m_nStatus = MExpression::StatusUnsimplified;
}

// Builds the node for a call of a listed name. False when the call's form
// does not fit and the text goes on to the bracketed notations; otherwise
// result is what parse returns.
bool buildCall(MExpression* node, FunctionRow const& row, CString const& text, int& result)
{
    int const length = text.GetLength();
    switch (row.kind) {
    case CallKind::Plain:
        result = node->parseFunctionGeneral(row.type, text, row.minArgs, row.maxArgs);
        return true;

    case CallKind::Sqrt:
    case CallKind::Ln: {
        bool const sqrt = row.kind == CallKind::Sqrt;
        if (length < (sqrt ? 7 : 5))
            return false;
        result = node->parseFunctionGeneral(row.type, text, 1, 1);
        if (result)
            node->m_Children.prepend(sqrt ? new MExpression(2L) : new MExpression(g_ExpVar_e));
        return true;
    }

    case CallKind::Limit:
        result = node->parseFunctionGeneral(row.type, text, 3, 4);
        if (!result && length > 21) {
            *node = limit(text.data());
            result = node->m_nType == MExpression::TypeLimit ? 1 : 0;
        }
        return true;

    case CallKind::Eval: {
        if (length < 9)
            return false;
        result = node->parseFunctionGeneral(row.type, text, 2, 3);
        if (!result)
            return true;
        simplifyArguments(node);
        MChildList const& c = node->m_Children;
        auto* evaluation = node->m_Children.count() == 3 ? new MEvaluation(*c[0], *c[1], *c[2])
                                                          : new MEvaluation(*c[0], *c[1], 1);
        takeLeaf(node, MExpression::TypeEvaluation);
        node->m_pEvaluation = evaluation;
        return true;
    }

    case CallKind::Integral: {
        if (length < 8)
            return false;
        if (!node->parseFunctionGeneral(row.type, text, 1, 4))
            return false;
        simplifyArguments(node);
        MChildList& c = node->m_Children;
        int const args = c.count();
        MIntegral* integral = nullptr;
        if (args == 2) {
            // The integral takes the two parsed children over.
            integral = new MIntegral();
            integral->set(c[0], c[1]);
            c.emptyList();
        } else if (args == 4) {
            integral = new MIntegral(*c[0], *c[1], *c[2], *c[3]);
        } else if (args == 3) {
            integral = new MIntegral(*c[0], *c[1], *c[2]);
        } else {
            integral = new MIntegral(*c[0]);
        }
        takeLeaf(node, MExpression::TypeIntegral);
        node->m_pIntegral = integral;
        result = 1;
        return true;
    }

    case CallKind::Det: {
        if (length <= 9)
            return false;
        auto* matrix = new MMatrix(text.Mid(4, length - 5).data());
        matrix->m_bDeterminant = 1;
        takeLeaf(node, MExpression::TypeMatrix);
        node->m_pMatrix = matrix;
        result = matrix->isValid() ? 1 : 0;
        return true;
    }

    case CallKind::Vector:
        if (length > 12 && node->parseFunctionGeneral(row.type, text, 3, 3)) {
            auto* v = new MExpVector3D(*node->m_Children[0], *node->m_Children[1],
                                       *node->m_Children[2]);
            takeLeaf(node, MExpression::TypeVector3D);
            node->m_pVector3D = v;
            result = 1;
            return true;
        }
        if (length > 10 && node->parseFunctionGeneral(row.type, text, 2, 2)) {
            auto* v = new MExpVector2D(*node->m_Children[0], *node->m_Children[1]);
            takeLeaf(node, MExpression::TypeVector2D);
            node->m_pVector2D = v;
            result = 1;
            return true;
        }
        if (length >= 9) {
            MVectorVar v('X', nullptr);
            if (v.parse(text.Mid(7, length - 8))) {
                takeLeaf(node, MExpression::TypeVectorVar);
                node->m_pVectorVar = new MVectorVar(v);
                result = 1;
                return true;
            }
        }
        return false;
    }
    return false;
}

// The node becomes the leaf of the notation when the notation reads the text.
template <class Notation>
bool takeNotation(MExpression* node, int type, Notation* MExpression::*slot, CString const& text)
{
    auto* notation = new Notation(text.data());
    if (!notation->isValid()) {
        delete notation;
        return false;
    }
    takeLeaf(node, type);
    node->*slot = notation;
    return true;
}

// Bracketed text: a matrix, a summation, an evaluation bar or an integral,
// the first notation that reads it. Text that none reads is invalid.
int buildNotation(MExpression* node, CString const& text)
{
    if (takeNotation(node, MExpression::TypeMatrix, &MExpression::m_pMatrix, text)
        || takeNotation(node, MExpression::TypeSummation, &MExpression::m_pSummation, text)
        || takeNotation(node, MExpression::TypeEvaluation, &MExpression::m_pEvaluation, text)
        || takeNotation(node, MExpression::TypeIntegral, &MExpression::m_pIntegral, text))
        return 1;
    node->destroyTree();
    return 0;
}

} // namespace

// ---------------------------------------------------------------------------
// Names

bool MExpression::beginsAFunctionCall(char const* text)
{
    return text && functionCallNameLength(text) > 0;
}

bool MExpression::isNameOfFunction(CString word)
{
    return isFunctionName(word.data(), std::size_t(word.GetLength()));
}

// ---------------------------------------------------------------------------
// Rewriting

namespace {

bool has(std::string const& s, char c)
{
    return s.find(c) != std::string::npos;
}

// Read-only tests of whether a pass would change a text without quotes.
// Until a pass first changes something its output equals the text read so
// far, so each test reads the text where the pass reads its own output.
// Pieces of a text that was rewritten before it was split mostly pass
// through every pass unchanged, and a test costs less than a copy.

bool dropUnaryPlusChanges(std::string const& s)
{
    for (std::size_t i = s.find('+'); i != std::string::npos; i = s.find('+', i + 1)) {
        if (i == 0 || s[i - 1] == '*' || s[i - 1] == '/' || s[i - 1] == '^')
            return true;
    }
    return false;
}

bool wrapExponentBasesChanges(std::string const& s)
{
    for (std::size_t i = s.find('^'); i != std::string::npos; i = s.find('^', i + 1)) {
        if (i >= 2 && (isDigit(s[i - 1]) || isLetter(s[i - 1])))
            return true;
    }
    return false;
}

bool starAfterDigitBeforeCallChanges(std::string const& s)
{
    for (std::size_t i = 0; i + 4 < s.size(); ++i) {
        if (isDigit(s[i]) && isLetter(s[i + 1]) && functionCallNameLength(s.c_str() + i + 1) > 0)
            return true;
    }
    return false;
}

bool starsAroundParensChanges(std::string const& s)
{
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        char const c = s[i];
        if (isLetter(c)) {
            std::size_t const n = functionCallNameLength(s.c_str() + i);
            if (n > 0) {
                i += n - 1;
                continue;
            }
        }
        char const next = s[i + 1];
        if (c == ')' ? (next == '(' || isLetterOrDigit(next))
                     : (next == '(' && isLetterOrDigit(c)))
            return true;
    }
    return false;
}

bool starAfterParenChanges(std::string const& s)
{
    for (std::size_t i = s.find(')'); i != std::string::npos; i = s.find(')', i + 1)) {
        if (i + 1 < s.size() && isLetterOrDigit(s[i + 1]))
            return true;
    }
    return false;
}

bool minusToPlusNegativeChanges(std::string const& s)
{
    for (std::size_t i = s.find('-'); i != std::string::npos; i = s.find('-', i + 1)) {
        if (i == 0)
            continue;
        char const before = s[i - 1];
        if (before != '(' && before != '*' && before != '+' && before != '/' && before != '^')
            return true;
    }
    return false;
}

// The rewriting passes after blank removal. A pass only rewrites around its
// own characters, so a text without them is left as it is, uncopied: most
// pieces of a split text are a term or a group.
void rewriteBlankFree(std::string& s)
{
    // The passes write into one spare buffer that trades places with the
    // text, so a text costs no allocation per pass.
    thread_local std::string spare;
    // Quoted text is copied literally by the passes; the tests above do not
    // know quotes, so such text always goes through the passes.
    bool const quoted = has(s, '"');
    auto const run = [&s, quoted](auto pass, auto changes) {
        if (!quoted && !changes(s))
            return;
        pass(s, spare);
        s.swap(spare);
    };
    if (s.find("--") != std::string::npos || s.find("++") != std::string::npos)
        s = foldSigns(s);
    if (has(s, '+'))
        run(dropUnaryPlus, dropUnaryPlusChanges);
    if (has(s, '^'))
        run(wrapExponentBases, wrapExponentBasesChanges);
    if (has(s, '(')) {
        run(starAfterDigitBeforeCall, starAfterDigitBeforeCallChanges);
        run(starsAroundParens, starsAroundParensChanges);
    } else if (has(s, ')')) {
        run(starAfterParen, starAfterParenChanges);
    }
    if (has(s, '-'))
        run(minusToPlusNegative, minusToPlusNegativeChanges);
}

} // namespace

void MExpression::preprocess(CString& text)
{
    std::string s(text.data(), std::size_t(text.GetLength()));
    if (has(s, ' '))
        s = removeBlanks(s);
    rewriteBlankFree(s);
    text = CString(s.c_str(), int(s.size()));
}

namespace {

// Whether the text may hold a minus that the final processing rewrites: one
// before "(", "[" or a letter that is not an exponent's sign. Quoted text
// always may.
bool minusBeforeGroupOrName(CString const& text)
{
    char const* t = text.data();
    int const length = text.GetLength();
    if (std::memchr(t, '"', std::size_t(length)))
        return true;
    for (char const* m = static_cast<char const*>(std::memchr(t, '-', std::size_t(length))); m;
         m = static_cast<char const*>(std::memchr(m + 1, '-', std::size_t(t + length - m - 1)))) {
        int const i = int(m - t);
        if (i + 1 >= length || (i > 0 && t[i - 1] == '^'))
            continue;
        char const next = t[i + 1];
        if (next == '(' || next == '[' || isLetter(next))
            return true;
    }
    return false;
}

// How many pairs of parentheses enclose the whole text: "((x))" has two,
// "(x)(y)" none. A pair encloses when the ")" that closes its "(" is the
// text's matching last character.
int enclosingPairs(char const* t, int length)
{
    int k = 0;
    while (2 * k + 1 < length && t[k] == '(') {
        int depth = 0;
        int close = -1;
        for (int i = k; i < length; ++i) {
            if (t[i] == '(') {
                ++depth;
            } else if (t[i] == ')' && --depth == 0) {
                close = i;
                break;
            }
        }
        if (close != length - 1 - k)
            break;
        ++k;
    }
    return k;
}

} // namespace

void MExpression::finalProcessing(CString& text)
{
    // Most pieces hold no minus before a group or a name: at most their
    // enclosing parentheses go.
    int const length = text.GetLength();
    if (!minusBeforeGroupOrName(text)) {
        if (length < 2 || text.data()[0] != '(')
            return;
        int const k = enclosingPairs(text.data(), length);
        if (k > 0)
            text = text.Mid(k, length - 2 * k);
        return;
    }
    std::string s(text.data(), std::size_t(length));

    // Parentheses around the whole text go, as many pairs as there are.
    std::vector<int> const match = matchParens(s);
    std::size_t k = 0;
    while (2 * k + 1 < s.size() && s[k] == '('
           && match[k] == int(s.size() - 1 - k))
        ++k;
    if (k > 0)
        s = s.substr(k, s.size() - 2 * k);

    // A minus before a group or a function call becomes the product of -1
    // and what follows: "-(x+1)" is "-1*(x+1)", "-sin(x)" "-1*sin(x)".
    std::vector<int> nextParen(s.size() + 1, -1);
    for (std::size_t i = s.size(); i-- > 0;)
        nextParen[i] = s[i] == '(' ? int(i) : nextParen[i + 1];
    std::string out;
    out.reserve(s.size() + 8);
    bool quoted = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char const c = s[i];
        if (c == '"')
            quoted = !quoted;
        out += c;
        if (quoted || c != '-' || i + 1 >= s.size() || (i > 0 && s[i - 1] == '^'))
            continue;
        char const next = s[i + 1];
        bool group = next == '(' || next == '[';
        if (!group) {
            int const p = nextParen[i + 1];
            std::size_t const end = p < 0 ? i + 1 : std::size_t(p);
            group = end > i + 1 && isFunctionName(s.c_str() + i + 1, end - i - 1);
        }
        if (group)
            out += "1*";
    }
    text = CString(out.c_str(), int(out.size()));
}

// ---------------------------------------------------------------------------
// Construction from text

MExpression::MExpression(char const* text)
{
    if (!text || !*text)
        return; // the term 0, simplified

    ParseDepthGuard const depth;
    if (depth.tooDeep() || (depth.outermost() && exceedsNestingLimit(text))) {
        t_parseTooDeep = true;
        m_nType = TypeInvalid;
        return;
    }
    if (isPlainTermText(text)) {
        // Digits, points and letters after an optional minus: no rewriting
        // pass and no split changes such text, so it goes to the term reader
        // directly.
        m_nType = TypeInvalid;
        if (m_Term.parse(text))
            m_nType = TypeTerm;
        m_bSizeCached = 0;
        m_nStatus = StatusUnsimplified;
        if (depth.outermost() && t_parseTooDeep)
            makeInvalid(this);
        return;
    }
    if (!passesIdiotTest(text)) {
        m_nType = TypeInvalid;
        m_nStatus = StatusSimplified;
        return;
    }
    bool joinedDigits = false;
    std::string s(text);
    if (has(s, ' '))
        s = removeBlanks(s, &joinedDigits);
    if (joinedDigits) {
        globalLog().add(MLogLevel_Warning,
                        "MExpression - digits separated only by blanks are no number: \"%s\"", text);
        m_nType = TypeInvalid;
        m_nStatus = StatusSimplified;
        return;
    }

    rewriteBlankFree(s);
    CString work(s.c_str(), int(s.size()));
    // A notation or call that fails leaves the node invalid, not half built.
    if (!parse(work, this) && m_nType != TypeInvalid)
        makeInvalid(this);
    cursorySimplify();
    setDefaultOutputOptions();
    m_bSizeCached = 0;
    m_nStatus = StatusUnsimplified;

    if (depth.outermost() && t_parseTooDeep)
        makeInvalid(this);
}

int MExpression::parse(CString& text, MExpression* node)
{
    finalProcessing(text);
    Operators const ops = findOperators(text);

    if (!ops.plus.empty()) {
        node->destroyTree();
        node->m_nType = TypeSum;
        node->m_Children.growTo(int(ops.plus.size()) + 1);
        forEachPiece(text, ops.plus,
                     [node](char const* piece) { node->m_Children.append(new MExpression(piece)); });
        node->m_nStatus = StatusUnsimplified;
        return 1;
    }

    if (!ops.star.empty()) {
        // Nested products flatten as the constructor's clean-up flattens the
        // product of the first factor and the rest, one factor at a time:
        // after a factor that holds a matrix, a rest that holds a matrix too
        // stays a product of its own.
        int const deepestBefore = t_deepestLevel;
        t_deepestLevel = t_parseDepth;
        std::vector<MExpression*> factors;
        factors.reserve(ops.star.size() + 1);
        forEachPiece(text, ops.star,
                     [&factors](char const* piece) { factors.push_back(new MExpression(piece)); });
        int const deepest = t_deepestLevel;
        t_deepestLevel = std::max(deepestBefore, deepest);
        std::size_t const n = factors.size();
        std::vector<bool> hasMatrix(n, false);
        std::vector<bool> matrixLater(n + 1, false);
        for (std::size_t i = n; i-- > 0;) {
            hasMatrix[i] = factors[i]->containsType(TypeMatrix) != 0;
            matrixLater[i] = matrixLater[i + 1] || hasMatrix[i];
        }
        node->destroyTree();
        node->m_nType = TypeProduct;
        node->m_nStatus = StatusUnsimplified;
        MExpression* level = node;
        int levels = 0;
        for (std::size_t i = 0; i < n; ++i) {
            appendFlattened(level, factors[i]);
            if (i + 1 == n || !hasMatrix[i] || !matrixLater[i + 1])
                continue;
            if (i + 2 == n) {
                reserveChildren(level, 1);
                level->m_Children.append(factors[i + 1]);
                break;
            }
            if (++levels + deepest > kMaxNestingDepth) {
                // The whole text is refused; the rest need not nest.
                t_parseTooDeep = true;
                for (std::size_t j = i + 1; j < n; ++j)
                    appendFlattened(level, factors[j]);
                break;
            }
            auto* rest = new MExpression();
            rest->m_nType = TypeProduct;
            rest->m_nStatus = StatusUnsimplified;
            reserveChildren(level, 1);
            level->m_Children.append(rest);
            level = rest;
        }
        return 1;
    }

    if (ops.lastSlash >= 0)
        return splitInTwo(node, TypeQuotient, text, ops.lastSlash);

    if (ops.firstCaret >= 0)
        return splitInTwo(node, TypePower, text, ops.firstCaret);

    int const length = text.GetLength();
    int const open = text.Find('(');
    if (length > 0 && text[length - 1] == ')' && open >= 1) {
        for (FunctionRow const& row : kFunctionTable) {
            if (!sameWord(text.data(), std::size_t(open), row.name))
                continue;
            int result = 0;
            if (buildCall(node, row, text, result))
                return result;
            break;
        }
    }

    if (length > 0 && text[0] == '[')
        return buildNotation(node, text);

    node->destroyTree();
    if (node->m_Term.parse(text.data())) {
        node->m_nType = TypeTerm;
        node->m_nStatus = StatusUnsimplified;
        return 1;
    }
    return 0;
}

int MExpression::parseFunctionGeneral(int type, CString text, int minArgs, int maxArgs)
{
    parseFunctionParameters(text);
    int const n = m_Children.count();
    if (n < minArgs || n > maxArgs) {
        destroyTree();
        return 0;
    }
    m_nType = type;
    m_nStatus = StatusUnsimplified;
    return 1;
}

void MExpression::parseFunctionParameters(CString text)
{
    destroyTree();
    int const open = text.Find('(');
    if (open < 0)
        return;
    int const end = text.GetLength() - 1;
    int start = open + 1;
    int comma = getNextArgumentCommaPos(text, open);
    for (;;) {
        int const stop = comma < 0 ? end : comma;
        if (stop <= start) {
            destroyTree();
            return;
        }
        auto* arg = new MExpression(text.Mid(start, stop - start).data());
        if (arg->m_nType == TypeInvalid) {
            delete arg;
            destroyTree();
            return;
        }
        reserveChildren(this, 1);
        m_Children.append(arg);
        if (comma < 0)
            return;
        start = comma + 1;
        comma = getNextArgumentCommaPos(text, comma);
    }
}

// ---------------------------------------------------------------------------
// Text forms of limits and compositions

MExpression limit(char const* text)
{
    MExpression result;
    CString s(text ? text : "");
    s.Trim(' ');
    if (s.GetLength() >= 2 && s[0] == '[' && s[s.GetLength() - 1] == ']')
        s = s.Mid(1, s.GetLength() - 2);

    char const* const words[3] = {"as", "approaches", "of"};
    CString contents[3];
    for (int i = 0; i < 3; ++i) {
        int open = 0;
        int close = 0;
        if (!findMathBlockFollowingWord(s, CString(words[i]), open, close, 0)) {
            result.destroyTree();
            return result;
        }
        contents[i] = s.Mid(open + 1, close - open - 1);
    }

    result.destroyTree();
    result.m_nType = MExpression::TypeLimit;
    for (CString const& content : contents) {
        auto* part = new MExpression(content.data());
        part->cursorySimplify();
        simplifyTermLeaves(*part);
        part->setOutputOption(part->m_nAngleUnit, 0);
        result.m_Children.append(part);
    }
    CString lowered(s);
    lowered.MakeLower();
    if (lowered.Find("fromtheleft") >= 0)
        result.m_Children.append(new MExpression(-1L));
    else if (lowered.Find("fromtheright") >= 0)
        result.m_Children.append(new MExpression(1L));
    result.m_nStatus = MExpression::StatusUnsimplified;
    return result;
}

MExpression compose(char const* text)
{
    MExpression result;
    result.parseFunctionGeneral(MExpression::TypeComposition, CString(text ? text : ""), 2, 1000);
    return result;
}

// ---------------------------------------------------------------------------
// Text forms of the notations that bracketed expression text holds

namespace {

// The text between the brackets of the block after the keyword, if any.
bool blockAfter(CString const& text, char const* word, CString& content)
{
    int open = 0;
    int close = 0;
    if (!findMathBlockFollowingWord(text, CString(word), open, close, 0))
        return false;
    content = text.Mid(open + 1, close - open - 1);
    return true;
}

// Blanks trimmed, then one enclosing pair of square brackets removed.
CString notationBody(char const* text)
{
    CString s(text ? text : "");
    s.Trim(' ');
    if (s.GetLength() >= 2 && s[0] == '[' && s[s.GetLength() - 1] == ']')
        s = s.Mid(1, s.GetLength() - 2);
    return s;
}

// left = right at the one "=" outside parentheses, brackets and quotes;
// 0 = 0 when there is none or several.
MEquation equationFromText(CString const& text)
{
    int const at = findLoneEqualSign(text.data());
    if (at < 0)
        return MEquation();
    return MEquation(MExpression(text.Left(at).data()), MExpression(text.Mid(at + 1).data()));
}

} // namespace

MSummation::MSummation(char const* text)
{
    CString const s = notationBody(text);
    if (!beginsWith(s, "sum", 0) && !beginsWith(s, "the sum", 0) && !beginsWith(s, "thesum", 0))
        return;
    CString from;
    CString to;
    CString of;
    if (!blockAfter(s, "from", from) || !blockAfter(s, "to", to) || !blockAfter(s, "of", of))
        return;
    setSummation(equationFromText(from), MExpression(to.data()), MExpression(of.data()));
    m_pIndex->simplify(605, nullptr);
    m_pUpper->simplifyExpression(605, nullptr, 0);
    m_pFormula->simplifyExpression(605, nullptr, 0);
}

namespace {

// A limit of a notation: math-list text, its expressions in the constant
// form.
MMathList* limitFromText(CString const& content)
{
    auto* list = new MMathList();
    list->parseString(content, 8640, nullptr);
    list->simplifyAllExpressions(605, nullptr);
    return list;
}

// A limit is read on its own and written back between its own brackets, so a
// parenthesis opened in it must close in it: one closed by stray text after
// the block would leave the written text unreadable.
bool limitsReadAlone(std::initializer_list<CString const*> contents)
{
    for (CString const* c : contents)
        if (c && !parensOK(c->data()))
            return false;
    return true;
}

} // namespace

MIntegral::MIntegral(char const* text)
{
    CString s = notationBody(text);
    s.Trim(' ');
    while (s.Replace("  ", " ") > 0) {
    }
    if (!beginsWith(s, "integrate", 0) && !beginsWith(s, "integral", 0))
        return;
    CString of;
    CString variable;
    CString from;
    CString to;
    if (!blockAfter(s, "of", of))
        return;
    bool const hasVariable = blockAfter(s, "respect to", variable);
    bool const hasFrom = blockAfter(s, "from", from);
    // The "to" of "respect to" is no keyword.
    CString rest(s);
    rest.ReplaceNoCase("respect to", "####### ##");
    bool const hasTo = blockAfter(rest, "to", to);
    if (!limitsReadAlone({hasFrom ? &from : nullptr, hasTo ? &to : nullptr}))
        return;

    MExpression integrand(of.data());
    integrand.simplifyExpression(605, nullptr, 0);
    if (hasVariable) {
        MExpression v(variable.data());
        v.simplifyExpression(605, nullptr, 0);
        set(new MExpression(std::move(integrand)), new MExpression(std::move(v)));
    } else {
        *this = MIntegral(integrand);
    }
    set(hasFrom ? limitFromText(from) : nullptr, hasTo ? limitFromText(to) : nullptr);
}

MEvaluation::MEvaluation(char const* text)
{
    CString s = notationBody(text);
    s.Trim(' ');
    if (!beginsWith(s, "eval", 0))
        return;
    // The "at" inside "evaluate" is no keyword.
    s.ReplaceNoCase("evaluate", "eval");
    CString from;
    CString to;
    CString f;
    CString at;
    bool const hasFrom = blockAfter(s, "from", from);
    bool const hasTo = blockAfter(s, "to", to);
    bool const hasF = blockAfter(s, "eval", f);
    bool const hasAt = blockAfter(s, "at", at);
    if (!hasF || (!hasFrom && !hasAt))
        return;
    if (hasAt && (hasFrom || hasTo))
        return;
    if (!limitsReadAlone({hasAt ? &at : nullptr, hasFrom ? &from : nullptr, hasTo ? &to : nullptr}))
        return;
    MExpression* expression = new MExpression(f.data());
    expression->simplifyExpression(605, nullptr, 0);
    m_pExpression = expression;
    if (hasAt) {
        m_nStyle = 1;
        m_pLower = limitFromText(at);
        return;
    }
    m_nStyle = 2;
    m_pLower = limitFromText(from);
    if (hasTo)
        m_pUpper = limitFromText(to);
}
