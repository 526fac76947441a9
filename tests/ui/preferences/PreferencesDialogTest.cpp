// The preferences dialog and its pages: what OK carries to the program, the
// document and the settings, what Cancel leaves, each page's own rules, and
// pictures of every page.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>

#include "app/MGlobalObject.h"
#include "common/ModalAnswer.h"
#include "common/RunTestGenerator.h"
#include "generator/MQuestion.h"
#include "services/CredentialStore.h"
#include "ui/dialogs/MConfigureProxy.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/preferences/MPreferencePages.h"
#include "ui/preferences/MPreferencesDlg.h"

namespace {

enum Page { General, Heading, Choices, Margins, Layout, Notation, Units, Online };

class PreferencesDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savedPrefs = g.m_prefs;
        g.m_prefs.init();
        g.m_prefs.m_colorScheme = MColorSchemePreference::Light;
        g.m_doc.init();
        g.m_doc.modified = false;
    }
    void TearDown() override
    {
        g.m_doc.removeAll();
        g.m_prefs = savedPrefs;
        applyApplicationColorScheme(MColorScheme::Unknown);
    }

    template <class T> static T* page(MPreferencesDlg& dialog, Page index)
    {
        return static_cast<T*>(dialog.dvPageWidget(index));
    }
    static QPushButton* ok(MPreferencesDlg& dialog)
    {
        return dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok);
    }
    // Presses OK; returns the title of a warning that OK brought up, if any.
    static QString pressOk(MPreferencesDlg& dialog)
    {
        QString warning;
        answerModal([&] { ok(dialog)->click(); }, [&](QDialog* d) {
            warning = d->windowTitle();
            d->reject();
        });
        return warning;
    }

    TempSettings settings;
    EnglishCatalogue english;
    MPreferences savedPrefs;
};

TEST_F(PreferencesDialogTest, PagesAndTitlesInListOrder)
{
    MPreferencesDlg dialog;
    QStringList const titles = {"General",         "Default Heading", "Multiple Choice",     "Default Page Settings",
                                "Question Layout", "Notation",        "Units and Variables", "Dravo Works"};
    EXPECT_EQ(dialog.dvPageTitles(), titles);
    EXPECT_EQ(dialog.dvPageCount(), 8);
    dialog.dvSetCurrentPage(3);
    EXPECT_EQ(dialog.dvCurrentPage(), 3);
    EXPECT_EQ(dialog.findChild<QListWidget*>("listWidget")->currentRow(), 3);
    for (int outside : {8, -1}) {
        dialog.dvSetCurrentPage(outside);
        EXPECT_EQ(dialog.dvCurrentPage(), 3);
    }
    EXPECT_EQ(dialog.dvPageWidget(8), nullptr);
}

