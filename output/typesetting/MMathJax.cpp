#include "output/typesetting/MMathJax.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <utility>
#include <cstring>

#include "foundation/CString.h"
#include "helpers/problems/MathTextScan.h"
#include "helpers/problems/TextFormat.h"

// clang-format off
char const* const MMathJax::asciiMathCommands[] = {
    "alpha", "beta", "chi", "delta", "Delta", "epsi", "varepsilon", "eta", "gamma", "Gamma",
    "iota", "kappa", "lambda", "Lambda", "lamda", "Lamda", "mu", "nu", "omega", "Omega", "phi",
    "varphi", "Phi", "pi", "Pi", "psi", "Psi", "rho", "sigma", "Sigma", "tau", "theta",
    "vartheta", "Theta", "upsilon", "xi", "Xi", "zeta", "epsilon", "**", "***", "//", "\\\\",
    "setminus", "xx", "|><", "><|", "|><|", "-:", "divide", "o+", "ox", "o.", "sum", "prod",
    "^^", "^^^", "vv", "vvv", "nn", "nnn", "uu", "uuu", "cdot", "ast", "star", "backslash",
    "times", "ltimes", "rtimes", "bowtie", "div", "circ", "oplus", "otimes", "odot", "wedge",
    "bigwedge", "vee", "bigvee", "cap", "bigcap", "cup", "bigcup", "!=", ":=", "lt", "<=",
    "lt=", "gt", ">=", "gt=", "-<", "-lt", ">-", "-<=", ">-=", "in", "!in", "sub", "sup",
    "sube", "supe", "-=", "~=", "~~", "prop", "ne", "le", "leq", "ge", "geq", "prec", "succ",
    "preceq", "succeq", "notin", "subset", "supset", "subseteq", "supseteq", "equiv", "cong",
    "approx", "sim", "propto", "and", "or", "not", "=>", "if", "<=>", "AA", "EE", "_|_", "TT",
    "|--", "|==", "neg", "implies", "iff", "forall", "exists", "bot", "top", "vdash", "models",
    "left(", "right)", "left[", "right]", ":|:", "|:", ":|", "(:", ":)", "<<", ">>", "{:",
    ":}", "langle", "rangle", "int", "dx", "dy", "dz", "dt", "oint", "del", "grad", "+-", "-+",
    "O/", "oo", "aleph", "...", ":.", ":'", "/_", "/_\\", "tilde", "\\ ", "frown", "quad",
    "qquad", "cdots", "vdots", "ddots", "diamond", "square", "|__", "__|", "|~", "~|", "CC",
    "NN", "QQ", "RR", "ZZ", "partial", "nabla", "pm", "mp", "emptyset", "infty", "ldots",
    "therefore", "because", "angle", "triangle", "prime", "lfloor", "rfloor", "lceiling",
    "rceiling", "lim", "Lim", "sin", "cos", "tan", "sinh", "cosh", "tanh", "cot", "sec", "csc",
    "arcsin", "arccos", "arctan", "coth", "sech", "csch", "exp", "abs", "norm", "floor", "ceil",
    "log", "ln", "det", "dim", "mod", "gcd", "lcm", "lub", "glb", "min", "max", "Sin", "Cos",
    "Tan", "Sinh", "Cosh", "Tanh", "Cot", "Sec", "Csc", "Arcsin", "Arccos", "Arctan", "Coth",
    "Sech", "Csch", "Abs", "Log", "Ln", "uarr", "darr", "rarr", "->", ">->", "->>", ">->>",
    "|->", "larr", "harr", "rArr", "lArr", "hArr", "uparrow", "downarrow", "rightarrow", "to",
    "rightarrowtail", "twoheadrightarrow", "twoheadrightarrowtail", "mapsto", "leftarrow",
    "leftrightarrow", "Rightarrow", "Leftarrow", "Leftrightarrow", "sqrt", "root", "frac",
    "stackrel", "overset", "underset", "hat", "bar", "vec", "dot", "ddot", "ul", "ubrace",
    "obrace", "text", "mbox", "color", "cancel", "bb", "mathbf", "sf", "mathsf", "bbb",
    "mathbb", "cc", "mathcal", "tt", "mathtt", "fr", "mathfrak", "overline", "underline",
    "underbrace", "overbrace", "overarc", "overparen", nullptr};
