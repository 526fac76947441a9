#include "app/ProxySettings.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QSettings>

#include <cstdint>

#include "app/AppTestSupport.h"
#include "app/MGlobalObject.h"

namespace {

// The legacy "Design" form, written the way older versions stored it.
QByteArray legacyEncode(QString const& password)
{
    std::uint8_t const multiplier = 0xA7;
    std::uint8_t const addend = 0x5C;
    QByteArray const plain = password.toUtf8();
    QByteArray out(plain.size(), '\0');
    for (qsizetype i = 0; i < plain.size(); ++i) {
        auto const p = static_cast<std::uint8_t>(plain[i]);
        std::uint8_t v = static_cast<std::uint8_t>(p * multiplier + addend);
        if (i > 0)
            v = static_cast<std::uint8_t>(v + static_cast<std::uint8_t>(plain[i - 1]));
        out[i] = static_cast<char>(v);
    }
    return out;
}

class ProxySettings : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g.m_programInfo.init();
        clearTestSettings();
        m_logPath = redirectGlobalLog(QStringLiteral("proxy.log"));
        m_previousStore = setCredentialStore(&m_store);
        if (!g.m_networkAccessManager)
            g.m_networkAccessManager = new QNetworkAccessManager(QCoreApplication::instance());
        g.m_networkAccessManager->setProxy(QNetworkProxy(QNetworkProxy::HttpCachingProxy, "sentinel", 1));
    }

    void TearDown() override { setCredentialStore(m_previousStore); }

    static void put(char const* key, QVariant const& value)
    {
        QSettings settings;
        settings.beginGroup(QStringLiteral("Proxy"));
        settings.setValue(QLatin1String(key), value);
    }

    static bool isStored(char const* key)
    {
        QSettings settings;
        settings.beginGroup(QStringLiteral("Proxy"));
        return settings.contains(QLatin1String(key));
    }

    // Log lines without their time stamps.
    QStringList logBodies() const
    {
        QStringList bodies;
        for (QString const& line : readLogLines(m_logPath))
            bodies.append(line.mid(19));
        return bodies;
    }

    QString storedPassword() const
    {
        return m_store.entries.value({customProxyCredentialService(), customProxyCredentialKey()});
    }

    FakeCredentialStore m_store;
    MCredentialStore* m_previousStore = nullptr;
    QString m_logPath;
};

} // namespace

TEST_F(ProxySettings, SystemProxyPrefersSocks5ThenHttp)
{
    QNetworkProxy const http(QNetworkProxy::HttpProxy, "http.local", 3128);
    QNetworkProxy const socks(QNetworkProxy::Socks5Proxy, "socks.local", 1080);
    QNetworkProxy const caching(QNetworkProxy::HttpCachingProxy, "cache.local", 8080);
    QNetworkProxy const none(QNetworkProxy::NoProxy);

    EXPECT_EQ(pickSystemProxy({http, socks}), socks);
    EXPECT_EQ(pickSystemProxy({none, http}), http);
    EXPECT_EQ(pickSystemProxy({caching, QNetworkProxy(QNetworkProxy::FtpCachingProxy, "ftp", 21)}).type(),
              QNetworkProxy::NoProxy);
    QNetworkProxy const empty = pickSystemProxy(QList<QNetworkProxy>());
    EXPECT_EQ(empty.type(), QNetworkProxy::NoProxy);
    EXPECT_TRUE(empty.hostName().isEmpty());
    EXPECT_EQ(empty.port(), 0);
}

TEST_F(ProxySettings, CustomProxyFromTheSettingsAndTheStore)
{
    QNetworkProxy defaults = loadCustomProxy();
    EXPECT_EQ(defaults.type(), QNetworkProxy::Socks5Proxy);
    EXPECT_TRUE(defaults.hostName().isEmpty());
    EXPECT_EQ(defaults.port(), 0);
    EXPECT_TRUE(defaults.user().isEmpty());
    EXPECT_TRUE(defaults.password().isEmpty());

    put("HostName", "proxy.school.test");
    put("Port", 65537u);
    put("Type", 7);
    put("UserName", "teacher");
    m_store.entries.insert({customProxyCredentialService(), customProxyCredentialKey()}, "s3cret");
    QNetworkProxy const proxy = loadCustomProxy();
    EXPECT_EQ(proxy.type(), QNetworkProxy::HttpProxy);
    EXPECT_EQ(proxy.hostName(), QStringLiteral("proxy.school.test"));
    EXPECT_EQ(proxy.port(), 1);
    EXPECT_EQ(proxy.user(), QStringLiteral("teacher"));
    EXPECT_EQ(proxy.password(), QStringLiteral("s3cret"));
}

