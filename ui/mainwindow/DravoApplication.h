// The application object: a QApplication whose one duty is to keep an
// exception thrown inside an event handler from ending the program.
#pragma once

#include <QApplication>

class QLocale;
class QString;

class DravoApplication : public QApplication
{
public:
    DravoApplication(int& argc, char** argv);
    ~DravoApplication() override;

    bool notify(QObject* receiver, QEvent* event) override;
};

// Program entry, kept apart from main so that it can run under a test's
// own application object: everything after the application object is built,
// up to the end of the event loop. Returns the loop's exit code.
int runProgram();

// The compiled-in catalogue name from ":/Lang/"; true when installed.
bool installTranslator(QString const& name);
bool installTranslator(QLocale const& locale, QString const& name);
void installTranslators();
