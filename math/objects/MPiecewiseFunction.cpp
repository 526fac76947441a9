#include "math/objects/MPiecewiseFunction.h"

#include <cmath>

#include "geometry/elements/MPoint.h"
#include "helpers/problems/MathTextScan.h"
#include "math/objects/MCompoundInequality.h"
#include "math/objects/MEquation.h"
#include "math/expression/MExpression.h"
#include "math/objects/MInequality.h"
#include "math/numbers/MMathObject.h"
#include "math/objects/MMathSet.h"
#include "math/objects/MOrderedPair.h"
#include "math/objects/MSolutionSet.h"
#include "output/typesetting/MMathList.h"

namespace {

constexpr int kWrapWidth = 8640;

// Condition blocks follow the word "if"; expression blocks are any block.
int findConditionBlock(CString const& text, int& start, int& end, int from)
{
    return findMathBlockFollowingWord(text, CString("if"), start, end, from);
}

int findAnyBlock(CString const& text, int& start, int& end, int from)
{
    return findNextMathBlock(text, start, end, from);
}

bool beginsWithNoCase(CString const& text, char const* word)
{
    return beginsWith(text, CString(word), 0);
}

// The end dot of f at x0 as an ordered pair; the evaluation code out.
int endDot(MExpression const& f, MExpression const& x0, MMathObject& dot)
{
    MPoint point;
    int const code = evaluateFunctionAt(f, x0, point);
    if (code != 0)
        dot = MMathObject(MOrderedPair(MExpression(point.x), MExpression(point.y)));
    return code;
}

bool isLone(MExpression const& e)
{
    return e.isLoneVariable(0, 0) != 0;
}

} // namespace

int evaluateFunctionAt(MExpression f, MExpression x0, MPoint& point)
{
    MSolutionSet holes;
    MSolutionSet asymptotes;
    if (!f.getDiscontinuities(holes, asymptotes, nullptr))
        return 0;
    char const letter = f.getVar();
    double x = 0.0;
    double y = 0.0;
    if (holes.getMeaning() == MSolutionSet::Listed) {
        for (int i = 0; i < holes.count(); ++i) {
            MExpression hole;
            if (!holes.getNumber(i, hole) || !(hole == x0))
                continue;
            MExpression simplified(f);
            simplified.simplifyExpression(600, nullptr, 0);
            if (!x0.asDecimal(x, 0, 0.0) || !simplified.evaluateAt(x, y, letter))
                return 0;
            point = MPoint(x, y);
            return 1;
        }
    }
    if (!x0.asDecimal(x, 0, 0.0) || !f.evaluateAt(x, y, letter))
        return 0;
    point = MPoint(x, y);
    return 2;
}

MPiecewiseFunction::MPiecewiseFunction(MPiecewiseFunction const& other)
{
    int const n = other.count();
    for (int i = 0; i < n; ++i)
        append(new MExpression(*other.m_Pieces[i]), new MMathList(*other.m_Conditions[i]));
}

MPiecewiseFunction::~MPiecewiseFunction()
{
    removeAll();
}

void MPiecewiseFunction::removeAll()
{
    qDeleteAll(m_Pieces);
    m_Pieces.clear();
    qDeleteAll(m_Conditions);
    m_Conditions.clear();
}

void MPiecewiseFunction::append(MExpression* piece, MMathList* condition)
{
    m_Pieces.append(piece);
    m_Conditions.append(condition);
}

void MPiecewiseFunction::add(MExpression const& piece, MInequality const& condition)
{
    append(new MExpression(piece), new MMathList(MMathObject(condition)));
}

void MPiecewiseFunction::add(MExpression const& piece, MCompoundInequality const& condition)
{
    append(new MExpression(piece), new MMathList(MMathObject(condition)));
}

void MPiecewiseFunction::add(MExpression const& piece, MEquation const& condition)
{
    append(new MExpression(piece), new MMathList(MMathObject(condition)));
}

void MPiecewiseFunction::add(MExpression const& piece, MMathList const& condition)
{
    append(new MExpression(piece), new MMathList(condition));
}

void MPiecewiseFunction::set(MExpression const& piece1, MMathList const& condition1,
                             MExpression const& piece2, MMathList const& condition2)
{
    add(piece1, condition1);
    add(piece2, condition2);
}

