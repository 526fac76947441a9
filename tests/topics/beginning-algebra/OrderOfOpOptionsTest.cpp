// The order-of-operations option record: its archive form after the set's
// record, the future-version refusal, options brought into the dialog's
// ranges on loading, and the question type kept in both copies.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QtEndian>

#include "common/OptionsRecordArchive.h"
#include "foundation/MException.h"
#include "topics/beginning-algebra/MOrderOfOpGenerator.h"

namespace {

constexpr int kRecordSize = 11 * 4;

TEST(OrderOfOpOptions, DefaultRecordFollowsTheSetRecord)
{
    MOrderOfOpGenerator set;
    QByteArray const bytes = store(set);
    ASSERT_GT(bytes.size(), kRecordSize);
    QByteArray const expected = withRecord(bytes, {1, 0, 0, 0, 1, 1, 0, 0, 0, 1, 1});
    EXPECT_EQ(bytes.toHex(), expected.toHex());

    MOrderOfOpGenerator loaded;
    load(loaded, bytes);
    EXPECT_EQ(store(loaded).toHex(), bytes.toHex());
}

TEST(OrderOfOpOptions, LoadingFillsBothCopiesInRange)
{
    MOrderOfOpGenerator set;
    QByteArray const base = store(set);
    struct Case
    {
        char const* name;
        QList<quint32> record;
        QList<int> loaded;
    };
    Case const cases[] = {
        {"schema 1", {1, 1, 2, 2, 0, 0, 1, 1, 5, 3, 0}, {1, 2, 2, 0, 0, 1, 1, 5, 3, 0}},
        {"schema 0 reads the same fields", {0, 0, 1, 0, 1, 1, 0, 0, 2, 4, 1},
         {0, 1, 0, 1, 1, 0, 0, 2, 4, 1}},
        // A damaged document: every field brought into the dialog's range.
        {"out of range", {1, 7, 9, 5, 3, 0, 2, 4, 9, 6, 8}, {0, 2, 2, 1, 0, 1, 1, 5, 5, 1}},
        {"negative", {1, 0xffffffffu, 0xfffffffdu, 0xffffffffu, 0xffffffffu, 0, 0, 0xffffffffu,
                      0xffffffffu, 0xffffffffu, 0},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        // Absolute values are not offered while negatives are avoided.
        {"absolute values without negatives", {1, 0, 0, 0, 1, 1, 1, 0, 0, 1, 1},
         {0, 0, 0, 1, 1, 0, 0, 0, 1, 1}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        MOrderOfOpGenerator loaded;
        load(loaded, withRecord(base, c.record));
        EXPECT_EQ(fields(loaded.setOptions()), c.loaded);
        EXPECT_EQ(fields(loaded.dialogOptions()), c.loaded);
    }
}

TEST(OrderOfOpOptions, NewerSchemaIsRefused)
{
    MOrderOfOpGenerator set;
    QByteArray const base = store(set);
    for (quint32 schema : {2u, 3u, 0x7fffffffu}) {
        MOrderOfOpGenerator loaded;
        EXPECT_THROW(load(loaded, withRecord(base, {schema, 0, 0, 0, 1, 1, 0, 0, 0, 1, 1})),
                     MLoadingFutureVersionException)
            << schema;
    }
}

TEST(OrderOfOpOptions, SetTypeTakesOnlyEightAndNine)
{
    MOrderOfOpGenerator set;
    set.setType(8);
    EXPECT_EQ(set.setOptions().m_nType, 1);
    EXPECT_EQ(set.dialogOptions().m_nType, 1);
    set.setType(10);
    set.setType(0);
    EXPECT_EQ(set.setOptions().m_nType, 1);
    set.setType(9);
    EXPECT_EQ(set.setOptions().m_nType, 0);
    EXPECT_EQ(set.dialogOptions().m_nType, 0);
}

TEST(OrderOfOpOptions, CopiesCarryTheOptions)
{
    MOrderOfOpGenerator set;
    set.setOptions().setHard();
    set.setOptions().m_nNumberFormat = 2;
    set.transferOptionsToDialog();
    QList<MGenerator*> const copies = set.copyWithoutQuestions(2);
    ASSERT_EQ(copies.size(), 2);
    for (MGenerator* c : copies) {
        auto* copy = dynamic_cast<MOrderOfOpGenerator*>(c);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(fields(copy->dialogOptions()), fields(set.setOptions()));
        delete copy;
    }
}

TEST(OrderOfOpOptions, PresetsKeepTheQuestionType)
{
    MOrderOfOpOptionsRecord o;
    o.m_nType = 1;
    o.setEasy();
    EXPECT_EQ(fields(o), (QList<int>{1, 0, 0, 1, 1, 0, 0, 0, 1, 0}));
    o.setMedium();
    EXPECT_EQ(fields(o), (QList<int>{1, 0, 0, 0, 0, 0, 0, 1, 2, 1}));
    o.setHard();
    EXPECT_EQ(fields(o), (QList<int>{1, 0, 0, 0, 0, 1, 1, 2, 2, 0}));
}

} // namespace
