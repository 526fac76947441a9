// The program's entry: the application object's guard against exceptions
// escaping event handlers, and a whole run from start-up to the exit code.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTime>
#include <QTimer>

#include <stdexcept>

#include "app/MGlobalObject.h"
#include "helpers/problems/RandomSource.h"
#include "ui/mainwindow/DravoApplication.h"
#include "ui/mainwindow/MainWindow.h"

namespace {

QStringList& captured()
{
    static QStringList messages;
    return messages;
}

void captureMessage(QtMsgType, QMessageLogContext const&, QString const& message)
{
    captured().append(message);
}

class Thrower : public QObject
{
public:
    std::function<void()> toss;
    int handled = 0;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        ++handled;
        toss();
        return true;
    }
};

TEST(ProgramEntry, ExceptionsEscapingEventHandlersAreLoggedAndTheProgramGoesOn)
{
    ASSERT_NE(dynamic_cast<DravoApplication*>(QCoreApplication::instance()), nullptr);
    QtMessageHandler const previous = qInstallMessageHandler(captureMessage);
    captured().clear();
    Thrower thrower;
    struct Case
    {
        std::function<void()> toss;
        char const* logged;
    };
    Case const cases[] = {
        {[] { throw std::runtime_error("disk on fire"); }, "Unhandled exception in event handler: disk on fire"},
        {[] { throw std::runtime_error(""); }, "Unhandled exception in event handler: "},
        {[] { throw 7; }, "Unhandled (unknown) exception in event handler"},
    };
    for (Case const& c : cases) {
        captured().clear();
        thrower.toss = c.toss;
        QEvent event(QEvent::User);
        EXPECT_FALSE(QCoreApplication::sendEvent(&thrower, &event));
        EXPECT_EQ(captured(), QStringList{QString::fromUtf8(c.logged)});
    }
    // Posted events too, and the loop keeps running afterwards.
    captured().clear();
    thrower.toss = [] { throw 1; };
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    EXPECT_EQ(thrower.handled, 4);
    EXPECT_EQ(captured().size(), 1);
    qInstallMessageHandler(previous);
}

TEST(ProgramEntry, RandomSeedComesFromTheTimeOfDayOnly)
{
    struct Case
    {
        QTime time;
        unsigned int seed;
    };
    Case const cases[] = {
        {QTime(10, 30, 15, 250), 4050},
        {QTime(0, 0, 0, 0), 0},
        {QTime(23, 59, 59, 999), 23 * 59 + 59 * 999},
        {QTime(12, 0, 0, 500), 0},
    };
    for (Case const& c : cases)
        EXPECT_EQ(randomSeedForTime(c.time), c.seed) << c.time.toString().toStdString();
}

TEST(ProgramEntry, TranslatorsComeFromTheCompiledInCatalogues)
{
    EXPECT_TRUE(installTranslator(QStringLiteral("common_en")));
    EXPECT_FALSE(installTranslator(QStringLiteral("no_such_catalogue")));
    // The dock's question count takes the singular or plural form.
    EXPECT_EQ(QCoreApplication::translate("MainWindow", "%n question(s)", nullptr, 1), "1 question");
    EXPECT_EQ(QCoreApplication::translate("MainWindow", "%n question(s)", nullptr, 18), "18 questions");
}

class ProgramRunTest : public ::testing::Test
{
protected:
    ProgramRunTest()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_config.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_config.path());
        // The program's own settings names, which the run sets up anyway.
        g.m_programInfo.init();
    }
    ~ProgramRunTest() override
    {
        MainWindow::setCommandLine({QStringLiteral("program")});
        g.m_doc.init();
    }

    QTemporaryDir m_config;
    QTemporaryDir m_files;
};

TEST_F(ProgramRunTest, RunOpensTheCommandLineDocumentAfterTheSettingsAndReturnsTheExitCode)
{
    g.m_doc.init();
    g.m_doc.heading.title = "From the command line";
    QString const path = m_files.filePath("Start.dv-ztl");
    ASSERT_TRUE(g.m_doc.saveToFile(path));
    g.m_doc.init();
    MainWindow::setCommandLine({QStringLiteral("program"), path});
    QSettings().setValue("zoom", 120);

    QString seenFile;
    QString seenZoom;
    bool visible = false;
    QTimer::singleShot(100, [&] {
        if (MainWindow* w = g.m_mainWindow) {
            seenFile = w->currentFile();
            seenZoom = w->zoomCombo()->currentText();
            visible = w->isVisible();
        }
        QCoreApplication::exit(3);
    });
    EXPECT_EQ(runProgram(), 3);
    EXPECT_EQ(seenFile, path);
    EXPECT_EQ(seenZoom, "120%");
    EXPECT_TRUE(visible);
    EXPECT_EQ(g.m_doc.heading.title, CString("From the command line"));
    EXPECT_EQ(g.m_mainWindow, nullptr);
}

TEST_F(ProgramRunTest, ClosingTheWindowEndsTheRunWithZeroAndStoresTheSettings)
{
    MainWindow::setCommandLine({QStringLiteral("program")});
    QTimer::singleShot(100, [] {
        if (g.m_mainWindow)
            g.m_mainWindow->close();
    });
    EXPECT_EQ(runProgram(), 0);
    EXPECT_TRUE(QSettings().contains("mwGeometry"));
}

} // namespace