TEST_F(ProxySettings, LegacyPasswordDecodes)
{
    for (QString const& password : {QStringLiteral("a"), QStringLiteral("hunter2"),
                                   QStringLiteral("p\u00e4ss w\u00f6rd \u20ac"), QString(300, QLatin1Char('z'))}) {
        QByteArray const bytes = legacyEncode(password);
        EXPECT_EQ(bytes.size(), password.toUtf8().size());
        EXPECT_EQ(simplePasswordDecrypt(bytes), password);
    }
    EXPECT_TRUE(simplePasswordDecrypt(QByteArray()).isEmpty());
    // Byte-exact: "ab" is 0x61 * 0xA7 + 0x5C and 0x61 + 0x62 * 0xA7 + 0x5C, modulo 256.
    EXPECT_EQ(simplePasswordDecrypt(QByteArray("\xA3\xAB", 2)), QStringLiteral("ab"));
}

TEST_F(ProxySettings, LegacyPasswordMovesToTheStore)
{
    put("Design", legacyEncode("old-secret"));
    QNetworkProxy const proxy = loadCustomProxy();
    EXPECT_EQ(proxy.password(), QStringLiteral("old-secret"));
    EXPECT_EQ(storedPassword(), QStringLiteral("old-secret"));
    EXPECT_FALSE(isStored("Design"));

    // The next load finds it in the store.
    EXPECT_EQ(loadCustomProxy().password(), QStringLiteral("old-secret"));
}

TEST_F(ProxySettings, StoreEntryWinsOverTheLegacyKey)
{
    m_store.entries.insert({customProxyCredentialService(), customProxyCredentialKey()}, "new");
    put("Design", legacyEncode("old"));
    EXPECT_EQ(loadCustomProxy().password(), QStringLiteral("new"));
}

TEST_F(ProxySettings, WithoutAStoreTheLegacyPasswordIsUsedOnceAndNotKept)
{
    m_store.failing = true;
    put("Design", legacyEncode("old-secret"));
    EXPECT_EQ(loadCustomProxy().password(), QStringLiteral("old-secret"));
    EXPECT_FALSE(isStored("Design"));
    EXPECT_TRUE(m_store.entries.isEmpty());
    EXPECT_FALSE(allSettingsBytes().contains("old-secret"));

    QString const log = readLogLines(m_logPath).join('\n');
    EXPECT_TRUE(log.contains(QStringLiteral("Could not save the proxy password in the credential store")));
    EXPECT_FALSE(log.contains(QStringLiteral("old-secret")));

    EXPECT_TRUE(loadCustomProxy().password().isEmpty());
}

TEST_F(ProxySettings, SavingThePasswordUsesOnlyTheStore)
{
    put("Design", legacyEncode("older"));
    EXPECT_TRUE(storeCustomProxyPassword("pa55word"));
    EXPECT_EQ(storedPassword(), QStringLiteral("pa55word"));
    EXPECT_FALSE(isStored("Design"));
    EXPECT_FALSE(allSettingsBytes().contains("pa55word"));

    // An empty password removes the entry.
    EXPECT_TRUE(storeCustomProxyPassword(QString()));
    EXPECT_TRUE(m_store.entries.isEmpty());
    EXPECT_TRUE(storeCustomProxyPassword(QString()));
}

TEST_F(ProxySettings, FailingStoreKeepsNoPasswordAndLogsNoSecret)
{
    m_store.failing = true;
    EXPECT_FALSE(storeCustomProxyPassword("pa55word"));
    EXPECT_FALSE(allSettingsBytes().contains("pa55word"));
    QStringList const lines = logBodies();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0], QStringLiteral("(W) Could not save the proxy password in the credential store: "
                                       "no secret service"));

    // Reading from a failing store counts as no entry.
    put("HostName", "h");
    EXPECT_TRUE(loadCustomProxy().password().isEmpty());
}

