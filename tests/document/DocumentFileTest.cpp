#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QDialog>

#include <sys/resource.h>

#include <csignal>
#include <memory>

#include "DocumentFileSupport.h"
#include "app/MGlobalObject.h"
#include "DocumentTestSupport.h"
#include "common/LogToFile.h"
#include "common/OwnProductName.h"
#include "common/TestPaths.h"
#include "document/MDocument.h"
#include "foundation/CArchive.h"
#include "foundation/DvBuffer.h"
#include "foundation/MSerializeHelper.h"
#include "generator/MReadOnlyGenerator.h"
#include "helpers/problems/DataGuards.h"

namespace {

QByteArray const kSignatureHex = "e6407a0067ca2f00c8637c005a493e00";

class DocumentFileTest : public ::testing::Test
{
protected:
    DocumentFileTest()
    {
        doc.init();
        doc.heading.title = "Slopes";
        doc.heading.version = 4;
        doc.startNum = 7;
        doc.setMargins(CRect(1000, 600, 700, 500));
        doc.setNumColumns(1);
        doc.revealAnswers = 0;
    }

    // Two sets of this program with questions 1-3 and 11-12.
    void addTwoSets()
    {
        doc.generators.AddTail(makeSet(5, "Lines", 3, 1));
        doc.generators.AddTail(makeSet(8, "Parabolas", 2, 11));
    }

    QByteArray saved()
    {
        QByteArray bytes;
        EXPECT_TRUE(doc.saveToBuffer(bytes));
        return bytes;
    }

    // Loads into a fresh document; warnings go to the recorder.
    bool loadInto(MDocument& into, QByteArray bytes)
    {
        CArchive ar(&bytes, CArchive::load);
        into.init();
        bool const ok = into.Serialize(ar);
        ar.Close();
        return ok;
    }

    QJsonObject readWithPython(QByteArray const& bytes)
    {
        QString const path = dir.filePath("doc.dv-ztl");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        QProcess p;
        p.start("python3", {DV_DOCUMENT_READER_SCRIPT, path});
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
        return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    }

    DefaultPreferences prefs;
    OwnProductName name;
    WarningRecorder warnings;
    QTemporaryDir dir;
    MDocument doc;
};

QJsonObject item(QJsonArray const& items, char const* key)
{
    for (auto const& v : items) {
        if (v.toObject()["key"].toString() == key)
            return v.toObject();
    }
    return {};
}

QStringList keys(QJsonArray const& items)
{
    QStringList out;
    for (auto const& v : items)
        out << v.toObject()["key"].toString();
    return out;
}

} // namespace

