#include <gtest/gtest.h>

#include <memory>

#include "foundation/MException.h"
#include "geometry/elements/MRoundedRect.h"
#include "geometry/elements/MSimpleBezierFigure.h"

#include "common/GeometryTestSupport.h"

TEST(RoundedRectFigure, CurveArchiveAndCopy)
{
    MRoundedRect box(100, 200, 20, "Cell");
    EXPECT_EQ(box.getName(), CString("Cell Group"));
    MSimpleBezierFigure* curve = box.getBasicShape();
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->getName(), CString("Cell"));
    EXPECT_EQ(curve->storedPointCount(), 25);
    EXPECT_EQ(box.getStartPoint(), MPoint(20, 0));
    EXPECT_EQ(box.getEndPoint(), MPoint(20, 0));
    MSimpleBezierFigure same;
    same.createRoundedRect(0, 200, 100, 0, 20);
    EXPECT_EQ(*curve, same);
    EXPECT_EQ(*MRoundedRect(0, 200, 100, 0, 20, "X").getBasicShape(), same);

    // The figure's record, then its own version.
    MBezierFigure plain(*curve);
    QByteArray const figure = storedBytes(plain);
    EXPECT_EQ(storedBytes(box), figure + RecordBytes().u32(1).bytes());
    MRoundedRect newer;
    EXPECT_THROW(loadBytes(newer, figure + RecordBytes().u32(2).bytes()), MLoadingFutureVersionException);
    std::unique_ptr<CObject> loaded(copyObject(&box));
    auto* back = dynamic_cast<MRoundedRect*>(loaded.get());
    ASSERT_NE(back, nullptr);
    ASSERT_NE(back->getBasicShape(), nullptr);
    EXPECT_EQ(*back->getBasicShape(), same);

    MRoundedRect copy(box);
    ASSERT_NE(copy.getBasicShape(), nullptr);
    EXPECT_NE(copy.getBasicShape(), curve);
    EXPECT_EQ(copy.getName(), CString("Cell Group"));
    EXPECT_EQ(*copy.getBasicShape(), same);
}
