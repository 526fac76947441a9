#include "forms/DvWidget.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>
#include <climits>
#include <cmath>

#include "forms/DvForm.h"
#include "ui/views/MColorPickerWidget.h"

namespace {

// Toward zero, kept inside the int range (a plain cast of a double outside
// it is undefined).
int truncToInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= double(INT_MAX))
        return INT_MAX;
    if (value <= double(INT_MIN))
        return INT_MIN;
    return int(value);
}

// What a decimal spin box of that many digits would hold.
double roundToDecimals(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    return QString::number(value, 'f', decimals).toDouble();
}

QAbstractButton* checkableButton(QObject* object)
{
    if (auto* b = qobject_cast<QCheckBox*>(object))
        return b;
    if (auto* b = qobject_cast<QRadioButton*>(object))
        return b;
    if (auto* b = qobject_cast<QPushButton*>(object))
        return b;
    if (auto* b = qobject_cast<QToolButton*>(object))
        return b;
    return nullptr;
}

template<typename Node>
Node* findInTree(Node* node, QString const& name)
{
    if (!node->isLayout() && node->m_name == name)
        return node;
    for (DvWidget* child : node->m_children) {
        if (Node* found = findInTree<Node>(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

DvWidget::DvWidget(Kind kind, QString const& name)
    : m_kind(kind)
    , m_name(name)
{
}

DvWidget::~DvWidget()
{
    for (DvWidget* child : m_children)
        delete child;
}

QWidget* DvWidget::boundWidget() const
{
    return qobject_cast<QWidget*>(m_widget);
}

// State

void DvWidget::setEnabled(bool enabled)
{
    m_enabled = enabled;
    if (QWidget* w = boundWidget())
        w->setEnabled(enabled);
}

bool DvWidget::isEnabled() const
{
    if (QWidget* w = boundWidget())
        return w->isEnabled();
    for (DvWidget const* node = this; node; node = node->m_parent) {
        if (!node->m_enabled)
            return false;
    }
    return true;
}

void DvWidget::setVisible(bool visible)
{
    m_visible = visible;
    if (QWidget* w = boundWidget())
        w->setVisible(visible);
}

bool DvWidget::isVisible() const
{
    if (QWidget* w = boundWidget())
        return w->isVisible();
    return m_visible;
}

void DvWidget::setChecked(bool checked)
{
    m_checked = checked;
    if (QAbstractButton* b = checkableButton(m_widget))
        b->setChecked(checked);
    else if (auto* box = qobject_cast<QGroupBox*>(m_widget))
        box->setChecked(checked);
    // A bound radio button is exclusive through the toolkit.
    if (checked && !m_widget && m_kind == RadioButton && m_form)
        m_form->exclusiveCheck(this);
}

bool DvWidget::isChecked() const
{
    if (QAbstractButton* b = checkableButton(m_widget))
        return b->isChecked();
    if (auto* box = qobject_cast<QGroupBox*>(m_widget))
        return box->isChecked();
    return m_checked;
}

bool DvWidget::blockSignals(bool block)
{
    if (QWidget* w = boundWidget())
        return w->blockSignals(block);
    return false;
}

// Text

void DvWidget::setText(QString const& text)
{
    m_text = text;
    if (auto* l = qobject_cast<QLabel*>(m_widget))
        l->setText(text);
    else if (auto* e = qobject_cast<QLineEdit*>(m_widget))
        e->setText(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(m_widget))
        b->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(m_widget))
        g->setTitle(text);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(m_widget))
        p->setPlainText(text);
    else if (auto* t = qobject_cast<QTextEdit*>(m_widget))
        t->setPlainText(text);
}

QString DvWidget::text() const
{
    if (auto* l = qobject_cast<QLabel*>(m_widget))
        return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(m_widget))
        return e->text();
    if (auto* b = qobject_cast<QAbstractButton*>(m_widget))
        return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(m_widget))
        return g->title();
    if (auto* p = qobject_cast<QPlainTextEdit*>(m_widget))
        return p->toPlainText();
    if (auto* t = qobject_cast<QTextEdit*>(m_widget))
        return t->toPlainText();
    return m_text;
}

void DvWidget::setPlaceholderText(QString const& text)
{
    m_placeholderText = text;
    if (auto* e = qobject_cast<QLineEdit*>(m_widget))
        e->setPlaceholderText(text);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(m_widget))
        p->setPlaceholderText(text);
}

