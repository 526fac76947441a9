#include "document/MMFCDocument.h"

#include <QFileDevice>

#include <cmath>
#include <cstring>

#include "app/MGlobalObject.h"
#include "document/MHeading.h"
#include "foundation/CArchive.h"
#include "foundation/MException.h"
#include "foundation/MLogFile.h"
#include "foundation/MSerializeHelper.h"
#include "generator/MReadOnlyGenerator.h"

DV_IMPLEMENT_SERIAL(MMFCDocument, "CObject", 1)

namespace {

constexpr unsigned kSignature[4] = {8012006u, 3132007u, 8152008u, 4082010u};
constexpr unsigned kSignatureBytes = sizeof kSignature;
constexpr int kVersion = 1;
CSize const kLetter(12240, 15840);
CSize const kLegal(12240, 20160);
// 8.268 x 11.693 inches, matched within 1/20 inch.
constexpr double kA4Width = 11905.92;
constexpr double kA4Height = 16837.92;
constexpr double kA4Tolerance = 72;
char const kIndent[] = "   ";

// Progress lines carry the source ("memory" or "file") and its level.
class LegacyLog
{
public:
    explicit LegacyLog(bool memory)
        : source(memory ? "memory" : "file"), level(memory ? MLogLevel_Debug : MLogLevel_Information)
    {
    }

    void step(char const* what) const { globalLog().add(level, "Loading from %s - %s", source, what); }

    char const* source;
    MLogLevel level;
};

} // namespace

MMFCDocument::MMFCDocument()
{
    init();
}

MMFCDocument::~MMFCDocument()
{
    deleteSets();
}

void MMFCDocument::deleteSets()
{
    while (!generators.IsEmpty())
        delete static_cast<CObject*>(generators.RemoveHead());
}

void MMFCDocument::init()
{
    MPreferences const& prefs = g.m_prefs;
    answersRevealed = 0;
    startNum = 1;
    desiredMargins = prefs.m_margins;
    physicalPageSize = kLetter;
    pageSize = CSize(kLetter.cx - desiredMargins.left - desiredMargins.right,
                     kLetter.cy - desiredMargins.top - desiredMargins.bottom);
    paperSizeCode = 1;
    orientation = 1;
    minMargins = CRect(360, 360, 360, 360);
    subtitle = prefs.m_subtitle;
    title = prefs.m_title;
    nameLabel = prefs.m_nameLineLabel;
    dateLabel = prefs.m_dateLineLabel;
    periodLabel = prefs.m_periodLineLabel;
    additionalLabel = prefs.m_additionalLineLabel;
    docVersion = 1;
    includeNameLine = prefs.m_nameLine;
    includeDateLine = prefs.m_dateLine;
    includePeriodLine = prefs.m_periodLine;
    includeAdditionalField = prefs.m_additionalLine;
    includeVersion = prefs.m_version;
}

void MMFCDocument::reset()
{
    deleteSets();
    init();
}

void MMFCDocument::Serialize(CArchive&) {}

bool MMFCDocument::Serialize(CArchive& ar, bool quiet, bool skipNotice)
{
    // Nothing else is shown either way: the caller reports what the current
    // reader finds.
    (void)quiet;
    (void)skipNotice;
    if (ar.IsStoring())
        return false;
    LegacyLog const log(ar.IsMemoryBacked());
    if (!ar.IsMemoryBacked() && !ar.GetDevice()) {
        globalLog().add(MLogLevel_Error, "Loading - ERROR: pFile == NULL");
        return false;
    }

    log.step("Begin");
    unsigned long long const available = static_cast<unsigned long long>(ar.BytesAvailable());
    CString fileName;
    if (auto* file = qobject_cast<QFileDevice*>(ar.GetDevice()))
        fileName = CString(file->fileName());
    globalLog().add(log.level, "Loading from %s - Info {%llu, '%s'}", log.source, available, fileName.data());

    bool signature = false;
    if (available > kSignatureBytes) {
        globalLog().add(MLogLevel_Debug, "Loading from %s - Reading flags", log.source);
        unsigned char head[kSignatureBytes];
        ar.Peek(head, kSignatureBytes);
        unsigned char expected[kSignatureBytes];
        for (int i = 0; i < 4; ++i) {
            for (int b = 0; b < 4; ++b)
                expected[i * 4 + b] = static_cast<unsigned char>(kSignature[i] >> (8 * b));
        }
        signature = std::memcmp(head, expected, kSignatureBytes) == 0;
    }

    if (!signature) {
        log.step("Using v1 logic");
        try {
            SerializeV1(ar);
        } catch (MArchiveException const& e) {
            globalLog().add(MLogLevel_Error, "Loading from %s v1 - EXCEPTION: %s", log.source, e.what());
            return false;
        }
        return true;
    }

    log.step("Using v2 logic");
    for (int i = 0; i < 4; ++i) {
        unsigned word = 0;
        ar >> word;
    }
    int version = 0;
    ar >> version;
    globalLog().add(MLogLevel_Debug, "Loading from %s - Serial version is %i", log.source, version);
    if (version != kVersion) {
        globalLog().add(MLogLevel_Warning, "Loading from %s - Version %i is unknown. Failing.", log.source,
                        version);
        return false;
    }

    log.step("Phase 2");
    MSerializeHelper helper;
    CObject* stored = nullptr;
    try {
        // A record of an unknown version is no legacy document: the current
        // reader gets its turn.
        if (!helper.load(ar)) {
            globalLog().add(MLogLevel_Warning, "Loading from %s - Record version is unknown. Failing.",
                            log.source);
            return false;
        }
        stored = helper.getCObject("GenericList", 1);
        MReadOnlyGenerator::checkSetList(stored);
    } catch (MArchiveException const& e) {
        globalLog().add(MLogLevel_Error, "Loading from %s - EXCEPTION: %s", log.source, e.what());
        return false;
    }

    log.step("Phase 3");
    CString ignored;
    helper.getValue("ProductName", ignored);
    helper.getValue("ProductVersion", ignored);
    helper.getValue("StartNum", startNum);
    helper.getValue("DocVersion", docVersion);
    helper.getValue("IncludeNameLine", includeNameLine);
    helper.getValue("IncludeDateLine", includeDateLine);
    helper.getValue("IncludePeriodLine", includePeriodLine);
    helper.getValue("IncludeVersion", includeVersion);
    helper.getValue("IncludeAdditionalField", includeAdditionalField);
    int code = 0;
    if (helper.getValue("PaperSizeCode", code))
        paperSizeCode = static_cast<unsigned short>(code);
    if (helper.getValue("Orientation", code))
        orientation = static_cast<unsigned short>(code);
    helper.getValue("Subtitle", subtitle);
    helper.getValue("Title", title);
    helper.getValue("NameLabel", nameLabel);
    helper.getValue("DateLabel", dateLabel);
    helper.getValue("PeriodLabel", periodLabel);
    helper.getValue("AdditionalLabel", additionalLabel);
    helper.getValue("PageSize", pageSize);
    helper.getValue("PhysicalPageSize", physicalPageSize);
    helper.getValue("DesiredMargins", desiredMargins);
    helper.getValue("MinMargins", minMargins);

    takeSets(stored);

    log.step("Phase 4");
    globalLog().prefix() += kIndent;
    convertReadOnlyGeneratorsBackToOriginalForm();
    globalLog().removeFromPrefix(kIndent);
    log.step("Finished");
    // The read-only notice for sets that stayed read-only is the document
    // dialogs' part.
    return true;
}