TEST_F(DocumentFileTest, FileIsByteExactToItsLayout)
{
    addTwoSets();
    QByteArray const bytes = saved();
    QJsonObject const f = readWithPython(bytes);

    EXPECT_EQ(f["selfCheck"].toInt(), 0x906E) << "the reader's own CRC";
    EXPECT_EQ(f["firstBytes"].toString().toLatin1(), kSignatureHex);
    EXPECT_EQ(bytes.left(16).toHex(), kSignatureHex);
    EXPECT_EQ(f["version"].toInt(), 3);
    EXPECT_EQ(f["headerLength"].toInt(), 2);
    EXPECT_EQ(f["checksum"].toInt(), f["crc"].toInt());
    EXPECT_TRUE(f["atEnd"].toBool());
    EXPECT_EQ(f["payloadLength"].toInt(), bytes.size() - 30);
    EXPECT_EQ(f["announcedLength"].toInt(), f["recordLength"].toInt());
    EXPECT_EQ(f["zlibHeader"].toString(), "789c") << "zlib's default level";
    EXPECT_EQ(f["dataVersion"].toInt(), 1);
    EXPECT_EQ(f["headingSchema"].toInt(), 1);
    EXPECT_EQ(f["heading"].toObject()["items"].toArray().size(), 12);
    EXPECT_TRUE(f["recordConsumedAll"].toBool());

    QJsonArray const items = f["record"].toObject()["items"].toArray();
    EXPECT_EQ(keys(items), QStringList({"GenericList", "ProductName", "ProductVersion", "SaveTime", "StartNum",
                                        "PageSize2", "PageSize", "Orientation", "DesiredMargins",
                                        "AnswersRevealed", "NumColumns"}));
    QList<int> const types = {12007, 12002, 12002, 12002, 12001, 12001, 12001, 12001, 12004, 12001, 12001};
    for (int i = 0; i < items.size() && i < types.size(); ++i)
        EXPECT_EQ(items[i].toObject()["type"].toInt(), types[i]) << i;
    EXPECT_EQ(item(items, "ProductName")["value"].toString(), "Zephra Tolmar");
    EXPECT_EQ(item(items, "ProductVersion")["value"].toString(),
              QString(g.m_programInfo.m_version.print(2)));
    EXPECT_EQ(item(items, "SaveTime")["value"].toString().size(), 17);
    EXPECT_EQ(item(items, "StartNum")["value"].toInt(), 7);
    EXPECT_EQ(item(items, "PageSize2")["value"].toInt(), 1001);
    EXPECT_EQ(item(items, "PageSize")["value"].toInt(), 2);
    EXPECT_EQ(item(items, "Orientation")["value"].toInt(), 0);
    QJsonObject const m = item(items, "DesiredMargins")["value"].toObject();
    EXPECT_EQ(QList<int>({m["left"].toInt(), m["top"].toInt(), m["right"].toInt(), m["bottom"].toInt()}),
              QList<int>({1000, 600, 700, 500}));
    EXPECT_EQ(item(items, "AnswersRevealed")["value"].toInt(), 0);
    EXPECT_EQ(item(items, "NumColumns")["value"].toInt(), 1);

    // The list: a nested archive of u32 1 and a CObList of wrappers.
    QJsonObject const list = item(items, "GenericList")["value"].toObject();
    EXPECT_EQ(list["marker"].toInt(), 1);
    EXPECT_TRUE(list["consumedAll"].toBool());
    QJsonObject const sets = list["object"].toObject();
    EXPECT_EQ(sets["class"].toString(), "CObList");
    ASSERT_EQ(sets["count"].toInt(), 2);
    QJsonArray const elements = sets["elements"].toArray();
    char const* const descriptions[] = {"Lines", "Parabolas"};
    int const questionCounts[] = {3, 2};
    for (int i = 0; i < 2; ++i) {
        QJsonObject const w = elements[i].toObject();
        EXPECT_EQ(w["class"].toString(), "MReadOnlyGenerator");
        EXPECT_EQ(w["schema"].toInt(), 1);
        EXPECT_EQ(w["setVersion"].toInt(), 3);
        EXPECT_EQ(w["wrapperSchema"].toInt(), 1);
        QJsonArray const own = w["set"].toObject()["items"].toArray();
        EXPECT_EQ(item(own, "description")["value"].toString(), descriptions[i]);
        EXPECT_EQ(item(own, "questionList")["value"].toObject()["object"].toObject()["count"].toInt(),
                  questionCounts[i]);
        QJsonArray const wrapper = w["wrapper"].toObject()["items"].toArray();
        EXPECT_EQ(keys(wrapper), QStringList({"ProblemType", "ImportedFrom", "OriginalDescription",
                                              "OriginalClass", "OriginalSettingsForPellam", "OriginalOptions"}));
        EXPECT_EQ(item(wrapper, "ImportedFrom")["value"].toString(), "Zephra Tolmar");
        EXPECT_EQ(item(wrapper, "OriginalClass")["value"].toString(), "DocTestSet");
        EXPECT_EQ(item(wrapper, "OriginalDescription")["value"].toString(), descriptions[i]);
        EXPECT_TRUE(item(wrapper, "OriginalOptions")["value"].toString().startsWith("01000000"));
    }
}

