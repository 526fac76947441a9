// The features of painted graphs: construction rules, pens and brushes,
// equality and their archive records.
#include <gtest/gtest.h>

#include <QBrush>
#include <QPen>

#include "foundation/MException.h"
#include "geometry/graphs/MGraphFeature.h"
#include "common/GraphTestSupport.h"

TEST(GraphFeature, StrictVerticalLinesAreDashedStrictFunctionsKeepTheirStyle)
{
    EXPECT_EQ(MVerticalLine(1, 0, 18, 10, 50).getLineStyle(), 20);
    EXPECT_EQ(MVerticalLine(1, 0, 18, 10, 40).getLineStyle(), 20);
    EXPECT_EQ(MVerticalLine(1, 0, 18, 10, 60).getLineStyle(), 10);
    EXPECT_EQ(MVerticalLine(1, 0, 18, 10, 50).getPen().style(), Qt::DashLine);
    EXPECT_EQ(MVerticalLine(1, 0, 18, 10, 60).getPen().style(), Qt::SolidLine);

    MGraphFunction const strict(MExpression("x^2-3"), 0, 18, 10, 40);
    EXPECT_EQ(strict.getLineStyle(), 10);
    EXPECT_EQ(strict.getPen().style(), Qt::SolidLine);
}

TEST(GraphFeature, PenAndBrushFollowColourWidthAndStyle)
{
    MGraphFeature const red(0x0000FF, 25, 10);
    QPen const pen = red.getPen();
    EXPECT_EQ(pen.color(), QColor(255, 0, 0));
    EXPECT_EQ(pen.width(), 25);
    EXPECT_EQ(pen.capStyle(), Qt::FlatCap);
    EXPECT_EQ(pen.joinStyle(), Qt::MiterJoin);
    EXPECT_EQ(red.getBrush().color(), QColor(255, 0, 0));
    EXPECT_EQ(red.getBrush().style(), Qt::SolidPattern);

    MGraphFeature const blue(0xFF0000, 18, 20);
    EXPECT_EQ(blue.getPen().color(), QColor(0, 0, 255));
    EXPECT_EQ(blue.getPen().style(), Qt::DashLine);
    EXPECT_EQ(blue.getBrush().color(), QColor(0, 0, 255));
    EXPECT_EQ(blue.getBrush().style(), Qt::CrossPattern);

    {
        // The preference does not widen feature pens.
        LineThicknessFactor thick(2.0);
        EXPECT_EQ(red.getPen().width(), 25);
    }
}

TEST(GraphFeature, FunctionsOfTwoVariablesAreRefused)
{
    MGraphFunction f(MExpression("x+y"), 0, 18, 10, 60);
    EXPECT_EQ(f.getVariable(), 0);
    EXPECT_EQ(f.getRelation(), 60); // the constructor keeps what it was given
    EXPECT_TRUE(f.getFunction() == MExpression(1));

    EXPECT_EQ(f.setFunction(MExpression("t^2-1")), 1);
    EXPECT_EQ(f.getVariable(), 't');
    EXPECT_EQ(f.setFunction(MExpression("a*b")), 0);
    EXPECT_EQ(f.getRelation(), 90);
    EXPECT_EQ(f.setInequality(100), 0);
    EXPECT_EQ(f.getRelation(), 90);
    EXPECT_EQ(f.setInequality(70), 1);
    EXPECT_EQ(f.getRelation(), 70);
}

TEST(GraphFeature, FunctionValues)
{
    MGraphFunction const f(MExpression("sqrt(t)+1"), 0, 18, 10, 90);
    double y = -7;
    ASSERT_EQ(f.asDecimal(4, y), 1);
    EXPECT_DOUBLE_EQ(y, 3);
    ASSERT_EQ(f.asDecimal(2.25, y), 1);
    EXPECT_DOUBLE_EQ(y, 2.5);
    y = -7;
    EXPECT_EQ(f.asDecimal(-1, y), 0);
    EXPECT_EQ(y, -7); // untouched
    EXPECT_EQ(MGraphFunction(MExpression("1/x"), 0, 18, 10, 90).asDecimal(0, y), 0);
    ASSERT_EQ(MGraphFunction(MExpression(4), 0, 18, 10, 90).asDecimal(123, y), 1);
    EXPECT_EQ(y, 4);
}

