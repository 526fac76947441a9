// Outside requests on dialogs: the live widgets found by the projection's
// names, or the nodes of a form. Every check comes before any change, so a
// failed request leaves the dialog as it was.
#include "forms/DvDialogProjector.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QJsonValue>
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

#include <climits>
#include <cmath>

#include "forms/DvForm.h"
#include "forms/DvWidget.h"
#include "generator/MQueryOptions.h"
#include "ui/views/MColorPickerWidget.h"

namespace {

// Conversions of the request's "value"; anything of another JSON type reads
// as the default.
bool valueAsBool(QJsonValue const& v)
{
    return v.isBool() && v.toBool();
}

int valueAsInt(QJsonValue const& v, int fallback = 0)
{
    if (!v.isDouble())
        return fallback;
    double const d = v.toDouble();
    if (!std::isfinite(d) || d != std::floor(d) || d < double(INT_MIN) || d > double(INT_MAX))
        return fallback;
    return int(d);
}

double valueAsDouble(QJsonValue const& v)
{
    return v.isDouble() ? v.toDouble() : 0.0;
}

QString valueAsText(QJsonValue const& v)
{
    return v.isString() ? v.toString() : QString();
}

bool fail(QString& error, QString const& message)
{
    error = message;
    return false;
}

QString withName(char const* pattern, QString const& name)
{
    return QString::fromLatin1(pattern).arg(name);
}

void collectNamed(QWidget const* widget, QString const& name, QList<QWidget*>& out)
{
    for (QObject* child : widget->children()) {
        if (!child->isWidgetType())
            continue;
        auto* w = static_cast<QWidget*>(child);
        if (w->objectName() == name)
            out.append(w);
        collectNamed(w, name, out);
    }
}

// Direct children first, then each child's subtree in turn.
QWidget* findShallowFirst(QWidget const* widget, QString const& name)
{
    QList<QWidget*> children;
    for (QObject* child : widget->children()) {
        if (child->isWidgetType())
            children.append(static_cast<QWidget*>(child));
    }
    for (QWidget* w : children) {
        if (w->objectName() == name)
            return w;
    }
    for (QWidget* w : children) {
        if (QWidget* found = findShallowFirst(w, name))
            return found;
    }
    return nullptr;
}

// "name#n" is the n-th widget of that name in pre-order, as the projection
// numbers them; a plain name is looked up shallow-first.
QWidget* findRequested(QWidget* root, QString const& name)
{
    qsizetype const hash = name.indexOf(u'#');
    if (hash <= 0)
        return findShallowFirst(root, name);
    QList<QWidget*> named;
    collectNamed(root, name.left(hash), named);
    bool ok = false;
    int n = name.mid(hash + 1).toInt(&ok, 10);
    if (!ok)
        n = 0;
    return n >= 0 && n < named.size() ? named.at(n) : nullptr;
}

// A user's click, or the program's setChecked.
void setButtonChecked(QAbstractButton* button, bool checked, bool click)
{
    if (click)
        button->click();
    else
        button->setChecked(checked);
}

bool setWidgetValue(QWidget* widget, QJsonValue const& value, bool quiet)
{
    if (auto* picker = qobject_cast<MColorPickerWidget*>(widget)) {
        QColor const color = QColor::fromString(valueAsText(value));
        picker->setColor(color);
        emit picker->changedByUser(color);
    } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
        bool const on = valueAsBool(value);
        setButtonChecked(check, on, !quiet && check->isEnabled() && check->isChecked() != on);
    } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
        // A radio button is only ever turned on.
        setButtonChecked(radio, true, !(quiet || !radio->isEnabled() || radio->isChecked()));
    } else if (auto* tool = qobject_cast<QToolButton*>(widget)) {
        bool const on = valueAsBool(value);
        setButtonChecked(tool, on,
                         !quiet && tool->isEnabled() && tool->isCheckable() && tool->isChecked() != on);
    } else if (auto* slider = qobject_cast<QSlider*>(widget)) {
        slider->setValue(valueAsInt(value));
    } else if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
        spin->setValue(valueAsInt(value));
    } else if (auto* dspin = qobject_cast<QDoubleSpinBox*>(widget)) {
        dspin->setValue(valueAsDouble(value));
    } else if (auto* dateEdit = qobject_cast<QDateTimeEdit*>(widget)) {
        dateEdit->setDate(DvWidget::dateFromIso(valueAsText(value)));
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        bool const wasBlocked = quiet ? combo->blockSignals(true) : false;
        combo->setCurrentIndex(valueAsInt(value));
        if (quiet)
            combo->blockSignals(wasBlocked);
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        QString const text = valueAsText(value);
        bool const same = edit->text() == text;
        edit->setText(text);
        if (!quiet && !same)
            emit edit->textEdited(text);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
        bool const wasBlocked = quiet ? plain->blockSignals(true) : false;
        plain->setPlainText(valueAsText(value));
        if (quiet)
            plain->blockSignals(wasBlocked);
    } else {
        return false;
    }
    return true;
}