int const MMathJax::asciiMathCommandCount =
    int(sizeof(asciiMathCommands) / sizeof(asciiMathCommands[0])) - 1;

char const* const MMathJax::asciiMathSpecialSymbols[] = {
    "int", "dx", "dy", "dz", "dt", "oint", "del", "grad", "alpha", "beta", "chi", "delta",
    "Delta", "epsi", "varepsilon", "eta", "gamma", "Gamma", "iota", "kappa", "lambda", "Lambda",
    "lamda", "Lamda", "mu", "nu", "omega", "Omega", "phi", "varphi", "Phi", "pi", "Pi", "psi",
    "Psi", "rho", "sigma", "Sigma", "tau", "theta", "vartheta", "Theta", "upsilon", "xi", "Xi",
    "zeta", "epsilon", nullptr};

char const* const MMathJax::asciiMathUnaryFunctions[] = {
    "sqrt", "sinh", "sin", "cosh", "cos", "tanh", "tan", "coth", "cot", "sech", "sec", "csch",
    "csc", "arcsin", "arccos", "arctan", "exp", "abs", "norm", "floor", "ceil", "log", "ln",
    "det", "gcd", "lcm", "hat", "bar", "vec", "dot", "ddot", "ul", "ubrace", "obrace",
    "mathfrak", "cancel", "overline", "underline", "underbrace", "overbrace", "overarc",
    "overparen", nullptr};

char const* const MMathJax::asciiMathBinaryFunctions[] = {
    "root", "frac", "color", "stackrel", "overset", "underset", nullptr};

char const* const MMathJax::texGreekLetters[] = {
    "alpha", "beta", "gamma", "delta", "epsilon", "zeta", "eta", "theta", "iota", "kappa",
    "lambda", "mu", "nu", "xi", "omicron", "pi", "rho", "sigma", "tau", "upsilon", "phi", "chi",
    "psi", "omega", "varepsilon", "vartheta", "varpi", "varrho", "varsigma", "varphi", "Gamma",
    "Delta", "Theta", "Lambda", "Xi", "Pi", "Sigma", "Upsilon", "Phi", "Psi", "Omega", nullptr};

char const* const MMathJax::texSymbols[] = {
    "div", "infty", "cdots", "times", "neq", "triangle", "angle", "llbracket", "rrbracket",
    "llbracketstr", "rrbracketstr", "circledot", nullptr};

char const* const MMathJax::texCommandsOneParam[] = {
    "text", "sqrt", "hat", "acute", "bar", "dot", "breve", "check", "grave", "vec", "ddot",
    "tilde", "widetilde", "widehat", "overleftarrow", "overrightarrow", "overleftrightarrow",
    "overline", "underline", "overbrace", "underbrace", "overparen", "overarc", "textit",
    nullptr};

char const* const MMathJax::texCommandsTwoParam[] = {"frac", "dfrac", "tfrac", nullptr};
// clang-format on

QList<QString> MMathJax::g_AsciiMathCommandsSorted;

namespace {

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool inTable(char const* const* table, char const* name, int length)
{
    for (char const* const* t = table; *t; ++t) {
        if (int(std::strlen(*t)) == length && std::strncmp(*t, name, size_t(length)) == 0)
            return true;
    }
    return false;
}

bool inTable(char const* const* table, CString const& name)
{
    return inTable(table, name.data(), name.GetLength());
}

// The length of the first Greek letter or symbol name (Greek first, table
// order) that text begins with; 0 when none.
int greekOrSymbolPrefix(char const* text)
{
    for (char const* const* table : {MMathJax::texGreekLetters, MMathJax::texSymbols}) {
        for (char const* const* t = table; *t; ++t) {
            size_t const n = std::strlen(*t);
            if (std::strncmp(text, *t, n) == 0)
                return int(n);
        }
    }
    return 0;
}

// Scans for c at parenthesis depth 0; an unmatched ")" ends the scan.
int findAtDepthZero(CString const& s, char c)
{
    int depth = 0;
    for (int i = 0; i < s.GetLength(); ++i) {
        char const ch = s[i];
        if (ch == '(') {
            ++depth;
        } else if (ch == ')') {
            if (depth == 0)
                return -1;
            --depth;
        } else if (ch == c && depth == 0) {
            return i;
        }
    }
    return -1;
}

bool straddlesSeam(QString const& a, QString const& b)
{
    QString const joined = a + b;
    qsizetype const la = a.size();
    for (QString const& name : std::as_const(MMathJax::g_AsciiMathCommandsSorted)) {
        qsizetype const n = name.size();
        if (n > joined.size())
            break;
        for (qsizetype p = std::max<qsizetype>(0, la - n + 1); p <= la - 1; ++p) {
            if (p + n > joined.size())
                break;
            if (QStringView(joined).mid(p, n) == name)
                return true;
        }
    }
    return false;
}

} // namespace

