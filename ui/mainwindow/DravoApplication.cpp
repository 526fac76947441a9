#include "ui/mainwindow/DravoApplication.h"

#include <QLocale>
#include <QString>
#include <QTimer>
#include <QTranslator>

#include <exception>

#include "app/MGlobalObject.h"
#include "helpers/problems/RandomSource.h"
#include "ui/mainwindow/MainWindow.h"

DravoApplication::DravoApplication(int& argc, char** argv) : QApplication(argc, argv) {}

DravoApplication::~DravoApplication() = default;

bool DravoApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (std::exception const& e) {
        qCritical("Unhandled exception in event handler: %s", e.what());
    } catch (...) {
        qCritical("Unhandled (unknown) exception in event handler");
    }
    return false;
}

bool installTranslator(QString const& name)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(name, QStringLiteral(":/Lang/")) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

bool installTranslator(QLocale const& locale, QString const& name)
{
    auto* translator = new QTranslator;
    if (translator->load(locale, name, QStringLiteral("_"), QStringLiteral(":/Lang/"))
        && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

void installTranslators()
{
    installTranslator(QStringLiteral("common_en"));
}

int runProgram()
{
    installTranslators();
    g.init();
    seedRandomNumberGenerator();
    MainWindow window;
    g.m_mainWindow = &window;
    QTimer::singleShot(0, &window, &MainWindow::applicationStartup);
    int const code = QApplication::exec();
    g.m_mainWindow = nullptr;
    return code;
}
