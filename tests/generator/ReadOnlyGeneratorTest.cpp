#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>

#include <memory>
#include <thread>

#include "GeneratorTestSupport.h"
#include "OptionsTestSupport.h"
#include "common/LogToFile.h"
#include "common/OwnProductName.h"
#include "app/MGlobalObject.h"
#include "foundation/CArchive.h"
#include "foundation/DvBuffer.h"
#include "foundation/DvSha256.h"
#include "foundation/MException.h"
#include "foundation/MLogFile.h"
#include "generator/MQueryOptions.h"
#include "generator/MReadOnlyGenerator.h"

namespace {

std::unique_ptr<ScriptedGenerator> scriptedSet(int questions)
{
    auto set = std::make_unique<ScriptedGenerator>();
    set->options[0] = 4;
    set->options[1] = 2;
    set->options[2] = 9;
    set->startNum = 5;
    set->description = "Scripted Questions";
    for (int i = 0; i < questions; ++i)
        set->addQuestion(makeQuestion(100 + i));
    set->setRevealAns(1);
    return set;
}

QByteArray storeObject(CObject* object)
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::store);
    ar.WriteObject(object);
    ar.Close();
    return bytes;
}

template <class T>
std::unique_ptr<T> loadObject(QByteArray bytes)
{
    CArchive ar(&bytes, CArchive::load);
    CObject* o = ar.ReadObject(nullptr);
    ar.Close();
    auto* t = dynamic_cast<T*>(o);
    if (!t)
        delete o;
    return std::unique_ptr<T>(t);
}

std::unique_ptr<MReadOnlyGenerator> reloaded(MReadOnlyGenerator* wrapper)
{
    return loadObject<MReadOnlyGenerator>(storeObject(wrapper));
}

QList<int> questionIds(MGenerator const& set)
{
    QList<int> ids;
    for (int i = 0; i < set.count(); ++i)
        ids.append(set.getQuestion(i)->id[1]);
    return ids;
}

} // namespace

TEST(ReadOnlyGenerator, CopyRecordsTheOriginalAndTurnsBackIntoIt)
{
    PreferencesGuard prefs;
    OwnProductName name;
    auto set = scriptedSet(3);
    std::unique_ptr<MReadOnlyGenerator> wrapper(set->copyToReadOnly());

    EXPECT_EQ(wrapper->problemType, 1);
    EXPECT_STREQ(wrapper->importedFrom.data(), "Zephra Tolmar");
    EXPECT_STREQ(wrapper->originalDescription.data(), "Scripted Questions");
    EXPECT_STREQ(wrapper->originalClass.data(), "ScriptedGenerator");
    EXPECT_EQ(wrapper->originalSettings, set->stripDownSerialize());
    EXPECT_EQ(questionIds(*wrapper), QList<int>({100, 101, 102}));
    // The option bytes: u32 1, then the set as an object without questions.
    ASSERT_NE(wrapper->originalOptions(), nullptr);
    QByteArray const options = wrapper->originalOptions()->data();
    EXPECT_EQ(options.left(4), Bytes().u32(1).data());
    QList<MGenerator*> copies = set->copyWithoutQuestions(1);
    EXPECT_EQ(options.mid(4), storeObject(copies.constFirst()))
        << "the copy without questions writes the same object record";
    qDeleteAll(copies);
    EXPECT_EQ(set->count(), 3) << "the set keeps its questions";

    auto back = reloaded(wrapper.get());
    ASSERT_TRUE(back);
    EXPECT_STREQ(back->description.data(), "[Tolm] Scripted Questions");
    std::unique_ptr<MGenerator> original(back->getOriginalGenerator());
    auto* scripted = dynamic_cast<ScriptedGenerator*>(original.get());
    ASSERT_NE(scripted, nullptr);
    EXPECT_EQ(scripted->options[0], 4);
    EXPECT_EQ(scripted->options[1], 2);
    EXPECT_EQ(scripted->options[2], 9);
    EXPECT_EQ(scripted->startNum, 5);
    EXPECT_STREQ(scripted->description.data(), "Scripted Questions");
    EXPECT_EQ(questionIds(*scripted), QList<int>({100, 101, 102}));
    EXPECT_EQ(scripted->getRevealAns(), 1);
    EXPECT_EQ(back->count(), 0) << "the questions moved into the original";
}

