#include "ui/mainwindow/MBrivelV2AutoUpdater.h"

#include <QAction>

MBrivelV2AutoUpdater::MBrivelV2AutoUpdater(QAction* action)
    : MBrivelV2AutoUpdater(action, std::make_unique<MNoUpdaterBackend>())
{
}

MBrivelV2AutoUpdater::MBrivelV2AutoUpdater(QAction* action, std::unique_ptr<MUpdaterBackend> backend)
    : m_backend(std::move(backend)), m_action(action)
{
    if (action)
        connect(action, &QAction::triggered, this, &MBrivelV2AutoUpdater::checkForUpdates);
    m_backend->canCheckChanged = [this](bool canCheck) {
        if (m_action)
            m_action->setEnabled(canCheck);
    };
    // The current state, without waiting for a change.
    m_backend->canCheckChanged(m_backend->canCheckForUpdates());
}

MBrivelV2AutoUpdater::~MBrivelV2AutoUpdater()
{
    // No callback may reach the action once the bridge is gone.
    m_backend->canCheckChanged = nullptr;
}

void MBrivelV2AutoUpdater::checkForUpdates()
{
    if (m_backend->canCheckForUpdates())
        m_backend->checkForUpdates();
}
