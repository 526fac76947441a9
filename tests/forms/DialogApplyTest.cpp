// Outside requests on live dialogs and on form nodes: name lookup shared with
// the projection, clicks, menus, the value rules with and without the quiet
// flag, the messages, and that a failed request changes nothing.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QGroupBox>
#include <QJsonArray>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

#include "common/QtPrinters.h"
#include "forms/DvDialogProjector.h"
#include "forms/DvForm.h"
#include "forms/FormsTestSupport.h"
#include "ui/views/MColorPickerWidget.h"

namespace {

// Counts a signal's emissions and keeps the arguments of the last.
struct Spy
{
    template <typename Sender, typename Signal>
    Spy(Sender* sender, Signal signal)
    {
        QObject::connect(sender, signal, [this](auto... args) {
            ++n;
            last = QVariantList{QVariant::fromValue(args)...};
        });
    }
    int count() const { return n; }
    int n = 0;
    QVariantList last;
};

QJsonObject request(char const* name, char const* action, QJsonValue value = QJsonValue::Undefined)
{
    QJsonObject r{{"name", name}, {"action", action}};
    if (!value.isUndefined())
        r["value"] = value;
    return r;
}

// The error text of a failed request; "ok" when it succeeded (and then the
// error string must not have been touched).
QString outcome(bool done, QString const& error)
{
    if (done)
        return error == "untouched" ? QString("ok") : QString("ok, but error written: ") + error;
    return error;
}

QString apply(QWidget* root, QJsonObject const& r, bool quiet = false)
{
    QString error = "untouched";
    bool const done = DvDialogProjector::applyValue(root, r, quiet, error);
    return outcome(done, error);
}

class KeyLabel : public QLabel
{
public:
    using QLabel::QLabel;
    QList<int> keys;
    QList<Qt::KeyboardModifiers> modifiers;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        keys.append(event->key());
        modifiers.append(event->modifiers());
    }
};

// dialog
//   group "group" { check "same", panel { check "same" } }
//   check "same" (a direct child)
// The plain name finds the direct child; the projection numbers pre-order.
struct NamesDialog
{
    QDialog dialog;
    QGroupBox* group;
    QCheckBox* inner;
    QCheckBox* innermost;
    QCheckBox* direct;
    QCheckBox* hashed;

    NamesDialog()
    {
        group = new QGroupBox(&dialog);
        group->setObjectName("group");
        inner = new QCheckBox(group);
        inner->setObjectName("same");
        auto* panel = new QWidget(group);
        innermost = new QCheckBox(panel);
        innermost->setObjectName("same");
        direct = new QCheckBox(&dialog);
        direct->setObjectName("same");
        hashed = new QCheckBox(&dialog);
        hashed->setObjectName("odd#1");
    }
};

} // namespace

TEST(DialogApply, NamesAndOrdinalsSelectTheProjectionsWidgets)
{
    NamesDialog d;
    // The projection's own names for the three widgets called "same".
    QJsonObject const dump = DvDialogProjector::dumpDialog(&d.dialog);
    QStringList names;
    std::function<void(QJsonObject const&)> walk = [&](QJsonObject const& record) {
        if (record["name"].toString().startsWith("same"))
            names.append(record["name"].toString());
        for (QJsonValue const& child : record["children"].toArray())
            walk(child.toObject());
    };
    walk(dump);
    ASSERT_EQ(names.size(), 3);

    struct Case
    {
        char const* name;
        QCheckBox* expected;
    };
    Case const cases[] = {
        {"same#0", d.inner},  {"same#1", d.innermost}, {"same#2", d.direct},
        {"same#x", d.inner},  {"same", d.direct},
    };
    for (Case const& c : cases) {
        NamesDialog fresh;
        QList<QCheckBox*> const boxes = {fresh.inner, fresh.innermost, fresh.direct};
        int const index = QList<QCheckBox*>{d.inner, d.innermost, d.direct}.indexOf(c.expected);
        EXPECT_EQ(apply(&fresh.dialog, request(c.name, "value", true)), "ok") << c.name;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(boxes[i]->isChecked(), i == index) << c.name << " box " << i;
    }
    // The projection's numbering and the lookup agree widget by widget.
    EXPECT_EQ(names, (QStringList{"same", "same#1", "same#2"}));

    for (char const* name : {"same#3", "same#-1", "odd#1", "#same", "nothing"}) {
        NamesDialog fresh;
        EXPECT_EQ(apply(&fresh.dialog, request(name, "value", true)),
                  QString("no widget named '%1'").arg(name));
        EXPECT_FALSE(fresh.hashed->isChecked());
    }
}