QString DvWidget::placeholderText() const
{
    if (auto* e = qobject_cast<QLineEdit*>(m_widget))
        return e->placeholderText();
    if (auto* p = qobject_cast<QPlainTextEdit*>(m_widget))
        return p->placeholderText();
    return m_placeholderText;
}

void DvWidget::setWordWrap(bool wrap)
{
    m_wordWrap = wrap;
    if (auto* l = qobject_cast<QLabel*>(m_widget))
        l->setWordWrap(wrap);
}

void DvWidget::setAccessibleName(QString const& name)
{
    m_accessibleName = name;
    if (QWidget* w = boundWidget())
        w->setAccessibleName(name);
}

void DvWidget::setValidator(QValidator const* validator)
{
    if (auto* v = qobject_cast<QIntValidator const*>(validator)) {
        m_intBottom = v->bottom();
        m_intTop = v->top();
        m_hasIntRange = true;
    }
    if (auto* e = qobject_cast<QLineEdit*>(m_widget))
        e->setValidator(validator);
}

void DvWidget::setStyleSheet(QString const& sheet)
{
    if (QWidget* w = boundWidget())
        w->setStyleSheet(sheet);
}

void DvWidget::selectAll()
{
    if (auto* e = qobject_cast<QLineEdit*>(m_widget))
        e->selectAll();
}

// Items and current index

void DvWidget::addItem(QString const& text)
{
    m_items.append(text);
    if (m_currentIndex < 0 && m_kind != ListWidget)
        m_currentIndex = 0;
    if (auto* c = qobject_cast<QComboBox*>(m_widget))
        c->addItem(text);
    else if (auto* l = qobject_cast<QListWidget*>(m_widget))
        l->addItem(text);
}

void DvWidget::addItem(QIcon const& icon, QString const& text)
{
    m_items.append(text);
    if (m_currentIndex < 0 && m_kind != ListWidget)
        m_currentIndex = 0;
    if (auto* c = qobject_cast<QComboBox*>(m_widget))
        c->addItem(icon, text);
}

void DvWidget::setItemIcon(int index, QIcon const& icon)
{
    if (auto* c = qobject_cast<QComboBox*>(m_widget))
        c->setItemIcon(index, icon);
}

void DvWidget::removeItem(int index)
{
    if (index >= 0 && index < m_items.size())
        m_items.removeAt(index);
    // The index is not shifted when an earlier item goes.
    if (m_currentIndex >= m_items.size())
        m_currentIndex = int(m_items.size()) - 1;
    if (auto* l = qobject_cast<QListWidget*>(m_widget))
        delete l->takeItem(index);
    else if (auto* c = qobject_cast<QComboBox*>(m_widget))
        c->removeItem(index);
}

void DvWidget::clear()
{
    m_items.clear();
    m_currentIndex = -1;
    m_text = QString();
    if (auto* c = qobject_cast<QComboBox*>(m_widget))
        c->clear();
    else if (auto* e = qobject_cast<QLineEdit*>(m_widget))
        e->clear();
    else if (auto* p = qobject_cast<QPlainTextEdit*>(m_widget))
        p->clear();
}

int DvWidget::count() const
{
    if (auto* c = qobject_cast<QComboBox*>(m_widget))
        return c->count();
    if (auto* l = qobject_cast<QListWidget*>(m_widget))
        return l->count();
    return int(m_items.size());
}

int DvWidget::findText(QString const& text) const
{
    if (auto* c = qobject_cast<QComboBox*>(m_widget))
        return c->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    return int(m_items.indexOf(text));
}

void DvWidget::setCurrentIndex(int index)
{
    if ((m_kind == ComboBox || m_kind == ListWidget) && (index < 0 || index >= m_items.size()))
        m_currentIndex = -1;
    else
        m_currentIndex = index;
    if (auto* c = qobject_cast<QComboBox*>(m_widget))
        c->setCurrentIndex(index);
    else if (auto* l = qobject_cast<QListWidget*>(m_widget))
        l->setCurrentRow(index);
    else if (auto* s = qobject_cast<QStackedWidget*>(m_widget))
        s->setCurrentIndex(index);
}

int DvWidget::currentIndex() const
{
    if (auto* c = qobject_cast<QComboBox*>(m_widget))
        return c->currentIndex();
    if (auto* l = qobject_cast<QListWidget*>(m_widget))
        return l->currentRow();
    if (auto* s = qobject_cast<QStackedWidget*>(m_widget))
        return s->currentIndex();
    return m_currentIndex;
}

QString DvWidget::currentText() const
{
    if (auto* c = qobject_cast<QComboBox*>(m_widget))
        return c->currentText();
    return m_items.value(m_currentIndex);
}

