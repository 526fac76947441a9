#include "topics/beginning-algebra/OrderOfOpTestSupport.h"

#include <QList>
#include <QSet>

#include <cmath>

#include "generator/MExpQuestion.h"
#include "helpers/problems/NumericUtils.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "output/typesetting/MMathJax.h"

namespace {

struct Value
{
    char letter;
    MExpression value;
};

MExpression withValues(MExpression e, QList<Value> const& values)
{
    for (Value const& v : values)
        e.substitute(v.letter, v.value, 0);
    return e;
}

bool valueOf(MExpression const& e, double& v)
{
    return e.asDecimal(v, 0, 0.0) != 0;
}

bool sameValue(double a, double b)
{
    return std::fabs(a - b) <= (std::fabs(b) + 1) * 1e-6;
}

bool isMinusOf(MExpression const& e)
{
    long c = 0;
    return e.getType() == MExpression::TypeProduct && e.numChildren() == 2 &&
           const_cast<MExpression*>(e.getChild(0))->isInteger(c) && c == -1;
}

// The first step of e, at the values, that is negative: a sub-expression's
// value or a running total of a sum read left to right. The "- b" of a
// difference is the subtraction of b, not a negative number.
QString negativeStep(MExpression const& e, QList<Value> const& values, bool subtracted = false)
{
    if (isMinusOf(e))
        return negativeStep(*e.getChild(1), values);
    double v = 0;
    if (!subtracted && valueOf(withValues(e, values), v) && v < -1e-9)
        return QString(e.print()) + " = " + QString::number(v);
    if (e.getType() == MExpression::TypeSum) {
        double total = 0;
        for (int i = 0; i < e.numChildren(); ++i) {
            MExpression const& c = *e.getChild(i);
            double part = 0;
            if (!valueOf(withValues(c, values), part))
                return "no value: " + QString(c.print());
            total += part;
            if (total < -1e-9)
                return "running total of " + QString(e.print()) + " = " +
                       QString::number(total);
            if (QString s = negativeStep(c, values, i > 0 && part < 0); !s.isEmpty())
                return s;
        }
        return {};
    }
    // The leading "-" of a subtracted product (the -j of h - j(k - j))
    // is the subtraction's.
    bool const signOfFirst = subtracted && e.getType() == MExpression::TypeProduct;
    for (int i = 0; i < e.numChildren(); ++i) {
        if (QString s = negativeStep(*e.getChild(i), values, signOfFirst && i == 0); !s.isEmpty())
            return s;
    }
    return {};
}

QString text(MExpression const& e)
{
    return QString(e.print());
}

} // namespace

QList<OrderOfOpCorner> orderOfOpCorners()
{
    QList<OrderOfOpCorner> corners = {
        {"easy", [](MOrderOfOpOptionsRecord& o) { o.setEasy(); }},
        {"medium", [](MOrderOfOpOptionsRecord& o) { o.setMedium(); }},
        {"hard", [](MOrderOfOpOptionsRecord& o) { o.setHard(); }},
        {"fewest ops, smallest numbers",
         [](MOrderOfOpOptionsRecord& o) {
             o.setEasy();
             o.m_nRange = 0;
         }},
        {"most ops, largest numbers, absolute values",
         [](MOrderOfOpOptionsRecord& o) {
             o.setMedium();
             o.m_nNumOps = 5;
             o.m_nRange = 5;
             o.m_bUseAbs = 1;
             o.m_nMultiplication = 2;
         }},
    };
    static char const* const kFormats[] = {"integers", "fractions", "decimals"};
    for (int complexity = 0; complexity < 2; ++complexity) {
        for (int format = 0; format < 3; ++format) {
            for (int noNeg = 0; noNeg < 2; ++noNeg) {
                static QList<QByteArray> names;
                names.append(QByteArray(complexity ? "algebraic " : "numeric ") + kFormats[format] +
                             (noNeg ? " without negatives" : " with negatives"));
                corners.append({names.last().constData(),
                                [=](MOrderOfOpOptionsRecord& o) {
                                    o.setMedium();
                                    o.m_nComplexity = complexity;
                                    o.m_nNumberFormat = format;
                                    o.m_bNoNeg = noNeg;
                                    o.m_bUseParen = !noNeg;
                                    o.m_nDivision = format == 1 ? 1 : 0;
                                    o.m_nMultiplication = 1;
                                }});
            }
        }
    }
    return corners;
}

