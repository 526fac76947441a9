// One table of exchange cases, run over Qt widgets, over nodes bound to the
// same widgets and over unbound nodes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>

#include <functional>

#include "common/QtPrinters.h"
#include "forms/DvDataExchange.h"
#include "forms/DvForm.h"
#include "foundation/CString.h"

namespace {

// Change signals and clicks of the widgets since the last settle().
int s_changes = 0;
int s_clicks = 0;

template<typename C>
void settle(C&)
{
    s_changes = 0;
    s_clicks = 0;
}

struct Widgets
{
    QDialog dialog;
    QRadioButton* r[3];
    QRadioButton* s[2];
    QLineEdit* num;
    QLineEdit* txt;
    QPlainTextEdit* plain;
    QSlider* slider;
    QCheckBox* check;
    QToolButton* tool;
    QComboBox* combo;
    QSpinBox* spin;
    QDoubleSpinBox* dspin;
    template<typename W>
    W* make(char const* name)
    {
        W* w = new W(&dialog);
        w->setObjectName(name);
        return w;
    }

    Widgets()
    {
        // Two radio runs under one parent, split by a label.
        r[0] = make<QRadioButton>("r0");
        r[1] = make<QRadioButton>("r1");
        r[2] = make<QRadioButton>("r2");
        make<QLabel>("between");
        s[0] = make<QRadioButton>("s0");
        s[1] = make<QRadioButton>("s1");
        num = make<QLineEdit>("num");
        txt = make<QLineEdit>("txt");
        plain = make<QPlainTextEdit>("plain");
        slider = make<QSlider>("slider");
        slider->setRange(0, 5);
        check = make<QCheckBox>("check");
        tool = make<QToolButton>("tool");
        tool->setCheckable(true);
        combo = make<QComboBox>("combo");
        combo->addItems({"Easy", "Hard"});
        spin = make<QSpinBox>("spin");
        spin->setRange(0, 10);
        dspin = make<QDoubleSpinBox>("dspin");
        dspin->setRange(0, 50);

        auto changed = [] { ++s_changes; };
        for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{r[0], r[1], r[2], s[0], s[1], check, tool}) {
            QObject::connect(b, &QAbstractButton::toggled, changed);
            QObject::connect(b, &QAbstractButton::clicked, [] { ++s_clicks; });
        }
        for (QLineEdit* e : {num, txt})
            QObject::connect(e, &QLineEdit::textChanged, changed);
        QObject::connect(plain, &QPlainTextEdit::textChanged, changed);
        QObject::connect(slider, &QSlider::valueChanged, changed);
        QObject::connect(combo, &QComboBox::currentIndexChanged, changed);
        QObject::connect(spin, &QSpinBox::valueChanged, changed);
        QObject::connect(dspin, &QDoubleSpinBox::valueChanged, changed);
    }
};

struct Nodes
{
    DvForm form;
    DvRadioButton* r[3];
    DvRadioButton* s[2];
    DvLineEdit* num;
    DvLineEdit* txt;
    DvPlainTextEdit* plain;
    DvSlider* slider;
    DvCheckBox* check;
    DvToolButton* tool;
    DvComboBox* combo;
    DvSpinBox* spin;
    DvDoubleSpinBox* dspin;

    template<typename N>
    N* make(char const* name)
    {
        return static_cast<N*>(form.m_root.addChild(new N(name)));
    }

    DvRadioButton* radio(char const* name, char const* group)
    {
        DvRadioButton* node = make<DvRadioButton>(name);
        node->m_groupName = group;
        form.registerRadio(node);
        return node;
    }

    Nodes()
    {
        r[0] = radio("r0", "auto:dialog#0");
        r[1] = radio("r1", "auto:dialog#0");
        r[2] = radio("r2", "auto:dialog#0");
        make<DvLabel>("between");
        s[0] = radio("s0", "pairGroup");
        s[1] = radio("s1", "pairGroup");
        num = make<DvLineEdit>("num");
        txt = make<DvLineEdit>("txt");
        plain = make<DvPlainTextEdit>("plain");
        slider = make<DvSlider>("slider");
        slider->setRangeF(0, 5);
        check = make<DvCheckBox>("check");
        tool = make<DvToolButton>("tool");
        combo = make<DvComboBox>("combo");
        combo->addItem("Easy");
        combo->addItem("Hard");
        spin = make<DvSpinBox>("spin");
        spin->setRangeF(0, 10);
        dspin = make<DvDoubleSpinBox>("dspin");
        dspin->setRangeF(0, 50);
    }
};

// Reading and preparing state alike on widgets and nodes.
void put(QLineEdit* w, QString const& t) { w->setText(t); }
void put(DvWidget* n, QString const& t) { n->setText(t); }
QString textOf(QLineEdit* w) { return w->text(); }
QString textOf(DvWidget* n) { return n->text(); }
void check(QAbstractButton* b) { b->setChecked(true); }
void check(DvWidget* n) { n->setChecked(true); }
bool on(QAbstractButton* b) { return b->isChecked(); }
bool on(DvWidget* n) { return n->isChecked(); }
int indexOf(QComboBox* c) { return c->currentIndex(); }
int indexOf(DvWidget* n) { return n->currentIndex(); }
double valueOf(QSpinBox* w) { return w->value(); }
double valueOf(DvWidget* n) { return n->valueF(); }

