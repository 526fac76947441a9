#include "output/painting/BundledFonts.h"

#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QRawFont>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>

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

QRawFont dvEmbeddableRawFont(DvFaceRecord const* face, int pixelSize)
{
    QRawFont const direct = dvRawFont(face, pixelSize);
    if (!direct.isValid())
        return direct;
    QString const family = dvBundledFontFamily(face->file);
    if (family.isEmpty())
        return direct;
    thread_local QHash<QPair<DvFaceRecord const*, int>, QRawFont> cache;
    auto const key = qMakePair(face, pixelSize);
    auto it = cache.find(key);
    if (it == cache.end()) {
        if (cache.size() >= 64)
            cache.clear();
        QFont font(family);
        font.setPixelSize(pixelSize);
        font.setBold(face->bold != 0);
        font.setItalic(face->italic != 0);
        font.setStyleStrategy(QFont::NoFontMerging);
        font.setHintingPreference(QFont::PreferNoHinting);
        QRawFont registered = QRawFont::fromFont(font);
        // Only the very same program may stand in: same header table.
        if (!registered.isValid() || registered.fontTable("head") != direct.fontTable("head"))
            registered = direct;
        it = cache.insert(key, registered);
    }
    return it.value();
}

// ---------------------------------------------------------------------------
// Text runs

namespace {

DvFaceRecord const* faceOf(char const* family, bool bold, bool italic)
{
    return DvFontMetrics::matchFace(QLatin1String(family), bold, italic);
}

bool hasGlyph(DvFaceRecord const* face, unsigned c)
{
    DvGlyphRecord const* first = face->glyphs;
    DvGlyphRecord const* last = first + face->glyphCount;
    DvGlyphRecord const* g = std::lower_bound(
        first, last, c, [](DvGlyphRecord const& r, unsigned v) { return r.codePoint < v; });
    return g != last && g->codePoint == c;
}

// Characters that take the place of the run around them: controls, tabs
// and the default-ignorable characters the metrics skip.
bool staysInRun(unsigned c)
{
    return c < 0x20 || DvFontMetrics::isDefaultIgnorable(c);
}

} // namespace

DvFaceRecord const* dvFaceForFont(QFont const& font)
{
    bool const bold = font.weight() > 500;
    bool const italic = font.style() != QFont::StyleNormal;
    if (DvFaceRecord const* f = DvFontMetrics::matchFace(font.family(), bold, italic))
        return f;
    return faceOf("dravo-zephra-1", bold, italic);
}

QList<DvTextRun> dvTextRuns(QFont const& font, QString const& text)
{
    bool const bold = font.weight() > 500;
    bool const italic = font.style() != QFont::StyleNormal;
    // The styled faces lack some signs the regular ones have: the search
    // ends with the upright and then the regular faces.
    DvFaceRecord const* const order[] = {
        dvFaceForFont(font),
        faceOf("Symbol Dravo", bold, italic),
        faceOf("dravo-zephra-1", bold, italic),
        faceOf("Symbol Dravo", bold, false),
        faceOf("dravo-zephra-1", bold, false),
        faceOf("Symbol Dravo", false, false),
        faceOf("dravo-zephra-1", false, false),
        faceOf("Arimo", false, false),
    };
    QList<DvTextRun> runs;
    qsizetype const n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        unsigned c = text.at(i).unicode();
        qsizetype len = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(char16_t(c), text.at(i + 1).unicode());
            len = 2;
        }
        DvFaceRecord const* face = nullptr;
        if (staysInRun(c) && !runs.isEmpty()) {
            face = runs.last().face;
        } else if (staysInRun(c)) {
            face = order[0];
        } else {
            for (DvFaceRecord const* f : order) {
                if (f && hasGlyph(f, c)) {
                    face = f;
                    break;
                }
            }
        }
        if (runs.isEmpty() || runs.last().face != face)
            runs.append(DvTextRun{face, QString()});
        runs.last().text += text.mid(i, len);
        i += len - 1;
    }
    return runs;
}

int dvMissingGlyphAdvance(int pixelSize)
{
    return pixelSize / 2;
}

void dvReportMissingGlyph(unsigned codePoint)
{
    static QMutex mutex;
    static QSet<unsigned> reported;
    QMutexLocker lock(&mutex);
    if (reported.contains(codePoint))
        return;
    reported.insert(codePoint);
    globalLog().add(MLogLevel_Error, "No bundled font has the character U+%04X; drawn as a box",
                    codePoint);
}

QRawFont dvRawFont(DvFaceRecord const* face, int pixelSize)
{
    if (!face || pixelSize <= 0)
        return QRawFont();
    // The programs are read once; each thread keeps its own raw fonts.
    static QMutex mutex;
    static QHash<DvFaceRecord const*, QByteArray> programs;
    QByteArray program;
    {
        QMutexLocker lock(&mutex);
        auto it = programs.find(face);
        if (it == programs.end()) {
            QFile file(QString::fromLatin1(face->file));
            QByteArray bytes;
            if (file.open(QIODevice::ReadOnly))
                bytes = file.readAll();
            it = programs.insert(face, bytes);
        }
        program = it.value();
    }
    if (program.isEmpty())
        return QRawFont();
    thread_local QHash<QPair<DvFaceRecord const*, int>, QRawFont> cache;
    auto const key = qMakePair(face, pixelSize);
    auto it = cache.find(key);
    if (it == cache.end()) {
        // Layout uses a handful of sizes; odd ones must not pile up.
        if (cache.size() >= 64)
            cache.clear();
        it = cache.insert(key, QRawFont(program, pixelSize, QFont::PreferNoHinting));
    }
    return it.value();
}
