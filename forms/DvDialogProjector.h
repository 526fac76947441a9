// A live dialog as one JSON object for drivers outside the application: each
// control with its kind, state, contents and geometry, and how the layouts
// arrange them. In-process only; the projection changes nothing.
#pragma once

#include <QJsonObject>

class QWidget;

class DvDialogProjector
{
public:
    DvDialogProjector() = delete;

    // The root must be a widget. Repeated object names are numbered in
    // pre-order: "name", "name#1", "name#2", ...
    static QJsonObject dumpDialog(QWidget* root);
};
