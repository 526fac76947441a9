#include <gtest/gtest.h>

#include <QThread>

#include <latch>
#include <memory>

#include "GeneratorTestSupport.h"
#include "foundation/MException.h"
#include "foundation/MSerializeHelper.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "output/typesetting/MMathList.h"

namespace {

void fill(MGenerator& set, std::initializer_list<int> ids)
{
    for (int id : ids)
        ASSERT_TRUE(set.addQuestion(makeQuestion(id)));
}

std::unique_ptr<ScriptedGenerator> sampleSet()
{
    auto set = std::make_unique<ScriptedGenerator>();
    set->startNum = 2;
    set->p_strCustomDirections = "Go";
    set->p_bUseCustomDirections = 1;
    set->description = "Tidy";
    return set;
}

// Everything a set stores, for comparing sets.
QByteArray stored(MGenerator& set)
{
    return storeRecord(set);
}

QByteArray withOlderRecord(unsigned version, MGenerator const& from,
                           QList<MQuestion*> const& questions)
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::store);
    ar << version << from.startNum << from.directions << from.m_nSpaceTrailing
       << from.p_strCustomDirections << from.p_bUseCustomDirections;
    if (version == 2)
        ar << from.description;
    ar.WriteCount(unsigned(questions.size()));
    for (MQuestion* q : questions)
        ar.WriteObject(q);
    ar << 5u << 1u << 0u << 5u;
    ar.Close();
    return bytes;
}

// A version-3 record whose "questionList" item holds the given object.
QByteArray withListObject(CObject* object)
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::store);
    ar << 3u;
    MSerializeHelper helper;
    helper.addValue("startNum", CString("not a number"));   // mistyped: ignored
    helper.addValue("questionList", object, 0, 0);
    helper.store(ar);
    ar << 5u << 1u << 0u << 5u;
    ar.Close();
    return bytes;
}

} // namespace

TEST(GeneratorArchive, RecordVersion3IsByteExact)
{
    std::unique_ptr<ScriptedGenerator> set = sampleSet();
    Bytes expected;
    expected.u32(3).u32(1).u32(7);
    expected.namedInt("startNum", 2);
    expected.u32(1).u32(12002).text("directions").text("Simplify.");
    expected.namedInt("m_nSpaceTrailing", 480);
    expected.u32(1).u32(12002).text("p_strCustomDirections").text("Go");
    expected.namedInt("p_bUseCustomDirections", 1);
    expected.u32(1).u32(12002).text("description").text("Tidy");
    // The list as an object inside its own archive: version, class record
    // (new-class tag, schema, name length, name), count.
    Bytes nested;
    nested.u32(1).u8(0xFF).u8(0xFF).u8(0).u8(0).u8(7).u8(0).raw("CObList").u8(0).u8(0);
    expected.u32(1).u32(12007).text("questionList").u64(nested.data().size()).raw(nested.data());
    expected.u32(5).u32(1).u32(0).u32(5);   // the type's own part
    EXPECT_EQ(stored(*set).toHex(' '), expected.data().toHex(' '));

    // With questions, each is an object record of class "MExpQuestion".
    fill(*set, {1, 2});
    QByteArray const bytes = stored(*set);
    QByteArray const classRecord = Bytes().u8(0xFF).u8(0xFF).u8(1).u8(0).u8(12).u8(0).data()
        + QByteArray("MExpQuestion");
    EXPECT_EQ(bytes.count(classRecord), 1);
}

TEST(GeneratorArchive, StoreAndLoadGiveTheSameSet)
{
    std::unique_ptr<ScriptedGenerator> set = sampleSet();
    set->m_nSpaceTrailing = 700;
    set->options[2] = 9;
    fill(*set, {1, 2, 3});
    set->setRevealAns(1);
    set->getQuestion(1)->showAnswer = 0;

    std::unique_ptr<ScriptedGenerator> back(loadRecord<ScriptedGenerator>(stored(*set)));
    EXPECT_EQ(stored(*back), stored(*set));
    EXPECT_EQ(back->count(), 3);
    EXPECT_EQ(back->startNum, 2);
    EXPECT_EQ(back->m_nSpaceTrailing, 700);
    EXPECT_EQ(back->options[2], 9);
    EXPECT_EQ(back->getRevealAns(), 1);   // from the first question
    EXPECT_TRUE(*back->getQuestion(2) == *set->getQuestion(2));

    set->getQuestion(0)->showAnswer = 0;
    std::unique_ptr<ScriptedGenerator> hidden(loadRecord<ScriptedGenerator>(stored(*set)));
    EXPECT_EQ(hidden->getRevealAns(), 0);
}

