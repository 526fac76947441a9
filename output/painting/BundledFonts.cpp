#include "output/painting/BundledFonts.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>

#include "foundation/MLogFile.h"
#include "output/painting/DvFontMetrics.h"

namespace {

QMutex g_fontsMutex;
bool g_fontsLoaded = false;
QHash<QString, QString> g_familyOfFile;   // resource path -> family

// Platform family -> the bundled face that stands in for it.
struct Substitution
{
    char const* family;
    char const* resource;
};
constexpr Substitution kSubstitutions[] = {
    {"Times New Roman", ":/fonts/dravo-zephra-1-regular.otf"},
    {"dravo-zephra-1", ":/fonts/dravo-zephra-1-regular.otf"},
    {"Symbol", ":/fonts/dravo-zephra-2-regular.otf"},
    {"Symbol Dravo", ":/fonts/dravo-zephra-2-regular.otf"},
    {"Arial", ":/fonts/Arimo-Regular.ttf"},
};

void loadLocked()
{
    for (int i = 0; i < dv_FaceCount; ++i) {
        QString const path = QString::fromLatin1(dv_FaceData[i].file);
        if (g_familyOfFile.contains(path))
            continue;
        int const id = QFontDatabase::addApplicationFont(path);
        QStringList const families = QFontDatabase::applicationFontFamilies(id);
        if (id < 0 || families.isEmpty()) {
            globalLog().add(MLogLevel_Warning, "Bundled font %s could not be loaded",
                            dv_FaceData[i].file);
            continue;
        }
        g_familyOfFile.insert(path, families.first());
    }
    for (Substitution const& s : kSubstitutions) {
        QString const target = g_familyOfFile.value(QString::fromLatin1(s.resource));
        QString const family = QString::fromLatin1(s.family);
        if (!target.isEmpty() && !QFont::substitutes(family).contains(target))
            QFont::insertSubstitution(family, target);
    }
    g_fontsLoaded = true;
}

// Registers the fonts as soon as a GUI application object exists, so that
// every thread finds them in place.
void loadAtStartup()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        dvLoadBundledFonts();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(loadAtStartup)

void dvLoadBundledFonts()
{
    QMutexLocker lock(&g_fontsMutex);
    if (g_fontsLoaded)
        return;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    loadLocked();
}

bool dvBundledFontsLoaded()
{
    QMutexLocker lock(&g_fontsMutex);
    return g_fontsLoaded;
}

QString dvBundledFontFamily(char const* resourcePath)
{
    QMutexLocker lock(&g_fontsMutex);
    return g_familyOfFile.value(QString::fromLatin1(resourcePath));
}
