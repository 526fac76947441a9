#include "forms/DvFormDump.h"

#include <QHash>
#include <QJsonArray>

#include "forms/DvForm.h"

namespace {

QJsonObject dumpNode(DvWidget const* node, QHash<QString, int>& counts);

QJsonArray dumpChildren(DvWidget const* node, QHash<QString, int>& counts)
{
    QJsonArray out;
    for (DvWidget const* child : node->m_children) {
        if (child->m_excludeFromDump) {
            // Still counted, so that later names match DvForm::find.
            if (!child->m_name.isEmpty())
                ++counts[child->m_name];
            continue;
        }
        out.append(dumpNode(child, counts));
    }
    return out;
}

void addItemAttrs(QJsonObject& record, DvWidget const* node)
{
    if (node->m_parent && node->m_parent->m_kind == DvWidget::Grid) {
        record["gr"] = node->m_gridRow;
        record["gc"] = node->m_gridColumn;
        if (node->m_gridRowSpan > 1)
            record["grs"] = node->m_gridRowSpan;
        if (node->m_gridColumnSpan > 1)
            record["gcs"] = node->m_gridColumnSpan;
    }
    if (node->m_grow)
        record["grow"] = true;
}

void addIconAttrs(QJsonObject& record, DvWidget const* node, bool withHeight)
{
    if (!node->hasIcon())
        return;
    QString const png = node->iconPngBase64();
    if (png.isEmpty())
        return;
    QSize const size = node->iconSize();
    record["icon"] = png;
    record["iconw"] = size.width();
    if (withHeight)
        record["iconh"] = size.height();
}

QJsonArray dumpMenuItems(QList<DvMenuItem> const& items)
{
    QJsonArray out;
    for (DvMenuItem const& item : items) {
        QJsonObject entry;
        if (item.isSeparator) {
            entry["sep"] = true;
        } else {
            entry["text"] = item.text;
            if (!item.data.isEmpty())
                entry["data"] = item.data;
            QString const png = dvIconToBase64Png(item.icon, QSize(40, 40));
            if (!png.isEmpty())
                entry["icon"] = png;
            if (!item.subItems.isEmpty())
                entry["sub"] = dumpMenuItems(item.subItems);
        }
        out.append(entry);
    }
    return out;
}

void addChildrenKeys(QJsonObject& record, DvWidget const* node, QHash<QString, int>& counts)
{
    QJsonArray const children = dumpChildren(node, counts);
    if (!children.isEmpty())
        record["children"] = children;
    if (node->m_ordered)
        record["ordered"] = true;
}

QJsonObject dumpLayout(DvWidget const* node, QHash<QString, int>& counts)
{
    QJsonObject record;
    switch (node->m_kind) {
    case DvWidget::HBox:
        record["kind"] = "hbox";
        if (node->m_spread)
            record["spread"] = true;
        break;
    case DvWidget::VBox:
        record["kind"] = "vbox";
        break;
    case DvWidget::Grid:
        record["kind"] = "grid";
        record["cols"] = node->m_gridColumns;
        break;
    case DvWidget::Stretch:
        record["kind"] = "stretch";
        break;
    default:
        record["kind"] = "space";
        record["w"] = node->m_spacerWidth;
        record["h"] = node->m_spacerHeight;
        break;
    }
    if (node->m_kind == DvWidget::HBox || node->m_kind == DvWidget::VBox || node->m_kind == DvWidget::Grid) {
        if (node->m_spacing > 0)
            record["gap"] = node->m_spacing;
        record["children"] = dumpChildren(node, counts);
    }
    addItemAttrs(record, node);
    if (!node->m_visible)
        record["hidden"] = true;
    return record;
}

void addControlKeys(QJsonObject& record, DvWidget const* node, QHash<QString, int>& counts)
{
    switch (node->m_kind) {
    case DvWidget::GroupBox:
        record["kind"] = "group";
        record["text"] = node->text();
        addChildrenKeys(record, node, counts);
        break;
    case DvWidget::Label: {
        QString const text = node->text();
        bool const link = text.contains(QLatin1String("<a "));
        record["kind"] = link ? "link" : "label";
        record["text"] = link ? dvStripTags(text) : text;
        break;
    }
    case DvWidget::CheckBox:
        record["kind"] = "checkbox";
        record["text"] = node->text();
        record["checked"] = node->isChecked();
        addIconAttrs(record, node, true);
        break;
    case DvWidget::RadioButton:
        record["kind"] = "radio";
        record["text"] = node->text();
        record["checked"] = node->isChecked();
        addIconAttrs(record, node, true);
        if (node->m_explicitGroup)
            record["bgroup"] = node->m_groupName;
        break;
    case DvWidget::PushButton:
        record["text"] = node->text();
        if (!node->m_menuItems.isEmpty()) {
            record["kind"] = "menubutton";
            record["items"] = dumpMenuItems(node->m_menuItems);
        } else if (node->m_checkable) {
            record["kind"] = "checkbox";
            record["checked"] = node->isChecked();
        } else {
            record["kind"] = "button";
        }
        break;
    case DvWidget::ToolButton:
        record["kind"] = node->m_checkable ? "checkbox" : "button";
        record["text"] = node->text();
        record["checked"] = node->isChecked();
        record["tool"] = true;
        addIconAttrs(record, node, false);
        break;
    case DvWidget::ComboBox: {
        record["kind"] = "combo";
        QJsonArray items;
        for (int i = 0, n = node->count(); i < n; ++i)
            items.append(node->itemText(i));
        record["items"] = items;
        record["value"] = node->currentIndex();
        break;
    }
    case DvWidget::Slider:
    case DvWidget::SpinBox:
        record["kind"] = node->m_kind == DvWidget::Slider ? "slider" : "spin";
        record["min"] = node->minimum();
        record["max"] = node->maximum();
        record["value"] = node->value();
        break;
    case DvWidget::DoubleSpinBox:
        record["kind"] = "dspin";
        record["min"] = node->minimumF();
        record["max"] = node->maximumF();
        record["value"] = node->valueF();
        record["step"] = node->singleStepF();
        break;
    case DvWidget::LineEdit: {
        record["kind"] = "lineedit";
        record["text"] = node->text();
        if (node->m_maxLength >= 1 && node->m_maxLength <= 99)
            record["maxlen"] = node->m_maxLength;
        if (node->m_hasIntRange) {
            record["imin"] = node->m_intBottom;
            record["imax"] = node->m_intTop;
        }
        QString const hint = node->placeholderText();
        if (!hint.isEmpty())
            record["hint"] = hint;
        break;
    }
    case DvWidget::PlainTextEdit:
    case DvWidget::TextEdit: {
        record["kind"] = "plaintext";
        record["text"] = node->text();
        QString const hint = node->placeholderText();
        if (!hint.isEmpty())
            record["hint"] = hint;
        break;
    }
    case DvWidget::HLine:
        record["kind"] = "hline";
        break;
    case DvWidget::VLine:
        record["kind"] = "vline";
        break;
    case DvWidget::DateEdit:
        record["kind"] = "date";
        record["value"] = node->date().toString(Qt::ISODate);
        break;
    case DvWidget::ColorPicker:
        record["kind"] = "color";
        record["value"] = node->color().name(QColor::HexRgb);
        break;
    case DvWidget::WarningIcon:
        if (node->m_toolTip.isEmpty()) {
            record["kind"] = "label";
            record["text"] = "";
        } else {
            record["kind"] = "warn";
        }
        break;
    default:
        record["kind"] = "container";
        record["cls"] = node->m_className.isEmpty() ? QStringLiteral("QWidget") : node->m_className;
        addChildrenKeys(record, node, counts);
        break;
    }
}

QJsonObject dumpNode(DvWidget const* node, QHash<QString, int>& counts)
{
    if (node->isLayout())
        return dumpLayout(node, counts);

    QJsonObject record;
    QString name = node->m_name;
    if (!name.isEmpty()) {
        int const seen = counts.value(name, 0);
        counts[name] = seen + 1;
        if (seen > 0)
            name += u'#' + QString::number(seen);
    }
    record["name"] = name;
    record["enabled"] = node->isEnabled();
    if (!node->isVisible())
        record["hidden"] = true;
    if (!node->m_toolTip.isEmpty())
        record["tip"] = node->m_toolTip;
    if (!node->m_accessibleName.isEmpty())
        record["aname"] = node->m_accessibleName;
    addControlKeys(record, node, counts);
    addItemAttrs(record, node);
    return record;
}

} // namespace

QString dvStripTags(QString const& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'<') {
            qsizetype const close = text.indexOf(u'>', i + 1);
            if (close >= 0) {
                i = close;
                continue;
            }
        }
        out.append(text[i]);
    }
    return out;
}

QJsonObject dvDumpForm(DvForm const& form)
{
    QHash<QString, int> counts;
    QJsonObject record = dumpNode(&form.m_root, counts);
    record["kind"] = "dialog";
    record["name"] = form.m_root.m_name;
    record["title"] = form.m_title;
    record["cls"] = form.m_className;
    record.remove("hidden");
    return record;
}