TEST_F(DocumentFileTest, OnlineServiceCopyIsDenserAndHasNoSaveTime)
{
    addTwoSets();
    QByteArray const bytes = doc.saveForPellam();
    EXPECT_FALSE(doc.savingForPellam);
    QJsonObject const f = readWithPython(bytes);
    EXPECT_EQ(f["zlibHeader"].toString(), "78da") << "level 9";
    QStringList const k = keys(f["record"].toObject()["items"].toArray());
    EXPECT_FALSE(k.contains("SaveTime"));
    EXPECT_EQ(k.size(), 10);
}

TEST_F(DocumentFileTest, SetsAndSettingsComeBack)
{
    addTwoSets();
    setAt(doc, 0)->setRevealAns(1);
    doc.setPageOrientation(QPageLayout::Landscape);
    MDocument back;
    ASSERT_TRUE(loadInto(back, saved()));
    EXPECT_TRUE(warnings.shown.isEmpty());

    ASSERT_EQ(back.generators.GetCount(), 2);
    auto* first = dynamic_cast<DocTestSet*>(setAt(back, 0));
    auto* second = dynamic_cast<DocTestSet*>(setAt(back, 1));
    ASSERT_TRUE(first && second) << "each set comes back as its own class";
    EXPECT_EQ(first->option, 5);
    EXPECT_EQ(second->option, 8);
    EXPECT_STREQ(first->description.data(), "Lines");
    EXPECT_STREQ(second->directions.data(), "Solve.");
    EXPECT_EQ(questionIds(first), QList<int>({1, 2, 3}));
    EXPECT_EQ(questionIds(second), QList<int>({11, 12}));
    EXPECT_EQ(first->getRevealAns(), 1);
    EXPECT_EQ(second->getRevealAns(), 0);

    EXPECT_EQ(back.heading, doc.heading);
    EXPECT_EQ(back.startNum, 7);
    EXPECT_EQ(back.margins, CRect(1000, 600, 700, 500));
    EXPECT_EQ(back.numColumns, 1);
    EXPECT_EQ(back.revealAnswers, 0);
    EXPECT_EQ(back.orientation, QPageLayout::Landscape);
    EXPECT_EQ(back.pageSizeId, QPageSize::Letter);
}

TEST_F(DocumentFileTest, EmptyDocumentWritesAnEmptyList)
{
    QByteArray const bytes = saved();
    QJsonObject const list = item(readWithPython(bytes)["record"].toObject()["items"].toArray(), "GenericList");
    EXPECT_EQ(list["value"].toObject()["object"].toObject()["count"].toInt(), 0);
    MDocument back;
    ASSERT_TRUE(loadInto(back, bytes));
    EXPECT_EQ(back.generators.GetCount(), 0);
}

TEST_F(DocumentFileTest, PageSizesMapBothWays)
{
    struct Case
    {
        QPageSize::PageSizeId written;
        QPageLayout::Orientation orientation;
        QPageSize::PageSizeId read;
    };
    for (Case c : {Case{QPageSize::B5, QPageLayout::Portrait, QPageSize::Letter},
                   Case{QPageSize::Legal, QPageLayout::Landscape, QPageSize::Legal},
                   Case{QPageSize::A4, QPageLayout::Landscape, QPageSize::A4},
                   Case{QPageSize::Letter, QPageLayout::Portrait, QPageSize::Letter}}) {
        doc.setPageSizeId(c.written);
        doc.setPageOrientation(c.orientation);
        MDocument back;
        ASSERT_TRUE(loadInto(back, saved()));
        EXPECT_EQ(back.pageSizeId, c.read) << c.written;
        EXPECT_EQ(back.orientation, c.orientation) << c.written;
        EXPECT_EQ(back.getPhysicalPageSize(), [&] {
            MDocument expected;
            expected.setPageSizeId(c.read);
            expected.setPageOrientation(c.orientation);
            return expected.getPhysicalPageSize();
        }()) << "the paper size follows";
    }
}

