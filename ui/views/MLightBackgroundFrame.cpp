#include "ui/views/MLightBackgroundFrame.h"

#include <QApplication>

#include "app/MGlobalObject.h"
#include "ui/views/MSystemWatcher.h"

MLightBackgroundFrame::MLightBackgroundFrame(QWidget* parent, ColorScheme scheme)
    : QFrame(parent)
    , m_role(g.isWin11Style() ? QPalette::Base : QPalette::Window)
    , m_scheme(scheme)
    , m_watcher(new MSystemWatcher(this, this))
{
    setBackgroundRole(QPalette::ColorRole(m_role));
    setAutoFillBackground(true);
    updateForLightDarkMode(true);
    connect(m_watcher, &MSystemWatcher::paletteChanged, this, [this] { updateForLightDarkMode(false); });
}

void MLightBackgroundFrame::setDesiredColorScheme(ColorScheme scheme)
{
    if (scheme == m_scheme)
        return;
    m_scheme = scheme;
    updateForLightDarkMode(false);
}

void MLightBackgroundFrame::updateForLightDarkMode(bool force)
{
    bool const dark = g.useDarkTheme();
    bool const light = m_scheme == AlwaysLight || (m_scheme == FollowApplication && !dark);
    if (!force && dark == m_lastDark && light == m_lastLight)
        return;
    m_lastDark = dark;
    m_lastLight = light;

    // Only the one role is the frame's own: every other colour, and the
    // role itself in the dark theme, keeps following the application.
    QPalette own;
    if (!dark || light)
        own.setBrush(QPalette::All, QPalette::ColorRole(m_role), dark ? QColor(240, 240, 240) : QColor(Qt::white));
    setPalette(own);
}
