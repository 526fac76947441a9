#include "ui/views/MDarkableWizard.h"

#include "app/MGlobalObject.h"
#include "helpers/problems/WidgetUtils.h"
#include "ui/views/MSystemWatcher.h"

MDarkableWizard::MDarkableWizard(QWidget* parent)
    : QWizard(parent)
    , m_lastDark(g.useDarkTheme())
    , m_watcher(new MSystemWatcher(this, this))
{
    connect(m_watcher, &MSystemWatcher::paletteChanged, this, [this] { setColors(false); });
}

void MDarkableWizard::initDarkableWizardUI()
{
    setColors(true);
}

void MDarkableWizard::setColors(bool bForce)
{
    bool const dark = g.useDarkTheme();
    if (!bForce && dark == m_lastDark)
        return;
    m_lastDark = dark;
    forceQLabelRefreshAllChildren(this);
}
