// Seeds for the shape fuzz target holding coordinate planes: a pick byte
// (even: a shape record, odd: a math-object holder record), then the record.
#include <gtest/gtest.h>

#include <QFile>

#include "common/GeometryTestSupport.h"
#include "common/TestPaths.h"
#include "geometry/graphs/MGeometryGraph.h"
#include "math/numbers/MMathObject.h"
#include "math/objects/MInequality.h"

namespace {

void writeSeed(QString const& name, char pick, CObject& record)
{
    QFile f(dvTestOutputDir("corpus-fuzz_shape") + "/" + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(1, pick) + storedBytes(record));
}

} // namespace

TEST(FuzzSeeds, WriteGeometryGraphShapeSeeds)
{
    auto* graph = new MGeometryGraph(-5, 5, -5, 5, 1440, 1440, 1, 1, 1, 1, "G", 1, 1, 0);
    graph->addGraphElement(MExpression("1/x"), 0xFF0000, 0xFF0000, 1, 1, 1, 1, 0.01, nullptr);
    graph->addGraphElement(MInequality("y <= x/2"), 0xFF, 0xFF, 0x323232, 50, 1, 1, 1, 0.01);
    graph->addGraphElement(MPoint(1, 2));
    MShape holder;
    holder.addElement(graph);
    writeSeed("graph-in-shape", 0, holder);

    MGeometryGraph plane(-720, 720, -2, 2, 1440, 2880, 0, 1, 0, 1, CString(), 2, 1, 0);
    MMathObject held(static_cast<MShape const&>(plane));
    writeSeed("held-graph", 1, held);
}
