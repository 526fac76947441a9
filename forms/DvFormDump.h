// A form model as one JSON object, for drivers outside the application:
// every control with its kind, name, state and contents, the layout items
// and the menus. Each written name is a key DvForm::find accepts.
#pragma once

#include <QJsonObject>

class DvForm;

// Reads the form and its widgets; changes nothing.
QJsonObject dvDumpForm(DvForm const& form);

// The text with every "<...>" tag removed; a "<" without a later ">" stays.
QString dvStripTags(QString const& text);
