#include "app/MProgramInfo.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include "app/MGlobalObject.h"
#include "app/PlatformTexts.h"

namespace {

MProgramInfo startedInfo()
{
    MProgramInfo info;
    info.init();
    return info;
}

} // namespace

TEST(ProgramInfo, ConstructedEmptyWithVersionZeroZeroZeroOne)
{
    MProgramInfo const info;
    EXPECT_EQ(info.m_product, MBaseProduct_None);
    EXPECT_TRUE(info.m_productName.IsEmpty());
    EXPECT_TRUE(info.m_openFilter.isEmpty());
    EXPECT_EQ(info.m_version, MVersion(0, 0, 0, 1));
}

TEST(ProgramInfo, InitSetsTheEditionAndTheSettingsIdentity)
{
    MProgramInfo const info = startedInfo();
    EXPECT_EQ(info.m_product, MBaseProduct_ZephraTolmar);
    EXPECT_EQ(info.m_version, MVersion(3, 7, 0, 0));
    EXPECT_STREQ(info.m_productName.data(), "Zephra Tolmar");
    EXPECT_EQ(info.m_translatedProductName, QStringLiteral("Zephra Tolmar"));
    EXPECT_STREQ(info.m_courseName.data(), "Tolmar");
    EXPECT_EQ(info.m_translatedCourseName, QStringLiteral("Tolmar"));
    EXPECT_EQ(info.m_documentExtension, QStringLiteral("dv-ztl"));
    EXPECT_EQ(info.m_updateManifestPath, QStringLiteral("/updates/ZTL-M.txt"));
    EXPECT_TRUE(info.m_updateNotesPage.endsWith(QStringLiteral("/update/ztlsiteupdates.html")));

    EXPECT_EQ(QCoreApplication::organizationName(), QStringLiteral("Dravo Software"));
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Zephra Tolmar"));
    EXPECT_EQ(QCoreApplication::organizationDomain(), MProgramInfo::makerWebDomain());
}

TEST(ProgramInfo, FiltersNameBothOwnExtensions)
{
    MProgramInfo const info = startedInfo();
    EXPECT_EQ(info.m_saveFilter, QStringLiteral("Zephra Tolmar (*.dv-ztl)"));
    EXPECT_EQ(info.m_openFilter, QStringLiteral("Zephra Tolmar (*.dv-ztl *.ztl);;"
                                                "All Dravo Software files (*.dv-ztl *.ztl);;"
                                                "All files (*.*)"));
    EXPECT_EQ(info.m_documentExtensions, (QStringList{QStringLiteral("dv-ztl"), QStringLiteral("ztl")}));

    ASSERT_EQ(info.m_openFileFilters.size(), 2);
    EXPECT_EQ(info.m_openFileFilters[0].caption, QStringLiteral("Zephra Tolmar"));
    EXPECT_EQ(info.m_openFileFilters[0].extensions, info.m_documentExtensions);
    EXPECT_EQ(info.m_openFileFilters[1].caption, QStringLiteral("All Dravo Software files"));
    EXPECT_EQ(info.m_openFileFilters[1].extensions, info.m_documentExtensions);
}

TEST(ProgramInfo, SetProductTwiceBuildsTheSameFilters)
{
    MProgramInfo info = startedInfo();
    QString const open = info.m_openFilter;
    info.setProduct(MBaseProduct_ZephraTolmar);
    EXPECT_EQ(info.m_openFilter, open);
    EXPECT_EQ(info.m_documentExtensions.size(), 2);
    EXPECT_EQ(info.m_openFileFilters.size(), 2);
}

TEST(ProgramInfo, ProductJsonAndUserAgent)
{
    MProgramInfo const info = startedInfo();
    QJsonObject const json = info.toJson();
    EXPECT_EQ(json.size(), 3);
    EXPECT_EQ(json.value(QStringLiteral("OS")).toString(), g.m_platformName);
    EXPECT_EQ(json.value(QStringLiteral("Product")).toString(), QString(info.getProductID().Left(2)));
    ASSERT_TRUE(json.value(QStringLiteral("ProductVer")).isDouble());
    EXPECT_EQ(json.value(QStringLiteral("ProductVer")).toInt(), 30700);

    EXPECT_EQ(info.userAgent(QStringLiteral("Updater")), QStringLiteral("Updater for Zephra Tolmar (v3.07)"));
    EXPECT_EQ(info.userAgent(QStringLiteral("Updater downloading")),
              QStringLiteral("Updater downloading for Zephra Tolmar (v3.07)"));

    EXPECT_EQ(info.getProductID().GetLength(), 2);
    CString const web = info.getWebProductID();
    EXPECT_EQ(web.GetLength(), 3);
    EXPECT_STREQ(web.Mid(1).data(), info.getProductID().data());
}

TEST(PlatformTexts, NamesPerPlatform)
{
    struct Case
    {
        DvPlatform platform;
        char const* name;
        char const* arm;
        char const* intel;
    };
    Case const cases[] = {
        {DvPlatform::MacOS, "Mac", "Apple Silicon", "Intel"},
        {DvPlatform::Linux, "Linux", "ARM64", "x86-64"},
        {DvPlatform::Windows, "Windows", "ARM64", "x86-64"},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(platformName(c.platform), QLatin1String(c.name));
        EXPECT_EQ(architectureDisplayName(QStringLiteral("arm64"), c.platform), QLatin1String(c.arm));
        EXPECT_EQ(architectureDisplayName(QStringLiteral("ARM64"), c.platform), QLatin1String(c.arm));
        EXPECT_EQ(architectureDisplayName(QStringLiteral("X86_64"), c.platform), QLatin1String(c.intel));
        EXPECT_TRUE(architectureDisplayName(QStringLiteral("i386"), c.platform).isEmpty());
        EXPECT_TRUE(architectureDisplayName(QStringLiteral("arm64 "), c.platform).isEmpty());
        EXPECT_TRUE(architectureDisplayName(QString(), c.platform).isEmpty());
    }
}

TEST(PlatformTexts, ThisBuildReportsItsOwnPlatform)
{
#if defined(Q_OS_LINUX)
    EXPECT_EQ(currentPlatform(), DvPlatform::Linux);
#endif
    MProgramInfo const info;
    EXPECT_EQ(info.platform(), platformName(currentPlatform()));
    EXPECT_EQ(g.m_platformName, info.platform());
    EXPECT_EQ(MProgramInfo::translateArchitecture(QStringLiteral("x86_64")),
              architectureDisplayName(QStringLiteral("x86_64"), currentPlatform()));
}