TEST_F(PreferencesDialogTest, OkStoresAndCancelLeavesTheSettings)
{
    {
        MPreferencesDlg dialog;
        page<QWidget>(dialog, General)->findChild<QComboBox*>("lineBoldness")->setCurrentIndex(2);
        page<QWidget>(dialog, Margins)->findChild<QComboBox*>("paperSize")->setCurrentIndex(1);
        page<QWidget>(dialog, Margins)->findChild<QComboBox*>("unitsCombo")->setCurrentIndex(1);
        dialog.reject();
    }
    // Cancel stores nothing but the units the margins were shown in.
    EXPECT_FALSE(settings.stored("Defaults/LineThickness").isValid());
    EXPECT_EQ(settings.stored("Defaults/MarginUnits").toInt(), 1);
    EXPECT_DOUBLE_EQ(g.m_prefs.m_lineThickness, 1.0);
    {
        MPreferencesDlg dialog;
        EXPECT_EQ(page<QWidget>(dialog, Margins)->findChild<QComboBox*>("unitsCombo")->currentIndex(), 1);
        page<QWidget>(dialog, General)->findChild<QComboBox*>("lineBoldness")->setCurrentIndex(2);
        page<QWidget>(dialog, Margins)->findChild<QComboBox*>("paperSize")->setCurrentIndex(1);
        EXPECT_EQ(pressOk(dialog), "");
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(settings.stored("Defaults/LineThickness").toInt(), 200);
    EXPECT_EQ(settings.stored("Defaults/DefaultPageSize2").toInt(), 1003);
    EXPECT_EQ(g.m_prefs.m_defaultPageSize, QPageSize::A4);
}

TEST_F(PreferencesDialogTest, DarkThenCancelRestoresTheStoredScheme)
{
    g.applyColorSchemePreference(MColorSchemePreference::Light);
    {
        MPreferencesDlg dialog;
        page<QWidget>(dialog, General)->findChild<QComboBox*>("colorSchemeCombo")->setCurrentIndex(2);
        EXPECT_EQ(applicationColorScheme(), MColorScheme::Dark);
        dialog.reject();
    }
    EXPECT_EQ(applicationColorScheme(), MColorScheme::Light);
    EXPECT_EQ(g.m_prefs.m_colorScheme, MColorSchemePreference::Light);
}

TEST_F(PreferencesDialogTest, BadCustomLettersRefuseOnTheirPage)
{
    MPreferencesDlg dialog;
    dialog.show();
    dialog.dvSetCurrentPage(Notation);
    auto* choices = page<QWidget>(dialog, Choices);
    auto* custom = choices->findChild<QLineEdit*>("customLetters");
    choices->findChild<QRadioButton*>("customLettersRadio")->click();
    struct Case
    {
        char const* text;
        bool accepted;
    };
    // Four letters, five and one, empty: refused; five lower-case, ten with a dash: taken.
    for (Case c : {Case{"PQRS", false}, Case{"PQRST-V", false}, Case{"", false}, Case{"pqrst", true},
                   Case{"ABCDE-PQRST", true}}) {
        SCOPED_TRACE(c.text);
        dialog.setResult(0);
        dialog.show();
        custom->setText(c.text);
        QString const warning = pressOk(dialog);
        EXPECT_EQ(warning, c.accepted ? "" : "Multiple Choice Custom Letters");
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted);
        if (!c.accepted)
            EXPECT_EQ(dialog.dvCurrentPage(), int(Choices));
    }
}

TEST_F(PreferencesDialogTest, ChoiceCountAndLettersReachEverySetWithOneMark)
{
    for (int i = 0; i < 2; ++i) {
        auto* set = new RunTestGenerator;
        for (int q = 0; q < 3; ++q)
            set->addQuestion(set->generate());
        set->setNumChoices(4);
        g.m_doc.generators.AddTail(set);
    }
    int changes = 0;
    auto const id = g.m_doc.docChangedSignal.connect([&] { ++changes; });
    {
        MPreferencesDlg dialog;
        auto* choices = page<QWidget>(dialog, Choices);
        choices->findChild<QComboBox*>("numChoices")->setCurrentIndex(3);
        choices->findChild<QComboBox*>("letterChoices")->setCurrentIndex(1);
        EXPECT_EQ(pressOk(dialog), "");
    }
    g.m_doc.docChangedSignal.disconnect(id);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(g.m_doc.modified);
    for (CPtrList::Node* n = g.m_doc.generators.m_head; n; n = n->next)
        EXPECT_EQ(static_cast<MGenerator*>(n->item)->getNumChoices(), 5);
    EXPECT_EQ(QString(g.m_prefs.m_letters), "ABCDE - FGHIJ");
}

TEST_F(PreferencesDialogTest, DefaultHeadingReachesOnlyAnUneditedDocumentAndMarksIt)
{
    struct Case
    {
        bool edited;
        bool changeTitle;
        bool taken;
    };
    for (Case c : {Case{false, true, true}, Case{true, true, false}, Case{false, false, false}}) {
        SCOPED_TRACE(c.edited * 10 + c.changeTitle);
        g.m_prefs.init();
        g.m_doc.heading = g.m_prefs.getHeading();
        if (c.edited)
            g.m_doc.heading.title = "My quiz";
        g.m_doc.modified = false;
        MHeading const before = g.m_doc.heading;
        MPreferencesDlg dialog;
        if (c.changeTitle) {
            auto* title = page<QWidget>(dialog, Heading)->findChild<QLineEdit*>("titleLineEdit");
            title->setText("Homework");
            emit title->textEdited("Homework");
        }
        EXPECT_EQ(pressOk(dialog), "");
        EXPECT_EQ(QString(g.m_doc.heading.title), c.taken ? "Homework" : QString(before.title));
        // Closing the document must not lose the heading it took unasked.
        EXPECT_EQ(g.m_doc.modified, c.taken);
    }
}

