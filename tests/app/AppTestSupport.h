// Shared pieces of the application tests: an in-memory credential store, the
// settings and log redirected to a temporary folder.
#pragma once

#include <QFile>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

#include "services/CredentialStore.h"

class FakeCredentialStore : public MCredentialStore
{
public:
    Result readSecret(QString const& service, QString const& key, QString& secret, QString& error) override
    {
        ++reads;
        if (failing) {
            error = QStringLiteral("no secret service");
            return Failed;
        }
        auto it = entries.constFind({service, key});
        if (it == entries.constEnd())
            return NotFound;
        secret = *it;
        return Ok;
    }

    Result writeSecret(QString const& service, QString const& key, QString const& secret, QString& error) override
    {
        ++writes;
        if (failing) {
            error = QStringLiteral("no secret service");
            return Failed;
        }
        entries.insert({service, key}, secret);
        return Ok;
    }

    Result removeSecret(QString const& service, QString const& key, QString& error) override
    {
        if (failing) {
            error = QStringLiteral("no secret service");
            return Failed;
        }
        return entries.remove({service, key}) > 0 ? Ok : NotFound;
    }

    QMap<QPair<QString, QString>, QString> entries;
    bool failing = false;
    int reads = 0;
    int writes = 0;
};

// The folder where the application tests keep their settings.
QString testSettingsFolder();

// Empties the program's settings (those of the current application identity).
void clearTestSettings();

// Points the global log at a fresh file in the temporary folder and returns its path.
QString redirectGlobalLog(QString const& name);

// The message part of each line of a log file (time stamp and tag kept).
QStringList readLogLines(QString const& path);

// Every byte of every settings file under the test folder.
QByteArray allSettingsBytes();
