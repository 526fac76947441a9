// The bridge between the main window's Check for updates command and the
// platform's software-update service: a user-initiated check on the command,
// and the command enabled exactly while the service can start a check.
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QAction;

// The platform's update service as the bridge sees it.
class MUpdaterBackend
{
public:
    virtual ~MUpdaterBackend() = default;
    virtual bool canCheckForUpdates() const = 0;
    virtual void checkForUpdates() = 0;
    // The backend calls this whenever its can-check state changes; set by
    // the bridge, cleared before the backend goes away.
    std::function<void(bool)> canCheckChanged;
};

// This platform has no update service the program could drive: a check can
// never start, so the command stays disabled.
class MNoUpdaterBackend : public MUpdaterBackend
{
public:
    bool canCheckForUpdates() const override { return false; }
    void checkForUpdates() override {}
};

class MBrivelV2AutoUpdater : public QObject
{
    Q_OBJECT

public:
    // Starts the platform's service; the action follows its can-check state
    // at once.
    explicit MBrivelV2AutoUpdater(QAction* action);
    MBrivelV2AutoUpdater(QAction* action, std::unique_ptr<MUpdaterBackend> backend);
    ~MBrivelV2AutoUpdater() override;

    MUpdaterBackend* backend() const { return m_backend.get(); }

public slots:
    void checkForUpdates();

private:
    std::unique_ptr<MUpdaterBackend> m_backend;
    QPointer<QAction> m_action;
};
