// A seeded, repeatable run of one question type, shared by the question-type
// tests and the questiondump program: the set is created by class name, its
// options dialog takes the preset and the requests, the random sources are
// seeded, and the set is filled in synchronous mode through the generation
// controller, so the set's own refusals apply. Each question is written as
// one JSON line for the outside answer checker.
#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>

class MExpQuestion;
class MGenerator;
class MMathList;

struct QuestionRunSpec
{
    // A registered question-type class name, as documents store it.
    QString className;
    int count = 10;
    unsigned seed = 1;
    // "", "easy", "medium" or "hard".
    QString preset;
    // "", "mc" (multiple choice, 8) or "fr" (free response, 9).
    QString format;
    // Requests {"name", "action", "value"} on the options dialog's form, in
    // order, after the preset.
    QJsonArray requests;
};

// The questiondump command line that repeats the run (program name first).
QStringList questionDumpArguments(QuestionRunSpec const& spec);
QString questionDumpCommand(QuestionRunSpec const& spec);
// Reads the arguments after the program name; false with a message on a
// malformed command line.
bool parseQuestionDumpArguments(QStringList const& args, QuestionRunSpec& spec, QString& error);

struct DumpedText
{
    // What a teacher would type (pictures by their description).
    QString text;
    QString asciimath;
};

// A math list as the dump writes it.
DumpedText dumpedText(MMathList const& list);

struct DumpedQuestion
{
    QString topic;
    unsigned seed = 0;
    int index = 0;
    std::array<int, 7> id{};
    int type = 0;
    DumpedText question;
    DumpedText answer;
    int answerIndex = 0;
    // Every choice up to the question's maxNumChoices, in order.
    QList<DumpedText> choices;
    // The set's own options record as stored (hex), for checks that depend
    // on the options the questions were made with.
    QString settings;
    // The question's lead-in, and the set's directions and description
    // after the run.
    QString label;
    QString directions;
    QString description;
    // The options the run generated with: each named check box and radio of
    // the options dialog's form (true or false), each slider, spin box and
    // combo box (its value); empty for a type without a dialog.
    QJsonObject options;

    QJsonObject toJson() const;
};

struct MGeneratorDeleter
{
    void operator()(MGenerator* set) const;
};

struct QuestionRun
{
    // Empty when the run was made; otherwise nothing was generated.
    QString error;
    // The filled set, for checks with the math engine.
    std::unique_ptr<MGenerator, MGeneratorDeleter> set;
    QList<DumpedQuestion> questions;

    bool ok() const { return error.isEmpty(); }
    // Question i of the set, or null.
    MExpQuestion* question(int i) const;
    // One compact JSON object per line, each line ended by "\n".
    QByteArray jsonLines() const;
};

// Runs on the GUI thread; the preferences the questions read are the
// defaults during the run and restored after it.
QuestionRun runQuestions(QuestionRunSpec const& spec);
