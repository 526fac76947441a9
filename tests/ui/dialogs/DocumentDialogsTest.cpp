// The document dialogs: what each shows for the caller's values, what OK and
// Cancel give back, the settings they keep, and their pictures.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QKeyEvent>

#include "app/MGlobalObject.h"
#include "common/ModalAnswer.h"
#include "foundation/CRect.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/dialogs/MConfigureProxy.h"
#include "ui/dialogs/MHeadingOptions.h"
#include "ui/dialogs/MPageSetupDialog.h"
#include "ui/dialogs/MQueryLengthDlg.h"
#include "ui/dialogs/MQueryMergeBehaviorDlg.h"
#include "ui/dialogs/MQueryNumQuestionsDlg.h"
#include "ui/dialogs/MReadOnlyGeneratorWarningDlg.h"
#include "ui/views/MHeadingWidget.h"

namespace {

class DocumentDialogsTest : public ::testing::Test
{
protected:
    void SetUp() override { saved = g.m_prefs; }
    void TearDown() override { g.m_prefs = saved; }

    TempSettings settings;
    EnglishCatalogue english;
    MPreferences saved;
};

QPushButton* button(QDialog& dialog, QDialogButtonBox::StandardButton which)
{
    return dialog.findChild<QDialogButtonBox*>("buttonBox")->button(which);
}

// ---- Assignment length

TEST_F(DocumentDialogsTest, LengthDialogTextsFollowTheCount)
{
    ASSERT_TRUE(english.loaded);
    struct Case
    {
        double shortest;
        int pages;
        char const* question;
        char const* yes;
        char const* no;
    };
    for (Case c : {Case{2.3, 3, "round up to 3 pages?", "3 pages", "2.30 pages"},
                   Case{3.0, 4, "round up to 4 pages?", "4 pages", "3.00 pages"},
                   Case{0.6, 1, "round up to 1 page?", "1 page", "0.60 pages"}}) {
        SCOPED_TRACE(c.shortest);
        MQueryLengthDlg dialog;
        dialog.setLengths(c.shortest, c.pages);
        QString const text = dialog.label()->text();
        EXPECT_TRUE(text.startsWith("The shortest the assignment can be is " + QString(c.no) + ".\n")) << text.toStdString();
        EXPECT_TRUE(text.endsWith(c.question)) << text.toStdString();
        EXPECT_EQ(button(dialog, QDialogButtonBox::Yes)->text(), c.yes);
        EXPECT_EQ(button(dialog, QDialogButtonBox::No)->text(), c.no);
    }
}

TEST_F(DocumentDialogsTest, LengthDialogResults)
{
    struct Case
    {
        QDialogButtonBox::StandardButton which;
        int result;
    };
    for (Case c : {Case{QDialogButtonBox::Yes, 911}, Case{QDialogButtonBox::No, 910},
                   Case{QDialogButtonBox::Cancel, 0}, Case{QDialogButtonBox::NoButton, 0}}) {
        MQueryLengthDlg dialog;
        dialog.setLengths(2.3, 3);
        int result = -1;
        answerModal([&] { result = dialog.exec(); }, [&](QDialog* d) {
            if (c.which == QDialogButtonBox::NoButton)
            {
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(d, &escape);
            }
            else
                button(dialog, c.which)->click();
        });
        EXPECT_EQ(result, c.result) << c.which;
    }
}

TEST_F(DocumentDialogsTest, RoundedUpPageCountAddsAPageWhenCloseToWhole)
{
    for (auto [shortest, pages] : {std::pair{2.95, 4}, {3.0, 4}, {2.5, 3}, {0.6, 1}, {2.89, 3}})
        EXPECT_EQ(roundedUpPageCount(shortest), pages) << shortest;
}

// ---- Read-only notice

TEST_F(DocumentDialogsTest, ReadOnlyNoticeSwitchesItselfOffOnlyWhenAccepted)
{
    struct Case
    {
        bool accept;
        bool checked;
        int preference;
        bool written;
    };
    for (Case c : {Case{true, true, 0, true}, Case{true, false, 1, false}, Case{false, true, 1, false}}) {
        SCOPED_TRACE(c.accept * 2 + c.checked);
        QSettings().clear();
        g.m_prefs.m_showReadOnlyNotice = 1;
        MReadOnlyGeneratorWarningDlg dialog;
        EXPECT_TRUE(dialog.dontShowAgain()->isChecked());
        dialog.dontShowAgain()->setChecked(c.checked);
        if (c.accept)
            button(dialog, QDialogButtonBox::Ok)->click();
        else
            dialog.reject();
        EXPECT_EQ(g.m_prefs.m_showReadOnlyNotice, c.preference);
        EXPECT_EQ(settings.stored("Defaults/ShowReadOnlyNotice").isValid(), c.written);
        if (c.written)
            EXPECT_EQ(settings.stored("Defaults/ShowReadOnlyNotice").toInt(), 0);
    }
}

// ---- Question count

TEST_F(DocumentDialogsTest, QuestionCountKeepsOkForTotalsInRange)
{
    MQueryNumQuestionsDlg dialog;
    auto* edit = dialog.findChild<QLineEdit*>("numQuestions");
    auto* error = dialog.findChild<QLabel*>("errorMsg");
    QPushButton* ok = button(dialog, QDialogButtonBox::Ok);
    dialog.setMinMaxCur(3, 30, 300);
    EXPECT_EQ(edit->text(), "30");
    EXPECT_EQ(edit->selectedText(), "30");
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_TRUE(error->text().isEmpty());

    struct Step
    {
        char const* text;
        bool enabled;
        char const* hint;
    };
    // Above the maximum never hints; below the minimum hints from then on.
    for (Step s : {Step{"301", false, ""}, Step{"", false, ""}, Step{"2", false, "Minimum is 3"},
                   Step{"25", true, "Minimum is 3"}, Step{"", false, "Minimum is 3"}}) {
        SCOPED_TRACE(s.text);
        edit->setText(s.text);
        EXPECT_EQ(ok->isEnabled(), s.enabled);
        EXPECT_EQ(error->text(), s.hint);
    }
    edit->setText("25");
    EXPECT_EQ(dialog.getNumDesired(), 25);
    edit->setText("x");
    EXPECT_EQ(dialog.getNumDesired(), 0);
}

TEST_F(DocumentDialogsTest, QuestionCountOpensWithHintWhenCurrentIsBelowMinimum)
{
    MQueryNumQuestionsDlg dialog;
    dialog.setMinMaxCur(5, 2, 40);
    EXPECT_FALSE(button(dialog, QDialogButtonBox::Ok)->isEnabled());
    EXPECT_EQ(dialog.findChild<QLabel*>("errorMsg")->text(), "Minimum is 5");
}

TEST_F(DocumentDialogsTest, QuestionCountThroughFormNodes)
{
    MQueryNumQuestionsDlg dialog;
    dialog.setMinMaxCur(1, 10, 100);
    dialog.dvWidgetChanged(dialog.m_errorMsg, true);
    EXPECT_TRUE(dialog.m_buttonBox.ok.isEnabled());
    dialog.m_numQuestions->setText("0");
    dialog.dvWidgetChanged(dialog.m_numQuestions, true);
    EXPECT_FALSE(dialog.m_buttonBox.ok.isEnabled());
    EXPECT_EQ(dialog.m_errorMsg->text(), "Minimum is 1");
}

TEST_F(DocumentDialogsTest, QuestionCountHintColourFollowsScheme)
{
    MQueryNumQuestionsDlg dialog;
    auto* error = dialog.findChild<QLabel*>("errorMsg");
    dialog.updateColors(MColorScheme::Dark);
    EXPECT_EQ(error->styleSheet(), "QLabel { color:lightblue; }");
    dialog.updateColors(MColorScheme::Light);
    EXPECT_EQ(error->styleSheet(), "QLabel { color:blue; }");
    applyApplicationColorScheme(MColorScheme::Dark);
    QApplication::processEvents();
    EXPECT_EQ(error->styleSheet(), "QLabel { color:lightblue; }");
    applyApplicationColorScheme(MColorScheme::Unknown);
}

// ---- Merge behaviour

TEST_F(DocumentDialogsTest, MergeMethodAsksOnlyWhenThePreferenceSaysSo)
{
    struct Case
    {
        int preference;
        bool append;
        bool remember;
        bool accept;
        bool asked;
        int method;
        int preferenceAfter;
    };
    for (Case c : {Case{2, false, false, true, true, 0, 2}, Case{2, true, true, true, true, 1, 1},
                   Case{2, false, true, true, true, 0, 0}, Case{2, true, true, false, true, 3, 2},
                   Case{0, true, true, true, false, 0, 0}, Case{1, false, false, true, false, 1, 1}}) {
        SCOPED_TRACE(c.preference * 100 + c.append * 10 + c.remember);
        g.m_prefs.m_mergeMethod = c.preference;
        int method = -1;
        bool const asked = answerModal([&] { method = g.m_prefs.getMergeMethod(); }, [&](QDialog* d) {
            EXPECT_TRUE(d->findChild<QRadioButton*>("organize")->isChecked());
            EXPECT_FALSE(d->findChild<QCheckBox*>("remember")->isChecked());
            if (c.append)
                d->findChild<QRadioButton*>("append")->click();
            d->findChild<QCheckBox*>("remember")->setChecked(c.remember);
            if (c.accept)
                button(*d, QDialogButtonBox::Ok)->click();
            else
                button(*d, QDialogButtonBox::Cancel)->click();
        });
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(method, c.method);
        EXPECT_EQ(g.m_prefs.m_mergeMethod, c.preferenceAfter);
        EXPECT_FALSE(settings.stored("Defaults/MergeMethod").isValid());
    }
}

// ---- Page setup

struct Shown
{
    double left, top, right, bottom;
};

Shown shown(MPageSetupDialog& d)
{
    return {d.m_leftMargin->valueF(), d.m_topMargin->valueF(), d.m_rightMargin->valueF(),
            d.m_bottomMargin->valueF()};
}

void expectShown(MPageSetupDialog& d, Shown expected)
{
    Shown const s = shown(d);
    EXPECT_DOUBLE_EQ(s.left, expected.left);
    EXPECT_DOUBLE_EQ(s.top, expected.top);
    EXPECT_DOUBLE_EQ(s.right, expected.right);
    EXPECT_DOUBLE_EQ(s.bottom, expected.bottom);
}

TEST_F(DocumentDialogsTest, PageSetupShowsAndGivesBackTheDefaultMargins)
{
    MPageSetupDialog dialog;
    dialog.setMargins(972, 576, 720, 432);
    expectShown(dialog, {0.675, 0.4, 0.5, 0.3});
    EXPECT_EQ(dialog.getRoundedMargins(), CRect(972, 576, 720, 432));

    // Landscape turns the boxes a quarter; portrait turns them back.
    dialog.findChild<QComboBox*>("pageOrientation")->setCurrentIndex(1);
    expectShown(dialog, {0.3, 0.675, 0.4, 0.5});
    EXPECT_EQ(dialog.getOrientation(), QPageLayout::Landscape);
    EXPECT_EQ(dialog.getRoundedMargins(), CRect(432, 972, 576, 720));
    dialog.findChild<QComboBox*>("pageOrientation")->setCurrentIndex(0);
    expectShown(dialog, {0.675, 0.4, 0.5, 0.3});

    // Switched to centimetres and turned, the left margin still rounds to 972.
    dialog.findChild<QComboBox*>("unitsCombo")->setCurrentIndex(1);
    expectShown(dialog, {1.715, 1.016, 1.27, 0.762});
    dialog.findChild<QComboBox*>("pageOrientation")->setCurrentIndex(1);
    dialog.findChild<QComboBox*>("pageOrientation")->setCurrentIndex(0);
    EXPECT_EQ(dialog.getRoundedMargins(), CRect(972, 576, 720, 432));
}

TEST_F(DocumentDialogsTest, PageSetupRemembersUnitsEvenOnCancel)
{
    {
        MPageSetupDialog dialog;
        dialog.findChild<QComboBox*>("unitsCombo")->setCurrentIndex(1);
        dialog.reject();
    }
    EXPECT_EQ(settings.stored("Defaults/MarginUnits").toInt(), 1);
    MPageSetupDialog dialog;
    EXPECT_EQ(dialog.findChild<QComboBox*>("unitsCombo")->currentIndex(), 1);
    dialog.setMargins(972, 576, 720, 432);
    expectShown(dialog, {1.714, 1.016, 1.27, 0.762});
    EXPECT_EQ(dialog.getRoundedMargins().left, 972);
}

TEST_F(DocumentDialogsTest, PageSetupReadsUnknownUnitsAsInches)
{
    QSettings().setValue("Defaults/MarginUnits", 7);
    {
        MPageSetupDialog dialog;
        EXPECT_EQ(dialog.findChild<QComboBox*>("unitsCombo")->currentIndex(), 0);
        dialog.setMargins(1440, 1440, 1440, 1440);
        EXPECT_DOUBLE_EQ(dialog.m_leftMargin->valueF(), 1.0);
    }
    EXPECT_EQ(settings.stored("Defaults/MarginUnits").toInt(), 0);
}

TEST_F(DocumentDialogsTest, PageSetupKeepsLargeMarginsAcrossUnits)
{
    MPageSetupDialog dialog;
    dialog.setMargins(5 * 1440, 0, 0, 0);
    auto* units = dialog.findChild<QComboBox*>("unitsCombo");
    units->setCurrentIndex(1);
    EXPECT_DOUBLE_EQ(dialog.m_leftMargin->valueF(), 12.7);
    units->setCurrentIndex(0);
    EXPECT_DOUBLE_EQ(dialog.m_leftMargin->valueF(), 5.0);
    // 0.399 in is 574.56 twips: rounded, not cut.
    dialog.m_leftMargin->setValueF(0.399);
    EXPECT_EQ(dialog.getRoundedMargins().left, 575);
}

TEST_F(DocumentDialogsTest, PageSetupOrientationAndPaperFromTheCaller)
{
    MPageSetupDialog dialog;
    dialog.setMargins(972, 576, 720, 432);
    dialog.setOrientation(QPageLayout::Landscape);
    expectShown(dialog, {0.675, 0.4, 0.5, 0.3});
    EXPECT_EQ(dialog.getOrientation(), QPageLayout::Landscape);
    for (auto [id, index, back] : {std::tuple{QPageSize::A4, 1, QPageSize::A4},
                                   std::tuple{QPageSize::Legal, 2, QPageSize::Legal},
                                   std::tuple{QPageSize::A5, 0, QPageSize::Letter}}) {
        dialog.setPageSizeId(id);
        EXPECT_EQ(dialog.findChild<QComboBox*>("paperSize")->currentIndex(), index);
        EXPECT_EQ(dialog.getPageSizeId(), back);
    }
    dialog.dvWidgetChanged(dialog.m_paperSize, true);
    expectShown(dialog, {0.675, 0.4, 0.5, 0.3});
}

TEST_F(DocumentDialogsTest, PageSetupRefusesMarginsThatLeaveNoRoom)
{
    MPageSetupDialog dialog;
    // Letter is 8.5 in wide: 4 + 4 leaves half an inch.
    dialog.setMargins(4 * 1440, 576, 4 * 1440, 432);
    EXPECT_FALSE(dialog.marginsLeaveRoom());
    bool warned = answerModal([&] { dialog.accept(); }, [](QDialog* d) { d->reject(); });
    EXPECT_TRUE(warned);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    dialog.setMargins(3 * 1440, 576, 3 * 1440, 432);
    EXPECT_TRUE(dialog.marginsLeaveRoom());
    // Down the page too; turned, the paper is wider than it is tall.
    dialog.setMargins(972, 5.5 * 1440, 720, 5.5 * 1440);
    EXPECT_FALSE(dialog.marginsLeaveRoom());
    dialog.setOrientation(QPageLayout::Landscape);
    EXPECT_FALSE(dialog.marginsLeaveRoom());
    dialog.setMargins(5 * 1440, 972, 5 * 1440, 720);
    EXPECT_TRUE(dialog.marginsLeaveRoom());
}

// ---- Heading options

TEST_F(DocumentDialogsTest, HeadingOptionsEditACopy)
{
    MDocument document;
    document.heading.init();
    document.heading.version = 3;
    MHeading const original = document.heading;
    MHeadingOptions dialog(&document);
    EXPECT_EQ(dialog.heading, original);
    auto* title1 = dialog.findChild<QLineEdit*>("title1");
    EXPECT_EQ(title1->text(), QString(original.subtitle));
    EXPECT_EQ(dialog.findChild<QSpinBox*>("version")->value(), 3);
    EXPECT_EQ(dialog.findChild<QLineEdit*>("title2")->selectedText(), QString(original.title));

    title1->setText("Algebra 2");
    dialog.findChild<QCheckBox*>("showName")->setChecked(false);
    auto* version = dialog.findChild<QSpinBox*>("version");
    version->setValue(150);
    EXPECT_EQ(QString(dialog.heading.subtitle), "Algebra 2");
    EXPECT_FALSE(dialog.heading.includeName);
    EXPECT_EQ(QString(dialog.heading.nameLabel), QString(original.nameLabel));
    EXPECT_EQ(dialog.heading.version, 99);
    EXPECT_EQ(document.heading, original);

    dialog.m_title2->setText("Quiz");
    dialog.dvWidgetChanged(dialog.m_title2, false);
    EXPECT_EQ(QString(dialog.heading.title), "Quiz");
    EXPECT_EQ(dialog.dvPreview()->objectName(), "preview");
}

TEST_F(DocumentDialogsTest, HeadingOptionsWithoutDocumentHoldDefinedValues)
{
    MHeadingOptions dialog(nullptr);
    EXPECT_EQ(dialog.heading.version, 1);
    EXPECT_TRUE(QString(dialog.heading.title).isEmpty());
    EXPECT_FALSE(dialog.heading.includeName);
}

// ---- Pictures

TEST_F(DocumentDialogsTest, PicturesInBothSchemes)
{
    {
        MQueryLengthDlg d;
        d.setLengths(2.3, 3);
        grabBothSchemes(&d, "MQueryLengthDlg");
    }
    {
        MReadOnlyGeneratorWarningDlg d;
        grabBothSchemes(&d, "MReadOnlyGeneratorWarningDlg");
    }
    {
        MQueryNumQuestionsDlg d;
        d.setMinMaxCur(3, 2, 300);
        grabBothSchemes(&d, "MQueryNumQuestionsDlg");
    }
    {
        MQueryMergeBehaviorDlg d;
        grabBothSchemes(&d, "MQueryMergeBehaviorDlg");
    }
    {
        MConfigureProxy d;
        grabBothSchemes(&d, "MConfigureProxy");
    }
    {
        MPageSetupDialog d;
        d.setMargins(972, 576, 720, 432);
        grabBothSchemes(&d, "MPageSetupDialog");
    }
    {
        g.m_prefs.init();
        g.m_doc.init();
        MHeadingOptions d(&g.m_doc);
        grabBothSchemes(&d, "MHeadingOptions");
    }
}

}  // namespace

namespace {

TEST_F(DocumentDialogsTest, PageSetupWithoutWidgetsTurnsThroughTheForm)
{
    dv_setUiMode(DvUiMode::ModelOnly);
    {
        MPageSetupDialog dialog;
        dialog.setMargins(972, 576, 720, 432);
        dialog.m_pageOrientation->setCurrentIndex(1);
        dialog.dvWidgetChanged(dialog.m_pageOrientation, true);
        EXPECT_EQ(dialog.getRoundedMargins(), CRect(432, 972, 576, 720));
        dialog.m_unitsCombo->setCurrentIndex(1);
        dialog.dvWidgetChanged(dialog.m_unitsCombo, true);
        EXPECT_DOUBLE_EQ(dialog.m_topMargin->valueF(), 1.715);
        EXPECT_EQ(dialog.getRoundedMargins(), CRect(432, 972, 576, 720));
    }
    dv_setUiMode(DvUiMode::Widgets);
}

}  // namespace