enum class NodeChange { Unsupported, Unchanged, Changed };

// withHostKinds: the form-host variant, which also takes dates and colours
// and counts a change of a disabled check box or radio button as none.
NodeChange setNodeValue(DvWidget* node, QJsonValue const& value, bool withHostKinds)
{
    switch (node->m_kind) {
    case DvWidget::CheckBox:
    case DvWidget::ToolButton: {
        bool const on = valueAsBool(value);
        bool const changed = node->isChecked() != on && (!withHostKinds || node->isEnabled());
        node->setChecked(on);
        return changed ? NodeChange::Changed : NodeChange::Unchanged;
    }
    case DvWidget::RadioButton: {
        bool const changed = !node->isChecked() && (!withHostKinds || node->isEnabled());
        node->setChecked(true);
        return changed ? NodeChange::Changed : NodeChange::Unchanged;
    }
    case DvWidget::ComboBox: {
        int const index = valueAsInt(value);
        bool const changed = index != node->currentIndex();
        node->setCurrentIndex(index);
        return changed ? NodeChange::Changed : NodeChange::Unchanged;
    }
    case DvWidget::Slider:
    case DvWidget::SpinBox:
    case DvWidget::DoubleSpinBox: {
        double const old = node->valueF();
        node->setValueF(node->m_kind == DvWidget::DoubleSpinBox ? valueAsDouble(value)
                                                                 : double(valueAsInt(value)));
        double const now = node->valueF();
        return std::isnan(now) || now != old ? NodeChange::Changed : NodeChange::Unchanged;
    }
    case DvWidget::LineEdit:
    case DvWidget::PlainTextEdit:
    case DvWidget::TextEdit: {
        QString const text = valueAsText(value);
        bool const changed = node->text() != text;
        node->setText(text);
        return changed ? NodeChange::Changed : NodeChange::Unchanged;
    }
    case DvWidget::DateEdit: {
        if (!withHostKinds)
            return NodeChange::Unsupported;
        QString const text = valueAsText(value);
        bool const changed = node->date().toString(Qt::ISODate) != text;
        node->setDateIso(text);
        return changed ? NodeChange::Changed : NodeChange::Unchanged;
    }
    case DvWidget::ColorPicker: {
        if (!withHostKinds)
            return NodeChange::Unsupported;
        QString const text = valueAsText(value);
        bool const changed = QColor::fromString(text).name(QColor::HexRgb) != node->colorName();
        node->setColorName(text);
        return changed ? NodeChange::Changed : NodeChange::Unchanged;
    }
    default:
        return NodeChange::Unsupported;
    }
}

DvWidget* findNode(DvForm* form, QString const& name)
{
    return form ? form->find(name) : nullptr;
}

} // namespace

