// The built-in clip-art drawings and the SVG path-data reader that turns
// their outlines into painter paths (the PDF writer draws them as vectors).
#pragma once

#include <QRectF>

class QByteArray;
class QPainterPath;

struct DvSvgAsset
{
    char const* stem; // lower case, words joined by "-"
    QRectF rect;      // the drawing's own view box
    char const* svg;  // one-line SVG source, not NUL-terminated
    int size;         // bytes of svg
};

extern DvSvgAsset const dv_SvgAssets[];
extern int const dv_SvgAssetCount;

// Exact, case-sensitive match; null when there is none.
DvSvgAsset const* dv_svgAssetForStem(char const* stem);

// Every path element's d attribute into path. False when there is none or
// one can't be read (path may then hold part of the data).
bool dvSvgPathFromSvgSource(QByteArray const& svg, QPainterPath& path);

// Appends the path data to path (fill rule winding). True when the data
// was valid to its end and path is not empty.
bool dvParseSvgPathData(char const* data, int length, QPainterPath& path);

// No icon bytes are built in: null, and 0 in length when given.
unsigned char const* dv_uiIconBytes(char const* name, int* length);