TEST_F(DocumentFileTest, OlderPageSizeCodeDependsOnTheWritingVersion)
{
    struct Case
    {
        char const* productVersion; // null: no item
        int pageSize;
        QPageSize::PageSizeId read;
    };
    for (Case c : {Case{"2.50", 0, QPageSize::A4}, Case{"3.00", 0, QPageSize::Letter},
                   Case{nullptr, 0, QPageSize::A4}, Case{"", 3, QPageSize::Legal},
                   Case{"3.07", 7, QPageSize::A4}, Case{"3.07", 1, QPageSize::Legal},
                   Case{"2.99.99.99", 7, QPageSize::Letter},
                   // Identifiers Qt does not know read as Letter.
                   Case{"3.07", 5000, QPageSize::Letter}, Case{"3.07", -2, QPageSize::Letter}}) {
        MSerializeHelper items;
        if (c.productVersion)
            items.addValue("ProductVersion", c.productVersion);
        items.addValue("PageSize", c.pageSize);
        MDocument back;
        back.init();
        back.setPageSizeId(QPageSize::B5);
        QByteArray record = dataRecord(items);
        ASSERT_TRUE(back.loadData(record, true));
        EXPECT_EQ(back.pageSizeId, c.read) << (c.productVersion ? c.productVersion : "(none)") << " " << c.pageSize;
    }
}

TEST_F(DocumentFileTest, AbsentItemsKeepTheirFields)
{
    doc.setPageSizeId(QPageSize::Legal);
    doc.setPageOrientation(QPageLayout::Landscape);
    MSerializeHelper items;
    items.addValue("StartNum", 12);
    // Another type than the item's own counts as absent.
    items.addValue("NumColumns", CString("2"));
    QByteArray record = dataRecord(items);
    ASSERT_TRUE(doc.loadData(record, true));
    EXPECT_EQ(doc.startNum, 12);
    EXPECT_EQ(doc.orientation, QPageLayout::Landscape);
    EXPECT_EQ(doc.pageSizeId, QPageSize::Legal);
    EXPECT_EQ(doc.margins, CRect(1000, 600, 700, 500));
    EXPECT_EQ(doc.numColumns, 1);
    EXPECT_STREQ(doc.heading.title.data(), "Crafted") << "the heading is always replaced";
    EXPECT_EQ(doc.heading.version, 0);
}

