// MathJax text of the function notations of an expression tree: absolute
// values, roots, logarithms, limits, composition, derivatives, greatest
// integer, factorials, permutations and combinations, trigonometric
// functions. They follow the notation preferences of the user.
#include "math/expression/MExpression.h"

#include "app/MGlobalObject.h"
#include "foundation/CString.h"
#include "helpers/geometry/TrigHelpers.h"
#include "output/typesetting/MExpressionMathJaxUtil.h"
#include "output/typesetting/MFancyText.h"

using namespace dvmj;

namespace {

bool isTrigType(MExpression const* e)
{
    return e && e->getType() >= MExpression::TypeSin && e->getType() <= MExpression::TypeCot;
}

// A term leaf holding a real integer; its value in k.
bool isRealIntegerTerm(MExpression const* e, long& k)
{
    if (!isType(e, MExpression::TypeTerm) || e->m_Term.isImaginary())
        return false;
    MTerm t = e->m_Term;
    return t.isInteger(k);
}

// The error text of a malformed limit, in bold italic red.
CString invalidLimitText()
{
    MFancyText error("Invalid Limit", MFancyText::Bold | MFancyText::Italic, 12,
                     "Times New Roman", 255);
    return error.getForMathJax(MMathJax::TeX);
}

} // namespace

CString MExpression::printToMathJaxAbs(MMathJax::Type type) const
{
    MExpression const* a = getChild(0);
    CString const text = written(a, type, 0);
    if (type == MMathJax::AsciiMath) {
        if (a && a->hasFunction(TypeAbs, 0))
            return MMathJax::concat(type, "abs(", text, ")");
        return MMathJax::concat(type, "|", text, "|");
    }
    if (a && a->canBeSurroundedBySimpleTexParen())
        return MMathJax::concat(type, "|", text, "|");
    return MMathJax::concat(type, "\\left|", text, "\\right|");
}

CString MExpression::printToMathJaxRoot(MMathJax::Type type) const
{
    MExpression const* index = getChild(0);
    MExpression const* radicand = getChild(1);
    if (m_nType != TypeRoot || !index || !radicand)
        return CString();
    bool const square = index->isValueUnsimplified(2);
    CString r = written(radicand, type, 0);
    if (type == MMathJax::AsciiMath) {
        if (square)
            return "sqrt(" + r + ")";
        return "root(" + written(index, type, 0) + ")(" + r + ")";
    }
    if (isType(radicand, TypeRoot) || !MMathJax::isOneTexElement(r))
        r = "{" + r + "}";
    if (square)
        return MMathJax::concat(type, "\\sqrt", r);
    return "\\sqrt[" + written(index, type, 0) + "]" + r;
}

CString MExpression::printToMathJaxLog(MMathJax::Type type) const
{
    MExpression const* base = getChild(0);
    MExpression const* arg = getChild(1);
    if (m_nType != TypeLog || !base || !arg)
        return CString();
    bool const ascii = type == MMathJax::AsciiMath;
    bool const natural = isType(base, TypeTerm) && base->m_Term == g_TermVar_e;
    CString name = natural ? "ln" : "log";
    if (!ascii)
        name = "\\" + name;
    if (!natural && !base->isValueUnsimplified(10)) {
        CString const b = written(base, type, 0);
        name += "_" + (ascii ? parenUnlessOneAsciiElement(b, true, true) : braced(b));
    }
    int const parens = isType(arg, TypeSum) || isType(arg, TypeProduct);
    int const fraction = ascii && !parens && isType(arg, TypeQuotient);
    return MMathJax::concat(type, name, arg->printToMathJax(type, parens, 0, 0, 0, fraction));
}

CString MExpression::printToMathJaxLimit(MMathJax::Type type) const
{
    MExpression const* var = getChild(0);
    MExpression const* value = getChild(1);
    MExpression const* f = getChild(2);
    if (numChildren() < 3 || !var || !value || !f)
        return invalidLimitText();
    bool const ascii = type == MMathJax::AsciiMath;
    CString mark;
    if (numChildren() == 4) {
        if (MExpression const* side = getChild(3)) {
            if (side->isValueUnsimplified(-1))
                mark = "-";
            else if (side->isValueUnsimplified(1))
                mark = "+";
        }
    }
    int const parens = isType(f, TypeSum)
                       || (isType(f, TypeQuotient) && f->m_nDivisionStyle == DivisionSign);
    CString const valueText = written(value, type, 0);
    CString out = ascii ? MMathJax::concat(type, "lim_(" + written(var, type, 0), "->", valueText)
                        : MMathJax::concat(type, "\\lim_{" + written(var, type, 0), "\\to", valueText);
    if (!mark.IsEmpty()) {
        if (isType(value, TypeTerm) && valueText.Find('^') < 0)
            out = MMathJax::concat(type, out, "^" + mark);
        else
            out = MMathJax::concat(type, out, (ascii ? "{::}^" : "\\!^") + mark);
    }
    out += ascii ? ")" : "}";
    return MMathJax::concat(type, out, f->printToMathJax(type, parens, 0, 0, 0, 0));
}

