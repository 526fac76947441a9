// Seeds for the painted-graph fuzz target: a pick byte (even: a painted
// graph, odd: a number line), then the record.
#include <gtest/gtest.h>

#include <QFile>

#include "common/GraphTestSupport.h"
#include "common/TestPaths.h"
#include "geometry/graphs/MGraph.h"
#include "geometry/graphs/MGraphFeature.h"
#include "geometry/graphs/MInterval.h"
#include "geometry/graphs/MLineGraph.h"
#include "math/numbers/MMathObject.h"

namespace {

void writeSeed(QString const& name, char pick, CObject& record,
               char const* corpus = "corpus-fuzz_painted_graph")
{
    QFile f(dvTestOutputDir(corpus) + "/" + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(1, pick) + storedBytes(record));
}

} // namespace

TEST(FuzzSeeds, WritePaintedGraphCorpus)
{
    MGraph graph;
    graph.addFeature(MGraphFunction(MExpression("x^2-3"), 0xFF0000, 18, 10, 40));
    graph.addFeature(MVerticalLine(1, 0xFF0000, 18, 10, 50));
    graph.addFeature(MGraphPoint(MOrderedPair(MExpression(1), MExpression(2)), 0xFF, 18, 10));
    writeSeed("graph", 0, graph);
    MGraph narrow(-7, 7, -3, 3, 1.0, 1.0);
    narrow.addFeature(MGraphFunction(MExpression("sqrt(x)"), 0xFF0000, 18, 10, 70));
    writeSeed("narrow-graph", 2, narrow);

    MLineGraph line;
    line.addInterval(MInterval(1, -3, MInterval::kInfinity, 0));
    line.addInterval(MInterval(0, -MInterval::kInfinity, -7, 1));
    line.addInterval(MInterval(1, 2.5, 2.5, 1));
    writeSeed("line", 1, line);
    MLineGraph wide(-1000, 1000, 5.0);
    wide.addInterval(MInterval(0, -20, 30, 1));
    writeSeed("wide-line", 3, wide);

    // The shape target reads math-object holders too (odd pick).
    MMathObject heldGraph(graph);
    writeSeed("held-painted-graph", 1, heldGraph, "corpus-fuzz_shape");
    MMathObject heldLine(line);
    writeSeed("held-number-line", 3, heldLine, "corpus-fuzz_shape");
}
