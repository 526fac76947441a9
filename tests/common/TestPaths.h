// Where tests put files they write (seed corpora, scratch files).
#pragma once
#include <QDir>
#include <QString>

inline QString dvTestOutputDir(QString const& sub = QString())
{
    QString base = qEnvironmentVariable("DV_TEST_OUTPUT_DIR");
#ifdef DV_TEST_OUTPUT_DIR
    if (base.isEmpty())
        base = QStringLiteral(DV_TEST_OUTPUT_DIR);
#endif
    if (base.isEmpty())
        base = QDir::tempPath() + "/dravo-test-output";
    QString dir = sub.isEmpty() ? base : base + "/" + sub;
    QDir().mkpath(dir);
    return dir;
}
