// Files of the two layouts before the current one, built by hand here.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include "DocumentFileSupport.h"
#include "DocumentTestSupport.h"
#include "common/LogToFile.h"
#include "common/OwnProductName.h"
#include "document/MDocument.h"
#include "document/MMFCDocument.h"
#include "foundation/CArchive.h"
#include "foundation/MSerializeHelper.h"
#include "generator/MReadOnlyGenerator.h"

namespace {

class LegacyDocumentTest : public ::testing::Test
{
protected:
    // Version 1: the set list first, then the fixed fields.
    QByteArray version1(unsigned versionWord = 1)
    {
        std::unique_ptr<DocTestSet> first(makeSet(6, "Lines", 2, 1));
        std::unique_ptr<DocTestSet> second(makeSet(9, "Slopes", 1, 5));
        first->setRevealAns(1);
        QByteArray bytes;
        CArchive ar(&bytes, CArchive::store);
        ar.WriteCount(2);
        ar.WriteObject(first.get());
        ar.WriteObject(second.get());
        ar << versionWord << 12u << CSize(10000, 14000) << CSize(11906, 16838);
        ar << static_cast<unsigned short>(9) << static_cast<unsigned short>(2);
        ar << CString("Algebra 2") << CString("Old Sheet");
        ar << 5u << 0u << 1u << 1u << 0u;
        ar << CRect(800, 700, 600, 500) << CRect(300, 300, 300, 300);
        ar.Close();
        return bytes;
    }

    // Version 2: the signature, u32 1 and one named-value record.
    QByteArray version2(MSerializeHelper& items)
    {
        QByteArray bytes;
        CArchive ar(&bytes, CArchive::store);
        for (unsigned word : {8012006u, 3132007u, 8152008u, 4082010u})
            ar << word;
        ar << 1u;
        items.store(ar);
        ar.Close();
        return bytes;
    }

    QString toFile(QByteArray const& bytes)
    {
        QString const path = dir.filePath("old.ztl");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }

    DefaultPreferences prefs;
    OwnProductName name;
    WarningRecorder warnings;
    QTemporaryDir dir;
};

} // namespace

