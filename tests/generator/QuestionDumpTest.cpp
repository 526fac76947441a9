// The seeded question run shared by the question-type tests and the
// questiondump program: repeatable to the byte, in process and out of it;
// the questions reach C++ checks; command lines repeat a run; runs that
// cannot be made say why.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QProcess>

#include "app/MGlobalObject.h"
#include "common/QtPrinters.h"
#include "common/SampleValues.h"
#include "generator/MExpQuestion.h"
#include "generator/MGenerator.h"
#include "geometry/graphs/MLineGraph.h"
#include "geometry/shapes/MShape.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "output/typesetting/MMathList.h"
#include "support/QuestionDump.h"

namespace {

QuestionRunSpec sums(unsigned seed, int count = 15)
{
    QuestionRunSpec spec;
    spec.className = "CheckerTestSums";
    spec.count = count;
    spec.seed = seed;
    return spec;
}

double valueOf(MMathList const& list)
{
    MExpression const* e = list.getIfJustOneExpression();
    double v = -1;
    if (!e || !e->asDecimal(v, 0, 0.0))
        ADD_FAILURE() << "no number: " << QString(list.getManualEditFormat()).toStdString();
    return v;
}

} // namespace

TEST(QuestionDump, TheSameSeedGivesTheSameBytesInAndOutOfProcess)
{
    QuestionRun const first = runQuestions(sums(42));
    ASSERT_TRUE(first.ok()) << first.error.toStdString();
    ASSERT_EQ(first.questions.size(), 15);
    EXPECT_EQ(runQuestions(sums(42)).jsonLines(), first.jsonLines());
    EXPECT_NE(runQuestions(sums(43)).jsonLines(), first.jsonLines());

    QStringList args = questionDumpArguments(sums(42));
    QString const program = args.takeFirst();
    QProcess process;
    process.start(program, args);
    ASSERT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_EQ(process.readAllStandardOutput(), first.jsonLines())
        << "repeat with: " << questionDumpCommand(sums(42)).toStdString();
}

TEST(QuestionDump, LinesCarryEveryFieldAndTheQuestionsReachTheMathEngine)
{
    QuestionRun const run = runQuestions(sums(3, 10));
    ASSERT_TRUE(run.ok());
    QList<QByteArray> const lines = run.jsonLines().split('\n');
    ASSERT_EQ(lines.size(), 11);
    EXPECT_TRUE(lines.last().isEmpty());
    for (int i = 0; i < 10; ++i) {
        QJsonObject const line = QJsonDocument::fromJson(lines[i]).object();
        EXPECT_EQ(line.keys(), (QStringList{"answer", "answerIndex", "choices", "description", "directions",
                                            "id", "index", "label", "options", "question", "seed",
                                            "settings", "topic", "type"}));
        // The set's own options record, as it stores it.
        EXPECT_EQ(line["settings"].toString().toLatin1(), run.set->stripDownSerialize().toHex());
        EXPECT_EQ(line["topic"].toString(), "CheckerTestSums");
        EXPECT_EQ(line["seed"].toInt(), 3);
        EXPECT_EQ(line["index"].toInt(), i);
        EXPECT_EQ(line["type"].toInt(), 8);
        EXPECT_EQ(line["id"].toArray().size(), 7);
        EXPECT_EQ(line["choices"].toArray()[line["answerIndex"].toInt()], line["answer"]);

        // The answer is the sum the identifier records, by value.
        MExpQuestion* q = run.question(i);
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(valueOf(q->choices[q->answerIndex]), q->id[1] + q->id[2]);
        EXPECT_EQ(line["answer"].toObject()["text"].toString(),
                  QString("[ %1 ]").arg(q->id[1] + q->id[2]));
        EXPECT_EQ(line["answer"].toObject()["asciimath"].toString(),
                  QString("`%1`").arg(q->id[1] + q->id[2]));
    }
    EXPECT_EQ(run.question(10), nullptr);

    // Expressions with a letter: the key equals the question's product at
    // sample points.
    QuestionRunSpec spec = sums(3, 5);
    spec.className = "CheckerTestReorderedSum";
    QuestionRun const expanded = runQuestions(spec);
    ASSERT_EQ(expanded.questions.size(), 5);
    for (int i = 0; i < 5; ++i) {
        MExpQuestion* q = expanded.question(i);
        MMathList const math(*q->question[1]);
        MExpression const* product = math.getIfJustOneExpression();
        MExpression const* key = q->choices[q->answerIndex].getIfJustOneExpression();
        ASSERT_TRUE(product && key);
        EXPECT_TRUE(sameValueAtSamplePoints(*product, *key)) << questionDumpCommand(spec).toStdString();
    }
}

