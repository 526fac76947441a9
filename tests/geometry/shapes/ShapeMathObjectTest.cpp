// Shapes held as math objects and in math lists.
#include <gtest/gtest.h>

#include "common/GeometryTestSupport.h"
#include "geometry/shapes/MShape.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "math/numbers/MMathObject.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/MMathList.h"

namespace {

MShape notationShape(char const* format)
{
    MShape s;
    s.addElement(new MSimpleLineSegment(0, 0, 300, 0, ""));
    s.setSpecialManualEditFormat(format);
    return s;
}

} // namespace

TEST(ShapeMathObject, HoldsAPlainCopyAndComparesByElements)
{
    MShape shape("Fig");
    shape.addElement(new MSimpleLineSegment(0, 0, 100, 50, "a"));
    MMathObject held(shape);
    EXPECT_EQ(held.getKind(), MMathObject::Shape);
    auto const* inside = static_cast<MShape const*>(std::as_const(held).getObject());
    ASSERT_NE(inside, nullptr);
    EXPECT_NE(inside, &shape);
    EXPECT_EQ(inside->count(), 1);

    MShape regrouped("Other");
    regrouped.addElement(new MShape(new MSimpleLineSegment(100, 50, 0, 0, "b"), "group"));
    MMathObject other(regrouped);
    EXPECT_TRUE(held == other);
    MMathObject copy(held);
    EXPECT_TRUE(copy == held);
    EXPECT_NE(copy.getObject(), held.getObject());

    MShape longer(shape);
    longer.addElement(new MSimpleLineSegment(0, 0, 1, 1, ""));
    MMathObject different(longer);
    EXPECT_FALSE(held == different);
    // Every shape holder hashes to the kind code.
    EXPECT_EQ(held.getSignature(), 1208u);
    EXPECT_EQ(different.getSignature(), 1208u);
    EXPECT_EQ(held.print(), CString("(Shape)"));
    EXPECT_EQ(held.dump(""), inside->dumpShapeNamesStr(0));

    MMathObject adopted(static_cast<MShape*>(nullptr));
    EXPECT_EQ(adopted.getKind(), MMathObject::Shape);
    EXPECT_NE(adopted.getObject(), nullptr);
}

TEST(ShapeMathObject, ArchiveRecord)
{
    MShape shape("Fig");
    shape.setBaselineMode(2);
    shape.addElement(new MSimpleLineSegment(1, 2, 3, 4, "a"));
    MMathObject held(shape);
    held.setTextColor(0x0000FF);
    QByteArray const expected = RecordBytes()
                                    .u32(3)
                                    .u32(1208)
                                    .raw(storedBytes(shape))
                                    .u32(0)
                                    .u32(0x0000FF)
                                    .u32(400)
                                    .u32(0)
                                    .u32(0)
                                    .bytes();
    EXPECT_EQ(storedBytes(held), expected);

    MMathObject back;
    loadBytes(back, expected);
    ASSERT_EQ(back.getKind(), MMathObject::Shape);
    auto const* read = static_cast<MShape const*>(std::as_const(back).getObject());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->getName(), CString("Fig"));
    EXPECT_EQ(read->getBaselineMode(), 2);
    EXPECT_TRUE(back == held);
    EXPECT_EQ(back.getTextColor(), 0x0000FFu);
}

TEST(ShapeMathObject, AnswerRedSparesTheKeptWhite)
{
    MShape shape;
    auto* black = new MSimpleLineSegment(0, 0, 10, 0, "");
    black->style().setColor(0, 80);
    shape.addElement(black);
    auto* white = new MSimpleLineSegment(0, 0, 0, 10, "");
    white->style().setColor(0xFFFEFE, 255);
    shape.addElement(white);
    MMathObject held(shape);
    held.changeToRed();
    auto const* red = static_cast<MShape const*>(std::as_const(held).getObject());
    EXPECT_EQ(red->style().colorRef(), 0xF0u);
    EXPECT_EQ(red->getElement(0)->style().colorRef(), 0xF0u);
    EXPECT_EQ(red->getElement(0)->style().color().alpha(), 80);
    EXPECT_EQ(red->getElement(1)->style().colorRef(), 0xFFFEFEu);
}

TEST(ShapeMathObject, DrawsInlineAndAnswersContentQueries)
{
    MShape shape = notationShape("[segment AB]");
    shape.setBaselineMode(2);
    MMathObject held(shape);
    CPoint cursor(0, 0);
    EXPECT_EQ(held.getSize(nullptr), shape.PDOutputAligned(nullptr, cursor, 1));
    EXPECT_EQ(held.getSize(nullptr), MTextSize(301, 1, 0));
    EXPECT_TRUE(held.changesWithLineThicknessPreference());
    EXPECT_TRUE(held.canManualEdit());
    EXPECT_EQ(held.getManualEditFormat(), CString("[segment AB]"));
    EXPECT_EQ(held.getForMathJax(MMathJax::TeX), CString("\\(\\overline{AB}\\)"));
    EXPECT_TRUE(held.canGetForMathJax(MMathJax::TeX));

    MMathObject bare{MShape()};
    EXPECT_FALSE(bare.canManualEdit());
    EXPECT_FALSE(bare.canGetForMathJax(MMathJax::TeX));
    double v = 0;
    EXPECT_EQ(bare.getMaxValue(v), 0);
}

TEST(ShapeMathObject, MathListHoldsShapes)
{
    MMathList list;
    auto* shape = new MShape(notationShape("[segment AB]"));
    list.append(shape);
    list.append(static_cast<MShape*>(nullptr));
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.getIfJustOneShape(), shape);

    // Without a description the figure is written as its markup.
    EXPECT_EQ(list.dvAccessibleText(0), shape->getForMathJax(MMathJax::Shortest));
    // A figure that describes itself is spoken.
    shape->setDescription("a segment");
    EXPECT_EQ(list.dvAccessibleText(0), CString("a segment  "));

    list.append(MMathObject("text"));
    EXPECT_EQ(list.getIfJustOneShape(), nullptr);
    MMathList empty;
    EXPECT_EQ(empty.getIfJustOneShape(), nullptr);

    QByteArray const bytes = storedBytes(list);
    MMathList back;
    loadBytes(back, bytes);
    EXPECT_TRUE(back == list);
}
