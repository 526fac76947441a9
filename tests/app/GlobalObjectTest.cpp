#include "app/MGlobalObject.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QPalette>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QSysInfo>

#include "app/AppTestSupport.h"
#include "foundation/MLogFile.h"
#include "helpers/problems/PlatformInfo.h"

namespace {

QString bodyOf(QString const& line)
{
    // "MM/dd/yy hh:mm:ss  " then the tag.
    return line.mid(19);
}

} // namespace

TEST(GlobalObject, ExistsBeforeMainAndSharesTheGlobalLog)
{
    EXPECT_EQ(&g.m_log, &globalLog());
    EXPECT_FALSE(g.m_webExport.load());
    EXPECT_FALSE(g.isWin10Style());
    EXPECT_FALSE(g.isWin11Style());
}

TEST(GlobalObject, InitRunsTheStartUpSequence)
{
    // The stored preferences under the program's own identity.
    QCoreApplication::setOrganizationName(QStringLiteral("Dravo Software"));
    QCoreApplication::setApplicationName(QStringLiteral("Zephra Tolmar"));
    clearTestSettings();
    {
        QSettings settings;
        settings.setValue(QStringLiteral("Defaults/NumChoices"), 5);
        settings.setValue(QStringLiteral("Defaults/DefaultPageSize2"), 1003);
        settings.setValue(QStringLiteral("Defaults/Left"), 1000);
        settings.setValue(QStringLiteral("Defaults/Title"), QStringLiteral("Quiz 4"));
        settings.setValue(QStringLiteral("Proxy/ProxyChoice"), 0);
    }
    QString const logPath =
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/debug.log");
    QFile::remove(logPath);
    globalLog().setPath(CString());

    g.init();

    EXPECT_EQ(QCoreApplication::organizationName(), QStringLiteral("Dravo Software"));
    EXPECT_EQ(g.m_programInfo.m_version, MVersion(3, 7, 0, 0));
    EXPECT_EQ(g.m_prefs.m_numChoices, 5);
    EXPECT_STREQ(g.m_prefs.m_letters.data(), "ABCDE");
    // The document is set up from the stored preferences, unmodified, with
    // its page setup already announced.
    EXPECT_EQ(g.m_doc.pageSizeId, QPageSize::A4);
    EXPECT_EQ(g.m_doc.margins.left, 1000);
    EXPECT_EQ(g.m_doc.heading.title, CString("Quiz 4"));
    EXPECT_EQ(g.m_doc.numColumns, 2);
    EXPECT_FALSE(g.m_doc.modified);
    EXPECT_EQ(g.m_doc.lastPageSizeId, QPageSize::A4);
    ASSERT_NE(g.m_networkAccessManager, nullptr);
    EXPECT_EQ(g.m_networkAccessManager->parent(), QCoreApplication::instance());
    EXPECT_EQ(g.m_networkAccessManager->proxy().type(), QNetworkProxy::NoProxy);
    EXPECT_EQ(QString(g.m_log.path()), logPath);

    QStringList const lines = readLogLines(logPath);
    ASSERT_GE(lines.size(), 11);
    QStringList const expected = {
        "(I)  ",
        "(I)  ",
        "(I) " + QString(75, '-'),
        "(I) Zephra Tolmar - v3.07",
        "(I) " + getOSVersionName(),
        QStringLiteral("(I) Built with Qt %1 (%2)").arg(QT_VERSION_STR, QSysInfo::buildAbi()),
        QStringLiteral("(I) Running on Qt %1").arg(qVersion()),
        "(I) Build architecture: " + QSysInfo::buildCpuArchitecture(),
        "(I) Current CPU architecture: " + QSysInfo::currentCpuArchitecture(),
        "(I) Proxy selection: None",
    };
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(bodyOf(lines[i]), expected[i]) << "line " << i;
    EXPECT_TRUE(bodyOf(lines[10]).startsWith(QStringLiteral("(I) Available network backends: ")));
    // Every line carries its time stamp.
    EXPECT_TRUE(QDateTime::fromString(lines[0].left(17), QStringLiteral("MM/dd/yy hh:mm:ss")).isValid());
}

TEST(GlobalObject, NetworkFactsEndWithAWarningWithoutTls)
{
    QString const path = redirectGlobalLog(QStringLiteral("network.log"));
    MNetworkFacts facts;
    facts.networkBackends = QStringList{"glib", "networkmanager"};
    facts.tlsSupported = false;
    facts.tlsRuntimeVersion = "never shown";
    facts.log(globalLog());

    facts.tlsSupported = true;
    facts.tlsRuntimeVersion = "OpenSSL 3.0.2";
    facts.tlsRuntimeNumber = 0x30000020;
    facts.tlsBuildVersion = "OpenSSL 3.0.0";
    facts.tlsBuildNumber = 0x30000000;
    facts.tlsBackends = QStringList{"openssl", "cert-only"};
    facts.log(globalLog());

    QStringList bodies;
    for (QString const& line : readLogLines(path))
        bodies.append(bodyOf(line));
    QStringList const expected = {
        "(I) Available network backends: glib, networkmanager",
        "(W) SSL is not supported",
        "(I) Available network backends: glib, networkmanager",
        "(I) Using SSL library = OpenSSL 3.0.2 (30000020)",
        "(I) Qt SSL built with = OpenSSL 3.0.0 (30000000)",
        "(I) SSL available backends: openssl, cert-only",
    };
    EXPECT_EQ(bodies, expected);
}

TEST(GlobalObject, ColourSchemePreference)
{
    QString const platformStyle = QApplication::style()->name();
    MColorScheme const platformScheme = g.colorScheme();
    EXPECT_NE(platformScheme, MColorScheme::Unknown);

    g.applyColorSchemePreference(MColorSchemePreference::Dark);
    EXPECT_EQ(g.colorScheme(), MColorScheme::Dark);
    EXPECT_TRUE(g.useDarkTheme());
    EXPECT_EQ(QApplication::style()->name().toLower(), QStringLiteral("fusion"));
    EXPECT_LT(QApplication::palette().color(QPalette::Window).lightness(), 128);

    g.applyColorSchemePreference(MColorSchemePreference::Light);
    EXPECT_EQ(g.colorScheme(), MColorScheme::Light);
    EXPECT_FALSE(g.useDarkTheme());
    EXPECT_GT(QApplication::palette().color(QPalette::Window).lightness(), 128);

    for (int preference : {0, 5, -1}) {
        g.applyColorSchemePreference(MColorSchemePreference::Dark);
        g.applyColorSchemePreference(MColorSchemePreference::Type(preference));
        EXPECT_EQ(g.colorScheme(), platformScheme) << preference;
        EXPECT_EQ(QApplication::style()->name(), platformStyle) << preference;
    }
}

namespace {

// Records the scheme that the application reports while its palette change
// is delivered to the application object.
class SchemeAtPaletteChange : public QObject
{
public:
    QList<bool> darkSeen;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (object == qApp && event->type() == QEvent::ApplicationPaletteChange)
            darkSeen << g.useDarkTheme();
        return false;
    }
};

} // namespace

TEST(GlobalObject, PaletteChangeListenersSeeTheNewScheme)
{
    SchemeAtPaletteChange listener;
    qApp->installEventFilter(&listener);
    g.applyColorSchemePreference(MColorSchemePreference::Dark);
    g.applyColorSchemePreference(MColorSchemePreference::Light);
    qApp->removeEventFilter(&listener);
    g.applyColorSchemePreference(MColorSchemePreference::Type(0));
    EXPECT_EQ(listener.darkSeen, (QList<bool>{true, false}));
}
