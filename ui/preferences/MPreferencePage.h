// The base of every page of the preferences dialog: a widget that edits
// fields of one preferences record, the dialog's working copy.
#pragma once

#include <QWidget>

#include "app/ColorScheme.h"

class MPreferences;

class MPreferencePage : public QWidget
{
    Q_OBJECT

public:
    MPreferencePage(MPreferences* preferences, QWidget* parent);

    virtual void restoreDefaults();
    virtual bool okToAccept();

protected:
    // Pages with light and dark artwork follow the scheme through this.
    virtual void colorSchemeChanged(MColorScheme scheme);
    void changeEvent(QEvent* event) override;

    MPreferences* m_prefs;
};