TEST(DialogApply, ClicksReachLabelsAndButtonsOnly)
{
    QDialog dialog;
    auto* label = new KeyLabel("More", &dialog);
    label->setObjectName("link");
    auto* button = new QPushButton("Go", &dialog);
    button->setObjectName("go");
    auto* disabled = new QCheckBox(&dialog);
    disabled->setObjectName("off");
    disabled->setEnabled(false);
    auto* edit = new QLineEdit("12", &dialog);
    edit->setObjectName("edit");
    Spy clicked(button, &QPushButton::clicked);
    Spy disabledClicked(disabled, &QCheckBox::clicked);

    EXPECT_EQ(apply(&dialog, request("link", "click")), "ok");
    EXPECT_EQ(label->keys, QList<int>{Qt::Key_Return});
    EXPECT_EQ(label->modifiers.value(0), Qt::NoModifier);
    EXPECT_EQ(apply(&dialog, request("go", "click")), "ok");
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(apply(&dialog, request("off", "click")), "ok");
    EXPECT_EQ(disabledClicked.count(), 0);
    EXPECT_FALSE(disabled->isChecked());
    EXPECT_EQ(apply(&dialog, request("edit", "click")), "widget is not a button");
    EXPECT_EQ(edit->text(), "12");
}

TEST(DialogApply, MenuIndexesSkipSeparators)
{
    QDialog dialog;
    auto* button = new QPushButton("Insert", &dialog);
    button->setObjectName("insert");
    QMenu menu;
    QList<QAction*> actions = {menu.addAction("a"), menu.addSeparator(), menu.addAction("b"),
                               menu.addAction("c")};
    button->setMenu(&menu);
    auto* plain = new QPushButton("Plain", &dialog);
    plain->setObjectName("plain");
    Spy third(actions[3], &QAction::triggered);
    Spy first(actions[0], &QAction::triggered);

    EXPECT_EQ(apply(&dialog, request("insert", "menu", 2)), "ok");
    EXPECT_EQ(third.count(), 1);
    for (QJsonValue bad : {QJsonValue(3), QJsonValue(-1), QJsonValue(QJsonValue::Undefined),
                           QJsonValue("0"), QJsonValue(0.5)})
        EXPECT_EQ(apply(&dialog, request("insert", "menu", bad)), "menu index out of range");
    EXPECT_EQ(first.count(), 0);
    EXPECT_EQ(apply(&dialog, request("plain", "menu", 0)), "widget has no menu");
}