TEST_F(PreferencesDialogTest, LayoutChangeRaisesTheDocumentOnceWithoutMark)
{
    int changes = 0;
    auto const id = g.m_doc.docChangedSignal.connect([&] { ++changes; });
    {
        MPreferencesDlg dialog;
        page<QWidget>(dialog, Layout)->findChild<QRadioButton*>("tight")->click();
        EXPECT_EQ(pressOk(dialog), "");
    }
    g.m_doc.docChangedSignal.disconnect(id);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(g.m_doc.modified);
    EXPECT_EQ(g.m_doc.layoutTechnique, MLayoutTechnique::Tight);
    EXPECT_EQ(settings.stored("Defaults/TightLayout").toBool(), true);
}

TEST_F(PreferencesDialogTest, RestoreDefaultsResetsOnlyThePageOnView)
{
    MPreferencesDlg dialog;
    auto* general = page<QWidget>(dialog, General);
    general->findChild<QCheckBox*>("printPageNumbers")->click();
    general->findChild<QComboBox*>("mergeMethodCombo")->setCurrentIndex(0);
    general->findChild<QComboBox*>("lineBoldness")->setCurrentIndex(1);
    page<QWidget>(dialog, Notation)->findChild<QRadioButton*>("vectArrow")->click();
    dialog.dvSetCurrentPage(General);
    dialog.dvRestoreDefaults();
    EXPECT_EQ(dialog.m_working.m_pageNum, 1);
    EXPECT_EQ(dialog.m_working.m_mergeMethod, 2);
    EXPECT_DOUBLE_EQ(dialog.m_working.m_lineThickness, 1.0);
    EXPECT_EQ(general->findChild<QComboBox*>("lineBoldness")->currentIndex(), 0);
    EXPECT_EQ(dialog.m_working.m_vectorStyle, MVectorNotationStyle::Arrow);
}

// ---- Pages on their own

TEST_F(PreferencesDialogTest, ChoicesPageLettersAndCounts)
{
    MPreferences prefs;
    prefs.init();
    MPreferencePageChoices page(&prefs, nullptr);
    EXPECT_EQ(page.m_numChoices->currentIndex(), 2);
    EXPECT_EQ(page.m_noneOfThese->currentIndex(), 0);
    EXPECT_TRUE(page.m_presetLettersRadio->isChecked());
    EXPECT_TRUE(page.m_alwaysChangeAnswers->isChecked());

    auto* none = page.findChild<QComboBox*>("noneOfThese");
    page.findChild<QComboBox*>("numChoices")->setCurrentIndex(0);
    EXPECT_FALSE(none->isEnabled());
    EXPECT_EQ(prefs.m_noneOfThese, MUseNoneOfThese::Never);
    page.findChild<QComboBox*>("numChoices")->setCurrentIndex(1);
    EXPECT_TRUE(none->isEnabled());
    EXPECT_EQ(none->currentIndex(), 0);

    page.findChild<QComboBox*>("letterChoices")->setCurrentIndex(4);
    EXPECT_EQ(QString(prefs.m_letters), "FGHIJ - ABCDE");

    auto* custom = page.findChild<QLineEdit*>("customLetters");
    struct Case
    {
        char const* typed;
        char const* stored;
    };
    for (Case c : {Case{"PQRST", "PQRST"}, Case{"PQRST -", "PQRST"}, Case{"PQRST - VWXYZ", "PQRST - VWXYZ"},
                   Case{"PQRSTVWXYZ", "PQRSTVWXYZ"}}) {
        custom->setText(c.typed);
        emit custom->textEdited(c.typed);
        EXPECT_TRUE(page.m_customLettersRadio->isChecked());
        EXPECT_EQ(QString(prefs.m_letters), c.stored);
    }

    // The validator takes five letters, a space and a dash, then five more.
    QValidator const* validator = custom->validator();
    int position = 0;
    for (auto [text, state] : {std::pair{"ABCDE1", QValidator::Invalid}, {"ABCDEFGHIJK", QValidator::Invalid},
                               {"ABCDE.", QValidator::Invalid}, {"ABCDE -", QValidator::Intermediate},
                               {"ABCDE", QValidator::Intermediate}, {"ABCDE - FGHIJ", QValidator::Acceptable}}) {
        QString input = text;
        EXPECT_EQ(validator->validate(input, position), state) << text;
    }
}