TEST(QuestionDump, PicturesAreWrittenAsTheirDescriptions)
{
    MShape triangle;
    triangle.setDescription("a right triangle ABC");
    MMathList list{MMathObject("Name ")};
    list.append(MMathObject(triangle));
    list.append(MMathObject(" and "));
    list.append(MMathObject(MLineGraph()));
    list.append(MMathObject(" for [x]: "));
    list.append(MMathObject(MExpression("2x+1"), 0));
    EXPECT_EQ(dumpedText(list).text,
              R"(Name {picture: a right triangle ABC} and {picture: a number line} for \[x]: [ 2x + 1 ])");
}

TEST(QuestionDump, TheFormatSetsTheTypeAndThePreferencesComeBack)
{
    int const saved = g.m_prefs.m_numChoices;
    g.m_prefs.m_numChoices = 3;
    QuestionRunSpec spec = sums(5, 6);
    spec.format = "fr";
    QuestionRun const run = runQuestions(spec);
    EXPECT_EQ(g.m_prefs.m_numChoices, 3);
    g.m_prefs.m_numChoices = saved;
    ASSERT_TRUE(run.ok());
    for (DumpedQuestion const& q : run.questions)
        EXPECT_EQ(q.type, 9);
}

TEST(QuestionDump, CommandLinesRepeatTheRun)
{
    QuestionRunSpec spec = sums(9, 4);
    spec.preset = "hard";
    spec.format = "mc";
    spec.requests = {QJsonObject{{"name", "directions"}, {"value", "Don't guess"}},
                     QJsonObject{{"name", "easy"}, {"action", "click"}}};
    QStringList const args = questionDumpArguments(spec);
    QuestionRunSpec back;
    QString error;
    ASSERT_TRUE(parseQuestionDumpArguments(args.mid(1), back, error)) << error.toStdString();
    EXPECT_EQ(back.className, spec.className);
    EXPECT_EQ(back.count, 4);
    EXPECT_EQ(back.seed, 9u);
    EXPECT_EQ(back.preset, "hard");
    EXPECT_EQ(back.format, "mc");
    EXPECT_EQ(back.requests, spec.requests);
    // Quoted for a POSIX shell, the apostrophe included.
    EXPECT_TRUE(questionDumpCommand(spec).endsWith(
        R"(--request '{"name":"directions","value":"Don'\''t guess"}' --request '{"action":"click","name":"easy"}')"))
        << questionDumpCommand(spec).toStdString();

    struct Bad
    {
        QStringList args;
        char const* message;
    };
    Bad const bad[] = {
        {{"--count", "3"}, "--class is required"},
        {{"--class", "X", "--count", "0"}, "bad value for --count: 0"},
        {{"--class", "X", "--seed", "-1"}, "bad value for --seed: -1"},
        {{"--class", "X", "--preset", "extreme"}, "bad value for --preset: extreme"},
        {{"--class", "X", "--format", "8"}, "bad value for --format: 8"},
        {{"--class", "X", "--request", "[1]"}, "bad value for --request: [1]"},
        {{"--class", "X", "--size", "3"}, "unknown option --size"},
        {{"--class"}, "--class needs a value"},
    };
    for (Bad const& b : bad) {
        EXPECT_FALSE(parseQuestionDumpArguments(b.args, back, error)) << b.message;
        EXPECT_EQ(error, b.message);
    }
}

TEST(QuestionDump, RunsThatCannotBeMadeSayWhy)
{
    QuestionRunSpec spec = sums(1, 3);
    spec.className = "NoSuchType";
    EXPECT_EQ(runQuestions(spec).error, "no question type named 'NoSuchType'");
    // Registered, but no question type.
    spec.className = "MMathList";
    EXPECT_EQ(runQuestions(spec).error, "no question type named 'MMathList'");

    spec = sums(1, 3);
    spec.preset = "easy";
    QuestionRun const run = runQuestions(spec);
    EXPECT_EQ(run.error, "CheckerTestSums has no options dialog for the preset and the requests");
    EXPECT_TRUE(run.questions.isEmpty());
}
