// The order-of-operations options dialog: what a new set shows, how the
// check boxes and the range read-out follow avoiding negatives and the
// number size, presets, and the operation-count radios with and without
// widgets. Sets made off the GUI thread get no dialog.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QThread>

#include <memory>

#include "generator/MExpQuestion.h"
#include "topics/beginning-algebra/MOrderOfOpGenerator.h"
#include "topics/beginning-algebra/MOrderOfOpOptions.h"
#include "topics/beginning-algebra/Ui_MOrderOfOpOptions.h"

namespace {

struct Shown
{
    MOrderOfOpGenerator set;
    MOrderOfOpOptions* dialog = nullptr;
    Ui_MOrderOfOpOptions* ui = nullptr;
    DvUi::Tolmar::MOrderOfOpOptions* view = nullptr;

    Shown()
    {
        dialog = set.optionsDialog();
        view = dialog->view();
        ui = view->ui;
        dialog->m_nQuantity = 10;
        dialog->openHeadless();
    }
};

TEST(OrderOfOpOptionsDialog, NewSetShowsTheDefaults)
{
    Shown s;
    ASSERT_NE(s.ui, nullptr);
    Ui_MOrderOfOpOptions& ui = *s.ui;
    EXPECT_TRUE(ui.freeResponse->isChecked());
    EXPECT_EQ(ui.numRange->value(), 1);
    EXPECT_EQ(ui.numRange->maximum(), 5);
    EXPECT_EQ(ui.rangeLabel->text(), "1 to 6");
    EXPECT_TRUE(ui.IDC_INTEGERS->isChecked());
    EXPECT_TRUE(ui.IDC_MULTX->isChecked());
    EXPECT_EQ(ui.IDC_MULTX->text(), "Write as 2x3");
    // The option default replaces the form's fraction line.
    EXPECT_TRUE(ui.IDC_DIVSIGN->isChecked());
    EXPECT_EQ(ui.IDC_DIVSIGN->text(), QString::fromUtf8("Write with the division symbol (\u00f7)"));
    EXPECT_TRUE(ui.IDC_NUMERIC->isChecked());
    EXPECT_TRUE(ui.IDC_NUMOP2->isChecked());
    EXPECT_TRUE(ui.IDC_NONEG->isChecked());
    EXPECT_FALSE(ui.IDC_USEABS->isChecked());
    EXPECT_FALSE(ui.IDC_USEABS->isEnabled());
    // The stored 1 is cleared while negatives are avoided.
    EXPECT_FALSE(ui.IDC_USEPAREN->isChecked());
    EXPECT_FALSE(ui.IDC_USEPAREN->isEnabled());
    EXPECT_EQ(s.dialog->m_options.m_bUseParen, 0);
    EXPECT_EQ(s.dialog->windowTitle(), "Order Of Operations Options");
    // The samples were made with these options.
    for (int i = 0; i < 4; ++i) {
        auto const* q = dynamic_cast<MExpQuestion const*>(s.dialog->example(i));
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->label, CString("Evaluate: "));
    }
}

TEST(OrderOfOpOptionsDialog, AvoidingNegativesDrivesTheSwitchesAndRange)
{
    Shown s;
    Ui_MOrderOfOpOptions& ui = *s.ui;
    ui.IDC_NONEG->click();
    EXPECT_EQ(s.dialog->m_options.m_bNoNeg, 0);
    EXPECT_TRUE(ui.IDC_USEABS->isEnabled());
    EXPECT_TRUE(ui.IDC_USEPAREN->isEnabled());
    EXPECT_EQ(ui.rangeLabel->text(), "-6 to 6");
    ui.numRange->setValue(5);
    s.dialog->optionsChanged();
    EXPECT_EQ(ui.rangeLabel->text(), "-30 to 30");
    ui.numRange->setValue(4);
    s.dialog->optionsChanged();
    EXPECT_EQ(ui.rangeLabel->text(), "-20 to 20");

    ui.IDC_USEABS->click();
    ui.IDC_USEPAREN->click();
    EXPECT_EQ(s.dialog->m_options.m_bUseAbs, 1);
    EXPECT_EQ(s.dialog->m_options.m_bUseParen, 1);
    ui.IDC_NONEG->click();
    EXPECT_FALSE(ui.IDC_USEABS->isChecked());
    EXPECT_FALSE(ui.IDC_USEPAREN->isChecked());
    EXPECT_EQ(s.dialog->m_options.m_bUseAbs, 0);
    EXPECT_EQ(s.dialog->m_options.m_bUseParen, 0);
    EXPECT_EQ(ui.rangeLabel->text(), "1 to 20");
}

