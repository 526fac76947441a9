#include <gtest/gtest.h>

#include <QDialog>
#include <QIntValidator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QSlider>
#include <QVBoxLayout>

#include "common/QtPrinters.h"
#include "forms/FormsTestSupport.h"
#include "forms/DvForm.h"
#include "forms/DvFormDump.h"

namespace {

// Written out and parsed back, as a driver would read it.
QJsonObject roundTrip(QJsonObject const& object)
{
    return QJsonDocument::fromJson(QJsonDocument(object).toJson()).object();
}

template<typename N = DvWidget>
N* add(DvWidget* parent, DvWidget::Kind kind, QString const& name = QString())
{
    return static_cast<N*>(parent->addChild(new N(kind, name)));
}

} // namespace

TEST(FormDump, SmallFormExactly)
{
    DvForm form;
    form.m_title = "Options";
    form.m_className = "MTestOptions";
    form.m_root.m_name = "MTestOptions";
    DvWidget* vbox = add(&form.m_root, DvWidget::VBox);
    DvWidget* check = add(vbox, DvWidget::CheckBox, "scramble");
    check->setText("Scramble");
    EXPECT_EQ(pretty(roundTrip(dvDumpForm(form))), pretty(json(R"({
        "kind": "dialog", "name": "MTestOptions", "title": "Options", "cls": "MTestOptions", "enabled": true,
        "children": [
            {"kind": "vbox", "children": [
                {"kind": "checkbox", "name": "scramble", "enabled": true, "text": "Scramble", "checked": false}
            ]}
        ]})")));
}

TEST(FormDump, KindsKeysAndOmissions)
{
    DvForm form;
    form.m_title = "T";
    form.m_className = "MDlg";
    form.m_root.m_ordered = true;
    DvWidget* grid = add(&form.m_root, DvWidget::Grid);
    grid->m_gridColumns = 2;
    grid->m_spacing = 6;
    DvWidget* group = add(grid, DvWidget::GroupBox, "box");
    group->m_gridRow = 1;
    group->m_gridColumn = 0;
    group->m_gridColumnSpan = 2;
    group->setText("Size");
    group->m_toolTip = "tip";
    group->m_accessibleName = "acc";
    DvWidget* label = add(grid, DvWidget::Label, "link");
    label->m_gridRow = 0;
    label->m_gridColumn = 1;
    label->m_grow = true;
    label->setText("See <a href=\"x\">help</a> a<b");
    DvWidget* hbox = add(&form.m_root, DvWidget::HBox);
    hbox->m_spread = true;
    hbox->m_visible = false;
    DvWidget* space = add(&form.m_root, DvWidget::Spacer);
    space->m_spacerWidth = 10;
    space->m_spacerHeight = 4;
    add(&form.m_root, DvWidget::Stretch);
    DvWidget* combo = add(&form.m_root, DvWidget::ComboBox, "combo");
    combo->setEnabled(false);
    DvWidget* slider = add(&form.m_root, DvWidget::Slider, "slider");
    slider->setRangeF(0.5, 10.9);
    DvWidget* dspin = add(&form.m_root, DvWidget::DoubleSpinBox, "dspin");
    dspin->setValueF(2.5);
    dspin->setVisible(false);
    DvWidget* e99 = add(&form.m_root, DvWidget::LineEdit, "e");
    e99->m_maxLength = 99;
    QIntValidator validator(1, 20);
    e99->setValidator(&validator);
    e99->setPlaceholderText("n");
    add(&form.m_root, DvWidget::LineEdit, "e")->m_maxLength = 100;
    add(&form.m_root, DvWidget::LineEdit, "e");
    add(&form.m_root, DvWidget::TextEdit, "notes")->setText("x");
    add(&form.m_root, DvWidget::WarningIcon, "warn1");
    add(&form.m_root, DvWidget::WarningIcon, "warn2")->m_toolTip = "Too big";
    DvWidget* toggle = add(&form.m_root, DvWidget::PushButton, "toggle");
    toggle->m_checkable = true;
    toggle->setIcon(plainIcon());
    add(&form.m_root, DvWidget::PushButton, "plain");
    DvWidget* radio = add(&form.m_root, DvWidget::RadioButton, "freeResponse");
    radio->m_groupName = "typeGroup";
    radio->m_explicitGroup = true;
    DvWidget* autoRadio = add(&form.m_root, DvWidget::RadioButton, "r");
    autoRadio->m_groupName = "auto:dialog#0";
    add(&form.m_root, DvWidget::DateEdit, "date")->setDate(QDate(2025, 3, 9));
    add(&form.m_root, DvWidget::DateEdit, "nodate");
    add(&form.m_root, DvWidget::ColorPicker, "color")->setColor(QColor(255, 10, 170));
    add(&form.m_root, DvWidget::HLine, "line");
    DvWidget* list = add(&form.m_root, DvWidget::ListWidget, "list");
    list->addItem("not dumped");
    DvWidget* custom = add(&form.m_root, DvWidget::Custom, "custom");
    custom->m_className = "MGraphPanel";
    DvWidget* ok = add(&form.m_root, DvWidget::PushButton, "ok");
    ok->m_excludeFromDump = true;

    EXPECT_EQ(pretty(roundTrip(dvDumpForm(form))), pretty(json(R"({
        "kind": "dialog", "name": "dialog", "title": "T", "cls": "MDlg", "enabled": true, "ordered": true,
        "children": [
            {"kind": "grid", "cols": 2, "gap": 6, "children": [
                {"kind": "group", "name": "box", "enabled": true, "tip": "tip", "aname": "acc", "text": "Size",
                 "gr": 1, "gc": 0, "gcs": 2},
                {"kind": "link", "name": "link", "enabled": true, "text": "See help a<b", "gr": 0, "gc": 1,
                 "grow": true}
            ]},
            {"kind": "hbox", "spread": true, "children": [], "hidden": true},
            {"kind": "space", "w": 10, "h": 4},
            {"kind": "stretch"},
            {"kind": "combo", "name": "combo", "enabled": false, "items": [], "value": -1},
            {"kind": "slider", "name": "slider", "enabled": true, "min": 0, "max": 10, "value": 0},
            {"kind": "dspin", "name": "dspin", "enabled": true, "hidden": true, "min": 0, "max": 99,
             "value": 2.5, "step": 1},
            {"kind": "lineedit", "name": "e", "enabled": true, "text": "", "maxlen": 99, "imin": 1, "imax": 20,
             "hint": "n"},
            {"kind": "lineedit", "name": "e#1", "enabled": true, "text": ""},
            {"kind": "lineedit", "name": "e#2", "enabled": true, "text": ""},
            {"kind": "plaintext", "name": "notes", "enabled": true, "text": "x"},
            {"kind": "label", "name": "warn1", "enabled": true, "text": ""},
            {"kind": "warn", "name": "warn2", "enabled": true, "tip": "Too big"},
            {"kind": "checkbox", "name": "toggle", "enabled": true, "text": "", "checked": false},
            {"kind": "button", "name": "plain", "enabled": true, "text": ""},
            {"kind": "radio", "name": "freeResponse", "enabled": true, "text": "", "checked": false,
             "bgroup": "typeGroup"},
            {"kind": "radio", "name": "r", "enabled": true, "text": "", "checked": false},
            {"kind": "date", "name": "date", "enabled": true, "value": "2025-03-09"},
            {"kind": "date", "name": "nodate", "enabled": true, "value": ""},
            {"kind": "color", "name": "color", "enabled": true, "value": "#ff0aaa"},
            {"kind": "hline", "name": "line", "enabled": true},
            {"kind": "container", "name": "list", "enabled": true, "cls": "QWidget"},
            {"kind": "container", "name": "custom", "enabled": true, "cls": "MGraphPanel"}
        ]})")));
}

TEST(FormDump, IconKeysByKind)
{
    DvForm form;
    DvWidget* tool = add(&form.m_root, DvWidget::ToolButton, "tool");
    DvWidget* check = add(&form.m_root, DvWidget::CheckBox, "check");
    DvWidget* push = add(&form.m_root, DvWidget::PushButton, "push");
    add(&form.m_root, DvWidget::CheckBox, "bare");
    for (DvWidget* n : {tool, check, push})
        n->setIcon(plainIcon());
    tool->m_checkable = true;
    QJsonArray const children = dvDumpForm(form)["children"].toArray();
    QJsonObject const t = children[0].toObject();
    EXPECT_EQ(t["kind"], "checkbox");
    EXPECT_EQ(t["tool"], true);
    EXPECT_TRUE(t.contains("checked"));
    EXPECT_EQ(t["iconw"], 16);
    EXPECT_FALSE(t.contains("iconh"));
    QJsonObject const c = children[1].toObject();
    EXPECT_EQ(c["icon"], t["icon"]);
    EXPECT_EQ(c["iconh"], 16);
    EXPECT_EQ(pngSize(c["icon"].toString()), QSize(32, 32));
    for (char const* key : {"icon", "iconw", "iconh"}) {
        EXPECT_FALSE(children[2].toObject().contains(key)) << key;
        EXPECT_FALSE(children[3].toObject().contains(key)) << key;
    }
}

TEST(FormDump, MenuEntries)
{
    DvForm form;
    DvWidget* button = add(&form.m_root, DvWidget::PushButton, "menu");
    DvMenuItem sub;
    sub.text = "Inner";
    DvMenuItem withSub;
    withSub.text = "More";
    withSub.subItems = {sub};
    DvMenuItem withData;
    withData.text = "Plot";
    withData.data = "plot";
    withData.icon = plainIcon();
    DvMenuItem separator;
    separator.isSeparator = true;
    separator.text = "ignored";
    button->m_menuItems = {withData, separator, withSub};
    QJsonObject const record = dvDumpForm(form)["children"].toArray()[0].toObject();
    EXPECT_EQ(record["kind"], "menubutton");
    QJsonArray const items = record["items"].toArray();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]["data"], "plot");
    EXPECT_EQ(pngSize(items[0]["icon"].toString()), QSize(80, 80));
    EXPECT_EQ(items[1].toObject(), json(R"({"sep": true})"));
    EXPECT_EQ(items[2].toObject(), json(R"({"text": "More", "sub": [{"text": "Inner"}]})"));
}

