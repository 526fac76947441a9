#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextEdit>

#include <climits>

#include "foundation/CString.h"
#include "generator/MMFCDialog.h"

namespace {

class CountingDialog : public MMFCDialog
{
public:
    CountingDialog() : MMFCDialog(nullptr) {}

    void DoDataExchange(CDataExchange* pDX) override
    {
        MMFCDialog::DoDataExchange(pDX);
        (pDX->m_bSaveAndValidate ? saves : loads) += 1;
        DDX_Text(pDX, edit, quantity);
        DDV_MinMaxInt(pDX, quantity, 0, 100);
    }

    QLineEdit* edit = new QLineEdit(this);
    int quantity = 10;
    int saves = 0;
    int loads = 0;
};

} // namespace

TEST(MMFCDialog, OkSavesOnceCancelAndOtherResultsDoNot)
{
    CountingDialog dialog;
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
    dialog.UpdateData(false);
    EXPECT_EQ(dialog.edit->text(), "10");
    EXPECT_EQ(dialog.loads, 1);

    dialog.edit->setText("25");
    dialog.reject();
    dialog.done(909);
    EXPECT_EQ(dialog.saves, 0);
    EXPECT_EQ(dialog.quantity, 10);

    dialog.accept();
    EXPECT_EQ(dialog.saves, 1);
    EXPECT_EQ(dialog.quantity, 25);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(MMFCDialog, SiblingRunCodes)
{
    QWidget parent;
    QRadioButton* r[3];
    for (auto*& b : r) {
        b = new QRadioButton(&parent);
        b->setAutoExclusive(false);
    }
    EXPECT_EQ(getSelectedRadioButton(r[1]), -2);
    r[2]->setChecked(true);
    EXPECT_EQ(getSelectedRadioButton(r[0]), 2);
    r[0]->setChecked(true);
    EXPECT_EQ(getSelectedRadioButton(r[2]), -1);

    // A button without a parent is a run of one.
    QRadioButton alone;
    EXPECT_EQ(getSelectedRadioButton(&alone), -2);
    EXPECT_TRUE(selectRadioButtonByIndex(&alone, 0));
    EXPECT_EQ(getSelectedRadioButton(&alone), 0);
    EXPECT_FALSE(selectRadioButtonByIndex(&alone, 1));
}

TEST(MMFCDialog, ButtonGroupOrderAndCodes)
{
    QWidget parent;
    auto* first = new QRadioButton(&parent);
    auto* second = new QRadioButton(&parent);
    auto* third = new QRadioButton(&parent);
    // The group's order is the order of adding, not of creation.
    QButtonGroup group;
    group.addButton(third);
    group.addButton(first);
    group.addButton(second);
    EXPECT_EQ(getSelectedRadioButton(first), -3);

    int toggles = 0;
    int clicks = 0;
    QObject::connect(&group, &QButtonGroup::buttonToggled, [&] { ++toggles; });
    QObject::connect(&group, &QButtonGroup::buttonClicked, [&] { ++clicks; });
    EXPECT_TRUE(selectRadioButtonByIndex(first, 0));
    EXPECT_TRUE(third->isChecked());
    EXPECT_EQ(getSelectedRadioButton(second), 0);
    EXPECT_TRUE(selectRadioButtonByIndex(first, 2));
    EXPECT_EQ(getSelectedRadioButton(third), 2);
    EXPECT_EQ(toggles, 3);
    // Selecting the checked one again changes nothing and still succeeds.
    EXPECT_TRUE(selectRadioButtonByIndex(first, 2));
    EXPECT_EQ(toggles, 3);
    EXPECT_FALSE(selectRadioButtonByIndex(first, 3));
    EXPECT_FALSE(selectRadioButtonByIndex(first, -1));
    EXPECT_TRUE(second->isChecked());
    EXPECT_EQ(clicks, 0);
}

TEST(MMFCDialog, UnsignaledSettersNest)
{
    QTextEdit text;
    QPlainTextEdit plain;
    QSpinBox spin;
    QDoubleSpinBox dspin;
    int changes = 0;
    QObject::connect(&text, &QTextEdit::textChanged, [&] { ++changes; });
    QObject::connect(&plain, &QPlainTextEdit::textChanged, [&] { ++changes; });
    QObject::connect(&spin, &QSpinBox::valueChanged, [&] { ++changes; });
    QObject::connect(&dspin, &QDoubleSpinBox::valueChanged, [&] { ++changes; });

    spin.blockSignals(true);
    unsignaledSetValue(&spin, 5);
    EXPECT_TRUE(spin.signalsBlocked());
    spin.blockSignals(false);
    unsignaledSetValue(&spin, 6);
    unsignaledSetValue(&dspin, 1.5);
    unsignaledSetText(&text, CString("<b>bold</b>"));
    unsignaledSetPlainText(&plain, CString("line"));
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(spin.signalsBlocked());
    EXPECT_EQ(spin.value(), 6);
    EXPECT_EQ(dspin.value(), 1.5);
    EXPECT_EQ(text.toPlainText(), "bold");
    EXPECT_EQ(plain.toPlainText(), "line");

    spin.setValue(7);
    EXPECT_EQ(changes, 1);
}

TEST(MMFCDialog, NumbersInText)
{
    struct Case
    {
        char const* text;
        int asInt;
        double asDouble;
    };
    Case const cases[] = {
        {"12", 12, 12},           {"abc", 0, 0},         {"99999999999", 0, 99999999999.0},
        {"-2147483648", INT_MIN, -2147483648.0},         {"2.5", 0, 2.5},
        {"", 0, 0},               {"1e999", 0, 0},       {"inf", 0, 0},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(ddxTextToInt(c.text), c.asInt) << c.text;
        EXPECT_EQ(ddxTextToDouble(c.text), c.asDouble) << c.text;
    }
    EXPECT_EQ(ddxDoubleToText(1234567.0), "1.23457e+06");
    EXPECT_EQ(ddxDoubleToText(0.1), "0.1");
    EXPECT_EQ(ddxDoubleToText(-0.000012345678), "-1.23457e-05");
}
