#include "generator/MModernGenerator.h"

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
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(w))
            return w;
    }
    return nullptr;
}