TEST(GeneratorArchive, OlderRecordsLoad)
{
    std::unique_ptr<ScriptedGenerator> set = sampleSet();
    set->description = "Old Topic";
    std::unique_ptr<MExpQuestion> q1(makeQuestion(1));
    std::unique_ptr<MExpQuestion> q2(makeQuestion(2));
    q1->showAnswer = 1;

    std::unique_ptr<ScriptedGenerator> v2(
        loadRecord<ScriptedGenerator>(withOlderRecord(2, *set, {q1.get(), q2.get()})));
    std::unique_ptr<ScriptedGenerator> v1(
        loadRecord<ScriptedGenerator>(withOlderRecord(1, *set, {q1.get(), q2.get()})));
    for (ScriptedGenerator* s : {v2.get(), v1.get()}) {
        EXPECT_EQ(s->startNum, 2);
        EXPECT_EQ(s->directions, "Simplify.");
        EXPECT_EQ(s->p_strCustomDirections, "Go");
        EXPECT_EQ(s->p_bUseCustomDirections, 1);
        ASSERT_EQ(s->count(), 2);
        EXPECT_TRUE(*s->getQuestion(1) == *q2);
        EXPECT_EQ(s->getRevealAns(), 1);
    }
    EXPECT_EQ(v2->description, "Old Topic");
    EXPECT_EQ(v1->description, "Scripted Questions");   // the constructor's

    QByteArray future = stored(*set);
    future[0] = 4;
    EXPECT_THROW(delete loadRecord<ScriptedGenerator>(future), MLoadingFutureVersionException);
}

TEST(GeneratorArchive, QuestionListHoldsOnlyQuestions)
{
    // An element of another class is refused, and nothing leaks.
    CObList withText;
    MMathObject text("not a question");
    withText.AddTail(makeQuestion(1));
    withText.AddTail(&text);
    QByteArray const foreign = withListObject(&withText);
    delete static_cast<MQuestion*>(withText.RemoveHead());
    withText.RemoveAll();
    EXPECT_THROW(delete loadRecord<ScriptedGenerator>(foreign), MArchiveWrongClass);

    // The list item must be a list.
    std::unique_ptr<MExpQuestion> lone(makeQuestion(2));
    EXPECT_THROW(delete loadRecord<ScriptedGenerator>(withListObject(lone.get())),
                 MArchiveWrongClass);

    // One question held twice would be deleted twice.
    CObList twice;
    twice.AddTail(lone.get());
    twice.AddTail(lone.get());
    EXPECT_THROW(delete loadRecord<ScriptedGenerator>(withListObject(&twice)),
                 MArchiveWrongClass);
    twice.RemoveAll();

    std::unique_ptr<ScriptedGenerator> set = sampleSet();
    EXPECT_THROW(delete loadRecord<ScriptedGenerator>(
                     withOlderRecord(1, *set, {lone.get(), lone.get()})),
                 MArchiveCorrupt);

    // An element that is an object of another element (here a math list's
    // object) is refused while reading: refusing it afterwards would delete
    // it both as an element and through the math list.
    CObList partShared;
    MMathList owner(MMathObject("part"));
    partShared.AddTail(&owner);
    partShared.AddTail(owner[0]);
    EXPECT_THROW(delete loadRecord<ScriptedGenerator>(withListObject(&partShared)),
                 MArchiveCorrupt);
    partShared.RemoveAll();

    // A sound list loads; the mistyped start number is left alone.
    CObList sound;
    sound.AddTail(lone.get());
    std::unique_ptr<ScriptedGenerator> fine(loadRecord<ScriptedGenerator>(withListObject(&sound)));
    sound.RemoveAll();
    EXPECT_EQ(fine->count(), 1);
    EXPECT_EQ(fine->startNum, 0);
}