TEST(DialogApply, ButtonsAreClickedOnlyWhenAUserWouldClick)
{
    struct Case
    {
        char const* what;
        bool startOn;
        bool enabled;
        QJsonValue value;
        bool quiet;
        bool endsOn;
        int clicks;
    };
    Case const cases[] = {
        {"off, user sets on", false, true, true, false, true, 1},
        {"off, quiet", false, true, true, true, true, 0},
        {"off, disabled", false, false, true, false, true, 0},
        {"on, same value", true, true, true, false, true, 0},
        {"on, user sets off", true, true, false, false, false, 1},
        {"on, a non-bool value is false", true, true, "yes", false, false, 1},
    };
    for (Case const& c : cases) {
        QDialog dialog;
        auto* check = new QCheckBox(&dialog);
        check->setObjectName("check");
        check->setChecked(c.startOn);
        check->setEnabled(c.enabled);
        Spy clicked(check, &QCheckBox::clicked);
        EXPECT_EQ(apply(&dialog, request("check", "value", c.value), c.quiet), "ok") << c.what;
        EXPECT_EQ(check->isChecked(), c.endsOn) << c.what;
        EXPECT_EQ(clicked.count(), c.clicks) << c.what;
    }

    // A radio button is turned on whatever the value, by a click when a user
    // could; a checkable tool button follows the check box's rule.
    QDialog dialog;
    auto* group = new QGroupBox(&dialog);
    auto* layout = new QVBoxLayout(group);
    auto* a = new QRadioButton("a", group);
    a->setObjectName("a");
    auto* b = new QRadioButton("b", group);
    b->setObjectName("b");
    layout->addWidget(a);
    layout->addWidget(b);
    a->setChecked(true);
    Spy bClicked(b, &QRadioButton::clicked);
    EXPECT_EQ(apply(&dialog, request("b", "value", false)), "ok");
    EXPECT_TRUE(b->isChecked());
    EXPECT_FALSE(a->isChecked());
    EXPECT_EQ(bClicked.count(), 1);
    EXPECT_EQ(apply(&dialog, request("a", "value", false), true), "ok");
    EXPECT_TRUE(a->isChecked());
    EXPECT_EQ(bClicked.count(), 1);

    auto* tool = new QToolButton(&dialog);
    tool->setObjectName("tool");
    tool->setCheckable(true);
    Spy toolClicked(tool, &QToolButton::clicked);
    EXPECT_EQ(apply(&dialog, request("tool", "", true)), "ok");
    EXPECT_TRUE(tool->isChecked());
    EXPECT_EQ(toolClicked.count(), 1);
}

TEST(DialogApply, ValuesFollowEachControlsRules)
{
    QDialog dialog;
    auto* combo = new QComboBox(&dialog);
    combo->setObjectName("combo");
    combo->addItems({"x", "y", "z"});
    auto* edit = new QLineEdit("5", &dialog);
    edit->setObjectName("edit");
    auto* plain = new QPlainTextEdit(&dialog);
    plain->setObjectName("plain");
    auto* spin = new QSpinBox(&dialog);
    spin->setObjectName("spin");
    spin->setRange(0, 20);
    auto* slider = new QSlider(&dialog);
    slider->setObjectName("slider");
    slider->setRange(0, 12);
    auto* date = new QDateEdit(&dialog);
    date->setObjectName("date");
    auto* picker = new MColorPickerWidget(&dialog);
    picker->setObjectName("color");
    auto* push = new QPushButton(&dialog);
    push->setObjectName("push");

    Spy comboChanged(combo, &QComboBox::currentIndexChanged);
    EXPECT_EQ(apply(&dialog, request("combo", "value", 2), true), "ok");
    EXPECT_EQ(combo->currentIndex(), 2);
    EXPECT_EQ(comboChanged.count(), 0);
    EXPECT_FALSE(combo->signalsBlocked());
    EXPECT_EQ(apply(&dialog, request("combo", "value", 1)), "ok");
    EXPECT_EQ(comboChanged.count(), 1);

    Spy edited(edit, &QLineEdit::textEdited);
    EXPECT_EQ(apply(&dialog, request("edit", "value", "5")), "ok");
    EXPECT_EQ(edited.count(), 0);
    EXPECT_EQ(apply(&dialog, request("edit", "value", "7"), true), "ok");
    EXPECT_EQ(edited.count(), 0);
    EXPECT_EQ(apply(&dialog, request("edit", "value", "8")), "ok");
    ASSERT_EQ(edited.count(), 1);
    EXPECT_EQ(edited.last.value(0).toString(), "8");
    // A number is no text: the edit is emptied.
    EXPECT_EQ(apply(&dialog, request("edit", "value", 9)), "ok");
    EXPECT_EQ(edit->text(), "");

    Spy plainChanged(plain, &QPlainTextEdit::textChanged);
    EXPECT_EQ(apply(&dialog, request("plain", "value", "a\nb"), true), "ok");
    EXPECT_EQ(plain->toPlainText(), "a\nb");
    EXPECT_EQ(plainChanged.count(), 0);

    // Out of range ends as the control clamps it; a fraction is no int.
    EXPECT_EQ(apply(&dialog, request("spin", "value", 50)), "ok");
    EXPECT_EQ(spin->value(), 20);
    EXPECT_EQ(apply(&dialog, request("spin", "value", 2.5)), "ok");
    EXPECT_EQ(spin->value(), 0);
    EXPECT_EQ(apply(&dialog, request("slider", "value", -4)), "ok");
    EXPECT_EQ(slider->value(), 0);

    EXPECT_EQ(apply(&dialog, request("date", "value", "2024-02-29")), "ok");
    EXPECT_EQ(date->date(), QDate(2024, 2, 29));

    Spy picked(picker, &MColorPickerWidget::changedByUser);
    EXPECT_EQ(apply(&dialog, request("color", "value", "#12AB3c"), true), "ok");
    EXPECT_EQ(picker->getColor(), QColor(0x12, 0xab, 0x3c));
    EXPECT_EQ(picked.count(), 1);

    EXPECT_EQ(apply(&dialog, request("push", "value", true)), "unsupported widget type for 'push'");
}

