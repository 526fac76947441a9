// MFancyText: one run of plain text with its own face, point size, style bits
// and colour. Question types use it for names, measures, captions and signs
// in the Symbol face; typed math that cannot be read becomes styled text in
// the error format, which stays open to hand editing.
#pragma once

#include "foundation/CObject.h"
#include "foundation/CString.h"
#include "output/painting/MPrintable.h"

class CArchive;
class QFont;
class QString;

class MFancyText : public CObject, public MPrintable
{
    DV_DECLARE_SERIAL(MFancyText)

public:
    enum Style : unsigned {
        Bold = 1,
        Italic = 2,
        Underline = 4,
        Overline = 8,
    };

    // The colour of error text: RGB(252, 181, 42) as 0x00BBGGRR.
    static constexpr unsigned kErrorColor = 0x2AB5FC;

    // Empty bold italic 12-point Times New Roman in black; what a record is
    // read into.
    MFancyText();
    MFancyText(CString const& text, unsigned styleBits, int size, CString const& face,
               unsigned color);
    // Face, bold, italic and underline of the font; size in points from its
    // pixel size; black.
    MFancyText(CString const& text, QFont const& font);
    MFancyText(MFancyText const& other);
    MFancyText& operator=(MFancyText const& other);
    ~MFancyText() override;

    bool operator==(MFancyText const& other) const;
    bool operator!=(MFancyText const& other) const { return !(*this == other); }

    static MFancyText formatAsError(CString const& text);

    CString const& getText() const { return m_Text; }
    void setText(CString const& text) { m_Text = text; }
    unsigned getStyle() const { return m_nStyle; }
    void setStyle(unsigned styleBits) { m_nStyle = styleBits; }
    int getPointSize() const { return m_nSize; }
    void setPointSize(int size) { m_nSize = size; }
    CString const& getFace() const { return m_Face; }
    void setFace(CString const& face) { m_Face = face; }
    unsigned getColor() const { return m_nColor; }
    void setColor(unsigned color) { m_nColor = color; }

    QFont getFont() const;

    // Only text in the error format may be edited by hand.
    bool canManualEdit() const { return isSpecialErrorStyle(); }
    bool isSpecialErrorStyle() const;
    CString getManualEditFormat() const { return m_Text; }

    void Serialize(CArchive& ar) override;

    MTextSize PDOutput(DvPainter* painter, CPoint& origin, int measureOnly) override;
    bool canGetForMathJax(MMathJax::Type type) override;
    // The text as HTML: escaped, in a span when it is styled.
    CString getForMathJax(MMathJax::Type type) override;
    // The few Symbol-face runs that have a math form of their own.
    CString getMathJaxSpecialCase(MMathJax::Type type) const;

    // Symbol-face text from files of another platform holds the face's own
    // 8-bit codes; these turn it into the Unicode characters they show.
    void fixSymbolFontChars();
    static bool containsSymbolCharsFromOtherPlatform(QString const& text);
    static void remapSymbolCharsFromOtherPlatform(QString& text);

private:
    bool isSymbolFace() const;

    CString m_Text;
    unsigned m_nStyle = Bold | Italic;
    int m_nSize = 12;
    CString m_Face = "Times New Roman";
    unsigned m_nColor = 0;
};

// True when the text holds a letter with a descender or a parenthesis.
bool containsDescender(CString const& text);