CString MExpression::printToMathJaxCompositionOfFunctions(MMathJax::Type type) const
{
    if (m_nType != TypeComposition)
        return CString();
    CString out;
    bool first = true;
    for (int i = 0; i < numChildren(); ++i) {
        MExpression const* c = getChild(i);
        if (!c)
            continue;
        bool const bare =
            isType(c, TypeTerm)
            || (isType(c, TypePower) && c->getChild(0) && c->getChild(0)->isLoneVariable(1, 0))
            || (isType(c, TypeLagrange) && c->getChild(1) && c->getChild(1)->isLoneVariable(1, 0));
        if (!first)
            out = MMathJax::concat(type, out, type == MMathJax::AsciiMath ? "@" : "\\circ");
        out = MMathJax::concat(type, out, written(c, type, bare ? 0 : 1));
        first = false;
    }
    return out;
}

CString MExpression::printToMathJaxDerivativeLagrange(MMathJax::Type type) const
{
    if (m_nType != TypeLagrange || numChildren() < 2)
        return CString();
    MExpression const* order = getChild(0);
    MExpression const* f = getChild(1);
    if (!order || !f)
        return CString();
    bool const ascii = type == MMathJax::AsciiMath;
    CString const function = written(f, type, f->isLoneVariable(1, 0) ? 0 : 1);
    long k = 0;
    if (isRealIntegerTerm(order, k) && k >= 1 && k <= 3) {
        static char const* const kAscii[] = {"^'", "^\xE2\x80\xB3", "^\xE2\x80\xB4"};
        static char const* const kTex[] = {"'", "''", "'''"};
        return MMathJax::concat(type, function, ascii ? kAscii[k - 1] : kTex[k - 1]);
    }
    CString const n = written(order, type, 1);
    return MMathJax::concat(type, function, ascii ? "^(" + n + ")" : "^{" + n + "}");
}

CString MExpression::printToMathJaxDerivativeLeibniz(MMathJax::Type type) const
{
    if (m_nType != TypeLeibniz || numChildren() < 3)
        return CString();
    MExpression const* order = getChild(0);
    MExpression const* f = getChild(1);
    MExpression const* x = getChild(2);
    if (!order || !f || !x)
        return CString();
    bool const ascii = type == MMathJax::AsciiMath;
    MExpression const d(MTerm('d', 1));
    bool const firstOrder = order->isValueUnsimplified(1);
    MExpression const top = firstOrder ? d : MExpression(TypePower, new MExpression(d),
                                                        new MExpression(*order));
    MExpression const bottomVariable =
        firstOrder ? *x : MExpression(TypePower, new MExpression(*x), new MExpression(*order));
    bool const lone = f->isLoneVariable(1, 0);

    CString numerator;
    CString denominator;
    long k = 0;
    if (isRealIntegerTerm(order, k) && k >= 1) {
        MVar dVar('d', k, nullptr);
        if (lone) {
            MTerm t(dVar);
            t *= f->m_Term;
            numerator = MExpression(t).printToMathJax(type, 0, 0, 0, 0, 0);
        }
        if (x->isLoneVariable(0, 0)) {
            MTerm t('d', 1);
            MTerm xPower(x->m_Term);
            xPower.setPower(xPower.getMaxPower(0), int(k));
            t *= xPower;
            denominator = MExpression(t).printToMathJax(type, 0, 0, 0, 0, 0);
        }
    }
    if (numerator.IsEmpty()) {
        numerator = written(&top, type, 0);
        if (lone)
            numerator = MMathJax::concat(type, numerator, written(f, type, 0));
    }
    if (denominator.IsEmpty())
        denominator = MMathJax::concat(type, written(&d, type, 0), written(&bottomVariable, type, 0));

    CString after;
    if (!lone) {
        bool const bare = isType(f, TypeLog) || isTrigType(f);
        after = written(f, type, bare ? 0 : 1);
    }
    CString out;
    if (!ascii) {
        out = MMathJax::concat(type, "\\frac", MMathJax::makeTeXFracArgument(numerator),
                               MMathJax::makeTeXFracArgument(denominator));
    } else {
        out = MMathJax::concat(type, parenUnlessOneAsciiElement(numerator, true, true), "/",
                               parenUnlessOneAsciiElement(denominator, true, true));
    }
    return MMathJax::concat(type, out, after);
}

