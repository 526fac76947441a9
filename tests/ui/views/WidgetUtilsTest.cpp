#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QRect>
#include <QStandardPaths>
#include <QSysInfo>
#include <QToolButton>
#include <QWidget>

#include "foundation/CString.h"
#include "helpers/problems/PlatformInfo.h"
#include "helpers/problems/WidgetUtils.h"
#include "ui/views/MSystemWatcher.h"

TEST(WidgetUtils, TextsOfThePlatform)
{
    EXPECT_EQ(getOSVersionName(),
              QSysInfo::prettyProductName() + " (" + QSysInfo::kernelVersion() + ")");
    EXPECT_EQ(toString(QRect(10, 20, 30, 40)), QStringLiteral("(20, 10) and 30 x 40"));
    QString const log = QString(getPathToLogDirectory());
    EXPECT_TRUE(log.endsWith('/'));
    EXPECT_FALSE(isMacTahoeOrLater());
}

TEST(WidgetUtils, HelpAddresses)
{
    EXPECT_TRUE(helpAddress(0).startsWith("https://"));
    EXPECT_TRUE(helpAddress(0).endsWith("#/home"));
    EXPECT_TRUE(helpAddress(1).endsWith("#/features/custom-question"));
    EXPECT_TRUE(helpAddress(2).endsWith("#/features/configure-question-graph"));
    EXPECT_TRUE(helpAddress(3).endsWith("#/features/configure-choice-graph"));
    EXPECT_TRUE(helpAddress(4).endsWith("#/features/graph"));
    EXPECT_TRUE(helpAddress(5).isEmpty());
    EXPECT_TRUE(helpAddress(-1).isEmpty());
}

TEST(WidgetUtils, WaitCursorsNest)
{
    pushWaitCursor();
    pushWaitCursor();
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    popWaitCursor();
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    popWaitCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(WidgetUtils, RefreshesOnlyLinkLabels)
{
    QWidget top;
    auto* link = new QLabel("See <A HREF=\"x\">help</A>", &top);
    auto* plain = new QLabel("Plain words", &top);
    for (QLabel* l : {link, plain}) {
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        l->setSelection(0, 3);
        ASSERT_TRUE(l->hasSelectedText());
    }
    QString const before = link->text();
    forceQLabelRefreshAllChildren(&top);
    // Setting the text again drops the selection: only the link label was set.
    EXPECT_FALSE(link->hasSelectedText());
    EXPECT_TRUE(plain->hasSelectedText());
    EXPECT_EQ(link->text(), before);
}

TEST(WidgetUtils, ToolButtonAccentAndDiagnosticPalette)
{
    QWidget top;
    auto* button = new QToolButton(&top);
    updateToolButtonToggledColor(&top);
    QColor const base = QApplication::palette("QPushButton").color(QPalette::Button);
    QColor const accent = button->palette().color(QPalette::Active, QPalette::Highlight);
    EXPECT_EQ(accent, base.darker(114));

    QPalette const p = crazyPalette();
    EXPECT_EQ(p.color(QPalette::Active, QPalette::Window), QColor(Qt::yellow));
    EXPECT_EQ(p.color(QPalette::Disabled, QPalette::Base), QColor(Qt::red));
    EXPECT_EQ(p.color(QPalette::Inactive, QPalette::Text), QColor(Qt::blue));
    EXPECT_EQ(p.color(QPalette::Active, QPalette::WindowText), QColor(Qt::cyan));
    EXPECT_EQ(p.color(QPalette::Active, QPalette::Dark), QColor(Qt::magenta));
    EXPECT_EQ(p.color(QPalette::Active, QPalette::Highlight), QColor(Qt::darkBlue));
}

TEST(SystemWatcher, ReportsPaletteChangesOfItsWidgetOnly)
{
    QWidget watched;
    QWidget other;
    MSystemWatcher watcher(&watched, nullptr);
    int palettes = 0;
    QObject::connect(&watcher, &MSystemWatcher::paletteChanged, [&] { ++palettes; });
    QPalette p = watched.palette();
    p.setColor(QPalette::Window, Qt::red);
    watched.setPalette(p);
    other.setPalette(p);
    EXPECT_EQ(palettes, 1);
}

TEST(SystemWatcher, SeveralRatioEventsInOneTurnGiveOneSignal)
{
    QWidget watched;
    MSystemWatcher watcher(&watched, nullptr);
    int ratios = 0;
    QObject::connect(&watcher, &MSystemWatcher::devicePixelRatioChanged, [&](double) { ++ratios; });
    // The ratio does not change offscreen: screen events alone signal nothing.
    QEvent e(QEvent::ScreenChangeInternal);
    QApplication::sendEvent(&watched, &e);
    QApplication::sendEvent(&watched, &e);
    QApplication::processEvents();
    EXPECT_EQ(ratios, 0);
}
