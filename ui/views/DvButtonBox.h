// A form-model button box kept outside the form tree: OK, Cancel and
// Restore Defaults nodes, bound to the buttons of a designer button box.
#pragma once

#include "forms/DvWidget.h"

class QBoxLayout;
class QDialog;
class QDialogButtonBox;

class DvButtonBox
{
public:
    explicit DvButtonBox(QString const& name);
    ~DvButtonBox();

    DvButtonBox(DvButtonBox const&) = delete;
    DvButtonBox& operator=(DvButtonBox const&) = delete;

    // A button the box lacks leaves its node unbound.
    void bind(QDialogButtonBox* box);

    DvPushButton ok;
    DvPushButton cancel;
    DvPushButton restore;
};

// The dialogs' OK and Cancel box: named "buttonBox", added to the layout,
// accepting and rejecting the dialog.
QDialogButtonBox* dvAddOkCancelBox(QDialog* dialog, QBoxLayout* layout);
