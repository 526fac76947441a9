#include "helpers/geometry/GeometryNotation.h"

#include "foundation/CString.h"
#include "geometry/elements/MLabel.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "geometry/elements/MSimplePolygon.h"
#include "geometry/shapes/MLineSegment.h"
#include "geometry/shapes/MShape.h"
#include "math/numbers/MMathObject.h"
#include "output/typesetting/MFancyText.h"
#include "output/typesetting/MMathList.h"
#include "output/typesetting/TypesetFonts.h"

namespace {

// Square caps for the bars; flat caps and mitred joins for the signs.
constexpr int kBarStyle = 256;
constexpr int kSignStyle = 8704;
// The left end of the text's baseline on the anchor.
constexpr int kAlignBaselineLeft = MLabel::AlignLeft | MLabel::AlignBaseline;

MMathList italicLetters(CString const& name)
{
    MMathList letters{MMathObject(name)};
    letters.makeTextItalic(1);
    return letters;
}

MLabel* letterLabel(MMathList const& letters, MPoint at)
{
    auto* label = new MLabel(letters, at, MLabel::AlignCenter | MLabel::AlignMiddle, CString());
    label->setTextAlign(kAlignBaselineLeft);
    return label;
}

// The list holding the one glyph shape, named only by its format.
MMathList withFormat(MMathList list, CString const& format)
{
    if (MShape* shape = list.getIfJustOneShape()) {
        shape->setName(CString());
        shape->setSpecialManualEditFormat(format);
    }
    return list;
}

} // namespace

MMathList addLineOrRaySymbol(MMathList const& letters, int arrowAtEnd, int arrowAtStart)
{
    MLabel* label = letterLabel(letters, MPoint(0, 0));
    CSize const size = label->getSize();
    double const y = size.cy - 60;
    double x0 = arrowAtStart ? 21 : 6;
    double x1 = size.cx + 20;
    if (size.cx < 100) {
        int const d = (100 - size.cx) / 2;
        x0 -= d;
        x1 += d;
    }
    auto* bar = new MLineSegment(x0, y, x1, y, CString());
    bar->getBasicShape()->style().setStyle(kBarStyle);
    if (arrowAtEnd)
        bar->addOutwardArrowAtP2(0.4, 0);
    if (arrowAtStart)
        bar->addOutwardArrowAtP1(0.4, 0);
    bar->addElement(label);
    bar->setBaselineMode(MShape::OwnLineOnBaseline);
    MMathList list;
    list.append(bar);
    return list;
}

MMathList writeUsingNotationForLine(CString const& name)
{
    return withFormat(addLineOrRaySymbol(italicLetters(name), 1, 1), "[line " + name + "]");
}

MMathList writeUsingNotationForRay(CString const& name)
{
    return withFormat(addLineOrRaySymbol(italicLetters(name), 1, 0), "[ray " + name + "]");
}

MMathList writeUsingNotationForSegment(CString const& name)
{
    return withFormat(addLineOrRaySymbol(italicLetters(name), 0, 0), "[segment " + name + "]");
}

MMathList formatSegmentName(CString const& name)
{
    return writeUsingNotationForSegment(name);
}

MMathObject formatSegmentMeasure(CString const& name)
{
    auto* shape = new MShape();
    shape->addElement(letterLabel(italicLetters(name), MPoint(0, 0)));
    shape->setSpecialManualEditFormat("[measure of segment " + name + "]");
    shape->setBaselineMode(MShape::OwnLineOnBaseline);
    return MMathObject(shape);
}

MMathList formatTriangleName(CString const& name)
{
    auto* shape = new MShape();
    auto* sign = new MSimplePolygon(0, CString());
    sign->addPoint(MPoint(0, 0));
    sign->addPoint(MPoint(70, 150));
    sign->addPoint(MPoint(140, 0));
    sign->style().setStyle(kSignStyle);
    sign->style().setThickness(8);
    sign->translate(0, 7);
    shape->addElement(sign);
    shape->addElement(letterLabel(italicLetters(name), MPoint(155, 0)));
    shape->setSpecialManualEditFormat("[triangle " + name + "]");
    shape->setBaselineMode(MShape::OwnLineOnBaseline);
    MMathList list;
    list.append(shape);
    return list;
}

MMathObject getCongruentSymbol()
{
    MFancyText const sign("\xE2\x89\x85", 0, 12, svgAwareSymbolFamily(), 0);
    auto* label = new MLabel(MMathObject(sign), MPoint(0, 0), kAlignBaselineLeft, CString());
    auto* shape = new MShape(label, CString());
    shape->setBaselineMode(MShape::OwnLineOnBaseline);
    return MMathObject(shape);
}

MMathObject formatLineNameLetter(char c, int size, unsigned int colour)
{
    return MMathObject(MFancyText(CString(c), MFancyText::Italic, size, "Times New Roman", colour));
}