TEST_F(PreferencesDialogTest, ChoicesPageCustomClickUsesTheShownLetters)
{
    MPreferences prefs;
    prefs.init();
    {
        MPreferencePageChoices page(&prefs, nullptr);
        auto* custom = page.findChild<QLineEdit*>("customLetters");
        custom->setText("PQRST");
        emit custom->textEdited("PQRST");
        page.findChild<QComboBox*>("letterChoices")->setCurrentIndex(3);
        EXPECT_EQ(QString(prefs.m_letters), "ABCDE - JKLMN");
        page.findChild<QRadioButton*>("customLettersRadio")->click();
        EXPECT_EQ(QString(prefs.m_letters), "PQRST");
    }
    EXPECT_TRUE(settings.stored("Defaults/CustomLetters").toBool());
    MPreferencePageChoices again(&prefs, nullptr);
    EXPECT_TRUE(again.m_customLettersRadio->isChecked());
    EXPECT_EQ(again.m_customLetters->text(), "PQRST");
}

TEST_F(PreferencesDialogTest, HeadingPageLabelsSwitchLinesUntilClicked)
{
    MPreferences prefs;
    prefs.init();
    MPreferencePageHeading page(&prefs, nullptr);
    EXPECT_EQ(page.m_title->text(), "Assignment");
    EXPECT_TRUE(page.m_show[0]->isChecked());
    EXPECT_FALSE(page.m_show[3]->isChecked());
    auto edit = [&](char const* name, QString const& text) {
        auto* field = page.findChild<QLineEdit*>(name);
        field->setText(text);
        emit field->textEdited(text);
    };
    edit("additionalLineEdit", "Class");
    EXPECT_EQ(prefs.m_additionalLine, 1);
    EXPECT_TRUE(page.m_show[3]->isChecked());
    edit("additionalLineEdit", "");
    EXPECT_EQ(prefs.m_additionalLine, 0);
    // Once clicked, the box alone decides.
    auto* date = page.findChild<QCheckBox*>("showDateLine");
    date->click();
    date->click();
    edit("dateLineEdit", "");
    EXPECT_EQ(prefs.m_dateLine, 1);
    EXPECT_TRUE(date->isChecked());
    page.findChild<QCheckBox*>("showVersionNumber")->click();
    EXPECT_EQ(prefs.m_version, 0);
    page.restoreDefaults();
    EXPECT_EQ(prefs.m_version, 1);
    EXPECT_EQ(QString(prefs.m_dateLineLabel), "Date");
}

TEST_F(PreferencesDialogTest, UnitsPageShowsStoredValuesAndClicksWrite)
{
    MPreferences prefs;
    prefs.init();
    prefs.m_units = static_cast<MUnits::Type>(5);
    MPreferencePageProblems page(&prefs, nullptr);
    EXPECT_TRUE(page.m_imperial->isChecked());
    EXPECT_EQ(prefs.m_units, 5);
    page.findChild<QRadioButton*>("radioButtonUnitsImperial")->click();
    EXPECT_EQ(prefs.m_units, MUnits::Imperial);
    page.dvWidgetChanged(page.m_preferX, false);
    EXPECT_EQ(prefs.m_variablePreference, MVariablePreference::PreferX);
    page.restoreDefaults();
    EXPECT_TRUE(page.m_either->isChecked());
    EXPECT_TRUE(page.m_defaultVar->isChecked());
}

