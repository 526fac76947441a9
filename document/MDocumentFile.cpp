// The document file: a signature, a small header with the CRC-16 of the
// payload, and the payload, the compressed data record. The same record,
// compressed, is the undo snapshot. Every set is written as a read-only
// wrapper and turned back on reading where this program can rebuild it.
#include "document/MDocument.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QMessageBox>
#include <QSaveFile>

#include <algorithm>

#include "app/MGlobalObject.h"
#include "document/MMFCDocument.h"
#include "document/MVersion.h"
#include "foundation/CArchive.h"
#include "foundation/DvBuffer.h"
#include "foundation/MException.h"
#include "foundation/MLogFile.h"
#include "foundation/MSerializeHelper.h"
#include "generator/MReadOnlyGenerator.h"
#include "ui/dialogs/MReadOnlyGeneratorWarningDlg.h"
#include "helpers/problems/DataGuards.h"

namespace {

constexpr unsigned kSignature[4] = {8012006u, 3132007u, 8152008u, 4082010u};
constexpr int kFileVersion = 3;
constexpr unsigned kHeaderLength = 2;
constexpr int kDataVersion = 1;
constexpr int kPellamCompression = 9;
// Older page-size codes of the record's "PageSize" item.
constexpr int kOldCodeA4 = 0;
constexpr int kOldCodeLetter = 2;
constexpr int kOldCodeLegal = 3;

MDocument::WarningPresenter& presenter()
{
    static MDocument::WarningPresenter p;
    return p;
}

QString newerVersionText()
{
    return MDocument::tr("The assignment you are trying to open was saved with a newer version of our "
                         "software.  Please update your software and try again.");
}

QString corruptedText()
{
    return MDocument::tr("The assignment you are trying to open has been corrupted.  It may also be "
                         "from a newer version of the software.  Please update your software and try "
                         "again.");
}

void failCorrupted(char const* logLine)
{
    globalLog().add(MLogLevel_Warning, "%s", logLine);
    MDocument::showWarning(MDocument::tr("Corrupted File"), corruptedText());
}

int oldPageSizeCode(QPageSize::PageSizeId id)
{
    switch (id) {
    case QPageSize::A4: return kOldCodeA4;
    case QPageSize::Legal: return kOldCodeLegal;
    default: return kOldCodeLetter;
    }
}

// A stored Qt page-size identifier; one Qt does not know reads as Letter.
QPageSize::PageSizeId pageSizeFromQtId(int id)
{
    if (id < 0 || id > int(QPageSize::LastPageSize))
        return QPageSize::Letter;
    return QPageSize::PageSizeId(id);
}

} // namespace

void MDocument::setWarningPresenter(WarningPresenter p)
{
    presenter() = std::move(p);
}

void MDocument::showWarning(QString const& title, QString const& text)
{
    if (presenter()) {
        presenter()(title, text);
        return;
    }
    QMessageBox::warning(QApplication::activeWindow(), title, text, QMessageBox::Ok, QMessageBox::NoButton);
}

// Writing

QByteArray MDocument::storeData()
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::store);
    try {
        ar << unsigned(kDataVersion);
        heading.Serialize(ar);
        MSerializeHelper helper;
        helper.addValue("GenericList", MReadOnlyGenerator::copiesOfList(generators), 0, 1);
        helper.addValue("ProductName", g.m_programInfo.m_productName);
        helper.addValue("ProductVersion", g.m_programInfo.m_version.print(2));
        if (!savingForPellam)
            helper.addValue("SaveTime",
                            CString(QDateTime::currentDateTime().toString(QStringLiteral("MM/dd/yy hh:mm:ss"))));
        helper.addValue("StartNum", startNum);
        helper.addValue("PageSize2", g.m_prefs.pageSizeToInt(pageSizeId));
        helper.addValue("PageSize", oldPageSizeCode(pageSizeId));
        helper.addValue("Orientation", int(orientation));
        helper.addValue("DesiredMargins", margins);
        helper.addValue("AnswersRevealed", revealAnswers ? 1 : 0);
        helper.addValue("NumColumns", numColumns);
        helper.store(ar);
    } catch (MArchiveException const& e) {
        globalLog().add(MLogLevel_Error, "Storing EXCEPTION: %s", e.what());
    }
    ar.Close();
    return bytes;
}

QByteArray MDocument::storeDataCompressed()
{
    dv::ByteArray const packed
        = dv::ByteArray::compress(dv::ByteArray(storeData()), savingForPellam ? kPellamCompression : -1);
    return packed.isNull() ? QByteArray() : packed.toQByteArray();
}