TEST_F(LegacyDocumentTest, Version1FileOpens)
{
    QString const path = toFile(version1());
    LogToFile log;
    MDocument doc;
    ASSERT_TRUE(doc.load(path));
    EXPECT_TRUE(warnings.shown.isEmpty());

    ASSERT_EQ(doc.generators.GetCount(), 2);
    auto* first = dynamic_cast<DocTestSet*>(setAt(doc, 0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->option, 6);
    EXPECT_EQ(questionIds(first), QList<int>({1, 2}));
    EXPECT_EQ(questionIds(setAt(doc, 1)), QList<int>({5}));
    EXPECT_EQ(doc.revealAnswers, 1) << "the first set's flag";
    EXPECT_EQ(doc.startNum, 12);
    EXPECT_EQ(doc.orientation, QPageLayout::Landscape);
    EXPECT_EQ(doc.pageSizeId, QPageSize::A4) << "11906 x 16838 twips";
    EXPECT_EQ(doc.margins, CRect(800, 700, 600, 500));
    EXPECT_EQ(doc.numColumns, 2);
    EXPECT_FALSE(doc.modified);
    EXPECT_STREQ(doc.heading.subtitle.data(), "Algebra 2");
    EXPECT_STREQ(doc.heading.title.data(), "Old Sheet");
    EXPECT_EQ(doc.heading.version, 5);
    EXPECT_FALSE(doc.heading.includeName);
    EXPECT_TRUE(doc.heading.includeDate);
    EXPECT_TRUE(doc.heading.includePeriod);
    EXPECT_FALSE(doc.heading.includeVersion);
    // Not in this layout: the preferences' labels and additional switch.
    EXPECT_EQ(doc.heading.nameLabel, g.m_prefs.m_nameLineLabel);
    EXPECT_EQ(doc.heading.additionalLabel, g.m_prefs.m_additionalLineLabel);
    EXPECT_EQ(doc.heading.includeAdditional, g.m_prefs.m_additionalLine != 0);

    QByteArray const lines = log.text();
    QByteArray const info = "Loading from file - Info {" + QByteArray::number(version1().size()) + ", '"
                            + path.toUtf8() + "'}";
    int const begin = lines.indexOf("(I) Loading from file - Begin");
    int const infoAt = lines.indexOf(info);
    int const v1 = lines.indexOf("(I) Loading from file - Using v1 logic");
    EXPECT_TRUE(begin >= 0 && infoAt > begin && v1 > infoAt) << lines.constData();
    EXPECT_FALSE(lines.contains("Using v3 logic"));
}

TEST_F(LegacyDocumentTest, Version1WithAnotherVersionWordIsRefused)
{
    LogToFile log;
    QByteArray bytes = version1(2);
    CArchive ar(&bytes, CArchive::load);
    MDocument doc;
    doc.init();
    EXPECT_FALSE(doc.SerializeV1V2(ar));
    EXPECT_EQ(ar.Tell(), 0);
    EXPECT_EQ(doc.generators.GetCount(), 0);
    EXPECT_TRUE(log.text().contains("(!) Loading from memory v1 - EXCEPTION: ")) << log.text().constData();
}

TEST_F(LegacyDocumentTest, Version2FileOpens)
{
    // A set of this program, one of another edition.
    auto* list = new CObList;
    std::unique_ptr<DocTestSet> ours(makeSet(3, "Lines", 2, 1));
    std::unique_ptr<DocTestSet> theirs(makeSet(4, "Ratios", 1, 9));
    ours->setRevealAns(1);
    list->AddTail(ours->copyToReadOnly());
    MReadOnlyGenerator* foreign = theirs->copyToReadOnly();
    foreign->importedFrom = "Other Edition";
    list->AddTail(foreign);
    MSerializeHelper items;
    items.addValue("GenericList", list, 0, 1);
    items.addValue("ProductName", "Zephra Tolmar");
    items.addValue("ProductVersion", "2.10");
    items.addValue("StartNum", 4);
    items.addValue("DocVersion", 8);
    items.addValue("IncludeNameLine", 1);
    items.addValue("IncludeDateLine", 0);
    items.addValue("IncludePeriodLine", 0);
    items.addValue("IncludeVersion", 1);
    items.addValue("IncludeAdditionalField", 1);
    items.addValue("PaperSizeCode", 5);
    items.addValue("Orientation", 1);
    items.addValue("Subtitle", "Geometry");
    items.addValue("Title", "Angles");
    items.addValue("NameLabel", "Student");
    items.addValue("DateLabel", "Day");
    items.addValue("PeriodLabel", "Hour");
    items.addValue("AdditionalLabel", "Seat");
    items.addValue("PageSize", CSize(10000, 18000));
    items.addValue("PhysicalPageSize", CSize(12240, 20160));
    items.addValue("DesiredMargins", CRect(900, 800, 700, 600));
    items.addValue("MinMargins", CRect(200, 200, 200, 200));
    QString const path = toFile(version2(items));

    LogToFile log;
    MDocument doc;
    ASSERT_TRUE(doc.load(path));
    ASSERT_EQ(doc.generators.GetCount(), 2);
    EXPECT_NE(dynamic_cast<DocTestSet*>(setAt(doc, 0)), nullptr);
    auto* stays = dynamic_cast<MReadOnlyGenerator*>(setAt(doc, 1));
    ASSERT_NE(stays, nullptr);
    EXPECT_STREQ(stays->description.data(), "[Unknown] Ratios");
    EXPECT_EQ(doc.revealAnswers, 1);
    EXPECT_EQ(doc.startNum, 4);
    EXPECT_EQ(doc.orientation, QPageLayout::Portrait);
    EXPECT_EQ(doc.pageSizeId, QPageSize::Legal);
    EXPECT_EQ(doc.margins, CRect(900, 800, 700, 600));
    MHeading expected;
    expected.subtitle = "Geometry";
    expected.title = "Angles";
    expected.nameLabel = "Student";
    expected.dateLabel = "Day";
    expected.periodLabel = "Hour";
    expected.additionalLabel = "Seat";
    expected.version = 8;
    expected.includeName = true;
    expected.includeAdditional = true;
    expected.includeVersion = true;
    EXPECT_EQ(doc.heading, expected);

    QByteArray const lines = log.text();
    int at = 0;
    for (char const* step : {"Begin", "Info {", "Using v2 logic", "Phase 2", "Phase 3", "Phase 4", "Finished"}) {
        int const next = lines.indexOf(QByteArray("(I) Loading from file - ") + step, at);
        EXPECT_GE(next, at) << step << "\n" << lines.constData();
        at = std::max(at, next);
    }
}

TEST_F(LegacyDocumentTest, Version2DefaultsForAbsentItems)
{
    MSerializeHelper items;
    items.addValue("StartNum", 2);
    // Another type than the item's own counts as absent.
    items.addValue("Orientation", CString("2"));
    QByteArray bytes = version2(items);
    CArchive ar(&bytes, CArchive::load);
    MMFCDocument legacy;
    ASSERT_TRUE(legacy.Serialize(ar, true, false));
    EXPECT_EQ(legacy.startNum, 2);
    EXPECT_EQ(legacy.orientation, 1);
    EXPECT_EQ(legacy.paperSizeCode, 1);
    EXPECT_EQ(legacy.physicalPageSize, CSize(12240, 15840));
    EXPECT_EQ(legacy.desiredMargins, g.m_prefs.m_margins);
    EXPECT_EQ(legacy.minMargins, CRect(360, 360, 360, 360));
    EXPECT_EQ(legacy.nameLabel, g.m_prefs.m_nameLineLabel);
    EXPECT_EQ(legacy.generators.GetCount(), 0);
}

TEST_F(LegacyDocumentTest, PaperAndOrientationMatching)
{
    struct Case
    {
        CSize physical;
        QPageSize::PageSizeId expected;
    };
    for (Case c : {Case{{12240, 20160}, QPageSize::Legal}, Case{{12240, 15840}, QPageSize::Letter},
                   Case{{11906, 16838}, QPageSize::A4}, Case{{11880, 16800}, QPageSize::A4},
                   Case{{11833, 16838}, QPageSize::Letter}, Case{{15840, 12240}, QPageSize::Letter},
                   Case{{11905, 16766}, QPageSize::A4}, Case{{11905, 16765}, QPageSize::Letter}, Case{{0, 0}, QPageSize::Letter}}) {
        MMFCDocument legacy;
        legacy.physicalPageSize = c.physical;
        MDocument doc;
        doc.init();
        doc.setPageSizeId(QPageSize::B5);
        doc.fromMFCDocument(legacy);
        EXPECT_EQ(doc.pageSizeId, c.expected) << c.physical.cx << " x " << c.physical.cy;
        EXPECT_EQ(doc.getPhysicalPageSize().cx > 0, true);
    }
    for (int legacyOrientation : {1, 2, 0, 7}) {
        MMFCDocument legacy;
        legacy.orientation = static_cast<unsigned short>(legacyOrientation);
        MDocument doc;
        doc.init();
        doc.fromMFCDocument(legacy);
        EXPECT_EQ(doc.orientation, legacyOrientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    }
}

TEST_F(LegacyDocumentTest, CurrentFileIsRefusedAndWoundBack)
{
    MDocument source;
    source.init();
    source.generators.AddTail(makeSet(1, "Lines", 1, 1));
    QByteArray bytes;
    ASSERT_TRUE(source.saveToBuffer(bytes));
    QString const path = toFile(bytes);

    LogToFile log;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    CArchive ar(&file, CArchive::load);
    MDocument doc;
    doc.init();
    EXPECT_FALSE(doc.SerializeV1V2(ar));
    EXPECT_EQ(ar.Tell(), 0);
    EXPECT_EQ(doc.generators.GetCount(), 0);
    QByteArray const lines = log.text();
    int const v2 = lines.indexOf("(I) Loading from file - Using v2 logic");
    int const refused = lines.indexOf("(W) Loading from file - Version 3 is unknown. Failing.");
    EXPECT_TRUE(v2 >= 0 && refused > v2) << lines.constData();

    // The current reader then takes it from the start.
    EXPECT_TRUE(doc.Serialize(ar));
    EXPECT_EQ(doc.generators.GetCount(), 1);
}

TEST_F(LegacyDocumentTest, ShortInputIsTriedAsVersion1)
{
    for (int length : {0, 10, 16}) {
        LogToFile log;
        QByteArray bytes(length, '\x07');
        CArchive ar(&bytes, CArchive::load);
        MMFCDocument legacy;
        legacy.Serialize(ar, true, false);
        EXPECT_TRUE(log.text().isEmpty() || !log.text().contains("v2 logic")) << length;
        // Memory sources log their steps at the debug level only.
        EXPECT_FALSE(log.text().contains("(I) Loading from memory")) << length;
    }
    // A signature alone is too short to be peeked at.
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        for (unsigned word : {8012006u, 3132007u, 8152008u, 4082010u})
            ar << word;
        ar.Close();
    }
    QString const path = toFile(bytes);
    LogToFile log;
    MDocument doc;
    EXPECT_FALSE(doc.load(path));
    EXPECT_TRUE(log.text().contains("(I) Loading from file - Using v1 logic")) << log.text().constData();
    EXPECT_EQ(warnings.shown.size(), 1);
}
