#include "forms/DvForm.h"

#include <QWidget>

namespace {

QHash<void const*, DvForm*>& registry()
{
    static QHash<void const*, DvForm*> forms;
    return forms;
}

DvUiMode s_uiMode = DvUiMode::Widgets;

DvWidget* nthOfName(DvWidget* node, QString const& name, int n, int& seen)
{
    if (!node->isLayout() && node->m_name == name) {
        if (seen == n)
            return node;
        ++seen;
    }
    for (DvWidget* child : node->m_children) {
        if (DvWidget* found = nthOfName(child, name, n, seen))
            return found;
    }
    return nullptr;
}

void collectKind(DvWidget* node, DvWidget::Kind kind, QList<DvWidget*>& out)
{
    if (node->m_kind == kind)
        out.append(node);
    for (DvWidget* child : node->m_children)
        collectKind(child, kind, out);
}

void bindNode(DvWidget* node, QWidget* dialog, QList<QString>& missing)
{
    if (!node->isLayout() && node->m_kind != DvWidget::Dialog) {
        // An empty name would match any widget.
        QWidget* widget = node->m_name.isEmpty() ? nullptr : dialog->findChild<QWidget*>(node->m_name);
        if (widget)
            node->m_widget = widget;
        else
            missing.append(node->m_name);
    }
    for (DvWidget* child : node->m_children)
        bindNode(child, dialog, missing);
}

} // namespace

DvForm::DvForm()
    : m_root(DvWidget::Dialog, QStringLiteral("dialog"))
{
    m_root.m_form = this;
}

DvWidget* DvForm::find(QString const& key)
{
    if (DvWidget* node = m_root.findByName(key))
        return node;
    qsizetype const hash = key.indexOf(u'#');
    if (hash <= 0)
        return nullptr;
    bool ok = false;
    int const n = key.mid(hash + 1).toInt(&ok, 10);
    if (!ok || n < 0)
        return nullptr;
    int seen = 0;
    return nthOfName(&m_root, key.left(hash), n, seen);
}

QList<DvWidget*> DvForm::findAllOfKind(DvWidget::Kind kind)
{
    QList<DvWidget*> out;
    collectKind(&m_root, kind, out);
    return out;
}

void DvForm::registerRadio(DvWidget* node)
{
    if (node->m_groupName.isEmpty())
        return;
    m_radioGroups[node->m_groupName].append(node);
}

void DvForm::exclusiveCheck(DvWidget* node)
{
    auto const group = m_radioGroups.constFind(node->m_groupName);
    if (node->m_groupName.isEmpty() || group == m_radioGroups.constEnd())
        return;
    for (DvWidget* other : *group) {
        if (other != node)
            other->m_checked = false;
    }
}

QList<QString> DvForm::bindTo(QWidget* dialog)
{
    QList<QString> missing;
    m_root.m_widget = dialog;
    for (DvWidget* child : m_root.m_children)
        bindNode(child, dialog, missing);
    return missing;
}

void dv_registerForm(void const* owner, DvForm* form)
{
    if (owner)
        registry().insert(owner, form);
}

void dv_unregisterForm(void const* owner)
{
    registry().remove(owner);
}

DvForm* dv_formFor(void const* owner)
{
    return registry().value(owner, nullptr);
}

DvUiMode dv_uiMode()
{
    return s_uiMode;
}

void dv_setUiMode(DvUiMode mode)
{
    s_uiMode = mode;
}

void DvFormHost::dvMenuTriggered(DvWidget*, int)
{
}