TEST(OrderOfOpOptionsDialog, PresetsKeepTheQuestionType)
{
    Shown s;
    Ui_MOrderOfOpOptions& ui = *s.ui;
    ui.multipleChoice->click();
    ui.hard->click();
    EXPECT_TRUE(ui.multipleChoice->isChecked());
    EXPECT_EQ(s.dialog->m_options.m_nType, 1);
    EXPECT_TRUE(ui.IDC_ALGEBRAIC->isChecked());
    EXPECT_TRUE(ui.IDC_USEABS->isChecked());
    EXPECT_TRUE(ui.IDC_NUMOP4->isChecked());
    EXPECT_EQ(s.dialog->m_options.m_nNumOps, 2);
    ui.medium->click();
    EXPECT_TRUE(ui.IDC_USEPAREN->isChecked());
    EXPECT_TRUE(ui.IDC_USEPAREN->isEnabled());
    EXPECT_TRUE(ui.IDC_NUMERIC->isChecked());
    EXPECT_EQ(ui.rangeLabel->text(), "-10 to 10");
    ui.easy->click();
    EXPECT_EQ(s.dialog->m_options.m_nType, 1);
    EXPECT_EQ(ui.rangeLabel->text(), "1 to 6");
    // The set's own copy changes only when the dialog's is taken over.
    EXPECT_EQ(s.set.setOptions().m_nType, 0);
    s.set.transferOptionsToGenerator();
    EXPECT_EQ(s.set.setOptions().m_nType, 1);
}

// IDC_NUMOP5 is the second node of its group in the form tree, yet stands
// for five operations (index 3) with widgets and without.
TEST(OrderOfOpOptionsDialog, FiveOperationsExchangeIndexThree)
{
    for (DvUiMode mode : {DvUiMode::Widgets, DvUiMode::ModelOnly}) {
        SCOPED_TRACE(int(mode));
        dv_setUiMode(mode);
        auto set = std::make_unique<MOrderOfOpGenerator>();
        dv_setUiMode(DvUiMode::Widgets);
        MOrderOfOpOptions* dialog = set->optionsDialog();
        ASSERT_NE(dialog, nullptr);
        DvUi::Tolmar::MOrderOfOpOptions& view = *dialog->view();
        EXPECT_EQ(view.ui != nullptr, mode == DvUiMode::Widgets);
        view.IDC_NUMOP5->setChecked(true);
        dialog->UpdateData(true);
        EXPECT_EQ(dialog->m_options.m_nNumOps, 3);
        for (int index = 0; index < 6; ++index) {
            dialog->m_options.m_nNumOps = index;
            dialog->UpdateData(false);
            DvRadioButton* const expected[] = {view.IDC_NUMOP2, view.IDC_NUMOP3, view.IDC_NUMOP4,
                                               view.IDC_NUMOP5, view.IDC_NUMOP6, view.IDC_NUMOP7};
            EXPECT_TRUE(expected[index]->isChecked()) << index;
            EXPECT_EQ(expected[index]->text(), QString::number(index + 2));
        }
    }
}

TEST(OrderOfOpOptionsDialog, SetsMadeOffTheGuiThreadHaveNoDialog)
{
    MOrderOfOpOptionsRecord hard;
    hard.setHard();
    std::unique_ptr<MQuestion> question;
    bool hadDialog = true;
    QThread* worker = QThread::create([&] {
        MOrderOfOpGenerator set;
        hadDialog = set.optionsDialog() != nullptr;
        set.setOptions() = hard;
        set.transferOptionsToDialog();
        question.reset(set.generate());
    });
    worker->start();
    ASSERT_TRUE(worker->wait(60000));
    delete worker;
    EXPECT_FALSE(hadDialog);
    auto const* q = dynamic_cast<MExpQuestion const*>(question.get());
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->label, CString("Evaluate using the values given: "));
}

TEST(OrderOfOpOptionsDialog, TheSetHandsItsDialogToQtForDeletion)
{
    QPointer<MOrderOfOpOptions> dialog;
    {
        Shown s;
        dialog = s.dialog;
        s.ui->IDC_NONEG->click();
    }
    ASSERT_FALSE(dialog.isNull());
    EXPECT_EQ(dialog->m_pGenerator, nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
}

} // namespace
