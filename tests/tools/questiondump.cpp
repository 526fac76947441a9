// questiondump: generates one question type's questions with a fixed seed
// and writes each as one JSON line, for the answer checker.
//   questiondump --class NAME [--count N] [--seed S] [--preset easy|medium|hard]
//                [--format mc|fr] [--request JSON]...
// The same arguments always print the same lines.
#include <QApplication>
#include <QStandardPaths>

#include <cstdio>

#include "support/QuestionDump.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings and paths of its own, never the user's.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName("Dravo Software Tests");
    QCoreApplication::setApplicationName("DravoZtlQuestionDump");
    QApplication app(argc, argv);

    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    QuestionRunSpec spec;
    QString error;
    if (!parseQuestionDumpArguments(args, spec, error)) {
        std::fprintf(stderr, "questiondump: %s\n", qPrintable(error));
        std::fprintf(stderr, "usage: questiondump --class NAME [--count N] [--seed S] "
                             "[--preset easy|medium|hard] [--format mc|fr] [--request JSON]...\n");
        return 2;
    }
    QuestionRun const run = runQuestions(spec);
    if (!run.ok()) {
        std::fprintf(stderr, "questiondump: %s\n", qPrintable(run.error));
        return 1;
    }
    QByteArray const lines = run.jsonLines();
    std::fwrite(lines.constData(), 1, size_t(lines.size()), stdout);
    if (run.questions.size() < spec.count)
        std::fprintf(stderr, "questiondump: made %d of %d questions\n", int(run.questions.size()), spec.count);
    return 0;
}