TEST(FormDump, NumberedNamesFindTheirNodes)
{
    DvForm form;
    DvWidget* box = add(&form.m_root, DvWidget::GroupBox, "same");
    DvWidget* hidden = add(box, DvWidget::CheckBox, "same");
    hidden->m_excludeFromDump = true;
    DvWidget* vbox = add(&form.m_root, DvWidget::VBox);
    DvWidget* third = add(vbox, DvWidget::CheckBox, "same");
    add(vbox, DvWidget::Label, "");

    QJsonObject const dump = dvDumpForm(form);
    QJsonArray const children = dump["children"].toArray();
    EXPECT_EQ(children[0]["name"], "same");
    EXPECT_FALSE(children[0].toObject().contains("children")) << "the excluded node is gone";
    QJsonArray const inBox = children[1]["children"].toArray();
    EXPECT_EQ(inBox[0]["name"], "same#2") << "the excluded node used #1";
    EXPECT_EQ(inBox[1]["name"], "");
    EXPECT_EQ(form.find("same#2"), third);
    EXPECT_EQ(form.find("same"), box);
}

TEST(FormDump, BoundFormReadsTheWidgetsAndChangesNothing)
{
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* edit = new QLineEdit("typed", &dialog);
    edit->setObjectName("edit");
    edit->setMaxLength(5);
    auto* slider = new QSlider(&dialog);
    slider->setObjectName("slider");
    slider->setRange(2, 9);
    slider->setValue(4);
    layout->addWidget(edit);
    layout->addWidget(slider);

    DvForm form;
    DvWidget* editNode = add(&form.m_root, DvWidget::LineEdit, "edit");
    editNode->m_maxLength = 50;
    editNode->m_toolTip = "model tip";
    add(&form.m_root, DvWidget::Slider, "slider");
    form.bindTo(&dialog);
    int changes = 0;
    QObject::connect(edit, &QLineEdit::textChanged, [&] { ++changes; });
    QObject::connect(slider, &QSlider::valueChanged, [&] { ++changes; });

    QJsonObject const before = dvDumpForm(form);
    EXPECT_FALSE(before.contains("hidden"));
    QJsonArray const children = before["children"].toArray();
    EXPECT_EQ(children[0].toObject(), json(R"({"kind": "lineedit", "name": "edit", "enabled": true, "hidden": true,
        "tip": "model tip", "text": "typed", "maxlen": 50})"));
    EXPECT_EQ(children[1].toObject(), json(R"({"kind": "slider", "name": "slider", "enabled": true, "hidden": true,
        "min": 2, "max": 9, "value": 4})"));

    dialog.show();
    QJsonObject const shown = dvDumpForm(form);
    EXPECT_FALSE(shown["children"].toArray()[0].toObject().contains("hidden"));
    EXPECT_EQ(dvDumpForm(form), shown);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(edit->text(), "typed");
    EXPECT_EQ(slider->value(), 4);
}

TEST(FormDump, TagStripping)
{
    struct Case
    {
        char const* in;
        char const* out;
    };
    Case const cases[] = {
        {"Visit <a href=\"https://x\">our site</a> now.", "Visit our site now."},
        {"1 < 2", "1 < 2"},
        {"a <b>bold</b> &amp; c", "a bold &amp; c"},
        {"<<x>y", "y"},
        {"", ""},
    };
    for (Case const& c : cases)
        EXPECT_EQ(dvStripTags(c.in), c.out) << c.in;
}
