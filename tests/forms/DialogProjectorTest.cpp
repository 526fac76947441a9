#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/QtPrinters.h"
#include "forms/FormsTestSupport.h"
#include "ui/views/MPrintableWidget.h"
#include "forms/DvDialogProjector.h"
#include "forms/DvForm.h"
#include "forms/DvFormDump.h"
#include "ui/views/MColorPickerWidget.h"

namespace {

// Drops the geometry of widget records (which every one must carry) so the
// rest can be compared exactly.
QJsonObject withoutGeometry(QJsonObject record)
{
    if (record.contains("name")) {
        for (char const* key : {"x", "y", "w", "h"}) {
            EXPECT_TRUE(record.contains(key)) << key << " of " << record["name"].toString().toStdString();
            record.remove(key);
        }
    }
    if (record.contains("children")) {
        QJsonArray children;
        for (QJsonValue const& child : record["children"].toArray())
            children.append(withoutGeometry(child.toObject()));
        record["children"] = children;
    }
    return record;
}

QJsonObject project(QWidget* root)
{
    QJsonObject const dump = DvDialogProjector::dumpDialog(root);
    return withoutGeometry(QJsonDocument::fromJson(QJsonDocument(dump).toJson()).object());
}

template<typename W>
W* named(QWidget* parent, char const* name)
{
    W* w = new W(parent);
    w->setObjectName(name);
    return w;
}

// Names of every record in pre-order.
void collectNames(QJsonObject const& record, QStringList& out)
{
    if (record.contains("name"))
        out << record["name"].toString();
    for (QJsonValue const& child : record["children"].toArray())
        collectNames(child.toObject(), out);
}

} // namespace

TEST(DialogProjector, LayoutsAndSkippedButtons)
{
    QDialog dialog;
    dialog.setObjectName("MTestDlg");
    dialog.setWindowTitle("Test");
    auto* outer = new QVBoxLayout(&dialog);
    outer->setSpacing(5);

    auto* grid = new QGridLayout;
    grid->setSpacing(3);
    auto* late = named<QLabel>(&dialog, "late");
    late->setText("(1,0)");
    auto* early = named<QCheckBox>(&dialog, "early");
    grid->addWidget(late, 1, 0, 1, 2);
    grid->addWidget(early, 0, 1);
    outer->addLayout(grid);

    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    for (char const* name : {"a", "b", "c"}) {
        auto* button = named<QPushButton>(&dialog, name);
        button->setText(name);
        button->setFixedWidth(40);
        row->addWidget(button);
    }
    outer->addLayout(row);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(named<QPushButton>(&dialog, "ok"));
    bottom->addWidget(named<QPushButton>(&dialog, "cancel"));
    outer->addLayout(bottom);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Help, &dialog);
    outer->addWidget(box);
    auto* edit = named<QLineEdit>(&dialog, "grow");
    outer->addWidget(edit);
    outer->addStretch();
    outer->addSpacing(7);
    // Not in any layout: listed after the layout's record.
    auto* free = named<QLabel>(&dialog, "free");
    free->setText("free");

    QJsonObject const projected = project(&dialog);
    EXPECT_EQ(pretty(projected), pretty(json(R"J({
        "kind": "dialog", "name": "MTestDlg", "title": "Test", "cls": "QDialog", "enabled": true, "ordered": true,
        "children": [
            {"kind": "vbox", "gap": 5, "children": [
                {"kind": "grid", "cols": 2, "gap": 3, "children": [
                    {"kind": "checkbox", "name": "early", "enabled": true, "text": "", "checked": false,
                     "gr": 0, "gc": 1},
                    {"kind": "label", "name": "late", "enabled": true, "text": "(1,0)", "gr": 1, "gc": 0, "gcs": 2}
                ]},
                {"kind": "hbox", "spread": true, "children": [
                    {"kind": "button", "name": "a", "enabled": true, "text": "a", "minw": 40},
                    {"kind": "button", "name": "b", "enabled": true, "text": "b", "minw": 40},
                    {"kind": "button", "name": "c", "enabled": true, "text": "c", "minw": 40}
                ]},
                {"kind": "lineedit", "name": "grow", "enabled": true, "text": ""},
                {"kind": "stretch"},
                {"kind": "space", "w": 0, "h": 7}
            ]},
            {"kind": "label", "name": "free", "enabled": true, "text": "free"}
        ]})J")));

    // A stretch in the row expands, so the row no longer spreads.
    row->addStretch();
    QJsonObject const rowRecord =
        project(&dialog)["children"].toArray()[0].toObject()["children"].toArray()[1].toObject();
    EXPECT_FALSE(rowRecord.contains("spread"));
    EXPECT_EQ(rowRecord["children"].toArray().last().toObject(), json(R"J({"kind": "stretch"})J"));
}