template<typename C>
QString radios(C& c)
{
    QString out;
    for (auto* b : c.r)
        out += on(b) ? '1' : '0';
    out += '|';
    for (auto* b : c.s)
        out += on(b) ? '1' : '0';
    return out;
}

CDataExchange save(true);
CDataExchange load(false);

struct Case
{
    char const* name;
    std::function<QString(Widgets&)> onWidgets;
    std::function<QString(Nodes&)> onNodes;
    QString expected;
    // Whether a load makes the control emit its change signal.
    bool emits;
};

template<typename Body>
Case make(char const* name, Body body, QString expected, bool emits = false)
{
    return Case{name, body, body, std::move(expected), emits};
}

// Bodies shared by several rows.
auto saveIntText(QString text)
{
    return [text](auto& c) {
        put(c.num, text);
        settle(c);
        int v = 7;
        DDX_Text(&save, c.num, v);
        return QString::number(v);
    };
}

auto saveDoubleText(QString text)
{
    return [text](auto& c) {
        put(c.num, text);
        settle(c);
        double v = 7;
        DDX_Text(&save, c.num, v);
        return QString::number(v);
    };
}

template<typename T>
auto loadNumber(T value)
{
    return [value](auto& c) {
        T v = value;
        DDX_Text(&load, c.num, v);
        return textOf(c.num);
    };
}

auto loadRadio(int index)
{
    return [index](auto& c) {
        check(c.r[0]);
        settle(c);
        int v = index;
        DDX_Radio(&load, c.r[0], v);
        return radios(c);
    };
}

std::vector<Case> cases()
{
    return {
        make("int text 12 saves 12", saveIntText("12"), "12"),
        make("int text abc saves 0", saveIntText("abc"), "0"),
        make("int text past 32 bits saves 0", saveIntText("99999999999"), "0"),
        make("int -5 loads as -5", loadNumber(-5), "-5", true),
        make("double 0.1 loads as 0.1", loadNumber(0.1), "0.1", true),
        make("double 1234567 loads in six digits", loadNumber(1234567.0), "1.23457e+06", true),
        make("double text 2.5 saves 2.5", saveDoubleText("2.5"), "2.5"),
        make("double text abc saves 0", saveDoubleText("abc"), "0"),
        make("double text nan saves 0", saveDoubleText("nan"), "0"),
        make("string loads without signal",
             [](auto& c) {
                 CString v(QString::fromUtf8("Größe"));
                 DDX_Text(&load, c.txt, v);
                 return textOf(c.txt);
             },
             QString::fromUtf8("Größe")),
        make("string saves as UTF-8",
             [](auto& c) {
                 put(c.txt, QString::fromUtf8("½ cup"));
                 settle(c);
                 CString v;
                 DDX_Text(&save, c.txt, v);
                 return QString::fromUtf8(static_cast<char const*>(v));
             },
             QString::fromUtf8("½ cup")),
        make("plain text loads without signal",
             [](auto& c) {
                 CString v("a\nb");
                 DDX_Text(&load, c.plain, v);
                 CString back;
                 DDX_Text(&save, c.plain, back);
                 return back.toUnicode();
             },
             "a\nb"),
        make("radio saves the checked index",
             [](auto& c) {
                 check(c.r[1]);
                 settle(c);
                 int v = 7;
                 DDX_Radio(&save, c.r[0], v);
                 return QString::number(v);
             },
             "1"),
        make("radio group without a checked one keeps the variable",
             [](auto& c) {
                 int v = 7;
                 DDX_Radio(&save, c.r[0], v);
                 return QString::number(v);
             },
             "7"),
        make("radio loads by index", loadRadio(2), "001|00", true),
        make("radio index past the group changes nothing", loadRadio(3), "100|00"),
        make("negative radio index changes nothing", loadRadio(-1), "100|00"),
        make("radio pair after a label is its own group",
             [](auto& c) {
                 int v = 1;
                 DDX_Radio(&load, c.s[0], v);
                 int pair = 7;
                 DDX_Radio(&save, c.s[1], pair);
                 int run = 7;
                 DDX_Radio(&save, c.r[2], run);
                 return radios(c) + QString(" %1 %2").arg(pair).arg(run);
             },
             "000|01 1 7", true),
        make("slider load is clamped to its range",
             [](auto& c) {
                 int v = 7;
                 DDX_Slider(&load, c.slider, v);
                 int back = 0;
                 DDX_Slider(&save, c.slider, back);
                 return QString::number(back);
             },
             "5", true),
        make("check box bool",
             [](auto& c) {
                 bool v = true;
                 DDX_Check(&load, c.check, v);
                 bool back = false;
                 DDX_Check(&save, c.check, back);
                 return QString::number(back);
             },
             "1", true),
        make("check box int",
             [](auto& c) {
                 int v = 5;
                 DDX_Check(&load, c.check, v);
                 int back = 7;
                 DDX_Check(&save, c.check, back);
                 return QString::number(back);
             },
             "1", true),
        make("tool button",
             [](auto& c) {
                 int v = 1;
                 DDX_Check(&load, c.tool, v);
                 bool back = false;
                 DDX_Check(&save, c.tool, back);
                 return QString::number(back);
             },
             "1", true),
        make("combo index",
             [](auto& c) {
                 int v = 1;
                 DDX_CBIndex(&load, c.combo, v);
                 int back = 7;
                 DDX_CBIndex(&save, c.combo, back);
                 return QString::number(back);
             },
             "1"),
        make("combo string",
             [](auto& c) {
                 CString v("Hard");
                 DDX_CBString(&load, c.combo, v);
                 CString back;
                 DDX_CBString(&save, c.combo, back);
                 return QString::number(indexOf(c.combo)) + back.toUnicode();
             },
             "1Hard"),
        make("combo string matches letter case",
             [](auto& c) {
                 CString v("hard");
                 DDX_CBString(&load, c.combo, v);
                 return QString::number(indexOf(c.combo));
             },
             "-1"),
        make("spin box",
             [](auto& c) {
                 int v = 4;
                 DDX_SpinBox(&load, c.spin, v);
                 int back = 0;
                 DDX_SpinBox(&save, c.spin, back);
                 return QString::number(back);
             },
             "4"),
        make("spin box load is clamped",
             [](auto& c) {
                 int v = 40;
                 DDX_SpinBox(&load, c.spin, v);
                 return QString::number(valueOf(c.spin));
             },
             "10"),
        make("decimal spin box",
             [](auto& c) {
                 double v = 2.5;
                 DDX_DoubleSpinBox(&load, c.dspin, v);
                 double back = 0;
                 DDX_DoubleSpinBox(&save, c.dspin, back);
                 return QString::number(back);
             },
             "2.5"),
    };
}

} // namespace

