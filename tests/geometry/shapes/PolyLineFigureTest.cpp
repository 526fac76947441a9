// The polyline figure: names, outward arrowheads, dots, signatures and the
// archive record that replaces the line.
#include <gtest/gtest.h>

#include "common/GeometryTestSupport.h"
#include "geometry/elements/MPointElement.h"
#include "geometry/elements/MSimplePolyLine.h"
#include "geometry/elements/MSimplePolygon.h"
#include "geometry/shapes/MPolyLine.h"

TEST(PolyLineFigure, NamesArrowsDotsAndSignatures)
{
    MPolyLine named("P");
    EXPECT_STREQ(named.getName().data(), "P Group");
    EXPECT_STREQ(named.getLine()->getName().data(), "P");

    EXPECT_STREQ(MPolyLine().getName().data(), "Group");
    MShape holder;
    holder.addElement(named);
    EXPECT_NE(dynamic_cast<MPolyLine*>(holder.getElement(0)), nullptr);

    MPolyLine line(QList<MPoint>{MPoint(0, 0), MPoint(100, 0)}, CString());
    line.getLine()->style().setThickness(10);
    MSimplePolygon* start = line.addOutwardArrowAtStart(1.0);
    MSimplePolygon* end = line.addOutwardArrowAtEnd(1.0);
    ASSERT_NE(start, nullptr);
    ASSERT_NE(end, nullptr);
    MPoint tip;
    ASSERT_TRUE(start->getPoint(0, tip));
    EXPECT_NEAR(tip.x, -17.5, 1e-9);
    ASSERT_TRUE(end->getPoint(0, tip));
    EXPECT_NEAR(tip.x, 117.5, 1e-9);

    MPolyLine single(QList<MPoint>{MPoint(1, 1)}, CString());
    EXPECT_EQ(single.addOutwardArrowAtStart(1.0), nullptr);

    MPolyLine sig(QList<MPoint>{MPoint(10, 20), MPoint(-3, 4)}, CString());
    int a = 99, b = 99, c = 99;
    sig.getSignature(a, b, c);
    EXPECT_EQ(a, 38);
    EXPECT_EQ(b, -41);
    EXPECT_EQ(c, 188);

    MPolyLine three(QList<MPoint>{MPoint(0, 0), MPoint(1, 0), MPoint(2, 0)}, CString());
    three.drawDotsAtPoint(40, 255);
    auto dots = three.findElementsByType<MPointElement>();
    ASSERT_EQ(dots.size(), 3);
    EXPECT_EQ(dots[0]->style().thickness(), 40);
    EXPECT_EQ(dots[0]->style().colorRef(), 255u);

    MPolyLine empty;
    empty.initialize();
    auto* p = new MPoint(1, 2);
    empty.addPoint(p);
    EXPECT_EQ(empty.count(), 0);
    delete p;
}

TEST(PolyLineFigure, LoadingReplacesTheLineAndCopiesKeepIt)
{
    MPolyLine source(QList<MPoint>{MPoint(0, 0), MPoint(5, 5), MPoint(9, 1)}, "L");
    QByteArray const bytes = storedBytes(source);
    EXPECT_TRUE(bytes.endsWith(RecordBytes().u32(1).bytes()));
    MPolyLine loaded;
    loadBytes(loaded, bytes);
    EXPECT_EQ(loaded.count(), 3);
    EXPECT_EQ(loaded.elements().size(), 1);

    MPolyLine copy(source);
    EXPECT_EQ(copy.count(), 3);
    EXPECT_NE(copy.getLine(), source.getLine());
}
