#include "forms/DvDialogProjector.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QIntValidator>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QSlider>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <cstring>

#include "forms/DvWidget.h"
#include "ui/views/MColorPickerWidget.h"

namespace {

using NameTable = QHash<QWidget const*, QString>;

// Standard buttons, previews and window furniture say nothing about a
// dialog's own settings.
bool skipWidgetForProjection(QWidget const* widget)
{
    static QStringList const names = {"ok", "cancel", "addContinue", "preview", "moreExamples"};
    if (names.contains(widget->objectName()))
        return true;
    if (qobject_cast<QDialogButtonBox const*>(widget) || qobject_cast<QMenuBar const*>(widget) ||
        qobject_cast<QStatusBar const*>(widget) || qobject_cast<QMenu const*>(widget))
        return true;
    for (QMetaObject const* meta = widget->metaObject(); meta; meta = meta->superClass()) {
        char const* cls = meta->className();
        if (std::strcmp(cls, "MPreviewWidget") == 0 || std::strcmp(cls, "MPrintableWidget") == 0)
            return true;
    }
    return false;
}

QList<QWidget*> childWidgets(QWidget const* widget)
{
    QList<QWidget*> out;
    for (QObject* child : widget->children()) {
        if (child->isWidgetType())
            out.append(static_cast<QWidget*>(child));
    }
    return out;
}

void collectPreOrder(QWidget const* widget, QList<QWidget const*>& out)
{
    for (QWidget* child : childWidgets(widget)) {
        out.append(child);
        collectPreOrder(child, out);
    }
}

QJsonObject dumpWidgetNode(QWidget const* widget, NameTable const& names);

QJsonArray dumpMenuItems(QMenu const* menu)
{
    QJsonArray out;
    for (QAction* action : menu->actions()) {
        QJsonObject entry;
        if (action->isSeparator()) {
            entry["sep"] = true;
        } else {
            entry["text"] = action->text();
            QVariant const data = action->data();
            if (data.typeId() == QMetaType::QString && !data.toString().isEmpty())
                entry["data"] = data.toString();
            QString const png = dvIconToBase64Png(action->icon(), QSize(40, 40));
            if (!png.isEmpty())
                entry["icon"] = png;
            if (QMenu const* sub = action->menu())
                entry["sub"] = dumpMenuItems(sub);
        }
        out.append(entry);
    }
    return out;
}

void addIconKeys(QJsonObject& record, QAbstractButton const* button, bool withHeight)
{
    QString const png = dvIconToBase64Png(button->icon(), button->iconSize());
    if (png.isEmpty())
        return;
    record["icon"] = png;
    record["iconw"] = button->iconSize().width();
    if (withHeight)
        record["iconh"] = button->iconSize().height();
}

QJsonObject dumpLayoutNode(QLayout* layout, QWidget const* owner, NameTable const& names,
                           QSet<QWidget const*>& placed);

QJsonObject dumpLayoutItem(QLayoutItem* item, QWidget const* owner, NameTable const& names,
                           QSet<QWidget const*>& placed)
{
    if (!item)
        return {};
    if (QWidget* widget = item->widget()) {
        if (widget->parentWidget() != owner || skipWidgetForProjection(widget) || placed.contains(widget))
            return {};
        placed.insert(widget);
        return dumpWidgetNode(widget, names);
    }
    if (QLayout* nested = item->layout()) {
        QJsonObject record = dumpLayoutNode(nested, owner, names, placed);
        return record.value("children").toArray().isEmpty() ? QJsonObject() : record;
    }
    if (QSpacerItem* spacer = item->spacerItem()) {
        QJsonObject record;
        if (spacer->expandingDirections()) {
            record["kind"] = "stretch";
        } else {
            QSize const size = spacer->sizeHint();
            record["kind"] = "space";
            record["w"] = size.width();
            record["h"] = size.height();
        }
        return record;
    }
    return {};
}

QJsonObject dumpLayoutNode(QLayout* layout, QWidget const* owner, NameTable const& names,
                           QSet<QWidget const*>& placed)
{
    QJsonObject record;
    QJsonArray children;
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        record["kind"] = "grid";
        record["cols"] = grid->columnCount();
        struct Cell
        {
            int row, column, rowSpan, columnSpan;
            QLayoutItem* item;
        };
        QList<Cell> cells;
        for (int i = 0; i < grid->count(); ++i) {
            Cell cell{0, 0, 1, 1, grid->itemAt(i)};
            grid->getItemPosition(i, &cell.row, &cell.column, &cell.rowSpan, &cell.columnSpan);
            cells.append(cell);
        }
        std::stable_sort(cells.begin(), cells.end(), [](Cell const& a, Cell const& b) {
            return a.row != b.row ? a.row < b.row : a.column < b.column;
        });
        for (Cell const& cell : cells) {
            QJsonObject item = dumpLayoutItem(cell.item, owner, names, placed);
            if (item.isEmpty())
                continue;
            item["gr"] = cell.row;
            item["gc"] = cell.column;
            if (cell.rowSpan > 1)
                item["grs"] = cell.rowSpan;
            if (cell.columnSpan > 1)
                item["gcs"] = cell.columnSpan;
            children.append(item);
        }
    } else {
        auto* box = qobject_cast<QBoxLayout*>(layout);
        bool const horizontal = box && (box->direction() == QBoxLayout::LeftToRight ||
                                        box->direction() == QBoxLayout::RightToLeft);
        record["kind"] = horizontal ? "hbox" : "vbox";
        Qt::Orientation const along = horizontal ? Qt::Horizontal : Qt::Vertical;
        bool anyExpands = false;
        for (int i = 0; i < layout->count(); ++i) {
            QLayoutItem* item = layout->itemAt(i);
            bool const expands = item && (item->expandingDirections() & along);
            anyExpands = anyExpands || expands;
            QJsonObject itemRecord = dumpLayoutItem(item, owner, names, placed);
            if (itemRecord.isEmpty())
                continue;
            if (expands && !item->spacerItem())
                itemRecord["grow"] = true;
            children.append(itemRecord);
        }
        if (horizontal && !anyExpands && children.size() >= 2)
            record["spread"] = true;
    }
    if (layout->spacing() > 0)
        record["gap"] = layout->spacing();
    record["children"] = children;
    return record;
}

