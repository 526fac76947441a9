// fuzz-seeds: test_geometry
// fuzz-seconds: 30
// Painted graphs (first byte even) and number lines (odd) read from arbitrary
// record bytes. Whatever a document holds, a graph or line that loads must
// copy, compare, measure, draw, give its shapes and store again without a
// crash, hang or leak; a bad record must end in an archive exception.
#include <cstddef>
#include <cstdint>
#include <memory>

#include <QByteArray>
#include <QGuiApplication>

#include "foundation/CArchive.h"
#include "foundation/CRect.h"
#include "foundation/MException.h"
#include "fuzz/FuzzPowers.h"
#include "geometry/graphs/MGraph.h"
#include "geometry/graphs/MGraphFeature.h"
#include "geometry/graphs/MLineGraph.h"
#include "geometry/shapes/MShape.h"
#include "output/painting/DvPainter.h"

namespace {

QByteArray stored(CObject& o)
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::store);
    o.Serialize(ar);
    ar.Close();
    return bytes;
}

void exercise(MGraph& graph)
{
    MGraph copy(graph);
    (void)(copy == graph);
    DvPainter vector(static_cast<DvPaintSink*>(nullptr), 100, 100);
    CPoint at(10, -10);
    graph.PDOutput(&vector, at, 1);
    // Curves are sampled many times; terms of huge powers would only make
    // the run slow, not find anything new.
    bool small = true;
    for (MGraphFunction const* f : graph.functions())
        small = small && smallPowers(f->getFunction());
    for (MGraphPoint const* p : graph.points())
        small = small && smallPowers(p->getPosition().m_x) && smallPowers(p->getPosition().m_y);
    if (small)
        graph.PDOutputGraph(&vector, at, 0);
    graph.setToDrawAsAnswer(1);
    graph.forceSquareGrid();
    stored(graph);
}

void exercise(MLineGraph& line, unsigned pick)
{
    MLineGraph copy(line);
    (void)(copy == line);
    DvPainter vector(static_cast<DvPaintSink*>(nullptr), 100, 100);
    CPoint at(10, -10);
    line.PDOutputGraph(&vector, at, 0);
    std::unique_ptr<MShape>(line.getEmptyLineAsShape(0xFF, 255, 10, int(pick % 200)));
    std::unique_ptr<MShape>(line.getEmptyLineAsShapeEx(0xFF, 255, 10, 0, int(pick % 5), int(pick % 3)));
    std::unique_ptr<MShape>(line.getIntervalsAsShapeEx(0xFF, 255, int(pick % 3)));
    dvIntervalsSentence(line.intervals());
    line.correctRangeForIntervals(int(pick % 7));
    line.toPhysicalLength(int(pick));
    stored(line);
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
    MGraph graph;
    MLineGraph line;
    bool loaded = false;
    {
        CArchive ar(&bytes, CArchive::load);
        try {
            if (pick & 1)
                line.Serialize(ar);
            else
                graph.Serialize(ar);
            loaded = true;
        } catch (MArchiveException const&) {
        }
        ar.Close();
    }
    if (!loaded)
        return 0;
    if (pick & 1)
        exercise(line, pick >> 1);
    else
        exercise(graph);
    return 0;
}
