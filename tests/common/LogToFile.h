// Sends the global log to a file of its own while the object lives, so a
// test can read the lines a call wrote.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include "foundation/MLogFile.h"

class LogToFile
{
public:
    LogToFile() { globalLog().setPath(CString(m_dir.filePath("log.txt").toUtf8().constData())); }
    ~LogToFile() { globalLog().setPath(CString()); }
    LogToFile(LogToFile const&) = delete;
    LogToFile& operator=(LogToFile const&) = delete;

    QByteArray text() const
    {
        QFile f(m_dir.filePath("log.txt"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_dir;
};