TEST(GeneratorArchive, FingerprintFollowsOnlyTheOptions)
{
    std::unique_ptr<ScriptedGenerator> a = sampleSet();
    fill(*a, {1, 2});
    ScriptedGenerator b;
    b.setDirections("Other words.");
    b.description = "Another";
    b.setSpaceTrailing(960);
    b.startNum = 9;
    fill(b, {7});

    QByteArray const before = stored(*a);
    QByteArray const print = a->stripDownSerialize();
    EXPECT_EQ(print, b.stripDownSerialize());
    EXPECT_EQ(print, Bytes().u32(5).u32(1).u32(0).u32(5).data());
    EXPECT_EQ(stored(*a), before);   // the set is as it was

    b.options[1] = 1;
    EXPECT_NE(a->stripDownSerialize(), b.stripDownSerialize());

    a->startNum = 7;
    QByteArray const seven = a->getSerializeGeneratorBytes();
    a->startNum = 1;
    EXPECT_EQ(a->getSerializeGeneratorBytes(), seven);
    EXPECT_EQ(a->count(), 2);
}

TEST(GeneratorArchive, CopiesWithoutQuestions)
{
    std::unique_ptr<ScriptedGenerator> set = sampleSet();
    set->options[0] = 0;
    EXPECT_TRUE(set->copyWithoutQuestions(0).isEmpty());
    QByteArray const withoutQuestions = stored(*set);
    fill(*set, {1, 2, 3});
    QByteArray const before = stored(*set);

    QList<MGenerator*> copies = set->copyWithoutQuestions(3);
    ASSERT_EQ(copies.size(), 3);
    for (MGenerator* c : copies) {
        ASSERT_NE(dynamic_cast<ScriptedGenerator*>(c), nullptr);
        EXPECT_EQ(c->count(), 0);
        EXPECT_EQ(stored(*c), withoutQuestions);
    }
    EXPECT_NE(copies[0], copies[1]);
    qDeleteAll(copies);
    EXPECT_EQ(stored(*set), before);
}

TEST(GeneratorArchive, SeveralThreadsCopyAtOnce)
{
    std::unique_ptr<ScriptedGenerator> set = sampleSet();
    QByteArray const withoutQuestions = stored(*set);
    QByteArray const print = set->stripDownSerialize();
    fill(*set, {1, 2, 3, 4});
    QByteArray const before = stored(*set);

    constexpr int kThreads = 4;
    std::latch start(kThreads);
    int wrong[kThreads] = {};
    std::unique_ptr<QThread> threads[kThreads];
    for (int t = 0; t < kThreads; ++t) {
        threads[t].reset(QThread::create([&, t] {
            start.arrive_and_wait();
            for (int round = 0; round < 10; ++round) {
                QList<MGenerator*> copies = set->copyWithoutQuestions(2);
                for (MGenerator* c : copies)
                    wrong[t] += storeRecord(*c) != withoutQuestions;
                qDeleteAll(copies);
                wrong[t] += set->stripDownSerialize() != print;
            }
        }));
        threads[t]->start();
    }
    for (auto& t : threads)
        t->wait();
    for (int w : wrong)
        EXPECT_EQ(w, 0);
    EXPECT_EQ(stored(*set), before);
}

TEST(GeneratorArchive, CopyValuesAndQuestions)
{
    std::unique_ptr<ScriptedGenerator> source = sampleSet();
    fill(*source, {1, 2});
    source->setRevealAns(1);
    source->m_nSpaceTrailing = 600;
    source->addExcludedId(1, 1, 1, 1, 1, 1, 1);

    ScriptedGenerator target;
    fill(target, {5});
    target.copyValuesAndQuestions(*source);
    EXPECT_EQ(stored(target), stored(*source));
    EXPECT_NE(target.getQuestion(0), source->getQuestion(0));
    EXPECT_EQ(target.getRevealAns(), 1);
    EXPECT_TRUE(target.excludedIds.isEmpty());
}
