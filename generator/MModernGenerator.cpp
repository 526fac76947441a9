#include "generator/MModernGenerator.h"
#include "app/MGlobalObject.h"

#include <QApplication>
#include <QMainWindow>
#include <QThread>

bool dvCanMakeOptionsDialog()
{
    auto const* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    return app && QThread::currentThread() == app->thread();
}

QWidget* dvMainWindow()
{
    if (!dvCanMakeOptionsDialog())
        return nullptr;
    if (g.m_mainWindow)
        return g.dialogParent();
    // A window the program did not register (tests' bare main windows).
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(w))
            return w;
    }
    return nullptr;
}