TEST(DvWidgetText, DatesAreStrictIsoAndColoursSixDigitHex)
{
    DvWidget date(DvWidget::DateEdit);
    struct DateCase
    {
        char const* text;
        QDate expected;
    };
    DateCase const dates[] = {
        {"2024-02-29", QDate(2024, 2, 29)}, {"0999-12-31", QDate(999, 12, 31)},
        {"2023-02-29", QDate()},           {"2024-2-09", QDate()},
        {"2024/02/09", QDate()},           {"2024-02-09T10:00", QDate()},
        {"", QDate()},
    };
    for (DateCase const& c : dates) {
        date.setDateIso(c.text);
        EXPECT_EQ(date.date(), c.expected) << c.text;
    }

    DvWidget color(DvWidget::ColorPicker);
    color.setColorName("#A0B1C2");
    EXPECT_EQ(color.colorName(), "#a0b1c2");
    color.setColorName("red");
    EXPECT_EQ(color.colorName(), "#ff0000");
    color.setColorName("not a colour");
    EXPECT_FALSE(color.color().isValid());
}

namespace {

class RecordingHost : public DvFormHost
{
public:
    void dvWidgetChanged(DvWidget* node, bool clicked) override
    {
        calls.append(QString("%1 %2").arg(node->m_name, clicked ? "clicked" : "changed"));
    }
    void dvMenuTriggered(DvWidget* node, int index) override
    {
        calls.append(QString("%1 menu %2").arg(node->m_name).arg(index));
    }
    QStringList calls;
};

struct HostForm
{
    DvForm form;
    DvWidget* check;
    DvWidget* off;
    DvWidget* spin;
    DvWidget* date;
    DvWidget* color;
    DvWidget* menu;
    DvWidget* combo;
    DvWidget* edit;
    DvWidget* radioA;
    DvWidget* radioB;

    HostForm()
    {
        DvWidget* box = form.m_root.addChild(new DvWidget(DvWidget::VBox));
        check = box->addChild(new DvCheckBox("check"));
        off = box->addChild(new DvCheckBox("off"));
        off->setEnabled(false);
        spin = box->addChild(new DvSpinBox("spin"));
        spin->setRangeF(0, 12);
        date = box->addChild(new DvDateEdit("date"));
        date->setDate(QDate(2020, 1, 2));
        color = box->addChild(new DvWidget(DvWidget::ColorPicker, "color"));
        color->setColor(QColor(255, 0, 0));
        menu = box->addChild(new DvPushButton("menu"));
        menu->m_menuItems = {DvMenuItem{false, "a", {}, {}, {}}, DvMenuItem{true, {}, {}, {}, {}},
                             DvMenuItem{false, "b", {}, {}, {}}, DvMenuItem{false, "c", {}, {}, {}}};
        combo = box->addChild(new DvComboBox("combo"));
        combo->addItem("x");
        combo->addItem("y");
        edit = box->addChild(new DvLineEdit("edit"));
        edit->addChild(new DvLineEdit("edit"));
        radioA = box->addChild(new DvRadioButton("ra"));
        radioB = box->addChild(new DvRadioButton("rb"));
        radioA->m_groupName = radioB->m_groupName = "g";
        form.registerRadio(radioA);
        form.registerRadio(radioB);
        radioA->setChecked(true);
    }
};

QString applyHost(DvFormHost* host, DvForm* form, QJsonObject const& r)
{
    QString error = "untouched";
    bool const done = DvDialogProjector::applyValueDvHost(host, form, r, error);
    return outcome(done, error);
}

} // namespace