void MMathJax::initMathJaxData()
{
    QStringList list;
    for (int i = 0; i < asciiMathCommandCount; ++i)
        list.append(QString::fromUtf8(asciiMathCommands[i]));
    std::stable_sort(list.begin(), list.end(),
                     [](QString const& x, QString const& y) { return x.size() < y.size(); });
    g_AsciiMathCommandsSorted = list;
}

CString MMathJax::concat(Type type, CString const& a, CString const& b)
{
    if (a.IsEmpty())
        return b;
    if (b.IsEmpty())
        return a;
    if (type == AsciiMath) {
        char const first = b[0];
        if (isDigit(a[a.GetLength() - 1]) && (isDigit(first) || first == '.'))
            return a + " " + b;
        if (straddlesSeam(QString::fromUtf8(a.data()), QString::fromUtf8(b.data())))
            return a + " " + b;
        return a + b;
    }
    if (!isAsciiLetter(b[0]))
        return a + b;
    int i = a.GetLength() - 1;
    while (i >= 0 && isAsciiLetter(a[i]))
        --i;
    if (i < 0 || a[i] != '\\')
        return a + b;
    int run = 0;
    while (i >= 0 && a[i] == '\\') {
        ++run;
        --i;
    }
    return (run % 2 == 1) ? a + " " + b : a + b;
}

CString MMathJax::concat(Type type, CString const& a, CString const& b, CString const& c)
{
    return concat(type, concat(type, a, b), c);
}

CString MMathJax::concat(Type type, CString const& a, CString const& b, CString const& c,
                         CString const& d)
{
    return concat(type, concat(type, a, b, c), d);
}

CString MMathJax::concat(Type type, CString const& a, CString const& b, CString const& c,
                         CString const& d, CString const& e)
{
    return concat(type, concat(type, a, b, c, d), e);
}

CString MMathJax::concat(Type type, CString const& a, CString const& b, CString const& c,
                         CString const& d, CString const& e, CString const& f)
{
    return concat(type, concat(type, a, b, c, d, e), f);
}

CString MMathJax::textToHtml(CString const& text)
{
    CString s = text;
    s.Replace("&", "&amp;");
    s.Replace("<", "&lt;");
    s.Replace(">", "&gt;");
    s.Replace('`', '\'');
    s.Replace("\\(", "\\<!---->(");
    s.Replace("\\)", "\\<!---->)");
    while (s.Find("  ") >= 0)
        s.Replace("  ", " &nbsp;");
    return s;
}

CString MMathJax::textToTeX(CString const& text)
{
    CString out;
    for (int i = 0; i < text.GetLength(); ++i) {
        char const c = text[i];
        switch (c) {
        case '\\': out += "\\textbackslash{}"; break;
        case '{': out += "\\{"; break;
        case '}': out += "\\}"; break;
        case '$': out += "\\$"; break;
        case '%': out += "\\%"; break;
        case '#': out += "\\#"; break;
        case '&': out += "\\&"; break;
        case '_': out += "\\_"; break;
        case '^': out += "\\textasciicircum{}"; break;
        case '~': out += "\\textasciitilde{}"; break;
        case '`': out += "\\textasciigrave{}"; break;
        default: out += CString(c); break;
        }
    }
    return out;
}

CString MMathJax::textToSubscript(Type, CString const& text)
{
    return textToHtml(text);
}

