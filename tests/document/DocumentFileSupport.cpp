#include "DocumentFileSupport.h"

#include "document/MHeading.h"
#include "foundation/CArchive.h"
#include "foundation/DvBuffer.h"
#include "foundation/MSerializeHelper.h"
#include "generator/MExpQuestion.h"
#include "helpers/problems/DataGuards.h"

DV_IMPLEMENT_SERIAL(DocTestSet, "MGenerator", 1)

void DocTestSet::Serialize(CArchive& ar)
{
    MGenerator::Serialize(ar);
    if (ar.IsStoring()) {
        ar << 2u << option;
        return;
    }
    unsigned schema = 0;
    ar >> schema >> option;
}

DocTestSet* makeSet(int option, char const* description, int questions, int firstId)
{
    auto* set = new DocTestSet;
    set->option = option;
    set->description = description;
    set->directions = "Solve.";
    for (int i = 0; i < questions; ++i) {
        auto* q = new MExpQuestion;
        q->setType(9);
        q->setID(40, firstId + i, 0, 0, 0, 0, 0);
        set->questionList.AddTail(q);
    }
    set->renumberQuestions();
    return set;
}

QList<int> questionIds(MGenerator const* set)
{
    QList<int> ids;
    for (int i = 0; set && i < set->count(); ++i)
        ids.append(set->getQuestion(i)->id[1]);
    return ids;
}

MGenerator* setAt(MDocument const& doc, int index)
{
    void* pos = doc.generators.FindIndex(index);
    return pos ? static_cast<MGenerator*>(doc.generators.GetAt(pos)) : nullptr;
}

WarningRecorder::WarningRecorder()
{
    MDocument::setWarningPresenter([this](QString const& title, QString const& text) { shown.append({title, text}); });
}

WarningRecorder::~WarningRecorder()
{
    MDocument::setWarningPresenter(nullptr);
}

QByteArray dataRecord(MSerializeHelper& items, unsigned version)
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::store);
    ar << version;
    MHeading heading;
    heading.title = "Crafted";
    heading.Serialize(ar);
    items.store(ar);
    ar.Close();
    return bytes;
}

QByteArray fileAroundPayload(QByteArray const& payload, unsigned headerLength)
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::store);
    for (unsigned word : {8012006u, 3132007u, 8152008u, 4082010u})
        ar << word;
    ar << 3u << headerLength << static_cast<unsigned short>(crc16X25(payload.constData(), payload.size()));
    for (unsigned i = 2; i < headerLength; ++i)
        ar << static_cast<unsigned char>(0xA0 + i);
    ar << payload;
    ar.Close();
    return bytes;
}

QByteArray fileAroundRecord(QByteArray const& record)
{
    return fileAroundPayload(dv::ByteArray::compress(dv::ByteArray(record)).toQByteArray());
}
