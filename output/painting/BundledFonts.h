// The fonts compiled into the program, and the mapping of the platform
// families that typesetting asks for ("Times New Roman", "Symbol", "Arial")
// onto them, so that drawing never depends on the fonts a machine has.
#pragma once

class QString;

// Registers the bundled fonts with Qt's font database and installs the family
// substitutions. Safe to call from any thread and any number of times; does
// nothing until a QGuiApplication exists (it runs again at the next call).
void dvLoadBundledFonts();

// True once the fonts are registered.
bool dvBundledFontsLoaded();

// The family name Qt knows a bundled font program by (":/fonts/..." path),
// empty when it is not registered.
QString dvBundledFontFamily(char const* resourcePath);
