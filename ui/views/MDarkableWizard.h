// A wizard whose link labels follow the light or dark theme.
#pragma once

#include <QWizard>

class MSystemWatcher;

class MDarkableWizard : public QWizard
{
    Q_OBJECT
public:
    explicit MDarkableWizard(QWidget* parent = nullptr);

public slots:
    // For derived wizards, once their pages are built.
    void initDarkableWizardUI();
    // Refreshes the link labels when the theme changed, or always with force.
    void setColors(bool bForce = false);

private:
    bool m_lastDark = false;
    MSystemWatcher* m_watcher;
};
