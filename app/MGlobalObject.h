// MGlobalObject: the run's long-lived state in one static instance, g, built
// before main: product information, preferences, the open document, log,
// network access.
#pragma once

#include <QObject>
#include <QString>

#include <atomic>

#include "app/ColorScheme.h"
#include "app/MPreferences.h"
#include "app/MProgramInfo.h"
#include "document/MDocument.h"
#include "generator/MThreadDataList.h"

class MLogFile;
class MainWindow;
class QNetworkAccessManager;

// The network facts written to the log at start-up.
struct MNetworkFacts
{
    QStringList networkBackends;
    bool tlsSupported = false;
    QString tlsRuntimeVersion;
    long tlsRuntimeNumber = 0;
    QString tlsBuildVersion;
    long tlsBuildNumber = 0;
    QStringList tlsBackends;

    static MNetworkFacts current();
    void log(MLogFile& log) const;
};

class MGlobalObject : public QObject
{
    Q_OBJECT

public:
    MGlobalObject();
    ~MGlobalObject() override;

    MGlobalObject(MGlobalObject const&) = delete;
    MGlobalObject& operator=(MGlobalObject const&) = delete;

    // Start-up, once the application object and its translator exist.
    void init();

    // 1 light, 2 dark, anything else the platform's choice.
    void applyColorSchemePreference(MColorSchemePreference::Type preference);
    MColorScheme colorScheme() const;
    bool useDarkTheme() const;
    bool isWin11Style() const { return false; }
    bool isWin10Style() const { return false; }

    void logStartupInfo();
    void logNetworkingInfo() const;
    void triggerQImageIOPlugin();
    // Applies the choice of the settings group "Proxy" to the network access
    // manager (ProxySettings.cpp).
    void setProxy();

    // Built first and destroyed last: each thread's base font lives here.
    MThreadDataList m_threadData;
    MProgramInfo m_programInfo;
    MPreferences m_prefs;
    // The one open document; built after the preferences it reads.
    MDocument m_doc;
    // The same object as globalLog().
    MLogFile& m_log;
    // A child of the application object, which deletes it; null before init.
    QNetworkAccessManager* m_networkAccessManager = nullptr;
    // Set while question sets are exported to the online service; drawing
    // threads read it.
    std::atomic<bool> m_webExport{false};
    QString m_platformName;
    // The main window, parent of dialogs and message boxes; null until main
    // stores it and again once the window is gone.
    MainWindow* m_mainWindow = nullptr;
};

extern MGlobalObject g;
