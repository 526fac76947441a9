// Text that may stand in an XML document: characters XML 1.0 forbids
// (control characters other than tab, line feed and carriage return,
// unpaired surrogates, U+FFFE and U+FFFF) are dropped.
#pragma once

#include <QString>

QString dvXmlAllowedText(QString const& text);
