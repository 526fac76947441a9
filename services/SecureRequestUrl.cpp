#include "services/SecureRequestUrl.h"

#include <QSslSocket>
#include <QString>
#include <QUrl>

bool secureRequestUrl(QUrl& url, bool tlsAvailable, QString* error)
{
    if (!tlsAvailable) {
        if (error)
            *error = QStringLiteral("Secure connections (TLS) are not available on this system; the request to '%1' "
                                    "was not sent")
                         .arg(url.host());
        return false;
    }
    url.setScheme(QStringLiteral("https"));
    return true;
}

bool secureRequestUrl(QUrl& url, QString* error)
{
    return secureRequestUrl(url, QSslSocket::supportsSsl(), error);
}