TEST(DataExchange, OneTableOverWidgetsBoundAndUnboundNodes)
{
    for (Case const& c : cases()) {
        SCOPED_TRACE(c.name);
        {
            Widgets w;
            settle(w);
            EXPECT_EQ(c.onWidgets(w), c.expected) << "widgets";
            EXPECT_EQ(s_changes > 0, c.emits) << "widgets";
            EXPECT_EQ(s_clicks, 0) << "widgets";
        }
        {
            Widgets w;
            Nodes n;
            ASSERT_TRUE(n.form.bindTo(&w.dialog).isEmpty());
            settle(w);
            EXPECT_EQ(c.onNodes(n), c.expected) << "bound nodes";
            EXPECT_EQ(s_changes > 0, c.emits) << "bound nodes";
            EXPECT_EQ(s_clicks, 0) << "bound nodes";
        }
        {
            Nodes n;
            EXPECT_EQ(c.onNodes(n), c.expected) << "unbound nodes";
        }
    }
}

TEST(DataExchange, SeveralCheckedRadiosDifferBetweenRunsAndModels)
{
    // Widgets that are not auto-exclusive can all be checked: a sibling run
    // then stores nothing, while an unbound group stores the first.
    Widgets w;
    for (QRadioButton* b : w.r)
        b->setAutoExclusive(false);
    w.r[1]->setChecked(true);
    w.r[2]->setChecked(true);
    int v = 7;
    DDX_Radio(&save, w.r[0], v);
    EXPECT_EQ(v, 7);

    Nodes n;
    n.r[1]->m_checked = true;
    n.r[2]->m_checked = true;
    DDX_Radio(&save, n.r[2], v);
    EXPECT_EQ(v, 1);
}

TEST(DataExchange, UnsignaledNodeSettersRestoreBlocking)
{
    Widgets w;
    Nodes n;
    n.form.bindTo(&w.dialog);
    settle(w);
    w.combo->blockSignals(true);
    unsignaledSetCurrentIndex(n.combo, 1);
    EXPECT_TRUE(w.combo->signalsBlocked()) << "an outer block stays";
    w.combo->blockSignals(false);
    unsignaledSetText(n.txt, CString("quiet"));
    EXPECT_EQ(w.combo->currentIndex(), 1);
    EXPECT_EQ(w.txt->text(), "quiet");
    EXPECT_EQ(s_changes, 0);
    EXPECT_FALSE(w.txt->signalsBlocked());

    // A user change afterwards reaches the slot.
    w.combo->setCurrentIndex(0);
    EXPECT_EQ(s_changes, 1);

    Nodes unbound;
    unsignaledSetText(unbound.txt, CString("model"));
    EXPECT_EQ(unbound.txt->text(), "model");
}