QString printedQuestion(MExpQuestion const& q)
{
    MMathList text = q.getQuestion();
    return QString(text.getForMathJax(MMathJax::AsciiMath));
}

QStringList checkOrderOfOpQuestion(MExpQuestion const& q, MOrderOfOpOptionsRecord const& o)
{
    QStringList bad;
    bool const numeric = o.m_nComplexity == 0;
    int const H = o.rangeHigh();
    MMathList const& list = q.question;
    if (list.count() < 1 || list[0]->getKind() != MMathObject::Expression)
        return {"the question does not begin with an expression"};
    MExpression const E = list[0]->extractExpression();

    // The "; use" part: only the letters the expression shows, each once.
    QList<Value> values;
    if (numeric) {
        if (list.count() != 1)
            bad << "a numeric question has more than its expression";
    } else {
        if (list.count() < 4 || list[1]->extractString() != CString("; use "))
            bad << "no \"; use\" list";
        for (int i = 2; i < list.count(); ++i) {
            QList<MExpression*> sides = list[i]->collectExpressions();
            if (list[i]->getKind() != MMathObject::Equation) {
                CString const joint = list[i]->extractString();
                bool const last = i + 2 == list.count();
                if (joint != CString(last ? ", and " : ", "))
                    bad << "joined with \"" + QString(joint) + "\"";
                continue;
            }
            if (sides.size() != 2) {
                bad << "an equation without two sides";
                continue;
            }
            char const letter = sides[0]->getVar();
            if (!E.hasVar(letter))
                bad << QString("names %1, which the expression does not show").arg(letter);
            double v = 0;
            if (!valueOf(*sides[1], v) || std::fabs(v) > 3 * H || (o.m_bNoNeg && v < 0))
                bad << "value out of range: " + text(*sides[1]);
            values.append({letter, *sides[1]});
        }
        if (values.size() < 2 || values.size() > 3)
            bad << QString("names %1 variables").arg(values.size());
        int const count = E.getVars(1, 0).GetLength();
        if (count != values.size())
            bad << QString("shows %1 variables, names %2").arg(count).arg(values.size());
    }

    double shownValue = 0;
    if (!valueOf(withValues(E, values), shownValue))
        return bad << "the printed problem has no value: " + text(E);
    if (std::fabs(shownValue) < 0.1)
        bad << "value too near 0: " + QString::number(shownValue);
    double largest = 0;
    MExpression(E).getMaxValue(largest);
    if (largest > 3 * H)
        bad << QString("number %1 above 3H = %2").arg(largest).arg(3 * H);
    if (o.m_nNumberFormat == 2 && E.maxNumDecimalPlaces() > 3)
        bad << "more than 3 decimal places in the problem";
    if (o.m_bNoNeg) {
        if (QString step = negativeStep(E, values); !step.isEmpty())
            bad << "negative step " + step;
    }

    // Five choices: the answer and four wrong ones, distinct in value.
    QList<double> choiceValues;
    for (int i = 0; i < 5; ++i) {
        MExpression const* c = q.choices[i].getIfJustOneExpression();
        double v = 0;
        if (!c || !c->isCompletelyValid() || !valueOf(*c, v)) {
            bad << QString("choice %1 has no value").arg(i);
            continue;
        }
        if (c->maxNumDecimalPlaces() > 3)
            bad << "more than 3 decimal places: " + text(*c);
        if (o.m_bNoNeg && v < 0)
            bad << "negative choice " + text(*c);
        for (double w : choiceValues) {
            if (areEqual(v, w, 4))
                bad << "two choices of value " + QString::number(v);
        }
        choiceValues.append(v);
        if (i == q.answerIndex && !sameValue(v, shownValue))
            bad << QString("answer %1, but the problem is worth %2").arg(text(*c)).arg(shownValue);
    }
    if (q.hasEquivalentChoices(5))
        bad << "equivalent choices";

    CString const lead = numeric ? "Evaluate: " : "Evaluate using the values given: ";
    if (q.label != lead)
        bad << "lead-in " + QString(q.label);
    int const type = o.m_nType == 0 ? MQuestion::FreeResponse : MQuestion::MultipleChoice;
    if (q.type != type)
        bad << QString("type %1").arg(q.type);
    return bad;
}
