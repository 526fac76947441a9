// Entry point of every test executable: one Qt application object, headless,
// with settings and standard paths kept away from the user's own.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStandardPaths>
#if defined(DV_TEST_APP_KIND_gui)
#include <QGuiApplication>
#elif defined(DV_TEST_APP_KIND_widgets)
#include <QApplication>
#elif defined(DV_TEST_APP_KIND_dravo)
#include "ui/mainwindow/DravoApplication.h"
#endif

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName("Dravo Software Tests");
    QCoreApplication::setApplicationName("DravoZtlTests");
#if defined(DV_TEST_APP_KIND_gui)
    QGuiApplication app(argc, argv);
#elif defined(DV_TEST_APP_KIND_widgets)
    QApplication app(argc, argv);
#elif defined(DV_TEST_APP_KIND_dravo)
    // The program's own application object, for the tests of its entry.
    DravoApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
