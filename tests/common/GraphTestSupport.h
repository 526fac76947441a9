// Helpers of the painted-graph and number-line tests: archive bytes of
// expressions and object lists, and an offscreen image painted at 144 dpi
// (ten logical units a pixel).
#pragma once

#include <QImage>

#include <functional>

#include "common/GeometryTestSupport.h"
#include "foundation/CObList.h"
#include "math/expression/MExpression.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/LogicalUnits.h"

inline QByteArray expressionBytes(MExpression e)
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::store);
    ar << e;
    return bytes;
}

// The object-list form of the objects, as CObList writes it.
inline QByteArray objectListBytes(std::initializer_list<CObject*> objects)
{
    CObList list;
    for (CObject* o : objects)
        list.AddTail(o);
    QByteArray bytes = storedBytes(list);
    list.RemoveAll();
    return bytes;
}

struct PaintedImage
{
    QImage image;

    PaintedImage(int widthPx, int heightPx, std::function<void(DvPainter&)> const& draw)
        : image(widthPx, heightPx, QImage::Format_ARGB32)
    {
        image.setDotsPerMeterX(5669); // 144 dpi
        image.setDotsPerMeterY(5669);
        image.fill(Qt::white);
        DvPainter p(&image);
        prepareOutputPD(&p, 0, 1.0);
        draw(p);
    }
    // The pixel holding the logical point (x, y); y is negative downward.
    QColor at(double x, double y) const { return image.pixelColor(int(x / 10), int(-y / 10)); }
};

#include "common/RecordingSink.h"

// A recording painter prepared like a page.
struct RecordingSinkPage
{
    RecordingSink sink;
    DvPainter painter{&sink, 1000, 1000};
    RecordingSinkPage() { prepareOutputPD(&painter, 0, 1.0); }
};