QString DvWidget::itemText(int index) const
{
    if (auto* c = qobject_cast<QComboBox*>(m_widget))
        return c->itemText(index);
    if (auto* l = qobject_cast<QListWidget*>(m_widget)) {
        QListWidgetItem* item = l->item(index);
        return item ? item->text() : QString();
    }
    return m_items.value(index);
}

void DvWidget::setCurrentText(QString const& text)
{
    if (auto* c = qobject_cast<QComboBox*>(m_widget)) {
        c->setCurrentText(text);
        return;
    }
    qsizetype const i = m_items.indexOf(text);
    if (i >= 0)
        m_currentIndex = int(i);
}

// Numbers

void DvWidget::setRangeF(double low, double high)
{
    if (m_kind == DoubleSpinBox) {
        low = roundToDecimals(low, m_decimals);
        high = roundToDecimals(high, m_decimals);
    }
    m_minimum = low;
    m_maximum = high;
    if (low > m_value || high < std::max(low, m_value))
        m_value = std::min(high, std::max(low, m_value));
    if (auto* s = qobject_cast<QSlider*>(m_widget))
        s->setRange(truncToInt(low), truncToInt(high));
    else if (auto* b = qobject_cast<QSpinBox*>(m_widget))
        b->setRange(truncToInt(low), truncToInt(high));
    else if (auto* d = qobject_cast<QDoubleSpinBox*>(m_widget))
        d->setRange(low, high);
}

void DvWidget::setMinimum(int value)
{
    setRangeF(value, m_maximum);
}

void DvWidget::setMaximum(int value)
{
    setRangeF(m_minimum, value);
}

void DvWidget::setValueF(double value)
{
    if (m_kind == DoubleSpinBox)
        value = roundToDecimals(value, m_decimals);
    double const clamped = std::min(value, m_maximum);
    m_value = clamped <= m_minimum ? m_minimum : clamped;
    // The widgets clamp by themselves.
    if (auto* s = qobject_cast<QSlider*>(m_widget))
        s->setValue(truncToInt(value));
    else if (auto* b = qobject_cast<QSpinBox*>(m_widget))
        b->setValue(truncToInt(value));
    else if (auto* d = qobject_cast<QDoubleSpinBox*>(m_widget))
        d->setValue(value);
}

double DvWidget::valueF() const
{
    if (auto* s = qobject_cast<QSlider*>(m_widget))
        return s->value();
    if (auto* b = qobject_cast<QSpinBox*>(m_widget))
        return b->value();
    if (auto* d = qobject_cast<QDoubleSpinBox*>(m_widget))
        return d->value();
    return m_value;
}

int DvWidget::value() const
{
    return truncToInt(valueF());
}

int DvWidget::minimum() const
{
    if (auto* s = qobject_cast<QSlider*>(m_widget))
        return s->minimum();
    if (auto* b = qobject_cast<QSpinBox*>(m_widget))
        return b->minimum();
    return truncToInt(m_minimum);
}

int DvWidget::maximum() const
{
    if (auto* s = qobject_cast<QSlider*>(m_widget))
        return s->maximum();
    if (auto* b = qobject_cast<QSpinBox*>(m_widget))
        return b->maximum();
    return truncToInt(m_maximum);
}

double DvWidget::minimumF() const
{
    if (auto* d = qobject_cast<QDoubleSpinBox*>(m_widget))
        return d->minimum();
    return m_minimum;
}

double DvWidget::maximumF() const
{
    if (auto* d = qobject_cast<QDoubleSpinBox*>(m_widget))
        return d->maximum();
    return m_maximum;
}

void DvWidget::setDecimals(int decimals)
{
    m_decimals = decimals;
    if (auto* d = qobject_cast<QDoubleSpinBox*>(m_widget))
        d->setDecimals(decimals);
}

void DvWidget::setSingleStep(double step)
{
    m_singleStep = step;
    if (auto* d = qobject_cast<QDoubleSpinBox*>(m_widget))
        d->setSingleStep(step);
}

double DvWidget::singleStepF() const
{
    if (auto* d = qobject_cast<QDoubleSpinBox*>(m_widget))
        return d->singleStep();
    return m_singleStep;
}

// Date and colour

void DvWidget::setDate(QDate const& date)
{
    m_date = date;
    if (auto* d = qobject_cast<QDateTimeEdit*>(m_widget))
        d->setDate(date);
}

