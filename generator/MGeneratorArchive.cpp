// The question set's archive record and the operations built on it: the
// settings fingerprint, the bytes without questions and the copies the
// generation threads work on.
#include <QMutex>
#include <QSet>

#include "foundation/CArchive.h"
#include "foundation/MException.h"
#include "foundation/MSerializeHelper.h"
#include "generator/MExpQuestion.h"
#include "generator/MGenerator.h"

namespace {

constexpr int kSetVersion = 3;

QMutex g_MutexFor_stripDownSerialize;
int nBaseBytes = -1;
QByteArray testData;

} // namespace

// What a store writes in place of the set's own values; the set itself is
// never changed, so a set can be written from several threads at once.
struct MGenerator::StoreOverride
{
    MGenerator const* target = nullptr;
    bool noQuestions = false;
    bool startZero = false;
    // The fixed state of the fingerprint: no questions, start 0, empty
    // texts, standard spacing.
    bool baseState = false;
};

MGenerator::StoreOverride const*& MGenerator::currentStoreOverride()
{
    thread_local MGenerator::StoreOverride const* current = nullptr;
    return current;
}

void MGenerator::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreOverride const* ov = currentStoreOverride();
        if (ov && ov->target != this)
            ov = nullptr;
        bool const base = ov && ov->baseState;
        CObList none;
        MSerializeHelper helper;
        helper.addValue("startNum", base || (ov && ov->startZero) ? 0 : startNum);
        helper.addValue("directions", base ? CString() : directions);
        helper.addValue("m_nSpaceTrailing", base ? 480 : m_nSpaceTrailing);
        helper.addValue("p_strCustomDirections", base ? CString() : p_strCustomDirections);
        helper.addValue("p_bUseCustomDirections", base ? 0 : p_bUseCustomDirections);
        helper.addValue("description", base ? CString() : description);
        helper.addValue("questionList", base || (ov && ov->noQuestions) ? &none : &questionList,
                        0, 0);
        ar << unsigned(kSetVersion);
        helper.store(ar);
        return;
    }

    int version = 0;
    ar >> version;
    if (version > kSetVersion)
        throwLoadingFutureVersionException();
    if (version == kSetVersion) {
        MSerializeHelper helper;
        helper.load(ar);
        helper.getValue("startNum", startNum);
        helper.getValue("directions", directions);
        helper.getValue("m_nSpaceTrailing", m_nSpaceTrailing);
        helper.getValue("p_strCustomDirections", p_strCustomDirections);
        helper.getValue("p_bUseCustomDirections", p_bUseCustomDirections);
        helper.getValue("description", description);
        if (CObject* stored = helper.getCObject("questionList", 1)) {
            auto* list = dynamic_cast<CObList*>(stored);
            if (!list) {
                delete stored;
                dvThrowWrongClass();
            }
            loadQuestions(list);
        }
    } else {
        ar >> startNum >> directions >> m_nSpaceTrailing >> p_strCustomDirections
            >> p_bUseCustomDirections;
        if (version == 2)
            ar >> description;
        // Each element must be a question read here for the first time: a
        // reference to an object read earlier would be owned twice.
        CObList read;
        try {
            unsigned const n = ar.ReadCheckedCount(2);
            for (unsigned i = 0; i < n; ++i) {
                MQuestion* q = dvReadOwnedObject<MQuestion>(ar);
                if (!q)
                    dvThrowWrongClass();
                read.AddTail(q);
            }
        } catch (...) {
            while (!read.IsEmpty())
                delete static_cast<MQuestion*>(read.RemoveHead());
            throw;
        }
        questionList.AddTail(&read);
        read.RemoveAll();
    }
    revealAnswers =
        questionList.IsEmpty() ? 0 : static_cast<MQuestion*>(questionList.GetHead())->showAnswer;
}

// Takes the stored list and its elements; an element that is not a
// question, or one held twice, refuses the whole list.
void MGenerator::loadQuestions(CObList* list)
{
    QSet<CObject*> seen;
    bool sound = true;
    for (CPtrList::Node* n = list->m_head; n && sound; n = n->next) {
        auto* o = static_cast<CObject*>(n->item);
        sound = o && dynamic_cast<MQuestion*>(o) && !seen.contains(o);
        seen.insert(o);
    }
    if (!sound) {
        deleteObListElements(list);
        delete list;
        dvThrowWrongClass();
    }
    questionList.AddTail(list);
    list->RemoveAll();
    delete list;
}

QByteArray MGenerator::storeUnder(StoreOverride const& override,
                                  std::function<void(CArchive&)> const& write) const
{
    QByteArray bytes;
    StoreOverride const* const saved = currentStoreOverride();
    currentStoreOverride() = &override;
    try {
        CArchive ar(&bytes, CArchive::store);
        write(ar);
        ar.Close();
    } catch (...) {
        currentStoreOverride() = saved;
        throw;
    }
    currentStoreOverride() = saved;
    return bytes;
}

QByteArray MGenerator::storeWith(StoreOverride const& override, bool baseRecordOnly) const
{
    auto* self = const_cast<MGenerator*>(this);
    return storeUnder(override, [self, baseRecordOnly](CArchive& ar) {
        if (baseRecordOnly)
            self->MGenerator::Serialize(ar);
        else
            self->Serialize(ar);
    });
}

QByteArray MGenerator::stripDownSerialize() const
{
    StoreOverride const base{this, true, true, true};
    QMutexLocker lock(&g_MutexFor_stripDownSerialize);
    // The base record of the fixed state has one length for every set.
    if (nBaseBytes < 0) {
        testData = storeWith(base, true);
        nBaseBytes = int(testData.size());
    }
    return storeWith(base, false).mid(nBaseBytes);
}

QByteArray MGenerator::getSerializeGeneratorBytes() const
{
    return storeWith(StoreOverride{this, true, true, false}, false);
}

QList<MGenerator*> MGenerator::copyWithoutQuestions(int n) const
{
    QList<MGenerator*> copies;
    if (n <= 0)
        return copies;
    QByteArray bytes = storeWith(StoreOverride{this, true, false, false}, false);
    CRuntimeClass* record = GetRuntimeClass();
    for (int i = 0; i < n; ++i) {
        CObject* made = record ? record->Create() : nullptr;
        auto* copy = dynamic_cast<MGenerator*>(made);
        if (!copy) {
            delete made;
            break;
        }
        try {
            CArchive ar(&bytes, CArchive::load);
            copy->Serialize(ar);
            ar.Close();
        } catch (...) {
            delete copy;
            qDeleteAll(copies);
            throw;
        }
        copies.append(copy);
    }
    return copies;
}

void MGenerator::copyValuesAndQuestions(MGenerator const& other)
{
    removeAll();
    for (CPtrList::Node* n = other.questionList.m_head; n; n = n->next) {
        if (auto const* q = dynamic_cast<MExpQuestion const*>(static_cast<CObject*>(n->item)))
            questionList.AddTail(new MExpQuestion(*q));
    }
    startNum = other.startNum;
    directions = other.directions;
    description = other.description;
    p_strCustomDirections = other.p_strCustomDirections;
    p_bUseCustomDirections = other.p_bUseCustomDirections;
    revealAnswers = other.revealAnswers;
    m_nSpaceTrailing = other.m_nSpaceTrailing;
}

QByteArray MGenerator::storeAsObjectWithoutQuestions() const
{
    return storeUnder(StoreOverride{this, true, false, false}, [this](CArchive& ar) {
        ar << 1u;
        ar.WriteObject(this);
    });
}