TEST_F(ProxySettings, ProxyDescriptionHidesThePassword)
{
    logProxyInfo(QNetworkProxy(QNetworkProxy::HttpProxy, "host.test", 8080, "me", "topsecret"));
    logProxyInfo(QNetworkProxy(QNetworkProxy::Socks5Proxy, "h", 1080, "", ""));
    logProxyInfo(QNetworkProxy(QNetworkProxy::NoProxy));
    logProxyInfo(QNetworkProxy(QNetworkProxy::DefaultProxy));
    logProxyInfo(QNetworkProxy(QNetworkProxy::HttpCachingProxy, "%2 %1", 1));
    logProxyInfo(QNetworkProxy(QNetworkProxy::FtpCachingProxy, "f", 21));
    QStringList const expected = {
        "(I) Host: 'host.test'  /  Port: 8080  /  Type: HTTP  /  User Name: 'me'  /  Password: '***'",
        "(I) Host: 'h'  /  Port: 1080  /  Type: SOCKS5  /  User Name: ''  /  Password: ''",
        "(I) Host: ''  /  Port: 0  /  Type: None  /  User Name: ''  /  Password: ''",
        "(I) Host: ''  /  Port: 0  /  Type: Default  /  User Name: ''  /  Password: ''",
        "(I) Host: '%2 %1'  /  Port: 1  /  Type: Http-caching  /  User Name: ''  /  Password: ''",
        "(I) Host: 'f'  /  Port: 21  /  Type: Ftp-caching  /  User Name: ''  /  Password: ''",
    };
    EXPECT_EQ(logBodies(), expected);
}

TEST_F(ProxySettings, ChoiceNoneSetsNoProxy)
{
    put("ProxyChoice", 0);
    g.setProxy();
    EXPECT_EQ(g.m_networkAccessManager->proxy().type(), QNetworkProxy::NoProxy);
    EXPECT_EQ(logBodies(), QStringList{"(I) Proxy selection: None"});
}

TEST_F(ProxySettings, UnknownChoiceChangesNothing)
{
    put("ProxyChoice", 3);
    g.setProxy();
    EXPECT_EQ(g.m_networkAccessManager->proxy().hostName(), QStringLiteral("sentinel"));
    EXPECT_TRUE(logBodies().isEmpty());
}

TEST_F(ProxySettings, ChoiceCustomAppliesTheCustomProxy)
{
    put("ProxyChoice", 2);
    put("HostName", "proxy.test");
    put("Port", 8080);
    put("Type", 1);
    put("UserName", "u");
    m_store.entries.insert({customProxyCredentialService(), customProxyCredentialKey()}, "pw");
    g.setProxy();
    QNetworkProxy const applied = g.m_networkAccessManager->proxy();
    EXPECT_EQ(applied.type(), QNetworkProxy::HttpProxy);
    EXPECT_EQ(applied.hostName(), QStringLiteral("proxy.test"));
    EXPECT_EQ(applied.port(), 8080);
    EXPECT_EQ(applied.password(), QStringLiteral("pw"));
    QStringList const expected = {
        "(I) Using a custom proxy",
        "(I) Host: 'proxy.test'  /  Port: 8080  /  Type: HTTP  /  User Name: 'u'  /  Password: '***'",
    };
    EXPECT_EQ(logBodies(), expected);
}

TEST_F(ProxySettings, EmptyGroupUsesTheSystemProxy)
{
    for (char const* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        qunsetenv(name);
    g.setProxy();
    EXPECT_EQ(g.m_networkAccessManager->proxy().type(), QNetworkProxy::NoProxy);
    EXPECT_EQ(logBodies(), QStringList{"(I) No system proxy detected.  Not using a proxy"});
}

// The platform store on a machine without a session bus: it fails, quickly,
// and the password is not kept. Runs only where no keychain can be reached,
// so that no test ever touches a user's keychain.
TEST_F(ProxySettings, HeadlessPlatformStoreFailsWithoutKeepingThePassword)
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        GTEST_SKIP() << "a session bus may reach a real keychain";

    std::unique_ptr<MCredentialStore> platform = makePlatformCredentialStore(5000);
    setCredentialStore(platform.get());
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(storeCustomProxyPassword("headless-secret"));
    QString secret;
    QString error;
    EXPECT_EQ(platform->readSecret(customProxyCredentialService(), customProxyCredentialKey(), secret, error),
              MCredentialStore::Failed);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_LT(timer.elapsed(), 10000);
    setCredentialStore(&m_store);

    EXPECT_FALSE(allSettingsBytes().contains("headless-secret"));
    QString const log = readLogLines(m_logPath).join('\n');
    EXPECT_TRUE(log.contains(QStringLiteral("(W) Could not save the proxy password in the credential store: ")));
    EXPECT_FALSE(log.contains(QStringLiteral("headless-secret")));
}
