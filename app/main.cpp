// Start-up: until the main window exists, the program opens its log, records
// that it started, and ends.
#include <QApplication>
#include <QDir>
#include <QStandardPaths>

#include "foundation/CString.h"
#include "foundation/MLogFile.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QString dir = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (!dir.endsWith('/'))
        dir += '/';
    globalLog().setPath(CString(dir + "debug.log"));
    globalLog().installQtMessageHandler();
    globalLog().add(MLogLevel(1), "%s started", "DravoZtl");
    return 0;
}
