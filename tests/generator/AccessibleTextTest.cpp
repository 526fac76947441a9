// What a screen reader speaks for an expression question, checked by value:
// the choice marked correct and the spoken answer equal the question's
// expression as SymPy evaluates it.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <QLabel>

#include "common/ModalAnswer.h"
#include "generator/MExpQuestion.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"

namespace {

MMathList expr(char const* text)
{
    return MMathList(MMathObject(MExpression(text), 0));
}

// SymPy's value of each spoken expression (markup between backquotes), or
// "?" when it cannot read one.
QStringList sympyValues(QStringList const& spoken)
{
    static char const* const script = R"PY(
import sys, re, sympy
for line in sys.stdin.read().split("\n"):
    if not line.strip():
        continue
    t = line.strip().strip("`").replace("\\cdot", "*").replace("\\times", "*").replace("\\div", "/")
    t = t.replace("\\left", "").replace("\\right", "").replace("{", "(").replace("}", ")").replace("^", "**")
    t = re.sub(r"\\frac\(([^()]*)\)\(([^()]*)\)", r"((\1)/(\2))", t)
    try:
        print(sympy.nsimplify(sympy.sympify(t)))
    except Exception:
        print("?")
)PY";
    QProcess p;
    p.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(script)});
    if (!p.waitForStarted(10000))
        return {};
    p.write(spoken.join('\n').toUtf8() + '\n');
    p.closeWriteChannel();
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

struct Spoken
{
    QString question;
    QStringList letters;
    QStringList choices;
    QList<bool> correct;
};

Spoken parse(QString const& text)
{
    Spoken s;
    QRegularExpression const choice(QStringLiteral("  ([A-Z])\\)  (.*?)(  \\(correct\\))?(?=  [A-Z]\\)  |$)"));
    qsizetype const first = text.indexOf(QRegularExpression(QStringLiteral("  [A-Z]\\)  ")));
    s.question = first < 0 ? text : text.left(first);
    for (auto it = choice.globalMatch(text, qMax<qsizetype>(first, 0)); it.hasNext();) {
        auto const m = it.next();
        s.letters << m.captured(1);
        s.choices << m.captured(2);
        s.correct << !m.captured(3).isEmpty();
    }
    return s;
}

struct Case
{
    char const* question;
    int answer;
    int answerIndex;
};

void fill(MExpQuestion& q, Case const& c)
{
    q.setQuestion(expr(c.question));
    int distractor = c.answer + 3;
    for (int i = 0; i < 4; ++i) {
        if (i == c.answerIndex)
            q.choices[i] = MMathList(MMathObject(MExpression(c.answer), 0));
        else
            q.choices[i] = MMathList(MMathObject(MExpression(distractor++), 0));
    }
    q.answerIndex = c.answerIndex;
    q.numChoices = 4;
    for (int i = 0; i < 5; ++i)
        q.choiceLetters[i] = char('A' + i);
}

Case const Cases[] = {{"3+4*2", 11, 2}, {"(2+5)*3-4", 17, 0}, {"18/3+2^3", 14, 3}};

TEST(AccessibleText, MultipleChoiceMarksOnlyTheAnswerAndOnlyWhenShown)
{
    if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
        GTEST_SKIP() << "python3 with SymPy is needed";
    for (Case const& c : Cases) {
        SCOPED_TRACE(c.question);
        MExpQuestion q;
        fill(q, c);
        q.setType(MQuestion::MultipleChoice);
        q.showAnswer = 0;
        Spoken const hidden = parse(QString(q.dvAccessibleText()));
        EXPECT_EQ(hidden.letters, QStringList({"A", "B", "C", "D"}));
        EXPECT_FALSE(hidden.correct.contains(true));
        q.showAnswer = 1;
        QString const text = QString(q.dvAccessibleText());
        Spoken const shown = parse(text);
        ASSERT_EQ(shown.correct.count(true), 1) << text.toStdString();
        int const marked = int(shown.correct.indexOf(true));
        EXPECT_EQ(marked, c.answerIndex);
        QStringList const values = sympyValues({shown.question, shown.choices[marked]});
        ASSERT_EQ(values.size(), 2) << text.toStdString();
        EXPECT_EQ(values[0], values[1]) << text.toStdString();
        EXPECT_EQ(values[0], QString::number(c.answer));
    }
}

TEST(AccessibleText, FreeResponseSpeaksTheAnswerOnlyWhenShown)
{
    if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
        GTEST_SKIP() << "python3 with SymPy is needed";
    for (Case const& c : Cases) {
        SCOPED_TRACE(c.question);
        MExpQuestion q;
        fill(q, c);
        q.setType(MQuestion::FreeResponse);
        q.showAnswer = 0;
        EXPECT_FALSE(QString(q.dvAccessibleText()).contains("  Answer:  "));
        q.showAnswer = 1;
        QString const text = QString(q.dvAccessibleText());
        qsizetype const at = text.indexOf(QStringLiteral("  Answer:  "));
        ASSERT_GE(at, 0) << text.toStdString();
        QStringList const values = sympyValues({text.left(at), text.mid(at + 11)});
        ASSERT_EQ(values.size(), 2) << text.toStdString();
        EXPECT_EQ(values[0], values[1]) << text.toStdString();
        EXPECT_EQ(values[1], QString::number(c.answer));
    }
}

TEST(AccessibleText, NoneOfTheseAndPictureOnlyChoices)
{
    MExpQuestion q;
    fill(q, Cases[0]);
    q.setType(MQuestion::MultipleChoice);
    q.choices[1] = MMathList();
    q.choiceIsNoneOfThese = 3;
    Spoken const s = parse(QString(q.dvAccessibleText()));
    ASSERT_EQ(s.choices.size(), 4);
    EXPECT_EQ(s.choices[1], "(image)");
    EXPECT_EQ(s.choices[3], "None of these");
}

TEST(AccessibleText, SpecialOptionsListedForTheFourModeWindow)
{
    MExpQuestion q;
    EXPECT_TRUE(q.specialOptionsUsed().isEmpty());
    q.doAlwaysShowWorkShape(1);
    q.setSpecialFreeResponseAnswer(expr("x+1"));
    EXPECT_EQ(q.specialOptionsUsed(), QStringList({"Always show work shape", "Special free response answer"}));
}

TEST(AccessibleText, FourModeWindowShowsEveryForm)
{
    MExpQuestion q;
    fill(q, Cases[0]);
    q.setType(MQuestion::MultipleChoice);
    QStringList texts;
    int pictures = 0;
    EXPECT_TRUE(answerModal([&] { q.displayInAllFourModes(); }, [&](QDialog* d) {
        for (QLabel* label : d->findChildren<QLabel*>()) {
            if (!label->pixmap().isNull())
                ++pictures;
            else
                texts << label->text();
        }
        d->reject();
    }));
    EXPECT_EQ(pictures, 4);
    for (char const* text : {"Ans Hidden", "Ans Revealed", "Free Response", "Multiple Choice", "No special options used"})
        EXPECT_TRUE(texts.contains(text)) << text;
    EXPECT_EQ(q.type, MQuestion::MultipleChoice) << "the question itself is untouched";
}

}  // namespace
