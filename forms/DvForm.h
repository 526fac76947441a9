// The form of one dialog: its node tree, title, class name and radio
// groups; the process-wide registry of forms by owner, the user-interface
// mode, and the interface of dialogs that react to outside actions on nodes.
#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include "forms/DvWidget.h"

class QWidget;

class DvForm
{
public:
    DvForm();

    DvForm(DvForm const&) = delete;
    DvForm& operator=(DvForm const&) = delete;

    // "name", or "name#n" for the n-th node of that name in pre-order
    // (counted from 0); null when unknown or malformed.
    DvWidget* find(QString const& key);
    // Every node of the kind, the root included, in pre-order.
    QList<DvWidget*> findAllOfKind(DvWidget::Kind kind);

    // Lists the node under its group name; no group name, no entry.
    void registerRadio(DvWidget* node);
    // Unchecks every other node of the node's group in the model.
    void exclusiveCheck(DvWidget* node);

    // Binds every named node to the dialog's descendant widget of that
    // object name; returns the names that found none.
    QList<QString> bindTo(QWidget* dialog);

    DvWidget m_root;
    QString m_title;
    QString m_className;
    QHash<QString, QList<DvWidget*>> m_radioGroups;
};

// The registry: at most one form per owner; owns neither.
void dv_registerForm(void const* owner, DvForm* form);
void dv_unregisterForm(void const* owner);
DvForm* dv_formFor(void const* owner);

enum class DvUiMode : int
{
    // Dialogs create their widgets and bind their forms to them.
    Widgets = 0,
    // Dialogs create no widgets and work on the form models alone.
    ModelOnly = 1,
};

DvUiMode dv_uiMode();
void dv_setUiMode(DvUiMode mode);

// Mixed into dialogs that host a form, so that outside actions on its nodes
// reach the dialog as its own signal handlers would.
class DvFormHost
{
public:
    virtual ~DvFormHost() = default;
    // clicked: the node was clicked; otherwise its value was set.
    virtual void dvWidgetChanged(DvWidget* node, bool clicked) = 0;
    virtual void dvMenuTriggered(DvWidget* node, int index);
};
