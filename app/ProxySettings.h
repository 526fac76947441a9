// The proxy of the program's network access manager, chosen in the settings
// group "Proxy": none, the system's, or a custom one whose password lives in
// the platform's credential store.
#pragma once

#include <QList>
#include <QNetworkProxy>

class QByteArray;
class QString;

// The system's proxy for plain HTTP requests to the maker's web host: its
// first SOCKS5 proxy, else its first HTTP proxy, else no proxy.
QNetworkProxy pickSystemProxy();
// The same choice over a given answer of the system.
QNetworkProxy pickSystemProxy(QList<QNetworkProxy> const& candidates);

// The custom proxy of the settings, with its password from the credential
// store. A password left in the legacy "Design" key moves to the store and
// the key is removed.
QNetworkProxy loadCustomProxy();

// Saves the custom proxy's password in the credential store (an empty one
// removes the entry) and removes the legacy "Design" key. False when the
// store failed: the password is then not kept anywhere, and the failure is
// logged without it.
bool storeCustomProxyPassword(QString const& password);

// One information line describing the proxy; a password shows as "***".
void logProxyInfo(QNetworkProxy const& proxy);

// Decodes a legacy "Design" value into the password.
QString simplePasswordDecrypt(QByteArray const& bytes);

// The credential-store entry of the custom proxy's password.
QString customProxyCredentialService();
QString customProxyCredentialKey();