int MPiecewiseFunction::parse(CString text)
{
    removeAll();

    text.Trim(' ');
    if (text.GetLength() >= 2 && text[0] == '[' && text[text.GetLength() - 1] == ']') {
        text.Delete(0, 1);
        text.Delete(text.GetLength() - 1, 1);
    }
    text.Trim(' ');
    while (text.Replace("  ", " ") > 0) {
    }
    // "piecewise function" begins with "piecewise" too.
    if (!beginsWithNoCase(text, "piecewise"))
        return 0;

    int cStart = 0, cEnd = 0, eStart = 0, eEnd = 0;
    if (!findConditionBlock(text, cStart, cEnd, 0) || !findAnyBlock(text, eStart, eEnd, 0))
        return 0;
    if (eStart == cStart) {
        // The expression follows its condition: "if [x < 0] [x^2]".
        if (!findAnyBlock(text, eStart, eEnd, cEnd + 1))
            return 0;
    }

    int result = 0;
    for (;;) {
        MMathList condition;
        condition.parseString(text.Mid(cStart, cEnd - cStart + 1), kWrapWidth, nullptr);
        MExpression piece(text.Mid(eStart + 1, eEnd - eStart - 1).data());
        piece.simplifyExpression(605, nullptr, 0);
        add(piece, condition);
        result = 1;

        int const p = qMax(cEnd, eEnd) + 1;
        bool const foundCondition = findConditionBlock(text, cStart, cEnd, p) != 0;
        if (!findAnyBlock(text, eStart, eEnd, p))
            break;
        if (foundCondition && eEnd == cEnd) {
            if (!findAnyBlock(text, eStart, eEnd, cEnd + 1))
                break;
        }
        if (!foundCondition)
            break;
    }
    return result;
}

MExpression MPiecewiseFunction::valueOfPiece(MExpression const& piece, MExpression const& x)
{
    MExpression value(piece);
    char const letter = piece.getVar();
    if (letter)
        value.substitute(letter, x, 0);
    value.simplifyExpression(600, nullptr, 0);
    return value;
}

int MPiecewiseFunction::evaluateAt(MExpression const& x, MExpression const& var,
                                   MExpression& out) const
{
    int const n = count();
    for (int i = 0; i < n; ++i) {
        MMathList const& condition = *m_Conditions[i];
        bool matches = false;
        if (MInequality* inequality = condition.getIfJustOneInequality())
            matches = inequality->isSolution(x, var);
        else if (MEquation* equation = condition.getIfJustOneEquation())
            matches = equation->m_Left == var && equation->m_Right == x;
        else if (MCompoundInequality* compound = condition.getIfJustOneCompoundInequality())
            matches = compound->isSolution(x, var);
        if (matches) {
            out = valueOfPiece(*m_Pieces[i], x);
            return 1;
        }
    }
    return 0;
}

MExpression MPiecewiseFunction::evaluateAt(MExpression const& x, MExpression const& var) const
{
    MExpression out(0L);
    evaluateAt(x, var, out);
    return out;
}

MExpression MPiecewiseFunction::limitAt(MExpression const& x, MExpression const& var,
                                        int side) const
{
    MExpression undefined = MExpression(1L) / MExpression(0L);
    undefined.simplifyExpression(600, nullptr, 0);
    MExpression left = x - MExpression("1/2");
    left.simplifyExpression(600, nullptr, 0);
    MExpression right = x + MExpression("1/2");
    right.simplifyExpression(600, nullptr, 0);

    MExpression candidate(undefined);
    int const n = count();
    for (int i = 0; i < n; ++i) {
        MInequality* inequality = m_Conditions[i]->getIfJustOneInequality();
        if (!inequality || !inequality->isEdge(x, var))
            continue;
        bool const fromLeft = inequality->isSolution(left, var);
        bool const fromRight = inequality->isSolution(right, var);
        MExpression value = valueOfPiece(*m_Pieces[i], x);
        if ((side == -1 && fromLeft) || (side == 1 && fromRight)
            || (side == 0 && fromLeft && fromRight))
            return value;
        if (value == candidate)
            return value;
        candidate = value;
    }
    return undefined;
}

int MPiecewiseFunction::continuousAt(MExpression const& x, MExpression const& var) const
{
    MExpression const h(0.01);
    MExpression at, before, after;
    if (!evaluateAt(x, var, at))
        return 0;
    MExpression xBefore = x - h;
    xBefore.simplifyExpression(600, nullptr, 0);
    MExpression xAfter = x + h;
    xAfter.simplifyExpression(600, nullptr, 0);
    if (!evaluateAt(xBefore, var, before) || !evaluateAt(xAfter, var, after))
        return 0;
    double f = 0.0, fBefore = 0.0, fAfter = 0.0;
    if (!at.asDecimal(f, 0, 0.0) || !before.asDecimal(fBefore, 0, 0.0)
        || !after.asDecimal(fAfter, 0, 0.0))
        return 0;
    return std::fabs(fBefore - f) <= 0.1 && std::fabs(fAfter - f) <= 0.1 ? 1 : 0;
}