void addChildrenKeys(QJsonObject& record, QWidget const* widget, NameTable const& names)
{
    QJsonArray children;
    QSet<QWidget const*> placed;
    QLayout* layout = widget->layout();
    if (layout) {
        QJsonObject const layoutRecord = dumpLayoutNode(layout, widget, names, placed);
        if (!layoutRecord.value("children").toArray().isEmpty())
            children.append(layoutRecord);
    }
    for (QWidget* child : childWidgets(widget)) {
        if (!skipWidgetForProjection(child) && !placed.contains(child))
            children.append(dumpWidgetNode(child, names));
    }
    if (!children.isEmpty())
        record["children"] = children;
    if (layout)
        record["ordered"] = true;
}

void addClassKeys(QJsonObject& record, QWidget const* widget, NameTable const& names)
{
    if (auto* frame = qobject_cast<QFrame const*>(widget)) {
        if (frame->frameShape() == QFrame::VLine) {
            record["kind"] = "vline";
            return;
        }
        if (frame->frameShape() == QFrame::HLine) {
            record["kind"] = "hline";
            return;
        }
    }
    if (auto* picker = qobject_cast<MColorPickerWidget const*>(widget)) {
        record["kind"] = "color";
        record["value"] = picker->getColor().name(QColor::HexRgb);
    } else if (auto* check = qobject_cast<QCheckBox const*>(widget)) {
        record["kind"] = "checkbox";
        record["text"] = check->text();
        record["checked"] = check->isChecked();
        addIconKeys(record, check, true);
    } else if (auto* radio = qobject_cast<QRadioButton const*>(widget)) {
        record["kind"] = "radio";
        record["text"] = radio->text();
        record["checked"] = radio->isChecked();
        addIconKeys(record, radio, true);
        if (QButtonGroup const* group = radio->group()) {
            QString name = group->objectName();
            if (name.isEmpty())
                name = QString::number(quintptr(group), 16);
            record["bgroup"] = name;
        }
    } else if (auto* tool = qobject_cast<QToolButton const*>(widget)) {
        record["kind"] = tool->isCheckable() ? "checkbox" : "button";
        record["text"] = tool->text();
        record["checked"] = tool->isChecked();
        record["tool"] = true;
        addIconKeys(record, tool, false);
    } else if (auto* push = qobject_cast<QPushButton const*>(widget)) {
        record["text"] = push->text();
        if (QMenu const* menu = push->menu()) {
            record["kind"] = "menubutton";
            record["items"] = dumpMenuItems(menu);
        } else {
            record["kind"] = "button";
        }
        if (push->minimumWidth() > 0)
            record["minw"] = push->minimumWidth();
    } else if (auto* slider = qobject_cast<QSlider const*>(widget)) {
        record["kind"] = "slider";
        record["min"] = slider->minimum();
        record["max"] = slider->maximum();
        record["value"] = slider->value();
    } else if (auto* spin = qobject_cast<QSpinBox const*>(widget)) {
        record["kind"] = "spin";
        record["min"] = spin->minimum();
        record["max"] = spin->maximum();
        record["value"] = spin->value();
    } else if (auto* dspin = qobject_cast<QDoubleSpinBox const*>(widget)) {
        record["kind"] = "dspin";
        record["min"] = dspin->minimum();
        record["max"] = dspin->maximum();
        record["value"] = dspin->value();
        record["step"] = dspin->singleStep();
    } else if (auto* date = qobject_cast<QDateTimeEdit const*>(widget)) {
        record["kind"] = "date";
        record["value"] = date->date().toString(Qt::ISODate);
    } else if (auto* combo = qobject_cast<QComboBox const*>(widget)) {
        record["kind"] = "combo";
        QJsonArray items;
        for (int i = 0; i < combo->count(); ++i)
            items.append(combo->itemText(i));
        record["items"] = items;
        record["value"] = combo->currentIndex();
    } else if (auto* edit = qobject_cast<QLineEdit const*>(widget)) {
        record["kind"] = "lineedit";
        record["text"] = edit->text();
        if (edit->maxLength() >= 1 && edit->maxLength() <= 99)
            record["maxlen"] = edit->maxLength();
        if (auto* v = qobject_cast<QIntValidator const*>(edit->validator())) {
            record["imin"] = v->bottom();
            record["imax"] = v->top();
        }
        if (edit->maximumWidth() <= QWIDGETSIZE_MAX - 1)
            record["maxw"] = edit->maximumWidth();
        if (!edit->placeholderText().isEmpty())
            record["hint"] = edit->placeholderText();
    } else if (auto* plain = qobject_cast<QPlainTextEdit const*>(widget)) {
        record["kind"] = "plaintext";
        record["text"] = plain->toPlainText();
        if (!plain->placeholderText().isEmpty())
            record["hint"] = plain->placeholderText();
    } else if (auto* label = qobject_cast<QLabel const*>(widget)) {
        QString const text = label->text();
        if (text.contains(QLatin1String("<a "))) {
            static QRegularExpression const tag(QStringLiteral("<[^>]*>"));
            record["kind"] = "link";
            record["text"] = QString(text).remove(tag);
        } else if (text.isEmpty() && !label->pixmap().isNull()) {
            // A warning sign carries its warning in the tool tip.
            record["kind"] = "warn";
            if (label->toolTip().isEmpty())
                record["hidden"] = true;
        } else {
            record["kind"] = "label";
            record["text"] = text;
        }
    } else if (auto* group = qobject_cast<QGroupBox const*>(widget)) {
        record["kind"] = "group";
        record["text"] = group->title();
        addChildrenKeys(record, widget, names);
    } else {
        record["kind"] = "container";
        record["cls"] = QString::fromLatin1(widget->metaObject()->className());
        addChildrenKeys(record, widget, names);
    }
}

