#include "app/PlatformTexts.h"

#include <QString>

DvPlatform currentPlatform()
{
#if defined(Q_OS_MACOS)
    return DvPlatform::MacOS;
#elif defined(Q_OS_WIN)
    return DvPlatform::Windows;
#else
    return DvPlatform::Linux;
#endif
}

QString platformName(DvPlatform platform)
{
    switch (platform) {
    case DvPlatform::MacOS: return QStringLiteral("Mac");
    case DvPlatform::Windows: return QStringLiteral("Windows");
    case DvPlatform::Linux: return QStringLiteral("Linux");
    }
    return QString();
}

QString platformName()
{
    return platformName(currentPlatform());
}

QString architectureDisplayName(QString const& architecture, DvPlatform platform)
{
    bool const mac = platform == DvPlatform::MacOS;
    if (architecture.compare(QLatin1String("arm64"), Qt::CaseInsensitive) == 0)
        return mac ? QStringLiteral("Apple Silicon") : QStringLiteral("ARM64");
    if (architecture.compare(QLatin1String("x86_64"), Qt::CaseInsensitive) == 0)
        return mac ? QStringLiteral("Intel") : QStringLiteral("x86-64");
    return QString();
}

QString architectureDisplayName(QString const& architecture)
{
    return architectureDisplayName(architecture, currentPlatform());
}