// One table of damage to a good file, with the outcome of each.
TEST_F(DocumentFileTest, DamagedFilesFailWithTheirMessage)
{
    addTwoSets();
    QByteArray const good = saved();
    auto setU32 = [](QByteArray bytes, int at, unsigned v) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = char((v >> (8 * i)) & 0xFF);
        return bytes;
    };
    auto flip = [](QByteArray bytes, int at) {
        bytes[at] = char(bytes[at] ^ 0x5A);
        return bytes;
    };
    QByteArray const payload = good.mid(30);
    QByteArray const longHeader = fileAroundPayload(payload, 5);
    QByteArray const unpackable = QByteArray::fromHex("0000001078da") + QByteArray(20, 'x');
    QByteArray const huge = QByteArray::fromHex("fffffff0") + payload.mid(4);

    QString const corrupted = "The assignment you are trying to open has been corrupted.  It may also be from a "
                              "newer version of the software.  Please update your software and try again.";
    QString const newer = "The assignment you are trying to open was saved with a newer version of our software."
                          "  Please update your software and try again.";
    struct Case
    {
        char const* what;
        QByteArray bytes;
        bool ok;
        QString title;
        QString text;
        char const* logLine;
    };
    QList<Case> const cases = {
        {"good", good, true, {}, {}, "Using v3 logic"},
        {"signature", flip(good, 5), false, "Corrupted File",
         "The assignment you are trying to open does not appear to be a valid assignment file.  It may also be "
         "from a newer version of the software.  Please try updating your software and trying again.",
         "(W) Loading error - File is probably corrupted (bad magic number)"},
        {"version 4", setU32(good, 16, 4), false, "Unable to Open Assignment", newer + "  (Error D2-3 <-- 4)",
         "(W) Loading error - Serialize version unknown: 4.  This is 3."},
        {"version 0", setU32(good, 16, 0), true, {}, {}, "Version 0 is unknown. Failing."},
        {"version 1", setU32(good, 16, 1), true, {}, {}, "Using v3 logic"},
        {"version 2", setU32(good, 16, 2), true, {}, {}, "Version 2 is unknown. Failing."},
        {"header 0", setU32(good, 20, 0), false, "Unable to Open Assignment", newer + "  (Error D3-0 B)",
         "(W) Loading error - Illegal number of header bytes (0)"},
        {"header 1", setU32(good, 20, 1), false, "Unable to Open Assignment", newer + "  (Error D3-1 B)",
         "Illegal number of header bytes (1)"},
        {"header 5", longHeader, true, {}, {}, "Using v3 logic"},
        {"header 5, a further byte changed", flip(longHeader, 26), true, {}, {}, "Using v3 logic"},
        {"checksum", flip(good, 24), false, "Corrupted File", corrupted, "(wrong checksum)"},
        {"length prefix", flip(good, 30 + 1), false, "Corrupted File", corrupted, "(wrong checksum)"},
        {"first payload byte", flip(good, 30), false, "Corrupted File", corrupted, "(wrong checksum)"},
        {"middle payload byte", flip(good, 30 + payload.size() / 2), false, "Corrupted File", corrupted,
         "(wrong checksum)"},
        {"last payload byte", flip(good, good.size() - 1), false, "Corrupted File", corrupted, "(wrong checksum)"},
        {"payload length", setU32(good, 26, payload.size() + 1), false, "Corrupted File", corrupted,
         "(payload cut short)"},
        // Checksums that match payloads that are no worksheet.
        {"empty payload", fileAroundPayload(QByteArray()), false, "Corrupted File", corrupted,
         "(payload does not decompress)"},
        {"payload that does not inflate", fileAroundPayload(unpackable), false, "Corrupted File", corrupted,
         "(payload does not decompress)"},
        {"announced length beyond the cap", fileAroundPayload(huge), false, "Corrupted File", corrupted,
         "(payload does not decompress)"},
    };
    for (Case const& c : cases) {
        LogToFile log;
        warnings.shown.clear();
        MDocument back;
        EXPECT_EQ(loadInto(back, c.bytes), c.ok) << c.what;
        if (c.ok) {
            EXPECT_TRUE(warnings.shown.isEmpty()) << c.what;
            EXPECT_EQ(back.generators.GetCount(), 2) << c.what;
            EXPECT_EQ(questionIds(setAt(back, 1)), QList<int>({11, 12})) << c.what;
        } else {
            ASSERT_EQ(warnings.shown.size(), 1) << c.what;
            EXPECT_EQ(warnings.shown[0].first, c.title) << c.what;
            EXPECT_EQ(warnings.shown[0].second, c.text) << c.what;
            EXPECT_EQ(back.generators.GetCount(), 0) << c.what;
        }
        EXPECT_TRUE(log.text().contains(c.logLine)) << c.what << "\n" << log.text().constData();
    }
}

TEST_F(DocumentFileTest, TruncatedFilesFailWithAMessage)
{
    addTwoSets();
    QByteArray const good = saved();
    for (int length : {0, 3, 16, 20, 24, 25, 27, 28, 40, int(good.size() / 2), int(good.size() - 1)}) {
        warnings.shown.clear();
        MDocument back;
        EXPECT_FALSE(loadInto(back, good.left(length))) << length;
        EXPECT_EQ(warnings.shown.size(), 1) << length;
        EXPECT_EQ(back.generators.GetCount(), 0) << length;
    }
}

