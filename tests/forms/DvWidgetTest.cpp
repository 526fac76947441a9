#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>

#include <functional>
#include <memory>

#include "common/QtPrinters.h"
#include "forms/FormsTestSupport.h"
#include "forms/DvForm.h"
#include "forms/DvWidget.h"
#include "ui/views/MColorPickerWidget.h"

namespace {

QString joined(QList<QString> const& items)
{
    return items.join(',');
}

// One behaviour, run on an unbound node and on a node bound to a fresh
// widget: both must read the same.
struct NodeCase
{
    char const* name;
    DvWidget::Kind kind;
    std::function<QWidget*()> make;
    std::function<void(DvWidget&)> act;
    std::function<QString(DvWidget const&)> read;
    QString expected;
};

QString items(DvWidget const& n)
{
    QStringList out;
    for (int i = 0; i < n.count(); ++i)
        out << n.itemText(i);
    return out.join(',') + "|" + QString::number(n.currentIndex()) + "|" + n.currentText();
}

QString numbers(DvWidget const& n)
{
    return QString("%1..%2:%3").arg(n.minimum()).arg(n.maximum()).arg(n.valueF());
}

void addABC(DvWidget& n)
{
    n.addItem("A");
    n.addItem("B");
    n.addItem("C");
}

} // namespace

TEST(DvWidget, BoundAndUnboundNodesReadAlike)
{
    auto spin = [] { return new QSpinBox; };
    auto slider = [] { return new QSlider; };
    auto dspin = [] { return new QDoubleSpinBox; };
    auto combo = [] { return new QComboBox; };
    std::vector<NodeCase> const cases = {
        {"value clamped to the default range", DvWidget::SpinBox, spin, [](DvWidget& n) { n.setValueF(150); },
         numbers, "0..99:99"},
        {"range pulls the value in", DvWidget::SpinBox, spin,
         [](DvWidget& n) {
             n.setValueF(5);
             n.setRangeF(10, 20);
         },
         numbers, "10..20:10"},
        {"slider range truncated", DvWidget::Slider, slider, [](DvWidget& n) { n.setRangeF(0.5, 10.9); },
         [](DvWidget const& n) { return QString("%1..%2:%3").arg(n.minimum()).arg(n.maximum()).arg(n.value()); },
         "0..10:0"},
        {"decimal value rounded to its digits", DvWidget::DoubleSpinBox, dspin,
         [](DvWidget& n) {
             n.setRangeF(0, 50);
             n.setValueF(1.23456);
         },
         [](DvWidget const& n) { return QString::number(n.valueF()) + "/" + QString::number(n.maximumF()); },
         "1.23/50"},
        {"decimals do not round again", DvWidget::DoubleSpinBox, dspin,
         [](DvWidget& n) {
             n.setValueF(1.23456);
             n.setDecimals(4);
         },
         [](DvWidget const& n) { return QString::number(n.valueF()); }, "1.23"},
        {"first combo item becomes current", DvWidget::ComboBox, combo, addABC, items, "A,B,C|0|A"},
        {"combo index past the items is none", DvWidget::ComboBox, combo,
         [](DvWidget& n) {
             addABC(n);
             n.setCurrentIndex(5);
         },
         items, "A,B,C|-1|"},
        {"combo text matches case-sensitively", DvWidget::ComboBox, combo,
         [](DvWidget& n) {
             addABC(n);
             n.setCurrentText("c");
             n.setCurrentText("B");
         },
         [](DvWidget const& n) { return items(n) + "|" + QString::number(n.findText("b")); }, "A,B,C|1|B|-1"},
        {"combo clear", DvWidget::ComboBox, combo,
         [](DvWidget& n) {
             addABC(n);
             n.clear();
         },
         items, "|-1|"},
        {"removing the current last item", DvWidget::ComboBox, combo,
         [](DvWidget& n) {
             addABC(n);
             n.setCurrentIndex(2);
             n.removeItem(0);
         },
         items, "B,C|1|C"},
        {"list items take no current row", DvWidget::ListWidget, [] { return new QListWidget; }, addABC,
         [](DvWidget const& n) {
             return QString::number(n.count()) + "|" + n.itemText(1) + "|" + QString::number(n.currentIndex());
         },
         "3|B|-1"},
        {"group box title", DvWidget::GroupBox, [] { return new QGroupBox; },
         [](DvWidget& n) { n.setText("Size"); }, [](DvWidget const& n) { return n.text(); }, "Size"},
        {"checkable group box", DvWidget::GroupBox,
         [] {
             auto* g = new QGroupBox;
             g->setCheckable(true);
             g->setChecked(false);
             return g;
         },
         [](DvWidget& n) { n.setChecked(true); },
         [](DvWidget const& n) { return QString::number(n.isChecked()); }, "1"},
        {"line edit text and hint", DvWidget::LineEdit, [] { return new QLineEdit; },
         [](DvWidget& n) {
             n.setText("x + 1");
             n.setPlaceholderText("type");
         },
         [](DvWidget const& n) { return n.text() + "|" + n.placeholderText(); }, "x + 1|type"},
        {"plain text", DvWidget::PlainTextEdit, [] { return new QPlainTextEdit; },
         [](DvWidget& n) { n.setText("one\ntwo"); }, [](DvWidget const& n) { return n.text(); }, "one\ntwo"},
        {"date", DvWidget::DateEdit, [] { return new QDateEdit; },
         [](DvWidget& n) { n.setDate(QDate(2024, 2, 29)); },
         [](DvWidget const& n) { return n.date().toString(Qt::ISODate); }, "2024-02-29"},
        {"colour", DvWidget::ColorPicker, [] { return new MColorPickerWidget; },
         [](DvWidget& n) { n.setColor(QColor(10, 20, 30)); }, [](DvWidget const& n) { return n.color().name(); },
         "#0a141e"},
        {"icon size", DvWidget::ToolButton, [] { return new QToolButton; },
         [](DvWidget& n) { n.setIconSize(24, 20); },
         [](DvWidget const& n) { return QString("%1x%2").arg(n.iconSize().width()).arg(n.iconSize().height()); },
         "24x20"},
    };
    for (NodeCase const& c : cases) {
        SCOPED_TRACE(c.name);
        DvWidget unbound(c.kind, "n");
        c.act(unbound);
        EXPECT_EQ(c.read(unbound), c.expected) << "unbound";

        std::unique_ptr<QWidget> widget(c.make());
        DvWidget bound(c.kind, "n");
        bound.m_widget = widget.get();
        c.act(bound);
        EXPECT_EQ(c.read(bound), c.expected) << "bound";
    }
}

