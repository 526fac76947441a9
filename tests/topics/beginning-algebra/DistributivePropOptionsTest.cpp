// The distributive-property option record and dialog: the archive form
// after the set's record, the future-version refusal, options brought into
// the dialog's ranges on loading, both copies of the question type, what a
// new set's dialog shows, the range read-out, the presets, and the
// exchange on the form model alone.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QtEndian>

#include <memory>

#include "common/OptionsRecordArchive.h"
#include "foundation/MException.h"
#include "generator/MExpQuestion.h"
#include "topics/beginning-algebra/MDistributivePropGenerator.h"
#include "topics/beginning-algebra/MDistributivePropOptions.h"
#include "topics/beginning-algebra/Ui_MDistributivePropOptions.h"

namespace {

constexpr int kRecordSize = 8 * 4;

TEST(DistributivePropOptions, NewSetStoresSchemaOneAndTheDefaults)
{
    MDistributivePropGenerator set;
    EXPECT_EQ(set.directions, CString("Simplify each expression."));
    EXPECT_EQ(set.description, CString("Using The Distributive Property"));
    QByteArray const bytes = store(set);
    ASSERT_GT(bytes.size(), kRecordSize);
    EXPECT_EQ(bytes.toHex(), withRecord(bytes, {1, 0, 3, 0, 0, 0, 1, 0}).toHex());
    EXPECT_EQ(set.stripDownSerialize().toHex(),
              QByteArray::fromHex("0100000000000000030000000000000000000000000000000100000000000000")
                  .toHex());

    MDistributivePropGenerator loaded;
    load(loaded, bytes);
    EXPECT_EQ(store(loaded).toHex(), bytes.toHex());
}

TEST(DistributivePropOptions, LoadingFillsBothCopiesInsideTheDialogRanges)
{
    MDistributivePropGenerator set;
    QByteArray const base = store(set);
    struct Case
    {
        char const* name;
        QList<quint32> record;
        QList<int> loaded;
    };
    Case const cases[] = {
        {"schema 1", {1, 1, 8, 2, 3, 1, 0, 1}, {1, 8, 2, 3, 1, 0, 1}},
        {"schema 0 reads the same fields", {0, 0, 0, 1, 2, 0, 1, 0}, {0, 0, 1, 2, 0, 1, 0}},
        // A document the dialog never wrote: a format of 5 would make
        // decimals and a complexity of 7 two distributions.
        {"too large", {1, 4, 9, 5, 7, 2, 3, 9}, {0, 8, 2, 3, 1, 1, 1}},
        {"negative", {1, 0xffffffffu, 0xffffffffu, 0xfffffffeu, 0xffffffffu, 0, 0, 0},
         {0, 0, 0, 0, 0, 0, 0}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        MDistributivePropGenerator loaded;
        load(loaded, withRecord(base, c.record));
        EXPECT_EQ(fields(loaded.setOptions()), c.loaded);
        EXPECT_EQ(fields(loaded.dialogOptions()), c.loaded);
    }
}

TEST(DistributivePropOptions, NewerSchemaIsRefused)
{
    MDistributivePropGenerator set;
    QByteArray const base = store(set);
    for (quint32 schema : {2u, 3u, 0x80000000u}) {
        MDistributivePropGenerator loaded;
        EXPECT_THROW(load(loaded, withRecord(base, {schema, 0, 3, 0, 0, 0, 1, 0})),
                     MLoadingFutureVersionException)
            << schema;
    }
}

TEST(DistributivePropOptions, SetTypeTakesOnlyEightAndNine)
{
    MDistributivePropGenerator set;
    set.setType(8);
    EXPECT_EQ(set.setOptions().m_nType, 1);
    EXPECT_EQ(set.dialogOptions().m_nType, 1);
    for (int ignored : {10, 0, 11, -1}) {
        set.setType(ignored);
        EXPECT_EQ(set.setOptions().m_nType, 1) << ignored;
        EXPECT_EQ(set.dialogOptions().m_nType, 1) << ignored;
    }
    set.setType(9);
    EXPECT_EQ(set.setOptions().m_nType, 0);
    EXPECT_EQ(set.dialogOptions().m_nType, 0);
}

TEST(DistributivePropOptions, RangeTableAndItsFallback)
{
    int const expected[] = {3, 5, 8, 10, 12, 14, 20, 50, 100};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(MDistributivePropOptionsRecord::rangeBound(i), expected[i]) << i;
    for (int outside : {9, -1, 1000})
        EXPECT_EQ(MDistributivePropOptionsRecord::rangeBound(outside), 13) << outside;
    MDistributivePropGenerator set;
    set.dialogOptions().m_nRange = 9;
    EXPECT_EQ(set.getRange(), 13);
    set.dialogOptions().m_nRange = 0;
    EXPECT_EQ(set.getRange(), 3);
}

TEST(DistributivePropOptions, PresetsKeepTheQuestionType)
{
    MDistributivePropOptionsRecord o;
    o.m_nType = 1;
    o.setEasy();
    EXPECT_EQ(fields(o), (QList<int>{1, 3, 0, 0, 0, 1, 0}));
    o.setMedium();
    EXPECT_EQ(fields(o), (QList<int>{1, 2, 0, 2, 0, 1, 0}));
    o.setHard();
    EXPECT_EQ(fields(o), (QList<int>{1, 2, 0, 3, 1, 1, 0}));
}

struct Shown
{
    MDistributivePropGenerator set;
    MDistributivePropOptions* dialog = nullptr;
    Ui_MDistributivePropOptions* ui = nullptr;

    Shown()
    {
        dialog = set.optionsDialog();
        ui = dialog->view()->ui;
        dialog->m_nQuantity = 10;
        dialog->openHeadless();
    }
};

TEST(DistributivePropOptionsDialog, NewSetShowsTheDefaults)
{
    Shown s;
    ASSERT_NE(s.ui, nullptr);
    Ui_MDistributivePropOptions& ui = *s.ui;
    EXPECT_EQ(s.dialog->windowTitle(), "Using the Distributive Property");
    EXPECT_TRUE(ui.freeResponse->isChecked());
    EXPECT_EQ(ui.numRange->value(), 3);
    EXPECT_EQ(ui.numRange->maximum(), 8);
    EXPECT_EQ(ui.rangeLabel->text(), QString::fromUtf8("\u00b110"));
    EXPECT_TRUE(ui.IDC_INTEGERS->isChecked());
    EXPECT_TRUE(ui.IDC_ADDLIKETERMS->isChecked());
    EXPECT_EQ(ui.IDC_ADDLIKETERMS->text(), "Add like terms");
    EXPECT_FALSE(ui.IDC_DISTVAR->isChecked());
    EXPECT_TRUE(ui.IDC_LEFTONLY->isChecked());
    EXPECT_EQ(ui.IDC_LEFTONLY->text(), "Term to distribute is always on left");
    EXPECT_FALSE(ui.IDC_NEG->isChecked());
    // The samples were made with these options.
    for (int i = 0; i < s.dialog->numExamples(); ++i) {
        auto const* q = dynamic_cast<MExpQuestion const*>(s.dialog->example(i));
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->label, CString("Simplify: "));
        EXPECT_EQ(q->type, MQuestion::FreeResponse);
    }
}

TEST(DistributivePropOptionsDialog, SliderReadsOutTheBound)
{
    Shown s;
    Ui_MDistributivePropOptions& ui = *s.ui;
    struct Case
    {
        int position;
        char const* label;
    };
    for (Case const c : {Case{0, "\u00b13"}, Case{8, "\u00b1100"}, Case{6, "\u00b120"}}) {
        ui.numRange->setValue(c.position);
        s.dialog->optionsChanged();
        EXPECT_EQ(ui.rangeLabel->text(), QString::fromUtf8(c.label)) << c.position;
        EXPECT_EQ(s.dialog->m_options.m_nRange, c.position);
    }
}

TEST(DistributivePropOptionsDialog, PresetsKeepTheQuestionType)
{
    Shown s;
    Ui_MDistributivePropOptions& ui = *s.ui;
    ui.multipleChoice->click();
    ui.IDC_NEG->click();
    ui.hard->click();
    EXPECT_TRUE(ui.multipleChoice->isChecked());
    EXPECT_EQ(s.dialog->m_options.m_nType, 1);
    EXPECT_TRUE(ui.IDC_DISTTWO->isChecked());
    EXPECT_TRUE(ui.IDC_DISTVAR->isChecked());
    EXPECT_FALSE(ui.IDC_NEG->isChecked());
    EXPECT_EQ(ui.rangeLabel->text(), QString::fromUtf8("\u00b18"));
    ui.medium->click();
    EXPECT_TRUE(ui.IDC_DISTANDADD->isChecked());
    EXPECT_FALSE(ui.IDC_DISTVAR->isChecked());
    EXPECT_EQ(ui.numRange->value(), 2);
    ui.easy->click();
    EXPECT_TRUE(ui.multipleChoice->isChecked());
    EXPECT_TRUE(ui.IDC_ADDLIKETERMS->isChecked());
    EXPECT_EQ(ui.rangeLabel->text(), QString::fromUtf8("\u00b110"));
    // The set's own copy changes only when the dialog's is taken over.
    EXPECT_EQ(s.set.setOptions().m_nType, 0);
    s.set.transferOptionsToGenerator();
    EXPECT_EQ(fields(s.set.setOptions()), (QList<int>{1, 3, 0, 0, 0, 1, 0}));
}

// Without widgets the form holds every exchanged node, so the exchange
// runs on the model alone, both ways.
TEST(DistributivePropOptionsDialog, ExchangeWorksOnTheFormModelAlone)
{
    dv_setUiMode(DvUiMode::ModelOnly);
    auto set = std::make_unique<MDistributivePropGenerator>();
    dv_setUiMode(DvUiMode::Widgets);
    MDistributivePropOptions* dialog = set->optionsDialog();
    ASSERT_NE(dialog, nullptr);
    DvUi::Tolmar::MDistributivePropOptions& view = *dialog->view();
    EXPECT_EQ(view.ui, nullptr);
    EXPECT_DOUBLE_EQ(view.numRange->m_maximum, 8);

    view.multipleChoice->setChecked(true);
    view.numRange->setValueF(7);
    view.IDC_DECIMALS->setChecked(true);
    view.IDC_DISTANDADD->setChecked(true);
    view.IDC_DISTVAR->setChecked(true);
    view.IDC_LEFTONLY->setChecked(false);
    view.IDC_NEG->setChecked(true);
    view.quantity->setText("12");
    dialog->UpdateData(true);
    EXPECT_EQ(fields(dialog->m_options), (QList<int>{1, 7, 2, 2, 1, 0, 1}));
    EXPECT_EQ(dialog->m_nQuantity, 12);

    dialog->m_options = MDistributivePropOptionsRecord();
    dialog->m_options.m_nComplexity = 3;
    dialog->UpdateData(false);
    EXPECT_TRUE(view.freeResponse->isChecked());
    EXPECT_TRUE(view.IDC_INTEGERS->isChecked());
    EXPECT_TRUE(view.IDC_DISTTWO->isChecked());
    EXPECT_FALSE(view.IDC_DISTANDADD->isChecked());
    EXPECT_FALSE(view.IDC_DISTVAR->isChecked());
    EXPECT_TRUE(view.IDC_LEFTONLY->isChecked());
    EXPECT_FALSE(view.IDC_NEG->isChecked());
    EXPECT_DOUBLE_EQ(view.numRange->valueF(), 3);
}

TEST(DistributivePropOptionsDialog, TheSetHandsItsDialogToQtForDeletion)
{
    QPointer<MDistributivePropOptions> dialog;
    {
        Shown s;
        dialog = s.dialog;
    }
    ASSERT_FALSE(dialog.isNull());
    EXPECT_EQ(dialog->m_pGenerator, nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
}

// The main window, the dialog's parent, may delete it before the set.
TEST(DistributivePropOptionsDialog, ADialogDeletedFirstLeavesNoDanglingPointer)
{
    auto set = std::make_unique<MDistributivePropGenerator>();
    ASSERT_NE(set->optionsDialog(), nullptr);
    delete set->optionsDialog();
    EXPECT_EQ(set->optionsDialog(), nullptr);
    EXPECT_EQ(set->m_pQueryOptions, nullptr);
    set->setType(MQuestion::MultipleChoice);
    EXPECT_EQ(set->dialogOptions().m_nType, 1);
    std::unique_ptr<MQuestion> q(set->generate());
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->type, MQuestion::MultipleChoice);
    set.reset();
}

} // namespace
