#include "support/CheckerTestTypes.h"

#include "foundation/CArchive.h"
#include "generator/MExpQuestion.h"
#include "helpers/problems/RandomSource.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "math/objects/MEquation.h"
#include "output/typesetting/MMathList.h"

DV_IMPLEMENT_SERIAL(CheckerTestSums, "MGenerator", 1)
DV_IMPLEMENT_SERIAL(CheckerTestWrongKey, "MGenerator", 1)
DV_IMPLEMENT_SERIAL(CheckerTestDecimalChoice, "MGenerator", 1)
DV_IMPLEMENT_SERIAL(CheckerTestReorderedSum, "MGenerator", 1)
DV_IMPLEMENT_SERIAL(CheckerTestSameText, "MGenerator", 1)

namespace {

MMathList prompt(char const* words, MMathObject const& math)
{
    MMathList list{MMathObject(words)};
    list.append(math);
    return list;
}

MMathObject number(int n)
{
    return MMathObject(MExpression(n), 0);
}

MMathObject parsed(CString const& text)
{
    return MMathObject(MExpression(text.data()), 0);
}

// Choice 0 is the key unless keyIndex says otherwise.
MExpQuestion* question(MMathList const& text, QList<MMathObject> const& choices, int keyIndex = 0)
{
    auto* q = new MExpQuestion;
    q->setType(MQuestion::MultipleChoice);
    q->setQuestion(text);
    for (int i = 0; i < choices.size(); ++i) {
        if (!q->setChoice(i, choices[i], i == keyIndex)) {
            delete q;
            return nullptr;
        }
    }
    return q;
}

} // namespace

CheckerTestGenerator::CheckerTestGenerator(Fault fault)
    : m_fault(fault)
{
    directions = "Answer each question.";
    description = "Checker Test Questions";
}

void CheckerTestGenerator::setType(int type)
{
    MGenerator::setType(type);
    if (type == MQuestion::MultipleChoice || type == MQuestion::FreeResponse)
        m_questionType = type;
}

void CheckerTestGenerator::Serialize(CArchive& ar)
{
    MGenerator::Serialize(ar);
    if (ar.IsStoring())
        ar << unsigned(m_questionType);
    else
        ar >> m_questionType;
}

MQuestion* CheckerTestGenerator::generate()
{
    MQuestion* q = generateMultipleChoice();
    if (q)
        q->setType(m_questionType);
    return q;
}

MQuestion* CheckerTestGenerator::generateMultipleChoice()
{
    switch (m_fault) {
    case None:
    case WrongKey:
    case SameText: {
        // SameText draws from so few sums that its texts repeat, while the
        // hidden third number keeps the identifiers apart.
        int const top = m_fault == SameText ? 2 : 40;
        int const a = getRand(1, top);
        int const b = getRand(1, top);
        int const hidden = m_fault == SameText ? getRand(1, 100000) : 0;
        CString sum;
        sum.Format("%d+%d", a, b);
        int const s = a + b;
        // The wrong values draw on all three random sources, so that a run
        // repeats only when each of them is seeded.
        unsigned weights[3] = {1, 2, 3};
        int const near = getStdRandom(1, 3);
        int const far = 10 * (1 + getRandWithWeights(weights, 3));
        MExpQuestion* q = question(prompt("Evaluate ", parsed(sum)),
                                   {number(s), number(s + near), number(s - near), number(s + far),
                                    number(s + far + 10)},
                                   m_fault == WrongKey ? 1 : 0);
        if (q)
            q->setID(91, a, b, hidden, m_fault, 0, 0);
        return q;
    }
    case DecimalChoice: {
        int const p = 2 * getRand(0, 40) + 1;
        CString equation, key, decimal, off1, off2, off3;
        equation.Format("2x=%d", p);
        key.Format("x=%d/2", p);
        decimal.Format("x=%d.5", p / 2);
        off1.Format("x=%d", p);
        off2.Format("x=%d", p + 2);
        off3.Format("x=%d/2", p + 2);
        MExpQuestion* q = question(prompt("Solve ", MMathObject(MEquation(equation.data()))),
                                   {MMathObject(MEquation(key.data())), MMathObject(MEquation(decimal.data())),
                                    MMathObject(MEquation(off1.data())), MMathObject(MEquation(off2.data())),
                                    MMathObject(MEquation(off3.data()))});
        if (q)
            q->setID(92, p, 0, 0, 0, 0, 0);
        return q;
    }
    case ReorderedSum: {
        int const k = getRand(2, 9);
        int const c = getRand(1, 9);
        CString product, key, reordered, off1, off2, off3, off4;
        product.Format("%d(x+%d)", k, c);
        key.Format("%dx+%d", k, k * c);
        reordered.Format("%d+%dx", k * c, k);
        off1.Format("%dx+%d", k, c);
        off2.Format("x+%d", k * c);
        off3.Format("%dx+%d", k, k * c + 1);
        off4.Format("%dx+%d", k + 1, k * c);
        MExpQuestion* q = question(prompt("Expand ", parsed(product)),
                                   {parsed(key), parsed(off1), parsed(off2), parsed(off3), parsed(off4)});
        if (!q)
            return nullptr;
        // Past the choice checks, as a faulty question type would.
        q->choices[1] = MMathList(parsed(reordered));
        q->setID(93, k, c, 0, 0, 0, 0);
        return q;
    }
    }
    return nullptr;
}