TEST(DialogProjector, ControlRecords)
{
    QWidget root;
    auto* layout = new QVBoxLayout(&root);
    auto add = [&](QWidget* w) {
        layout->addWidget(w);
        return w;
    };
    auto* tool = static_cast<QToolButton*>(add(named<QToolButton>(&root, "tool")));
    tool->setIcon(plainIcon());
    tool->setCheckable(true);
    auto* check = static_cast<QCheckBox*>(add(named<QCheckBox>(&root, "check")));
    check->setIcon(plainIcon(80, 96, Qt::green));
    check->setIconSize(QSize(10, 12));
    auto* e1 = static_cast<QLineEdit*>(add(named<QLineEdit>(&root, "e")));
    e1->setMaxLength(99);
    e1->setMaximumWidth(16777214);
    e1->setValidator(new QIntValidator(-3, 8, e1));
    e1->setPlaceholderText("n");
    static_cast<QLineEdit*>(add(named<QLineEdit>(&root, "e")))->setMaxLength(100);
    add(named<QLineEdit>(&root, "e"));
    static_cast<QLabel*>(add(named<QLabel>(&root, "link")))->setText("Read <a href=\"h\">the guide</a>.");
    auto* warn = static_cast<QLabel*>(add(named<QLabel>(&root, "warn")));
    warn->setPixmap(QPixmap(8, 8));
    auto* tipped = static_cast<QLabel*>(add(named<QLabel>(&root, "tipped")));
    tipped->setPixmap(QPixmap(8, 8));
    tipped->setToolTip("Too many");
    add(named<QComboBox>(&root, "combo"));
    auto* spin = static_cast<QSpinBox*>(add(named<QSpinBox>(&root, "spin")));
    spin->setRange(-2, 4);
    spin->setValue(3);
    auto* color = static_cast<MColorPickerWidget*>(add(named<MColorPickerWidget>(&root, "color")));
    color->setColor(QColor(1, 2, 255));
    auto* line = static_cast<QFrame*>(add(named<QFrame>(&root, "line")));
    line->setFrameShape(QFrame::HLine);
    auto* unnamed = static_cast<QPushButton*>(add(new QPushButton("go", &root)));
    unnamed->setEnabled(false);
    root.show();

    QJsonArray const records = project(&root)["children"].toArray()[0].toObject()["children"].toArray();
    ASSERT_EQ(records.size(), 13);
    QJsonObject const t = records[0].toObject();
    EXPECT_EQ(t["kind"], "checkbox");
    EXPECT_EQ(t["tool"], true);
    EXPECT_TRUE(t.contains("icon"));
    EXPECT_TRUE(t.contains("iconw"));
    EXPECT_FALSE(t.contains("iconh"));
    QJsonObject c = records[1].toObject();
    EXPECT_EQ(pngSize(c["icon"].toString()), QSize(20, 24));
    c.remove("icon");
    EXPECT_EQ(c, json(R"J({"kind": "checkbox", "name": "check", "enabled": true, "text": "", "checked": false,
        "iconw": 10, "iconh": 12})J"));
    EXPECT_EQ(records[2].toObject(), json(R"J({"kind": "lineedit", "name": "e", "enabled": true, "text": "",
        "maxlen": 99, "imin": -3, "imax": 8, "maxw": 16777214, "hint": "n"})J"));
    EXPECT_EQ(records[3].toObject(), json(R"J({"kind": "lineedit", "name": "e#1", "enabled": true, "text": ""})J"));
    EXPECT_EQ(records[4].toObject(), json(R"J({"kind": "lineedit", "name": "e#2", "enabled": true, "text": ""})J"));
    EXPECT_EQ(records[5].toObject(), json(R"J({"kind": "link", "name": "link", "enabled": true,
        "text": "Read the guide."})J"));
    EXPECT_EQ(records[6].toObject(), json(R"J({"kind": "warn", "name": "warn", "enabled": true, "hidden": true})J"));
    EXPECT_EQ(records[7].toObject(), json(R"J({"kind": "warn", "name": "tipped", "enabled": true,
        "tip": "Too many"})J"));
    EXPECT_EQ(records[8].toObject(), json(R"J({"kind": "combo", "name": "combo", "enabled": true, "items": [],
        "value": -1})J"));
    EXPECT_EQ(records[9].toObject(), json(R"J({"kind": "spin", "name": "spin", "enabled": true, "min": -2,
        "max": 4, "value": 3})J"));
    EXPECT_EQ(records[10].toObject(), json(R"J({"kind": "color", "name": "color", "enabled": true,
        "tip": "Select color...", "aname": "Color picker", "value": "#0102ff"})J"));
    EXPECT_EQ(records[11].toObject(), json(R"J({"kind": "hline", "name": "line", "enabled": true})J"));
    EXPECT_EQ(records[12].toObject(), json(R"J({"kind": "button", "name": "", "enabled": false, "text": "go"})J"));
}

TEST(DialogProjector, NamesNumberedInPreOrderCountingSkipped)
{
    QDialog dialog;
    auto* group = named<QGroupBox>(&dialog, "group");
    named<QCheckBox>(group, "dup");
    auto* inner = named<QWidget>(group, "inner");
    named<QDialogButtonBox>(inner, "dup");
    named<QLabel>(inner, "dup");
    // Dropped by its class, with everything beneath it.
    auto* printable = named<MPrintableWidget>(&dialog, "dup");
    named<QLabel>(printable, "dup");
    named<QCheckBox>(&dialog, "dup");
    named<QMenuBar>(&dialog, "bar");
    QStringList names;
    collectNames(project(&dialog), names);
    EXPECT_EQ(names, (QStringList{"", "group", "dup", "inner", "dup#2", "dup#5"}));
}

TEST(DialogProjector, RootReadsAsShownAndOthersByExplicitHiding)
{
    QDialog dialog;
    auto* shown = named<QLabel>(&dialog, "shown");
    auto* gone = named<QLabel>(&dialog, "gone");
    gone->hide();
    QJsonObject const record = project(&dialog);
    EXPECT_FALSE(record.contains("hidden"));
    EXPECT_EQ(record["kind"], "dialog");
    EXPECT_EQ(record["title"], "");
    QJsonArray const children = record["children"].toArray();
    EXPECT_FALSE(children[0].toObject().contains("hidden")) << shown->objectName().toStdString();
    EXPECT_EQ(children[1]["hidden"], true);
    EXPECT_FALSE(record.contains("ordered"));
}

TEST(DialogProjector, StackedPagesRadioGroupsAndMenus)
{
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* stack = named<QStackedWidget>(&dialog, "stack");
    stack->addWidget(named<QWidget>(stack, "page0"));
    stack->addWidget(named<QWidget>(stack, "page1"));
    layout->addWidget(stack);
    auto* r1 = named<QRadioButton>(&dialog, "r1");
    auto* r2 = named<QRadioButton>(&dialog, "r2");
    auto* r3 = named<QRadioButton>(&dialog, "r3");
    QButtonGroup anonymous;
    anonymous.addButton(r1);
    anonymous.addButton(r2);
    QButtonGroup namedGroup;
    namedGroup.setObjectName("typeGroup");
    namedGroup.addButton(r3);
    for (QWidget* w : {r1, r2, r3})
        layout->addWidget(w);
    auto* menuButton = named<QPushButton>(&dialog, "menu");
    auto* menu = new QMenu(menuButton);
    QAction* first = menu->addAction(plainIcon(), "Plot");
    first->setData(QString("plot"));
    menu->addAction("Number")->setData(7);
    menu->addSeparator();
    QMenu* sub = menu->addMenu("More");
    sub->addAction("Inner");
    menuButton->setMenu(menu);
    layout->addWidget(menuButton);
    dialog.show();

    QJsonArray const records = project(&dialog)["children"].toArray()[0].toObject()["children"].toArray();
    QJsonObject const stackRecord = records[0].toObject();
    EXPECT_EQ(stackRecord["kind"], "container");
    EXPECT_EQ(stackRecord["cls"], "QStackedWidget");
    EXPECT_EQ(stackRecord["ordered"], true);
    QJsonObject const pages = stackRecord["children"].toArray()[0].toObject();
    EXPECT_EQ(pages["kind"], "vbox");
    ASSERT_EQ(pages["children"].toArray().size(), 2);
    EXPECT_FALSE(pages["children"].toArray()[0].toObject().contains("hidden"));
    EXPECT_EQ(pages["children"].toArray()[1].toObject()["hidden"], true);

    QString const address = QString::number(quintptr(&anonymous), 16);
    EXPECT_EQ(records[1]["bgroup"], address);
    EXPECT_EQ(records[2]["bgroup"], address);
    EXPECT_EQ(records[3]["bgroup"], "typeGroup");

    QJsonObject const menuRecord = records[4].toObject();
    EXPECT_EQ(menuRecord["kind"], "menubutton");
    QJsonArray const items = menuRecord["items"].toArray();
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0]["data"], "plot");
    EXPECT_EQ(pngSize(items[0]["icon"].toString()), QSize(80, 80));
    EXPECT_EQ(items[1].toObject(), json(R"J({"text": "Number"})J"));
    EXPECT_EQ(items[2].toObject(), json(R"J({"sep": true})J"));
    EXPECT_EQ(items[3].toObject(), json(R"J({"text": "More", "sub": [{"text": "Inner"}]})J"));
}

TEST(DialogProjector, NamesAgreeWithTheFormDumpAndNothingChanges)
{
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* group = named<QGroupBox>(&dialog, "box");
    auto* inBox = new QVBoxLayout(group);
    inBox->addWidget(named<QCheckBox>(group, "same"));
    inBox->addWidget(named<QCheckBox>(group, "same"));
    layout->addWidget(group);
    auto* combo = named<QComboBox>(&dialog, "same");
    combo->addItems({"x", "y"});
    layout->addWidget(combo);
    layout->addWidget(named<QPushButton>(&dialog, "ok"));

    DvForm form;
    DvWidget* vbox = form.m_root.addChild(new DvWidget(DvWidget::VBox));
    DvWidget* box = vbox->addChild(new DvGroupBox("box"));
    DvWidget* boxLayout = box->addChild(new DvWidget(DvWidget::VBox));
    boxLayout->addChild(new DvCheckBox("same"));
    boxLayout->addChild(new DvCheckBox("same"));
    vbox->addChild(new DvComboBox("same"));
    vbox->addChild(new DvPushButton("ok"))->m_excludeFromDump = true;
    ASSERT_TRUE(form.bindTo(&dialog).isEmpty());

    int changes = 0;
    QObject::connect(combo, &QComboBox::currentIndexChanged, [&] { ++changes; });
    QJsonObject const first = DvDialogProjector::dumpDialog(&dialog);
    QJsonObject const dump = dvDumpForm(form);
    EXPECT_EQ(DvDialogProjector::dumpDialog(&dialog), first);
    EXPECT_EQ(dvDumpForm(form), dump);
    EXPECT_EQ(changes, 0);

    QStringList projected;
    collectNames(first, projected);
    QStringList dumped;
    collectNames(dump, dumped);
    projected.removeFirst();
    dumped.removeFirst();
    EXPECT_EQ(projected, (QStringList{"box", "same", "same#1", "same#2"}));
    EXPECT_EQ(dumped, projected);
    for (QString const& name : dumped)
        EXPECT_NE(form.find(name), nullptr) << name.toStdString();
    EXPECT_EQ(form.find("same#2")->m_widget, dialog.findChild<QComboBox*>());
}