bool MDocument::saveToBuffer(QByteArray& bytes)
{
    bytes.clear();
    CArchive ar(&bytes, CArchive::store);
    bool const ok = Serialize(ar);
    ar.Close();
    return ok;
}

bool MDocument::saveToFile(QString path)
{
    // Through a temporary file: a failed write leaves the old file whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    bool ok = false;
    {
        CArchive ar(&file, CArchive::store);
        ok = Serialize(ar);
        ar.Close();
    }
    // commit() loses a failure of the last buffered write, so flush first.
    if (!ok || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QByteArray MDocument::saveForPellam()
{
    savingForPellam = true;
    QByteArray bytes;
    saveToBuffer(bytes);
    savingForPellam = false;
    return bytes;
}

// Reading

bool MDocument::load(QByteArray& bytes)
{
    CArchive ar(&bytes, CArchive::load);
    init();
    bool const ok = Serialize(ar);
    ar.Close();
    return ok;
}

bool MDocument::load(QString path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    init();
    CArchive ar(&file, CArchive::load);
    bool const ok = Serialize(ar);
    ar.Close();
    // Told once per file, not again with every undo state it goes through.
    // Only a window that opened the file has a user to tell.
    if (ok) {
        if (QWidget* window = QApplication::activeWindow())
            showReadOnlyNoticeIfNeeded(*this, window);
    }
    return ok;
}

bool MDocument::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        QByteArray const payload = storeDataCompressed();
        // An empty payload would read back as an empty worksheet.
        if (payload.isEmpty()) {
            globalLog().add(MLogLevel_Error, "Storing error - the document could not be compressed");
            return false;
        }
        for (unsigned word : kSignature)
            ar << word;
        ar << unsigned(kFileVersion) << kHeaderLength;
        ar << static_cast<unsigned short>(crc16X25(payload.constData(), payload.size()));
        ar << payload;
        return true;
    }

    if (SerializeV1V2(ar))
        return true;
    globalLog().add(MLogLevel_Information, "Loading from file - Using v3 logic");

    for (unsigned expected : kSignature) {
        unsigned word = 0;
        ar >> word;
        if (word != expected) {
            globalLog().add(MLogLevel_Warning, "Loading error - File is probably corrupted (bad magic number)");
            showWarning(tr("Corrupted File"),
                        tr("The assignment you are trying to open does not appear to be a valid "
                           "assignment file.  It may also be from a newer version of the software.  "
                           "Please try updating your software and trying again."));
            return false;
        }
    }
    int version = 0;
    ar >> version;
    if (version > kFileVersion) {
        globalLog().add(MLogLevel_Warning, "Loading error - Serialize version unknown: %i.  This is %i.",
                        version, kFileVersion);
        showWarning(tr("Unable to Open Assignment"),
                    newerVersionText() + tr("  (Error D2-%1 <-- %2)").arg(kFileVersion).arg(version));
        return false;
    }
    unsigned headerLength = 0;
    ar >> headerLength;
    if (headerLength < kHeaderLength) {
        globalLog().add(MLogLevel_Warning, "Loading error - Illegal number of header bytes (%u)", headerLength);
        showWarning(tr("Unable to Open Assignment"),
                    newerVersionText() + tr("  (Error D3-%1 B)").arg(headerLength));
        return false;
    }
    unsigned short checksum = 0;
    ar >> checksum;
    // Further header bytes are skipped; past the end there is nothing to skip.
    long long const skip = std::min<long long>(headerLength - kHeaderLength, ar.BytesAvailable());
    ar.SeekTo(ar.Tell() + skip);

    unsigned length = 0;
    ar >> length;
    // A payload cut short is damage too; nothing is allocated for bytes
    // that are not there.
    if (length > ar.BytesAvailable()) {
        failCorrupted("Loading error - File is probably corrupted (payload cut short)");
        return false;
    }
    QByteArray payload(qsizetype(length), Qt::Uninitialized);
    if (length)
        payload.truncate(qsizetype(ar.Read(payload.data(), length)));
    if (crc16X25(payload.constData(), payload.size()) != checksum) {
        failCorrupted("Loading error - File is probably corrupted (wrong checksum)");
        return false;
    }
    return loadDataCompressed(payload, true);
}

