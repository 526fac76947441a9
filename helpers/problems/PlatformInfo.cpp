#include "helpers/problems/PlatformInfo.h"

#include <QString>
#include <QSysInfo>

QString getOSVersionName()
{
    return QSysInfo::prettyProductName() + " (" + QSysInfo::kernelVersion() + ")";
}