TEST(DvWidget, NewNodeDefaults)
{
    DvWidget n(DvWidget::SpinBox, "n");
    EXPECT_TRUE(n.isEnabled());
    EXPECT_TRUE(n.isVisible());
    EXPECT_FALSE(n.isChecked());
    EXPECT_EQ(n.currentIndex(), -1);
    EXPECT_EQ(n.valueF(), 0.0);
    EXPECT_EQ(n.minimumF(), 0.0);
    EXPECT_EQ(n.maximumF(), 99.0);
    EXPECT_EQ(n.singleStepF(), 1.0);
    EXPECT_EQ(n.m_decimals, 2);
    EXPECT_EQ(n.iconSize(), QSize(16, 16));
    EXPECT_FALSE(n.hasIcon());
    EXPECT_TRUE(n.date().isNull());
    EXPECT_FALSE(n.color().isValid());
    EXPECT_FALSE(n.blockSignals(true));
    EXPECT_EQ(n.sizeHint(), QSize(0, 0));
    EXPECT_TRUE(n.iconPngBase64().isEmpty());
}

TEST(DvWidget, UnboundIndexRules)
{
    DvWidget combo(DvWidget::ComboBox, "c");
    addABC(combo);
    combo.setCurrentIndex(1);
    combo.removeItem(0);
    // The model does not shift the index when an earlier item goes.
    EXPECT_EQ(joined(combo.m_items), "B,C");
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_EQ(combo.currentText(), "C");
    combo.removeItem(7);
    EXPECT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(2), "");
    EXPECT_EQ(combo.itemText(-1), "");

    combo.setText("t");
    combo.clear();
    EXPECT_TRUE(combo.text().isNull());
    EXPECT_EQ(combo.currentIndex(), -1);

    DvStackedWidget stack("s");
    stack.setCurrentIndex(5);
    EXPECT_EQ(stack.currentIndex(), 5);

    DvStackedWidget pages("p");
    int a = 0, b = 0;
    pages.addWidget(&a);
    pages.addWidget(&b);
    EXPECT_EQ(pages.count(), 2);
    EXPECT_EQ(pages.currentIndex(), 0);
    EXPECT_EQ(pages.widget(1), &b);
    EXPECT_EQ(pages.widget(2), nullptr);
    EXPECT_EQ(pages.DvWidget::count(), 0);
}

