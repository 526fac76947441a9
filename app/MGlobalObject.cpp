#include "app/MGlobalObject.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QSslSocket>
#include <QStandardPaths>
#include <QSysInfo>

#include "app/PlatformTexts.h"
#include "ui/mainwindow/MainWindow.h"
#include "foundation/CObject.h"
#include "foundation/MLogFile.h"
#include "helpers/problems/PlatformInfo.h"
#include "output/typesetting/MMathJax.h"
#include "output/painting/MSvgCleaner.h"

MGlobalObject g;

MGlobalObject::MGlobalObject() : m_log(globalLog()), m_platformName(platformName()) {}

MGlobalObject::~MGlobalObject()
{
    // The network access manager belongs to the application object.
    globalObjectMapFree();
}

void MGlobalObject::init()
{
    m_programInfo.init();
    m_prefs.init();
    m_prefs.load();
    applyColorSchemePreference(m_prefs.m_colorScheme);

    m_doc.init();
    // The online-service client's set-up joins here, between the document's
    // set-up and clearing its modified state.
    m_doc.setModifiedFlag(false);
    MMathJax::initMathJaxData();
    MSvgCleaner::initSvgData();

    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    m_log.setPath(CString(folder + QStringLiteral("debug.log")));
    m_log.installQtMessageHandler();
    logStartupInfo();

    m_networkAccessManager = new QNetworkAccessManager(QCoreApplication::instance());
    setProxy();
    logNetworkingInfo();
    triggerQImageIOPlugin();
}

void MGlobalObject::applyColorSchemePreference(MColorSchemePreference::Type preference)
{
    switch (preference) {
    case MColorSchemePreference::Light: applyApplicationColorScheme(MColorScheme::Light); break;
    case MColorSchemePreference::Dark: applyApplicationColorScheme(MColorScheme::Dark); break;
    default: applyApplicationColorScheme(MColorScheme::Unknown); break;
    }
}

MColorScheme MGlobalObject::colorScheme() const
{
    return applicationColorScheme();
}

bool MGlobalObject::useDarkTheme() const
{
    return colorScheme() == MColorScheme::Dark;
}

void MGlobalObject::logStartupInfo()
{
    MLogLevel const info = MLogLevel_Information;
    m_log.add(info, " ");
    m_log.add(info, " ");
    m_log.add(info, CString(QString(75, QLatin1Char('-'))));
    m_log.add(info, "%s - v%s", m_programInfo.m_productName.data(), m_programInfo.m_version.print(2).data());
    m_log.add(info, "%s", CString(getOSVersionName()).data());
    m_log.add(info, "Built with Qt %s (%s)", QT_VERSION_STR, CString(QSysInfo::buildAbi()).data());
    m_log.add(info, "Running on Qt %s", qVersion());
    m_log.add(info, "Build architecture: %s", CString(QSysInfo::buildCpuArchitecture()).data());
    m_log.add(info, "Current CPU architecture: %s", CString(QSysInfo::currentCpuArchitecture()).data());
}

MNetworkFacts MNetworkFacts::current()
{
    MNetworkFacts facts;
    facts.networkBackends = QNetworkInformation::availableBackends();
    facts.tlsSupported = QSslSocket::supportsSsl();
    if (facts.tlsSupported) {
        facts.tlsRuntimeVersion = QSslSocket::sslLibraryVersionString();
        facts.tlsRuntimeNumber = QSslSocket::sslLibraryVersionNumber();
        facts.tlsBuildVersion = QSslSocket::sslLibraryBuildVersionString();
        facts.tlsBuildNumber = QSslSocket::sslLibraryBuildVersionNumber();
        facts.tlsBackends = QSslSocket::availableBackends();
    }
    return facts;
}

void MNetworkFacts::log(MLogFile& log) const
{
    log.add(MLogLevel_Information, "Available network backends: %s",
            CString(networkBackends.join(QStringLiteral(", "))).data());
    if (!tlsSupported) {
        log.add(MLogLevel_Warning, "SSL is not supported");
        return;
    }
    log.add(MLogLevel_Information, "Using SSL library = %s (%08lX)", CString(tlsRuntimeVersion).data(),
            static_cast<unsigned long>(tlsRuntimeNumber));
    log.add(MLogLevel_Information, "Qt SSL built with = %s (%08lX)", CString(tlsBuildVersion).data(),
            static_cast<unsigned long>(tlsBuildNumber));
    log.add(MLogLevel_Information, "SSL available backends: %s",
            CString(tlsBackends.join(QStringLiteral(", "))).data());
}

void MGlobalObject::logNetworkingInfo() const
{
    MNetworkFacts::current().log(m_log);
}

void MGlobalObject::triggerQImageIOPlugin()
{
    // Loads the PNG plug-in now rather than at the first real image.
    QImage image(5, 5, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
}

QWidget* MGlobalObject::dialogParent() const
{
    if (m_mainWindow)
        return m_mainWindow;
    return QApplication::activeWindow();
}