TEST_F(DocumentFileTest, DamagedDataRecordsFailWithTheirMessage)
{
    QString const newer = "The assignment you are trying to open was saved with a newer version of our software."
                          "  Please update your software and try again.";
    MSerializeHelper none;
    QByteArray version2 = dataRecord(none, 2);

    // A heading of a newer schema.
    QByteArray futureHeading;
    {
        CArchive ar(&futureHeading, CArchive::store);
        ar << 1u << 2u;
        ar.Close();
    }
    // A list holding something that is not a question set, and one holding
    // the same set twice.
    auto listRecord = [](CObList* list) {
        MSerializeHelper items;
        items.addValue("GenericList", list, 0, 1);
        items.addValue("StartNum", 99);
        return dataRecord(items);
    };
    auto* foreign = new CObList;
    foreign->AddTail(new MHeading);
    auto* twice = new CObList;
    MGenerator* shared = makeSet(1, "Twice", 1, 1);
    twice->AddTail(shared);
    twice->AddTail(shared);
    struct Case
    {
        char const* what;
        QByteArray record;
        QString text;
        bool logged;
    };
    QList<Case> const cases = {
        {"data version 2", version2, newer + "  (1 loading 2)", false},
        {"heading schema 2", futureHeading, newer, true},
        {"a heading in the list", listRecord(foreign), newer, true},
        {"one set twice", listRecord(twice), newer, true},
    };
    for (Case const& c : cases) {
        for (bool viaFile : {false, true}) {
            LogToFile log;
            warnings.shown.clear();
            MDocument back;
            back.init();
            back.startNum = 3;
            QByteArray record = c.record;
            bool const ok = viaFile ? loadInto(back, fileAroundRecord(record)) : back.loadData(record, true);
            EXPECT_FALSE(ok) << c.what;
            ASSERT_EQ(warnings.shown.size(), 1) << c.what;
            EXPECT_EQ(warnings.shown[0].first, "Unable to Open Assignment") << c.what;
            EXPECT_EQ(warnings.shown[0].second, c.text) << c.what;
            EXPECT_EQ(log.text().contains("(!) Loading EXCEPTION: "), c.logged) << c.what;
            EXPECT_EQ(back.generators.GetCount(), 0) << c.what;
            if (!viaFile)
                EXPECT_EQ(back.startNum, 3) << c.what << ": the document is left as it was";
        }
        // Quietly, as undo reads: no box.
        warnings.shown.clear();
        QByteArray record = c.record;
        EXPECT_FALSE(doc.loadData(record, false)) << c.what;
        EXPECT_TRUE(warnings.shown.isEmpty()) << c.what;
    }
}

TEST_F(DocumentFileTest, QuietReadOfAnUnpackablePayloadIsAnEmptyRecord)
{
    addTwoSets();
    doc.heading.includeName = true;
    EXPECT_TRUE(doc.loadDataCompressed(QByteArray("not a payload"), false));
    EXPECT_EQ(doc.generators.GetCount(), 2) << "nothing appended, nothing removed";
    EXPECT_EQ(doc.startNum, 7);
    EXPECT_EQ(doc.heading, MHeading()) << "the heading becomes empty";
    EXPECT_TRUE(warnings.shown.isEmpty());
}