TEST(DvWidget, InvertedRangesClampDifferently)
{
    DvWidget byRange(DvWidget::SpinBox, "a");
    byRange.setValueF(50);
    byRange.setRangeF(30, 10);
    EXPECT_EQ(byRange.valueF(), 10.0);

    DvWidget byValue(DvWidget::SpinBox, "b");
    byValue.m_minimum = 30;
    byValue.m_maximum = 10;
    byValue.setValueF(50);
    EXPECT_EQ(byValue.valueF(), 30.0);

    DvWidget minimum(DvWidget::Slider, "c");
    minimum.setValueF(50);
    minimum.setMinimum(60);
    EXPECT_EQ(minimum.value(), 60);
    minimum.setMaximum(70);
    EXPECT_EQ(numbers(minimum), "60..70:60");
}

TEST(DvWidget, EnabledFollowsAncestorsVisibleDoesNot)
{
    DvForm form;
    DvWidget* box = form.m_root.addChild(new DvWidget(DvWidget::GroupBox, "box"));
    DvWidget* layout = box->addChild(new DvWidget(DvWidget::VBox));
    DvWidget* check = layout->addChild(new DvWidget(DvWidget::CheckBox, "check"));
    box->setEnabled(false);
    box->setVisible(false);
    EXPECT_FALSE(check->isEnabled());
    EXPECT_TRUE(check->isVisible());

    // Bound: the widget's effective state, which sees its ancestors too.
    QWidget dialog;
    auto* gbox = new QGroupBox(&dialog);
    auto* edit = new QLineEdit(gbox);
    DvWidget node(DvWidget::LineEdit, "e");
    node.m_widget = edit;
    gbox->setEnabled(false);
    EXPECT_FALSE(node.isEnabled());
}

TEST(DvWidget, UnboundRadiosAreExclusiveWithinTheirGroup)
{
    DvForm form;
    DvWidget* radios[4];
    for (int i = 0; i < 4; ++i) {
        radios[i] = form.m_root.addChild(new DvRadioButton(QString("r%1").arg(i)));
        radios[i]->m_groupName = i < 3 ? "sizeGroup" : "otherGroup";
        form.registerRadio(radios[i]);
    }
    radios[3]->setChecked(true);
    radios[0]->setChecked(true);
    radios[1]->setChecked(true);
    EXPECT_FALSE(radios[0]->isChecked());
    EXPECT_TRUE(radios[1]->isChecked());
    EXPECT_FALSE(radios[2]->isChecked());
    EXPECT_TRUE(radios[3]->isChecked()) << "another group is left alone";

    radios[1]->setChecked(false);
    radios[2]->setChecked(false);
    EXPECT_FALSE(radios[1]->isChecked());

    // A radio without a form or a group name only sets itself.
    DvRadioButton loose("loose");
    loose.setChecked(true);
    EXPECT_TRUE(loose.isChecked());
}