TEST_F(PreferencesDialogTest, NotationAndLayoutPagesFollowTheScheme)
{
    MPreferences prefs;
    prefs.init();
    applyApplicationColorScheme(MColorScheme::Dark);
    MPreferencePageFunctions notation(&prefs, nullptr);
    MPreferencePageLayout layout(&prefs, nullptr);
    EXPECT_EQ(notation.m_radios[0]->m_iconPath, ":/res/Images/Int Floor Dark.png");
    EXPECT_EQ(layout.m_tight->m_iconPath, ":/res/Images/Layout Tight Dark.png");
    EXPECT_TRUE(notation.m_radios[0]->isChecked());
    EXPECT_TRUE(layout.m_spacious->isChecked());
    applyApplicationColorScheme(MColorScheme::Light);
    QApplication::processEvents();
    EXPECT_EQ(notation.m_radios[6]->m_iconPath, ":/res/Images/Vector Arrow.png");
    EXPECT_EQ(layout.m_spacious->m_iconPath, ":/res/Images/Layout Spacious.png");
    EXPECT_TRUE(notation.m_radios[0]->isChecked());
    // Every picture is built in and has the size it is drawn for.
    for (DvRadioButton* radio : notation.m_radios) {
        QImage const image(radio->m_iconPath);
        EXPECT_FALSE(image.isNull()) << radio->m_iconPath.toStdString();
    }
    EXPECT_EQ(QImage(layout.m_spacious->m_iconPath).size(), QSize(98, 128));
    notation.dvWidgetChanged(notation.m_radios[2], false);
    EXPECT_EQ(prefs.m_greatIntStyle, MGreatestIntStyle::HollowBracket);
    layout.dvWidgetChanged(layout.m_tight, false);
    EXPECT_EQ(prefs.m_tightLayout, 1);
}

TEST_F(PreferencesDialogTest, MarginsPageStoresRoundedTwipsAndTurns)
{
    MPreferences prefs;
    prefs.init();
    MPreferencePageMargins page(&prefs, nullptr);
    auto box = [&](char const* name) { return page.findChild<QDoubleSpinBox*>(name); };
    EXPECT_DOUBLE_EQ(box("leftMargin")->value(), 0.675);
    EXPECT_DOUBLE_EQ(box("bottomMargin")->value(), 0.3);
    box("leftMargin")->setValue(0.399);
    EXPECT_EQ(prefs.m_margins.left, 575);
    box("leftMargin")->setValue(0.675);

    auto* units = page.findChild<QComboBox*>("unitsCombo");
    units->setCurrentIndex(1);
    EXPECT_DOUBLE_EQ(box("topMargin")->value(), 1.016);
    box("topMargin")->setValue(1.016);
    EXPECT_EQ(prefs.m_margins.top, 576);
    // Turned in centimetres and back, the left margin stays 972.
    page.findChild<QComboBox*>("pageOrientation")->setCurrentIndex(1);
    EXPECT_EQ(prefs.m_margins, CRect(432, 972, 576, 720));
    EXPECT_EQ(prefs.m_defaultPageOrientation, 1);
    page.findChild<QComboBox*>("pageOrientation")->setCurrentIndex(0);
    EXPECT_EQ(prefs.m_margins, CRect(972, 576, 720, 432));
    units->setCurrentIndex(0);
    EXPECT_EQ(prefs.m_margins, CRect(972, 576, 720, 432));

    // Margins that leave less than an inch are refused.
    EXPECT_TRUE(page.okToAccept());
    box("leftMargin")->setValue(4);
    box("rightMargin")->setValue(4);
    bool accepted = true;
    EXPECT_TRUE(answerModal([&] { accepted = page.okToAccept(); }, [](QDialog* d) { d->reject(); }));
    EXPECT_FALSE(accepted);
}

TEST_F(PreferencesDialogTest, MarginsPageReadsUnknownUnitsAsInches)
{
    QSettings().setValue("Defaults/MarginUnits", -3);
    MPreferences prefs;
    prefs.init();
    {
        MPreferencePageMargins page(&prefs, nullptr);
        EXPECT_EQ(page.findChild<QComboBox*>("unitsCombo")->currentIndex(), 0);
        EXPECT_DOUBLE_EQ(page.findChild<QDoubleSpinBox*>("leftMargin")->value(), 0.675);
    }
    EXPECT_EQ(settings.stored("Defaults/MarginUnits").toInt(), 0);
}

TEST_F(PreferencesDialogTest, PicturesOfEveryPage)
{
    MPreferencesDlg dialog;
    for (int i = 0; i < dialog.dvPageCount(); ++i) {
        dialog.dvSetCurrentPage(i);
        grabBothSchemes(&dialog, "MPreferencesDlg-" + dialog.dvPageWidget(i)->objectName());
    }
}

}  // namespace

