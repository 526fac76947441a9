// Plain text form: one fully parenthesised line for logs and debug output.
#include <QDebug>

#include <string>
#include <utility>
#include <vector>

#include "foundation/CString.h"
#include "helpers/problems/MathTextScan.h"
#include "helpers/geometry/TrigHelpers.h"
#include "math/objects/MEvaluation.h"
#include "math/objects/MExpVector.h"
#include "math/expression/MExpression.h"
#include "math/expression/MProductSign.h"
#include "math/objects/MIntegral.h"
#include "math/objects/MMatrix.h"
#include "math/objects/MSummation.h"
#include "math/objects/MVectorVar.h"

namespace {

using T = MExpression;

// The text of a tree is written piece by piece from an explicit stack, so
// that deep trees need neither a deep call stack nor repeated copying.
struct Piece
{
    MExpression const* node;   // null: text
    CString text;
    bool bare = false;         // a product written without its parentheses
};

class Writer
{
public:
    explicit Writer(std::vector<Piece>& stack) : m_stack(stack) {}

    // Pieces are given in reading order and pushed in reverse at the end.
    void text(CString const& t) { m_pieces.push_back({nullptr, t}); }
    void child(MExpression const& e, int i, bool bare = false)
    {
        if (MExpression const* c = e.m_Children.at(i))
            m_pieces.push_back({c, CString(), bare});
    }
    void children(MExpression const& e, char const* open, char const* separator,
                  char const* close)
    {
        text(open);
        for (int i = 0; i < e.m_Children.count(); ++i) {
            if (i > 0)
                text(separator);
            child(e, i);
        }
        text(close);
    }
    void wrapFirst(MExpression const& e, CString const& open, char const* close)
    {
        text(open);
        child(e, 0);
        text(close);
    }
    void flush()
    {
        for (auto it = m_pieces.rbegin(); it != m_pieces.rend(); ++it)
            m_stack.push_back(std::move(*it));
    }

private:
    std::vector<Piece>& m_stack;
    std::vector<Piece> m_pieces;
};

bool isPlainNonNegativeNumber(MExpression const* e)
{
    return e && e->m_nType == T::TypeTerm && e->m_Term.isNumber(1, 1)
           && !e->m_Term.isImaginary() && e->m_Term.getCoef() >= g_Num_0;
}

void writePower(MExpression const& e, Writer& w)
{
    MExpression const* base = e.m_Children.at(0);
    MExpression const* exponent = e.m_Children.at(1);
    bool const bareBase = (base && base->m_nType == T::TypeSum) || isPlainNonNegativeNumber(base);
    bool const bareExponent
        = exponent && (exponent->m_nType == T::TypeSum || exponent->m_nType == T::TypeTerm);
    w.text(bareBase ? "(" : "((");
    w.child(e, 0);
    CString middle = bareBase ? " ^ " : ") ^ ";
    if (!bareExponent)
        middle += "(";
    w.text(middle);
    w.child(e, 1);
    w.text(bareExponent ? ")" : "))");
}

// A term that begins with a negative number follows the plus sign bare, so
// that the clean-up turns "+ -" into a minus sign.
void writeSum(MExpression const& e, Writer& w)
{
    w.text("(");
    for (int i = 0; i < e.m_Children.count(); ++i) {
        if (i > 0)
            w.text(" + ");
        MExpression const* c = e.m_Children.at(i);
        w.child(e, i, c && product_sign::leadsWithNegativeNumber(*c));
    }
    w.text(")");
}

void writeProduct(MExpression const& e, Writer& w, bool bare)
{
    bool const minus = product_sign::leadsWithMinusOne(e);
    w.text(CString(bare ? "" : "(") + (minus ? "-" : ""));
    for (int i = minus ? 1 : 0; i < e.m_Children.count(); ++i) {
        if (i > (minus ? 1 : 0))
            w.text(" * ");
        w.child(e, i);
    }
    w.text(bare ? "" : ")");
}

void writeNode(MExpression const& e, Writer& w, bool bare)
{
    switch (e.kind()) {
    case MExpressionType::Sum:
        writeSum(e, w);
        return;
    case MExpressionType::Product:
        writeProduct(e, w, bare);
        return;
    case MExpressionType::Quotient:
        w.children(e, "(", " / ", ")");
        return;
    case MExpressionType::Power:
        writePower(e, w);
        return;
    case MExpressionType::Term:
        w.text(e.m_Term.print());
        return;
    case MExpressionType::Abs:
        w.wrapFirst(e, "|", "|");
        return;
    case MExpressionType::Root:
        w.children(e, "root(", ", ", ")");
        return;
    case MExpressionType::Log:
        w.children(e, "log(", ", ", ")");
        return;
    case MExpressionType::Matrix:
        w.text(e.m_pMatrix ? e.m_pMatrix->print() : MMatrix().print());
        return;
    case MExpressionType::Summation:
        w.text(e.m_pSummation ? e.m_pSummation->print() : MSummation().print());
        return;
    case MExpressionType::Sin:
    case MExpressionType::Cos:
    case MExpressionType::Tan:
    case MExpressionType::Sec:
    case MExpressionType::Csc:
    case MExpressionType::Cot:
        w.wrapFirst(e, getTrigRatioAbbreviation(getTrigRatioCode(e.m_nType)) + "(", ")");
        return;
    case MExpressionType::ArcSin:
    case MExpressionType::ArcCos:
    case MExpressionType::ArcTan:
    case MExpressionType::ArcSec:
    case MExpressionType::ArcCsc:
    case MExpressionType::ArcCot:
        w.wrapFirst(e, "a" + getTrigRatioAbbreviation(getTrigRatioCode(e.getInverseTrigFunction())) + "(",
                    ")");
        return;
    case MExpressionType::Limit: {
        w.text("lim(");
        w.child(e, 0);
        w.text(" --> ");
        w.child(e, 1);
        CString of;
        if (e.isLeftHandedLimit())
            of = " from the left";
        else if (e.isRightHandedLimit())
            of = " from the right";
        of += " of ";
        w.text(of);
        w.child(e, 2);
        w.text(")");
        return;
    }
    case MExpressionType::Composition:
        w.children(e, "compose(", ", ", ")");
        return;
    case MExpressionType::Evaluation:
        w.text(e.m_pEvaluation ? e.m_pEvaluation->print() : MEvaluation().print());
        return;
    case MExpressionType::Lagrange:
        w.children(e, "lagrange(", ", ", ")");
        return;
    case MExpressionType::Leibniz:
        w.children(e, "leibniz(", ", ", ")");
        return;
    case MExpressionType::Integral:
        w.text(e.m_pIntegral ? e.m_pIntegral->print() : MIntegral().print());
        return;
    case MExpressionType::GreatestInt:
        w.wrapFirst(e, "int(", ")");
        return;
    case MExpressionType::Factorial:
        w.wrapFirst(e, "factorial(", ")");
        return;
    case MExpressionType::Permutations:
        w.children(e, "perm(", ", ", ")");
        return;
    case MExpressionType::Combinations:
        w.children(e, "comb(", ", ", ")");
        return;
    case MExpressionType::VectorVar:
        w.text(e.m_pVectorVar ? e.m_pVectorVar->print() : MVectorVar().print());
        return;
    case MExpressionType::Vector2D:
        w.text(e.m_pVector2D ? e.m_pVector2D->print() : MExpVector2D().print());
        return;
    case MExpressionType::Vector3D:
        w.text(e.m_pVector3D ? e.m_pVector3D->print() : MExpVector3D().print());
        return;
    case MExpressionType::Norm:
        w.wrapFirst(e, "norm(", ")");
        return;
    case MExpressionType::Invalid:
        w.text("Illegal expression 62.7");
        return;
    }
    w.text("UNKNOWN TYPE OF NODE.  E6656.");
}

} // namespace

CString MExpression::recursivePrint() const
{
    std::string out;
    std::vector<Piece> stack{{this, CString()}};
    while (!stack.empty()) {
        Piece p = std::move(stack.back());
        stack.pop_back();
        if (!p.node) {
            out.append(p.text.data(), static_cast<std::size_t>(p.text.GetLength()));
            continue;
        }
        Writer w(stack);
        writeNode(*p.node, w, p.bare);
        w.flush();
    }
    return CString(out.data(), static_cast<int>(out.size()));
}

CString MExpression::print() const
{
    CString s = recursivePrint();
    s.Replace("+ -", "- ");
    s.Replace("* (", "(");
    int const n = s.GetLength();
    if (n >= 2 && s[0] == '(' && findGroupEnd(s.data(), 0) == n - 1)
        s = s.Mid(1, n - 2);
    return s;
}

QDebug operator<<(QDebug debug, MExpression const& e)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << QString::fromUtf8(e.print().data());
    return debug;
}
