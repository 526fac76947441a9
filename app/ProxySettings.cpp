#include "app/ProxySettings.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkProxyQuery>
#include <QSettings>

#include <cstdint>

#include "app/MGlobalObject.h"
#include "app/MProgramInfo.h"
#include "foundation/MLogFile.h"
#include "services/CredentialStore.h"

namespace {

QString const kGroup = QStringLiteral("Proxy");
QString const kLegacyPasswordKey = QStringLiteral("Design");

// The legacy form: p[0]*M + A, then p[i-1] + p[i]*M + A, all modulo 256.
constexpr std::uint8_t kLegacyMultiplier = 0xA7;
constexpr std::uint8_t kLegacyAddend = 0x5C;

constexpr std::uint8_t inverseMod256(std::uint8_t a)
{
    // Newton's iteration doubles the correct low bits each step; an odd a is
    // its own inverse modulo 8.
    std::uint32_t x = a;
    for (int i = 0; i < 3; ++i)
        x = (x * (2u - a * x)) & 0xFFu;
    return static_cast<std::uint8_t>(x);
}

constexpr std::uint8_t kLegacyInverse = inverseMod256(kLegacyMultiplier);
static_assert(static_cast<std::uint8_t>(kLegacyMultiplier * kLegacyInverse) == 1);

QNetworkProxy noProxy()
{
    return QNetworkProxy(QNetworkProxy::NoProxy);
}

char const* typeName(QNetworkProxy::ProxyType type)
{
    switch (type) {
    case QNetworkProxy::DefaultProxy: return "Default";
    case QNetworkProxy::Socks5Proxy: return "SOCKS5";
    case QNetworkProxy::NoProxy: return "None";
    case QNetworkProxy::HttpProxy: return "HTTP";
    case QNetworkProxy::HttpCachingProxy: return "Http-caching";
    case QNetworkProxy::FtpCachingProxy: return "Ftp-caching";
    }
    return "Unknown";
}

} // namespace

QString customProxyCredentialService()
{
    return QCoreApplication::organizationName() + QStringLiteral(" ") + QCoreApplication::applicationName();
}

QString customProxyCredentialKey()
{
    return QStringLiteral("CustomProxyPassword");
}

QNetworkProxy pickSystemProxy(QList<QNetworkProxy> const& candidates)
{
    for (QNetworkProxy const& proxy : candidates) {
        if (proxy.type() == QNetworkProxy::Socks5Proxy)
            return proxy;
    }
    for (QNetworkProxy const& proxy : candidates) {
        if (proxy.type() == QNetworkProxy::HttpProxy)
            return proxy;
    }
    return noProxy();
}

QNetworkProxy pickSystemProxy()
{
    QNetworkProxyQuery query;
    query.setPeerHostName(MProgramInfo::makerWebHost());
    query.setProtocolTag(QStringLiteral("http"));
    return pickSystemProxy(QNetworkProxyFactory::systemProxyForQuery(query));
}

QNetworkProxy loadCustomProxy()
{
    QSettings settings;
    settings.beginGroup(kGroup);
    QString const host = settings.value(QStringLiteral("HostName"), QString()).toString();
    auto const port = static_cast<quint16>(settings.value(QStringLiteral("Port"), 0u).toUInt() & 0xFFFFu);
    int const type = settings.value(QStringLiteral("Type"), 0).toInt();
    QString const user = settings.value(QStringLiteral("UserName"), QString()).toString();

    QString password;
    QString error;
    MCredentialStore::Result const found = credentialStore().readSecret(
        customProxyCredentialService(), customProxyCredentialKey(), password, error);
    if (found == MCredentialStore::Failed) {
        globalLog().add(MLogLevel_Warning, "Could not read the proxy password from the credential store: %s",
                        CString(error).data());
    }
    if (found != MCredentialStore::Ok) {
        password.clear();
        if (settings.contains(kLegacyPasswordKey)) {
            // The legacy form is as good as plain text: move the password to
            // the store and drop the key, whether or not the store takes it.
            password = simplePasswordDecrypt(settings.value(kLegacyPasswordKey).toByteArray());
            settings.remove(kLegacyPasswordKey);
            settings.sync();
            if (!password.isEmpty() && storeCustomProxyPassword(password))
                globalLog().add(MLogLevel_Information, "Moved the proxy password to the credential store");
        }
    }

    return QNetworkProxy(type == 0 ? QNetworkProxy::Socks5Proxy : QNetworkProxy::HttpProxy, host, port, user,
                         password);
}

bool storeCustomProxyPassword(QString const& password)
{
    {
        QSettings settings;
        settings.beginGroup(kGroup);
        settings.remove(kLegacyPasswordKey);
    }

    QString error;
    MCredentialStore& store = credentialStore();
    MCredentialStore::Result const result =
        password.isEmpty()
            ? store.removeSecret(customProxyCredentialService(), customProxyCredentialKey(), error)
            : store.writeSecret(customProxyCredentialService(), customProxyCredentialKey(), password, error);
    if (result == MCredentialStore::Failed) {
        globalLog().add(MLogLevel_Warning, "Could not save the proxy password in the credential store: %s",
                        CString(error).data());
        return false;
    }
    return true;
}

void logProxyInfo(QNetworkProxy const& proxy)
{
    QString const line =
        QStringLiteral("Host: '%1'  /  Port: %2  /  Type: %3  /  User Name: '%4'  /  Password: '%5'")
            .arg(proxy.hostName(), QString::number(proxy.port()), QLatin1String(typeName(proxy.type())),
                 proxy.user(), proxy.password().isEmpty() ? QString() : QStringLiteral("***"));
    globalLog().add(MLogLevel_Information, line);
}

QString simplePasswordDecrypt(QByteArray const& bytes)
{
    QByteArray plain(bytes.size(), Qt::Uninitialized);
    std::uint8_t previous = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        auto const stored = static_cast<std::uint8_t>(bytes[i]);
        std::uint8_t const body = i == 0 ? static_cast<std::uint8_t>(stored - kLegacyAddend)
                                         : static_cast<std::uint8_t>(stored - previous - kLegacyAddend);
        previous = static_cast<std::uint8_t>(body * kLegacyInverse);
        plain[i] = static_cast<char>(previous);
    }
    return QString::fromUtf8(plain);
}

void MGlobalObject::setProxy()
{
    QSettings settings;
    settings.beginGroup(kGroup);
    int const choice = settings.value(QStringLiteral("ProxyChoice"), 1).toInt();

    auto apply = [this](QNetworkProxy const& proxy) {
        if (m_networkAccessManager)
            m_networkAccessManager->setProxy(proxy);
    };

    switch (choice) {
    case 2: {
        QNetworkProxy const proxy = loadCustomProxy();
        m_log.add(MLogLevel_Information, "Using a custom proxy");
        logProxyInfo(proxy);
        apply(proxy);
        break;
    }
    case 1: {
        QNetworkProxy const proxy = pickSystemProxy();
        if (proxy.type() == QNetworkProxy::NoProxy) {
            apply(noProxy());
            m_log.add(MLogLevel_Information, "No system proxy detected.  Not using a proxy");
        } else {
            m_log.add(MLogLevel_Information, "Using the system proxy");
            logProxyInfo(proxy);
            apply(proxy);
        }
        break;
    }
    case 0:
        m_log.add(MLogLevel_Information, "Proxy selection: None");
        apply(noProxy());
        break;
    default:
        // An unknown choice leaves the proxy as it is.
        break;
    }
}