CString MExpression::printToMathJaxGreatestInteger(MMathJax::Type type) const
{
    MExpression const* a = getChild(0);
    CString const text = written(a, type, 0);
    bool const ascii = type == MMathJax::AsciiMath;
    bool const simple = a && a->canBeSurroundedBySimpleTexParen();
    switch (g.m_prefs.m_greatIntStyle) {
    case MGreatestIntStyle::HollowBracket:
        if (ascii)
            return "[" + text + "]";
        return simple ? MMathJax::concat(type, "\\llbracket", text, "\\rrbracket")
                      : MMathJax::concat(type, "\\llbracketstr", text, "\\rrbracketstr");
    case MGreatestIntStyle::SingleBracket:
        if (ascii || simple)
            return "[" + text + "]";
        return "\\left[" + text + "\\right]";
    default:
        if (ascii)
            return MMathJax::concat(type, "|__", text, "__|");
        return simple ? MMathJax::concat(type, "\\lfloor", text, "\\rfloor")
                      : MMathJax::concat(type, "\\left\\lfloor", text, "\\right\\rfloor");
    }
}

CString MExpression::printToMathJaxFactorial(MMathJax::Type type) const
{
    MExpression const* a = getChild(0);
    CString const text = written(a, type, a && a->requiresParenWhenBaseOfExponent() ? 1 : 0);
    return MMathJax::concat(type, text, "!");
}

CString MExpression::printToMathJaxPermutation(MMathJax::Type type) const
{
    return helpPrintToMathJaxPermComb(type, 'P');
}

CString MExpression::printToMathJaxCombination(MMathJax::Type type) const
{
    return helpPrintToMathJaxPermComb(type, 'C');
}

CString MExpression::helpPrintToMathJaxPermComb(MMathJax::Type type, char letter) const
{
    MExpression const* nNode = getChild(0);
    MExpression const* rNode = getChild(1);
    CString n = written(nNode, type, 0);
    CString r = written(rNode, type, 0);
    CString const L(letter);
    bool const ascii = type == MMathJax::AsciiMath;
    if (g.m_prefs.m_combinatoricsStyle != MCombinatoricsStyle::Subscript) {
        bool const simple = ascii
                            || (nNode && nNode->canBeSurroundedBySimpleTexParen() && rNode
                                && rNode->canBeSurroundedBySimpleTexParen());
        CString const open = simple ? "(" : "\\left(";
        CString const close = simple ? ")" : "\\right)";
        CString const head = MMathJax::concat(type, L, open, n, ",");
        return MMathJax::concat(type, head, r, close);
    }
    if (ascii) {
        n = parenUnlessOneAsciiElement(n, false, false);
        r = parenUnlessOneAsciiElement(r, false, false);
        return "{::}_" + n + L + "_" + r;
    }
    return "{_" + braced(n) + L + "_" + braced(r) + "}";
}

CString MExpression::printToMathJaxTrigFunction(MMathJax::Type type, MExpression const* power,
                                                int functionType) const
{
    int const ft = functionType ? functionType : m_nType;
    int code = -1;
    switch (ft) {
    case TypeSin:
    case TypeArcSin:
    case TypeCos:
    case TypeArcCos:
    case TypeTan:
    case TypeArcTan:
    case TypeSec:
    case TypeArcSec:
    case TypeCsc:
    case TypeArcCsc:
    case TypeCot:
    case TypeArcCot: code = ::getTrigRatioCode(ft); break;
    default: return CString();
    }
    bool const ascii = type == MMathJax::AsciiMath;
    CString name = getTrigRatioAbbreviation(code);
    if (!ascii)
        name = "\\" + name;
    if (power) {
        CString const p = written(power, type, 0);
        name += "^" + (ascii ? parenUnlessOneAsciiElement(p, true, true) : braced(p));
    }
    MExpression const* arg = getChild(0);
    if (!arg)
        return name;
    int const parens = isTrigType(arg) || isType(arg, TypeSum) || isType(arg, TypeProduct);
    int const fraction = ascii && isType(arg, TypeQuotient);
    return MMathJax::concat(type, name, arg->printToMathJax(type, parens, 0, 0, 0, fraction));
}