QDate DvWidget::date() const
{
    if (auto* d = qobject_cast<QDateTimeEdit*>(m_widget))
        return d->date();
    return m_date;
}

void DvWidget::setColor(QColor const& color)
{
    m_color = color;
    if (auto* c = qobject_cast<MColorPickerWidget*>(m_widget))
        c->setColor(color);
}

QColor DvWidget::color() const
{
    if (auto* c = qobject_cast<MColorPickerWidget*>(m_widget))
        return c->getColor();
    return m_color;
}

// Icons

void DvWidget::setIcon(QString const& path)
{
    m_iconPath = path;
    m_hasIcon = !path.isEmpty();
    m_icon = QIcon(path);
    if (auto* b = qobject_cast<QAbstractButton*>(m_widget))
        b->setIcon(m_icon);
}

void DvWidget::setIcon(QIcon const& icon)
{
    m_icon = icon;
    m_iconPath.clear();
    m_hasIcon = !icon.isNull();
    if (auto* b = qobject_cast<QAbstractButton*>(m_widget))
        b->setIcon(icon);
}

void DvWidget::setIconSize(int width, int height)
{
    m_iconSize = QSize(width, height);
    if (auto* b = qobject_cast<QAbstractButton*>(m_widget))
        b->setIconSize(m_iconSize);
}

QSize DvWidget::iconSize() const
{
    if (auto* b = qobject_cast<QAbstractButton*>(m_widget))
        return b->iconSize();
    return m_iconSize;
}

bool DvWidget::hasIcon() const
{
    if (auto* b = qobject_cast<QAbstractButton*>(m_widget))
        return !b->icon().isNull();
    return m_hasIcon;
}

QString DvWidget::iconPngBase64() const
{
    if (auto* b = qobject_cast<QAbstractButton*>(m_widget))
        return dvIconToBase64Png(b->icon(), b->iconSize());
    return dvIconToBase64Png(m_icon, m_iconSize);
}

QString dvIconToBase64Png(QIcon const& icon, QSize const& logicalSize)
{
    if (icon.isNull())
        return QString();
    QSize const doubled(int(std::lround(logicalSize.width() * 2.0)), int(std::lround(logicalSize.height() * 2.0)));
    QPixmap const pixmap = icon.pixmap(doubled, 1.0, QIcon::Normal, QIcon::Off);
    if (pixmap.isNull())
        return QString();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    pixmap.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

// Forwarded to the bound widget only

void DvWidget::setFocus()
{
    if (QWidget* w = boundWidget())
        w->setFocus(Qt::OtherFocusReason);
}

void DvWidget::setMinimumSize(int width, int height)
{
    if (QWidget* w = boundWidget())
        w->setMinimumSize(width, height);
}

void DvWidget::setMinimumWidth(int width)
{
    if (QWidget* w = boundWidget())
        w->setMinimumWidth(width);
}

void DvWidget::setMaximumSize(int width, int height)
{
    if (QWidget* w = boundWidget())
        w->setMaximumSize(width, height);
}

QSize DvWidget::sizeHint() const
{
    if (QWidget* w = boundWidget())
        return w->sizeHint();
    return QSize(0, 0);
}

QFont DvWidget::font() const
{
    if (QWidget* w = boundWidget())
        return w->font();
    return QFont();
}

// Tree

DvWidget* DvWidget::addChild(DvWidget* child)
{
    return insertChild(int(m_children.size()), child);
}

DvWidget* DvWidget::insertChild(int index, DvWidget* child)
{
    child->m_parent = this;
    child->m_form = m_form;
    m_children.insert(std::clamp<qsizetype>(index, 0, m_children.size()), child);
    return child;
}

DvWidget* DvWidget::findByName(QString const& name)
{
    return findInTree<DvWidget>(this, name);
}

DvWidget const* DvWidget::findByName(QString const& name) const
{
    return findInTree<DvWidget const>(this, name);
}

// Stacked pages

void DvStackedWidget::addWidget(void* page)
{
    m_pages.append(page);
    if (auto* s = qobject_cast<QStackedWidget*>(m_widget))
        s->addWidget(static_cast<QWidget*>(page));
    else if (currentIndex() < 0)
        setCurrentIndex(0);
}

void* DvStackedWidget::widget(int index) const
{
    if (auto* s = qobject_cast<QStackedWidget*>(m_widget))
        return s->widget(index);
    return m_pages.value(index);
}

int DvStackedWidget::count() const
{
    if (auto* s = qobject_cast<QStackedWidget*>(m_widget))
        return s->count();
    return int(m_pages.size());
}
