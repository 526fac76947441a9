// The pictures of the online assignment service: a printable drawn through
// Qt's SVG generator, cropped to its ink and cleaned.
#pragma once

class CRect;
class MPrintable;
class QByteArray;

class MPellamImage
{
public:
    // The cropped, cleaned SVG document of the printable, written compactly.
    static QByteArray drawSVG(MPrintable& printable);
    // The printable's ink in SVG units (pixels at 96 dpi) around its baseline
    // origin, found on a raster drawing with margins (left, top, right,
    // bottom) in pixels that grow until the ink keeps 18 pixels from every
    // edge.
    static CRect getSvgViewport(MPrintable& printable, CRect margins);
};
