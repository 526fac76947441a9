#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/QtPrinters.h"
#include "forms/DvForm.h"

namespace {

// root "dialog"
//   group "box" { vbox { check "same", check "same", label "quantity" } }
//   hbox "same" (layouts never match) { check "same" }
//   label "odd#1"
struct SmallForm
{
    DvForm form;
    DvWidget* box;
    DvWidget* first;
    DvWidget* second;
    DvWidget* quantity;
    DvWidget* third;
    DvWidget* odd;

    SmallForm()
    {
        box = form.m_root.addChild(new DvGroupBox("box"));
        DvWidget* vbox = box->addChild(new DvWidget(DvWidget::VBox));
        first = vbox->addChild(new DvCheckBox("same"));
        second = vbox->addChild(new DvCheckBox("same"));
        quantity = vbox->addChild(new DvLabel("quantity"));
        DvWidget* hbox = form.m_root.addChild(new DvWidget(DvWidget::HBox, "same"));
        third = hbox->addChild(new DvCheckBox("same"));
        odd = form.m_root.addChild(new DvLabel("odd#1"));
    }
};

} // namespace

TEST(DvForm, FindsNamesAndOrdinalsInPreOrder)
{
    SmallForm f;
    struct Case
    {
        char const* key;
        DvWidget* expected;
    };
    Case const cases[] = {
        {"quantity", f.quantity}, {"quantity#0", f.quantity}, {"quantity#1", nullptr},
        {"same", f.first},        {"same#0", f.first},        {"same#1", f.second},
        {"same#2", f.third},      {"same#3", nullptr},        {"same#-1", nullptr},
        {"same#x", nullptr},      {"same#", nullptr},         {"same#1x", nullptr},
        {"#1", nullptr},          {"#", nullptr},             {"", nullptr},
        {"odd#1", f.odd},         {"odd#0", nullptr},         {"dialog", &f.form.m_root},
        {"dialog#0", &f.form.m_root},
        {"Quantity", nullptr},
    };
    for (Case const& c : cases)
        EXPECT_EQ(f.form.find(c.key), c.expected) << c.key;

    // The root counts first.
    DvWidget* rootTwin = f.box->addChild(new DvLabel("dialog"));
    EXPECT_EQ(f.form.find("dialog#1"), rootTwin);
}

TEST(DvForm, ListsNodesOfOneKindInPreOrder)
{
    SmallForm f;
    EXPECT_EQ(f.form.findAllOfKind(DvWidget::Dialog), QList<DvWidget*>{&f.form.m_root});
    EXPECT_EQ(f.form.findAllOfKind(DvWidget::CheckBox), (QList<DvWidget*>{f.first, f.second, f.third}));
    EXPECT_EQ(f.form.findAllOfKind(DvWidget::HBox).size(), 1);
    EXPECT_TRUE(f.form.findAllOfKind(DvWidget::Slider).isEmpty());
    EXPECT_EQ(f.third->m_form, &f.form);
}

TEST(DvForm, RegistersRadiosByGroupName)
{
    DvForm form;
    DvWidget* a = form.m_root.addChild(new DvRadioButton("a"));
    DvWidget* b = form.m_root.addChild(new DvRadioButton("b"));
    DvWidget* loose = form.m_root.addChild(new DvRadioButton("loose"));
    a->m_groupName = b->m_groupName = "auto:box#0";
    form.registerRadio(loose);
    EXPECT_TRUE(form.m_radioGroups.isEmpty());
    form.registerRadio(a);
    form.registerRadio(b);
    EXPECT_EQ(form.m_radioGroups.value("auto:box#0"), (QList<DvWidget*>{a, b}));

    a->m_checked = b->m_checked = true;
    form.exclusiveCheck(b);
    EXPECT_FALSE(a->isChecked());
    EXPECT_TRUE(b->isChecked());
}

TEST(DvForm, BindsByObjectNameAndReportsTheMissing)
{
    SmallForm f;
    QDialog dialog;
    auto* group = new QGroupBox(&dialog);
    group->setObjectName("box");
    auto* layout = new QVBoxLayout(group);
    auto* check = new QCheckBox(group);
    check->setObjectName("same");
    layout->addWidget(check);
    // "quantity" sits deeper than its node and is still found.
    auto* inner = new QWidget(group);
    auto* label = new QLabel(inner);
    label->setObjectName("quantity");

    QList<QString> const missing = f.form.bindTo(&dialog);
    EXPECT_EQ(missing, QList<QString>{"odd#1"});
    EXPECT_EQ(f.form.m_root.m_widget, &dialog);
    EXPECT_EQ(f.box->m_widget, group);
    EXPECT_EQ(f.quantity->m_widget, label);
    // Every node of one name binds to the first widget of that name.
    EXPECT_EQ(f.first->m_widget, check);
    EXPECT_EQ(f.third->m_widget, check);
    EXPECT_EQ(f.odd->m_widget, nullptr);

    // Children of an unbound node still bind; a missing widget keeps the old
    // binding.
    DvWidget* lost = f.odd->addChild(new DvLabel("quantity"));
    f.odd->m_widget = label;
    EXPECT_EQ(f.form.bindTo(&dialog), QList<QString>{"odd#1"});
    EXPECT_EQ(lost->m_widget, label);
    EXPECT_EQ(f.odd->m_widget, label);

    f.quantity->setText("3 questions");
    EXPECT_EQ(label->text(), "3 questions");
}

TEST(DvForm, RegistryAndMode)
{
    DvForm one;
    DvForm two;
    int owner = 0;
    EXPECT_EQ(dv_formFor(&owner), nullptr);
    dv_registerForm(nullptr, &one);
    EXPECT_EQ(dv_formFor(nullptr), nullptr);
    dv_registerForm(&owner, &one);
    dv_registerForm(&owner, &two);
    EXPECT_EQ(dv_formFor(&owner), &two);
    dv_unregisterForm(&owner);
    EXPECT_EQ(dv_formFor(&owner), nullptr);
    dv_unregisterForm(&owner);

    EXPECT_EQ(dv_uiMode(), DvUiMode::Widgets);
    dv_setUiMode(DvUiMode::ModelOnly);
    EXPECT_EQ(dv_uiMode(), DvUiMode::ModelOnly);
    dv_setUiMode(DvUiMode::Widgets);
}

TEST(DvForm, NewFormDefaults)
{
    DvForm form;
    EXPECT_EQ(form.m_root.m_kind, DvWidget::Dialog);
    EXPECT_EQ(form.m_root.m_name, "dialog");
    EXPECT_EQ(form.m_root.m_form, &form);
    EXPECT_TRUE(form.m_title.isEmpty());
    EXPECT_TRUE(form.m_className.isEmpty());
}