bool MMathJax::canBeTextSubscript(Type type, CString const& text)
{
    if (type == AsciiMath)
        return text.Find('(') < 0 && text.Find(')') < 0;
    return text.Find('{') < 0 && text.Find('}') < 0 && text.Find("\\(") < 0
           && text.Find("\\)") < 0;
}

bool MMathJax::isNumberLiteral(CString const& s, bool allowMinus)
{
    int const n = s.GetLength();
    if (n == 0)
        return false;
    int const p = s.Find('.');
    if (p == n - 1)
        return false;
    bool const leadingMinus = allowMinus && s[0] == '-';
    if (p >= 0) {
        for (int i = 0; i < p; ++i) {
            if (!(isDigit(s[i]) || (i == 0 && leadingMinus)))
                return false;
        }
    }
    int const from = p >= 0 ? p + 1 : (leadingMinus ? 1 : 0);
    for (int i = from; i < n; ++i) {
        if (!isDigit(s[i]))
            return false;
    }
    return true;
}

int MMathJax::firstCharOutsideParen(CString const& s, char c)
{
    int depth = 0;
    for (int i = 0; i < s.GetLength(); ++i) {
        char const ch = s[i];
        if (ch == '(') {
            ++depth;
        } else if (ch == ')') {
            if (depth == 0)
                return -1;
            --depth;
        } else if (ch == c && depth == 0) {
            return i;
        }
    }
    return -1;
}

bool MMathJax::isAsciiMathUnaryFunctionCall(CString const& s)
{
    // Each round strips one function name, so the loop ends.
    CString rest = s;
    for (;;) {
        int nameLength = 0;
        for (char const* const* t = asciiMathUnaryFunctions; *t; ++t) {
            if (rest.BeginsWith(*t)) {
                nameLength = int(std::strlen(*t));
                break;
            }
        }
        if (nameLength == 0)
            return false;
        CString r = rest.Mid(nameLength);
        r.TrimLeft(' ');
        if (r.GetLength() == 1 && r[0] != '(' && r[0] != ')')
            return true;
        if (hasGlobalParen_correct(r.data()))
            return true;
        if (isNumberLiteral(r, false))
            return true;
        rest = r;
    }
}

bool MMathJax::isOneAsciiMathElement(CString const& s, bool allowSubscript, bool allowSuperscript)
{
    int const n = s.GetLength();
    if (n == 1 && (isDigit(s[0]) || isAsciiLetter(s[0])))
        return true;
    if (n == 2 && s[0] == '-' && (isAsciiLetter(s[1]) || isDigit(s[1])))
        return true;
    if (isNumberLiteral(s, true))
        return true;
    int const hat = findAtDepthZero(s, '^');
    if (hat >= 0) {
        if (!allowSuperscript)
            return false;
        return isOneAsciiMathElement(s.Left(hat), allowSubscript, true)
               && isOneAsciiMathElement(s.Mid(hat + 1), false, false);
    }
    int const under = findAtDepthZero(s, '_');
    if (under >= 0) {
        if (!allowSubscript)
            return false;
        return isOneAsciiMathElement(s.Left(under), true, true)
               && isOneAsciiMathElement(s.Mid(under + 1), false, true);
    }
    if (s.BeginsWith("text(")) {
        if (n < 6)
            return false;
        int const close = s.Find(')', 5);
        return close == n - 1;
    }
    if (hasGlobalParen_correct(s.data()))
        return true;
    if (inTable(asciiMathSpecialSymbols, s))
        return true;
    if (isAsciiMathUnaryFunctionCall(s))
        return true;
    for (char const* const* t = asciiMathBinaryFunctions; *t; ++t) {
        if (!s.BeginsWith(*t))
            continue;
        int const L = int(std::strlen(*t));
        if (!(L < n - 4) || s[L] != '(')
            return false;
        int const g = findGroupEnd(s.data(), L);
        if (g <= 0)
            return false;
        if (!(g + 1 < n - 2) || s[g + 1] != '(')
            return false;
        return findGroupEnd(s.data(), g + 1) == n - 1;
    }
    return false;
}

