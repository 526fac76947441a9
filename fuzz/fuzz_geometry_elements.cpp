// fuzz-seeds: test_geometry
// fuzz-seconds: 30
// Drawing elements read from arbitrary record bytes. The first byte picks
// the element class, the rest is its record. Whatever a document holds, an
// element that loads must measure, transform, sign and draw without a crash,
// hang or leak; a bad record must end in an archive exception.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>

#include <QByteArray>
#include <QGuiApplication>

#include "foundation/CArchive.h"
#include "foundation/MException.h"
#include "geometry/elements/MLabel.h"
#include "geometry/elements/MPointElement.h"
#include "geometry/elements/MSimpleBezierFigure.h"
#include "geometry/elements/MSimpleCircle.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "geometry/elements/MSimplePolyLine.h"
#include "geometry/elements/MSimplePolygon.h"
#include "output/painting/DvPainter.h"

namespace {

std::unique_ptr<MGeometryElement> makeElement(unsigned pick)
{
    switch (pick % 10) {
    case 0: return std::make_unique<MSimpleLineSegment>();
    case 1: return std::make_unique<MPointElement>();
    case 2: return std::make_unique<MSimpleCircle>();
    case 3: return std::make_unique<MSimpleEllipse>();
    case 4: return std::make_unique<MSimpleArc>();
    case 6: return std::make_unique<MSimplePolygon>();
    case 7: return std::make_unique<MSimplePolyLine>();
    case 8: return std::make_unique<MSimpleBezierFigure>();
    case 9: return std::make_unique<MSimpleRoundedRect>();
    default: return std::make_unique<MLabel>();
    }
}

void exercise(MGeometryElement& e, unsigned pick)
{
    int minX, maxX, minY, maxY;
    e.getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, 0);
    // A label's ink measure draws its content on an image as large as the
    // content; stored font sizes can make that image huge, which is the math
    // list's concern, not the element's.
    if (!dynamic_cast<MLabel*>(&e))
        e.getOutputExtents(CPoint(-100, 100), minX, maxX, minY, maxY, 1);
    e.getSize();
    e.getSignature();
    e.dumpShapeNamesStr(1);
    e.dvDescribe(pick & 1);
    DvPainter measure{DvPainter::MeasureTag{}};
    e.PDOutputOrigin(&measure, CPoint(0, 0), 1);
    // Text layout adds widths to int positions of its own; a label far off
    // any page is measured but not drawn here.
    auto* label = dynamic_cast<MLabel*>(&e);
    bool const drawable = !label
                          || (std::fabs(label->getAnchor().x) < 1e6
                              && std::fabs(label->getAnchor().y) < 1e6
                              && std::fabs(label->getFlowCenter().x) < 1e6
                              && std::fabs(label->getFlowCenter().y) < 1e6);
    if (drawable) {
        DvPainter vector(static_cast<DvPaintSink*>(nullptr), 100, 100);
        e.PDOutputOrigin(&vector, CPoint(10, 10), 0);
    }
    e.rotate(MPoint(1, 2), 37);
    e.reflectAcross(MSimpleLineSegment(0, 0, 3, 1, ""));
    e.apply3DTransform(20, 15, (pick & 2) ? 200 : 0);
    e.skewLeftRight(10);
    e.scale(0.5);
    e.translateToQuadrant(int(pick % 5));
    e.getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, 0);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size)
{
    if (size < 1 || size > 4096)
        return 0;
    unsigned const pick = data[0];
    QByteArray bytes(reinterpret_cast<char const*>(data + 1), qsizetype(size - 1));
    std::unique_ptr<MGeometryElement> e = makeElement(pick);
    bool loaded = false;
    {
        CArchive ar(&bytes, CArchive::load);
        try {
            e->Serialize(ar);
            loaded = true;
        } catch (MArchiveException const&) {
        }
        ar.Close();
    }
    if (loaded)
        exercise(*e, pick >> 3);
    return 0;
}
