// A live dialog as one JSON object for drivers outside the application: each
// control with its kind, state, contents and geometry, and how the layouts
// arrange them. In-process only; the projection changes nothing.
#pragma once

#include <QJsonObject>

class DvForm;
class DvFormHost;
class MQueryOptions;
class QString;
class QWidget;

class DvDialogProjector
{
public:
    DvDialogProjector() = delete;

    // The root must be a widget. Repeated object names are numbered in
    // pre-order: "name", "name#1", "name#2", ...
    static QJsonObject dumpDialog(QWidget* root);

    // One outside request {"name", "action", "value"}: "click", "menu" or
    // (any other action) setting a value. Each returns false and writes a
    // message into error when it did nothing; error is untouched otherwise.
    // On the live widgets below root, found by the projection's names; quiet
    // sets values the way a program does, without a user's notifications.
    static bool applyValue(QWidget* root, QJsonObject const& request, bool quiet, QString& error);
    // On the form of a question type's options dialog: the presets, "More
    // samples", the quantity and directions reactions run as the dialog's
    // own. Without a dialog only the plain value requests are carried out.
    static bool applyValueDv(MQueryOptions* dialog, DvForm* form, QJsonObject const& request,
                             QString& error);
    // On the nodes of any form; effective changes are reported to the host
    // (which may be null).
    static bool applyValueDvHost(DvFormHost* host, DvForm* form, QJsonObject const& request,
                                 QString& error);
};