namespace {

// Without widgets the form model alone carries the dialogs.
class ModelOnlyTest : public PreferencesDialogTest
{
protected:
    void SetUp() override
    {
        PreferencesDialogTest::SetUp();
        dv_setUiMode(DvUiMode::ModelOnly);
    }
    void TearDown() override
    {
        dv_setUiMode(DvUiMode::Widgets);
        PreferencesDialogTest::TearDown();
    }
};

TEST_F(ModelOnlyTest, PreferencesPagesWorkOnTheForm)
{
    MPreferencesDlg dialog;
    EXPECT_EQ(dialog.dvPageCount(), 8);
    EXPECT_EQ(dialog.dvPageTitles().size(), 8);
    EXPECT_EQ(dialog.dvCurrentPage(), 0);
    dialog.dvSetCurrentPage(Choices);
    EXPECT_EQ(dialog.dvCurrentPage(), int(Choices));
    auto* choices = page<MPreferencePageChoices>(dialog, Choices);
    choices->m_letterChoices->setCurrentIndex(2);
    choices->dvWidgetChanged(choices->m_letterChoices, true);
    EXPECT_EQ(QString(dialog.m_working.m_letters), "ABCDE - FGHJK");
    auto* margins = page<MPreferencePageMargins>(dialog, Margins);
    margins->m_pageOrientation->setCurrentIndex(1);
    margins->dvWidgetChanged(margins->m_pageOrientation, true);
    EXPECT_EQ(dialog.m_working.m_margins, CRect(432, 972, 576, 720));
    dialog.dvRestoreDefaults();
    EXPECT_EQ(QString(dialog.m_working.m_letters), "ABCDE");
}

}  // namespace

namespace {

class MapCredentialStore : public MCredentialStore
{
public:
    Result readSecret(QString const& service, QString const& key, QString& secret, QString&) override
    {
        auto const it = secrets.find(service + "/" + key);
        if (it == secrets.end())
            return NotFound;
        secret = *it;
        return Ok;
    }
    Result writeSecret(QString const& service, QString const& key, QString const& secret, QString&) override
    {
        secrets[service + "/" + key] = secret;
        return Ok;
    }
    Result removeSecret(QString const& service, QString const& key, QString&) override
    {
        return secrets.remove(service + "/" + key) ? Ok : NotFound;
    }
    QMap<QString, QString> secrets;
};

// The link opens the proxy settings from the keyboard too; OK keeps the
// password out of the settings file.
TEST_F(PreferencesDialogTest, ProxyLinkOpensTheProxySettings)
{
    MapCredentialStore store;
    MCredentialStore* const previous = setCredentialStore(&store);
    MPreferences prefs;
    prefs.init();
    MPreferencePageGeneral page(&prefs, nullptr);
    auto* link = page.findChild<QLabel*>("proxySettings");
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(answerModal(
        [&] {
            QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
            QApplication::sendEvent(link, &space);
        },
        [](QDialog* d) {
            auto* proxy = qobject_cast<MConfigureProxy*>(d);
            ASSERT_NE(proxy, nullptr);
            d->findChild<QRadioButton*>("customProxy")->setChecked(true);
            proxy->m_host->setText("proxy.example");
            proxy->m_port->setValue(8080);
            proxy->m_type->setCurrentIndex(1);
            proxy->m_user->setText("teacher");
            proxy->m_password->setText("s3cret");
            proxy->accept();
        }));
    EXPECT_EQ(settings.stored("Proxy/ProxyChoice").toInt(), 2);
    EXPECT_EQ(settings.stored("Proxy/HostName").toString(), "proxy.example");
    EXPECT_EQ(settings.stored("Proxy/Port").toInt(), 8080);
    EXPECT_EQ(settings.stored("Proxy/Type").toInt(), 1);
    QFile file(settings.fileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("s3cret"));
    EXPECT_TRUE(store.secrets.values().contains("s3cret"));

    // Reopened, it shows what was stored; Cancel changes nothing.
    EXPECT_TRUE(answerModal([&] { page.dvWidgetChanged(page.m_form.find("proxySettings"), true); },
                            [](QDialog* d) {
                                auto* proxy = static_cast<MConfigureProxy*>(d);
                                EXPECT_EQ(proxy->m_host->text(), "proxy.example");
                                EXPECT_EQ(proxy->m_password->text(), "s3cret");
                                d->findChild<QRadioButton*>("noProxy")->setChecked(true);
                                d->reject();
                            }));
    EXPECT_EQ(settings.stored("Proxy/ProxyChoice").toInt(), 2);
    setCredentialStore(previous);
}

}  // namespace
