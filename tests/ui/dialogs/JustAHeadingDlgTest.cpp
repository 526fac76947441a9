// The "Not a Topic" notice and its "Don't show this again" preference.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSettings>

#include "app/MGlobalObject.h"
#include "ui/dialogs/MJustAHeadingDlg.h"

namespace {

class JustAHeadingDlgTest : public ::testing::Test
{
protected:
    void SetUp() override { m_saved = g.m_prefs.m_warnOnHeadingClick; }
    void TearDown() override
    {
        g.m_prefs.m_warnOnHeadingClick = m_saved;
        g.m_prefs.store();
    }
    static int stored() { return QSettings().value("Defaults/WarnOnHeadingClick", -1).toInt(); }
    int m_saved = 1;
};

TEST_F(JustAHeadingDlgTest, ShowsItsTextWithTheBoxChecked)
{
    MJustAHeadingDlg notice(nullptr);
    EXPECT_EQ(notice.windowTitle(), "Not a Topic");
    auto* label = notice.findChild<QLabel*>("label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "What you selected is just a heading.  Please select a topic below this "
                             "heading to generate questions.");
    auto* check = notice.findChild<QCheckBox*>("dontShowAgain");
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(check->isChecked());
    EXPECT_EQ(check->text(), "Don't show this again");
    auto* box = notice.findChild<QDialogButtonBox*>("buttonBox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->standardButtons(), QDialogButtonBox::Ok);
    EXPECT_TRUE(notice.view()->dontShowAgain->isChecked());
}

// What OK or Escape leave in the preference and in the settings.
TEST_F(JustAHeadingDlgTest, OkStoresTheChoiceAndEscapeChangesNothing)
{
    struct Case
    {
        int before;
        bool checked;
        bool accept;
        int after;
        bool written;
    };
    Case const cases[] = {
        {1, true, true, 0, true},
        {0, false, true, 1, true},
        {1, false, true, 1, false},
        {1, true, false, 1, false},
    };
    for (Case const& c : cases) {
        g.m_prefs.m_warnOnHeadingClick = c.before;
        g.m_prefs.store();
        QSettings().setValue("Defaults/WarnOnHeadingClick", 42);
        MJustAHeadingDlg notice(nullptr);
        notice.findChild<QCheckBox*>("dontShowAgain")->setChecked(c.checked);
        notice.show();
        if (c.accept) {
            notice.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
        } else {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(&notice, &escape);
        }
        EXPECT_FALSE(notice.isVisible());
        EXPECT_EQ(g.m_prefs.m_warnOnHeadingClick, c.after) << c.before << c.checked << c.accept;
        EXPECT_EQ(stored(), c.written ? c.after : 42) << c.before << c.checked << c.accept;
    }
    // The next start reads what OK stored.
    g.m_prefs.m_warnOnHeadingClick = 1;
    g.m_prefs.store();
    MJustAHeadingDlg notice(nullptr);
    notice.show();
    notice.accept();
    g.m_prefs.m_warnOnHeadingClick = 1;
    g.m_prefs.load();
    EXPECT_EQ(g.m_prefs.m_warnOnHeadingClick, 0);
}

} // namespace