TEST_F(DocumentFileTest, SetsOfOtherEditionsStayReadOnlyInPlace)
{
    addTwoSets();
    // The middle set was made by another edition, the last is a custom set
    // from yet another one.
    std::unique_ptr<DocTestSet> middleSource(makeSet(3, "Ratios", 2, 21));
    MReadOnlyGenerator* middle = middleSource->copyToReadOnly();
    middle->importedFrom = "Other Edition";
    std::unique_ptr<DocTestSet> customSource(makeSet(4, "My Own", 1, 31));
    MReadOnlyGenerator* custom = customSource->copyToReadOnly();
    custom->importedFrom = "Third Edition";
    custom->originalClass = "MCustomQuestionGenerator";
    doc.generators.InsertAfter(doc.generators.FindIndex(0), middle);
    doc.generators.AddTail(custom);
    EXPECT_TRUE(doc.hasAnyReadOnlyGenerators());

    MDocument once;
    ASSERT_TRUE(loadInto(once, saved()));
    QByteArray again;
    ASSERT_TRUE(once.saveToBuffer(again));
    MDocument back;
    ASSERT_TRUE(loadInto(back, again));

    ASSERT_EQ(back.generators.GetCount(), 4);
    EXPECT_NE(dynamic_cast<DocTestSet*>(setAt(back, 0)), nullptr);
    auto* stays = dynamic_cast<MReadOnlyGenerator*>(setAt(back, 1));
    ASSERT_NE(stays, nullptr);
    EXPECT_STREQ(stays->description.data(), "[Unknown] Ratios") << "one prefix after two saves";
    EXPECT_EQ(questionIds(stays), QList<int>({21, 22}));
    EXPECT_NE(dynamic_cast<DocTestSet*>(setAt(back, 2)), nullptr);
    auto* turned = dynamic_cast<DocTestSet*>(setAt(back, 3));
    ASSERT_NE(turned, nullptr) << "custom sets come back whoever wrote them";
    EXPECT_EQ(turned->option, 4);
    EXPECT_EQ(questionIds(turned), QList<int>({31}));
    EXPECT_TRUE(back.hasAnyReadOnlyGenerators());
}

TEST_F(DocumentFileTest, CraftedOriginalOfAnotherClassLeavesTheSetReadOnly)
{
    std::unique_ptr<DocTestSet> source(makeSet(3, "Lines", 1, 1));
    MReadOnlyGenerator* wrapper = source->copyToReadOnly();
    QByteArray options;
    {
        CArchive ar(&options, CArchive::store);
        ar << 1u;
        MHeading heading;
        ar.WriteObject(&heading);
        ar.Close();
    }
    wrapper->setOriginalOptions(new dv::Buffer(options));
    doc.generators.AddTail(wrapper);
    LogToFile log;
    MDocument back;
    ASSERT_TRUE(loadInto(back, saved()));
    EXPECT_NE(dynamic_cast<MReadOnlyGenerator*>(setAt(back, 0)), nullptr);
    EXPECT_TRUE(log.text().contains("(I) Exception while trying to convert a read-only generator"));
}

TEST_F(DocumentFileTest, SavingToAFile)
{
    addTwoSets();
    QString const path = dir.filePath("sheet.dv-ztl");
    ASSERT_TRUE(doc.saveToFile(path));
    MDocument back;
    ASSERT_TRUE(back.load(path));
    EXPECT_EQ(back.generators.GetCount(), 2);
    EXPECT_FALSE(doc.saveToFile(dir.filePath("missing/sheet.dv-ztl")));
    EXPECT_FALSE(QFile::exists(dir.filePath("missing/sheet.dv-ztl")));
    EXPECT_FALSE(back.load(dir.filePath("missing.dv-ztl")));
}

// The read-only notice comes once per file opened from a window, however
// many read-only sets it holds, and never while states are read back.
TEST_F(DocumentFileTest, ReadOnlyNoticeOncePerOpenedFile)
{
    for (int i = 0; i < 3; ++i) {
        std::unique_ptr<DocTestSet> source(makeSet(3, "Ratios", 1, 40 + i));
        MReadOnlyGenerator* set = source->copyToReadOnly();
        set->importedFrom = "Other Edition";
        doc.generators.AddTail(set);
    }
    QString const path = dir.filePath("readonly.dv-ztl");
    ASSERT_TRUE(doc.saveToFile(path));
    int const savedNotice = g.m_prefs.m_showReadOnlyNotice;
    g.m_prefs.m_showReadOnlyNotice = 1;
    int notices = 0;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            notices += d->windowTitle() == "Read-Only Questions";
            d->reject();
        }
    });
    poll.start();
    MDocument back;
    ASSERT_TRUE(back.load(path));
    EXPECT_EQ(notices, 0) << "no window opened it";
    QWidget window;
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(back.load(path));
    EXPECT_EQ(notices, 1);
    QByteArray state = back.storeData();
    ASSERT_TRUE(back.loadData(state, false));
    EXPECT_EQ(notices, 1) << "an undo state shows nothing";
    g.m_prefs.m_showReadOnlyNotice = 0;
    ASSERT_TRUE(back.load(path));
    EXPECT_EQ(notices, 1);
    g.m_prefs.m_showReadOnlyNotice = savedNotice;
}

