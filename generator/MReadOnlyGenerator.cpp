#include "generator/MReadOnlyGenerator.h"

#include <QCoreApplication>
#include <QSet>

#include "app/MGlobalObject.h"
#include "foundation/CArchive.h"
#include "foundation/DvBuffer.h"
#include "foundation/DvSha256.h"
#include "foundation/MException.h"
#include "foundation/MLogFile.h"
#include "foundation/MSerializeHelper.h"
#include "generator/MExpQuestion.h"
#include "generator/MModernGenerator.h"
#include "generator/MReadOnlyGeneratorDlg.h"

DV_IMPLEMENT_SERIAL(MReadOnlyGenerator, "CObject", 1)

namespace {

constexpr int kSchema = 1;
constexpr int kOptionsVersion = 1;
constexpr int kMultipleChoice = 8;
constexpr int kFreeResponse = 9;
char const kCustomQuestionClass[] = "MCustomQuestionGenerator";

// The programs of the product line whose sets this program can name.
struct ProductRow
{
    char const* name;
    char const* abbreviation;
    char const* serviceCode;
};

constexpr ProductRow kProducts[] = {
    {"Zephra Tolmar", QT_TRANSLATE_NOOP("Zephra Tolmar", "Tolm"), "ZT"},
};

ProductRow const* findProduct(CString const& name)
{
    for (ProductRow const& row : kProducts) {
        if (name.CompareNoCase(row.name) == 0)
            return &row;
    }
    return nullptr;
}

} // namespace

MReadOnlyGenerator::MReadOnlyGenerator()
{
    if (dvCanMakeOptionsDialog()) {
        m_pDialog = new MReadOnlyGeneratorDlg(nullptr);
        m_pDialog->m_pGenerator = this;
        m_pQueryOptions = m_pDialog;
    }
}

MReadOnlyGenerator::~MReadOnlyGenerator()
{
    delete m_pDialog;
    delete m_originalOptions;
}

int MReadOnlyGenerator::queryOptions(int, int, int, CString)
{
    if (m_pDialog)
        m_pDialog->exec();
    return 0;
}

void MReadOnlyGenerator::resetWrapperValues()
{
    problemType = 0;
    importedFrom = CString();
    originalDescription = CString();
    originalClass = CString();
    originalSettings = QByteArray();
    setOriginalOptions(nullptr);
}

void MReadOnlyGenerator::setOriginalOptions(dv::Buffer* bytes)
{
    if (bytes == m_originalOptions)
        return;
    delete m_originalOptions;
    m_originalOptions = bytes;
}

void MReadOnlyGenerator::copyWrapperValues(MReadOnlyGenerator const& other)
{
    problemType = other.problemType;
    importedFrom = other.importedFrom;
    originalDescription = other.originalDescription;
    originalClass = other.originalClass;
    originalSettings = other.originalSettings;
    setOriginalOptions(other.m_originalOptions ? new dv::Buffer(other.m_originalOptions->data())
                                               : nullptr);
}

QString MReadOnlyGenerator::abbreviationOf(CString const& productName)
{
    if (ProductRow const* row = findProduct(productName))
        return QCoreApplication::translate(row->name, row->abbreviation);
    return QStringLiteral("Unknown");
}

CString MReadOnlyGenerator::productIdOf(CString const& productName)
{
    if (ProductRow const* row = findProduct(productName))
        return row->serviceCode;
    if (productName.IsEmpty())
        return "?";
    return CString(QString(productName).left(16));
}

void MReadOnlyGenerator::Serialize(CArchive& ar)
{
    MGenerator::Serialize(ar);
    if (ar.IsStoring()) {
        ar << unsigned(kSchema);
        MSerializeHelper helper;
        helper.addValue("ProblemType", problemType);
        helper.addValue("ImportedFrom", importedFrom);
        helper.addValue("OriginalDescription", originalDescription);
        helper.addValue("OriginalClass", originalClass);
        helper.addValue("OriginalSettingsForPellam", originalSettings);
        if (m_originalOptions)
            helper.addValue("OriginalOptions", m_originalOptions, 1);
        helper.store(ar);
        return;
    }

    int schema = 0;
    ar >> schema;
    if (schema > kSchema)
        throwLoadingFutureVersionException();
    MSerializeHelper helper;
    helper.load(ar);
    resetWrapperValues();
    helper.getValue("ProblemType", problemType);
    helper.getValue("ImportedFrom", importedFrom);
    helper.getValue("OriginalDescription", originalDescription);
    helper.getValue("OriginalClass", originalClass);
    helper.getByteArrayFromBuffer("OriginalSettingsForPellam", originalSettings, 1);
    setOriginalOptions(helper.getBuffer("OriginalOptions", 1));
    // Always from the original description, so a second save and load does
    // not prefix it twice.
    description = CString(QStringLiteral("[") + abbreviationOf(importedFrom) + QStringLiteral("] "))
        + originalDescription;
    transferOptionsToDialog();
}

void MReadOnlyGenerator::setType(int type)
{
    if (type != kMultipleChoice && type != kFreeResponse)
        return;
    MGenerator::setType(type);
    if (type == kMultipleChoice && hasQuestionWhichIsFreeResponseOnly())
        return;
    problemType = type == kMultipleChoice ? 1 : 0;
}

