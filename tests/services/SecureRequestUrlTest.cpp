#include "services/SecureRequestUrl.h"

#include <gtest/gtest.h>

#include <QString>
#include <QUrl>

#include "app/MGlobalObject.h"

TEST(SecureRequestUrl, EveryAddressGoesOutOverTls)
{
    struct Case
    {
        char const* in;
        char const* out;
    };
    Case const cases[] = {
        {"http://www.example.test/updates/ZTL-M.txt", "https://www.example.test/updates/ZTL-M.txt"},
        {"https://www.example.test/a?b=1", "https://www.example.test/a?b=1"},
        {"ftp://files.example.test/x.zip", "https://files.example.test/x.zip"},
    };
    for (int useHttps : {0, 1, 2}) {
        // No preference value sends a request in the clear.
        g.m_prefs.m_useHttps = useHttps;
        for (Case const& c : cases) {
            QUrl url(QString::fromLatin1(c.in));
            QString error;
            EXPECT_TRUE(secureRequestUrl(url, true, &error)) << c.in;
            EXPECT_EQ(url.toString(), QString::fromLatin1(c.out)) << c.in;
            EXPECT_TRUE(error.isEmpty());
        }
    }
    g.m_prefs.m_useHttps = 0;
}

TEST(SecureRequestUrl, WithoutTlsTheRequestIsRefused)
{
    QUrl url(QStringLiteral("http://www.example.test/notifications/notifications.xml"));
    QString error;
    EXPECT_FALSE(secureRequestUrl(url, false, &error));
    EXPECT_EQ(url.scheme(), QStringLiteral("http"));
    EXPECT_TRUE(error.contains(QStringLiteral("TLS")));
    EXPECT_TRUE(error.contains(QStringLiteral("www.example.test")));
    EXPECT_FALSE(secureRequestUrl(url, false, nullptr));
}