TEST(ReadOnlyGenerator, RecordHasTheNamedItemsInOrder)
{
    MReadOnlyGenerator wrapper;
    wrapper.problemType = 1;
    wrapper.importedFrom = "Other Edition";
    wrapper.originalDescription = "Ratios";
    wrapper.originalClass = "MRatioGenerator";
    QByteArray record;
    {
        CArchive ar(&record, CArchive::store);
        wrapper.Serialize(ar);
        ar.Close();
    }
    QByteArray base;
    {
        CArchive ar(&base, CArchive::store);
        wrapper.MGenerator::Serialize(ar);
        ar.Close();
    }
    Bytes expected;
    expected.raw(base).u32(1).u32(1).u32(5).namedInt("ProblemType", 1);
    expected.u32(1).u32(12002).text("ImportedFrom").text("Other Edition");
    expected.u32(1).u32(12002).text("OriginalDescription").text("Ratios");
    expected.u32(1).u32(12002).text("OriginalClass").text("MRatioGenerator");
    // An empty buffer: its length alone; no option bytes, so no OriginalOptions.
    expected.u32(1).u32(12006).text("OriginalSettingsForPellam").u64(0);
    EXPECT_EQ(record.toHex(), expected.data().toHex());

    auto back = reloaded(&wrapper);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->originalOptions(), nullptr);
    EXPECT_EQ(back->getOriginalGenerator(), nullptr);
}

TEST(ReadOnlyGenerator, SetsOfOtherEditionsStayReadOnlyWithOnePrefix)
{
    PreferencesGuard prefs;
    OwnProductName name;
    auto set = scriptedSet(2);
    std::unique_ptr<MReadOnlyGenerator> wrapper(set->copyToReadOnly());
    wrapper->importedFrom = "A Very Long Product Name";
    auto once = reloaded(wrapper.get());
    auto twice = reloaded(once.get());
    ASSERT_TRUE(twice);
    EXPECT_STREQ(twice->description.data(), "[Unknown] Scripted Questions");
    EXPECT_STREQ(twice->getProductIdForPellam().data(), "A Very Long Prod");
    EXPECT_STREQ(twice->getDescriptionForPellam().data(), "Scripted Questions");
    EXPECT_EQ(twice->getOriginalGenerator(), nullptr);
    EXPECT_EQ(twice->count(), 2);

    // Custom questions come back whoever wrote them; names compare without case.
    twice->originalClass = "mcustomquestiongenerator";
    std::unique_ptr<MGenerator> custom(twice->getOriginalGenerator());
    EXPECT_NE(dynamic_cast<ScriptedGenerator*>(custom.get()), nullptr);
    EXPECT_EQ(twice->count(), 0);

    // Own name in another case is still this program.
    std::unique_ptr<MReadOnlyGenerator> own(set->copyToReadOnly());
    own->importedFrom = "ZEPHRA TOLMAR";
    std::unique_ptr<MGenerator> mine(own->getOriginalGenerator());
    EXPECT_NE(mine, nullptr);
}

TEST(ReadOnlyGenerator, DamagedOptionBytesLeaveTheSetReadOnly)
{
    PreferencesGuard prefs;
    OwnProductName name;
    auto set = scriptedSet(1);
    QByteArray const good = std::unique_ptr<MReadOnlyGenerator>(set->copyToReadOnly())->originalOptions()->data();
    QByteArray question;
    {
        CArchive ar(&question, CArchive::store);
        ar << 1u;
        std::unique_ptr<MExpQuestion> q(makeQuestion(3));
        ar.WriteObject(q.get());
        ar.Close();
    }
    struct Case
    {
        char const* what;
        QByteArray bytes;
        bool logged;
    };
    QList<Case> const cases = {
        {"a reference to nothing", Bytes().u32(1).raw(QByteArray::fromHex("0500")).data(), true},
        {"a question, not a set", question, true},
        {"an unknown class", Bytes().u32(1).raw(QByteArray::fromHex("ffff01000500")).raw("Nope!").data(), true},
        {"version 2", Bytes().u32(2).raw(good.mid(4)).data(), false},
        {"empty", QByteArray(), false},
    };
    for (Case const& c : cases) {
        LogToFile log;
        std::unique_ptr<MReadOnlyGenerator> wrapper(set->copyToReadOnly());
        wrapper->setOriginalOptions(new dv::Buffer(c.bytes));
        EXPECT_EQ(wrapper->getOriginalGenerator(), nullptr) << c.what;
        EXPECT_EQ(wrapper->count(), 1) << c.what;
        EXPECT_EQ(log.text().contains("Exception while trying to convert a read-only generator back to "
                                      "its original form: '"),
                  c.logged)
            << c.what << "\n" << log.text().constData();
    }
}

TEST(ReadOnlyGenerator, CopyOfACopyKeepsTheWrapperValues)
{
    PreferencesGuard prefs;
    OwnProductName name;
    auto set = scriptedSet(2);
    std::unique_ptr<MReadOnlyGenerator> first(set->copyToReadOnly());
    first->importedFrom = "Other Edition";
    first->originalSettings = "settings";
    std::unique_ptr<MReadOnlyGenerator> second(first->copyToReadOnly());
    EXPECT_STREQ(second->importedFrom.data(), "Other Edition");
    EXPECT_STREQ(second->originalClass.data(), "ScriptedGenerator");
    EXPECT_EQ(second->originalSettings, QByteArray("settings"));
    ASSERT_NE(second->originalOptions(), first->originalOptions());
    EXPECT_EQ(second->originalOptions()->data(), first->originalOptions()->data());
    EXPECT_EQ(questionIds(*second), questionIds(*first));
}