unsigned int MPiecewiseFunction::getSignature() const
{
    unsigned int pieces = 0;
    unsigned int conditions = 0;
    int const n = count();
    for (int i = 0; i < n; ++i) {
        pieces += m_Pieces[i]->getSignature();
        conditions += m_Conditions[i]->getSignature();
    }
    return pieces + 101u * conditions;
}

CString MPiecewiseFunction::print() const
{
    CString text;
    int const n = count();
    for (int i = 0; i < n; ++i) {
        text += m_Conditions[i]->print();
        text += " : ";
        text += m_Pieces[i]->print();
        text += "    ";
    }
    return text;
}

CString MPiecewiseFunction::getManualEditFormat()
{
    if (!canManualEdit())
        return CString();
    CString text("[piecewise function ");
    int const n = count();
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            text += ", ";
        CString piece;
        piece.Format("%s if %s", m_Pieces[i]->getManualEditFormat(1, 0).data(),
                     m_Conditions[i]->getManualEditFormat().data());
        text += piece;
    }
    text += "]";
    return text;
}

int MPiecewiseFunction::canManualEdit() const
{
    int const n = count();
    for (int i = 0; i < n; ++i) {
        if (!m_Conditions[i]->canManualEdit(1))
            return 0;
    }
    return 1;
}

int MPiecewiseFunction::containsIllegalExpression() const
{
    int const n = count();
    for (int i = 0; i < n; ++i) {
        if (!m_Pieces[i]->isCompletelyValid() || m_Conditions[i]->containsIllegalExpression())
            return 1;
    }
    return 0;
}

void MPiecewiseFunction::setTrigUnits(int unit)
{
    for (MExpression* piece : m_Pieces)
        piece->setTrigUnits(unit);
}

int MPiecewiseFunction::canGetForMathJax(MMathJax::Type type) const
{
    if (type == MMathJax::Shortest)
        type = MMathJax::TeX;
    int const n = count();
    for (int i = 0; i < n; ++i) {
        if (m_Pieces[i]->getForMathJaxInsideMathOnly(type).IsEmpty()
            || m_Conditions[i]->getForMathJaxInsideMathOnly(type).IsEmpty())
            return 0;
    }
    return 1;
}

CString MPiecewiseFunction::getForMathJaxInsideMathOnly(MMathJax::Type type) const
{
    if (type == MMathJax::Shortest)
        type = MMathJax::TeX;
    bool const tex = type == MMathJax::TeX;
    CString text(tex ? "\\begin{cases}" : "{");
    int const n = count();
    for (int i = 0; i < n; ++i) {
        CString const piece = m_Pieces[i]->getForMathJaxInsideMathOnly(type);
        CString const condition = m_Conditions[i]->getForMathJaxInsideMathOnly(type);
        if (tex) {
            if (i > 0)
                text = MMathJax::concat(type, text, CString("\\\\"));
            text = MMathJax::concat(type, text, piece, CString(",&"), condition);
        } else {
            if (i > 0)
                text = MMathJax::concat(type, text, CString(","));
            text = MMathJax::concat(type, text, CString("("), piece, CString("text(,),"),
                                    condition, CString(")"));
        }
    }
    return MMathJax::concat(type, text, CString(tex ? "\\end{cases}" : ":}"));
}

int MPiecewiseFunction::planInequality(MExpression const& piece, MInequality inequality,
                                       double xmin, double xmax, MMathSet& open,
                                       MMathSet& closed, QList<MPiecewiseCurve>& curves)
{
    int const code = inequality.getRelationCode();
    bool const ordered = code == MInequality::LessThan || code == MInequality::GreaterThan
        || code == MInequality::AtMost || code == MInequality::AtLeast;
    if (!ordered && code != MInequality::NotEqual)
        return 0;
    if (!isLone(inequality.m_Left)) {
        if (!isLone(inequality.m_Right))
            return 0;
        inequality.flipInequality();
    }
    MExpression const& bound = inequality.m_Right;
    MMathObject dot;
    if (!ordered) {
        MPiecewiseCurve curve;
        curves.append(curve);
        int const value = endDot(piece, bound, dot);
        if (value != 0)
            open.addObject(dot);
        return value != 0 ? 1 : 0;
    }

    double b = 0.0;
    if (!bound.asDecimal(b, 0, 0.0))
        return 0;
    bool const below = inequality.hasAnyLessThan();
    if (below ? b <= xmin : b >= xmax)
        return 1;
    MPiecewiseCurve curve;
    curve.limited = true;
    curve.interval = below ? MRealInterval(xmin, 1, b, 1) : MRealInterval(b, 1, xmax, 1);
    curves.append(curve);

    int const value = endDot(piece, bound, dot);
    bool const inclusive = code == MInequality::AtMost || code == MInequality::AtLeast;
    if (value == 2 && inclusive)
        closed.addObject(dot);
    else if (value != 0)
        open.addObject(dot);
    return value != 0 ? 1 : 0;
}

