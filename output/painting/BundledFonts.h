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

struct DvFaceRecord;
class QFont;
class QRawFont;
template <typename T> class QList;

// A piece of text drawn from one bundled face. Characters that no bundled
// face has form runs of their own with no face: they are drawn as boxes.
struct DvTextRun
{
    DvFaceRecord const* face = nullptr;
    QString text;
};

// The bundled face a font names: its own family, the stand-in of a platform
// family, and for any other family the text face, in the font's weight and
// style. Never null.
DvFaceRecord const* dvFaceForFont(QFont const& font);

// The text cut where the face that has its characters changes: the font's
// face first, then the symbol face, then the text face, in the font's weight
// and style, then upright, then regular. Control characters and characters that take no space
// stay in the run around them.
QList<DvTextRun> dvTextRuns(QFont const& font, QString const& text);

// The advance of one character no bundled face has, and the error logged
// (once per character) when one is drawn.
int dvMissingGlyphAdvance(int pixelSize);
void dvReportMissingGlyph(unsigned codePoint);

// The font program of a bundled face at a pixel size, loaded straight from
// its resource: no font matching, so no glyph comes from another font.
// Invalid when the size is not positive or the program cannot be read.
QRawFont dvRawFont(DvFaceRecord const* face, int pixelSize);
// The same program through its registered application font, for PDF writers
// and printers: a raw font read from memory has no file for Qt's PDF engine
// to name, so its text would turn into outlines that cannot be searched or
// copied. Falls back to dvRawFont when the registered font is another program.
QRawFont dvEmbeddableRawFont(DvFaceRecord const* face, int pixelSize);