TEST(ReadOnlyGenerator, TypeChangesAndEmptyQuestions)
{
    PreferencesGuard prefs;
    MReadOnlyGenerator wrapper;
    wrapper.setRevealAns(1);
    wrapper.addQuestion(makeQuestion(1));
    wrapper.setType(9);
    EXPECT_EQ(wrapper.problemType, 0);
    EXPECT_EQ(wrapper.getQuestion(0)->type, 9);
    wrapper.setType(10);
    EXPECT_EQ(wrapper.problemType, 0);
    wrapper.setType(8);
    EXPECT_EQ(wrapper.problemType, 1);

    std::unique_ptr<MQuestion> made(wrapper.generate());
    EXPECT_EQ(made->type, 8);
    EXPECT_EQ(made->showAnswer, 1);

    // A question that can only be free response keeps the set free response.
    ScriptedGenerator maker;
    maker.script = {{ScriptedGenerator::NoWrongAnswers, 7}};
    wrapper.setType(9);
    ASSERT_TRUE(wrapper.addQuestion(maker.generate()));
    ASSERT_TRUE(wrapper.hasQuestionWhichIsFreeResponseOnly());
    wrapper.setType(8);
    EXPECT_EQ(wrapper.problemType, 0);
    made.reset(wrapper.generate());
    EXPECT_EQ(made->type, 9);
}

TEST(ReadOnlyGenerator, OnlineServiceIdentity)
{
    MReadOnlyGenerator wrapper;
    wrapper.originalClass = "MRatioGenerator";
    wrapper.setOriginalOptions(new dv::Buffer(QByteArray("opts")));
    EXPECT_STREQ(wrapper.getClassNameForPellam().data(), "RO-MRatioGenerator");
    EXPECT_EQ(wrapper.getSettingsForPellam(), dvSha256("opts"));
    EXPECT_STREQ(wrapper.getProductIdForPellam().data(), "?");
    wrapper.originalSettings = "fingerprint";
    EXPECT_STREQ(wrapper.getClassNameForPellam().data(), "MRatioGenerator");
    EXPECT_EQ(wrapper.getSettingsForPellam(), QByteArray("fingerprint"));
    wrapper.importedFrom = "zephra tolmar";
    EXPECT_STREQ(wrapper.getProductIdForPellam().data(), "ZT");
}

TEST(ReadOnlyGenerator, NewerSchemaRaisesFutureVersion)
{
    MReadOnlyGenerator wrapper;
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        wrapper.MGenerator::Serialize(ar);
        ar << 2u;
        ar.Close();
    }
    MReadOnlyGenerator back;
    CArchive ar(&bytes, CArchive::load);
    EXPECT_THROW(back.Serialize(ar), MLoadingFutureVersionException);
}

TEST(ReadOnlyGenerator, ItsDialogOnlySaysSoAndNothingIsRegenerated)
{
    PreferencesGuard prefs;
    OwnProductName name;
    auto set = scriptedSet(3);
    std::unique_ptr<MReadOnlyGenerator> wrapper(set->copyToReadOnly());
    auto* dialog = wrapper->m_pQueryOptions;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->objectName(), "MReadOnlyGeneratorDlg");
    EXPECT_EQ(dialog->windowTitle(), "Read-Only Question Set");
    auto* label = dialog->findChild<QLabel*>("label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "This question set was created in a different program.  The questions in it "
                             "cannot be regenerated in this program.");
    EXPECT_TRUE(label->wordWrap());
    auto* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox");
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->standardButtons(), QDialogButtonBox::Ok);

    // OK on the notice regenerates nothing and adds nothing. The click waits
    // for the dialog's own loop: showing it makes samples, which processes
    // events before that loop starts, and a click there would be lost.
    ModalDriver clicker([dialog, buttons](QWidget* modal) {
        if (modal == dialog)
            buttons->button(QDialogButtonBox::Ok)->click();
    });
    EXPECT_EQ(wrapper->queryOptions(1, 0, -1, "Add && Continue"), 0);
    EXPECT_EQ(questionIds(*wrapper), QList<int>({100, 101, 102}));

    // Off the GUI thread a read set has no dialog.
    std::unique_ptr<MReadOnlyGenerator> elsewhere;
    std::thread([&] { elsewhere.reset(reloaded(wrapper.get()).release()); }).join();
    ASSERT_TRUE(elsewhere);
    EXPECT_EQ(elsewhere->m_pQueryOptions, nullptr);
    EXPECT_EQ(elsewhere->queryOptions(1, 0, -1, "Add && Continue"), 0);
    EXPECT_EQ(questionIds(*elsewhere), QList<int>({100, 101, 102}));
}