MQuestion* MReadOnlyGenerator::generate()
{
    auto* question = new MExpQuestion;
    question->setType(problemType == 0 ? kFreeResponse : kMultipleChoice);
    question->showAnswer = revealAnswers;
    return question;
}

CString MReadOnlyGenerator::getClassNameForPellam() const
{
    if (!originalSettings.isEmpty())
        return originalClass;
    return "RO-" + originalClass;
}

QByteArray MReadOnlyGenerator::getSettingsForPellam() const
{
    if (!originalSettings.isEmpty())
        return originalSettings;
    // Without option bytes the digest is that of no bytes.
    return dvSha256(m_originalOptions ? m_originalOptions->data() : QByteArray());
}

CString MReadOnlyGenerator::getDescriptionForPellam() const
{
    return originalDescription;
}

CString MReadOnlyGenerator::getProductIdForPellam() const
{
    return productIdOf(importedFrom);
}

MGenerator* MReadOnlyGenerator::getOriginalGenerator()
{
    if (!m_originalOptions)
        return nullptr;
    CString const& ownName = g.m_programInfo.m_productName;
    bool const ours = !ownName.IsEmpty() && importedFrom.CompareNoCase(ownName.data()) == 0;
    if (!ours && originalClass.CompareNoCase(kCustomQuestionClass) != 0)
        return nullptr;

    QByteArray bytes = m_originalOptions->data();
    MGenerator* original = nullptr;
    try {
        CArchive ar(&bytes, CArchive::load);
        int version = 0;
        ar >> version;
        if (version != kOptionsVersion)
            return nullptr;
        // Only a question set will do: anything else stays read-only.
        original = dvReadOwnedObject<MGenerator>(ar);
        ar.Close();
    } catch (MArchiveException const& e) {
        delete original;
        globalLog().add(MLogLevel_Information,
                        "Exception while trying to convert a read-only generator back to its "
                        "original form: '%s'",
                        e.what());
        return nullptr;
    }
    if (!original)
        return nullptr;
    CObList moved;
    stealQuestionList(&moved);
    original->questionList.AddTail(&moved);
    moved.RemoveAll();
    original->setRevealAns(revealAnswers);
    return original;
}

void MReadOnlyGenerator::convertBackInList(CObList& sets)
{
    CObList converted;
    while (!sets.IsEmpty()) {
        auto* set = static_cast<MGenerator*>(sets.RemoveHead());
        if (auto* wrapper = dynamic_cast<MReadOnlyGenerator*>(set)) {
            if (MGenerator* original = wrapper->getOriginalGenerator()) {
                delete wrapper;
                set = original;
            }
        }
        converted.AddTail(set);
    }
    sets.AddTail(&converted);
    converted.RemoveAll();
}

bool MReadOnlyGenerator::anyInList(CObList const& sets)
{
    for (CPtrList::Node* n = sets.m_head; n; n = n->next) {
        if (dynamic_cast<MReadOnlyGenerator*>(static_cast<MGenerator*>(n->item)))
            return true;
    }
    return false;
}

CObList* MReadOnlyGenerator::copiesOfList(CObList const& sets)
{
    auto* copies = new CObList;
    try {
        for (CPtrList::Node* n = sets.m_head; n; n = n->next)
            copies->AddTail(static_cast<MGenerator*>(n->item)->copyToReadOnly());
    } catch (...) {
        deleteObListElements(copies);
        delete copies;
        throw;
    }
    return copies;
}

void MReadOnlyGenerator::checkSetList(CObject* stored)
{
    if (!stored)
        return;
    auto* list = dynamic_cast<CObList*>(stored);
    bool sound = list != nullptr;
    QSet<CObject*> seen;
    for (CPtrList::Node* n = list ? list->m_head : nullptr; n && sound; n = n->next) {
        auto* o = static_cast<CObject*>(n->item);
        sound = o && dynamic_cast<MGenerator*>(o) && !seen.contains(o);
        seen.insert(o);
    }
    if (sound)
        return;
    if (list)
        deleteObListElements(list);
    delete stored;
    dvThrowWrongClass();
}

// MGenerator's side: making the wrapper, and the identity a set gives the
// online service.

MReadOnlyGenerator* MGenerator::copyToReadOnly() const
{
    auto* copy = new MReadOnlyGenerator;
    copy->copyValuesAndQuestions(*this);
    if (auto const* wrapper = dynamic_cast<MReadOnlyGenerator const*>(this)) {
        copy->copyWrapperValues(*wrapper);
        return copy;
    }
    if (!questionList.IsEmpty())
        copy->problemType = static_cast<MQuestion*>(questionList.GetHead())->type != 9 ? 1 : 0;
    copy->importedFrom = g.m_programInfo.m_productName;
    copy->originalDescription = description;
    copy->originalSettings = getSettingsForPellam();
    if (CRuntimeClass const* record = GetRuntimeClass())
        copy->originalClass = record->m_className;
    copy->setOriginalOptions(new dv::Buffer(storeAsObjectWithoutQuestions()));
    return copy;
}

CString MGenerator::getClassNameForPellam() const
{
    CRuntimeClass const* record = GetRuntimeClass();
    return record ? record->m_className : CString();
}

QByteArray MGenerator::getSettingsForPellam() const
{
    return stripDownSerialize();
}

CString MGenerator::getDescriptionForPellam() const
{
    return description;
}

CString MGenerator::getProductIdForPellam() const
{
    return CString();
}
