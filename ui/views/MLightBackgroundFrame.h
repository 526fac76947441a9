// A frame whose background stands for paper: white, or a soft light grey in
// the dark theme, unless it is told to follow the theme.
#pragma once

#include <QFrame>

class MSystemWatcher;

class MLightBackgroundFrame : public QFrame
{
    Q_OBJECT
public:
    enum ColorScheme
    {
        FollowApplication = 0,
        AlwaysLight = 1,
    };

    explicit MLightBackgroundFrame(QWidget* parent = nullptr, ColorScheme scheme = FollowApplication);

    ColorScheme desiredColorScheme() const { return m_scheme; }
    // Recolours when the value changes.
    void setDesiredColorScheme(ColorScheme scheme);

public slots:
    // Recolours when the theme or the wish changed since the last time, or
    // always with force.
    void updateForLightDarkMode(bool force = false);

private:
    int m_role;
    ColorScheme m_scheme;
    bool m_lastDark = false;
    bool m_lastLight = false;
    MSystemWatcher* m_watcher;
};
