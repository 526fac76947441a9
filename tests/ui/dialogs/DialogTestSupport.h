// Support for dialog tests: settings in a temporary INI file, the English
// plural catalogue, and pictures of a dialog in both colour schemes with
// every label and button checked against its size hint.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>

#include <memory>

#include "app/ColorScheme.h"
#include "common/TestPaths.h"

// Points the settings at an INI file under a fresh XDG_CONFIG_HOME.
class TempSettings
{
public:
    TempSettings()
    {
        qputenv("XDG_CONFIG_HOME", m_dir.path().toUtf8());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
        QSettings().clear();
    }
    ~TempSettings() { QSettings().clear(); }

    // The INI file itself, read apart from the application's settings object.
    QVariant stored(QString const& key) const
    {
        QSettings().sync();
        QSettings file(fileName(), QSettings::IniFormat);
        return file.value(key);
    }
    QString fileName() const
    {
        return m_dir.filePath(QCoreApplication::organizationName() + "/" + QCoreApplication::applicationName() +
                              ".conf");
    }

private:
    QTemporaryDir m_dir;
};

// The compiled English catalogue with its plural forms.
class EnglishCatalogue
{
public:
    EnglishCatalogue()
    {
        loaded = m_translator.load("common_en", ":/Lang/");
        QCoreApplication::installTranslator(&m_translator);
    }
    ~EnglishCatalogue() { QCoreApplication::removeTranslator(&m_translator); }
    bool loaded = false;

private:
    QTranslator m_translator;
};

// Lays the widget out as shown, checks labels and buttons against their size
// hints and saves a picture per colour scheme under test-output/ui.
inline void grabBothSchemes(QWidget* widget, QString const& name)
{
    for (MColorScheme scheme : {MColorScheme::Light, MColorScheme::Dark}) {
        applyApplicationColorScheme(scheme);
        widget->show();
        QApplication::processEvents();
        if (widget->layout())
            widget->layout()->activate();
        QApplication::processEvents();
        QString const suffix = scheme == MColorScheme::Dark ? "dark" : "light";
        SCOPED_TRACE((name + " " + suffix).toStdString());
        for (QLabel* label : widget->findChildren<QLabel*>()) {
            if (!label->isVisibleTo(widget))
                continue;
            QSize const hint = label->sizeHint();
            if (label->wordWrap()) {
                EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->objectName().toStdString();
            } else {
                EXPECT_GE(label->width(), hint.width()) << label->objectName().toStdString();
                EXPECT_GE(label->height(), hint.height()) << label->objectName().toStdString();
            }
        }
        for (QAbstractButton* button : widget->findChildren<QAbstractButton*>()) {
            if (!button->isVisibleTo(widget))
                continue;
            EXPECT_GE(button->width(), button->sizeHint().width()) << button->objectName().toStdString();
            EXPECT_GE(button->height(), button->sizeHint().height()) << button->objectName().toStdString();
        }
        QImage const image = widget->grab().toImage();
        EXPECT_FALSE(image.isNull());
        EXPECT_TRUE(image.save(dvTestOutputDir("ui") + "/" + name + "-" + suffix + ".png"));
    }
    widget->hide();
    applyApplicationColorScheme(MColorScheme::Unknown);
}
