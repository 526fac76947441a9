#include "app/MProgramInfo.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QSysInfo>

#include "app/MGlobalObject.h"
#include "app/PlatformTexts.h"

namespace {

QString const kOrganisationName = QStringLiteral("Dravo Software");
QString const kMakerDomain = QStringLiteral("dravosoftware.com");
QString const kMakerHost = QStringLiteral("www.dravosoftware.com");

// The two-character identifier the online service knows this edition by,
// and the letter that leads its web form.
char const kProductID[] = "ZT";
char const kWebProductLetter = 'M';

QString pattern(QString const& extension)
{
    return QStringLiteral("*.") + extension;
}

// Every "*.ext" pattern of a filter text, in order: a pattern runs from "*."
// to the next blank or parenthesis.
QStringList collectPatterns(QString const& filter)
{
    QStringList patterns;
    int at = filter.indexOf(QLatin1String("*."));
    while (at >= 0) {
        int end = at + 2;
        while (end < filter.size() && filter[end] != ' ' && filter[end] != '(' && filter[end] != ')')
            ++end;
        patterns.append(filter.mid(at, end - at));
        at = filter.indexOf(QLatin1String("*."), end);
    }
    return patterns;
}

} // namespace

MProgramInfo::MProgramInfo() = default;

void MProgramInfo::init()
{
    appSpecificInit();
    setProduct(m_product);
    // The identity decides where QSettings keeps the program's settings.
    QCoreApplication::setOrganizationName(kOrganisationName);
    QCoreApplication::setApplicationName(QString(m_productName));
    QCoreApplication::setOrganizationDomain(kMakerDomain);
}

void MProgramInfo::setProduct(MBaseProduct product)
{
    m_product = product;
    if (product != MBaseProduct_ZephraTolmar)
        return;

    m_productName = "Zephra Tolmar";
    m_translatedProductName = QCoreApplication::translate("ProgramInfo", "Zephra Tolmar");
    m_courseName = "Tolmar";
    m_translatedCourseName = QCoreApplication::translate("ProgramInfo", "Tolmar");
    m_documentExtension = QStringLiteral("dv-ztl");
    m_updateManifestPath = QStringLiteral("/updates/ZTL-M.txt");
    m_updateNotesPage = QStringLiteral("https://") + kMakerHost + QStringLiteral("/update/ztlsiteupdates.html");
    buildFilters();
}

void MProgramInfo::buildFilters()
{
    QString const ownOld = QStringLiteral("ztl");
    m_saveFilter = m_translatedProductName + QStringLiteral(" (") + pattern(m_documentExtension) + QStringLiteral(")");
    QString const ownEntry = m_translatedProductName + QStringLiteral(" (") + pattern(m_documentExtension)
                             + QStringLiteral(" ") + pattern(ownOld) + QStringLiteral(")");

    // The maker's other editions would follow this edition's entry; this
    // build opens none of their files.
    m_openFilter = ownEntry;

    QStringList const patterns = collectPatterns(m_openFilter);
    m_documentExtensions.clear();
    for (QString const& p : patterns)
        m_documentExtensions.append(p.mid(2));

    QString const allOurs = QCoreApplication::translate("ProgramInfo", "All Dravo Software files");
    m_openFilter += QStringLiteral(";;") + allOurs + QStringLiteral(" (") + patterns.join(' ') + QStringLiteral(")");
    m_openFilter += QStringLiteral(";;") + QCoreApplication::translate("ProgramInfo", "All files") + QStringLiteral(" (*.*)");

    m_openFileFilters.clear();
    m_openFileFilters.append({m_translatedProductName, {m_documentExtension, ownOld}});
    m_openFileFilters.append({allOurs, m_documentExtensions});
}

CString MProgramInfo::getProductID() const
{
    return CString(kProductID);
}

CString MProgramInfo::getWebProductID() const
{
    return CString(kWebProductLetter) + getProductID().Left(2);
}

QJsonObject MProgramInfo::toJson() const
{
    QJsonObject json;
    json.insert(QStringLiteral("OS"), g.m_platformName);
    json.insert(QStringLiteral("Product"), QString(getProductID().Left(2)));
    json.insert(QStringLiteral("ProductVer"), m_version.toInt());
    return json;
}

QString MProgramInfo::userAgent(QString const& client) const
{
    return client + QStringLiteral(" for ") + QString(m_productName) + QStringLiteral(" (v")
           + QString(m_version.print(2)) + QStringLiteral(")");
}

QString MProgramInfo::buildArchitecture() const
{
    return translateArchitecture(QSysInfo::buildCpuArchitecture());
}

QString MProgramInfo::cpuArchitecture() const
{
    return translateArchitecture(QSysInfo::currentCpuArchitecture());
}

QString MProgramInfo::translateArchitecture(QString const& architecture)
{
    return architectureDisplayName(architecture);
}

QString MProgramInfo::platform() const
{
    return platformName();
}

QString MProgramInfo::makerWebDomain()
{
    return kMakerDomain;
}

QString MProgramInfo::makerWebHost()
{
    return kMakerHost;
}
