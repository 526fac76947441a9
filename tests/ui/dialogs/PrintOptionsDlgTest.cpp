// The print options dialog: its answers by choices, the enabling rules, the
// first-run state and what is remembered on OK only.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QSettings>

#include "ui/dialogs/DialogTestSupport.h"
#include "ui/dialogs/MPrintOptionsDlg.h"

namespace {

// Typed one character at a time, as the validator sees keys.
void type(QLineEdit* edit, QString const& text)
{
    for (QChar c : text)
        edit->insert(QString(c));
}

class PrintOptionsDlgTest : public ::testing::Test
{
protected:
    TempSettings settings;
};

TEST_F(PrintOptionsDlgTest, FirstRunState)
{
    MPrintOptionsDlg dlg;
    EXPECT_EQ(dlg.m_toPrint->currentText(), QStringLiteral("Print assignment and answers"));
    EXPECT_EQ(dlg.m_ansFormat->currentText(), QStringLiteral("Answers in context"));
    EXPECT_EQ(dlg.m_numVersions->text(), QStringLiteral("1"));
    EXPECT_FALSE(dlg.m_scrambleChoices->isChecked());
    EXPECT_FALSE(dlg.m_scrambleQuestions->isChecked());
    EXPECT_TRUE(dlg.m_regenQuestions->isChecked());
    EXPECT_FALSE(dlg.m_saveVersions->isChecked());
    EXPECT_EQ(dlg.m_scrambleType->currentText(), QStringLiteral("within each set"));
    EXPECT_FALSE(dlg.m_scrambleType->isEnabled());
    EXPECT_FALSE(dlg.m_variationBox->isEnabled());
    EXPECT_EQ(dlg.getNumVersions(), 1);
    EXPECT_EQ(dlg.getAnswerFormat(), MAnswerFormat::AnswersInContext);
    EXPECT_TRUE(dlg.doPrintAssignment());
}

TEST_F(PrintOptionsDlgTest, AnswersByChoices)
{
    struct Case
    {
        int toPrint, ansFormat;
        bool choices, questions;
        int scope;
        bool regen;
        MAnswerFormat::Type format;
        bool assignment;
        int flags;
    };
    Case const cases[] = {
        {0, 0, true, true, 2, true, MAnswerFormat::AnswerSheet, true, 19},
        {0, 1, true, false, 2, true, MAnswerFormat::OddAnswerSheet, true, 3},
        {1, 0, false, true, 0, false, MAnswerFormat::NoAnswers, true, 4},
        {2, 2, false, true, 1, false, MAnswerFormat::AnswersInContext, false, 8},
        {2, 0, true, false, 1, false, MAnswerFormat::AnswerSheet, false, 2},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.flags);
        MPrintOptionsDlg dlg;
        dlg.m_numVersions->setText(QStringLiteral("3"));
        dlg.m_toPrint->setCurrentIndex(c.toPrint);
        dlg.m_ansFormat->setCurrentIndex(c.ansFormat);
        dlg.m_scrambleChoices->setChecked(c.choices);
        dlg.m_scrambleQuestions->setChecked(c.questions);
        dlg.m_scrambleType->setCurrentIndex(c.scope);
        dlg.m_regenQuestions->setChecked(c.regen);
        EXPECT_EQ(dlg.getAnswerFormat(), c.format);
        EXPECT_EQ(dlg.doPrintAssignment(), c.assignment);
        EXPECT_EQ(dlg.getVariationMethod(), c.flags);
        EXPECT_EQ(dlg.m_ansFormat->isEnabled(), c.toPrint != 1);
        EXPECT_EQ(dlg.m_scrambleType->isEnabled(), c.questions);
    }
}

TEST_F(PrintOptionsDlgTest, VersionsFieldDecidesTheVariationBox)
{
    MPrintOptionsDlg dlg;
    auto* edit = dlg.findChild<QLineEdit*>(QStringLiteral("numVersions"));
    ASSERT_NE(edit, nullptr);
    edit->clear();
    type(edit, QStringLiteral("2"));
    EXPECT_TRUE(dlg.m_variationBox->isEnabled());
    EXPECT_EQ(dlg.getNumVersions(), 2);
    edit->clear();
    EXPECT_FALSE(dlg.m_variationBox->isEnabled());
    EXPECT_EQ(dlg.getNumVersions(), 1);
    // The validator refuses a leading 0, a third digit and letters.
    type(edit, QStringLiteral("0a123"));
    EXPECT_EQ(edit->text(), QStringLiteral("12"));
    EXPECT_EQ(dlg.getNumVersions(), 12);
}

TEST_F(PrintOptionsDlgTest, ChoicesAreStoredOnOkOnly)
{
    {
        MPrintOptionsDlg dlg;
        dlg.m_toPrint->setCurrentIndex(1);
        dlg.m_saveVersions->setChecked(true);
        dlg.m_numVersions->setText(QStringLiteral("5"));
        dlg.reject();
    }
    EXPECT_FALSE(settings.stored(QStringLiteral("PrintOptions/WhatToPrint")).isValid());
    {
        MPrintOptionsDlg dlg;
        dlg.m_toPrint->setCurrentIndex(1);
        dlg.m_ansFormat->setCurrentIndex(0);
        dlg.m_scrambleQuestions->setChecked(true);
        dlg.m_scrambleType->setCurrentIndex(2);
        dlg.m_regenQuestions->setChecked(false);
        dlg.m_saveVersions->setChecked(true);
        dlg.accept();
    }
    EXPECT_EQ(settings.stored(QStringLiteral("PrintOptions/WhatToPrint")).toInt(), 1);
    EXPECT_EQ(settings.stored(QStringLiteral("PrintOptions/ansFormat")).toInt(), 0);
    MPrintOptionsDlg again;
    EXPECT_EQ(again.m_toPrint->currentIndex(), 1);
    EXPECT_FALSE(again.m_ansFormat->isEnabled());
    EXPECT_EQ(again.m_scrambleType->currentIndex(), 2);
    EXPECT_EQ(again.m_numVersions->text(), QStringLiteral("1"));
    EXPECT_FALSE(again.m_variationBox->isEnabled());
    again.m_numVersions->setText(QStringLiteral("2"));
    EXPECT_TRUE(again.m_scrambleType->isEnabled());
    EXPECT_FALSE(again.m_regenQuestions->isChecked());
    EXPECT_FALSE(again.m_saveVersions->isChecked());
}

TEST_F(PrintOptionsDlgTest, StoredAnswerFormatOutOfRangeMeansNoAnswers)
{
    QSettings().setValue(QStringLiteral("PrintOptions/ansFormat"), 7);
    MPrintOptionsDlg dlg;
    EXPECT_EQ(dlg.m_ansFormat->currentIndex(), -1);
    EXPECT_EQ(dlg.getAnswerFormat(), MAnswerFormat::NoAnswers);
}

} // namespace