TEST(DvWidget, SettersKeepTheModelWhenBound)
{
    QLineEdit edit;
    DvWidget node(DvWidget::LineEdit, "e");
    node.m_widget = &edit;
    node.setText("kept");
    edit.setText("typed");
    EXPECT_EQ(node.text(), "typed");
    node.m_widget = nullptr;
    EXPECT_EQ(node.text(), "kept");

    // Binding does not check classes: the node follows the widget it got.
    QLabel label;
    DvWidget combo(DvWidget::ComboBox, "c");
    combo.m_widget = &label;
    combo.addItem("A");
    combo.setText("shown");
    EXPECT_EQ(label.text(), "shown");
    EXPECT_EQ(combo.count(), 1);
    EXPECT_FALSE(combo.blockSignals(true));
    EXPECT_TRUE(combo.blockSignals(false));
}

TEST(DvWidget, MixedReadsOfBoundNumbersAndLists)
{
    // Integer bounds of a bound decimal spin box and decimal bounds of a
    // bound slider come from the model.
    QDoubleSpinBox dspin;
    DvWidget d(DvWidget::DoubleSpinBox, "d");
    d.m_widget = &dspin;
    d.setRangeF(0.5, 10.5);
    dspin.setRange(3, 7);
    EXPECT_EQ(d.minimum(), 0);
    EXPECT_EQ(d.maximum(), 10);
    EXPECT_EQ(d.minimumF(), 3.0);

    QSlider slider;
    DvWidget s(DvWidget::Slider, "s");
    s.m_widget = &slider;
    s.setRangeF(2, 8);
    slider.setRange(1, 5);
    EXPECT_EQ(s.minimum(), 1);
    EXPECT_EQ(s.minimumF(), 2.0);
    s.setValueF(6.9);
    EXPECT_EQ(slider.value(), 5) << "the widget clamps the truncated value";
    EXPECT_EQ(s.valueF(), 5.0);

    QListWidget list;
    DvWidget l(DvWidget::ListWidget, "l");
    l.m_widget = &list;
    addABC(l);
    l.setCurrentIndex(1);
    EXPECT_EQ(list.currentRow(), 1);
    EXPECT_EQ(l.currentText(), "B");
    list.setCurrentRow(2);
    EXPECT_EQ(l.currentIndex(), 2);
    EXPECT_EQ(l.currentText(), "B") << "a list answers its text from the model";
    l.removeItem(0);
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(l.itemText(0), "B");
}

TEST(DvWidget, IconRenderedAtTwiceItsSize)
{
    DvWidget n(DvWidget::CheckBox, "c");
    n.setIcon(plainIcon(64, 64));
    EXPECT_TRUE(n.hasIcon());
    EXPECT_EQ(pngSize(n.iconPngBase64()), QSize(32, 32));

    n.setIcon(QString());
    EXPECT_FALSE(n.hasIcon());
    n.setIcon(QIcon());
    EXPECT_TRUE(n.iconPngBase64().isEmpty());

    QToolButton button;
    DvWidget b(DvWidget::ToolButton, "b");
    b.m_widget = &button;
    b.setIcon(plainIcon(40, 48, Qt::blue));
    b.setIconSize(10, 12);
    EXPECT_EQ(pngSize(b.iconPngBase64()), QSize(20, 24));
}

TEST(DvWidget, TreeOrderAndNameSearch)
{
    DvWidget root(DvWidget::Dialog, "root");
    DvWidget* box = root.addChild(new DvWidget(DvWidget::HBox, "twin"));
    DvWidget* first = box->addChild(new DvWidget(DvWidget::Label, "twin"));
    DvWidget* second = root.addChild(new DvWidget(DvWidget::Label, "twin"));
    DvWidget* front = root.insertChild(-4, new DvWidget(DvWidget::Label, "front"));
    DvWidget* back = root.insertChild(99, new DvWidget(DvWidget::Label, "back"));
    EXPECT_EQ(root.m_children.first(), front);
    EXPECT_EQ(root.m_children.last(), back);
    EXPECT_EQ(first->m_parent, box);
    EXPECT_EQ(root.findByName("twin"), first);
    EXPECT_NE(root.findByName("twin"), second);
    EXPECT_EQ(root.findByName("Twin"), nullptr);
    EXPECT_EQ(root.findByName("root"), &root);
}
