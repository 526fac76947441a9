// MPrintable::dvSvgBytes: the object through the program's own SVG writer.
#include <QByteArray>

#include "foundation/CRect.h"
#include "output/painting/DvPainter.h"
#include "output/painting/DvSvgEmitter.h"
#include "output/typesetting/LogicalUnits.h"
#include "output/painting/MPrintable.h"

QByteArray MPrintable::dvSvgBytes(int margin)
{
    // Measured with the built-in face metrics the writer uses.
    MTextSize size;
    {
        DvPainter measure(static_cast<DvPaintSink*>(nullptr), 1, 1);
        prepareOutputPD(&measure, 0, 1.0);
        CPoint origin(0, 0);
        size = PDOutput(&measure, origin, 1);
    }
    DvSvgEmitter emitter;
    emitter.begin(1, 1);
    {
        DvPainter painter(&emitter, 1, 1);
        prepareOutputPD(&painter, 0, 1.0);
        CPoint origin(0, int(-size.ascent()));
        PDOutput(&painter, origin, 0);
    }
    return emitter.endCropped(margin);
}