QJsonObject dumpWidgetNode(QWidget const* widget, NameTable const& names)
{
    QJsonObject record;
    record["name"] = names.value(widget, widget->objectName());
    record["enabled"] = widget->isEnabled();
    if (widget->isHidden())
        record["hidden"] = true;
    QRect const geometry = widget->geometry();
    record["x"] = geometry.x();
    record["y"] = geometry.y();
    record["w"] = geometry.width();
    record["h"] = geometry.height();
    if (!widget->toolTip().isEmpty())
        record["tip"] = widget->toolTip();
    if (!widget->accessibleName().isEmpty())
        record["aname"] = widget->accessibleName();
    addClassKeys(record, widget, names);
    return record;
}

} // namespace

QJsonObject DvDialogProjector::dumpDialog(QWidget* root)
{
    QList<QWidget const*> all;
    collectPreOrder(root, all);
    NameTable names;
    QHash<QString, int> seen;
    for (QWidget const* widget : all) {
        QString const name = widget->objectName();
        if (name.isEmpty())
            continue;
        int const k = seen.value(name, 0);
        seen[name] = k + 1;
        names.insert(widget, k == 0 ? name : name + u'#' + QString::number(k));
    }
    QJsonObject record = dumpWidgetNode(root, names);
    record["kind"] = "dialog";
    record["title"] = root->windowTitle();
    record.remove("hidden");
    return record;
}