TEST(GraphFeature, EqualityComparesWhatTheFeatureMeans)
{
    MGraphFunction const t(MExpression("t^2-1"), 0xFF, 10, 10, 60);
    MGraphFunction const x(MExpression("x^2-1"), 0xFF0000, 30, 20, 60);
    EXPECT_TRUE(t == x);
    EXPECT_FALSE(t == MGraphFunction(MExpression("x^2-1"), 0, 18, 10, 70));
    EXPECT_FALSE(t == MGraphFunction(MExpression("x^2+1"), 0, 18, 10, 60));

    EXPECT_TRUE(MVerticalLine(2, 0, 18, 10, 40) == MVerticalLine(2, 0xFF, 9, 10, 70));
    EXPECT_FALSE(MVerticalLine(2, 0, 18, 10, 40) == MVerticalLine(2.0000000001, 0, 18, 10, 40));

    MGraphPoint const p(MOrderedPair(MExpression(1), MExpression("1/2")), 0, 18, 10);
    EXPECT_TRUE(p == MGraphPoint(MOrderedPair(MExpression(1), MExpression("2/4")), 0xFF, 5, 20));
    EXPECT_TRUE(p != MGraphPoint(MOrderedPair(MExpression(1), MExpression(2)), 0, 18, 10));
}

TEST(GraphFeature, RecordsAreByteExactAndReadBack)
{
    RecordBytes const base = RecordBytes().u32(1).u32(0x123456).u32(25).u32(20);

    MGraphFeature feature(0x123456, 25, 20);
    EXPECT_EQ(storedBytes(feature), base.bytes());

    MVerticalLine line(-2.5, 0x123456, 25, 10, 50);
    EXPECT_EQ(storedBytes(line), RecordBytes(base).u32(1).f64(-2.5).u32(50).bytes());
    MVerticalLine lineBack;
    loadBytes(lineBack, storedBytes(line));
    EXPECT_EQ(lineBack.getX(), -2.5);
    EXPECT_EQ(lineBack.getRelation(), 50);
    EXPECT_EQ(lineBack.getColor(), 0x123456u);
    EXPECT_EQ(lineBack.getLineStyle(), 20);

    MGraphFunction function(MExpression("t^2-1"), 0x123456, 25, 20, 70);
    QByteArray expected = RecordBytes(base).u32(1).raw(expressionBytes(function.getFunction())).bytes();
    expected.append('t');
    expected += RecordBytes().u32(70).bytes();
    EXPECT_EQ(storedBytes(function), expected);
    MGraphFunction functionBack;
    loadBytes(functionBack, expected);
    EXPECT_TRUE(functionBack == function);
    EXPECT_EQ(functionBack.getVariable(), 't');
    EXPECT_EQ(storedBytes(functionBack), expected);

    MGraphPoint point(MOrderedPair(MExpression(3), MExpression(-4)), 0x123456, 25, 20);
    MOrderedPair pair(MExpression(3), MExpression(-4));
    EXPECT_EQ(storedBytes(point), RecordBytes(base).u32(1).raw(storedBytes(pair)).bytes());
    MGraphPoint pointBack;
    loadBytes(pointBack, storedBytes(point));
    EXPECT_TRUE(pointBack == point);
    EXPECT_EQ(pointBack.getColor(), 0x123456u);
}

TEST(GraphFeature, NewerRecordsAreRefusedAlsoAfterTheBaseRecord)
{
    MGraphFeature feature;
    EXPECT_THROW(loadBytes(feature, RecordBytes().u32(2).u32(0xFF).u32(1).u32(10).bytes()),
                 MLoadingFutureVersionException);
    EXPECT_EQ(feature.getColor(), 0xFF0000u); // nothing of it was read

    QByteArray const base = RecordBytes().u32(1).u32(0xFF).u32(9).u32(10).bytes();
    MGraphPoint point;
    EXPECT_THROW(loadBytes(point, base + RecordBytes().u32(2).bytes()),
                 MLoadingFutureVersionException);
    EXPECT_EQ(point.getColor(), 0xFFu); // the base record was read
    MVerticalLine line;
    EXPECT_THROW(loadBytes(line, base + RecordBytes().u32(2).f64(1).u32(90).bytes()),
                 MLoadingFutureVersionException);
    MGraphFunction function;
    EXPECT_THROW(loadBytes(function, base + RecordBytes().u32(3).bytes()),
                 MLoadingFutureVersionException);
}