void MMFCDocument::takeSets(CObject* stored)
{
    if (auto* list = static_cast<CObList*>(stored)) {
        generators.AddTail(list);
        list->RemoveAll();
        delete list;
    }
    if (!generators.IsEmpty())
        answersRevealed = static_cast<MGenerator*>(generators.GetHead())->getRevealAns();
}

void MMFCDocument::SerializeV1(CArchive& ar)
{
    // Every element a set read here for the first time.
    auto* read = new CObList;
    try {
        unsigned const count = ar.ReadCheckedCount(2);
        for (unsigned i = 0; i < count; ++i) {
            MGenerator* set = dvReadOwnedObject<MGenerator>(ar);
            if (!set)
                dvThrowWrongClass();
            read->AddTail(set);
        }
    } catch (...) {
        deleteObListElements(read);
        delete read;
        throw;
    }
    takeSets(read);

    unsigned version = 0;
    ar >> version;
    if (version != unsigned(kVersion))
        throwLoadingFutureVersionException();
    unsigned value = 0;
    ar >> value;
    startNum = int(value);
    ar >> pageSize >> physicalPageSize >> paperSizeCode >> orientation >> subtitle >> title;
    ar >> value;
    docVersion = int(value);
    for (int* field : {&includeNameLine, &includeDateLine, &includePeriodLine, &includeVersion}) {
        ar >> value;
        *field = int(value);
    }
    ar >> desiredMargins >> minMargins;
}

void MMFCDocument::convertReadOnlyGeneratorsBackToOriginalForm()
{
    MReadOnlyGenerator::convertBackInList(generators);
}

bool MMFCDocument::hasAnyReadOnlyGenerators() const
{
    return MReadOnlyGenerator::anyInList(generators);
}

CObList* MMFCDocument::createImportableGeneratorList() const
{
    return MReadOnlyGenerator::copiesOfList(generators);
}

int MMFCDocument::countQuestions() const
{
    int total = 0;
    for (CPtrList::Node* n = generators.m_head; n; n = n->next)
        total += static_cast<MGenerator*>(n->item)->count();
    return total;
}

QPageSize::PageSizeId MMFCDocument::matchingPageSize() const
{
    if (physicalPageSize == kLegal)
        return QPageSize::Legal;
    if (physicalPageSize == kLetter)
        return QPageSize::Letter;
    if (std::fabs(physicalPageSize.cx - kA4Width) < kA4Tolerance
        && std::fabs(physicalPageSize.cy - kA4Height) < kA4Tolerance)
        return QPageSize::A4;
    return QPageSize::Letter;
}

void MHeading::fromMFCDocument(MMFCDocument const& legacy)
{
    subtitle = legacy.subtitle;
    title = legacy.title;
    nameLabel = legacy.nameLabel;
    dateLabel = legacy.dateLabel;
    periodLabel = legacy.periodLabel;
    additionalLabel = legacy.additionalLabel;
    version = legacy.docVersion;
    includeName = legacy.includeNameLine != 0;
    includeDate = legacy.includeDateLine != 0;
    includePeriod = legacy.includePeriodLine != 0;
    includeAdditional = legacy.includeAdditionalField != 0;
    includeVersion = legacy.includeVersion != 0;
}
