#include "app/AppTestSupport.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QSettings>
#include <QTemporaryDir>

#include "foundation/MLogFile.h"

namespace {

QTemporaryDir* s_folder = nullptr;
FakeCredentialStore* s_defaultStore = nullptr;

// Keeps every application test away from the user's settings and keychain:
// settings live in a temporary folder, and the credential store is an
// in-memory one unless a test puts another in place.
class AppTestEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        s_folder = new QTemporaryDir();
        ASSERT_TRUE(s_folder->isValid());
        for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
            QSettings::setPath(format, QSettings::UserScope, s_folder->filePath(QStringLiteral("user")));
            QSettings::setPath(format, QSettings::SystemScope, s_folder->filePath(QStringLiteral("system")));
        }
        s_defaultStore = new FakeCredentialStore();
        setCredentialStore(s_defaultStore);
    }

    void TearDown() override
    {
        setCredentialStore(nullptr);
        delete s_defaultStore;
        s_defaultStore = nullptr;
        globalLog().setPath(CString());
        delete s_folder;
        s_folder = nullptr;
    }
};

[[maybe_unused]] ::testing::Environment* const s_environment = ::testing::AddGlobalTestEnvironment(new AppTestEnvironment);

} // namespace

QString testSettingsFolder()
{
    return s_folder->path();
}

void clearTestSettings()
{
    QSettings settings;
    settings.clear();
    settings.sync();
}

QString redirectGlobalLog(QString const& name)
{
    QString const path = s_folder->filePath(name);
    QFile::remove(path);
    globalLog().setPath(CString(path));
    return path;
}

QStringList readLogLines(QString const& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QByteArray allSettingsBytes()
{
    QByteArray bytes;
    QDirIterator it(s_folder->path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QString const path = it.next();
        if (path.endsWith(QLatin1String(".log")))
            continue;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            bytes += file.readAll();
    }
    return bytes;
}