int MPiecewiseFunction::planCompound(MExpression const& piece,
                                     MCompoundInequality const& compound, double xmin,
                                     double xmax, MMathSet& open, MMathSet& closed,
                                     QList<MPiecewiseCurve>& curves)
{
    int const junction = compound.getJunctionCode();
    if (junction == 56) {
        MMathSet open2, closed2;
        planInequality(piece, compound.getFirst(), xmin, xmax, open, closed, curves);
        planInequality(piece, compound.getSecond(), xmin, xmax, open2, closed2, curves);
        open += open2;
        closed += closed2;
        return 1;
    }
    if (junction != 55)
        return 0;

    MInequality lower = compound.getFirst();
    MInequality upper = compound.getSecond();
    for (MInequality* part : {&lower, &upper}) {
        if (!isLone(part->m_Left))
            part->flipInequality();
        if (!isLone(part->m_Left))
            return 0;
    }
    if (!lower.hasAnyGreaterThan())
        std::swap(lower, upper);
    if (!lower.hasAnyGreaterThan() || !upper.hasAnyLessThan())
        return 0;
    double low = 0.0, high = 0.0;
    if (!lower.m_Right.asDecimal(low, 0, 0.0) || !upper.m_Right.asDecimal(high, 0, 0.0))
        return 0;
    if (!(low < high))
        return 0;
    if (high < xmin || low > xmax)
        return 1;
    MPiecewiseCurve curve;
    curve.limited = true;
    curve.interval = MRealInterval(qMax(low, xmin), 0, qMin(high, xmax), 0);
    curves.append(curve);

    // A hole is never a filled dot, whatever the end's relation says.
    MMathObject dot;
    int value = endDot(piece, lower.m_Right, dot);
    if (value == 2 && lower.getRelationCode() == MInequality::AtLeast)
        closed.addObject(dot);
    else if (value != 0)
        open.addObject(dot);
    value = endDot(piece, upper.m_Right, dot);
    if (value == 2 && upper.getRelationCode() == MInequality::AtMost)
        closed.addObject(dot);
    else if (value != 0)
        open.addObject(dot);
    return 1;
}

int MPiecewiseFunction::planSection(MExpression const& piece, MMathList const& condition,
                                    double xmin, double xmax, MMathSet& open, MMathSet& closed,
                                    QList<MPiecewiseCurve>& curves)
{
    open.removeAll();
    closed.removeAll();
    if (condition.count() != 1)
        return 0;
    if (MEquation* equation = condition.getIfJustOneEquation()) {
        if (!isLone(equation->m_Left))
            return 0;
        MMathObject dot;
        int const value = endDot(piece, equation->m_Right, dot);
        if (value == 2)
            closed.addObject(dot);
        else if (value == 1)
            open.addObject(dot);
        return value != 0 ? 1 : 0;
    }
    if (MInequality* inequality = condition.getIfJustOneInequality())
        return planInequality(piece, *inequality, xmin, xmax, open, closed, curves);
    if (MCompoundInequality* compound = condition.getIfJustOneCompoundInequality())
        return planCompound(piece, *compound, xmin, xmax, open, closed, curves);
    return 0;
}

void MPiecewiseFunction::planGraph(double xmin, double xmax, MMathSet& open, MMathSet& closed,
                                   QList<MPiecewiseCurve>& curves) const
{
    open.removeAll();
    closed.removeAll();
    int const n = count();
    for (int i = 0; i < n; ++i) {
        MMathSet pieceOpen, pieceClosed;
        int const first = static_cast<int>(curves.size());
        planSection(*m_Pieces[i], *m_Conditions[i], xmin, xmax, pieceOpen, pieceClosed, curves);
        for (int c = first; c < curves.size(); ++c)
            curves[c].piece = i;
        open += pieceOpen;
        closed += pieceClosed;
    }

    MMathSet common = intersect(open, closed);
    open -= common;
    MExpression const x("x");
    for (int i = 0; i < common.count(); ++i) {
        auto const* pair = static_cast<MOrderedPair const*>(common.getObject(i)->getObject());
        if (pair && continuousAt(pair->m_x, x))
            closed.deleteObjectSafe(*common.getObject(i));
    }
}