TEST(DialogApplyHost, EffectiveChangesReachTheHost)
{
    HostForm f;
    RecordingHost host;
    struct Case
    {
        QJsonObject request;
        char const* call; // "" when the host must not hear of it
    };
    Case const cases[] = {
        {request("check", "value", true), "check changed"},
        {request("check", "", true), ""},
        {request("off", "value", true), ""}, // disabled: set, but no notice
        {request("spin", "value", 40), "spin changed"},
        {request("spin", "value", 12), ""},  // clamped to 12 already
        {request("date", "value", "2020-01-02"), ""},
        {request("date", "value", "2021-03-04"), "date changed"},
        {request("color", "value", "red"), ""},
        {request("color", "value", "#00ff00"), "color changed"},
        {request("combo", "value", 1), "combo changed"},
        {request("edit#1", "value", "x"), "edit changed"},
        {request("rb", "value", false), "rb changed"},
        {request("rb", "value", true), ""},
        {request("menu", "click"), "menu clicked"},
        {request("menu", "menu", 2), "menu menu 2"},
    };
    for (Case const& c : cases) {
        host.calls.clear();
        EXPECT_EQ(applyHost(&host, &f.form, c.request), "ok") << c.request["name"].toString().toStdString();
        EXPECT_EQ(host.calls.join(";"), c.call) << c.request["name"].toString().toStdString();
    }
    EXPECT_TRUE(f.check->isChecked());
    EXPECT_TRUE(f.off->isChecked());
    EXPECT_EQ(f.spin->value(), 12);
    EXPECT_EQ(f.date->date(), QDate(2021, 3, 4));
    EXPECT_EQ(f.color->colorName(), "#00ff00");
    EXPECT_EQ(f.edit->text(), "");
    EXPECT_EQ(f.edit->m_children[0]->text(), "x");
    EXPECT_TRUE(f.radioB->isChecked());
    EXPECT_FALSE(f.radioA->isChecked());
}

TEST(DialogApplyHost, FailuresNameTheRequestAndChangeNothing)
{
    HostForm f;
    RecordingHost host;
    struct Case
    {
        DvFormHost* host;
        DvForm* form;
        QJsonObject request;
        QString message;
    };
    Case const cases[] = {
        {&host, nullptr, request("check", "value", true), "no Dv node named 'check'"},
        {&host, &f.form, request("check#1", "value", true), "no Dv node named 'check#1'"},
        {nullptr, &f.form, request("check", "click"), "no native click handler for 'check'"},
        {nullptr, &f.form, request("menu", "menu", 3), "menu index out of range"},
        {&host, &f.form, request("menu", "menu"), "menu index out of range"},
        {nullptr, &f.form, request("menu", "menu", 0), "no native menu handler for 'menu'"},
        {&host, &f.form, request("menu", "value", 0), "unsupported Dv node kind for 'menu'"},
        {&host, &f.form, request("dialog", "value", 0), "unsupported Dv node kind for 'dialog'"},
    };
    for (Case const& c : cases)
        EXPECT_EQ(applyHost(c.host, c.form, c.request), c.message);
    EXPECT_TRUE(host.calls.isEmpty());
    EXPECT_FALSE(f.check->isChecked());
}