// A write that fails part-way (here: the file-size limit) reports failure
// and leaves the file as it was.
TEST_F(DocumentFileTest, FailedSaveKeepsTheOldFile)
{
    QString const path = dir.filePath("sheet.dv-ztl");
    ASSERT_TRUE(doc.saveToFile(path));
    QFile before(path);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    QByteArray const old = before.readAll();
    before.close();

    addTwoSets();
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 64;
    setrlimit(RLIMIT_FSIZE, &small);
    bool const ok = doc.saveToFile(path);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(ok);
    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"sheet.dv-ztl"})) << "no temporary file left";
}

// Seeds for the document fuzz target: files of the current and the legacy
// layouts, and bare data records as undo snapshots hold them.
TEST(FuzzSeeds, WriteDocumentSeeds)
{
    DefaultPreferences prefs;
    OwnProductName name;
    QString const folder = dvTestOutputDir("corpus-fuzz_document");
    auto write = [&](QString const& file, QByteArray const& bytes) {
        QFile f(folder + "/" + file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };

    MDocument doc;
    doc.init();
    QByteArray bytes;
    ASSERT_TRUE(doc.saveToBuffer(bytes));
    write("empty", bytes);

    doc.generators.AddTail(makeSet(5, "Lines", 3, 1));
    std::unique_ptr<DocTestSet> other(makeSet(7, "Ratios", 2, 21));
    MReadOnlyGenerator* foreign = other->copyToReadOnly();
    foreign->importedFrom = "Other Edition";
    doc.generators.AddTail(foreign);
    MReadOnlyGenerator* custom = other->copyToReadOnly();
    custom->originalClass = "MCustomQuestionGenerator";
    custom->importedFrom = "Third Edition";
    doc.generators.AddTail(custom);
    doc.setPageSizeId(QPageSize::A4);
    doc.setPageOrientation(QPageLayout::Landscape);
    ASSERT_TRUE(doc.saveToBuffer(bytes));
    write("three-sets", bytes);
    write("three-sets-record", doc.storeData());
    write("header-5", fileAroundPayload(doc.storeDataCompressed(), 5));

    MSerializeHelper items;
    items.addValue("GenericList", doc.createImportableGeneratorList(), 0, 1);
    items.addValue("StartNum", 3);
    items.addValue("PhysicalPageSize", CSize(12240, 20160));
    items.addValue("Title", "Old");
    QByteArray legacy;
    {
        CArchive ar(&legacy, CArchive::store);
        for (unsigned word : {8012006u, 3132007u, 8152008u, 4082010u})
            ar << word;
        ar << 1u;
        items.store(ar);
        ar.Close();
    }
    write("legacy-v2", legacy);
}

// Without a presenter of its own a failure shows a modal warning box.
TEST_F(DocumentFileTest, FailureShowsAWarningBox)
{
    MDocument::setWarningPresenter(nullptr);
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QAbstractButton*> buttons;
    QMessageBox::StandardButton button = QMessageBox::NoButton;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        poll.stop();
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->buttons();
        button = buttons.isEmpty() ? QMessageBox::NoButton : box->standardButton(buttons.first());
        box->accept();
    });
    poll.start();
    QTimer::singleShot(20000, [&] { poll.stop(); });
    MDocument back;
    EXPECT_FALSE(loadInto(back, QByteArray("not a worksheet, not at all")));
    EXPECT_EQ(title, "Corrupted File");
    EXPECT_TRUE(text.startsWith("The assignment you are trying to open does not appear")) << text.toStdString();
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_EQ(buttons.size(), 1);
    EXPECT_EQ(button, QMessageBox::Ok);
}
