// MProgramInfo: who the program is (edition, names, version, document
// extension, file-dialog filters, update locations) and the application
// identity under which every setting is stored.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

#include "document/MVersion.h"
#include "foundation/CString.h"

class QJsonObject;

// The product code of an edition of the maker's product line.
enum MBaseProduct : std::int32_t
{
    MBaseProduct_None = 0,
    MBaseProduct_ZephraTolmar = 5,
};

class MProgramInfo
{
public:
    // One entry of the open-file filter: its caption and its extensions
    // (without "*.").
    struct MOpenFileFilter
    {
        QString caption;
        QStringList extensions;
    };

    MProgramInfo();

    // Start-up: the edition's set-up, its product row, then the application
    // identity. Runs before any setting is read.
    void init();
    // The edition's own version and product code.
    void appSpecificInit();
    void setProduct(MBaseProduct product);

    CString getProductID() const;
    CString getWebProductID() const;
    // The product description sent with the online service's requests.
    QJsonObject toJson() const;
    // "<client> for <product name> (v3.07)".
    QString userAgent(QString const& client) const;

    QString buildArchitecture() const;
    QString cpuArchitecture() const;
    static QString translateArchitecture(QString const& architecture);
    QString platform() const;

    // The maker's web domain (organisation domain of the settings) and host.
    static QString makerWebDomain();
    static QString makerWebHost();

    MBaseProduct m_product = MBaseProduct_None;
    CString m_productName;
    QString m_translatedProductName;
    CString m_courseName;
    QString m_translatedCourseName;
    MVersion m_version{0, 0, 0, 1};
    QString m_openFilter;
    QString m_saveFilter;
    QString m_documentExtension;
    QStringList m_documentExtensions;
    QList<MOpenFileFilter> m_openFileFilters;
    QString m_updateManifestPath;
    QString m_updateNotesPage;

private:
    void buildFilters();
};
