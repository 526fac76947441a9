// MPrintable: the interface of everything that is laid out and drawn. Its
// one essential operation, PDOutput, lays the object out at a baseline
// origin on a DvPainter (logical units, y up), drawing it unless measureOnly
// is set, and returns its size; the services below are built on it.
#pragma once

#include <QList>

#include "foundation/CString.h"
#include "output/typesetting/MMathJax.h"
#include "output/typesetting/MTextSize.h"

class CPoint;
class CRect;
class DvPainter;
class MExpression;
class QByteArray;
class QImage;

class MPrintable
{
public:
    MPrintable() = default;
    MPrintable(MPrintable const&) = default;
    MPrintable& operator=(MPrintable const&) = default;
    // constexpr so that numbers and terms stay literal types and their
    // constants can be constant-initialised.
    constexpr virtual ~MPrintable() = default;

    // origin is where the baseline starts; drawing may move it (text moves
    // it right by its width), measuring never does.
    virtual MTextSize PDOutput(DvPainter* painter, CPoint& origin, int measureOnly) = 0;
    virtual bool canGetForMathJax(MMathJax::Type type);
    // The full MathJax text with its delimiters, or empty.
    virtual CString getForMathJax(MMathJax::Type type);
    virtual CString getForMathJaxInsideMathOnly(MMathJax::Type type);
    // The expressions the object is made of (not owned); none here.
    virtual QList<MExpression*> collectExpressions() const;
    // The largest value over the collected expressions, 0 without any.
    virtual int digitsInLongestNumber() const;
    virtual int maxNumDecimalPlaces() const;

    // Measured on a measure-only painter at zoom 1.
    MTextSize getSize();
    // A transparent image of the object with a margin, to the clipboard.
    void copyToClipboard(int zoomPercent, double marginInches);
    // The object on a transparent white image with a margin of pixels.
    QImage asImage(double zoomPercent, int marginPixels);
    // The object cropped to its ink, with a border of pixels around it.
    // Drawing that comes closer to an edge than minGap is redrawn with wider
    // margins on those sides.
    QImage asImage(double zoomPercent, CRect marginsPixels, int minGap, int border);
    // The object as a document of the program's own SVG writer, cropped to
    // what was drawn with margin output units around it.
    QByteArray dvSvgBytes(int margin);
    // The cleaned SVG picture of the object, as the online service gets it.
    QByteArray svgBytes();
    // A preview window of the object at a zoom in percent; only on the GUI
    // thread. A modal window runs until it is closed; a window that is not
    // modal shows the object (not owned) while it is open.
    void showInNewWindow(int zoom, bool modal, CString const& title);
    // Every collected expression that is a fraction of real numbers becomes
    // its decimal value.
    void replaceFractionsOfRealNumbersWithDecimals();
};

// Puts the image on the clipboard with a resolution that follows the zoom.
void copyToClipboard(QImage const& image, double zoom);