bool DvDialogProjector::applyValue(QWidget* root, QJsonObject const& request, bool quiet,
                                   QString& error)
{
    QString const name = request.value("name").toString();
    QString const action = request.value("action").toString();
    QJsonValue const value = request.value("value");
    QWidget* widget = findRequested(root, name);
    if (!widget)
        return fail(error, withName("no widget named '%1'", name));

    if (action == QLatin1String("click")) {
        if (qobject_cast<QLabel*>(widget)) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), false, 1);
            QCoreApplication::sendEvent(widget, &press);
            return true;
        }
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            button->click();
            return true;
        }
        return fail(error, QStringLiteral("widget is not a button"));
    }

    if (action == QLatin1String("menu")) {
        auto* push = qobject_cast<QPushButton*>(widget);
        if (!push || !push->menu())
            return fail(error, QStringLiteral("widget has no menu"));
        QList<QAction*> entries;
        for (QAction* action : push->menu()->actions()) {
            if (!action->isSeparator())
                entries.append(action);
        }
        int const index = valueAsInt(value, -1);
        if (index < 0 || index >= entries.size())
            return fail(error, QStringLiteral("menu index out of range"));
        entries.at(index)->trigger();
        return true;
    }

    if (!setWidgetValue(widget, value, quiet))
        return fail(error, withName("unsupported widget type for '%1'", name));
    return true;
}

bool DvDialogProjector::applyValueDv(MQueryOptions* dialog, DvForm* form, QJsonObject const& request,
                                     QString& error)
{
    QString const name = request.value("name").toString();
    QString const action = request.value("action").toString();
    DvWidget* node = findNode(form, name);
    if (!node)
        return fail(error, withName("no Dv node named '%1'", name));
    auto* host = dynamic_cast<DvFormHost*>(dialog);

    if (action == QLatin1String("click")) {
        // The dialog's own reactions, virtual so that a type's override runs.
        if (dialog && name == QLatin1String("easy"))
            dialog->onEasyClicked();
        else if (dialog && name == QLatin1String("medium"))
            dialog->onMediumClicked();
        else if (dialog && name == QLatin1String("hard"))
            dialog->onHardClicked();
        else if (dialog && name == QLatin1String("moreExamples"))
            dialog->updateExamples();
        else if (host)
            host->dvWidgetChanged(node, true);
        else
            return fail(error, withName("no native click handler for '%1'", name));
        return true;
    }

    // "menu" is a value request here.
    NodeChange const change = setNodeValue(node, request.value("value"), false);
    if (change == NodeChange::Unsupported)
        return fail(error, withName("unsupported Dv node kind for '%1'", name));
    bool const textNode = node->m_kind == DvWidget::LineEdit || node->m_kind == DvWidget::PlainTextEdit ||
                          node->m_kind == DvWidget::TextEdit;
    if (dialog && textNode && node->m_name == QLatin1String("quantity"))
        dialog->onQuantityChanged();
    if (dialog && textNode && node->m_name == QLatin1String("directions"))
        dialog->onDirectionsChanged(node->text());
    if (change == NodeChange::Changed && host)
        host->dvWidgetChanged(node, false);
    return true;
}

bool DvDialogProjector::applyValueDvHost(DvFormHost* host, DvForm* form, QJsonObject const& request,
                                         QString& error)
{
    QString const name = request.value("name").toString();
    QString const action = request.value("action").toString();
    QJsonValue const value = request.value("value");
    DvWidget* node = findNode(form, name);
    if (!node)
        return fail(error, withName("no Dv node named '%1'", name));

    if (action == QLatin1String("click")) {
        if (!host)
            return fail(error, withName("no native click handler for '%1'", name));
        host->dvWidgetChanged(node, true);
        return true;
    }

    if (action == QLatin1String("menu")) {
        int entries = 0;
        for (DvMenuItem const& item : node->m_menuItems)
            entries += item.isSeparator ? 0 : 1;
        int const index = valueAsInt(value, -1);
        if (index < 0 || index >= entries)
            return fail(error, QStringLiteral("menu index out of range"));
        if (!host)
            return fail(error, withName("no native menu handler for '%1'", name));
        host->dvMenuTriggered(node, index);
        return true;
    }

    NodeChange const change = setNodeValue(node, value, true);
    if (change == NodeChange::Unsupported)
        return fail(error, withName("unsupported Dv node kind for '%1'", name));
    if (change == NodeChange::Changed && host)
        host->dvWidgetChanged(node, false);
    return true;
}
