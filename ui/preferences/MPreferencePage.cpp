#include "ui/preferences/MPreferencePage.h"

#include <QEvent>

#include "app/MGlobalObject.h"

MPreferencePage::MPreferencePage(MPreferences* preferences, QWidget* parent)
    : QWidget(parent), m_prefs(preferences)
{
}

void MPreferencePage::restoreDefaults() {}

bool MPreferencePage::okToAccept()
{
    return true;
}

void MPreferencePage::colorSchemeChanged(MColorScheme) {}

void MPreferencePage::changeEvent(QEvent* event)
{
    // The colour-scheme layer switches schemes through the application palette.
    if (event->type() == QEvent::PaletteChange)
        colorSchemeChanged(g.colorScheme());
    QWidget::changeEvent(event);
}