bool MMathJax::isOneTexElement(CString const& s)
{
    int const n = s.GetLength();
    if (n == 1 && (isDigit(s[0]) || isAsciiLetter(s[0]) || s[0] == '-' || s[0] == '+'))
        return true;
    if (hasGlobalBraces(s.data()))
        return true;
    if (!(n >= 2 && s[0] == '\\'))
        return false;
    int e = 1;
    while (e < n && isAsciiLetter(s[e]))
        ++e;
    CString const name = s.Mid(1, e - 1);
    auto nameIsGreekOrSymbol = [&] {
        return inTable(texGreekLetters, name) || inTable(texSymbols, name);
    };
    if (name == "sqrt") {
        if (n < 6)
            return false;
        int h = 5;
        if (n >= 9 && s[h] == '[') {
            int const close = findGroupEnd(s.data(), h);
            if (close <= 0)
                return false;
            h = close + 1;
        }
        CString r = s.Mid(h);
        if (r.GetLength() == 1 && isDigit(r[0]))
            return true;
        r.TrimLeft(' ');
        if (r.GetLength() == 1 && (isDigit(r[0]) || isAsciiLetter(r[0])))
            return true;
        return h < n && s[h] == '{' && findGroupEnd(s.data(), h) == n - 1;
    }
    if (e == n)
        return nameIsGreekOrSymbol();
    int params = 0;
    int depth = 0;
    for (int i = e; i < n; ++i) {
        char const ch = s[i];
        if (ch == '{') {
            ++depth;
        } else if (ch == '}') {
            if (depth == 0)
                return false;
            if (depth == 1)
                ++params;
            --depth;
        } else if (depth > 0) {
            continue;
        } else if (ch == '\\') {
            int const len = greekOrSymbolPrefix(s.data() + i + 1);
            if (len > 0) {
                ++params;
                i += len;
            }
        } else if (ch != ' ') {
            ++params;
        }
    }
    if (params == 2)
        return inTable(texCommandsTwoParam, name);
    if (params == 1)
        return inTable(texCommandsOneParam, name);
    if (params >= 3)
        return false;
    return nameIsGreekOrSymbol();
}

CString MMathJax::makeTeXFracArgument(CString const& s)
{
    if (hasGlobalBraces(s.data()) || s.GetLength() <= 1)
        return s;
    if (s[0] == '\\') {
        CString const name = s.Mid(1);
        if (inTable(texGreekLetters, name) || inTable(texSymbols, name))
            return s;
    }
    return "{" + s + "}";
}

CString MMathJax::makeTeXFracArgument(long n)
{
    if (n >= 0 && n <= 9)
        return formatString("%li", n);
    return formatString("{%li}", n);
}

CString MMathJax::getInequalitySymbol(Type type, int code)
{
    bool const tex = type == TeX;
    switch (code) {
    case 40: return tex ? "\\lt" : "lt";
    case 50: return ">";
    case 60: return tex ? "\\le" : "lt=";
    case 70: return tex ? "\\ge" : ">=";
    case 100: return tex ? "\\ne" : "!=";
    default: return CString();
    }
}

CString MMathJax::formatTextBlock(Type type, CString const& text)
{
    if (type != TeX)
        return "text(" + textToHtml(text) + ")";
    // TeX first, then HTML: the page holding the markup is read before TeX.
    CString const escaped = textToHtml(textToTeX(text));
    if (escaped.GetLength() == 1)
        return isAsciiLetter(escaped[0]) ? "\\text " + escaped : "\\text" + escaped;
    return "\\text{" + escaped + "}";
}

CString MMathJax::formatItalicText(Type type, CString const& text)
{
    if (text.IsEmpty())
        return CString();
    bool lettersOnly = true;
    for (int i = 0; i < text.GetLength(); ++i)
        lettersOnly = lettersOnly && isAsciiLetter(text[i]);
    if (lettersOnly) {
        if (type == TeX)
            return text;
        CString out;
        for (int i = 0; i < text.GetLength(); ++i)
            out = concat(type, out, CString(text[i]));
        return out;
    }
    if (type == TeX && text.Find('{') < 0 && text.Find('}') < 0 && text.Find("\\(") < 0
        && text.Find("\\)") < 0)
        return "\\textit{" + textToHtml(textToTeX(text)) + "}";
    return CString();
}