bool MDocument::loadDataCompressed(QByteArray const& bytes, bool showMessages)
{
    // uncompress refuses an announced length beyond what the stream can
    // hold or beyond its cap before allocating anything.
    dv::ByteArray const record = dv::ByteArray::uncompress(dv::ByteArray(bytes));
    if (record.isNull() && showMessages) {
        // Read as an empty worksheet, the next save would wipe the file.
        failCorrupted("Loading error - File is probably corrupted (payload does not decompress)");
        return false;
    }
    QByteArray data = record.isNull() ? QByteArray() : record.toQByteArray();
    return loadData(data, showMessages);
}

bool MDocument::loadData(QByteArray& bytes, bool showMessages)
{
    CArchive ar(&bytes, CArchive::load);
    int dataVersion = 0;
    ar >> dataVersion;
    if (dataVersion > kDataVersion) {
        if (showMessages)
            showWarning(tr("Unable to Open Assignment"),
                        newerVersionText() + tr("  (%1 loading %2)").arg(kDataVersion).arg(dataVersion));
        return false;
    }

    MHeading readHeading;
    MSerializeHelper helper;
    CObject* stored = nullptr;
    try {
        readHeading.Serialize(ar);
        helper.load(ar);
        stored = helper.getCObject("GenericList", 1);
        // Only question sets, each once; anything else is a damaged file.
        MReadOnlyGenerator::checkSetList(stored);
    } catch (MArchiveException const& e) {
        globalLog().add(MLogLevel_Error, "Loading EXCEPTION: %s", e.what());
        if (showMessages)
            showWarning(tr("Unable to Open Assignment"), newerVersionText());
        return false;
    }
    auto* list = static_cast<CObList*>(stored);

    CString productName;
    CString productVersion;
    CString saveTime;
    helper.getValue("ProductName", productName);
    helper.getValue("ProductVersion", productVersion);
    helper.getValue("SaveTime", saveTime);

    helper.getValue("StartNum", startNum);

    int code = 0;
    if (helper.getValue("PageSize2", code)) {
        pageSizeId = g.m_prefs.pageSizeFromInt(code);
    } else if (helper.getValue("PageSize", code)) {
        // From 3.0 on the older item holds Qt's own identifier.
        MVersion writer;
        if (writer.fromString(productVersion) && writer >= MVersion(3, 0, 0, 0))
            pageSizeId = pageSizeFromQtId(code);
        else
            pageSizeId = g.m_prefs.pageSizeFromInt(code);
    }
    recalcPhysicalPageSize();

    int value = 0;
    if (helper.getValue("Orientation", value))
        orientation = value == 1 ? QPageLayout::Landscape : QPageLayout::Portrait;
    helper.getValue("DesiredMargins", margins);
    helper.getValue("AnswersRevealed", revealAnswers);
    helper.getValue("NumColumns", numColumns);

    heading = readHeading;

    if (list) {
        generators.AddTail(list);
        list->RemoveAll();
        delete list;
    }
    convertReadOnlyGeneratorsBackToOriginalForm();
    publishPageFacts();
    // The read-only notice for sets that stayed read-only is the document
    // dialogs' part.
    ar.Close();
    return true;
}

bool MDocument::SerializeV1V2(CArchive& ar)
{
    long long const start = ar.Tell();
    MMFCDocument legacy;
    bool ok = false;
    try {
        ok = legacy.Serialize(ar, true, false);
    } catch (MArchiveException const&) {
        ok = false;
    }
    if (ok) {
        fromMFCDocument(legacy);
        return true;
    }
    ar.SeekTo(start);
    return false;
}

void MDocument::fromMFCDocument(MMFCDocument& legacy)
{
    orientation = legacy.orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
    margins = legacy.desiredMargins;
    layoutTechnique = g.m_prefs.m_tightLayout ? MLayoutTechnique::Tight : MLayoutTechnique::Standard;
    revealAnswers = legacy.answersRevealed;
    startNum = legacy.startNum;
    modified = false;
    numColumns = 2;
    heading.fromMFCDocument(legacy);
    removeAll();
    generators.AddTail(&legacy.generators);
    legacy.generators.RemoveAll();
    setPageSizeId(legacy.matchingPageSize());
    publishPageFacts();
}

// Read-only sets

void MDocument::convertReadOnlyGeneratorsBackToOriginalForm()
{
    MReadOnlyGenerator::convertBackInList(generators);
}

bool MDocument::hasAnyReadOnlyGenerators() const
{
    return MReadOnlyGenerator::anyInList(generators);
}

CObList* MDocument::createImportableGeneratorList() const
{
    return MReadOnlyGenerator::copiesOfList(generators);
}
